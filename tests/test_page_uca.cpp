// The "Unsafe Control Actions" page driven through its real widgets: the
// controller and control-action choice, the rule editor built at run time,
// "Save Rule", clicks on the cells of the context table with their boxes and
// the hazard picker, the lists, deletes, descriptions and warnings; what the
// page shows is checked against what the database holds.
#include "app.h"
#include "pages/hazard_analysis/unsafe_control_actions.h"
#include "Database/safety/DB_Hazards.h"
#include "Database/safety/DB_UCA.h"
#include "support/AppWindow.h"
#include "support/Fixture.h"
#include "support/RawDb.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The seven UCA types in the order of the type combo and of the table columns after A and B. The
// stored type id is the row plus one: row 3, "not provided", is stored as 4, and row 4,
// "provided", is stored as 5.
const QStringList kTypes = {"provided in wrong order",
                            "provided too early",
                            "provided too late",
                            "not provided",
                            "provided",
                            "applied too long",
                            "stopped too soon"};
// Type columns after the two value columns A and B.
constexpr int kNotProvided = 2 + 3;
// Column 6 holds "provided" (kTypes[4] after the two value columns) and column 5 holds "not
// provided". A cell in column c stores type c - 1, so a click in column 6 stores type 5.
constexpr int kProvided = 2 + 4;
// A cell counts as painted when its background equals this colour. In these tests that happens
// only where a not-hazardous mark shares a cell with a hazardous UCA.
const QColor kProblem(0xef, 0xc6, 0xc6);

using Widgets::texts;

// n times the same text.
QStringList same(int n, const QString& text)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << text;
    return out;
}

// Gives the combo's item texts in order, so they can be compared with a whole QStringList.
QStringList items(const QComboBox* combo)
{
    return Widgets::texts(combo);
}

using Widgets::click_row;

// The door of a lift: the controller "Door controller" with two control
// actions and the variables A (a1, a2), B (b1, b2, b3) and C (no value); a
// controller "Lift" without control actions; an external controller left out
// of the page; the hazards H-1 and H-2.
struct Door {
    // Project P holds the whole door setup. Project Q gets nothing, so choosing it empties the
    // page. The members initialise in declaration order, so each id here can use the ids declared
    // above it, such as project, controller or a; reordering them would pass ids that are not yet
    // set.
    AppWindow app{{"P", "Q"}};
    Ui_MainWindow& ui = app.ui();
    int project = AppWindow::project_id("P");
    int controller = Fixture::controller(project, "Door controller");
    int lift = Fixture::controller(project, "Lift");
    // With the extra argument 1, the entry test expects Remote to be absent from the controller
    // combo, which lists only Door controller and Lift.
    int remote = Fixture::controller(project, "Remote", 1);
    int open = Fixture::action(controller, "Open door", project);
    int close = Fixture::action(controller, "Close door", project);
    int a = Fixture::variable(controller, "A", project);
    int a1 = Fixture::value(a, "a1");
    int a2 = Fixture::value(a, "a2");
    int b = Fixture::variable(controller, "B", project);
    int b1 = Fixture::value(b, "b1");
    int b2 = Fixture::value(b, "b2");
    int b3 = Fixture::value(b, "b3");
    // C gets no value. The editor still gives it a group holding only "Any", but it adds no column
    // and no factor to the table.
    int c = Fixture::variable(controller, "C", project);
    // The list shows the number and title as "H-1: Fire" and "H-2: Crush". Rows 0 and 1 of the
    // hazard list are H-1 and H-2.
    int h1 = Fixture::hazard(project, 1, "Fire");
    int h2 = Fixture::hazard(project, 2, "Crush");

    // Lift has no control actions and one variable without values. When Lift is chosen, the editor
    // shows a "Height" group and the table stays empty.
    Door() { Fixture::variable(lift, "Height", project); }

    // Enters the page (again): every cache, list and the table are reloaded.
    void enter()
    {
        // The index is set to 0 and then to 2 so the current index always changes. Setting a
        // QTabWidget to the index it already has emits no change, so the page would not reload.
        ui.tabWidget_safety->setCurrentIndex(0);
        ui.tabWidget_safety->setCurrentIndex(2);
    }

    QTableWidget* table() { return ui.tablewidget_third_context; }
    // The editor widget is rebuilt whenever the choice changes, and the old one is deleted. For
    // that reason these lookups search it again on each call instead of keeping pointers.
    QWidget* editor() { return ui.scrollArea_4->widget(); }
    QComboBox* type_combo() { return editor()->findChild<QComboBox*>("combobox_third_uca_type"); }
    QList<QComboBox*> variable_combos()
    {
        return editor()->findChildren<QComboBox*>("combobox_third_variable");
    }
    QListWidget* hazards() { return editor()->findChild<QListWidget*>("listwidget_third_hazard"); }
    // Gives the titles of every group box under root, in the order findChildren yields them.
    QStringList group_titles(QWidget* root)
    {
        QStringList out;
        for (const QGroupBox* box : root->findChildren<QGroupBox*>())
            out << box->title();
        return out;
    }
    // Gives the texts of all labels in the warnings area. The group's own "Warnings" title is not
    // among them, since the entry test expects an empty list there.
    QStringList warnings()
    {
        QStringList out;
        for (const QLabel* label : ui.scrollarea_third_warnings->widget()->findChildren<QLabel*>())
            out << label->text();
        return out;
    }

