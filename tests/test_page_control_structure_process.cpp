// The controlled process of "Control Structure" (groups 5°, 10° and 11°)
// driven through the real widgets: saved, given inputs, outputs and
// disturbances, renamed and deleted, with what the database holds read back.
#include "app.h"
#include "support/AppWindow.h"
#include "support/Fixture.h"
#include "support/RawDb.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

using Widgets::texts;

// Clears the field first so earlier text is not kept, then sends real key presses through QTest,
// so the widget sees the text arrive as if a user typed it.
void type(QLineEdit* field, const QString& text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

// Matches the whole stored edited_date text: two digits, slash, two digits, slash, four digits, a
// space, then hours, minutes and seconds. Tests check the date's shape only, never its value.
const QRegularExpression kDateText("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$");

// One column of group 11°, found by its word ("input", "output", "envd").
struct Column {
    QListWidget* list;
    QLineEdit* field;
    QPushButton* add;
    QPushButton* update;
    QPushButton* remove;
    QPushButton* cancel;

    // Each widget is looked up by an object name built from the word. For example, "input" gives
    // "listwidget_controlled_process_input". A missing widget records a failure but lets the test
    // go on.
    Column(AppWindow& app, const QString& word)
    {
        QMainWindow* w = app.window->main_win.get();
        const QString tail = "controlled_process_" + word;
        list = w->findChild<QListWidget*>("listwidget_" + tail);
        field = w->findChild<QLineEdit*>("lineedit_name_" + tail);
        add = w->findChild<QPushButton*>("button_add_" + tail);
        update = w->findChild<QPushButton*>("button_update_" + tail);
        remove = w->findChild<QPushButton*>("button_delete_" + tail);
        cancel = w->findChild<QPushButton*>("button_cancel_" + tail);
        if (!(list && field && add && update && remove && cancel))
            ADD_FAILURE() << "missing a widget of " << word.toStdString();
    }

    // "off", "new", "edition" or "mixed".
    QString state() const
    {
        // Reads the four buttons' enabled flags once and matches them against the known patterns.
        // "off" also needs the list and field disabled and the list empty. "new" is only Add on;
        // "edition" is Update, Delete and Cancel on with Add off. Any other mix is "mixed", which
        // no test expects, so a wrong button set fails the check.
        const bool a = add->isEnabled(), u = update->isEnabled(), d = remove->isEnabled(),
                   c = cancel->isEnabled();
        if (!a && !u && !d && !c && !list->isEnabled() && !field->isEnabled() && !list->count())
            return "off";
        if (list->isEnabled() && field->isEnabled()) {
            if (a && !u && !d && !c)
                return "new";
            if (!a && u && d && c)
                return "edition";
        }
        return "mixed";
    }

    // Goes through the visible field and button, so the column's own add handler reads the typed
    // text. Tests then see the field emptied only when the add succeeded.
    void add_value(const QString& text)
    {
        type(field, text);
        add->click();
    }
};

// Members are built in declaration order, so the window exists before the project id is read and
// before each Column looks up its widgets.
struct Page {
    AppWindow app{{"Plant"}};
    Ui_MainWindow& ui = app.ui();
    const int project = AppWindow::project_id("Plant");
    Column envd{app, "envd"};
    Column input{app, "input"};
    Column output{app, "output"};

    // Selecting tab 0 and then tab 1 makes Qt report a change of tab even when tab 1 was already
    // current. This lets a test re-enter the page after changing the database.
    void enter()
    {
        ui.tabWidget_safety->setCurrentIndex(0);
        ui.tabWidget_safety->setCurrentIndex(1);
    }

    // The process editor's buttons: Save, Edit, Delete, Cancel, each 1 or 0,
    // then the field's flag.
    QString editor() const
    {
        // The editor string has one character per widget, in this order: Save, Edit, Delete,
        // Cancel, name field. For example, "10001" means only Save and the field are on, and
        // "01100" means only Edit and Delete are on.
        QString out;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ui.button_save_controlled_process, ui.button_edit_controlled_process,
                 ui.button_delete_controlled_process, ui.button_cancel_controlled_process,
                 ui.lineedit_name_controlled_process})
            out += w->isEnabled() ? "1" : "0";
        return out;
    }

    // The same Save button both creates a new process and renames an existing one, depending on
    // the editor's current mode.
    void save(const QString& name)
    {
        type(ui.lineedit_name_controlled_process, name);
        ui.button_save_controlled_process->click();
    }
};

