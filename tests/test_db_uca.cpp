// Unsafe control actions: inserts with their rows, the filtered and report
// reads, the UCA sentence, deletes and their single transaction.
#include "Constant.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/safety/DB_UCA.h"
#include "support/Fixture.h"
#include "support/HostileTexts.h"
#include "support/RawDb.h"
#include "support/Rows.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using Pairs = std::vector<std::pair<int, int>>;  // (variable id, value id)

// One controller with one control action, two variables and two hazards.
struct Structure {
    // Members initialise in declaration order, so each action, variable and value is created after
    // the row it refers to.
    int project = Fixture::project();
    int controller = Fixture::component(project, Constant::DB_ID_CONTROLLER, "Pump ctrl");
    int action = Fixture::action(controller, "Open valve", project);
    int speed = Fixture::variable(controller, "Speed", project);
    int high = Fixture::value(speed, "High");
    int low = Fixture::value(speed, "Low");
    int door = Fixture::variable(controller, "Door", project);
    int closed = Fixture::value(door, "Closed");
    // Hazard numbers 1 and 2 are what the reads report as hazard_order, e.g. 2 becomes 12 after
    // the +10 renumbering below.
    int h1 = Fixture::hazard(project, 1, "Overflow");
    int h2 = Fixture::hazard(project, 2, "Dry run");
};

Hazard hazard(int id)
{
    // Carries just the id; the tests check that the stored hazard rows hold these ids.
    return Hazard(id, 0, 0, "", "", std::nullopt);
}

std::vector<Hazard> hazards(std::initializer_list<int> ids)
{
    std::vector<Hazard> list;
    for (int id : ids)
        list.push_back(hazard(id));
    return list;
}

// A rule-editor entry: one variable with the values chosen for it.
Var_Values_Aux entry(int id_variable, std::initializer_list<int> value_ids)
{
    std::vector<Variable_Values> values;
    for (int id : value_ids)
        values.emplace_back(id, id_variable, "", "", std::nullopt);
    // Each chosen value becomes its own context row, so entry(speed, {high, low}) stores two rows
    // for Speed.
    return Var_Values_Aux("", Variables(id_variable, 0, 0, "", "", std::nullopt), values);
}

std::vector<Var_Name_Val> cell(const Pairs& pairs)
{
    std::vector<Var_Name_Val> row;
    // One (variable, value) pair per cell; the names stay empty and only the ids are stored.
    for (const auto& [var, val] : pairs)
        row.emplace_back("", "", var, val);
    return row;
}

int rule_uca(const Structure& s, const std::vector<Var_Values_Aux>& context,
             int type = Constant::DB_ID_UT_NP, int action = 0)
{
    // An action of 0 selects the Structure's own action; the UCA is stored as a hazardous rule
    // with hazard h1 only.
    return DB_UCA::insert(s.controller, type, action ? action : s.action, context, hazards({s.h1}),
                          Constant::UCA_RULE, true);
}

int cell_uca(int controller, int action, bool hazardous)
{
    // A hazardous cell gets one hazard entry with id 1, a non-hazardous one none; the cell context
    // is empty either way.
    return DB_UCA::insert_from_cell(controller, Constant::DB_ID_UT_P, action, {},
                                    hazardous ? hazards({1}) : std::vector<Hazard>{},
                                    Constant::UCA_CELL, hazardous);
}

std::vector<int> ids_of(const std::vector<Saf_UCA>& ucas)
{
    std::vector<int> ids;
    for (const Saf_UCA& uca : ucas)
        ids.push_back(uca.id);
    return ids;
}

QString n(int v)
{
    return QString::number(v);
}

void exec(const QString& sql)
{
    RawDb::exec(sql);
}

