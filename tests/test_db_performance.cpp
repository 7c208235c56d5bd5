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
#include "Tools/Stdout.h"
#include "support/Fixture.h"
#include "support/RawDb.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Constant;

template <class Record>
std::vector<int> ids_of(const std::vector<Record>& list)
{
    std::vector<int> ids;
    for (const Record& r : list)
        ids.push_back(r.id);
    return ids;
}

// The three per-resource tables share one shape; each row of this table runs
// the same checks on one of them.
template <class Record>
struct Family {
    const char* table;
    std::function<std::optional<int>(const QString&, int, int, int, int)> insert;
    std::function<int(int, const QString&)> update;
    std::function<void(int)> remove;
    std::function<std::vector<Record>(int)> by_requirement;
    std::function<std::vector<Record>(DB::Scope&, int, int)> by_resource;
    std::function<int(const Record&)> owner;
};

template <class Record>
void check_family(const Family<Record>& f)
{
    SCOPED_TRACE(f.table);
    DatabaseWorkdir dir;
    const int p = Fixture::project();
    const int c = Fixture::component(p, DB_ID_CONTROLLER, "Ctrl");
    const int owner = 7;
    const int other_owner = 8;
    const int m1 = *f.insert("fast memory", owner, DB_ID_MEMORY, p, c);
    const int s1 = *f.insert("disk", owner, DB_ID_STORAGE, p, c);
    f.insert("other", other_owner, DB_ID_MEMORY, p, c);
    const int m2 = *f.insert("more memory", owner, DB_ID_MEMORY, p, c);
    f.insert("gone component", owner, DB_ID_MEMORY, p, 999);
    f.insert("no such resource", owner, 99, p, c);

    const std::vector<Record> all = f.by_requirement(owner);
    EXPECT_EQ(ids_of(all), (std::vector<int>{m1, s1, m2}));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.at(1).requirement, "disk");
    EXPECT_EQ(f.owner(all.at(1)), owner);
    EXPECT_EQ(all.at(1).id_component, c);
    EXPECT_EQ(all.at(1).id_resource, DB_ID_STORAGE);
    EXPECT_EQ(all.at(1).id_project, p);
    EXPECT_EQ(all.at(1).comp_name, "Ctrl");
    EXPECT_EQ(all.at(1).res_name, "Storage");

    {
        DB::Scope scope;
        EXPECT_EQ(ids_of(f.by_resource(scope, owner, DB_ID_MEMORY)), (std::vector<int>{m1, m2}));
        EXPECT_TRUE(f.by_resource(scope, owner, DB_ID_PROCESSOR).empty());
    }

    EXPECT_EQ(f.update(m1, "changed"), 0);
    f.remove(s1);
    EXPECT_EQ(RawDb::rows(QString("SELECT requirement, id_component, id_resource FROM %1 "
                                  "WHERE id IN (%2, %3, %4) ORDER BY id")
                              .arg(f.table)
                              .arg(m1)
                              .arg(s1)
                              .arg(m2)),
              (QStringList{QString("changed|%1|3").arg(c), QString("more memory|%1|3").arg(c)}));

    // An error while reading the rows reaches the caller.
    RawDb::exec("DROP TABLE pef_resource");
    DB::Scope scope;
    EXPECT_THROW(f.by_resource(scope, owner, DB_ID_MEMORY), DB::Error);
}

struct Controllers {
    int project = Fixture::project();
    int a = Fixture::component(project, DB_ID_CONTROLLER, "Ctrl A");
    int b = Fixture::component(project, DB_ID_CONTROLLER, "Ctrl B");
    int x = Fixture::component(project, DB_ID_ACTUATOR, "Valve X");
    int s = Fixture::component(project, DB_ID_SENSOR, "Gauge S");
    int ax = Fixture::link(a, x);
    int sa = Fixture::link(s, a);
    int ab = Fixture::link(a, b);
    int bx = Fixture::link(b, x);
    int doomed = Fixture::link(a, s);

    int recommend(int link, int component, int priority, const QString& control = "") const
    {
        return *DB_Sec_Stride_Requirement::insert_to_db("T", "D", "J", "M", priority, component,
                                                        link, DB_ID_PROCESS, DB_ID_SPOOFING,
                                                        project, control);
    }
};

}  // namespace

