#pragma once

#include "app_state.h"
#include "Gui/Modal.h"
#include "ui_mainwindow.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class QAction;
class QApplication;
class QLineEdit;

// The state of each page (its editors and private helpers), defined in the
// page's own header under pages/ (reports/ for the reports).
struct PurposePage;
struct ControlStructurePage;
struct ControllerDetailsPage;
struct PicturesPage;
struct UcaPage;
struct LossScenariosPage;
struct DfdPage;
struct StridePage;
struct BusinessPage;
struct PerformancePages;
struct ConflictPage;
struct ReportsPage;

// Start-up after the application object exists, in its stages: signals, the
// lock, the file's check, the schema start-up, the window (project bar,
// projects, event loop). Returns the process exit status: 1 when another
// program holds the database, its lock cannot be taken or there is no usable
// one (no window is shown then), else the loop's code (0 also when a stop
// signal closed the window).
int run_vexmora(QApplication& app);

// The face the form is laid out for, the same on every platform: Liberation
// Sans (metric-compatible with Arial) at 9 pt, the size the pages' point sizes
// start from. Wider faces, such as DejaVu Sans, draw several texts past their
// fixed widths (fontconfig substitutes another face where it is missing; the
// form then widens what no longer fits).
void use_program_font();

// The new-project dialog; the caller reads `name` and `description` after
// an accepted run.
class ProjectDialog : public QDialog {
public:
    explicit ProjectDialog(QWidget* parent = nullptr);

    QLineEdit* name = nullptr;
    QLineEdit* description = nullptr;

private:
    void gui_init();
};

// The host of every handler. A plain class, not a QObject: its handlers are
// ordinary member functions, so Qt's connection by name finds nothing and
// every signal reaches its handler through the one explicit, guarded
// connection the constructor makes. Handlers reach the widgets through `ui`
// by object name and share the program-level state of app_state.h.
//
// The shell's own functions live in app.cpp, the help menus and the about
// box in help_menus.cpp; those of each page in that page's file under pages/
// (pages/reports.cpp for the reports), named in the heading of its section
// below. Each page's file also wires its handlers, in its own connect_*
// function at its end. A page keeps its own state in the struct its header
// defines, held here through a pointer made with the window.
class MainWindow {
public:
    // Builds the form into a new window, adds the help menus, makes every
    // connection and loads the step-1 lists. Does not show the window.
    MainWindow();
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Shows the window at the size the form gives it, with any button or
    // label whose start text no longer fits widened first.
    void show();

    std::unique_ptr<QMainWindow> main_win;
    std::unique_ptr<Ui_MainWindow> ui;

    // Each page's own state; made once the form is built, gone before it.
    std::unique_ptr<PurposePage> purpose_page;
    std::unique_ptr<ControlStructurePage> control_structure_page;
    std::unique_ptr<ControllerDetailsPage> controller_details_page;
    std::unique_ptr<PicturesPage> pictures_page;
    std::unique_ptr<UcaPage> uca_page;
    std::unique_ptr<LossScenariosPage> loss_scenarios_page;
    std::unique_ptr<DfdPage> dfd_page;
    std::unique_ptr<StridePage> stride_page;
    std::unique_ptr<BusinessPage> business_page;
    std::unique_ptr<PerformancePages> performance_pages;
    std::unique_ptr<ConflictPage> conflict_page;
    std::unique_ptr<ReportsPage> reports_page;

    // Help-menu actions, owned by the window.
    QAction* helpContentOntology = nullptr;
    QAction* stpaOne = nullptr;
    QAction* stpaTwo = nullptr;
    QAction* stpaThree = nullptr;
    QAction* stpaFour = nullptr;
    QAction* strideDfd = nullptr;
    QAction* strideSecurity = nullptr;
    QAction* strideOntology = nullptr;
    QAction* helpContentAbout = nullptr;

    // ---- Shell: tab dispatch --------------------------------------------
    void active_tab();
    void load_tabwidget_main(int tab_index);
    void load_tabwidget_safety(int tab_index);
    void load_tabwidget_security(int tab_index);
    void load_tabwidget_performance(int tab_index);
    void onChange_main(int i);
    void onChange_safety(int i);
    void onChange_security(int i);
    void onChange_performance(int i);

    // ---- Shell: projects -------------------------------------------------
    void load_projects();
    void selection_change_project();
    void on_button_add_project_clicked();
    void on_button_del_project_clicked();

    // ---- Shell: help menus and about box (help_menus.cpp) ----------------
    void load_image();
    void load_image_step_one();
    void load_image_step_two();
    void load_image_step_three();
    void load_image_step_four();
    void load_image_stride_dfd_map();
    void load_image_stride_security();
    void load_image_stride();
    void load_about();

