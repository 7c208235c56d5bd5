// Business requirements and the performance tables: resources and filters,
// the per-resource rows of the three requirement kinds, the security and
// business reads per controller and resource, and inserts that report a
// failure as no value.
#include "Constant.h"
#include "Database/business/DB_Bus_Requirement.h"
#include "Database/performance/DB_Bus_Pef_Requirement.h"
#include "Database/performance/DB_Pef_Performance_Resource.h"
#include "Database/performance/DB_Pef_Res_Requirement.h"
#include "Database/performance/DB_Saf_Pef_Requirement.h"
#include "Database/performance/DB_Sec_Pef_Requirement.h"
#include "Database/security/DB_Sec_Stride_Requirement.h"
#include "Base/Stdout.h"
#include "support/Fixture.h"
#include "support/HostileTexts.h"
#include "support/RawDb.h"
#include "support/Rows.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Constant;

// Collects the id of each record in list order, so a read can be compared with the expected
// ordering as a plain vector; an empty list gives an empty vector.
template <class Record>
std::vector<int> ids_of(const std::vector<Record>& list)
{
    std::vector<int> ids;
    for (const Record& r : list)
        ids.push_back(r.id);
    return ids;
}

// The three per-resource tables share one shape.
template <class Record>
struct Family {
    // Name of the table behind these functions, used only in the raw SELECT that checks what
    // update and remove left behind.
    const char* table;
    // Called as (text, owning requirement id, resource id, project, component); the returned id is
    // empty when the insert fails.
    std::function<std::optional<int>(const QString&, int, int, int, int)> insert;
    // Takes a row id and the new text; check_family expects it to return 0.
    std::function<int(int, const QString&)> update;
    std::function<void(int)> remove;
    std::function<std::vector<Record>(int)> by_requirement;
    // Same read as by_requirement narrowed to one resource, run inside a DB::Scope that the caller
    // creates and holds.
    std::function<std::vector<Record>(DB::Scope&, int, int)> by_resource;
    // Each record type names its requirement id differently, so this picks that field out for the
    // generic check.
    std::function<int(const Record&)> owner;
};

// Runs the same scenario against one per-resource table: insert, read per requirement, read per
// resource, update, delete, then a read after the resource table is dropped.
template <class Record>
void check_family(const Family<Record>& f)
{
    DatabaseWorkdir dir;
    const int p = Fixture::project();
    const int c = Fixture::component(p, DB_ID_CONTROLLER, "Ctrl");
    // No requirement row with these ids is created; the inserts still succeed, so only the id
    // column ties the rows together.
    const int owner = 7;
    const int other_owner = 8;
    // These inserts must succeed, since the optional is dereferenced without a check.
    const int m1 = *f.insert("fast memory", owner, DB_ID_MEMORY, p, c);
    const int s1 = *f.insert("disk", owner, DB_ID_STORAGE, p, c);
    // Same table and resource under another requirement, so it must stay out of every read for
    // owner.
    f.insert("other", other_owner, DB_ID_MEMORY, p, c);
    const int m2 = *f.insert("more memory", owner, DB_ID_MEMORY, p, c);
    // Component 999 and resource 99 do not exist; these rows are stored but the expectation below
    // requires both reads to leave them out.
    f.insert("gone component", owner, DB_ID_MEMORY, p, 999);
    f.insert("no such resource", owner, 99, p, c);

    // Only owner's rows whose component and resource both exist, in insertion order: m1, s1, m2.
    const std::vector<Record> all = f.by_requirement(owner);
    EXPECT_EQ(ids_of(all), (std::vector<int>{m1, s1, m2}));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.at(1).requirement, "disk");
    EXPECT_EQ(f.owner(all.at(1)), owner);
    EXPECT_EQ(all.at(1).id_component, c);
    EXPECT_EQ(all.at(1).id_resource, DB_ID_STORAGE);
    EXPECT_EQ(all.at(1).id_project, p);
    EXPECT_EQ(all.at(1).comp_name, "Ctrl");
    // The component and resource names are filled in from their own tables, here the controller
    // made above and the storage resource.
    EXPECT_EQ(all.at(1).res_name, "Storage");

    {
        // The scope lives only in this block; a second one is made after the table drop below.
        DB::Scope scope;
        EXPECT_EQ(ids_of(f.by_resource(scope, owner, DB_ID_MEMORY)), (std::vector<int>{m1, m2}));
        EXPECT_TRUE(f.by_resource(scope, owner, DB_ID_PROCESSOR).empty());
    }

    EXPECT_EQ(f.update(m1, "changed"), 0);
    f.remove(s1);
    // s1 was removed, so three ids give two rows; m1 carries the updated text and the trailing
    // field is the memory resource's id.
    EXPECT_EQ(RawDb::rows(QString("SELECT requirement, id_component, id_resource FROM %1 "
                                  "WHERE id IN (%2, %3, %4) ORDER BY id")
                              .arg(f.table)
                              .arg(m1)
                              .arg(s1)
                              .arg(m2)),
              (QStringList{QString("changed|%1|3").arg(c), QString("more memory|%1|3").arg(c)}));

    // An error while reading the rows reaches the caller.
    RawDb::exec("DROP TABLE pef_resource");
    // A failing read throws DB::Error instead of returning an empty list, which would look like
    // "no rows".
    DB::Scope scope;
    EXPECT_THROW(f.by_resource(scope, owner, DB_ID_MEMORY), DB::Error);
}

