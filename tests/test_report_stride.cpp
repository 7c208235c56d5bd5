// The STRIDE report of a small project in both media: the on-screen labels and
// the text of the written PDF, line by line against the expected tables.
#include "test_report_support.h"

#include "Constant.h"
#include "Database/safety/DB_Actions_Components.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/DB_Projects.h"
#include "Database/safety/DB_Variables.h"
#include "Database/security/DB_Sec_Stride_Requirement.h"
#include "Tools/PdfTools.h"
#include "pages/screen_report.h"
#include "reports/stride_report.h"
#include "support/Fixture.h"
#include "support/Workdir.h"

#include <QDateTime>
#include <QFile>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace {

using report_test::expect_lines;
using namespace Constant;

// The creation date given to every record below; the project's copy is what both tables print
// after their begin-date label.
const QString kDate = "01/02/2024 10:00:00";

// Stores an action for the given controller and attaches it to one link; the insert's returned id
// is passed straight to insert_link_act, so the action must exist before it is linked.
void carry_action(int id_controller, int id_project, const QString& name, int id_link)
{
    DB_Components_Links::insert_link_act(DB_Actions_Components::insert_to_table(Action_Component(
                                             0, id_controller, name, kDate, {}, id_project)),
                                         id_link);
}

// Same as carry_action but for a variable, and it returns the new variable's id.
int carry_variable(int id_controller, int id_project, const QString& name, int id_link)
{
    const int id = DB_Variables::insert(Variables(0, id_controller, id_project, name, kDate, {}));
    DB_Components_Links::insert_link_var(id, id_link);
    return id;
}

// Stores one STRIDE recommendation. An id_component of -1 leaves it on the link, so the tables
// print the link ("Main -> Motor" for Flood); a component id prints that component ("Main" for
// Mask). The description is the title plus " described", and the recommendation text keeps "<" and
// "&" so both media can be checked to show them as plain text.
void recommend(int id_project, int id_link, int id_component, int id_stride, int id_priority,
               int id_dfd, const QString& title)
{
    // ASSERT_TRUE inside a void helper returns only from this helper on failure, so the
    // constructor still runs the remaining inserts.
    ASSERT_TRUE(DB_Sec_Stride_Requirement::insert_to_db(
                    title, title + " described", "Do <it> & see", "Audit", id_priority,
                    id_component, id_link, id_dfd, id_stride, id_project, "")
                    .has_value());
}

// Flows of every kind for one analysed controller, a second analysed
// controller without flows, and controllers that are not reported.
struct StrideProject {
    // Id of the inserted project, passed to every report call.
    int id = 0;

    StrideProject()
    {
        // The description holds markup-like text that both tables expect back unchanged.
        id = DB_Projects::insert_to_projects(Project(0, "Net", "Links & <i>flows</i>", kDate, {}));
        const int main = Fixture::controller(id, "Main");
        const int boss = Fixture::controller(id, "Boss");
        // Person and Far take extra Fixture arguments, and none of their links or actions appear
        // in either expected table.
        const int person = Fixture::controller(id, "Person", 0, 1);
        const int far = Fixture::controller(id, "Far", 1);
        // One component of each kind gives each flow label once: Probe -> Main is "(Feedback)",
        // Main -> Cloud "(External Communication)", Main -> Motor "(Control Action)".
        const int probe = Fixture::component(id, DB_ID_SENSOR, "Probe");
        const int motor = Fixture::component(id, DB_ID_ACTUATOR, "Motor");
        const int cloud = Fixture::component(id, DB_ID_EXT_INFORMATION, "Cloud");
        const int belt = Fixture::component(id, DB_ID_CP, "Belt");

        // Ids are kept only for the links that later carry items or get recommendations.
        const int probe_main = DB_Components_Links::insert(probe, main);
        const int boss_main = DB_Components_Links::insert(boss, main);
        const int main_cloud = DB_Components_Links::insert(main, cloud);
        const int main_motor = DB_Components_Links::insert(main, motor);
        const int main_boss = DB_Components_Links::insert(main, boss);
        // This link and the next carry nothing and are listed under "Physical and empty links" in
        // both tables.
        DB_Components_Links::insert(motor, belt);
        DB_Components_Links::insert(belt, probe);
        // Every item belongs to Main, including the one on Boss -> Main; Boss's heading ends both
        // tables with nothing under it.
        carry_variable(main, id, "speed", probe_main);
        carry_variable(main, id, "mode", boss_main);
        // main_cloud carries both this variable and the action Report below. It is the only such
        // link, and the only one both tables list twice, each time with its Leak recommendation.
        carry_variable(main, id, "state", main_cloud);
        carry_action(main, id, "Report", main_cloud);
        carry_action(main, id, "Run", main_motor);
        carry_action(main, id, "Ask", main_boss);
        carry_action(person, id, "Push", DB_Components_Links::insert(person, motor));
        carry_action(far, id, "Pull", DB_Components_Links::insert(far, motor));
        // main_motor is the only link updated, and the only one the tables mark "Is in a boundary
        // trust: YES".
        DB_Components_Links::update(main_motor, 1);

        // Component recommendations come first, each group by category.
        recommend(id, main_motor, -1, DB_ID_DENIAL_OF_SERVICE, DB_ID_LOW, DB_ID_DATA_FLOW, "Flood");
        // Stored in the order Flood, <Bend>, Fake, Mask, these come out as Mask, <Bend>, Fake,
        // Flood. The component ones (Main, Motor) come first, Spoofing before Tampering, then the
        // link ones, Spoofing before Denial of service.
        recommend(id, main_motor, motor, DB_ID_TAMPERING, DB_ID_HIGH, DB_ID_PROCESS, "<Bend>");
        recommend(id, main_motor, -1, DB_ID_SPOOFING, DB_ID_MEDIUM, DB_ID_DATA_FLOW, "Fake");
        recommend(id, main_motor, main, DB_ID_SPOOFING, DB_ID_LOW, DB_ID_PROCESS, "Mask");
        recommend(id, main_cloud, -1, DB_ID_INFORMATION_DISCLOSURE, DB_ID_HIGH,
                  DB_ID_EXTERNAL_ENTITY, "Leak");
        // The Person -> Main link exists only for this recommendation, and neither table mentions
        // it.
        recommend(id, DB_Components_Links::insert(person, main), -1, DB_ID_SPOOFING, DB_ID_HIGH,
                  DB_ID_DATA_FLOW, "Unseen");
    }
};

