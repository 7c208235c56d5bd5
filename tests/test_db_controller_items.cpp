// What hangs on a controller: responsibilities with their ties to safety
// constraints, control actions and variables with the links that carry them,
// variable values, the picture slots and the step-4 priorities.
#include "Constant.h"
#include "Database/safety/DB_Actions_Components.h"
#include "Database/safety/DB_Project_Files.h"
#include "Database/safety/DB_Responsibility.h"
#include "Database/safety/DB_Saf_Priority.h"
#include "Database/safety/DB_Safety_Constraints.h"
#include "Database/safety/DB_Variables.h"
#include "Database/safety/DB_Variables_Values.h"
#include "support/Fixture.h"
#include "support/HostileTexts.h"
#include "support/RawDb.h"
#include "support/Rows.h"
#include "support/Workdir.h"

#include <functional>

#include <gtest/gtest.h>

using namespace Fixture;

namespace {

// Creation date handed to every insert here; kEdited is the edited date, used to check which calls
// store an edited date and which leave it null.
const char* const kDate = "03/04/2024 09:10:11";
const char* const kEdited = "05/06/2024 12:13:14";

// Members are initialised in declaration order, so the working directory and its database exist
// before project and component add rows. Each test starts with project P holding the two
// controllers A and B.
struct ControllerItemsTest : ::testing::Test {
    DatabaseWorkdir dir;
    int p = project("P");
    int a = component(p, Constant::DB_ID_CONTROLLER, "A");
    int b = component(p, Constant::DB_ID_CONTROLLER, "B");
};

// A table of cases over a fresh database each.
template <class Case>
struct ControllerItemsCases : ControllerItemsTest, ::testing::WithParamInterface<Case> {
};

// The ties are built with id and responsibility id 0, so the insert must fill in the
// responsibility. A repeated constraint id gives a repeated tie, as the delete-by-controller test
// relies on. Returns the new responsibility's row id.
int add_responsibility(int project, int controller, int number, const QString& text,
                       const std::vector<int>& constraints = {})
{
    Responsibility r(0, text, project, number, controller);
    for (int id : constraints)
        r.list_of_ssc.emplace_back(0, 0, id);
    return DB_Responsibility::insert_to_responsibility(r);
}

// The controller's list as the page shows it: "R-<n> <text>:" and the
// display numbers of its constraints.
QStringList responsibilities_shown(int controller)
{
    // Each tie must point back at the responsibility that holds it. id_screen and
    // id_constraint_screen are display numbers, not row ids, so renumbering shows up here.
    QStringList shown;
    for (const Responsibility& r :
         DB_Responsibility::select_all_responsibilities_by_controller(controller)) {
        QString line = QString("R-%1 %2:").arg(r.id_screen).arg(r.description);
        for (const Responsibility_ssc& tie : r.list_of_ssc) {
            EXPECT_EQ(tie.id_responsibility, r.id);
            line += QString(" SSC-%1").arg(tie.id_constraint_screen);
        }
        shown << line;
    }
    return shown;
}

// A record that carries only the row id and a project. The description is empty, which is enough
// for a delete.
Responsibility by_id(int id, int project)
{
    return Responsibility(id, "", project);
}

// Keeps both the order and any repeats, so a test can count one record per carried row.
QStringList names(const std::vector<Action_Component>& actions)
{
    QStringList result;
    for (const Action_Component& action : actions)
        result << action.name;
    return result;
}

// Each variable as "<name>=<value>,<value>".
template <class Entry>
QStringList with_values(const std::vector<Entry>& entries)
{
    // Also checks that var_name matches the nested variable's name and that each value belongs to
    // that variable. A variable with no values shows as "name=".
    QStringList result;
    for (const Entry& e : entries) {
        EXPECT_EQ(e.var_name, e.variable.name);
        QStringList values;
        for (const Variable_Values& v : e.values_list) {
            EXPECT_EQ(v.id_variable, e.variable.id);
            values << v.value;
        }
        result << e.var_name + "=" + values.join(",");
    }
    return result;
}

// Reads the first column of the first row of a single-value query as an int.
int count(const QString& sql)
{
    return RawDb::value(sql).toInt();
}

}  // namespace

// ---------------------------------------------------------------------------
// Responsibilities

TEST_F(ControllerItemsTest, ResponsibilityDeleteRenumbersTheWholeProject)
{
    // Project Q with its own controller C checks that renumbering stays inside the deleted row's
    // project.
    const int sc = constraint(p, 1);
    const int q = project("Q");
    const int c = component(q, Constant::DB_ID_CONTROLLER, "C");
    const int a1 = add_responsibility(p, a, 1, "a1", {sc});
    add_responsibility(p, b, 1, "b1");
    add_responsibility(p, a, 2, "a2", {sc});
    add_responsibility(p, b, 2, "b2");
    add_responsibility(q, c, 7, "elsewhere");

    // The record names only its row: the stored project decides what closes up.
    DB_Responsibility::delete_responsibility(by_id(a1, -1));
    // Before the delete, P holds a1 (1), b1 (1), a2 (2) and b2 (2). Once a1 is gone, the other
    // three are numbered 1..3 in creation order: b1 becomes 1, a2 becomes 2 and b2 becomes 3. Q
    // keeps 7.
    EXPECT_EQ(responsibilities_shown(a), QStringList({"R-2 a2: SSC-1"}));
    EXPECT_EQ(responsibilities_shown(b), QStringList({"R-1 b1:", "R-3 b2:"}))
        << "one run 1..n over the project in creation order, whatever the controller";
    EXPECT_EQ(responsibilities_shown(c), QStringList({"R-7 elsewhere:"}));
    // The deleted responsibility's ties go with it.
    EXPECT_EQ(count(QString("SELECT count(*) FROM responsibility_ssc WHERE id_responsibility = %1")
                        .arg(a1)),
              0);
}