// Members initialise in declaration order, so the project exists before the components and the
// components before the links that join them.
struct Controllers {
    int project = Fixture::project();
    int a = Fixture::component(project, DB_ID_CONTROLLER, "Ctrl A");
    int b = Fixture::component(project, DB_ID_CONTROLLER, "Ctrl B");
    int x = Fixture::component(project, DB_ID_ACTUATOR, "Valve X");
    int s = Fixture::component(project, DB_ID_SENSOR, "Gauge S");
    // The first argument is the source: the set fixtures treat ax as a flow with A as source and
    // sa as one with A as destination.
    int ax = Fixture::link(a, x);
    int sa = Fixture::link(s, a);
    int ab = Fixture::link(a, b);
    int bx = Fixture::link(b, x);
    // PrioritySet deletes this link after recommendations about it are written, so those must not
    // be read back.
    int doomed = Fixture::link(a, s);

    // Writes one security recommendation with fixed texts, process element and spoofing category;
    // a component of -1 makes it a recommendation about the link alone. It returns the new id and
    // must succeed.
    int recommend(int link, int component, int priority, const QString& control = "") const
    {
        return *DB_Sec_Stride_Requirement::insert_to_db("T", "D", "J", "M", priority, component,
                                                        link, DB_ID_PROCESS, DB_ID_SPOOFING,
                                                        project, control);
    }
};

}  // namespace

// Reads the three fixed lookup tables of a new database, each in id order.
TEST(DbPerformance, ResourcesAndFilters)
{
    DatabaseWorkdir dir;
    QStringList resources;
    for (const Pef_Resource& r : DB_Pef_Performance_Resource::select_all()) {
        resources << QString::number(r.id) + " " + r.name;
        // No resource has an ontology name in a fresh database.
        EXPECT_EQ(r.onto_name, "");
    }
    EXPECT_EQ(resources,
              (QStringList{"1 Application", "2 Interface I/O", "3 Memory", "4 Operating system",
                           "5 Physical link", "6 Processor", "7 Storage"}));
    QStringList types;
    // Only three UCA types are offered here, with ids 3, 4 and 6, so the ids have gaps.
    for (const Saf_Pef_UCA& t : DB_Saf_Pef_Requirement::load_saf_pef_uca_type())
        types << QString::number(t.id) + " " + t.description;
    EXPECT_EQ(types, (QStringList{"3 provided too late", "4 not provided", "6 applied too long"}));
    QStringList priorities;
    for (const Sec_Pef_UCA& p : DB_Sec_Pef_Requirement::load_sec_pef_priority())
        priorities << QString::number(p.id) + " " + p.name;
    EXPECT_EQ(priorities, (QStringList{"1 High", "2 Medium", "3 Low"}));
}

