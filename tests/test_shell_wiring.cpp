// The wiring of the main window: every signal reaches exactly its handler
// once, widgets without a connection call nothing, a failing handler is
// printed and the window goes on, and the mouse wheel is off where it must be.
#include "app.h"
#include "Gui/Wheel.h"
#include "support/AppWindow.h"
#include "support/CallLog.h"
#include "support/RawDb.h"
#include "support/Rows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace {

// Each kind names one Qt signal that fire() emits and that has_kind() maps to the widget class
// declaring it; a new kind needs a case in both switches.
enum Signal {
    Clicked,       // push button
    ListClicked,   // mouse click on a list entry
    RowChanged,    // current row of a list
    ItemClicked,   // click on a list item
    IndexChanged,  // current index of a combo box
    TabChanged,
    CellClicked,
    Toggled,
    StateChanged,
    Triggered,  // menu action
};

// One connection: the object name of a widget or menu action, the signal kind, and the single
// handler expected to run when that signal fires. One handler may serve several rows, as
// selection_change_stride_analysis does for three radio buttons.
struct Connection {
    const char* widget;
    Signal signal;
    const char* handler;
};

// Every connection of the window, in the order of the form's pages.
const Connection kConnections[] = {
    {"helpContentOntology", Triggered, "load_image"},
    {"stpaOne", Triggered, "load_image_step_one"},
    {"stpaTwo", Triggered, "load_image_step_two"},
    {"stpaThree", Triggered, "load_image_step_three"},
    {"stpaFour", Triggered, "load_image_step_four"},
    {"strideDfd", Triggered, "load_image_stride_dfd_map"},
    {"strideSecurity", Triggered, "load_image_stride_security"},
    {"strideOntology", Triggered, "load_image_stride"},
    {"helpContentAbout", Triggered, "load_about"},
    {"combobox_projects", IndexChanged, "selection_change_project"},
    {"button_add_projects", Clicked, "on_button_add_project_clicked"},
    {"button_del_projects", Clicked, "on_button_del_project_clicked"},
    {"tabWidget_main", TabChanged, "onChange_main"},
    {"tabWidget_safety", TabChanged, "onChange_safety"},
    {"tabWidget_security", TabChanged, "onChange_security"},
    {"tabWidget_performance", TabChanged, "onChange_performance"},
    {"list_saf_goals", ListClicked, "on_list_saf_goals_clicked"},
    {"button_saf_new_goal", Clicked, "on_button_saf_new_goal_clicked"},
    {"button_saf_update_goal", Clicked, "on_button_saf_update_goal_clicked"},
    {"button_saf_delete_goal", Clicked, "on_button_saf_delete_goal_clicked"},
    {"button_saf_cancel_goal", Clicked, "on_button_saf_cancel_goal_clicked"},
    {"list_saf_assumptions", ListClicked, "on_list_saf_assumptions_clicked"},
    {"button_saf_new_assumption", Clicked, "on_button_saf_new_assumption_clicked"},
    {"button_saf_update_assumption", Clicked, "on_button_saf_update_assumption_clicked"},
    {"button_saf_delete_assumption", Clicked, "on_button_saf_delete_assumption_clicked"},
    {"button_saf_cancel_assumption", Clicked, "on_button_saf_cancel_assumption_clicked"},
    {"list_saf_losses", ListClicked, "on_list_saf_losses_clicked"},
    {"button_saf_new_loss", Clicked, "on_button_saf_new_loss_clicked"},
    {"button_saf_update_loss", Clicked, "on_button_saf_update_loss_clicked"},
    {"button_saf_delete_loss", Clicked, "on_button_saf_delete_loss_clicked"},
    {"button_saf_cancel_loss", Clicked, "on_button_saf_cancel_loss_clicked"},
    {"list_saf_hazards", RowChanged, "on_list_saf_hazards_clicked"},
    {"button_saf_new_hazard", Clicked, "on_button_saf_new_hazard_clicked"},
    {"button_saf_update_hazard", Clicked, "on_button_saf_update_hazard_clicked"},
    {"button_saf_delete_hazard", Clicked, "on_button_saf_delete_hazard_clicked"},
    {"button_saf_cancel_hazard", Clicked, "on_button_saf_cancel_hazard_clicked"},
    {"list_saf_constraints", RowChanged, "on_list_saf_constraints_clicked"},
    {"button_saf_new_constraint", Clicked, "on_button_saf_new_constraint_clicked"},
    {"button_saf_update_constraint", Clicked, "on_button_saf_update_constraint_clicked"},
    {"button_saf_delete_constraint", Clicked, "on_button_saf_delete_constraint_clicked"},
    {"button_saf_cancel_constraint", Clicked, "on_button_saf_cancel_constraint_clicked"},
    {"button_add_controller", Clicked, "on_button_add_controller_clicked"},
    {"button_update_controller", Clicked, "on_button_update_controller_clicked"},
    {"button_delete_controller", Clicked, "on_button_delete_controller_clicked"},
    {"button_cancel_controller", Clicked, "on_button_cancel_controller_clicked"},
    {"listwidget_controllers", RowChanged, "on_listwidget_controllers_clicked"},
    {"button_add_controller_connection", Clicked, "on_button_add_controller_connection_clicked"},
    {"listwidget_controller_connection", RowChanged, "on_listwidget_controller_connection_clicked"},
    {"button_delete_controller_connection", Clicked,
     "on_button_delete_controller_connection_clicked"},
    {"button_add_actuator", Clicked, "on_button_add_actuator_clicked"},
    {"button_update_actuator", Clicked, "on_button_update_actuator_clicked"},
    {"button_delete_actuator", Clicked, "on_button_delete_actuator_clicked"},
    {"button_cancel_actuator", Clicked, "on_button_cancel_actuator_clicked"},
    {"listwidget_actuator", RowChanged, "on_listwidget_actuators_clicked"},
    {"button_add_actuator_connection", Clicked, "on_button_add_actuator_connection_clicked"},
    {"listwidget_actuator_connection", RowChanged, "on_listwidget_actuator_connection_clicked"},
    {"button_delete_actuator_connection", Clicked, "on_button_delete_actuator_connection_clicked"},
    {"button_add_sensor", Clicked, "on_button_add_sensor_clicked"},
    {"button_update_sensor", Clicked, "on_button_update_sensor_clicked"},
    {"button_delete_sensor", Clicked, "on_button_delete_sensor_clicked"},
    {"button_cancel_sensor", Clicked, "on_button_cancel_sensor_clicked"},
    {"listwidget_sensor", RowChanged, "on_listwidget_sensors_clicked"},
    {"button_add_sensor_connection", Clicked, "on_button_add_sensor_connection_clicked"},
    {"listwidget_sensor_connection", RowChanged, "on_listwidget_sensor_connection_clicked"},
    {"button_delete_sensor_connection", Clicked, "on_button_delete_sensor_connection_clicked"},
    {"button_add_exts", Clicked, "on_button_add_exts_clicked"},
    {"button_update_exts", Clicked, "on_button_update_exts_clicked"},
    {"button_delete_exts", Clicked, "on_button_delete_exts_clicked"},
    {"button_cancel_exts", Clicked, "on_button_cancel_exts_clicked"},
    {"listwidget_exts", RowChanged, "on_listwidget_exts_clicked"},
    {"button_add_exts_connection", Clicked, "on_button_add_exts_connection_clicked"},
    {"listwidget_exts_connection", RowChanged, "on_listwidget_exts_connection_clicked"},
    {"button_delete_exts_connection", Clicked, "on_button_delete_exts_connection_clicked"},
    {"button_save_controlled_process", Clicked, "on_button_save_controlled_process_clicked"},
    {"button_edit_controlled_process", Clicked, "on_button_edit_controlled_process_clicked"},
    {"button_delete_controlled_process", Clicked, "on_button_delete_controlled_process_clicked"},
    {"button_cancel_controlled_process", Clicked, "on_button_cancel_controlled_process_clicked"},
    {"button_add_controlled_process_connection", Clicked,
     "on_button_add_controlled_process_connection_clicked"},
    {"listwidget_controlled_process_connection", RowChanged,
     "on_listwidget_controlled_process_connection_clicked"},
    {"button_delete_controlled_process_connection", Clicked,
     "on_button_delete_controlled_process_connection_clicked"},
    {"listwidget_controlled_process_envd", RowChanged,
     "on_listwidget_controlled_process_envd_clicked"},
    {"button_add_controlled_process_envd", Clicked,
     "on_button_add_controlled_process_envd_clicked"},
    {"button_update_controlled_process_envd", Clicked,
     "on_button_update_controlled_process_envd_clicked"},
    {"button_delete_controlled_process_envd", Clicked,
     "on_button_delete_controlled_process_envd_clicked"},
    {"button_cancel_controlled_process_envd", Clicked,
     "on_button_cancel_controlled_process_envd_clicked"},
    {"listwidget_controlled_process_input", RowChanged,
     "on_listwidget_controlled_process_input_clicked"},
    {"button_add_controlled_process_input", Clicked,
     "on_button_add_controlled_process_input_clicked"},
    {"button_update_controlled_process_input", Clicked,
     "on_button_update_controlled_process_input_clicked"},
    {"button_delete_controlled_process_input", Clicked,
     "on_button_delete_controlled_process_input_clicked"},
    {"button_cancel_controlled_process_input", Clicked,
     "on_button_cancel_controlled_process_input_clicked"},
    {"listwidget_controlled_process_output", RowChanged,
     "on_listwidget_controlled_process_output_clicked"},
    {"button_add_controlled_process_output", Clicked,
     "on_button_add_controlled_process_output_clicked"},
    {"button_update_controlled_process_output", Clicked,
     "on_button_update_controlled_process_output_clicked"},
    {"button_delete_controlled_process_output", Clicked,
     "on_button_delete_controlled_process_output_clicked"},
    {"button_cancel_controlled_process_output", Clicked,
     "on_button_cancel_controlled_process_output_clicked"},
    {"combobox_second_controller", IndexChanged, "selection_change_controller_connection"},
    {"button_saf_new_responsibility", Clicked, "on_button_saf_new_responsibility_clicked"},
    {"button_saf_update_responsibility", Clicked, "on_button_saf_update_reponsability_clicked"},
    {"button_saf_delete_responsibility", Clicked, "on_button_saf_delete_reponsability_clicked"},
    {"button_saf_cancel_responsibility", Clicked, "on_button_saf_cancel_responsibility_clicked"},
    {"list_second_responsibility", RowChanged, "on_list_responsibility_clicked"},
    {"button_add_control_action", Clicked, "on_button_add_control_action_clicked"},
    {"button_update_control_action", Clicked, "on_button_update_control_action_clicked"},
    {"button_delete_control_action", Clicked, "on_button_delete_control_action_clicked"},
    {"button_cancel_control_action", Clicked, "on_button_cancel_control_action_clicked"},
    {"listwidget_control_actions", RowChanged, "on_listwidget_control_action_clicked"},
    {"button_add_controller_variable", Clicked, "on_button_add_controller_variable_clicked"},
    {"button_update_controller_variable", Clicked, "on_button_update_controller_variable_clicked"},
    {"button_delete_controller_variable", Clicked, "on_button_delete_controller_variable_clicked"},
    {"button_cancel_controller_variable", Clicked, "on_button_cancel_controller_variable_clicked"},
    {"listwidget_controller_variable", RowChanged, "on_listwidget_controller_variable_clicked"},
    {"button_add_controller_variable_values", Clicked,
     "on_button_add_controller_variable_values_clicked"},
    {"button_update_controller_variable_values", Clicked,
     "on_button_update_controller_variable_values_clicked"},
    {"button_delete_controller_variable_values", Clicked,
     "on_button_delete_controller_variable_values_clicked"},
    {"button_cancel_controller_variable_values", Clicked,
     "on_button_cancel_controller_variable_values_clicked"},
    {"listwidget_controller_variable_values", RowChanged,
     "on_listwidget_controller_variable_values_clicked"},
    {"button_structure_check", Clicked, "check_control_structure"},
    {"combobox_third_controller", IndexChanged, "selection_change_controller_third"},
    {"combobox_third_control_action", IndexChanged, "selection_change_control_action_third"},
    {"button_third_save_uca", Clicked, "on_button_button_third_save_uca_clicked"},
    {"button_third_delete_uca_rule", Clicked, "on_button_button_third_delete_uca_rule_clicked"},
    {"button_third_delete_uca_cell", Clicked, "on_button_button_third_delete_uca_cell_clicked"},
    {"button_third_delete_uca_safe", Clicked, "on_button_button_third_delete_uca_safe_clicked"},
    {"tablewidget_third_context", CellClicked, "cell_was_clicked"},
    {"listwidget_third_uca_rule", RowChanged, "on_listwidget_uca_rule_clicked"},
    {"listwidget_third_uca_cell", RowChanged, "on_listwidget_uca_cell_clicked"},
    {"listwidget_third_uca_safe", RowChanged, "on_listwidget_uca_safe_clicked"},
    {"button_third_description_uca_rule", Clicked, "on_button_third_update_description_uca_rule"},
    {"button_third_description_uca_cell", Clicked, "on_button_third_update_description_uca_cell"},
    {"button_third_description_uca_safe", Clicked, "on_button_third_update_description_uca_safe"},
    {"combobox_fourth_controller", IndexChanged, "selection_change_controller_fourth"},
    {"combobox_fourth_control_action", IndexChanged, "selection_change_control_action_fourth"},
    {"listwidget_fourth_uca", RowChanged, "selection_change_uca_fourth"},
    {"listwidget_fourth_requirement", ItemClicked, "selection_change_requirement_fourth"},
    {"listwidget_fourth_causal_factor", RowChanged, "selection_change_causal_factor_fourth"},
    {"button_fourth_add_causal_factor", Clicked, "on_button_fourth_add_causal_factor_clicked"},
    {"button_fourth_create_causal_factor", Clicked,
     "on_button_fourth_create_causal_factor_clicked"},
    {"button_open_file_one", Clicked, "on_button_select_file_one_clicked"},
    {"button_open_file_two", Clicked, "on_button_select_file_two_clicked"},
    {"button_open_file_three", Clicked, "on_button_select_file_three_clicked"},
    {"button_delete_file_one", Clicked, "on_button_delete_file_one_clicked"},
    {"button_delete_file_two", Clicked, "on_button_delete_file_two_clicked"},
    {"button_delete_file_three", Clicked, "on_button_delete_file_three_clicked"},
    {"button_stpa_report_pdf", Clicked, "on_button_fifith_stpa_report_clicked"},
    {"button_bus_add", Clicked, "on_button_bus_add_clicked"},
    {"combobox_bus_controller", IndexChanged, "load_business_requirements"},
    {"listwidget_bus_requirements", ItemClicked, "on_listwidget_bus_requirements_clicked"},
    {"combobox_dfd_elements", IndexChanged, "selection_change_dfd_elements"},
    {"combobox_dfd_link", IndexChanged, "selection_change_dfd_links"},
    {"button_dfd_update", Clicked, "on_button_update_element_dfd_category"},
    {"button_dfd_update_bound_trust", Clicked, "on_button_update_dfd_bound_trust"},
    {"button_dfd_hidden_links", Clicked, "on_button_hidden_links_clicked"},
    {"button_dfd_link_info", Clicked, "on_button_dfd_link_info_clicked"},
    {"combobox_stride_controller", IndexChanged, "selection_change_controller_stride"},
    {"combobox_stride_link", IndexChanged, "selection_change_link_stride_board"},
    {"radiobutton_stride_src", Toggled, "selection_change_stride_analysis"},
    {"radiobutton_stride_link", Toggled, "selection_change_stride_analysis"},
    {"radiobutton_stride_dst", Toggled, "selection_change_stride_analysis"},
    {"listwidget_stride_threats", RowChanged, "on_listwidget_stride_threats_clicked"},
    {"button_stride_add", Clicked, "add_stride_requirement"},
    {"listwidget_stride_requirements", ItemClicked, "on_listwidget_stride_requirements_clicked"},
    {"button_stride_report_pdf", Clicked, "on_button_stride_report_clicked"},
    {"combobox_saf_pef_controller", IndexChanged, "load_saf_pef_requirements"},
    {"combobox_sec_pef_controller", IndexChanged, "load_sec_pef_requirements"},
    {"combobox_bus_pef_controller", IndexChanged, "load_bus_pef_requirement"},
    {"combobox_saf_pef_uca_type", IndexChanged, "load_saf_pef_requirements"},
    {"combobox_sec_pef_priority", IndexChanged, "load_sec_pef_requirements"},
    {"listwidget_saf_pef_requirement", RowChanged, "load_saf_pef_res_requirement"},
    {"listwidget_sec_pef_requirement", RowChanged, "load_sec_pef_res_requirement"},
    {"listwidget_bus_pef_requirement", RowChanged, "load_bus_pef_res_requirement"},
    {"listwidget_saf_pef_resource", RowChanged, "load_req_saf_pef"},
    {"listwidget_sec_pef_resource", RowChanged, "load_req_sec_pef"},
    {"listwidget_bus_pef_resource", RowChanged, "load_req_bus_pef"},
    {"button_saf_pef_add", Clicked, "add_saf_pef_res_requirement"},
    {"button_sec_pef_add", Clicked, "add_sec_pef_res_requirement"},
    {"button_bus_pef_add", Clicked, "add_bus_pef_res_requirement"},
    {"button_saf_pef_change", Clicked, "change_saf_pef_res_requirement"},
    {"button_sec_pef_change", Clicked, "change_sec_pef_res_requirement"},
    {"button_bus_pef_change", Clicked, "change_bus_pef_requirement"},
    {"listwidget_saf_pef_res_requirement", ItemClicked, "load_req_saf_pef_resource"},
    {"listwidget_sec_pef_res_requirement", ItemClicked, "load_req_sec_pef_resource"},
    {"listwidget_bus_pef_res_requirement", RowChanged, "load_req_bus_pef_resource"},
    {"combobox_conflict_controller", IndexChanged, "load_conflict_requirement_controller"},
    {"combobox_conflict_resource", IndexChanged, "load_conflict_requirement"},
    {"checkbox_conflict_requirement", StateChanged, "checkbox_state_changed"},
    {"checkbox_conflict_mechanism", StateChanged, "checkbox_state_changed"},
    {"checkbox_conflict_pef_requirement", StateChanged, "checkbox_state_changed"},
    {"checkbox_conflict_resource", StateChanged, "checkbox_state_changed"},
    {"button_conflict_saf_req", Clicked, "on_button_change_saf_req"},
    {"button_conflict_saf_res", Clicked, "on_button_change_saf_res"},
    {"button_conflict_sec_req", Clicked, "on_button_change_sec_req"},
    {"button_conflict_sec_res", Clicked, "on_button_change_sec_res"},
    {"button_conflict_bus_req", Clicked, "on_button_change_bus_req"},
    {"button_conflict_bus_res", Clicked, "on_button_change_bus_res"},
    {"button_conflict_res_create", Clicked, "on_button_conflict_res_create"},
    {"button_conflict_res_change", Clicked, "on_button_conflict_res_change"},
    {"button_conflict_res_print_report", Clicked, "on_button_conflict_res_print_report"},
};

