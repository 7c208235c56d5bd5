// A save or a load that the database refuses: the analyst sees one "Error"
// box with the library's text beside the printed line, the field keeps what
// was typed, nothing half-written stays, and once the cause is gone the same
// action works.
#include "Constant.h"
#include "Database/DB.h"
#include "app.h"
#include "support/AppWindow.h"
#include "support/Fixture.h"
#include "support/HeldLock.h"
#include "support/RawDb.h"
#include "support/Rows.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Two projects; Pump, the current one, has two losses and two hazards.
struct Window {
    // Two projects, so the project combobox has a second entry that the project change case can
    // switch to.
    AppWindow app{{"Pump", "Valve"}};
    Window()
    {
        // The rows below are written straight into the file, so the window does not list them
        // until the loads at the end.
        const int pump = AppWindow::project_id("Pump");
        // Only the first loss keeps its id, because both hazards are linked to it. "injury" is
        // left without a link.
        const int l1 = Fixture::loss(pump, 1, "flooding");
        Fixture::loss(pump, 2, "injury");
        for (int number : {1, 2}) {
            // The hazards are named "hazard 1" and "hazard 2". The hazard delete case expects
            // "hazard 1" to still be in the field after the refusal.
            const int h = Fixture::hazard(pump, number, "hazard " + QString::number(number));
            Fixture::insert("INSERT INTO hazards_losses (id_project, id_hazard, id_loss) "
                            "VALUES (?, ?, ?)",
                            {pump, h, l1});
        }
        // Reloading puts the raw rows into the lists. Without it, row 0 of the loss and hazard
        // lists that the cases click would not exist.
        app.w().load_losses();
        app.w().load_hazards();
    }
    Ui_MainWindow& ui() { return app.ui(); }
};

// Clearing first means the field ends up holding exactly the given text, whatever the window or a
// prepare step left in it.
void type(QLineEdit* field, const QString& text)
{
    field->clear();
    // keyClicks sends real key events, so the field's text handlers run as they would for an
    // analyst.
    QTest::keyClicks(field, text);
}

void click(QPushButton* button)
{
    // A real mouse click, so the clicked signal fires and the handler runs in full, including any
    // boxes it opens.
    QTest::mouseClick(button, Qt::LeftButton);
}

using Widgets::click_row;

// Only message boxes titled "Error" count. Questions and "Success" boxes answered during an action
// are left out, so a count of one means exactly one refusal was shown.
std::vector<Modal::Request> error_boxes(const AppWindow& app)
{
    std::vector<Modal::Request> found;
    for (const Modal::Request& r : app.modal.seen)
        if (r.kind == Modal::Request::Kind::Message && r.title == "Error")
            found.push_back(r);
    return found;
}

// Clearing first leaves the given row as the only selected one.
void select_only(QListWidget* list, int row)
{
    list->clearSelection();
    list->item(row)->setSelected(true);
}

void enter_safety_tab(Window& w, int index)
{
    // The main tab is set to 0 first, so the safety tabs are the ones shown.
    w.ui().tabWidget_main->setCurrentIndex(0);
    // QTabWidget emits its change only when the index really changes. Passing through 0 therefore
    // makes the page at the given index load even if it was already current.
    w.ui().tabWidget_safety->setCurrentIndex(0);
    w.ui().tabWidget_safety->setCurrentIndex(index);
}

// "Pump controller" acts on "Valve" with "Open", a hazardous UCA of it; the
// link is a process-to-process flow for STRIDE.
struct Structure {
    // Members are initialised in declaration order, so the project id exists before the
    // controller, and the controller before its link, action and UCA.
    int p = AppWindow::project_id("Pump");
    int pump = Fixture::controller(p, "Pump controller");
    int valve = Fixture::component(p, Constant::DB_ID_ACTUATOR, "Valve");
    // The link runs from the controller to the actuator. Its id is kept because the STRIDE
    // requirement names a link.
    int to_valve = Fixture::link(pump, valve);
    int open = Fixture::action(pump, "Open", p);
    // The UCA of action "Open". The step-three and step-four cases click it at row 0.
    int uca = Fixture::uca(pump, open);

    Structure()
    {
        // This runs after every member is set, because it needs both the link id and the action
        // id.
        Fixture::carry_act(to_valve, open);
        // Both ends are marked as processes, which makes the link a process-to-process flow.
        Fixture::insert("UPDATE components SET id_stride_dfd = ? WHERE id IN (?, ?)",
                        {Constant::DB_ID_PROCESS, pump, valve});
    }
};