// One table and an insert into it, for checking how a failed write is reported.
struct InsertFailure {
    const char* name;  // the table written
    std::function<std::optional<int>()> insert;
};

// Each insert uses ids 1 with no parent rows; the first call in the test must still succeed.
const InsertFailure kInsertFailures[] = {
    {"bus_requirement", [] { return DB_Bus_Requirement::insert_to_db("R", "", 1, 1, "P"); }},
    {"pef_saf_res_requirement",
     [] { return DB_Saf_Pef_Requirement::insert_to_db("R", 1, DB_ID_MEMORY, 1, 1); }},
    {"pef_sec_res_requirement",
     [] { return DB_Sec_Pef_Requirement::insert_to_db("R", 1, DB_ID_MEMORY, 1, 1); }},
    {"pef_bus_res_requirement",
     [] { return DB_Bus_Pef_Requirement::insert_to_db("R", 1, DB_ID_MEMORY, 1, 1); }},
    {"pef_res_requirement",
     [] { return DB_Pef_Res_Requirement::insert_to_db("R", DB_ID_MEMORY, 1, 1); }},
};

class InsertFailures : public ::testing::TestWithParam<InsertFailure> {};

// The first insert proves the call works; dropping the table then makes the same call fail, and
// the failure must come back as an empty optional plus one printed line.
TEST_P(InsertFailures, ArePrintedAndGiveNoValue)
{
    const InsertFailure& c = GetParam();
    DatabaseWorkdir dir;
    const std::optional<int> first = c.insert();
    ASSERT_TRUE(first.has_value());
    EXPECT_GT(*first, 0);
    EXPECT_EQ(RawDb::value(QString("SELECT count(*) FROM %1").arg(c.name)), "1");

    // The table name comes from the fixed list above, so it can be pasted into the SQL.
    RawDb::exec(QString("DROP TABLE %1").arg(c.name));
    QStringList printed;
    // The sink captures printed by reference and is cleared before any ASSERT can leave the test,
    // so later output never reaches the destroyed list.
    Stdout::set_sink([&](const QString& line) { printed << line; });
    const std::optional<int> failed = c.insert();
    Stdout::set_sink({});
    EXPECT_FALSE(failed.has_value());
    // Exactly one line: the failure is printed once and nothing else is written.
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed.at(0).contains(QString("no such table: %1").arg(c.name)))
        << printed.at(0).toStdString();
}

// ByName() is the name generator that gtest gets as the fourth argument.
INSTANTIATE_TEST_SUITE_P(DbPerformance, InsertFailures, ::testing::ValuesIn(kInsertFailures),
                         ByName());

// Each row runs the same checks on one of the three per-resource tables.
struct FamilyCase {
    const char* name;
    std::function<void()> check;
};

// Binds the functions of one table into a Family; the lambda at the end of each entry gives the
// requirement-id field of that record type.
const FamilyCase kFamilies[] = {
    {"Safety",
     [] {
         check_family(Family<Pef_Saf_Resource>{
             "pef_saf_res_requirement", DB_Saf_Pef_Requirement::insert_to_db,
             DB_Saf_Pef_Requirement::update, DB_Saf_Pef_Requirement::delete_,
             DB_Saf_Pef_Requirement::select_by_requirement,
             DB_Saf_Pef_Requirement::select_by_requirement_without_connection,
             [](const Pef_Saf_Resource& r) { return r.id_saf_requirement; }});
     }},
    {"Security",
     [] {
         check_family(Family<Pef_Sec_Resource>{
             "pef_sec_res_requirement", DB_Sec_Pef_Requirement::insert_to_db,
             DB_Sec_Pef_Requirement::update, DB_Sec_Pef_Requirement::delete_,
             DB_Sec_Pef_Requirement::select_by_requirement,
             DB_Sec_Pef_Requirement::select_by_requirement_without_connection,
             [](const Pef_Sec_Resource& r) { return r.id_sec_requirement; }});
     }},
    {"Business",
     [] {
         check_family(Family<Pef_Bus_Resource>{
             "pef_bus_res_requirement", DB_Bus_Pef_Requirement::insert_to_db,
             DB_Bus_Pef_Requirement::update, DB_Bus_Pef_Requirement::delete_,
             DB_Bus_Pef_Requirement::select_by_requirement,
             DB_Bus_Pef_Requirement::select_by_requirement_without_connection,
             [](const Pef_Bus_Resource& r) { return r.id_bus_requirement; }});
     }},
};

