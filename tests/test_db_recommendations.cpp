// Step-4 recommendations: the white-space collapse of cause and
// recommendation, the reads with their joins and filters, the per-resource
// read and the delete with its per-resource rows.
#include "Constant.h"
#include "Database/DB.h"
#include "Database/performance/DB_Saf_Pef_Requirement.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/safety/DB_UCA.h"
#include "support/Fixture.h"
#include "support/RawDb.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

namespace {

QString u(char16_t c)
{
    return QString(QChar(c));
}

Loss_Scenario_Req record(int controller, int uca, int project, int cause, int src, int dst,
                         const QString& requirement = "Check", const QString& text = "Cause",
                         const QString& mechanism = "", const QString& classification = "")
{
    return Loss_Scenario_Req(0, controller, uca, project, cause, src, dst, requirement, text,
                             mechanism, "", "", "", "", classification);
}

std::vector<int> ids_of(const std::vector<Loss_Scenario_Req>& list)
{
    std::vector<int> ids;
    for (const Loss_Scenario_Req& r : list)
        ids.push_back(r.id);
    return ids;
}

int uca(int controller, int type)
{
    const int action = Fixture::action(controller, "Act", 1);
    return DB_UCA::insert(controller, type, action, {}, {}, Constant::UCA_RULE, true);
}

}  // namespace

TEST(DbRecommendations, CauseAndRecommendationAreStoredWhiteSpaceCollapsed)
{
    struct Case {
        const char* name;
        QString typed;
        QString stored;
    };
    const Case cases[] = {
        {"three indented lines", "  first line\n    second\tline\r\n\t  third  ",
         "first line second line third"},
        {"no-break space", "a" + u(0x00A0) + u(0x00A0) + "b", "a b"},
        {"ideographic space", QString::fromUtf8("安全") + u(0x3000) + QString::fromUtf8("規則"),
         QString::fromUtf8("安全 規則")},
        {"unit separator", "a" + u(0x001F) + "b", "a b"},
        {"file separator and next line", u(0x001C) + "a" + u(0x0085) + "b", "a b"},
        {"line and paragraph separators", "a" + u(0x2028) + u(0x2029) + "b", "a b"},
        {"vertical tab and form feed", "a\v\fb", "a b"},
        {"zero-width space stays", "a" + u(0x200B) + "b", "a" + u(0x200B) + "b"},
        {"zero-width no-break space stays", "a" + u(0xFEFF) + "b", "a" + u(0xFEFF) + "b"},
        {"blanks only", " \t\n  ", ""},
    };
    DatabaseWorkdir dir;
    const int project = Fixture::project();
    const int c = Fixture::component(project, Constant::DB_ID_CONTROLLER, "Ctrl");
    const int id_uca = uca(c, 4);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const int id =
            DB_Loss_Scenario_Req::insert(record(c, id_uca, project, c, c, c, k.typed, k.typed));
        ASSERT_GT(id, 0);
        const auto read =
            DB_Loss_Scenario_Req::select_all_requirements_by_project_uca(project, id_uca);
        ASSERT_FALSE(read.empty());
        EXPECT_EQ(read.back().id, id);
        EXPECT_EQ(read.back().cause, k.stored);
        EXPECT_EQ(read.back().requirement, k.stored);

        // The update collapses the same way.
        DB_Loss_Scenario_Req::update(id, "x " + k.typed, k.typed + " y", "", "");
        EXPECT_EQ(RawDb::rows(QString("SELECT cause, requirement FROM saf_loss_scenario_req "
                                      "WHERE id = %1")
                                  .arg(id)),
                  QStringList{(k.stored.isEmpty() ? "x" : "x " + k.stored) + "|" +
                              (k.stored.isEmpty() ? "y" : k.stored + " y")});
    }
}

