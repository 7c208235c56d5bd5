/*
 * Declares the form as public widget pointers grouped by page, in the order the pages appear in
 * the tabs. setupUi and retranslateUi are the only public methods. They drive the private builders
 * and text passes in a fixed order, first building every page and then setting all texts. The
 * pointers are filled only while setupUi runs, so nothing may touch them, or call retranslateUi,
 * before it.
 */
#pragma once

// The main-window form, written as uic would write it: one plain object that
// holds every widget of the window as a public member named after its object
// name. It holds no logic and connects nothing; the main-window object wires
// every signal itself.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

// Every member is a raw pointer without an initializer, so it holds an indeterminate value until
// setupUi assigns it.
class Ui_MainWindow {
public:
    // Frame
    QWidget* centralwidget;
    // Project bar at 11 points, titled "Analysis selection"; it starts disabled together with all
    // four widgets it holds.
    QGroupBox* groupbox_project;
    // Column 0 of the project bar, at 11 points and disabled at start.
    QComboBox* combobox_projects;
    // Column 1, fixed at 130 wide, with the text "Add Project".
    QPushButton* button_add_projects;
    // Column 2, fixed at 130 wide, with the text "Delete Project".
    QPushButton* button_del_projects;
    // Column 3, right-aligned and vertically centred, fixed at 100 wide, laid out left to right,
    // with the text "Version: ".
    QLabel* label_version;
    // Top-level tabs in the order tab_14, tab_15, tab_16, tab_17. It starts disabled at 11 points
    // and shows index 0.
    QTabWidget* tabWidget_main;
    // Main tab 0, "STPA", holding tabWidget_safety alone in the grid "gridLayout_tab_14".
    QWidget* tab_14;
    // Six tabs in order: tab_11, tab_12, tab_6, tab_7, tab_8, tab_25. It starts disabled and shows
    // index 0.
    QTabWidget* tabWidget_safety;
    // Main tab 1, "STRIDE", holding tabWidget_security alone in the grid "gridLayout_tab_15".
    QWidget* tab_15;
    // Tabs tab_9, tab_10 and tab_13, showing index 0 at start.
    QTabWidget* tabWidget_security;
    // Main tab 2, "Business". It is added directly, without an inner tab widget, after
    // setup_business_page runs.
    QWidget* tab_16;
    // Main tab 3, "Conflict and reinforcement analysis", holding tabWidget_performance alone in
    // the grid "gridLayout_tab_17".
    QWidget* tab_17;
    // Tabs tab_18 to tab_21. It starts on index 3, which is tab_21.
    QTabWidget* tabWidget_performance;
    // Placed at 0,0 with a size of 1224 by 21, matching the window width.
    QMenuBar* menubar;
    // The three top-level menus are added to the bar in declaration order and titled "STPA
    // ontology", "Security ontology" and "About". The shown setupUi adds no actions to them.
    QMenu* menu_ontology_stpa;
    QMenu* menu_ontology_stride;
    QMenu* menu_ontology_help;
    // setupUi creates it and sets it as the window's status bar, with nothing else done to it
    // there.
    QStatusBar* statusbar;