    // A rule from the editor: the type, a value row per variable (0: "Any"), the hazard rows.
    void save_rule(int type_row, const std::vector<int>& values,
                   const std::vector<int>& hazard_rows)
    {
        // Entry values[i] is the row chosen in the i-th variable combo, where 0 is "Any". Combos
        // beyond the vector keep their current choice. For example, save_rule(4, {0, 0}, {0})
        // stores "provided" with A and B at Any, C untouched, and H-1.
        type_combo()->setCurrentIndex(type_row);
        const QList<QComboBox*> combos = variable_combos();
        for (std::size_t i = 0; i < values.size(); ++i)
            combos.at(static_cast<int>(i))->setCurrentIndex(values[i]);
        // The editor keeps its choices after a save, so the old hazard picks are cleared first.
        // Otherwise they would be added to the rows clicked below.
        for (QListWidgetItem* item : hazards()->selectedItems())
            item->setSelected(false);
        for (int row : hazard_rows)
            click_row(hazards(), row);
        QTest::mouseClick(ui.button_third_save_uca, Qt::LeftButton);
    }

    void click_cell(int row, int column)
    {
        // ASSERT_NE inside a void helper returns from this helper only. The calling test then
        // continues without the click.
        QTableWidgetItem* item = table()->item(row, column);
        ASSERT_NE(item, nullptr) << "no cell " << row << "," << column;
        // The cell is scrolled into view first, because visualItemRect of a cell outside the
        // viewport gives a point the click would not reach.
        table()->scrollToItem(item);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table()->visualItemRect(item).center());
    }

    QStringList column_texts(int column)
    {
        QStringList out;
        // The page fills every cell, including empty type cells, so item() is not null here.
        for (int row = 0; row < table()->rowCount(); ++row)
            out << table()->item(row, column)->text();
        return out;
    }

    bool painted(int row, int column)
    {
        return table()->item(row, column)->background() == kProblem;
    }

    QStringList stored_ucas()
    {
        // Each stored UCA becomes "controller|type|action|origin|hazardous", in insertion order.
        // row() below builds the same shape for expectations.
        return RawDb::rows("SELECT id_controller, id_uca_type, id_control_action, uca_origin, "
                           "is_hazardous FROM saf_uca ORDER BY id");
    }
};

QString row(int a, int b, int c, const char* origin, int hazardous)
{
    // For example, row(d.controller, 4, d.open, "rule", 1) is a hazardous "not provided" rule on
    // Open door.
    return QString("%1|%2|%3|%4|%5").arg(a).arg(b).arg(c).arg(origin).arg(hazardous);
}

}  // namespace

// ---------------------------------------------------------------------------
// Entering the page and choosing

TEST(UcaPageEntry, AnalysedControllersRuleEditorAndTheTableOfEveryCombination)
{
    Door d;
    d.enter();
    // Lift is listed even though it has no control actions, while Remote is left out.
    EXPECT_EQ(items(d.ui.combobox_third_controller), QStringList({"Door controller", "Lift"}));
    EXPECT_EQ(items(d.ui.combobox_third_control_action), QStringList({"Open door", "Close door"}));
    EXPECT_TRUE(d.ui.combobox_third_control_action->isEnabled());

    // There is one group per variable in creation order, placed between "UCA Type" and "Hazards".
    // C is included even without values.
    EXPECT_EQ(d.group_titles(d.editor()), QStringList({"UCA Type", "A", "B", "C", "Hazards"}));
    EXPECT_EQ(items(d.type_combo()), kTypes);
    EXPECT_EQ(d.type_combo()->currentText(), "provided in wrong order");
    const QList<QComboBox*> combos = d.variable_combos();
    ASSERT_EQ(combos.size(), 3);
    EXPECT_EQ(items(combos[0]), QStringList({"Any", "a1", "a2"}));
    EXPECT_EQ(items(combos[1]), QStringList({"Any", "b1", "b2", "b3"}));
    EXPECT_EQ(items(combos[2]), QStringList({"Any"}));
    EXPECT_EQ(texts(d.hazards()), QStringList({"H-1: Fire", "H-2: Crush"}));
    EXPECT_TRUE(d.hazards()->selectedItems().isEmpty());
    // The editor is expected to give the hazard list a minimum width of at least 600.
    EXPECT_GE(d.hazards()->minimumWidth(), 600);

    // C has no value and no column; the first variable varies slowest.
    QTableWidget* t = d.table();
    // The rows are the product of the value counts, 2 for A times 3 for B, which gives 6. C adds
    // no factor; a factor of 0 would empty the table. The columns are 2 value columns plus 7
    // types, which gives 9.
    ASSERT_EQ(t->rowCount(), 6);
    ASSERT_EQ(t->columnCount(), 9);
    QStringList headers;
    for (int col = 0; col < 9; ++col)
        headers << t->horizontalHeaderItem(col)->text();
    EXPECT_EQ(headers, QStringList({"A", "B"}) + kTypes);
    // With A varying slowest, row r has A at index r / 3 and B at index r % 3. For example, row 4
    // is a2, b2.
    EXPECT_EQ(d.column_texts(0), QStringList({"a1", "a1", "a1", "a2", "a2", "a2"}));
    EXPECT_EQ(d.column_texts(1), QStringList({"b1", "b2", "b3", "b1", "b2", "b3"}));
    for (int col = 2; col < 9; ++col)
        EXPECT_EQ(d.column_texts(col), same(6, ""));
    // The cells cannot be edited; clicks go to the page's own dialogs instead.
    EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);

    EXPECT_EQ(d.group_titles(d.ui.scrollarea_third_warnings->widget()), QStringList{"Warnings"});
    EXPECT_TRUE(d.warnings().isEmpty());
    EXPECT_TRUE(d.app.modal.seen.empty());
}

