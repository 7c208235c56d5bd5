// Projects and the step-1 tables: numbering and renumbering, links read back
// with the display numbers of what they point to, the project delete cascade,
// all-or-nothing compound writes and texts stored unchanged.
#include "Database/safety/DB_Assumptions.h"
#include "Database/safety/DB_Goals.h"
#include "Database/safety/DB_Hazards.h"
#include "Database/safety/DB_Losses.h"
#include "Database/safety/DB_Projects.h"
#include "Database/safety/DB_Safety_Constraints.h"
#include "support/Fixture.h"
#include "support/HostileTexts.h"
#include "support/RawDb.h"
#include "support/Rows.h"
#include "support/Workdir.h"

#include <functional>
#include <map>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Fixed begin and edited dates used by every insert and update helper below, so stored rows can be
// compared against these exact strings.
const char* const kDate = "03/04/2024 09:10:11";
const char* const kEdited = "05/06/2024 12:13:14";

// (display number, description) pairs, as a page shows a list.
using Listed = std::vector<std::pair<int, QString>>;

// The three numbered single-text modules behind one shape, so one scenario
// runs against all of them.
struct NumberedModule {
    const char* name;
    const char* table;
    // Returns the new row id; the number is the caller's display number, which goals and
    // assumptions keep but losses replace, as kNumberings shows.
    std::function<int(int project, int number, const QString& text)> insert;
    // The delete record carries both the row id and the project, so remove needs both; number and
    // text are left blank.
    std::function<void(int id, int project)> remove;
    // Passes 0 for project and number and a fixed edited date, so NumberedUpdate can check that
    // only the text and the edited date change.
    std::function<void(int id, const QString& text)> update;
    std::function<Listed(int project)> select;
};

// Pairs each record's display number with its description; the display-number field is passed as a
// pointer to member because each record type names it differently (id_goal, id_assumption,
// id_loss).
template <class Record>
Listed listed(const std::vector<Record>& records, int Record::*number)
{
    Listed result;
    for (const Record& r : records)
        result.emplace_back(r.*number, r.description);
    return result;
}

const NumberedModule kGoals{
    "goals",
    "goals",
    [](int p, int n, const QString& t) {
        // kEdited is passed here too, yet NumberedUpdate expects the stored edited date to be null
        // right after the insert.
        return DB_Goals::insert_to_goals(Goal(0, p, n, t, kDate, kEdited));
    },
    [](int id, int p) { DB_Goals::delete_goal(Goal(id, p, 0, "", "", std::nullopt)); },
    [](int id, const QString& t) {
        DB_Goals::update_goal(Goal(id, 0, 0, t, "", QString(kEdited)));
    },
    [](int p) { return listed(DB_Goals::select_all_goals_by_project(p), &Goal::id_goal); }};

const NumberedModule kAssumptions{
    "assumptions",
    "assumptions",
    [](int p, int n, const QString& t) {
        return DB_Assumptions::insert_to_assumptions(Assumptions(0, p, n, t, kDate, kEdited));
    },
    [](int id, int p) {
        DB_Assumptions::delete_assumption(Assumptions(id, p, 0, "", "", std::nullopt));
    },
    [](int id, const QString& t) {
        DB_Assumptions::update_assumption(Assumptions(id, 0, 0, t, "", QString(kEdited)));
    },
    [](int p) {
        return listed(DB_Assumptions::select_all_assumptions_by_project(p),
                      &Assumptions::id_assumption);
    }};

const NumberedModule kLosses{
    "losses",
    "losses",
    [](int p, int n, const QString& t) {
        return DB_Losses::insert_to_losses(Loss(0, p, n, t, kDate, kEdited));
    },
    [](int id, int p) { DB_Losses::delete_loss(Loss(id, p, 0, "", "", std::nullopt)); },
    [](int id, const QString& t) {
        DB_Losses::update_loss(Loss(id, 0, 0, t, "", QString(kEdited)));
    },
    [](int p) { return listed(DB_Losses::select_all_losses_by_project(p), &Loss::id_loss); }};

// dir is declared before project and other, and members are initialized in declaration order, so
// the workdir exists before the two Fixture::project calls run; each test gets projects P and Q.
struct PurposeTest : ::testing::Test {
    DatabaseWorkdir dir;
    int project = Fixture::project("P");
    int other = Fixture::project("Q");
};