TEST_F(ControllerItemsTest, ResponsibilityDeleteByControllerLeavesOthersNumbers)
{
    const int sc = constraint(p, 1);
    add_responsibility(p, a, 1, "a1", {sc});
    add_responsibility(p, b, 2, "b2", {sc});
    add_responsibility(p, a, 2, "a2", {sc, sc});
    add_responsibility(p, b, 5, "b5");

    // This removes a1 and a2 and their three ties, but nothing is renumbered: B keeps 2 and 5.
    // Only b2's single tie is left.
    DB_Responsibility::delete_responsibility_by_controller(a);
    EXPECT_TRUE(responsibilities_shown(a).isEmpty());
    EXPECT_EQ(responsibilities_shown(b), QStringList({"R-2 b2: SSC-1", "R-5 b5:"}));
    EXPECT_EQ(count("SELECT count(*) FROM responsibility_ssc"), 1);
}

TEST_F(ControllerItemsTest, ResponsibilityTiesShowTheConstraintsCurrentNumbers)
{
    // sc1 is inserted directly rather than through the helper, with display number 1 and no edited
    // date.
    const int sc1 = DB_Safety_Constraints::insert_to_safety_constraints(
        Safety_Constraint(0, p, 1, "one", kDate, std::nullopt));
    constraint(p, 2);
    const int sc3 = constraint(p, 3);
    // The ties are listed in the order they were written, not by constraint number.
    const int r = add_responsibility(p, a, 1, "r", {sc3, sc1});
    EXPECT_EQ(responsibilities_shown(a), QStringList({"R-1 r: SSC-3 SSC-1"}))
        << "ties in creation order";

    // Deleting constraint 1 renumbers the constraints, so sc3 now shows as SSC-2. The tie to sc1
    // is dropped from the display only.
    DB_Safety_Constraints::delete_safety_constraints(
        Safety_Constraint(sc1, p, 1, "", "", std::nullopt));
    EXPECT_EQ(responsibilities_shown(a), QStringList({"R-1 r: SSC-2"}));
    EXPECT_EQ(count("SELECT count(*) FROM responsibility_ssc"), 2)
        << "the tie to the deleted constraint stays";

    // Asks for number 9, controller B and new ties. The expected results show that update rewrites
    // only the description and the tie list.
    Responsibility edited(r, "r edited", p, 9, b,
                          {Responsibility_ssc(0, 0, sc1), Responsibility_ssc(0, 0, sc3)});
    DB_Responsibility::update_responsibility(edited);
    EXPECT_EQ(responsibilities_shown(a), QStringList({"R-1 r edited: SSC-2"}))
        << "number and controller stay; the tie to the deleted constraint is written but not shown";
    // The old ties are replaced, not merged: exactly the two new rows remain, in list order. That
    // includes the tie to the deleted sc1.
    EXPECT_EQ(RawDb::rows(QString(
                  "SELECT id_responsibility, id_constraint FROM responsibility_ssc ORDER BY id")),
              QStringList({QString("%1|%2").arg(r).arg(sc1), QString("%1|%2").arg(r).arg(sc3)}));

    // An empty tie list removes every tie row of the responsibility.
    edited.list_of_ssc.clear();
    DB_Responsibility::update_responsibility(edited);
    EXPECT_EQ(responsibilities_shown(a), QStringList({"R-1 r edited:"}));
    EXPECT_EQ(count("SELECT count(*) FROM responsibility_ssc"), 0);
}

