#pragma once

#include "Database/DB.h"
#include "Objects/Business/Business.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// Business requirements of a controller.
namespace DB_Bus_Requirement {

// Creation statement of the table.
std::string create_table();

using DB::create_connection;

// A database error is printed and gives no value: nothing was stored.
std::optional<int> insert_to_db(const QString& requirement, const QString& mechanism,
                                int id_component, int id_project, const QString& performance_req);

// Returns 0.
int update(int id, const QString& requirement, const QString& mechanism,
           const QString& performance_req);

// Deletes the requirement with its per-resource rows.
void delete_(int id);

std::vector<Business> load_business_requirement(int id_component, int id_project);

// The requirements that have rows for the resource, with those rows in list_res.
std::vector<Business> load_business_requirement_by_resource(int id_component, int id_project,
                                                            int id_resource);

}  // namespace DB_Bus_Requirement
