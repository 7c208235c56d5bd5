#pragma once

#include "Database/DB.h"
#include "Objects/Performance/Pef_Requirement.h"
#include "Objects/security/Stride_Requirement.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// Requirements on one performance resource attached to a STRIDE recommendation.
namespace DB_Sec_Pef_Requirement {

// Creation statement of the table.
std::string create_table();

using DB::create_connection;

// A database error is printed and gives no value: nothing was stored.
std::optional<int> insert_to_db(const QString& requirement, int id_sec_requirement, int id_resource,
                                int id_project, int id_component);

// Changes the text only; returns 0.
int update(int id, const QString& requirement);

void delete_(int id);

// The rows of the requirement for every resource.
std::vector<Pef_Sec_Resource> select_by_requirement(int id_sec_requirement);

// The rows of the requirement for one resource, read inside the caller's open
// scope; a database error reaches the caller.
std::vector<Pef_Sec_Resource> select_by_requirement_without_connection(DB::Scope& connection,
                                                                       int id_sec_requirement,
                                                                       int id_resource);

// Every priority, as the filter of the "Security Performance" page.
std::vector<Sec_Pef_UCA> load_sec_pef_priority();

// The controller's component recommendations on any of its links, then the
// recommendations of links that start or end at it; of one priority.
std::vector<Stride_Requirement> select_by_controller(int id_controller, int id_priority);

// The same two groups, any priority, keeping those with rows for the resource
// (attached as list_res).
std::vector<Stride_Requirement> select_by_controller_resource(int id_controller, int id_resource);

}  // namespace DB_Sec_Pef_Requirement