// check_control_structure reports a responsibility of the given project only when it has no tie
// row at all and its controller row still exists. A tie to a deleted constraint still counts as a
// tie.
TEST_F(ControllerItemsTest, CheckReportsResponsibilitiesWithoutAnyTie)
{
    const int kept = constraint(p, 1);
    const int gone = constraint(p, 2);
    const int gone_controller = component(p, Constant::DB_ID_CONTROLLER, "Gone");
    const int q = project("Q");
    const int c = component(q, Constant::DB_ID_CONTROLLER, "C");

    struct Case {
        int project;
        int controller;
        QString text;
        std::vector<int> ties;
        bool reported;
    };
    // Every case is numbered 3, so the expected line is "R-3: <text> (<controller name>)". Only
    // the first case is reported.
    const Case cases[] = {
        {p, a, "no tie", {}, true},
        {p, a, "tied", {kept}, false},
        {p, b, "tied to a deleted constraint only", {gone}, false},
        {p, b, "tied to a deleted and a kept one", {gone, kept}, false},
        {p, gone_controller, "controller deleted", {}, false},
        {q, c, "other project", {}, false},
    };
    QStringList expected;
    for (const Case& cs : cases) {
        add_responsibility(cs.project, cs.controller, 3, cs.text, cs.ties);
        if (cs.reported)
            expected << QString("R-3: %1 (%2)").arg(cs.text, cs.controller == a ? "A" : "B");
    }
    // These deletes go through raw SQL after the ties are written. That leaves a tie to a missing
    // constraint and a responsibility whose controller is missing.
    RawDb::exec(QString("DELETE FROM safety_constraints WHERE id = %1").arg(gone));
    RawDb::exec(QString("DELETE FROM components WHERE id = %1").arg(gone_controller));

    EXPECT_EQ(DB_Responsibility::check_control_structure(p), expected);
    // An unknown project reports nothing.
    EXPECT_TRUE(DB_Responsibility::check_control_structure(-1).isEmpty());
}

// ---------------------------------------------------------------------------
// Control actions

TEST_F(ControllerItemsTest, ActionNamesListTheLinksCarryingThem)
{
    // Each action name is followed by "(source -> destination)" once per link that carries it, in
    // carrying order. A link whose end component is gone adds nothing to the name, and an action
    // with no link shows its bare name.
    const int act_b = component(p, Constant::DB_ID_ACTUATOR, "Act B");
    const int act_c = component(p, Constant::DB_ID_ACTUATOR, "Act C");
    const int gone = component(p, Constant::DB_ID_ACTUATOR, "Gone");
    const int x = action(a, "x", p);
    action(a, "bare", p);
    const int z = action(a, "to a deleted end", p);
    action(b, "not mine", p);
    carry_act(link(a, act_b), x);
    carry_act(link(a, act_c), x);
    carry_act(link(a, gone), z);
    RawDb::exec(QString("DELETE FROM components WHERE id = %1").arg(gone));

    EXPECT_EQ(DB_Actions_Components::select_name_actions_by_controller(a),
              QStringList({"x (A -> Act B) (A -> Act C)", "bare", "to a deleted end"}));
    // Only actions owned by the component are listed, so an actuator has none.
    EXPECT_TRUE(DB_Actions_Components::select_name_actions_by_controller(act_b).isEmpty());
}

namespace {

// Actions of A and B carried on links to two actuators, one also in project Q.
struct CarriedSet {
    // Links ab1 and ab2 both run from A to Act B, ac runs from A to Act C, and bb runs from B to
    // Act B. Action x is carried on ab1, ab2 and bb, which gives three rows. Action elsewhere
    // belongs to project Q and is carried on ab1.
    int p, a, b, q, act_b, act_c, x, y, w, elsewhere, ab1, ab2, ac, bb;

    CarriedSet(int project_p, int controller_a, int controller_b)
        : p(project_p), a(controller_a), b(controller_b)
    {
        q = project("Q");
        act_b = component(p, Constant::DB_ID_ACTUATOR, "Act B");
        act_c = component(p, Constant::DB_ID_ACTUATOR, "Act C");
        x = action(a, "x", p);
        y = action(a, "y", p);
        w = action(b, "w", p);
        elsewhere = action(a, "other project", q);
        ab1 = link(a, act_b);
        ab2 = link(a, act_b);
        ac = link(a, act_c);
        bb = link(b, act_b);
        carry_act(ab1, x);
        carry_act(ab1, elsewhere);
        carry_act(ab2, x);
        carry_act(ac, y);
        carry_act(bb, w);
        carry_act(bb, x);
    }
};

struct CarriedCase {
    const char* name;
    // Runs one query over the set. Names holds the expected action names in order, one per carried
    // row. The name field becomes the test name through ByName.
    std::function<std::vector<Action_Component>(const CarriedSet&)> found;
    QStringList names;
};

using namespace DB_Actions_Components;
const CarriedCase kCarried[] = {
    {"OfTheController",
     [](const CarriedSet& f) { return select_actions_by_component_and_project(f.a, f.p); },
     {"x", "y"}},
    {"OfNoProject",
     [](const CarriedSet& f) { return select_actions_by_component_and_project(f.a, -1); },
     {}},
    {"OwnerAToBAnySource",
     [](const CarriedSet& f) {
         // Owner A, destination Act B, any source: x is carried on ab1, ab2 and bb, so it comes
         // back three times. Action elsewhere is left out by project.
         return select_actions_by_component_and_project_and_destiny(f.a, f.p, f.act_b);
     },
     {"x", "x", "x"}},
    {"OwnerAToC",
     [](const CarriedSet& f) {
         // Only y is carried on a link from A to Act C.
         return select_actions_by_component_and_project_and_destiny(f.a, f.p, f.act_c);
     },
     {"y"}},
    {"OwnerBToB",
     [](const CarriedSet& f) {
         // Among B's own actions, only w is carried toward Act B.
         return select_actions_by_component_and_project_and_destiny(f.b, f.p, f.act_b);
     },
     {"w"}},
    {"LinksAToBAnyOwner",
     [](const CarriedSet& f) {
         // Only links from A to Act B count: x on ab1 and ab2. Action elsewhere is left out by
         // project.
         return select_actions_by_component_and_project_join_link(f.a, f.p, f.act_b);
     },
     {"x", "x"}},
    {"LinksBToBAnyOwner",
     [](const CarriedSet& f) {
         // Link bb carries w and also x. x is returned although A owns it, because this query
         // filters by link source rather than by owner.
         return select_actions_by_component_and_project_join_link(f.b, f.p, f.act_b);
     },
     {"w", "x"}},
    {"OnLinkAb1",
     [](const CarriedSet& f) { return select_actions_by_component_project_link(f.a, f.p, f.ab1); },
     {"x"}},
    {"OnLinkAb1OtherProject",
     [](const CarriedSet& f) { return select_actions_by_component_project_link(f.a, f.q, f.ab1); },
     {"other project"}},
    {"OnLinkBbOwnerA",
     [](const CarriedSet& f) { return select_actions_by_component_project_link(f.a, f.p, f.bb); },
     {"x"}},
};

using CarriedActions = ControllerItemsCases<CarriedCase>;

}  // namespace