QStringList rows_of_uca(int id)
{
    QStringList rows;
    // This local n hides the helper n() inside the function.
    const QString n = QString::number(id);
    // The UCA's own row comes first, then its context and hazard rows each by row id, so the
    // comparison also checks the order insert wrote them in; a NULL description prints as
    // "<null>".
    rows << RawDb::rows("SELECT id_controller, id_uca_type, id_control_action, order_analysis, "
                        "uca_origin, is_hazardous, ifnull(description, '<null>') "
                        "FROM saf_uca WHERE id = " +
                        n);
    for (const QString& row :
         RawDb::rows("SELECT id_variable, id_value FROM saf_uca_context WHERE id_uca = " + n +
                     " ORDER BY id"))
        rows << "context " + row;
    for (const QString& row :
         RawDb::rows("SELECT id_hazard FROM saf_uca_hazard WHERE id_uca = " + n + " ORDER BY id"))
        rows << "hazard " + row;
    return rows;
}

}  // namespace

// One insert case: the call to make and the rows it must leave, both built from the same Structure
// ids.
struct InsertCase {
    const char* name;
    std::function<int(const Structure&)> insert;
    std::function<QStringList(const Structure&)> expected;
};

const InsertCase kInserts[] = {
    {"RuleWithTwoVariables",
     [](const Structure& s) {
         // Hazards are given h2 before h1, and the stored hazard rows keep that order.
         return DB_UCA::insert(s.controller, 3, s.action,
                               {entry(s.speed, {s.high}), entry(s.door, {s.closed})},
                               hazards({s.h2, s.h1}), Constant::UCA_RULE, true);
     },
     [](const Structure& s) {
         // Right after insert order_analysis is 0 and description NULL; the origin is stored as
         // the text "rule" and hazardous as 1.
         return QStringList{n(s.controller) + "|3|" + n(s.action) + "|0|rule|1|<null>",
                            "context " + n(s.speed) + "|" + n(s.high),
                            "context " + n(s.door) + "|" + n(s.closed), "hazard " + n(s.h2),
                            "hazard " + n(s.h1)};
     }},
    {"RuleEntryHoldingTwoValues",
     [](const Structure& s) {
         // One entry holding two values gives two context rows for the same variable.
         return DB_UCA::insert(s.controller, 6, s.action, {entry(s.speed, {s.high, s.low})},
                               hazards({s.h1}), Constant::UCA_RULE, true);
     },
     [](const Structure& s) {
         return QStringList{n(s.controller) + "|6|" + n(s.action) + "|0|rule|1|<null>",
                            "context " + n(s.speed) + "|" + n(s.high),
                            "context " + n(s.speed) + "|" + n(s.low), "hazard " + n(s.h1)};
     }},
    {"RuleWithEveryVariableAtAny",
     [](const Structure& s) {
         // An empty context stores no context rows at all.
         return DB_UCA::insert(s.controller, 1, s.action, {}, hazards({s.h1}), Constant::UCA_RULE,
                               true);
     },
     [](const Structure& s) {
         return QStringList{n(s.controller) + "|1|" + n(s.action) + "|0|rule|1|<null>",
                            "hazard " + n(s.h1)};
     }},
    {"NotHazardousCell",
     [](const Structure& s) {
         // With no hazards and false, the cell UCA stores is_hazardous 0 and no hazard rows, but
         // each pair as a context row.
         return DB_UCA::insert_from_cell(s.controller, 7, s.action,
                                         cell({{s.speed, s.low}, {s.door, s.closed}}), {},
                                         Constant::UCA_CELL, false);
     },
     [](const Structure& s) {
         return QStringList{n(s.controller) + "|7|" + n(s.action) + "|0|cell|0|<null>",
                            "context " + n(s.speed) + "|" + n(s.low),
                            "context " + n(s.door) + "|" + n(s.closed)};
     }},
};

class UcaInsert : public ::testing::TestWithParam<InsertCase> {};

TEST_P(UcaInsert, StoresTheUcaWithItsContextAndHazardRows)
{
    DatabaseWorkdir dir;
    const Structure s;
    const int id = GetParam().insert(s);
    EXPECT_GT(id, 0);
    EXPECT_EQ(rows_of_uca(id), GetParam().expected(s));
}

INSTANTIATE_TEST_SUITE_P(DbUca, UcaInsert, ::testing::ValuesIn(kInserts), ByName());