    // ---- "Purpose of the Analysis" (pages/system_model/purpose.cpp) -----------------------------
    void on_list_saf_goals_clicked();
    void on_button_saf_new_goal_clicked();
    void on_button_saf_update_goal_clicked();
    void on_button_saf_delete_goal_clicked();
    void on_button_saf_cancel_goal_clicked();
    void on_list_saf_assumptions_clicked();
    void on_button_saf_new_assumption_clicked();
    void on_button_saf_update_assumption_clicked();
    void on_button_saf_delete_assumption_clicked();
    void on_button_saf_cancel_assumption_clicked();
    void on_list_saf_losses_clicked();
    void on_button_saf_new_loss_clicked();
    void on_button_saf_update_loss_clicked();
    void on_button_saf_delete_loss_clicked();
    void on_button_saf_cancel_loss_clicked();
    void on_list_saf_hazards_clicked();
    void on_button_saf_new_hazard_clicked();
    void on_button_saf_update_hazard_clicked();
    void on_button_saf_delete_hazard_clicked();
    void on_button_saf_cancel_hazard_clicked();
    void on_list_saf_constraints_clicked();
    void on_button_saf_new_constraint_clicked();
    void on_button_saf_update_constraint_clicked();
    void on_button_saf_delete_constraint_clicked();
    void on_button_saf_cancel_constraint_clicked();
    void load_goals();
    void load_assumptions();
    void load_losses();
    void load_hazards();
    void load_constraints();
    void load_hazards_losses();
    void load_constraints_hazards();
    void clear_haz();
    void clear_sc();

    // ---- "Control Structure" 1° to 11° (pages/system_model/control_structure.cpp) ---------------
    void on_button_add_controller_clicked();
    void on_button_update_controller_clicked();
    void on_button_delete_controller_clicked();
    void on_button_cancel_controller_clicked();
    void on_listwidget_controllers_clicked();
    void on_button_add_controller_connection_clicked();
    void on_listwidget_controller_connection_clicked();
    void on_button_delete_controller_connection_clicked();
    void on_button_add_actuator_clicked();
    void on_button_update_actuator_clicked();
    void on_button_delete_actuator_clicked();
    void on_button_cancel_actuator_clicked();
    void on_listwidget_actuators_clicked();
    void on_button_add_actuator_connection_clicked();
    void on_listwidget_actuator_connection_clicked();
    void on_button_delete_actuator_connection_clicked();
    void on_button_add_sensor_clicked();
    void on_button_update_sensor_clicked();
    void on_button_delete_sensor_clicked();
    void on_button_cancel_sensor_clicked();
    void on_listwidget_sensors_clicked();
    void on_button_add_sensor_connection_clicked();
    void on_listwidget_sensor_connection_clicked();
    void on_button_delete_sensor_connection_clicked();
    void on_button_add_exts_clicked();
    void on_button_update_exts_clicked();
    void on_button_delete_exts_clicked();
    void on_button_cancel_exts_clicked();
    void on_listwidget_exts_clicked();
    void on_button_add_exts_connection_clicked();
    void on_listwidget_exts_connection_clicked();
    void on_button_delete_exts_connection_clicked();
    void on_button_save_controlled_process_clicked();
    void on_button_edit_controlled_process_clicked();
    void on_button_delete_controlled_process_clicked();
    void on_button_cancel_controlled_process_clicked();
    void on_button_add_controlled_process_connection_clicked();
    void on_listwidget_controlled_process_connection_clicked();
    void on_button_delete_controlled_process_connection_clicked();
    void on_listwidget_controlled_process_envd_clicked();
    void on_button_add_controlled_process_envd_clicked();
    void on_button_update_controlled_process_envd_clicked();
    void on_button_delete_controlled_process_envd_clicked();
    void on_button_cancel_controlled_process_envd_clicked();
    void on_listwidget_controlled_process_input_clicked();
    void on_button_add_controlled_process_input_clicked();
    void on_button_update_controlled_process_input_clicked();
    void on_button_delete_controlled_process_input_clicked();
    void on_button_cancel_controlled_process_input_clicked();
    void on_listwidget_controlled_process_output_clicked();
    void on_button_add_controlled_process_output_clicked();
    void on_button_update_controlled_process_output_clicked();
    void on_button_delete_controlled_process_output_clicked();
    void on_button_cancel_controlled_process_output_clicked();
    void disable_controller_connections();
    void disable_exts_connections();
    void disable_actuator_connections();
    void disable_sensor_connections();
    void disable_controlled_process_connections();
    void load_component_controller();
    void load_component_exts();
    void load_component_actuator();
    void load_component_sensor();
    void load_component_controlled_proccess();
    // Called by the component editors after they change what a panel offers,
    // and by the row handlers that open a panel.
    // Opens the controller connection panel for the controller chosen in its list.
    void load_controller_connections();
    // Opens the actuator connection panel; nothing while no actuator is chosen.
    void load_actuator_connections();
    // Opens the sensor connection panel for the sensor chosen in its list.
    void load_sensor_connections();
    // Opens the external-system connection panel for the one chosen in its list.
    void load_exts_connections();
    // Opens the controlled-process connection panel for the page's controlled process.
    void load_controlled_process_connections();