    // Purpose of the Analysis
    QWidget* tab_11;
    // tab_11 above is safety tab 0, "Purpose of the Analysis"; it is taken from the
    // setup_purpose_page call that precedes its addTab.
    QScrollArea* scrollArea;
    QWidget* scrollAreaWidgetContents;
    QLabel* label;
    QLabel* label_saf_goal_position;
    QLineEdit* lineedit_saf_goal;
    QPushButton* button_saf_new_goal;
    QPushButton* button_saf_update_goal;
    QPushButton* button_saf_delete_goal;
    QPushButton* button_saf_cancel_goal;
    QListWidget* list_saf_goals;
    QLabel* label_2;
    QLabel* label_saf_assumption_position;
    QLineEdit* lineedit_saf_assumption;
    QPushButton* button_saf_new_assumption;
    QPushButton* button_saf_update_assumption;
    QPushButton* button_saf_delete_assumption;
    QPushButton* button_saf_cancel_assumption;
    QListWidget* list_saf_assumptions;
    QLabel* label_3;
    QLabel* label_saf_loss_position;
    QLineEdit* lineedit_saf_loss;
    QPushButton* button_saf_new_loss;
    QPushButton* button_saf_update_loss;
    QPushButton* button_saf_delete_loss;
    QPushButton* button_saf_cancel_loss;
    QListWidget* list_saf_losses;
    QLabel* label_4;
    QLabel* label_saf_hazard_position;
    QLineEdit* lineedit_saf_hazard;
    QLabel* label_6;
    QListWidget* list_hazards_losses;
    QPushButton* button_saf_new_hazard;
    QPushButton* button_saf_update_hazard;
    QPushButton* button_saf_delete_hazard;
    QPushButton* button_saf_cancel_hazard;
    QListWidget* list_saf_hazards;
    QLabel* label_5;
    QLabel* label_saf_constraint_position;
    QLineEdit* lineedit_saf_constraint;
    QLabel* label_13;
    QListWidget* list_constraints_hazards;
    QPushButton* button_saf_new_constraint;
    QPushButton* button_saf_update_constraint;
    QPushButton* button_saf_delete_constraint;
    QPushButton* button_saf_cancel_constraint;
    QListWidget* list_saf_constraints;