// Returns the object for a table name. The nine menu actions are read from the window's fields;
// every other name is looked up as a child of main_win, and findChild returns null when none
// matches, which the tests assert against.
QObject* find(MainWindow& w, const QString& name)
{
    const std::pair<const char*, QAction*> actions[] = {
        {"helpContentOntology", w.helpContentOntology},
        {"stpaOne", w.stpaOne},
        {"stpaTwo", w.stpaTwo},
        {"stpaThree", w.stpaThree},
        {"stpaFour", w.stpaFour},
        {"strideDfd", w.strideDfd},
        {"strideSecurity", w.strideSecurity},
        {"strideOntology", w.strideOntology},
        {"helpContentAbout", w.helpContentAbout}};
    // A linear search over nine pairs, comparing the QString with each field name exactly.
    for (const auto& [field, action] : actions)
        if (name == field)
            return action;
    return w.main_win->findChild<QObject*>(name);
}

// Emits the signal as Qt would, with a plausible value.
void fire(QObject* o, Signal signal)
{
    // Emits the signal directly on the cast pointer with fixed values: row 0, index 0, cell (0,
    // 0), true, a null item or an invalid model index, so every handler must cope with them.
    // has_kind is asserted first because a wrong kind makes qobject_cast return null.
    switch (signal) {
    case Clicked: emit qobject_cast<QAbstractButton*>(o)->clicked(false); break;
    case ListClicked: emit qobject_cast<QAbstractItemView*>(o)->clicked(QModelIndex()); break;
    case RowChanged: emit qobject_cast<QListWidget*>(o)->currentRowChanged(0); break;
    case ItemClicked: emit qobject_cast<QListWidget*>(o)->itemClicked(nullptr); break;
    case IndexChanged: emit qobject_cast<QComboBox*>(o)->currentIndexChanged(0); break;
    case TabChanged: emit qobject_cast<QTabWidget*>(o)->currentChanged(0); break;
    case CellClicked: emit qobject_cast<QTableWidget*>(o)->cellClicked(0, 0); break;
    case Toggled: emit qobject_cast<QAbstractButton*>(o)->toggled(true); break;
    case StateChanged: emit qobject_cast<QCheckBox*>(o)->stateChanged(Qt::Checked); break;
    case Triggered: emit qobject_cast<QAction*>(o)->triggered(false); break;
    }
}

