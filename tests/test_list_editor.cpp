// The list editor driven for a kind of record other than the step-1 ones: a
// controller editor (a name, two flags, no display number, a delete question
// with counts), written in a few lines over the form's own widgets, and
// checked against what the database holds.
#include "Database/safety/DB_Components.h"
#include "app.h"
#include "pages/list_editor.h"
#include "support/AppWindow.h"
#include "support/Fixture.h"
#include "support/RawDb.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds the controller kind that the editor is given: text labels a list row with the name, make
// and edit copy the form into a record, delete_question builds the confirmation text, and show
// puts a record's flags on the two checkboxes. Every callback that touches the form captures ui by
// reference, so the returned kind must not outlive the window.
EditorKind<Component> controller_kind(Ui_MainWindow& ui)
{
    // Shared by make and edit so that Add and Update store the checkboxes the same way, as 1 for
    // checked and 0 for unchecked.
    const auto take_flags = [&ui](Component& c) {
        c.is_external_component = ui.checkbox_controller_ext_of_analysis->isChecked() ? 1 : 0;
        c.is_human = ui.checkbox_controller_human->isChecked() ? 1 : 0;
    };
    EditorKind<Component> kind;
    kind.text = [](const Component& c) { return c.name; };
    kind.make = [take_flags](const QString& name, const QString& now) {
        Component c(0, 1, id_project, name, now, now);
        take_flags(c);
        return c;
    };
    // Only the name, edited_date and the two flags change; the id and the other fields the record
    // was loaded with stay, so Update writes over the chosen row rather than making a new one.
    kind.edit = [take_flags](Component& c, const QString& name, const QString& now) {
        c.name = name;
        c.edited_date = now;
        take_flags(c);
    };
    kind.delete_title = "Delete Controller?";
    // The related lines come from delete_report and are added only when it returns some. For
    // example, a controller with two actions and three links gets "Control Actions: 2" and
    // "Connections: 3" on extra lines, while one with nothing related gets only the first
    // sentence.
    kind.delete_question = [](const Component& c) {
        QString question = "Are you sure that you want delete the controller: " + c.name + "?";
        const QStringList related = DB_Components::delete_report(c.id);
        if (!related.isEmpty())
            question += "\nThis controller is related to: \n" + related.join('\n');
        return question;
    };
    // A null record clears both boxes, which is the "--" that the tests see after Cancel. A flag
    // shows as checked only when the stored value is exactly 1.
    kind.show = [&ui](const Component* c) {
        ui.checkbox_controller_ext_of_analysis->setChecked(c && c->is_external_component == 1);
        ui.checkbox_controller_human->setChecked(c && c->is_human == 1);
    };
    return kind;
}

// The controller editor of a window with one project, wired to the form's
// buttons and list as a page would wire it.
struct Controllers {
    AppWindow app{{"Pump"}};
    Ui_MainWindow& ui = app.ui();
    // Declared before the editor so that it already exists when the editor is built over it; close
    // empties it.
    std::vector<Component> cache;
    // The widgets go in a fixed order: list, name field, then three buttons of which the slot
    // after the name is left null, since this kind has no display number.
    ListEditor<Component> editor{{ui.listwidget_controllers, ui.lineedit_name_controller, nullptr,
                                  ui.button_add_controller, ui.button_update_controller,
                                  ui.button_delete_controller, ui.button_cancel_controller},
                                 controller_kind(ui),
                                 cache};
    // Gone before the editor: no signal of the window reaches it afterwards.
    QObject wiring;

