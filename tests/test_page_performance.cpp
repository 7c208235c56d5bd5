// The three performance pages through their real widgets. What the twins share
// runs as one table of cases, one row per page, differing only in data; each
// page's own editor of the requirement has a test of its own.
#include "Constant.h"
#include "Database/business/DB_Bus_Requirement.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/security/DB_Sec_Stride_Requirement.h"
#include "app.h"
#include "support/AppWindow.h"
#include "support/Boxes.h"
#include "support/Fixture.h"
#include "support/RawDb.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

using namespace page_test;
using namespace Constant;

namespace {

// The resources in the order the list shows them. The tests click row 2 for Memory and row 5 for
// Processor.
const QStringList kResources = {"Application",   "Interface I/O", "Memory", "Operating system",
                                "Physical link", "Processor",     "Storage"};

// "Pump" (analysed) acts on "Valve" with "Open". It has one requirement of
// each kind that the pages open on, and one each that they filter out; a
// human controller is left out and "Supervisor" has nothing.
struct Structure {
    // Ids of the built structure. The requirement fields are read through the member pointer in
    // TwinCase.
    int p, pump, supervisor, valve, open, to_valve;
    int saf, saf_not_provided, sec, sec_medium, bus;

    explicit Structure(int project) : p(project)
    {
        pump = Fixture::controller(p, "Pump");
        // The human controller, which the controller boxes must leave out.
        Fixture::controller(p, "Operator", 0, 1);
        supervisor = Fixture::controller(p, "Supervisor");
        valve = Fixture::component(p, DB_ID_ACTUATOR, "Valve");
        // The link from Pump to Valve carrying Open gives the security dialog its "Interaction:
        // Pump -> Valve".
        open = Fixture::action(pump, "Open", p);
        to_valve = Fixture::link(pump, valve);
        Fixture::carry_act(to_valve, open);

        // The UCA is inserted through SQL as a hazardous rule entry. The safety summary in kTwins
        // shows it as "provided too late Open in any context", the type the page opens on.
        const int late = Fixture::insert(
            "INSERT INTO saf_uca (id_controller, id_uca_type, id_control_action, uca_origin, "
            "is_hazardous) VALUES (?, 3, ?, 'rule', 1)",
            {pump, open});
        // The insert takes no performance text. The update afterwards writes "Within 10 ms", which
        // the Safety row of kTwins expects in the item and the summary.
        saf = DB_Loss_Scenario_Req::insert(Loss_Scenario_Req(0, pump, late, p, valve, pump, valve,
                                                             "Valve shall confirm", "Valve stuck",
                                                             "watchdog"));
        DB_Loss_Scenario_Req::update(saf, "Valve stuck", "Valve shall confirm", "watchdog",
                                     "Within 10 ms");
        // This requirement hangs on a UCA of another type. The safety page shows it only after its
        // type filter is changed.
        saf_not_provided = DB_Loss_Scenario_Req::insert(
            Loss_Scenario_Req(0, pump, Fixture::uca(pump, open), p, pump, pump, valve,
                              "Pump shall retry", "No command", ""));

        sec = *DB_Sec_Stride_Requirement::insert_to_db(
            "Tampering attack to Pump.", "Data altered", "Pump shall sign data", "HMAC", DB_ID_HIGH,
            pump, to_valve, DB_ID_PROCESS, DB_ID_TAMPERING, p, "");
        // The performance text is written through SQL, since insert_to_db takes none here.
        RawDb::exec(QString("UPDATE sec_stride_requirement SET performance_req = '64 KB' "
                            "WHERE id = %1")
                        .arg(sec));
        // This requirement has medium priority, so a page showing High leaves it out. It is
        // counted once `sec` moves to Medium as well.
        sec_medium = *DB_Sec_Stride_Requirement::insert_to_db(
            "Spoofing attack to link Open.", "Fake orders", "Link shall be authenticated", "",
            DB_ID_MEDIUM, -1, to_valve, DB_ID_DATA_FLOW, DB_ID_SPOOFING, p, "");

        bus = *DB_Bus_Requirement::insert_to_db("Keep cost low", "", pump, p, "Under 5 ms");
    }
};

struct Page {
    AppWindow app{{"P"}};
    // Holds a Structure only when the project is filled. It is emplaced in the constructor body,
    // after `app` has created project "P".
    std::optional<Structure> filled;
    Ui_MainWindow& ui = app.ui();
    int tab;

