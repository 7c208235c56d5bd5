// The "Conflict and reinforcement identification" page through its real
// widgets: the three requirement lists of one controller on one resource
// with their details and count line, their change buttons, the
// controller-level resource requirements, and the performance report.
#include "Constant.h"
#include "Database/business/DB_Bus_Requirement.h"
#include "Database/performance/DB_Bus_Pef_Requirement.h"
#include "Database/performance/DB_Saf_Pef_Requirement.h"
#include "Database/performance/DB_Sec_Pef_Requirement.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/security/DB_Sec_Stride_Requirement.h"
#include "app.h"
#include "support/AppWindow.h"
#include "support/Boxes.h"
#include "support/Fixture.h"
#include "support/RawDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace page_test;
using namespace Constant;

namespace {

// "Pump" and "Supervisor" are analysed. Pump's requirements on "Memory": one
// safety requirement with two rows (a second one has only "Processor"),
// three security requirements (for Pump as destination, for Pump as source,
// and on the link from Supervisor) and a business requirement; a second
// business requirement's only "Memory" row names a component that is gone.
struct Page {
    // Members initialise in declaration order, so the window with project "P" exists before
    // project_id looks it up, and every fixture below relies on p.
    AppWindow app{{"P"}};
    Ui_MainWindow& ui = app.ui();
    int p = AppWindow::project_id("P");
    int pump = Fixture::controller(p, "Pump");
    int supervisor = Fixture::controller(p, "Supervisor");
    int valve = Fixture::component(p, DB_ID_ACTUATOR, "Valve");
    int gauge = Fixture::component(p, DB_ID_SENSOR, "Gauge");
    // Row ids filled in by the constructor; they stay 0 until then, and the tests use saf and
    // sec_src to query the stored rows directly.
    int saf = 0, saf_processor = 0, sec_dst = 0, sec_src = 0, sec_link = 0, bus = 0, bus_gone = 0;

