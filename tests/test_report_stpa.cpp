// The STPA report of a small project in both media: the on-screen labels and
// the text of the written PDF, line by line against the expected tables.
#include "test_report_support.h"

#include "Constant.h"
#include "Database/safety/DB_Actions_Components.h"
#include "Database/safety/DB_Assumptions.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/DB_Goals.h"
#include "Database/safety/DB_Hazards.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/safety/DB_Project_Files.h"
#include "Database/safety/DB_Projects.h"
#include "Database/safety/DB_Responsibility.h"
#include "Database/safety/DB_Safety_Constraints.h"
#include "Database/safety/DB_UCA.h"
#include "Database/safety/DB_Variables.h"
#include "Database/safety/DB_Variables_Values.h"
#include "Tools/PdfTools.h"
#include "Base/Stdout.h"
#include "pages/screen_report.h"
#include "reports/stpa_report.h"
#include "support/Fixture.h"
#include "support/Workdir.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace {

using report_test::expect_lines;

// Checks the STPA report of one fixture project in both media. StpaProject fills every section of
// the report, including texts that contain mark-up characters. stpa_report with the screen
// switches is shown through show_report and compared with kScreen. PdfTools writes the PDF, whose
// text is compared with kPdf, and pdfimages is used to check the picture's size and resolution.
// Other tests cover an empty project and the constraint verb for each UCA type. Every record is
// dated kDate, and kWhen fixes both the PDF file name and its "Report created at" line.
const QString kDate = "01/02/2024 10:00:00";
// Gives the file name STPA_report_03-04-2025_05-06-07.pdf and the PDF line "Report created at:
// 03/04/2025 05:06:07".
const QDateTime kWhen(QDate(2025, 4, 3), QTime(5, 6, 7));

// Inserts the variable first, then each of its values in order. When value_ids is given, the value
// ids are appended to it in that same order. Returns the variable id, and an empty list inserts no
// values.
int add_variable(int id_component, int id_project, const QString& name, const QStringList& values,
                 std::vector<int>* value_ids = nullptr)
{
    const int id = DB_Variables::insert(Variables(0, id_component, id_project, name, kDate, {}));
    for (const QString& value : values) {
        const int id_value = DB_Variables_Values::insert(Variable_Values(0, id, value, kDate, {}));
        if (value_ids)
            value_ids->push_back(id_value);
    }
    return id;
}

// Creates a control action of the given controller and returns its id.
int add_action(int id_controller, int id_project, const QString& name)
{
    return DB_Actions_Components::insert_to_table(
        Action_Component(0, id_controller, name, kDate, {}, id_project));
}

// id_src is passed twice. The four texts after the mechanism stay empty, and classification goes
// last.
int add_recommendation(int id_project, int id_controller, int id_uca, int id_src, int id_dst,
                       const QString& classification, const QString& cause,
                       const QString& requirement, const QString& mechanism)
{
    return DB_Loss_Scenario_Req::insert(
        Loss_Scenario_Req(0, id_controller, id_uca, id_project, id_src, id_src, id_dst, requirement,
                          cause, mechanism, "", "", "", "", classification));
}

// One project with something in every section of the report, texts with
// mark-up characters among them.
struct StpaProject {
    // Id of the project, set by the constructor.
    int id = 0;