    // Without `fill` the project has only a human controller.
    Page(int tab_index, bool fill) : tab(tab_index)
    {
        // Without `fill`, the only controller is a human one, which the pages do not list.
        if (fill)
            filled.emplace(AppWindow::project_id("P"));
        else
            Fixture::controller(AppWindow::project_id("P"), "Operator", 0, 1);
        // Entered last, so the page reads what was just written.
        open();
    }
    // Leaves the main tab, picks the sub-tab, then enters main tab 3 again, so the chosen page
    // loads afresh. As with QTabWidget generally, setting the current index alone emits no change.
    void open()
    {
        ui.tabWidget_main->setCurrentIndex(0);
        ui.tabWidget_performance->setCurrentIndex(tab);
        ui.tabWidget_main->setCurrentIndex(3);
    }
    // The object name is the pattern with `%1` replaced by the prefix, so
    // "combobox_%1_pef_controller" with "saf" gives "combobox_saf_pef_controller". A missing
    // widget fails the test with its name.
    template <class W>
    W* find(const char* pattern, const char* prefix)
    {
        const QString name = QString::fromLatin1(pattern).arg(QLatin1String(prefix));
        W* widget = app.window->main_win->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
};

// The widgets of one twin, found by object name.
struct Twin {
    QComboBox* controller;
    QLabel* caption;
    QListWidget* requirements;
    QListWidget* resources;
    QLabel* summary;
    QPushButton* add;
    QPushButton* change;
    QLabel* count;
    QListWidget* rows;