// The business requirement "Keep cost low" of Pump controller, with one
// resource requirement on Memory.
void business_requirement(const Structure& s)
{
    // The id is kept only so the resource requirement can be hung under this row.
    const int id = Fixture::insert(
        "INSERT INTO bus_requirement (requirement, mechanism, id_component, id_project, "
        "performance_req) VALUES ('Keep cost low', '', ?, ?, 'Under 5 ms')",
        {s.pump, s.p});
    Fixture::insert("INSERT INTO pef_bus_res_requirement (requirement, id_bus_requirement, "
                    "id_resource, id_project, id_component) VALUES ('2 MB', ?, ?, ?, ?)",
                    {id, Constant::DB_ID_MEMORY, s.p, s.pump});
}

// One refused action: how the file is broken and mended, what the analyst does, and what must hold
// afterwards.
struct Refused {
    const char* name;
    const char* damage;  // run on the file before the action
    // Run between the two tries of the action. It must undo the damage exactly so that the second
    // try goes through.
    const char* repair;
    std::function<void(Window&)> act;  // the analyst's action, boxes answered
    // Expected both as the whole box text and inside every printed line.
    const char* library_text;
    // A pointer to a member of the form, so a case can name its field before any window exists.
    // The test applies it to the window it builds.
    QLineEdit* Ui_MainWindow::*field;  // keeps what was typed; null: no field
    const char* typed;
    // When false, the repaired action need not change the file, since switching projects only
    // loads.
    bool writes = true;
    // What the page needs before the damage: rows written raw, the page entered.
    std::function<void(Window&)> prepare = {};
};

// gtest calls this to print a parameter, so a failing case shows its name instead of raw bytes.
void PrintTo(const Refused& r, std::ostream* os)
{
    *os << r.name;
}

class RefusedAction : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedAction, ShowsOneErrorBoxAndLosesNothing)
{
    const Refused& c = GetParam();
    Window window;
    AppWindow& app = window.app;
    // prepare runs before the damage, so its own writes and page loads are not refused.
    if (c.prepare)
        c.prepare(window);
    RawDb::exec(c.damage);
    // The snapshot is taken after the damage, so the trigger or rename is part of it and only the
    // action's writes could differ.
    const QStringList before = RawDb::dump();
    // Cleared so that output and boxes from building and preparing the window are not counted.
    app.out.clear();
    app.modal.seen.clear();

    c.act(window);

    const std::vector<Modal::Request> boxes = error_boxes(app);
    // On failure, the titles of every box seen are printed, to tell a missing box from extra ones.
    ASSERT_EQ(boxes.size(), 1u) << app.modal.titles().join(", ").toStdString();
    EXPECT_EQ(boxes[0].text, c.library_text);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].buttons, QStringList{"OK"});
    // The refusal must be printed as well as boxed, and every printed line must carry the
    // library's text.
    EXPECT_FALSE(app.out.isEmpty());
    for (const QString& line : app.out)
        EXPECT_TRUE(line.contains(c.library_text)) << line.toStdString();
    // The file matches the snapshot, so no row of a compound write survived the refusal.
    EXPECT_EQ(RawDb::dump(), before);
    if (c.field) {
        // The pointer to member is applied to this window's form.
        EXPECT_EQ((window.ui().*c.field)->text(), c.typed);
    }

    // The cause gone, the same action goes through without a box.
    RawDb::exec(c.repair);
    // Taken after the repair, so dropping a trigger or renaming a table back does not count as the
    // action's write.
    const QStringList repaired = RawDb::dump();
    app.out.clear();
    app.modal.seen.clear();
    c.act(window);
    EXPECT_TRUE(error_boxes(app).empty());
    // Nothing may be printed either: the second try must be silent, not merely free of boxes.
    EXPECT_TRUE(app.out.isEmpty()) << app.out.join('\n').toStdString();
    if (c.writes) {
        // A changed dump shows the action really wrote once the cause was gone.
        EXPECT_NE(RawDb::dump(), repaired);
    }
}