class PerResourceRows : public ::testing::TestWithParam<FamilyCase> {};

// The whole scenario runs inside the bound check, so each table passes or fails as a separate
// test.
TEST_P(PerResourceRows, OfTheRequirementKind)
{
    GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(DbPerformance, PerResourceRows, ::testing::ValuesIn(kFamilies), ByName());

namespace {

// Recommendations about A, about links of A and B, and some that must not show.
struct PrioritySet {
    // Declared first so the work directory exists before Controllers and the recommendations below
    // write any rows.
    DatabaseWorkdir dir;
    Controllers k;
    // The control text is stored but not returned by select_by_controller.
    int c_src = k.recommend(k.ax, k.a, DB_ID_HIGH, "Encrypt;Sign");  // A as source
    int c_dst = k.recommend(k.sa, k.a, DB_ID_HIGH);                  // A as destination
    int c_low = k.recommend(k.sa, k.a, DB_ID_LOW);
    int l_ax = k.recommend(k.ax, -1, DB_ID_HIGH);
    int l_ab = k.recommend(k.ab, -1, DB_ID_HIGH);  // between two controllers
    int l_bx = k.recommend(k.bx, -1, DB_ID_HIGH);

    // The body runs after every member initialiser, so these rows get higher ids than the ones
    // kept above; none of them may appear in a read.
    PrioritySet()
    {
        k.recommend(k.doomed, k.a, DB_ID_HIGH);
        k.recommend(k.doomed, -1, DB_ID_HIGH);
        k.recommend(k.ax, k.x, DB_ID_HIGH);  // about the actuator
        // Removing the link leaves its two recommendations pointing at nothing.
        RawDb::exec(QString("DELETE FROM components_links WHERE id = %1").arg(k.doomed));
    }
};

// One controller and priority to read, with the ids that read must give back.
struct PriorityCase {
    const char* name;
    // A pointer to a Controllers member; the test applies it to its own fixture, since component
    // ids exist only once the fixture is built.
    int Controllers::*controller;
    int priority;
    std::function<std::vector<int>(const PrioritySet&)> ids;
};

// A at high priority gives its component-level rows, whether A is source or destination, then the
// link rows touching A. The link-level row for bx touches only B and X and is left out, as are
// rows about the actuator. The ids come in insertion order.
const PriorityCase kPriorityCases[] = {
    {"AHigh", &Controllers::a, DB_ID_HIGH,
     [](const PrioritySet& f) {
         return std::vector<int>{f.c_src, f.c_dst, f.l_ax, f.l_ab};
     }},
    {"ALow", &Controllers::a, DB_ID_LOW,
     [](const PrioritySet& f) { return std::vector<int>{f.c_low}; }},
    {"AMedium", &Controllers::a, DB_ID_MEDIUM,
     [](const PrioritySet&) { return std::vector<int>{}; }},
    {"BHigh", &Controllers::b, DB_ID_HIGH,
     [](const PrioritySet& f) {
         return std::vector<int>{f.l_ab, f.l_bx};
     }},
};

class SecurityRequirementsByPriority : public ::testing::TestWithParam<PriorityCase> {};

}  // namespace

TEST_P(SecurityRequirementsByPriority, OfAController)
{
    // A fresh fixture and database for each parameter.
    const PrioritySet f;
    const PriorityCase& c = GetParam();
    // Only the ids are compared; row content is checked in the next test.
    EXPECT_EQ(ids_of(DB_Sec_Pef_Requirement::select_by_controller(f.k.*c.controller, c.priority)),
              c.ids(f));
}

INSTANTIATE_TEST_SUITE_P(DbPerformance, SecurityRequirementsByPriority,
                         ::testing::ValuesIn(kPriorityCases), ByName());

TEST(DbPerformance, SecurityRequirementsOfAControllerCarryTheirNames)
{
    // The four high-priority rows of A, in the same order as the AHigh case: c_src, c_dst, l_ax,
    // l_ab.
    const PrioritySet f;
    const Controllers& k = f.k;
    const auto read = DB_Sec_Pef_Requirement::select_by_controller(k.a, DB_ID_HIGH);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read.at(0).name_comp_link, "Ctrl A");
    EXPECT_EQ(read.at(0).id_component, std::optional<int>(k.a));
    EXPECT_TRUE(read.at(0).is_component);
    // c_src was written with control text, yet this read leaves the list empty.
    EXPECT_TRUE(read.at(0).list_of_controls.empty());  // the control text is not read here
    EXPECT_EQ(read.at(0).name_priority, "High");
    EXPECT_EQ(read.at(0).name_dfd, "Process");
    EXPECT_EQ(read.at(0).name_stride, "Spoofing");
    // Link-level rows are named "source -> destination" from the component names and have no
    // component id.
    EXPECT_EQ(read.at(2).name_comp_link, "Ctrl A -> Valve X");
    EXPECT_FALSE(read.at(2).id_component.has_value());
    EXPECT_FALSE(read.at(2).is_component);
    EXPECT_EQ(read.at(3).name_comp_link, "Ctrl A -> Ctrl B");
    // This read never fills the import flag or the per-resource rows.
    for (const Stride_Requirement& r : read) {
        EXPECT_FALSE(r.is_imported);
        EXPECT_TRUE(r.list_res.empty());
    }
}

