#pragma once

#include "Database/DB.h"
#include "Objects/Action.h"

#include <QStringList>

#include <string>
#include <vector>

// The control actions of the controllers.
namespace DB_Actions_Components {

using DB::create_connection;

// Creation statement of the table.
std::string create_table();

// Writes id_component_src, name, begin_date and id_project; returns the new row id.
int insert_to_table(const Action_Component& action);
// Sets name and edited date.
void update(const Action_Component& action);
// Deletes the action and its unsafe control actions; the carried rows that
// name it stay (the caller removes them). `delete` is a C++ keyword.
void delete_(const Action_Component& action);
// Deletes every action of the component with their unsafe control actions
// and the recommendations made for them.
void delete_by_controller(int id_component);
// Actions of that controller and project, in creation order.
std::vector<Action_Component> select_actions_by_component_and_project(int id_component,
                                                                      int id_project);
// Actions of that controller and project carried on a link to the
// destination; one record per carried row.
std::vector<Action_Component> select_actions_by_component_and_project_and_destiny(int id_component,
                                                                                  int id_project,
                                                                                  int id_destiny);
// Actions of the project carried on a link from source to destination; one
// record per carried row.
std::vector<Action_Component> select_actions_by_component_and_project_join_link(int id_source,
                                                                                int id_project,
                                                                                int id_destiny);
// Actions of that controller and project carried by the link; one record per
// carried row.
std::vector<Action_Component> select_actions_by_component_project_link(int id_component,
                                                                       int id_project, int id_link);
// Row ids of the component's actions (any project), in creation order.
std::vector<int> select_id_actions_by_controller(int id_component);
// Per action of the component: its name, then " (<source> -> <destination>)"
// for each link that carries it.
QStringList select_name_actions_by_controller(int id_component);

}  // namespace DB_Actions_Components