    // Every row is written before open_page runs, so the page's first load already sees all of
    // them.
    Page()
    {
        // A third controller with other flags; the controller combo box is expected to list only
        // Pump and Supervisor, so this one must stay off the page.
        Fixture::controller(p, "Operator", 0, 1);
        const int open = Fixture::action(pump, "Open", p);
        // Three flows give the security requirements their links: Pump to Valve carries Open,
        // Gauge to Pump carries Level, and Supervisor to Pump carries Set.
        const int to_valve = Fixture::link(pump, valve);
        Fixture::carry_act(to_valve, open);
        const int level = Fixture::variable(pump, "Level", p);
        const int from_gauge = Fixture::link(gauge, pump);
        Fixture::carry_var(from_gauge, level);
        const int from_supervisor = Fixture::link(supervisor, pump);
        Fixture::carry_act(from_supervisor, Fixture::action(supervisor, "Set", p));

        // The unsafe control action on Pump's Open, which both safety requirements hang on.
        const int uca = Fixture::uca(pump, open);
        saf = DB_Loss_Scenario_Req::insert(Loss_Scenario_Req(
            0, pump, uca, p, valve, pump, valve, "Valve shall confirm", "Valve stuck", "watchdog"));
        // The update adds the performance requirement "Within 10 ms" that the safety details show
        // later.
        DB_Loss_Scenario_Req::update(saf, "Valve stuck", "Valve shall confirm", "watchdog",
                                     "Within 10 ms");
        // Insertion order matters: the two Memory rows are listed as 2 MB then 4 MB, and "Change
        // Resource" edits the 2 MB one as the oldest; the Processor row appears only when
        // Processor is chosen.
        DB_Saf_Pef_Requirement::insert_to_db("2 MB", saf, DB_ID_MEMORY, p, pump);
        DB_Saf_Pef_Requirement::insert_to_db("fast", saf, DB_ID_PROCESSOR, p, pump);
        DB_Saf_Pef_Requirement::insert_to_db("4 MB", saf, DB_ID_MEMORY, p, pump);
        // Its only row is a Processor one, so on Memory the safety list holds just saf (count 1),
        // while on Processor both appear (count 2).
        saf_processor = DB_Loss_Scenario_Req::insert(
            Loss_Scenario_Req(0, pump, uca, p, pump, pump, valve, "Pump shall retry", "Lost", ""));
        DB_Saf_Pef_Requirement::insert_to_db("slow", saf_processor, DB_ID_PROCESSOR, p, pump);

        // Pump as the destination of the Gauge flow, listed first with priority High.
        sec_dst = *DB_Sec_Stride_Requirement::insert_to_db(
            "Tampering attack to Pump.", "Data altered", "Pump shall sign data", "HMAC", DB_ID_HIGH,
            pump, from_gauge, DB_ID_PROCESS, DB_ID_TAMPERING, p, "");
        // Pump as the source of the flow to Valve.
        sec_src = *DB_Sec_Stride_Requirement::insert_to_db(
            "Spoofing attack to Pump.", "Pump faked", "Pump shall authenticate", "TLS", DB_ID_LOW,
            pump, to_valve, DB_ID_PROCESS, DB_ID_SPOOFING, p, "");
        // No component (-1) and the data-flow element: a requirement on the Supervisor link
        // itself, listed for Pump and, as the first test shows, for Supervisor too.
        sec_link = *DB_Sec_Stride_Requirement::insert_to_db(
            "Spoofing attack to link Set.", "Orders faked", "Link shall be signed", "",
            DB_ID_MEDIUM, -1, from_supervisor, DB_ID_DATA_FLOW, DB_ID_SPOOFING, p, "");
        // One 1 KB Memory row per security requirement, each stored against Pump.
        for (int id : {sec_dst, sec_src, sec_link})
            DB_Sec_Pef_Requirement::insert_to_db("1 KB", id, DB_ID_MEMORY, p, pump);

        bus = *DB_Bus_Requirement::insert_to_db("Keep cost low", "", pump, p, "Under 5 ms");
        DB_Bus_Pef_Requirement::insert_to_db("1 MB", bus, DB_ID_MEMORY, p, pump);
        // Raw SQL gives bus_gone a Memory row whose component id 9999 no fixture created: the
        // requirement stays listed without a Memory line, and "Change Resource" on it says the
        // resource must be created first.
        bus_gone = *DB_Bus_Requirement::insert_to_db("Spare parts", "", pump, p, "");
        Fixture::insert("INSERT INTO pef_bus_res_requirement (requirement, id_bus_requirement, "
                        "id_resource, id_project, id_component) VALUES ('lost', ?, ?, ?, 9999)",
                        {bus_gone, DB_ID_MEMORY, p});
        open_page();
    }
    void open_page()
    {
        // Going through tab 0 first makes the switch to tab 3 a real index change, so Qt signals
        // it even when tab 3 was already current and the page reloads.
        ui.tabWidget_main->setCurrentIndex(0);
        ui.tabWidget_main->setCurrentIndex(3);
    }
    // The combo box holds resources by id minus one; Memory is stored as 3 (see the
    // pef_res_requirement rows checked below), so this picks entry 2.
    void memory() { ui.combobox_conflict_resource->setCurrentIndex(DB_ID_MEMORY - 1); }
    QString count_line() const { return ui.lbl_req_conflict->text(); }
};

// The number after "R_Saf", "R_Sec" or "R_Bus" is the position in the list, not the database id:
// the link requirement is "R_Sec - 1" when listed for Supervisor, and "Spare parts" becomes "R_Bus
// - 1" once the first business requirement is gone.
const QString kSafety = "R_Saf - 1, causal factor originating element Valve";
const QString kSecDst = "R_Sec - 1, threat class Tampering (Priority: High)";
const QString kSecSrc = "R_Sec - 2, threat class Spoofing (Priority: Low)";
const QString kSecLink = "R_Sec - 3, threat class Spoofing (Priority: Medium)";
const QString kBus = "R_Bus - 1, business element Pump";
const QString kBusGone = "R_Bus - 2, business element Pump";

}  // namespace

