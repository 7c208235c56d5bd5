// The project bar: listing, choosing, adding and deleting projects, and what
// that enables.
#include "app.h"
#include "support/AppWindow.h"
#include "support/CallLog.h"
#include "support/RawDb.h"
#include "support/Rows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Reads every entry of the project combo box in display order, so a test can compare the whole
// list at once, duplicates and all.
QStringList combo_items(AppWindow& app)
{
    QStringList items;
    for (int i = 0; i < app.ui().combobox_projects->count(); ++i)
        items << app.ui().combobox_projects->itemText(i);
    return items;
}

// Qt::WA_ForceDisabled is set only on a widget that was itself disabled with setEnabled(false),
// not on one that is greyed out because an ancestor is, so this tells which widgets the code
// switched off directly.
bool forced_off(QWidget* w)
{
    return w->testAttribute(Qt::WA_ForceDisabled);
}

}  // namespace

TEST(Projects, WithoutProjectsOnlyTheBarIsUsable)
{
    AppWindow app;
    EXPECT_EQ(app.ui().combobox_projects->count(), 0);
    EXPECT_EQ(id_project, -1);
    EXPECT_TRUE(list_projects.empty());
    // With no project, the group box and its combo, add and delete controls must stay enabled so
    // that a first project can be added, while the main tabs and the version label are forced off.
    EXPECT_FALSE(forced_off(app.ui().groupbox_project));
    EXPECT_FALSE(forced_off(app.ui().combobox_projects));
    EXPECT_FALSE(forced_off(app.ui().button_add_projects));
    EXPECT_FALSE(forced_off(app.ui().button_del_projects));
    EXPECT_TRUE(forced_off(app.ui().tabWidget_main));
    EXPECT_TRUE(forced_off(app.ui().label_version));
    EXPECT_EQ(app.ui().label_version->text(), "Version: 3.0.1");

    // With no project to act on, clicking delete must not open any box, not even the confirmation.
    app.ui().button_del_projects->click();
    EXPECT_TRUE(app.modal.seen.empty());
}

TEST(Projects, ListedByNameInByteOrderWithTheFirstCurrent)
{
    // Byte order puts "Gamma" first because 'G' (71) sorts before 'a' (97); the duplicate "beta"
    // is kept as a second entry, and the first entry becomes current, so id_project is Gamma's.
    AppWindow app({"beta", "Gamma", "alpha", "beta"});
    EXPECT_EQ(combo_items(app), QStringList({"Gamma", "alpha", "beta", "beta"}));
    EXPECT_EQ(id_project, AppWindow::project_id("Gamma"));
    EXPECT_FALSE(forced_off(app.ui().tabWidget_main));
    EXPECT_FALSE(forced_off(app.ui().tabWidget_safety));
    // The cache follows the same order as the combo box, so index 1 holds "alpha".
    ASSERT_EQ(list_projects.size(), 4u);
    EXPECT_EQ(list_projects.at(1).name, "alpha");
}

// Emptying the combo box reports row -1, which stands for the last project.
TEST(Projects, RowMinusOneIsTheLastProject)
{
    AppWindow app({"A", "B", "C"});
    // With A, B and C stored, clearing the combo box must leave id_project at C, the last cached
    // project.
    app.ui().combobox_projects->clear();
    EXPECT_EQ(id_project, AppWindow::project_id("C"));
}

// Checks the dialog's fixed look: title, an 800 by 150 size, the three labels in findChildren
// order, and line edits named "name" and "description", the same keys the fill calls below use.
TEST(Projects, ProjectDialog)
{
    ProjectDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Adding new project");
    EXPECT_EQ(dialog.size(), QSize(800, 150));
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_EQ(labels, QStringList({"Fill all the fields to create a new project", "Name of project",
                                   "Description of project"}));
    EXPECT_EQ(dialog.findChild<QLineEdit*>("name"), dialog.name);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("description"), dialog.description);
    EXPECT_TRUE(dialog.name->text().isEmpty());
    EXPECT_TRUE(dialog.description->text().isEmpty());
}

// At the program's own font, which the tests' main sets, the rows fit, so
// opening the dialog does not grow it.
TEST(Projects, ProjectDialogOpensAtItsOwnSize)
{
    ProjectDialog dialog;
    // show() plus processEvents() lets the layout run once, and it must not enlarge the dialog.
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.size(), QSize(800, 150));
}