TEST(DbPerformance, ResourcesAndFilters)
{
    DatabaseWorkdir dir;
    QStringList resources;
    for (const Pef_Resource& r : DB_Pef_Performance_Resource::select_all()) {
        resources << QString::number(r.id) + " " + r.name;
        EXPECT_EQ(r.onto_name, "");
    }
    EXPECT_EQ(resources,
              (QStringList{"1 Application", "2 Interface I/O", "3 Memory", "4 Operating system",
                           "5 Physical link", "6 Processor", "7 Storage"}));
    QStringList types;
    for (const Saf_Pef_UCA& t : DB_Saf_Pef_Requirement::load_saf_pef_uca_type())
        types << QString::number(t.id) + " " + t.description;
    EXPECT_EQ(types, (QStringList{"3 provided too late", "4 not provided", "6 applied too long"}));
    QStringList priorities;
    for (const Sec_Pef_UCA& p : DB_Sec_Pef_Requirement::load_sec_pef_priority())
        priorities << QString::number(p.id) + " " + p.name;
    EXPECT_EQ(priorities, (QStringList{"1 High", "2 Medium", "3 Low"}));
}

TEST(DbPerformance, InsertFailuresArePrintedAndGiveNoValue)
{
    struct Case {
        const char* table;
        std::function<std::optional<int>()> insert;
    };
    const Case cases[] = {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        DatabaseWorkdir dir;
        const std::optional<int> first = c.insert();
        ASSERT_TRUE(first.has_value());
        EXPECT_GT(*first, 0);
        EXPECT_EQ(RawDb::value(QString("SELECT count(*) FROM %1").arg(c.table)), "1");

        RawDb::exec(QString("DROP TABLE %1").arg(c.table));
        QStringList printed;
        Stdout::set_sink([&](const QString& line) { printed << line; });
        const std::optional<int> failed = c.insert();
        Stdout::set_sink({});
        EXPECT_FALSE(failed.has_value());
        ASSERT_EQ(printed.size(), 1);
        EXPECT_TRUE(printed.at(0).contains(QString("no such table: %1").arg(c.table)))
            << printed.at(0).toStdString();
    }
}

TEST(DbPerformance, PerResourceRowsOfTheThreeRequirementKinds)
{
    check_family(
        Family<Pef_Saf_Resource>{"pef_saf_res_requirement", DB_Saf_Pef_Requirement::insert_to_db,
                                 DB_Saf_Pef_Requirement::update, DB_Saf_Pef_Requirement::delete_,
                                 DB_Saf_Pef_Requirement::select_by_requirement,
                                 DB_Saf_Pef_Requirement::select_by_requirement_without_connection,
                                 [](const Pef_Saf_Resource& r) { return r.id_saf_requirement; }});
    check_family(
        Family<Pef_Sec_Resource>{"pef_sec_res_requirement", DB_Sec_Pef_Requirement::insert_to_db,
                                 DB_Sec_Pef_Requirement::update, DB_Sec_Pef_Requirement::delete_,
                                 DB_Sec_Pef_Requirement::select_by_requirement,
                                 DB_Sec_Pef_Requirement::select_by_requirement_without_connection,
                                 [](const Pef_Sec_Resource& r) { return r.id_sec_requirement; }});
    check_family(
        Family<Pef_Bus_Resource>{"pef_bus_res_requirement", DB_Bus_Pef_Requirement::insert_to_db,
                                 DB_Bus_Pef_Requirement::update, DB_Bus_Pef_Requirement::delete_,
                                 DB_Bus_Pef_Requirement::select_by_requirement,
                                 DB_Bus_Pef_Requirement::select_by_requirement_without_connection,
                                 [](const Pef_Bus_Resource& r) { return r.id_bus_requirement; }});
}