// LEFT JOIN keeps a child that has no variable, showing an empty variable name. Tests drop the
// first two rows with mid(2) because those rows have lower ids and were created before the
// process.
const char* const kChildren =
    "SELECT c.id_thing, c.name, v.name FROM components c "
    "LEFT JOIN variables v ON v.id_component = c.id WHERE c.comp_father > 0 ORDER BY c.id";

// ---------------------------------------------------------------------------

TEST(ControlledProcess, WithoutOneOnlySaveIsOnAndTheColumnsAreOff)
{
    Page page;
    page.enter();
    // With no stored process, only Save and the name field are enabled.
    EXPECT_EQ(page.editor(), "10001");
    EXPECT_EQ(page.ui.lineedit_name_controlled_process->text(), "");
    EXPECT_FALSE(page.ui.listwidget_controlled_process_connection->isEnabled());
    for (const Column* column : {&page.envd, &page.input, &page.output})
        EXPECT_EQ(column->state(), "off");
}

TEST(ControlledProcess, SaveCreatesTheProcessWithItsThreeChildrenAndOpensEverything)
{
    Page page;
    // Two other components exist, and they become the two entries of the process's connection
    // combo.
    Fixture::controller(page.project, "Pump");
    Fixture::component(page.project, 4, "Gauge");
    page.enter();
    page.save("Tank");

    // The new process gets id_thing 3 and a NULL edited_date. Its children below use 5, 6 and 10.
    EXPECT_EQ(RawDb::rows("SELECT id_thing, name, edited_date IS NULL FROM components "
                          "WHERE id_thing = 3"),
              QStringList{"3|Tank|1"});
    EXPECT_EQ(RawDb::rows(kChildren).mid(2),
              (QStringList{"5|Tank Input|Input", "6|Tank Output|Output",
                           "10|Tank Environmental_disturbances|Environmental_disturbances"}));
    EXPECT_EQ(page.editor(), "01100");
    EXPECT_EQ(page.ui.lineedit_name_controlled_process->text(), "Tank");
    EXPECT_TRUE(page.ui.listwidget_controlled_process_connection->isEnabled());
    EXPECT_EQ(page.ui.combobox_controlled_process_connection->count(), 2);  // Pump, Gauge
    for (const Column* column : {&page.envd, &page.input, &page.output}) {
        EXPECT_EQ(column->state(), "new");
        EXPECT_EQ(column->list->count(), 0);
    }
    EXPECT_TRUE(page.app.modal.seen.empty());
}

TEST(ControlledProcess, EmptyNameIsRefused)
{
    Page page;
    page.enter();
    page.save("");
    ASSERT_EQ(page.app.modal.seen.size(), 1u);
    EXPECT_EQ(page.app.modal.seen[0].title, "Error on save");
    EXPECT_EQ(page.app.modal.seen[0].text, "Fill the field with description");
    // The refusal happens before any insert, so not even a partial process row is written.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components"), "0");
    EXPECT_EQ(page.editor(), "10001");
}

TEST(ControlledProcess, ValuesGoToTheirOwnChildsVariable)
{
    Page page;
    page.enter();
    page.save("Tank");
    page.input.add_value("water");
    page.input.add_value("water");  // no duplicate check
    page.output.add_value("steam");
    page.envd.add_value("heat");

    EXPECT_EQ(texts(page.input.list), (QStringList{"water", "water"}));
    EXPECT_EQ(texts(page.output.list), QStringList{"steam"});
    EXPECT_EQ(texts(page.envd.list), QStringList{"heat"});
    // Each value is stored under the variable of its own column's child, and a new value's
    // edited_date is NULL.
    EXPECT_EQ(
        RawDb::rows("SELECT v.name, vv.value, vv.edited_date IS NULL FROM variables_values vv "
                    "JOIN variables v ON v.id = vv.id_variable ORDER BY vv.id"),
        (QStringList{"Input|water|1", "Input|water|1", "Output|steam|1",
                     "Environmental_disturbances|heat|1"}));
    for (const Column* column : {&page.envd, &page.input, &page.output}) {
        EXPECT_EQ(column->state(), "new");
        // After each successful add the field is emptied, and the column stays in "new".
        EXPECT_EQ(column->field->text(), "");
    }
}

