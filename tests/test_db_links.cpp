// The links table and carried rows: writes, link queries, the reverse-link
// conflict check, STRIDE flows and the empty-link checks.
#include "Database/DB.h"
#include "Database/safety/DB_Components_Links.h"
#include "support/RawDb.h"
#include "support/Fixture.h"
#include "support/Rows.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

// Formats an id or count as decimal text, so expected rows can be built from the ids the fixtures
// return.
QString n(int v)
{
    return QString::number(v);
}

// Turns each link into "src -> dst" in the order given, so a query's result and its order can be
// compared as one list.
QStringList arrows(const std::vector<Component_Link>& links)
{
    QStringList out;
    for (const Component_Link& l : links)
        out << l.name_src + " -> " + l.name_dst;
    return out;
}

// Shows an absent DFD id as "-", so a flow line tells an unset id apart from any number.
QString opt(const std::optional<int>& v)
{
    return v ? n(*v) : QString("-");
}

// One flow on one line: what the STRIDE pages label and colour it by.
QString flow_line(const Component_Link_Stride& f)
{
    // Packs a whole flow into one string so one comparison checks everything: ends, the two kinds,
    // carried action and variable names, the ext and hlc flags, the trust flag and the three DFD
    // ids. For example, S -> X with kinds 4,1, variables Temp and Level, trust set and DFD ids 1,
    // 4 and 2 prints "S -> X|kinds 4,1|act |var Temp,Level|-|-|trust 1|dfd 1,4,2". An empty list
    // joins to nothing, which gives "act |".
    return QString("%1 -> %2|kinds %3,%4|act %5|var %6|%7|%8|trust %9")
               .arg(f.name_src, f.name_dst, n(f.type_src), n(f.type_dst), f.list_act.join(","),
                    f.list_var.join(","), f.is_ext ? "ext" : "-", f.is_hlc ? "hlc" : "-",
                    n(f.is_bound_trust)) +
           QString("|dfd %1,%2,%3").arg(opt(f.id_dfd_src), opt(f.id_dfd_dst), opt(f.id_dfd_link));
}

// Applies flow_line to each flow, keeping the order so a misordered flow fails the comparison.
QStringList flow_lines(const std::vector<Component_Link_Stride>& flows)
{
    QStringList out;
    for (const Component_Link_Stride& f : flows)
        out << flow_line(f);
    return out;
}

// Gives every test its own database directory and a project p to build in.
struct LinksTest : ::testing::Test {
    DatabaseWorkdir dir;
    // p must be declared after dir, because members are built in declaration order and dir has to
    // exist before Fixture::project runs.
    int p = Fixture::project();
};

// A table of cases over a fresh database each.
template <class Case>
struct LinksCases : LinksTest, ::testing::WithParamInterface<Case> {
};

}  // namespace

// ---------------------------------------------------------------------------
// Links and carried rows

TEST_F(LinksTest, NewLinksAreDataFlowsOutsideTrustAndMayRepeat)
{
    const int c = Fixture::controller(p, "C");
    const int a = Fixture::component(p, 2, "A");
    // Inserting the same two ends twice is allowed and gives two rows, so nothing treats a pair of
    // ends as unique.
    const int first = DB_Components_Links::insert(c, a);
    const int second = DB_Components_Links::insert(c, a);
    ASSERT_GT(first, 0);
    EXPECT_NE(first, second);

    // Reads back the raw columns a new link starts with: both ends, the trust flag, and the DFD
    // id, which is 2 for a new link.
    const QString query = "SELECT id_component_src, id_component_dst, is_bound_trust, "
                          "id_stride_dfd FROM components_links ORDER BY id";
    const QString ends = n(c) + "|" + n(a) + "|";
    EXPECT_EQ(RawDb::rows(query), QStringList({ends + "0|2", ends + "0|2"}));

    // update sets the trust flag of just the row whose id it is given; the identical second row
    // stays 0, and setting 0 clears the flag again.
    DB_Components_Links::update(first, 1);
    EXPECT_EQ(RawDb::rows(query), QStringList({ends + "1|2", ends + "0|2"}));
    DB_Components_Links::update(first, 0);
    EXPECT_EQ(RawDb::rows(query), QStringList({ends + "0|2", ends + "0|2"}));
}

