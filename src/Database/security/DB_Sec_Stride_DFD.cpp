/*
 * Holds the DFD element kinds (external entity, data flow, data store, process) under fixed ids.
 * insert_stride seeds them on the given connection, and select_all reads them back in id order.
 */
#include "Database/security/DB_Sec_Stride_DFD.h"

#include "Constant.h"

namespace DB_Sec_Stride_DFD {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS sec_stride_dfd (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "name TEXT NOT NULL)";
}

void insert_stride(SQLite::Database& connection)
{
    struct Row {
        int id;
        const char* name;
    };
    // These fixed ids are what sec_stride_requirement.id_dfd points at, so they must not change
    // between runs.
    static const Row rows[] = {
        {Constant::DB_ID_EXTERNAL_ENTITY, Constant::SEC_IS_EXTERNAL_ENTITY_NAME},
        {Constant::DB_ID_DATA_FLOW, Constant::SEC_IS_DATA_FLOW_NAME},
        {Constant::DB_ID_DATA_STORE, Constant::SEC_IS_DATA_STORE_NAME},
        {Constant::DB_ID_PROCESS, Constant::SEC_IS_PROCESS_NAME},
    };
    // Replacing on the id refreshes each name and never duplicates a kind.
    for (const Row& row : rows)
        insert_to_db(connection, "INSERT OR REPLACE INTO sec_stride_dfd (id, name) VALUES (?, ?)",
                     {row.id, row.name});
}

std::vector<Stride_DFD> select_all()
{
    DB::Scope scope;
    std::vector<Stride_DFD> rows;
    // Returns every kind in id order; the query takes no parameters.
    scope.select("SELECT id, name FROM sec_stride_dfd ORDER BY id", {},
                 [&](const DB::Row& r) { rows.emplace_back(r.integer(0), r.text(1)); });
    return rows;
}

}  // namespace DB_Sec_Stride_DFD