// The warnings of one control action go when another is chosen, also when
// the new controller has no control action at all.
TEST(UcaPageEntry, ControllerWithoutActionsAndProjectWithoutControllers)
{
    Door d;
    // This stores a UCA without context or hazards. It is listed as "not provided ... in any
    // context" with no hazard tags, and it raises the "(hazards)" warning.
    Fixture::uca(d.controller, d.open);  // a rule UCA without hazards
    d.enter();
    EXPECT_EQ(texts(d.ui.listwidget_third_uca_rule),
              QStringList{"UCA_R-1 --> Door controller not provided Open door in any context."});
    EXPECT_EQ(d.warnings(), QStringList{"UCA_R-1 (hazards)"});

    // Rebuilt, not stacked: the previous editor and group are gone.
    const QPointer<QWidget> old_editor = d.editor();
    const QPointer<QGroupBox> old_group = d.app.w().uca_page->warnings;
    ASSERT_TRUE(old_group);
    d.ui.combobox_third_control_action->setCurrentIndex(1);
    EXPECT_TRUE(d.warnings().isEmpty());
    EXPECT_TRUE(old_editor.isNull());
    EXPECT_TRUE(old_group.isNull());
    // After the rebuild there is exactly one group, so the rebuilt groups do not pile up.
    EXPECT_EQ(d.ui.scrollarea_third_warnings->widget()->findChildren<QGroupBox*>().size(), 1);
    // Going back to Open door brings the warning back, so the warnings are worked out again on
    // each change.
    d.ui.combobox_third_control_action->setCurrentIndex(0);
    EXPECT_EQ(d.warnings(), QStringList{"UCA_R-1 (hazards)"});

    // With Lift chosen, the action combo is empty but stays enabled, and the lists, table and
    // warnings are emptied.
    d.ui.combobox_third_controller->setCurrentIndex(1);
    EXPECT_EQ(d.ui.combobox_third_control_action->count(), 0);
    EXPECT_TRUE(d.ui.combobox_third_control_action->isEnabled());
    EXPECT_EQ(d.ui.listwidget_third_uca_rule->count(), 0);
    EXPECT_EQ(d.table()->rowCount(), 0);
    EXPECT_EQ(d.table()->columnCount(), 0);
    EXPECT_TRUE(d.warnings().isEmpty());
    EXPECT_EQ(d.group_titles(d.editor()), QStringList({"UCA Type", "Height", "Hazards"}));

    // Project Q has no controllers. Only in this case is the action combo disabled and the editor
    // left without groups.
    d.ui.combobox_projects->setCurrentIndex(d.ui.combobox_projects->findText("Q"));
    EXPECT_EQ(d.ui.combobox_third_controller->count(), 0);
    EXPECT_EQ(d.ui.combobox_third_control_action->count(), 0);
    EXPECT_FALSE(d.ui.combobox_third_control_action->isEnabled());
    EXPECT_TRUE(d.group_titles(d.editor()).isEmpty());
    EXPECT_EQ(d.table()->columnCount(), 0);
    EXPECT_TRUE(d.warnings().isEmpty());
}

// ---------------------------------------------------------------------------
// Save Rule

TEST(UcaRule, SavedWithTheChoicesAndMarksTheRowsItCovers)
{
    Door d;
    d.enter();
    // Hazards picked H-2 first: stored in display order all the same.
    d.type_combo()->setCurrentIndex(3);
    d.variable_combos()[0]->setCurrentIndex(1);
    // H-2 is clicked before H-1, but the hazard rows come out in list order, h1 and then h2.
    click_row(d.hazards(), 1);
    click_row(d.hazards(), 0);
    QTest::mouseClick(d.ui.button_third_save_uca, Qt::LeftButton);

    ASSERT_EQ(d.app.modal.titles(), QStringList{"Success"});
    EXPECT_EQ(d.app.modal.seen[0].text, "UCA created!");
    EXPECT_EQ(d.stored_ucas(), QStringList{row(d.controller, 4, d.open, "rule", 1)});
    // Only A gets a context row. Variables left at "Any" store nothing.
    EXPECT_EQ(RawDb::rows("SELECT id_variable, id_value FROM saf_uca_context ORDER BY id"),
              QStringList{QString("%1|%2").arg(d.a).arg(d.a1)});
    EXPECT_EQ(RawDb::rows("SELECT id_hazard FROM saf_uca_hazard ORDER BY id"),
              QStringList({QString::number(d.h1), QString::number(d.h2)}));
    EXPECT_EQ(texts(d.ui.listwidget_third_uca_rule),
              QStringList{"UCA_R-1 --> Door controller not provided Open door when A is a1. "
                          "[H-1][H-2]"});
    // The rule covers rows 0 to 2, where A is a1, in the "not provided" column. Each mark is
    // prefixed with a space.
    EXPECT_EQ(d.column_texts(kNotProvided), QStringList({" UR-1", " UR-1", " UR-1", "", "", ""}));

    // The editor keeps its choices: the same rule again is a second UCA.
    EXPECT_EQ(d.type_combo()->currentText(), "not provided");
    EXPECT_EQ(d.variable_combos()[0]->currentText(), "a1");
    EXPECT_EQ(d.hazards()->selectedItems().size(), 2);
    // Saving the unchanged editor again stores a second UCA. The marks then add up in each covered
    // cell, giving " UR-1 UR-2".
    QTest::mouseClick(d.ui.button_third_save_uca, Qt::LeftButton);
    EXPECT_EQ(d.ui.listwidget_third_uca_rule->count(), 2);
    EXPECT_EQ(d.column_texts(kNotProvided),
              QStringList({" UR-1 UR-2", " UR-1 UR-2", " UR-1 UR-2", "", "", ""}));

    // Every variable at "Any": any context, every row.
    d.save_rule(4, {0, 0}, {0});
    EXPECT_EQ(texts(d.ui.listwidget_third_uca_rule).last(),
              "UCA_R-3 --> Door controller provided Open door in any context.[H-1]");
    EXPECT_EQ(d.column_texts(kProvided), same(6, " UR-3"));
}