    StpaProject()
    {
        // The expected tables show the name and description exactly as typed, mark-up included.
        id = DB_Projects::insert_to_projects(
            Project(0, "Plant <&>", "Water & <b>plant</b>", kDate, {}));
        // Goals by display number, assumptions in creation order.
        DB_Goals::insert_to_goals(Goal(0, id, 2, "Save <power>", kDate, {}));
        DB_Goals::insert_to_goals(Goal(0, id, 1, "Keep water", kDate, {}));
        DB_Assumptions::insert_to_assumptions(Assumptions(0, id, 2, "Second", kDate, {}));
        DB_Assumptions::insert_to_assumptions(Assumptions(0, id, 1, "First", kDate, {}));
        const int flood = Fixture::loss(id, 1, "Flood");
        const int drought = Fixture::loss(id, 2, "Drought");
        const int overflow = Fixture::hazard(id, 1, "Overflow");
        const int dry = Fixture::hazard(id, 2, "Dry run");
        // H-1 is tied to both losses and shows as "[L-1] [L-2] ". H-2 is tied to none and shows no
        // brackets.
        DB_Hazards::insert_to_hazard_losses(Hazard_Loss(0, id, overflow, flood));
        DB_Hazards::insert_to_hazard_losses(Hazard_Loss(0, id, overflow, drought));
        // Ties SSC-1 to H-1, which gives the line "SSC-1: Limit level [H-1] ".
        const int limit = Fixture::constraint(id, 1, "Limit level");
        DB_Safety_Constraints::insert_to_constraint_hazard(
            Safety_Constraint_Hazard(0, id, limit, overflow));

        // Controllers are listed in this order of creation. The tables show Remote as "(external
        // of analysis)", and its UCA and its first recommendation are absent from both tables.
        const int pump = Fixture::controller(id, "Pump Controller");
        const int alpha = Fixture::controller(id, "Alpha");
        const int remote = Fixture::controller(id, "Remote", 1);
        // Components are listed in the order they are created here: Valve, Gauge, Grid, Tank. Each
        // comes with its own heading.
        const int valve = Fixture::component(id, 2, "Valve");
        const int gauge = Fixture::component(id, 4, "Gauge");
        const int grid = Fixture::component(id, 7, "Grid");
        const int tank = Fixture::component(id, 3, "Tank");
        // The extra last argument places these under Tank. Their values give Tank's "Input: rain"
        // and "Environmental Disturbances: wind, heat". "out" has no values and shows no line.
        add_variable(Fixture::component(id, 5, "Tank Input", tank), id, "in", {"rain"});
        add_variable(Fixture::component(id, 6, "Tank Output", tank), id, "out", {});
        add_variable(Fixture::component(id, 10, "Tank Disturbances", tank), id, "env",
                     {"wind", "heat"});

        // The attached list links the duty to SSC-1, which gives "R-1: Watch level. [SSC-1] ".
        Responsibility duty(0, "Watch level", id, 1, pump);
        duty.list_of_ssc.emplace_back(0, 0, limit);
        DB_Responsibility::insert_to_responsibility(duty);

        // Each link appears twice: among the outgoing connections of its source and among the
        // incoming connections of its destination. Pump Controller -> Valve, for example, is
        // listed under both Pump Controller and Valve.
        const int pump_valve = DB_Components_Links::insert(pump, valve);
        const int gauge_pump = DB_Components_Links::insert(gauge, pump);
        DB_Components_Links::insert(valve, tank);
        DB_Components_Links::insert(tank, gauge);
        DB_Components_Links::insert(pump, grid);
        const int alpha_valve = DB_Components_Links::insert(alpha, valve);

        const int open = add_action(pump, id, "Open");
        const int close = add_action(alpha, id, "Close");
        const int ping = add_action(remote, id, "Ping");
        // An action placed on a link shows as "\tControl actions: ..." under that link, in the
        // controller's outgoing connections.
        DB_Components_Links::insert_link_act(open, pump_valve);
        DB_Components_Links::insert_link_act(close, alpha_valve);
        std::vector<int> levels;
        // Placing level on Gauge -> Pump Controller gives the feedback line "level (high, low)"
        // under that incoming connection. The order of the values follows their insertion.
        const int level = add_variable(pump, id, "level", {"high", "low"}, &levels);
        DB_Components_Links::insert_link_var(level, gauge_pump);

        // These hazards are passed by id and number with empty text. The UCA lines cite them as
        // [H-1] and [H-2].
        const std::vector<Hazard> both{Hazard(overflow, id, 1, "", kDate, {}),
                                       Hazard(dry, id, 2, "", kDate, {})};
        const std::vector<Hazard> only_dry{Hazard(dry, id, 2, "", kDate, {})};
        // The context level = high gives "when level is high.". The update then sets the
        // description to "Late open".
        const int uca_open = DB_UCA::insert_from_cell(
            pump, Constant::not_provided, open, {Var_Name_Val("level", "high", level, levels[0])},
            both, Constant::UCA_CELL, true);
        DB_UCA::update(uca_open, "Late open");
        // With no context, the UCA reads "in any context.". Alpha's UCA is numbered UCA-1, ahead
        // of the Pump's, even though it is inserted later.
        DB_UCA::insert(alpha, Constant::stopped_too_son, close, {}, only_dry, Constant::UCA_RULE,
                       true);
        // Not listed: not hazardous, or of a controller external of analysis.
        DB_UCA::insert(pump, Constant::provided, open, {}, {}, Constant::UCA_CELL, false);
        const int uca_ping = DB_UCA::insert(remote, Constant::provided, ping, {}, only_dry,
                                            Constant::UCA_RULE, true);

        const int pump_algorithm = pump + 1;  // Fixture::controller makes the children next
        const int remote_algorithm = remote + 1;
        // The source is the Pump's algorithm and the destination is Valve, which gives "(Pump
        // Controller Algorithm/Logic in Valve): UCA-2".
        add_recommendation(id, pump, uca_open, pump_algorithm, valve, "Unsafe controller behavior",
                           "Bad <logic>", "Review & test", "Audit");
        add_recommendation(id, remote, uca_ping, remote_algorithm, valve, "Control path", "x", "y",
                           "z");
        // A link-based recommendation is shown in the form "(Valve -> Tank)". It is the second one
        // listed, so it is R-2.
        add_recommendation(id, remote, uca_ping, valve, tank, "Control path", "Stuck", "Check", "");

        // An 800x400 picture that is expected on screen as 1000x500. The second file registered
        // below is never written, so it yields the error line and a Stdout message naming its
        // path.
        QImage picture(800, 400, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save("Files/1_picture.png");
        DB_Project_Files::insert_control_srtucture_file(id, "Files\\1_picture.png", "x", 1);
        DB_Project_Files::insert_control_srtucture_file(id, "Files\\1_gone.png", "x", 2);
    }
};

// The control-structure block and the later sections are the same words in
// both media but for the switches; each table lists one medium.
const QStringList kScreen = {
    "T14 STPA analysis of Plant <&>",
    "T12   Water & <b>plant</b>",
    "T12   Begin date: 01/02/2024 10:00:00",
    "T14 \n\nStep One - Purpose of the Analysis",
    "S12 Goals",
    "T11   G-1: Keep water",
    "T11   G-2: Save <power>",
    "S12 Assumptions",
    "T11   A-2: Second",
    "T11   A-1: First",
    "S12 Losses",
    "T11   L-1: Flood",
    "T11   L-2: Drought",
    "S12 System-level Hazards",
    "T11   H-1: Overflow [L-1] [L-2] ",
    "T11   H-2: Dry run ",
    "S12 Systel-level Safety Constraints",
    "T11   SSC-1: Limit level [H-1] ",
    "T14 \n\nStep Two - Control Structure",
    "S12 Controller Pump Controller",
    "T12   responsibilities: ",
    "T11       R-1: Watch level. [SSC-1] ",
    "T12   Outgoing connections",
    "T11       Pump Controller -> Valve",
    "T11   \tControl actions: Open",
    "T11       Pump Controller -> Grid",
    "T12   Incoming connections",
    "T11       Gauge -> Pump Controller",
    "T11   \tFeedbacks (variables and values):",
    "T11   \t    level (high, low)",
    "T11    ",
    "S12 Controller Alpha",
    "T12   responsibilities: ",
    "T12   Outgoing connections",
    "T11       Alpha -> Valve",
    "T11   \tControl actions: Close",
    "T12   Incoming connections",
    "T11    ",
    "S12 Controller Remote (external of analysis)",
    "T12   responsibilities: ",
    "T12   Outgoing connections",
    "T12   Incoming connections",
    "T11    ",
    "S12 Actuator Valve",
    "T12   Outgoing connections",
    "T11       Valve -> Tank",
    "T12   Incoming connections",
    "T11       Pump Controller -> Valve",
    "T11       Alpha -> Valve",
    "T11    ",
    "S12 Sensor Gauge",
    "T12   Outgoing connections",
    "T11       Gauge -> Pump Controller",
    "T12   Incoming connections",
    "T11       Tank -> Gauge",
    "T11    ",
    "S12 External System Grid",
    "T12   Outgoing connections",
    "T12   Incoming connections",
    "T11       Pump Controller -> Grid",
    "T11    ",
    "S12 Controlled Process Tank",
    "T12   Outgoing connections",
    "T11       Tank -> Gauge",
    "T12   Incoming connections",
    "T11       Valve -> Tank",
    "T11   Input: rain",
    "T11   Environmental Disturbances: wind, heat",
    "T11    ",
    "T14 \nStep Three - Unsafe Control Actions",
    "S12 Unsafe Control Actions (UCA) and Safety Constraints (SC)",
    "T11   Constraint 1: (Controller: Alpha - Control Action: Close)",
    "T11   UCA-1: Alpha stopped too soon Close in any context. [H-2]",
    "T11   Description: ",
    "T11   SC-1: Alpha shall not provide to soon Close in any context.\n",
    "T11   Constraint 2: (Controller: Pump Controller - Control Action: Open)",
    "T11   UCA-2: Pump Controller not provided Open when level is high.  [H-1][H-2]",
    "T11   Description: Late open",
    "T11   SC-2: Pump Controller shall provide Open when level is high. \n",
    "T14 \nStep Four - Loss Scenarios and Recommendations",
    "T11   R-1 (Pump Controller Algorithm/Logic in Valve): UCA-2",
    "T11   Type: Unsafe controller behavior",
    "T11   Cause: Bad <logic>",
    "T11   Recommendation: Review & test",
    "T11   Mechanism: Audit\n",
    "T11   R-2 (Valve -> Tank): UCA-0",
    "T11   Type: Control path",
    "T11   Cause: Stuck",
    "T11   Recommendation: Check",
    "T11   Mechanism: \n",
    "T14 \nLink with energy",
    "T11   Valve -> Tank",
    "T11   Tank -> Gauge",
    "T14 \nShow control structure images",
    "picture 1000x500",
    "T11   Error to load image",
};

// What pdftotext reads back, white space collapsed, empty lines dropped.
const QStringList kPdf = {
    "STPA analysis of Plant <&>",
    "Water & <b>plant</b>",
    "Begin date: 01/02/2024 10:00:00",
    "Report created at: 03/04/2025 05:06:07",
    "Step One - Purpose of the Analysis",
    "Goals",
    "G-1: Keep water",
    "G-2: Save <power>",
    "Assumptions",
    "A-2: Second",
    "A-1: First",
    "Losses",
    "L-1: Flood",
    "L-2: Drought",
    "System-level Hazards",
    "H-1: Overflow [L-1] [L-2]",
    "H-2: Dry run",
    "Systel-level Safety Constraints",
    "SSC-1: Limit level [H-1]",
    "Step Two - Control Structure",
    "Controller Pump Controller",
    "Responsibilities:",
    "R-1: Watch level. [SSC-1]",
    "Outgoing connections",
    "Pump Controller -> Valve",
    "Control actions: Open",
    "Pump Controller -> Grid",
    "Incoming connections",
    "Gauge -> Pump Controller",
    "Feedbacks (variables and values):",
    "level (high, low)",
    "Controller Alpha",
    "Responsibilities:",
    "Outgoing connections",
    "Alpha -> Valve",
    "Control actions: Close",
    "Incoming connections",
    "Controller Remote (external of analysis)",
    "Responsibilities:",
    "Outgoing connections",
    "Incoming connections",
    "Actuator Valve",
    "Outgoing connections",
    "Valve -> Tank",
    "Incoming connections",
    "Pump Controller -> Valve",
    "Alpha -> Valve",
    "Sensor Gauge",
    "Outgoing connections",
    "Gauge -> Pump Controller",
    "Incoming connections",
    "Tank -> Gauge",
    "External System Grid",
    "Outgoing connections",
    "Incoming connections",
    "Pump Controller -> Grid",
    "Controlled Process Tank",
    "Outgoing connections",
    "Tank -> Gauge",
    "Incoming connections",
    "Valve -> Tank",
    "Input: rain",
    "Environmental Disturbances: wind, heat",
    "Step Three - Unsafe Control Actions",
    "Unsafe Control Actions (UCA) and Safety Constraints (SC)",
    "Recommendation 1: (Controller: Alpha - Control Action: Close)",
    "UCA-1: Alpha stopped too soon Close in any context. [H-2]",
    "Description:",
    "SC-1: Alpha shall not provide to soon Close in any context.",
    "Recommendation 2: (Controller: Pump Controller - Control Action: Open)",
    "UCA-2: Pump Controller not provided Open when level is high. [H-1][H-2]",
    "Description: Late open",
    "SC-2: Pump Controller shall provide Open when level is high.",
    "Step Four - Loss Scenarios and Recommendations",
    "R-1 (Pump Controller Algorithm/Logic in Valve): UCA-2",
    "Type: Unsafe controller behavior",
    "Cause: Bad <logic>",
    "Recommendation: Review & test",
    "Mechanism: Audit",
    "R-2 (Valve -> Tank): UCA-0",
    "Type: Control path",
    "Cause: Stuck",
    "Recommendation: Check",
    "Mechanism:",
    "Link with energy",
    "Valve -> Tank",
    "Tank -> Gauge",
    "Show control structure images",
    "Error to load image",
};

// Makes newlines and tabs visible as \n and \t, so a failing comparison prints them instead of
// breaking or hiding them. For example, "T14 \n\nStep One" becomes "T14 \\n\\nStep One".
QStringList escaped(QStringList lines)
{
    for (QString& line : lines)
        line.replace("\n", "\\n").replace("\t", "\\t");
    return lines;
}

// Renders into a local scroll area and reads its lines back before the area is destroyed.
QStringList shown(const Reports::ReportItems& items)
{
    QScrollArea area;
    Reports::show_report(area, items);
    return report_test::screen_lines(area);
}

// Members are built in the order they are declared. dir exists before project writes its records
// and is destroyed after it.
struct StpaReport : ::testing::Test {
    DatabaseWorkdir dir;
    StpaProject project;
    QStringList out;