// A table of cases over a fresh database each.
template <class Case>
struct PurposeCases : PurposeTest, ::testing::WithParamInterface<Case> {
};

// The order of this array sets the order of the generated NumberedUpdate cases.
const NumberedModule kNumberedModules[] = {kGoals, kAssumptions, kLosses};

// Row id and hazard id start at 0; the hazard insert fills in the new hazard's row id, which
// HazardLinksShowTheLossesCurrentNumbers checks in the raw link rows.
Hazard_Loss hazard_link(int project, int id_loss)
{
    return Hazard_Loss(0, project, 0, id_loss);
}

Safety_Constraint_Hazard constraint_link(int project, int id_hazard)
{
    return Safety_Constraint_Hazard(0, project, 0, id_hazard);
}

// number defaults to 0; the hazard tests expect hazards listed as 1, 2, 3 in insertion order
// whatever number is passed, so one given 7 still shows as H-3.
int add_hazard(int project, const QString& text, const std::vector<int>& loss_ids, int number = 0)
{
    Hazard hazard(0, project, number, text, kDate, std::nullopt);
    for (int id : loss_ids)
        hazard.list_of_loss.push_back(hazard_link(project, id));
    return DB_Hazards::insert_to_hazards(hazard);
}

// Unlike add_hazard the number is required, because constraints keep the caller's number until a
// delete renumbers them.
int add_constraint(int project, const QString& text, const std::vector<int>& hazard_ids, int number)
{
    Safety_Constraint constraint(0, project, number, text, kDate, std::nullopt);
    for (int id : hazard_ids)
        constraint.list_of_hazards.push_back(constraint_link(project, id));
    return DB_Safety_Constraints::insert_to_safety_constraints(constraint);
}

// Each hazard as "H-<n> <text>:" and its losses' display numbers.
QStringList hazards_shown(int project)
{
    QStringList shown;
    for (const Hazard& h : DB_Hazards::select_all_hazards_by_project(project)) {
        // id_hazard is the display number and id the row id; each link must point back at its
        // hazard's row id, and it is shown by id_loss_screen, the loss's current display number
        // rather than its row id.
        QString line = QString("H-%1 %2:").arg(h.id_hazard).arg(h.description);
        for (const Hazard_Loss& l : h.list_of_loss) {
            EXPECT_EQ(l.id_hazard, h.id);
            line += QString(" L-%1").arg(l.id_loss_screen);
        }
        shown << line;
    }
    return shown;
}

QStringList constraints_shown(int project)
{
    QStringList shown;
    for (const Safety_Constraint& c :
         DB_Safety_Constraints::select_all_safety_constraints_by_project(project)) {
        QString line = QString("SSC-%1 %2:").arg(c.id_safety_constraint).arg(c.description);
        for (const Safety_Constraint_Hazard& h : c.list_of_hazards) {
            EXPECT_EQ(h.id_constraint, c.id);
            line += QString(" H-%1").arg(h.id_haz_screen);
        }
        shown << line;
    }
    return shown;
}

}  // namespace

// ---------------------------------------------------------------------------
// Projects

TEST_F(PurposeTest, ProjectsAreListedByNameInByteOrder)
{
    // Removes the fixture's P and Q so the listing holds only the four projects inserted here.
    RawDb::exec("DELETE FROM projects");
    // "alpha" goes in twice to show that names need not be unique; the expected order puts "Beta"
    // first because upper-case letters come before lower-case ones in byte order.
    for (const char* name : {"beta", "alpha", "Beta", "alpha"})
        DB_Projects::insert_to_projects(
            Project(0, name, QString("about %1").arg(name), kDate, QString(kEdited)));

    QStringList listed;
    for (const Project& p : DB_Projects::select_all_projects()) {
        EXPECT_EQ(p.description, "about " + p.name);
        EXPECT_EQ(p.begin_date, kDate);
        EXPECT_FALSE(p.edited_date.has_value()) << "nothing writes the edited date";
        listed << p.name;
    }
    EXPECT_EQ(listed, QStringList({"Beta", "alpha", "alpha", "beta"}));
}

