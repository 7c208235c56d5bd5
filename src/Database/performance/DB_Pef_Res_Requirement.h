#pragma once

#include "Database/DB.h"
#include "Objects/Performance/Pef_Requirement.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// Requirements of a controller on one resource, independent of any
// recommendation.
namespace DB_Pef_Res_Requirement {

// Creation statement of the table.
std::string create_table();

using DB::create_connection;

// A database error is printed and gives no value: nothing was stored.
std::optional<int> insert_to_db(const QString& requirement, int id_resource, int id_project,
                                int id_component);

// Changes the text only; returns 0.
int update(int id, const QString& requirement);

void delete_(int id);

// Every row of the controller, all resources and projects.
std::vector<Pef_Req_Resource> select_by_controller(int id_controller);

}  // namespace DB_Pef_Res_Requirement
