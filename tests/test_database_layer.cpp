// The database layer: bound values, typed reads, scopes that join into one
// transaction, and the connection kept between table functions.
#include "Database/DB.h"
#include "support/HostileTexts.h"
#include "support/QtPrint.h"
#include "support/RawDb.h"
#include "support/Rows.h"
#include "support/Workdir.h"

#include <QFile>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>

#include <unistd.h>

namespace {

// Every test gets a fresh working folder. Table t is created over the raw connection before the
// layer opens anything.
struct LayerTest : ::testing::Test {
    Workdir dir;
    void SetUp() override
    {
        RawDb::exec("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, v)");
    }
};

}  // namespace

// type is SQLite's typeof() of the stored value, and stored is the value with NULL shown as
// "<null>".
struct NullCase {
    const char* name;
    DB::Param param;
    const char* type;
    const char* stored;
};

// Three groups of empty-looking input are told apart. nullptr and empty optionals bind NULL. Zero
// and optional zero bind integer 0. A null QString, "" and an optional empty string all bind empty
// text, not NULL.
const NullCase kNullCases[] = {
    {"Nullptr", nullptr, "null", "<null>"},
    {"EmptyOptionalInt", std::optional<int>(), "null", "<null>"},
    {"EmptyOptionalText", std::optional<QString>(), "null", "<null>"},
    {"Zero", 0, "integer", "0"},
    {"OptionalZero", std::optional<int>(0), "integer", "0"},
    {"EmptyQString", QString(), "text", ""},
    {"EmptyLiteral", "", "text", ""},
    {"OptionalEmptyText", std::optional<QString>(QString("")), "text", ""},
};

class LayerNull : public LayerTest, public ::testing::WithParamInterface<NullCase> {};

TEST_P(LayerNull, StaysApartFromZeroAndEmptyText)
{
    const NullCase& c = GetParam();
    int id = 0;
    {
        DB::Scope scope;
        // insert returns the new row id, so the reads below fetch exactly this row.
        id = scope.insert("INSERT INTO t (v) VALUES (?)", {c.param});
        scope.commit();
    }
    // RawDb is a separate connection, so it sees only what the layer committed.
    EXPECT_EQ(
        RawDb::rows(QString("SELECT typeof(v), ifnull(v, '<null>') FROM t WHERE id = %1").arg(id)),
        QStringList(QString("%1|%2").arg(c.type, c.stored)));

    DB::Scope scope;
    scope.select("SELECT v FROM t WHERE id = ?", {id}, [&](const DB::Row& row) {
        // is_null and opt_text follow the stored type, while text() gives "" for NULL. Only the
        // first two can tell NULL from empty text.
        EXPECT_EQ(row.is_null(0), QString(c.type) == "null");
        EXPECT_EQ(row.opt_text(0).has_value(), QString(c.type) != "null");
        EXPECT_EQ(row.text(0), QString(c.stored == QString("<null>") ? "" : c.stored));
    });
}

INSTANTIATE_TEST_SUITE_P(Binds, LayerNull, ::testing::ValuesIn(kNullCases), ByName());

class LayerText : public LayerTest, public ::testing::WithParamInterface<HostileText> {};

// Each text from hostile_texts must land in one row and come back identical.
TEST_P(LayerText, RoundTripsUnchanged)
{
    const QString& text = GetParam().text;
    int id = 0;
    {
        DB::Scope scope;
        id = scope.insert("INSERT INTO t (v) VALUES (?)", {text});
        scope.commit();
    }
    QString read;
    DB::Scope scope;
    scope.select("SELECT v FROM t WHERE id = ?", {id},
                 [&](const DB::Row& row) { read = row.text(0); });
    EXPECT_EQ(read, text);
    // Exactly one row shows the text was bound as a single value.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM t"), "1");
}

INSTANTIATE_TEST_SUITE_P(Texts, LayerText, ::testing::ValuesIn(hostile_texts("t")), ByName());

