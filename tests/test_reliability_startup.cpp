// Start-up on database files it cannot use: the file's check refuses each
// before anything is written, with the reason; the program then ends with the
// error line and exit status 1, and the file stays as it was. Files it can use
// start as usual, a lock held for a moment included.
#include "Database/DB.h"
#include "Database/DB_Check.h"
#include "Base/Stdout.h"
#include "support/HeldLock.h"
#include "support/InProcess.h"
#include "support/Program.h"
#include "support/RawDb.h"
#include "support/Workdir.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Program::kFile;
using Program::kFirstStartUpLines;
using Program::kNoConnection;
using Program::kStartUpLines;

// A database of this system with a project in it, several pages long.
const QByteArray& sample_database()
{
    // Built once per test process and kept for every row that asks for it. The inserts go into the
    // database of a temporary working folder, and 200 goals of 100 characters each add some 20000
    // characters of text, so that cutting the file at 1 kB or at half cuts into real data. The
    // bytes are read while the folder still exists and outlive it.
    static const QByteArray bytes = [] {
        DatabaseWorkdir dir;
        RawDb::exec("INSERT INTO projects (name, description, begin_date) "
                    "VALUES ('Pump', 'kept', '01/01/2024 10:00:00')");
        for (int i = 1; i <= 200; ++i)
            RawDb::exec(QString("INSERT INTO goals (id_project, id_goal, description, begin_date) "
                                "VALUES (1, %1, '%2', 'x')")
                            .arg(i)
                            .arg(QString(100, QChar('g'))));
        QFile file(kFile);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    return bytes;
}

// A QFile opened WriteOnly starts empty, so an empty array leaves an empty file, which is the
// "empty" row. A failing ASSERT here ends only this function, not the calling test.
void write_file(const QByteArray& bytes)
{
    QFile file(kFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

using Program::folder_state;
using Program::random_bytes;

// Us runs the check in this process. OtherUser runs the program binary as another user, but only
// when the test itself runs as root.
enum class As { Us, OtherUser };

// One row of the table of files the start-up is given, with what each row expects of it.
struct Crafted {
    const char* name;
    std::function<void()> make;  // builds the file in the working folder
    QStringList reasons;         // the check's; empty: the start-up goes on
    int lines_when_started = 0;  // what a start that goes on prints
    // Decides who runs the start-up; see the test body for where OtherUser takes effect.
    As as = As::Us;
    const char* lock = nullptr;  // held for kHoldMs while the start-up runs
    // The program's reasons where its lock refuses the start before the file
    // is looked at; empty: the check's.
    QStringList lock_reasons = {};
    // How many tables RawDb::tables() reports after a start that goes on. The row that brings a
    // table of its own expects one more, 37.
    int tables_when_started = 36;
};

// A start that waits on a held lock takes at least this long, less 200 ms of slack, and the test
// checks that.
constexpr int kHoldMs = 1500;

// The file's check, then the schema start-up where the check lets it run.
struct StartUp {
    // The check's verdict on the file.
    bool usable = false;
    // True only when the check passed and every table was then created.
    bool started = false;
    // Every Stdout line printed during the check and the creation, in order.
    QStringList lines;
};

// Runs the check and the table creation, as the program's start does, and collects what they
// print.
StartUp start_up()
{
    StartUp run;
    // The sink holds a reference to the local run, so it is reset before returning, and later
    // output never reaches a dead object.
    Stdout::set_sink([&](const QString& line) { run.lines << line; });
    run.usable = DB::database_is_usable();
    // The && means create_all_tables is never called on a refused file, so a refused file gets no
    // writes from here.
    run.started = run.usable && DB::create_all_tables();
    Stdout::set_sink({});
    return run;
}

// Lets gtest show a row by its name instead of by its bytes.
void PrintTo(const Crafted& c, std::ostream* os)
{
    *os << c.name;
}

class CraftedFile : public ::testing::TestWithParam<Crafted> {};

// Builds the row's file, then either the check refuses it with the expected reasons and the folder
// is unchanged, or the start goes on and creates the tables.
TEST_P(CraftedFile, RefusedUntouchedOrStarted)
{
    const Crafted& c = GetParam();
    Workdir dir;
    // Back to the usual mode at the end, whatever the row made of it, so the
    // folder can be removed.
    struct Writable {
        // The destructor runs on every way out of the test, including the early returns and
        // GTEST_SKIP.
        ~Writable() { chmod("Database", 0755); }
    } writable;
    c.make();
    // The folder as the row made it; every refusal must leave it exactly so.
    const QStringList before = folder_state();
    // The program's full output on a refusal. It holds the lock's reasons when the row has any,
    // else the check's, with kNoConnection after them. For the "a folder" row this is {kFile + "
    // is a folder", kNoConnection}.
    const QStringList program_refusal =
        (c.lock_reasons.isEmpty() ? c.reasons : c.lock_reasons) + QStringList(kNoConnection);

    // As root, rows that ask for another user start the program binary under that user. Run as any
    // other user, those rows take the in-process path below.
    if (c.as == As::OtherUser && geteuid() == 0) {
        if (const QString cannot = Program::Nobody::cannot_become(); !cannot.isEmpty())
            GTEST_SKIP() << "needs a user other than root: " << cannot.toStdString();
        // The baseline below is taken after the folder has been handed over, not from the earlier
        // snapshot.
        ASSERT_NO_FATAL_FAILURE(Program::Nobody::give(dir.path()));
        const QStringList owned = folder_state();
        const std::unique_ptr<QProcess> program =
            Program::start(VEXMORA_BIN, dir.path(), Program::Nobody::prefix());
        // A refusal ends the program within 20 s. Otherwise it is killed so that the test does not
        // hang.
        if (!program->waitForFinished(20000)) {
            program->kill();
            program->waitForFinished();
            ADD_FAILURE() << "the program went on to its window";
        }
        EXPECT_EQ(program->exitCode(), 1);
        // Splitting on '\n' leaves one empty string after the last newline, hence the added "".
        EXPECT_EQ(QString::fromUtf8(program->readAllStandardOutput()).split('\n'),
                  program_refusal + QStringList(""));
        EXPECT_EQ(folder_state(), owned);
        return;
    }

    QElapsedTimer clock;
    clock.start();
    StartUp run;
    {
        // The lock exists only inside this block, so it has been released before the tables are
        // counted.
        std::unique_ptr<HeldLock> lock;
        if (c.lock)
            lock = std::make_unique<HeldLock>(c.lock, kHoldMs);
        run = start_up();
    }

    // Rows without reasons are files the start-up can use.
    if (c.reasons.isEmpty()) {
        EXPECT_TRUE(run.started);
        EXPECT_EQ(run.lines.size(), c.lines_when_started) << run.lines.join('\n').toStdString();
        EXPECT_FALSE(run.lines.contains(kNoConnection));
        EXPECT_EQ(RawDb::tables().size(), c.tables_when_started);
        if (c.lock) {
            // Taking at least 1300 ms, with kHoldMs at 1500, shows that the start waited for the
            // lock to go.
            EXPECT_GE(clock.elapsed(), kHoldMs - 200) << "the lock was never in the way";
        }
        return;
    }
    // From here on the file must have been refused with exactly the row's reasons and must not
    // have changed.
    EXPECT_FALSE(run.usable);
    EXPECT_EQ(run.lines, c.reasons);
    EXPECT_EQ(folder_state(), before);
    if (run.started)
        return;  // the program would open its window: nothing more to run here

    // The program ends with status 1 and shows no window.
    const InProcess::Ended program = InProcess::run();
    EXPECT_EQ(program.status, 1);
    EXPECT_EQ(program.lines, program_refusal);
    for (const QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
    EXPECT_EQ(folder_state(), before);
}

// For the "absent" row: no file is made.
void no_file()
{
}

// Each row builds its file in a fresh working folder. Rows without reasons must start, and rows
// with reasons must be refused with those reasons in that order.
INSTANTIATE_TEST_SUITE_P(
    StartUp, CraftedFile,
    ::testing::Values(
        Crafted{"absent", no_file, {}, kFirstStartUpLines},
        Crafted{"empty", [] { write_file({}); }, {}, kFirstStartUpLines},
        Crafted{
            "a database of this system", [] { write_file(sample_database()); }, {}, kStartUpLines},
        Crafted{"truncated at 1 kB",
                [] { write_file(sample_database().left(1024)); },
                {"database disk image is malformed"}},
        Crafted{"truncated at half",
                [] { write_file(sample_database().left(sample_database().size() / 2)); },
                {"database disk image is malformed"}},
        Crafted{"random bytes behind a valid header",
                [] {
                    // The first 100 bytes, the size of an SQLite file header, are kept. The rest
                    // is random bytes, so the file has the sample's length.
                    write_file(sample_database().left(100) +
                               random_bytes(sample_database().size() - 100));
                },
                {"database disk image is malformed"}},
        Crafted{"text file",
                [] { write_file(QByteArray("just some notes\n").repeated(300)); },
                {"file is not a database"}},
        Crafted{"a folder", [] { QDir().mkdir(kFile); }, {kFile + " is a folder"}},
        Crafted{"dangling symlink",
                [] { QFile::link("missing.db", kFile); },
                {kFile + " is a link to a missing file"}},
        Crafted{"symlink to /dev/null",
                [] { QFile::link("/dev/null", kFile); },
                {kFile + " is a link to a device"}},

        Crafted{"foreign table of the same name",
                [] {
                    // With no file written first, the table goes into a new database of its own.
                    RawDb::exec(
                        "CREATE TABLE projects (id INTEGER PRIMARY KEY, title TEXT NOT NULL, "
                        "description TEXT, begin_date TEXT NOT NULL, edited_date TEXT);"
                        "INSERT INTO projects (title, begin_date) VALUES ('mine', 'x')");
                },
                {"table projects has no column named name"}},
        Crafted{"an index named like a system table",
                [] { RawDb::exec("CREATE TABLE notes (x); CREATE INDEX projects ON notes (x)"); },
                {"there is already an index named projects"}},
        Crafted{"a view named like a system table",
                [] { RawDb::exec("CREATE VIEW goals AS SELECT 1 AS id"); },
                {"there is already a view named goals"}},
        Crafted{"a database of this system with a trigger named like one of its tables",
                [] {
                    // A sample database with one trigger added, whose name is the name of a system
                    // table.
                    write_file(sample_database());
                    RawDb::exec("CREATE TRIGGER hazards AFTER INSERT ON goals BEGIN SELECT 1; END");
                },
                {"there is already a trigger named hazards"}},
        Crafted{
            "names in capitals, in the order of the tables",
            [] {
                // Two clashing names in one file are both reported: the view Losses before the
                // index PROJECTS, even though the index was made first.
                RawDb::exec("CREATE TABLE notes (x); CREATE INDEX PROJECTS ON notes (x); "
                            "CREATE VIEW Losses AS SELECT 1 AS id");
            },
            {"there is already a view named Losses", "there is already an index named PROJECTS"}},
        Crafted{"read-only file",
                [] {
                    write_file(sample_database());
                    // Mode 0444: nobody may write to the file, and the row is run as another user.
                    QFile::setPermissions(kFile,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
                },
                {"attempt to write a readonly database"},
                0,
                As::OtherUser},
        // The lock cannot be made there: the program stops at it.
        Crafted{"read-only folder",
                [] {
                    write_file(sample_database());
                    // Mode 0555 on the folder: the file stays writable, but nothing new can be
                    // made beside it, not even the lock. The Writable guard sets the mode back.
                    chmod("Database", 0555);
                },
                {"attempt to write a readonly database"},
                0,
                As::OtherUser,
                nullptr,
                {Program::kCannotLock + "cannot create " + Program::kLock + ": Permission denied"}},
        // The start-up's own writes would run them.
        Crafted{"a trigger that deletes every loss and project",
                [] {
                    write_file(sample_database());
                    // Triggers are refused by table as well as by name, because inserting into
                    // things would fire this one.
                    RawDb::exec("CREATE TRIGGER t AFTER INSERT ON things "
                                "BEGIN DELETE FROM losses; DELETE FROM projects; END");
                },
                {"there is a trigger named t on things"}},
        Crafted{
            "triggers on reference rows, by name",
            [] {
                write_file(sample_database());
                // Two triggers are reported in order of their names, a before z, not in the order
                // they were made.
                RawDb::exec("CREATE TRIGGER z BEFORE INSERT ON sec_stride "
                            "BEGIN DELETE FROM projects; END;"
                            "CREATE TRIGGER a AFTER UPDATE ON goals BEGIN SELECT 1; END");
            },
            {"there is a trigger named a on goals", "there is a trigger named z on sec_stride"}},
        Crafted{"a table of its own named like an old write check",
                [] {
                    write_file(sample_database());
                    // An extra table that clashes with no system name does not stop the start, and
                    // it stays, so the count is 37.
                    RawDb::exec("CREATE TABLE vexmora_write_check (x)");
                },
                {},
                kStartUpLines,
                As::Us,
                nullptr,
                {},
                37},
        Crafted{"reserved lock held for a moment",
                [] { write_file(sample_database()); },
                {},
                kStartUpLines,
                As::Us,
                "BEGIN IMMEDIATE"},
        Crafted{"exclusive lock held for a moment",
                [] { write_file(sample_database()); },
                {},
                kStartUpLines,
                As::Us,
                "BEGIN EXCLUSIVE"}),
    [](const ::testing::TestParamInfo<Crafted>& row) {
        // Test names allow only letters, digits and '_', so "truncated at 1 kB" becomes
        // "truncated_at_1_kB". The cast keeps isalnum defined for bytes above 127.
        std::string name = row.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// Every column that a system table's creation statement declares is needed:
// a table of that name without it is refused, whichever table and column it
// is. The columns the start-up adds to older tables are not needed.
TEST(StartUp, EveryTableWithoutOneOfItsColumnsIsRefused)
{
    // Each column of each system table is renamed in turn, on a fresh copy of the sample, and
    // every such file must be refused naming that one column.
    Workdir dir;
    write_file(sample_database());
    struct Added {
        const char* table;
        const char* column;
    };
    // The columns the start-up adds to older tables. They are skipped, because a table without
    // them is accepted.
    const Added added[] = {
        {"saf_uca", "description"},
        {"components", "is_human"},
        {"components_links", "is_bound_trust"},
        {"components", "id_stride_dfd"},
        {"components_links", "id_stride_dfd"},
        {"saf_loss_scenario_req", "id_priority"},
        {"sec_stride_requirement", "id_project"},
        {"saf_loss_scenario_req", "mechanism"},
        {"sec_stride_requirement", "mechanism"},
        {"sec_stride_requirement", "control"},
        {"saf_loss_scenario_req", "performance_req"},
        {"sec_stride_requirement", "performance_req"},
        {"bus_requirement", "performance_req"},
        {"saf_loss_scenario_req", "classification"},
    };
    int tables = 0;
    for (const QString& table : RawDb::tables()) {
        // The table SQLite keeps for AUTOINCREMENT counters. It is no system table, and it is not
        // counted.
        if (table == "sqlite_sequence")
            continue;
        ++tables;
        for (const QString& column :
             RawDb::rows("SELECT name FROM pragma_table_info('" + table + "') ORDER BY cid")) {
            bool is_added = false;
            for (const Added& a : added)
                is_added = is_added || (table == a.table && column == a.column);
            if (is_added)
                continue;
            // Names the failing table and column in any message from this pass.
            SCOPED_TRACE((table + "." + column).toStdString());
            // A fresh copy each time, so that exactly one column is missing.
            write_file(sample_database());
            // For goals.description the file gets a column description_gone, and the only line
            // expected is "table goals has no column named description".
            RawDb::exec(QString("ALTER TABLE %1 RENAME COLUMN %2 TO %2_gone").arg(table, column));
            const QStringList before = folder_state();
            const StartUp run = start_up();
            EXPECT_FALSE(run.usable);
            EXPECT_EQ(run.lines,
                      QStringList(QString("table %1 has no column named %2").arg(table, column)));
            EXPECT_EQ(folder_state(), before);
        }
    }
    // The same count of tables a normal start leaves, which is the default of tables_when_started.
    EXPECT_EQ(tables, 36);
}

}  // namespace
