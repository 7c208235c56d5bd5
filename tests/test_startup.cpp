// Schema start-up: fresh, repeated and upgraded databases, and files that are
// not usable databases.
#include "Database/DB.h"
#include "Base/Stdout.h"
#include "support/ProgramTexts.h"
#include "support/RawDb.h"
#include "support/Rows.h"
#include "support/Workdir.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Runs the start-up and returns what it printed.
struct StartUp {
    bool ok = false;
    QStringList lines;
};

// Runs one start-up with standard output redirected into the result, so each test can check both
// whether DB::create_all_tables succeeded and the exact lines it printed along the way.
StartUp start_up()
{
    StartUp result;
    // The sink lambda holds a reference to the local result, so it must be replaced before this
    // function returns; otherwise a later print would write into a destroyed object.
    Stdout::set_sink([&](const QString& line) { result.lines << line; });
    result.ok = DB::create_all_tables();
    // Clearing the sink here also keeps prints from other code or later tests out of this run's
    // lines.
    Stdout::set_sink({});
    return result;
}

// Kept in name order because QStringList equality compares element by element; a fresh database
// must list exactly these tables in exactly this order.
const QStringList kTables = {"actions",
                             "actions_component",
                             "assumptions",
                             "bus_requirement",
                             "components",
                             "components_links",
                             "components_links_var",
                             "goals",
                             "hazards",
                             "hazards_losses",
                             "losses",
                             "pef_bus_res_requirement",
                             "pef_res_requirement",
                             "pef_resource",
                             "pef_saf_res_requirement",
                             "pef_sec_res_requirement",
                             "project_files",
                             "projects",
                             "responsibility",
                             "responsibility_ssc",
                             "saf_loss_scenario_req",
                             "saf_priority",
                             "saf_uca",
                             "saf_uca_context",
                             "saf_uca_hazard",
                             "saf_uca_type",
                             "safety_constraints",
                             "safety_constraints_hazards",
                             "sec_stride",
                             "sec_stride_dfd",
                             "sec_stride_priority",
                             "sec_stride_requirement",
                             "sec_stride_requirement_import",
                             "things",
                             "variables",
                             "variables_values"};

}  // namespace

TEST(StartUp, FreshDatabaseHasEveryTable)
{
    Workdir dir;
    const StartUp run = start_up();
    ASSERT_TRUE(run.ok);

    EXPECT_EQ(RawDb::tables(), kTables);
    // Pins the count as well, so adding a table means updating both this list and the count of 36
    // that the upgrade test also checks.
    EXPECT_EQ(kTables.size(), 36);

    // The ten duplicate-column failures of the additions the creations already declare.
    ASSERT_EQ(run.lines.size(), Program::kFirstStartUpLines) << run.lines.join("\n").toStdString();
    // Every captured line, not just the count, must be a duplicate-column message; any other error
    // on a fresh database fails here and prints the offending line.
    for (const QString& line : run.lines)
        EXPECT_TRUE(line.startsWith("duplicate column name: ")) << line.toStdString();
}

// One expected result set for a query. Judging by the expected values, each row is rendered with
// its columns joined by '|', and NULL appears as "<null>".
struct Reference {
    const char* name;
    const char* query;
    QStringList rows;
};

