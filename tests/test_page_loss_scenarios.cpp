// The "Loss Scenarios" page driven through its real widgets: choosing the
// controller, the control action, a UCA and a causal factor, the two saves,
// the change box with its update and delete, boxes answered through the modal
// seam and the stored recommendations read back.
#include "app.h"
#include "support/AppWindow.h"
#include "support/Fixture.h"
#include "support/RawDb.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

using Widgets::texts;

using Widgets::click_row;

// Inserts a saf_uca row with origin 'cell' straight through SQL and returns its id. The bound list
// follows the column order, so `type` goes second although it is the third parameter. An
// `is_hazardous` of 0 makes a row the page must leave out of its UCA list.
int cell_uca(int id_controller, int id_action, int type, int is_hazardous)
{
    return Fixture::insert("INSERT INTO saf_uca (id_controller, id_uca_type, id_control_action, "
                           "uca_origin, is_hazardous) VALUES (?, ?, ?, 'cell', ?)",
                           {id_controller, type, id_action, is_hazardous});
}

// The tests compare these rows as strings with the ten columns joined by '|'. An empty mechanism
// or performance_req therefore shows as two bars side by side, as in "...updated.||Unsafe
// controller behavior|".
const char* const STORED = "SELECT id_uca, id_controller, id_comp_cause, id_comp_src, id_comp_dst, "
                           "cause, requirement, mechanism, classification, performance_req "
                           "FROM saf_loss_scenario_req ORDER BY id";

// One project: "Pump" with the actions "Start" (two rule UCAs, one cell UCA,
// an NH entry and a rule UCA marked not hazardous) and "Stop" (only an NH
// entry), fed by the sensor "Gauge"; "Valve" without actions; "Ext", an
// external controller, is left out.
struct Page {
    // Members are initialised in declaration order, so the window and its project "P" exist before
    // `ui`, `p` and the fixtures below use them.
    AppWindow app{{"P"}};
    Ui_MainWindow& ui = app.ui();
    int p = AppWindow::project_id("P");
    int pump = Fixture::controller(p, "Pump");
    int start = Fixture::action(pump, "Start", p);
    int stop = Fixture::action(pump, "Stop", p);
    int valve = Fixture::controller(p, "Valve");
    int gauge = Fixture::component(p, 4, "Gauge");
    // Filled in the constructor, which keeps the ids of the UCAs the tests click or look up.
    int rule_1 = 0, rule_2 = 0, cell_1 = 0;

    Page()
    {
        // Created only so the controller box can be seen to omit it: the first test expects just
        // "Pump" and "Valve".
        Fixture::controller(p, "Ext", 1);
        // The link from Gauge to Pump carries Level. This link yields the sensor factors, such as
        // "Feedback (Level) delays between Gauge and Pump", and the "Gauge -> Pump" interaction.
        const int level = Fixture::variable(pump, "Level", p);
        const int low = Fixture::value(level, "low");
        const int high = Fixture::value(level, "high");
        Fixture::carry_var(Fixture::link(gauge, pump), level);
        // Hazards 1 and 2 appear as the "[H-1]" and "[H-2]" tags after each listed UCA.
        const int h1 = Fixture::hazard(p, 1);
        const int h2 = Fixture::hazard(p, 2);

        // The order of insertion sets the labels. The expected list shows rule_2 as UCA_R-2, so
        // the not-hazardous rule row inserted between rule_1 and rule_2 takes no number. rule_2
        // has no context and reads "in any context".
        rule_1 = Fixture::uca(pump, start);
        Fixture::uca_context(rule_1, level, low);
        Fixture::uca_hazard(rule_1, h1);
        Fixture::uca_hazard(rule_1, h2);
        Fixture::uca(pump, start, 0);
        cell_1 = cell_uca(pump, start, 3, 1);
        Fixture::uca_context(cell_1, level, high);
        Fixture::uca_hazard(cell_1, h2);
        cell_uca(pump, start, 5, 0);
        rule_2 = Fixture::uca(pump, start);
        Fixture::uca_hazard(rule_2, h1);
        // Stop's only UCA is not hazardous, so choosing Stop leaves the UCA list empty in the
        // ActionWithoutHazardousUca case.
        cell_uca(pump, stop, 5, 0);
        // Entered last, so the page loads the rows written above.
        enter();
    }