namespace {

// Resource rows of recommendations about A and its links.
struct ResourceSet {
    // Declared first so the work directory exists before k creates rows.
    DatabaseWorkdir dir;
    Controllers k;
    int c_src = k.recommend(k.ax, k.a, DB_ID_HIGH);
    int c_dst = k.recommend(k.sa, k.a, DB_ID_MEDIUM);
    int c_low = k.recommend(k.sa, k.a, DB_ID_LOW);
    int l_ax = k.recommend(k.ax, -1, DB_ID_HIGH);
    int l_ab = k.recommend(k.ab, -1, DB_ID_HIGH);
    int c_x = k.recommend(k.ax, k.x, DB_ID_HIGH);
    // row() is a member call made during initialisation; it only uses k, which is declared earlier
    // and so already built.
    int m1 = row("m1", c_src, DB_ID_MEMORY);
    int m2 = row("m2", c_src, DB_ID_MEMORY);
    int p1 = row("p1", c_src, DB_ID_PROCESSOR);
    int m3 = row("m3", c_dst, DB_ID_MEMORY);
    int m4 = row("m4", c_low, DB_ID_MEMORY);
    int m5 = row("m5", l_ab, DB_ID_MEMORY);
    int s1 = row("s1", l_ax, DB_ID_STORAGE);
    int x1 = row("x", c_x, DB_ID_MEMORY);

    // Adds one security row for the given requirement and resource, always in k's project with
    // component A.
    int row(const QString& text, int requirement, int resource) const
    {
        return *DB_Sec_Pef_Requirement::insert_to_db(text, requirement, resource, k.project, k.a);
    }
};

using Listed = std::vector<std::pair<int, std::vector<int>>>;

// A controller and resource to read, with each expected requirement id and its row ids.
struct ResourceCase {
    const char* name;
    int Controllers::*controller;
    int resource;
    std::function<Listed(const ResourceSet&)> expected;
};

// c_src, c_dst and c_low have high, medium and low priority, so this read does not filter on
// priority. p1 is a processor row and does not show; l_ax has only storage and c_x is about the
// actuator.
const ResourceCase kResourceCases[] = {
    // A recommendation made for A as the source of its own flow is kept.
    {"AMemory", &Controllers::a, DB_ID_MEMORY,
     [](const ResourceSet& f) {
         return Listed{
             {f.c_src, {f.m1, f.m2}}, {f.c_dst, {f.m3}}, {f.c_low, {f.m4}}, {f.l_ab, {f.m5}}};
     }},
    {"BMemory", &Controllers::b, DB_ID_MEMORY,
     [](const ResourceSet& f) {
         return Listed{{f.l_ab, {f.m5}}};
     }},
    {"AStorage", &Controllers::a, DB_ID_STORAGE,
     [](const ResourceSet& f) {
         return Listed{{f.l_ax, {f.s1}}};
     }},
    {"AApplication", &Controllers::a, DB_ID_APPLICATION,
     [](const ResourceSet&) { return Listed{}; }},
};

class SecurityRequirementsOnOneResource : public ::testing::TestWithParam<ResourceCase> {};

}  // namespace