// One add scenario: the text typed into each field, the dialog button pressed, whether the
// database refuses the insert, the message boxes expected as "title / text", and the rows expected
// in projects as "name|description".
struct AddCase {
    const char* name;
    QString typed_name;
    QString typed_description;
    const char* button;
    bool insert_fails;
    QStringList boxes;  // "title / text" after the dialog
    QStringList stored;
};

const QString kEmptyField =
    "Error to create a new project / You must fill all the fields to create a new project.";

// Only truly empty fields are refused: three blanks for the name and one blank for the description
// pass the check and are stored unchanged. A cancelled dialog shows no box and stores nothing.
const AddCase kAdds[] = {
    {"Cancelled", "Pump", "d", "Cancel", false, {}, {}},
    {"EmptyName", "", "d", "OK", false, {kEmptyField}, {}},
    {"EmptyDescription", "Pump", "", "OK", false, {kEmptyField}, {}},
    {"Stored", "Pump", "A pump", "OK", false, {"Success / New project created."}, {"Pump|A pump"}},
    {"BlanksAreAName", "   ", " ", "OK", false, {"Success / New project created."}, {"   | "}},
    {"DatabaseRefuses",
     "Pump",
     "A pump",
     "OK",
     true,
     {"Error / It is not possible to create a new project at this time, please try again."},
     {}},
};

class ProjectAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(ProjectAdd, StoresOrRefuses)
{
    const AddCase& c = GetParam();
    AppWindow app;
    // The trigger aborts every insert into projects with the text 'disk is full', which the test
    // later expects in the printed output.
    if (c.insert_fails)
        RawDb::exec("CREATE TRIGGER refuse BEFORE INSERT ON projects "
                    "BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    // Scripts the next dialog: the values go into the fields with these names, then the named
    // button is pressed.
    app.modal.fill({{"name", c.typed_name}, {"description", c.typed_description}}, c.button);
    app.ui().button_add_projects->click();

    // The first request is always the project dialog itself; each later one must be an Information
    // box with only an OK button.
    ASSERT_FALSE(app.modal.seen.empty());
    EXPECT_EQ(app.modal.seen.front().title, "Adding new project");
    QStringList boxes;
    for (size_t i = 1; i < app.modal.seen.size(); ++i) {
        const Modal::Request& r = app.modal.seen[i];
        EXPECT_EQ(r.icon, QMessageBox::Information);
        EXPECT_EQ(r.buttons, QStringList{"OK"});
        boxes << r.title + " / " + r.text;
    }
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(RawDb::rows("SELECT name, description FROM projects"), c.stored);
    // A project counts as added exactly when a row is expected. Then the combo holds one entry,
    // the main tabs are enabled and id_project is the new project's; otherwise everything stays as
    // it was at the empty start.
    const bool added = !c.stored.isEmpty();
    EXPECT_EQ(app.ui().combobox_projects->count(), added ? 1 : 0);
    EXPECT_EQ(forced_off(app.ui().tabWidget_main), !added);
    EXPECT_EQ(id_project, added ? AppWindow::project_id(c.typed_name) : -1);
    // A refused insert is also printed, as a single output line carrying the database's own
    // message.
    if (c.insert_fails) {
        ASSERT_EQ(app.out.size(), 1);
        EXPECT_TRUE(app.out[0].contains("disk is full"));
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, ProjectAdd, ::testing::ValuesIn(kAdds), ByName());

TEST(Projects, AddedProjectIsStampedNow)
{
    AppWindow app;
    app.modal.fill({{"name", "Pump"}, {"description", "A pump"}});
    app.ui().button_add_projects->click();
    // Only the shape dd/dd/dddd dd:dd:dd is checked, since the clock value differs from run to
    // run; edited_date must stay null, which this helper returns as "<null>".
    const QString stamp = RawDb::value("SELECT begin_date FROM projects");
    EXPECT_TRUE(QRegExp("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d").exactMatch(stamp))
        << stamp.toStdString();
    EXPECT_EQ(RawDb::value("SELECT edited_date FROM projects"), "<null>");
}

// The answer is the button the confirmation box returns; the empty string is the case named
// ClosingTheBoxKeeps. left lists the names expected to remain, sorted.
struct DeleteCase {
    const char* name;
    const char* answer;
    QStringList left;
};

class ProjectDelete : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(ProjectDelete, AsksFirst)
{
    const DeleteCase& c = GetParam();
    // With A and B stored, A is current, so the box must name A; OK leaves only B, while Cancel or
    // closing the box keep both.
    AppWindow app({"A", "B"});
    app.modal.answer(c.answer);
    app.ui().button_del_projects->click();
    ASSERT_EQ(app.modal.seen.size(), 1u);
    const Modal::Request& box = app.modal.seen[0];
    EXPECT_EQ(box.title, "Delete project?");
    EXPECT_EQ(box.text,
              "Are you sure that you want delete the project A?\nThis operation cannot be undone");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QStringList({"OK", "Cancel"}));
    EXPECT_EQ(RawDb::rows("SELECT name FROM projects ORDER BY name"), c.left);
    EXPECT_EQ(combo_items(app), c.left);
    // The first remaining project is expected to be current: B after a deletion, A otherwise.
    EXPECT_EQ(id_project, AppWindow::project_id(c.left.front()));
}

INSTANTIATE_TEST_SUITE_P(Projects, ProjectDelete,
                         ::testing::Values(DeleteCase{"OkDeletes", "OK", {"B"}},
                                           DeleteCase{"CancelKeeps", "Cancel", {"A", "B"}},
                                           DeleteCase{"ClosingTheBoxKeeps", "", {"A", "B"}}),
                         ByName());

// After an add or a delete the old position is restored, whatever project
// now stands there.
struct PositionCase {
    // selected is the combo row chosen before the action; listed and current are the expected
    // entries and current text afterwards.
    const char* name;
    QStringList projects;
    int selected;
    QString add;  // empty: delete the selected project
    QStringList listed;
    QString current;
};

// Adding A in front of B, with row 1 selected, keeps row 1, which now shows B; with row 0
// selected, row 0 now shows A. Deleting B at row 1 of A, B, C leaves C at row 1; deleting C at row
// 2 leaves two rows and A ends up current.
const PositionCase kPositions[] = {
    {"AddBeforeTheSelectedSecond", {"B", "D"}, 1, "A", {"A", "B", "D"}, "B"},
    {"AddBeforeTheSelectedFirst", {"B", "D"}, 0, "A", {"A", "B", "D"}, "A"},
    {"AddAfterTheSelectedFirst", {"B", "D"}, 0, "C", {"B", "C", "D"}, "B"},
    {"DeleteTheMiddleOne", {"A", "B", "C"}, 1, "", {"A", "C"}, "C"},
    {"DeleteTheLastOne", {"A", "B", "C"}, 2, "", {"A", "B"}, "A"},
};

class CurrentProject : public ::testing::TestWithParam<PositionCase> {};

TEST_P(CurrentProject, AfterAddOrDelete)
{
    const PositionCase& c = GetParam();
    AppWindow app(c.projects);
    // Choosing the row goes through the combo box, so id_project is expected to follow it before
    // the add or delete starts.
    app.ui().combobox_projects->setCurrentIndex(c.selected);
    if (c.add.isEmpty()) {
        app.modal.answer("OK");
        app.ui().button_del_projects->click();
    } else {
        app.modal.fill({{"name", c.add}, {"description", "d"}});
        app.ui().button_add_projects->click();
    }
    EXPECT_TRUE(app.modal.done());
    EXPECT_EQ(combo_items(app), c.listed);
    EXPECT_EQ(app.ui().combobox_projects->currentText(), c.current);
    EXPECT_EQ(id_project, AppWindow::project_id(c.current));
}

INSTANTIATE_TEST_SUITE_P(Projects, CurrentProject, ::testing::ValuesIn(kPositions), ByName());

// Deleting the only project empties the combo and forces the tabs off, yet id_project keeps the
// deleted id; adding B must then enable both tab widgets, move id_project to B and run load_goals.
TEST(Projects, DeletingTheOnlyProjectAndAddingAnother)
{
    AppWindow app({"A"});
    const int deleted = id_project;
    app.modal.answer("OK");
    app.ui().button_del_projects->click();
    EXPECT_EQ(app.ui().combobox_projects->count(), 0);
    EXPECT_TRUE(forced_off(app.ui().tabWidget_main));
    EXPECT_EQ(id_project, deleted);  // kept until a project is chosen again

    // The log is started after the deletion, so it records only the calls made by the add.
    CallLog log;
    app.modal.fill({{"name", "B"}, {"description", "d"}});
    app.ui().button_add_projects->click();
    EXPECT_FALSE(forced_off(app.ui().tabWidget_main));
    EXPECT_FALSE(forced_off(app.ui().tabWidget_safety));
    EXPECT_EQ(id_project, AppWindow::project_id("B"));
    EXPECT_NE(id_project, deleted);
    EXPECT_TRUE(log.loaders().contains("load_goals"));
}
