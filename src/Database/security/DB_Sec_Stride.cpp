/*
 * Defines the table of the six STRIDE categories and seeds it with fixed ids and names taken from
 * Constant, on the connection it is given.
 */
#include "Database/security/DB_Sec_Stride.h"

#include "Constant.h"

namespace DB_Sec_Stride {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS sec_stride (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "name TEXT NOT NULL)";
}

void insert_stride(SQLite::Database& connection)
{
    struct Row {
        int id;
        const char* name;
    };
    // The ids are given rather than autoincremented, so id_stride values in other tables keep
    // naming the same category after every seeding.
    static const Row rows[] = {
        {Constant::DB_ID_SPOOFING, Constant::DB_NAME_SPOOFING},
        {Constant::DB_ID_TAMPERING, Constant::DB_NAME_TAMPERING},
        {Constant::DB_ID_REPUDIATION, Constant::DB_NAME_REPUDIATION},
        {Constant::DB_ID_INFORMATION_DISCLOSURE, Constant::DB_NAME_INFORMATION_DISCLOSURE},
        {Constant::DB_ID_DENIAL_OF_SERVICE, Constant::DB_NAME_DENIAL_OF_SERVICE},
        {Constant::DB_ID_ELEVATION_OF_PRIVILEGE, Constant::DB_NAME_ELEVATION_OF_PRIVILEGE},
    };
    // INSERT OR REPLACE on the fixed id rewrites the name on repeated runs instead of adding rows.
    for (const Row& row : rows)
        insert_to_db(connection, "INSERT OR REPLACE INTO sec_stride (id, name) VALUES (?, ?)",
                     {row.id, row.name});
}

}  // namespace DB_Sec_Stride
