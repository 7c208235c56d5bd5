// The components table: inserts with implicit children, updates, reads, the
// cascading deletes, the delete report, the warning text and link candidates.
#include "Database/DB.h"
#include "Database/safety/DB_Components.h"
#include "support/HostileTexts.h"
#include "support/RawDb.h"
#include "support/Fixture.h"
#include "support/Rows.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// kDate is the begin date of every record built here. kEdited is the edited date that updates
// write.
const QString kDate = "01/02/2024 10:00:00";
const QString kEdited = "03/03/2024 11:00:00";

// Builds an unsaved component with id 0, the given kind, project and name, begin date kDate and no
// edited date. The external and human flags are set from the arguments; the other fields are zero
// or empty.
Component record(int kind, int id_project, const QString& name, int external = 0, int human = 0)
{
    return Component(0, kind, id_project, name, kDate, std::nullopt, 0, external, 0, "", human);
}

// Names in the order the read returned them, so expectations check order as well.
QStringList names(const std::vector<Component>& components)
{
    QStringList out;
    for (const Component& c : components)
        out << c.name;
    return out;
}

// Shorthand for building the expected "a|b|c" row strings from ids.
QString n(int v)
{
    return QString::number(v);
}

// Members initialise in declaration order, so the database folder exists before Fixture::project
// writes the project p into it.
struct ComponentsTest : ::testing::Test {
    DatabaseWorkdir dir;
    int p = Fixture::project();
};

// A table of cases over a fresh database each.
template <class Case>
struct ComponentsCases : ComponentsTest, ::testing::WithParamInterface<Case> {
};

}  // namespace

// ---------------------------------------------------------------------------
// Inserts and updates

struct ControllerFlags {
    // The external and human flags given to the inserted controller.
    const char* name;
    int external;
    int human;
};

using ControllerInsert = ComponentsCases<ControllerFlags>;

TEST_P(ControllerInsert, MakesItsTwoChildren)
{
    const ControllerFlags& c = GetParam();
    // The value returned is the id of the last child written, the Process Model row of kind 9, not
    // the controller's own id.
    const int returned =
        DB_Components::insert_controller(record(1, p, "Pump", c.external, c.human));

    // The controller is the only row of kind 1, so this finds its id.
    const int id = RawDb::value("SELECT id FROM components WHERE id_thing = 1").toInt();
    const QString ext = n(c.external);
    // Both children take the parent's external flag but get human 0 in each case, even when the
    // parent is human. Their comp_father points at the controller, whose own is 0.
    EXPECT_EQ(RawDb::rows("SELECT id_thing, id_project, name, begin_date, edited_date, "
                          "comp_father, is_external_component, is_human FROM components "
                          "ORDER BY id"),
              QStringList({"1|" + n(p) + "|Pump|" + kDate + "|<null>|0|" + ext + "|" + n(c.human),
                           "8|" + n(p) + "|Pump Algorithm/Logic|" + kDate + "|<null>|" + n(id) +
                               "|" + ext + "|0",
                           "9|" + n(p) + "|Pump Process Model|" + kDate + "|<null>|" + n(id) + "|" +
                               ext + "|0"}));
    EXPECT_EQ(returned, RawDb::value("SELECT id FROM components WHERE id_thing = 9").toInt());
}

INSTANTIATE_TEST_SUITE_P(Components, ControllerInsert,
                         ::testing::Values(ControllerFlags{"Plain", 0, 0},
                                           ControllerFlags{"External", 1, 0},
                                           ControllerFlags{"Human", 0, 1}),
                         ByName());

TEST_F(ComponentsTest, ControllerUpdateRenamesItAndOnlyItsChildren)
{
    // A second controller shows that only the updated controller's children change.
    const int pump = Fixture::controller(p, "Pump");
    const int other = Fixture::controller(p, "Other");

    // Renames the controller and sets the edited date and both flags to 1.
    Component changed(pump, 1, p, "Main pump", kDate, kEdited, 0, 1, 0, "", 1);
    DB_Components::update_component_controller(changed);

    // Unlike the insert, the update also copies the human flag and the edited date to the
    // children. It renames them by the same suffixes, while Other and its children stay as made.
    EXPECT_EQ(
        RawDb::rows("SELECT name, comp_father, edited_date, is_external_component, "
                    "is_human FROM components ORDER BY id"),
        QStringList({"Main pump|0|" + kEdited + "|1|1",
                     "Main pump Algorithm/Logic|" + n(pump) + "|" + kEdited + "|1|1",
                     "Main pump Process Model|" + n(pump) + "|" + kEdited + "|1|1",
                     "Other|0|<null>|0|0", "Other Algorithm/Logic|" + n(other) + "|<null>|0|0",
                     "Other Process Model|" + n(other) + "|<null>|0|0"}));
}