// Seeded lookup tables, in id order. UcaTypes also reads typeof(description) so that the storage
// class is fixed as text, not only the visible value. The last entry checks that saf_priority gets
// no seed rows.
const Reference kReferences[] = {
    {"Things",
     "SELECT id, name, ontology_name FROM things ORDER BY id",
     {"1|Controller|Controller", "2|Actuator|Actuator", "3|Controlled Process|CP",
      "4|Sensor|Sensor", "5|Input|Input", "6|Output|Output",
      "7|External Information|External-information", "8|Algorithm|Algorithm",
      "9|Process Model|Process_model", "10|Environmental Disturbances|Environmental_disturbances",
      "11|High_level Controller|HLC"}},
    {"Actions",
     "SELECT id, source, destiny, name, name_ontology, name_link FROM actions ORDER BY id",
     {"1|1|2|Control Action from Controller to Actuator|Control_action_actuator|",
      "2|1|3|Control Action from Controller to Controlled Process (CP)|Control_action_CP|",
      "3|4|1|Feedback of Controlled Process|Feedback_of_CP|",
      "4|11|1|Control Action from High-level Controller (HLC) to Controller|"
      "Control_action_HLC_controller|",
      "5|11|3|Control Action from High-level Controller (HLC) to Controlled Process (CP)|"
      "Control_action_HLC_CP|",
      "6|1|11|Feedback of Controller to High-level Controller (HLC)|Feedback_of_controller|"}},
    {"UcaTypes",
     "SELECT id, description, typeof(description) FROM saf_uca_type ORDER BY id",
     {"1|provided in wrong order|text", "2|provided too early|text", "3|provided too late|text",
      "4|not provided|text", "5|provided|text", "6|applied too long|text",
      "7|stopped too soon|text"}},
    {"StrideCategories",
     "SELECT id, name FROM sec_stride ORDER BY id",
     {"1|Spoofing", "2|Tampering", "3|Repudiation", "4|Information disclosure",
      "5|Denial of service", "6|Elevation of privilege"}},
    {"DfdKinds",
     "SELECT id, name FROM sec_stride_dfd ORDER BY id",
     {"1|External entity", "2|Data flow", "3|Data store", "4|Process"}},
    {"StridePriorities",
     "SELECT id, name FROM sec_stride_priority ORDER BY id",
     {"1|High", "2|Medium", "3|Low"}},
    {"Resources",
     "SELECT id, name, onto_name FROM pef_resource ORDER BY id",
     {"1|Application|Pef_Application", "2|Interface I/O|Pef_Interface_I/O", "3|Memory|Pef_Memory",
      "4|Operating system|Pef_Operating_system", "5|Physical link|Pef_Physical_link",
      "6|Processor|Pef_Processor", "7|Storage|Pef_Storage"}},
    {"SafetyPrioritiesEmpty", "SELECT count(*) FROM saf_priority", {"0"}},
};

class FreshReferenceRows : public ::testing::TestWithParam<Reference> {};