    // Every earlier receiver of the buttons' clicked signal and of the list's currentRowChanged is
    // dropped first, or the window's own handlers would also run on each click. The new
    // connections use wiring as context so they die with it.
    Controllers()
    {
        // The window's own controller editor answers these widgets too; this
        // editor stands in for it here.
        for (QPushButton* button : {ui.button_add_controller, ui.button_update_controller,
                                    ui.button_delete_controller, ui.button_cancel_controller})
            QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
        QObject::disconnect(ui.listwidget_controllers, &QListWidget::currentRowChanged, nullptr,
                            nullptr);
        // Used after Update and Delete: reload the rows, then return the form to its "new" state.
        const auto done = [this] {
            load();
            editor.reset();
        };
        // Add only reloads after a successful insert; the ClosedEditorAndARefusedInsert test shows
        // that the editor itself clears the name and skips the reload when the insert reports
        // failure.
        QObject::connect(ui.button_add_controller, &QPushButton::clicked, &wiring, [this] {
            editor.add(DB_Components::insert_controller, [this] { load(); });
        });
        QObject::connect(ui.button_update_controller, &QPushButton::clicked, &wiring, [this, done] {
            editor.update(DB_Components::update_component_controller, done);
        });
        QObject::connect(ui.button_delete_controller, &QPushButton::clicked, &wiring,
                         [this, done] { editor.remove(DB_Components::delete_controller, done); });
        QObject::connect(ui.button_cancel_controller, &QPushButton::clicked, &wiring,
                         [this] { editor.cancel(); });
        QObject::connect(ui.listwidget_controllers, &QListWidget::currentRowChanged, &wiring,
                         [this] { editor.choose(); });
        // Starts the form in the "new" state: only Add is enabled.
        editor.reset();
    }

    void load()
    {
        // Loading drops the chosen record, as CancelAndReloadLeaveNoRecordChosen checks.
        editor.load(DB_Components::select_component_by_thing_project_analysis(1, id_project));
    }

    // Goes through the real Add button, so the same signal path runs as for a user.
    void add(const QString& name, bool external, bool human)
    {
        ui.lineedit_name_controller->setText(name);
        ui.checkbox_controller_ext_of_analysis->setChecked(external);
        ui.checkbox_controller_human->setChecked(human);
        ui.button_add_controller->click();
    }

    // "new" means only Add is enabled, and "edition" means Add is off while the other three
    // buttons are on. Any other mix reports "mixed", so a half-switched form fails the tests
    // instead of passing as one of the two.
    QString state() const
    {
        const bool add = ui.button_add_controller->isEnabled();
        const bool rest = ui.button_update_controller->isEnabled();
        if (add && !rest && !ui.button_delete_controller->isEnabled() &&
            !ui.button_cancel_controller->isEnabled())
            return "new";
        if (!add && rest && ui.button_delete_controller->isEnabled() &&
            ui.button_cancel_controller->isEnabled())
            return "edition";
        return "mixed";
    }

    // Two characters, E or - for external and H or - for human; a controller that is only external
    // gives "E-".
    QString flags() const
    {
        return QString("%1%2")
            .arg(ui.checkbox_controller_ext_of_analysis->isChecked() ? "E" : "-")
            .arg(ui.checkbox_controller_human->isChecked() ? "H" : "-");
    }
};

using Widgets::texts;

QStringList stored_controllers()
{
    // Each row reads name|external|human|edited-date-is-null. A freshly added controller ends in
    // 1, and one that has been updated ends in 0.
    return RawDb::rows("SELECT name, is_external_component, is_human, edited_date IS NULL "
                       "FROM components WHERE id_thing = 1 ORDER BY id");
}

// Two digits, two digits and four digits joined by slashes, then a space and a time written as two
// digits for each of hours, minutes and seconds.
const QRegularExpression kDateText("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$");

}  // namespace

