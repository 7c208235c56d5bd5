// The causal-factor generator on small control structures: one fixture per
// family of element kinds, each with and without a controlled process, read
// back as (classification, element, cause, recommendation) rows in the order
// the generator writes them.
#include "Constant.h"
#include "Database/DB.h"
#include "Tools/Safety_tools_new.h"
#include "support/Fixture.h"
#include "support/RawDb.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Classification labels as the generator writes them; the first column of every expected row is
// one of these four.
const char* const UCB = "Unsafe controller behavior";
const char* const CIF = "Causes of inadequate feedback/information";
const char* const CPATH = "Control path";
const char* const OTHER = "Other factors related to the controlled process";

// One expected factor, held in the same four columns that lines() prints for generated factors, so
// expected and generated rows compare as plain strings.
struct Row {
    QString classification;
    QString element;
    QString cause;
    QString recommendation;
};

// Joins the four columns into one string; comparing two QStringList values then checks both the
// text and the order of every row.
QString line(const QString& classification, const QString& element, const QString& cause,
             const QString& recommendation)
{
    return classification + " | " + element + " | " + cause + " | " + recommendation;
}

// Keeps the order of the expected rows, because the tests compare against the generator's write
// order.
QStringList lines(const std::vector<Row>& rows)
{
    QStringList out;
    for (const Row& r : rows)
        out << line(r.classification, r.element, r.cause, r.recommendation);
    return out;
}

// The factors whose element is one of the kinds (all when none are given).
QStringList lines(const std::vector<Loss_Scenery>& factors, const std::set<QString>& elements = {})
{
    // Generator order is kept; an element matches only when its whole name is in the set, so a
    // name such as "Feedback_of_CP by Door" must be listed in full.
    QStringList out;
    for (const Loss_Scenery& f : factors)
        if (elements.empty() || elements.count(f.onto_name))
            out << line(f.classification, f.onto_name, f.causes, f.requirement);
    return out;
}

// Builds the Component value the generator is handed for a controller already stored under id;
// only id, kind and name carry data, and the other arguments are zero, empty or no value.
Component chosen(int id, const QString& name)
{
    return Component(id, Constant::DB_ID_CONTROLLER, 0, name, "", std::nullopt);
}

// A controlled process with its three children, one variable on each, as the
// control-structure page makes it; the input variable gets the values.
int process(int p, const QString& name, const QStringList& input_values = {})
{
    // The process id is passed as the parent of each child component, so all three children hang
    // under it.
    const int cp = Fixture::component(p, Constant::DB_ID_CP, name);
    const int input = Fixture::component(p, Constant::DB_ID_INPUT, name + " Input", cp);
    // Only the input child's variable gets values; the expected input rows list them joined with
    // "or", as in "Tank Input (Water, Steam or Ice) is missing.".
    const int values = Fixture::variable(input, "Input", p);
    for (const QString& v : input_values)
        Fixture::value(values, v);
    // Output and environmental-disturbance children get one variable each and no values.
    Fixture::variable(Fixture::component(p, Constant::DB_ID_OUTPUT, name + " Output", cp), "Output",
                      p);
    Fixture::variable(Fixture::component(p, Constant::DB_ID_ENV_DISTURBANCES,
                                         name + " Environmental_disturbances", cp),
                      "Environmental_disturbances", p);
    // Returns the process id rather than a child id, so callers can link the process itself to a
    // controller.
    return cp;
}

// Creates a link from src to dst and records each action and variable as carried on it; two empty
// vectors leave a bare link.
int carried_link(int src, int dst, const std::vector<int>& actions, const std::vector<int>& vars)
{
    const int l = Fixture::link(src, dst);
    for (int a : actions)
        Fixture::carry_act(l, a);
    for (int v : vars)
        Fixture::carry_var(l, v);
    return l;
}

// ---------------------------------------------------------------------------
// Fixtures: each builds its structure in project p and returns the chosen
// controller.

Component own_parts(int p, bool with_process)
{
    // The controller has no links. A process present in the project is enough for the
    // Process_model row, which names it ("shall represent the Tank").
    const int pump = Fixture::controller(p, "Pump");
    if (with_process)
        process(p, "Tank");
    return chosen(pump, "Pump");
}