TEST_F(PurposeTest, ProjectByIdIsEmptyWhenThereIsNone)
{
    const int id = DB_Projects::insert_to_projects(Project(0, "Named", "", kDate, std::nullopt));
    const std::optional<Project> found = DB_Projects::select_project_by_id(id);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->id, id);
    EXPECT_EQ(found->name, "Named");
    EXPECT_EQ(found->description, "");

    // id + 1 was never handed out, since id is the newest, and -1 is never a row id; both give an
    // empty result rather than an error.
    EXPECT_FALSE(DB_Projects::select_project_by_id(id + 1).has_value());
    EXPECT_FALSE(DB_Projects::select_project_by_id(-1).has_value());
}

TEST_F(PurposeTest, ProjectIdsAreNeverHandedOutTwice)
{
    // Deletes the highest id and inserts again: the new id must be larger, so ids are not reused
    // even at the top of the range.
    const int last = DB_Projects::insert_to_projects(Project(0, "Last", "", kDate, std::nullopt));
    DB_Projects::delete_(last);
    EXPECT_GT(DB_Projects::insert_to_projects(Project(0, "New", "", kDate, std::nullopt)), last);
}

namespace {

// One project's rows in every table that a project reaches.
void populate(int p)
{
    using namespace Fixture;
    // Raw inserts give each table one row, each numbered 1 in its project, so the delete test
    // covers every table in the two lists below.
    insert("INSERT INTO goals (id_project, id_goal, description, begin_date) VALUES (?, 1, 'g', ?)",
           {p, kDate});
    insert("INSERT INTO assumptions (id_project, id_assumption, description, begin_date) VALUES "
           "(?, 1, 'a', ?)",
           {p, kDate});
    const int l = loss(p, 1);
    const int h = hazard(p, 1);
    insert("INSERT INTO hazards_losses (id_project, id_hazard, id_loss) VALUES (?, ?, ?)",
           {p, h, l});
    const int sc = constraint(p, 1);
    insert("INSERT INTO safety_constraints_hazards (id_project, id_constraint, id_hazard) VALUES "
           "(?, ?, ?)",
           {p, sc, h});

    // Each returned id feeds the next insert, chaining components, variables, actions, links, the
    // UCA and its recommendation.
    const int controller = component(p, 1, "C");
    const int actuator = component(p, 2, "A");
    const int sensor = component(p, 4, "S");
    const int v = variable(controller, "v", p);
    value(v, "on");
    const int x = action(controller, "x", p);
    const int down = link(controller, actuator);
    const int up = link(sensor, controller);
    carry_act(down, x);
    carry_var(up, v);
    const int u = uca(controller, x);
    uca_hazard(u, h);
    uca_context(u, v, 1);
    const int rec = recommendation(controller, u, p);

    // These rows go into the tables of kLeftByDelete; each one names this project or its
    // controller, link, constraint or recommendation.
    const int r =
        insert("INSERT INTO responsibility (description, id_project, id_screen, id_controller) "
               "VALUES ('r', ?, 1, ?)",
               {p, controller});
    insert("INSERT INTO responsibility_ssc (id_responsibility, id_constraint) VALUES (?, ?)",
           {r, sc});
    insert("INSERT INTO project_files (id_project, identification, file_path, creation_date, "
           "order_file) "
           "VALUES (?, 'STPA_2', 'Files\\x.png', '2024', 1)",
           {p});
    const int stride =
        insert("INSERT INTO sec_stride_requirement (title, description, justification, "
               "id_priority, id_component, id_link, id_dfd, id_stride, id_project) "
               "VALUES ('t', 'd', 'j', 1, ?, ?, 2, 1, ?)",
               {controller, down, p});
    insert("INSERT INTO sec_stride_requirement_import (id_link, id_req_imported) VALUES (?, ?)",
           {down, stride});
    const int bus =
        insert("INSERT INTO bus_requirement (requirement, mechanism, id_component, id_project, "
               "performance_req) VALUES ('b', 'm', ?, ?, '')",
               {controller, p});
    insert("INSERT INTO pef_res_requirement (requirement, id_component, id_resource, id_project) "
           "VALUES ('q', ?, 1, ?)",
           {controller, p});
    insert("INSERT INTO pef_saf_res_requirement (requirement, id_saf_requirement, id_component, "
           "id_resource, "
           "id_project) VALUES ('q', ?, ?, 1, ?)",
           {rec, controller, p});
    insert("INSERT INTO pef_sec_res_requirement (requirement, id_sec_requirement, id_component, "
           "id_resource, "
           "id_project) VALUES ('q', ?, ?, 1, ?)",
           {stride, controller, p});
    insert("INSERT INTO pef_bus_res_requirement (requirement, id_bus_requirement, id_component, "
           "id_resource, "
           "id_project) VALUES ('q', ?, ?, 1, ?)",
           {bus, controller, p});
}

// Tables where DB_Projects::delete_ must remove exactly the deleted project's rows.
const QStringList kEmptiedByDelete = {"projects",
                                      "goals",
                                      "assumptions",
                                      "losses",
                                      "hazards",
                                      "hazards_losses",
                                      "safety_constraints",
                                      "safety_constraints_hazards",
                                      "components",
                                      "variables",
                                      "variables_values",
                                      "components_links",
                                      "components_links_var",
                                      "actions_component",
                                      "saf_uca",
                                      "saf_uca_hazard",
                                      "saf_uca_context",
                                      "saf_loss_scenario_req"};

// Tables whose rows all stay after the project delete, even though they name the deleted project
// or its components.
const QStringList kLeftByDelete = {"responsibility",
                                   "responsibility_ssc",
                                   "project_files",
                                   "sec_stride_requirement",
                                   "sec_stride_requirement_import",
                                   "bus_requirement",
                                   "pef_res_requirement",
                                   "pef_saf_res_requirement",
                                   "pef_sec_res_requirement",
                                   "pef_bus_res_requirement"};

// Each dump is ordered by id, so every table checked needs an id column; rows come back as
// strings, so before and after compare exactly.
std::map<QString, QStringList> rows_of(const QStringList& tables)
{
    std::map<QString, QStringList> rows;
    for (const QString& table : tables)
        rows[table] = RawDb::rows("SELECT * FROM " + table + " ORDER BY id");
    return rows;
}

}  // namespace