    // ---- "Control Structure" 12° and 13° (pages/system_model/controller_details.cpp) ------------
    void selection_change_controller_connection();
    void on_button_saf_new_responsibility_clicked();
    void on_button_saf_update_reponsability_clicked();
    void on_button_saf_delete_reponsability_clicked();
    void on_button_saf_cancel_responsibility_clicked();
    void on_list_responsibility_clicked();
    void on_button_add_control_action_clicked();
    void on_button_update_control_action_clicked();
    void on_button_delete_control_action_clicked();
    void on_button_cancel_control_action_clicked();
    void on_listwidget_control_action_clicked();
    void on_button_add_controller_variable_clicked();
    void on_button_update_controller_variable_clicked();
    void on_button_delete_controller_variable_clicked();
    void on_button_cancel_controller_variable_clicked();
    void on_listwidget_controller_variable_clicked();
    void on_button_add_controller_variable_values_clicked();
    void on_button_update_controller_variable_values_clicked();
    void on_button_delete_controller_variable_values_clicked();
    void on_button_cancel_controller_variable_values_clicked();
    void on_listwidget_controller_variable_values_clicked();
    void check_control_structure();
    void disable_controller_actions_variables();
    void load_second_responsibility_ssc();
    // Called by the component editors and connection panels of 1° to 11°.
    // Empties and disables the control-action editor (a project without controllers).
    void clean_control_action();
    // Closes the value editor and clears the selection of both link lists of 12°.
    void clean_variables_values();
    // Refills the responsibilities of the controller chosen in combobox_second_controller.
    void load_responsibilities();
    // Puts the responsibility editor back in its new state, nothing selected.
    void clear_new_responsibility();
    // Refills the action-link list: the outgoing links of the chosen controller.
    void load_controller_actions_connections();
    // Refills the variable-link list: the links into the chosen controller and to externals.
    void load_controller_variable_connections();
    // Within 12°: the chosen controller's control actions, variables and the
    // chosen variable's values, and the new states of the action and variable editors.
    void load_controller_control_actions();
    void load_component_controller_variables();
    void load_component_controller_variables_values();
    void disable_edit_control_action();
    void disable_edit_controller_variable();

    // ---- "Graphical Control Structure" (pages/system_model/pictures.cpp) ------------------------
    void on_button_select_file_one_clicked();
    void on_button_select_file_two_clicked();
    void on_button_select_file_three_clicked();
    void on_button_delete_file_one_clicked();
    void on_button_delete_file_two_clicked();
    void on_button_delete_file_three_clicked();
    void load_control_structure_image();

    // ---- "Unsafe Control Actions" (pages/hazard_analysis/unsafe_control_actions.cpp) ------------
    void selection_change_controller_third(int index);
    void selection_change_control_action_third(int index);
    void load_combobox_third_controller();
    void load_combobox_third_control_action();
    void load_variables_dynamically();
    void load_uca_third();
    void on_button_button_third_save_uca_clicked();
    void on_button_button_third_delete_uca_rule_clicked();
    void on_button_button_third_delete_uca_cell_clicked();
    void on_button_button_third_delete_uca_safe_clicked();
    void cell_was_clicked(int row, int column);
    void on_listwidget_uca_rule_clicked();
    void on_listwidget_uca_cell_clicked();
    void on_listwidget_uca_safe_clicked();
    void on_button_third_update_description_uca_rule();
    void on_button_third_update_description_uca_cell();
    void on_button_third_update_description_uca_safe();

    // ---- "Loss Scenarios" (pages/hazard_analysis/loss_scenarios.cpp) ----------------------------
    void load_combobox_fourth_controller();
    void load_combobox_fourth_control_action();
    void load_fourth_loss_img();
    void load_uca_fourth();
    void load_loss_scenarios_requirements();
    void selection_change_controller_fourth(int index);
    void selection_change_control_action_fourth(int index);
    void selection_change_uca_fourth(int row);
    void selection_change_causal_factor_fourth();
    void selection_change_requirement_fourth();
    void on_button_fourth_add_causal_factor_clicked();
    void on_button_fourth_create_causal_factor_clicked();
    void load_loss_scenarios();
    // Position (from 1) of the listed recommendation with these texts, or 0.
    int is_requirement_cause_saved(const QString& requirement, const QString& cause,
                                   const QString& mechanism) const;
    void clear_recommendation_fields();