// Sensors, other controllers, external systems and controlled processes
// that send to the controller.
Component feedback(int p, bool with_process)
{
    // The chosen controller's own variables; the feedback rows list only those of them carried on
    // a link.
    const int ctl = Fixture::controller(p, "Door Ctl");
    const int position = Fixture::variable(ctl, "Position", p);
    const int speed = Fixture::variable(ctl, "Speed", p);
    const int mode = Fixture::variable(ctl, "Mode", p);

    // Gauge carries two of the controller's variables, which the sensor rows print as "Position or
    // Speed".
    carried_link(Fixture::component(p, Constant::DB_ID_SENSOR, "Gauge"), ctl, {},
                 {position, speed});
    // A bare sensor link still yields sensor rows, with an empty variable list, as in "Feedback ()
    // delays between Eye and Door Ctl.".
    carried_link(Fixture::component(p, Constant::DB_ID_SENSOR, "Eye"), ctl, {}, {});

    // Only the chosen controller's own variables count on a feedback link.
    const int supervisor = Fixture::controller(p, "Supervisor");
    const int load = Fixture::variable(supervisor, "Load", p);
    // Load belongs to the supervisor, so the expected rows name only "Position, Speed or Mode" of
    // the four carried variables.
    carried_link(supervisor, ctl, {}, {load, position, speed, mode});
    const int backup = Fixture::controller(p, "Backup");
    // Backup carries an action and a variable not owned by the chosen controller; no expected row
    // names Backup, yet its element is in FEEDBACK, so any such row fails the test.
    carried_link(backup, ctl, {Fixture::action(backup, "Reset", p)}, {load});

    // An external system with no variables gives the short forms "Clock is wrong." and "Clock is
    // missing.".
    Fixture::link(Fixture::component(p, Constant::DB_ID_EXT_INFORMATION, "Clock"), ctl);
    // Radar's two variables give the forms "Radar is wrong value of: Range or Bearing." and the
    // matching missing row.
    const int radar = Fixture::component(p, Constant::DB_ID_EXT_INFORMATION, "Radar");
    Fixture::variable(radar, "Range", p);
    Fixture::variable(radar, "Bearing", p);
    Fixture::link(radar, ctl);

    if (with_process) {
        // Door itself owns no variable; only its children do, so its feedback rows list none.
        Fixture::link(process(p, "Door"), ctl);
        const int platform = process(p, "Platform");
        // Crowd is owned by the process component itself, and it appears in the second link's rows
        // as "(Crowd)".
        Fixture::variable(platform, "Crowd", p);
        Fixture::link(platform, ctl);
    }
    return chosen(ctl, "Door Ctl");
}

// Actuators, processes and other controllers that the controller sends to,
// and what other controllers send to the processes.
Component control_path(int p, bool with_process)
{
    // Three actions on one link are printed as "Open, Close or Stop" in the Motor rows.
    const int ctl = Fixture::controller(p, "Door Ctl");
    const int open = Fixture::action(ctl, "Open", p);
    const int close = Fixture::action(ctl, "Close", p);
    const int stop = Fixture::action(ctl, "Stop", p);
    const int speed = Fixture::variable(ctl, "Speed", p);

    carried_link(ctl, Fixture::component(p, Constant::DB_ID_ACTUATOR, "Motor"), {open, close, stop},
                 {});
    // Latch carries nothing, so it gets only actuator rows and no Control_action_actuator rows.
    carried_link(ctl, Fixture::component(p, Constant::DB_ID_ACTUATOR, "Latch"), {}, {});

    const int supervisor = Fixture::controller(p, "Supervisor");
    // The supervisor's own action is what the Control_action_HLC_CP row names once the supervisor
    // links to the process.
    Fixture::action(supervisor, "Halt", p);
    const int backup = Fixture::controller(p, "Backup");
    // Actions sent to another controller give the Control_action_HLC_controller rows, printed as
    // "Close or Stop".
    carried_link(ctl, supervisor, {close, stop}, {});
    // Backup receives only a variable, and no expected row names Backup, so carrying a variable
    // alone yields no controller-to-controller row.
    carried_link(ctl, backup, {}, {speed});

    if (with_process) {
        // Only Open goes to the process, so the Control_action_CP rows name just "Open".
        const int door = process(p, "Door");
        carried_link(ctl, door, {open}, {});
        Fixture::link(supervisor, door);
        // Backup has no action of its own, so this link yields no Control_action_HLC_CP row,
        // unlike the supervisor's.
        Fixture::link(backup, door);
    }
    return chosen(ctl, "Door Ctl");
}