struct ReloadCase {
    // This name also becomes the generated test's suffix, through the lambda in the instantiation.
    const char* name;
    const char* chosen;  // the column whose row is chosen first
    const char* acted;   // the column that then adds or deletes
    bool add;
    // When this is true, the reload clears the chosen row, so the column returns to "new" with an
    // empty field.
    bool ends_edition;  // the chosen column's edition is over afterwards
};

class ValueReloads : public ::testing::TestWithParam<ReloadCase> {};

// An add or delete in one column reloads the columns that the page names,
// and each reload ends that column's edition.
TEST_P(ValueReloads, EndTheEditionOfTheReloadedColumnsOnly)
{
    const ReloadCase& c = GetParam();
    Page page;
    page.enter();
    page.save("Tank");
    // Every column gets two rows, "a" and "b", so choosing row 0 loads "a" and a delete can target
    // row 1.
    for (Column* column : {&page.envd, &page.input, &page.output}) {
        column->add_value("a");
        column->add_value("b");
    }
    Column chosen(page.app, c.chosen);
    Column acted(page.app, c.acted);
    chosen.list->setCurrentRow(0);
    ASSERT_EQ(chosen.state(), "edition");
    if (c.add) {
        type(acted.field, "c");
        acted.add->click();
    } else {
        acted.list->setCurrentRow(1);
        // The answer is queued before the click because the confirmation dialog opens inside the
        // click.
        page.app.modal.answer("OK");
        acted.remove->click();
    }
    // When there is no reload, the chosen column keeps its selection and still shows "a".
    EXPECT_EQ(chosen.state(), c.ends_edition ? "new" : "edition");
    EXPECT_EQ(chosen.field->text(), c.ends_edition ? "" : "a");
}