TEST(DbPerformance, SecurityRequirementsOfAControllerByPriority)
{
    DatabaseWorkdir dir;
    const Controllers k;
    const int c_src = k.recommend(k.ax, k.a, DB_ID_HIGH, "Encrypt;Sign");  // A as source
    const int c_dst = k.recommend(k.sa, k.a, DB_ID_HIGH);                  // A as destination
    const int c_low = k.recommend(k.sa, k.a, DB_ID_LOW);
    const int l_ax = k.recommend(k.ax, -1, DB_ID_HIGH);
    const int l_ab = k.recommend(k.ab, -1, DB_ID_HIGH);  // between two controllers
    const int l_bx = k.recommend(k.bx, -1, DB_ID_HIGH);
    k.recommend(k.doomed, k.a, DB_ID_HIGH);
    k.recommend(k.doomed, -1, DB_ID_HIGH);
    k.recommend(k.ax, k.x, DB_ID_HIGH);  // about the actuator
    RawDb::exec(QString("DELETE FROM components_links WHERE id = %1").arg(k.doomed));

    struct Case {
        const char* name;
        int controller;
        int priority;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"A high", k.a, DB_ID_HIGH, {c_src, c_dst, l_ax, l_ab}},
        {"A low", k.a, DB_ID_LOW, {c_low}},
        {"A medium", k.a, DB_ID_MEDIUM, {}},
        {"B high", k.b, DB_ID_HIGH, {l_ab, l_bx}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ids_of(DB_Sec_Pef_Requirement::select_by_controller(c.controller, c.priority)),
                  c.ids);
    }

    const auto read = DB_Sec_Pef_Requirement::select_by_controller(k.a, DB_ID_HIGH);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read.at(0).name_comp_link, "Ctrl A");
    EXPECT_EQ(read.at(0).id_component, std::optional<int>(k.a));
    EXPECT_TRUE(read.at(0).is_component);
    EXPECT_TRUE(read.at(0).list_of_controls.empty());  // the control text is not read here
    EXPECT_EQ(read.at(0).name_priority, "High");
    EXPECT_EQ(read.at(0).name_dfd, "Process");
    EXPECT_EQ(read.at(0).name_stride, "Spoofing");
    EXPECT_EQ(read.at(2).name_comp_link, "Ctrl A -> Valve X");
    EXPECT_FALSE(read.at(2).id_component.has_value());
    EXPECT_FALSE(read.at(2).is_component);
    EXPECT_EQ(read.at(3).name_comp_link, "Ctrl A -> Ctrl B");
    for (const Stride_Requirement& r : read) {
        EXPECT_FALSE(r.is_imported);
        EXPECT_TRUE(r.list_res.empty());
    }
}

TEST(DbPerformance, SecurityRequirementsOfAControllerOnOneResource)
{
    DatabaseWorkdir dir;
    const Controllers k;
    const int c_src = k.recommend(k.ax, k.a, DB_ID_HIGH);
    const int c_dst = k.recommend(k.sa, k.a, DB_ID_MEDIUM);
    const int c_low = k.recommend(k.sa, k.a, DB_ID_LOW);
    const int l_ax = k.recommend(k.ax, -1, DB_ID_HIGH);
    const int l_ab = k.recommend(k.ab, -1, DB_ID_HIGH);
    const int c_x = k.recommend(k.ax, k.x, DB_ID_HIGH);
    using DB_Sec_Pef_Requirement::insert_to_db;
    const int m1 = *insert_to_db("m1", c_src, DB_ID_MEMORY, k.project, k.a);
    const int m2 = *insert_to_db("m2", c_src, DB_ID_MEMORY, k.project, k.a);
    insert_to_db("p1", c_src, DB_ID_PROCESSOR, k.project, k.a);
    const int m3 = *insert_to_db("m3", c_dst, DB_ID_MEMORY, k.project, k.a);
    const int m4 = *insert_to_db("m4", c_low, DB_ID_MEMORY, k.project, k.a);
    const int m5 = *insert_to_db("m5", l_ab, DB_ID_MEMORY, k.project, k.a);
    const int s1 = *insert_to_db("s1", l_ax, DB_ID_STORAGE, k.project, k.a);
    insert_to_db("x", c_x, DB_ID_MEMORY, k.project, k.a);

    using Listed = std::vector<std::pair<int, std::vector<int>>>;
    struct Case {
        const char* name;
        int controller;
        int resource;
        Listed expected;
    };
    const Case cases[] = {
        // A recommendation made for A as the source of its own flow is kept.
        {"A memory",
         k.a,
         DB_ID_MEMORY,
         {{c_src, {m1, m2}}, {c_dst, {m3}}, {c_low, {m4}}, {l_ab, {m5}}}},
        {"B memory", k.b, DB_ID_MEMORY, {{l_ab, {m5}}}},
        {"A storage", k.a, DB_ID_STORAGE, {{l_ax, {s1}}}},
        {"A application", k.a, DB_ID_APPLICATION, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listed read;
        for (const Stride_Requirement& r :
             DB_Sec_Pef_Requirement::select_by_controller_resource(c.controller, c.resource)) {
            std::vector<int> rows;
            for (const Pef_Sec_Resource& row : r.list_res) {
                EXPECT_EQ(row.id_resource, c.resource);
                rows.push_back(row.id);
            }
            read.emplace_back(r.id, rows);
        }
        EXPECT_EQ(read, c.expected);
    }

    RawDb::exec("DROP TABLE pef_resource");
    EXPECT_THROW(DB_Sec_Pef_Requirement::select_by_controller_resource(k.a, DB_ID_MEMORY),
                 DB::Error);
}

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
    insert_to_db("Other controller", "", b, p, "");
    insert_to_db("Other project", "", a, q, "");
    insert_to_db("Controller gone", "", gone, p, "");
    RawDb::exec(QString("DELETE FROM components WHERE id = %1").arg(gone));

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
    EXPECT_TRUE(
        DB_Bus_Requirement::load_business_requirement_by_resource(a, q, DB_ID_MEMORY).empty());

    EXPECT_EQ(DB_Bus_Requirement::update(r1, "Cheaper", "", "faster"), 0);
    DB_Bus_Requirement::delete_(r3);
    EXPECT_EQ(RawDb::rows(QString("SELECT id, requirement, mechanism, performance_req "
                                  "FROM bus_requirement WHERE id IN (%1, %2)")
                              .arg(r1)
                              .arg(r3)),
              QStringList{QString("%1|Cheaper||faster").arg(r1)});
    EXPECT_EQ(RawDb::rows("SELECT requirement FROM pef_bus_res_requirement ORDER BY id"),
              (QStringList{"m1", "m2", "s"}));

    RawDb::exec("DROP TABLE pef_resource");
    EXPECT_THROW(DB_Bus_Requirement::load_business_requirement_by_resource(a, p, DB_ID_MEMORY),
                 DB::Error);
}

