#pragma once

#include "Objects/Action.h"
#include "Objects/Assumptions.h"
#include "Objects/Business/Business.h"
#include "Objects/Component.h"
#include "Objects/Goal.h"
#include "Objects/Hazard.h"
#include "Objects/Loss.h"
#include "Objects/Loss_Scenario_Req.h"
#include "Objects/Performance/Pef_Requirement.h"
#include "Objects/Project.h"
#include "Objects/Responsibility.h"
#include "Objects/Saf_UCA.h"
#include "Objects/Safety_Constraint.h"
#include "Objects/Var_Values_Aux.h"
#include "Objects/Variable_Values.h"
#include "Objects/Variables.h"
#include "Objects/security/Stride_Priority.h"
#include "Objects/security/Stride_Requirement.h"
#include "Tools/General_tools.h"

#include <QListWidget>
#include <QPointer>
#include <QString>

#include <vector>

// The state every page shares during a run: the current project and, for
// each list widget and combo box, the records behind its rows (row i of the
// widget is element i of its cache). It lives at program level, outside the
// main-window object, and is never saved.
//
// Rules for the handlers:
// - A loader replaces its whole cache *before* it refills the widget: the
//   refill sets off the widget's change handler at once, and that handler
//   reads the cache.
// - Read a cache with .at(row): a row of -1 or past the end then throws, and
//   the guard at the connection prints it, instead of reading garbage. That
//   is also why the caches of texts are std::vector<QString>, not
//   QStringList (whose at() does not check). A handler that does nothing
//   without a row asks in_range or at_row of Gui/Cache_Rows.h first.
// - A cache of a page that is not visible may hold an earlier project's
//   records; a page reloads its caches whenever it becomes visible.
struct RunTimeState {
    // The project every page shows; -1 until one is chosen. Only the project
    // bar writes it; after the last project is deleted it keeps that id.
    int id_project = -1;

    // Project bar.
    std::vector<Project> list_projects;

    // "Purpose of the Analysis".
    std::vector<Goal> list_goals;
    std::vector<Assumptions> list_assumptions;
    std::vector<Loss> list_losses;     // also behind list_hazards_losses
    std::vector<Hazard> list_hazards;  // also behind list_constraints_hazards
    std::vector<Safety_Constraint> list_constraints;

    // "Control Structure".
    std::vector<Component>
        list_component_controller;  // listwidget_controllers and combobox_second_controller
    std::vector<Variables> list_component_controller_variables;
    std::vector<Variable_Values> list_component_controller_variables_values;
    std::vector<Component> list_component_exti;
    std::vector<Component> list_component_actuator;
    std::vector<Component> list_component_sensor;
    std::vector<Component> list_component_exts;
    std::vector<Component> list_component_controlled_process;  // the name field shows the first
    std::vector<Variables> list_component_controlled_process_variables;
    std::vector<Variable_Values> list_component_controlled_process_variables_values;
    std::vector<Component> list_controlled_process_envd;
    std::vector<Component> list_controlled_process_input;
    std::vector<Component> list_controlled_process_output;
    std::vector<Component> list_controlled_process_env_dist;
    std::vector<Variables> list_controlled_process_envd_variables;
    std::vector<Variables> list_controlled_process_input_variables;
    std::vector<Variable_Values> list_controlled_process_envd_variables_values;
    std::vector<Variable_Values> list_controlled_process_input_variables_values;
    std::vector<Variables> list_controlled_process_output_variables;
    std::vector<Variable_Values> list_controlled_process_output_variables_values;
    std::vector<Action_Component> list_control_actions;
    std::vector<Component_Link> list_links_controller;
    std::vector<Component_Link> list_links_exts;
    std::vector<Component_Link> list_links_actuator;
    std::vector<Component_Link> list_links_sensor;
    std::vector<Component_Link> list_links_controlled_process;
    std::vector<Component> list_connection_controller;
    std::vector<Component> list_connection_exts;
    std::vector<Component> list_connection_actuator;
    std::vector<Component> list_connection_sensor;
    std::vector<Component> list_connection_controlled_process;
    std::vector<Component_Link> list_links_variable_controller;
    std::vector<Component_Link> list_links_actions_controller;
    std::vector<Component> list_controller_hlcs;
    std::vector<Component_Link> list_controller_hlcs_links;
    std::vector<Responsibility> list_second_responsibility;
    std::vector<Safety_Constraint> list_second_responsibility_ssc;