TEST_P(SecurityRequirementsOnOneResource, OfAController)
{
    // A fresh database per parameter, since ResourceSet owns its work directory.
    const ResourceSet f;
    const ResourceCase& c = GetParam();
    Listed read;
    for (const Stride_Requirement& r :
         DB_Sec_Pef_Requirement::select_by_controller_resource(f.k.*c.controller, c.resource)) {
        std::vector<int> rows;
        for (const Pef_Sec_Resource& row : r.list_res) {
            // Every attached row must be of the asked resource, so c_src lists m1 and m2 but not
            // p1.
            EXPECT_EQ(row.id_resource, c.resource);
            rows.push_back(row.id);
        }
        read.emplace_back(r.id, rows);
    }
    // Requirements and their rows must both come back in id order.
    EXPECT_EQ(read, c.expected(f));
}

INSTANTIATE_TEST_SUITE_P(DbPerformance, SecurityRequirementsOnOneResource,
                         ::testing::ValuesIn(kResourceCases), ByName());

TEST(DbPerformance, SecurityRequirementsOnOneResourceReportAReadError)
{
    const ResourceSet f;
    // The per-resource rows are read together with the resource table, so dropping it makes the
    // read throw.
    RawDb::exec("DROP TABLE pef_resource");
    EXPECT_THROW(DB_Sec_Pef_Requirement::select_by_controller_resource(f.k.a, DB_ID_MEMORY),
                 DB::Error);
}

