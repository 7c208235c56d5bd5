#pragma once

#include "Database/DB.h"
#include "Objects/Safety_Constraint.h"

#include <string>
#include <vector>

namespace DB_Safety_Constraints {

using DB::create_connection;

std::string create_all_tables_safety_constraints();

std::string create_all_tables_safety_constraints_hazards();

// Inserts the constraint with the caller's display number and one link row
// per entry of list_of_hazards; nothing is renumbered. Returns the new row id.
int insert_to_safety_constraints(const Safety_Constraint& constraint);
// Writes id_project, id_constraint and id_hazard of the link; returns its row id.
int insert_to_constraint_hazard(const Safety_Constraint_Hazard& link);
// Sets description and edited date and replaces the link rows.
void update_safety_constraints(const Safety_Constraint& constraint);
// Deletes the constraint, then its link rows, then renumbers.
void delete_safety_constraints(const Safety_Constraint& constraint);
// Deletes the link rows of the constraint.
void delete_constraint_hazard(const Safety_Constraint& constraint);
// Numbers the project's constraints 1..n in creation order.
void update_constraint_id(int id_project);
// By display number, each with its links to existing hazards ordered by the
// hazards' display numbers.
std::vector<Safety_Constraint> select_all_safety_constraints_by_project(int id_project);

}  // namespace DB_Safety_Constraints