TEST(DbRecommendations, EveryUnicodeWhiteSpaceCharacterSeparates)
{
    const char16_t white[] = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x1C,   0x1D,   0x1E,
                              0x1F,   0x20,   0x85,   0xA0,   0x1680, 0x2000, 0x2001, 0x2002,
                              0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A,
                              0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    for (char16_t c : white) {
        SCOPED_TRACE(QString::number(c, 16).toStdString());
        EXPECT_EQ(DB_Loss_Scenario_Req::collapse_white_space(u(c) + "x" + u(c) + u(c) + "y" + u(c)),
                  "x y");
    }
    // Format and joiner characters are not white space.
    const char16_t kept[] = {0x200B, 0x200C, 0x200D, 0x2060, 0x180E, 0xFEFF, 0x00AD};
    for (char16_t c : kept) {
        SCOPED_TRACE(QString::number(c, 16).toStdString());
        EXPECT_EQ(DB_Loss_Scenario_Req::collapse_white_space("x" + u(c) + "y"), "x" + u(c) + "y");
    }
}

TEST(DbRecommendations, MechanismClassificationAndPerformanceTextsStayAsPassed)
{
    DatabaseWorkdir dir;
    const int project = Fixture::project();
    const int c = Fixture::component(project, Constant::DB_ID_CONTROLLER, "Ctrl");
    const int id_uca = uca(c, 4);
    const QString mechanism = "  line one\n\tline two  ";
    const int id = DB_Loss_Scenario_Req::insert(
        record(c, id_uca, project, c, c, c, "R", "C", mechanism, "Control path"));
    EXPECT_EQ(RawDb::rows("SELECT mechanism, classification, performance_req, id_priority "
                          "FROM saf_loss_scenario_req"),
              QStringList{mechanism + "|Control path||1"});

    EXPECT_EQ(DB_Loss_Scenario_Req::update(id, "C", "R", "m\n m", "  perf\n req "), 0);
    const auto read = DB_Loss_Scenario_Req::select_all(project);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.at(0).mechanism, "m\n m");
    EXPECT_EQ(read.at(0).performance_req, "  perf\n req ");
    EXPECT_EQ(read.at(0).classification, "Control path");
}

TEST(DbRecommendations, ReadsJoinFilterAndKeepCreationOrder)
{
    DatabaseWorkdir dir;
    const int p = Fixture::project();
    const int q = Fixture::project("Q");
    const int c = Fixture::component(p, Constant::DB_ID_CONTROLLER, "Ctrl");
    const int c2 = Fixture::component(p, Constant::DB_ID_CONTROLLER, "Other ctrl");
    const int a = Fixture::component(p, Constant::DB_ID_ACTUATOR, "Valve");
    const int s = Fixture::component(p, Constant::DB_ID_SENSOR, "Gauge");
    const int e = Fixture::component(p, Constant::DB_ID_EXT_INFORMATION, "Grid", 0, 1);
    const int x = Fixture::component(p, Constant::DB_ID_ACTUATOR, "Doomed");
    const int np = uca(c, Constant::DB_ID_UT_NP);
    const int ptl = uca(c, Constant::DB_ID_UT_PTL);
    const int lost = uca(c, Constant::DB_ID_UT_NP);

    using DB_Loss_Scenario_Req::insert;
    const int r1 =
        insert(record(c, np, p, c, c, a, "R1", "C1", "M1", "Unsafe controller behavior"));
    const int r2 = insert(record(c, ptl, p, s, a, s));
    const int r3 = insert(record(c, np, p, c, e, c));    // external source
    const int r4 = insert(record(c, np, p, e, c, a));    // external cause only
    const int r5 = insert(record(c, np, p, c, c, x));    // destination deleted below
    const int r6 = insert(record(c, np, q, c, c, a));    // other project
    const int r7 = insert(record(c, lost, p, c, c, a));  // its UCA deleted below
    const int r8 = insert(record(c2, ptl, p, c2, c2, a));
    RawDb::exec(QString("DELETE FROM components WHERE id = %1").arg(x));
    RawDb::exec(QString("DELETE FROM saf_uca WHERE id = %1").arg(lost));

    using namespace DB_Loss_Scenario_Req;
    struct Case {
        const char* name;
        std::vector<Loss_Scenario_Req> read;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"project and UCA", select_all_requirements_by_project_uca(p, np), {r1, r3, r4}},
        {"controller, type 4", select_requirements_by_controller_uca(c, 4), {r1, r3, r4, r6}},
        {"controller, type 3", select_requirements_by_controller_uca(c, 3), {r2}},
        {"controller, type 6", select_requirements_by_controller_uca(c, 6), {}},
        {"report", select_all(p), {r1, r2, r4, r7, r8}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(ids_of(k.read), k.ids);
    }
    EXPECT_EQ(select_id_requirement_by_uca(np), (std::vector<int>{r1, r3, r4, r5, r6}));
    EXPECT_TRUE(select_id_requirement_by_uca(lost + 100).empty());

    const std::vector<Loss_Scenario_Req> report = select_all(p);
    const Loss_Scenario_Req& first = report.at(0);
    EXPECT_EQ(first.id_controller, c);
    EXPECT_EQ(first.id_uca, np);
    EXPECT_EQ(first.id_project, p);
    EXPECT_EQ(first.id_comp_cause, c);
    EXPECT_EQ(first.id_comp_src, c);
    EXPECT_EQ(first.id_comp_dst, a);
    EXPECT_EQ(first.requirement, "R1");
    EXPECT_EQ(first.cause, "C1");
    EXPECT_EQ(first.mechanism, "M1");
    EXPECT_EQ(first.name_src, "Ctrl");
    EXPECT_EQ(first.name_dst, "Valve");
    EXPECT_EQ(first.name_cause, "Ctrl");
    EXPECT_EQ(first.performance_req, "");
    EXPECT_EQ(first.classification, "Unsafe controller behavior");
    EXPECT_TRUE(first.list_res.empty());
    EXPECT_EQ(report.at(1).name_cause, "Gauge");
}