// In short: output and disturbance adds reload inputs, while an input add does not reload outputs.
// An input delete reloads outputs, while output and disturbance deletes leave inputs alone.
INSTANTIATE_TEST_SUITE_P(
    Columns, ValueReloads,
    ::testing::Values(ReloadCase{"OutputAddReloadsInputs", "input", "output", true, true},
                      ReloadCase{"DisturbanceAddReloadsInputs", "input", "envd", true, true},
                      ReloadCase{"InputAddLeavesOutputs", "output", "input", true, false},
                      ReloadCase{"InputDeleteReloadsOutputs", "output", "input", false, true},
                      ReloadCase{"OutputDeleteLeavesInputs", "input", "output", false, false},
                      ReloadCase{"DisturbanceDeleteLeavesInputs", "input", "envd", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControlledProcess, UpdateAndDeleteOfAValue)
{
    Page page;
    page.enter();
    page.save("Tank");
    page.output.add_value("steam");
    page.output.add_value("smoke");

    page.output.list->setCurrentRow(0);
    EXPECT_EQ(page.output.field->text(), "steam");
    type(page.output.field, "vapour");
    page.output.update->click();
    EXPECT_EQ(texts(page.output.list), (QStringList{"vapour", "smoke"}));
    // An update stamps edited_date, unlike an add, which leaves it NULL.
    EXPECT_TRUE(kDateText
                    .match(RawDb::value("SELECT edited_date FROM variables_values "
                                        "WHERE value = 'vapour'"))
                    .hasMatch());
    EXPECT_EQ(page.output.state(), "new");
    // A successful update also clears the list selection, not just the button state.
    EXPECT_EQ(page.output.list->currentRow(), -1);

    page.output.list->setCurrentRow(1);
    // Answering Cancel must leave both rows, the database and the edition state unchanged.
    page.app.modal.answer("Cancel");
    page.output.remove->click();
    // Only the Cancel round's dialog is checked. The OK round below opens a second dialog.
    ASSERT_EQ(page.app.modal.seen.size(), 1u);
    EXPECT_EQ(page.app.modal.seen[0].title, "Delete Value?");
    EXPECT_EQ(page.app.modal.seen[0].text, "Are you sure that you want delete value: smoke?");
    EXPECT_EQ(page.output.state(), "edition");
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM variables_values"), "2");

    page.app.modal.answer("OK");
    page.output.remove->click();
    EXPECT_EQ(texts(page.output.list), QStringList{"vapour"});
    EXPECT_EQ(page.output.state(), "new");

    page.output.list->setCurrentRow(0);
    // Cancel drops both the selection and the field text without writing anything.
    page.output.cancel->click();
    EXPECT_EQ(page.output.state(), "new");
    EXPECT_EQ(page.output.list->currentRow(), -1);
    EXPECT_EQ(page.output.field->text(), "");
}

TEST(ControlledProcess, RenameCarriesToTheChildrenAndKeepsVariablesAndValues)
{
    Page page;
    Fixture::controller(page.project, "Pump");
    page.enter();
    page.save("Tank");
    page.input.add_value("water");
    // Choosing the controller makes its panel fill a combo that lists the process, so the rename
    // can be seen there too.
    page.ui.listwidget_controllers->setCurrentRow(0);  // its panel offers the process

    page.ui.button_edit_controlled_process->click();
    // In edit mode Save, Delete, Cancel and the field are on, and Edit is off.
    EXPECT_EQ(page.editor(), "10111");
    page.save("Vessel");

    EXPECT_EQ(RawDb::rows(kChildren).mid(2),
              (QStringList{"5|Vessel Input|Input", "6|Vessel Output|Output",
                           "10|Vessel Environmental_disturbances|Environmental_disturbances"}));
    // The rename stamps edited_date on the process and all three children.
    for (const QString& date :
         RawDb::rows("SELECT edited_date FROM components WHERE id_thing IN (3, 5, 6, 10)"))
        EXPECT_TRUE(kDateText.match(date).hasMatch()) << date.toStdString();
    // The variables and values stay attached to the renamed children.
    EXPECT_EQ(texts(page.input.list), QStringList{"water"});
    EXPECT_EQ(page.editor(), "01100");
    EXPECT_EQ(page.ui.lineedit_name_controlled_process->text(), "Vessel");
    EXPECT_GE(page.ui.combobox_controller_connection->findText("Vessel"), 0);
}

TEST(ControlledProcess, CancelDropsTheTypedName)
{
    Page page;
    page.enter();
    page.save("Tank");
    // A full snapshot taken before editing, so any stray write by Cancel would show up.
    const QStringList before = RawDb::dump();
    page.ui.button_edit_controlled_process->click();
    type(page.ui.lineedit_name_controlled_process, "Vessel");
    page.ui.button_cancel_controlled_process->click();
    EXPECT_EQ(page.ui.lineedit_name_controlled_process->text(), "Tank");
    EXPECT_EQ(page.editor(), "01100");
    EXPECT_EQ(RawDb::dump(), before);
}

// The process and its children are renamed together: a failing child rename
// leaves every name as it was.
TEST(ControlledProcess, RenameThatFailsHalfWayChangesNoName)
{
    Page page;
    page.enter();
    page.save("Tank");
    // This trigger aborts any update of the output child (id_thing 6). The rename therefore fails
    // after the process row may already have changed, and an unchanged dump shows the whole rename
    // was undone.
    RawDb::exec("CREATE TRIGGER no_output_rename BEFORE UPDATE ON components "
                "WHEN NEW.id_thing = 6 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList before = RawDb::dump();

    page.ui.button_edit_controlled_process->click();
    page.save("Vessel");

    EXPECT_EQ(RawDb::dump(), before);
    // The database error text reaches the application's output.
    EXPECT_TRUE(page.app.out.join("\n").contains("refused"));
}

TEST(ControlledProcess, DeleteRemovesItsChildrenValuesAndLinks)
{
    Page page;
    const int pump = Fixture::controller(page.project, "Pump");
    const int motor = Fixture::component(page.project, 2, "Motor");
    page.enter();
    page.save("Tank");
    page.input.add_value("water");
    const int tank = RawDb::value("SELECT id FROM components WHERE id_thing = 3").toInt();
    // The process gets one link out to the controller and one link in from the other component. A
    // variable of the controller is carried on the outgoing link.
    const int from_tank = Fixture::link(tank, pump);
    Fixture::link(motor, tank);
    Fixture::carry_var(from_tank,
                       Fixture::variable(pump, "Level", page.project));  // the controller's own
    // The page is entered again so it reloads with the links created above.
    page.enter();
    page.ui.listwidget_controllers->setCurrentRow(0);
    page.ui.listwidget_actuator->setCurrentRow(0);
    // Selecting the actuator fills its connection combo, which must offer the process before the
    // delete.
    EXPECT_GE(page.ui.combobox_actuator_connection->findText("Tank"), 0);

    // Cancel writes nothing but still loads the editor again.
    page.ui.button_edit_controlled_process->click();
    type(page.ui.lineedit_name_controlled_process, "Typed");
    page.app.modal.answer("Cancel");
    page.ui.button_delete_controlled_process->click();
    ASSERT_EQ(page.app.modal.seen.size(), 1u);
    // The title is compared exactly as the dialog shows it.
    EXPECT_EQ(page.app.modal.seen[0].title, "Delete Controlled Procces?");
    EXPECT_EQ(page.app.modal.seen[0].text, "Are you sure that you want delete: Tank?");
    EXPECT_EQ(page.ui.lineedit_name_controlled_process->text(), "Tank");
    EXPECT_EQ(page.editor(), "01100");

    page.app.modal.answer("OK");
    page.ui.button_delete_controlled_process->click();
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components WHERE id_thing IN (3, 5, 6, 10)"), "0");
    // Only the controller's own variable survives. The process children's variables go with them.
    EXPECT_EQ(RawDb::rows("SELECT name FROM variables"), QStringList{"Level"});
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM variables_values"), "0");
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components_links"), "0");
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components_links_var"), "0");
    EXPECT_EQ(page.editor(), "10001");
    EXPECT_EQ(page.ui.lineedit_name_controlled_process->text(), "");
    EXPECT_FALSE(page.ui.listwidget_controlled_process_connection->isEnabled());
    for (const Column* column : {&page.envd, &page.input, &page.output})
        EXPECT_EQ(column->state(), "off");
    // After the delete, neither connection combo still offers the process.
    EXPECT_EQ(page.ui.combobox_controller_connection->findText("Tank"), -1);
    EXPECT_EQ(page.ui.combobox_actuator_connection->findText("Tank"), -1);
    EXPECT_EQ(texts(page.ui.listwidget_actuator_connection), QStringList{});
}

// A stored process that lacks a child or a variable: its column keeps an
// empty list and stores nothing, and nothing is read past a cache.
TEST(ControlledProcess, MissingChildOrVariableDoesNothing)
{
    Page page;
    // A process is built by hand: its Input child has a variable, its Output child has none, and
    // there is no disturbance child at all.
    const int tank = Fixture::component(page.project, 3, "Tank");
    const int input = Fixture::component(page.project, 5, "Tank Input", tank);
    Fixture::variable(input, "Input", page.project);
    Fixture::component(page.project, 6, "Tank Output", tank);  // no variable
    page.enter();

    EXPECT_EQ(page.input.state(), "new");
    // For both broken columns the add writes nothing, the list stays empty, and the typed text
    // stays in the field.
    for (Column* column : {&page.output, &page.envd}) {
        const QStringList before = RawDb::dump();
        column->add_value("lost");
        EXPECT_EQ(RawDb::dump(), before);
        EXPECT_EQ(column->list->count(), 0);
        EXPECT_EQ(column->field->text(), "lost") << "nothing was stored, the text stays";
    }
    // The handlers are called directly rather than through click(), since a disabled button
    // ignores clicks. The empty output checked below shows they failed quietly.
    page.app.w().on_button_update_controlled_process_output_clicked();
    page.app.w().on_button_delete_controlled_process_envd_clicked();

    // The rename takes the children there are.
    page.ui.button_edit_controlled_process->click();
    page.save("Vessel");
    // Only the two children that exist are renamed, and no error is raised for the missing one.
    EXPECT_EQ(RawDb::rows("SELECT name FROM components ORDER BY id"),
              (QStringList{"Vessel", "Vessel Input", "Vessel Output"}));
    EXPECT_TRUE(page.app.modal.seen.empty());
    EXPECT_TRUE(page.app.out.isEmpty()) << page.app.out.join("\n").toStdString();
}

TEST(ControlledProcess, OnlyTheFirstStoredProcessIsUsed)
{
    Page page;
    Fixture::component(page.project, 3, "First");
    // Two components share id_thing 3. The page loads and renames only the first one by id, and
    // leaves the second untouched.
    Fixture::component(page.project, 3, "Second");
    page.enter();
    EXPECT_EQ(page.ui.lineedit_name_controlled_process->text(), "First");
    page.ui.button_edit_controlled_process->click();
    page.save("Renamed");
    EXPECT_EQ(RawDb::rows("SELECT name FROM components ORDER BY id"),
              (QStringList{"Renamed", "Second"}));
}

}  // namespace
