// The performance report of a small project: the text of the written PDF line
// by line against the expected table, and the breaks inside its items.
#include "Constant.h"
#include "Database/business/DB_Bus_Requirement.h"
#include "Database/performance/DB_Bus_Pef_Requirement.h"
#include "Database/performance/DB_Pef_Res_Requirement.h"
#include "Database/performance/DB_Saf_Pef_Requirement.h"
#include "Database/performance/DB_Sec_Pef_Requirement.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/safety/DB_Projects.h"
#include "Database/security/DB_Sec_Stride_Requirement.h"
#include "Tools/PdfTools.h"
#include "reports/performance_report.h"
#include "support/Fixture.h"
#include "support/PdfText.h"
#include "support/Workdir.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using report_test::expect_lines;
using namespace Constant;

// Checks the performance report of one fixture project in two ways. The first test writes the PDF
// through PdfTools and compares its text, line by line, with a table assembled from small helpers.
// The second test calls performance_report directly and checks how the items split their lines and
// indent. The third test checks that a project with no listed controller still gets its headers
// and section titles. Every test builds its records inside a fresh DatabaseWorkdir, so no state
// carries over between tests.
const QString kDate = "01/02/2024 10:00:00";

// Requirements of every kind on one analysed controller, one of them on two
// resources, and requirements of a human and an external controller.
struct PerformanceProject {
    // Project id, set by the constructor. The tests use it to ask for this project's report.
    int id = 0;

    PerformanceProject()
    {
        // The description contains '&' and '<size>'. The expected PDF text shows them exactly as
        // typed.
        id = DB_Projects::insert_to_projects(Project(0, "Perf", "Speed & <size>", kDate, {}));
        const int ctl = Fixture::controller(id, "Ctl");
        // The expected tables never show Hum or Ext. The requirements they get in the loop at the
        // end must therefore stay out of the report.
        const int hum = Fixture::controller(id, "Hum", 0, 1);
        const int ext = Fixture::controller(id, "Ext", 1);
        const int motor = Fixture::component(id, DB_ID_ACTUATOR, "Motor");

        const int go = Fixture::action(ctl, "Go", id);
        // The scenario runs from Ctl to Motor. It is then updated so that its mechanism is "Probe"
        // and its performance text is "fast", which are the words the expected lines use.
        const int safety = DB_Loss_Scenario_Req::insert(Loss_Scenario_Req(
            0, ctl, Fixture::uca(ctl, go), id, motor, ctl, motor, "Check", "Wear"));
        DB_Loss_Scenario_Req::update(safety, "Wear", "Check", "Probe", "fast");
        // These two resource requirements share one scenario. The report lists that scenario once
        // under Memory as R_Saf - 1 and again under Processor as R_Saf - 2, each time with its own
        // resource line.
        DB_Saf_Pef_Requirement::insert_to_db("mem <1MB>", safety, DB_ID_MEMORY, id, ctl);
        DB_Saf_Pef_Requirement::insert_to_db("cpu & more", safety, DB_ID_PROCESSOR, id, ctl);

        // The security requirement is tied to this link, which carries the action Go. The update
        // then gives it the performance text "quick".
        const int link = DB_Components_Links::insert(ctl, motor);
        DB_Components_Links::insert_link_act(go, link);
        // The result is dereferenced with '*' without a check, so the test relies on the insert
        // returning a value.
        const int security =
            *DB_Sec_Stride_Requirement::insert_to_db("t", "Spoof", "Sign", "Keys", DB_ID_MEDIUM, -1,
                                                     link, DB_ID_DATA_FLOW, DB_ID_SPOOFING, id, "");
        DB_Sec_Stride_Requirement::update(security, "t", "Spoof", "Sign", "Keys", DB_ID_MEDIUM, "",
                                          "quick");
        DB_Sec_Pef_Requirement::insert_to_db("io", security, DB_ID_INTERFACE_I_O, id, ctl);

        // "lean" becomes the "Performance Requirement:" line of R_Bus - 1.
        const int business = *DB_Bus_Requirement::insert_to_db("Cheap", "Buy", ctl, id, "lean");
        DB_Bus_Pef_Requirement::insert_to_db("app", business, DB_ID_APPLICATION, id, ctl);
        // Plain resource requirements are numbered in insertion order. Storage comes out as RQ-1
        // and Memory as RQ-2.
        DB_Pef_Res_Requirement::insert_to_db("disk", DB_ID_STORAGE, id, ctl);
        DB_Pef_Res_Requirement::insert_to_db("ram", DB_ID_MEMORY, id, ctl);

        // Gives each controller that must not be listed one business requirement and one resource
        // requirement, all marked "hidden".
        for (const int other : {hum, ext}) {
            const int req = *DB_Bus_Requirement::insert_to_db("Other", "x", other, id, "y");
            DB_Bus_Pef_Requirement::insert_to_db("hidden", req, DB_ID_APPLICATION, id, other);
            DB_Pef_Res_Requirement::insert_to_db("hidden", DB_ID_STORAGE, id, other);
        }
    }
};