    // "Unsafe Control Actions".
    std::vector<Component> list_three_controller;
    std::vector<Action_Component> list_three_control_action;
    std::vector<Var_Values_Comp> list_third_var_comp;  // combo boxes the rule editor builds
    std::vector<Saf_UCA> list_third_uca;
    std::vector<Saf_UCA> list_third_uca_cell;
    std::vector<Saf_UCA> list_third_uca_safe;
    std::vector<Var_Context_list> list_third_context;  // rows of the context table
    std::vector<Saf_UCA_Type_Comp> list_third_uca_type;
    std::vector<Saf_UCA_Type> list_third_uca_type_description;
    std::vector<Hazard> list_third_hazard;
    std::vector<QString> list_third_uca_warning;
    // The rule editor's hazard list; it belongs to the rule editor, and goes
    // back to no widget when the editor is replaced by one without it.
    QPointer<QListWidget> listwidget_third_hazard;
    // Hand-over from the description handler to the description dialog.
    QString third_uca_description;

    // "Loss Scenarios".
    std::vector<Component> list_four_controller;
    std::vector<Action_Component> list_four_control_action;
    std::vector<Saf_UCA> list_four_uca;
    std::vector<Saf_UCA> list_fourth_uca;  // rule entries, then cell entries
    std::vector<Loss_Scenery> list_four_loss_causal;
    std::vector<Loss_Scenario_Req> list_four_requirements;

    // "DFD Elements".
    std::vector<Component_small> list_dfd_elements;
    std::vector<Component_Link_Stride> list_dfd_links;
    std::vector<QString> list_dfd_category;

    // "STRIDE".
    std::vector<Component> list_stride_controller;
    std::vector<Component_Link_Stride> list_stride_links;
    std::vector<QString> list_stride_threats;
    std::vector<Stride_Priority>
        list_stride_threat_priority;  // filled by the recommendation dialog
    std::vector<Stride_Requirement> list_stride_requirements;

    // "Business".
    std::vector<Component> list_business_controller;
    std::vector<Business> list_business_requirement;

    // "Safety Performance".
    std::vector<Component> list_saf_pef_controller;
    std::vector<Saf_Pef_UCA> list_saf_pef_uca;
    std::vector<Pef_Resource> list_saf_pef_resource;
    std::vector<Loss_Scenario_Req> list_saf_pef_requirement;
    std::vector<Pef_Saf_Resource> list_saf_pef_res_requirement;

    // "Security Performance".
    std::vector<Component> list_sec_pef_controller;
    std::vector<Sec_Pef_UCA> list_sec_pef_priority;
    std::vector<Pef_Resource> list_sec_pef_resource;
    std::vector<Stride_Requirement> list_sec_pef_requirement;
    std::vector<Pef_Sec_Resource> list_sec_pef_res_requirement;

    // "Business Performance".
    std::vector<Component> list_bus_pef_controller;
    std::vector<Business> list_bus_pef_requirement;
    std::vector<Pef_Resource> list_bus_pef_resource;
    std::vector<Pef_Bus_Resource> list_bus_pef_res_requirement;

    // "Conflict and reinforcement identification".
    std::vector<Component> list_conflict_pef_controller;
    std::vector<Pef_Resource> list_conflict_pef_resource;  // both resource combo boxes
    std::vector<Loss_Scenario_Req> list_saf_conflict;
    std::vector<Stride_Requirement> list_sec_conflict;
    std::vector<Business> list_bus_conflict;
    std::vector<Pef_Req_Resource> list_conflict_pef_resource_requirement;

    // Group-box style sheets of the "STRIDE" link board: red inside a
    // boundary trust, black outside.
    QString qss_black = style_sheet(QStringLiteral("black"));
    QString qss_red = style_sheet(QStringLiteral("red"));

    // Set by the "STRIDE" page around its controller refill; nothing reads them.
    bool need_update_stride_link = false;
    bool need_update_stride_dfd = false;

