// The database layer: bound values, typed reads, and scopes that join into one
// transaction.
#include "Database/DB.h"
#include "support/QtPrint.h"
#include "support/RawDb.h"
#include "support/Rows.h"
#include "support/Workdir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct LayerTest : ::testing::Test {
    Workdir dir;
    void SetUp() override
    {
        RawDb::exec("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, v)");
    }
};

}  // namespace

struct NullCase {
    const char* name;
    DB::Param param;
    const char* type;
    const char* stored;
};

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
        id = scope.insert("INSERT INTO t (v) VALUES (?)", {c.param});
        scope.commit();
    }
    EXPECT_EQ(
        RawDb::rows(QString("SELECT typeof(v), ifnull(v, '<null>') FROM t WHERE id = %1").arg(id)),
        QStringList(QString("%1|%2").arg(c.type, c.stored)));

    DB::Scope scope;
    scope.select("SELECT v FROM t WHERE id = ?", {id}, [&](const DB::Row& row) {
        EXPECT_EQ(row.is_null(0), QString(c.type) == "null");
        EXPECT_EQ(row.opt_text(0).has_value(), QString(c.type) != "null");
        EXPECT_EQ(row.text(0), QString(c.stored == QString("<null>") ? "" : c.stored));
    });
}

INSTANTIATE_TEST_SUITE_P(Binds, LayerNull, ::testing::ValuesIn(kNullCases), ByName());

struct TextCase {
    const char* name;
    QString text;
};

const TextCase kTextCases[] = {
    {"SqlInjection", QStringLiteral("'); DROP TABLE t; --")},
    {"OtherScripts", QString::fromUtf8("Ωμέγα — 安全 — ضبط")},
    {"TenThousandCharacters", QString(10000, QChar(0x4E2D))},
    {"ControlsAndQuotes", QStringLiteral("tab\there\nnew line \"quoted\"")},
    {"LeadingByteOrderMark",
     QString(QChar(0xFEFF)) + QStringLiteral("starts with a byte-order mark")},
};

class LayerText : public LayerTest, public ::testing::WithParamInterface<TextCase> {};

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
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM t"), "1");
}

INSTANTIATE_TEST_SUITE_P(Texts, LayerText, ::testing::ValuesIn(kTextCases), ByName());

TEST_F(LayerTest, NestedScopesShareOneTransaction)
{
    {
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
    EXPECT_EQ(RawDb::value("SELECT group_concat(v) FROM t"), "outer,inner");
    EXPECT_FALSE(DB::Scope::is_open());
}

TEST_F(LayerTest, FailureHalfWayRollsEverythingBack)
{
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
        EXPECT_STREQ(e.what(), "no such table: missing_table");
    }
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM t"), "0");
    EXPECT_FALSE(DB::Scope::is_open());

    // The next operation opens a fresh connection and works.
    DB::Scope scope;
    scope.exec("INSERT INTO t (v) VALUES ('after')");
    scope.commit();
    EXPECT_EQ(RawDb::value("SELECT group_concat(v) FROM t"), "after");
}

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
    Workdir dir(QStringList{});
    EXPECT_THROW(DB::Scope scope, DB::Error);
    EXPECT_FALSE(DB::Scope::is_open());
}

TEST(DatabaseLayer, GarbageFileIsAnErrorAtTheFirstStatement)
{
    Workdir dir;
    RawDb::exec("SELECT 1");  // creates an empty file, replaced below
    QFile f("Database/Ontology_DB.db");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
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
