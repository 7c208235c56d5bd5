// STRIDE tables: the reference reads, recommendations per link in their order
// with the control text split, update, delete with its dependent rows, the
// import texts and the insert that reports a failure.
#include "Constant.h"
#include "Database/performance/DB_Sec_Pef_Requirement.h"
#include "Database/security/DB_Sec_Stride_DFD.h"
#include "Database/security/DB_Sec_Stride_Priority.h"
#include "Database/security/DB_Sec_Stride_Requirement.h"
#include "Database/security/DB_Sec_Stride_Requirement_Import.h"
#include "Base/Stdout.h"
#include "support/Fixture.h"
#include "support/HostileTexts.h"
#include "support/RawDb.h"
#include "support/Rows.h"
#include "support/Workdir.h"

#include <gtest/gtest.h>

namespace {

// Builds one project with two components and a link in each direction, so ab and ba let every test
// check that a read keeps to a single link.
struct Flows {
    int project = Fixture::project();
    int a = Fixture::component(project, Constant::DB_ID_CONTROLLER, "Controller A");
    int b = Fixture::component(project, Constant::DB_ID_ACTUATOR, "Actuator B");
    int ab = Fixture::link(a, b);
    int ba = Fixture::link(b, a);
};

// component -1: a recommendation of the link itself.
int recommend(const Flows& f, int link, int component, int stride, int priority = 1,
              const QString& control = "", const QString& title = "T")
{
    // A component of -1 files the recommendation as the link's own, stored under the data flow
    // DFD, while a real component id is stored under the process DFD; the read test checks these
    // names ("Data flow", "Process").
    const int dfd = component == -1 ? Constant::DB_ID_DATA_FLOW : Constant::DB_ID_PROCESS;
    // value_or(-1) turns a failed insert into -1, so a test comparing ids sees a failure as a
    // mismatch.
    return DB_Sec_Stride_Requirement::insert_to_db(title, "D", "J", "M", priority, component, link,
                                                   dfd, stride, f.project, control)
        .value_or(-1);
}

// Keeps the read order, so comparing vectors checks both which rows came back and their order.
std::vector<int> ids_of(const std::vector<Stride_Requirement>& list)
{
    std::vector<int> ids;
    for (const Stride_Requirement& r : list)
        ids.push_back(r.id);
    return ids;
}

void add_import(int link, int requirement)
{
    // Writes the import row with raw SQL; the tests then read and delete it through
    // DB_Sec_Stride_Requirement_Import.
    RawDb::exec(QString("INSERT INTO sec_stride_requirement_import (id_link, id_req_imported) "
                        "VALUES (%1, %2)")
                    .arg(link)
                    .arg(requirement));
}

}  // namespace

TEST(DbSecurity, ReferenceReadsInAscendingId)
{
    // Every test starts with a DatabaseWorkdir, and each check below runs against the database it
    // sets up.
    DatabaseWorkdir dir;
    QStringList dfd, priorities;
    for (const Stride_DFD& d : DB_Sec_Stride_DFD::select_all())
        dfd << QString::number(d.id) + " " + d.name;
    for (const Stride_Priority& p : DB_Sec_Stride_Priority::select_all())
        priorities << QString::number(p.id) + " " + p.name;
    // Both reference tables come back in ascending id; the other tests lean on these ids, e.g.
    // priority 3 is Low and DFD 2 is Data flow.
    EXPECT_EQ(dfd, (QStringList{"1 External entity", "2 Data flow", "3 Data store", "4 Process"}));
    EXPECT_EQ(priorities, (QStringList{"1 High", "2 Medium", "3 Low"}));
}