    // Control Structure
    QWidget* tab_12;
    // tab_12 above is safety tab 1, "Control Structure", taken from setup_control_structure_page.
    QScrollArea* scrollArea_2;
    QWidget* scrollAreaWidgetContents_3;
    // 1° controllers
    QGroupBox* groupBox_2;
    QLabel* label_14;
    QLineEdit* lineedit_name_controller;
    QPushButton* button_add_controller;
    QPushButton* button_update_controller;
    QPushButton* button_delete_controller;
    QPushButton* button_cancel_controller;
    QCheckBox* checkbox_controller_ext_of_analysis;
    QCheckBox* checkbox_controller_human;
    QLabel* label_15;
    QListWidget* listwidget_controllers;
    // 6° controller connections
    QGroupBox* groupBox;
    QLabel* label_18;
    QComboBox* combobox_controller_connection;
    QPushButton* button_add_controller_connection;
    QPushButton* button_delete_controller_connection;
    QLabel* label_32;
    QListWidget* listwidget_controller_connection;
    // 2° actuators
    QGroupBox* groupBox_3;
    QLabel* label_23;
    QLineEdit* lineedit_name_actuator;
    QPushButton* button_add_actuator;
    QPushButton* button_update_actuator;
    QPushButton* button_delete_actuator;
    QPushButton* button_cancel_actuator;
    QLabel* label_25;
    QListWidget* listwidget_actuator;
    // 7° actuator connections
    QGroupBox* groupBox_17;
    QLabel* label_24;
    QComboBox* combobox_actuator_connection;
    QPushButton* button_add_actuator_connection;
    QPushButton* button_delete_actuator_connection;
    QLabel* label_37;
    QListWidget* listwidget_actuator_connection;
    // 3° sensors
    QGroupBox* groupBox_4;
    QLabel* label_28;
    QLineEdit* lineedit_name_sensor;
    QPushButton* button_add_sensor;
    QPushButton* button_update_sensor;
    QPushButton* button_delete_sensor;
    QPushButton* button_cancel_sensor;
    QLabel* label_26;
    QListWidget* listwidget_sensor;
    // 8° sensor connections
    QGroupBox* groupBox_18;
    QLabel* label_27;
    QComboBox* combobox_sensor_connection;
    QPushButton* button_add_sensor_connection;
    QPushButton* button_delete_sensor_connection;
    QLabel* label_59;
    QListWidget* listwidget_sensor_connection;
    // 4° external systems
    QGroupBox* groupBox_21;
    QLabel* label_60;
    QLineEdit* lineedit_name_exts;
    QPushButton* button_add_exts;
    QPushButton* button_update_exts;
    QPushButton* button_delete_exts;
    QPushButton* button_cancel_exts;
    QLabel* label_61;
    QListWidget* listwidget_exts;
    // 9° external system connections
    QGroupBox* groupBox_22;
    QLabel* label_62;
    QComboBox* combobox_exts_connection;
    QPushButton* button_add_exts_connection;
    QPushButton* button_delete_exts_connection;
    QLabel* label_63;
    QListWidget* listwidget_exts_connection;
    // 5° controlled process
    QGroupBox* groupBox_5;
    QLabel* label_29;
    QLineEdit* lineedit_name_controlled_process;
    QPushButton* button_save_controlled_process;
    QPushButton* button_delete_controlled_process;
    QPushButton* button_edit_controlled_process;
    QPushButton* button_cancel_controlled_process;
    // 10° controlled process connections
    QGroupBox* groupBox_19;
    QLabel* label_30;
    QComboBox* combobox_controlled_process_connection;
    QPushButton* button_add_controlled_process_connection;
    QPushButton* button_delete_controlled_process_connection;
    QLabel* label_35;
    QListWidget* listwidget_controlled_process_connection;
    // 11° controlled process inputs, outputs and disturbances
    QGroupBox* groupBox_20;
    QLabel* label_56;
    QLabel* label_57;
    QLineEdit* lineedit_name_controlled_process_envd;
    QPushButton* button_add_controlled_process_envd;
    QPushButton* button_delete_controlled_process_envd;
    QPushButton* button_update_controlled_process_envd;
    QPushButton* button_cancel_controlled_process_envd;
    QListWidget* listwidget_controlled_process_envd;
    QLabel* label_42;
    QLabel* label_43;
    QLineEdit* lineedit_name_controlled_process_input;
    QPushButton* button_add_controlled_process_input;
    QPushButton* button_delete_controlled_process_input;
    QPushButton* button_update_controlled_process_input;
    QPushButton* button_cancel_controlled_process_input;
    QListWidget* listwidget_controlled_process_input;
    QLabel* label_45;
    QLabel* label_46;
    QLineEdit* lineedit_name_controlled_process_output;
    QPushButton* button_add_controlled_process_output;
    QPushButton* button_delete_controlled_process_output;
    QPushButton* button_update_controlled_process_output;
    QPushButton* button_cancel_controlled_process_output;
    QListWidget* listwidget_controlled_process_output;
    // 12° controller details
    QGroupBox* groupBox_16;
    QLabel* label_36;
    QComboBox* combobox_second_controller;
    QLabel* label_saf_constraint_position_2;
    QLineEdit* lineedit_second_responsibility;
    QLabel* label_70;
    QListWidget* list_second_safety_constraints;
    QPushButton* button_saf_new_responsibility;
    QPushButton* button_saf_update_responsibility;
    QPushButton* button_saf_delete_responsibility;
    QPushButton* button_saf_cancel_responsibility;
    QLabel* label_73;
    QListWidget* list_second_responsibility;
    QLabel* label_19;
    QLabel* label_16;
    QLineEdit* lineedit_name_control_action;
    QPushButton* button_add_control_action;
    QPushButton* button_update_control_action;
    QPushButton* button_delete_control_action;
    QPushButton* button_cancel_control_action;
    QLabel* label_58;
    QListWidget* listwidget_second_links_act;
    QListWidget* listwidget_control_actions;
    QLabel* label_67;
    QLabel* label_68;
    QLineEdit* lineedit_name_controller_variable;
    QPushButton* button_add_controller_variable;
    QPushButton* button_update_controller_variable;
    QPushButton* button_delete_controller_variable;
    QPushButton* button_cancel_controller_variable;
    QLabel* label_69;
    QListWidget* listwidget_second_links_var;
    QListWidget* listwidget_controller_variable;
    QLabel* label_21;
    QLabel* label_22;
    QLineEdit* lineedit_name_controller_variable_values;
    QPushButton* button_add_controller_variable_values;
    QPushButton* button_update_controller_variable_values;
    QPushButton* button_delete_controller_variable_values;
    QPushButton* button_cancel_controller_variable_values;
    QListWidget* listwidget_controller_variable_values;
    // 13° warnings
    QGroupBox* groupBox_27;
    QLabel* label_structure_warnings;
    QPushButton* button_structure_check;