TEST_F(LinksTest, CarriedRowsSetExactlyOneOfActionAndVariable)
{
    // The first argument is the carried action or variable id and the second is the link id: the
    // action row stores 9 as id_link and 5 as id_act. No components are made, yet the writes
    // return rows that the reads below find.
    const int act_row = DB_Components_Links::insert_link_act(5, 9);
    const int var_row = DB_Components_Links::insert_link_var(7, 9);
    const int second_act_row = DB_Components_Links::insert_link_act(5, 3);
    // Carried rows for action 6 outlive both deletes below, which shows each delete keeps to its
    // own id.
    DB_Components_Links::insert_link_act(6, 9);
    EXPECT_EQ(RawDb::rows(QString("SELECT id_link, id_var, id_act FROM components_links_var "
                                  "WHERE id IN (%1, %2)")
                              .arg(act_row)
                              .arg(var_row)),
              QStringList({"9|<null>|5", "9|7|<null>"}));

    // Returns every row of action 5 in id order, one for each link it rides on.
    const std::vector<Component_Link_Var> acts = DB_Components_Links::select_act_link(5);
    ASSERT_EQ(acts.size(), 2u);
    EXPECT_EQ(acts.at(0).id, act_row);
    EXPECT_EQ(acts.at(0).id_link, 9);
    EXPECT_EQ(acts.at(0).id_act, 5);
    // On an action row the variable id is an empty optional, not zero.
    EXPECT_FALSE(acts.at(0).id_var);
    EXPECT_EQ(acts.at(1).id, second_act_row);

    const std::vector<Component_Link_Var> vars = DB_Components_Links::select_var_link(7);
    ASSERT_EQ(vars.size(), 1u);
    EXPECT_EQ(vars.at(0).id_var, 7);
    EXPECT_FALSE(vars.at(0).id_act);
    // 7 exists only as a variable id, so the action lookup does not match it through id_var.
    EXPECT_TRUE(DB_Components_Links::select_act_link(7).empty());

    // Deletes every row of action 5 at once, both links, and leaves the variable row and action 6
    // alone.
    DB_Components_Links::delete_link_act(5);
    EXPECT_EQ(RawDb::rows("SELECT id_var, id_act FROM components_links_var ORDER BY id"),
              QStringList({"7|<null>", "<null>|6"}));
    DB_Components_Links::delete_link_var(7);
    EXPECT_EQ(RawDb::rows("SELECT id_act FROM components_links_var"), QStringList("6"));
}

TEST_F(LinksTest, LinkDeletesTakeTheirCarriedRowsAndNothingElse)
{
    const int c = Fixture::controller(p, "C");
    const int d = Fixture::controller(p, "D");
    const int a = Fixture::component(p, 2, "A");
    const int s = Fixture::component(p, 4, "S");
    const int open = Fixture::action(c, "Open", p);
    const int level = Fixture::variable(c, "Level", p);
    const int speed = Fixture::variable(d, "Speed", p);
    const int ca = Fixture::link(c, a);
    const int sc = Fixture::link(s, c);
    const int sd = Fixture::link(s, d);
    const int da = Fixture::link(d, a);
    Fixture::carry_act(ca, open);
    Fixture::carry_var(sc, level);
    Fixture::carry_var(sd, speed);
    const int kept = Fixture::carry_var(da, speed);

    // Deleting one link also removes the rows it carries. The action itself stays, as the next
    // check shows.
    DB_Components_Links::delete_(Component_Link(ca, c, a));
    EXPECT_EQ(RawDb::rows("SELECT id FROM components_links ORDER BY id"),
              QStringList({n(sc), n(sd), n(da)}));
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components_links_var WHERE id_link = " + n(ca)),
              "0");
    // What rode on the link still belongs to its controller.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM actions_component"), "1");

    // delete_by_src_dst removes every link that has the component at either end. Here S is the
    // source of S -> C and S -> D, and the ByEnd case below reaches C -> A through its
    // destination. It also removes their carried rows, but the variables stay.
    DB_Components_Links::delete_by_src_dst(s);
    EXPECT_EQ(RawDb::rows("SELECT id FROM components_links"), QStringList(n(da)));
    // D -> A has no end at S, so the Speed row it carries survives even though Speed also rode on
    // S -> D.
    EXPECT_EQ(RawDb::rows("SELECT id FROM components_links_var"), QStringList(n(kept)));
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM variables"), "2");
}

