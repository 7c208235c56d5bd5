// The "Purpose of the Analysis" page driven through its real widgets: typing,
// clicks on buttons and rows, the keyboard, the boxes answered through the
// modal seam; what the lists show is checked against what the database holds.
#include "app.h"
#include "support/AppWindow.h"
#include "support/RawDb.h"
#include "support/Rows.h"
#include "support/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One editor's widgets, found by the object names the page gives them
// ("goal"/"goals" -> lineedit_saf_goal, list_saf_goals, ...).
struct Editor {
    // Pointers to widgets owned by the main window; any of them is null if its object name is not
    // found.
    QListWidget* list;
    QLineEdit* field;
    QLabel* position;
    QPushButton* add;
    QPushButton* update;
    QPushButton* remove;
    QPushButton* cancel;

    Editor(AppWindow& app, const QString& one, const QString& many)
    {
        QMainWindow* w = app.window->main_win.get();
        list = w->findChild<QListWidget*>("list_saf_" + many);
        field = w->findChild<QLineEdit*>("lineedit_saf_" + one);
        position = w->findChild<QLabel*>("label_saf_" + one + "_position");
        add = w->findChild<QPushButton*>("button_saf_new_" + one);
        update = w->findChild<QPushButton*>("button_saf_update_" + one);
        remove = w->findChild<QPushButton*>("button_saf_delete_" + one);
        cancel = w->findChild<QPushButton*>("button_saf_cancel_" + one);
        // A missing widget is reported as a non-fatal failure; construction continues, so the
        // test's later steps still run.
        for (QObject* o : std::vector<QObject*>{list, field, position, add, update, remove, cancel})
            if (!o)
                ADD_FAILURE() << "missing a widget of " << one.toStdString();
    }

    // "new" is Add alone enabled, "edition" is Add disabled with the other three enabled; any
    // other mix comes back as "mixed", so a half-switched editor fails the comparison.
    QString state() const
    {
        if (add->isEnabled() && !update->isEnabled() && !remove->isEnabled() &&
            !cancel->isEnabled())
            return "new";
        if (!add->isEnabled() && update->isEnabled() && remove->isEnabled() && cancel->isEnabled())
            return "edition";
        return "mixed";
    }
};

void press(QPushButton* button)
{
    // The click goes through the button's own mouse handling, so a disabled button ignores it as
    // it would a user's click.
    QTest::mouseClick(button, Qt::LeftButton);
}

