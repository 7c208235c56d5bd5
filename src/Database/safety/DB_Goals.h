#pragma once

#include "Database/DB.h"
#include "Objects/Goal.h"

#include <string>
#include <vector>

namespace DB_Goals {

using DB::create_connection;

// Creation statement of the table.
std::string create_table();

// Keeps the caller's display number; goals are never renumbered.
int insert_to_goals(const Goal& goal);
// Sets description and edited date.
void update_goal(const Goal& goal);
void delete_goal(const Goal& goal);
// By display number, equal numbers in creation order.
std::vector<Goal> select_all_goals_by_project(int id_project);

}  // namespace DB_Goals