TEST(DbUca, InsertThatFailsHalfWayStoresNothing)
{
    DatabaseWorkdir dir;
    const Structure s;
    // The trigger lets the saf_uca row, its context row and the h1 hazard row in, then aborts on
    // h2, the last write of the insert.
    RawDb::exec("CREATE TRIGGER fail BEFORE INSERT ON saf_uca_hazard "
                "WHEN new.id_hazard = " +
                QString::number(s.h2) + " BEGIN SELECT RAISE(ABORT, 'injected'); END");
    const QStringList before = RawDb::dump();
    // The error surfaces as DB::Error, and the unchanged dump shows the earlier rows were undone
    // too, so the whole insert is one transaction.
    EXPECT_THROW(DB_UCA::insert(s.controller, 4, s.action, {entry(s.speed, {s.high})},
                                hazards({s.h1, s.h2}), Constant::UCA_RULE, true),
                 DB::Error);
    EXPECT_EQ(RawDb::dump(), before);
}

struct SentenceCase {
    const char* name;
    std::function<int(const Structure&)> make;  // returns the UCA id to read
    QString expected;
};

// A sentence is controller name, type text, action name, then "in any context." or "when" with
// "Variable is Value" pairs in insert order, joined by ", " and ending in ". " with a trailing
// space.
const SentenceCase kSentences[] = {
    {"NoContext", [](const Structure& s) { return rule_uca(s, {}); },
     "Pump ctrl not provided Open valve in any context."},
    {"TwoPairs",
     [](const Structure& s) {
         return rule_uca(s, {entry(s.speed, {s.high}), entry(s.door, {s.closed})});
     },
     "Pump ctrl not provided Open valve when Speed is High, Door is Closed. "},
    {"ValueDeleted",
     [](const Structure& s) {
         const int id = rule_uca(s, {entry(s.speed, {s.high}), entry(s.door, {s.closed})});
         // The context row stays, but its value's name now prints as VAL_ERR while the variable
         // name still resolves.
         exec("DELETE FROM variables_values WHERE id = " + n(s.high));
         return id;
     },
     "Pump ctrl not provided Open valve when Speed is VAL_ERR, Door is Closed. "},
    {"VariableDeletedItsValueKept",
     [](const Structure& s) {
         const int id = rule_uca(s, {entry(s.speed, {s.high})});
         // The value row stays, so "High" still resolves though the variable prints as VAR_ERR.
         exec("DELETE FROM variables WHERE id = " + n(s.speed));
         return id;
     },
     "Pump ctrl not provided Open valve when VAR_ERR is High. "},
    {"VariableAndItsValuesDeleted",
     [](const Structure& s) {
         // Door is given first, so it leads the sentence; with Speed and its values gone, that
         // pair reads "VAR_ERR is VAL_ERR".
         const int id = rule_uca(s, {entry(s.door, {s.closed}), entry(s.speed, {s.low})});
         exec("DELETE FROM variables_values WHERE id_variable = " + n(s.speed));
         exec("DELETE FROM variables WHERE id = " + n(s.speed));
         return id;
     },
     "Pump ctrl not provided Open valve when Door is Closed, VAR_ERR is VAL_ERR. "},
    {"TypeTextFromTheTypeTable",
     [](const Structure& s) { return rule_uca(s, {}, Constant::DB_ID_UT_PTL); },
     "Pump ctrl provided too late Open valve in any context."},
    {"IdWithoutARow", [](const Structure& s) { return rule_uca(s, {}) + 1; }, ""},
    {"ControlActionDeleted",
     [](const Structure& s) {
         // With its control action gone the sentence is empty, as it is for an id with no row.
         const int id = rule_uca(s, {});
         exec("DELETE FROM actions_component WHERE id = " + n(s.action));
         return id;
     },
     ""},
};

