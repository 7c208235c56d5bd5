/*
 * Keeps pef_bus_res_requirement rows: the text a business requirement asks of one performance
 * resource, for a component in a project. Every write and read is a PefResourceRows template taken
 * on Pef_Bus_Resource. This file adds only the table's statement and the parameters' order.
 */
#include "Database/performance/DB_Bus_Pef_Requirement.h"

#include "Database/performance/Pef_Resource_Rows.h"

namespace DB_Bus_Pef_Requirement {

std::string create_table()
{
    // Rows here are removed by DB_Bus_Requirement::delete_ before the bus_requirement row they
    // reference.
    return "CREATE TABLE pef_bus_res_requirement (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "requirement TEXT, "
           "id_bus_requirement INTEGER, "
           "id_component INTEGER, "
           "id_resource INTEGER, "
           "id_project INTEGER, "
           "FOREIGN KEY (id_bus_requirement) REFERENCES bus_requirement (id), "
           "FOREIGN KEY (id_component) REFERENCES components (id), "
           "FOREIGN KEY (id_resource) REFERENCES pef_resource (id), "
           "FOREIGN KEY (id_project) REFERENCES project (id))";
}

std::optional<int> insert_to_db(const QString& requirement, int id_bus_requirement, int id_resource,
                                int id_project, int id_component)
{
    // The owning requirement's id goes where DB_Pef_Res_Requirement passes std::nullopt.
    return PefResourceRows::insert<Pef_Bus_Resource>(requirement, id_bus_requirement, id_resource,
                                                     id_project, id_component);
}

int update(int id, const QString& requirement)
{
    return PefResourceRows::update<Pef_Bus_Resource>(id, requirement);
}

void delete_(int id)
{
    PefResourceRows::delete_row<Pef_Bus_Resource>(id);
}

std::vector<Pef_Bus_Resource> select_by_requirement(int id_bus_requirement)
{
    DB::Scope scope;
    // Opens a scope of its own, unlike the call below.
    return PefResourceRows::select_by_owner<Pef_Bus_Resource>(scope, id_bus_requirement);
}

std::vector<Pef_Bus_Resource> select_by_requirement_without_connection(DB::Scope& connection,
                                                                       int id_bus_requirement,
                                                                       int id_resource)
{
    // Runs on the scope the caller already holds and opens none; rows must match both the owner
    // and the resource.
    return PefResourceRows::select_by_owner_and_resource<Pef_Bus_Resource>(
        connection, id_bus_requirement, id_resource);
}

}  // namespace DB_Bus_Pef_Requirement