TEST_F(ComponentsTest, ControlledProcessInsertMakesChildrenWithOneVariableEach)
{
    // The value returned is the id of the last variable written.
    const int returned = DB_Components::insert_controlled_process(record(3, p, "Tank"));

    const int tank = RawDb::value("SELECT id FROM components WHERE id_thing = 3").toInt();
    // The process gets three children, of kinds 5, 6 and 10, named after it and pointing at it.
    EXPECT_EQ(RawDb::rows("SELECT id_thing, name, comp_father, begin_date FROM components "
                          "ORDER BY id"),
              QStringList({"3|Tank|0|" + kDate, "5|Tank Input|" + n(tank) + "|" + kDate,
                           "6|Tank Output|" + n(tank) + "|" + kDate,
                           "10|Tank Environmental_disturbances|" + n(tank) + "|" + kDate}));
    // Each child gets one variable named by its part, in the same project, with the begin date and
    // no edited date.
    EXPECT_EQ(RawDb::rows("SELECT c.name, v.name, v.id_project, v.begin_date, v.edited_date "
                          "FROM variables v JOIN components c ON c.id = v.id_component "
                          "ORDER BY v.id"),
              QStringList({"Tank Input|Input|" + n(p) + "|" + kDate + "|<null>",
                           "Tank Output|Output|" + n(p) + "|" + kDate + "|<null>",
                           "Tank Environmental_disturbances|Environmental_disturbances|" + n(p) +
                               "|" + kDate + "|<null>"}));
    // The returned id is the Environmental_disturbances variable, the highest id.
    EXPECT_EQ(returned, RawDb::value("SELECT max(id) FROM variables").toInt());

    // A part with no values yet gives an empty list.
    EXPECT_EQ(DB_Components::select_controlled_process_values(p, tank, 5), QStringList());
    // Looks up a variable by name. The names are unique here because only one process exists.
    const auto var_of = [](const char* name) {
        return RawDb::value(QString("SELECT id FROM variables WHERE name = '%1'").arg(name))
            .toInt();
    };
    Fixture::value(var_of("Input"), "low");
    Fixture::value(var_of("Output"), "flow");
    Fixture::value(var_of("Input"), "high");
    // Values of the part of kind 5 come back in insertion order, so "flow", which belongs to
    // Output, is not among them. A part with no values and a wrong project both give an empty
    // list.
    EXPECT_EQ(DB_Components::select_controlled_process_values(p, tank, 5),
              QStringList({"low", "high"}));
    EXPECT_EQ(DB_Components::select_controlled_process_values(p, tank, 6), QStringList({"flow"}));
    EXPECT_EQ(DB_Components::select_controlled_process_values(p, tank, 10), QStringList());
    EXPECT_EQ(DB_Components::select_controlled_process_values(p + 1, tank, 5), QStringList());
}

// A multi-statement write, paired with the trigger condition that stops it.
struct CompoundWrite {
    const char* name;
    const char* trigger;  // fails the last statement of the operation
    std::function<void(int p, int pump)> run;
};

// The trigger matches the last row written by each operation. That is the Process Model child for
// both controller cases and the Environmental_disturbances variable for the process. Every earlier
// statement has therefore already run when it fails.
const CompoundWrite kCompoundWrites[] = {
    {"ControllerInsert", "BEFORE INSERT ON components WHEN NEW.id_thing = 9",
     [](int p, int) { DB_Components::insert_controller(record(1, p, "New")); }},
    {"ControlledProcessInsert",
     "BEFORE INSERT ON variables WHEN NEW.name = 'Environmental_disturbances'",
     [](int p, int) { DB_Components::insert_controlled_process(record(3, p, "Tank")); }},
    {"ControllerUpdate", "BEFORE UPDATE ON components WHEN NEW.id_thing = 9",
     [](int p, int pump) {
         DB_Components::update_component_controller(
             Component(pump, 1, p, "Renamed", kDate, kEdited, 0, 1, 0, "", 1));
     }},
};

using CompoundWrites = ComponentsCases<CompoundWrite>;

TEST_P(CompoundWrites, AreAllOrNothing)
{
    const int pump = Fixture::controller(p, "Pump");
    // RAISE(ABORT) makes the matched statement fail with the message 'injected'.
    RawDb::exec(QString("CREATE TRIGGER injected %1 BEGIN SELECT RAISE(ABORT, 'injected'); END")
                    .arg(GetParam().trigger));
    // The dump is taken after setup and the trigger, so any partial write left behind by the
    // failure would show as a difference.
    const QStringList before = RawDb::dump();
    EXPECT_THROW(GetParam().run(p, pump), DB::Error);
    EXPECT_EQ(RawDb::dump(), before);
    EXPECT_FALSE(DB::Scope::is_open());
}

INSTANTIATE_TEST_SUITE_P(Components, CompoundWrites, ::testing::ValuesIn(kCompoundWrites),
                         ByName());