// The eight lines of one recommendation, each ended as the medium ends it.
QString recommendation(const QString& first, const QString& link, const QString& stride,
                       const QString& dfd, const QString& title, const QString& end)
{
    // The first line is the caller's heading; the other seven are tab-indented fields, which each
    // medium treats in its own way.
    const QStringList lines = {first,
                               "\tComponent/Link: " + link,
                               "\tSTRIDE Element: " + stride,
                               "\tAnalysed as DFD Element: " + dfd,
                               "\tTitle: " + title,
                               "\tDescription: " + title + " described",
                               "\tRecommendation: Do <it> & see",
                               "\tMechanism: Audit"};
    // Every line, the last included, ends with end, so eight lines joined by "\n" give eight
    // breaks, including a trailing one.
    return lines.join(end) + end;
}

// Expected labels of the on-screen report, each as the kind code and text that screen_lines
// produces.
QStringList screen_table()
{
    const auto rec = [](int i, const QString& priority, const QString& link, const QString& stride,
                        const QString& dfd, const QString& title) {
        // A whole recommendation is one T11 label whose text starts "\tRec 1: Priority High" and
        // holds all eight lines.
        return "T11   " + recommendation(QString("\tRec %1: Priority %2").arg(i).arg(priority),
                                         link, stride, dfd, title, "\n");
    };
    // Built once because both Main -> Cloud sections show the same recommendation.
    const QString leak =
        rec(1, "High", "Main -> Cloud", "Information disclosure", "External entity", "Leak");
    return {
        "T14 STRIDE analysis of Net",
        "T12   Links & <i>flows</i>",
        "T12   Begin date: 01/02/2024 10:00:00",
        "S12 \nPhysical and empty links: ",
        "T11   \tMotor -> Belt\n\tBelt -> Probe",
        "S12 \nMain",
        "T12   (Feedback) Probe -> Main",
        "T12   Is in a boundary trust: NO",
        "T11   \tNumber of recommendations: 0\n",
        "T12   (Feedback - from Controller) Boss -> Main",
        "T12   Is in a boundary trust: NO",
        "T11   \tNumber of recommendations: 0\n",
        "T12   (External Communication) Main -> Cloud",
        "T12   Is in a boundary trust: NO",
        "T11   \tNumber of recommendations: 1\n",
        leak,
        "T12   (External Communication) Main -> Cloud",
        "T12   Is in a boundary trust: NO",
        "T11   \tNumber of recommendations: 1\n",
        leak,
        "T12   (Control Action) Main -> Motor",
        "T12   Is in a boundary trust: YES",
        "T11   \tNumber of recommendations: 4\n",
        rec(1, "Low", "Main", "Spoofing", "Process", "Mask"),
        rec(2, "High", "Motor", "Tampering", "Process", "<Bend>"),
        rec(3, "Medium", "Main -> Motor", "Spoofing", "Data flow", "Fake"),
        rec(4, "Low", "Main -> Motor", "Denial of service", "Data flow", "Flood"),
        "T12   (Control Action - to Controller) Main -> Boss",
        "T12   Is in a boundary trust: NO",
        "T11   \tNumber of recommendations: 0\n",
        "S12 \nBoss",
    };
}