// Types the text key by key. QTest maps only ASCII to keys; other
// characters arrive as a keyboard layout of their script would send them.
void type(QLineEdit* field, const QString& text)
{
    // Clearing first makes the typed text replace the field's content rather than append to it.
    field->clear();
    for (const QChar c : text) {
        // ASCII goes through keyClick as a key; any other character is sent as an unknown key
        // carrying the character as its text.
        if (c.unicode() < 0x80)
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A mouse click on the row, where the analyst would click it.
using Widgets::click_row;

void key(QListWidget* list, Qt::Key k)
{
    // Focus is needed so the list, and not another widget, handles the key press.
    list->setFocus();
    QTest::keyClick(list, k);
}

using Widgets::selected;
using Widgets::texts;

// Only the shape is checked: two digits, two digits, four digits, then hours, minutes and seconds;
// not the value.
const QRegularExpression kDateText("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$");

// The page with one project, "Pump", and its five editors.
struct Page {
    AppWindow app{{"Pump"}};
    // Each editor is found by its singular and plural names, e.g. "goal" and "goals".
    Editor goals{app, "goal", "goals"};
    Editor assumptions{app, "assumption", "assumptions"};
    Editor losses{app, "loss", "losses"};
    Editor hazards{app, "hazard", "hazards"};
    Editor constraints{app, "constraint", "constraints"};
    // The lists where a hazard picks its losses and a constraint picks its hazards.
    QListWidget* hazard_losses = app.ui().list_hazards_losses;
    QListWidget* constraint_hazards = app.ui().list_constraints_hazards;

    // Leaves the page and comes back: every list is loaded again.
    void reload()
    {
        // Switching to tab 1 and back to tab 0, this page, is what triggers the reload.
        app.ui().tabWidget_safety->setCurrentIndex(1);
        app.ui().tabWidget_safety->setCurrentIndex(0);
    }

    void add(Editor& e, const QString& text)
    {
        type(e.field, text);
        press(e.add);
    }

    // Adds through an editor with a partner list, picking those partner rows.
    void add(Editor& e, QListWidget* partners, const QString& text, const std::vector<int>& rows)
    {
        // Rows are clicked in the order given; clicking an already picked row unpicks it, which
        // later tests use to clear picks.
        for (int row : rows)
            click_row(partners, row);
        add(e, text);
    }
};

// ---------------------------------------------------------------------------
// Goals, assumptions and losses: one table, three editors

struct SimpleCase {
    const char* name;
    const char* one;
    const char* many;
    // Display text starts with the prefix and the number, e.g. "G-" gives "G-1: text".
    const char* prefix;
    const char* table;
    const char* number;  // column of the display number
    const char* delete_title;
    // Whether deleting an entry closes the gap in the display numbers.
    bool renumbered;
};

// Only losses renumber after a delete; goals and assumptions keep their numbers.
const SimpleCase kSimple[] = {
    {"Goals", "goal", "goals", "G-", "goals", "id_goal", "Delete Goal", false},
    {"Assumptions", "assumption", "assumptions", "A-", "assumptions", "id_assumption",
     "Delete Assumption", false},
    {"Losses", "loss", "losses", "L-", "losses", "id_loss", "Delete Loss", true},
};

QStringList stored(const SimpleCase& c)
{
    // Each row reads "number|description|flag", where the flag is 1 while edited_date is NULL,
    // i.e. the entry was never updated.
    return RawDb::rows(QString("SELECT %1, description, edited_date IS NULL FROM %2 ORDER BY id")
                           .arg(c.number, c.table));
}

class PurposeSimpleEditors : public ::testing::TestWithParam<SimpleCase> {};

}  // namespace

TEST_P(PurposeSimpleEditors, AddThreeDeleteTheSecondAddAnother)
{
    const SimpleCase& c = GetParam();
    Page page;
    Editor e(page.app, c.one, c.many);
    const QString p = c.prefix;
    EXPECT_TRUE(texts(e.list).isEmpty());

    for (const char* text : {"first", "second", "third"})
        page.add(e, text);
    // The field is cleared after each add and the editor returns to "new".
    EXPECT_EQ(texts(e.list), QStringList({p + "1: first", p + "2: second", p + "3: third"}));
    EXPECT_EQ(e.field->text(), "");
    EXPECT_EQ(e.state(), "new");

    click_row(e.list, 1);
    EXPECT_EQ(e.state(), "edition");
    // Choosing a row shows its number without the colon and text, and puts its description in the
    // field.
    EXPECT_EQ(e.position->text(), p + "2");
    EXPECT_EQ(e.field->text(), "second");

    // The answer is queued before the press so the confirmation box returns "OK".
    page.app.modal.answer("OK");
    press(e.remove);
    ASSERT_EQ(page.app.modal.seen.size(), 1u);
    EXPECT_EQ(page.app.modal.seen[0].title, c.delete_title);
    EXPECT_EQ(page.app.modal.seen[0].text,
              "Are you sure that you want delete register " + p + "2?");
    EXPECT_EQ(page.app.modal.seen[0].icon, QMessageBox::Information);
    EXPECT_EQ(page.app.modal.seen[0].buttons, QStringList({"OK", "Cancel"}));
    EXPECT_EQ(e.state(), "new");
    // In "new" state the position label shows the bare prefix.
    EXPECT_EQ(e.position->text(), p);
    EXPECT_EQ(e.field->text(), "");

    // Losses close the gap; goals and assumptions keep their numbers, and
    // a new one goes past the highest, never repeating the third's.
    page.add(e, "fourth");
    // Worked case: entries 1, 2, 3 with 2 deleted. Losses become 1, 2 and the new one is 3; the
    // others keep 1, 3 and the new one takes 4, one past the highest.
    const QStringList shown = c.renumbered
                                  ? QStringList({p + "1: first", p + "2: third", p + "3: fourth"})
                                  : QStringList({p + "1: first", p + "3: third", p + "4: fourth"});
    EXPECT_EQ(texts(e.list), shown);
    EXPECT_EQ(stored(c), c.renumbered ? QStringList({"1|first|1", "2|third|1", "3|fourth|1"})
                                      : QStringList({"1|first|1", "3|third|1", "4|fourth|1"}));
    // Every row belongs to project "Pump".
    EXPECT_EQ(RawDb::value(QString("SELECT count(*) FROM %1 WHERE id_project <> %2")
                               .arg(c.table)
                               .arg(AppWindow::project_id("Pump"))),
              "0");
    for (const QString& begin : RawDb::rows(QString("SELECT begin_date FROM %1").arg(c.table)))
        EXPECT_TRUE(kDateText.match(begin).hasMatch()) << begin.toStdString();
    // The hazard editor offers the losses as they now stand.
    if (c.renumbered)
        EXPECT_EQ(texts(page.hazard_losses), shown);
    else
        EXPECT_TRUE(texts(page.hazard_losses).isEmpty());
}

// The keyboard moves the current row, but Update and Delete stay on the
// entry chosen with the mouse, the one the field and the label show.
TEST_P(PurposeSimpleEditors, UpdateAndDeleteActOnTheEntryChosenWithTheMouse)
{
    const SimpleCase& c = GetParam();
    Page page;
    Editor e(page.app, c.one, c.many);
    const QString p = c.prefix;
    for (const char* text : {"one", "two", "three"})
        page.add(e, text);

    click_row(e.list, 0);
    // The arrow key moves the current row to 1, yet the label and the field stay on the entry
    // chosen with the mouse.
    key(e.list, Qt::Key_Down);
    EXPECT_EQ(e.list->currentRow(), 1);
    EXPECT_EQ(e.position->text(), p + "1");
    EXPECT_EQ(e.field->text(), "one");
    type(e.field, "uno");
    // The update goes to entry 1 without any box, and only that entry's flag turns to 0.
    press(e.update);
    EXPECT_TRUE(page.app.modal.seen.empty());
    EXPECT_EQ(texts(e.list), QStringList({p + "1: uno", p + "2: two", p + "3: three"}));
    EXPECT_EQ(stored(c), QStringList({"1|uno|0", "2|two|1", "3|three|1"}));
    const QString edited =
        RawDb::value(QString("SELECT edited_date FROM %1 WHERE description = 'uno'").arg(c.table));
    EXPECT_TRUE(kDateText.match(edited).hasMatch()) << edited.toStdString();
    EXPECT_EQ(e.state(), "new");
    EXPECT_EQ(e.position->text(), p);
    EXPECT_EQ(e.field->text(), "");

    click_row(e.list, 2);
    // Row 2 chosen with the mouse, current row moved up to 1: the delete asks about entry 3 and
    // removes "three".
    key(e.list, Qt::Key_Up);
    page.app.modal.answer("OK");
    press(e.remove);
    ASSERT_EQ(page.app.modal.seen.size(), 1u);
    EXPECT_EQ(page.app.modal.seen[0].text,
              "Are you sure that you want delete register " + p + "3?");
    EXPECT_EQ(texts(e.list), QStringList({p + "1: uno", p + "2: two"}));
}

TEST_P(PurposeSimpleEditors, EmptyTextDeclinedDeleteAndCancel)
{
    const SimpleCase& c = GetParam();
    Page page;
    Editor e(page.app, c.one, c.many);
    const QString p = c.prefix;

    // Add with an empty field shows an error box and stores nothing.
    press(e.add);
    EXPECT_EQ(page.app.modal.titles(), QStringList{"Error on save"});
    EXPECT_EQ(page.app.modal.seen.at(0).text, "Fill the field with description");
    EXPECT_TRUE(stored(c).isEmpty());

    page.add(e, "kept");
    click_row(e.list, 0);
    e.field->clear();
    // An update that would empty the description is refused the same way, and the editor stays in
    // "edition".
    press(e.update);
    EXPECT_EQ(page.app.modal.titles(), QStringList({"Error on save", "Error on save"}));
    EXPECT_EQ(stored(c), QStringList{"1|kept|1"});
    EXPECT_EQ(e.state(), "edition");

    // A declined delete leaves the entry, the state and the position label unchanged.
    page.app.modal.answer("Cancel");
    press(e.remove);
    EXPECT_EQ(page.app.modal.titles().last(), c.delete_title);
    EXPECT_EQ(stored(c), QStringList{"1|kept|1"});
    EXPECT_EQ(e.state(), "edition");
    EXPECT_EQ(e.position->text(), p + "1");

    press(e.cancel);
    EXPECT_EQ(e.state(), "new");
    EXPECT_EQ(e.position->text(), p);
    EXPECT_EQ(e.field->text(), "");
    EXPECT_TRUE(selected(e.list).empty());
    // Cancel clears the selection, but the current row stays at 0.
    EXPECT_EQ(e.list->currentRow(), 0);  // still current, no longer highlighted
    // Two error boxes and one delete confirmation; Cancel itself opens none.
    EXPECT_EQ(page.app.modal.seen.size(), 3u);
}

// Coming back to the page reloads the list: the editor keeps its state and
// field, but its entry is no longer chosen, so Update and Delete do nothing.
TEST_P(PurposeSimpleEditors, AReloadForgetsTheChosenEntry)
{
    const SimpleCase& c = GetParam();
    Page page;
    Editor e(page.app, c.one, c.many);
    page.add(e, "kept");
    click_row(e.list, 0);
    page.reload();
    // After the reload no row is current, yet the editor still shows the old entry in "edition"
    // state.
    EXPECT_EQ(e.list->currentRow(), -1);
    EXPECT_EQ(e.state(), "edition");
    EXPECT_EQ(e.field->text(), "kept");

    type(e.field, "changed");
    press(e.update);
    press(e.remove);
    // Neither button opens a box nor writes anything, because no entry is chosen any more.
    EXPECT_TRUE(page.app.modal.seen.empty());
    EXPECT_EQ(stored(c), QStringList{"1|kept|1"});

    press(e.cancel);
    EXPECT_EQ(e.state(), "new");
    EXPECT_EQ(e.position->text(), c.prefix);
}

// Quotes, SQL, mark-up, other scripts and bare blanks are stored and shown
// exactly as typed.
TEST_P(PurposeSimpleEditors, TextIsStoredAndShownAsTyped)
{
    // Stored and shown verbatim, SQL-like text included; the last entry is only blanks and is
    // accepted without an error box.
    const QString kTexts[] = {
        "He said \"stop\" and it's 'late'",
        "'); DROP TABLE projects; --",
        "<b>mark-up</b>",
        QString::fromUtf8("Потеря управления"),
        QString::fromUtf8("失去控制 · فقدان السيطرة"),
        "   ",
    };
    const SimpleCase& c = GetParam();
    Page page;
    Editor e(page.app, c.one, c.many);
    for (const QString& text : kTexts)
        page.add(e, text);
    EXPECT_TRUE(page.app.modal.seen.empty());
    // Entries are added in order, so entry i carries number i + 1.
    for (int i = 0; i < static_cast<int>(std::size(kTexts)); ++i) {
        SCOPED_TRACE(kTexts[i].toStdString());
        EXPECT_EQ(RawDb::value(QString("SELECT description FROM %1 WHERE %2 = %3")
                                   .arg(c.table, c.number)
                                   .arg(i + 1)),
                  kTexts[i]);
        EXPECT_EQ(e.list->item(i)->text(), c.prefix + QString::number(i + 1) + ": " + kTexts[i]);
        click_row(e.list, i);
        EXPECT_EQ(e.field->text(), kTexts[i]);
    }
    // The projects table still has its one row after the SQL-like text was stored.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM projects"), "1");
}

// Each test instance is named after its case, e.g. Goals.
INSTANTIATE_TEST_SUITE_P(Editors, PurposeSimpleEditors, ::testing::ValuesIn(kSimple), ByName());

TEST(PurposeEditors, EachProjectShowsItsOwnEntries)
{
    AppWindow app({"Pump", "Valve"});
    Editor goals(app, "goal", "goals");
    type(goals.field, "pump goal");
    press(goals.add);
    // Index 1 is "Valve"; switching projects empties the list until that project's own entries are
    // added.
    app.ui().combobox_projects->setCurrentIndex(1);
    EXPECT_TRUE(texts(goals.list).isEmpty());
    type(goals.field, "valve goal");
    press(goals.add);
    EXPECT_EQ(texts(goals.list), QStringList{"G-1: valve goal"});
    // Numbering is kept per project: both goals are number 1 under different project ids.
    EXPECT_EQ(RawDb::rows("SELECT id_project, id_goal, description FROM goals ORDER BY id"),
              QStringList({QString("%1|1|pump goal").arg(AppWindow::project_id("Pump")),
                           QString("%1|1|valve goal").arg(AppWindow::project_id("Valve"))}));
}

// ---------------------------------------------------------------------------
// Hazards

TEST(PurposeHazards, AHazardNeedsTextThenALoss)
{
    Page page;
    // First press with an empty field gives the description error; the second add has text but no
    // loss picked, so it fails on the loss instead.
    press(page.hazards.add);
    page.add(page.hazards, "Overflow");
    ASSERT_EQ(page.app.modal.seen.size(), 2u);
    EXPECT_EQ(page.app.modal.seen[0].text, "Fill the field with description");
    EXPECT_EQ(page.app.modal.seen[1].title, "Error on save");
    EXPECT_EQ(page.app.modal.seen[1].text, "Select at least one Loss");
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM hazards"), "0");
    // A refused add keeps the typed text, unlike a successful one, which clears it.
    EXPECT_EQ(page.hazards.field->text(), "Overflow");
}

TEST(PurposeHazards, LossesOfAHazardAreTaggedChosenAndReplaced)
{
    Page page;
    for (const char* text : {"Loss of life", "Loss of mission", "Loss of equipment"})
        page.add(page.losses, text);
    EXPECT_EQ(texts(page.hazard_losses), texts(page.losses.list));

    // Picked in reverse; the tags follow the loss numbers.
    page.add(page.hazards, page.hazard_losses, "Aircraft too close to terrain", {2, 0});
    EXPECT_EQ(texts(page.hazards.list),
              QStringList{"H-1: Aircraft too close to terrain [L-1] [L-3] "});
    EXPECT_EQ(RawDb::rows("SELECT l.description FROM hazards_losses hl "
                          "JOIN losses l ON l.id = hl.id_loss ORDER BY l.id"),
              QStringList({"Loss of life", "Loss of equipment"}));
    // Picks in the partner list are cleared once the hazard is saved.
    EXPECT_TRUE(selected(page.hazard_losses).empty());
    EXPECT_EQ(page.hazards.field->text(), "");
    EXPECT_EQ(page.hazards.state(), "new");

    click_row(page.hazards.list, 0);
    EXPECT_EQ(page.hazards.state(), "edition");
    EXPECT_EQ(page.hazards.position->text(), "H-1");
    EXPECT_EQ(page.hazards.field->text(), "Aircraft too close to terrain");
    // Choosing a hazard picks its losses again in the partner list.
    EXPECT_EQ(selected(page.hazard_losses), (std::vector<int>{0, 2}));

    // With every loss unpicked, Update refuses and writes nothing.
    click_row(page.hazard_losses, 0);
    click_row(page.hazard_losses, 2);
    press(page.hazards.update);
    ASSERT_EQ(page.app.modal.seen.size(), 1u);
    EXPECT_EQ(page.app.modal.seen[0].text, "Select at least one Loss");
    EXPECT_EQ(page.hazards.state(), "edition");
    // The refused update leaves both existing links in place.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM hazards_losses"), "2");

    // Picks L-2 and unpicks L-3 twice over: row 1 is added, and row 2, which is picked after row 0
    // was unpicked, is toggled off and back on, so L-2 and L-3 end up picked.
    click_row(page.hazard_losses, 1);
    click_row(page.hazard_losses, 2);
    type(page.hazards.field, "Terrain ahead");
    press(page.hazards.update);
    EXPECT_EQ(texts(page.hazards.list), QStringList{"H-1: Terrain ahead [L-2] [L-3] "});
    // The update replaces the hazard's whole set of links with the current picks.
    EXPECT_EQ(RawDb::rows("SELECT h.description, l.id_loss FROM hazards_losses hl "
                          "JOIN hazards h ON h.id = hl.id_hazard "
                          "JOIN losses l ON l.id = hl.id_loss ORDER BY l.id"),
              QStringList({"Terrain ahead|2", "Terrain ahead|3"}));
    EXPECT_TRUE(kDateText.match(RawDb::value("SELECT edited_date FROM hazards")).hasMatch());
    EXPECT_EQ(page.hazards.state(), "new");
    EXPECT_EQ(page.hazards.position->text(), "H-");
    EXPECT_EQ(page.hazards.list->currentRow(), -1);
    EXPECT_TRUE(selected(page.hazard_losses).empty());
}

// Whichever hazard is being edited, a loss added meanwhile leaves its losses
// picked and the new one unpicked.
struct EditedHazard {
    const char* name;
    // Row of the hazard being edited; hazard i is linked to loss i only.
    int row;
};

class PurposeEditedHazard : public ::testing::TestWithParam<EditedHazard> {};

TEST_P(PurposeEditedHazard, KeepsItsLossesWhenALossIsAdded)
{
    const int row = GetParam().row;
    Page page;
    page.add(page.losses, "first loss");
    page.add(page.losses, "second loss");
    page.add(page.hazards, page.hazard_losses, "first hazard", {0});
    page.add(page.hazards, page.hazard_losses, "second hazard", {1});

    click_row(page.hazards.list, row);
    // Only the edited hazard's own loss is picked.
    EXPECT_EQ(selected(page.hazard_losses), std::vector<int>{row});
    page.add(page.losses, "third loss");
    EXPECT_EQ(texts(page.hazard_losses).size(), 3);
    // Adding a loss reloads the partner list yet keeps the picks, and the new third loss stays
    // unpicked.
    EXPECT_EQ(selected(page.hazard_losses), std::vector<int>{row});
    EXPECT_EQ(page.hazards.state(), "edition");
}

INSTANTIATE_TEST_SUITE_P(Hazards, PurposeEditedHazard,
                         ::testing::Values(EditedHazard{"First", 0}, EditedHazard{"Second", 1}),
                         ByName());

// On the hazard list the keyboard chooses as the mouse does.
TEST(PurposeHazards, TheKeyboardChoosesAHazard)
{
    Page page;
    page.add(page.losses, "first loss");
    page.add(page.losses, "second loss");
    page.add(page.hazards, page.hazard_losses, "first hazard", {0});
    page.add(page.hazards, page.hazard_losses, "second hazard", {1});

    click_row(page.hazards.list, 0);
    key(page.hazards.list, Qt::Key_Down);
    // Unlike the goal, assumption and loss editors, the hazard list treats a keyboard move as a
    // choice: label, field and loss picks all follow it.
    EXPECT_EQ(page.hazards.position->text(), "H-2");
    EXPECT_EQ(page.hazards.field->text(), "second hazard");
    EXPECT_EQ(selected(page.hazard_losses), std::vector<int>{1});

    type(page.hazards.field, "second, reworded");
    press(page.hazards.update);
    // The update goes to H-2, the hazard reached by the keyboard.
    EXPECT_EQ(texts(page.hazards.list),
              QStringList({"H-1: first hazard [L-1] ", "H-2: second, reworded [L-2] "}));
}

TEST(PurposeHazards, AReloadLeavesNoHazardToUpdateOrDelete)
{
    Page page;
    page.add(page.losses, "loss");
    page.add(page.hazards, page.hazard_losses, "hazard", {0});
    click_row(page.hazards.list, 0);
    page.reload();
    EXPECT_EQ(page.hazards.state(), "edition");
    // After the reload the editor stays in "edition" state, but no loss is picked.
    EXPECT_TRUE(selected(page.hazard_losses).empty());

    // A loss is picked so a refused update cannot come from a missing loss; no box appearing shows
    // that nothing is chosen.
    click_row(page.hazard_losses, 0);
    type(page.hazards.field, "changed");
    press(page.hazards.update);
    press(page.hazards.remove);
    EXPECT_TRUE(page.app.modal.seen.empty());
    EXPECT_EQ(RawDb::rows("SELECT description FROM hazards"), QStringList{"hazard"});

    press(page.hazards.cancel);
    EXPECT_EQ(page.hazards.state(), "new");
    EXPECT_EQ(page.hazards.position->text(), "H-");
    EXPECT_TRUE(selected(page.hazard_losses).empty());
}

// A deleted loss renumbers the others at once in the loss lists; the hazard
// list keeps the tags of its last load until it is loaded again.
TEST(PurposeHazards, ADeletedLossLeavesTheHazardTagsUntilTheNextLoad)
{
    Page page;
    for (const char* text : {"a", "b", "c"})
        page.add(page.losses, text);
    page.add(page.hazards, page.hazard_losses, "hazard", {0, 1, 2});

    click_row(page.losses.list, 1);
    page.app.modal.answer("OK");
    press(page.losses.remove);
    EXPECT_EQ(page.app.modal.seen.at(0).text, "Are you sure that you want delete register L-2?");
    // Deleting L-2 renumbers "c" to L-2, both in the loss list and in the hazard editor's loss
    // list.
    EXPECT_EQ(texts(page.losses.list), QStringList({"L-1: a", "L-2: c"}));
    EXPECT_EQ(texts(page.hazard_losses), QStringList({"L-1: a", "L-2: c"}));
    // The hazard list is not reloaded yet, so it still shows three tags.
    EXPECT_EQ(texts(page.hazards.list), QStringList{"H-1: hazard [L-1] [L-2] [L-3] "});

    page.reload();
    // After the reload only the two surviving losses are tagged.
    EXPECT_EQ(texts(page.hazards.list), QStringList{"H-1: hazard [L-1] [L-2] "});
    // The link to the deleted loss stays behind, unseen.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM hazards_losses"), "3");
}

// Deleting H-1 renumbers the hazards; the constraints show it once reloaded.
TEST(PurposeHazards, ADeletedHazardRenumbersAndConstraintsFollowOnReload)
{
    Page page;
    page.add(page.losses, "loss");
    for (const char* text : {"a", "b", "c"})
        page.add(page.hazards, page.hazard_losses, text, {0});
    page.add(page.constraints, page.constraint_hazards, "only a", {0});
    page.add(page.constraints, page.constraint_hazards, "b and c", {1, 2});

    click_row(page.hazards.list, 0);
    page.app.modal.answer("OK");
    press(page.hazards.remove);
    ASSERT_EQ(page.app.modal.seen.size(), 1u);
    EXPECT_EQ(page.app.modal.seen[0].title, "Delete Hazard");
    EXPECT_EQ(page.app.modal.seen[0].text, "Are you sure that you want delete register H-1?");
    // Deleting H-1 renumbers "b" and "c" at once in the hazard list and in the constraint editor's
    // hazard list.
    EXPECT_EQ(texts(page.hazards.list), QStringList({"H-1: b [L-1] ", "H-2: c [L-1] "}));
    EXPECT_EQ(texts(page.constraint_hazards), QStringList({"H-1: b", "H-2: c"}));
    EXPECT_EQ(page.hazards.state(), "new");
    EXPECT_EQ(page.hazards.list->currentRow(), -1);
    // The constraint list still shows its old tags until the page is reloaded.
    EXPECT_EQ(texts(page.constraints.list),
              QStringList({"SSC-1: only a [H-1] ", "SSC-2: b and c [H-2] [H-3] "}));

    page.reload();
    // After the reload "only a" has no tag left, and "b and c" shows the new numbers H-1 and H-2.
    EXPECT_EQ(texts(page.constraints.list),
              QStringList({"SSC-1: only a ", "SSC-2: b and c [H-1] [H-2] "}));
}

// ---------------------------------------------------------------------------
// System-level safety constraints

TEST(PurposeConstraints, AConstraintNeedsAHazard)
{
    Page page;
    // The text is filled in, so the only box is the missing-hazard error.
    page.add(page.constraints, "Keep distance");
    ASSERT_EQ(page.app.modal.seen.size(), 1u);
    EXPECT_EQ(page.app.modal.seen[0].text, "Select at least one Hazard");
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM safety_constraints"), "0");
}

TEST(PurposeConstraints, HazardsOfAConstraintAreTaggedChosenAndReplaced)
{
    Page page;
    page.add(page.losses, "loss");
    page.add(page.hazards, page.hazard_losses, "first hazard", {0});
    page.add(page.hazards, page.hazard_losses, "second hazard", {0});
    EXPECT_EQ(texts(page.constraint_hazards),
              QStringList({"H-1: first hazard", "H-2: second hazard"}));

    // Rows 1 and 0 are picked in that order; the tags still follow hazard numbers.
    page.add(page.constraints, page.constraint_hazards, "Keep distance", {1, 0});
    EXPECT_EQ(texts(page.constraints.list), QStringList{"SSC-1: Keep distance [H-1] [H-2] "});
    EXPECT_EQ(RawDb::rows("SELECT h.description FROM safety_constraints_hazards sh "
                          "JOIN hazards h ON h.id = sh.id_hazard ORDER BY h.id"),
              QStringList({"first hazard", "second hazard"}));
    EXPECT_TRUE(selected(page.constraint_hazards).empty());

    click_row(page.constraints.list, 0);
    EXPECT_EQ(page.constraints.position->text(), "SSC-1");
    EXPECT_EQ(page.constraints.field->text(), "Keep distance");
    EXPECT_EQ(selected(page.constraint_hazards), (std::vector<int>{0, 1}));

    // Unpicks H-1; the update keeps only the link to "second hazard".
    click_row(page.constraint_hazards, 0);
    press(page.constraints.update);
    EXPECT_EQ(texts(page.constraints.list), QStringList{"SSC-1: Keep distance [H-2] "});
    EXPECT_EQ(RawDb::rows("SELECT h.description FROM safety_constraints_hazards sh "
                          "JOIN hazards h ON h.id = sh.id_hazard"),
              QStringList{"second hazard"});
    EXPECT_EQ(page.constraints.state(), "new");
    EXPECT_EQ(page.constraints.position->text(), "SSC-");

    click_row(page.constraints.list, 0);
    // Cancel unpicks the hazards and clears the current row; no box appeared anywhere in the test.
    press(page.constraints.cancel);
    EXPECT_EQ(page.constraints.state(), "new");
    EXPECT_EQ(page.constraints.list->currentRow(), -1);
    EXPECT_TRUE(selected(page.constraint_hazards).empty());
    EXPECT_TRUE(page.app.modal.seen.empty());
}

TEST(PurposeConstraints, DeleteRenumbersAndTheNextTakesTheFreeNumber)
{
    Page page;
    page.add(page.losses, "loss");
    page.add(page.hazards, page.hazard_losses, "hazard", {0});
    for (const char* text : {"one", "two", "three"})
        page.add(page.constraints, page.constraint_hazards, text, {0});

    click_row(page.constraints.list, 1);
    page.app.modal.answer("OK");
    press(page.constraints.remove);
    EXPECT_EQ(page.app.modal.seen.at(0).title, "Delete Safety Constraint");
    EXPECT_EQ(page.app.modal.seen.at(0).text, "Are you sure that you want delete register SSC-2?");
    // Constraints renumber like losses: "three" moves up to SSC-2.
    EXPECT_EQ(texts(page.constraints.list),
              QStringList({"SSC-1: one [H-1] ", "SSC-2: three [H-1] "}));

    page.add(page.constraints, page.constraint_hazards, "four", {0});
    EXPECT_EQ(texts(page.constraints.list).last(), "SSC-3: four [H-1] ");
    EXPECT_EQ(
        RawDb::rows("SELECT id_safety_constraint, description FROM safety_constraints ORDER BY id"),
        QStringList({"1|one", "2|three", "3|four"}));
    // Links were 3, one per constraint. After SSC-2 is deleted and "four" is added the count is
    // still 3, so the deleted constraint's link was removed with it, unlike a deleted loss's
    // links.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM safety_constraints_hazards"), "3");
}