// Each value names one reason "Save Rule" is refused. NothingSelected needs no setup, because no
// hazard is selected after entry.
enum class Setup { NoController, NoControlAction, NothingSelected, NoHazardInProject };

struct RefusalCase {
    const char* name;
    Setup setup;
    const char* title;
    const char* message;
};

// The case's name becomes the test name through the lambda passed to INSTANTIATE_TEST_SUITE_P.
class UcaRuleRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(UcaRuleRefusal, StopsWithItsBoxAndStoresNothing)
{
    const RefusalCase& c = GetParam();
    Door d;
    // The hazards are deleted before entering, so the hazard list is built empty.
    if (c.setup == Setup::NoHazardInProject)
        RawDb::exec("DELETE FROM hazards");
    d.enter();
    if (c.setup == Setup::NoController)
        d.ui.combobox_projects->setCurrentIndex(d.ui.combobox_projects->findText("Q"));
    if (c.setup == Setup::NoControlAction)
        d.ui.combobox_third_controller->setCurrentIndex(1);
    if (c.setup == Setup::NoHazardInProject) {
        EXPECT_EQ(d.hazards()->count(), 0);
    }

    QTest::mouseClick(d.ui.button_third_save_uca, Qt::LeftButton);
    // NoControlAction also has no hazard selected, and NoController has no action either. Their
    // expected messages show that the controller is checked before the action, and the action
    // before the hazards.
    ASSERT_EQ(d.app.modal.seen.size(), 1u);
    EXPECT_EQ(d.app.modal.seen[0].title, c.title);
    EXPECT_EQ(d.app.modal.seen[0].text, c.message);
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM saf_uca"), "0");
}