// Returns whether o is of the class whose signal fire() would emit for this kind; the pointer from
// qobject_cast converts to false when the cast fails.
bool has_kind(QObject* o, Signal signal)
{
    switch (signal) {
    case Clicked:
    case Toggled: return qobject_cast<QAbstractButton*>(o);
    case ListClicked: return qobject_cast<QAbstractItemView*>(o);
    case RowChanged:
    case ItemClicked: return qobject_cast<QListWidget*>(o);
    case IndexChanged: return qobject_cast<QComboBox*>(o);
    case TabChanged: return qobject_cast<QTabWidget*>(o);
    case CellClicked: return qobject_cast<QTableWidget*>(o);
    case StateChanged: return qobject_cast<QCheckBox*>(o);
    case Triggered: return qobject_cast<QAction*>(o);
    }
    // Reached only when signal holds a value outside the enum.
    return false;
}

// The rows of a table share one window, as the handlers did when one test
// fired them all; each row watches the calls with a log of its own.
struct PumpWindow : AppWindow {
    // One stored project, "Pump", so the main tabs start enabled, as the project tests show for
    // any window with a project.
    PumpWindow() : AppWindow({"Pump"}) {}
};

// Every row of a suite built on this gets the same PumpWindow through shared(), with Row as its
// parameter type.
template <class Row>
using SharedWindow = SuiteShared<Row, PumpWindow>;

}  // namespace