TEST_F(ComponentsTest, UpdatesTouchOnlyTheirColumns)
{
    // A Tank with father 7 and both flags set to 1, as the expected row below shows.
    const int tank = Fixture::component(p, 3, "Tank", 7, 1, 1);

    // The record passes a different kind, project, begin date, father and flags. Only the name and
    // the edited date are expected to change.
    DB_Components::update_component(Component(tank, 2, p + 1, "Big tank", "x", kEdited, 0, 0, 0));
    EXPECT_EQ(RawDb::rows("SELECT id_thing, id_project, name, begin_date, edited_date, "
                          "comp_father, is_external_component, is_human FROM components"),
              QStringList("3|" + n(p) + "|Big tank|" + kDate + "|" + kEdited + "|7|1|1"));
}

// The category goes by its exact name; an unknown name changes nothing.
struct DfdCategory {
    // One update_component_dfd call: the starting id_stride_dfd, the category name passed, the
    // value returned and what is stored afterwards.
    const char* name;
    const char* before;  // id_stride_dfd, or nullptr for none
    const char* category;
    int result;
    const char* stored;
};

// "Data flow" stores 2 and "Process" stores 4. A known name returns 0 and replaces the old value.
// "process" and "" return -1 and leave the column as it was, NULL included.
const DfdCategory kDfdCategories[] = {
    {"WrongCaseOnNone", nullptr, "process", -1, "<null>"},
    {"DataFlowOnNone", nullptr, "Data flow", 0, "2"},
    {"WrongCaseKeepsTheCategory", "2", "process", -1, "2"},
    {"ProcessReplacesDataFlow", "2", "Process", 0, "4"},
    {"EmptyKeepsTheCategory", "4", "", -1, "4"},
};

using DfdCategoryUpdate = ComponentsCases<DfdCategory>;

TEST_P(DfdCategoryUpdate, GoesByTheExactName)
{
    const DfdCategory& c = GetParam();
    const int tank = Fixture::component(p, 3, "Tank", 7, 1, 1);
    // Without a before value the column stays NULL.
    if (c.before)
        RawDb::exec(QString("UPDATE components SET id_stride_dfd = %1").arg(c.before));
    EXPECT_EQ(DB_Components::update_component_dfd(tank, c.category), c.result);
    EXPECT_EQ(RawDb::rows("SELECT id_stride_dfd FROM components"), QStringList(c.stored));
}

INSTANTIATE_TEST_SUITE_P(Components, DfdCategoryUpdate, ::testing::ValuesIn(kDfdCategories),
                         ByName());

using HostileNames = ComponentsCases<HostileText>;

TEST_P(HostileNames, AreStoredAndReadUnchanged)
{
    const QString& text = GetParam().text;
    // insert_to_table returns the new id, which must be positive.
    const int id = DB_Components::insert_to_table(record(2, p, text));
    ASSERT_GT(id, 0);
    const std::optional<Component> read = DB_Components::select_component_by_id(id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, text);

    // The returned id is the Process Model child's. Its name shows the suffix is appended after
    // the hostile text with nothing altered.
    const int model = DB_Components::insert_controller(record(1, p, text));
    const std::optional<Component> child = DB_Components::select_component_by_id(model);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->name, text + " Process Model");
    // Four rows: the plain component plus the controller and its two children.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components"), "4");
}

INSTANTIATE_TEST_SUITE_P(Components, HostileNames, ::testing::ValuesIn(hostile_texts("components")),
                         ByName());

// ---------------------------------------------------------------------------
// Reads

namespace {

// Three controllers and two processes in one project, one of each elsewhere.
struct ReadSet {
    // Ids kept for the reads. Tank A and the rows of the other project are only there to be
    // filtered out.
    int p, zeta, human, ext, tank_b, p2;