// Most cases break the file with a trigger whose RAISE(ABORT, ...) makes SQLite refuse the
// statement with that message, which the box must then show. The others rename a table so that
// SQLite reports it missing.
INSTANTIATE_TEST_SUITE_P(
    Handlers, RefusedAction,
    ::testing::Values(
        Refused{"goal_add",
                "CREATE TRIGGER refuse BEFORE INSERT ON goals BEGIN SELECT RAISE(ABORT, 'disk is "
                "full'); END",
                "DROP TRIGGER refuse",
                [](Window& w) {
                    type(w.ui().lineedit_saf_goal, "Keep the tank below the rim");
                    click(w.ui().button_saf_new_goal);
                },
                "disk is full", &Ui_MainWindow::lineedit_saf_goal, "Keep the tank below the rim"},
        Refused{"hazard_add_its_loss_link_fails",
                "CREATE TRIGGER refuse BEFORE INSERT ON hazards_losses BEGIN SELECT RAISE(ABORT, "
                "'disk is full'); END",
                "DROP TRIGGER refuse",
                [](Window& w) {
                    // Only the second loss is left selected, so the new hazard has one loss to
                    // link and the insert into hazards_losses is reached after the hazard row.
                    w.ui().list_hazards_losses->clearSelection();
                    w.ui().list_hazards_losses->item(1)->setSelected(true);
                    type(w.ui().lineedit_saf_hazard, "Tank overflows");
                    click(w.ui().button_saf_new_hazard);
                },
                "disk is full", &Ui_MainWindow::lineedit_saf_hazard, "Tank overflows"},
        Refused{"loss_update",
                "CREATE TRIGGER refuse BEFORE UPDATE ON losses BEGIN SELECT RAISE(ABORT, 'disk "
                "is full'); END",
                "DROP TRIGGER refuse",
                [](Window& w) {
                    // Row 0 is loss 1, "flooding", the row this update targets.
                    click_row(w.ui().list_saf_losses, 0);
                    type(w.ui().lineedit_saf_loss, "flooding of the plant");
                    click(w.ui().button_saf_update_loss);
                },
                "disk is full", &Ui_MainWindow::lineedit_saf_loss, "flooding of the plant"},
        Refused{"hazard_delete_its_renumbering_fails",
                "CREATE TRIGGER refuse BEFORE UPDATE OF id_hazard ON hazards BEGIN SELECT "
                "RAISE(ABORT, 'disk is full'); END",
                "DROP TRIGGER refuse",
                [](Window& w) {
                    // Row 0 is hazard 1. Its text is what the field must still show after the
                    // refused deletion.
                    click_row(w.ui().list_saf_hazards, 0);
                    // The answer is set before the click, because the click raises the deletion
                    // question.
                    w.app.modal.answer("OK");  // the deletion question
                    // The trigger fires only on a change of id_hazard. The deletion is therefore
                    // refused when the remaining hazard is renumbered, and neither step may leave
                    // a trace.
                    click(w.ui().button_saf_delete_hazard);
                },
                "disk is full", &Ui_MainWindow::lineedit_saf_hazard, "hazard 1"},
        Refused{"goal_add_table_renamed_away", "ALTER TABLE goals RENAME TO goals_away",
                "ALTER TABLE goals_away RENAME TO goals",
                [](Window& w) {
                    // The same steps as goal_add. Only the cause differs: a missing table instead
                    // of a trigger.
                    type(w.ui().lineedit_saf_goal, "Keep the tank below the rim");
                    click(w.ui().button_saf_new_goal);
                },
                "no such table: goals", &Ui_MainWindow::lineedit_saf_goal,
                "Keep the tank below the rim"},
        // Choosing the project sets off the load of every list of the page;
        // the loads that fail after the first one add no box.
        Refused{"project_change_its_lists_cannot_load", "ALTER TABLE losses RENAME TO losses_away",
                "ALTER TABLE losses_away RENAME TO losses",
                [](Window& w) {
                    // With two projects the index flips between 0 and 1 (from 0 it goes to 1), so
                    // a change fires whichever project is current.
                    w.ui().combobox_projects->setCurrentIndex(
                        1 - w.ui().combobox_projects->currentIndex());
                },
                "no such table: losses", nullptr, nullptr, false},
        // The controller is stored with its two children; the second child fails.
        Refused{"component_add_its_last_child_fails",
                "CREATE TRIGGER refuse BEFORE INSERT ON components WHEN NEW.id_thing = 9 BEGIN "
                "SELECT RAISE(ABORT, 'disk is full'); END",
                "DROP TRIGGER refuse",
                [](Window& w) {
                    // prepare has already opened safety tab 1, where the controller form is.
                    type(w.ui().lineedit_name_controller, "Pump controller");
                    click(w.ui().button_add_controller);
                },
                "disk is full", &Ui_MainWindow::lineedit_name_controller, "Pump controller", true,
                [](Window& w) { enter_safety_tab(w, 1); }},
        Refused{"action_add_its_link_fails",
                "CREATE TRIGGER refuse BEFORE INSERT ON components_links_var BEGIN SELECT "
                "RAISE(ABORT, 'disk is full'); END",
                "DROP TRIGGER refuse",
                [](Window& w) {
                    type(w.ui().lineedit_name_control_action, "Close");
                    // Choosing the first link means the new action is carried by a link, so the
                    // insert into components_links_var is reached.
                    select_only(w.ui().listwidget_second_links_act, 0);
                    click(w.ui().button_add_control_action);
                },
                "disk is full", &Ui_MainWindow::lineedit_name_control_action, "Close", true,
                [](Window& w) {
                    // A temporary built only for the rows its constructor writes. The object
                    // itself is dropped at once.
                    Structure{};
                    enter_safety_tab(w, 1);
                }},
        Refused{"uca_description_save",
                "CREATE TRIGGER refuse BEFORE UPDATE ON saf_uca BEGIN SELECT RAISE(ABORT, 'disk "
                "is full'); END",
                "DROP TRIGGER refuse",
                [](Window& w) {
                    // Row 0 is the UCA of "Open" written by Structure.
                    click_row(w.ui().listwidget_third_uca_rule, 0);
                    // The description dialog's field is filled before the click that opens the
                    // dialog.
                    w.app.modal.fill({{"description", "Opens while the tank is full"}});
                    click(w.ui().button_third_description_uca_rule);
                },
                "disk is full", nullptr, nullptr, true,
                [](Window& w) {
                    Structure{};
                    enter_safety_tab(w, 2);
                }},
        Refused{"loss_scenario_save",
                "CREATE TRIGGER refuse BEFORE INSERT ON saf_loss_scenario_req BEGIN SELECT "
                "RAISE(ABORT, 'disk is full'); END",
                "DROP TRIGGER refuse",
                [](Window& w) {
                    click_row(w.ui().listwidget_fourth_uca, 0);
                    click_row(w.ui().listwidget_fourth_causal_factor, 0);
                    // With the UCA and its first causal factor chosen, the add button writes to
                    // saf_loss_scenario_req, which the trigger refuses.
                    click(w.ui().button_fourth_add_causal_factor);
                },
                "disk is full", nullptr, nullptr, true,
                [](Window& w) {
                    Structure{};
                    enter_safety_tab(w, 3);
                }},
        Refused{"stride_recommendation_update",
                "CREATE TRIGGER refuse BEFORE UPDATE ON sec_stride_requirement BEGIN SELECT "
                "RAISE(ABORT, 'disk is full'); END",
                "DROP TRIGGER refuse",
                [](Window& w) {
                    // The Update answer and the new title are prepared first, because clicking the
                    // row opens the box that asks for them.
                    w.app.modal.answer("Update").fill({{"title", "Valve spoofed"}});
                    click_row(w.ui().listwidget_stride_requirements, 0);
                },
                "disk is full", nullptr, nullptr, true,
                [](Window& w) {
                    // Kept as a named object here, because its ids feed the requirement row below.
                    const Structure s;
                    Fixture::insert(
                        "INSERT INTO sec_stride_requirement (title, description, justification, "
                        "mechanism, id_priority, id_component, id_link, id_dfd, id_stride, "
                        "id_project, performance_req) VALUES ('Spoofing', 'd', 'j', 'm', ?, ?, "
                        "?, ?, ?, ?, '')",
                        {Constant::DB_ID_HIGH, s.pump, s.to_valve, Constant::DB_ID_PROCESS,
                         Constant::DB_ID_SPOOFING, s.p});
                    // The inner security tab is chosen before the main tab, so the right page is
                    // current when the main tab switches.
                    w.ui().tabWidget_security->setCurrentIndex(1);
                    w.ui().tabWidget_main->setCurrentIndex(1);
                    w.ui().combobox_stride_link->setCurrentIndex(0);
                }},
        Refused{"business_requirement_update",
                "CREATE TRIGGER refuse BEFORE UPDATE ON bus_requirement BEGIN SELECT "
                "RAISE(ABORT, 'disk is full'); END",
                "DROP TRIGGER refuse",
                [](Window& w) {
                    // Same order as the STRIDE case: the box's answer and field are set before the
                    // row click that opens it.
                    w.app.modal.answer("Update").fill({{"requirement", "Keep cost lower"}});
                    click_row(w.ui().listwidget_bus_requirements, 0);
                },
                "disk is full", nullptr, nullptr, true,
                [](Window& w) {
                    // The temporary Structure lives until the end of the full expression, which is
                    // long enough for business_requirement to read its ids.
                    business_requirement(Structure{});
                    w.ui().tabWidget_main->setCurrentIndex(2);
                }},
        Refused{"resource_requirement_update",
                "CREATE TRIGGER refuse BEFORE UPDATE ON pef_bus_res_requirement BEGIN SELECT "
                "RAISE(ABORT, 'disk is full'); END",
                "DROP TRIGGER refuse",
                [](Window& w) {
                    // The list opens its box on a change of row, and a refused
                    // change leaves the row current.
                    w.ui().listwidget_bus_pef_res_requirement->setCurrentRow(-1);
                    w.app.modal.answer("Update").fill({{"requirement", "4 MB"}});
                    click_row(w.ui().listwidget_bus_pef_res_requirement, 0);
                },
                "disk is full", nullptr, nullptr, true,
                [](Window& w) {
                    business_requirement(Structure{});
                    w.ui().tabWidget_performance->setCurrentIndex(2);
                    w.ui().tabWidget_main->setCurrentIndex(3);
                    // The one business requirement is picked first, so that the resource
                    // requirement list has the row the action clicks.
                    click_row(w.ui().listwidget_bus_pef_requirement, 0);
                }}),
    ByName());