// Business requirements are listed per controller and project. Per-resource reads keep only
// requirements that have rows on the asked resource. Deleting a requirement also removes its
// per-resource rows.
TEST(DbPerformance, BusinessRequirementsAndTheirResourceRows)
{
    DatabaseWorkdir dir;
    const int p = Fixture::project();
    const int q = Fixture::project("Q");
    const int a = Fixture::component(p, DB_ID_CONTROLLER, "Ctrl A");
    const int b = Fixture::component(p, DB_ID_CONTROLLER, "Ctrl B");
    const int gone = Fixture::component(p, DB_ID_CONTROLLER, "Gone");
    using DB_Bus_Requirement::insert_to_db;
    const int r1 = *insert_to_db("Cheap", "", a, p, "fast");
    const int r2 = *insert_to_db("Small", "", a, p, "");
    const int r3 = *insert_to_db("Quiet", "", a, p, "");
    // Three rows that must not be listed for A in p: wrong controller, wrong project, and a
    // controller deleted below.
    insert_to_db("Other controller", "", b, p, "");
    insert_to_db("Other project", "", a, q, "");
    insert_to_db("Controller gone", "", gone, p, "");
    RawDb::exec(QString("DELETE FROM components WHERE id = %1").arg(gone));

    // Only r1 to r3 come back. The row of the deleted controller is left out of the list though
    // still stored, as the count of 6 confirms.
    const auto list = DB_Bus_Requirement::load_business_requirement(a, p);
    EXPECT_EQ(ids_of(list), (std::vector<int>{r1, r2, r3}));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.at(0).requirement, "Cheap");
    EXPECT_EQ(list.at(0).mechanism, "");
    EXPECT_EQ(list.at(0).id_project, p);
    EXPECT_EQ(list.at(0).id_component, a);
    EXPECT_EQ(list.at(0).name_component, "Ctrl A");
    EXPECT_EQ(list.at(0).performance_req, "fast");
    EXPECT_TRUE(list.at(0).list_res.empty());
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM bus_requirement"), "6");

    // r1 gets two memory rows, r3 one, and r2 only a storage row.
    const int m1 = *DB_Bus_Pef_Requirement::insert_to_db("m1", r1, DB_ID_MEMORY, p, a);
    const int m2 = *DB_Bus_Pef_Requirement::insert_to_db("m2", r1, DB_ID_MEMORY, p, a);
    const int m3 = *DB_Bus_Pef_Requirement::insert_to_db("m3", r3, DB_ID_MEMORY, p, a);
    DB_Bus_Pef_Requirement::insert_to_db("s", r2, DB_ID_STORAGE, p, a);

    using Listed = std::vector<std::pair<int, std::vector<int>>>;
    Listed read;
    for (const Business& r :
         DB_Bus_Requirement::load_business_requirement_by_resource(a, p, DB_ID_MEMORY)) {
        std::vector<int> rows;
        for (const Pef_Bus_Resource& row : r.list_res)
            rows.push_back(row.id);
        read.emplace_back(r.id, rows);
    }
    EXPECT_EQ(read, (Listed{{r1, {m1, m2}}, {r3, {m3}}}));
    // The requirements belong to project p, so asking for q finds nothing even for the same
    // controller.
    EXPECT_TRUE(
        DB_Bus_Requirement::load_business_requirement_by_resource(a, q, DB_ID_MEMORY).empty());

    // Texts are replaced in the order requirement, mechanism, performance text; the mechanism
    // stays empty.
    EXPECT_EQ(DB_Bus_Requirement::update(r1, "Cheaper", "", "faster"), 0);
    DB_Bus_Requirement::delete_(r3);
    // r3 is gone, so two ids give one row; the empty field between the bars is the mechanism.
    EXPECT_EQ(RawDb::rows(QString("SELECT id, requirement, mechanism, performance_req "
                                  "FROM bus_requirement WHERE id IN (%1, %2)")
                              .arg(r1)
                              .arg(r3)),
              QStringList{QString("%1|Cheaper||faster").arg(r1)});
    // m3 belonged to r3 and went with it; the rows of r1 and r2 stay.
    EXPECT_EQ(RawDb::rows("SELECT requirement FROM pef_bus_res_requirement ORDER BY id"),
              (QStringList{"m1", "m2", "s"}));

    RawDb::exec("DROP TABLE pef_resource");
    EXPECT_THROW(DB_Bus_Requirement::load_business_requirement_by_resource(a, p, DB_ID_MEMORY),
                 DB::Error);
}

// Controller-level performance rows are read by controller alone, across all projects, and only
// where the resource exists.
TEST(DbPerformance, ControllerLevelRequirementsOfEveryProjectAndResource)
{
    DatabaseWorkdir dir;
    const int p = Fixture::project();
    const int q = Fixture::project("Q");
    const int a = Fixture::component(p, DB_ID_CONTROLLER, "Ctrl A");
    const int b = Fixture::component(p, DB_ID_CONTROLLER, "Ctrl B");
    using DB_Pef_Res_Requirement::insert_to_db;
    // r1 and r3 are in p, r2 in q, yet all three belong to A and are listed together.
    const int r1 = *insert_to_db("fast", DB_ID_PROCESSOR, p, a);
    const int r2 = *insert_to_db("small", DB_ID_MEMORY, q, a);
    // Excluded: controller B, and resource 42, which does not exist.
    insert_to_db("other", DB_ID_MEMORY, p, b);
    insert_to_db("no resource", 42, p, a);
    const int r3 = *insert_to_db("gone", DB_ID_STORAGE, p, a);

    const auto rows = DB_Pef_Res_Requirement::select_by_controller(a);
    EXPECT_EQ(ids_of(rows), (std::vector<int>{r1, r2, r3}));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.at(1).requirement, "small");
    EXPECT_EQ(rows.at(1).id_component, a);
    EXPECT_EQ(rows.at(1).id_resource, DB_ID_MEMORY);
    EXPECT_EQ(rows.at(1).id_project, q);
    EXPECT_EQ(rows.at(1).comp_name, "Ctrl A");
    EXPECT_EQ(rows.at(1).res_name, "Memory");

    // After the update and delete only r1, now renamed, and r2 remain, still in id order.
    EXPECT_EQ(DB_Pef_Res_Requirement::update(r1, "faster"), 0);
    DB_Pef_Res_Requirement::delete_(r3);
    QStringList texts;
    for (const Pef_Req_Resource& r : DB_Pef_Res_Requirement::select_by_controller(a))
        texts << r.requirement;
    EXPECT_EQ(texts, (QStringList{"faster", "small"}));
}