TEST(ControllerEditor, AddTakesTheFlagsAndTheFieldThenUpdateTheChosenOne)
{
    Controllers c;
    c.add("Pump", false, true);
    c.add("Valve", true, false);
    EXPECT_EQ(texts(c.ui.listwidget_controllers), QStringList({"Pump", "Valve"}));
    EXPECT_EQ(stored_controllers(), QStringList({"Pump|0|1|1", "Valve|1|0|1"}));
    // Each insert also stores two child rows, named after the controller, with a non-zero
    // comp_father.
    EXPECT_EQ(RawDb::rows("SELECT name FROM components WHERE comp_father <> 0 ORDER BY id"),
              QStringList({"Pump Algorithm/Logic", "Pump Process Model", "Valve Algorithm/Logic",
                           "Valve Process Model"}));
    EXPECT_EQ(c.ui.lineedit_name_controller->text(), "");
    EXPECT_EQ(c.state(), "new");

    // The list follows its current row: the keyboard chooses as the mouse does.
    c.ui.listwidget_controllers->setCurrentRow(1);
    EXPECT_EQ(c.state(), "edition");
    EXPECT_EQ(c.ui.lineedit_name_controller->text(), "Valve");
    EXPECT_EQ(c.flags(), "E-");
    c.ui.listwidget_controllers->setCurrentRow(0);
    EXPECT_EQ(c.ui.lineedit_name_controller->text(), "Pump");
    EXPECT_EQ(c.flags(), "-H");

    c.ui.lineedit_name_controller->setText("Main pump");
    c.ui.checkbox_controller_ext_of_analysis->setChecked(true);
    c.ui.button_update_controller->click();
    // The update wrote edited_date, so the last column flips from 1 to 0, and the new external
    // flag is stored as 1.
    EXPECT_EQ(stored_controllers(), QStringList({"Main pump|1|1|0", "Valve|1|0|1"}));
    EXPECT_TRUE(kDateText
                    .match(RawDb::value("SELECT edited_date FROM components WHERE id_thing "
                                        "= 1 ORDER BY id LIMIT 1"))
                    .hasMatch());
    // Renaming also renames both child rows, so two rows now begin with "Main pump ".
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components WHERE name LIKE 'Main pump %'"), "2");
    EXPECT_EQ(texts(c.ui.listwidget_controllers), QStringList({"Main pump", "Valve"}));
    // The done step reloaded the list and reset the form, which clears the field and both flags.
    EXPECT_EQ(c.state(), "new");
    EXPECT_EQ(c.flags(), "--");
    EXPECT_EQ(c.ui.lineedit_name_controller->text(), "");
}

TEST(ControllerEditor, DeleteAsksTheKindsQuestionAboutTheChosenRecord)
{
    Controllers c;
    const int project = AppWindow::project_id("Pump");
    // Pump gets two actions and three links: one to the actuator, plus one in each direction with
    // the sensor. These are the 2 and 3 the delete question counts.
    const int pump = Fixture::controller(project, "Pump");
    Fixture::controller(project, "Valve");
    const int actuator = Fixture::component(project, 2, "Motor");
    const int sensor = Fixture::component(project, 4, "Gauge");
    Fixture::action(pump, "start", project);
    Fixture::action(pump, "stop", project);
    Fixture::link(pump, actuator);
    Fixture::link(sensor, pump);
    Fixture::link(pump, sensor);
    c.load();

    c.ui.listwidget_controllers->setCurrentRow(0);
    // Each answer is used by the next box shown. Cancel leaves Pump in place; OK on Valve deletes
    // it.
    c.app.modal.answer("Cancel");
    c.ui.button_delete_controller->click();
    c.ui.listwidget_controllers->setCurrentRow(1);
    c.app.modal.answer("OK");
    c.ui.button_delete_controller->click();

    ASSERT_EQ(c.app.modal.seen.size(), 2u);
    EXPECT_EQ(c.app.modal.titles(), QStringList({"Delete Controller?", "Delete Controller?"}));
    EXPECT_EQ(c.app.modal.seen[0].text, "Are you sure that you want delete the controller: Pump?\n"
                                        "This controller is related to: \n"
                                        "Control Actions: 2\nConnections: 3");
    EXPECT_EQ(c.app.modal.seen[1].text, "Are you sure that you want delete the controller: Valve?");
    EXPECT_EQ(c.app.modal.seen[0].icon, QMessageBox::Information);
    EXPECT_EQ(c.app.modal.seen[0].buttons, QStringList({"OK", "Cancel"}));
    // Pump was made by the fixture, so both flags are 0 and edited_date is still NULL.
    EXPECT_EQ(stored_controllers(), QStringList({"Pump|0|0|1"}));
    EXPECT_EQ(texts(c.ui.listwidget_controllers), QStringList({"Pump"}));
    EXPECT_EQ(c.state(), "new");
}