// One ProjectDelete case per table; the table name also becomes the case name.
struct ReachedTable {
    QString table;
    bool emptied;  // the project's rows go; otherwise they all stay
};

// Emptied tables first, then the tables that are left alone.
std::vector<ReachedTable> reached_tables()
{
    std::vector<ReachedTable> tables;
    for (const QString& table : kEmptiedByDelete)
        tables.push_back({table, true});
    for (const QString& table : kLeftByDelete)
        tables.push_back({table, false});
    return tables;
}

using ProjectDelete = PurposeCases<ReachedTable>;

TEST_P(ProjectDelete, EmptiesItsTablesAndLeavesTheRest)
{
    const QString& table = GetParam().table;
    // The project's own row comes back only after the snapshot of the other's rows.
    RawDb::exec(QString("DELETE FROM projects WHERE id = %1").arg(project));
    populate(other);
    // Taken while P has no row, so it holds only Q's rows in this table.
    const auto only_other = rows_of({table});
    // Puts P back under its old id so populate and delete_ use the id the fixture handed out.
    RawDb::exec(QString("INSERT INTO projects (id, name, begin_date) VALUES (%1, 'P', '%2')")
                    .arg(project)
                    .arg(kDate));
    populate(project);
    const auto before = rows_of({table});

    DB_Projects::delete_(project);

    const auto after = rows_of({table});
    if (GetParam().emptied) {
        // Keeps the case from passing on an empty table: populate must have added at least one row
        // of P here.
        ASSERT_GT(before.at(table).size(), only_other.at(table).size())
            << "fixture holds no row here";
        // Equal to the snapshot taken before P was populated, so every row of P went and no row of
        // Q did.
        EXPECT_EQ(after.at(table), only_other.at(table));
    } else {
        ASSERT_FALSE(before.at(table).isEmpty());
        EXPECT_EQ(after.at(table), before.at(table));
    }
}

INSTANTIATE_TEST_SUITE_P(Purpose, ProjectDelete, ::testing::ValuesIn(reached_tables()),
                         [](const auto& info) { return info.param.table.toStdString(); });

TEST_F(PurposeTest, ProjectDeleteOfAnUnknownIdChangesNothing)
{
    populate(project);
    const QStringList before = RawDb::dump();
    // project + 100 has no row; the full dump must stay identical, so a delete by an unknown id
    // changes no table.
    DB_Projects::delete_(project + 100);
    EXPECT_EQ(RawDb::dump(), before);
}

// ---------------------------------------------------------------------------
// Goals, assumptions and losses

struct Numbering {
    const char* name;
    const NumberedModule* module;
    Listed after_delete_and_insert;  // a 1, b 2, c 3; delete b; add d as 3
    Listed unordered_inserts;        // x given 5, then y given 2
    Listed other_project;            // one row given 9
};

