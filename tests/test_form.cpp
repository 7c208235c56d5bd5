// The main-window form: every text by object name, the tab tree, the start
// states, sizes, fonts and styles that the page handlers rely on.
#include "Constant.h"
#include "Database/business/DB_Bus_Requirement.h"
#include "support/AppWindow.h"
#include "support/Fixture.h"
#include "ui_mainwindow.h"
#include "support/QtPrint.h"
#include "support/Rows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One form built on a plain window, polished so style-sheet fonts are applied.
struct BuiltForm {
    // The window the generated setup fills; every widget of the form is created as one of its
    // descendants, so the pointers in the generated form struct stay valid only while this window
    // lives.
    QMainWindow window;
    // The generated form struct: plain pointers into the window's children, one per named widget,
    // filled by setupUi and never owning anything themselves.
    Ui_MainWindow ui;
    // The constructor runs setupUi first and polishing second; polishing before the widgets exist
    // would leave every style-sheet font unapplied.
    BuiltForm()
    {
        // Creates every widget, layout, text, size and style sheet of the form as children of the
        // window and stores their pointers in the ui struct.
        ui.setupUi(&window);
        // Polishing resolves the style sheets now, so font() and pixelSize() read in the font
        // tests report the style-sheet values without the window ever being shown.
        window.ensurePolished();
    }
};

// Building the form is not free; the read-only checks share one.
BuiltForm& shared_form()
{
    // Built on first call and kept for the whole run; it is held by pointer and never deleted, so
    // no widget destructor runs during static teardown. Tests that read it must leave it as built,
    // because the start-state checks read its current tab indexes and check states.
    static BuiltForm* form = new BuiltForm();
    return *form;
}

// The form's own widgets, without the helpers Qt creates inside tab bars and
// scroll areas.
QList<QWidget*> form_widgets()
{
    // Collects the named descendants of the shared window; the window itself is not a child of
    // itself and so is never in the list.
    QList<QWidget*> own;
    // findChildren is recursive, so widgets inside scroll areas, nested tab pages and group boxes
    // are all reached, in tree order.
    for (QWidget* w : shared_form().window.findChildren<QWidget*>()) {
        // Unnamed widgets, widgets whose names start with qt_, and anything whose direct parent is
        // a tab bar are dropped, so each check covers only widgets the form itself declares.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
            qobject_cast<QTabBar*>(w->parentWidget()))
            continue;
        // Menus parented to the menu bar are widgets too and pass this filter, so they are covered
        // by the uniqueness and tool-tip checks.
        own << w;
    }
    // The list is rebuilt on every call; a widget added to the shared form by a test would appear
    // in later calls.
    return own;
}

// Looks up a descendant of the shared window by exact object name, reaching any depth.
QWidget* widget_named(const char* name)
{
    // The name is read as Latin-1, which matches the ASCII object names used throughout the
    // tables.
    auto found = shared_form().window.findChildren<QWidget*>(QString::fromLatin1(name));
    // Returns null both when nothing matches and when two or more widgets share the name, so an
    // ambiguous name fails an ASSERT_NE just as a missing one does.
    return found.size() == 1 ? found.first() : nullptr;
}

// Chooses which property shown_text reads: the window title, a group box or menu title, a label or
// button text, or a tool tip.
enum Kind { Window, Title, Text, ToolTip };

// One expected fixed text, keyed by the object that shows it.
struct TextRow {
    // Object name of the widget or menu; the window itself is matched by its own object name.
    const char* object;
    // Which of the four properties holds the text.
    Kind kind;
    // Expected text as UTF-8; several titles carry a degree sign, which is not Latin-1-safe to
    // read byte by byte, so it is decoded with fromUtf8.
    const char* text;
};