Component controlled_processes(int p, bool with_process)
{
    // Tank's input has three values and Silo's none; the expected rows give environmental
    // disturbances for both processes but input rows only for Tank.
    const int pump = Fixture::controller(p, "Pump");
    if (with_process) {
        process(p, "Tank", {"Water", "Steam", "Ice"});
        process(p, "Silo");
    }
    return chosen(pump, "Pump");
}

// The flag is ignored: one process is always built, with no input values, so the input rows have
// no parenthesised list.
Component process_input_without_values(int p, bool)
{
    const int pump = Fixture::controller(p, "Pump");
    process(p, "Tank");
    return chosen(pump, "Pump");
}

// One parameterised case: name becomes the test's suffix, build makes the structure, elements
// picks the element names to compare, and expected lists the rows in walk order.
struct FamilyCase {
    const char* name;
    std::function<Component(int, bool)> build;
    bool with_process;
    std::set<QString> elements;
    std::vector<Row> expected;
};

class Family : public ::testing::TestWithParam<FamilyCase> {};

// Each case gets its own database and project, so the cases share no rows.
TEST_P(Family, WritesEveryTemplateThatHoldsInWalkOrder)
{
    DatabaseWorkdir dir;
    const int p = Fixture::project();
    const FamilyCase& c = GetParam();
    const Component controller = c.build(p, c.with_process);
    EXPECT_EQ(lines(Safety_tools_new::get_step_four(p, controller), c.elements), lines(c.expected));
}

// Element names compared per family; generated factors with any other element are ignored, while a
// listed element with no expected row must yield none.
const std::set<QString> OWN_PARTS = {"Algorithm/Logic", "Process_model", "Controller"};
const std::set<QString> FEEDBACK = {"Sensor",
                                    "Feedback_of_controller by Supervisor",
                                    "Feedback_of_controller by Backup",
                                    "External-information-received",
                                    "Feedback_of_CP by Door",
                                    "Feedback_of_CP by Platform"};
const std::set<QString> CONTROL_PATH = {"Actuator", "Control_action_actuator", "Control_action_CP",
                                        "Control_action_HLC_CP", "Control_action_HLC_controller"};
const std::set<QString> PROCESS_KINDS = {"Environmental_disturbances", "Input"};

// The three algorithm rows are the same with or without a process, and they come first in the
// walk.
const Row ALGORITHM_ROWS[] = {
    {UCB, "Algorithm/Logic", "An incorrect Pump Algorithm/Logic was designed.",
     "The Pump Algorithm/Logic shall be revised AND tested when updated."},
    {UCB, "Algorithm/Logic", "Pump Algorithm/Logic ineffective after process changes.",
     "The Pump Algorithm/Logic shall be updated AND revised AND tested."},
    {UCB, "Algorithm/Logic", "Pump Algorithm/Logic updated incorrectly.",
     "The Pump Algorithm/Logic shall be revised AND tested when updated."},
};
// Written only when a controlled process exists; without one, the own-parts case expects the
// algorithm rows followed directly by CONTROLLER_ROW.
const Row PROCESS_MODEL_ROW = {UCB, "Process_model",
                               "Current state of Pump Process Model is wrong.",
                               "The process model of Pump shall represent the Tank."};
// Written in both own-parts cases, after the process-model row when that one is present.
const Row CONTROLLER_ROW = {
    UCB, "Controller",
    "The Pump controller does not perform its functions to send control actions or receive "
    "feedback.",
    "The Pump shall have ongoing analysis after system modification."};

