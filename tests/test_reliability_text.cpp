// Hostile texts pasted into one editor of every kind the window has: what is
// stored equals what was pasted, and the window shows it as pasted.
//
// A new kind of editor (a page's dialog, an editor with partner lists) is one
// more row of kEditors: what it needs first, how to paste and save a text,
// the query that reads it back, and what the window shows for it.
#include "Constant.h"
#include "app.h"
#include "support/AppWindow.h"
#include "support/Fixture.h"
#include "support/RawDb.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A text with the name it goes by in the test names.
struct Hostile {
    const char* name;
    QString text;
};

// None of these texts holds '|', which the comparison of stored rows relies on. The last is 99990
// 'x' followed by ten digits, 100000 characters in all.
const Hostile kTexts[] = {
    {"nul", QString::fromUtf8("before") + QChar(0) + QString::fromUtf8("after")},
    {"byte_order_mark", QChar(0xFEFF) + QString::fromUtf8("starts with a byte-order mark")},
    {"emoji_and_combining_marks",
     QString::fromUtf8("pump \xF0\x9F\x9A\xB0 e\xCC\x81\xCC\x81 "
                       "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x94\xA7")},
    {"right_to_left_marks", QString::fromUtf8("\xE2\x80\xAE"
                                              "evil\xE2\x80\xAC \xE2\x80\x8F"
                                              "\xD8\xB6\xD8\xA8\xD8\xB7")},
    {"markup", QStringLiteral("<b>bold</b> <img src=\"/etc/passwd\"> &amp; <a href=x>l</a>")},
    {"sql_like", QStringLiteral("'); DROP TABLE losses; -- \" ; SELECT 1")},
    {"blanks_around", QStringLiteral(" \t padded \t ")},
    {"100000_characters", QString(99990, QChar('x')) + QStringLiteral("0123456789")},
};