// Goals and assumptions keep the given numbers, but goals list by number (2 y before 5 x) while
// assumptions list in insertion order (5 x before 2 y). Losses are renumbered from 1 in insertion
// order: after b goes, c moves from 3 to 2 and d, given 3, is 3; the other project's loss given 9
// is stored as 1.
const Numbering kNumberings[] = {
    {"Goals", &kGoals, {{1, "a"}, {3, "c"}, {3, "d"}}, {{2, "y"}, {5, "x"}}, {{9, "other"}}},
    {"Assumptions",
     &kAssumptions,
     {{1, "a"}, {3, "c"}, {3, "d"}},
     {{5, "x"}, {2, "y"}},
     {{9, "other"}}},
    {"Losses", &kLosses, {{1, "a"}, {2, "c"}, {3, "d"}}, {{1, "x"}, {2, "y"}}, {{1, "other"}}},
};

using DisplayNumbers = PurposeCases<Numbering>;

TEST_P(DisplayNumbers, AfterInsertsAndDeletes)
{
    const Numbering& c = GetParam();
    const NumberedModule& m = *c.module;
    // New projects made here, apart from the fixture's P and Q, so each module's numbering starts
    // empty.
    const int p = Fixture::project();
    const int q = Fixture::project();

    m.insert(p, 1, "a");
    const int b = m.insert(p, 2, "b");
    m.insert(p, 3, "c");
    m.insert(q, 9, "other");
    m.remove(b, p);
    m.insert(p, 3, "d");
    EXPECT_EQ(m.select(p), c.after_delete_and_insert);

    const int fresh = Fixture::project();
    m.insert(fresh, 5, "x");
    m.insert(fresh, 2, "y");
    EXPECT_EQ(m.select(fresh), c.unordered_inserts);

    EXPECT_EQ(m.select(q), c.other_project) << "numbering is per project";
    // A project id that does not exist lists nothing rather than failing.
    EXPECT_TRUE(m.select(-1).empty());
}

INSTANTIATE_TEST_SUITE_P(Purpose, DisplayNumbers, ::testing::ValuesIn(kNumberings), ByName());

TEST_F(PurposeTest, DeletingTheOnlyLossNumbersTheNextOneFromOne)
{
    const int only = kLosses.insert(project, 1, "only");
    kLosses.remove(only, project);
    EXPECT_TRUE(kLosses.select(project).empty());
    // Given 7, the loss is stored as 1 because the project has no losses left, so numbering starts
    // again from 1.
    kLosses.insert(project, 7, "next");
    EXPECT_EQ(kLosses.select(project), Listed({{1, "next"}}));
}

using NumberedUpdate = PurposeCases<NumberedModule>;

TEST_P(NumberedUpdate, ChangesTextAndEditedDateOnly)
{
    const NumberedModule& m = GetParam();
    const int id = m.insert(project, 1, "old");
    // The raw row reads id|project|number|text|begin|edited, with <null> for a missing value.
    const QString row = QString("SELECT * FROM %1 WHERE id = %2").arg(m.table).arg(id);
    EXPECT_EQ(RawDb::rows(row),
              QStringList(QString("%1|%2|1|old|%3|<null>").arg(id).arg(project).arg(kDate)))
        << "the insert writes no edited date";

    // update passes project 0 and number 0, yet the row must keep its project and number 1: only
    // the text and the edited date change.
    m.update(id, "new");
    EXPECT_EQ(RawDb::rows(row),
              QStringList(QString("%1|%2|1|new|%3|%4").arg(id).arg(project).arg(kDate, kEdited)));
}

INSTANTIATE_TEST_SUITE_P(Purpose, NumberedUpdate, ::testing::ValuesIn(kNumberedModules), ByName());

// ---------------------------------------------------------------------------
// Hazards and safety constraints

