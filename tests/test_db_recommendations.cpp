// Step-4 recommendations: the white-space collapse of cause and
// recommendation, the reads with their joins and filters, the per-resource
// read and the delete with its per-resource rows.
#include "Constant.h"
#include "Database/DB.h"
#include "Database/performance/DB_Saf_Pef_Requirement.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/safety/DB_UCA.h"
#include "support/Fixture.h"
#include "support/HostileTexts.h"
#include "support/RawDb.h"
#include "support/Rows.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

namespace {

// Builds a one-character string from a UTF-16 code unit, so the cases can name characters by their
// number.
QString u(char16_t c)
{
    return QString(QChar(c));
}

// Fills the cause, source and destination component ids from the arguments and leaves the other
// four text fields empty; requirement and cause default to "Check" and "Cause".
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

// Each call adds a new action "Act" to the controller and a UCA of the given type for it, and
// returns the UCA's id.
int uca(int controller, int type)
{
    const int action = Fixture::action(controller, "Act", 1);
    return DB_UCA::insert(controller, type, action, {}, {}, Constant::UCA_RULE, true);
}

}  // namespace

// typed is what goes through insert and update; stored is what the row must then hold.
struct Collapse {
    const char* name;
    QString typed;
    QString stored;
};

// Each run of white space, including line breaks, tabs, no-break, ideographic and separator
// characters, becomes one space and the ends are trimmed; zero-width space and zero-width no-break
// space are not white space and stay. Blanks only are stored as an empty text.
const Collapse kCollapses[] = {
    {"ThreeIndentedLines", "  first line\n    second\tline\r\n\t  third  ",
     "first line second line third"},
    {"NoBreakSpace", "a" + u(0x00A0) + u(0x00A0) + "b", "a b"},
    {"IdeographicSpace", QString::fromUtf8("安全") + u(0x3000) + QString::fromUtf8("規則"),
     QString::fromUtf8("安全 規則")},
    {"UnitSeparator", "a" + u(0x001F) + "b", "a b"},
    {"FileSeparatorAndNextLine", u(0x001C) + "a" + u(0x0085) + "b", "a b"},
    {"LineAndParagraphSeparators", "a" + u(0x2028) + u(0x2029) + "b", "a b"},
    {"VerticalTabAndFormFeed", "a\v\fb", "a b"},
    {"ZeroWidthSpaceStays", "a" + u(0x200B) + "b", "a" + u(0x200B) + "b"},
    {"ZeroWidthNoBreakSpaceStays", "a" + u(0xFEFF) + "b", "a" + u(0xFEFF) + "b"},
    {"BlanksOnly", " \t\n  ", ""},
};

class StoredWhiteSpaceCollapsed : public ::testing::TestWithParam<Collapse> {};

TEST_P(StoredWhiteSpaceCollapsed, CauseAndRecommendation)
{
    const Collapse& k = GetParam();
    DatabaseWorkdir dir;
    const int project = Fixture::project();
    const int c = Fixture::component(project, Constant::DB_ID_CONTROLLER, "Ctrl");
    const int id_uca = uca(c, 4);
    const int id =
        DB_Loss_Scenario_Req::insert(record(c, id_uca, project, c, c, c, k.typed, k.typed));
    ASSERT_GT(id, 0);
    // The new recommendation is the last one in the read, as reads keep creation order.
    const auto read = DB_Loss_Scenario_Req::select_all_requirements_by_project_uca(project, id_uca);
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.back().id, id);
    EXPECT_EQ(read.back().cause, k.stored);
    EXPECT_EQ(read.back().requirement, k.stored);

    // The update collapses the same way.
    DB_Loss_Scenario_Req::update(id, "x " + k.typed, k.typed + " y", "", "");
    // The update adds "x " in front of the cause and " y" after the requirement; for BlanksOnly
    // the blanks collapse away, giving "x" and "y", hence the isEmpty branches.
    EXPECT_EQ(RawDb::rows(QString("SELECT cause, requirement FROM saf_loss_scenario_req "
                                  "WHERE id = %1")
                              .arg(id)),
              QStringList{(k.stored.isEmpty() ? "x" : "x " + k.stored) + "|" +
                          (k.stored.isEmpty() ? "y" : k.stored + " y")});
}

INSTANTIATE_TEST_SUITE_P(DbRecommendations, StoredWhiteSpaceCollapsed,
                         ::testing::ValuesIn(kCollapses), ByName());