    static QString style_sheet(const QString& colour);
};

extern RunTimeState run_time_state;

// Program initialisation: every item back to its start value.
void init_run_time_state();

// The step-3 and step-4 resets that the tab dispatch runs on entering
// "Unsafe Control Actions" and "Loss Scenarios" (in pages/hazard_analysis/:
// unsafe_control_actions.cpp and loss_scenarios.cpp).
void clear_var_step_three();
void clear_var_step_four();

// The names the handlers use.
inline int& id_project = run_time_state.id_project;
inline auto& list_projects = run_time_state.list_projects;
inline auto& list_goals = run_time_state.list_goals;
inline auto& list_assumptions = run_time_state.list_assumptions;
inline auto& list_losses = run_time_state.list_losses;
inline auto& list_hazards = run_time_state.list_hazards;
inline auto& list_constraints = run_time_state.list_constraints;
inline auto& list_component_controller = run_time_state.list_component_controller;
inline auto& list_component_controller_variables =
    run_time_state.list_component_controller_variables;
inline auto& list_component_controller_variables_values =
    run_time_state.list_component_controller_variables_values;
inline auto& list_component_exti = run_time_state.list_component_exti;
inline auto& list_component_actuator = run_time_state.list_component_actuator;
inline auto& list_component_sensor = run_time_state.list_component_sensor;
inline auto& list_component_exts = run_time_state.list_component_exts;
inline auto& list_component_controlled_process = run_time_state.list_component_controlled_process;
inline auto& list_component_controlled_process_variables =
    run_time_state.list_component_controlled_process_variables;
inline auto& list_component_controlled_process_variables_values =
    run_time_state.list_component_controlled_process_variables_values;
inline auto& list_controlled_process_envd = run_time_state.list_controlled_process_envd;
inline auto& list_controlled_process_input = run_time_state.list_controlled_process_input;
inline auto& list_controlled_process_output = run_time_state.list_controlled_process_output;
inline auto& list_controlled_process_env_dist = run_time_state.list_controlled_process_env_dist;
inline auto& list_controlled_process_envd_variables =
    run_time_state.list_controlled_process_envd_variables;
inline auto& list_controlled_process_input_variables =
    run_time_state.list_controlled_process_input_variables;
inline auto& list_controlled_process_envd_variables_values =
    run_time_state.list_controlled_process_envd_variables_values;
inline auto& list_controlled_process_input_variables_values =
    run_time_state.list_controlled_process_input_variables_values;
inline auto& list_controlled_process_output_variables =
    run_time_state.list_controlled_process_output_variables;
inline auto& list_controlled_process_output_variables_values =
    run_time_state.list_controlled_process_output_variables_values;
