#pragma once

#include "Database/DB.h"
#include "Objects/Assumptions.h"

#include <string>
#include <vector>

namespace DB_Assumptions {

using DB::create_connection;

// Creation statement of the table.
std::string create_table();

// Keeps the caller's display number; assumptions are never renumbered.
int insert_to_assumptions(const Assumptions& assumption);
// Sets description and edited date.
void update_assumption(const Assumptions& assumption);
void delete_assumption(const Assumptions& assumption);
// In creation order, whatever the display numbers.
std::vector<Assumptions> select_all_assumptions_by_project(int id_project);

}  // namespace DB_Assumptions