    // Zeta comes before Alpha ext, and Tank B before Tank A. Creation order therefore differs from
    // name order, and a result sorted by name cannot pass.
    explicit ReadSet(int project) : p(project)
    {
        zeta = Fixture::controller(p, "Zeta");
        human = Fixture::controller(p, "Human op", 0, 1);
        ext = Fixture::controller(p, "Alpha ext", 1, 0);
        tank_b = Fixture::component(p, 3, "Tank B");
        Fixture::component(p, 3, "Tank A");
        // A second project, with a controller and a process, checks that every read filters by
        // project.
        p2 = Fixture::project("Q");
        Fixture::controller(p2, "Elsewhere");
        Fixture::component(p2, 3, "Tank Q");
    }
};

struct FilteredRead {
    const char* name;
    std::function<std::vector<Component>(const ReadSet&)> read;
    QStringList names;
};

using namespace DB_Components;
// Not-external keeps the human controller, while the Analysed read drops both the human and the
// external one. The father reads return the two parts of a controller. The except-id reads leave
// out only the named row, and a father in another project gives nothing.
const FilteredRead kFilteredReads[] = {
    {"EveryController",
     [](const ReadSet& f) { return select_component_by_thing_project_analysis(1, f.p); },
     {"Zeta", "Human op", "Alpha ext"}},
    {"NotExternal",
     [](const ReadSet& f) { return select_controller_not_external_project_analysis(f.p); },
     {"Zeta", "Human op"}},
    {"Analysed",
     [](const ReadSet& f) { return select_controller_not_external_not_human(f.p); },
     {"Zeta"}},
    {"ChildOfKind",
     [](const ReadSet& f) { return select_component_by_project_father_thing(f.p, f.zeta, 8); },
     {"Zeta Algorithm/Logic"}},
    {"ChildInAnotherProject",
     [](const ReadSet& f) { return select_component_by_project_father_thing(f.p2, f.zeta, 8); },
     {}},
    {"Children",
     [](const ReadSet& f) { return select_component_by_father(f.ext); },
     {"Alpha ext Algorithm/Logic", "Alpha ext Process Model"}},
    {"ExceptOne",
     [](const ReadSet& f) { return select_component_by_thing_project_exceptId(1, f.p, f.zeta); },
     {"Human op", "Alpha ext"}},
    {"ExceptAProcess",
     [](const ReadSet& f) { return select_component_by_thing_project_exceptId(3, f.p, f.tank_b); },
     {"Tank A"}},
};

using FilteredReads = ComponentsCases<FilteredRead>;

}  // namespace

TEST_P(FilteredReads, FilterByKindFlagsParentAndProjectInCreationOrder)
{
    // The ReadSet is built inside the test's fresh database for project p.
    const ReadSet f(p);
    EXPECT_EQ(names(GetParam().read(f)), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(Components, FilteredReads, ::testing::ValuesIn(kFilteredReads), ByName());

// The controller panel shows both flags as stored.
TEST_F(ComponentsTest, ControllerReadsCarryBothFlags)
{
    const ReadSet f(p);
    QStringList flags;
    for (const Component& c : select_component_by_thing_project_analysis(1, p))
        flags << c.name + "|" + n(c.is_external_component) + "|" + n(c.is_human);
    // Each controller carries its own external and human flags, read back as stored.
    EXPECT_EQ(flags, QStringList({"Zeta|0|0", "Human op|0|1", "Alpha ext|1|0"}));
    // A human controller's parts get external 0, while an external controller's parts inherit 1.
    EXPECT_EQ(select_component_by_father(f.human).at(0).is_external_component, 0);
    EXPECT_EQ(select_component_by_father(f.ext).at(0).is_external_component, 1);
}

TEST_F(ComponentsTest, SingleRowReadsGiveNoRecordWhenNothingMatches)
{
    const int tank_b = Fixture::component(p, 3, "Tank B");
    Fixture::component(p, 3, "Tank A");
    const int gone = Fixture::component(p, 2, "Gone");
    // Deleting the row leaves an id that names nothing.
    RawDb::exec(QString("DELETE FROM components WHERE id = %1").arg(gone));
    const int p2 = Fixture::project("Q");

    // The first process of the project in creation order, which is Tank B.
    const std::optional<Component> first =
        DB_Components::select_one_component_by_thing_project_analysis(3, p);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, tank_b);
    // A project with no process gives an empty optional rather than a default record.
    EXPECT_FALSE(DB_Components::select_one_component_by_thing_project_analysis(3, p2));
    EXPECT_FALSE(DB_Components::select_component_by_id(gone));

    const std::optional<Component> read = DB_Components::select_component_by_id(tank_b);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id_thing, 3);
    EXPECT_EQ(read->id_project, p);
    EXPECT_EQ(read->begin_date, kDate);
    // A row never edited reads back with no edited date.
    EXPECT_FALSE(read->edited_date);
}

// ---------------------------------------------------------------------------
// Controller delete, its report

namespace {

// Two controllers C and D, each with what a controller owns, and rows of other
// tables that name C without being owned by it.
struct Cascade {
    // Ids from the two controllers' trees, kept so the expected rows can name them.
    int p, c, d, s, a, e;
    int a1, a2, u1, u2, u3, var_c, link_sc, link_ca, link_cd, r_c;
    int d_act, u_d, var_d, link_da, r_d;