// The generator lambda names each case by name, because gtest names may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    SaveRule, UcaRuleRefusal,
    ::testing::Values(RefusalCase{"NoController", Setup::NoController, "No controller selected",
                                  "Select the controller"},
                      RefusalCase{"NoControlAction", Setup::NoControlAction,
                                  "No control action selected", "Select the control action"},
                      RefusalCase{"NothingSelected", Setup::NothingSelected, "No hazard selected",
                                  "Select at least one Hazard"},
                      RefusalCase{"NoHazardInProject", Setup::NoHazardInProject,
                                  "No hazard selected", "Select at least one Hazard"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Cells of the context table

TEST(UcaCells, HazardousCellRuleTakesTheWholeRowAndTheHazardsPicked)
{
    Door d;
    d.enter();
    QStringList picker_rows;
    QString picker_title;
    // The callback receives the open dialog. It records the picker's title and rows and checks
    // that no hazard starts out selected.
    d.app.modal.look_at_dialog = [&](QDialog& dialog) {
        picker_title = dialog.windowTitle();
        picker_rows = texts(dialog.findChild<QListWidget*>("hazards"));
        EXPECT_TRUE(dialog.findChild<QListWidget*>("hazards")->selectedItems().isEmpty());
    };
    // The first box gets "Hazardous cell rule", and the picker's "hazards" field gets "1". Since
    // only h2 is then stored, this picks row 1, H-2.
    d.app.modal.answer("Hazardous cell rule").fill({{"hazards", "1"}});
    // Row 1 is A a1, B b2, and the "provided" column stores type 5.
    d.click_cell(1, kProvided);

    // Only two requests appear, the box and the picker, so a cell UCA shows no "Success" box.
    ASSERT_EQ(d.app.modal.seen.size(), 2u);
    const Modal::Request& box = d.app.modal.seen[0];
    EXPECT_EQ(box.title, "Rule creation");
    EXPECT_EQ(box.text, "Do you want to create a rule for this cell?");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons,
              QStringList({"Hazardous cell rule", "NOT hazardous cell rule", "Cancel"}));
    EXPECT_EQ(picker_title, "Create new UCA by the cell");
    EXPECT_EQ(picker_rows, QStringList({"H-1: Fire", "H-2: Crush"}));

    EXPECT_EQ(d.stored_ucas(), QStringList{row(d.controller, 5, d.open, "cell", 1)});
    // Unlike a rule, a cell UCA stores a context row for every value column of its row, in column
    // order.
    EXPECT_EQ(
        RawDb::rows("SELECT id_variable, id_value FROM saf_uca_context ORDER BY id"),
        QStringList({QString("%1|%2").arg(d.a).arg(d.a1), QString("%1|%2").arg(d.b).arg(d.b2)}));
    EXPECT_EQ(RawDb::rows("SELECT id_hazard FROM saf_uca_hazard"),
              QStringList{QString::number(d.h2)});
    EXPECT_EQ(
        texts(d.ui.listwidget_third_uca_cell),
        QStringList{"UCA_C-1 --> Door controller provided Open door when A is a1, B is b2. [H-2]"});
    EXPECT_EQ(d.column_texts(kProvided), QStringList({"", " UC-1", "", "", "", ""}));

    // A cell already covered by a UCA, and a value cell, take no click.
    d.click_cell(1, kProvided);
    d.click_cell(1, 0);
    EXPECT_EQ(d.app.modal.seen.size(), 2u);
}

// Field titles lists every dialog title expected, in order.
struct PickerCase {
    const char* name;
    const char* first;          // the button of "Rule creation"
    const char* picker_button;  // "" when no picker opens
    std::vector<const char*> titles;
};

class UcaCellDeclined : public ::testing::TestWithParam<PickerCase> {};

TEST_P(UcaCellDeclined, StoresNothing)
{
    const PickerCase& c = GetParam();
    Door d;
    d.enter();
    // The answers are queued in the order the dialogs open. The picker answer is queued only when
    // a picker is expected.
    d.app.modal.answer(c.first);
    if (*c.picker_button)
        d.app.modal.answer(c.picker_button);
    // Row 0 is a1, b1, in the "not provided" column. With "OK" and nothing picked, a third box,
    // "No hazard selected", follows.
    d.click_cell(0, kNotProvided);
    QStringList titles;
    for (const char* t : c.titles)
        titles << t;
    EXPECT_EQ(d.app.modal.titles(), titles);
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM saf_uca"), "0");
    EXPECT_EQ(d.column_texts(kNotProvided), same(6, ""));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, UcaCellDeclined,
    ::testing::Values(PickerCase{"CancelInTheBox", "Cancel", "", {"Rule creation"}},
                      PickerCase{"CancelInThePicker",
                                 "Hazardous cell rule",
                                 "Cancel",
                                 {"Rule creation", "Create new UCA by the cell"}},
                      PickerCase{
                          "NoHazardPicked",
                          "Hazardous cell rule",
                          "OK",
                          {"Rule creation", "Create new UCA by the cell", "No hazard selected"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UcaCells, NotHazardousMarkPaintedUnderARuleAndRemovedByItsCell)
{
    Door d;
    d.enter();
    d.app.modal.answer("NOT hazardous cell rule");
    // Row 2 is a1, b3. The cell is stored with hazardous 0 and no hazards, and is listed among the
    // safe entries.
    d.click_cell(2, kProvided);
    EXPECT_EQ(d.stored_ucas(), QStringList{row(d.controller, 5, d.open, "cell", 0)});
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM saf_uca_hazard"), "0");
    EXPECT_EQ(texts(d.ui.listwidget_third_uca_safe),
              QStringList{"NH-1 - Door controller provided Open door when A is a1, B is b3. "});
    // The not-hazardous mark reads " NH 1", with no dash. Alone in its cell it is not painted.
    EXPECT_EQ(d.column_texts(kProvided), QStringList({"", "", " NH 1", "", "", ""}));
    EXPECT_FALSE(d.painted(2, kProvided));
    EXPECT_EQ(d.app.modal.titles(), QStringList{"Rule creation"});  // no success box

    // "OK" answers the "Success" box that save_rule raises.
    d.app.modal.answer("OK");
    d.save_rule(4, {0, 0}, {0});
    EXPECT_EQ(d.column_texts(kProvided),
              QStringList({" UR-1", " UR-1", " NH 1 UR-1", " UR-1", " UR-1", " UR-1"}));
    // The rule covers every row, but only row 2 also holds the not-hazardous mark, so only that
    // cell is painted.
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(d.painted(r, kProvided), r == 2) << r;

    // The index of the next request, so the question can be read whatever came before it.
    const int before = static_cast<int>(d.app.modal.seen.size());
    d.app.modal.answer("No");
    d.click_cell(2, kProvided);
    const Modal::Request& ask = d.app.modal.seen.at(static_cast<std::size_t>(before));
    EXPECT_EQ(ask.title, "Delete Not Hazardous Cell");
    // The text counts rows from 1, so index 2 is "row 3", and it names the column by its type.
    EXPECT_EQ(ask.text,
              "Do you want to remove the Not Hazardous marking from cell at row 3 and column "
              "provided?");
    EXPECT_EQ(ask.icon, QMessageBox::Question);
    EXPECT_EQ(ask.buttons, QStringList({"Yes", "No"}));
    // Answering "No" keeps the mark.
    EXPECT_EQ(d.ui.listwidget_third_uca_safe->count(), 1);

    d.app.modal.answer("Yes");
    d.click_cell(2, kProvided);
    EXPECT_EQ(d.ui.listwidget_third_uca_safe->count(), 0);
    // Only the rule is left, and the paint goes with the mark.
    EXPECT_EQ(d.stored_ucas(), QStringList{row(d.controller, 5, d.open, "rule", 1)});
    EXPECT_EQ(d.column_texts(kProvided), same(6, " UR-1"));
    EXPECT_FALSE(d.painted(2, kProvided));
}

// A failing store is told to the analyst and leaves no part of the entry.
class UcaStoreFailure : public ::testing::TestWithParam<const char*> {};

TEST_P(UcaStoreFailure, CannotSaveNowAndNothingStored)
{
    const QString flow = GetParam();
    Door d;
    d.enter();
    // The trigger makes every insert into saf_uca_context fail. Each flow stores at least one
    // context value, so it reaches the trigger: the rule sets A to a1, and the cells carry A and
    // B.
    RawDb::exec("CREATE TRIGGER refuse BEFORE INSERT ON saf_uca_context "
                "BEGIN SELECT RAISE(ABORT, 'context refused'); END");
    if (flow == "Rule") {
        // This saves "provided in wrong order" with A at a1 and H-1.
        d.save_rule(0, {1, 0}, {0});
    } else if (flow == "HazardousCell") {
        d.app.modal.answer("Hazardous cell rule").fill({{"hazards", "0"}});
        d.click_cell(0, kProvided);
    } else {
        d.app.modal.answer("NOT hazardous cell rule");
        d.click_cell(0, kProvided);
    }
    ASSERT_FALSE(d.app.modal.seen.empty());
    EXPECT_EQ(d.app.modal.seen.back().title, "Error");
    EXPECT_EQ(d.app.modal.seen.back().text, "Cannot save UCA now, try again!");
    // The error text from the database appears in the app's captured output.
    EXPECT_TRUE(d.app.out.join('\n').contains("context refused"));
    // Neither saf_uca nor saf_uca_hazard keeps a row, so the failed context insert leaves no part
    // of the entry.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM saf_uca"), "0");
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM saf_uca_hazard"), "0");
}

INSTANTIATE_TEST_SUITE_P(Flows, UcaStoreFailure,
                         ::testing::Values("Rule", "HazardousCell", "NotHazardousCell"));

// ---------------------------------------------------------------------------
// What deletes elsewhere leave behind

TEST(UcaSentences, AfterAValueAVariableOrAHazardIsDeleted)
{
    Door d;
    // This UCA has no context and H-1 only, so once H-1 is deleted it has no hazard at all.
    const int any = Fixture::uca(d.controller, d.open);
    Fixture::uca_hazard(any, d.h1);
    // This UCA has A at a1, B at b1, and both hazards. Deleting b1 below leaves it naming a gone
    // value.
    const int both = Fixture::uca(d.controller, d.open);
    Fixture::uca_context(both, d.a, d.a1);
    Fixture::uca_context(both, d.b, d.b1);
    Fixture::uca_hazard(both, d.h1);
    Fixture::uca_hazard(both, d.h2);
    const int gone = d.c;  // a variable deleted before: no row, no value
    // This stores a hazardous "not provided" cell UCA on C with H-2. C is then deleted.
    DB_UCA::insert_from_cell(d.controller, 4, d.open, {Var_Name_Val("C", "c1", gone, 999999)},
                             {Hazard(d.h2, d.project, 2, "Crush", "", std::nullopt)}, "cell", true);
    // The variable and the value are removed by raw SQL, while H-1 is removed through DB_Hazards.
    RawDb::exec(QString("DELETE FROM variables WHERE id = %1").arg(gone));
    RawDb::exec(QString("DELETE FROM variables_values WHERE id = %1").arg(d.b1));
    DB_Hazards::delete_hazard(Hazard(d.h1, d.project, 1, "Fire", "", std::nullopt));

    d.enter();
    // The gone value shows as VAL_ERR and the gone variable as VAR_ERR. H-2 survives and is listed
    // as H-1 after the delete.
    EXPECT_EQ(texts(d.ui.listwidget_third_uca_rule),
              QStringList({"UCA_R-1 --> Door controller not provided Open door in any context.",
                           "UCA_R-2 --> Door controller not provided Open door when A is a1, "
                           "B is VAL_ERR. [H-1]"}));
    EXPECT_EQ(texts(d.ui.listwidget_third_uca_cell),
              QStringList{"UCA_C-1 --> Door controller not provided Open door when VAR_ERR is "
                          "VAL_ERR. [H-1]"});
    // There is one warning per UCA: a missing hazard is named "(hazards)", and a missing variable
    // or value is named "(variables and values)".
    EXPECT_EQ(d.warnings(), QStringList({"UCA_R-1 (hazards)", "UCA_R-2 (variables and values)",
                                         "UCA-C1 (variables and values)"}));
    // The gone value keeps its UCA out of every row; the gone variable no
    // longer restricts its UCA.
    EXPECT_EQ(d.table()->rowCount(), 4);
    EXPECT_EQ(d.column_texts(kNotProvided), same(4, " UR-1 UC-1"));
}

// ---------------------------------------------------------------------------
// The cap of the table

TEST(UcaCap, SevenVariablesOfFiveValuesDrawNoTableAndSayItOnce)
{
    // Seven variables of five values each give 5^7 = 78125 combinations, more than the 65536-row
    // cap. The page is entered once by switching to tab 2.
    AppWindow app{{"P"}};
    const int project = AppWindow::project_id("P");
    const int controller = Fixture::controller(project, "Big");
    Fixture::action(controller, "Go", project);
    Fixture::hazard(project, 1, "Fire");
    for (int v = 1; v <= 7; ++v) {
        const int id = Fixture::variable(controller, "V" + QString::number(v), project);
        for (int k = 1; k <= 5; ++k)
            Fixture::value(id, QString::number(k));
    }
    Ui_MainWindow& ui = app.ui();
    ui.tabWidget_safety->setCurrentIndex(2);

    // The size box is the only request at entry, and it reports both numbers.
    ASSERT_EQ(app.modal.seen.size(), 1u);
    EXPECT_EQ(app.modal.seen[0].title, "Context table too large");
    EXPECT_EQ(app.modal.seen[0].text,
              "The context variables give 78125 combinations. The context table shows at most "
              "65536 rows, so it is not drawn.");
    EXPECT_EQ(ui.tablewidget_third_context->rowCount(), 0);
    EXPECT_EQ(ui.tablewidget_third_context->columnCount(), 0);
    // The global list_third_context stays empty as well.
    EXPECT_TRUE(list_third_context.empty());

    // The editor is still built with all seven combos, so rules can be saved without the table.
    QWidget* editor = ui.scrollArea_4->widget();
    EXPECT_EQ(editor->findChildren<QComboBox*>("combobox_third_variable").size(), 7);
    click_row(editor->findChild<QListWidget*>("listwidget_third_hazard"), 0);
    QTest::mouseClick(ui.button_third_save_uca, Qt::LeftButton);
    // Saving raises only "Success"; the size box is not shown again, and the table stays empty.
    EXPECT_EQ(app.modal.titles(), QStringList({"Context table too large", "Success"}));
    EXPECT_EQ(ui.listwidget_third_uca_rule->count(), 1);
    EXPECT_EQ(ui.tablewidget_third_context->rowCount(), 0);
}

// ---------------------------------------------------------------------------
// Deletes, numbering, descriptions

struct NothingSelectedCase {
    const char* name;
    // The pointer to member lets one test body click each list's own delete button.
    QPushButton* Ui_MainWindow::*button;
    const char* title;
    const char* message;
};

class UcaDeleteNothingSelected : public ::testing::TestWithParam<NothingSelectedCase> {};

TEST_P(UcaDeleteNothingSelected, TellsAndDeletesNothing)
{
    Door d;
    Fixture::uca(d.controller, d.open);
    d.enter();
    // This clicks with no row selected.
    QTest::mouseClick(d.ui.*GetParam().button, Qt::LeftButton);
    ASSERT_EQ(d.app.modal.seen.size(), 1u);
    EXPECT_EQ(d.app.modal.seen[0].title, GetParam().title);
    EXPECT_EQ(d.app.modal.seen[0].text, GetParam().message);
    // The one stored UCA is still there.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM saf_uca"), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Lists, UcaDeleteNothingSelected,
    ::testing::Values(NothingSelectedCase{"Rule", &Ui_MainWindow::button_third_delete_uca_rule,
                                          "No UCA_R selected", "Select one UCA_R to be deleted"},
                      NothingSelectedCase{"Cell", &Ui_MainWindow::button_third_delete_uca_cell,
                                          "No UCA_C selected", "Select one UCA_C to be deleted"},
                      NothingSelectedCase{"Safe", &Ui_MainWindow::button_third_delete_uca_safe,
                                          "No NH selected", "Select one NH to be deleted"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UcaDeletes, QuestionsNameThePositionAndTheRecommendationsLost)
{
    Door d;
    // Two rule UCAs. Only the second gets the three recommendations.
    const int first = Fixture::uca(d.controller, d.open);
    const int second = Fixture::uca(d.controller, d.open);
    for (int i = 0; i < 3; ++i)
        Fixture::recommendation(d.controller, second, d.project);
    // This stores a hazardous cell of type 2 and a not-hazardous cell of type 3, both without
    // context. The second marks every row of column 4, "provided too late", with " NH 1".
    const int cell = DB_UCA::insert_from_cell(d.controller, 2, d.open, {}, {}, "cell", true);
    DB_UCA::insert_from_cell(d.controller, 3, d.open, {}, {}, "cell", false);
    for (int i = 0; i < 2; ++i)
        Fixture::recommendation(d.controller, cell, d.project);
    d.enter();
    ASSERT_EQ(d.ui.listwidget_third_uca_rule->count(), 2);
    EXPECT_TRUE(texts(d.ui.listwidget_third_uca_rule)[1].startsWith("UCA_R-2 --> "));
    EXPECT_TRUE(texts(d.ui.listwidget_third_uca_cell)[0].startsWith("UCA_C-1 --> "));
    EXPECT_TRUE(texts(d.ui.listwidget_third_uca_safe)[0].startsWith("NH-1 - "));
    EXPECT_EQ(d.column_texts(4), same(6, " NH 1"));

    click_row(d.ui.listwidget_third_uca_rule, 1);
    // Cancel deletes nothing, and all four UCAs stay stored.
    d.app.modal.answer("Cancel");
    QTest::mouseClick(d.ui.button_third_delete_uca_rule, Qt::LeftButton);
    ASSERT_EQ(d.app.modal.seen.size(), 1u);
    EXPECT_EQ(d.app.modal.seen[0].title, "Delete UCA_R?");
    // The line about lost recommendations appears only when there are some. The first rule has
    // none, so its question below is shorter.
    EXPECT_EQ(d.app.modal.seen[0].text,
              "Are you sure that you want delete UCA_R-2?\nIf you delete this UCA_R, you will lost "
              "3 recommendations.\nDo you want to proceed?");
    EXPECT_EQ(d.app.modal.seen[0].buttons, QStringList({"OK", "Cancel"}));
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM saf_uca"), "4");

    // The first goes; the second is UCA_R-1 from now on.
    click_row(d.ui.listwidget_third_uca_rule, 0);
    d.app.modal.answer("OK");
    QTest::mouseClick(d.ui.button_third_delete_uca_rule, Qt::LeftButton);
    EXPECT_EQ(d.app.modal.seen[1].text,
              "Are you sure that you want delete UCA_R-1?\nDo you want to proceed?");
    EXPECT_EQ(RawDb::value(QString("SELECT count(*) FROM saf_uca WHERE id = %1").arg(first)), "0");
    ASSERT_EQ(d.ui.listwidget_third_uca_rule->count(), 1);
    EXPECT_TRUE(d.ui.listwidget_third_uca_rule->item(0)->text().startsWith("UCA_R-1 --> "));
    EXPECT_EQ(d.column_texts(kNotProvided), same(6, " UR-1"));

    click_row(d.ui.listwidget_third_uca_cell, 0);
    d.app.modal.answer("OK");
    QTest::mouseClick(d.ui.button_third_delete_uca_cell, Qt::LeftButton);
    EXPECT_EQ(d.app.modal.seen[2].title, "Delete UCA_C?");
    EXPECT_EQ(d.app.modal.seen[2].text,
              "Are you sure that you want delete UCA_C-1?\nIf you delete this UCA_C, you will lost "
              "2 recommendations.\nDo you want to proceed?");
    // Three recommendations are left, the second rule's three; the cell's two went with it.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM saf_loss_scenario_req"), "3");

    click_row(d.ui.listwidget_third_uca_safe, 0);
    d.app.modal.answer("OK");
    QTest::mouseClick(d.ui.button_third_delete_uca_safe, Qt::LeftButton);
    EXPECT_EQ(d.app.modal.seen[3].title, "Delete NH?");
    EXPECT_EQ(d.app.modal.seen[3].text,
              "Are you sure that you want delete NH-1?\nDo you want to proceed?");
    // Only the second rule UCA is left.
    EXPECT_EQ(RawDb::rows("SELECT id FROM saf_uca"), QStringList{QString::number(second)});
    EXPECT_EQ(d.column_texts(4), same(6, ""));
}

TEST(UcaDescriptions, ShownOnSelectionChangedThroughTheDialog)
{
    // Member pointers pick the list, description label and change button of each kind: rule,
    // hazardous cell and safe.
    struct Kind {
        const char* origin;
        int hazardous;
        QListWidget* Ui_MainWindow::*list;
        QLabel* Ui_MainWindow::*label;
        QPushButton* Ui_MainWindow::*button;
    };
    // Each row of kinds sets the origin and hazardous flag stored for its two UCAs, and the list,
    // label and button that show them.
    const Kind kinds[] = {
        {"rule", 1, &Ui_MainWindow::listwidget_third_uca_rule,
         &Ui_MainWindow::label_third_description_rule,
         &Ui_MainWindow::button_third_description_uca_rule},
        {"cell", 1, &Ui_MainWindow::listwidget_third_uca_cell,
         &Ui_MainWindow::label_third_description_cell,
         &Ui_MainWindow::button_third_description_uca_cell},
        {"cell", 0, &Ui_MainWindow::listwidget_third_uca_safe,
         &Ui_MainWindow::label_third_description_safe,
         &Ui_MainWindow::button_third_description_uca_safe},
    };
    for (const Kind& k : kinds) {
        // SCOPED_TRACE labels each failure with its kind, because all three kinds run in one test.
        SCOPED_TRACE(std::string(k.origin) + std::to_string(k.hazardous));
        // Each kind gets a fresh Door, so stored rows and dialogs do not carry over.
        Door d;
        // Row 0 is a UCA without a description. Row 1 has a description containing markup.
        Fixture::insert("INSERT INTO saf_uca (id_controller, id_uca_type, id_control_action, "
                        "uca_origin, is_hazardous) VALUES (?, 1, ?, ?, ?)",
                        {d.controller, d.open, k.origin, k.hazardous});
        const int id = Fixture::insert(
            "INSERT INTO saf_uca (id_controller, id_uca_type, id_control_action, uca_origin, "
            "is_hazardous, description) VALUES (?, 2, ?, ?, ?, '<b>old</b>')",
            {d.controller, d.open, k.origin, k.hazardous});
        d.enter();
        QListWidget* list = d.ui.*k.list;
        QLabel* label = d.ui.*k.label;
        QPushButton* change = d.ui.*k.button;

        // With no row selected, the change button opens nothing.
        QTest::mouseClick(change, Qt::LeftButton);  // no row yet: nothing
        EXPECT_TRUE(d.app.modal.seen.empty());
        click_row(list, 1);
        EXPECT_EQ(label->text(), "<b>old</b>");
        // Plain text format shows the markup literally.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        click_row(list, 0);
        EXPECT_EQ(label->text(), "");  // never described

        click_row(list, 1);
        QString opened_with;
        d.app.modal.look_at_dialog = [&](QDialog& dialog) {
            opened_with = dialog.findChild<QPlainTextEdit*>("description")->toPlainText();
        };
        // The dialog opens with the stored text. Cancel keeps that text even though the field was
        // filled.
        d.app.modal.fill({{"description", "ignored"}}, "Cancel");
        QTest::mouseClick(change, Qt::LeftButton);
        EXPECT_EQ(d.app.modal.seen.back().title, "Change UCA description");
        EXPECT_EQ(opened_with, "<b>old</b>");
        EXPECT_EQ(RawDb::value(QString("SELECT description FROM saf_uca WHERE id = %1").arg(id)),
                  "<b>old</b>");

        d.app.modal.fill({{"description", "new text"}});
        QTest::mouseClick(change, Qt::LeftButton);
        EXPECT_EQ(RawDb::value(QString("SELECT description FROM saf_uca WHERE id = %1").arg(id)),
                  "new text");
        EXPECT_EQ(label->text(), "new text");
        // The row stays selected after a change.
        EXPECT_EQ(list->currentRow(), 1);

        d.app.modal.fill({{"description", ""}});
        QTest::mouseClick(change, Qt::LeftButton);
        // An emptied description is stored as an empty string, not NULL.
        EXPECT_EQ(RawDb::rows(QString("SELECT description IS NULL, description FROM saf_uca "
                                      "WHERE id = %1")
                                  .arg(id)),
                  QStringList{"0|"});
        EXPECT_EQ(label->text(), "");
    }
}