// Refilling the project list sets off the project change once per step of
// the refill; when each of them fails, the analyst still sees one box. The
// project itself was stored before the reload and stays.
TEST(RefusedAction, FailuresSetOffByOneActionShowOneBox)
{
    // A single project, with losses renamed away before the new project is added, so every reload
    // after the add fails.
    AppWindow app({"Pump"});
    RawDb::exec("ALTER TABLE losses RENAME TO losses_away");
    app.out.clear();
    // The project dialog's fields are filled before the click.
    app.modal.fill({{"name", "Valve"}, {"description", "a valve"}});
    app.modal.answer("OK");  // "Success"
    click(app.ui().button_add_projects);

    // At least two printed lines show that the change fired more than once, while only one box may
    // appear below.
    EXPECT_GE(app.out.size(), 2) << app.out.join('\n').toStdString();
    for (const QString& line : app.out)
        EXPECT_EQ(line, "no such table: losses");
    const std::vector<Modal::Request> boxes = error_boxes(app);
    ASSERT_EQ(boxes.size(), 1u) << app.modal.titles().join(", ").toStdString();
    EXPECT_EQ(boxes[0].text, "no such table: losses");
    // The Error box comes after the Success box, so the failure is the last thing the analyst
    // sees.
    EXPECT_EQ(app.modal.titles().last(), "Error");
    // The project row was written before the failing reloads, and it is kept.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM projects WHERE name = 'Valve'"), "1");
}