TEST(DbRecommendations, PerResourceReadAttachesOnlyThatResourcesRows)
{
    DatabaseWorkdir dir;
    const int p = Fixture::project();
    const int c = Fixture::component(p, Constant::DB_ID_CONTROLLER, "Ctrl");
    const int c2 = Fixture::component(p, Constant::DB_ID_CONTROLLER, "Other ctrl");
    const int np = uca(c, Constant::DB_ID_UT_NP);
    const int ptl = uca(c, Constant::DB_ID_UT_PTL);
    using DB_Loss_Scenario_Req::insert;
    const int r1 = insert(record(c, np, p, c, c, c));
    const int r2 = insert(record(c, ptl, p, c, c, c));
    insert(record(c, np, p, c, c, c));  // no resource rows
    const int r4 = insert(record(c, np, p, c, c, c));
    const int foreign = insert(record(c2, np, p, c2, c2, c2));

    using namespace Constant;
    using DB_Saf_Pef_Requirement::insert_to_db;
    const int m1 = *insert_to_db("fast memory", r1, DB_ID_MEMORY, p, c);
    const int pr = *insert_to_db("two cores", r1, DB_ID_PROCESSOR, p, c);
    const int m2 = *insert_to_db("more memory", r1, DB_ID_MEMORY, p, c);
    const int m3 = *insert_to_db("cache", r2, DB_ID_MEMORY, p, c);
    insert_to_db("foreign", foreign, DB_ID_MEMORY, p, c2);
    // Counted without joins: a row whose component is gone keeps the
    // recommendation listed, with nothing attached.
    insert_to_db("orphan", r4, DB_ID_STORAGE, p, 999);

    using Listed = std::vector<std::pair<int, std::vector<int>>>;  // recommendation, its rows
    struct Case {
        const char* name;
        int resource;
        Listed expected;
    };
    const Case cases[] = {
        {"memory", DB_ID_MEMORY, {{r1, {m1, m2}}, {r2, {m3}}}},
        {"processor", DB_ID_PROCESSOR, {{r1, {pr}}}},
        {"storage", DB_ID_STORAGE, {{r4, {}}}},
        {"application", DB_ID_APPLICATION, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Listed read;
        for (const Loss_Scenario_Req& r :
             DB_Loss_Scenario_Req::select_requirements_by_controller_resource(c, k.resource)) {
            std::vector<int> rows;
            for (const Pef_Saf_Resource& row : r.list_res)
                rows.push_back(row.id);
            read.emplace_back(r.id, rows);
        }
        EXPECT_EQ(read, k.expected);
    }

    const auto memory =
        DB_Loss_Scenario_Req::select_requirements_by_controller_resource(c, DB_ID_MEMORY);
    const Pef_Saf_Resource& row = memory.at(0).list_res.at(1);
    EXPECT_EQ(row.requirement, "more memory");
    EXPECT_EQ(row.id_saf_requirement, r1);
    EXPECT_EQ(row.id_component, c);
    EXPECT_EQ(row.id_resource, DB_ID_MEMORY);
    EXPECT_EQ(row.id_project, p);
    EXPECT_EQ(row.comp_name, "Ctrl");
    EXPECT_EQ(row.res_name, "Memory");

    // A failing row read is an error of the whole read, not a shorter list.
    RawDb::exec("DROP TABLE pef_resource");
    EXPECT_THROW(DB_Loss_Scenario_Req::select_requirements_by_controller_resource(c, DB_ID_MEMORY),
                 DB::Error);
}

TEST(DbRecommendations, DeleteByIdTakesItsResourceRowsWithIt)
{
    DatabaseWorkdir dir;
    const int p = Fixture::project();
    const int c = Fixture::component(p, Constant::DB_ID_CONTROLLER, "Ctrl");
    const int np = uca(c, Constant::DB_ID_UT_NP);
    const int gone = DB_Loss_Scenario_Req::insert(record(c, np, p, c, c, c));
    const int kept = DB_Loss_Scenario_Req::insert(record(c, np, p, c, c, c));
    DB_Saf_Pef_Requirement::insert_to_db("a", gone, Constant::DB_ID_MEMORY, p, c);
    DB_Saf_Pef_Requirement::insert_to_db("b", gone, Constant::DB_ID_STORAGE, p, c);
    DB_Saf_Pef_Requirement::insert_to_db("c", kept, Constant::DB_ID_MEMORY, p, c);

    DB_Loss_Scenario_Req::delete_by_id(gone);
    EXPECT_EQ(RawDb::rows("SELECT id FROM saf_loss_scenario_req"),
              QStringList{QString::number(kept)});
    EXPECT_EQ(RawDb::rows("SELECT requirement, id_saf_requirement FROM pef_saf_res_requirement"),
              QStringList{"c|" + QString::number(kept)});

    // Ids never come back, so left-over rows never attach to a new one.
    EXPECT_GT(DB_Loss_Scenario_Req::insert(record(c, np, p, c, c, c)), kept);
}

TEST(DbRecommendations, HostileTextsStoredAndReadUnchanged)
{
    DatabaseWorkdir dir;
    const int p = Fixture::project();
    const int c = Fixture::component(p, Constant::DB_ID_CONTROLLER, "Ctrl");
    const int np = uca(c, Constant::DB_ID_UT_NP);
    const QString texts[] = {
        QStringLiteral("'); DROP TABLE saf_loss_scenario_req; --"),
        QStringLiteral("\"quoted\" and 'single' %s %n ?"),
        QString::fromUtf8("Ωμέγα — 安全 — ضبط"),
        QString(10000, QChar(0x4E2D)),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(30).toStdString());
        const int id =
            DB_Loss_Scenario_Req::insert(record(c, np, p, c, c, c, text, text, text, text));
        const auto read = DB_Loss_Scenario_Req::select_all_requirements_by_project_uca(p, np);
        ASSERT_FALSE(read.empty());
        const Loss_Scenario_Req& r = read.back();
        EXPECT_EQ(r.id, id);
        EXPECT_EQ(r.requirement, text);
        EXPECT_EQ(r.cause, text);
        EXPECT_EQ(r.mechanism, text);
        EXPECT_EQ(r.classification, text);
    }
}