TEST(DbSecurity, RecommendationsOfALinkComponentsFirstThenTheLinksOwnByCategory)
{
    DatabaseWorkdir dir;
    const Flows f;
    // A third component whose recommendation must vanish from the read once its component row is
    // deleted.
    const int gone = Fixture::component(f.project, Constant::DB_ID_CONTROLLER, "Gone");
    using namespace Constant;
    const int s1 = recommend(f, f.ab, f.a, DB_ID_ELEVATION_OF_PRIVILEGE);
    const int s2 = recommend(f, f.ab, -1, DB_ID_SPOOFING, DB_ID_MEDIUM);
    const int s3 = recommend(f, f.ab, f.b, DB_ID_ELEVATION_OF_PRIVILEGE);
    const int s4 = recommend(f, f.ab, f.b, DB_ID_TAMPERING, DB_ID_LOW);
    const int s5 = recommend(f, f.ab, -1, DB_ID_REPUDIATION);
    recommend(f, f.ba, f.a, DB_ID_SPOOFING);    // another link
    recommend(f, f.ab, gone, DB_ID_SPOOFING);   // its component is deleted below
    recommend(f, f.ab, -1, DB_ID_SPOOFING, 9);  // no such priority
    // The component goes after its recommendation was stored, so that row still names it; the read
    // must leave it out all the same.
    RawDb::exec(QString("DELETE FROM components WHERE id = %1").arg(gone));

    const auto read = DB_Sec_Stride_Requirement::select_by_id_link(f.ab);
    // Five of the eight rows belong here: the ba row, the gone component's row and the priority 9
    // row are left out. Rows on a component come first (s4, s1, s3), then the link's own (s2, s5);
    // s4, inserted after s1 and s3, leads them, so the order is not insertion order.
    EXPECT_EQ(ids_of(read), (std::vector<int>{s4, s1, s3, s2, s5}));
    // Stops the test before the at() calls below if the count differs.
    ASSERT_EQ(read.size(), 5u);

    // read.at(1) is s1, on component a, with every id column resolved to its name.
    const Stride_Requirement& component = read.at(1);
    EXPECT_EQ(component.title, "T");
    EXPECT_EQ(component.description, "D");
    EXPECT_EQ(component.justification, "J");
    EXPECT_EQ(component.mechanism, "M");
    EXPECT_EQ(component.id_priority, DB_ID_HIGH);
    EXPECT_EQ(component.name_priority, "High");
    EXPECT_EQ(component.id_component, std::optional<int>(f.a));
    EXPECT_EQ(component.name_comp_link, "Controller A");
    EXPECT_EQ(component.id_link, f.ab);
    EXPECT_EQ(component.id_dfd, DB_ID_PROCESS);
    EXPECT_EQ(component.name_dfd, "Process");
    EXPECT_EQ(component.id_stride, DB_ID_ELEVATION_OF_PRIVILEGE);
    EXPECT_EQ(component.name_stride, "Elevation of privilege");
    EXPECT_FALSE(component.is_imported);
    EXPECT_TRUE(component.is_component);
    EXPECT_TRUE(component.list_of_controls.empty());
    EXPECT_EQ(component.performance_req, "");

    // read.at(3) is s2, the link's own recommendation: no component id, and the label joins the
    // link's two ends with " -> ".
    const Stride_Requirement& own = read.at(3);
    EXPECT_FALSE(own.id_component.has_value());
    EXPECT_EQ(own.name_comp_link, "Controller A -> Actuator B");
    EXPECT_EQ(own.name_priority, "Medium");
    EXPECT_EQ(own.name_dfd, "Data flow");
    EXPECT_FALSE(own.is_component);
    // The -1 passed in is stored as SQL NULL, not as -1; ifnull makes the NULL visible as text.
    EXPECT_EQ(RawDb::value(QString("SELECT ifnull(id_component, '<null>') "
                                   "FROM sec_stride_requirement WHERE id = %1")
                               .arg(s2)),
              "<null>");

    // Once an end of the link is gone, the link's own recommendations stay
    // listed with an empty label; those of the gone component drop out.
    RawDb::exec(QString("DELETE FROM components WHERE id = %1").arg(f.b));
    const auto after = DB_Sec_Stride_Requirement::select_by_id_link(f.ab);
    EXPECT_EQ(ids_of(after), (std::vector<int>{s1, s2, s5}));
    // after.at(1) is s2, still between s1 and s5.
    EXPECT_EQ(after.at(1).name_comp_link, "");
}

// One control text case: the stored string and the control names it must split into.
struct ControlText {
    const char* name;
    QString control;
    QStringList names;
};

// The cases fix the splitting rule: text shorter than two characters gives no controls whatever it
// holds, and longer text splits at every ';' keeping empty parts and surrounding spaces, so ";;"
// yields three empty names.
const ControlText kControlTexts[] = {
    {"Empty", "", {}},
    {"OneCharacter", "A", {}},
    {"LoneSeparator", ";", {}},
    {"OneName", "AB", {"AB"}},
    {"TwoNames", "Encrypt;Sign", {"Encrypt", "Sign"}},
    {"DoubledSeparator", "Encrypt;;Sign", {"Encrypt", "", "Sign"}},
    {"NoTrimming", " a ; b ", {" a ", " b "}},
    {"SeparatorsOnly", ";;", {"", "", ""}},
};

class StoredControlText : public ::testing::TestWithParam<ControlText> {};