TEST(Wiring, EveryConnectionIsInTheTable)
{
    // Pins the table's length, so a row that is dropped or added shows up here even when every
    // remaining row passes.
    ASSERT_EQ(std::size(kConnections), 197u);
}

using WiredSignal = SharedWindow<Connection>;

// For each row: find the object, check its class, fire the signal once and expect the top-level
// handler list to be exactly that one name, so a second connection, a wrong handler or no
// connection all fail.
TEST_P(WiredSignal, ReachesExactlyItsHandlerOnce)
{
    const Connection& c = GetParam();
    QObject* o = find(shared().w(), c.widget);
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(has_kind(o, c.signal));
    // The log starts after the lookup, so only calls caused by this emission are counted.
    CallLog log;
    fire(o, c.signal);
    EXPECT_EQ(log.top_handlers(), QStringList{c.handler});
}

// Rows are named after their widget, so each widget may appear only once in kConnections, or two
// rows would share a test name.
INSTANTIATE_TEST_SUITE_P(Wiring, WiredSignal, ::testing::ValuesIn(kConnections),
                         [](const auto& info) { return std::string(info.param.widget); });

// Signals that the system leaves unconnected: the handlers read these
// widgets when a button is pressed, or react to another signal.
struct Silent {
    // A widget and a signal of it that must reach no handler.
    const char* name;
    Signal signal;
};

