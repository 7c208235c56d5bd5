/*
 * Creates and fills the fixed pef_resource table of performance resources and reads it back.
 * insert_into writes seven reference rows from Constant with INSERT OR REPLACE keyed on the given
 * id. Running it again on a filled table therefore rewrites the same seven rows rather than adding
 * more. select_all gives them ordered by id.
 */
#include "Database/performance/DB_Pef_Performance_Resource.h"

#include "Constant.h"

namespace DB_Pef_Performance_Resource {

std::string create_table()
{
    // The id is given by the reference rows, not made by AUTOINCREMENT as in the requirement
    // tables.
    return "CREATE TABLE IF NOT EXISTS pef_resource (id INTEGER NOT NULL, "
           "name TEXT NOT NULL, "
           "onto_name TEXT NOT NULL, "
           "PRIMARY KEY (id))";
}

void insert_into(SQLite::Database& connection)
{
    using namespace Constant;
    struct Row {
        int id;
        const char* name;
        const char* onto_name;
    };
    static const Row rows[] = {
        {DB_ID_APPLICATION, DB_NAME_APPLICATION, PEF_APPLICATION},
        {DB_ID_INTERFACE_I_O, DB_NAME_INTERFACE_I_O, PEF_INTERFACE_I_O},
        {DB_ID_MEMORY, DB_NAME_MEMORY, PEF_MEMORY},
        {DB_ID_OPERATING_SYSTEM, DB_NAME_OPERATING_SYSTEM, PEF_OPERATING_SYSTEM},
        {DB_ID_PHYSICAL_LINK, DB_NAME_PHYSICAL_LINK, PEF_PHYSICAL_LINK},
        {DB_ID_PROCESSOR, DB_NAME_PROCESSOR, PEF_PROCESSOR},
        {DB_ID_STORAGE, DB_NAME_STORAGE, PEF_STORAGE},
    };
    // Each row goes through insert_to_db on the connection passed in; a row whose id exists
    // replaces it.
    for (const Row& row : rows)
        insert_to_db(connection,
                     "INSERT OR REPLACE INTO pef_resource (id, name, onto_name) VALUES (?, ?, ?)",
                     {row.id, row.name, row.onto_name});
}

std::vector<Pef_Resource> select_all()
{
    DB::Scope scope;
    std::vector<Pef_Resource> resources;
    // Ordered by id, so the list follows the values of the DB_ID_ constants, not this table's
    // order.
    scope.select("SELECT id, name FROM pef_resource ORDER BY id", {},
                 [&](const DB::Row& r) { resources.emplace_back(r.integer(0), r.text(1)); });
    return resources;
}

}  // namespace DB_Pef_Performance_Resource