// One delete path under test, given the link id and both of its ends so each path can choose what
// it uses.
struct LinkDelete {
    const char* name;
    std::function<void(int link, int src, int dst)> run;
};

using LinkDeletes = LinksCases<LinkDelete>;

// A failing delete must leave the whole database as it was. Comparing full dumps catches a
// carried-row delete that ran before the link delete failed and was not undone.
TEST_P(LinkDeletes, AreAllOrNothing)
{
    const int c = Fixture::controller(p, "C");
    const int a = Fixture::component(p, 2, "A");
    const int ca = Fixture::link(c, a);
    Fixture::carry_act(ca, Fixture::action(c, "Open", p));
    // The trigger makes any delete from components_links abort, so each path fails after it has
    // had the chance to remove carried rows.
    RawDb::exec("CREATE TRIGGER injected BEFORE DELETE ON components_links "
                "BEGIN SELECT RAISE(ABORT, 'injected'); END");

    const QStringList before = RawDb::dump();
    // The abort surfaces as DB::Error rather than being swallowed.
    EXPECT_THROW(GetParam().run(ca, c, a), DB::Error);
    EXPECT_EQ(RawDb::dump(), before);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkDeletes,
                         ::testing::Values(LinkDelete{"OneLink",
                                                      [](int ca, int c, int a) {
                                                          DB_Components_Links::delete_(
                                                              Component_Link(ca, c, a));
                                                      }},
                                           LinkDelete{"ByEnd",
                                                      [](int, int, int a) {
                                                          // a is the destination of C -> A, so this path
                                                          // matches the link through its destination end.
                                                          DB_Components_Links::delete_by_src_dst(a);
                                                      }}),
                         ByName());

// ---------------------------------------------------------------------------
// Link queries

namespace {

// Links of C in every direction, with a variable on C -> A and two actions on C -> B.
struct LinkSet {
    // c and s are kept for the queries; the other ids are needed only while building.
    int p, c, s;