class UcaSentence : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(UcaSentence, WithAndWithoutContextAndWithDeletedRows)
{
    DatabaseWorkdir dir;
    const Structure s;
    // make runs inside the test body, after the workdir exists.
    EXPECT_EQ(DB_UCA::select_string_uca_by_id(GetParam().make(s)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(DbUca, UcaSentence, ::testing::ValuesIn(kSentences), ByName());

namespace {

// Rule and cell UCAs on two actions of the pump controller, one of the heater.
struct FilterSet {
    // The workdir is the first member, so the database exists before Structure and the members
    // below write to it.
    DatabaseWorkdir dir;
    Structure s;
    int other_action = Fixture::action(s.controller, "Close valve", s.project);
    int other_controller = Fixture::component(s.project, Constant::DB_ID_CONTROLLER, "Heater");
    int heater_action = Fixture::action(other_controller, "Heat", s.project);
    // The inserts run in declaration order, so ids ascend r1, c1, nh, r2, r3, heater, and the
    // filtered reads return them in that order.
    int r1 = rule_uca(s, {});
    int c1 = cell_uca(s.controller, s.action, true);
    int nh = cell_uca(s.controller, s.action, false);
    int r2 = rule_uca(s, {});
    // r3 shares the controller but not the action: the controller read sees it, the action read
    // does not.
    int r3 = rule_uca(s, {}, Constant::DB_ID_UT_NP, other_action);
    // heater is on another controller, so neither read ever lists it.
    int heater = cell_uca(other_controller, heater_action, true);
};

struct FilterCase {
    const char* name;
    const char* origin;
    bool flag;
    std::function<std::vector<int>(const FilterSet&)> by_action, by_controller;
};

// An empty origin matches rule and cell alike, and the flag keeps only rows whose is_hazardous
// matches it; every rule UCA here is hazardous, so RuleNotHazardous expects none.
const FilterCase kFilters[] = {
    {"RuleHazardous", "rule", true,
     [](const FilterSet& f) {
         return std::vector<int>{f.r1, f.r2};
     },
     [](const FilterSet& f) {
         return std::vector<int>{f.r1, f.r2, f.r3};
     }},
    {"CellHazardous", "cell", true, [](const FilterSet& f) { return std::vector<int>{f.c1}; },
     [](const FilterSet& f) { return std::vector<int>{f.c1}; }},
    {"CellNotHazardous", "cell", false, [](const FilterSet& f) { return std::vector<int>{f.nh}; },
     [](const FilterSet& f) { return std::vector<int>{f.nh}; }},
    {"RuleNotHazardous", "rule", false, [](const FilterSet&) { return std::vector<int>{}; },
     [](const FilterSet&) { return std::vector<int>{}; }},
    {"AnyOriginHazardous", "", true,
     [](const FilterSet& f) {
         return std::vector<int>{f.r1, f.c1, f.r2};
     },
     [](const FilterSet& f) {
         return std::vector<int>{f.r1, f.c1, f.r2, f.r3};
     }},
    {"AnyOriginNotHazardous", "", false, [](const FilterSet& f) { return std::vector<int>{f.nh}; },
     [](const FilterSet& f) { return std::vector<int>{f.nh}; }},
};

class UcaFilteredReads : public ::testing::TestWithParam<FilterCase> {};

}  // namespace

TEST_P(UcaFilteredReads, ByOriginAndFlag)
{
    // FilterSet owns its workdir, so this test needs no separate one.
    const FilterSet f;
    const FilterCase& c = GetParam();
    EXPECT_EQ(ids_of(DB_UCA::select_all_saf_uca_by_control_action_filtering(f.s.action, c.origin,
                                                                            c.flag)),
              c.by_action(f));
    EXPECT_EQ(ids_of(DB_UCA::select_all_saf_uca_by_controller_filtering(f.s.controller, c.origin,
                                                                        c.flag)),
              c.by_controller(f));
}

INSTANTIATE_TEST_SUITE_P(DbUca, UcaFilteredReads, ::testing::ValuesIn(kFilters), ByName());

// A UCA whose control action is gone drops out of both reads.
TEST(DbUca, FilteredReadsDropUcasOfAGoneAction)
{
    const FilterSet f;
    // r3 is the only UCA on other_action; its saf_uca row is not touched, yet it drops out of the
    // controller read.
    RawDb::exec("DELETE FROM actions_component WHERE id = " + QString::number(f.other_action));
    EXPECT_EQ(
        ids_of(DB_UCA::select_all_saf_uca_by_controller_filtering(f.s.controller, "rule", true)),
        (std::vector<int>{f.r1, f.r2}));
}

TEST(DbUca, ReadRecordCarriesNamesContextAndCurrentHazards)
{
    DatabaseWorkdir dir;
    const Structure s;
    const int h3 = Fixture::hazard(s.project, 3, "Leak");
    // Hazards are given h2, h3, h1 and the context Speed then Door.
    const int id = DB_UCA::insert(s.controller, Constant::DB_ID_UT_ATL, s.action,
                                  {entry(s.speed, {s.low}), entry(s.door, {s.closed})},
                                  hazards({s.h2, h3, s.h1}), Constant::UCA_RULE, true);
    // Renumbering and deleting hazards elsewhere shows in the hazard list.
    RawDb::exec("DELETE FROM hazards WHERE id = " + QString::number(h3));
    // After this h1 is numbered 11 and h2 12; h3's row is gone.
    RawDb::exec("UPDATE hazards SET id_hazard = id_hazard + 10");

    const auto ucas =
        DB_UCA::select_all_saf_uca_by_control_action_filtering(s.action, Constant::UCA_RULE, true);
    ASSERT_EQ(ucas.size(), 1u);
    const Saf_UCA& uca = ucas.at(0);
    EXPECT_EQ(uca.id_controller, s.controller);
    EXPECT_EQ(uca.name_controller, "Pump ctrl");
    EXPECT_EQ(uca.id_uca_type, Constant::DB_ID_UT_ATL);
    // The type's text is looked up in the type table.
    EXPECT_EQ(uca.description_uca_type, "applied too long");
    EXPECT_EQ(uca.id_action, s.action);
    EXPECT_EQ(uca.name_action, "Open valve");
    EXPECT_EQ(uca.uca_origin, "rule");
    EXPECT_EQ(uca.is_hazardous, 1);
    // A UCA never described reads back with no description, not an empty string.
    EXPECT_FALSE(uca.description.has_value());

    // context_list keeps insert order, with the variable and value names looked up.
    ASSERT_EQ(uca.context_list.size(), 2u);
    EXPECT_EQ(uca.context_list.at(0).id_uca, id);
    EXPECT_EQ(uca.context_list.at(0).id_variable, s.speed);
    EXPECT_EQ(uca.context_list.at(0).variable_name, "Speed");
    EXPECT_EQ(uca.context_list.at(0).id_value, s.low);
    EXPECT_EQ(uca.context_list.at(0).variable_value, "Low");
    EXPECT_EQ(uca.context_list.at(1).variable_name, "Door");
    EXPECT_EQ(uca.context_list.at(1).variable_value, "Closed");

    // Deleted h3 drops out; h2 and h1 stay in the given order and carry their current numbers 12
    // and 11, not the numbers they had at insert.
    ASSERT_EQ(uca.hazard_list.size(), 2u);
    EXPECT_EQ(uca.hazard_list.at(0).id_hazard, s.h2);
    EXPECT_EQ(uca.hazard_list.at(0).hazard_description, "Dry run");
    EXPECT_EQ(uca.hazard_list.at(0).hazard_order, 12);
    EXPECT_EQ(uca.hazard_list.at(1).id_hazard, s.h1);
    EXPECT_EQ(uca.hazard_list.at(1).hazard_order, 11);

    const auto nh =
        DB_UCA::select_all_saf_uca_by_control_action_filtering(s.action, Constant::UCA_RULE, false);
    // No rule UCA here is non-hazardous, so this read is empty.
    EXPECT_TRUE(nh.empty());
    const int cell = cell_uca(s.controller, s.action, false);
    const auto cells =
        DB_UCA::select_all_saf_uca_by_control_action_filtering(s.action, Constant::UCA_CELL, false);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells.at(0).id, cell);
    EXPECT_EQ(cells.at(0).is_hazardous, 0);
    // A non-hazardous cell reads with is_hazardous 0 and an empty hazard list.
    EXPECT_TRUE(cells.at(0).hazard_list.empty());
}

// The hazards of one UCA, read on their own, are what its record's hazard
// list holds: its own current hazards in the order they were given.
TEST(DbUca, HazardsOfOneUcaAsTheRecordsCarryThem)
{
    DatabaseWorkdir dir;
    const Structure s;
    const int h3 = Fixture::hazard(s.project, 3, "Leak");
    // first has h2, h3, h1; second only h3; none has no hazards.
    const int first = DB_UCA::insert(s.controller, Constant::DB_ID_UT_NP, s.action, {},
                                     hazards({s.h2, h3, s.h1}), Constant::UCA_RULE, true);
    const int second = DB_UCA::insert(s.controller, Constant::DB_ID_UT_P, s.action, {},
                                      hazards({h3}), Constant::UCA_RULE, true);
    const int none = DB_UCA::insert(s.controller, Constant::DB_ID_UT_ATL, s.action, {}, {},
                                    Constant::UCA_RULE, true);
    // Now h1 is gone, h2 reads 12 and h3 13.
    RawDb::exec("DELETE FROM hazards WHERE id = " + QString::number(s.h1));
    RawDb::exec("UPDATE hazards SET id_hazard = id_hazard + 10");

    // Formats each hazard with its row id, so the two reads can be compared field by field.
    const auto line = [](const std::vector<Saf_UCA_Hazard>& list) {
        QStringList out;
        for (const Saf_UCA_Hazard& h : list)
            out << QString("%1|%2|%3|%4|%5")
                       .arg(h.id)
                       .arg(h.id_uca)
                       .arg(h.id_hazard)
                       .arg(h.hazard_description)
                       .arg(h.hazard_order);
        return out;
    };
    const QString link = "SELECT id FROM saf_uca_hazard WHERE id_uca = %1 AND id_hazard = %2";
    // h1 is gone; h2 and h3 keep their given order, each with its saf_uca_hazard row id looked up
    // directly.
    EXPECT_EQ(line(DB_UCA::select_all_saf_uca_hazard_by_uca(first)),
              QStringList({RawDb::value(link.arg(first).arg(s.h2)) + "|" + QString::number(first) +
                               "|" + QString::number(s.h2) + "|Dry run|12",
                           RawDb::value(link.arg(first).arg(h3)) + "|" + QString::number(first) +
                               "|" + QString::number(h3) + "|Leak|13"}));
    // A UCA without hazards gives an empty list.
    EXPECT_TRUE(DB_UCA::select_all_saf_uca_hazard_by_uca(none).empty());

    const auto ucas =
        DB_UCA::select_all_saf_uca_by_control_action_filtering(s.action, Constant::UCA_RULE, true);
    ASSERT_EQ(ids_of(ucas), (std::vector<int>{first, second, none}));
    // The single-UCA read matches each record's hazard list, including second (h3 only) and none
    // (empty).
    for (const Saf_UCA& uca : ucas)
        EXPECT_EQ(line(DB_UCA::select_all_saf_uca_hazard_by_uca(uca.id)), line(uca.hazard_list))
            << "UCA " << uca.id;
}

TEST(DbUca, ReportListKeepsHazardousUcasOfAnalysedControllersByName)
{
    DatabaseWorkdir dir;
    const int project = Fixture::project();
    const int other_project = Fixture::project("Q");
    const int beta1 = Fixture::component(project, Constant::DB_ID_CONTROLLER, "beta");
    const int zeta = Fixture::component(project, Constant::DB_ID_CONTROLLER, "Zeta");
    const int beta2 = Fixture::component(project, Constant::DB_ID_CONTROLLER, "beta");
    // This component is in the project and its UCA is hazardous, yet the report leaves that UCA
    // out.
    const int external = Fixture::component(project, 1, "Alpha", 0, 1);
    const int foreign = Fixture::component(other_project, Constant::DB_ID_CONTROLLER, "Aaa");
    const auto uca = [&](int controller, bool hazardous) {
        const int action = Fixture::action(controller, "Act", project);
        // A hazardous UCA is a rule of type 4 with no hazards; otherwise a non-hazardous cell.
        return hazardous ? DB_UCA::insert(controller, 4, action, {}, {}, Constant::UCA_RULE, true)
                         : cell_uca(controller, action, false);
    };
    const int u1 = uca(beta1, true);
    const int u2 = uca(zeta, true);
    uca(zeta, false);
    const int u4 = uca(beta2, true);
    const int u5 = uca(beta1, true);
    uca(external, true);
    uca(foreign, true);
    DB_UCA::update(u5, "described");

    // Three UCAs are left out: Zeta's non-hazardous cell, Alpha's and the one in project Q. u4
    // sits between u1 and u5 though its controller is beta2, so ties go by UCA id, not controller
    // id.
    const auto ucas = DB_UCA::select_all(project);
    // Byte order: "Zeta" sorts before "beta"; equal names in id order.
    EXPECT_EQ(ids_of(ucas), (std::vector<int>{u2, u1, u4, u5}));
    // This read leaves uca_origin empty and is_hazardous at 0 in each record, though every listed
    // UCA was stored hazardous.
    for (const Saf_UCA& u : ucas) {
        EXPECT_EQ(u.uca_origin, "");
        EXPECT_EQ(u.is_hazardous, 0);
    }
    // u5 comes last and is the only one described.
    EXPECT_EQ(ucas.at(3).description, std::optional<QString>("described"));
    EXPECT_FALSE(ucas.at(0).description.has_value());
}

TEST(DbUca, DeleteRemovesDependantRowsAndTheIdComesBack)
{
    DatabaseWorkdir dir;
    const Structure s;
    const auto recommendation = [&](int id_uca) {
        // One loss scenario requirement on the given UCA; every other id in it is the controller.
        return DB_Loss_Scenario_Req::insert(Loss_Scenario_Req(0, s.controller, id_uca, s.project,
                                                              s.controller, s.controller,
                                                              s.controller, "Check", "Cause"));
    };
    const int kept = rule_uca(s, {entry(s.speed, {s.high})});
    const int gone = rule_uca(s, {entry(s.door, {s.closed})});
    recommendation(kept);
    const int rec1 = recommendation(gone);
    const int rec2 = recommendation(gone);
    // One resource row on each of gone's two requirements.
    RawDb::exec(QString("INSERT INTO pef_saf_res_requirement (requirement, id_saf_requirement, "
                        "id_component, id_resource, id_project) VALUES ('r', %1, 1, 3, 1), "
                        "('r', %2, 1, 3, 1)")
                    .arg(rec1)
                    .arg(rec2));
    // Snapshot of kept's rows, to show the delete leaves them as they were.
    const QStringList kept_rows = rows_of_uca(kept);

    DB_UCA::delete_(gone);

    const QString g = QString::number(gone);
    // gone's context, hazard and loss scenario rows all go with it.
    for (const char* table : {"saf_uca_context", "saf_uca_hazard", "saf_loss_scenario_req"})
        EXPECT_EQ(RawDb::value(QString("SELECT count(*) FROM %1 WHERE id_uca = %2").arg(table, g)),
                  "0")
            << table;
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM saf_uca WHERE id = " + g), "0");
    // delete_ leaves pef_saf_res_requirement alone: both rows are still counted.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM pef_saf_res_requirement"), "2");
    EXPECT_EQ(rows_of_uca(kept), kept_rows);
    EXPECT_EQ(DB_Loss_Scenario_Req::select_id_requirement_by_uca(kept).size(), 1u);

    // The plain key hands the highest deleted id out again; nothing points to it.
    const int next = rule_uca(s, {});
    // gone was the last UCA inserted and so held the highest id.
    EXPECT_EQ(next, gone);
    EXPECT_TRUE(DB_Loss_Scenario_Req::select_id_requirement_by_uca(next).empty());
    EXPECT_EQ(rows_of_uca(next).size(), 2);  // its row and its one hazard
}

TEST(DbUca, DeleteByControlActionIsOneTransaction)
{
    DatabaseWorkdir dir;
    const Structure s;
    const int other_action = Fixture::action(s.controller, "Close valve", s.project);
    const int u1 = rule_uca(s, {entry(s.speed, {s.high})});
    const int u2 = cell_uca(s.controller, s.action, false);
    const int kept = rule_uca(s, {}, Constant::DB_ID_UT_NP, other_action);
    // u1 is a rule, u2 a non-hazardous cell, u3 a hazardous cell, all on s.action; kept is on the
    // other action.
    const int u3 = cell_uca(s.controller, s.action, true);

    // Ids of the one action only, in ascending order.
    EXPECT_EQ(DB_UCA::select_id_uca_by_control_action(s.action), (std::vector<int>{u1, u2, u3}));

    // The trigger aborts the delete of u3, the last of the three.
    RawDb::exec("CREATE TRIGGER fail BEFORE DELETE ON saf_uca WHEN old.id = " +
                QString::number(u3) + " BEGIN SELECT RAISE(ABORT, 'injected'); END");
    const QStringList before = RawDb::dump();
    // u1 and u2 with their rows come back, so the whole delete is one transaction.
    EXPECT_THROW(DB_UCA::delete_by_control_action(s.action), DB::Error);
    EXPECT_EQ(RawDb::dump(), before);

    RawDb::exec("DROP TRIGGER fail");
    DB_UCA::delete_by_control_action(s.action);
    EXPECT_TRUE(DB_UCA::select_id_uca_by_control_action(s.action).empty());
    // u1's context row is gone; kept never had one.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM saf_uca_context"), "0");
    EXPECT_EQ(RawDb::rows("SELECT id FROM saf_uca"), QStringList{QString::number(kept)});
    // kept's h1 row is the only hazard row left; u3's hazard row went too.
    EXPECT_EQ(RawDb::rows("SELECT id_uca FROM saf_uca_hazard"), QStringList{QString::number(kept)});
}

TEST(DbUca, TypesInAscendingIdAndTheirGroup)
{
    DatabaseWorkdir dir;
    // Seven types, in ascending id.
    const auto types = DB_UCA::select_all_saf_uca_type();
    QStringList read;
    for (const Saf_UCA_Type& t : types)
        read << QString::number(t.id) + " " + t.description;
    EXPECT_EQ(read, (QStringList{"1 provided in wrong order", "2 provided too early",
                                 "3 provided too late", "4 not provided", "5 provided",
                                 "6 applied too long", "7 stopped too soon"}));

    // A single group named "UCA Type" holds every type in the same order.
    const auto groups = DB_UCA::select_all_saf_uca_type_COMP();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.at(0).name, "UCA Type");
    ASSERT_EQ(groups.at(0).list_types.size(), types.size());
    for (size_t i = 0; i < types.size(); ++i)
        EXPECT_EQ(groups.at(0).list_types.at(i).id, types.at(i).id);
}

class UcaDescription : public ::testing::TestWithParam<HostileText> {};

TEST_P(UcaDescription, StoredAndReadUnchanged)
{
    DatabaseWorkdir dir;
    const Structure s;
    const int id = rule_uca(s, {});
    const QString& text = GetParam().text;
    // update returns 0 here.
    EXPECT_EQ(DB_UCA::update(id, text), 0);
    const auto ucas = DB_UCA::select_all_saf_uca_by_controller_filtering(s.controller, "", true);
    ASSERT_EQ(ucas.size(), 1u);
    EXPECT_EQ(ucas.at(0).description, std::optional<QString>(text));
    // The text is stored with SQL type text.
    EXPECT_EQ(RawDb::value("SELECT typeof(description) FROM saf_uca"), "text");
    // The saf_uca table still exists after the update.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM sqlite_master WHERE name = 'saf_uca'"), "1");
}

INSTANTIATE_TEST_SUITE_P(DbUca, UcaDescription, ::testing::ValuesIn(hostile_texts("saf_uca")),
                         ByName());
