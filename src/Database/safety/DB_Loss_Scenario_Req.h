#pragma once

#include "Database/DB.h"
#include "Objects/Loss_Scenario_Req.h"

#include <QString>

#include <string>
#include <vector>

// Recommendations kept for the causal factors of step 4.
namespace DB_Loss_Scenario_Req {

// Creation statement of the table.
std::string create_table();

using DB::create_connection;

// Every run of white space becomes one blank; none is left at either end.
QString collapse_white_space(const QString& text);

// Stores the record (cause and recommendation collapsed); returns the new id.
int insert(const Loss_Scenario_Req& requirement);

// Returns 0.
int update(int id, const QString& cause, const QString& requirement, const QString& mechanism,
           const QString& performance_req);

// Deletes the recommendation with its per-resource rows.
void delete_by_id(int id);

std::vector<Loss_Scenario_Req> select_all_requirements_by_project_uca(int id_project, int id_uca);

std::vector<Loss_Scenario_Req> select_requirements_by_controller_uca(int id_controller,
                                                                     int id_uca_type);

// The controller's recommendations that have rows for the resource, with
// those rows in list_res.
std::vector<Loss_Scenario_Req> select_requirements_by_controller_resource(int id_controller,
                                                                          int id_resource);

std::vector<int> select_id_requirement_by_uca(int id_uca);

// The project's recommendations between analysed components.
std::vector<Loss_Scenario_Req> select_all(int id_project);

}  // namespace DB_Loss_Scenario_Req