// Before a resource is chosen all three lists are empty and every count reads zero; choosing
// Memory fills them, the four check boxes decide which detail lines each entry carries, and the
// controller combo box changes whose requirements are shown.
TEST(ConflictPage, ListsTheRequirementsOnTheChosenResourceWithTheCheckedDetails)
{
    Page page;
    Ui_MainWindow& ui = page.ui;
    EXPECT_EQ(ui.tabWidget_performance->currentIndex(), 3);
    EXPECT_EQ(texts(ui.combobox_conflict_controller), QStringList({"Pump", "Supervisor"}));
    // Seven resources, from "Application" at entry 0 to "Storage" at entry 6, the same in both
    // resource combo boxes.
    const QStringList resources = texts(ui.combobox_conflict_resource);
    EXPECT_EQ(resources.value(0), "Application");
    EXPECT_EQ(resources.value(6), "Storage");
    EXPECT_EQ(texts(ui.combobox_conflict_resource_performance), resources);
    EXPECT_EQ(page.count_line(),
              "0 saferty requirements x 0 security requirements x 0 business requirements");
    EXPECT_EQ(ui.lbl_saf_conflict->text(), "Number of requirements: 0");

    page.memory();
    // Both Memory rows of saf appear in insertion order; its Processor row and saf_processor,
    // which has only a Processor row, are left out.
    EXPECT_EQ(texts(ui.listwidget_saf_conflict_requirement),
              QStringList({kSafety + "\nCause: Valve stuck\nRequirement: Valve shall "
                                     "confirm\nMechanism: watchdog\nPerformance Requirement: "
                                     "Within 10 ms\nMemory: 2 MB\nMemory: 4 MB"}));
    // A recommendation for Pump as the source of a flow leaving it is listed
    // too, as on the "Security Performance" page.
    EXPECT_EQ(texts(ui.listwidget_sec_conflict_requirement),
              QStringList({kSecDst + "\nCause: Data altered\nRequirement: Pump shall sign "
                                     "data\nMechanism: HMAC\nPerformance Requirement: \nMemory: "
                                     "1 KB",
                           kSecSrc + "\nCause: Pump faked\nRequirement: Pump shall "
                                     "authenticate\nMechanism: TLS\nPerformance Requirement: "
                                     "\nMemory: 1 KB",
                           kSecLink + "\nCause: Orders faked\nRequirement: Link shall be "
                                      "signed\nMechanism: \nPerformance Requirement: \nMemory: "
                                      "1 KB"}));
    // An unreadable row keeps its requirement listed, without its line.
    EXPECT_EQ(texts(ui.listwidget_bus_conflict_requirement),
              QStringList({kBus + "\nRequirement: Keep cost low\nPerformance Requirement: Under "
                                  "5 ms\nMemory: 1 MB",
                           kBusGone + "\nRequirement: Spare parts\nPerformance Requirement: "}));
    // Three security entries and two business entries, matching the count line below.
    EXPECT_EQ(ui.lbl_sec_conflict->text(), "Number of requirements: 3");
    EXPECT_EQ(page.count_line(),
              "1 saferty requirements x 3 security requirements x 2 business requirements");

    // With every detail unchecked, only the heading of each entry remains.
    for (QCheckBox* box : {ui.checkbox_conflict_requirement, ui.checkbox_conflict_mechanism,
                           ui.checkbox_conflict_pef_requirement, ui.checkbox_conflict_resource})
        box->setChecked(false);
    EXPECT_EQ(texts(ui.listwidget_saf_conflict_requirement), QStringList({kSafety}));
    EXPECT_EQ(texts(ui.listwidget_sec_conflict_requirement),
              QStringList({kSecDst, kSecSrc, kSecLink}));
    EXPECT_EQ(texts(ui.listwidget_bus_conflict_requirement), QStringList({kBus, kBusGone}));
    // Only the mechanism comes back; business entries have no mechanism line, so they stay bare
    // headings.
    ui.checkbox_conflict_mechanism->setChecked(true);
    EXPECT_EQ(texts(ui.listwidget_saf_conflict_requirement),
              QStringList({kSafety + "\nMechanism: watchdog"}));
    EXPECT_EQ(texts(ui.listwidget_bus_conflict_requirement), QStringList({kBus, kBusGone}));
    ui.checkbox_conflict_resource->setChecked(true);

    // On Processor both safety requirements match; saf_processor has an empty mechanism, shown as
    // "Mechanism: " with nothing after it, and no security or business requirement has a Processor
    // row.
    ui.combobox_conflict_resource->setCurrentIndex(DB_ID_PROCESSOR - 1);
    EXPECT_EQ(texts(ui.listwidget_saf_conflict_requirement),
              QStringList({kSafety + "\nMechanism: watchdog\nProcessor: fast",
                           "R_Saf - 2, causal factor originating element Pump\nMechanism: "
                           "\nProcessor: slow"}));
    EXPECT_EQ(page.count_line(),
              "2 saferty requirements x 0 security requirements x 0 business requirements");

    // The link recommendation between the two analysed controllers is
    // Supervisor's too.
    page.memory();
    // Supervisor is entry 1; its only match on Memory is the link requirement, numbered 1 in its
    // own list.
    ui.combobox_conflict_controller->setCurrentIndex(1);
    EXPECT_EQ(texts(ui.listwidget_sec_conflict_requirement),
              QStringList({"R_Sec - 1, threat class Spoofing (Priority: Medium)\nMechanism: "
                           "\nMemory: 1 KB"}));
    EXPECT_EQ(page.count_line(),
              "0 saferty requirements x 1 security requirements x 0 business requirements");
}