// Every fixed text of the form, by the object that shows it.
const TextRow kTexts[] = {
    {"MainWindow", Window, "Vexmora"},
    {"groupbox_project", Title, "Analysis selection"},
    {"button_add_projects", Text, "Add Project"},
    {"button_del_projects", Text, "Delete Project"},
    {"label_version", Text, "Version: "},
    {"menu_ontology_stpa", Title, "STPA ontology"},
    {"menu_ontology_stride", Title, "Security ontology"},
    {"menu_ontology_help", Title, "About"},
    {"label", Text, "Goals"},
    {"label_saf_goal_position", Text, "G- "},
    {"button_saf_new_goal", Text, "Add goal"},
    {"button_saf_update_goal", Text, "Update goal"},
    {"button_saf_delete_goal", Text, "Delete goal"},
    {"button_saf_cancel_goal", Text, "Cancel goal edition"},
    {"label_2", Text, "Assumptions"},
    {"label_saf_assumption_position", Text, "A- "},
    {"button_saf_new_assumption", Text, "Add assumption"},
    {"button_saf_update_assumption", Text, "Update assumption"},
    {"button_saf_delete_assumption", Text, "Delete assumption"},
    {"button_saf_cancel_assumption", Text, "Cancel assumption edition"},
    {"label_3", Text, "Losses"},
    {"label_saf_loss_position", Text, "L- "},
    {"button_saf_new_loss", Text, "Add loss"},
    {"button_saf_update_loss", Text, "Update loss"},
    {"button_saf_delete_loss", Text, "Delete loss"},
    {"button_saf_cancel_loss", Text, "Cancel loss edition"},
    {"label_4", Text, "System-level Hazards"},
    {"label_saf_hazard_position", Text, "H- "},
    {"label_6", Text, "Losses associated:"},
    {"button_saf_new_hazard", Text, "Add hazard"},
    {"button_saf_update_hazard", Text, "Update hazard"},
    {"button_saf_delete_hazard", Text, "Delete hazard"},
    {"button_saf_cancel_hazard", Text, "Cancel hazard edition"},
    {"label_5", Text, "System-level Safety Constraints"},
    {"label_saf_constraint_position", Text, "SSC-"},
    {"label_13", Text, "Hazards associated:"},
    {"button_saf_new_constraint", Text, "Add constraint"},
    {"button_saf_update_constraint", Text, "Update constraint"},
    {"button_saf_delete_constraint", Text, "Delete constraint"},
    {"button_saf_cancel_constraint", Text, "Cancel constraint edition"},
    {"groupBox_2", Title, "1° Define controller components"},
    {"label_14", Text, "Name:"},
    {"button_add_controller", Text, "Add"},
    {"button_update_controller", Text, "Update"},
    {"button_delete_controller", Text, "Delete"},
    {"button_cancel_controller", Text, "Cancel edition"},
    {"checkbox_controller_ext_of_analysis", Text,
     "Is external controller\n(it will be not considered in the next steps)"},
    {"checkbox_controller_human", Text,
     "Is HUMAN controller\n(it will be not considered for STRIDE analysis)"},
    {"label_15", Text, "Controllers"},
    {"groupBox", Title, "6° Define controller connections"},
    {"label_18", Text, "Connections (outgoing)"},
    {"button_add_controller_connection", Text, "Add Connection"},
    {"button_delete_controller_connection", Text, "Delete Connection"},
    {"label_32", Text, "Controller connections"},
    {"groupBox_3", Title, "2° Define actuator components"},
    {"label_23", Text, "Name:"},
    {"button_add_actuator", Text, "Add"},
    {"button_update_actuator", Text, "Update"},
    {"button_delete_actuator", Text, "Delete"},
    {"button_cancel_actuator", Text, "Cancel edition"},
    {"label_25", Text, "Actuators"},
    {"groupBox_17", Title, "7° Define actuator connections"},
    {"label_24", Text, "Connections (outgoing)"},
    {"button_add_actuator_connection", Text, "Add Connection"},
    {"button_delete_actuator_connection", Text, "Delete Connection"},
    {"label_37", Text, "Actuator connections"},
    {"groupBox_4", Title, "3° Define sensor components"},
    {"label_28", Text, "Name:"},
    {"button_add_sensor", Text, "Add"},
    {"button_update_sensor", Text, "Update"},
    {"button_delete_sensor", Text, "Delete"},
    {"button_cancel_sensor", Text, "Cancel edition"},
    {"label_26", Text, "Sensors"},
    {"groupBox_18", Title, "8° Define sensor connections"},
    {"label_27", Text, "Connections (outgoing)"},
    {"button_add_sensor_connection", Text, "Add Connection"},
    {"button_delete_sensor_connection", Text, "Delete Connection"},
    {"label_59", Text, "Sensor connections"},
    {"groupBox_21", Title, "4° Define external system components"},
    {"label_60", Text, "Name:"},
    {"button_add_exts", Text, "Add"},
    {"button_update_exts", Text, "Update"},
    {"button_delete_exts", Text, "Delete"},
    {"button_cancel_exts", Text, "Cancel edition"},
    {"label_61", Text, "External systems"},
    {"groupBox_22", Title, "9° Define external systems connections"},
    {"label_62", Text, "Connections (outgoing)"},
    {"button_add_exts_connection", Text, "Add Connection"},
    {"button_delete_exts_connection", Text, "Delete Connection"},
    {"label_63", Text, "External systems connections"},
    {"groupBox_5", Title, "5° Define controlled process componet"},
    {"label_29", Text, "Name:"},
    {"button_save_controlled_process", Text, "Save"},
    {"button_delete_controlled_process", Text, "Delete"},
    {"button_edit_controlled_process", Text, "Edit"},
    {"button_cancel_controlled_process", Text, "Cancel edition"},
    {"groupBox_19", Title, "10° Define controlled process connections"},
    {"label_30", Text, "Connections (outgoing)"},
    {"button_add_controlled_process_connection", Text, "Add Connection"},
    {"button_delete_controlled_process_connection", Text, "Delete Connection"},
    {"label_35", Text, "Controlled Process connections"},
    {"groupBox_20", Title,
     "11° Define controlled process inputs, outputs, and environmental disturbances"},
    {"label_56", Text, "Environmental Disturbances"},
    {"label_57", Text, "Name:"},
    {"button_add_controlled_process_envd", Text, "Add"},
    {"button_delete_controlled_process_envd", Text, "Delete"},
    {"button_update_controlled_process_envd", Text, "Update"},
    {"button_cancel_controlled_process_envd", Text, "Cancel edition"},
    {"label_42", Text, "Input"},
    {"label_43", Text, "Name:"},
    {"button_add_controlled_process_input", Text, "Add"},
    {"button_delete_controlled_process_input", Text, "Delete"},
    {"button_update_controlled_process_input", Text, "Update"},
    {"button_cancel_controlled_process_input", Text, "Cancel edition"},
    {"label_45", Text, "Output"},
    {"label_46", Text, "Name:"},
    {"button_add_controlled_process_output", Text, "Add"},
    {"button_delete_controlled_process_output", Text, "Delete"},
    {"button_update_controlled_process_output", Text, "Update"},
    {"button_cancel_controlled_process_output", Text, "Cancel edition"},
    {"groupBox_16", Title,
     "12° Define responsibilities, control actions, feedbacks and external communication"},
    {"label_36", Text, "Controller:"},
    {"label_saf_constraint_position_2", Text, "Controller responsibilitiy:"},
    {"label_70", Text, "List of safety\nconstraints:"},
    {"button_saf_new_responsibility", Text, "Add responsibility"},
    {"button_saf_update_responsibility", Text, "Update responsibility"},
    {"button_saf_delete_responsibility", Text, "Delete responsibility"},
    {"button_saf_cancel_responsibility", Text, "Cancel responsibility edition"},
    {"label_73", Text, "List of responsibilities:"},
    {"label_19", Text, "Sends control actions"},
    {"label_16", Text, "Name:"},
    {"button_add_control_action", Text, "Add"},
    {"button_update_control_action", Text, "Update"},
    {"button_delete_control_action", Text, "Delete"},
    {"button_cancel_control_action", Text, "Cancel edition"},
    {"label_58", Text, "Present in Link"},
    {"label_67", Text, "Receives variables \n(feeback, control action and external communication)"},
    {"label_68", Text, "Name:"},
    {"button_add_controller_variable", Text, "Add"},
    {"button_update_controller_variable", Text, "Update"},
    {"button_delete_controller_variable", Text, "Delete"},
    {"button_cancel_controller_variable", Text, "Cancel edition"},
    {"label_69", Text, "Present in Link"},
    {"label_21", Text, "Values of Variable"},
    {"label_22", Text, "Name:"},
    {"button_add_controller_variable_values", Text, "Add"},
    {"button_update_controller_variable_values", Text, "Update"},
    {"button_delete_controller_variable_values", Text, "Delete"},
    {"button_cancel_controller_variable_values", Text, "Cancel edition"},
    {"groupBox_27", Title, "13° Warnings"},
    {"label_structure_warnings", Text, "-"},
    {"button_structure_check", Text, "Check control struture"},
    {"label_7", Text, "Controller"},
    {"label_8", Text, "Control Action"},
    {"label_11", Text, "Rules creation"},
    {"button_third_save_uca", Text, "Save Rule"},
    {"label_9", Text, "UCAs generated by Rules"},
    {"label_17", Text, "Selected UCA description:"},
    {"button_third_description_uca_rule", Text, "Change description"},
    {"button_third_delete_uca_rule", Text, "Delete UCA Rule"},
    {"label_44", Text, "UCAs generated by Cell"},
    {"label_20", Text, "Selected UCA description:"},
    {"button_third_description_uca_cell", Text, "Change description"},
    {"button_third_delete_uca_cell", Text, "Delete UCA Cell"},
    {"label_54", Text, "Rule for Cell Non-Hazardous"},
    {"label_39", Text, "Selected UCA description:"},
    {"button_third_description_uca_safe", Text, "Change description"},
    {"button_third_delete_uca_safe", Text, "Delete NH Mark"},
    {"label_10", Text, "Context Table"},
    {"groupBox_9", Title, "Labels"},
    {"label_38", Text, "Analysis problem"},
    {"label_50", Text, "Not Analysed"},
    {"label_53", Text, "NH"},
    {"label_40", Text, "Not Hazardous"},
    {"label_52", Text, "UR"},
    {"label_48", Text, "UCA created by Rule"},
    {"label_49", Text, "UC"},
    {"label_51", Text, "UCA created by Cell"},
    {"groupBox_6", Title, "Loss Scenario"},
    {"label_31", Text, "Controller"},
    {"label_12", Text, "Control Action"},
    {"label_33", Text,
     "Unsafe Control Action\n(select the UCA to create/manage the recommendations)"},
    {"label_fourth_loss_img", Text, "Loss scenario image"},
    {"label_55", Text, "Adapted from STPA Handbook, of Kestavin and Morrowel"},
    {"label_34", Text, "Causal Factors"},
    {"label_fourth_interaction", Text, "Interaction:"},
    {"label_89", Text, "Cause:"},
    {"label_99", Text, "Recommendation:"},
    {"label_100", Text, "Mechanism:"},
    {"button_fourth_add_causal_factor", Text, "Add Causal Factor and Recommendation"},
    {"button_fourth_create_causal_factor", Text, "Customize Causal Factor and Recommendation"},
    {"groupBox_8", Title, "Recommendation  List "},
    {"label_64", Text, "* Click on the recommendation to update or delete"},
    {"groupBox_29", Title, "1° Image"},
    {"button_open_file_one", Text, "Upload file"},
    {"button_delete_file_one", Text, "Delete file"},
    {"groupBox_31", Title, "2° Image"},
    {"button_open_file_two", Text, "Upload file"},
    {"button_delete_file_two", Text, "Delete file"},
    {"groupBox_32", Title, "3° Image"},
    {"button_open_file_three", Text, "Upload file"},
    {"button_delete_file_three", Text, "Delete file"},
    {"button_stpa_report_pdf", Text, "Generate PDF"},
    {"groupBox_30", Title, "2° Define the boundary trust"},
    {"button_dfd_hidden_links", Text, "Show not analysed links"},
    {"label_76", Text, "Select the cyber-physical link"},
    {"combobox_dfd_link", ToolTip, "This list present ONLY cyber-physical links"},
    {"button_dfd_link_info", Text, "Info"},
    {"label_83", Text, "The link is in a Boundary Trust"},
    {"combobox_dfd_bound_trust", ToolTip,
     "All the elements of this interaction are in a border of trust"},
    {"label_47", Text,
     "* Selecting YES means the source, link and destination are in a trusted zone."},
    {"button_dfd_update_bound_trust", Text, "Update"},
    {"label_dfd_out_bt", Text, "Link out of Boundary Trust:"},
    {"label_dfd_in_bt", Text, "Link in a Boundary Trust:"},
    {"groupBox_28", Title, "1° Define the DFD category for each element"},
    {"lbl_stride_act_2", Text, "Elements"},
    {"label_41", Text, ">>"},
    {"lbl_stride_act_3", Text, "DFD category"},
    {"button_dfd_update", Text, "Update"},
    {"label_75", Text, "Elements list:"},
    {"groupBox_11", Title, "Select the elements to start the STRIDE analysis"},
    {"label_77", Text, "1° Select a controller\n(not human)"},
    {"combobox_stride_controller", ToolTip,
     "This list contains all controllers that are NOT HUMAN"},
    {"groupBox_25", Title, "Controller info"},
    {"lbl_stride_act", Text, "Controller control actions (total 0):"},
    {"lbl_stride_var", Text, "Controller feedback (total 0):"},
    {"lbl_stride_uca", Text, "Unsafe Control Actions for controller (total 0):"},
    {"groupBox_10", Title, "STRIDE Analysis"},
    {"label_65", Text, "2° Select the cyber-physical link"},
    {"combobox_stride_link", ToolTip, "This list present ONLY cyber-physical links"},
    {"label_stride_bound_trust", Text, "* Black color means that link is OUT of boundary trust"},
    {"gbx_stride_link", Title, "3° Select the element of interaction to analyse"},
    {"radiobutton_stride_src", Text, "Source"},
    {"label_stride_src_type_2", Text, "-->"},
    {"radiobutton_stride_link", Text, "Link"},
    {"label_stride_src_type_3", Text, "-->"},
    {"radiobutton_stride_dst", Text, "Destiny"},
    {"groupBox_24", Title, "4° STRIDE threats"},
    {"label_66", Text, "Select a threat"},
    {"groupBox_26", Title, "5° Recommendation"},
    {"label_71", Text, "Element:"},
    {"label_74", Text, "Threat:"},
    {"label_81", Text, "Description:"},
    {"label_82", Text, "Recommendation:"},
    {"label_88", Text, "Mechanism:"},
    {"button_stride_add", Text, "Create recommendation"},
    {"groupBox_23", Title, "6° Manage recommendations created"},
    {"label_72", Text, "Security recommendations"},
    {"lbl_stride_recommendations", Text, "Number of recommendations: "},
    {"label_78", Text, "* Click on the recommendation to update or delete"},
    {"button_stride_report_pdf", Text, "Generate PDF"},
    {"label_79", Text, "1° Select a controller\n(not human)"},
    {"combobox_bus_controller", ToolTip, "This list contains all controllers that are NOT HUMAN"},
    {"button_bus_add", Text, "Create requirement"},
    {"groupBox_35", Title, "2° Manage the requirements created"},
    {"label_86", Text, "Business requirements"},
    {"label_90", Text, "Number of recommendations: "},
    {"lbl_pef_recommendation_count", Text, "0"},
    {"label_87", Text, "* Click on the recommendation to update or delete"},
    {"label_80", Text, "1° Select a controller\n(not human)"},
    {"combobox_saf_pef_controller", ToolTip,
     "This list contains all controllers that are NOT HUMAN"},
    {"label_84", Text, "2° Select the UCA type:"},
    {"lbl_saf_pef_req", Text, "3° Select the safety requirement (total 0):"},
    {"button_saf_pef_change", Text, "Change performance\nsafety requirement"},
    {"lbl_stride_act_5", Text, "4° Select the resource"},
    {"lbl_saf_pef_res_req", Text, "-"},
    {"button_saf_pef_add", Text, "Create requirement"},
    {"groupBox_36", Title, "5° Manage the requirements created"},
    {"label_91", Text, "Safety performance resources"},
    {"label_92", Text, "Number of recommendations: "},
    {"lbl_saf_pef_res_requirement_count", Text, "0"},
    {"label_102", Text, "* Click on the recommendation to update or delete"},
    {"label_85", Text, "1° Select a controller\n(not human)"},
    {"combobox_sec_pef_controller", ToolTip,
     "This list contains all controllers that are NOT HUMAN"},
    {"label_93", Text, "2° Select the priority:"},
    {"lbl_sec_pef_req", Text, "3° Select the security requirement (total 0):"},
    {"button_sec_pef_change", Text, "Change performance\nsecurity requirement"},
    {"lbl_stride_act_6", Text, "4° Select the resource"},
    {"lbl_sec_pef_res_req", Text, "-"},
    {"button_sec_pef_add", Text, "Create requirement"},
    {"groupBox_37", Title, "5° Manage the requirements created"},
    {"label_94", Text, "Security performance resources"},
    {"label_95", Text, "Number of recommendations: "},
    {"lbl_sec_pef_res_requirement_count", Text, "0"},
    {"label_103", Text, "* Click on the recommendation to update or delete"},
    {"label_105", Text, "1° Select a controller\n(not human)"},
    {"combobox_bus_pef_controller", ToolTip,
     "This list contains all controllers that are NOT HUMAN"},
    {"lbl_bus_pef_req", Text, "2° Select the business requirement (total 0):"},
    {"button_bus_pef_change", Text, "Change performance\n business requirement"},
    {"lbl_stride_act_11", Text, "3° Select the resource"},
    {"lbl_bus_pef_res_req", Text, "-"},
    {"button_bus_pef_add", Text, "Create requirement"},
    {"groupBox_39", Title, "4° Manage the requirements created"},
    {"label_107", Text, "Business performance resources"},
    {"label_108", Text, "Number of recommendations: "},
    {"lbl_bus_pef_res_requirement_count", Text, "0"},
    {"label_109", Text, "* Click on the recommendation to update or delete"},
    {"label_110", Text, "1° Select a controller\n(not human)"},
    {"combobox_conflict_controller", ToolTip,
     "This list contains all controllers that are NOT HUMAN"},
    {"label_111", Text, "2° Select a resource"},
    {"lbl_req_conflict", Text,
     "0 saferty requirements x 0 security requirements x 0 business requirements"},
    {"groupBox_40", Title, "3° Select the data to be displayed"},
    {"checkbox_conflict_requirement", Text, "Requirement"},
    {"checkbox_conflict_mechanism", Text, "Mechanism"},
    {"checkbox_conflict_pef_requirement", Text, "Performance requirement"},
    {"checkbox_conflict_resource", Text, "Resource"},
    {"groupBox_33", Title, "4° Safety requirement"},
    {"lbl_saf_conflict", Text, "Number of requirements:"},
    {"button_conflict_saf_req", Text, "Change Requirement"},
    {"button_conflict_saf_res", Text, "Change Resource"},
    {"groupBox_34", Title, "5° Security requirement"},
    {"lbl_sec_conflict", Text, "Number of requirements:"},
    {"button_conflict_sec_req", Text, "Change Requirement"},
    {"button_conflict_sec_res", Text, "Change Resource"},
    {"groupBox_38", Title, "6° Business requirement"},
    {"lbl_bus_conflict", Text, "Number of requirements:"},
    {"button_conflict_bus_req", Text, "Change Requirement"},
    {"button_conflict_bus_res", Text, "Change Resource"},
    {"groupBox_41", Title, "7° Performance resource requirement"},
    {"button_conflict_res_create", Text, "Add requirement Resource"},
    {"button_conflict_res_change", Text, "Change requirement Resource"},
    {"button_conflict_res_print_report", Text, "Print report"},
};