    // ---- "DFD Elements" (pages/security/dfd_elements.cpp) ---------------------------------------
    void load_dfd_initialize();
    void load_dfd_link_initialize();
    void load_dfd_links();
    void selection_change_dfd_elements();
    void on_button_update_element_dfd_category();
    void selection_change_dfd_links();
    void on_button_update_dfd_bound_trust();
    void on_button_hidden_links_clicked();
    void on_button_dfd_link_info_clicked();

    // ---- "STRIDE" (pages/security/stride.cpp) ---------------------------------------------------
    void load_controller_stride();
    void selection_change_controller_stride();
    void selection_change_link_stride_board();
    void selection_change_stride_analysis();
    void on_listwidget_stride_threats_clicked();
    void add_stride_requirement();
    void on_listwidget_stride_requirements_clicked();
    void load_stride_uca(int id_controller);
    void load_stride_links();
    void on_security_elements_clicked();
    void load_stride_requirements();

    // ---- "Business" (pages/business_performance/business.cpp) -----------------------------------
    void load_controller_business();
    void load_business_requirements();
    void on_button_bus_add_clicked();
    void on_listwidget_bus_requirements_clicked();

    // ---- The three performance pages (pages/business_performance/performance.cpp) ---------------
    void load_controller_saf_pef_controller();
    void load_controller_saf_pef_uca();
    void load_saf_pef_requirements(std::optional<int> row = std::nullopt);
    void load_saf_pef_resource();
    void load_req_saf_pef();
    void load_saf_pef_res_requirement();
    void add_saf_pef_res_requirement();
    void change_saf_pef_res_requirement();
    void load_req_saf_pef_resource();
    void load_controller_sec_pef_controller();
    void load_controller_sec_pef_priority();
    void load_sec_pef_requirements(std::optional<int> row = std::nullopt);
    void load_sec_pef_resource();
    void load_req_sec_pef();
    void load_sec_pef_res_requirement();
    void add_sec_pef_res_requirement();
    void change_sec_pef_res_requirement();
    void load_req_sec_pef_resource();
    void load_controller_business_pef();
    void load_bus_pef_requirement(std::optional<int> row = std::nullopt);
    void load_bus_pef_resource();
    void load_req_bus_pef();
    void load_bus_pef_res_requirement();
    void add_bus_pef_res_requirement();
    void change_bus_pef_requirement();
    void load_req_bus_pef_resource();

    // ---- "Conflict and reinforcement identification" (pages/business_performance/conflict.cpp) --
    void load_controller_conflict_pef();
    void load_resource_conflict_pef();
    void load_conflict_requirement();
    void load_conflict_requirement_controller();
    void checkbox_state_changed();
    void on_button_change_saf_req();
    void on_button_change_sec_req();
    void on_button_change_bus_req();
    void on_button_change_saf_res();
    void on_button_change_sec_res();
    void on_button_change_bus_res();
    void on_button_conflict_res_create();
    void on_button_conflict_res_change();
    void on_button_conflict_res_print_report();
    // Each reloads one list of the page: the safety, security and business
    // requirements of the chosen controller and resource, and the
    // controller-level resource requirements.
    void load_conflict_saf_requirement();
    void load_conflict_sec_requirement();
    void load_conflict_bus_requirement();
    void load_resource_pef_req();

    // ---- Reports (pages/reports.cpp) ------------------------------------------------------------
    void load_stpa_report();
    void on_button_fifith_stpa_report_clicked();
    void load_stride_report();
    void on_button_stride_report_clicked();

private:
    // The wiring, in the order the constructor runs it; each in the file of
    // the handlers it connects.
    void build_help_menus();
    void connect_shell();
    void connect_purpose_page();
    void connect_control_structure_page();
    void connect_controller_details_page();
    void connect_uca_page();
    void connect_loss_scenarios_page();
    void connect_dfd_page();
    void connect_stride_page();
    void connect_business_add();
    void connect_report_buttons();
    void connect_pictures_page();
    void connect_business_page();
    void connect_safety_performance_page();
    void connect_security_performance_page();
    void connect_business_performance_page();
    void connect_conflict_page();

    // Hands one help picture to the desktop's viewer.
    void open_help_picture(const char* stored_path);
};