TEST_P(FreshReferenceRows, AreSeeded)
{
    Workdir dir;
    ASSERT_TRUE(start_up().ok);
    // Each parameter gets its own Workdir, so every case starts from a database that no earlier
    // case has touched.
    EXPECT_EQ(RawDb::rows(GetParam().query), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(StartUp, FreshReferenceRows, ::testing::ValuesIn(kReferences), ByName());

TEST(StartUp, FreshDeclarationsOfTellingTables)
{
    Workdir dir;
    ASSERT_TRUE(start_up().ok);

    EXPECT_EQ(RawDb::columns("components"),
              QStringList({"id INTEGER", "id_thing INTEGER", "id_project INTEGER", "name TEXT",
                           "begin_date TEXT", "edited_date TEXT", "comp_father INTEGER",
                           "is_external_component INTEGER", "hlc_control INTEGER",
                           "is_human INTEGER", "id_stride_dfd INTEGER"}));
    EXPECT_EQ(RawDb::columns("components_links"),
              QStringList({"id INTEGER", "id_component_src INTEGER", "id_component_dst INTEGER",
                           "is_bound_trust INTEGER", "id_stride_dfd INTEGER"}));
    EXPECT_EQ(RawDb::columns("sec_stride_requirement"),
              QStringList({"id INTEGER", "title TEXT", "description TEXT", "justification TEXT",
                           "id_priority INTEGER", "id_component INTEGER", "id_link INTEGER",
                           "id_dfd INTEGER", "id_stride INTEGER", "id_project INTEGER",
                           "mechanism TEXT", "control TEXT", "performance_req TEXT"}));
    // Only the last column is checked here. A fresh declaration shows no default, while the
    // upgraded table in OlderDatabaseGetsMissingColumnsAndKeepsRows shows "description TEXT ''".
    EXPECT_EQ(RawDb::columns("saf_uca").last(), "description TEXT");

    // Declared, never enforced.
    EXPECT_EQ(RawDb::value("SELECT \"table\" FROM pragma_foreign_key_list('bus_requirement') "
                           "WHERE \"from\" = 'id_project'"),
              "project");
}

// Which tables hand ids out once (AUTOINCREMENT) is part of the format.
struct KeyKind {
    const char* name;  // the table
    bool autoincrement;
};

// Six tables that must not use AUTOINCREMENT and four that must; both directions are checked, so
// adding or removing the keyword on any listed table fails.
const KeyKind kKeyKinds[] = {
    {"things", false},          {"components_links_var", false},
    {"saf_uca", false},         {"saf_uca_hazard", false},
    {"saf_uca_context", false}, {"pef_resource", false},
    {"projects", true},         {"hazards", true},
    {"components", true},       {"sec_stride_requirement", true},
};

class FreshKeyKind : public ::testing::TestWithParam<KeyKind> {};

TEST_P(FreshKeyKind, HandsIdsOutOnceOnlyWhereDeclared)
{
    Workdir dir;
    ASSERT_TRUE(start_up().ok);
    // Builds a space-separated list of every table whose CREATE statement contains AUTOINCREMENT.
    // SQLite's LIKE ignores ASCII case, so a lower-case declaration would match too.
    const QString sql = RawDb::value("SELECT group_concat(name, ' ') FROM (SELECT name FROM "
                                     "sqlite_master WHERE type = 'table' AND sql LIKE "
                                     "'%AUTOINCREMENT%' ORDER BY name)");
    // Splitting and using contains() on the pieces compares whole names. For "components hazards
    // projects sec_stride_requirement", "components_links" is not matched even though it shares
    // the prefix "components".
    EXPECT_EQ(sql.split(' ').contains(GetParam().name), GetParam().autoincrement);
}

INSTANTIATE_TEST_SUITE_P(StartUp, FreshKeyKind, ::testing::ValuesIn(kKeyKinds), ByName());

TEST(StartUp, SecondStartChangesNothing)
{
    Workdir dir;
    ASSERT_TRUE(start_up().ok);
    // A user row is added so the before/after dump covers user data, not just the schema and the
    // seeded rows.
    RawDb::exec("INSERT INTO projects (name, description, begin_date) VALUES ('P', '', 'x')");
    const QStringList before = RawDb::dump();

    const StartUp again = start_up();
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.lines.size(), Program::kStartUpLines) << again.lines.join("\n").toStdString();
    EXPECT_EQ(again.lines.filter(QRegExp("^table \\w+ already exists")).size(), 10);
    // Together with the ten "already exists" lines, this pins what a repeated start reports. Both
    // messages are printed and tolerated rather than treated as failures, because again.ok must
    // still be true.
    EXPECT_EQ(again.lines.filter("duplicate column name: ").size(), 14);
    // The full dump must be identical, so a repeated start neither rewrites seeded values nor
    // touches the inserted project.
    EXPECT_EQ(RawDb::dump(), before);
}

TEST(StartUp, ReferenceRowsAreRestoredAndForeignRowsKept)
{
    Workdir dir;
    ASSERT_TRUE(start_up().ok);
    // One seeded row is changed, a foreign row with id 9 is added, and seeded row 4 is deleted, so
    // a single restart exercises restore, keep and re-insert.
    RawDb::exec("UPDATE sec_stride_priority SET name = 'Urgent' WHERE id = 1; "
                "INSERT INTO sec_stride_priority (id, name) VALUES (9, 'Mine'); "
                "DELETE FROM actions WHERE id = 4");
    ASSERT_TRUE(start_up().ok);
    EXPECT_EQ(RawDb::rows("SELECT id, name FROM sec_stride_priority ORDER BY id"),
              QStringList({"1|High", "2|Medium", "3|Low", "9|Mine"}));
    EXPECT_EQ(RawDb::value("SELECT group_concat(id) FROM actions"), "1,2,3,4,5,6");
}

TEST(StartUp, OlderDatabaseGetsMissingColumnsAndKeepsRows)
{
    Workdir dir;
    // An earlier version's tables: components with its first nine columns,
    // saf_uca without its description.
    RawDb::exec(
        "CREATE TABLE components (id INTEGER PRIMARY KEY AUTOINCREMENT, id_thing INTEGER NOT NULL, "
        "id_project INTEGER NOT NULL, name TEXT NOT NULL, begin_date TEXT NOT NULL, "
        "edited_date TEXT, comp_father INTEGER NOT NULL DEFAULT 0, "
        "is_external_component INTEGER NOT NULL DEFAULT 0, hlc_control INTEGER NOT NULL DEFAULT 0);"
        "INSERT INTO components (id_thing, id_project, name, begin_date) "
        "VALUES (1, 1, 'Pump controller', '01/02/2020 10:00:00');"
        "CREATE TABLE saf_uca (id INTEGER PRIMARY KEY, id_controller INTEGER NOT NULL, "
        "id_uca_type INTEGER NOT NULL, id_control_action INTEGER NOT NULL, "
        "order_analysis INTEGER NOT NULL DEFAULT 0, uca_origin TEXT NOT NULL DEFAULT '', "
        "is_hazardous INTEGER NOT NULL DEFAULT 0);"
        "INSERT INTO saf_uca (id_controller, id_uca_type, id_control_action) VALUES (1, 4, 1);");

    // The start-up must create the 34 missing tables and add columns to the two existing ones.
    const StartUp run = start_up();
    ASSERT_TRUE(run.ok);
    // mid(9) skips the nine columns the old table already had. The two columns the start-up
    // appends must follow them, in this order.
    EXPECT_EQ(RawDb::columns("components").mid(9),
              QStringList({"is_human INTEGER", "id_stride_dfd INTEGER"}));
    // The existing row survives with its id. The new is_human column reads 0 and id_stride_dfd
    // reads NULL.
    EXPECT_EQ(RawDb::rows("SELECT id, name, is_human, id_stride_dfd FROM components"),
              QStringList({"1|Pump controller|0|<null>"}));
    EXPECT_EQ(RawDb::columns("saf_uca").last(), "description TEXT ''");
    EXPECT_EQ(RawDb::value("SELECT description FROM saf_uca"), "<null>");
    // 36 is the same total the fresh test pins, so the upgraded file ends up with every table.
    EXPECT_EQ(RawDb::tables().size(), 36);
}

// A start that has no usable database file prints why, reports it and
// creates nothing.
struct Unusable {
    // Names the generated test instance.
    const char* name;
    bool make_database_folder;
    QByteArray file_content;  // empty: no file
    QString library_text;
};

class UnusableDatabaseFile : public ::testing::TestWithParam<Unusable> {};

TEST_P(UnusableDatabaseFile, IsReportedAndNothingIsCreated)
{
    const Unusable& c = GetParam();
    // MissingDatabaseFolder passes an empty list, so the working directory has no Database folder
    // at all.
    Workdir dir(c.make_database_folder ? QStringList{"Database"} : QStringList{});
    if (!c.file_content.isEmpty()) {
        QFile f(Program::kFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.file_content);
    }
    // Snapshot of the top-level entries plus the files inside Database, to prove afterwards that
    // the failed start created no file or folder in either place.
    const QStringList before = QDir(".").entryList(QDir::AllEntries | QDir::NoDotAndDotDot) +
                               QDir("Database").entryList(QDir::Files);

    const StartUp run = start_up();
    EXPECT_FALSE(run.ok);
    // Exactly two lines are expected: the library's own reason, followed by the program's
    // no-connection message.
    EXPECT_EQ(run.lines, QStringList({c.library_text, Program::kNoConnection}));
    EXPECT_EQ(QDir(".").entryList(QDir::AllEntries | QDir::NoDotAndDotDot) +
                  QDir("Database").entryList(QDir::Files),
              before);
    // The unusable file must come back byte for byte, so the failed start must not have truncated
    // or rewritten it.
    if (!c.file_content.isEmpty()) {
        QFile f(Program::kFile);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.file_content);
    }
}