    // Leaves the page and comes back so that it reloads from the database. Setting the index the
    // tab widget already has emits no currentChanged in Qt, so going through tab 0 is needed for
    // the reload.
    void enter()
    {
        ui.tabWidget_safety->setCurrentIndex(0);
        ui.tabWidget_safety->setCurrentIndex(3);
    }

    QListWidget* ucas() { return ui.listwidget_fourth_uca; }
    QListWidget* factors() { return ui.listwidget_fourth_causal_factor; }
    QListWidget* saved() { return ui.listwidget_fourth_requirement; }

    // Chooses a UCA, then a factor, then presses "add", which stores the factor's own texts
    // without opening a dialog. The first save test sees only the "Success" box after this.
    void save(int uca_row, int factor_row)
    {
        click_row(ucas(), uca_row);
        click_row(factors(), factor_row);
        ui.button_fourth_add_causal_factor->click();
    }
};

// Factor rows of "Pump" without a controlled process: three algorithm
// factors, the two sensor factors, the controller factor.
const int ALGORITHM_ROW = 0;
// There are six factor rows in all. Rows 0 to 2 are the algorithm factors, 3 and 4 the sensor
// factors, and 5 the controller factor.
const int SENSOR_ROW = 3;
const int CONTROLLER_ROW = 5;

TEST(LossScenariosPage, ShowsTheHazardousUcasAndTheFactorsOfTheController)
{
    Page page;
    // Valve is offered although it has no actions, while the external controller is not.
    EXPECT_EQ(texts(page.ui.combobox_fourth_controller), QStringList({"Pump", "Valve"}));
    // Stop is offered although it has no hazardous UCA.
    EXPECT_EQ(texts(page.ui.combobox_fourth_control_action), QStringList({"Start", "Stop"}));
    EXPECT_TRUE(page.ucas()->isEnabled());
    // Only hazardous UCAs are listed. The rule entries come before the cell entry, and each lists
    // its hazards in brackets.
    EXPECT_EQ(texts(page.ucas()),
              QStringList({"UCA_R-1 Pump not provided Start when Level is low. [H-1][H-2]",
                           "UCA_R-2 Pump not provided Start in any context. [H-1]",
                           "UCA_C-1 Pump provided too late Start when Level is high. [H-2]"}));
    // Nothing is chosen on entry, so a save must first pass the guards tested below.
    EXPECT_EQ(page.ucas()->currentRow(), -1);

    // The factors come from the controller alone, so they are listed before any UCA is chosen.
    const QStringList factors = texts(page.factors());
    ASSERT_EQ(factors.size(), 6);
    EXPECT_EQ(factors.at(ALGORITHM_ROW),
              ">> Unsafe controller behavior\nElement: Algorithm/Logic\nCausal Factor: An "
              "incorrect Pump Algorithm/Logic was designed.\nRecommendation: The Pump "
              "Algorithm/Logic shall be revised AND tested when updated.\n");
    EXPECT_EQ(factors.at(SENSOR_ROW),
              ">> Causes of inadequate feedback/information\nElement: Sensor\nCausal Factor: "
              "Feedback (Level) delays between Gauge and Pump.\nRecommendation: The communication "
              "of Gauge to Pump shall be improved.\n");
    EXPECT_EQ(page.factors()->currentRow(), -1);
    EXPECT_EQ(page.saved()->count(), 0);

    // Choosing a UCA only reads that UCA's stored recommendations. There are none yet, and the
    // factor list stays the same.
    click_row(page.ucas(), 0);
    EXPECT_EQ(page.saved()->count(), 0);  // nothing saved yet, and the factors stay
    EXPECT_EQ(texts(page.factors()), factors);
}

// One row of the parameterised table. `choose` drives the page into the state under test, and
// `actions` and `uca_list_enabled` are what the action box and the UCA list must then show.
struct EmptyCase {
    const char* name;
    std::function<void(Page&)> choose;
    QStringList actions;
    bool uca_list_enabled;
};

class EmptyStates : public ::testing::TestWithParam<EmptyCase> {};