// Names a case after its code point in four upper-case hex digits, so 0x85 becomes U0085 and
// 0x200A becomes U200A.
std::string code_point(const ::testing::TestParamInfo<char16_t>& info)
{
    return QString("U%1").arg(int(info.param), 4, 16, QChar('0')).toUpper().toStdString();
}

class WhiteSpaceCharacter : public ::testing::TestWithParam<char16_t> {};

TEST_P(WhiteSpaceCharacter, Separates)
{
    const QString c = u(GetParam());
    // c at both ends is trimmed and the doubled c between x and y becomes one space.
    EXPECT_EQ(DB_Loss_Scenario_Req::collapse_white_space(c + "x" + c + c + "y" + c), "x y");
}

INSTANTIATE_TEST_SUITE_P(DbRecommendations, WhiteSpaceCharacter,
                         ::testing::Values(0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x1C, 0x1D, 0x1E, 0x1F,
                                           0x20, 0x85, 0xA0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003,
                                           0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A,
                                           0x2028, 0x2029, 0x202F, 0x205F, 0x3000),
                         code_point);

// Format and joiner characters are not white space.
class FormatCharacter : public ::testing::TestWithParam<char16_t> {};

TEST_P(FormatCharacter, IsKept)
{
    const QString c = u(GetParam());
    // With no white space around it, c must stay between x and y.
    EXPECT_EQ(DB_Loss_Scenario_Req::collapse_white_space("x" + c + "y"), "x" + c + "y");
}

INSTANTIATE_TEST_SUITE_P(DbRecommendations, FormatCharacter,
                         ::testing::Values(0x200B, 0x200C, 0x200D, 0x2060, 0x180E, 0xFEFF, 0x00AD),
                         code_point);

TEST(DbRecommendations, MechanismClassificationAndPerformanceTextsStayAsPassed)
{
    DatabaseWorkdir dir;
    const int project = Fixture::project();
    const int c = Fixture::component(project, Constant::DB_ID_CONTROLLER, "Ctrl");
    const int id_uca = uca(c, 4);
    // Indentation, tab and line break in the mechanism must be stored as passed, not collapsed.
    const QString mechanism = "  line one\n\tline two  ";
    const int id = DB_Loss_Scenario_Req::insert(
        record(c, id_uca, project, c, c, c, "R", "C", mechanism, "Control path"));
    // After the insert the row holds id_priority 1 and an empty performance_req, although record
    // passes neither.
    EXPECT_EQ(RawDb::rows("SELECT mechanism, classification, performance_req, id_priority "
                          "FROM saf_loss_scenario_req"),
              QStringList{mechanism + "|Control path||1"});

    // The cause and the requirement are collapsed, while the mechanism and the performance text
    // are stored exactly as passed; the update returns 0 here.
    EXPECT_EQ(DB_Loss_Scenario_Req::update(id, "C", "R", "m\n m", "  perf\n req "), 0);
    const auto read = DB_Loss_Scenario_Req::select_all(project);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.at(0).mechanism, "m\n m");
    EXPECT_EQ(read.at(0).performance_req, "  perf\n req ");
    EXPECT_EQ(read.at(0).classification, "Control path");
}

namespace {

// Recommendations of two controllers; some point at an external component, a
// deleted destination, another project or a deleted UCA.
struct ReadSet {
    // Members are initialized in order, so every recommendation is inserted before the constructor
    // body deletes component x and UCA lost; r5 and r7 then point at rows that are gone.
    DatabaseWorkdir dir;
    int p = Fixture::project();
    int q = Fixture::project("Q");
    int c = Fixture::component(p, Constant::DB_ID_CONTROLLER, "Ctrl");
    int c2 = Fixture::component(p, Constant::DB_ID_CONTROLLER, "Other ctrl");
    int a = Fixture::component(p, Constant::DB_ID_ACTUATOR, "Valve");
    int s = Fixture::component(p, Constant::DB_ID_SENSOR, "Gauge");
    int e = Fixture::component(p, Constant::DB_ID_EXT_INFORMATION, "Grid", 0, 1);
    int x = Fixture::component(p, Constant::DB_ID_ACTUATOR, "Doomed");
    int np = uca(c, Constant::DB_ID_UT_NP);
    int ptl = uca(c, Constant::DB_ID_UT_PTL);
    int lost = uca(c, Constant::DB_ID_UT_NP);
    int r1 = DB_Loss_Scenario_Req::insert(
        record(c, np, p, c, c, a, "R1", "C1", "M1", "Unsafe controller behavior"));
    int r2 = DB_Loss_Scenario_Req::insert(record(c, ptl, p, s, a, s));
    int r3 = DB_Loss_Scenario_Req::insert(record(c, np, p, c, e, c));    // external source
    int r4 = DB_Loss_Scenario_Req::insert(record(c, np, p, e, c, a));    // external cause only
    int r5 = DB_Loss_Scenario_Req::insert(record(c, np, p, c, c, x));    // destination deleted
    int r6 = DB_Loss_Scenario_Req::insert(record(c, np, q, c, c, a));    // other project
    int r7 = DB_Loss_Scenario_Req::insert(record(c, lost, p, c, c, a));  // its UCA deleted
    int r8 = DB_Loss_Scenario_Req::insert(record(c2, ptl, p, c2, c2, a));

