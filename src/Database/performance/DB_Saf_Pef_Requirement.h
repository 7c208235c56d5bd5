#pragma once

#include "Database/DB.h"
#include "Objects/Performance/Pef_Requirement.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// Requirements on one performance resource attached to a step-4 recommendation.
namespace DB_Saf_Pef_Requirement {

// Creation statement of the table.
std::string create_table();

using DB::create_connection;

// A database error is printed and gives no value: nothing was stored.
std::optional<int> insert_to_db(const QString& requirement, int id_saf_requirement, int id_resource,
                                int id_project, int id_component);

// Changes the text only; returns 0.
int update(int id, const QString& requirement);

void delete_(int id);

// The rows of the requirement for every resource.
std::vector<Pef_Saf_Resource> select_by_requirement(int id_saf_requirement);

// The rows of the requirement for one resource, read inside the caller's open
// scope; a database error reaches the caller.
std::vector<Pef_Saf_Resource> select_by_requirement_without_connection(DB::Scope& connection,
                                                                       int id_saf_requirement,
                                                                       int id_resource);

// The UCA types offered as a filter: 3, 4 and 6.
std::vector<Saf_Pef_UCA> load_saf_pef_uca_type();

}  // namespace DB_Saf_Pef_Requirement