// The garbage content is the 38-byte sentence repeated 200 times, 7600 bytes in all, which is far
// longer than SQLite's 100-byte header; the expected reason is the library's text for that case.
INSTANTIATE_TEST_SUITE_P(
    StartUp, UnusableDatabaseFile,
    ::testing::Values(Unusable{"MissingDatabaseFolder", false, {}, Program::kCannotOpen},
                      Unusable{"GarbageFile", true,
                               QByteArray("this is not a database, just some text").repeated(200),
                               "file is not a database"}),
    ByName());

// The program itself ends with status 1 before showing a window: with no
// folder there is nothing to lock, and the start-up says why.
TEST(StartUp, ProgramExitsWithFailureWithoutDatabaseFolder)
{
    // No Database folder, matching the MissingDatabaseFolder case but run through the real
    // executable.
    Workdir dir(QStringList{});
    QProcess program;
    program.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the Qt program start without a display. The test expects it to
    // exit before any window appears.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(VEXMORA_BIN, QStringList());
    // waitForFinished returns false after 30 seconds, so a program that hangs fails this
    // assertion.
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()),
              Program::kCannotOpen + "\n" + Program::kNoConnection + "\n");
    // The working directory must still be empty after the process ends; the failed start left no
    // database file, folder or lock behind.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