    ReadSet()
    {
        RawDb::exec(QString("DELETE FROM components WHERE id = %1").arg(x));
        RawDb::exec(QString("DELETE FROM saf_uca WHERE id = %1").arg(lost));
    }
};

struct FilteredRead {
    const char* name;
    std::function<std::vector<Loss_Scenario_Req>(const ReadSet&)> read;
    std::function<std::vector<int>(const ReadSet&)> ids;
};

using namespace DB_Loss_Scenario_Req;
// ProjectAndUca drops r5 (destination gone) and r6 (other project) but keeps r3 with its external
// source. By controller, type 4 gives the np rows of both projects except r5 and r7, type 3 gives
// the ptl row r2 and type 6 gives none. The report for p keeps r7, whose UCA is gone, and r8 of
// the other controller, but drops r3 and r5.
const FilteredRead kFilteredReads[] = {
    {"ProjectAndUca",
     [](const ReadSet& f) { return select_all_requirements_by_project_uca(f.p, f.np); },
     [](const ReadSet& f) {
         return std::vector<int>{f.r1, f.r3, f.r4};
     }},
    {"ControllerType4",
     [](const ReadSet& f) { return select_requirements_by_controller_uca(f.c, 4); },
     [](const ReadSet& f) {
         return std::vector<int>{f.r1, f.r3, f.r4, f.r6};
     }},
    {"ControllerType3",
     [](const ReadSet& f) { return select_requirements_by_controller_uca(f.c, 3); },
     [](const ReadSet& f) { return std::vector<int>{f.r2}; }},
    {"ControllerType6",
     [](const ReadSet& f) { return select_requirements_by_controller_uca(f.c, 6); },
     [](const ReadSet&) { return std::vector<int>{}; }},
    {"Report", [](const ReadSet& f) { return select_all(f.p); },
     [](const ReadSet& f) {
         return std::vector<int>{f.r1, f.r2, f.r4, f.r7, f.r8};
     }},
};

class FilteredReads : public ::testing::TestWithParam<FilteredRead> {};

}  // namespace

TEST_P(FilteredReads, JoinFilterAndKeepCreationOrder)
{
    // Each case builds its own ReadSet in a fresh workdir.
    const ReadSet f;
    EXPECT_EQ(ids_of(GetParam().read(f)), GetParam().ids(f));
}

INSTANTIATE_TEST_SUITE_P(DbRecommendations, FilteredReads, ::testing::ValuesIn(kFilteredReads),
                         ByName());

