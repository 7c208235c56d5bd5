#pragma once

#include "Database/DB.h"
#include "Objects/Component.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// Directed links between components and the rows that put a control action or
// a variable on a link (carried rows).
namespace DB_Components_Links {

using DB::create_connection;

std::string create_table();

std::string create_table_component_link_var();

// --- Links and carried rows -------------------------------------------------

// A new link, Data flow, outside any trust boundary. No duplicate test.
int insert(int id_component_src, int id_component_dst);
// `delete` is a C++ keyword. Removes the link's carried rows, then the link.
void delete_(const Component_Link& link);
// Every link from or to the component, with their carried rows.
void delete_by_src_dst(int id_comp);
// Sets the trust-boundary flag (0 or 1).
void update(int id_link, int is_bound_trust);
int insert_link_act(int id_act, int id_link);
int insert_link_var(int id_var, int id_link);
void delete_link_act(int id_act);
void delete_link_var(int id_var);
std::vector<Component_Link_Var> select_act_link(int id_act);
std::vector<Component_Link_Var> select_var_link(int id_var);

// --- Link queries (creation order unless said) ------------------------------

// The link, only when it carries something.
std::optional<Component_Link> get_by_id(int id);
// Outgoing (find_for_source) or incoming links of a component.
std::vector<Component_Link> select_component_links_by_project_and_component(int id_component,
                                                                            bool find_for_source);
// Incoming links, then links to external systems.
std::vector<Component_Link> select_all_component_links_feedback_by_component(int id_component);
// Outgoing links of a controller; none for other kinds.
std::vector<Component_Link> select_all_component_links_actions_by_component(int id_component);
std::vector<Component_Link> select_component_links_by_project_and_thing_and_controller(
    int id_project, int id_thing, int id_controller, bool controller_is_source);
// The same, only links that carry a control action, each once.
std::vector<Component_Link> select_component_links_by_project_and_thing_and_controller_CA_ONLY(
    int id_project, int id_thing, int id_controller, bool controller_is_source);
// One text per control action sent back over a reverse link by a controller;
// empty when there is no conflict.
QStringList select_all_control_actions_in_link(const std::vector<Component_Link>& list_links);

// --- STRIDE flows and link checks ---------------------------------------------

// The controller's flows in five groups: variables in from non-controllers,
// variables in from controllers, anything out to external systems, actions
// out to non-controllers, actions out to controllers.
std::vector<Component_Link_Stride> select_links_stride(int id_controller);
// The flows of every analysed controller of the project.
std::vector<Component_Link_Stride> select_dfd_links(int id_project);
// Empty actuator -> process and process -> sensor links, as "src -> dst".
QStringList select_omitted_links(int id_project);
// The empty-link part of the warning text; empty when there is none.
QString select_empty_links(int id_project);
// Flow builders for the rows of one group (lists empty): each link gets the
// names of what it carries, and a link that carries none of that kind is
// dropped. They read through the given open scope.
std::vector<Component_Link_Stride> construct_stride_feed_object(
    DB::Scope& scope, const std::vector<Component_Link_Stride>& links, bool is_hlc);
std::vector<Component_Link_Stride> construct_stride_act_object(
    DB::Scope& scope, const std::vector<Component_Link_Stride>& links, bool is_hlc);

}  // namespace DB_Components_Links
