#pragma once

#include "Database/DB.h"
#include "Objects/Project.h"

#include <optional>
#include <string>
#include <vector>

namespace DB_Projects {

using DB::create_connection;

// Creation statement of the table.
std::string create_table();

// Inserts name, description and begin date; returns the new row id.
int insert_to_projects(const Project& project);

// Removes the project with its step-1 rows, its components with their
// variables, values, links and control actions, its unsafe control actions
// and its saved recommendations. Named with a trailing underscore because
// `delete` is a C++ keyword.
void delete_(int id_project);

// Every project, by name in byte order.
std::vector<Project> select_all_projects();

// The project with that id, or nothing.
std::optional<Project> select_project_by_id(int id_project);

}  // namespace DB_Projects