TEST_P(StoredControlText, IsSplitIntoSelectedControls)
{
    const ControlText& c = GetParam();
    DatabaseWorkdir dir;
    const Flows f;
    QStringList direct;
    // The splitter is checked directly first, and each control it returns must be marked selected.
    for (const Stride_control& control :
         DB_Sec_Stride_Requirement::list_control_organizer(c.control)) {
        EXPECT_TRUE(control.selected);
        direct << control.name;
    }
    EXPECT_EQ(direct, c.names);

    // The same text then goes through a stored recommendation, so the insert and read path must
    // split it exactly as the direct call does.
    const int id = recommend(f, f.ab, f.a, 1, 1, c.control);
    QStringList read;
    // Only the row with the new id is collected, so any other row on ab would not affect the
    // result.
    for (const Stride_Requirement& r : DB_Sec_Stride_Requirement::select_by_id_link(f.ab))
        if (r.id == id)
            for (const Stride_control& control : r.list_of_controls)
                read << control.name;
    EXPECT_EQ(read, c.names);
}

INSTANTIATE_TEST_SUITE_P(DbSecurity, StoredControlText, ::testing::ValuesIn(kControlTexts),
                         ByName());

TEST(DbSecurity, UpdateStoresTheEditedColumnsOnly)
{
    DatabaseWorkdir dir;
    const Flows f;
    // A link's own recommendation with two controls, so the update below has a control text to
    // overwrite.
    const int id = recommend(f, f.ab, -1, Constant::DB_ID_TAMPERING, 1, "Encrypt;Sign");
    // An empty control text replaces "Encrypt;Sign"; update returns 0 here.
    EXPECT_EQ(DB_Sec_Stride_Requirement::update(id, "T2", "D2", "J2", "M2", Constant::DB_ID_LOW, "",
                                                "fast"),
              0);
    // Title, description, justification, mechanism, priority, control and performance_req change;
    // the NULL component, link, DFD 2, stride and project keep their inserted values.
    EXPECT_EQ(
        RawDb::rows(QString("SELECT title, description, justification, mechanism, "
                            "id_priority, ifnull(id_component, '<null>'), id_link, id_dfd, "
                            "id_stride, id_project, control, performance_req "
                            "FROM sec_stride_requirement WHERE id = %1")
                        .arg(id)),
        QStringList{QString("T2|D2|J2|M2|3|<null>|%1|2|2|%2||fast").arg(f.ab).arg(f.project)});
    const auto read = DB_Sec_Stride_Requirement::select_by_id_link(f.ab);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.at(0).name_priority, "Low");
    EXPECT_EQ(read.at(0).performance_req, "fast");
    // The emptied control text reads back as no controls, as in the "Empty" split case.
    EXPECT_TRUE(read.at(0).list_of_controls.empty());
}

TEST(DbSecurity, UpdateWithoutControlKeepsTheStoredText)
{
    DatabaseWorkdir dir;
    const Flows f;
    const int id = recommend(f, f.ab, f.a, Constant::DB_ID_SPOOFING, 1, "Encrypt;Sign");
    // std::nullopt as control leaves the stored control text as it was, while the other edited
    // columns still change.
    DB_Sec_Stride_Requirement::update(id, "T2", "D2", "J2", "M2", Constant::DB_ID_MEDIUM,
                                      std::nullopt, "fast");
    EXPECT_EQ(RawDb::rows(QString("SELECT title, id_priority, control, performance_req "
                                  "FROM sec_stride_requirement WHERE id = %1")
                              .arg(id)),
              QStringList{"T2|2|Encrypt;Sign|fast"});
}

TEST(DbSecurity, DeleteTakesImportAndResourceRowsOfTheRecommendation)
{
    DatabaseWorkdir dir;
    const Flows f;
    // Both recommendations and all three resource rows share project and component, so the delete
    // can only tell them apart by requirement id.
    const int gone = recommend(f, f.ab, f.a, 1);
    const int kept = recommend(f, f.ab, -1, 2);
    DB_Sec_Pef_Requirement::insert_to_db("memory", gone, Constant::DB_ID_MEMORY, f.project, f.a);
    DB_Sec_Pef_Requirement::insert_to_db("storage", gone, Constant::DB_ID_STORAGE, f.project, f.a);
    DB_Sec_Pef_Requirement::insert_to_db("kept", kept, Constant::DB_ID_MEMORY, f.project, f.a);
    add_import(f.ba, gone);  // reuses the deleted one
    add_import(f.ab, kept);  // names its link, reuses another

    // delete_ takes the row, its two resource rows and the import that reuses it, even though that
    // import names ba, not the requirement's own link ab.
    DB_Sec_Stride_Requirement::delete_(gone);
    EXPECT_EQ(RawDb::rows("SELECT id FROM sec_stride_requirement"),
              QStringList{QString::number(kept)});
    EXPECT_EQ(RawDb::rows("SELECT requirement FROM pef_sec_res_requirement"), QStringList{"kept"});
    EXPECT_EQ(RawDb::rows("SELECT id_link, id_req_imported FROM sec_stride_requirement_import"),
              QStringList{QString("%1|%2").arg(f.ab).arg(kept)});
}