    // Builds C's links to every kind of end. C -> Q goes to a component of another project, and C
    // -> B carries two actions, so the cases below can tell per-project filters and duplicate rows
    // apart.
    explicit LinkSet(int project) : p(project)
    {
        c = Fixture::controller(p, "C");
        const int b = Fixture::controller(p, "B");
        const int a = Fixture::component(p, 2, "A");
        const int x = Fixture::component(p, 7, "X");
        s = Fixture::component(p, 4, "S");
        const int q = Fixture::component(Fixture::project("Other"), 2, "Q");
        const int ca = Fixture::link(c, a);
        Fixture::link(c, x);
        Fixture::link(s, c);
        const int cb = Fixture::link(c, b);
        Fixture::link(b, c);
        Fixture::link(c, q);
        Fixture::carry_var(ca, Fixture::variable(c, "Level", p));
        Fixture::carry_act(cb, Fixture::action(c, "Go", p));
        Fixture::carry_act(cb, Fixture::action(c, "Halt", p));
    }
};

struct LinkQuery {
    const char* name;
    // Runs one query over the fixture; links is the expected result as arrows, in order.
    std::function<std::vector<Component_Link>(const LinkSet&)> read;
    QStringList links;
};

using namespace DB_Components_Links;
// Results come back in link creation order. For example, the first case with true gives C's
// outgoing links C -> A, C -> X, C -> B and C -> Q, including Q in the other project. The feedback
// query lists incoming links first and then C -> X, while a component that only sends, like S,
// gets no action links.
const LinkQuery kLinkQueries[] = {
    {"OutgoingAnyProject",
     [](const LinkSet& f) { return select_component_links_by_project_and_component(f.c, true); },
     {"C -> A", "C -> X", "C -> B", "C -> Q"}},
    {"Incoming",
     [](const LinkSet& f) { return select_component_links_by_project_and_component(f.c, false); },
     {"S -> C", "B -> C"}},
    {"FeedbackIncomingThenToExternalSystems",
     [](const LinkSet& f) { return select_all_component_links_feedback_by_component(f.c); },
     {"S -> C", "B -> C", "C -> X"}},
    {"ActionsOfAController",
     [](const LinkSet& f) { return select_all_component_links_actions_by_component(f.c); },
     {"C -> A", "C -> X", "C -> B", "C -> Q"}},
    {"ActionsOfASensor",
     [](const LinkSet& f) { return select_all_component_links_actions_by_component(f.s); },
     {}},
    {"FromSensors",
     [](const LinkSet& f) {
         // The kind-4 filter with false lists links into C from kind-4 components: only S -> C.
         return select_component_links_by_project_and_thing_and_controller(f.p, 4, f.c, false);
     },
     {"S -> C"}},
    {"ToSensors",
     [](const LinkSet& f) {
         // C sends nothing to a kind-4 component, so true gives nothing.
         return select_component_links_by_project_and_thing_and_controller(f.p, 4, f.c, true);
     },
     {}},
    {"ToActuatorsOfTheProject",
     [](const LinkSet& f) {
         // Q is also kind 2, but it belongs to the other project, so only C -> A is listed.
         return select_component_links_by_project_and_thing_and_controller(f.p, 2, f.c, true);
     },
     {"C -> A"}},
    {"FromControllers",
     [](const LinkSet& f) {
         // Kind 1 matches B, the other controller, giving B -> C.
         return select_component_links_by_project_and_thing_and_controller(f.p, 1, f.c, false);
     },
     {"B -> C"}},
    {"ToControllersWithActionsOnce",
     [](const LinkSet& f) {
         // C -> B carries two actions but is listed once, so the action join does not repeat a
         // link per action.
         return select_component_links_by_project_and_thing_and_controller_CA_ONLY(f.p, 1, f.c,
                                                                                   true);
     },
     {"C -> B"}},
    {"CarryingOnlyAVariable",
     [](const LinkSet& f) {
         // C -> A carries only a variable, so this query, which needs an action, returns nothing.
         return select_component_links_by_project_and_thing_and_controller_CA_ONLY(f.p, 2, f.c,
                                                                                   true);
     },
     {}},
};

using LinkQueries = LinksCases<LinkQuery>;

}  // namespace

TEST_P(LinkQueries, ByEndKindAndProject)
{
    // The fixture is built per case, on that case's fresh database.
    const LinkSet f(p);
    EXPECT_EQ(arrows(GetParam().read(f)), GetParam().links);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkQueries, ::testing::ValuesIn(kLinkQueries), ByName());

TEST_F(LinksTest, LinkByIdOnlyWhenItCarriesSomethingAndBothEndsExist)
{
    const int c = Fixture::controller(p, "C");
    const int a = Fixture::component(p, 2, "A");
    const int ca = Fixture::link(c, a);
    // A link that carries nothing is not returned by id.
    EXPECT_FALSE(DB_Components_Links::get_by_id(ca));

    Fixture::carry_act(ca, Fixture::action(c, "Open", p));
    // Once the link carries an action it comes back with both end ids and the components' names.
    const std::optional<Component_Link> link = DB_Components_Links::get_by_id(ca);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->id, ca);
    EXPECT_EQ(link->id_component_src, c);
    EXPECT_EQ(link->id_component_dst, a);
    EXPECT_EQ(link->name_src + " -> " + link->name_dst, "C -> A");

    // Removing the destination behind the API's back leaves a dangling link, which get_by_id then
    // does not return. An id that was never used gives nothing as well.
    RawDb::exec("DELETE FROM components WHERE id = " + n(a));
    EXPECT_FALSE(DB_Components_Links::get_by_id(ca));
    EXPECT_FALSE(DB_Components_Links::get_by_id(ca + 100));
}