// Every analysed controller lists all seven resource names, in this alphabetical order, even when
// a resource holds nothing.
const QStringList kResources = {"Application",   "Interface I/O", "Memory", "Operating system",
                                "Physical link", "Processor",     "Storage"};

// The resource names of one controller, with the given lines after some of them.
QStringList resources(const std::map<QString, QStringList>& under)
{
    // Interleaves the extra lines after their resource. For example, {{"Memory", {a}}} gives
    // Application, Interface I/O, Memory, a, Operating system, Physical link, Processor, Storage.
    // Keys that are not in kResources are silently dropped.
    QStringList out;
    for (const QString& resource : kResources) {
        out << resource;
        if (under.count(resource))
            out += under.at(resource);
    }
    return out;
}

TEST(PerformanceReport, PdfListsEachSectionWithItsOwnNumbers)
{
    REQUIRE_POPPLER();
    DatabaseWorkdir dir;
    PerformanceProject project;
    // The file name is built from the given moment. 3 April 2025 at 05:06:07 becomes
    // Performance_report_03-04-2025_05-06-07.pdf.
    const QString result = PdfTools::generate(PdfTools::Report::Performance, project.id,
                                              QDateTime(QDate(2025, 4, 3), QTime(5, 6, 7)));
    const QString path = "Reports/Performance_report_03-04-2025_05-06-07.pdf";
    // The whole result message is compared, so any change in its wording breaks this test.
    ASSERT_EQ(result, "New Performance report created.\n\nYou can se the report at " + path + ".");

    // Builds the full scenario block for the resource line it sits under, numbered n within the
    // Safety section.
    const auto safety = [](int n, const QString& resource_line) {
        return QStringList{QString("R_Saf - %1 >> Motor").arg(n),
                           "Cause: Wear",
                           "Requirement: Check",
                           "Mechanism: Probe",
                           "Performance Requirement: fast",
                           resource_line};
    };
    // The title block and the project block each repeat the name and description. The Performance
    // section lists the RQ lines directly under the controller, without any resource names.
    const QStringList expected =
        QStringList{"Performance analysis of Perf",
                    "Speed & <size>",
                    "Project begin date: 01/02/2024 10:00:00",
                    "Report created at: 03/04/2025 05:06:07",
                    "Perf",
                    "Speed & <size>",
                    "Begin date: 01/02/2024 10:00:00",
                    "Safety",
                    "Ctl"} +
        resources({{"Memory", safety(1, "Memory: mem <1MB>")},
                   {"Processor", safety(2, "Processor: cpu & more")}}) +
        QStringList{"Security", "Ctl"} +
        resources(
            {{"Interface I/O",
              {"R_Sec - 1 >> Spoofing (Priority: Medium)", "Cause: Spoof", "Requirement: Sign",
               "Mechanism: Keys", "Performance Requirement: quick", "Interface I/O: io"}}}) +
        QStringList{"Business", "Ctl"} +
        resources({{"Application",
                    {"R_Bus - 1 >> Ctl", "Requirement: Cheap", "Performance Requirement: lean",
                     "Application: app"}}}) +
        QStringList{"Performance", "Ctl", "RQ-1: Storage >> disk", "RQ-2: Memory >> ram"};
    // Compares the text read back from the PDF with the expected table.
    expect_lines(report_test::pdf_lines(path), expected);
}