TEST_F(LayerTest, NestedScopesShareOneTransaction)
{
    {
        // The inner scope joins the outer scope's transaction. Its commit makes nothing visible;
        // rows reach other connections only when the outermost scope commits.
        DB::Scope outer;
        outer.exec("INSERT INTO t (v) VALUES ('outer')");
        {
            // Would fail with "database is locked" on a second connection.
            DB::Scope inner;
            inner.exec("INSERT INTO t (v) VALUES ('inner')");
            inner.commit();
        }
        // Nothing is visible outside before the outermost commit.
        EXPECT_EQ(RawDb::value("SELECT count(*) FROM t"), "0");
        outer.commit();
    }
    // Both rows arrive, in the order written, once the outer scope commits.
    EXPECT_EQ(RawDb::value("SELECT group_concat(v) FROM t"), "outer,inner");
    // Once the outermost scope ends, no scope is left open.
    EXPECT_FALSE(DB::Scope::is_open());
}

TEST_F(LayerTest, FailureHalfWayRollsEverythingBack)
{
    // The failing statement throws out of every scope before outer.commit runs. So the earlier
    // inserts are undone, even the inner scope's already committed one.
    auto compound = [] {
        DB::Scope outer;
        outer.exec("INSERT INTO t (v) VALUES ('first')");
        {
            DB::Scope inner;
            inner.exec("INSERT INTO t (v) VALUES ('second')");
            inner.commit();
        }
        DB::Scope failing;
        failing.exec("INSERT INTO missing_table (v) VALUES (1)");
        failing.commit();
        outer.commit();
    };
    try {
        compound();
        FAIL() << "no error reached the caller";
    } catch (const DB::Error& e) {
        // SQLite's own message reaches the caller unchanged.
        EXPECT_STREQ(e.what(), "no such table: missing_table");
    }
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM t"), "0");
    EXPECT_FALSE(DB::Scope::is_open());

    // The next operation opens a fresh connection and works.
    DB::Scope scope;
    scope.exec("INSERT INTO t (v) VALUES ('after')");
    scope.commit();
    // Only the row written after the failure is present, so nothing of the rolled-back work leaked
    // into the fresh connection.
    EXPECT_EQ(RawDb::value("SELECT group_concat(v) FROM t"), "after");
}

// When the failure is caught inside the outer scope, only the failed inner scope's work ('undone')
// is lost. The outer insert still commits.
TEST_F(LayerTest, CaughtInnerFailureKeepsOuterWork)
{
    {
        DB::Scope outer;
        outer.exec("INSERT INTO t (v) VALUES ('kept')");
        try {
            DB::Scope inner;
            inner.exec("INSERT INTO t (v) VALUES ('undone')");
            inner.exec("INSERT INTO missing_table (v) VALUES (1)");
            inner.commit();
        } catch (const DB::Error&) {
        }
        outer.commit();
    }
    EXPECT_EQ(RawDb::value("SELECT group_concat(v) FROM t"), "kept");
}

TEST(DatabaseLayer, NoDatabaseFolderIsAnError)
{
    // Built with an empty list, the working folder has no database folder. Opening a scope then
    // throws and leaves nothing open.
    Workdir dir(QStringList{});
    EXPECT_THROW(DB::Scope scope, DB::Error);
    EXPECT_FALSE(DB::Scope::is_open());
}