TEST(ControllerEditor, DeclinedDeleteAndEmptyNameChangeNothing)
{
    Controllers c;
    c.add("Pump", false, false);
    const QStringList before = RawDb::dump();

    c.ui.listwidget_controllers->setCurrentRow(0);
    c.app.modal.answer("Cancel");
    c.ui.button_delete_controller->click();
    // A declined delete keeps the record chosen.
    EXPECT_EQ(c.state(), "edition");

    c.ui.lineedit_name_controller->clear();
    // Clearing the name makes Update show "Error on save" and keep the form in edition.
    c.ui.button_update_controller->click();
    EXPECT_EQ(c.state(), "edition");

    c.ui.button_cancel_controller->click();
    // After Cancel, Add with the empty field fails the same way, which gives the third box.
    c.ui.button_add_controller->click();

    EXPECT_EQ(c.app.modal.titles(),
              QStringList({"Delete Controller?", "Error on save", "Error on save"}));
    EXPECT_EQ(c.app.modal.seen[1].text, "Fill the field with description");
    EXPECT_EQ(RawDb::dump(), before);
}

// After Cancel the row is no longer current, so the list's own signal can
// choose it again; a reload forgets the chosen record, so Update and Delete
// have nothing to act on.
TEST(ControllerEditor, CancelAndReloadLeaveNoRecordChosen)
{
    Controllers c;
    c.add("Pump", true, true);
    QListWidget* list = c.ui.listwidget_controllers;

    list->setCurrentRow(0);
    c.ui.button_cancel_controller->click();
    EXPECT_EQ(c.state(), "new");
    // Cancel clears the current row to -1, so setting row 0 again is a real change and
    // currentRowChanged fires.
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(c.flags(), "--");
    EXPECT_EQ(c.ui.lineedit_name_controller->text(), "");
    list->setCurrentRow(0);
    EXPECT_EQ(c.state(), "edition");
    EXPECT_EQ(c.flags(), "EH");

    c.load();
    EXPECT_FALSE(c.editor.chosen().has_value());
    const QStringList before = RawDb::dump();
    c.ui.lineedit_name_controller->setText("Valve");
    // With nothing chosen, Update and Delete show no box at all, not even the empty-name error,
    // and write nothing.
    c.ui.button_update_controller->click();
    c.ui.button_delete_controller->click();
    EXPECT_TRUE(c.app.modal.seen.empty());
    EXPECT_EQ(RawDb::dump(), before);
}

TEST(ControllerEditor, ClosedEditorAndARefusedInsert)
{
    Controllers c;
    c.add("Pump", false, false);
    c.ui.listwidget_controllers->setCurrentRow(0);

    c.editor.close();
    // close disables all six widgets and empties the list, the cache and the choice.
    for (QWidget* w :
         std::vector<QWidget*>{c.ui.listwidget_controllers, c.ui.lineedit_name_controller,
                               c.ui.button_add_controller, c.ui.button_update_controller,
                               c.ui.button_delete_controller, c.ui.button_cancel_controller})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(c.ui.listwidget_controllers->count(), 0);
    EXPECT_TRUE(c.cache.empty());
    EXPECT_FALSE(c.editor.chosen().has_value());

    c.editor.reset();
    EXPECT_EQ(c.state(), "new");
    EXPECT_TRUE(c.ui.listwidget_controllers->isEnabled());
    EXPECT_TRUE(c.ui.lineedit_name_controller->isEnabled());

    // An insert that reports failure stops the add: no reload, the name stays.
    int reloads = 0;
    c.ui.lineedit_name_controller->setText("Valve");
    // An insert that reports failure must leave the reload counter at 0 and the typed name in
    // place.
    c.editor.add([](const Component&) { return false; }, [&reloads] { ++reloads; });
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(c.ui.lineedit_name_controller->text(), "Valve");
    c.editor.add([](const Component&) { return true; }, [&reloads] { ++reloads; });
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(c.ui.lineedit_name_controller->text(), "");
}