// Reads the property named by kind from an object already found by name; for Window and ToolTip
// the object must be a widget, because the cast result is used without a check.
QString shown_text(QObject* object, Kind kind)
{
    // Each case returns, so only an out-of-range kind reaches the final return.
    switch (kind) {
    // Only the main window row uses this case.
    case Window: return qobject_cast<QWidget*>(object)->windowTitle();
    // Group boxes are tried before menus; an object that is neither gets a marker string.
    case Title:
        if (auto* box = qobject_cast<QGroupBox*>(object))
            return box->title();
        if (auto* menu = qobject_cast<QMenu*>(object))
            return menu->title();
        // The marker can never equal a table text, so a row whose kind does not fit its widget
        // fails with a message that names the mismatch instead of comparing two empty strings.
        return QStringLiteral("<no title on this kind>");
    // Labels are tried first, then any abstract button, which covers push buttons, check boxes and
    // radio buttons alike.
    case Text:
        if (auto* label = qobject_cast<QLabel*>(object))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(object))
            return button->text();
        // Same marker idea as for titles: a Text row pointing at, say, a line edit fails visibly.
        return QStringLiteral("<no text on this kind>");
    // Tool tips are read from any widget type; the table uses this kind only for combo boxes.
    case ToolTip: return qobject_cast<QWidget*>(object)->toolTip();
    }
    // Reached only for a value outside the enumeration; also keeps the compiler from warning about
    // a path that returns nothing.
    return {};
}

// Parameterized over TextRow so each row of the text table is reported as its own test.
class FormText : public ::testing::TestWithParam<TextRow> {};

TEST_P(FormText, StandsExactlyAsWritten)
{
    // The row under test; each one names a single object and the text it must show.
    const TextRow& row = GetParam();
    // Read-only use of the shared form; nothing here changes a widget.
    BuiltForm& form = shared_form();
    // Collects every match so that a duplicate name can be reported instead of silently taking the
    // first one.
    QList<QObject*> found;
    // The window is not among its own children, so its name is compared directly; every other row
    // goes through a recursive search over all QObject children, which also reaches menus.
    if (QString::fromLatin1(row.object) == form.window.objectName())
        found << &form.window;
    else
        found = form.window.findChildren<QObject*>(QString::fromLatin1(row.object));
    // Exactly one object must carry the name; zero or two stops the row before any text
    // comparison.
    ASSERT_EQ(found.size(), 1);
    // Compares the text exactly, including spacing, trailing blanks and embedded line breaks, so a
    // text such as "Version: " with its trailing space must keep that space.
    EXPECT_EQ(shown_text(found.first(), row.kind), QString::fromUtf8(row.text));
}

// Test names come from the object names, and gtest rejects duplicate or non-identifier names, so
// each object may appear only once in the table and only with letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Form, FormText, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.object); });

// The table above is the whole of the form's text: nothing else carries a
// text, a title or a tool tip when the form is built.
TEST(FormTexts, NoWidgetOutsideTheTableCarriesText)
{
    // Splits the table by kind: tool-tip rows feed one set, every other row feeds the text set.
    QSet<QString> with_text, with_tip;
    // A name listed only for a tool tip is absent from the text set, so that widget's own text or
    // items are still checked to be empty.
    for (const TextRow& row : kTexts)
        (row.kind == ToolTip ? with_tip : with_text) << QString::fromLatin1(row.object);

    // Counts the listed tool-tip widgets actually met, to prove every tool-tip row names a widget
    // that form_widgets returns.
    int tips = 0;
    for (QWidget* w : form_widgets()) {
        // Tags every failure below with the object name of the widget being checked.
        SCOPED_TRACE(w->objectName().toStdString());
        // A widget not in the tool-tip set must have no tool tip at all.
        if (!with_tip.contains(w->objectName()))
            EXPECT_TRUE(w->toolTip().isEmpty());
        else
            ++tips;
        // Widgets whose text is listed were already checked exactly by the text rows.
        if (with_text.contains(w->objectName()))
            continue;
        // The casts run from the most specific to the broadest; widget types not matched here,
        // such as tables, text edits or menus, are not checked.
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Labels must start empty; handlers fill them later.
            EXPECT_EQ(label->text(), QString());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // Covers push buttons, check boxes and radio buttons that are not in the table.
            EXPECT_EQ(button->text(), QString());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            // A group box outside the table must carry no title.
            EXPECT_EQ(box->title(), QString());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // A line edit must start with neither a value nor a placeholder.
            EXPECT_EQ(edit->text(), QString());
            // A placeholder counts as text too, so it is checked alongside the value.
            EXPECT_EQ(edit->placeholderText(), QString());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Combo boxes must be created with no items; the form fills none of them.
            EXPECT_EQ(combo->count(), 0);
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            // List widgets must be created with no rows.
            EXPECT_EQ(list->count(), 0);
        }
    }
    // Nine is the number of ToolTip rows in the table, so every listed tool tip was found on a
    // widget from form_widgets and none was skipped by its filter.
    EXPECT_EQ(tips, 9);
}

// Handlers find widgets by object name: a name used twice finds the wrong one.
TEST(FormStructure, ObjectNamesAreUnique)
{
    // Names already met during the walk.
    QSet<QString> seen;
    for (QWidget* w : form_widgets()) {
        // A second widget with a name already seen fails, and the message names it.
        EXPECT_FALSE(seen.contains(w->objectName())) << w->objectName().toStdString();
        // Added after the check, so the first holder of a name never fails; only repeats do.
        seen << w->objectName();
    }
}