    explicit Cascade(int project) : p(project)
    {
        using namespace Fixture;
        c = controller(p, "C");
        d = controller(p, "D");
        s = component(p, 4, "S");
        a = component(p, 2, "A");

        a1 = action(c, "Open", p);
        a2 = action(c, "Close", p);
        var_c = variable(c, "Level", p);
        const int low = value(var_c, "low");
        value(var_c, "high");
        // The third argument marks a UCA as hazardous (1) or not (0). The report below counts u1
        // and u3 but not u2.
        u1 = uca(c, a1, 1);
        u2 = uca(c, a1, 0);
        u3 = uca(c, a2, 1);
        uca_hazard(u1, 1);
        uca_context(u1, var_c, low);
        uca_context(u3, var_c, low);
        const int rec = recommendation(c, u1, p);
        // One link into C and two out of it. The link to D also touches the controller that
        // survives.
        link_sc = link(s, c);
        link_ca = link(c, a);
        link_cd = link(c, d);
        // The carry calls put a variable or an action on a link, as rows of components_links_var.
        carry_var(link_sc, var_c);
        carry_act(link_ca, a1);
        carry_act(link_cd, a2);
        // C's responsibility gets display number 1 and D's gets 2. That lets the check see D's
        // number untouched after C goes.
        r_c = responsibility(c, p, 1);
        responsibility_ssc(r_c, 1);

        d_act = action(d, "Stop", p);
        var_d = variable(d, "Speed", p);
        const int fast = value(var_d, "fast");
        u_d = uca(d, d_act, 1);
        uca_hazard(u_d, 1);
        uca_context(u_d, var_d, fast);
        recommendation(d, u_d, p);
        link_da = link(d, a);
        carry_act(link_da, d_act);
        r_d = responsibility(d, p, 2);
        responsibility_ssc(r_d, 1);

        // Rows that name C or its links but are not C's to delete.
        RawDb::exec(QString("INSERT INTO sec_stride_requirement (title, id_priority, "
                            "id_component, id_link, id_dfd, id_stride, id_project) "
                            "VALUES ('t', 1, %1, %2, 4, 1, %3)")
                        .arg(c)
                        .arg(link_ca)
                        .arg(p));
        RawDb::exec(QString("INSERT INTO bus_requirement (requirement, id_component, "
                            "id_project) VALUES ('b', %1, %2)")
                        .arg(c)
                        .arg(p));
        RawDb::exec(QString("INSERT INTO pef_res_requirement (requirement, id_component, "
                            "id_resource, id_project) VALUES ('r', %1, 1, %2)")
                        .arg(c)
                        .arg(p));
        RawDb::exec(QString("INSERT INTO pef_saf_res_requirement (requirement, "
                            "id_saf_requirement, id_component, id_resource, id_project) "
                            "VALUES ('r', %1, %2, 1, %3)")
                        .arg(rec)
                        .arg(c)
                        .arg(p));
    }

    // The record handed to delete_controller.
    Component controller_c() const { return Component(c, 1, p, "C", kDate, std::nullopt); }
};

}  // namespace

namespace {

// A query to run after deleting C and the rows it must return, built from the Cascade's ids.
struct LeftAfterDelete {
    const char* name;
    const char* query;
    std::function<QStringList(const Cascade&)> rows;
};

// Only D's tree, S and A are left, together with the four requirement rows that name C. The link
// from C to D goes because it touches C, even though D survives.
const LeftAfterDelete kLeftAfterDelete[] = {
    {"Components", "SELECT name FROM components ORDER BY id",
     [](const Cascade&) -> QStringList {
         return {"D", "D Algorithm/Logic", "D Process Model", "S", "A"};
     }},
    {"Actions", "SELECT name FROM actions_component ORDER BY id",
     [](const Cascade&) -> QStringList { return {"Stop"}; }},
    {"Ucas", "SELECT id FROM saf_uca ORDER BY id",
     [](const Cascade& f) -> QStringList { return {n(f.u_d)}; }},
    {"UcaHazards", "SELECT id_uca FROM saf_uca_hazard ORDER BY id",
     [](const Cascade& f) -> QStringList { return {n(f.u_d)}; }},
    {"UcaContexts", "SELECT id_uca FROM saf_uca_context ORDER BY id",
     [](const Cascade& f) -> QStringList { return {n(f.u_d)}; }},
    {"Recommendations", "SELECT id_controller FROM saf_loss_scenario_req ORDER BY id",
     [](const Cascade& f) -> QStringList { return {n(f.d)}; }},
    {"Variables", "SELECT name FROM variables ORDER BY id",
     [](const Cascade&) -> QStringList { return {"Speed"}; }},
    {"Values", "SELECT value FROM variables_values ORDER BY id",
     [](const Cascade&) -> QStringList { return {"fast"}; }},
    {"Links", "SELECT id FROM components_links ORDER BY id",
     [](const Cascade& f) -> QStringList { return {n(f.link_da)}; }},
    {"LinkItems", "SELECT id_link, id_act FROM components_links_var ORDER BY id",
     [](const Cascade& f) -> QStringList { return {n(f.link_da) + "|" + n(f.d_act)}; }},
    // The other controller's responsibility keeps its display number.
    {"Responsibilities", "SELECT id, id_screen FROM responsibility ORDER BY id",
     [](const Cascade& f) -> QStringList { return {n(f.r_d) + "|2"}; }},
    {"ResponsibilityConstraints", "SELECT id_responsibility FROM responsibility_ssc ORDER BY id",
     [](const Cascade& f) -> QStringList { return {n(f.r_d)}; }},
    {"StrideRequirementsStay", "SELECT id_component, id_link FROM sec_stride_requirement",
     [](const Cascade& f) -> QStringList { return {n(f.c) + "|" + n(f.link_ca)}; }},
    {"BusinessRequirementsStay", "SELECT id_component FROM bus_requirement",
     [](const Cascade& f) -> QStringList { return {n(f.c)}; }},
    {"ResourceRequirementsStay", "SELECT id_component FROM pef_res_requirement",
     [](const Cascade& f) -> QStringList { return {n(f.c)}; }},
    {"SafetyResourceRequirementsStay", "SELECT id_component FROM pef_saf_res_requirement",
     [](const Cascade& f) -> QStringList { return {n(f.c)}; }},
};

using ControllerDelete = ComponentsCases<LeftAfterDelete>;

}  // namespace