// Expected pdftotext lines. They follow the screen order but use "Requirement" and "Project begin
// date", and add a creation-time line.
QStringList pdf_table()
{
    const auto rec = [](int i, const QString& priority, const QString& link, const QString& stride,
                        const QString& dfd, const QString& title) {
        // Tabs are dropped and the trailing empty piece is skipped, so each recommendation gives
        // exactly eight lines.
        return recommendation(QString("Requirement %1: Priority %2").arg(i).arg(priority), link,
                              stride, dfd, title, "\n")
            .replace("\t", "")
            .split('\n', Qt::SkipEmptyParts);
    };
    const QStringList leak =
        rec(1, "High", "Main -> Cloud", "Information disclosure", "External entity", "Leak");
    const QStringList cloud =
        QStringList{"(External Communication) Main -> Cloud", "Is in a boundary trust: NO",
                    "Number of recommendations: 1"} +
        leak;
    // "Report created at" must match the QDateTime the PDF test passes in, 2025-04-03 05:06:07,
    // printed day first.
    return QStringList{"STRIDE analysis of Net",
                       "Links & <i>flows</i>",
                       "Project begin date: 01/02/2024 10:00:00",
                       "Report created at: 03/04/2025 05:06:07",
                       "Physical and empty links:",
                       "Motor -> Belt",
                       "Belt -> Probe",
                       "Main",
                       "(Feedback) Probe -> Main",
                       "Is in a boundary trust: NO",
                       "Number of recommendations: 0",
                       "(Feedback - from Controller) Boss -> Main",
                       "Is in a boundary trust: NO",
                       "Number of recommendations: 0"} +
           cloud + cloud +
           QStringList{"(Control Action) Main -> Motor", "Is in a boundary trust: YES",
                       "Number of recommendations: 4"} +
           rec(1, "Low", "Main", "Spoofing", "Process", "Mask") +
           rec(2, "High", "Motor", "Tampering", "Process", "<Bend>") +
           rec(3, "Medium", "Main -> Motor", "Spoofing", "Data flow", "Fake") +
           rec(4, "Low", "Main -> Motor", "Denial of service", "Data flow", "Flood") +
           QStringList{"(Control Action - to Controller) Main -> Boss",
                       "Is in a boundary trust: NO", "Number of recommendations: 0", "Boss"};
}

// Turns line breaks and tabs into visible \n and \t, so a failed comparison shows them as text.
QStringList escaped(QStringList lines)
{
    for (QString& line : lines)
        line.replace("\n", "\\n").replace("\t", "\\t");
    return lines;
}

// dir is declared before project, so the working database exists before StrideProject inserts into
// it; members are built in declaration order and destroyed in reverse.
struct StrideReport : ::testing::Test {
    DatabaseWorkdir dir;
    StrideProject project;
};

TEST_F(StrideReport, ScreenShowsEveryItemInOrder)
{
    // The report is laid into this area, and screen_lines reads its labels back from it.
    QScrollArea area;
    Reports::show_report(
        area, Reports::stride_report(project.id, Reports::StrideSwitches::screen(), QString()));
    expect_lines(escaped(report_test::screen_lines(area)), escaped(screen_table()));
}

TEST_F(StrideReport, PdfPrintsTheSameContentWithItsOwnWords)
{
    REQUIRE_POPPLER();
    // The fixed time sets the file name: 3 April 2025 05:06:07 becomes
    // STRIDE_report_03-04-2025_05-06-07.pdf under Reports.
    const QString result = PdfTools::generate(PdfTools::Report::Stride, project.id,
                                              QDateTime(QDate(2025, 4, 3), QTime(5, 6, 7)));
    const QString path = "Reports/STRIDE_report_03-04-2025_05-06-07.pdf";
    // The returned message must name that path and is compared verbatim.
    ASSERT_EQ(result, "New STRIDE report created.\n\nYou can se the report at " + path + ".");
    expect_lines(report_test::pdf_lines(path), pdf_table());
}

TEST_F(StrideReport, PdfBreaksEveryRecommendationLine)
{
    // pdftotext cannot tell a break from a wrapped line; the items can.
    const Reports::ReportItems items =
        Reports::stride_report(project.id, Reports::StrideSwitches::pdf(), "now");
    // The first match is the first Main -> Cloud section, so the item after it is the Leak
    // recommendation.
    const auto count = std::find_if(items.begin(), items.end(), [](const Reports::ReportItem& i) {
        return i.text.lines().first() == "\tNumber of recommendations: 1";
    });
    ASSERT_NE(count, items.end());
    // The count item ends with its line break, which shows as a trailing empty line.
    EXPECT_EQ(count->text.lines(), QStringList({"\tNumber of recommendations: 1", ""}));
    const QStringList lines = std::next(count)->text.lines();
    // Nine lines: the eight of recommendation() plus the empty one after the last break. The items
    // keep the tabs that pdf_table strips, as "\tMechanism: Audit" at index 7 shows.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines.first(), "Requirement 1: Priority High");
    EXPECT_EQ(lines.at(7), "\tMechanism: Audit");
    EXPECT_EQ(lines.last(), "");
    const auto label = std::find_if(items.begin(), items.end(), [](const Reports::ReportItem& i) {
        return i.text.lines().contains("(Feedback) Probe -> Main");
    });
    ASSERT_NE(label, items.end());
    // A flow label's break comes before it, as a leading empty line, while count and
    // recommendation items end with theirs.
    EXPECT_EQ(label->text.lines(), QStringList({"", "(Feedback) Probe -> Main"}));
}

}  // namespace