TEST(DatabaseLayer, GarbageFileIsAnErrorAtTheFirstStatement)
{
    Workdir dir;
    RawDb::exec("SELECT 1");  // creates an empty file, replaced below
    QFile f(Program::kFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes are not an SQLite file. The test expects opening the scope to pass and the error
    // to come only when the first statement runs.
    f.write(QByteArray("not a database at all").repeated(100));
    f.close();
    try {
        DB::Scope scope;
        scope.scalar_int("SELECT count(*) FROM sqlite_master");
        FAIL() << "no error reached the caller";
    } catch (const DB::Error& e) {
        EXPECT_STREQ(e.what(), "file is not a database");
    }
    EXPECT_FALSE(DB::Scope::is_open());
}

// ---------------------------------------------------------------------------
// The connection kept between table functions

namespace {

// Every value of t, in row order, read through the layer.
QStringList values_of_t()
{
    // Each call opens and ends its own scope. Every call is therefore a complete operation, and
    // the kept connection must hold nothing between calls.
    DB::Scope scope;
    QStringList values;
    scope.select("SELECT v FROM t ORDER BY id", {},
                 [&](const DB::Row& row) { values << row.text(0); });
    return values;
}

// Folds a layer error into its message, so a case can expect either joined values or an error text
// as one string.
QString values_or_error()
{
    try {
        return values_of_t().join(',');
    } catch (const DB::Error& e) {
        return QString::fromUtf8(e.what());
    }
}

// One committed insert in a scope of its own.
void write_value(const QString& v)
{
    DB::Scope scope;
    scope.exec("INSERT INTO t (v) VALUES (?)", {v});
    scope.commit();
}

}  // namespace

// Whatever happens to the file between two calls, the second one sees the file
// that the working folder names now, as a connection opened for it would.
TEST_F(LayerTest, KeptConnectionFollowsTheFileThePathNamesNow)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        QString expected;
    };
    const QString file = Program::kFile;
    // After the first read, the file changes in three ways. Another connection adds a row. The
    // file is swapped for a different database. The file is removed, after which the path holds no
    // table t.
    const Case cases[] = {
        {"rows written by another connection",
         [] { RawDb::exec("INSERT INTO t (v) VALUES ('more')"); }, "kept,more"},
        {"file replaced by another database",
         [&] {
             // A second database with its own table t is built beside the first and renamed over
             // the working file, so the same path now names a different file.
             RawDb::exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v); "
                         "INSERT INTO t (v) VALUES ('replacement')",
                         "Database/other.db");
             ASSERT_EQ(::rename("Database/other.db", file.toLocal8Bit().constData()), 0);
         },
         "replacement"},
        {"file removed", [&] { ASSERT_TRUE(QFile::remove(file)); }, "no such table: t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own working folder and its own file holding 'kept'.
        Workdir dir;
        RawDb::exec("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, v); "
                    "INSERT INTO t (v) VALUES ('kept')");
        ASSERT_EQ(values_or_error(), "kept");
        c.change();
        EXPECT_EQ(values_or_error(), c.expected);
    }
}

TEST_F(LayerTest, KeptConnectionFollowsTheWorkingFolder)
{
    // Each read and write goes to the file of the folder that is current at the time of the call.
    // That holds inside the nested folder and again after it is gone.
    write_value("first folder");
    {
        Workdir other;
        RawDb::exec("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, v)");
        write_value("second folder");
        EXPECT_EQ(values_of_t(), QStringList{"second folder"});
    }
    EXPECT_EQ(values_of_t(), QStringList{"first folder"});
}