TEST(DbPerformance, ControllerLevelRequirementsOfEveryProjectAndResource)
{
    DatabaseWorkdir dir;
    const int p = Fixture::project();
    const int q = Fixture::project("Q");
    const int a = Fixture::component(p, DB_ID_CONTROLLER, "Ctrl A");
    const int b = Fixture::component(p, DB_ID_CONTROLLER, "Ctrl B");
    using DB_Pef_Res_Requirement::insert_to_db;
    const int r1 = *insert_to_db("fast", DB_ID_PROCESSOR, p, a);
    const int r2 = *insert_to_db("small", DB_ID_MEMORY, q, a);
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

    EXPECT_EQ(DB_Pef_Res_Requirement::update(r1, "faster"), 0);
    DB_Pef_Res_Requirement::delete_(r3);
    QStringList texts;
    for (const Pef_Req_Resource& r : DB_Pef_Res_Requirement::select_by_controller(a))
        texts << r.requirement;
    EXPECT_EQ(texts, (QStringList{"faster", "small"}));
}

TEST(DbPerformance, HostileTextsStoredAndReadUnchanged)
{
    DatabaseWorkdir dir;
    const int p = Fixture::project();
    const int a = Fixture::component(p, DB_ID_CONTROLLER, "Ctrl A");
    const QString texts[] = {
        QStringLiteral("'); DROP TABLE bus_requirement; --"),
        QStringLiteral("\"quoted\"\n\t'single' %1 ?"),
        QString::fromUtf8("Ωμέγα — 安全 — ضبط"),
        QString(10000, QChar(0x4E2D)),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(30).toStdString());
        const int id = *DB_Bus_Requirement::insert_to_db(text, text, a, p, text);
        const int row = *DB_Bus_Pef_Requirement::insert_to_db(text, id, DB_ID_MEMORY, p, a);
        const auto read =
            DB_Bus_Requirement::load_business_requirement_by_resource(a, p, DB_ID_MEMORY);
        ASSERT_FALSE(read.empty());
        EXPECT_EQ(read.back().id, id);
        EXPECT_EQ(read.back().requirement, text);
        EXPECT_EQ(read.back().mechanism, text);
        EXPECT_EQ(read.back().performance_req, text);
        ASSERT_EQ(read.back().list_res.size(), 1u);
        EXPECT_EQ(read.back().list_res.at(0).id, row);
        EXPECT_EQ(read.back().list_res.at(0).requirement, text);
    }
}

// A requirement counts as having rows for a resource by every row of its own,
// also one whose component is gone; such a row is not in its list.
TEST(DbPerformance, RequirementWhoseRowsLostTheirComponentIsListedWithoutThem)
{
    DatabaseWorkdir dir;
    const int p = Fixture::project();
    const int a = Fixture::component(p, DB_ID_CONTROLLER, "Ctrl A");
    const int helper = Fixture::component(p, DB_ID_ACTUATOR, "Helper");
    const int r1 = *DB_Bus_Requirement::insert_to_db("Kept", "", a, p, "");
    const int r2 = *DB_Bus_Requirement::insert_to_db("Orphan rows only", "", a, p, "");
    const int r3 = *DB_Bus_Requirement::insert_to_db("No rows", "", a, p, "");
    const int m1 = *DB_Bus_Pef_Requirement::insert_to_db("m1", r1, DB_ID_MEMORY, p, a);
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
    EXPECT_EQ(read, (Listed{{r1, {m1}}, {r2, {}}}));
}