TEST_P(ControllerDelete, RemovesWhatItOwnsAndLeavesTheRest)
{
    const Cascade f(p);
    // C is deleted, then each case's query checks one table.
    DB_Components::delete_controller(f.controller_c());
    EXPECT_EQ(RawDb::rows(GetParam().query), GetParam().rows(f));
}

INSTANTIATE_TEST_SUITE_P(Components, ControllerDelete, ::testing::ValuesIn(kLeftAfterDelete),
                         ByName());

// Each table is touched at a later step of the cascade.
struct CascadeStep {
    const char* name;  // the table taken away
};

using ControllerDeleteFailing = ComponentsCases<CascadeStep>;

// A renamed table makes the cascade fail when it reaches that step. The database must then match
// its state before the call.
TEST_P(ControllerDeleteFailing, HalfWayChangesNothing)
{
    const Cascade f(p);
    const char* table = GetParam().name;
    // The rename happens before the dump, so the comparison covers only what the delete does.
    RawDb::exec(QString("ALTER TABLE %1 RENAME TO %1_away").arg(table));
    const QStringList before = RawDb::dump();
    EXPECT_THROW(DB_Components::delete_controller(f.controller_c()), DB::Error);
    EXPECT_EQ(RawDb::dump(), before);
    EXPECT_FALSE(DB::Scope::is_open());
}

INSTANTIATE_TEST_SUITE_P(Components, ControllerDeleteFailing,
                         ::testing::Values(CascadeStep{"saf_uca_context"},
                                           CascadeStep{"variables_values"},
                                           CascadeStep{"components_links_var"},
                                           CascadeStep{"responsibility_ssc"}),
                         ByName());

namespace {

// The cascade, plus E with one action, one link and only a not-hazardous UCA
// and no variable, and a bare controller.
struct ReportSet : Cascade {
    // E has an action, a link and one not-hazardous UCA. Bare has nothing attached.
    int e, bare;

    explicit ReportSet(int project) : Cascade(project)
    {
        e = Fixture::controller(p, "E");
        const int stop = Fixture::action(e, "Stop", p);
        Fixture::link(e, a);
        Fixture::uca(e, stop, 0);
        bare = Fixture::controller(p, "Bare");
    }
};

struct DeleteReport {
    const char* name;
    int ReportSet::*controller;
    QStringList report;
};

// C has two actions, one variable, three links and two hazardous UCAs (u1 and u3, not u2). D's two
// links are one incoming and one outgoing. E's not-hazardous UCA is not counted. Categories with a
// count of zero leave no line, so Bare gives an empty list.
const DeleteReport kDeleteReports[] = {
    {"Everything",
     &ReportSet::c,
     {"Control Actions: 2", "Variables: 1", "Connections: 3", "Unsafe Control Actions: 2",
      "Recommendations: 1"}},
    {"IncomingAndOutgoingLinks",
     &ReportSet::d,
     {"Control Actions: 1", "Variables: 1", "Connections: 2", "Unsafe Control Actions: 1",
      "Recommendations: 1"}},
    {"NotHazardousIsNotCounted", &ReportSet::e, {"Control Actions: 1", "Connections: 1"}},
    {"NothingAttached", &ReportSet::bare, {}},
};

using DeleteReports = ComponentsCases<DeleteReport>;

}  // namespace

