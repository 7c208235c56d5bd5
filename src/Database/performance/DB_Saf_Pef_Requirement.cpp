/*
 * Stores and reads the requirement texts tied to one performance resource under a loss-scenario
 * recommendation. Each operation is handed to the shared PefResourceRows templates with the
 * Pef_Saf_Resource record kind, which picks the table and the owner column. Every public call
 * opens its own DB::Scope except select_by_requirement_without_connection, which reads inside the
 * caller's scope. load_saf_pef_uca_type is a plain lookup of three UCA types named by constants.
 */
#include "Database/performance/DB_Saf_Pef_Requirement.h"

#include "Constant.h"
#include "Database/performance/Pef_Resource_Rows.h"

namespace DB_Saf_Pef_Requirement {

std::string create_table()
{
    // Each row is tied to a loss-scenario recommendation, a component, a resource and a project;
    // the owner column name must match Table<Pef_Saf_Resource>::owner, because the shared selects
    // build their text from it.
    return "CREATE TABLE pef_saf_res_requirement (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "requirement TEXT, "
           "id_saf_requirement INTEGER, "
           "id_component INTEGER, "
           "id_resource INTEGER, "
           "id_project INTEGER, "
           "FOREIGN KEY (id_saf_requirement) REFERENCES saf_loss_scenario_req (id), "
           "FOREIGN KEY (id_component) REFERENCES components (id), "
           "FOREIGN KEY (id_resource) REFERENCES pef_resource (id), "
           "FOREIGN KEY (id_project) REFERENCES project (id))";
}

std::optional<int> insert_to_db(const QString& requirement, int id_saf_requirement, int id_resource,
                                int id_project, int id_component)
{
    return PefResourceRows::insert<Pef_Saf_Resource>(requirement, id_saf_requirement, id_resource,
                                                     id_project, id_component);
}

int update(int id, const QString& requirement)
{
    return PefResourceRows::update<Pef_Saf_Resource>(id, requirement);
}

void delete_(int id)
{
    PefResourceRows::delete_row<Pef_Saf_Resource>(id);
}

std::vector<Pef_Saf_Resource> select_by_requirement(int id_saf_requirement)
{
    DB::Scope scope;
    return PefResourceRows::select_by_owner<Pef_Saf_Resource>(scope, id_saf_requirement);
}

std::vector<Pef_Saf_Resource> select_by_requirement_without_connection(DB::Scope& connection,
                                                                       int id_saf_requirement,
                                                                       int id_resource)
{
    return PefResourceRows::select_by_owner_and_resource<Pef_Saf_Resource>(
        connection, id_saf_requirement, id_resource);
}

std::vector<Saf_Pef_UCA> load_saf_pef_uca_type()
{
    DB::Scope scope;
    std::vector<Saf_Pef_UCA> types;
    // The three ids are bound as parameters, and rows come back ascending by id, not in the order
    // the constants are listed.
    scope.select("SELECT id, description FROM saf_uca_type WHERE id IN (?, ?, ?) ORDER BY id",
                 {Constant::DB_ID_UT_NP, Constant::DB_ID_UT_PTL, Constant::DB_ID_UT_ATL},
                 [&](const DB::Row& r) { types.emplace_back(r.integer(0), r.text(1)); });
    return types;
}

}  // namespace DB_Saf_Pef_Requirement