// Each parameter builds the set on its own fresh database.
TEST_P(CarriedActions, OneRecordPerCarriedRow)
{
    const CarriedSet f(p, a, b);
    EXPECT_EQ(names(GetParam().found(f)), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(ControllerItems, CarriedActions, ::testing::ValuesIn(kCarried), ByName());

TEST_F(ControllerItemsTest, ActionIdsOfAControllerCoverEveryProject)
{
    const CarriedSet f(p, a, b);
    // Ids of every action A owns, in creation order and across projects, so elsewhere from Q is
    // included. B's w is not.
    EXPECT_EQ(select_id_actions_by_controller(a), std::vector<int>({f.x, f.y, f.elsewhere}));
}

namespace {

// Two unsafe control actions on the action, each with a hazard, a context row
// and a recommendation.
void ucas_on(int controller, int id_action, int project)
{
    // Each action gets two unsafe control actions, one not hazardous and one hazardous. Each of
    // those gets one hazard row, one context row and one recommendation.
    for (int hazardous : {0, 1}) {
        const int u = uca(controller, id_action, hazardous);
        uca_hazard(u, 1);
        uca_context(u, 1, 1);
        recommendation(controller, u, project);
    }
}

}  // namespace

struct ActionDelete {
    const char* name;
    // Receives action x, controller A and project P. actions_left lists A's remaining action names
    // followed by B's.
    std::function<void(int x, int a, int p)> remove;
    QStringList actions_left;
    QStringList uca_actions_left;  // the action of each unsafe control action left
};

const ActionDelete kActionDeletes[] = {
    {"OneAction",
     [](int x, int a, int p) {
         // Removes only x, so y, w and their two unsafe control actions each remain.
         DB_Actions_Components::delete_(Action_Component(x, a, "", "", {}, p));
     },
     {"y", "w"},
     {"y", "y", "w", "w"}},
    {"ByController",
     [](int, int a, int) { DB_Actions_Components::delete_by_controller(a); },
     {"w"},
     {"w", "w"}},
};

using ActionDeletes = ControllerItemsCases<ActionDelete>;

TEST_P(ActionDeletes, TakeTheirUnsafeControlActions)
{
    const ActionDelete& c = GetParam();
    const int x = action(a, "x", p);
    const int y = action(a, "y", p);
    const int w = action(b, "w", p);
    // The link A -> B carries x and y. Its carried rows must outlive the deletes.
    const int l = link(a, b);
    carry_act(l, x);
    carry_act(l, y);
    // w belongs to B, so its unsafe control actions are created under controller B.
    for (int id : {x, y, w})
        ucas_on(id == w ? b : a, id, p);

    c.remove(x, a, p);

    EXPECT_EQ(names(DB_Actions_Components::select_actions_by_component_and_project(a, p)) +
                  names(DB_Actions_Components::select_actions_by_component_and_project(b, p)),
              c.actions_left);
    EXPECT_EQ(RawDb::rows("SELECT a.name FROM saf_uca u JOIN actions_component a ON a.id = "
                          "u.id_control_action "
                          "ORDER BY u.id"),
              c.uca_actions_left);
    // Every remaining unsafe control action still has exactly one hazard, one context row and one
    // recommendation. So each dependent count equals the number of unsafe control actions left.
    const int left = c.uca_actions_left.size();
    EXPECT_EQ(count("SELECT count(*) FROM saf_uca"), left)
        << "no unsafe control action without its action";
    EXPECT_EQ(count("SELECT count(*) FROM saf_uca_hazard"), left);
    EXPECT_EQ(count("SELECT count(*) FROM saf_uca_context"), left);
    EXPECT_EQ(count("SELECT count(*) FROM saf_loss_scenario_req"), left);
    // Both carried rows stay, even the one that names the deleted x.
    EXPECT_EQ(count(QString("SELECT count(*) FROM components_links_var WHERE id_link = %1").arg(l)),
              2)
        << "carried rows are the caller's";
}

INSTANTIATE_TEST_SUITE_P(ControllerItems, ActionDeletes, ::testing::ValuesIn(kActionDeletes),
                         ByName());

TEST_F(ControllerItemsTest, ActionDeleteByControllerIsAllOrNothing)
{
    const int x = action(a, "x", p);
    ucas_on(a, x, p);
    // The trigger makes the delete of context rows fail partway through. The database dump must
    // then be identical to the one taken before the call: nothing already deleted may stay
    // deleted, and the call throws DB::Error.
    RawDb::exec("CREATE TRIGGER fail BEFORE DELETE ON saf_uca_context BEGIN SELECT RAISE(ABORT, "
                "'injected'); END");
    const QStringList before = RawDb::dump();
    EXPECT_THROW(DB_Actions_Components::delete_by_controller(a), DB::Error);
    EXPECT_EQ(RawDb::dump(), before);
}

// ---------------------------------------------------------------------------
// Variables and values

struct WarningCase {
    const char* name;
    // Builds rows in the given project. The text is the exact expected warning, with an empty
    // string meaning no warning.
    std::function<void(int project)> fixture;
    QString text;
};

const WarningCase kVariableWarnings[] = {
    {"FewerThanTwoValues",
     [](int pr) {
         // Only controller variables of the project with fewer than two values are named, in
         // creation order: "none" (0 values) and "one" (1). The sensor, input and other-project
         // variables never appear.
         const int c = component(pr, Constant::DB_ID_CONTROLLER, "C");
         variable(c, "none", pr);
         const int two = variable(c, "two", pr);
         value(two, "lo");
         value(two, "hi");
         const int one = variable(c, "one", pr);
         value(one, "only");
         variable(component(pr, Constant::DB_ID_SENSOR, "S"), "sensor var", pr);
         variable(component(pr, Constant::DB_ID_INPUT, "In"), "Input", pr);
         const int q = project("Q");
         variable(component(q, Constant::DB_ID_CONTROLLER, "Elsewhere"), "other project", q);
     },
     "Variables with less than 2 values\n\tnone\n\tone\n"},
    {"EveryVariableHasTwo",
     [](int pr) {
         const int v = variable(component(pr, Constant::DB_ID_CONTROLLER, "C"), "v", pr);
         value(v, "lo");
         value(v, "hi");
     },
     ""},
    {"NoVariables", [](int) {}, ""},
};

using VariablesWarning = ControllerItemsCases<WarningCase>;

TEST_P(VariablesWarning, NamesControllerVariablesWithFewValues)
{
    // A project of its own, separate from P.
    const int pr = project();
    GetParam().fixture(pr);
    EXPECT_EQ(DB_Variables::select_variables_warning(pr), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(ControllerItems, VariablesWarning, ::testing::ValuesIn(kVariableWarnings),
                         ByName());

TEST_F(ControllerItemsTest, ContextVariablesComeInThreeGroups)
{
    const int q = project("Q");
    const int cp = component(p, Constant::DB_ID_CP, "Plant");
    const int input = component(p, Constant::DB_ID_INPUT, "Plant Input", cp);
    const int ext = component(p, Constant::DB_ID_EXT_INFORMATION, "Ext", a);
    const int loose_ext = component(p, Constant::DB_ID_EXT_INFORMATION, "Loose ext");
    const int other_cp = component(q, Constant::DB_ID_CP, "Other plant");

    // Created in reverse group order, so the grouping cannot come from row ids.
    variable(cp, "plant var", p);
    variable(input, "Input", p);
    value(variable(ext, "ext var", p), "e");
    variable(loose_ext, "loose", p);
    variable(other_cp, "other plant var", q);
    variable(b, "b var", p);
    const int own = variable(a, "own", p);
    value(own, "lo");
    value(own, "hi");
    variable(a, "own elsewhere", q);

    // The three groups come in this order: the controller's own variables, even one created under
    // project Q; then variables of external information whose parent is A; then variables of the
    // project's controlled process. Loose external information, the plant input, B's variables and
    // Q's plant are left out.
    EXPECT_EQ(
        with_values(DB_Variables::select_variables_with_value_by_project_controller_FOR_UCA(p, a)),
        QStringList({"own=lo,hi", "own elsewhere=", "ext var=e", "plant var="}));
}

TEST_F(ControllerItemsTest, VariablesOnLinksAndTheirNames)
{
    const int s1 = component(p, Constant::DB_ID_SENSOR, "S1");
    const int s2 = component(p, Constant::DB_ID_SENSOR, "S2");
    // Both sensor links point at A. Link up1 carries mode once and speed twice.
    const int up1 = link(s1, a);
    const int up2 = link(s2, a);
    const int speed = variable(a, "speed", p);
    value(speed, "slow");
    value(speed, "fast");
    const int mode = variable(a, "mode", p);
    variable(a, "idle", p);
    carry_var(up2, speed);
    carry_var(up1, mode);
    carry_var(up1, speed);
    carry_var(up1, speed);

    // One entry per carried row on up1, in carrying order, each with the variable's full value
    // list.
    EXPECT_EQ(with_values(
                  DB_Variables::select_variables_with_value_by_controller_project_link(a, p, up1)),
              QStringList({"mode=", "speed=slow,fast", "speed=slow,fast"}));
    // Without a link, each of A's variables comes once, in creation order, including the uncarried
    // "idle".
    EXPECT_EQ(with_values(DB_Variables::select_variables_with_value_by_component_project(a, p)),
              QStringList({"speed=slow,fast", "mode=", "idle="}));
    // Each name is followed by one "(source -> A)" per carrying row, in carrying order. speed is
    // carried on up2 first and then twice on up1.
    EXPECT_EQ(DB_Variables::select_name_variables_by_controller(a),
              QStringList({"speed (S2 -> A) (S1 -> A) (S1 -> A)", "mode (S1 -> A)", "idle"}));
    EXPECT_TRUE(DB_Variables::select_variables_by_component_project(a, -1).empty());
}

struct VariableDelete {
    const char* name;
    // carried_rows_go tells whether v's rows on the link are removed. sibling_goes tells whether
    // another variable of the same owner is removed too.
    std::function<void(int v, int component, int p)> remove;
    bool carried_rows_go;
    bool sibling_goes;
};

const VariableDelete kVariableDeletes[] = {
    {"Delete",
     [](int v, int c, int p) { DB_Variables::delete_(Variables(v, c, p, "", "", std::nullopt)); },
     false, false},
    {"DeleteById", [](int v, int, int) { DB_Variables::delete_by_id(v); }, true, false},
    {"DeleteByComponent", [](int, int c, int) { DB_Variables::delete_by_component(c); }, true,
     true},
};

using VariableDeletes = ControllerItemsCases<VariableDelete>;

TEST_P(VariableDeletes, AndWhatTheyLeave)
{
    const VariableDelete& c = GetParam();
    // Owner is a controller of its own, so deleting by component cannot touch A or B. kept is B's
    // variable, which must survive every case.
    const int owner = component(p, Constant::DB_ID_CONTROLLER, "Owner");
    const int l = link(component(p, Constant::DB_ID_SENSOR, "S"), owner);
    const int v = variable(owner, "v", p);
    const int sibling = variable(owner, "sibling", p);
    const int kept = variable(b, "kept", p);
    for (int var : {v, sibling, kept}) {
        value(var, "x");
        carry_var(l, var);
    }
    // A context row references v and its only value. No delete variant removes it.
    const int u = uca(owner, 1);
    uca_context(
        u, v,
        RawDb::value(QString("SELECT id FROM variables_values WHERE id_variable = %1").arg(v))
            .toInt());

    c.remove(v, owner, p);

    const QString of = QString("SELECT count(*) FROM %1 WHERE %2 = %3");
    EXPECT_EQ(count(of.arg("variables", "id").arg(v)), 0);
    EXPECT_EQ(count(of.arg("variables_values", "id_variable").arg(v)), 0);
    EXPECT_EQ(count(of.arg("components_links_var", "id_var").arg(v)), c.carried_rows_go ? 0 : 1);
    EXPECT_EQ(count(of.arg("variables", "id").arg(sibling)), c.sibling_goes ? 0 : 1);
    EXPECT_EQ(count(of.arg("components_links_var", "id_var").arg(sibling)), c.sibling_goes ? 0 : 1);
    EXPECT_EQ(count(of.arg("variables_values", "id_variable").arg(kept)), 1);
    EXPECT_EQ(count(of.arg("components_links_var", "id_var").arg(kept)), 1);
    EXPECT_EQ(count(of.arg("saf_uca_context", "id_variable").arg(v)), 1) << "context rows stay";
}

INSTANTIATE_TEST_SUITE_P(ControllerItems, VariableDeletes, ::testing::ValuesIn(kVariableDeletes),
                         ByName());

TEST_F(ControllerItemsTest, ValuesKeepCreationOrder)
{
    // This variable is inserted with an edited date, and the raw row read later shows it kept.
    const int v = DB_Variables::insert(Variables(0, a, p, "v", kDate, QString(kEdited)));
    const int other = variable(b, "other", p);
    value(other, "not mine");
    const int zulu =
        DB_Variables_Values::insert(Variable_Values(0, v, "zulu", kDate, QString(kEdited)));
    const int alpha =
        DB_Variables_Values::insert(Variable_Values(0, v, "alpha", kDate, std::nullopt));
    DB_Variables_Values::insert(Variable_Values(0, v, "mike", kDate, std::nullopt));
    // For values, insert stores no edited date even when one is given. zulu reads back null.
    EXPECT_EQ(
        RawDb::value(
            QString("SELECT ifnull(edited_date, '<null>') FROM variables_values WHERE id = %1")
                .arg(zulu)),
        "<null>");

    // Update writes the new text and edited date. The empty creation date given here does not
    // reach the result.
    DB_Variables_Values::update(Variable_Values(alpha, v, "alpha 2", "", QString(kEdited)));
    DB_Variables_Values::delete_(Variable_Values(zulu, v, "", "", std::nullopt));
    QStringList shown;
    for (const Variable_Values& value : DB_Variables_Values::select_values_by_variable(v))
        shown << value.value + "|" + value.edited_date.value_or("<null>");
    // zulu is gone, and the remaining values come in creation order, not alphabetically.
    EXPECT_EQ(shown, QStringList({"alpha 2|" + QString(kEdited), "mike|<null>"}));

    // Controller 0, project 0 and an empty creation date are passed in. The raw row still shows A,
    // P and kDate, so update changes only the name and edited date. Columns run: id, controller,
    // project, name, creation date, edited date.
    DB_Variables::update(Variables(v, 0, 0, "renamed", "", QString(kEdited)));
    EXPECT_EQ(
        RawDb::rows(QString("SELECT * FROM variables WHERE id = %1").arg(v)),
        QStringList(QString("%1|%2|%3|renamed|%4|%5").arg(v).arg(a).arg(p).arg(kDate, kEdited)));

    // Only v's values go; the other variable keeps its one value.
    DB_Variables_Values::delete_by_variable(v);
    EXPECT_TRUE(DB_Variables_Values::select_values_by_variable(v).empty());
    EXPECT_EQ(DB_Variables_Values::select_values_by_variable(other).size(), 1u);
}

// ---------------------------------------------------------------------------
// Left-over rows

// Deletes leave carried rows and ties behind on purpose; they must never
// attach to a row inserted later.
struct LeftOver {
    const char* name;
    // Returns true when a row inserted after a delete shows up through rows that the delete left
    // behind. That would happen if the new row took the deleted row's id.
    std::function<bool(int p, int a, int b, int link)> new_row_looks_attached;
};

const LeftOver kLeftOvers[] = {
    {"ActionCarriedOnALink",
     [](int p, int a, int, int l) {
         const int x =
             DB_Actions_Components::insert_to_table(Action_Component(0, a, "x", kDate, {}, p));
         // The new action "new" is not carried on l, so the query must come back empty.
         carry_act(l, x);
         DB_Actions_Components::delete_(Action_Component(x, a, "", "", {}, p));
         DB_Actions_Components::insert_to_table(Action_Component(0, a, "new", kDate, {}, p));
         return !DB_Actions_Components::select_actions_by_component_project_link(a, p, l).empty();
     }},
    {"VariableCarriedOnALink",
     [](int p, int, int b, int l) {
         const int v = DB_Variables::insert(Variables(0, b, p, "v", kDate, {}));
         carry_var(l, v);
         // delete_ leaves v's carried row on l, as the VariableDeletes cases show.
         DB_Variables::delete_(Variables(v, b, p, "", "", {}));
         DB_Variables::insert(Variables(0, b, p, "new", kDate, {}));
         return !DB_Variables::select_variables_with_value_by_controller_project_link(b, p, l)
                     .empty();
     }},
    {"ConstraintTiedToAResponsibility",
     [](int p, int a, int, int) {
         const int sc = DB_Safety_Constraints::insert_to_safety_constraints(
             Safety_Constraint(0, p, 1, "sc", kDate, {}));
         add_responsibility(p, a, 1, "r", {sc});
         // The tie to the deleted constraint stays. If the new constraint took the same id, the
         // responsibility would look tied to it.
         DB_Safety_Constraints::delete_safety_constraints(Safety_Constraint(sc, p, 1, "", "", {}));
         DB_Safety_Constraints::insert_to_safety_constraints(
             Safety_Constraint(0, p, 1, "new", kDate, {}));
         return !DB_Responsibility::select_all_responsibilities_by_controller(a)
                     .at(0)
                     .list_of_ssc.empty();
     }},
};

using LeftOverRows = ControllerItemsCases<LeftOver>;

TEST_P(LeftOverRows, NeverAttachToNewRows)
{
    // Link A -> B is used by every case, whether as an action link or a variable link.
    const int l = link(a, b);
    EXPECT_FALSE(GetParam().new_row_looks_attached(p, a, b, l));
}

INSTANTIATE_TEST_SUITE_P(ControllerItems, LeftOverRows, ::testing::ValuesIn(kLeftOvers), ByName());

// ---------------------------------------------------------------------------
// Picture slots and priorities

TEST_F(ControllerItemsTest, PictureSlotsAreReplacedOneAtATime)
{
    using namespace DB_Project_Files;
    const int q = project("Q");
    // Each slot is keyed by project and order_file, and the stored identification becomes
    // "STPA_<order>". Q's slot 2 and the rows marked 'OTHER' belong to no STPA slot of P.
    insert_control_srtucture_file(p, "Files\\1_a.png", "2024_01_01_00_00_01", 1);
    insert_control_srtucture_file(p, "Files\\1_b.jpg", "2024_01_01_00_00_02", 2);
    insert_control_srtucture_file(p, "Files\\1_c.jpeg", "2024_01_01_00_00_03", 3);
    insert_control_srtucture_file(q, "Files\\2_q.png", "2024_01_01_00_00_04", 2);
    RawDb::exec(QString("INSERT INTO project_files (id_project, identification, file_path, "
                        "creation_date, order_file) "
                        "VALUES (%1, 'OTHER', 'Files\\foreign.png', 'x', 2), (%1, 'OTHER', "
                        "'Files\\foreign4.png', 'x', 4)")
                    .arg(p));

    // Writing into a taken slot replaces only that project's STPA row for the same order. The
    // foreign row in slot 2 stays, and the new row comes after it by id.
    const int id = insert_control_srtucture_file(p, "Files\\1_d.png", "2024_01_01_00_00_05", 2);
    EXPECT_GT(id, 0);
    EXPECT_EQ(
        RawDb::rows(QString("SELECT identification, file_path, creation_date FROM project_files "
                            "WHERE id_project = %1 AND order_file = 2 ORDER BY id")
                        .arg(p)),
        QStringList({"OTHER|Files\\foreign.png|x", "STPA_2|Files\\1_d.png|2024_01_01_00_00_05"}));
    EXPECT_EQ(select_images_by_project(p, 1), "Files\\1_a.png");
    EXPECT_EQ(select_images_by_project(p, 2), "Files\\1_d.png");
    EXPECT_EQ(select_images_by_project(p, 3), "Files\\1_c.jpeg");
    EXPECT_EQ(select_images_by_project(q, 2), "Files\\2_q.png");
    // Only STPA rows are read, so slot 4, holding only a foreign row, reads back empty.
    EXPECT_EQ(select_images_by_project(p, 4), "") << "a foreign row is never returned";

    // Deleting an empty slot does nothing. Foreign rows and Q's slot 2 survive all three deletes.
    delete_file(p, 2);
    delete_file(p, 2);
    delete_file(p, 4);
    EXPECT_EQ(select_images_by_project(p, 2), "");
    EXPECT_EQ(count("SELECT count(*) FROM project_files WHERE identification = 'OTHER'"), 2);
    EXPECT_EQ(select_images_by_project(q, 2), "Files\\2_q.png");

    // A failed replacement keeps the old picture.
    RawDb::exec("CREATE TRIGGER fail BEFORE INSERT ON project_files BEGIN SELECT RAISE(ABORT, "
                "'injected'); END");
    // With every insert made to fail, the call throws. Slot 1 must still show its old picture, so
    // the old row is not lost when its replacement fails.
    EXPECT_THROW(insert_control_srtucture_file(p, "Files\\1_e.png", "2024", 1), DB::Error);
    EXPECT_EQ(select_images_by_project(p, 1), "Files\\1_a.png");
}

TEST_F(ControllerItemsTest, PrioritiesAreWrittenOnlyWhenAskedFor)
{
    // A fresh database has no priority rows.
    EXPECT_EQ(count("SELECT count(*) FROM saf_priority"), 0)
        << "the start-up leaves the table empty";
    const auto connection = DB_Saf_Priority::create_connection();
    ASSERT_TRUE(connection);
    RawDb::exec("INSERT INTO saf_priority (id, name) VALUES (2, 'changed'), (9, 'mine')");
    // Writes ids 1..3 as High, Medium and Low, overwriting the name already stored under id 2 and
    // keeping id 9 untouched.
    DB_Saf_Priority::insert_priority(*connection);
    EXPECT_EQ(RawDb::rows("SELECT id, name FROM saf_priority ORDER BY id"),
              QStringList({"1|High", "2|Medium", "3|Low", "9|mine"}));
}

// ---------------------------------------------------------------------------
// Texts

using HostileTexts = ControllerItemsCases<HostileText>;

// Each hostile text is used as a responsibility description, an action name, a variable name and
// value, and a picture path and creation date, and must come back unchanged every time.
TEST_P(HostileTexts, AreStoredAndReadBackUnchanged)
{
    const QString& text = GetParam().text;
    const int c = component(p, Constant::DB_ID_CONTROLLER, "C");
    add_responsibility(p, c, 1, text);
    EXPECT_EQ(DB_Responsibility::select_all_responsibilities_by_controller(c).at(0).description,
              text);
    // The only responsibility has no tie, so it is the last line of the check. It reads "R-1:
    // <text> (C)".
    EXPECT_EQ(DB_Responsibility::check_control_structure(p).last(), "R-1: " + text + " (C)");

    DB_Actions_Components::insert_to_table(Action_Component(0, c, text, kDate, {}, p));
    EXPECT_EQ(DB_Actions_Components::select_name_actions_by_controller(c), QStringList(text));

    const int v = DB_Variables::insert(Variables(0, c, p, text, kDate, {}));
    DB_Variables_Values::insert(Variable_Values(0, v, text, kDate, {}));
    EXPECT_EQ(with_values(DB_Variables::select_variables_with_value_by_component_project(c, p)),
              QStringList(text + "=" + text));

    DB_Project_Files::insert_control_srtucture_file(p, text, text, 1);
    EXPECT_EQ(DB_Project_Files::select_images_by_project(p, 1), text);
    // The projects table must still exist after the hostile texts have been written.
    EXPECT_TRUE(RawDb::tables().contains("projects"));
}

INSTANTIATE_TEST_SUITE_P(ControllerItems, HostileTexts,
                         ::testing::ValuesIn(hostile_texts("projects")), ByName());