// Some names here also appear in kConnections under another signal kind, so together the two
// tables pin down which single signal of that widget is wired.
const Silent kSilent[] = {
    {"list_saf_goals", RowChanged},  // reacts to mouse clicks only
    {"list_saf_losses", RowChanged},
    {"list_hazards_losses", RowChanged},
    {"list_constraints_hazards", RowChanged},
    {"combobox_controller_connection", IndexChanged},
    {"combobox_controlled_process_connection", IndexChanged},
    {"checkbox_controller_human", StateChanged},
    {"listwidget_second_links_act", RowChanged},
    {"listwidget_second_links_var", RowChanged},
    {"list_second_safety_constraints", RowChanged},
    {"listwidget_fourth_requirement", RowChanged},        // item clicks only
    {"listwidget_stride_requirements", RowChanged},       // item clicks only
    {"listwidget_bus_pef_res_requirement", ItemClicked},  // row changes only
    {"combobox_dfd_category", IndexChanged},
    {"combobox_dfd_bound_trust", IndexChanged},
    {"combobox_conflict_resource_performance", IndexChanged},
    {"listwidget_conflict_resource_requirement", RowChanged},
};

using UnconnectedSignal = SharedWindow<Silent>;

// Unlike the wired rows, this compares the full handler list with an empty one, so no handler call
// of any kind may appear.
TEST_P(UnconnectedSignal, CallsNothing)
{
    QObject* o = find(shared().w(), GetParam().name);
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(has_kind(o, GetParam().signal));
    CallLog log;
    fire(o, GetParam().signal);
    EXPECT_EQ(log.handlers(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Wiring, UnconnectedSignal, ::testing::ValuesIn(kSilent), ByName());

// click() goes through the button's own click path instead of an emitted signal, and the handler
// must still run only once and open the confirmation box.
TEST(Wiring, RealClickRunsTheHandlerOnce)
{
    AppWindow app({"Pump"});
    CallLog log;
    app.ui().button_del_projects->click();
    EXPECT_EQ(log.handlers(), QStringList{"on_button_del_project_clicked"});
    EXPECT_EQ(app.modal.titles(), QStringList{"Delete project?"});
}

TEST(Wiring, HandlerFailureIsPrintedAndTheWindowGoesOn)
{
    AppWindow app({"Pump"});
    // With hazards gone, the delete handler fails partway; clearing out afterwards keeps only the
    // failure's lines.
    RawDb::exec("DROP TABLE hazards");
    app.out.clear();

    // OK lets the handler get past the confirmation box into the database work that fails.
    app.modal.answer("OK");
    app.ui().button_del_projects->click();
    ASSERT_EQ(app.out.size(), 1) << app.out.join("\n").toStdString();
    EXPECT_TRUE(app.out[0].contains("no such table: hazards")) << app.out[0].toStdString();
    // The handler stopped at the failure: nothing removed, no reload.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM projects"), "1");
    // The combo box still holds one entry, matching the single row left in projects.
    EXPECT_EQ(app.ui().combobox_projects->count(), 1);

    // The analyst sees the failure in one box with the library's text.
    ASSERT_EQ(app.modal.titles(), QStringList({"Delete project?", "Error"}));
    EXPECT_EQ(app.modal.seen[1].text, "no such table: hazards");

    // The next handler runs as usual.
    app.w().helpContentAbout->trigger();
    EXPECT_EQ(app.modal.titles(), QStringList({"Delete project?", "Error", "Attention"}));
    EXPECT_TRUE(app.window->main_win->isVisible());
}

TEST(Wiring, RowOutsideItsCacheIsAReportedError)
{
    // Two projects fill the combo box; emptying the cache then leaves the delete with no entry for
    // the current row.
    AppWindow app({"Pump", "Valve"});
    app.out.clear();
    list_projects.clear();  // the cache no longer matches the combo box
    app.ui().button_del_projects->click();
    ASSERT_EQ(app.out.size(), 1);
    // The error is expected only on output, with "range" in its text, and no box opens before it
    // and no row is deleted.
    EXPECT_TRUE(app.out[0].contains("range")) << app.out[0].toStdString();
    EXPECT_TRUE(app.modal.seen.empty());
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM projects"), "2");
}

// ---------------------------------------------------------------------------
// Mouse wheel

namespace {

// A real turn of the wheel: Qt hands it on to the parents only when it comes
// from the window system.
void turn_wheel(QWidget* target, int steps_down = 1)
{
    // The centre of the target, in its own coordinates; mapToGlobal gives the screen position.
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    // angleDelta is in eighths of a degree, 120 per notch; a negative y scrolls down, so three
    // steps give -360. pixelDelta stays empty and the delta is not inverted.
    QWheelEvent event(at, target->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120 * steps_down),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // QtTest's QSpontaneKeyEvent helper accepts any QEvent, not only key events.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify() delivers the event synchronously through the application's filters, so the turn has
    // been handled once this returns.
    qApp->notify(target, &event);
}

}  // namespace

// list picks whether the list or the combo gets the turn; suppressed applies Wheel::suppress to
// both widgets first.
struct WheelCase {
    const char* name;
    bool list;
    bool suppressed;
};

class WheelInScrollArea : public ::testing::TestWithParam<WheelCase> {};

TEST_P(WheelInScrollArea, SuppressedWidgetLeavesTheTurnToItsScrollArea)
{
    const WheelCase& c = GetParam();
    // The 2000-pixel spacing makes the content taller than the 300 by 300 area, so the page itself
    // can scroll; the 80-pixel list of 50 rows can scroll too.
    QScrollArea area;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* combo = new QComboBox;
    combo->addItems({"a", "b", "c"});
    combo->setCurrentIndex(1);
    auto* list = new QListWidget;
    list->setFixedHeight(80);
    for (int i = 0; i < 50; ++i)
        list->addItem(QString::number(i));
    list->setCurrentRow(0);
    column->addWidget(combo);
    column->addWidget(list);
    column->addSpacing(2000);
    area.setWidget(content);
    area.resize(300, 300);
    area.show();
    // Lets the layout settle so that the scroll bar ranges exist before the wheel turns.
    QApplication::processEvents();
    if (c.suppressed) {
        Wheel::suppress(combo);
        Wheel::suppress(list);
    }

    // A list receives the mouse on its viewport(), as with any QAbstractScrollArea, so the turn is
    // sent there rather than to the list.
    turn_wheel(c.list ? list->viewport() : static_cast<QWidget*>(combo), 3);

    // The page must scroll exactly when the widgets are suppressed, since only then does the turn
    // reach the scroll area.
    const bool page_scrolled = area.verticalScrollBar()->value() > 0;
    EXPECT_EQ(page_scrolled, c.suppressed);
    if (c.list) {
        EXPECT_EQ(list->verticalScrollBar()->value() > 0, !c.suppressed);
        // Scrolling a list never changes its current row, which stays 0 in both cases.
        EXPECT_EQ(list->currentRow(), 0);
    } else {
        // Unsuppressed, three notches down from "b" can only reach "c", the last entry, at index
        // 2.
        EXPECT_EQ(combo->currentIndex(), c.suppressed ? 1 : 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Wheel, WheelInScrollArea,
                         ::testing::Values(WheelCase{"SuppressedComboBox", false, true},
                                           WheelCase{"OrdinaryComboBox", false, false},
                                           WheelCase{"SuppressedList", true, true},
                                           WheelCase{"OrdinaryList", true, false}),
                         ByName());

namespace {

// Combo boxes whose index must not change under the wheel.
const char* const kQuietCombos[] = {
    "combobox_projects",           "combobox_second_controller",
    "combobox_third_controller",   "combobox_third_control_action",
    "combobox_fourth_controller",  "combobox_fourth_control_action",
    "combobox_dfd_elements",       "combobox_dfd_link",
    "combobox_dfd_bound_trust",    "combobox_stride_controller",
    "combobox_stride_link",        "combobox_bus_controller",
    "combobox_saf_pef_controller", "combobox_saf_pef_uca_type",
    "combobox_sec_pef_controller", "combobox_sec_pef_priority",
    "combobox_bus_pef_controller", "combobox_conflict_controller",
    "combobox_conflict_resource",  "combobox_conflict_resource_performance"};
// Combo boxes whose index must still follow the wheel.
const char* const kWheelCombos[] = {
    "combobox_controller_connection",         "combobox_exts_connection",
    "combobox_actuator_connection",           "combobox_sensor_connection",
    "combobox_controlled_process_connection", "combobox_dfd_category"};

// Lists that must not scroll under the wheel.
const char* const kQuietLists[] = {"list_second_responsibility",
                                   "listwidget_fourth_uca",
                                   "listwidget_fourth_requirement",
                                   "listwidget_fourth_causal_factor",
                                   "listwidget_stride_threats",
                                   "listwidget_stride_requirements",
                                   "listwidget_stride_act",
                                   "listwidget_stride_var",
                                   "listwidget_stride_uca",
                                   "listwidget_bus_requirements",
                                   "listwidget_saf_pef_requirement",
                                   "listwidget_saf_pef_resource",
                                   "listwidget_saf_pef_res_requirement",
                                   "listwidget_sec_pef_requirement",
                                   "listwidget_sec_pef_resource",
                                   "listwidget_sec_pef_res_requirement",
                                   "listwidget_bus_pef_requirement",
                                   "listwidget_bus_pef_resource",
                                   "listwidget_bus_pef_res_requirement",
                                   "listwidget_saf_conflict_requirement",
                                   "listwidget_sec_conflict_requirement",
                                   "listwidget_bus_conflict_requirement",
                                   "listwidget_conflict_resource_requirement"};
// Lists that must still scroll under the wheel.
const char* const kWheelLists[] = {"list_saf_goals", "list_saf_hazards", "listwidget_controllers",
                                   "listwidget_control_actions", "listwidget_third_uca_rule"};

// Brings the widget's page to the front, then enables the widget and its
// parents: the page's loader may disable widgets of its own when it runs.
void make_reachable(QWidget* widget)
{
    // Walks up from the widget; wherever an ancestor is a page of a QTabWidget, that is, its
    // parent is a QStackedWidget inside a tab widget, that page is made current, so every nested
    // tab on the path is shown.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (stack && qobject_cast<QTabWidget*>(stack->parentWidget()))
            qobject_cast<QTabWidget*>(stack->parentWidget())->setCurrentWidget(w);
    }
    // Enabling runs after the switches, since a loader run by switching may disable widgets again.
    for (QWidget* w = widget; w; w = w->parentWidget())
        w->setEnabled(true);
    // Lets the tab switches and the enabling take effect before the wheel is turned.
    QApplication::processEvents();
}

}  // namespace

// A widget name, and whether its wheel must be off.
struct WheelWidget {
    const char* name;
    bool quiet;
};

// Flags every quiet name true and every turning name false, quiet ones first.
std::vector<WheelWidget> wheel_widgets(const std::vector<const char*>& quiet,
                                       const std::vector<const char*>& turning)
{
    std::vector<WheelWidget> rows;
    for (const char* name : quiet)
        rows.push_back({name, true});
    for (const char* name : turning)
        rows.push_back({name, false});
    return rows;
}

using WindowComboBox = SharedWindow<WheelWidget>;

// Refills the shared window's combo box with a, b and c at index 1, then turns one notch down: a
// quiet combo stays at 1, any other moves to 2.
TEST_P(WindowComboBox, TurnsOnlyWhereAllowed)
{
    auto* combo = shared().window->main_win->findChild<QComboBox*>(GetParam().name);
    ASSERT_NE(combo, nullptr);
    make_reachable(combo);
    {
        // Blocking signals keeps the refill from calling handlers; the block ends at the closing
        // brace, so the wheel's own index change is not blocked.
        const QSignalBlocker quiet_refill(combo);
        combo->clear();
        combo->addItems({"a", "b", "c"});
        combo->setCurrentIndex(1);
    }
    turn_wheel(combo);
    EXPECT_EQ(combo->currentIndex(), GetParam().quiet ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, WindowComboBox,
    ::testing::ValuesIn(wheel_widgets({std::begin(kQuietCombos), std::end(kQuietCombos)},
                                      {std::begin(kWheelCombos), std::end(kWheelCombos)})),
    ByName());

using WindowList = SharedWindow<WheelWidget>;

TEST_P(WindowList, ScrollsOnlyWhereAllowed)
{
    auto* list = shared().window->main_win->findChild<QListWidget*>(GetParam().name);
    ASSERT_NE(list, nullptr);
    make_reachable(list);
    {
        const QSignalBlocker quiet_refill(list);
        list->clear();
        // 200 entries make the list taller than its view, which the assertion below confirms
        // before the turn.
        for (int i = 0; i < 200; ++i)
            list->addItem(QString("entry %1").arg(i));
    }
    QApplication::processEvents();
    // Forces the layout now, so the scroll bar's maximum is set before it is checked.
    list->doItemsLayout();  // word-wrapped lists lay out late otherwise
    ASSERT_GT(list->verticalScrollBar()->maximum(), 0);
    // Starting at the top means any movement of the turn shows up as a value above 0.
    list->verticalScrollBar()->setValue(0);
    turn_wheel(list->viewport());
    // The scroll bar must stay at 0 exactly when the list is quiet.
    EXPECT_EQ(list->verticalScrollBar()->value() == 0, GetParam().quiet);
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, WindowList,
    ::testing::ValuesIn(wheel_widgets({std::begin(kQuietLists), std::end(kQuietLists)},
                                      {std::begin(kWheelLists), std::end(kWheelLists)})),
    ByName());