// A member must hold the widget of its own name, not a neighbour's.
struct MemberRow {
    // The member's name as written in the generated struct; it is also the object name the widget
    // must carry.
    const char* name;
    // Reads the member from a given ui struct, upcast to QWidget*, so members of different widget
    // types fit one table.
    QWidget* (*member)(Ui_MainWindow&);
};

// Stringizes the member name and builds a captureless lambda for it, so the name and the accessor
// in a row cannot disagree; the lambda converts to the plain function pointer MemberRow holds.
#define MEMBER(m)                                                                                  \
    MemberRow                                                                                      \
    {                                                                                              \
#m, [](Ui_MainWindow & ui) -> QWidget* { return ui.m; }                                    \
    }
// A sample of members spread over the pages; each row compares the member pointer with the widget
// found by its name.
const MemberRow kMembers[] = {
    MEMBER(list_saf_goals),
    MEMBER(listwidget_sensor),
    MEMBER(listwidget_sensor_connection),
    MEMBER(button_update_controlled_process_input),
    MEMBER(button_delete_controlled_process_input),
    MEMBER(listwidget_second_links_var),
    MEMBER(label_third_description_safe),
    MEMBER(label_fourth_cause),
    MEMBER(radiobutton_stride_dst),
    MEMBER(listwidget_bus_pef_res_requirement),
    MEMBER(button_conflict_bus_res),
};
#undef MEMBER

// Parameterized over MemberRow, one test per sampled member.
class FormMember : public ::testing::TestWithParam<MemberRow> {};