// The feedback rows that do not need a controlled process.
const Row FEEDBACK_FROM_CONTROLLER[] = {
    {CIF, "Feedback_of_controller by Supervisor",
     "Feedback from Supervisor to Door Ctl (Position, Speed or Mode) is missing.",
     "The communication from Supervisor to Door Ctl shall be improved."},
    {CIF, "Feedback_of_controller by Supervisor",
     "Feedback (Position, Speed or Mode) from Supervisor to Door Ctl is delayed.",
     "The feedback from Supervisor to Door Ctl shall have alternative link."},
};
// All four external rows share one recommendation; Clock's pair comes before Radar's, following
// link creation order.
const Row EXTERNAL_ROWS[] = {
    {CIF, "External-information-received", "Clock is wrong.",
     "The communication of the external system to Door Ctl shall be improved."},
    {CIF, "External-information-received", "Clock is missing.",
     "The communication of the external system to Door Ctl shall be improved."},
    {CIF, "External-information-received", "Radar is wrong value of: Range or Bearing.",
     "The communication of the external system to Door Ctl shall be improved."},
    {CIF, "External-information-received", "Radar is missing value of: Range or Bearing.",
     "The communication of the external system to Door Ctl shall be improved."},
};

// Appends the parts in the given order, so a family's expected list reads in the same order as the
// generator's walk.
std::vector<Row> concat(std::initializer_list<std::vector<Row>> parts)
{
    std::vector<Row> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// N is deduced from the array, so each fixed table turns into a vector without a separate count.
template <size_t N>
std::vector<Row> rows(const Row (&array)[N])
{
    return std::vector<Row>(array, array + N);
}

// With a process, six rows in this interleaved order; without one, only the delay and
// lost-or-corrupted rows remain. The process-dependent rows always name Door, the feedback
// fixture's first process.
std::vector<Row> sensor_rows(const QString& s, const QString& variables, bool with_process)
{
    std::vector<Row> out;
    if (with_process)
        out.push_back({CIF, "Sensor",
                       "Temporary obstruction does not allow the reading of the Door by " + s + ".",
                       "The " + s + " shall have alternative way to read Door."});
    out.push_back({CIF, "Sensor",
                   "Feedback (" + variables + ") delays between " + s + " and Door Ctl.",
                   "The communication of " + s + " to Door Ctl shall be improved."});
    if (with_process) {
        out.push_back({CIF, "Sensor",
                       "Current state of the Door cannot be read accurately by " + s + ".",
                       "The " + s + " shall have accuracy == 0.0x."});
        out.push_back({CIF, "Sensor", "Feedback of " + s + " is missing (missing).",
                       "The " + s + " shall be maintained when time of use == x."});
    }
    out.push_back({CIF, "Sensor", "Feedback (" + variables + ") lost or corrupted.",
                   "Communication of " + s + " to Door Ctl shall be improved."});
    if (with_process)
        out.push_back({CIF, "Sensor", "Door cannot be read (failure) by the " + s + ".",
                       "The " + s + " shall be maintained when time of use == x."});
    return out;
}

// Four rows with a process and three without; only the not-executed row depends on the process and
// names both Door Ctl and Door.
std::vector<Row> actuator_rows(const QString& a, bool with_process)
{
    const QString maintained = "The " + a + " shall be reliable and have periodic maintenance.";
    std::vector<Row> out = {
        {CPATH, "Actuator", "The issued control action delays to be enforced by the " + a + ".",
         maintained},
        {CPATH, "Actuator", a + " performs (executed) a non-issued control action.", maintained},
    };
    if (with_process)
        out.push_back({CPATH, "Actuator",
                       a + " did not received the control action, from Door Ctl, or cannot act "
                           "(not executed) in Door.",
                       maintained});
    out.push_back({CPATH, "Actuator", "The " + a + " does not perform its functions.",
                   "The " + a + " shall have ongoing analysis after system modification."});
    return out;
}

// These two rows are expected with or without a process, and they come last in the control-path
// walk.
const Row HLC_CONTROLLER_MISSING[] = {
    {CPATH, "Control_action_HLC_controller",
     "Door Ctl does not provide (missing) the control action: Close or Stop; to Supervisor.",
     "The communication of Door Ctl to Supervisor shall be improved."},
    {CPATH, "Control_action_HLC_controller",
     "Supervisor does not provide the received control action (Close or Stop) from Door Ctl.",
     "The Supervisor shall have ongoing analysis after system modification."},
};

// Shared texts for the Door feedback rows, which the FeedbackWithProcess case uses twice each.
const char* const FEEDBACK_CP_DOOR = "The communication from Door to Door Ctl shall be improved.";
const char* const OBSTRUCTION = "Temporary obstruction does not allow the reading of the Door by "
                                "Door Ctl.";
const char* const ALTERNATIVE = "The feedback from Door to Door Ctl shall have alternative link.";

// The name lambda turns each case's name into the test's suffix, so every name must be unique and
// a valid identifier. NoControlledProcess expects no process-kind rows at all.
INSTANTIATE_TEST_SUITE_P(
    Generator, Family,
    ::testing::Values(
        FamilyCase{"OwnPartsWithProcess", own_parts, true, OWN_PARTS,
                   concat({rows(ALGORITHM_ROWS), {PROCESS_MODEL_ROW, CONTROLLER_ROW}})},
        FamilyCase{"OwnPartsWithoutProcess", own_parts, false, OWN_PARTS,
                   concat({rows(ALGORITHM_ROWS), {CONTROLLER_ROW}})},
        FamilyCase{
            "FeedbackWithProcess", feedback, true, FEEDBACK,
            concat({sensor_rows("Gauge", "Position or Speed", true),
                    sensor_rows("Eye", "", true),
                    rows(FEEDBACK_FROM_CONTROLLER),
                    rows(EXTERNAL_ROWS),
                    {
                        // Both links name the first process; only the second's source
                        // has variables of its own.
                        {CIF, "Feedback_of_CP by Door",
                         "Feedback of Door to Door Ctl is inadequate.", FEEDBACK_CP_DOOR},
                        {CIF, "Feedback_of_CP by Door", "Feedback of Door to Door Ctl is missing.",
                         FEEDBACK_CP_DOOR},
                        {CIF, "Feedback_of_CP by Door", OBSTRUCTION, ALTERNATIVE},
                        {CIF, "Feedback_of_CP by Door",
                         "Feedback of Door to Door Ctl (Crowd) is inadequate.", FEEDBACK_CP_DOOR},
                        {CIF, "Feedback_of_CP by Door",
                         "Feedback of Door to Door Ctl (Crowd) is missing.", FEEDBACK_CP_DOOR},
                        {CIF, "Feedback_of_CP by Door", OBSTRUCTION, ALTERNATIVE},
                    }})},
        FamilyCase{
            "FeedbackWithoutProcess", feedback, false, FEEDBACK,
            concat({sensor_rows("Gauge", "Position or Speed", false), sensor_rows("Eye", "", false),
                    rows(FEEDBACK_FROM_CONTROLLER), rows(EXTERNAL_ROWS)})},
        FamilyCase{
            "ControlPathWithProcess", control_path, true, CONTROL_PATH,
            concat({actuator_rows("Motor", true),
                    actuator_rows("Latch", true),
                    {
                        {CPATH, "Control_action_actuator",
                         "Door Ctl issued an incorrect (inappropriate) control action: Open, Close "
                         "or Stop; to Motor.",
                         "The process model in Door Ctl shall represent the Door."},
                        {CPATH, "Control_action_actuator",
                         "Door Ctl does not provide (missing) control action: Open, Close or Stop; "
                         "to Motor.",
                         "The process model in Door Ctl shall represent the Door."},
                        {CPATH, "Control_action_actuator",
                         "The control action: Open, Close or Stop from Door Ctl to Motor is "
                         "missing.",
                         "The communication from Door Ctl to Motor shall be improved."},
                        {CPATH, "Control_action_CP",
                         "Door Ctl issued an incorrect (inappropriate) control action: Open; to "
                         "Door.",
                         "The process model in Door Ctl shall represent the Door."},
                        {CPATH, "Control_action_CP",
                         "Door Ctl does not provide (missing) the control action: Open; to Door.",
                         "The process model in Door Ctl shall represent the Door."},
                        {CPATH, "Control_action_HLC_CP",
                         "Supervisor issues a control action (Halt) that conflicts with the one "
                         "provided by the Door Ctl.",
                         "The Supervisor shall have conflict analysis for control actions."},
                        {CPATH, "Control_action_HLC_controller",
                         "Door Ctl issued an incorrect (inappropriate) control action: Close or "
                         "Stop; to Supervisor.",
                         "The process model in Door Ctl shall represent the Door and Supervisor."},
                        {CPATH, "Control_action_HLC_controller",
                         "Door Ctl issued an conflicting control action: Close or Stop; to "
                         "Supervisor.",
                         "The process model in Door Ctl shall represent the Door and Supervisor."},
                    },
                    rows(HLC_CONTROLLER_MISSING)})},
        FamilyCase{"ControlPathWithoutProcess", control_path, false, CONTROL_PATH,
                   concat({actuator_rows("Motor", false), actuator_rows("Latch", false),
                           rows(HLC_CONTROLLER_MISSING)})},
        FamilyCase{"TwoControlledProcesses",
                   controlled_processes,
                   true,
                   PROCESS_KINDS,
                   {
                       {OTHER, "Environmental_disturbances",
                        "Tank affected by natural or man made disasters.",
                        "The Tank shall be resistant to disasters."},
                       {OTHER, "Environmental_disturbances",
                        "Silo affected by natural or man made disasters.",
                        "The Silo shall be resistant to disasters."},
                       {OTHER, "Input", "Tank Input (Water, Steam or Ice) is missing.",
                        "The Tank shall support the input == Tank Input."},
                       {OTHER, "Input", "Tank Input (Water, Steam or Ice) is wrong.",
                        "The Tank shall support the input == Tank Input."},
                   }},
        FamilyCase{"InputWithoutValues",
                   process_input_without_values,
                   true,
                   {"Input"},
                   {
                       {OTHER, "Input", "Tank Input is missing.",
                        "The Tank shall support the input == Tank Input."},
                       {OTHER, "Input", "Tank Input is wrong.",
                        "The Tank shall support the input == Tank Input."},
                   }},
        FamilyCase{"NoControlledProcess", controlled_processes, false, PROCESS_KINDS, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The whole walk and the fields of every factor

struct GeneratorTest : ::testing::Test {
    // Declared before p, so the schema exists before Fixture::project() runs; members are built in
    // declaration order.
    DatabaseWorkdir dir;
    int p = Fixture::project();
};

TEST_F(GeneratorTest, LoneControllerWalksSideAThenSideB)
{
    // Unfiltered, the lone controller gives its side-A own-part rows, then the side-B process
    // rows; Tank has no input values, so the input rows have no list.
    const Component pump = own_parts(p, true);
    EXPECT_EQ(lines(Safety_tools_new::get_step_four(p, pump)),
              lines(concat({rows(ALGORITHM_ROWS),
                            {PROCESS_MODEL_ROW, CONTROLLER_ROW},
                            {
                                {OTHER, "Environmental_disturbances",
                                 "Tank affected by natural or man made disasters.",
                                 "The Tank shall be resistant to disasters."},
                                {OTHER, "Input", "Tank Input is missing.",
                                 "The Tank shall support the input == Tank Input."},
                                {OTHER, "Input", "Tank Input is wrong.",
                                 "The Tank shall support the input == Tank Input."},
                            }})));
}

// Looks a component's name up by id, so the field checks compare against what is stored rather
// than what the factor copied.
QString name_of(int id)
{
    return RawDb::value("SELECT name FROM components WHERE id = " + QString::number(id));
}

// One line per distinct (side, element, what the factor is about, what it is
// charged to, its ends), with the ids read back as names.
QStringList field_lines(const std::vector<Loss_Scenery>& factors, int id_controller)
{
    // Every factor must carry the chosen controller's id, end names that match their ids, and an
    // empty mechanism; the assertion message shows the factor's cause text.
    QStringList out;
    for (const Loss_Scenery& f : factors) {
        EXPECT_EQ(f.id_controller, id_controller) << f.causes.toStdString();
        EXPECT_EQ(f.name_src, name_of(f.id_component_src)) << f.causes.toStdString();
        EXPECT_EQ(f.name_dst, name_of(f.id_component_dst)) << f.causes.toStdString();
        EXPECT_EQ(f.mechanism, "") << f.causes.toStdString();
        // The fourth column reads back the name of the component the factor is charged to, which
        // can differ from the component text: "Door" against "Door Environmental_disturbances".
        out << f.side + " | " + f.onto_name + " | " + f.component + " | " +
                   name_of(f.id_component) + " | " + f.name_src + " -> " + f.name_dst;
    }
    // Dropping repeats keeps each first occurrence, so the many templates of one element collapse
    // to a single line without changing the walk order.
    out.removeDuplicates();
    return out;
}

TEST_F(GeneratorTest, FactorsCarryTheirSideElementChargeAndEnds)
{
    // The control-path structure gains side-A links: a bare sensor, a bare external system,
    // supervisor feedback with a new variable, and process feedback.
    const Component ctl = control_path(p, true);
    const int gauge = Fixture::component(p, Constant::DB_ID_SENSOR, "Gauge");
    Fixture::link(gauge, ctl.id);
    Fixture::link(Fixture::component(p, Constant::DB_ID_EXT_INFORMATION, "Clock"), ctl.id);
    // Looked up by name, which works because the fixture made exactly one component called
    // Supervisor.
    const int supervisor =
        RawDb::value("SELECT id FROM components WHERE name = 'Supervisor'").toInt();
    carried_link(supervisor, ctl.id, {}, {Fixture::variable(ctl.id, "Mode", p)});
    Fixture::link(RawDb::value("SELECT id FROM components WHERE name = 'Door'").toInt(), ctl.id);

    // Side A lines come before side B. Within B, the process kinds sit between the actuators and
    // the control-action kinds.
    EXPECT_EQ(field_lines(Safety_tools_new::get_step_four(p, ctl), ctl.id),
              QStringList({
                  "A | Algorithm/Logic | Door Ctl Algorithm/Logic | Door Ctl Algorithm/Logic | "
                  "Door Ctl Algorithm/Logic -> Door Ctl",
                  "A | Process_model | Door Ctl Process Model | Door Ctl Process Model | "
                  "Door Ctl Process Model -> Door Ctl",
                  "A | Sensor | Gauge | Gauge | Gauge -> Door Ctl",
                  "A | Feedback_of_controller by Supervisor | Supervisor | Supervisor | "
                  "Supervisor -> Door Ctl",
                  "A | External-information-received | Clock | Clock | Clock -> Door Ctl",
                  "A | Controller | Door Ctl | Door Ctl | Door Ctl -> Door Ctl",
                  "A | Feedback_of_CP by Door | Door | Door | Door -> Door Ctl",
                  "B | Actuator | Motor | Motor | Door Ctl -> Motor",
                  "B | Actuator | Latch | Latch | Door Ctl -> Latch",
                  "B | Environmental_disturbances | Door | Door Environmental_disturbances | "
                  "Door Environmental_disturbances -> Door",
                  "B | Input | Door Input | Door Input | Door Input -> Door",
                  "B | Control_action_actuator | Motor | Motor | Door Ctl -> Motor",
                  "B | Control_action_CP | Door | Door | Door Ctl -> Door",
                  "B | Control_action_HLC_CP | Supervisor | Supervisor | Supervisor -> Door",
                  // The second "missing" factor is charged to the receiver.
                  "B | Control_action_HLC_controller | Supervisor | Door Ctl | "
                  "Door Ctl -> Supervisor",
                  "B | Control_action_HLC_controller | Supervisor | Supervisor | "
                  "Door Ctl -> Supervisor",
              }));
}

TEST_F(GeneratorTest, ProcessFactorsAreTheSameForEveryController)
{
    const Component pump = controlled_processes(p, true);
    const int valve = Fixture::controller(p, "Valve");
    // Reduces each process factor to its texts and its three ids, so the comparison also covers
    // what the factor is charged to and its ends.
    auto process_factors = [&](const Component& c) {
        QStringList out;
        for (const Loss_Scenery& f : Safety_tools_new::get_step_four(p, c))
            if (PROCESS_KINDS.count(f.onto_name))
                out << f.causes + "|" + f.requirement + "|" + QString::number(f.id_component) +
                           "|" + QString::number(f.id_component_src) + "|" +
                           QString::number(f.id_component_dst);
        return out;
    };
    const QStringList for_pump = process_factors(pump);
    // Two environmental-disturbance rows, one per process, plus Tank's two input rows give the
    // four.
    EXPECT_EQ(for_pump.size(), 4);
    // Valve has no links at all, yet gets exactly the pump's process factors, ids included, in the
    // same order.
    EXPECT_EQ(process_factors(chosen(valve, "Valve")), for_pump);
}

TEST_F(GeneratorTest, EqualFactorsAreNotMerged)
{
    const Component ctl = chosen(Fixture::controller(p, "C"), "C");
    // Two distinct sensors share the name S; without a process each yields two sensor rows, so
    // four are expected.
    Fixture::link(Fixture::component(p, Constant::DB_ID_SENSOR, "S"), ctl.id);
    Fixture::link(Fixture::component(p, Constant::DB_ID_SENSOR, "S"), ctl.id);
    const QStringList sensor = lines(Safety_tools_new::get_step_four(p, ctl), {"Sensor"});
    ASSERT_EQ(sensor.size(), 4);
    // The second pair repeats the first word for word and is kept, not merged.
    EXPECT_EQ(sensor.mid(0, 2), sensor.mid(2, 2));
}

TEST_F(GeneratorTest, OneKindAskedAloneOrWithoutWords)
{
    const Component ctl = control_path(p, true);
    using Safety_tools_new::get_causal_factor_list;
    using Safety_tools_new::get_reason_component;

    // Asked alone, the kind gives only Motor's three rows; Latch carries no action and adds none.
    EXPECT_EQ(lines(get_reason_component(ctl, "Control_action_actuator", p,
                                         Constant::CAUSAL_FACTOR_B, "B"))
                  .size(),
              3);
    // Under the other side's key the kind has no words, so no factor.
    EXPECT_TRUE(
        get_reason_component(ctl, "Control_action_actuator", p, Constant::CAUSAL_FACTOR_A, "A")
            .empty());
    // An empty word list gives no factor, even for a kind that has words.
    EXPECT_TRUE(get_causal_factor_list("Actuator", p, ctl, {}, "B").empty());
    // Written in lower case with the word "delayed", the kind also gives nothing.
    EXPECT_TRUE(get_causal_factor_list("actuator", p, ctl, {"delayed"}, "B").empty());
    // A word no template of the kind handles gives nothing.
    EXPECT_TRUE(
        get_causal_factor_list("Feedback_of_controller", p, ctl, {"inadequate"}, "A").empty());

    // The side string is copied into each factor as given, even one outside A and B.
    const std::vector<Loss_Scenery> one =
        get_causal_factor_list("Actuator", p, ctl, {"not-executed"}, "X");
    // One not-executed row per actuator, Motor first and Latch second, following link creation
    // order.
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one.at(0).side, "X");
    EXPECT_EQ(one.at(1).causes,
              "Latch did not received the control action, from Door Ctl, or cannot act (not "
              "executed) in Door.");
}

TEST_F(GeneratorTest, FailingReadEndsTheCallWithTheError)
{
    // Dropping the links table makes a read inside the walk fail partway through.
    const Component pump = own_parts(p, true);
    RawDb::exec("DROP TABLE components_links");
    EXPECT_THROW(Safety_tools_new::get_step_four(p, pump), DB::Error);
    // After the throw no database scope may remain open, so later calls start clean.
    EXPECT_FALSE(DB::Scope::is_open());
}

}  // namespace