// Each parameter is one awkward text from the shared list, used for every text column here.
class HostileTexts : public ::testing::TestWithParam<HostileText> {};

TEST_P(HostileTexts, StoredAndReadUnchanged)
{
    DatabaseWorkdir dir;
    const int p = Fixture::project();
    const int a = Fixture::component(p, DB_ID_CONTROLLER, "Ctrl A");
    const QString& text = GetParam().text;
    // The same text goes into all three columns of the requirement and into its memory row.
    const int id = *DB_Bus_Requirement::insert_to_db(text, text, a, p, text);
    const int row = *DB_Bus_Pef_Requirement::insert_to_db(text, id, DB_ID_MEMORY, p, a);
    // A is the only controller with requirements in this database, so the new one is listed last.
    const auto read = DB_Bus_Requirement::load_business_requirement_by_resource(a, p, DB_ID_MEMORY);
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.back().id, id);
    EXPECT_EQ(read.back().requirement, text);
    EXPECT_EQ(read.back().mechanism, text);
    EXPECT_EQ(read.back().performance_req, text);
    ASSERT_EQ(read.back().list_res.size(), 1u);
    EXPECT_EQ(read.back().list_res.at(0).id, row);
    EXPECT_EQ(read.back().list_res.at(0).requirement, text);
}

INSTANTIATE_TEST_SUITE_P(DbPerformance, HostileTexts,
                         ::testing::ValuesIn(hostile_texts("bus_requirement")), ByName());

// A requirement counts as having rows for a resource by every row of its own,
// also one whose component is gone; such a row is not in its list.
TEST(DbPerformance, RequirementWhoseRowsLostTheirComponentIsListedWithoutThem)
{
    // A fresh database holding one controller and one actuator that is deleted below.
    DatabaseWorkdir dir;
    const int p = Fixture::project();
    const int a = Fixture::component(p, DB_ID_CONTROLLER, "Ctrl A");
    const int helper = Fixture::component(p, DB_ID_ACTUATOR, "Helper");
    const int r1 = *DB_Bus_Requirement::insert_to_db("Kept", "", a, p, "");
    const int r2 = *DB_Bus_Requirement::insert_to_db("Orphan rows only", "", a, p, "");
    const int r3 = *DB_Bus_Requirement::insert_to_db("No rows", "", a, p, "");
    const int m1 = *DB_Bus_Pef_Requirement::insert_to_db("m1", r1, DB_ID_MEMORY, p, a);
    // m2 and m3 point at helper; after it is deleted they no longer appear in any list.
    DB_Bus_Pef_Requirement::insert_to_db("m2", r1, DB_ID_MEMORY, p, helper);
    DB_Bus_Pef_Requirement::insert_to_db("m3", r2, DB_ID_MEMORY, p, helper);
    DB_Bus_Pef_Requirement::insert_to_db("s", r3, DB_ID_STORAGE, p, a);
    RawDb::exec(QString("DELETE FROM components WHERE id = %1").arg(helper));

    using Listed = std::vector<std::pair<int, std::vector<int>>>;
    Listed read;
    for (const Business& r :
         DB_Bus_Requirement::load_business_requirement_by_resource(a, p, DB_ID_MEMORY)) {
        std::vector<int> rows;
        for (const Pef_Bus_Resource& row : r.list_res)
            rows.push_back(row.id);
        read.emplace_back(r.id, rows);
    }
    // r2 still counts because its own row is on memory, but its list is empty; r3 has only storage
    // and is not listed.
    EXPECT_EQ(read, (Listed{{r1, {m1}}, {r2, {}}}));
}