    void SetUp() override
    {
        // Collects every Stdout line written during the test, including the message about the
        // missing picture.
        Stdout::set_sink([this](const QString& line) { out << line; });
    }
    // Clears the sink, because its lambda holds `this` and must not outlive the fixture.
    void TearDown() override { Stdout::set_sink({}); }
};

TEST_F(StpaReport, ScreenShowsEveryItemInOrder)
{
    // The screen switches are used with an empty date text. The screen table has no "Report
    // created at" line.
    const QStringList labels =
        shown(Reports::stpa_report(project.id, Reports::StpaSwitches::screen(), QString()));
    expect_lines(escaped(labels), escaped(kScreen));
}

TEST_F(StpaReport, PdfPrintsTheSameContentWithItsOwnWords)
{
    REQUIRE_POPPLER();
    const QString result = PdfTools::generate(PdfTools::Report::Stpa, project.id, kWhen);
    const QString path = "Reports/STPA_report_03-04-2025_05-06-07.pdf";
    // The exact message with the path is compared. The file itself must also exist before its text
    // is read.
    EXPECT_EQ(result, "New STPA report created.\n\nYou can se the report at " + path + ".");
    ASSERT_TRUE(QFile::exists(path));
    expect_lines(report_test::pdf_lines(path), kPdf);
    // The picture went in at 400 pt wide: 800 pixels at 144 pixels per inch.
    const QString images = report_test::poppler("pdfimages", {"-list", path});
    // Matches the listed image as 800 by 400 pixels with a resolution of 144 on both axes.
    EXPECT_TRUE(images.contains(QRegularExpression("image\\s+800\\s+400\\s.*\\s144\\s+144\\s")))
        << images.toStdString();
    // The missing picture must be reported on Stdout with its backslash path.
    EXPECT_TRUE(out.join('\n').contains("Files\\1_gone.png")) << out.join('\n').toStdString();
}

}  // namespace