TEST_P(FormMember, PointsAtTheWidgetOfItsName)
{
    // Passes only when the generated member points at the single widget carrying that exact object
    // name.
    EXPECT_EQ(GetParam().member(shared_form().ui), widget_named(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Form, FormMember, ::testing::ValuesIn(kMembers), ByName());

// One page of a tab widget, as the handlers find it by position.
struct TabRow {
    // Object name of the tab widget that owns the page.
    const char* tab_widget;
    // Zero-based position of the page in that tab widget.
    int index;
    // Object name the page widget must carry at that position.
    const char* page;
    // Tab text shown for the page; the test reads it with fromUtf8.
    const char* title;
};

// Every page of all four tab widgets, in their order; swapping two pages in the form breaks the
// index, page or title check of both rows.
const TabRow kTabs[] = {
    {"tabWidget_main", 0, "tab_14", "STPA"},
    {"tabWidget_main", 1, "tab_15", "STRIDE"},
    {"tabWidget_main", 2, "tab_16", "Business"},
    {"tabWidget_main", 3, "tab_17", "Conflict and reinforcement analysis"},
    {"tabWidget_safety", 0, "tab_11", "Purpose of the Analysis"},
    {"tabWidget_safety", 1, "tab_12", "Control Structure"},
    {"tabWidget_safety", 2, "tab_6", "Unsafe Control Actions"},
    {"tabWidget_safety", 3, "tab_7", "Loss Scenarios"},
    {"tabWidget_safety", 4, "tab_8", "Graphical Control Structure"},
    {"tabWidget_safety", 5, "tab_25", "STPA Report"},
    {"tabWidget_security", 0, "tab_9", "DFD Elements"},
    {"tabWidget_security", 1, "tab_10", "STRIDE"},
    {"tabWidget_security", 2, "tab_13", "STRIDE Report"},
    {"tabWidget_performance", 0, "tab_18", "Safety Performance"},
    {"tabWidget_performance", 1, "tab_19", "Security Performance"},
    {"tabWidget_performance", 2, "tab_20", "Business Performance"},
    {"tabWidget_performance", 3, "tab_21", "Conflict and reinforcement identification"},
};

// Parameterized over TabRow, one test per page.
class FormTab : public ::testing::TestWithParam<TabRow> {};

TEST_P(FormTab, HoldsItsPageInDispatchOrder)
{
    // The page being checked.
    const TabRow& row = GetParam();
    // Null when the name is missing, used twice or names a widget that is not a tab widget.
    auto* tabs = qobject_cast<QTabWidget*>(widget_named(row.tab_widget));
    // Stops the row before the count is read through a null pointer.
    ASSERT_NE(tabs, nullptr);
    // widget() returns null for an index past the end, so this guard keeps the next line from
    // reading through it.
    ASSERT_LT(row.index, tabs->count());
    // The page found at that index must carry the expected object name.
    EXPECT_EQ(tabs->widget(row.index)->objectName(), QString::fromLatin1(row.page));
    // The title at that position must match exactly.
    EXPECT_EQ(tabs->tabText(row.index), QString::fromUtf8(row.title));
}

// Page names are unique across the table, so they serve as test names.
INSTANTIATE_TEST_SUITE_P(Form, FormTab, ::testing::ValuesIn(kTabs),
                         [](const auto& info) { return std::string(info.param.page); });

TEST(FormStructure, TabWidgetsHoldNoPageBeyondTheTable)
{
    // Number of table rows per tab widget, keyed by its name; for example the safety tab widget
    // has six rows, so it must hold six pages.
    QMap<QString, int> pages_per_widget;
    // QMap starts each new key at zero, so the increment alone counts the rows.
    for (const TabRow& row : kTabs)
        ++pages_per_widget[QString::fromLatin1(row.tab_widget)];
    // A tab widget with more pages than rows fails here, which the per-row test alone would not
    // notice.
    for (auto it = pages_per_widget.cbegin(); it != pages_per_widget.cend(); ++it)
        EXPECT_EQ(qobject_cast<QTabWidget*>(widget_named(it.key().toLatin1()))->count(),
                  it.value());

    // Each sub-tab widget sits on the page of its main tab.
    Ui_MainWindow& ui = shared_form().ui;
    // parentWidget is the direct parent, so each sub-tab widget must sit directly on its page, not
    // inside an extra container widget; layouts do not become parents.
    EXPECT_EQ(ui.tabWidget_safety->parentWidget(), ui.tab_14);
    // The security tabs belong on the STRIDE page.
    EXPECT_EQ(ui.tabWidget_security->parentWidget(), ui.tab_15);
    // The performance tabs sit on the fourth main page, not on the Business page.
    EXPECT_EQ(ui.tabWidget_performance->parentWidget(), ui.tab_17);
}

TEST(FormStructure, StartPagesAndWindowFrame)
{
    // Read from the shared form, which is never shown, so these are the values setupUi leaves
    // behind.
    BuiltForm& form = shared_form();
    // The main, safety and security tab widgets open on their first pages.
    EXPECT_EQ(form.ui.tabWidget_main->currentIndex(), 0);
    EXPECT_EQ(form.ui.tabWidget_safety->currentIndex(), 0);
    EXPECT_EQ(form.ui.tabWidget_security->currentIndex(), 0);
    // The performance tab widget opens on its fourth page, the conflict identification page.
    EXPECT_EQ(form.ui.tabWidget_performance->currentIndex(), 3);

    // The window's object name is also the key for the window-title row of the text table.
    EXPECT_EQ(form.window.objectName(), QStringLiteral("MainWindow"));
    // The size set by setupUi; the window is not shown here, so no layout has changed it.
    EXPECT_EQ(form.window.size(), QSize(1224, 747));
    // The generated members must be the very widgets the window uses for its centre, status bar
    // and menu bar.
    EXPECT_EQ(form.window.centralWidget(), form.ui.centralwidget);
    EXPECT_EQ(form.window.statusBar(), form.ui.statusbar);
    EXPECT_EQ(form.window.menuBar(), form.ui.menubar);
    // Top-level menu titles, in the order of the menu bar's actions.
    QStringList menus;
    // Each top-level entry of the menu bar is an action that opens a menu.
    for (QAction* action : form.ui.menubar->actions()) {
        menus << action->text();
        // A bare action without a menu stops the test before the menu is read.
        ASSERT_NE(action->menu(), nullptr);
        // Each menu is created empty; nothing in the form fills it.
        EXPECT_TRUE(action->menu()->actions().isEmpty());
    }
    // Exactly three menus in this order; a fourth, a missing one or a reorder fails.
    EXPECT_EQ(menus, (QStringList{"STPA ontology", "Security ontology", "About"}));
}

// What the form creates disabled; every other widget starts enabled.
const char* const kCreatedDisabled[] = {
    "groupbox_project",
    "combobox_projects",
    "button_add_projects",
    "button_del_projects",
    "label_version",
    "tabWidget_main",
    "tabWidget_safety",
    "button_saf_update_goal",
    "button_saf_delete_goal",
    "button_saf_cancel_goal",
    "button_saf_update_assumption",
    "button_saf_delete_assumption",
    "button_saf_cancel_assumption",
    "button_saf_update_loss",
    "button_saf_delete_loss",
    "button_saf_cancel_loss",
    "button_saf_update_hazard",
    "button_saf_delete_hazard",
    "button_saf_cancel_hazard",
    "button_saf_update_constraint",
    "button_saf_delete_constraint",
    "button_saf_cancel_constraint",
    "button_update_controller",
    "button_delete_controller",
    "button_cancel_controller",
    "button_update_actuator",
    "button_delete_actuator",
    "button_cancel_actuator",
    "button_update_sensor",
    "button_delete_sensor",
    "button_cancel_sensor",
    "button_update_exts",
    "button_delete_exts",
    "button_cancel_exts",
    "combobox_controller_connection",
    "button_add_controller_connection",
    "button_delete_controller_connection",
    "listwidget_controller_connection",
    "combobox_actuator_connection",
    "button_add_actuator_connection",
    "button_delete_actuator_connection",
    "listwidget_actuator_connection",
    "combobox_sensor_connection",
    "button_add_sensor_connection",
    "button_delete_sensor_connection",
    "listwidget_sensor_connection",
    "combobox_exts_connection",
    "button_add_exts_connection",
    "button_delete_exts_connection",
    "listwidget_exts_connection",
    "combobox_controlled_process_connection",
    "button_add_controlled_process_connection",
    "button_delete_controlled_process_connection",
    "listwidget_controlled_process_connection",
    "button_delete_controlled_process_envd",
    "button_update_controlled_process_envd",
    "button_cancel_controlled_process_envd",
    "button_delete_controlled_process_input",
    "button_update_controlled_process_input",
    "button_cancel_controlled_process_input",
    "button_delete_controlled_process_output",
    "button_update_controlled_process_output",
    "button_cancel_controlled_process_output",
    "button_saf_update_responsibility",
    "button_saf_delete_responsibility",
    "button_saf_cancel_responsibility",
    "lineedit_name_control_action",
    "button_add_control_action",
    "button_update_control_action",
    "button_delete_control_action",
    "button_cancel_control_action",
    "listwidget_second_links_act",
    "listwidget_control_actions",
    "lineedit_name_controller_variable",
    "button_add_controller_variable",
    "button_update_controller_variable",
    "button_delete_controller_variable",
    "button_cancel_controller_variable",
    "listwidget_second_links_var",
    "listwidget_controller_variable",
    "lineedit_name_controller_variable_values",
    "button_add_controller_variable_values",
    "button_update_controller_variable_values",
    "button_delete_controller_variable_values",
    "button_cancel_controller_variable_values",
    "listwidget_controller_variable_values",
    "listwidget_fourth_uca",
};

// A widget inside a disabled parent reads as disabled too, so the form's own
// choice is read from the attribute.
TEST(FormStartState, ExactlyTheListedWidgetsAreCreatedDisabled)
{
    // Names of widgets the form itself disables.
    QSet<QString> disabled;
    for (const char* name : kCreatedDisabled) {
        // Each listed name must resolve to one widget, so a stale or misspelt entry fails instead
        // of silently listing nothing.
        ASSERT_NE(widget_named(name), nullptr) << name;
        disabled << QString::fromLatin1(name);
    }
    // For every form widget the attribute must be set exactly when the name is listed.
    for (QWidget* w : form_widgets())
        EXPECT_EQ(w->testAttribute(Qt::WA_ForceDisabled), disabled.contains(w->objectName()))
            << w->objectName().toStdString();
}

TEST(FormStartState, CheckBoxesRadioButtonsAndContextTable)
{
    // Read-only checks on the shared form.
    Ui_MainWindow& ui = shared_form().ui;
    // The four conflict display choices start checked.
    for (QCheckBox* shown : {ui.checkbox_conflict_requirement, ui.checkbox_conflict_mechanism,
                             ui.checkbox_conflict_pef_requirement, ui.checkbox_conflict_resource})
        EXPECT_TRUE(shown->isChecked()) << shown->objectName().toStdString();
    // Both controller kind options start cleared.
    EXPECT_FALSE(ui.checkbox_controller_ext_of_analysis->isChecked());
    EXPECT_FALSE(ui.checkbox_controller_human->isChecked());

    // The context table is created with no rows and no columns.
    EXPECT_EQ(ui.tablewidget_third_context->rowCount(), 0);
    EXPECT_EQ(ui.tablewidget_third_context->columnCount(), 0);
    // Alternating row colours are set on the table itself.
    EXPECT_TRUE(ui.tablewidget_third_context->alternatingRowColors());

    // pixmap(Qt::ReturnByValue) returns a copy; a null copy means no image is set at start.
    EXPECT_TRUE(ui.label_fourth_loss_img->pixmap(Qt::ReturnByValue).isNull());
    // The first image label does not stretch its picture to its size.
    EXPECT_FALSE(ui.label_image_pic_one->hasScaledContents());
}

TEST(FormStartState, TheBoardChoicesExcludeEachOther)
{
    // A form of its own, because this test changes check states and the shared form must stay as
    // built.
    BuiltForm form;
    // The three element choices of the STRIDE board, in source, link and destination order.
    QRadioButton* board[] = {form.ui.radiobutton_stride_src, form.ui.radiobutton_stride_link,
                             form.ui.radiobutton_stride_dst};
    // None is checked at start.
    for (QRadioButton* b : board)
        EXPECT_FALSE(b->isChecked());
    // Checks the first button, then the third.
    board[0]->setChecked(true);
    board[2]->setChecked(true);
    // Only the last one checked stays checked; this holds when the three exclude one another, by
    // sharing a parent with auto-exclusive buttons or by a button group.
    EXPECT_FALSE(board[0]->isChecked());
    EXPECT_FALSE(board[1]->isChecked());
    EXPECT_TRUE(board[2]->isChecked());
}

// Lists where several partners are picked; every other list picks one row.
TEST(FormLists, SelectionModesAndAlternatingRows)
{
    // The only lists that allow several rows at once; each of them pairs an item with several
    // partners.
    const QSet<QString> multi = {"list_hazards_losses", "list_constraints_hazards",
                                 "list_second_safety_constraints", "listwidget_second_links_act",
                                 "listwidget_second_links_var"};
    // Counts every list widget found, named or not.
    int lists = 0;
    // Searches the whole form, not just form_widgets, so unnamed lists are checked too.
    for (QListWidget* list : shared_form().window.findChildren<QListWidget*>()) {
        // Failures carry the list's object name.
        SCOPED_TRACE(list->objectName().toStdString());
        ++lists;
        // Every list alternates its row colours.
        EXPECT_TRUE(list->alternatingRowColors());
        // MultiSelection for the five names in the set, SingleSelection for every other list;
        // ExtendedSelection or NoSelection would fail both ways.
        EXPECT_EQ(list->selectionMode(), multi.contains(list->objectName())
                                             ? QAbstractItemView::MultiSelection
                                             : QAbstractItemView::SingleSelection);
    }
    // Fifty-one lists in all; adding or removing a list makes this fail, forcing a look at its
    // selection mode.
    EXPECT_EQ(lists, 51);
}

// One list and whether it must wrap long rows.
struct WrapRow {
    // Object name of the list widget.
    const char* name;
    // Expected wordWrap value; rows with false check that wrapping stays off there.
    bool wraps;
};

// A sample of lists with both values.
const WrapRow kWraps[] = {
    {"list_saf_goals", true},
    {"list_saf_constraints", true},
    {"list_hazards_losses", false},
    {"list_constraints_hazards", false},
    {"listwidget_controllers", true},
    {"listwidget_controller_connection", false},
    {"listwidget_exts_connection", false},
    {"listwidget_controlled_process_envd", true},
    {"list_second_responsibility", true},
    {"listwidget_control_actions", false},
    {"listwidget_fourth_causal_factor", true},
    {"listwidget_stride_threats", true},
    {"listwidget_conflict_resource_requirement", true},
};

// Parameterized over WrapRow.
class FormWordWrap : public ::testing::TestWithParam<WrapRow> {};

TEST_P(FormWordWrap, WhereLongRowsMustStayReadable)
{
    // Null if the name is missing, used twice or not a list widget.
    auto* list = qobject_cast<QListWidget*>(widget_named(GetParam().name));
    ASSERT_NE(list, nullptr);
    // Compared in both directions, so turning wrapping on where a row expects it off also fails.
    EXPECT_EQ(list->wordWrap(), GetParam().wraps);
}

INSTANTIATE_TEST_SUITE_P(Form, FormWordWrap, ::testing::ValuesIn(kWraps), ByName());

// Expected size limits of one widget.
struct SizeRow {
    // Object name of the widget.
    const char* name;
    // Minimum width and height; zero means no lower bound.
    QSize minimum;
    // Maximum width and height; kAny means unbounded on that axis.
    QSize maximum;
};

// Qt's largest widget size, which it treats as no maximum.
constexpr int kAny = QWIDGETSIZE_MAX;

// For example {130, 0} to {130, kAny} fixes the width at 130 and leaves the height free, and {30,
// 30} to {30, 30} fixes both.
const SizeRow kSizes[] = {
    {"button_add_projects", {130, 0}, {130, kAny}},
    {"label_version", {100, 0}, {100, kAny}},
    {"label_6", {140, 0}, {140, kAny}},
    {"list_saf_losses", {0, 150}, {kAny, kAny}},
    {"groupBox_2", {0, 395}, {kAny, 395}},
    {"groupBox", {0, 395}, {kAny, 395}},
    {"groupBox_22", {0, 270}, {kAny, 270}},
    {"groupBox_20", {0, 290}, {kAny, 290}},
    {"groupBox_16", {0, 760}, {kAny, kAny}},
    {"listwidget_controllers", {0, 120}, {kAny, 120}},
    {"button_edit_controlled_process", {105, 0}, {105, kAny}},
    {"button_cancel_controlled_process_output", {105, 0}, {105, kAny}},
    {"button_delete_sensor_connection", {130, 0}, {130, kAny}},
    {"label_36", {165, 0}, {165, kAny}},
    {"list_second_safety_constraints", {0, 0}, {kAny, 90}},
    {"list_second_responsibility", {0, 90}, {kAny, 90}},
    {"button_cancel_controller_variable", {0, 0}, {100, kAny}},
    {"listwidget_second_links_act", {50, 120}, {kAny, 120}},
    {"button_structure_check", {220, 40}, {220, 40}},
    {"scrollArea_4", {0, 150}, {kAny, kAny}},
    {"button_third_save_uca", {150, 0}, {150, 100}},
    {"scrollArea_6", {0, 80}, {kAny, 80}},
    {"button_third_delete_uca_safe", {120, 0}, {120, 100}},
    {"groupBox_7", {30, 30}, {30, 30}},
    {"groupBox_15", {30, 30}, {30, 30}},
    {"tablewidget_third_context", {0, 500}, {kAny, kAny}},
    {"listwidget_fourth_causal_factor", {600, 400}, {kAny, kAny}},
    {"button_fourth_create_causal_factor", {350, 35}, {kAny, 35}},
    {"label_fourth_cause", {300, 0}, {kAny, kAny}},
    {"button_delete_file_three", {130, 40}, {130, 40}},
    {"button_stpa_report_pdf", {150, 0}, {150, kAny}},
    {"label_41", {80, 0}, {80, kAny}},
    {"combobox_dfd_bound_trust", {80, 30}, {80, 30}},
    {"button_dfd_hidden_links", {200, 40}, {200, 40}},
    {"groupBox_24", {0, 0}, {250, kAny}},
    {"listwidget_stride_threats", {0, 145}, {kAny, kAny}},
    {"listwidget_stride_requirements", {0, 400}, {kAny, 450}},
    {"button_stride_add", {300, 40}, {300, kAny}},
    {"button_bus_add", {300, 40}, {300, kAny}},
    {"groupBox_35", {0, 530}, {kAny, kAny}},
    {"listwidget_sec_pef_resource", {300, 160}, {300, 160}},
    {"button_bus_pef_change", {230, 60}, {230, 60}},
    {"listwidget_saf_pef_res_requirement", {0, 200}, {kAny, 200}},
    {"checkbox_conflict_pef_requirement", {210, 0}, {kAny, kAny}},
    {"button_conflict_sec_req", {160, 30}, {160, 30}},
    {"button_conflict_res_print_report", {150, 30}, {150, 30}},
    {"listwidget_bus_conflict_requirement", {0, 200}, {kAny, 200}},
};

// Parameterized over SizeRow.
class FormSize : public ::testing::TestWithParam<SizeRow> {};

TEST_P(FormSize, SampleOfFixedAndBoundedSizes)
{
    const SizeRow& row = GetParam();
    // The widget under test, which must exist and be unique.
    QWidget* w = widget_named(row.name);
    ASSERT_NE(w, nullptr);
    // Minimum and maximum are both compared, so relaxing either bound fails.
    EXPECT_EQ(w->minimumSize(), row.minimum);
    EXPECT_EQ(w->maximumSize(), row.maximum);
}

INSTANTIATE_TEST_SUITE_P(Form, FormSize, ::testing::ValuesIn(kSizes), ByName());

// Scroll bar policies as set in the form.
TEST(FormGeometry, ScrollBarPolicies)
{
    Ui_MainWindow& ui = shared_form().ui;
    // The first scroll area always shows its vertical bar.
    EXPECT_EQ(ui.scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // These report and page scroll areas never show a horizontal bar.
    for (QScrollArea* never_sideways : {ui.scrollArea_9, ui.scrollArea_fifith_report,
                                        ui.scrollArea_stride_report, ui.scrollArea_5})
        EXPECT_EQ(never_sideways->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff)
            << never_sideways->objectName().toStdString();
    // The threat list shows no vertical bar.
    EXPECT_EQ(ui.listwidget_stride_threats->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// The wheel must not give these the focus; the page code turns the wheel off on
// most of them.
struct FocusRow {
    // Object name of the widget.
    const char* name;
    // The exact focus policy expected.
    Qt::FocusPolicy policy;
};

// Qt::WheelFocus adds the wheel bit to StrongFocus, so an exact StrongFocus or TabFocus keeps the
// wheel from giving these combo boxes the focus.
const FocusRow kFocus[] = {
    {"combobox_controller_connection", Qt::StrongFocus},
    {"combobox_controlled_process_connection", Qt::StrongFocus},
    {"combobox_second_controller", Qt::StrongFocus},
    {"combobox_third_control_action", Qt::StrongFocus},
    {"combobox_fourth_controller", Qt::StrongFocus},
    {"combobox_dfd_link", Qt::StrongFocus},
    {"combobox_stride_link", Qt::StrongFocus},
    {"combobox_bus_controller", Qt::TabFocus},
    {"combobox_stride_controller", Qt::TabFocus},
    {"combobox_sec_pef_priority", Qt::TabFocus},
    {"combobox_conflict_resource", Qt::TabFocus},
};

// Parameterized over FocusRow.
class FormFocus : public ::testing::TestWithParam<FocusRow> {};

TEST_P(FormFocus, TheWheelGivesNoFocus)
{
    QWidget* w = widget_named(GetParam().name);
    ASSERT_NE(w, nullptr);
    // An exact comparison, so WheelFocus fails.
    EXPECT_EQ(w->focusPolicy(), GetParam().policy);
}

INSTANTIATE_TEST_SUITE_P(Form, FormFocus, ::testing::ValuesIn(kFocus), ByName());

// Pages inherit 11 pt from the main tab widget. The kind frames carry a 15 px
// title font (12 pt here), which a widget inside without a font of its own
// would take instead of 11 pt; only these are meant to be 12 pt there.
TEST(FormFonts, NoWidgetTakesTheFramePixelFont)
{
    // Read from the shared form, polished when it was built.
    Ui_MainWindow& ui = shared_form().ui;
    // The base size that pages inherit.
    EXPECT_EQ(ui.tabWidget_main->font().pointSize(), 11);
    // The project bar carries the same base size.
    EXPECT_EQ(ui.groupbox_project->font().pointSize(), 11);
    // Widgets meant to show 12 pt inside a frame.
    const QSet<QString> twelve = {"label_structure_warnings", "label_55", "radiobutton_stride_src",
                                  "radiobutton_stride_link", "radiobutton_stride_dst"};
    // Frames found carrying the 15 px rule.
    int frames = 0;
    // Only group boxes under the main tab widget are searched.
    for (QGroupBox* frame : ui.tabWidget_main->findChildren<QGroupBox*>()) {
        // A frame counts when its style-sheet text holds this exact substring; other spacing of
        // the same rule is not recognised.
        if (!frame->styleSheet().contains(QLatin1String("font-size: 15px")))
            continue;
        // Counts the frame before its children are checked.
        ++frames;
        // Polishes the frame so the style-sheet font is applied before it is read.
        frame->ensurePolished();
        // The rule must reach the frame's own font as a pixel size.
        EXPECT_EQ(frame->font().pixelSize(), 15) << frame->objectName().toStdString();
        // Recursive: reaches children of nested group boxes too.
        for (QWidget* w : frame->findChildren<QWidget*>()) {
            // Skips unnamed and qt_ helpers and group boxes, which are checked as frames
            // themselves when they carry the rule.
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
                qobject_cast<QGroupBox*>(w))
                continue;
            // Each child is polished before its font is read.
            w->ensurePolished();
            // A child at 12 pt that is not listed fails.
            if (w->font().pointSize() == 12) {
                EXPECT_TRUE(twelve.contains(w->objectName())) << w->objectName().toStdString();
            }
        }
    }
    // Nineteen frames carry the rule; a frame that gains or loses it changes this count.
    EXPECT_EQ(frames, 19);
}

// Expected font of one widget.
struct FontRow {
    // Object name of the widget.
    const char* name;
    // Expected point size.
    int points;
    // Expected weight: true only when bold.
    bool bold;
};

// Widgets whose font differs from the 11 pt base; only the group-description label is bold.
const FontRow kFonts[] = {
    {"label", 14, false},
    {"label_saf_goal_position", 11, false},
    {"label_15", 13, false},
    {"label_18", 13, false},
    {"list_second_safety_constraints", 10, false},
    {"label_structure_warnings", 12, false},
    {"button_structure_check", 14, false},
    {"label_55", 12, false},
    {"button_open_file_two", 14, false},
    {"label_41", 24, false},
    {"combobox_dfd_elements", 12, false},
    {"label_dfd_in_bt", 12, false},
    {"label_stride_link_name", 14, false},
    {"radiobutton_stride_link", 12, false},
    {"label_stride_src_type_3", 13, false},
    {"label_81", 11, true},
    {"button_stride_add", 16, false},
    {"label_72", 20, false},
    {"button_bus_add", 16, false},
    {"label_86", 20, false},
    {"button_saf_pef_change", 16, false},
    {"label_47", 11, false},
    {"listwidget_fourth_uca", 11, false},
    {"label_fourth_loss_img", 11, false},
};

// Parameterized over FontRow.
class FormFont : public ::testing::TestWithParam<FontRow> {};

TEST_P(FormFont, HeadingsAndButtonsThatDifferFromTheBase)
{
    // Read from the shared form, polished at build, so style-sheet fonts apply.
    QWidget* w = widget_named(GetParam().name);
    ASSERT_NE(w, nullptr);
    // pointSize() reads -1 for a font set in pixels, so a pixel font here fails.
    EXPECT_EQ(w->font().pointSize(), GetParam().points);
    // Bold is compared in both directions.
    EXPECT_EQ(w->font().bold(), GetParam().bold);
}

INSTANTIATE_TEST_SUITE_P(Form, FormFont, ::testing::ValuesIn(kFonts), ByName());

// Analyst text shown in these labels must never be read as mark-up.
struct FilledLabel {
    // Object name of a label that shows analyst text.
    const char* name;
};

// Every label that handlers fill with analyst text.
const FilledLabel kFilled[] = {
    {"label_third_description_rule"},
    {"label_third_description_cell"},
    {"label_third_description_safe"},
    {"label_fourth_interaction_desc"},
    {"label_fourth_cause"},
    {"label_fourth_recommendation"},
    {"label_fourth_mechanism"},
    {"label_structure_warnings"},
    {"label_dfd_elements"},
    {"label_dfd_out_bt"},
    {"label_dfd_in_bt"},
    {"label_stride_src_name"},
    {"label_stride_link_name"},
    {"label_stride_dst_name"},
    {"label_stride_element"},
    {"label_stride_threat"},
    {"label_stride_description"},
    {"label_stride_justification"},
    {"label_stride_mechanism"},
    {"lbl_saf_pef_res_req"},
    {"lbl_sec_pef_res_req"},
    {"lbl_bus_pef_res_req"},
};

// Parameterized over FilledLabel.
class FormFilledLabel : public ::testing::TestWithParam<FilledLabel> {};

TEST_P(FormFilledLabel, ShowsAnalystTextAsPlainText)
{
    // Null if missing, duplicated or not a label.
    auto* label = qobject_cast<QLabel*>(widget_named(GetParam().name));
    ASSERT_NE(label, nullptr);
    // Only PlainText passes; the default AutoText would render text that looks like mark-up as
    // rich text.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

INSTANTIATE_TEST_SUITE_P(Form, FormFilledLabel, ::testing::ValuesIn(kFilled), ByName());

// True when any pixel of the image has exactly the given colour.
bool has_pixel(const QImage& image, QRgb colour)
{
    // Scans rows, then columns, and stops at the first match; an empty image gives false.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                return true;
    return false;
}

// Makes current every page on the way to the widget, so its layout has real
// geometry.
void show_page_of(QWidget* widget)
{
    // For each ancestor p, a tab widget as its grandparent means p is a page: a tab widget keeps
    // its pages in an inner stacked widget. Each level is made current, so nested tabs all switch
    // on the way up.
    for (QWidget* p = widget; p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(
                p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            tabs->setCurrentWidget(p);
    // Lets the switch and the layouts it triggers run before geometry is read or drawn.
    QApplication::processEvents();
}

// The kind colour frames the group box and stays off the widgets inside it.
struct BorderRow {
    // Object name of the group box.
    const char* box;
    // Colour its border must show.
    QRgb colour;
    // A widget inside the box that must not show that colour.
    const char* inside;
};

// One box per kind colour, each with one widget inside it.
const BorderRow kBorders[] = {
    {"groupBox_2", qRgb(255, 0, 0), "listwidget_controllers"},
    {"groupBox_17", qRgb(128, 0, 128), "listwidget_actuator_connection"},
    {"groupBox_4", qRgb(0, 128, 0), "lineedit_name_sensor"},
    {"groupBox_21", qRgb(170, 0, 0), "listwidget_exts"},
    {"groupBox_20", qRgb(0, 0, 255), "listwidget_controlled_process_input"},
    {"groupBox_25", qRgb(0, 0, 255), "listwidget_stride_act"},
};

// One form, shown: drawing needs a shown window.
struct ShownForm : BuiltForm {
    // Builds the form, then shows it, because grab and layout need a shown window.
    ShownForm()
    {
        // Shown once for all rows of the suite.
        window.show();
        // Lets the show and the first layout complete before any row runs.
        QApplication::processEvents();
    }
};

// The rows share one shown form.
using FormKindBorder = SuiteShared<BorderRow, ShownForm>;

TEST_P(FormKindBorder, FramesTheBoxButNotItsChildren)
{
    // The row under test.
    const BorderRow& c = GetParam();
    // findChild is recursive and returns the first match, without checking that the name is
    // unique.
    QWidget* box = shared().window.findChild<QWidget*>(QString::fromLatin1(c.box));
    QWidget* inside = shared().window.findChild<QWidget*>(QString::fromLatin1(c.inside));
    // Both must exist before either is drawn.
    ASSERT_TRUE(box && inside);
    // A widget on a page that is not current has no laid-out geometry.
    show_page_of(box);
    // grab renders the box with its children; the colour must appear somewhere in it.
    EXPECT_TRUE(has_pixel(box->grab().toImage(), c.colour));
    // The child's own rendering must not hold the colour, so a colour that reached the box only
    // through the child, or leaked to children, fails.
    EXPECT_FALSE(has_pixel(inside->grab().toImage(), c.colour));
}

// Box names are unique across the table and serve as test names.
INSTANTIATE_TEST_SUITE_P(Form, FormKindBorder, ::testing::ValuesIn(kBorders),
                         [](const auto& info) { return std::string(info.param.box); });

// The rightmost dark column of the image, -1 when there is none.
int ink_right(const QImage& image)
{
    // Stays -1 when no pixel counts as ink.
    int right = -1;
    // Each row scans only columns right of the best so far, since only those can raise the result.
    for (int y = 0; y < image.height(); ++y)
        for (int x = right + 1; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                right = x;
    return right;
}

// The face the program sets at start, as the tests' main sets it too; the
// fixed widths of the form are chosen for it, and the default face draws many
// of their texts wider. Found by that name only where it is installed.
const char* const kProgramFamily = "Liberation Sans";

// The style clips a title to the space it measured for it; glyphs drawn wider
// than measured lose their last letter. Checked at the program's own face.
TEST(FormStyles, EveryGroupBoxTitleFitsTheSpaceMeasuredForIt)
{
    // A form of its own, because this test shows the window.
    BuiltForm form;
    form.window.show();
    // Lets the show and the layout complete before rooms are measured.
    QApplication::processEvents();
    // Number of group boxes with a title.
    int titled = 0;
    for (QGroupBox* box : form.window.findChildren<QGroupBox*>()) {
        // Boxes without a title draw no label and are skipped.
        if (box->title().isEmpty())
            continue;
        // Counted before measuring, so the final check also covers boxes that fail.
        ++titled;
        // Applies the style-sheet font before it is used.
        box->ensurePolished();
        // Describes the box to the style the way a group box describes itself, so the label room
        // matches what it draws.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        // A one-pixel frame is assumed for the room computation.
        option.lineWidth = 1;
        // The rectangle the style gives the title; its width is the space the title is clipped to.
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        // 200 px wider than the room, and tall enough that ascenders and descenders drawn around
        // the baseline stay in the image.
        QImage unclipped(label.width() + 200, 3 * label.height() + 20, QImage::Format_RGB32);
        // White background, so only glyph pixels count as ink.
        unclipped.fill(Qt::white);
        {
            // Scoped so the painter ends before the image is read.
            QPainter painter(&unclipped);
            painter.setFont(box->font());
            // The title is drawn from the left edge on a baseline two label heights down, with no
            // clipping.
            painter.drawText(QPoint(0, 2 * label.height()), box->title());
        }
        // The last dark column must fall inside the room: with a room 120 wide, ink ending at
        // column 119 passes and at column 120 fails.
        EXPECT_LT(ink_right(unclipped), label.width()) << box->objectName().toStdString();
        // QFontInfo reports the face actually resolved, so a missing Liberation Sans makes the row
        // fail instead of measuring another face.
        EXPECT_EQ(QFontInfo(box->font()).family(), QLatin1String(kProgramFamily))
            << box->objectName().toStdString();
    }
    // Guards against the loop checking nothing.
    EXPECT_GT(titled, 30);
}

// The ink of the text drawn unclipped as the style draws it into a room of that
// size; relative to the room's top left corner, null when nothing is drawn.
QRect ink_in_room(const QFont& font, const QString& text, const QSize& room, int flags)
{
    // Space on every side, so ink spilling out of the room in any direction still lands in the
    // image.
    const int margin = 100;
    // The room plus the margin on all four sides.
    QImage image(room + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    // White background, so only glyph pixels count as ink.
    image.fill(Qt::white);
    {
        // Scoped so the painter ends before the image is read.
        QPainter painter(&image);
        painter.setFont(font);
        // TextDontClip lets glyphs run past the room, so any overflow shows as ink outside it.
        painter.drawText(QRect(QPoint(margin, margin), room), flags | Qt::TextDontClip, text);
    }
    // A default QRect is null, and uniting a null rectangle with another yields the other.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    // Shifts back to room coordinates: ink running 5 px past a room 100 wide reports a right edge
    // of 104.
    return ink.translated(-margin, -margin);
}

// Where the style puts a button's or a caption's text, and how it aligns it.
struct TextRoom {
    // The text as the widget holds it.
    QString text;
    // The room the style gives the text, in widget coordinates.
    QRect rect;
    // Alignment and wrap flags for drawText; zero with an empty text marks a widget type that is
    // not measured.
    int flags = 0;
};

// Only push buttons and labels are measured; any other widget gets an empty room, which the fit
// test rejects.
TextRoom text_room(QWidget* widget)
{
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // As a plain push button outside a dialog describes itself to the style.
        QStyleOptionButton option;
        // Copies state, font and palette from the button.
        option.initFrom(button);
        // The room is computed for this text.
        option.text = button->text();
        // SE_PushButtonContents is the area inside the button's frame, where the style draws the
        // centred text.
        return {button->text(),
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
                Qt::AlignCenter};
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // The label's margin is taken off every side of its contents rectangle.
        const int m = label->margin();
        // contentsRect already excludes the frame, so the room is what remains after margins.
        return {label->text(), label->contentsRect().adjusted(m, m, -m, -m),
                int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0)};
    }
    // Any other type gives an empty text.
    return {};
}

struct FitRow {
    // Object name of a button or caption whose width is fixed or capped.
    const char* name;
};

// gtest uses this to print the row as its name in failure messages.
void PrintTo(const FitRow& row, std::ostream* os)
{
    *os << row.name;
}

// Every button and caption of the form whose width is fixed or capped.
const FitRow kFits[] = {
    // Project bar.
    {"button_add_projects"},
    {"button_del_projects"},
    {"label_version"},
    // Purpose of the Analysis.
    {"label_6"},
    {"label_13"},
    // Control Structure: connection panels.
    {"button_add_controller_connection"},
    {"button_delete_controller_connection"},
    {"button_add_actuator_connection"},
    {"button_delete_actuator_connection"},
    {"button_add_sensor_connection"},
    {"button_delete_sensor_connection"},
    {"button_add_exts_connection"},
    {"button_delete_exts_connection"},
    {"button_add_controlled_process_connection"},
    {"button_delete_controlled_process_connection"},
    // Control Structure: controlled process and its values.
    {"button_save_controlled_process"},
    {"button_delete_controlled_process"},
    {"button_edit_controlled_process"},
    {"button_cancel_controlled_process"},
    {"button_add_controlled_process_envd"},
    {"button_delete_controlled_process_envd"},
    {"button_update_controlled_process_envd"},
    {"button_cancel_controlled_process_envd"},
    {"button_add_controlled_process_input"},
    {"button_delete_controlled_process_input"},
    {"button_update_controlled_process_input"},
    {"button_cancel_controlled_process_input"},
    {"button_add_controlled_process_output"},
    {"button_delete_controlled_process_output"},
    {"button_update_controlled_process_output"},
    {"button_cancel_controlled_process_output"},
    // Control Structure: controller details and warnings.
    {"label_36"},
    {"label_saf_constraint_position_2"},
    {"label_70"},
    {"button_add_control_action"},
    {"button_update_control_action"},
    {"button_delete_control_action"},
    {"button_cancel_control_action"},
    {"button_add_controller_variable"},
    {"button_update_controller_variable"},
    {"button_delete_controller_variable"},
    {"button_cancel_controller_variable"},
    {"button_add_controller_variable_values"},
    {"button_update_controller_variable_values"},
    {"button_delete_controller_variable_values"},
    {"button_cancel_controller_variable_values"},
    {"button_structure_check"},
    // Unsafe Control Actions.
    {"label_7"},
    {"label_8"},
    {"button_third_save_uca"},
    {"button_third_description_uca_rule"},
    {"button_third_delete_uca_rule"},
    {"button_third_description_uca_cell"},
    {"button_third_delete_uca_cell"},
    {"button_third_description_uca_safe"},
    {"button_third_delete_uca_safe"},
    // Loss Scenarios.
    {"label_31"},
    {"label_12"},
    {"label_34"},
    {"label_fourth_interaction"},
    {"label_89"},
    {"label_99"},
    {"label_100"},
    // Graphical Control Structure and STPA Report.
    {"button_open_file_one"},
    {"button_delete_file_one"},
    {"button_open_file_two"},
    {"button_delete_file_two"},
    {"button_open_file_three"},
    {"button_delete_file_three"},
    {"button_stpa_report_pdf"},
    // DFD Elements.
    {"label_41"},
    {"button_dfd_update"},
    {"button_dfd_hidden_links"},
    {"label_76"},
    {"button_dfd_link_info"},
    {"label_83"},
    {"button_dfd_update_bound_trust"},
    // STRIDE and STRIDE Report.
    {"label_77"},
    {"label_65"},
    {"label_71"},
    {"label_74"},
    {"label_81"},
    {"label_82"},
    {"label_88"},
    {"button_stride_add"},
    {"button_stride_report_pdf"},
    // Business.
    {"label_79"},
    {"button_bus_add"},
    // Performance pages.
    {"label_80"},
    {"label_84"},
    {"button_saf_pef_change"},
    {"button_saf_pef_add"},
    {"label_85"},
    {"label_93"},
    {"button_sec_pef_change"},
    {"button_sec_pef_add"},
    {"label_105"},
    {"button_bus_pef_change"},
    {"button_bus_pef_add"},
    // Conflict and reinforcement identification.
    {"label_110"},
    {"label_111"},
    {"button_conflict_saf_req"},
    {"button_conflict_saf_res"},
    {"button_conflict_sec_req"},
    {"button_conflict_sec_res"},
    {"button_conflict_bus_req"},
    {"button_conflict_bus_res"},
    {"button_conflict_res_create"},
    {"button_conflict_res_change"},
    {"button_conflict_res_print_report"},
};

// The rows share one form, shown at the program's face, with the longest
// text the version label shows, as the program sets it at start.
struct ShownVersionForm : BuiltForm {
    // The version label shows the longest text it ever holds before the window is laid out.
    ShownVersionForm()
    {
        // Prefix plus the program's version constant; the label's width is fixed at 100, so the
        // full text must fit.
        ui.label_version->setText(QStringLiteral("Version: ") +
                                  QString::fromUtf8(Constant::VERSION));
        // Shown so layouts give each widget its real size.
        window.show();
        // Lets the show and the first layout complete.
        QApplication::processEvents();
    }
};

using FormTextFits = SuiteShared<FitRow, ShownVersionForm>;

// The style cuts a text at the edge of the room it gives it (inside a button's
// frame): drawn unclipped, the text must still stay inside that room.
TEST_P(FormTextFits, DrawsWholeInsideItsWidget)
{
    // findChild is recursive and returns the first match.
    QWidget* widget = shared().window.findChild<QWidget*>(QString::fromLatin1(GetParam().name));
    ASSERT_NE(widget, nullptr);
    // Brings the widget's page forward so its geometry is real.
    show_page_of(widget);
    // isVisible() is true only when every ancestor is shown, so this proves the page switch
    // worked.
    ASSERT_TRUE(widget->isVisible());
    // The room was measured for the program's face; another face would make the check meaningless.
    EXPECT_EQ(QFontInfo(widget->font()).family(), QLatin1String(kProgramFamily));
    // Where and how the style puts this widget's text.
    const TextRoom room = text_room(widget);
    // An empty text means the widget type is not measured, or the text was never set.
    ASSERT_FALSE(room.text.isEmpty());
    // Draws the text unclipped into the room with the widget's own font and flags.
    const QRect ink = ink_in_room(widget->font(), room.text, room.rect.size(), room.flags);
    // Text that draws no dark pixel at all fails here instead of passing the containment check.
    ASSERT_FALSE(ink.isNull());
    // QRect::contains(QRect) is true only when the whole ink lies within the room, which starts at
    // the origin.
    EXPECT_TRUE(QRect(QPoint(0, 0), room.rect.size()).contains(ink))
        << "ink " << ink.left() << ".." << ink.right() << " x " << ink.top() << ".." << ink.bottom()
        << " in a room of " << room.rect.width() << " x " << room.rect.height();
}

// One test per row, named through the row's name.
INSTANTIATE_TEST_SUITE_P(Form, FormTextFits, ::testing::ValuesIn(kFits), ByName());

// A button or caption that gets a fixed or capped width later is checked too.
TEST(FormTexts, EveryWidthBoundTextIsCheckedForFit)
{
    // Every form widget with a text whose maximum width is bounded.
    QStringList bound;
    for (QWidget* w : form_widgets()) {
        QString text;
        // Any abstract button counts, check boxes and radio buttons included.
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        // A maximum below QWIDGETSIZE_MAX means the width is fixed or capped.
        if (!text.isEmpty() && w->maximumWidth() < QWIDGETSIZE_MAX)
            bound << w->objectName();
    }
    // Names listed for the fit test.
    QStringList checked;
    for (const FitRow& row : kFits)
        checked << QString::fromLatin1(row.name);
    // Both lists are sorted, so only their contents are compared; a duplicate entry on either side
    // still shows as a difference.
    bound.sort();
    checked.sort();
    // A bound widget missing from the fit table, or a row whose widget is no longer bound, fails.
    EXPECT_EQ(bound, checked);
}

// The Business page is taller than the window; with requirements stored, it
// still opens at its top.
TEST(FormScroll, BusinessPageOpensAtItsTop)
{
    AppWindow app;
    // The project and controller the stored requirements belong to.
    const int project = Fixture::project(QStringLiteral("Plant"));
    const int controller = Fixture::controller(project, QStringLiteral("Pump controller"));
    // Twelve requirements, enough to make the page content taller than its view.
    for (int i = 1; i <= 12; ++i)
        ASSERT_TRUE(DB_Bus_Requirement::insert_to_db(QStringLiteral("Requirement %1").arg(i),
                                                     QStringLiteral("Mechanism"), controller,
                                                     project, QStringLiteral("Fast")));
    app.w().load_projects();
    // Index 2 is the Business page, as the tab table places it.
    app.ui().tabWidget_main->setCurrentIndex(2);
    // Lets the switch and the layout run before the scroll bar is read.
    QApplication::processEvents();
    const QScrollBar* bar = app.ui().scrollArea_12->verticalScrollBar();
    // The bar must have a range; without one the next check would pass trivially.
    ASSERT_GT(bar->maximum(), bar->minimum());
    // The page opens scrolled to its top.
    EXPECT_EQ(bar->value(), bar->minimum());
}

TEST(FormStyles, RadiiAndTheRedTrustHeading)
{
    // These checks read the style-sheet source, not the drawn result.
    Ui_MainWindow& ui = shared_form().ui;
    // Rounded corners for the responsibilities frame and the recommendation list frame.
    EXPECT_TRUE(ui.groupBox_16->styleSheet().contains(QLatin1String("border-radius: 9px")));
    EXPECT_TRUE(ui.groupBox_8->styleSheet().contains(QLatin1String("border-radius: 9px")));
    // A smaller radius for the element choice frame.
    EXPECT_TRUE(ui.gbx_stride_link->styleSheet().contains(QLatin1String("border-radius: 5px")));
    // A thin black border around the recommendation frame.
    EXPECT_TRUE(ui.groupBox_26->styleSheet().contains(QLatin1String("1px solid black")));
    // Default frames where no style is asked for.
    for (QGroupBox* plain : {ui.groupBox_9, ui.groupBox_29, ui.groupBox_28, ui.groupBox_11,
                             ui.groupBox_23, ui.groupBox_36, ui.groupBox_40})
        EXPECT_TRUE(plain->styleSheet().isEmpty()) << plain->objectName().toStdString();
    // Only the in-boundary heading asks for red; the substring test accepts any rule that contains
    // it.
    EXPECT_TRUE(ui.label_dfd_in_bt->styleSheet().contains(QLatin1String("red")));
    // The out-of-boundary heading and the trust note keep their default style.
    EXPECT_TRUE(ui.label_dfd_out_bt->styleSheet().isEmpty());
    EXPECT_TRUE(ui.label_stride_bound_trust->styleSheet().isEmpty());
}

}  // namespace
