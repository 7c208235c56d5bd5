#pragma once

#include "Database/DB.h"
#include "Objects/Var_Values_Aux.h"
#include "Objects/Variables.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Process-model variables of controllers and the one variable of each child
// of the controlled process.
namespace DB_Variables {

using DB::create_connection;

// Creation statement of the table (the start-up runs the copy in DB).
std::string create_table();

// Writes id_component, id_project, name and begin_date; returns the new row id.
int insert(const Variables& variable);
// Sets name and edited date.
void update(const Variables& variable);
// Deletes the variable, then its values; its carried rows stay (the caller
// removes them). `delete` is a C++ keyword.
void delete_(const Variables& variable);
// Deletes the variable with its carried rows, then its values.
void delete_by_id(int id_variable);
// Deletes every variable of the component as delete_by_id does.
void delete_by_component(int id_component);
// Variables of that component and project, in creation order.
std::vector<Variables> select_variables_by_component_project(int id_component, int id_project);
// The same variables, each with its values.
std::vector<Var_Values_Aux> select_variables_with_value_by_component_project(int id_component,
                                                                             int id_project);
// The component's variables carried by the link, one entry per carried row.
std::vector<Var_Values_Aux> select_variables_with_value_by_controller_project_link(int id_component,
                                                                                   int id_project,
                                                                                   int id_link);
// Context variables offered for the controller's unsafe control actions: its
// own, those of external systems whose parent it is, those of the project's
// controlled processes.
std::vector<Var_Values_Comp> select_variables_with_value_by_project_controller_FOR_UCA(
    int id_project, int id_controller);
// Per variable of the component: its name, then " (<source> -> <destination>)"
// for each link that carries it.
QStringList select_name_variables_by_controller(int id_component);
// "Variables with less than 2 values" and the controller variables with fewer
// than two values, or the empty text.
QString select_variables_warning(int id_project);

}  // namespace DB_Variables
