#pragma once

#include "Database/DB.h"
#include "Objects/Responsibility.h"

#include <QStringList>

#include <string>
#include <vector>

namespace DB_Responsibility {

using DB::create_connection;

std::string create_table_responsibility();

std::string create_table_responsibility_ssc();

// Inserts the responsibility with the caller's display number and one tie per
// entry of list_of_ssc; returns the new row id.
int insert_to_responsibility(const Responsibility& responsibility);
// Writes id_responsibility and id_constraint; returns the new row id.
int insert_to_responsibility_ssc(const Responsibility_ssc& tie);
// Sets the description and replaces the ties.
void update_responsibility(const Responsibility& responsibility);
// Deletes the responsibility with its ties, then numbers the remaining
// responsibilities of its project 1..n in creation order, across controllers.
void delete_responsibility(const Responsibility& responsibility);
// Deletes every tie of the responsibility whose row id is the record's id.
void delete_responsibility_ssc(const Responsibility& responsibility);
// Numbers every responsibility of the project 1..n in creation order.
void update_responsibility_id(int id_project);
// Deletes every responsibility of the controller with its ties; no renumbering.
void delete_responsibility_by_controller(int id_controller);
// The controller's responsibilities in creation order, each with its ties to
// existing constraints and their display numbers.
std::vector<Responsibility> select_all_responsibilities_by_controller(int id_controller);
// One text per responsibility of the project with no tie at all (a tie to a
// deleted constraint counts): "R-<n>: <description> (<controller name>)".
QStringList check_control_structure(int id_project);

}  // namespace DB_Responsibility
