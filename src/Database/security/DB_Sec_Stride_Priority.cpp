/*
 * Holds the three recommendation priorities (high, medium, low) under fixed ids. insert_stride
 * seeds them on the given connection, and select_all returns them in id order for the priority
 * choice.
 */
#include "Database/security/DB_Sec_Stride_Priority.h"

#include "Constant.h"

namespace DB_Sec_Stride_Priority {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS sec_stride_priority (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "name TEXT NOT NULL)";
}

void insert_stride(SQLite::Database& connection)
{
    struct Row {
        int id;
        const char* name;
    };
    // sec_stride_requirement.id_priority references these ids, so they are fixed rather than
    // autoincremented.
    static const Row rows[] = {
        {Constant::DB_ID_HIGH, Constant::DB_NAME_HIGH},
        {Constant::DB_ID_MEDIUM, Constant::DB_NAME_MEDIUM},
        {Constant::DB_ID_LOW, Constant::DB_NAME_LOW},
    };
    // Re-running replaces each row by id, so the table keeps exactly these rows and names.
    for (const Row& row : rows)
        insert_to_db(connection,
                     "INSERT OR REPLACE INTO sec_stride_priority (id, name) VALUES (?, ?)",
                     {row.id, row.name});
}

std::vector<Stride_Priority> select_all()
{
    DB::Scope scope;
    std::vector<Stride_Priority> rows;
    scope.select("SELECT id, name FROM sec_stride_priority ORDER BY id", {},
                 [&](const DB::Row& r) { rows.emplace_back(r.integer(0), r.text(1)); });
    return rows;
}

}  // namespace DB_Sec_Stride_Priority