TEST_F(PurposeTest, HazardLinksShowTheLossesCurrentNumbers)
{
    const int l1 = kLosses.insert(project, 1, "l1");
    const int l2 = kLosses.insert(project, 2, "l2");
    const int l3 = kLosses.insert(project, 3, "l3");
    // The links are given l3 before l1 and stored in that order, yet the read shows them as L-1
    // then L-3.
    const int h = add_hazard(project, "h", {l3, l1});

    EXPECT_EQ(RawDb::rows(
                  QString("SELECT id_project, id_hazard, id_loss FROM hazards_losses ORDER BY id")),
              QStringList({QString("%1|%2|%3").arg(project).arg(h).arg(l3),
                           QString("%1|%2|%3").arg(project).arg(h).arg(l1)}))
        << "links take the new hazard's row id";
    EXPECT_EQ(hazards_shown(project), QStringList({"H-1 h: L-1 L-3"}));

    // Deleting l1 renumbers l2 to 1 and l3 to 2, so the hazard now shows L-2 for l3; the link row
    // to l1 is no longer shown but is still in the table.
    kLosses.remove(l1, project);
    EXPECT_EQ(hazards_shown(project), QStringList({"H-1 h: L-2"}));
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM hazards_losses"), "2") << "the link to l1 stays";

    // The update's link list replaces every old link, including the one to the deleted l1; l2 is
    // now loss 1, hence L-1 and a count of 1.
    Hazard edited(h, project, 1, "h edited", kDate, QString(kEdited), 0,
                  {Hazard_Loss(0, project, h, l2)});
    DB_Hazards::update_hazard(edited);
    EXPECT_EQ(hazards_shown(project), QStringList({"H-1 h edited: L-1"}));
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM hazards_losses"), "1");

    // An empty link list removes every link of the hazard.
    edited.list_of_loss.clear();
    DB_Hazards::update_hazard(edited);
    EXPECT_EQ(hazards_shown(project), QStringList({"H-1 h edited:"}));
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM hazards_losses"), "0");
}

TEST_F(PurposeTest, HazardDeleteRenumbersAndConstraintsFollow)
{
    const int l = kLosses.insert(project, 1, "l");
    // The hazards are given 0, 0 and 7 but show as 1, 2, 3; the hazard in the other project, given
    // 4, is listed there as 1.
    const int h1 = add_hazard(project, "first", {l}, 0);
    add_hazard(project, "second", {l}, 0);
    const int h3 = add_hazard(project, "third", {}, 7);
    add_hazard(other, "elsewhere", {}, 4);
    EXPECT_EQ(hazards_shown(project),
              QStringList({"H-1 first: L-1", "H-2 second: L-1", "H-3 third:"}));

    add_constraint(project, "both", {h1, h3}, 1);
    add_constraint(project, "only first", {h1}, 2);
    EXPECT_EQ(constraints_shown(project),
              QStringList({"SSC-1 both: H-1 H-3", "SSC-2 only first: H-1"}));

    // Deleting h1 renumbers second to 1 and third to 2; "both" then shows H-2 for h3, and "only
    // first" shows no hazard although its link row stays.
    DB_Hazards::delete_hazard(Hazard(h1, project, 1, "", "", std::nullopt));
    EXPECT_EQ(hazards_shown(project), QStringList({"H-1 second: L-1", "H-2 third:"}));
    EXPECT_EQ(constraints_shown(project), QStringList({"SSC-1 both: H-2", "SSC-2 only first:"}));
    EXPECT_EQ(hazards_shown(other), QStringList({"H-1 elsewhere:"}))
        << "the other project is renumbered only by its own inserts";
    // The hazard's own loss links are removed together with it.
    EXPECT_EQ(
        RawDb::value(QString("SELECT count(*) FROM hazards_losses WHERE id_hazard = %1").arg(h1)),
        "0");
    EXPECT_EQ(
        RawDb::value(QString("SELECT count(*) FROM safety_constraints_hazards WHERE id_hazard = %1")
                         .arg(h1)),
        "2")
        << "constraint links to a deleted hazard stay";
}

TEST_F(PurposeTest, ConstraintsKeepTheCallersNumberUntilADelete)
{
    const int h = add_hazard(project, "h", {});
    // Two constraints given 5 both keep that number; the list is ordered by number, so "third",
    // given 2, comes first.
    const int first = add_constraint(project, "first", {h}, 5);
    add_constraint(project, "second", {h}, 5);
    add_constraint(project, "third", {}, 2);
    EXPECT_EQ(constraints_shown(project),
              QStringList({"SSC-2 third:", "SSC-5 first: H-1", "SSC-5 second: H-1"}));

    // After the delete the rest are renumbered 1, 2 in insertion order, not by their old numbers:
    // second (was 5) becomes 1 and third (was 2) becomes 2.
    DB_Safety_Constraints::delete_safety_constraints(
        Safety_Constraint(first, project, 5, "", "", std::nullopt));
    EXPECT_EQ(constraints_shown(project), QStringList({"SSC-1 second: H-1", "SSC-2 third:"}));
    // The deleted constraint's link rows are removed together with it.
    EXPECT_EQ(
        RawDb::value(
            QString("SELECT count(*) FROM safety_constraints_hazards WHERE id_constraint = %1")
                .arg(first)),
        "0");
}