namespace {

// A project with an empty description and no content. Only the section titles remain, plus "T12
// " for the description and a line saying that no images were found.
TEST(StpaReportEmpty, ShowsTheTitlesAndNoPictures)
{
    DatabaseWorkdir dir;
    const int id = DB_Projects::insert_to_projects(Project(0, "Empty", "", kDate, {}));
    const QStringList labels =
        shown(Reports::stpa_report(id, Reports::StpaSwitches::screen(), QString()));
    expect_lines(
        escaped(labels),
        escaped(
            {"T14 STPA analysis of Empty", "T12   ", "T12   Begin date: 01/02/2024 10:00:00",
             "T14 \n\nStep One - Purpose of the Analysis", "S12 Goals", "S12 Assumptions",
             "S12 Losses", "S12 System-level Hazards", "S12 Systel-level Safety Constraints",
             "T14 \n\nStep Two - Control Structure", "T14 \nStep Three - Unsafe Control Actions",
             "S12 Unsafe Control Actions (UCA) and Safety Constraints (SC)",
             "T14 \nStep Four - Loss Scenarios and Recommendations", "T14 \nLink with energy",
             "T14 \nShow control structure images", "T12   No control structure images found."}));
}

// One row of the verb table: the test name, the UCA type number and the phrase expected back.
struct Verb {
    const char* name;
    int type;
    const char* phrase;
};

class OppositeUca : public ::testing::TestWithParam<Verb> {};

TEST_P(OppositeUca, GivesTheConstraintVerbOfEachType)
{
    // get_opposite_uca gives the verb used in the SC lines, for example "shall provide Open" for a
    // UCA that was not provided.
    EXPECT_EQ(Reports::get_opposite_uca(GetParam().type), QString(GetParam().phrase));
}

// Types 1 to 7 each have their phrase. Both 8 and 0 are expected to give an empty string.
INSTANTIATE_TEST_SUITE_P(Types, OppositeUca,
                         ::testing::Values(Verb{"WrongOrder", 1, "not provide in wrong order"},
                                           Verb{"TooEarly", 2, "not provide too early"},
                                           Verb{"TooLate", 3, "not provide too late"},
                                           Verb{"NotProvided", 4, "provide"},
                                           Verb{"Provided", 5, "not provide"},
                                           Verb{"TooLong", 6, "not provide too long"},
                                           Verb{"TooSoon", 7, "not provide to soon"},
                                           Verb{"Unknown", 8, ""}, Verb{"None", 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