// Each change button first refuses to act without a selection; then the test updates a resource
// row, hits a row it cannot reach, deletes a business Memory row, deletes a security requirement
// and updates a safety performance requirement, with the counts rewritten after each.
TEST(ConflictPage, ChangeButtonsEditTheirGroupAndRewriteTheCountLine)
{
    Page page;
    Ui_MainWindow& ui = page.ui;
    page.memory();
    Boxes boxes;
    // One "OK" per warning below, one for each of the six buttons clicked with nothing selected;
    // queued answers are used in the order the boxes appear.
    for (int i = 0; i < 6; ++i)
        boxes.press("OK");
    for (QPushButton* button :
         {ui.button_conflict_saf_req, ui.button_conflict_sec_req, ui.button_conflict_bus_req,
          ui.button_conflict_saf_res, ui.button_conflict_sec_res, ui.button_conflict_bus_res})
        button->click();
    // The business requirement button shows its own warning, unlike the safety and security ones.
    EXPECT_EQ(boxes.shown(),
              QStringList({"No requirement selected / Select the requirement",
                           "No requirement selected / Select the requirement",
                           "Attention / Before continue you must select a requirement.",
                           "No requirement resource selected / Select the requirement resource",
                           "No requirement resource selected / Select the requirement resource",
                           "No requirement resource selected / Select the requirement resource"}));

    // "Change Resource" reaches the oldest row of the chosen resource only.
    click_row(ui.listwidget_saf_conflict_requirement, 0);
    // Answer the question with "Update", then type 3 MB into the form that follows.
    boxes.press("Update").fill({{"requirement", "3 MB"}});
    ui.button_conflict_saf_res->click();
    // Boxes 0 to 5 are the six warnings, so the question is box 6 and the form, prefilled from the
    // 2 MB row, is box 7.
    EXPECT_EQ(boxes.shown().at(6),
              "Change recommendation / Do you want to update or delete this recommendation?");
    EXPECT_EQ(boxes.seen.at(7).fields.at("description"), "Description: Pump");
    EXPECT_EQ(boxes.seen.at(7).fields.at("requirement"), "2 MB");
    // Only the oldest Memory row changed; the 4 MB row and both Processor rows are untouched.
    EXPECT_EQ(RawDb::rows("SELECT requirement FROM pef_saf_res_requirement ORDER BY id"),
              QStringList({"3 MB", "fast", "4 MB", "slow"}));
    EXPECT_TRUE(ui.listwidget_saf_conflict_requirement->item(0)->text().endsWith(
        "\nMemory: 3 MB\nMemory: 4 MB"));

    // Row 1 is bus_gone, whose only Memory row names the component that was never created.
    click_row(ui.listwidget_bus_conflict_requirement, 1);
    boxes.press("OK");
    ui.button_conflict_bus_res->click();
    EXPECT_EQ(boxes.shown().last(), "No requirement resource / Create the resource before edit.");

    // Deleting the only "Memory" row of a requirement drops it from the list.
    click_row(ui.listwidget_bus_conflict_requirement, 0);
    // "Delete" answers the question and "OK" confirms the deletion.
    boxes.press("Delete").press("OK");
    ui.button_conflict_bus_res->click();
    EXPECT_EQ(boxes.shown().last(), "Delete Recommendation? / Are you sure that you want delete "
                                    "the recommendation R-1?");
    // "Keep cost low" lost its only Memory row and leaves the list, so "Spare parts" moves up to
    // number 1.
    EXPECT_EQ(texts(ui.listwidget_bus_conflict_requirement),
              QStringList({"R_Bus - 1, business element Pump\nRequirement: Spare parts\n"
                           "Performance Requirement: "}));
    EXPECT_EQ(ui.lbl_bus_conflict->text(), "Number of requirements: 1");
    EXPECT_EQ(page.count_line(),
              "1 saferty requirements x 3 security requirements x 1 business requirements");

    // Row 1 is sec_src; the second "Delete" confirms the deletion.
    click_row(ui.listwidget_sec_conflict_requirement, 1);
    boxes.press("Delete").press("Delete");
    ui.button_conflict_sec_req->click();
    ASSERT_TRUE(boxes.done());
    // The second-to-last box shown is the update-or-delete question, and the last one is the
    // confirmation.
    EXPECT_EQ(boxes.seen.at(boxes.seen.size() - 2).request.title, "Change  recommendation");
    EXPECT_EQ(
        RawDb::value(
            QString("SELECT COUNT(*) FROM sec_stride_requirement WHERE id = %1").arg(page.sec_src)),
        "0");
    EXPECT_EQ(ui.listwidget_sec_conflict_requirement->count(), 2);
    EXPECT_EQ(page.count_line(),
              "1 saferty requirements x 2 security requirements x 1 business requirements");

    // Update the safety requirement's performance requirement through the form.
    click_row(ui.listwidget_saf_conflict_requirement, 0);
    boxes.press("Update").fill({{"pef_req", "Within 2 ms"}});
    ui.button_conflict_saf_req->click();
    ASSERT_TRUE(boxes.done());
    // The form opens with the stored requirement text, so only the typed field changes.
    EXPECT_EQ(boxes.seen.back().fields.at("requirement"), "Valve shall confirm");
    EXPECT_EQ(RawDb::value(QString("SELECT performance_req FROM saf_loss_scenario_req "
                                   "WHERE id = %1")
                               .arg(page.saf)),
              "Within 2 ms");
    EXPECT_TRUE(ui.listwidget_saf_conflict_requirement->item(0)->text().contains(
        "\nPerformance Requirement: Within 2 ms\n"));
    // The list loses its selection after the change, so a second click needs a new choice.
    EXPECT_EQ(ui.listwidget_saf_conflict_requirement->currentRow(), -1);
}