// Works on the items themselves, with no PDF, so this test needs no Poppler tools.
TEST(PerformanceReport, ItemsBreakTheirLinesAndSetOffResourceNamesBySection)
{
    DatabaseWorkdir dir;
    PerformanceProject project;
    // "now" is passed as the date text. None of the checks below looks at it.
    const Reports::ReportItems items = Reports::performance_report(project.id, "now");
    const auto find = [&](const QString& first) {
        const auto it = std::find_if(items.begin(), items.end(), [&](const Reports::ReportItem& i) {
            return i.text.lines().contains(first);
        });
        return it == items.end() ? QStringList{"<none>"} : it->text.lines();
    };
    // The lines under a heading are indented by four spaces. The item ends with a line break,
    // which lines() returns as a final empty string.
    EXPECT_EQ(find("R_Bus - 1 >> Ctl"),
              QStringList({"R_Bus - 1 >> Ctl", "    Requirement: Cheap",
                           "    Performance Requirement: lean", "    Application: app", ""}));
    EXPECT_EQ(find("RQ-1: Storage >> disk"), QStringList({"RQ-1: Storage >> disk", ""}));
    // Under "Safety" the first resource follows the controller directly;
    // elsewhere an empty line comes first.
    EXPECT_EQ(find("    Application"), QStringList({"    Application"}));
    // The first item holding a bare "Ctl" is the Safety controller. It has a leading empty line
    // and no indent.
    EXPECT_EQ(find("Ctl"), QStringList({"", "Ctl"}));
    // Looks for the item that is exactly the section title "Security". The two items after it are
    // the controller and its first resource.
    const auto security = std::find_if(items.begin(), items.end(), [](const auto& i) {
        return i.text.lines() == QStringList{"Security"};
    });
    ASSERT_NE(security, items.end());
    // Outside Safety, the controller name is indented by four spaces.
    EXPECT_EQ(std::next(security)->text.lines(), QStringList({"", "    Ctl"}));
    EXPECT_EQ(std::next(security, 2)->text.lines(), QStringList({"", "    Application"}));
    // Resource names are items of kind Text12.
    EXPECT_EQ(std::next(security, 2)->kind, Reports::ItemKind::Text12);
}

TEST(PerformanceReport, WithoutAnalysedControllersOnlyTheHeadersAndTitlesRemain)
{
    REQUIRE_POPPLER();
    DatabaseWorkdir dir;
    // The project has an empty description, and its only controller is Hum, which is not listed.
    // No description line and no controller lines are expected.
    const int id = DB_Projects::insert_to_projects(Project(0, "Empty", "", kDate, {}));
    Fixture::controller(id, "Hum", 0, 1);
    // A null QTime is expected to appear as 00-00-00 in the file name and as 00:00:00 in the text.
    PdfTools::generate(PdfTools::Report::Performance, id, QDateTime(QDate(2025, 4, 3), QTime()));
    expect_lines(report_test::pdf_lines("Reports/Performance_report_03-04-2025_00-00-00.pdf"),
                 {"Performance analysis of Empty", "Project begin date: 01/02/2024 10:00:00",
                  "Report created at: 03/04/2025 00:00:00", "Empty",
                  "Begin date: 01/02/2024 10:00:00", "Safety", "Security", "Business",
                  "Performance"});
}

}  // namespace