namespace {

// A and B send to each other; A and M too, with A's own action on M -> A.
struct ReverseSet {
    // Link fields use source then destination letters: ab is A -> B, ma is M -> A.
    int a, b, m, ab, ba, am, ma;

    explicit ReverseSet(int p)
    {
        a = Fixture::controller(p, "A");
        b = Fixture::controller(p, "B unit");
        m = Fixture::component(p, 2, "M");
        ab = Fixture::link(a, b);
        ba = Fixture::link(b, a);
        am = Fixture::link(a, m);
        ma = Fixture::link(m, a);
        // The quotes inside the action name check that the text passes the name through as stored.
        // The variable on the same link adds no text.
        Fixture::carry_act(ba, Fixture::action(b, "Stop \"now\"", p));
        Fixture::carry_var(ba, Fixture::variable(a, "Level", p));
        // Only a controller's action on the way back counts.
        Fixture::carry_act(ma, Fixture::action(a, "Open", p));
    }

    // The names are given to the constructor here, so the texts are built from these names and not
    // read from the components.
    Component_Link link_ab() const { return Component_Link(ab, a, b, "A", "B unit"); }
    Component_Link link_ba() const { return Component_Link(ba, b, a, "B unit", "A"); }
    Component_Link link_am() const { return Component_Link(am, a, m, "A", "M"); }
};

// For link A -> B, the reverse link B -> A carries B's action, which yields this sentence. The
// component name "B unit" is spliced in after "The".
const QString kStop =
    "The B unit sends the control action \"Stop \"now\"\" in the link: B unit -> A";

struct ReverseCase {
    const char* name;
    std::function<std::vector<Component_Link>(const ReverseSet&)> links;
    QStringList texts;
};

// Each case lists the links to check. Only A -> B has a reverse link carrying a controller's
// action. B -> A's reverse A -> B carries nothing, and M -> A's Open does not count for A -> M.
// Texts follow the order of the input list, and an empty list gives none.
const ReverseCase kReverseCases[] = {
    {"BAlreadySendsToA",
     [](const ReverseSet& f) -> std::vector<Component_Link> { return {f.link_ab()}; },
     {kStop}},
    {"ASendsNothingToB",
     [](const ReverseSet& f) -> std::vector<Component_Link> { return {f.link_ba()}; },
     {}},
    {"ActuatorBackToTheController",
     [](const ReverseSet& f) -> std::vector<Component_Link> { return {f.link_am()}; },
     {}},
    {"InListOrder",
     [](const ReverseSet& f) -> std::vector<Component_Link> {
         // Only the middle link yields text, so the result is kStop alone; the other two neither
         // add to it nor reorder it.
         return {f.link_am(), f.link_ab(), f.link_ba()};
     },
     {kStop}},
    {"NoLinks", [](const ReverseSet&) { return std::vector<Component_Link>(); }, {}},
};

using ReverseLinkConflict = LinksCases<ReverseCase>;

}  // namespace