TEST(DbSecurity, ImportTextsNameTheReusingLinks)
{
    DatabaseWorkdir dir;
    const Flows f;
    const int c = Fixture::component(f.project, Constant::DB_ID_SENSOR, "Sensor C");
    const int ca = Fixture::link(c, f.a);
    // doomed's link row is deleted after its import is added, so its import row stays but has no
    // link to label.
    const int doomed = Fixture::link(f.a, c);
    const int r = recommend(f, f.ab, f.a, 1);
    const int other = recommend(f, f.ab, f.a, 2);
    using namespace DB_Sec_Stride_Requirement_Import;

    // With no import rows the text is "None link", not an empty string.
    EXPECT_EQ(select_links_with_id_req(r), "None link");
    add_import(f.ab, r);
    add_import(ca, r);
    add_import(f.ba, r);
    add_import(doomed, r);
    add_import(f.ba, other);
    RawDb::exec(QString("DELETE FROM components_links WHERE id = %1").arg(doomed));

    // Labels read "From -> To", joined by newlines in the order the imports were added (ab, ca,
    // ba); the doomed import gives no line, and other's import on ba is not mixed in.
    EXPECT_EQ(select_links_with_id_req(r),
              "Controller A -> Actuator B\nSensor C -> Controller A\nActuator B -> Controller A");
    // Only the given link, ab, is left out.
    EXPECT_EQ(select_links_with_id_req_except(r, f.ab),
              "Sensor C -> Controller A\nActuator B -> Controller A");
    EXPECT_EQ(select_links_with_id_req(other), "Actuator B -> Controller A");

    // Only the (ba, r) pair goes; other's import on the same link stays.
    delete_link_req(f.ba, r);
    EXPECT_EQ(select_links_with_id_req(r), "Controller A -> Actuator B\nSensor C -> Controller A");
    EXPECT_EQ(select_links_with_id_req(other), "Actuator B -> Controller A");
    delete_link_req(f.ab, r);
    delete_link_req(ca, r);
    // What remains is the import on doomed, which has no label, so the text falls back to "None
    // link".
    EXPECT_EQ(select_links_with_id_req_except(r, f.ab), "None link");
}

TEST(DbSecurity, InsertFailureIsPrintedAndGivesNoValue)
{
    DatabaseWorkdir dir;
    const Flows f;
    // With the table gone, the insert below fails inside SQLite.
    RawDb::exec("DROP TABLE sec_stride_requirement");
    QStringList printed;
    Stdout::set_sink([&](const QString& line) { printed << line; });
    const std::optional<int> id = DB_Sec_Stride_Requirement::insert_to_db(
        "T", "D", "J", "M", 1, -1, f.ab, 2, 1, f.project, "");
    // The sink is reset before the asserts because its lambda holds a reference to the local
    // printed list.
    Stdout::set_sink({});
    // A failed insert gives std::nullopt and prints exactly one line carrying SQLite's error text.
    EXPECT_FALSE(id.has_value());
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed.at(0).contains("no such table: sec_stride_requirement"))
        << printed.at(0).toStdString();
}

class HostileTexts : public ::testing::TestWithParam<HostileText> {};

TEST_P(HostileTexts, StoredAndReadUnchanged)
{
    DatabaseWorkdir dir;
    const Flows f;
    const QString& text = GetParam().text;
    // The text goes into every text column of a row on component a, link ba, DFD 4 (Process) and
    // stride 1.
    const int id = *DB_Sec_Stride_Requirement::insert_to_db(text, text, text, text, 1, f.a, f.ba, 4,
                                                            1, f.project, "");
    // The same text is passed as performance_req, so all five checked columns hold it; control is
    // "".
    DB_Sec_Stride_Requirement::update(id, text, text, text, text, 1, "", text);
    const auto read = DB_Sec_Stride_Requirement::select_by_id_link(f.ba);
    ASSERT_FALSE(read.empty());
    // back() should be the row just inserted, which the id check confirms.
    const Stride_Requirement& r = read.back();
    EXPECT_EQ(r.id, id);
    for (const QString* field :
         {&r.title, &r.description, &r.justification, &r.mechanism, &r.performance_req})
        EXPECT_EQ(*field, text);
}

INSTANTIATE_TEST_SUITE_P(DbSecurity, HostileTexts,
                         ::testing::ValuesIn(hostile_texts("sec_stride_requirement")), ByName());