TEST(DbRecommendations, ReadsByUcaAndTheReportRecord)
{
    const ReadSet f;
    // The read by UCA applies no join or project filter: r5 and r6 are listed too. An id past lost
    // was never handed out, so nothing comes back.
    EXPECT_EQ(select_id_requirement_by_uca(f.np), (std::vector<int>{f.r1, f.r3, f.r4, f.r5, f.r6}));
    EXPECT_TRUE(select_id_requirement_by_uca(f.lost + 100).empty());

    const std::vector<Loss_Scenario_Req> report = select_all(f.p);
    // The report's first record is r1; its component names come from the cause, source and
    // destination components.
    const Loss_Scenario_Req& first = report.at(0);
    EXPECT_EQ(first.id_controller, f.c);
    EXPECT_EQ(first.id_uca, f.np);
    EXPECT_EQ(first.id_project, f.p);
    EXPECT_EQ(first.id_comp_cause, f.c);
    EXPECT_EQ(first.id_comp_src, f.c);
    EXPECT_EQ(first.id_comp_dst, f.a);
    EXPECT_EQ(first.requirement, "R1");
    EXPECT_EQ(first.cause, "C1");
    EXPECT_EQ(first.mechanism, "M1");
    EXPECT_EQ(first.name_src, "Ctrl");
    EXPECT_EQ(first.name_dst, "Valve");
    EXPECT_EQ(first.name_cause, "Ctrl");
    EXPECT_EQ(first.performance_req, "");
    EXPECT_EQ(first.classification, "Unsafe controller behavior");
    // The report attaches no resource rows.
    EXPECT_TRUE(first.list_res.empty());
    // The second record is r2, whose cause is the sensor.
    EXPECT_EQ(report.at(1).name_cause, "Gauge");
}

namespace {

// r3 has no resource rows, foreign belongs to controller c2, and orphan points at component 999,
// which no fixture created.
struct ResourceSet {
    DatabaseWorkdir dir;
    int p = Fixture::project();
    int c = Fixture::component(p, Constant::DB_ID_CONTROLLER, "Ctrl");
    int c2 = Fixture::component(p, Constant::DB_ID_CONTROLLER, "Other ctrl");
    int np = uca(c, Constant::DB_ID_UT_NP);
    int ptl = uca(c, Constant::DB_ID_UT_PTL);
    int r1 = DB_Loss_Scenario_Req::insert(record(c, np, p, c, c, c));
    int r2 = DB_Loss_Scenario_Req::insert(record(c, ptl, p, c, c, c));
    int r3 = DB_Loss_Scenario_Req::insert(record(c, np, p, c, c, c));  // no resource rows
    int r4 = DB_Loss_Scenario_Req::insert(record(c, np, p, c, c, c));
    int foreign = DB_Loss_Scenario_Req::insert(record(c2, np, p, c2, c2, c2));
    int m1 = row("fast memory", r1, Constant::DB_ID_MEMORY, c);
    int pr = row("two cores", r1, Constant::DB_ID_PROCESSOR, c);
    int m2 = row("more memory", r1, Constant::DB_ID_MEMORY, c);
    int m3 = row("cache", r2, Constant::DB_ID_MEMORY, c);
    int f1 = row("foreign", foreign, Constant::DB_ID_MEMORY, c2);
    // Counted without joins: a row whose component is gone keeps the
    // recommendation listed, with nothing attached.
    int orphan = row("orphan", r4, Constant::DB_ID_STORAGE, 999);

    // Dereferences the id that insert_to_db returns; p is declared above every default member
    // initializer that calls this.
    int row(const QString& text, int recommendation, int resource, int component) const
    {
        return *DB_Saf_Pef_Requirement::insert_to_db(text, recommendation, resource, p, component);
    }
};

using Listed = std::vector<std::pair<int, std::vector<int>>>;  // recommendation, its rows

struct ResourceRead {
    const char* name;
    int resource;
    std::function<Listed(const ResourceSet&)> expected;
};

// Memory lists r1 with m1 and m2 in insertion order and r2 with m3, leaving out c2's foreign row;
// a recommendation with no row of the asked resource, such as r3, is not listed.
const ResourceRead kResourceReads[] = {
    {"Memory", Constant::DB_ID_MEMORY,
     [](const ResourceSet& f) {
         return Listed{{f.r1, {f.m1, f.m2}}, {f.r2, {f.m3}}};
     }},
    {"Processor", Constant::DB_ID_PROCESSOR,
     [](const ResourceSet& f) {
         return Listed{{f.r1, {f.pr}}};
     }},
    {"Storage", Constant::DB_ID_STORAGE,
     [](const ResourceSet& f) {
         return Listed{{f.r4, {}}};
     }},
    {"Application", Constant::DB_ID_APPLICATION, [](const ResourceSet&) { return Listed{}; }},
};

class PerResourceRead : public ::testing::TestWithParam<ResourceRead> {};

}  // namespace