// Each case starts from the full Page, so `choose` must take away what the fixture built.
TEST_P(EmptyStates, LeaveTheListsEmpty)
{
    Page page;
    GetParam().choose(page);
    EXPECT_EQ(texts(page.ui.combobox_fourth_control_action), GetParam().actions);
    EXPECT_EQ(page.ucas()->isEnabled(), GetParam().uca_list_enabled);
    EXPECT_EQ(page.ucas()->count(), 0);
    EXPECT_EQ(page.factors()->count(), 0);
    EXPECT_EQ(page.saved()->count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    LossScenariosPage, EmptyStates,
    ::testing::Values(
        EmptyCase{"ActionWithoutHazardousUca",
                  [](Page& page) { page.ui.combobox_fourth_control_action->setCurrentIndex(1); },
                  {"Start", "Stop"},
                  true},
        EmptyCase{"ControllerWithoutActions",
                  [](Page& page) { page.ui.combobox_fourth_controller->setCurrentIndex(1); },
                  {},
                  false},
        EmptyCase{"ProjectWithoutControllers",
                  [](Page& page) {
                      // Rows are removed under the page, so it must be entered again to read them.
                      // The check below confirms that the controller box ends up empty.
                      RawDb::exec("DELETE FROM components WHERE id_thing = 1");
                      page.enter();
                      EXPECT_EQ(page.ui.combobox_fourth_controller->count(), 0);
                  },
                  {},
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LossScenariosPage, FactorDetailsNameTheElementOrTheInteraction)
{
    Page page;
    struct Expected {
        int row;
        const char* caption;
        const char* description;
    };
    // The sensor row names the link between two components under "Interaction:". The algorithm and
    // controller rows name one component under "Element:". The streamed row number tells a failure
    // apart.
    for (const Expected& e : {Expected{SENSOR_ROW, "Interaction:", "Gauge -> Pump"},
                              Expected{ALGORITHM_ROW, "Element:", "Pump Algorithm/Logic"},
                              Expected{CONTROLLER_ROW, "Element:", "Pump"}}) {
        click_row(page.factors(), e.row);
        EXPECT_EQ(page.ui.label_fourth_interaction->text(), e.caption) << e.row;
        EXPECT_EQ(page.ui.label_fourth_interaction_desc->text(), e.description) << e.row;
    }
    // The controller row was clicked last, so the details show its cause and recommendation. A
    // stock factor has no mechanism.
    EXPECT_EQ(page.ui.label_fourth_cause->text(),
              "The Pump controller does not perform its functions to send control actions or "
              "receive feedback.");
    EXPECT_EQ(page.ui.label_fourth_recommendation->text(),
              "The Pump shall have ongoing analysis after system modification.");
    EXPECT_EQ(page.ui.label_fourth_mechanism->text(), "");

    // A reload empties the details; the caption keeps its last text.
    page.ui.combobox_fourth_control_action->setCurrentIndex(1);
    // Going to Stop and back reloads the lists and clears the details. The caption still reads
    // "Element:" from the controller row.
    page.ui.combobox_fourth_control_action->setCurrentIndex(0);
    EXPECT_EQ(page.ui.label_fourth_interaction_desc->text(), "");
    EXPECT_EQ(page.ui.label_fourth_cause->text(), "");
    EXPECT_EQ(page.ui.label_fourth_interaction->text(), "Element:");
}

TEST(LossScenariosPage, SavesAFactorUnchangedOncePerUca)
{
    Page page;
    // This is the algorithm factor of rule_1.
    page.save(0, ALGORITHM_ROW);
    ASSERT_EQ(page.app.modal.titles(), QStringList({"Success"}));
    EXPECT_EQ(page.app.modal.seen.at(0).text, "Recommendation created!");
    // No fixture returned this component's id, so it is looked up by its name.
    const QString algorithm = RawDb::value("SELECT id FROM components WHERE name = "
                                           "'Pump Algorithm/Logic'");
    // The id order is id_uca, id_controller, id_comp_cause, id_comp_src, id_comp_dst. The
    // algorithm factor uses the algorithm component as both cause and source, and Pump as the
    // destination. With rule_1 = 7, pump = 2 and algorithm = 9, this gives "7|2|9|9|2|".
    const QString ids = QString("%1|%2|%3|%3|%2|").arg(page.rule_1).arg(page.pump).arg(algorithm);
    EXPECT_EQ(RawDb::rows(STORED),
              QStringList({ids + "An incorrect Pump Algorithm/Logic was designed.|The Pump "
                                 "Algorithm/Logic shall be revised AND tested when updated.||"
                                 "Unsafe controller behavior|"}));
    // A saved item reads "R-<n> (<element> in <controller>): " followed by the type, cause,
    // recommendation and mechanism lines.
    EXPECT_EQ(texts(page.saved()),
              QStringList({"R-1 (Pump Algorithm/Logic in Pump): \nType: Unsafe controller "
                           "behavior\nCause: An incorrect Pump Algorithm/Logic was designed.\n"
                           "Recommendation: The Pump Algorithm/Logic shall be revised AND tested "
                           "when updated.\nMechanism: \n"}));

    // The sensor save shows the interaction and the controller save shows the controller alone,
    // numbered 2 and 3 in saving order.
    page.save(0, SENSOR_ROW);
    page.save(0, CONTROLLER_ROW);
    EXPECT_TRUE(texts(page.saved()).at(1).startsWith("R-2 (Gauge -> Pump): \n"));
    EXPECT_TRUE(texts(page.saved()).at(2).startsWith("R-3 (Pump): \n"));

    // Saving the same factor for the same UCA again writes nothing. The box names the number of
    // the existing recommendation.
    page.save(0, SENSOR_ROW);
    EXPECT_EQ(page.app.modal.titles().last(), "No need to save");
    EXPECT_EQ(page.app.modal.seen.back().text,
              "The current recommendation is saved as Recommendation 2");
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM saf_loss_scenario_req"), "3");

    // Another UCA has its own recommendations, numbered from 1.
    page.save(2, SENSOR_ROW);
    EXPECT_EQ(page.app.modal.titles().last(), "Success");
    EXPECT_EQ(page.saved()->count(), 1);
    EXPECT_TRUE(texts(page.saved()).at(0).startsWith("R-1 (Gauge -> Pump): \n"));
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM saf_loss_scenario_req WHERE id_uca = " +
                           QString::number(page.cell_1)),
              "1");
}

// `title` and `text` are the one warning box expected when `choose` leaves a selection missing.
struct GuardCase {
    const char* name;
    std::function<void(Page&)> choose;
    const char* title;
    const char* text;
};

class SaveGuards : public ::testing::TestWithParam<GuardCase> {};

// Runs each case against both the "add" and the "create" buttons, each on a fresh Page so the
// table and the seen boxes start empty. The unary plus turns each captureless lambda into a plain
// function pointer, so both share one type in the braced list.
TEST_P(SaveGuards, RefuseBothSavesWithoutWriting)
{
    for (QPushButton* (*button)(Page&) :
         {+[](Page& page) { return page.ui.button_fourth_add_causal_factor; },
          +[](Page& page) { return page.ui.button_fourth_create_causal_factor; }}) {
        Page page;
        GetParam().choose(page);
        button(page)->click();
        // Exactly one box must appear: the warning, with no dialog after it.
        ASSERT_EQ(page.app.modal.seen.size(), 1u);
        EXPECT_EQ(page.app.modal.seen.at(0).title, GetParam().title);
        EXPECT_EQ(page.app.modal.seen.at(0).text, GetParam().text);
        EXPECT_EQ(RawDb::value("SELECT count(*) FROM saf_loss_scenario_req"), "0");
    }
}

INSTANTIATE_TEST_SUITE_P(
    LossScenariosPage, SaveGuards,
    ::testing::Values(GuardCase{"NoController",
                                [](Page& page) {
                                    // The same removal and re-entry as in EmptyStates leave no
                                    // controller to choose.
                                    RawDb::exec("DELETE FROM components WHERE id_thing = 1");
                                    page.enter();
                                },
                                "No controller selected", "Select the controller"},
                      GuardCase{"NoControlAction",
                                [](Page& page) {
                                    // Index 1 is Valve, which has no actions to choose.
                                    page.ui.combobox_fourth_controller->setCurrentIndex(1);
                                },
                                "No control action selected", "Select the control action"},
                      GuardCase{"NoUca", [](Page& page) { click_row(page.factors(), 0); },
                                "No UCA selected", "Select the UCA"},
                      GuardCase{"NoFactor", [](Page& page) { click_row(page.ucas(), 1); },
                                "No causal factor selected", "Select at least one causal factor"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LossScenariosPage, SavesACustomisedFactorCollapsedAndNeverTwice)
{
    Page page;
    // Row 1 is rule_2, so the ids expected below begin with its id.
    click_row(page.ucas(), 1);
    click_row(page.factors(), SENSOR_ROW);
    // The answers are queued before the click, because the dialog opens and is answered inside the
    // click.
    page.app.modal.fill({{"cause", "  Gauge  drifts\n"},
                         {"requirement", "Calibrate\tyearly"},
                         {"mechanism", "Audit"}});
    page.ui.button_fourth_create_causal_factor->click();
    ASSERT_EQ(page.app.modal.seen.size(), 1u);
    EXPECT_EQ(page.app.modal.seen.at(0).title, "Adding new recommendation");
    const QString gauge = QString::number(page.gauge);
    const QString pump = QString::number(page.pump);
    // Cause and requirement are stored with their white space collapsed: "  Gauge  drifts\n"
    // becomes "Gauge drifts" and the tab becomes a space. The sensor factor stores Gauge as cause
    // and source and Pump as destination.
    EXPECT_EQ(RawDb::rows(STORED),
              QStringList({QString::number(page.rule_2) + "|" + pump + "|" + gauge + "|" + gauge +
                           "|" + pump +
                           "|Gauge drifts|Calibrate yearly|Audit|Causes of inadequate "
                           "feedback/information|"}));
    EXPECT_EQ(page.saved()->count(), 1);

    // The same texts with other white space are the stored recommendation.
    page.app.modal.fill(
        {{"cause", "Gauge drifts "}, {"requirement", "Calibrate  yearly"}, {"mechanism", "Audit"}});
    // The typed texts are compared collapsed, so "Calibrate  yearly" matches the stored "Calibrate
    // yearly" and nothing is written.
    page.ui.button_fourth_create_causal_factor->click();
    EXPECT_EQ(page.app.modal.titles().last(), "No need to save");
    EXPECT_EQ(page.app.modal.seen.back().text,
              "The current recommendation is saved as Recommendation 1");

    // A different mechanism is another recommendation.
    page.app.modal.fill(
        {{"cause", "Gauge drifts"}, {"requirement", "Calibrate yearly"}, {"mechanism", "Audit "}});
    // Only the mechanism differs, by a trailing space. That alone makes the texts differ, so a
    // second row is saved.
    page.ui.button_fourth_create_causal_factor->click();
    EXPECT_EQ(page.saved()->count(), 2);
}

struct EditedCase {
    const char* name;
    const char* cause;
    const char* requirement;
    const char* title;
};

class EmptyEdits : public ::testing::TestWithParam<EditedCase> {};

// Each case is answered with "OK" on the dialog. The expected titles are the dialog and then the
// error box, and no row may be written.
TEST_P(EmptyEdits, AreRefusedOnSave)
{
    Page page;
    click_row(page.ucas(), 0);
    click_row(page.factors(), 0);
    page.app.modal.fill({{"cause", GetParam().cause}, {"requirement", GetParam().requirement}});
    page.ui.button_fourth_create_causal_factor->click();
    EXPECT_EQ(page.app.modal.titles(),
              QStringList({"Adding new recommendation", GetParam().title}));
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM saf_loss_scenario_req"), "0");
}

// An empty text and a text of only white space are refused with different box titles.
INSTANTIATE_TEST_SUITE_P(
    LossScenariosPage, EmptyEdits,
    ::testing::Values(EditedCase{"EmptyCause", "", "r", "Error to create a new recommendation"},
                      EditedCase{"EmptyRecommendation", "c", "",
                                 "Error to create a new "
                                 "recommendation"},
                      EditedCase{"BlankCause", " \t\n", "r", "Error on save"},
                      EditedCase{"BlankRecommendation", "c", "  ", "Error on save"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LossScenariosPage, CancelledDialogSavesNothing)
{
    Page page;
    click_row(page.ucas(), 0);
    click_row(page.factors(), 0);
    // Answering the dialog with Cancel ends the save with no further box and no row.
    page.app.modal.answer("Cancel");
    page.ui.button_fourth_create_causal_factor->click();
    EXPECT_EQ(page.app.modal.titles(), QStringList({"Adding new recommendation"}));
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM saf_loss_scenario_req"), "0");
}

// Three recommendations saved for the first UCA, the second with a
// performance requirement of its own.
struct SavedPage : Page {
    // rule_1 gets the algorithm, sensor and controller recommendations, numbered R-1 to R-3.
    SavedPage()
    {
        save(0, ALGORITHM_ROW);
        save(0, SENSOR_ROW);
        save(0, CONTROLLER_ROW);
        // The LIKE matches the sensor factor's cause, which begins with "Feedback". That makes R-2
        // the row with a performance requirement.
        RawDb::exec("UPDATE saf_loss_scenario_req SET performance_req = 'Within 5 ms' WHERE "
                    "cause LIKE 'Feedback%'");
        // Read again, as the page does whenever the UCA changes.
        click_row(ucas(), 1);
        // Going to another UCA and back makes the saved list show the performance text written
        // under the page.
        click_row(ucas(), 0);
        // Cleared so each test counts its boxes from zero.
        app.modal.seen.clear();
    }

    QStringList causes()
    {
        return RawDb::rows("SELECT cause FROM saf_loss_scenario_req ORDER BY id");
    }
};

TEST(LossScenariosPage, UpdateKeepsThePerformanceRequirement)
{
    SavedPage page;
    // "Update" answers the change box. The fill answers the dialog that follows, and fields left
    // out keep the texts shown in it.
    page.app.modal.answer("Update");
    page.app.modal.fill({{"cause", "Gauge  lags"}, {"mechanism", "Watchdog"}});
    // Row 1 is R-2, the sensor recommendation that holds "Within 5 ms".
    click_row(page.saved(), 1);
    ASSERT_EQ(page.app.modal.titles(),
              QStringList({"Change recommendation", "Adding new recommendation"}));
    EXPECT_EQ(page.app.modal.seen.at(0).text,
              "Do you want to update or delete this recommendation?");
    EXPECT_EQ(page.app.modal.seen.at(0).buttons, QStringList({"Update", "Delete", "Cancel"}));
    EXPECT_EQ(page.app.modal.seen.at(0).icon, QMessageBox::Information);
    // The cause is collapsed, the requirement keeps its old text and the performance requirement
    // survives the update.
    EXPECT_EQ(RawDb::rows("SELECT cause, requirement, mechanism, performance_req FROM "
                          "saf_loss_scenario_req ORDER BY id")
                  .at(1),
              "Gauge lags|The communication of Gauge to Pump shall be improved.|Watchdog|Within "
              "5 ms");
    EXPECT_TRUE(texts(page.saved()).at(1).contains("\nCause: Gauge lags\n"));
}

TEST(LossScenariosPage, UpdateToABlankTextIsRefused)
{
    SavedPage page;
    const QStringList before = RawDb::rows(STORED);
    page.app.modal.answer("Update");
    // The requirement is only blanks, so the update is refused and all ten stored columns stay as
    // they were.
    page.app.modal.fill({{"requirement", "   "}});
    click_row(page.saved(), 0);
    EXPECT_EQ(page.app.modal.titles().last(), "Error on save");
    EXPECT_EQ(RawDb::rows(STORED), before);
}

TEST(LossScenariosPage, DeleteAsksAndRenumbers)
{
    SavedPage page;
    const QStringList all = page.causes();

    // The first answer goes to the change box and the second to the confirmation.
    page.app.modal.answer("Delete").answer("Cancel");
    click_row(page.saved(), 1);
    EXPECT_EQ(page.app.modal.titles(),
              QStringList({"Change recommendation", "Delete Recommendation?"}));
    EXPECT_EQ(page.app.modal.seen.at(1).text,
              "Are you sure that you want delete the recommendation R-2?");
    EXPECT_EQ(page.app.modal.seen.at(1).buttons, QStringList({"OK", "Cancel"}));
    EXPECT_EQ(page.causes(), all);

    // This time the confirmation is answered with OK. The list is read again and renumbered, so
    // the former R-3 controller recommendation now shows as R-2.
    page.app.modal.answer("Delete").answer("OK");
    click_row(page.saved(), 1);
    EXPECT_EQ(page.causes(), QStringList({all.at(0), all.at(2)}));
    const QStringList shown = texts(page.saved());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown.at(1).startsWith("R-2 (Pump): \n"));
}

TEST(LossScenariosPage, ClosingTheChangeBoxChangesNothing)
{
    SavedPage page;
    const QStringList before = RawDb::rows(STORED);
    // An empty answer closes the change box without a button, and Cancel refuses it. Both leave
    // the rows and the list as they were.
    for (const char* answer : {"", "Cancel"}) {
        page.app.modal.answer(answer);
        click_row(page.saved(), 0);
    }
    EXPECT_EQ(page.app.modal.titles(),
              QStringList({"Change recommendation", "Change recommendation"}));
    EXPECT_EQ(RawDb::rows(STORED), before);
    EXPECT_EQ(page.saved()->count(), 3);
}

}  // namespace