// The update form is driven for a security requirement while its stored control text, here with a
// semicolon inside, must come back unchanged.
TEST(ConflictPage, SecurityUpdateKeepsTheStoredControlText)
{
    Page page;
    Ui_MainWindow& ui = page.ui;
    // A control text with a semicolon, written straight to the row.
    RawDb::exec(QString("UPDATE sec_stride_requirement SET control = 'Firewall;Code signing' "
                        "WHERE id = %1")
                    .arg(page.sec_src));
    page.memory();
    click_row(ui.listwidget_sec_conflict_requirement, 1);
    Boxes boxes;
    boxes.press("Update").fill({{"pef_req", "2 KB"}});
    ui.button_conflict_sec_req->click();
    ASSERT_TRUE(boxes.done());
    // Box 0 is the question and box 1 the form, opened with the stored title.
    EXPECT_EQ(boxes.seen.at(1).fields.at("title"), "Spoofing attack to Pump.");
    // RawDb::rows joins the columns of a row with "|": the control text is as written, and only
    // performance_req took the new value.
    EXPECT_EQ(RawDb::rows(QString("SELECT control, performance_req FROM sec_stride_requirement "
                                  "WHERE id = %1")
                              .arg(page.sec_src)),
              QStringList({"Firewall;Code signing|2 KB"}));
}