TEST_P(PerResourceRead, AttachesOnlyThatResourcesRows)
{
    const ResourceSet f;
    Listed read;
    for (const Loss_Scenario_Req& r :
         DB_Loss_Scenario_Req::select_requirements_by_controller_resource(f.c,
                                                                          GetParam().resource)) {
        // Row ids of each recommendation, in the order the read attaches them.
        std::vector<int> rows;
        for (const Pef_Saf_Resource& row : r.list_res)
            rows.push_back(row.id);
        read.emplace_back(r.id, rows);
    }
    EXPECT_EQ(read, GetParam().expected(f));
}

INSTANTIATE_TEST_SUITE_P(DbRecommendations, PerResourceRead, ::testing::ValuesIn(kResourceReads),
                         ByName());

TEST(DbRecommendations, PerResourceReadRowsAndItsErrors)
{
    const ResourceSet f;
    using namespace Constant;
    const auto memory =
        DB_Loss_Scenario_Req::select_requirements_by_controller_resource(f.c, DB_ID_MEMORY);
    // The second memory row of r1 is m2; comp_name and res_name are the component's and the
    // resource's names.
    const Pef_Saf_Resource& row = memory.at(0).list_res.at(1);
    EXPECT_EQ(row.requirement, "more memory");
    EXPECT_EQ(row.id_saf_requirement, f.r1);
    EXPECT_EQ(row.id_component, f.c);
    EXPECT_EQ(row.id_resource, DB_ID_MEMORY);
    EXPECT_EQ(row.id_project, f.p);
    EXPECT_EQ(row.comp_name, "Ctrl");
    EXPECT_EQ(row.res_name, "Memory");

    // A failing row read is an error of the whole read, not a shorter list.
    RawDb::exec("DROP TABLE pef_resource");
    // With pef_resource dropped, the read must throw DB::Error rather than return recommendations
    // without their rows.
    EXPECT_THROW(
        DB_Loss_Scenario_Req::select_requirements_by_controller_resource(f.c, DB_ID_MEMORY),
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
    // gone gets two rows of different resources and kept gets one, so the delete must take both of
    // gone's and spare kept's.
    DB_Saf_Pef_Requirement::insert_to_db("a", gone, Constant::DB_ID_MEMORY, p, c);
    DB_Saf_Pef_Requirement::insert_to_db("b", gone, Constant::DB_ID_STORAGE, p, c);
    DB_Saf_Pef_Requirement::insert_to_db("c", kept, Constant::DB_ID_MEMORY, p, c);

    // Removes the recommendation and its pef_saf_res_requirement rows; only kept's row "c"
    // remains.
    DB_Loss_Scenario_Req::delete_by_id(gone);
    EXPECT_EQ(RawDb::rows("SELECT id FROM saf_loss_scenario_req"),
              QStringList{QString::number(kept)});
    EXPECT_EQ(RawDb::rows("SELECT requirement, id_saf_requirement FROM pef_saf_res_requirement"),
              QStringList{"c|" + QString::number(kept)});

    // Ids never come back, so left-over rows never attach to a new one.
    EXPECT_GT(DB_Loss_Scenario_Req::insert(record(c, np, p, c, c, c)), kept);
}

// The requirement and the cause are stored with their white space collapsed.
class HostileTexts : public ::testing::TestWithParam<HostileText> {};

TEST_P(HostileTexts, StoredAndReadUnchanged)
{
    DatabaseWorkdir dir;
    const int p = Fixture::project();
    const int c = Fixture::component(p, Constant::DB_ID_CONTROLLER, "Ctrl");
    const int np = uca(c, Constant::DB_ID_UT_NP);
    const QString& text = GetParam().text;
    // The same text goes into all four fields, and the test expects it back unchanged in each,
    // collapsed requirement and cause included.
    const int id = DB_Loss_Scenario_Req::insert(record(c, np, p, c, c, c, text, text, text, text));
    const auto read = DB_Loss_Scenario_Req::select_all_requirements_by_project_uca(p, np);
    ASSERT_FALSE(read.empty());
    const Loss_Scenario_Req& r = read.back();
    EXPECT_EQ(r.id, id);
    EXPECT_EQ(r.requirement, text);
    EXPECT_EQ(r.cause, text);
    EXPECT_EQ(r.mechanism, text);
    EXPECT_EQ(r.classification, text);
}

INSTANTIATE_TEST_SUITE_P(DbRecommendations, HostileTexts,
                         ::testing::ValuesIn(hostile_texts("saf_loss_scenario_req",
                                                           WhiteSpace::Collapsed)),
                         ByName());