    // Unsafe Control Actions
    QWidget* tab_6;
    // tab_6 above is safety tab 2, "Unsafe Control Actions", taken from setup_uca_page.
    QScrollArea* scrollArea_3;
    QWidget* scrollAreaWidgetContents_2;
    QLabel* label_7;
    QComboBox* combobox_third_controller;
    QLabel* label_8;
    QComboBox* combobox_third_control_action;
    QLabel* label_11;
    QWidget* widget;
    QScrollArea* scrollArea_4;
    QWidget* scrollAreaWidgetContents_4;
    QPushButton* button_third_save_uca;
    QLabel* label_9;
    QListWidget* listwidget_third_uca_rule;
    QLabel* label_17;
    QScrollArea* scrollArea_5;
    QWidget* scrollAreaWidgetContents_6;
    QLabel* label_third_description_rule;
    QPushButton* button_third_description_uca_rule;
    QPushButton* button_third_delete_uca_rule;
    QLabel* label_44;
    QListWidget* listwidget_third_uca_cell;
    QLabel* label_20;
    QScrollArea* scrollArea_6;
    QWidget* scrollAreaWidgetContents_7;
    QLabel* label_third_description_cell;
    QPushButton* button_third_description_uca_cell;
    QPushButton* button_third_delete_uca_cell;
    QScrollArea* scrollarea_third_warnings;
    QWidget* scrollAreaWidgetContents_5;
    QLabel* label_54;
    QListWidget* listwidget_third_uca_safe;
    QLabel* label_39;
    QScrollArea* scrollArea_7;
    QWidget* scrollAreaWidgetContents_8;
    QLabel* label_third_description_safe;
    QPushButton* button_third_description_uca_safe;
    QPushButton* button_third_delete_uca_safe;
    QLabel* label_10;
    QGroupBox* groupBox_9;
    QGroupBox* groupBox_7;  // swatch "Analysis problem"
    QLabel* label_38;
    QGroupBox* groupBox_12;  // swatch "Not Analysed"
    QLabel* label_50;
    QGroupBox* groupBox_13;  // swatch "NH"
    QLabel* label_53;
    QLabel* label_40;
    QGroupBox* groupBox_14;  // swatch "UR"
    QLabel* label_52;
    QLabel* label_48;
    QGroupBox* groupBox_15;  // swatch "UC"
    QLabel* label_49;
    QLabel* label_51;
    QTableWidget* tablewidget_third_context;

    // Loss Scenarios
    QWidget* tab_7;
    // tab_7 above is safety tab 3, "Loss Scenarios", taken from setup_loss_scenarios_page.
    QScrollArea* scrollArea_8;
    QWidget* scrollAreaWidgetContents_9;
    QGroupBox* groupBox_6;
    QLabel* label_31;
    QComboBox* combobox_fourth_controller;
    QLabel* label_12;
    QComboBox* combobox_fourth_control_action;
    QLabel* label_33;
    QListWidget* listwidget_fourth_uca;
    QLabel* label_fourth_loss_img;
    QLabel* label_55;
    QLabel* label_34;
    QListWidget* listwidget_fourth_causal_factor;
    QLabel* label_fourth_interaction;
    QLabel* label_fourth_interaction_desc;
    QLabel* label_89;
    QLabel* label_fourth_cause;
    QLabel* label_99;
    QLabel* label_fourth_recommendation;
    QLabel* label_100;
    QLabel* label_fourth_mechanism;
    QPushButton* button_fourth_add_causal_factor;
    QPushButton* button_fourth_create_causal_factor;
    QGroupBox* groupBox_8;
    QLabel* label_64;
    QListWidget* listwidget_fourth_requirement;