// These requirements belong to the chosen controller and to the resource picked in the second
// combo box; they are created through a form, then changed and deleted through the "Change"
// button.
TEST(ConflictPage, ControllerLevelRequirementsCreatedChangedAndDeleted)
{
    Page page;
    Ui_MainWindow& ui = page.ui;
    Boxes boxes;
    // The performance resource combo box, not the filter one, picks the resource of a new
    // requirement.
    ui.combobox_conflict_resource_performance->setCurrentIndex(DB_ID_PROCESSOR - 1);
    boxes.fill({{"requirement", "fast"}});
    ui.button_conflict_res_create->click();
    ui.combobox_conflict_resource_performance->setCurrentIndex(DB_ID_MEMORY - 1);
    // The third form is answered with "Cancel", so "never" is not stored.
    boxes.fill({{"requirement", "lots"}}).fill({{"requirement", "never"}}, "Cancel");
    ui.button_conflict_res_create->click();
    ui.button_conflict_res_create->click();
    ASSERT_TRUE(boxes.done());
    EXPECT_EQ(boxes.seen.at(0).fields.at("description"),
              "Description: Creating a Processor requirement for Pump");
    // Processor is stored as 6 and Memory as 3, both for Pump in project P.
    EXPECT_EQ(RawDb::rows("SELECT requirement, id_resource, id_project, id_component FROM "
                          "pef_res_requirement ORDER BY id"),
              QStringList({QString("fast|6|%1|%2").arg(page.p).arg(page.pump),
                           QString("lots|3|%1|%2").arg(page.p).arg(page.pump)}));
    const QStringList listed{"RQ-1. Processor resource: fast", "RQ-2. Memory resource: lots"};
    EXPECT_EQ(texts(ui.listwidget_conflict_resource_requirement), listed);
    page.memory();  // the 2° resource filters nothing here
    EXPECT_EQ(texts(ui.listwidget_conflict_resource_requirement), listed);

    // Clicking "Change" with nothing selected only warns.
    boxes.press("OK");
    ui.button_conflict_res_change->click();
    EXPECT_EQ(boxes.shown().last(), "No performance resource requirement selected / Select the "
                                    "performance resource requirement");

    click_row(ui.listwidget_conflict_resource_requirement, 0);
    boxes.press("Update").fill({{"requirement", "faster"}});
    ui.button_conflict_res_change->click();
    ASSERT_TRUE(boxes.done());
    // Boxes 0 to 2 are the three forms and box 3 the warning, so the question is box 4 and the
    // form, opened with "fast", is box 5.
    EXPECT_EQ(boxes.shown().at(4),
              "Change recommendation / Do you want to update or delete this requirement?");
    EXPECT_EQ(boxes.seen.at(5).fields.at("description"), "Description: Pump");
    EXPECT_EQ(boxes.seen.at(5).fields.at("requirement"), "fast");

    click_row(ui.listwidget_conflict_resource_requirement, 1);
    // "Delete" answers the question and "OK" confirms.
    boxes.press("Delete").press("OK");
    ui.button_conflict_res_change->click();
    ASSERT_TRUE(boxes.done());
    EXPECT_EQ(boxes.shown().last(), "Delete Recommendation? / Are you sure that you want delete "
                                    "the requirement RQ-2?");
    EXPECT_EQ(texts(ui.listwidget_conflict_resource_requirement),
              QStringList({"RQ-1. Processor resource: faster"}));

    // Supervisor has no requirements of its own; switching back reloads Pump's.
    ui.combobox_conflict_controller->setCurrentIndex(1);
    EXPECT_EQ(ui.listwidget_conflict_resource_requirement->count(), 0);
    ui.combobox_conflict_controller->setCurrentIndex(0);
    EXPECT_EQ(texts(ui.listwidget_conflict_resource_requirement),
              QStringList({"RQ-1. Processor resource: faster"}));
}