TEST_F(PurposeTest, ConstraintUpdateReplacesItsLinks)
{
    const int h1 = add_hazard(project, "h1", {});
    const int h2 = add_hazard(project, "h2", {});
    const int c = add_constraint(project, "c", {h1}, 1);
    // untouched also links h1, to show that replacing c's links leaves other constraints' links
    // alone.
    const int untouched = add_constraint(project, "d", {h1}, 2);

    Safety_Constraint edited(c, project, 1, "c edited", kDate, QString(kEdited),
                             {constraint_link(project, h2)});
    // constraint_link leaves id_constraint at 0; it is set to c's row id here, just as the hazard
    // update above passes h in its link.
    edited.list_of_hazards[0].id_constraint = c;
    DB_Safety_Constraints::update_safety_constraints(edited);
    EXPECT_EQ(constraints_shown(project), QStringList({"SSC-1 c edited: H-2", "SSC-2 d: H-1"}));

    edited.list_of_hazards.clear();
    DB_Safety_Constraints::update_safety_constraints(edited);
    EXPECT_EQ(constraints_shown(project), QStringList({"SSC-1 c edited:", "SSC-2 d: H-1"}));
    // Only untouched's link is left in the table after c's links are cleared.
    EXPECT_EQ(RawDb::rows("SELECT id_constraint FROM safety_constraints_hazards"),
              QStringList(QString::number(untouched)));
    EXPECT_EQ(
        RawDb::value(QString("SELECT edited_date FROM safety_constraints WHERE id = %1").arg(c)),
        kEdited);
}

// Rows left behind by deletes must never attach to a row inserted later.
struct LeftOver {
    const char* name;
    std::function<QStringList(int project)> leave_a_link_then_insert;
    QStringList shown;
};

// Each case leaves a link row pointing at a deleted row id, then inserts a row that takes the same
// display number 1 but a new row id; the link must stay unattached.
const LeftOver kLeftOvers[] = {
    {"Loss",
     [](int project) {
         const int l = kLosses.insert(project, 1, "gone");
         add_hazard(project, "h", {l});
         kLosses.remove(l, project);
         // The new loss takes display number 1, the same as the deleted one.
         kLosses.insert(project, 1, "new");
         return hazards_shown(project);
     },
     {"H-1 h:"}},
    {"Hazard",
     [](int project) {
         const int h = add_hazard(project, "gone", {});
         add_constraint(project, "c", {h}, 1);
         DB_Hazards::delete_hazard(Hazard(h, project, 1, "", "", std::nullopt));
         // The new hazard becomes H-1, the number the deleted one had.
         add_hazard(project, "new", {});
         return constraints_shown(project);
     },
     {"SSC-1 c:"}},
};

using LeftOverLinks = PurposeCases<LeftOver>;

