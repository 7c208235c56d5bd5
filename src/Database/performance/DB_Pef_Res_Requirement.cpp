/*
 * Stores requirements of a controller on one performance resource in pef_res_requirement, a table
 * with no column for a business requirement. Writes and reads go through the PefResourceRows
 * templates taken on Pef_Req_Resource.
 */
#include "Database/performance/DB_Pef_Res_Requirement.h"

#include "Database/performance/Pef_Resource_Rows.h"

namespace DB_Pef_Res_Requirement {

std::string create_table()
{
    return "CREATE TABLE pef_res_requirement (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "requirement TEXT, "
           "id_component INTEGER, "
           "id_resource INTEGER, "
           "id_project INTEGER, "
           "FOREIGN KEY (id_component) REFERENCES components (id), "
           "FOREIGN KEY (id_resource) REFERENCES pef_resource (id), "
           "FOREIGN KEY (id_project) REFERENCES project (id))";
}

std::optional<int> insert_to_db(const QString& requirement, int id_resource, int id_project,
                                int id_component)
{
    // std::nullopt stands where DB_Bus_Pef_Requirement passes its owning requirement's id, since
    // this table has no such column.
    return PefResourceRows::insert<Pef_Req_Resource>(requirement, std::nullopt, id_resource,
                                                     id_project, id_component);
}

int update(int id, const QString& requirement)
{
    return PefResourceRows::update<Pef_Req_Resource>(id, requirement);
}

void delete_(int id)
{
    PefResourceRows::delete_row<Pef_Req_Resource>(id);
}

std::vector<Pef_Req_Resource> select_by_controller(int id_controller)
{
    DB::Scope scope;
    // The clause names columns through the alias p, which the shared select must give to this
    // table.
    return PefResourceRows::select<Pef_Req_Resource>(
        scope, "WHERE p.id_component = ? ORDER BY p.id", {id_controller});
}

}  // namespace DB_Pef_Res_Requirement