inline auto& list_control_actions = run_time_state.list_control_actions;
inline auto& list_links_controller = run_time_state.list_links_controller;
inline auto& list_links_exts = run_time_state.list_links_exts;
inline auto& list_links_actuator = run_time_state.list_links_actuator;
inline auto& list_links_sensor = run_time_state.list_links_sensor;
inline auto& list_links_controlled_process = run_time_state.list_links_controlled_process;
inline auto& list_connection_controller = run_time_state.list_connection_controller;
inline auto& list_connection_exts = run_time_state.list_connection_exts;
inline auto& list_connection_actuator = run_time_state.list_connection_actuator;
inline auto& list_connection_sensor = run_time_state.list_connection_sensor;
inline auto& list_connection_controlled_process = run_time_state.list_connection_controlled_process;
inline auto& list_links_variable_controller = run_time_state.list_links_variable_controller;
inline auto& list_links_actions_controller = run_time_state.list_links_actions_controller;
inline auto& list_controller_hlcs = run_time_state.list_controller_hlcs;
inline auto& list_controller_hlcs_links = run_time_state.list_controller_hlcs_links;
inline auto& list_second_responsibility = run_time_state.list_second_responsibility;
inline auto& list_second_responsibility_ssc = run_time_state.list_second_responsibility_ssc;
inline auto& list_three_controller = run_time_state.list_three_controller;
inline auto& list_three_control_action = run_time_state.list_three_control_action;
inline auto& list_third_var_comp = run_time_state.list_third_var_comp;
inline auto& list_third_uca = run_time_state.list_third_uca;
inline auto& list_third_uca_cell = run_time_state.list_third_uca_cell;
inline auto& list_third_uca_safe = run_time_state.list_third_uca_safe;
inline auto& list_third_context = run_time_state.list_third_context;
inline auto& list_third_uca_type = run_time_state.list_third_uca_type;
inline auto& list_third_uca_type_description = run_time_state.list_third_uca_type_description;
inline auto& list_third_hazard = run_time_state.list_third_hazard;
inline auto& list_third_uca_warning = run_time_state.list_third_uca_warning;
inline auto& listwidget_third_hazard = run_time_state.listwidget_third_hazard;
inline auto& third_uca_description = run_time_state.third_uca_description;
inline auto& list_four_controller = run_time_state.list_four_controller;
inline auto& list_four_control_action = run_time_state.list_four_control_action;
inline auto& list_four_uca = run_time_state.list_four_uca;
inline auto& list_fourth_uca = run_time_state.list_fourth_uca;
inline auto& list_four_loss_causal = run_time_state.list_four_loss_causal;
inline auto& list_four_requirements = run_time_state.list_four_requirements;
inline auto& list_dfd_elements = run_time_state.list_dfd_elements;
inline auto& list_dfd_links = run_time_state.list_dfd_links;
inline auto& list_dfd_category = run_time_state.list_dfd_category;
inline auto& list_stride_controller = run_time_state.list_stride_controller;
inline auto& list_stride_links = run_time_state.list_stride_links;
inline auto& list_stride_threats = run_time_state.list_stride_threats;
inline auto& list_stride_threat_priority = run_time_state.list_stride_threat_priority;
inline auto& list_stride_requirements = run_time_state.list_stride_requirements;
inline auto& list_business_controller = run_time_state.list_business_controller;
inline auto& list_business_requirement = run_time_state.list_business_requirement;
inline auto& list_saf_pef_controller = run_time_state.list_saf_pef_controller;
inline auto& list_saf_pef_uca = run_time_state.list_saf_pef_uca;
inline auto& list_saf_pef_resource = run_time_state.list_saf_pef_resource;
inline auto& list_saf_pef_requirement = run_time_state.list_saf_pef_requirement;
inline auto& list_saf_pef_res_requirement = run_time_state.list_saf_pef_res_requirement;
inline auto& list_sec_pef_controller = run_time_state.list_sec_pef_controller;
inline auto& list_sec_pef_priority = run_time_state.list_sec_pef_priority;
inline auto& list_sec_pef_resource = run_time_state.list_sec_pef_resource;
inline auto& list_sec_pef_requirement = run_time_state.list_sec_pef_requirement;
inline auto& list_sec_pef_res_requirement = run_time_state.list_sec_pef_res_requirement;
inline auto& list_bus_pef_controller = run_time_state.list_bus_pef_controller;
inline auto& list_bus_pef_requirement = run_time_state.list_bus_pef_requirement;
inline auto& list_bus_pef_resource = run_time_state.list_bus_pef_resource;
inline auto& list_bus_pef_res_requirement = run_time_state.list_bus_pef_res_requirement;
inline auto& list_conflict_pef_controller = run_time_state.list_conflict_pef_controller;
inline auto& list_conflict_pef_resource = run_time_state.list_conflict_pef_resource;
inline auto& list_saf_conflict = run_time_state.list_saf_conflict;
inline auto& list_sec_conflict = run_time_state.list_sec_conflict;
inline auto& list_bus_conflict = run_time_state.list_bus_conflict;
inline auto& list_conflict_pef_resource_requirement =
    run_time_state.list_conflict_pef_resource_requirement;
inline auto& qss_black = run_time_state.qss_black;
inline auto& qss_red = run_time_state.qss_red;
inline auto& need_update_stride_link = run_time_state.need_update_stride_link;
inline auto& need_update_stride_dfd = run_time_state.need_update_stride_dfd;

// The ontology handle the connection panels hand to the table of allowed
// link targets; it holds nothing.
inline const General_tools::Ontology onto{};