// Another program holding the file: a save waits for it, and one that waits
// in vain is shown as refused, with nothing saved and the text kept.
TEST(Locked, SaveWaitsForTheLockOrShowsWhyItFailed)
{
    struct Case {
        const char* name;
        const char* begin;
        int hold_ms;
        bool saved;
    };
    // The second hold outlasts DB::BUSY_TIMEOUT_MS by 1500 ms, so the save must give up. The first
    // ends after 1500 ms, which the save is expected to outwait.
    const Case cases[] = {
        {"held for a moment", "BEGIN IMMEDIATE", 1500, true},
        {"held longer than a save waits", "BEGIN IMMEDIATE", DB::BUSY_TIMEOUT_MS + 1500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppWindow app({"Pump"});
        app.out.clear();
        {
            // BEGIN IMMEDIATE takes SQLite's write lock at once, so the save started inside this
            // block meets a locked file. The lock is let go when the block ends.
            HeldLock lock(c.begin, c.hold_ms);
            type(app.ui().lineedit_saf_goal, "Keep the tank below the rim");
            click(app.ui().button_saf_new_goal);
        }
        // On success the goal is in the file and in the list, and the field is cleared. On failure
        // none of that happens and the typed text stays.
        EXPECT_EQ(RawDb::value("SELECT count(*) FROM goals"), c.saved ? "1" : "0");
        EXPECT_EQ(app.ui().list_saf_goals->count(), c.saved ? 1 : 0);
        EXPECT_EQ(app.ui().lineedit_saf_goal->text(), c.saved ? "" : "Keep the tank below the rim");
        const std::vector<Modal::Request> boxes = error_boxes(app);
        ASSERT_EQ(boxes.size(), c.saved ? 0u : 1u);
        if (!c.saved) {
            EXPECT_EQ(boxes[0].text, "database is locked");
            // The printed output is exactly one line: SQLite's message.
            EXPECT_EQ(app.out, QStringList{"database is locked"});
        }
    }
}

}  // namespace