// Here the project's only controller is not offered on this page: the controller combo box stays
// empty, every count is zero, and "Create" refuses with a warning before any form opens.
TEST(ConflictPage, WithoutAnalysedControllersNothingIsListedNorCreated)
{
    AppWindow app({"P"});
    Fixture::controller(AppWindow::project_id("P"), "Operator", 0, 1);
    Ui_MainWindow& ui = app.ui();
    ui.tabWidget_main->setCurrentIndex(3);
    EXPECT_EQ(ui.combobox_conflict_controller->count(), 0);
    // The resource combo box still holds its seven entries.
    EXPECT_EQ(ui.combobox_conflict_resource->count(), 7);
    EXPECT_EQ(ui.lbl_req_conflict->text(),
              "0 saferty requirements x 0 security requirements x 0 business requirements");
    for (QLabel* label : {ui.lbl_saf_conflict, ui.lbl_sec_conflict, ui.lbl_bus_conflict})
        EXPECT_EQ(label->text(), "Number of requirements: 0");
    Boxes boxes;
    boxes.press("OK");
    ui.button_conflict_res_create->click();
    // Only the warning is shown; no form is opened.
    EXPECT_EQ(boxes.shown(), QStringList({"No controller selected / Select the controller"}));
}

// A trigger aborts every insert, so the create must report the failure instead of listing a
// requirement.
TEST(ConflictPage, AnInsertThatStoresNothingIsReported)
{
    Page page;
    RawDb::exec("CREATE TRIGGER refuse BEFORE INSERT ON pef_res_requirement "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Boxes boxes;
    // The form's answer first, then "OK" for the error box it causes.
    boxes.fill({{"requirement", "lost"}}).press("OK");
    page.ui.button_conflict_res_create->click();
    ASSERT_TRUE(boxes.done());
    // Box 0 is the form and box 1 the error.
    EXPECT_EQ(boxes.seen.at(1).request.title, "Error on save");
    EXPECT_EQ(RawDb::value("SELECT COUNT(*) FROM pef_res_requirement"), "0");
}

// The first click writes one PDF into "Reports"; with that directory removed, the second click
// fails and shows an error.
TEST(ConflictPage, PrintReportTellsWhereTheReportWentOrThatItFailed)
{
    Page page;
    Boxes boxes;
    // One "OK" for the success box and one for the error box.
    boxes.press("OK").press("OK");
    page.ui.button_conflict_res_print_report->click();
    const QStringList written = QDir("Reports").entryList({"Performance_report_*.pdf"});
    EXPECT_EQ(written.size(), 1);
    ASSERT_TRUE(QDir("Reports").removeRecursively());
    page.ui.button_conflict_res_print_report->click();
    ASSERT_TRUE(boxes.done());
    EXPECT_EQ(boxes.seen.at(0).request.title, "New Performance Report");
    EXPECT_TRUE(boxes.seen.at(0).request.text.startsWith("New Performance report created."));
    EXPECT_EQ(boxes.shown().at(1),
              "Error to create PDF / If the file is open, close and try again...");
}