    // Each twin names its widgets the same way apart from the prefix, so one Page serves all three
    // pages.
    Twin(Page& page, const char* prefix)
        : controller(page.find<QComboBox>("combobox_%1_pef_controller", prefix)),
          caption(page.find<QLabel>("lbl_%1_pef_req", prefix)),
          requirements(page.find<QListWidget>("listwidget_%1_pef_requirement", prefix)),
          resources(page.find<QListWidget>("listwidget_%1_pef_resource", prefix)),
          summary(page.find<QLabel>("lbl_%1_pef_res_req", prefix)),
          add(page.find<QPushButton>("button_%1_pef_add", prefix)),
          change(page.find<QPushButton>("button_%1_pef_change", prefix)),
          count(page.find<QLabel>("lbl_%1_pef_res_requirement_count", prefix)),
          rows(page.find<QListWidget>("listwidget_%1_pef_res_requirement", prefix))
    {
    }
};

struct TwinCase {
    const char* name;
    // Index of the page in tabWidget_performance.
    int tab;
    const char* prefix;     // of the object names
    const char* table;      // of the resource requirements
    const char* owner;      // their column of the requirement
    // Read through `s.*shown` in requirement(), so one test body reaches the requirement of each
    // page.
    int Structure::*shown;  // the requirement the page opens on
    // The one requirement row each page shows on entry.
    QString item;
    // Completed by the count and "):", as in "3° Select the safety requirement (total 1):".
    QString caption_head;
    QStringList chosen;   // summary lines of the chosen requirement
    QStringList none;     // and without one
    QString description;  // of a new "Memory" requirement
    QString row_head;     // between a resource requirement's number and its resource
    QString no_requirement;
    QStringList delete_answers;  // after "Delete" in the change box
    QString delete_box;
    bool every_click_opens;  // else a change of the current row opens the box
};

// gtest prints a parameter with this function, so failures show the case name rather than the
// struct's bytes.
void PrintTo(const TwinCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the expected summary lines. For example, summary("Pump", {"Requirement: -"}, "-") gives
// "Controller: Pump\nRequirement: -\nResource: -".
QString summary(const QString& controller, const QStringList& middle, const QString& resource)
{
    return (QStringList{"Controller: " + controller} + middle +
            QStringList{"Resource: " + resource})
        .join('\n');
}

class PerformanceTwins : public ::testing::TestWithParam<TwinCase> {
protected:
    // Fixture members are built in declaration order: the page first, then the widgets found in
    // it, then `s`. The page is built filled, so `*page.filled` holds a value here.
    Page page{GetParam().tab, true};
    Twin twin{page, GetParam().prefix};
    const Structure& s = *page.filled;

    int requirement() const { return s.*GetParam().shown; }
    // A raw resource requirement of the shown requirement for Pump.
    void add_row(const QString& text, int id_resource)
    {
        Fixture::insert(std::string("INSERT INTO ") + GetParam().table + " (requirement, " +
                            GetParam().owner +
                            ", id_resource, id_project, id_component) VALUES (?, ?, ?, ?, ?)",
                        {text, requirement(), id_resource, s.p, s.pump});
    }
    // Rows are compared as "requirement|owner id|id_resource|id_project|id_component".
    QStringList stored_rows() const
    {
        return RawDb::rows(QString("SELECT requirement, %1, id_resource, id_project, id_component "
                                   "FROM %2 ORDER BY id")
                               .arg(GetParam().owner, GetParam().table));
    }
    // For Safety, row_item(1, "Memory", "2 MB") gives "R - 1, name: Memory\nRequirement: 2 MB".
    // Security uses ", " as the row head instead.
    QString row_item(int number, const QString& resource, const QString& text) const
    {
        return "R - " + QString::number(number) + GetParam().row_head + resource +
               "\nRequirement: " + text;
    }
};

}  // namespace

TEST_P(PerformanceTwins, EntersOnTheFirstControllerWithNothingChosen)
{
    const TwinCase& c = GetParam();
    // The human controller is left out and Supervisor is listed although it has nothing.
    EXPECT_EQ(texts(twin.controller), QStringList({"Pump", "Supervisor"}));
    // Only the requirement the page opens on is listed; the filtered-out one is not.
    EXPECT_EQ(texts(twin.requirements), QStringList({c.item}));
    EXPECT_EQ(twin.caption->text(), c.caption_head + "1):");
    EXPECT_EQ(twin.requirements->currentRow(), -1);
    EXPECT_EQ(texts(twin.resources), kResources);
    EXPECT_EQ(twin.resources->currentRow(), -1);
    EXPECT_EQ(twin.rows->count(), 0);
    EXPECT_EQ(twin.count->text(), "0");
    // With nothing chosen, the resource reads "-" and the requirement lines are the `none` ones.
    EXPECT_EQ(twin.summary->text(), summary("Pump", c.none, "-"));

    // A chosen requirement lists its resource requirements; another
    // controller chooses none and empties them.
    add_row("2 MB", DB_ID_MEMORY);
    click_row(twin.requirements, 0);
    // Row 5 is Processor. The summary names the chosen resource, which need not be the resource of
    // any listed row.
    click_row(twin.resources, 5);
    EXPECT_EQ(texts(twin.rows), QStringList({row_item(1, "Memory", "2 MB")}));
    EXPECT_EQ(twin.count->text(), "1");
    EXPECT_EQ(twin.summary->text(), summary("Pump", c.chosen, "Processor"));
    // Supervisor has no requirement, so the requirement list and its rows empty. The chosen
    // resource stays Processor.
    twin.controller->setCurrentIndex(1);
    EXPECT_EQ(twin.requirements->count(), 0);
    EXPECT_EQ(twin.caption->text(), c.caption_head + "0):");
    EXPECT_EQ(twin.rows->count(), 0);
    EXPECT_EQ(twin.count->text(), "0");
    EXPECT_EQ(twin.summary->text(), summary("Supervisor", c.none, "Processor"));
}

TEST_P(PerformanceTwins, CreateChecksTheChoicesThenStoresPerResource)
{
    const TwinCase& c = GetParam();
    Boxes boxes;
    // Two OK answers, one for each guard box the first two clicks raise.
    boxes.press("OK").press("OK");
    twin.add->click();
    click_row(twin.requirements, 0);
    twin.add->click();
    EXPECT_EQ(boxes.shown(), QStringList({"No requirement selected / Select the requirement",
                                          "No resource selected / Select the resource"}));
    EXPECT_TRUE(stored_rows().isEmpty());

    // Row 2 is Memory.
    click_row(twin.resources, 2);
    // Three dialogs are queued: two are saved and the third is cancelled, so two rows are stored.
    boxes.fill({{"requirement", "2 MB"}})
        .fill({{"requirement", "more"}})
        .fill({{"requirement", "x"}}, "Cancel");
    twin.add->click();
    twin.add->click();
    twin.add->click();
    ASSERT_TRUE(boxes.done());
    // Index 2 is the first create dialog, after the two guard boxes. A new requirement starts with
    // an empty requirement field.
    const Boxes::Seen& dialog = boxes.seen.at(2);
    EXPECT_EQ(dialog.request.title, "Create Performance recommendation");
    EXPECT_EQ(dialog.fields.at("description"), "Description: " + c.description);
    EXPECT_EQ(dialog.fields.at("requirement"), "");
    // The stored tail with requirement 4, Memory, project 1 and pump 2 would read "|4|<memory
    // id>|1|2". It is the same for both rows.
    const QString tail =
        QString("|%1|%2|%3|%4").arg(requirement()).arg(DB_ID_MEMORY).arg(s.p).arg(s.pump);
    EXPECT_EQ(stored_rows(), QStringList({"2 MB" + tail, "more" + tail}));
    EXPECT_EQ(texts(twin.rows),
              QStringList({row_item(1, "Memory", "2 MB"), row_item(2, "Memory", "more")}));
    EXPECT_EQ(twin.count->text(), "2");
    // Saving keeps the requirement chosen, so the summary still shows it with Memory.
    EXPECT_EQ(twin.requirements->currentRow(), 0);
    EXPECT_EQ(twin.summary->text(), summary("Pump", c.chosen, "Memory"));
}

TEST_P(PerformanceTwins, ResourceRequirementsUpdatedAndDeletedFromTheirRow)
{
    const TwinCase& c = GetParam();
    add_row("2 MB", DB_ID_MEMORY);
    add_row("fast", DB_ID_PROCESSOR);
    click_row(twin.requirements, 0);
    Boxes boxes;
    // Clicking a row opens the change box. "Update" leads to a dialog that shows the row's current
    // text, and the dialog is answered with "4 MB".
    boxes.press("Update").fill({{"requirement", "4 MB"}});
    click_row(twin.rows, 0);
    ASSERT_TRUE(boxes.done());
    EXPECT_EQ(boxes.shown().at(0),
              "Change recommendation / Do you want to update or delete this recommendation?");
    EXPECT_EQ(boxes.seen.at(1).fields.at("description"), "Description: Pump");
    EXPECT_EQ(boxes.seen.at(1).fields.at("requirement"), "2 MB");
    EXPECT_EQ(texts(twin.rows),
              QStringList({row_item(1, "Memory", "4 MB"), row_item(2, "Processor", "fast")}));
    // After the update no row is current.
    EXPECT_EQ(twin.rows->currentRow(), -1);

    // Cancelled, the row stays current; a click on it again opens the box
    // only where every click does.
    boxes.press("Cancel");
    // Cancel leaves row 1 current. A second click opens the box again only on pages where every
    // click opens it; otherwise only a change of row does. That gives 2 + 2 = 4 boxes or 2 + 1 =
    // 3.
    click_row(twin.rows, 1);
    if (c.every_click_opens)
        boxes.press("Cancel");
    click_row(twin.rows, 1);
    ASSERT_TRUE(boxes.done());
    EXPECT_EQ(boxes.seen.size(), c.every_click_opens ? 4u : 3u);

    // Deleting R-1 leaves "fast", which is renumbered R - 1.
    boxes.press("Delete").press("OK");
    click_row(twin.rows, 0);
    ASSERT_TRUE(boxes.done());
    EXPECT_EQ(boxes.shown().last(), "Delete Recommendation? / Are you sure that you want delete "
                                    "the recommendation R-1?");
    const QString tail =
        QString("|%1|%2|%3|%4").arg(requirement()).arg(DB_ID_PROCESSOR).arg(s.p).arg(s.pump);
    EXPECT_EQ(stored_rows(), QStringList({"fast" + tail}));
    EXPECT_EQ(texts(twin.rows), QStringList({row_item(1, "Processor", "fast")}));
    EXPECT_EQ(twin.count->text(), "1");
}

TEST_P(PerformanceTwins, ChangeButtonDeletesTheRequirementWithItsResourceRequirements)
{
    const TwinCase& c = GetParam();
    add_row("2 MB", DB_ID_MEMORY);
    Boxes boxes;
    // The change button with no requirement chosen only warns.
    boxes.press("OK");
    twin.change->click();
    EXPECT_EQ(boxes.shown(), QStringList({c.no_requirement}));

    click_row(twin.requirements, 0);
    // The first change click is cancelled. The second answers "Delete" and then whatever the
    // page's confirmation asks for: "OK", or "Delete" on Security.
    boxes.press("Cancel").press("Delete");
    for (const QString& answer : c.delete_answers)
        boxes.press(answer);
    twin.change->click();
    twin.change->click();
    ASSERT_TRUE(boxes.done());
    EXPECT_EQ(boxes.shown().at(boxes.seen.size() - 1), c.delete_box);
    // Deleting the requirement also removes its resource requirement, so the table is empty.
    EXPECT_TRUE(stored_rows().isEmpty());
    EXPECT_EQ(twin.requirements->count(), 0);
    EXPECT_EQ(twin.caption->text(), c.caption_head + "0):");
    EXPECT_EQ(twin.rows->count(), 0);
    EXPECT_EQ(twin.count->text(), "0");
    EXPECT_EQ(twin.summary->text(), summary("Pump", c.none, "-"));
}

class PerformanceTwinsEmpty : public ::testing::TestWithParam<TwinCase> {};

TEST_P(PerformanceTwinsEmpty, WithoutAnalysedControllersNothingIsListedNorCreated)
{
    const TwinCase& c = GetParam();
    // Built without `fill`, so this fixture has no Page member and builds its own.
    Page page{c.tab, false};
    Twin twin{page, c.prefix};
    EXPECT_EQ(twin.controller->count(), 0);
    EXPECT_EQ(twin.requirements->count(), 0);
    EXPECT_EQ(twin.caption->text(), c.caption_head + "0):");
    EXPECT_EQ(twin.count->text(), "0");
    EXPECT_EQ(twin.summary->text(), summary("-", c.none, "-"));
    Boxes boxes;
    boxes.press("OK");
    // A resource is chosen, so the only choice missing is the controller.
    click_row(twin.resources, 0);
    twin.add->click();
    EXPECT_EQ(boxes.shown(), QStringList({"No controller selected / Select the controller"}));
}

namespace {

// One row per page, in tab order. The pages differ in item format, the number in their caption,
// the summary lines, the box for a missing requirement, the delete confirmation, and when a row
// click opens the change box.
const TwinCase kTwins[] = {
    TwinCase{"Safety",
             0,
             "saf",
             "pef_saf_res_requirement",
             "id_saf_requirement",
             &Structure::saf,
             "R - 1, Valve\nCause: Valve stuck\nRequirement: Valve shall confirm\nMechanism: "
             "watchdog\nSafety Performance Requirement: Within 10 ms",
             "3° Select the safety requirement (total ",
             {"UCA: Pump provided too late Open in any context.", "Cause: Valve stuck",
              "Requirement: Valve shall confirm", "Mechanism: watchdog",
              "Safety Performance Requirement: Within 10 ms"},
             {"Requirement: -", "Mechanism: -", "Safety Performance Requirement: -"},
             "Controller: Pump\nRequirement: Valve shall confirm\nMechanism: "
             "watchdog\nResource: Memory",
             ", name: ",
             "No requirement selected / Select the requirement",
             {"OK"},
             "Delete Recommendation? / Are you sure that you want delete the "
             "recommendation R-1?",
             true},
    TwinCase{"Security",
             1,
             "sec",
             "pef_sec_res_requirement",
             "id_sec_requirement",
             &Structure::sec,
             "R - 1. Requirement: Pump shall sign data\nMechanism: HMAC\nSecurity "
             "Performance Requirement: 64 KB",
             "3° Select the security requirement (total ",
             {"Requirement: Pump shall sign data", "Mechanism: HMAC",
              "Security Performance Requirement: 64 KB"},
             {"Requirement: -", "Mechanism: -", "Security Performance Requirement: -"},
             "Controller: Pump\nRequirement: Pump shall sign data\nMechanism: HMAC\nResource: "
             "Memory",
             ", ",
             "No requirement selected / Select the requirement",
             {"Delete"},
             "Delete recommendation / You want to delete the recommendation: Tampering "
             "attack to Pump.\n\nAre you sure?\n\nWARNING. Deleting this recommendation "
             "will affect the following links:\nNone link",
             true},
    TwinCase{"Business",
             2,
             "bus",
             "pef_bus_res_requirement",
             "id_bus_requirement",
             &Structure::bus,
             "R- 1. Requirement: Keep cost low\nBusiness Performance Requirement: Under 5 ms",
             "2° Select the business requirement (total ",
             {"Requirement: Keep cost low", "Business Performance Requirement: Under 5 ms"},
             {"Requirement: -"},
             "Controller: Pump\nRequirement: Keep cost low\nResource: Memory",
             ", name: ",
             "Attention / Before continue you must select a requirement.",
             {"OK"},
             "Delete Recommendation? / Are you sure that you want delete the "
             "recommendation R-1?",
             false},
};

// Gives each instance its case name, such as
// Pages/PerformanceTwins.CreateChecksTheChoicesThenStoresPerResource/Safety.
std::string case_name(const ::testing::TestParamInfo<TwinCase>& info)
{
    return info.param.name;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Pages, PerformanceTwins, ::testing::ValuesIn(kTwins), case_name);
INSTANTIATE_TEST_SUITE_P(Pages, PerformanceTwinsEmpty, ::testing::ValuesIn(kTwins), case_name);

// What each page does differently with the requirement itself.

TEST(SafetyPerformance, FilterOffersThreeUcaTypesAndOpensOnProvidedTooLate)
{
    Page page{0, true};
    Ui_MainWindow& ui = page.ui;
    // The page opens on the first type, which is the type of `saf`.
    EXPECT_EQ(texts(ui.combobox_saf_pef_uca_type),
              QStringList({"provided too late", "not provided", "applied too long"}));
    EXPECT_EQ(ui.combobox_saf_pef_uca_type->currentIndex(), 0);
    // Index 1 lists `saf_not_provided`, whose empty mechanism and performance texts leave those
    // lines blank.
    ui.combobox_saf_pef_uca_type->setCurrentIndex(1);
    EXPECT_EQ(texts(ui.listwidget_saf_pef_requirement),
              QStringList({"R - 1, Pump\nCause: No command\nRequirement: Pump shall retry\n"
                           "Mechanism: \nSafety Performance Requirement: "}));
    // No requirement has the third type, so the list is empty and the caption counts 0.
    ui.combobox_saf_pef_uca_type->setCurrentIndex(2);
    EXPECT_EQ(ui.listwidget_saf_pef_requirement->count(), 0);
    EXPECT_EQ(ui.lbl_saf_pef_req->text(), "3° Select the safety requirement (total 0):");
}

TEST(SafetyPerformance, UpdateCollapsesBlanksStoresThePerformanceTextAndKeepsTheRow)
{
    Page page{0, true};
    Ui_MainWindow& ui = page.ui;
    // A resource requirement is added so the test can check that its count survives the update.
    Fixture::insert("INSERT INTO pef_saf_res_requirement (requirement, id_saf_requirement, "
                    "id_resource, id_project, id_component) VALUES ('2 MB', ?, 3, ?, ?)",
                    {page.filled->saf, page.filled->p, page.filled->pump});
    click_row(ui.listwidget_saf_pef_requirement, 0);
    Boxes boxes;
    boxes.press("Update").fill({{"cause", " Valve\n  stuck "},
                                {"requirement", "Valve  shall\tconfirm"},
                                {"mechanism", "two  sensors"},
                                {"pef_req", "Within  5 ms"}});
    ui.button_saf_pef_change->click();
    ASSERT_TRUE(boxes.done());
    // Index 1 is the editor dialog. Its fields hold the stored texts shown before the answers were
    // typed.
    const auto& fields = boxes.seen.at(1).fields;
    EXPECT_EQ(fields.at("cause"), "Valve stuck");
    EXPECT_EQ(fields.at("requirement"), "Valve shall confirm");
    EXPECT_EQ(fields.at("mechanism"), "watchdog");
    EXPECT_EQ(fields.at("pef_req"), "Within 10 ms");
    // Cause and requirement are stored collapsed, while the mechanism and the performance text
    // keep their doubled blanks.
    EXPECT_EQ(RawDb::rows(QString("SELECT cause, requirement, mechanism, performance_req FROM "
                                  "saf_loss_scenario_req WHERE id = %1")
                              .arg(page.filled->saf)),
              QStringList({"Valve stuck|Valve shall confirm|two  sensors|Within  5 ms"}));
    // The requirement stays chosen after the update, so the count and the summary show the new
    // texts.
    EXPECT_EQ(ui.listwidget_saf_pef_requirement->currentRow(), 0);
    EXPECT_EQ(ui.lbl_saf_pef_res_requirement_count->text(), "1");
    EXPECT_TRUE(ui.lbl_saf_pef_res_req->text().contains("Mechanism: two  sensors"));
}

TEST(SecurityPerformance, UpdateThroughTheStrideDialogCanMoveItToAnotherPriority)
{
    Page page{1, true};
    Ui_MainWindow& ui = page.ui;
    const Structure& s = *page.filled;
    EXPECT_EQ(texts(ui.combobox_sec_pef_priority), QStringList({"High", "Medium", "Low"}));
    click_row(ui.listwidget_sec_pef_requirement, 0);
    Boxes boxes;
    // The priority box is set to Medium, which moves the requirement off the High list the page
    // shows.
    boxes.press("Update").fill(
        {{"title", "Tampering of Pump."}, {"comboBox", "Medium"}, {"pef_req", "128 KB"}});
    ui.button_sec_pef_change->click();
    ASSERT_TRUE(boxes.done());
    // The change box text is compared exactly, including its doubled spaces.
    EXPECT_EQ(boxes.shown().at(0),
              "Change  recommendation / Do you want to update or delete this  "
              "recommendation?\n\nThis recommendation is used in the following links:\nNone link");
    const auto& fields = boxes.seen.at(1).fields;
    EXPECT_EQ(fields.at("interaction"), "Interaction: Pump -> Valve");
    EXPECT_EQ(fields.at("comboBox"), "High");
    EXPECT_EQ(fields.at("justification"), "Pump shall sign data");
    EXPECT_EQ(fields.at("pef_req"), "64 KB");
    // The control column stays empty and the new priority and performance text are stored.
    EXPECT_EQ(RawDb::rows(QString("SELECT title, id_priority, control, performance_req FROM "
                                  "sec_stride_requirement WHERE id = %1")
                              .arg(s.sec)),
              QStringList({"Tampering of Pump.|2||128 KB"}));
    // With `sec` moved to Medium, the High list is empty.
    EXPECT_EQ(ui.listwidget_sec_pef_requirement->count(), 0);

    // Medium now holds `sec_medium` and `sec`, the latter with its new performance text.
    ui.combobox_sec_pef_priority->setCurrentIndex(1);
    EXPECT_EQ(ui.lbl_sec_pef_req->text(), "3° Select the security requirement (total 2):");
    EXPECT_EQ(ui.listwidget_sec_pef_requirement->item(0)->text(),
              "R - 1. Requirement: Pump shall sign data\nMechanism: HMAC\nSecurity Performance "
              "Requirement: 128 KB");
}

// The countermeasure names an older database holds in `control` are not this
// page's to change.
TEST(SecurityPerformance, UpdateKeepsTheStoredControlText)
{
    Page page{1, true};
    Ui_MainWindow& ui = page.ui;
    const Structure& s = *page.filled;
    // The update must leave this text as it is, as the row read below shows.
    RawDb::exec(QString("UPDATE sec_stride_requirement SET control = 'Firewall;Code signing' "
                        "WHERE id = %1")
                    .arg(s.sec));
    click_row(ui.listwidget_sec_pef_requirement, 0);
    Boxes boxes;
    boxes.press("Update").fill({{"pef_req", "128 KB"}});
    ui.button_sec_pef_change->click();
    ASSERT_TRUE(boxes.done());
    EXPECT_EQ(RawDb::rows(QString("SELECT control, performance_req FROM sec_stride_requirement "
                                  "WHERE id = %1")
                              .arg(s.sec)),
              QStringList({"Firewall;Code signing|128 KB"}));
}

TEST(BusinessPerformance, UpdateWritesAnEmptyMechanismAndKeepsTheRow)
{
    Page page{2, true};
    Ui_MainWindow& ui = page.ui;
    const Structure& s = *page.filled;
    // A mechanism is written through SQL, and the business editor's update clears it.
    RawDb::exec(QString("UPDATE bus_requirement SET mechanism = 'old' WHERE id = %1").arg(s.bus));
    click_row(ui.listwidget_bus_pef_requirement, 0);
    Boxes boxes;
    boxes.press("Update").fill({{"requirement", "Cost"}, {"pef_req", "Under 2 ms"}});
    ui.button_bus_pef_change->click();
    ASSERT_TRUE(boxes.done());
    // The business dialog shows the controller and the current requirement.
    EXPECT_EQ(boxes.seen.at(1).fields.at("controller"), "Controller: Pump");
    EXPECT_EQ(boxes.seen.at(1).fields.at("requirement"), "Keep cost low");
    EXPECT_EQ(RawDb::rows(QString("SELECT requirement, mechanism, performance_req FROM "
                                  "bus_requirement WHERE id = %1")
                              .arg(s.bus)),
              QStringList({"Cost||Under 2 ms"}));
    // The requirement stays chosen. No resource was picked, so the summary ends with "Resource:
    // -".
    EXPECT_EQ(ui.listwidget_bus_pef_requirement->currentRow(), 0);
    EXPECT_EQ(ui.lbl_bus_pef_res_req->text(),
              "Controller: Pump\nRequirement: Cost\nBusiness Performance Requirement: Under 2 "
              "ms\nResource: -");
}