    // Graphical Control Structure
    QWidget* tab_8;
    // tab_8 above is safety tab 4, titled "Graphical Control Structure", taken from
    // setup_pictures_page.
    QScrollArea* scrollArea_10;
    QWidget* scrollAreaWidgetContents_10;
    QGroupBox* groupBox_29;
    QPushButton* button_open_file_one;
    QPushButton* button_delete_file_one;
    QLabel* label_image_pic_one;
    QGroupBox* groupBox_31;
    QPushButton* button_open_file_two;
    QPushButton* button_delete_file_two;
    QLabel* label_image_pic_two;
    QGroupBox* groupBox_32;
    QPushButton* button_open_file_three;
    QPushButton* button_delete_file_three;
    QLabel* label_image_pic_three;

    // STPA Report
    QWidget* tab_25;
    // tab_25 above is the last safety tab, index 5, "STPA Report", taken from
    // setup_stpa_report_page.
    QScrollArea* scrollArea_fifith_report;
    QWidget* scrollAreaWidgetContents_12;
    QPushButton* button_stpa_report_pdf;

    // DFD Elements
    QWidget* tab_9;
    // tab_9 above is security tab 0, "DFD Elements", taken from setup_dfd_page.
    QScrollArea* scrollArea_11;
    QWidget* scrollAreaWidgetContents_13;
    QGroupBox* groupBox_28;
    QLabel* lbl_stride_act_2;
    QComboBox* combobox_dfd_elements;
    QLabel* label_41;
    QLabel* lbl_stride_act_3;
    QComboBox* combobox_dfd_category;
    QPushButton* button_dfd_update;
    QLabel* label_75;
    QLabel* label_dfd_elements;
    QGroupBox* groupBox_30;
    QPushButton* button_dfd_hidden_links;
    QLabel* label_76;
    QComboBox* combobox_dfd_link;
    QPushButton* button_dfd_link_info;
    QLabel* label_83;
    QComboBox* combobox_dfd_bound_trust;
    QLabel* label_47;
    QPushButton* button_dfd_update_bound_trust;
    QLabel* label_dfd_out_bt;
    QLabel* label_dfd_in_bt;

    // STRIDE
    QWidget* tab_10;
    // tab_10 above is security tab 1, "STRIDE", taken from setup_stride_page.
    QScrollArea* scrollArea_9;
    QWidget* scrollAreaWidgetContents_11;
    QGroupBox* groupBox_11;
    QLabel* label_77;
    QComboBox* combobox_stride_controller;
    QGroupBox* groupBox_25;
    QLabel* lbl_stride_act;
    QListWidget* listwidget_stride_act;
    QLabel* lbl_stride_var;
    QListWidget* listwidget_stride_var;
    QLabel* lbl_stride_uca;
    QListWidget* listwidget_stride_uca;
    QGroupBox* groupBox_10;
    QLabel* label_65;
    QComboBox* combobox_stride_link;
    QLabel* label_stride_bound_trust;
    QGroupBox* gbx_stride_link;
    QLabel* label_stride_src_name;
    QRadioButton* radiobutton_stride_src;
    QLabel* label_stride_src_type_2;
    QLabel* label_stride_link_name;
    QRadioButton* radiobutton_stride_link;
    QLabel* label_stride_src_type_3;
    QLabel* label_stride_dst_name;
    QRadioButton* radiobutton_stride_dst;
    QGroupBox* groupBox_24;
    QLabel* label_66;
    QListWidget* listwidget_stride_threats;
    QGroupBox* groupBox_26;
    QLabel* label_71;
    QLabel* label_stride_element;
    QLabel* label_74;
    QLabel* label_stride_threat;
    QLabel* label_81;
    QLabel* label_stride_description;
    QLabel* label_82;
    QLabel* label_stride_justification;
    QLabel* label_88;
    QLabel* label_stride_mechanism;
    QPushButton* button_stride_add;
    QGroupBox* groupBox_23;
    QLabel* label_72;
    QLabel* lbl_stride_recommendations;
    QLabel* label_78;
    QListWidget* listwidget_stride_requirements;