TEST_F(LayerTest, KeptConnectionSeesAFileMadeReadOnly)
{
    // Root ignores file permissions, so the refused write could not be shown.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes to read-only files";
    write_value("before");
    // With owner and group allowed only to read, the write must throw DB::Error while reads still
    // return the earlier row.
    ASSERT_TRUE(
        QFile::setPermissions(Program::kFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_THROW(write_value("after"), DB::Error);
    EXPECT_EQ(values_of_t(), QStringList{"before"});
}

// Between calls the kept connection holds no lock and no statement: another
// connection can write and commit at once (it has no busy timeout).
TEST_F(LayerTest, NoLockOrStatementOutlivesACall)
{
    write_value("a");
    write_value("b");
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // The calls include a read whose handler throws and a scalar read that stops after one row.
    // Both leave a statement part-way, so the check covers those early exits too.
    const Case cases[] = {
        {"a read", [] { values_of_t(); }},
        {"a write", [] { write_value("c"); }},
        {"a read whose row handler fails",
         [] {
             try {
                 DB::Scope scope;
                 scope.select("SELECT v FROM t ORDER BY id", {},
                              [](const DB::Row&) { throw std::runtime_error("handler failed"); });
             } catch (const std::runtime_error&) {
             }
         }},
        {"a read that stops at its first row",
         [] {
             DB::Scope scope;
             scope.scalar_int("SELECT id FROM t ORDER BY id");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        EXPECT_FALSE(DB::Scope::is_open());
        // BEGIN IMMEDIATE asks for the write lock at once, so any lock or pending read left by the
        // call would make this throw.
        EXPECT_NO_THROW(RawDb::exec("BEGIN IMMEDIATE; INSERT INTO t (v) VALUES ('other'); COMMIT"));
    }
}

// A read inside the row handler of the same read gets a statement of its own.
TEST_F(LayerTest, SameStatementInsideItsOwnRead)
{
    write_value("a");
    write_value("b");
    QStringList seen;
    DB::Scope scope;
    // The nested read runs the same SQL while the outer read is between rows. Each row sees both
    // values, and the outer read still yields both rows.
    scope.select("SELECT v FROM t ORDER BY id", {}, [&](const DB::Row& row) {
        seen << row.text(0) + "(" + values_of_t().join(',') + ")";
    });
    EXPECT_EQ(seen, (QStringList{"a(a,b)", "b(a,b)"}));
    EXPECT_EQ(values_of_t(), (QStringList{"a", "b"}));
}

TEST_F(LayerTest, ReadsCommittedRowsWhileAnotherConnectionWrites)
{
    write_value("committed");
    // A direct SQLiteCpp connection that will hold an open write transaction while the layer
    // reads.
    SQLite::Database writer(Program::kFile.toStdString(), SQLite::OPEN_READWRITE);
    writer.exec("BEGIN IMMEDIATE; INSERT INTO t (v) VALUES ('pending')");
    // With the insert uncommitted, the layer's read sees only the committed row. After COMMIT it
    // sees both rows in id order.
    EXPECT_EQ(values_of_t(), QStringList{"committed"});
    writer.exec("COMMIT");
    EXPECT_EQ(values_of_t(), (QStringList{"committed", "pending"}));
}

// ---------------------------------------------------------------------------
// The scope around a page load

TEST_F(LayerTest, LoadScopeCommitsWhatCompletedInsideIt)
{
    // Scopes inside the load join one transaction that ends with the load. The test expects what
    // completed inside to be committed even when the load exits through an exception. The failed
    // scope's own row is dropped.
    try {
        DB::LoadScope load;
        write_value("written by a handler");
        try {
            DB::Scope failing;
            failing.exec("INSERT INTO t (v) VALUES ('undone')");
            failing.exec("INSERT INTO missing_table (v) VALUES (1)");
            failing.commit();
        } catch (const DB::Error&) {
        }
        // Not visible elsewhere before the load ends.
        EXPECT_EQ(RawDb::value("SELECT count(*) FROM t"), "0");
        // A non-database exception unwinds through the load scope, like a failing loader would.
        throw std::runtime_error("a loader failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(DB::Scope::is_open());
    EXPECT_EQ(RawDb::rows("SELECT v FROM t"), QStringList{"written by a handler"});
}

TEST(DatabaseLayer, LoadScopeStandsAsideWithoutADatabase)
{
    // Without a database folder, the load scope is made without error and opens nothing. The error
    // comes only when a Scope is created, carrying Program::kCannotOpen as its message.
    Workdir dir(QStringList{});
    DB::LoadScope load;
    EXPECT_FALSE(DB::Scope::is_open());
    try {
        DB::Scope scope;
        FAIL() << "no error reached the caller";
    } catch (const DB::Error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), Program::kCannotOpen);
    }
}
