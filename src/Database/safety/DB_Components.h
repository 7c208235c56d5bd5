#pragma once

#include "Database/DB.h"
#include "Objects/Component.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// The components of a project's control structure: controllers, actuators,
// sensors, external systems, the controlled process and the implicit parts of
// a controller (Algorithm/Logic, Process Model) and of the controlled process
// (Input, Output, Environmental_disturbances).
namespace DB_Components {

using DB::create_connection;

// Creation statement of the table.
std::string create_table();

// --- Writes ---------------------------------------------------------------

// One row from id_thing, id_project, name and begin_date; the rest default.
int insert_to_table(const Component& component);
// The controller and its two implicit children, together. Returns the id of
// the Process Model child.
int insert_controller(const Component& component);
// The process, its three children and one variable on each, together.
// Returns the id of the disturbance child's variable.
int insert_controlled_process(const Component& component);
// Sets name and edited_date only.
void update_component(const Component& component);
// Renames the controller and its children and sets their flags, together.
void update_component_controller(const Component& component);
// Sets the DFD category by its exact name; -1 (nothing written) when no
// category has that name, else 0.
int update_component_dfd(int id_component, const QString& dfd_name);

// --- Reads (creation order) -------------------------------------------------

// With is_human and every stored flag.
std::vector<Component> select_component_by_thing_project_analysis(int id_thing, int id_project);
std::vector<Component> select_controller_not_external_project_analysis(int id_project);
// The analysed controllers.
std::vector<Component> select_controller_not_external_not_human(int id_project);
std::vector<Component> select_component_by_project_father_thing(int id_project, int id_father,
                                                                int id_thing);
std::vector<Component> select_component_by_father(int id_father);
std::optional<Component> select_one_component_by_thing_project_analysis(int id_thing,
                                                                        int id_project);
std::optional<Component> select_component_by_id(int id);
std::vector<Component> select_component_by_thing_project_exceptId(int id_thing, int id_project,
                                                                  int id_except);
// The value texts of the variables of the parent's children of one kind.
QStringList select_controlled_process_values(int id_project, int id_father, int id_thing);

// --- Deletes, report, warnings, candidates ---------------------------------

// `delete` is a C++ keyword. Removes the component and its links.
void delete_(const Component& component);
// The controller and everything it owns, in one transaction.
void delete_controller(const Component& component);
// The controlled process, its children with their variables, and its links.
void delete_controlled_procces(const Component& component);
// What the controller's delete confirmation lists; empty when nothing hangs on it.
QStringList delete_report(int id_controller);
// The component part of the control-structure warning text; empty when none.
QString find_component_warnings(int id_project);
// The project's other components whose kind is in the list (any kind for an
// empty list).
std::vector<Component> select_components_to_link_with_controller(
    int id_project, int id_component, const std::vector<int>& list_of_things);
// The components that the DFD page can give a category.
std::vector<Component_small> select_dfd_elements(int id_project);

}  // namespace DB_Components