    // STRIDE Report
    QWidget* tab_13;
    // tab_13 above is security tab 2, "STRIDE Report", taken from setup_stride_report_page.
    QScrollArea* scrollArea_stride_report;
    QWidget* scrollAreaWidgetContents_14;
    QPushButton* button_stride_report_pdf;

    // Business
    QScrollArea* scrollArea_12;
    // The Business section declares no page pointer of its own. Its tab is tab_16 among the frame
    // members, added straight to tabWidget_main at index 2.
    QWidget* scrollAreaWidgetContents_15;
    QLabel* label_79;
    QComboBox* combobox_bus_controller;
    QPushButton* button_bus_add;
    QGroupBox* groupBox_35;
    QLabel* label_86;
    QLabel* label_90;
    QLabel* lbl_pef_recommendation_count;
    QLabel* label_87;
    QListWidget* listwidget_bus_requirements;

    // Safety Performance
    QWidget* tab_18;
    // tab_18 above is performance tab 0, "Safety Performance". It is one of the three pages that
    // the single setup_performance_pages call must produce.
    QScrollArea* scrollArea_14;
    QWidget* scrollAreaWidgetContents_16;
    QLabel* label_80;
    QComboBox* combobox_saf_pef_controller;
    QLabel* label_84;
    QComboBox* combobox_saf_pef_uca_type;
    QLabel* lbl_saf_pef_req;
    QListWidget* listwidget_saf_pef_requirement;
    QPushButton* button_saf_pef_change;
    QLabel* lbl_stride_act_5;
    QListWidget* listwidget_saf_pef_resource;
    QLabel* lbl_saf_pef_res_req;
    QPushButton* button_saf_pef_add;
    QGroupBox* groupBox_36;
    QLabel* label_91;
    QLabel* label_92;
    QLabel* lbl_saf_pef_res_requirement_count;
    QLabel* label_102;
    QListWidget* listwidget_saf_pef_res_requirement;

    // Security Performance
    QWidget* tab_19;
    // tab_19 above is performance tab 1, "Security Performance", also produced by
    // setup_performance_pages.
    QScrollArea* scrollArea_13;
    QWidget* scrollAreaWidgetContents_17;
    QLabel* label_85;
    QComboBox* combobox_sec_pef_controller;
    QLabel* label_93;
    QComboBox* combobox_sec_pef_priority;
    QLabel* lbl_sec_pef_req;
    QListWidget* listwidget_sec_pef_requirement;
    QPushButton* button_sec_pef_change;
    QLabel* lbl_stride_act_6;
    QListWidget* listwidget_sec_pef_resource;
    QLabel* lbl_sec_pef_res_req;
    QPushButton* button_sec_pef_add;
    QGroupBox* groupBox_37;
    QLabel* label_94;
    QLabel* label_95;
    QLabel* lbl_sec_pef_res_requirement_count;
    QLabel* label_103;
    QListWidget* listwidget_sec_pef_res_requirement;

    // Business Performance
    QWidget* tab_20;
    // tab_20 above is performance tab 2, "Business Performance", the third page of
    // setup_performance_pages.
    QScrollArea* scrollArea_15;
    QWidget* scrollAreaWidgetContents_18;
    QLabel* label_105;
    QComboBox* combobox_bus_pef_controller;
    QLabel* lbl_bus_pef_req;
    QListWidget* listwidget_bus_pef_requirement;
    QPushButton* button_bus_pef_change;
    QLabel* lbl_stride_act_11;
    QListWidget* listwidget_bus_pef_resource;
    QLabel* lbl_bus_pef_res_req;
    QPushButton* button_bus_pef_add;
    QGroupBox* groupBox_39;
    QLabel* label_107;
    QLabel* label_108;
    QLabel* lbl_bus_pef_res_requirement_count;
    QLabel* label_109;
    QListWidget* listwidget_bus_pef_res_requirement;