TEST_P(LeftOverLinks, NeverAttachToNewRows)
{
    EXPECT_EQ(GetParam().leave_a_link_then_insert(project), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Purpose, LeftOverLinks, ::testing::ValuesIn(kLeftOvers), ByName());

// A write with its renumbering or its link rows is one transaction: when a
// later statement fails, the earlier ones are undone.
struct CompoundSet {
    // A second loss follows l, so deleting l forces a renumbering; h links l and c links h, so
    // every write below has a link or renumbering step that can fail.
    int project, l, h, c;

    explicit CompoundSet(int p) : project(p)
    {
        l = kLosses.insert(project, 1, "l");
        kLosses.insert(project, 2, "renumbered when l goes");
        h = add_hazard(project, "h", {l});
        c = add_constraint(project, "c", {h}, 1);
    }
};

struct CompoundWrite {
    const char* name;
    // Timing and event clause of a trigger that aborts the statement it fires on, choosing which
    // step of the write fails.
    const char* trigger;
    std::function<void(const CompoundSet&)> write;
};

// The loss insert gives 2 where loss 2 already exists, so it must update id_loss; the loss delete
// removes l with a loss after it, which renumbers; the project delete is failed at
// safety_constraints, one step of its cascade.
const CompoundWrite kCompoundWrites[] = {
    {"LossInsertRenumberingFails", "BEFORE UPDATE OF id_loss ON losses",
     [](const CompoundSet& f) { kLosses.insert(f.project, 2, "new"); }},
    {"LossDeleteRenumberingFails", "BEFORE UPDATE OF id_loss ON losses",
     [](const CompoundSet& f) { kLosses.remove(f.l, f.project); }},
    {"HazardInsertALinkFails", "BEFORE INSERT ON hazards_losses",
     [](const CompoundSet& f) { add_hazard(f.project, "new", {f.l}); }},
    {"HazardUpdateALinkFails", "BEFORE INSERT ON hazards_losses",
     [](const CompoundSet& f) {
         // The update must insert the link to l, so the trigger on hazards_losses fails it at that
         // insert.
         DB_Hazards::update_hazard(Hazard(f.h, f.project, 1, "x", "", std::nullopt, 0,
                                          {Hazard_Loss(0, f.project, f.h, f.l)}));
     }},
    {"ConstraintInsertALinkFails", "BEFORE INSERT ON safety_constraints_hazards",
     [](const CompoundSet& f) { add_constraint(f.project, "new", {f.h}, 2); }},
    {"ConstraintDeleteRemovingItsLinksFails", "BEFORE DELETE ON safety_constraints_hazards",
     [](const CompoundSet& f) {
         DB_Safety_Constraints::delete_safety_constraints(
             Safety_Constraint(f.c, f.project, 1, "", "", std::nullopt));
     }},
    {"ProjectDeleteALateStepFails", "BEFORE DELETE ON safety_constraints",
     [](const CompoundSet& f) { DB_Projects::delete_(f.project); }},
};

using CompoundWrites = PurposeCases<CompoundWrite>;

TEST_P(CompoundWrites, AreAllOrNothing)
{
    const CompoundSet f(project);
    // The trigger is created after CompoundSet is built, so the setup itself never fires it.
    RawDb::exec(QString("CREATE TRIGGER fail %1 BEGIN SELECT RAISE(ABORT, 'injected'); END")
                    .arg(GetParam().trigger));
    // Taken after the trigger exists, so the comparison covers only what the write changes.
    const QStringList before = RawDb::dump();
    // The write must throw DB::Error and leave the dump unchanged, so the statements it ran before
    // the failing one are undone too.
    EXPECT_THROW(GetParam().write(f), DB::Error);
    EXPECT_EQ(RawDb::dump(), before);
}

INSTANTIATE_TEST_SUITE_P(Purpose, CompoundWrites, ::testing::ValuesIn(kCompoundWrites), ByName());

// ---------------------------------------------------------------------------
// Texts

using HostileTexts = PurposeCases<HostileText>;

TEST_P(HostileTexts, AreStoredAndReadBackUnchanged)
{
    const QString& text = GetParam().text;
    const int p = DB_Projects::insert_to_projects(Project(0, text, text, kDate, std::nullopt));
    const std::optional<Project> read = DB_Projects::select_project_by_id(p);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name, text);
    EXPECT_EQ(read->description, text);

    // Each module stores the text under display number 1 and then replaces it with the text
    // doubled.
    for (const NumberedModule* m : {&kGoals, &kAssumptions, &kLosses}) {
        SCOPED_TRACE(m->name);
        const int id = m->insert(p, 1, text);
        EXPECT_EQ(m->select(p), Listed({{1, text}}));
        m->update(id, text + text);
        EXPECT_EQ(m->select(p), Listed({{1, text + text}}));
    }
    add_hazard(p, text, {});
    EXPECT_EQ(DB_Hazards::select_all_hazards_by_project(p).at(0).description, text);
    add_constraint(p, text, {}, 1);
    EXPECT_EQ(DB_Safety_Constraints::select_all_safety_constraints_by_project(p).at(0).description,
              text);
    // hostile_texts was given the table name "projects"; this last check confirms that table is
    // still there after every write.
    EXPECT_TRUE(RawDb::tables().contains("projects"));
}

INSTANTIATE_TEST_SUITE_P(Purpose, HostileTexts, ::testing::ValuesIn(hostile_texts("projects")),
                         ByName());