TEST_P(ReverseLinkConflict, Text)
{
    // The fixture is built fresh for each case.
    const ReverseSet f(p);
    EXPECT_EQ(DB_Components_Links::select_all_control_actions_in_link(GetParam().links(f)),
              GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(Links, ReverseLinkConflict, ::testing::ValuesIn(kReverseCases), ByName());

// A second reverse link between the same pair adds its own texts.
TEST_F(LinksTest, EachReverseLinkAddsItsOwnConflictTexts)
{
    const ReverseSet f(p);
    // A second B -> A link adds a separate sentence; kStop comes first because its link was made
    // first.
    const int ba2 = Fixture::link(f.b, f.a);
    Fixture::carry_act(ba2, Fixture::action(f.b, "Halt", p));
    EXPECT_EQ(
        DB_Components_Links::select_all_control_actions_in_link({f.link_ab()}),
        QStringList(
            {kStop, "The B unit sends the control action \"Halt\" in the link: B unit -> A"}));
}

// ---------------------------------------------------------------------------
// STRIDE flows

// Controller X with a flow of every group, made in the reverse order of the
// groups (the groups, not the ids, order the flows), beside links that are no
// flow of X.
struct FiveGroups {
    int x, s, a2;                      // components
    int xy, xa, xe, yx, sx, xe2, xa2;  // links

    // Each link is made with what it carries, so every group is covered. Z -> X, X -> E2 and X ->
    // A2 test what keeps a link out of a group or out of every group.
    explicit FiveGroups(int p)
    {
        using namespace Fixture;
        x = controller(p, "X");
        const int y = controller(p, "Y");
        const int z = controller(p, "Z");
        s = component(p, 4, "S");
        const int a = component(p, 2, "A");
        const int e = component(p, 7, "E");
        const int e2 = component(p, 7, "E2");
        a2 = component(p, 2, "A2");

        xy = link(x, y);
        carry_act(xy, action(x, "Go", p));
        xa = link(x, a);
        carry_act(xa, action(x, "Open", p));
        xe = link(x, e);
        carry_act(xe, action(x, "Notify", p));
        carry_var(xe, variable(x, "Ext info", p));
        yx = link(y, x);
        carry_var(yx, variable(x, "Y state", p));
        sx = link(s, x);
        carry_var(sx, variable(x, "Temp", p));
        carry_var(sx, variable(x, "Level", p));
        const int zx = link(z, x);  // only Z's own action: not feedback of X
        carry_act(zx, action(z, "Cmd", p));
        xe2 = link(x, e2);  // only actions: a flow of group 4, not 3
        carry_act(xe2, action(x, "Ping", p));
        xa2 = link(x, a2);  // empty: no flow
        // Only S -> X crosses a trust boundary, so it alone prints "trust 1".
        RawDb::exec(
            QString("UPDATE components_links SET is_bound_trust = 1 WHERE id = %1").arg(sx));
        // Only S and X get DFD ids; the others stay unset and print "-" in the flow lines.
        RawDb::exec(QString("UPDATE components SET id_stride_dfd = 1 WHERE id = %1").arg(s));
        RawDb::exec(QString("UPDATE components SET id_stride_dfd = 4 WHERE id = %1").arg(x));
    }
};

TEST_F(LinksTest, FlowsOfAControllerInTheirFiveGroups)
{
    const FiveGroups g(p);
    // Seven flows in group order. First come incoming variables from S and then from Y, the latter
    // marked hlc. Next come X -> E's variables as ext, then the actions on X -> A, X -> E and X ->
    // E2, and last X -> Y's action, again hlc. X -> E appears twice, once per kind, while Z -> X
    // and the empty X -> A2 appear in none.
    const std::vector<Component_Link_Stride> flows = DB_Components_Links::select_links_stride(g.x);
    EXPECT_EQ(flow_lines(flows), QStringList({
                                     "S -> X|kinds 4,1|act |var Temp,Level|-|-|trust 1|dfd 1,4,2",
                                     "Y -> X|kinds 1,1|act |var Y state|-|hlc|trust 0|dfd -,4,2",
                                     "X -> E|kinds 1,7|act |var Ext info|ext|-|trust 0|dfd 4,-,2",
                                     "X -> A|kinds 1,2|act Open|var |-|-|trust 0|dfd 4,-,2",
                                     "X -> E|kinds 1,7|act Notify|var |ext|-|trust 0|dfd 4,-,2",
                                     "X -> E2|kinds 1,7|act Ping|var |ext|-|trust 0|dfd 4,-,2",
                                     "X -> Y|kinds 1,1|act Go|var |-|hlc|trust 0|dfd 4,-,2",
                                 }));
    // The first flow is the link made fifth and the last is the first link made, so ids do not
    // decide the order.
    ASSERT_EQ(flows.size(), 7u);
    EXPECT_EQ(flows.at(0).id, g.sx);
    EXPECT_EQ(flows.at(0).id_component_src, g.s);
    EXPECT_EQ(flows.at(0).id_component_dst, g.x);
    EXPECT_EQ(flows.at(6).id, g.xy);

    // An actuator with only an empty incoming link has no flows, and neither has a controller
    // whose only link carries nothing.
    EXPECT_TRUE(DB_Components_Links::select_links_stride(g.a2).empty());
    const int lone = Fixture::controller(p, "Lone");
    Fixture::link(lone, Fixture::component(p, 2, "A3"));
    EXPECT_TRUE(DB_Components_Links::select_links_stride(lone).empty());
}

// The flow builders, given each group's link rows with empty lists, build
// what the controller's flow read gives for that group, and drop a link that
// carries nothing of their kind.
TEST_F(LinksTest, FlowBuildersGiveEachGroupAsTheFlowReadDoes)
{
    const FiveGroups g(p);
    const std::vector<Component_Link_Stride> flows = DB_Components_Links::select_links_stride(g.x);
    // The link columns of each link, as a group's query gives them.
    std::map<int, Component_Link_Stride> rows;
    // Strips each row back to its link columns and keys it by id. The two X -> E flows become
    // equal once stripped, and emplace keeps the first without overwriting.
    for (Component_Link_Stride row : flows) {
        row.list_act.clear();
        row.list_var.clear();
        row.is_ext = false;
        row.is_hlc = false;
        rows.emplace(row.id, row);
    }
    // X -> A2 is not among the flows, so its row is cloned from X -> A's columns with A2's id; the
    // builders must drop it anyway.
    Component_Link_Stride empty = rows.at(g.xa);
    empty.id = g.xa2;
    rows.emplace(g.xa2, empty);
    // Picks the stripped rows for the given ids, in the order listed.
    const auto of = [&](std::initializer_list<int> ids) {
        std::vector<Component_Link_Stride> out;
        for (int id : ids)
            out.push_back(rows.at(id));
        return out;
    };

    DB::Scope scope;
    using namespace DB_Components_Links;
    std::vector<Component_Link_Stride> built;
    // The five calls follow the expected group order. true is passed exactly for the groups whose
    // lines show hlc, and is_ext comes back set without being supplied. Links carrying nothing of
    // a builder's kind are dropped: X -> E2 and X -> A2 from the variable group, X -> A2 and S ->
    // X from the action group.
    for (const auto& group :
         {construct_stride_feed_object(scope, of({g.sx}), false),
          construct_stride_feed_object(scope, of({g.yx}), true),
          construct_stride_feed_object(scope, of({g.xe, g.xe2, g.xa2}), false),
          construct_stride_act_object(scope, of({g.xa, g.xe, g.xe2, g.xa2, g.sx}), false),
          construct_stride_act_object(scope, of({g.xy}), true)})
        built.insert(built.end(), group.begin(), group.end());
    EXPECT_EQ(flow_lines(built), flow_lines(flows));
    const auto ids = [](const std::vector<Component_Link_Stride>& list) {
        std::vector<int> out;
        for (const Component_Link_Stride& f : list)
            out.push_back(f.id);
        return out;
    };
    // Ids are compared too, because two lines can print alike while belonging to different links.
    EXPECT_EQ(ids(built), ids(flows));
    // No rows in gives no flows out.
    EXPECT_TRUE(construct_stride_feed_object(scope, {}, false).empty());
}

struct ProjectFlows {
    const char* name;
    // Whether X is created before Y; the expected order depends on it.
    bool sender_first;
    QStringList flows;
};

using ProjectFlowsOfAnalysedControllers = LinksCases<ProjectFlows>;

TEST_P(ProjectFlowsOfAnalysedControllers, OnlyTheirs)
{
    const ProjectFlows& c = GetParam();
    using namespace Fixture;
    int x = 0, y = 0;
    if (c.sender_first) {
        x = controller(p, "X");
        y = controller(p, "Y");
    } else {
        y = controller(p, "Y");
        x = controller(p, "X");
    }
    // H and Ext are made with extra arguments unlike X and Y. Of their links, only H -> X's
    // variable and X -> Ext's action come back.
    const int h = controller(p, "H", 0, 1);
    const int ext = controller(p, "Ext", 1, 0);
    const int xy = link(x, y);
    carry_act(xy, action(x, "Go", p));
    carry_var(xy, variable(y, "ystate", p));
    const int hx = link(h, x);
    carry_act(hx, action(h, "Order", p));
    carry_var(hx, variable(x, "hx", p));
    const int xext = link(x, ext);
    carry_act(xext, action(x, "Cmd", p));
    carry_var(xext, variable(ext, "ext state", p));
    // W's link in another project must not show up in p's flows.
    const int q = project("Other");
    const int w = controller(q, "W");
    carry_act(link(w, component(q, 2, "WA")), action(w, "Run", q));

    QStringList got;
    // Each flow carries either actions or variables, so the label shows the action list unless it
    // is empty.
    for (const Component_Link_Stride& f : DB_Components_Links::select_dfd_links(p))
        got << f.name_src + " -> " + f.name_dst +
                   (f.list_act.isEmpty() ? "|var " + f.list_var.join(",")
                                         : "|act " + f.list_act.join(","));
    EXPECT_EQ(got, c.flows);
}

// Flows are grouped by controller in creation order, each group giving incoming variables and then
// outgoing actions. With X first: H -> X var, X -> Y act, X -> Ext act, then Y's X -> Y var. With
// Y first, Y's group leads. H and Ext get no group of their own.
INSTANTIATE_TEST_SUITE_P(Links, ProjectFlowsOfAnalysedControllers,
                         ::testing::Values(ProjectFlows{"SenderCreatedFirst",
                                                        true,
                                                        {"H -> X|var hx", "X -> Y|act Go",
                                                         "X -> Ext|act Cmd", "X -> Y|var ystate"}},
                                           ProjectFlows{"ReceiverCreatedFirst",
                                                        false,
                                                        {"X -> Y|var ystate", "H -> X|var hx",
                                                         "X -> Y|act Go", "X -> Ext|act Cmd"}}),
                         ByName());

// ---------------------------------------------------------------------------
// Empty links

TEST_F(LinksTest, EmptyLinksArePhysicalOrWarned)
{
    using namespace Fixture;
    const int c1 = controller(p, "C1");
    const int c2 = controller(p, "C2");
    const int a = component(p, 2, "A");
    const int t = component(p, 3, "T");
    const int s = component(p, 4, "S");
    const int x = component(p, 7, "X");
    // With no links the warning is an empty string, not just its header, and the physical list is
    // empty.
    EXPECT_EQ(DB_Components_Links::select_empty_links(p), "");
    EXPECT_EQ(DB_Components_Links::select_omitted_links(p), QStringList());

    struct Case {
        int src, dst;
        bool physical, warned;
    };
    // Each pair of ends records whether an empty link between them is listed as physical, warned,
    // or neither. For example, A -> T is physical, C1 -> A is warned and C1 -> T is neither.
    const Case cases[] = {
        {c1, a, false, true}, {c1, t, false, false}, {c1, c2, false, true},
        {c1, x, false, true}, {x, c1, false, true},  {a, t, true, false},
        {s, c1, false, true}, {t, s, true, false},   {t, c1, false, false},
    };
    const auto name = [](int id) {
        return RawDb::value("SELECT name FROM components WHERE id = " + n(id));
    };
    QStringList physical;
    // The warning is a header line followed by one tab-indented line per warned link, in link
    // creation order.
    QString warning = "Link without control action or feedback\n";
    for (const Case& c : cases) {
        link(c.src, c.dst);
        if (c.physical)
            physical << name(c.src) + " -> " + name(c.dst);
        if (c.warned)
            warning += "\t" + name(c.src) + " -> " + name(c.dst) + "\n";
    }
    // A second empty A -> T link adds nothing, so A -> T is listed once.
    link(a, t);                                     // the same ends again: one text
    carry_act(link(c2, a), action(c2, "Open", p));  // carries something: neither
    const int q = project("Other");
    // Empty links in another project, or with one end outside p, appear in neither result.
    link(component(q, 2, "QA"), component(q, 3, "QT"));
    link(component(q, 1, "QC"), a);  // an end outside the project

    EXPECT_EQ(DB_Components_Links::select_omitted_links(p), physical);
    EXPECT_EQ(physical, QStringList({"A -> T", "T -> S"}));
    EXPECT_EQ(DB_Components_Links::select_empty_links(p), warning);
}