    // Conflict and reinforcement identification
    QWidget* tab_21;
    // tab_21 above is performance tab 3, "Conflict and reinforcement identification", taken from
    // setup_conflict_page. It is the performance tab shown at start.
    QScrollArea* scrollArea_16;
    QWidget* scrollAreaWidgetContents_20;
    QLabel* label_110;
    QComboBox* combobox_conflict_controller;
    QLabel* label_111;
    QComboBox* combobox_conflict_resource;
    QLabel* lbl_req_conflict;
    QGroupBox* groupBox_40;
    QCheckBox* checkbox_conflict_requirement;
    QCheckBox* checkbox_conflict_mechanism;
    QCheckBox* checkbox_conflict_pef_requirement;
    QCheckBox* checkbox_conflict_resource;
    QGroupBox* groupBox_33;
    QLabel* lbl_saf_conflict;
    QListWidget* listwidget_saf_conflict_requirement;
    QPushButton* button_conflict_saf_req;
    QPushButton* button_conflict_saf_res;
    QGroupBox* groupBox_34;
    QLabel* lbl_sec_conflict;
    QListWidget* listwidget_sec_conflict_requirement;
    QPushButton* button_conflict_sec_req;
    QPushButton* button_conflict_sec_res;
    QGroupBox* groupBox_38;
    QLabel* lbl_bus_conflict;
    QListWidget* listwidget_bus_conflict_requirement;
    QPushButton* button_conflict_bus_req;
    QPushButton* button_conflict_bus_res;
    QGroupBox* groupBox_41;
    QComboBox* combobox_conflict_resource_performance;
    QPushButton* button_conflict_res_create;
    QListWidget* listwidget_conflict_resource_requirement;
    QPushButton* button_conflict_res_change;
    QPushButton* button_conflict_res_print_report;

    // Builds the whole widget tree into the window, sets the texts and the
    // start pages. Connects no signal of its own.
    void setupUi(QMainWindow* MainWindow);
    // Sets every visible text of the form; creates and connects nothing.
    void retranslateUi(QMainWindow* MainWindow);

private:
    // One builder and one text pass per page, each in its own source file.
    void setup_purpose_page();
    // Called second among the safety builders; its page becomes safety tab 1.
    void setup_control_structure_page();
    // Third; its page tab_6 becomes safety tab 2.
    void setup_uca_page();
    // Fourth; its page tab_7 becomes safety tab 3.
    void setup_loss_scenarios_page();
    // Fifth; its page tab_8 becomes safety tab 4. Its texts come from retranslate_pictures_page.
    void setup_pictures_page();
    // Last safety builder; its page tab_25 becomes safety tab 5. retranslateUi calls no text pass
    // named after this page.
    void setup_stpa_report_page();
    // First security builder; its page tab_9 becomes security tab 0.
    void setup_dfd_page();
    // Its page tab_10 becomes security tab 1. The one text pass named for the STRIDE pages is
    // retranslate_stride_pages.
    void setup_stride_page();
    // Its page tab_13 becomes security tab 2, the last one.
    void setup_stride_report_page();
    // Runs after the STRIDE wrapper is added to the main tabs, and its page tab_16 becomes main
    // tab 2.
    void setup_business_page();
    // Must leave tab_18, tab_19 and tab_20 all assigned, since their three addTab calls follow
    // this single call.
    void setup_performance_pages();
    // Runs after the three performance pages are added, so its page tab_21 lands at performance
    // index 3.
    void setup_conflict_page();

    // Runs first in retranslateUi. It sets the window title, the project bar texts, the three menu
    // titles and every tab title of all four tab widgets.
    void retranslate_frame(QMainWindow* MainWindow);
    // The page text passes run in the order declared here, after retranslate_frame. Each expects
    // setupUi to have created the widgets it sets.
    void retranslate_purpose_page();
    void retranslate_control_structure_page();
    void retranslate_uca_page();
    void retranslate_loss_scenarios_page();
    void retranslate_pictures_page();
    void retranslate_dfd_page();
    void retranslate_stride_pages();
    void retranslate_business_page();
    void retranslate_performance_pages();
    void retranslate_conflict_page();
};

namespace Ui {
// An empty subclass that adds no members, so code can refer to the form as Ui::MainWindow.
class MainWindow : public Ui_MainWindow {};
}  // namespace Ui