TEST_P(DeleteReports, CountWhatHangsOnTheController)
{
    const ReportSet f(p);
    // The pointer to member picks which controller's id the report is asked for.
    EXPECT_EQ(DB_Components::delete_report(f.*GetParam().controller), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(Components, DeleteReports, ::testing::ValuesIn(kDeleteReports), ByName());

// ---------------------------------------------------------------------------
// The other deletes

TEST_F(ComponentsTest, ComponentDeleteRemovesItsLinksOnly)
{
    const int c = Fixture::controller(p, "C");
    const int a = Fixture::component(p, 2, "A");
    const int t = Fixture::component(p, 3, "T");
    const int s = Fixture::component(p, 4, "S");
    const int open = Fixture::action(c, "Open", p);
    const int level = Fixture::variable(c, "Level", p);
    const int ca = Fixture::link(c, a);
    Fixture::link(a, t);
    const int sc = Fixture::link(s, c);
    Fixture::carry_act(ca, open);
    const int kept_row = Fixture::carry_var(sc, level);

    // Deleting A removes the links that touch A and the action carried on the link from C. The
    // action itself, the link from S and its carried variable stay.
    DB_Components::delete_(Component(a, 2, p, "A", kDate, std::nullopt));

    EXPECT_EQ(RawDb::rows("SELECT name FROM components WHERE id_thing IN (1, 2, 3, 4) ORDER BY id"),
              QStringList({"C", "T", "S"}));
    EXPECT_EQ(RawDb::rows("SELECT id FROM components_links"), QStringList(n(sc)));
    EXPECT_EQ(RawDb::rows("SELECT id FROM components_links_var"), QStringList(n(kept_row)));
    EXPECT_EQ(RawDb::rows("SELECT id FROM actions_component"), QStringList(n(open)));
}

TEST_F(ComponentsTest, ControlledProcessDeleteRemovesChildrenVariablesValuesAndLinks)
{
    // Builds a process whose three parts each have one variable and one value. All are named after
    // the process, so what survives of Other can be told apart.
    auto process = [&](const QString& name) {
        const int t = Fixture::component(p, 3, name);
        const char* const parts[][2] = {
            {"5", "Input"}, {"6", "Output"}, {"10", "Environmental_disturbances"}};
        for (const auto& part : parts) {
            const int child =
                Fixture::component(p, QString(part[0]).toInt(), name + " " + part[1], t);
            const int var = Fixture::variable(child, part[1], p);
            Fixture::value(var, name + " " + part[1] + " value");
        }
        return t;
    };
    const int c = Fixture::controller(p, "C");
    const int c_var = Fixture::variable(c, "Level", p);
    Fixture::value(c_var, "low");
    const int a = Fixture::component(p, 2, "A");
    const int s = Fixture::component(p, 4, "S");
    const int tank = process("Tank");
    // A second process whose parts, variables and values must all survive.
    process("Other");
    Fixture::link(a, tank);
    Fixture::link(tank, s);
    const int tc = Fixture::link(tank, c);
    const int sc = Fixture::link(s, c);
    Fixture::carry_var(tc, c_var);
    Fixture::carry_var(sc, c_var);

    DB_Components::delete_controlled_procces(Component(tank, 3, p, "Tank", kDate, std::nullopt));

    // The pattern leaves out C's own parts, which are named "C " plus a suffix.
    EXPECT_EQ(RawDb::rows("SELECT name FROM components WHERE name NOT LIKE 'C %' ORDER BY id"),
              QStringList({"C", "A", "S", "Other", "Other Input", "Other Output",
                           "Other Environmental_disturbances"}));
    // Tank's three variables go with its parts. C's Level and Other's variables remain.
    EXPECT_EQ(RawDb::rows("SELECT name FROM variables ORDER BY id"),
              QStringList({"Level", "Input", "Output", "Environmental_disturbances"}));
    EXPECT_EQ(RawDb::rows("SELECT value FROM variables_values ORDER BY id"),
              QStringList({"low", "Other Input value", "Other Output value",
                           "Other Environmental_disturbances value"}));
    // Every link touching Tank goes, with the variable it carried. Only the link from S to C and
    // its carried variable stay.
    EXPECT_EQ(RawDb::rows("SELECT id FROM components_links"), QStringList(n(sc)));
    EXPECT_EQ(RawDb::rows("SELECT id_link FROM components_links_var"), QStringList(n(sc)));
}

// ---------------------------------------------------------------------------
// Warnings, candidates, DFD elements

struct WarningCase {
    // Builds a structure in the project, then gives the exact warning text expected.
    const char* name;
    std::function<void(int)> build;
    QString text;
};

// Each section is a heading followed by tab-indented entries, and sections are divided by a blank
// line. Empty sections are left out, so no components give "". Parts and the other project's
// controller never appear, and the second-to-last case ends up with no connection warnings.
const WarningCase kWarnings[] = {
    {"NoComponents", [](int) {}, ""},
    {"OneController", [](int p) { Fixture::controller(p, "C"); },
     "No incoming connections\n\tC (Controller)\n\n"
     "No outgoing connections\n\tC (Controller)\n\n"
     "Controller(s) without control action\n\tC\n\n"
     "Controller(s) without feedback\n\tC\n"},
    {"SmallStructure",
     [](int p) {
         using namespace Fixture;
         const int c = controller(p, "C");
         controller(p, "H", 0, 1);
         const int a = component(p, 2, "A");
         const int t = component(p, 3, "T");
         for (int kind : {5, 6, 10})
             component(p, kind, "T part", t);
         const int s = component(p, 4, "S");
         const int x = component(p, 7, "X");
         variable(c, "Level", p);
         link(c, a);
         link(t, s);
         link(s, c);
         link(x, c);
         controller(project("Other"), "Elsewhere");
     },
     "No incoming connections\n\tH (Controller)\n\tT (Controlled Process)\n"
     "\tX (External Information)\n\n"
     "No outgoing connections\n\tH (Controller)\n\tA (Actuator)\n\n"
     "Controller(s) without control action\n\tC\n\tH\n\n"
     "Controller(s) without feedback\n\tH\n"},
    {"OnlyTheControllerBlocks",
     [](int p) {
         using namespace Fixture;
         const int c = controller(p, "C");
         const int a = component(p, 2, "A");
         link(c, a);
         link(a, c);
     },
     "Controller(s) without control action\n\tC\n\n"
     "Controller(s) without feedback\n\tC\n"},
};

using WarningText = ComponentsCases<WarningCase>;

TEST_P(WarningText, LetterForLetter)
{
    GetParam().build(p);
    // The whole text is compared letter for letter, newlines and tabs included.
    EXPECT_EQ(DB_Components::find_component_warnings(p), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Components, WarningText, ::testing::ValuesIn(kWarnings), ByName());

namespace {

// Two controllers, one of each other kind, a part of T, and an actuator in another project.
struct CandidateSet {
    int c, a, t, s, x;

    explicit CandidateSet(int p)
    {
        c = Fixture::controller(p, "C");
        Fixture::controller(p, "C2");
        a = Fixture::component(p, 2, "A");
        t = Fixture::component(p, 3, "T");
        Fixture::component(p, 5, "T Input", t);
        s = Fixture::component(p, 4, "S");
        x = Fixture::component(p, 7, "X");
        Fixture::component(Fixture::project("Other"), 2, "Elsewhere");
    }
};

struct CandidateCase {
    const char* name;
    int CandidateSet::*asking;
    std::vector<int> kinds;
    QStringList names;
};

// Results follow creation order, not the order of the kinds: C2 comes before A. The asking
// component is never listed and a repeated kind gives no duplicates. No kinds lists every
// component of the project but the asker, parts included. An unknown kind gives nothing.
const CandidateCase kCandidates[] = {
    {"ControllerPanel", &CandidateSet::c, {2, 3, 1, 7}, {"C2", "A", "T", "X"}},
    {"ExternalSystemPanel", &CandidateSet::x, {1}, {"C", "C2"}},
    {"RepeatedKind", &CandidateSet::x, {1, 1}, {"C", "C2"}},
    {"ControlledProcessPanel", &CandidateSet::t, {4, 1}, {"C", "C2", "S"}},
    {"NoKindFilter",
     &CandidateSet::s,
     {},
     {"C", "C Algorithm/Logic", "C Process Model", "C2", "C2 Algorithm/Logic", "C2 Process Model",
      "A", "T", "T Input", "X"}},
    {"NoSuchKind", &CandidateSet::a, {11}, {}},
};

using LinkCandidates = ComponentsCases<CandidateCase>;

}  // namespace

TEST_P(LinkCandidates, ByKindInCreationOrder)
{
    // The set is built in the test's project, and the candidates are asked for on behalf of the
    // chosen member.
    const CandidateSet f(p);
    const CandidateCase& c = GetParam();
    EXPECT_EQ(
        names(DB_Components::select_components_to_link_with_controller(p, f.*c.asking, c.kinds)),
        c.names);
}

INSTANTIATE_TEST_SUITE_P(Components, LinkCandidates, ::testing::ValuesIn(kCandidates), ByName());

TEST_F(ComponentsTest, DfdElementsLeaveOutHumansExternalSystemsAndParts)
{
    Fixture::controller(p, "C");
    Fixture::controller(p, "H", 0, 1);
    Fixture::controller(p, "E", 1, 0);
    const int a = Fixture::component(p, 2, "A");
    const int t = Fixture::component(p, 3, "T");
    for (int kind : {5, 6, 10})
        Fixture::component(p, kind, "T part", t);
    Fixture::component(p, 4, "S");
    Fixture::component(p, 7, "X");
    Fixture::controller(Fixture::project("Other"), "Elsewhere");
    // A gets category 4, so it prints "4". Every other element has none and prints "none".
    RawDb::exec(QString("UPDATE components SET id_stride_dfd = 4 WHERE id = %1").arg(a));

    QStringList elements;
    for (const Component_small& e : DB_Components::select_dfd_elements(p))
        elements << e.name + "|" + n(e.id_thing) + "|" +
                        (e.id_stride_dfd ? n(*e.id_stride_dfd) : QString("none"));
    // The human controller, the kind-7 component and every part are absent, as is the other
    // project. The external controller E is kept.
    EXPECT_EQ(elements, QStringList({"C|1|none", "E|1|none", "A|2|4", "T|3|none", "S|4|none"}));
}
