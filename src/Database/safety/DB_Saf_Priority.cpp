/*
 * Supplies the creation statement for the priority table and a routine that writes its three fixed
 * rows by id, so running it again overwrites those rows instead of adding more.
 */
#include "Database/safety/DB_Saf_Priority.h"

#include "Constant.h"

namespace DB_Saf_Priority {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS saf_priority (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "name TEXT NOT NULL)";
}

void insert_priority(SQLite::Database& connection)
{
    struct Row {
        int id;
        const char* name;
    };
    static const Row rows[] = {
        {1, Constant::DB_NAME_HIGH},
        {2, Constant::DB_NAME_MEDIUM},
        {3, Constant::DB_NAME_LOW},
    };
    for (const Row& row : rows)
        insert_to_db(connection, "INSERT OR REPLACE INTO saf_priority (id, name) VALUES (?, ?)",
                     {row.id, row.name});
}

}  // namespace DB_Saf_Priority