// Pastes into the field as the analyst would, through the clipboard.
void paste(QLineEdit* field, const QString& text)
{
    // Clearing first makes the paste replace what the field held rather than add to it.
    field->clear();
    QApplication::clipboard()->setText(text);
    // Ctrl+V takes the text from the clipboard, as a keyboard paste does.
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

using Widgets::click_row;

// The text of a row between two markers (to the end when `end` is empty).
QString between(const QString& row, const QString& start, const QString& end)
{
    // For example, with start "\nCause: " and end "\nRecommendation: ", the row "R\nCause:
    // a\nRecommendation: b" gives "a". A missing marker gives "<no marker>", which matches no
    // expected text, so the test fails.
    const int from = row.indexOf(start);
    if (from < 0)
        return QStringLiteral("<no %1>").arg(start);
    const int begin = from + start.size();
    const int to = end.isEmpty() ? row.size() : row.indexOf(end, begin);
    return to < 0 ? QStringLiteral("<no %1>").arg(end) : row.mid(begin, to - begin);
}

// The first row of the list and, once it is chosen, what the field shows.
QStringList row_and_field(QListWidget* list, QLineEdit* field)
{
    // An empty list gives an empty row, and click_row is still called.
    const QString row = list->count() ? list->item(0)->text() : QString();
    click_row(list, 0);
    return QStringList{row, field->text()};
}

// Moving the safety tabs to 0 first means that a later index other than 0 is always a change of
// tab, so whatever the window does on a change runs even when that tab was already current.
void enter_safety_tab(AppWindow& app, int index)
{
    app.ui().tabWidget_main->setCurrentIndex(0);
    app.ui().tabWidget_safety->setCurrentIndex(0);
    app.ui().tabWidget_safety->setCurrentIndex(index);
}

// The inner tab is chosen while the main tabs are elsewhere, and the move to main tab 3 comes
// last.
void enter_performance_tab(AppWindow& app, int index)
{
    app.ui().tabWidget_main->setCurrentIndex(0);
    app.ui().tabWidget_performance->setCurrentIndex(index);
    app.ui().tabWidget_main->setCurrentIndex(3);
}

// The analysed controller "Pump controller" of the project "Pump".
int pump_controller()
{
    // Made through Fixture in the project "Pump".
    return Fixture::controller(AppWindow::project_id("Pump"), "Pump controller");
}

// A hazardous UCA of "Pump controller" on its action "Open".
void controller_with_uca()
{
    // The action "Open" is made on the controller, and the UCA on that action.
    const int pump = pump_controller();
    Fixture::uca(pump, Fixture::action(pump, "Open", AppWindow::project_id("Pump")));
}

// For fields that store the pasted text unchanged.
QString same(const QString& text)
{
    return text;
}

// The loss-scenario page stores cause and requirement with white space
// collapsed, as it compares them.
QString collapsed(const QString& text)
{
    // For example, " \t padded \t " is stored as "padded".
    return text.simplified();
}

// One kind of editor in the window, with what a test needs to paste into it, read back what it
// stored, and read what it shows.
struct Editor {
    const char* name;
    // What the editor needs in the project before a text can be saved.
    std::function<void(AppWindow&)> prepare;
    // Pastes the text into the editor's fields and saves it.
    std::function<void(AppWindow&, const QString&)> save;
    // A query for exactly one row; the test asserts that it returns one.
    const char* stored;  // reads back every field the text went into, joined by '|'
    // What the window shows: the row and, chosen again, the field.
    std::function<QStringList(AppWindow&)> shown;
    // What shown must return for the pasted text, formatted as the window formats it.
    std::function<QStringList(const QString&)> expected_shown;
    // How many fields receive the text, so how many copies make up the expected stored row.
    int fields = 1;
    // What each field stores of the pasted text; null: the text itself.
    std::vector<QString (*)(const QString&)> stored_as = {};
};

// Every editor is run with every text in kTexts.
const Editor kEditors[] = {
    {"goal_list_editor", [](AppWindow&) {},
     [](AppWindow& app, const QString& text) {
         // Pasted, then added with the editor's button.
         paste(app.ui().lineedit_saf_goal, text);
         QTest::mouseClick(app.ui().button_saf_new_goal, Qt::LeftButton);
     },
     "SELECT description FROM goals",
     [](AppWindow& app) {
         QListWidget* list = app.ui().list_saf_goals;
         const QString row = list->count() ? list->item(0)->text() : QString();
         click_row(list, 0);
         return QStringList{row, app.ui().lineedit_saf_goal->text()};
     },
     [](const QString& text) {
         // The first goal is listed with its number in front. Chosen, it shows the bare text in
         // the field.
         return QStringList{"G-1: " + text, text};
     }},
    {"hazard_editor_with_losses",
     [](AppWindow& app) {
         // The hazard is made with a loss chosen, so a loss is put into the project and the
         // window's list of losses is reloaded.
         Fixture::loss(AppWindow::project_id("Pump"), 1, "flooding");
         app.w().load_losses();
     },
     [](AppWindow& app, const QString& text) {
         // The loss is selected before the paste, and the row shows it as " [L-1] ".
         app.ui().list_hazards_losses->item(0)->setSelected(true);
         paste(app.ui().lineedit_saf_hazard, text);
         QTest::mouseClick(app.ui().button_saf_new_hazard, Qt::LeftButton);
     },
     "SELECT description FROM hazards",
     [](AppWindow& app) {
         QListWidget* list = app.ui().list_saf_hazards;
         const QString row = list->count() ? list->item(0)->text() : QString();
         click_row(list, 0);
         return QStringList{row, app.ui().lineedit_saf_hazard->text()};
     },
     [](const QString& text) {
         return QStringList{"H-1: " + text + " [L-1] ", text};
     }},
    {"project_dialog", [](AppWindow&) {},
     [](AppWindow& app, const QString& text) {
         // The dialog's answers are set before the click, since the dialog and the message that
         // follows are modal.
         app.modal.fill({{"name", text}, {"description", text}});
         app.modal.answer("OK");  // "Success"
         QTest::mouseClick(app.ui().button_add_projects, Qt::LeftButton);
     },
     "SELECT name, description FROM projects WHERE name <> 'Pump'",
     [](AppWindow& app) {
         QStringList shown;
         for (int i = 0; i < app.ui().combobox_projects->count(); ++i)
             if (app.ui().combobox_projects->itemText(i) != "Pump")
                 shown << app.ui().combobox_projects->itemText(i);
         return shown;
     },
     [](const QString& text) { return QStringList{text}; }, 2},
    // A line edit and a text edit in one dialog: title and mechanism.
    {"stride_recommendation_dialog",
     [](AppWindow& app) {
         // The stride page needs a link between two components that both take part in the STRIDE
         // diagram, carrying an action.
         const int p = AppWindow::project_id("Pump");
         const int pump = Fixture::controller(p, "Pump controller");
         const int valve = Fixture::component(p, Constant::DB_ID_ACTUATOR, "Valve");
         Fixture::insert("UPDATE components SET id_stride_dfd = ? WHERE id IN (?, ?)",
                         {Constant::DB_ID_PROCESS, pump, valve});
         Fixture::carry_act(Fixture::link(pump, valve), Fixture::action(pump, "Open", p));
         Ui_MainWindow& ui = app.ui();
         // Then the security tab is opened and a link, a source and the first threat are chosen,
         // so that the add button has something to attach the recommendation to.
         ui.tabWidget_security->setCurrentIndex(1);
         ui.tabWidget_main->setCurrentIndex(1);
         ui.combobox_stride_link->setCurrentIndex(0);
         QTest::mouseClick(ui.radiobutton_stride_src, Qt::LeftButton);
         click_row(ui.listwidget_stride_threats, 0);
     },
     [](AppWindow& app, const QString& text) {
         app.modal.fill({{"title", text}, {"mechanism", text}});
         QTest::mouseClick(app.ui().button_stride_add, Qt::LeftButton);
     },
     "SELECT title, mechanism FROM sec_stride_requirement",
     [](AppWindow& app) {
         QListWidget* list = app.ui().listwidget_stride_requirements;
         const QString row = list->count() ? list->item(0)->text() : QString();
         // 8 is the length of "\nTitle: " and 12 that of "\nMechanism: ". The mechanism runs to
         // the row's last character, which is left out.
         const int title = row.indexOf("\nTitle: ") + 8;
         const int description = row.indexOf("\nDescription: ");
         const int mechanism = row.lastIndexOf("\nMechanism: ") + 12;
         return QStringList{row.mid(title, description - title),
                            row.mid(mechanism, row.size() - 1 - mechanism)};
     },
     [](const QString& text) {
         return QStringList{text, text};
     },
     2},
    {"controller_name_editor", [](AppWindow& app) { enter_safety_tab(app, 1); },
     [](AppWindow& app, const QString& text) {
         paste(app.ui().lineedit_name_controller, text);
         QTest::mouseClick(app.ui().button_add_controller, Qt::LeftButton);
     },
     "SELECT name FROM components WHERE id_thing = 1",
     [](AppWindow& app) {
         // The new controller is the first row, and choosing it puts its name back into the field.
         return row_and_field(app.ui().listwidget_controllers, app.ui().lineedit_name_controller);
     },
     [](const QString& text) {
         return QStringList{text, text};
     }},
    // One process per project: the field shows it, also when the page is loaded again.
    {"controlled_process_editor", [](AppWindow& app) { enter_safety_tab(app, 1); },
     [](AppWindow& app, const QString& text) {
         paste(app.ui().lineedit_name_controlled_process, text);
         QTest::mouseClick(app.ui().button_save_controlled_process, Qt::LeftButton);
     },
     "SELECT name FROM components WHERE id_thing = 3",
     [](AppWindow& app) {
         // The field is read once after saving and once after the page is entered again.
         const QString saved = app.ui().lineedit_name_controlled_process->text();
         enter_safety_tab(app, 1);
         return QStringList{saved, app.ui().lineedit_name_controlled_process->text()};
     },
     [](const QString& text) {
         return QStringList{text, text};
     }},
    {"controlled_process_input_editor",
     [](AppWindow& app) {
         // A controlled process as the page stores one: three children, each with its variable.
         const int p = AppWindow::project_id("Pump");
         // The process "Tank" gets one child of each kind, each with a variable of the kind's
         // name.
         const int tank = Fixture::component(p, Constant::DB_ID_CP, "Tank");
         const std::pair<int, const char*> children[] = {
             {Constant::DB_ID_INPUT, "Input"},
             {Constant::DB_ID_OUTPUT, "Output"},
             {Constant::DB_ID_ENV_DISTURBANCES, "Environmental_disturbances"}};
         for (const auto& [kind, word] : children)
             Fixture::variable(Fixture::component(p, kind, QStringLiteral("Tank ") + word, tank),
                               word, p);
         // The page is entered after the fixture has written, so that it loads them.
         enter_safety_tab(app, 1);
     },
     [](AppWindow& app, const QString& text) {
         paste(app.ui().lineedit_name_controlled_process_input, text);
         QTest::mouseClick(app.ui().button_add_controlled_process_input, Qt::LeftButton);
     },
     "SELECT value FROM variables_values",
     [](AppWindow& app) {
         return row_and_field(app.ui().listwidget_controlled_process_input,
                              app.ui().lineedit_name_controlled_process_input);
     },
     [](const QString& text) {
         return QStringList{text, text};
     }},
    {"control_action_editor",
     [](AppWindow& app) {
         // Actions and variables belong to a controller, so one must exist before the page is
         // entered.
         pump_controller();
         enter_safety_tab(app, 1);
     },
     [](AppWindow& app, const QString& text) {
         paste(app.ui().lineedit_name_control_action, text);
         QTest::mouseClick(app.ui().button_add_control_action, Qt::LeftButton);
     },
     "SELECT name FROM actions_component",
     [](AppWindow& app) {
         return row_and_field(app.ui().listwidget_control_actions,
                              app.ui().lineedit_name_control_action);
     },
     [](const QString& text) {
         return QStringList{text, text};
     }},
    {"variable_editor",
     [](AppWindow& app) {
         pump_controller();
         enter_safety_tab(app, 1);
     },
     [](AppWindow& app, const QString& text) {
         paste(app.ui().lineedit_name_controller_variable, text);
         QTest::mouseClick(app.ui().button_add_controller_variable, Qt::LeftButton);
     },
     "SELECT name FROM variables",
     [](AppWindow& app) {
         return row_and_field(app.ui().listwidget_controller_variable,
                              app.ui().lineedit_name_controller_variable);
     },
     [](const QString& text) {
         return QStringList{text, text};
     }},
    {"variable_value_editor",
     [](AppWindow& app) {
         // A variable is added and chosen before its values can be added.
         Fixture::variable(pump_controller(), "level", AppWindow::project_id("Pump"));
         enter_safety_tab(app, 1);
         click_row(app.ui().listwidget_controller_variable, 0);
     },
     [](AppWindow& app, const QString& text) {
         paste(app.ui().lineedit_name_controller_variable_values, text);
         QTest::mouseClick(app.ui().button_add_controller_variable_values, Qt::LeftButton);
     },
     "SELECT value FROM variables_values",
     [](AppWindow& app) {
         return row_and_field(app.ui().listwidget_controller_variable_values,
                              app.ui().lineedit_name_controller_variable_values);
     },
     [](const QString& text) {
         return QStringList{text, text};
     }},
    {"responsibility_editor",
     [](AppWindow& app) {
         pump_controller();
         enter_safety_tab(app, 1);
     },
     [](AppWindow& app, const QString& text) {
         paste(app.ui().lineedit_second_responsibility, text);
         QTest::mouseClick(app.ui().button_saf_new_responsibility, Qt::LeftButton);
     },
     "SELECT description FROM responsibility",
     [](AppWindow& app) {
         return row_and_field(app.ui().list_second_responsibility,
                              app.ui().lineedit_second_responsibility);
     },
     [](const QString& text) {
         // The row shows the numbered text followed by ". ".
         return QStringList{"R-1: " + text + ". ", text};
     }},
    {"uca_description_dialog",
     [](AppWindow& app) {
         controller_with_uca();
         enter_safety_tab(app, 2);
         // The first UCA rule is chosen, so that the description button has something to describe.
         click_row(app.ui().listwidget_third_uca_rule, 0);
     },
     [](AppWindow& app, const QString& text) {
         app.modal.fill({{"description", text}});
         QTest::mouseClick(app.ui().button_third_description_uca_rule, Qt::LeftButton);
     },
     "SELECT description FROM saf_uca",
     [](AppWindow& app) {
         const QLabel* label = app.ui().label_third_description_rule;
         // A label showing rich text would turn the markup text into formatting, so such a label
         // gives "<rich text>" and fails the test.
         return QStringList{label->textFormat() == Qt::PlainText ? label->text() : "<rich text>"};
     },
     [](const QString& text) { return QStringList{text}; }},
    // Three text edits; the list shows the stored texts.
    {"causal_factor_dialog",
     [](AppWindow& app) {
         controller_with_uca();
         enter_safety_tab(app, 3);
         // The first UCA and then its first causal factor are chosen before a loss scenario can be
         // made.
         click_row(app.ui().listwidget_fourth_uca, 0);
         click_row(app.ui().listwidget_fourth_causal_factor, 0);
     },
     [](AppWindow& app, const QString& text) {
         app.modal.fill({{"cause", text}, {"requirement", text}, {"mechanism", text}});
         QTest::mouseClick(app.ui().button_fourth_create_causal_factor, Qt::LeftButton);
     },
     "SELECT cause, requirement, mechanism FROM saf_loss_scenario_req",
     [](AppWindow& app) {
         QListWidget* list = app.ui().listwidget_fourth_requirement;
         const QString row = list->count() ? list->item(0)->text() : QString();
         // The mechanism runs to the end of the row, less its last character.
         return QStringList{between(row, "\nCause: ", "\nRecommendation: "),
                            between(row, "\nRecommendation: ", "\nMechanism: "),
                            between(row, "\nMechanism: ", "").chopped(1)};
     },
     [](const QString& text) {
         // Cause and requirement are shown as stored, collapsed, and the mechanism as pasted.
         return QStringList{collapsed(text), collapsed(text), text};
     },
     3,
     {collapsed, collapsed, same}},
    {"business_requirement_dialog",
     [](AppWindow& app) {
         pump_controller();
         // Main tab 0 first, so that moving to tab 2 is a change of tab.
         app.ui().tabWidget_main->setCurrentIndex(0);
         app.ui().tabWidget_main->setCurrentIndex(2);
     },
     [](AppWindow& app, const QString& text) {
         app.modal.fill({{"requirement", text}, {"pef_req", text}});
         QTest::mouseClick(app.ui().button_bus_add, Qt::LeftButton);
     },
     "SELECT requirement, performance_req FROM bus_requirement",
     [](AppWindow& app) {
         QListWidget* list = app.ui().listwidget_bus_requirements;
         const QString row = list->count() ? list->item(0)->text() : QString();
         return QStringList{row};
     },
     [](const QString& text) {
         // The list shows both texts in one row, under the labels the window gives them.
         return QStringList{"R - 1\nRequirement: " + text +
                            "\nBusiness Performance Requirement: " + text};
     },
     2},
    {"resource_requirement_dialog",
     [](AppWindow& app) {
         const int p = AppWindow::project_id("Pump");
         // A business requirement is inserted directly, to be chosen first on the performance tab.
         Fixture::insert("INSERT INTO bus_requirement (requirement, mechanism, id_component, "
                         "id_project, performance_req) VALUES ('Keep cost low', '', ?, ?, '')",
                         {pump_controller(), p});
         enter_performance_tab(app, 2);
         click_row(app.ui().listwidget_bus_pef_requirement, 0);
         // The resource row at index DB_ID_MEMORY - 1 is the one the expected row names "Memory".
         click_row(app.ui().listwidget_bus_pef_resource, Constant::DB_ID_MEMORY - 1);
     },
     [](AppWindow& app, const QString& text) {
         app.modal.fill({{"requirement", text}});
         QTest::mouseClick(app.ui().button_bus_pef_add, Qt::LeftButton);
     },
     "SELECT requirement FROM pef_bus_res_requirement",
     [](AppWindow& app) {
         QListWidget* list = app.ui().listwidget_bus_pef_res_requirement;
         return QStringList{list->count() ? list->item(0)->text() : QString()};
     },
     [](const QString& text) { return QStringList{"R - 1, name: Memory\nRequirement: " + text}; }},
    {"controller_level_requirement_dialog",
     [](AppWindow& app) {
         pump_controller();
         enter_performance_tab(app, 3);
         // The same index picks Memory in the conflict page's combo box.
         app.ui().combobox_conflict_resource_performance->setCurrentIndex(Constant::DB_ID_MEMORY -
                                                                          1);
     },
     [](AppWindow& app, const QString& text) {
         app.modal.fill({{"requirement", text}});
         QTest::mouseClick(app.ui().button_conflict_res_create, Qt::LeftButton);
     },
     "SELECT requirement FROM pef_res_requirement",
     [](AppWindow& app) {
         QListWidget* list = app.ui().listwidget_conflict_resource_requirement;
         return QStringList{list->count() ? list->item(0)->text() : QString()};
     },
     [](const QString& text) { return QStringList{"RQ-1. Memory resource: " + text}; }},
};

// Lets gtest show a row by its name instead of by its bytes.
void PrintTo(const Editor& e, std::ostream* os)
{
    *os << e.name;
}

void PrintTo(const Hostile& h, std::ostream* os)
{
    *os << h.name;
}

// Each test gets one editor and one hostile text.
class HostileText : public ::testing::TestWithParam<std::tuple<Editor, Hostile>> {};

TEST_P(HostileText, IsStoredAndShownAsPasted)
{
    // Each test runs in a new window holding the project "Pump".
    const auto& [editor, hostile] = GetParam();
    AppWindow app({"Pump"});
    editor.prepare(app);
    // Cleared after prepare, so that only what the save prints is checked, and it must print
    // nothing.
    app.out.clear();

    editor.save(app, hostile.text);

    EXPECT_TRUE(app.out.isEmpty()) << app.out.join('\n').toStdString();
    QStringList stored_fields;
    // The expected stored row. For causal_factor_dialog with blanks_around it is "padded|padded|
    // \t padded \t ".
    for (int i = 0; i < editor.fields; ++i)
        stored_fields << (editor.stored_as.empty() ? hostile.text
                                                   : editor.stored_as.at(i)(hostile.text));
    const QStringList stored = RawDb::rows(editor.stored);
    ASSERT_EQ(stored.size(), 1);
    // Compared as whole texts: '|' joins the fields and no hostile text holds one.
    EXPECT_TRUE(stored.first() == stored_fields.join('|'))
        << "stored " << stored.first().size() << " characters, expected "
        << stored_fields.join('|').size();
    // What the window shows must equal the editor's formatting of the pasted text.
    EXPECT_TRUE(editor.shown(app) == editor.expected_shown(hostile.text));
}

// 16 editors times 8 texts gives 128 tests.
INSTANTIATE_TEST_SUITE_P(Editors, HostileText,
                         ::testing::Combine(::testing::ValuesIn(kEditors),
                                            ::testing::ValuesIn(kTexts)),
                         [](const auto& info) {
                             // Names such as "goal_list_editor_nul", the editor's name followed by
                             // the text's.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