namespace {

// The file change counter of the header: one more for every committed write
// transaction.
quint32 change_counter()
{
    QFile f(Program::kFile);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // Bytes 24 to 27 of the SQLite header hold the change counter as a big-endian 32-bit number.
    // Bytes 00 00 01 02 give (1 << 8) | 2 = 258. A file that cannot be opened yields 0.
    const QByteArray header = f.read(28);
    quint32 counter = 0;
    for (int i = 24; i < 28; ++i)
        counter = (counter << 8) | static_cast<unsigned char>(header.at(i));
    return counter;
}

int our_indexes()
{
    // In LIKE, '_' matches any single character, so 'idx_%' covers every name starting with "idx"
    // followed by at least one character. SQLite's automatic indexes are named
    // sqlite_autoindex_..., so they are not counted.
    return RawDb::value("SELECT count(*) FROM sqlite_master WHERE type = 'index' "
                        "AND name LIKE 'idx_%'")
        .toInt();
}

}  // namespace

TEST(StartUp, UpToDateDatabaseIsWrittenInOneTransaction)
{
    Workdir dir;
    ASSERT_TRUE(start_up().ok);
    const quint32 before = change_counter();
    // A nonzero counter shows the header was actually read, so the equality below tests something.
    ASSERT_GT(before, 0u);
    ASSERT_TRUE(start_up().ok);
    // All the create, alter and reference-row writes of a repeated start may raise the counter by
    // exactly one, which means they were committed as a single transaction.
    EXPECT_EQ(change_counter(), before + 1);
}

// A refused reference row is printed and skipped; the rows before and after it
// are still written again. The table of an older file refuses one row by a
// check of its own.
TEST(StartUp, RefusedReferenceRowIsPrintedAndSkipped)
{
    Workdir dir;
    ASSERT_TRUE(start_up().ok);
    // The rebuilt table accepts id 2 only while its name is 'changed', so the start-up's rewrite
    // of that one row is refused. pef_resource is changed as well, to show that tables after the
    // refusal are still rewritten.
    RawDb::exec("DROP TABLE sec_stride_priority; "
                "CREATE TABLE sec_stride_priority (id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                "CONSTRAINT row_refused CHECK (id <> 2 OR name = 'changed')); "
                "INSERT INTO sec_stride_priority VALUES (1, 'changed'), (2, 'changed'), "
                "(3, 'changed'); "
                "UPDATE pef_resource SET name = 'changed'");
    const StartUp run = start_up();
    ASSERT_TRUE(run.ok);
    // 25 matches the ten "already exists" and fourteen duplicate-column lines of a repeated start,
    // plus the one refusal.
    EXPECT_EQ(run.lines.size(), 25) << run.lines.join("\n").toStdString();
    EXPECT_EQ(run.lines.filter("row_refused").size(), 1);
    EXPECT_EQ(RawDb::rows("SELECT id, name FROM sec_stride_priority ORDER BY id"),
              QStringList({"1|High", "2|changed", "3|Low"}));
    // No pef_resource row keeps the changed name, so processing went on past the refused row.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM pef_resource WHERE name = 'changed'"), "0");
}

TEST(StartUp, IndexesComeAfterTheTablesAndAnOlderDatabaseGetsThem)
{
    Workdir dir;
    ASSERT_TRUE(start_up().ok);
    // A fresh start creates exactly one prefixed index for each entry in DB::index_statements().
    EXPECT_EQ(our_indexes(), static_cast<int>(DB::index_statements().size()));
    EXPECT_EQ(RawDb::value("SELECT tbl_name FROM sqlite_master "
                           "WHERE name = 'idx_saf_uca_context_uca'"),
              "saf_uca_context");

    // A database of a version that had none of them.
    for (const QString& name : RawDb::rows("SELECT name FROM sqlite_master WHERE type = 'index' "
                                           "AND name LIKE 'idx_%'"))
        RawDb::exec("DROP INDEX " + name);
    // All prefixed indexes are gone before the restart, like a file from a version without them.
    ASSERT_EQ(our_indexes(), 0);
    const StartUp again = start_up();
    ASSERT_TRUE(again.ok);
    // Recreating the missing indexes adds no printed line, so the output has the same length as
    // any repeated start.
    EXPECT_EQ(again.lines.size(), Program::kStartUpLines) << again.lines.join("\n").toStdString();
    EXPECT_EQ(our_indexes(), static_cast<int>(DB::index_statements().size()));
}
