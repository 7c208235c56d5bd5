#include "Database/DB_Check.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/DB_Paths.h"
#include "Base/Stdout.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace DB {
namespace {

QString library_text(int code)
{
    return QString::fromUtf8(sqlite3_errstr(code));
}

// The columns that the start-up's additions bring, by table; an older table
// lacks them. "ALTER TABLE <table> ADD COLUMN <column> ...".
const std::map<std::string, std::vector<std::string>>& added_columns()
{
    static const std::map<std::string, std::vector<std::string>> added = [] {
        std::map<std::string, std::vector<std::string>> by_table;
        for (const StartUpStep& step : start_up_steps()) {
            if (step.kind != StartUpStep::Kind::Add_Column)
                continue;
            const QStringList words = QString::fromStdString(step.sql).split(QLatin1Char(' '));
            by_table[words.at(2).toStdString()].push_back(words.at(5).toStdString());
        }
        return by_table;
    }();
    return added;
}

QString lower(const std::string& name)
{
    return QString::fromStdString(name).toLower();
}

// Every system table with the columns it must have: those its creation
// statement declares, built in memory, less the added ones.
using RequiredColumns = std::vector<std::pair<std::string, QStringList>>;
RequiredColumns required_columns()
{
    SQLite::Database schema(":memory:", SQLite::OPEN_READWRITE);
    for (const StartUpStep& step : start_up_steps())
        if (step.kind == StartUpStep::Kind::Create)
            schema.exec(step.sql);

    RequiredColumns tables;
    SQLite::Statement names(schema, "SELECT name FROM sqlite_master WHERE type = 'table' "
                                    "AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (names.executeStep())
        tables.emplace_back(names.getColumn(0).getString(), QStringList());
    for (auto& [table, columns] : tables) {
        const auto added = added_columns().find(table);
        SQLite::Statement info(schema, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
        info.bind(1, table);
        while (info.executeStep()) {
            const std::string column = info.getColumn(0).getString();
            if (added != added_columns().end() &&
                std::find(added->second.begin(), added->second.end(), column) !=
                    added->second.end())
                continue;
            columns << lower(column);
        }
    }
    return tables;
}

quint32 big_endian(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// A file that SQLite would treat as a new database (absent or empty) passes;
// anything else must be a regular file that starts with a database header.
std::optional<QString> file_problem(const QString& path)
{
    if (const std::optional<QString> what =
            not_a_regular_file_behind_links(QFile::encodeName(path)))
        return path + QStringLiteral(" is ") + *what;
    const QFileInfo info(path);
    if (!info.exists() || info.size() == 0)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
        return library_text(SQLITE_NOTADB);
    return std::nullopt;
}

// Every page present, as many as the header counts where that count is
// valid; read once any interrupted transaction has been rolled back.
std::optional<QString> size_problem(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const qint64 size = file.size();
    if (size == 0)
        return std::nullopt;
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        return library_text(SQLITE_CORRUPT);
    const int raw_page_size = (static_cast<unsigned char>(header.at(16)) << 8) |
                              static_cast<unsigned char>(header.at(17));
    const qint64 page_size = raw_page_size == 1 ? 65536 : raw_page_size;
    if (page_size < 512 || (page_size & (page_size - 1)) != 0)
        return library_text(SQLITE_NOTADB);
    if (size % page_size != 0)
        return library_text(SQLITE_CORRUPT);
    const quint32 pages = big_endian(header, 28);
    const bool count_valid = pages != 0 && big_endian(header, 24) == big_endian(header, 92);
    if (count_valid && static_cast<qint64>(pages) * page_size != size)
        return library_text(SQLITE_CORRUPT);
    return std::nullopt;
}

// An index, view or trigger that bears a system table's name (compared as
// SQLite compares names: ASCII letters in either case) marks a file of another
// schema: an index of that name stops the table's creation, a view stands in
// the table's place, and every later step on the table fails.
QStringList name_problems(SQLite::Database& db, const RequiredColumns& tables)
{
    QStringList problems;
    SQLite::Statement others(db, "SELECT type, name FROM sqlite_master "
                                 "WHERE type <> 'table' AND lower(name) = ? ORDER BY type, name");
    for (const auto& table : tables) {
        others.bind(1, table.first);
        while (others.executeStep()) {
            const QString type = QString::fromStdString(others.getColumn(0).getString());
            problems << QStringLiteral("there is already %1 %2 named %3")
                            .arg(type == QLatin1String("index") ? QStringLiteral("an")
                                                                : QStringLiteral("a"),
                                 type, QString::fromStdString(others.getColumn(1).getString()));
        }
        others.reset();
    }
    return problems;
}

// The system creates no trigger: one in the file would run on the start-up's
// own writes, and could delete what the analyst has stored.
QStringList trigger_problems(SQLite::Database& db)
{
    QStringList problems;
    SQLite::Statement triggers(db, "SELECT name, tbl_name FROM sqlite_master "
                                   "WHERE type = 'trigger' ORDER BY name");
    while (triggers.executeStep())
        problems << QStringLiteral("there is a trigger named %1 on %2")
                        .arg(QString::fromStdString(triggers.getColumn(0).getString()),
                             QString::fromStdString(triggers.getColumn(1).getString()));
    return problems;
}

// SQLite opens whatever stands at a journal's path, and a FIFO there blocks it
// for good.
QStringList journal_problems()
{
    QStringList problems;
    const QByteArray real = real_database_path();
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QByteArray journal = real + suffix;
        if (const std::optional<QString> what = not_a_regular_file(journal))
            problems << shown(journal) + QStringLiteral(" is ") + *what;
    }
    return problems;
}

QStringList schema_problems(SQLite::Database& db, const RequiredColumns& tables)
{
    QStringList problems;
    for (const auto& [table, required] : tables) {
        SQLite::Statement info(db, "SELECT name FROM pragma_table_info(?)");
        info.bind(1, table);
        QStringList present;
        while (info.executeStep())
            present << lower(info.getColumn(0).getString());
        if (present.isEmpty())
            continue;  // not there yet: the start-up creates it
        for (const QString& column : required)
            if (!present.contains(column))
                problems << QStringLiteral("table %1 has no column named %2")
                                .arg(QString::fromStdString(table), column);
    }
    return problems;
}

QStringList problems(const QString& path)
{
    if (const std::optional<QString> problem = file_problem(path))
        return {*problem};
    if (const QStringList journals = journal_problems(); !journals.isEmpty())
        return journals;
    if (!QFileInfo::exists(path))
        return {};

    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    db.setBusyTimeout(BUSY_TIMEOUT_MS);
    // The first read also rolls back a transaction that a crash left behind.
    db.exec("PRAGMA schema_version");
    if (const std::optional<QString> problem = size_problem(path))
        return {*problem};
    SQLite::Statement check(db, "PRAGMA quick_check(1)");
    if (!check.executeStep() || check.getColumn(0).getString() != "ok")
        return {library_text(SQLITE_CORRUPT)};
    check.reset();

    const RequiredColumns tables = required_columns();
    const QStringList names = name_problems(db, tables);
    if (!names.isEmpty())
        return names;
    const QStringList triggers = trigger_problems(db);
    if (!triggers.isEmpty())
        return triggers;
    const QStringList schema = schema_problems(db, tables);
    if (!schema.isEmpty())
        return schema;

    // A write that is taken back: the file must be writable and its folder
    // must take the journal. Setting the header's own user version to the
    // value it has writes a page and creates no name that a table of the
    // file could already have.
    // A failure leaves the transaction open; closing the connection ends it.
    SQLite::Statement version(db, "PRAGMA user_version");
    const int user_version = version.executeStep() ? version.getColumn(0).getInt() : 0;
    version.reset();
    db.exec("BEGIN");
    db.exec("PRAGMA user_version = " + std::to_string(user_version));
    db.exec("ROLLBACK");
    return {};
}

}  // namespace

bool database_is_usable()
{
    QStringList found;
    try {
        found = problems(QString::fromUtf8(Constant::DB_FILE));
    } catch (const SQLite::Exception& e) {
        found = QStringList(QString::fromUtf8(e.what()));
    }
    for (const QString& line : found)
        Stdout::print_line(line);
    return found.isEmpty();
}

bool database_file_opens()
{
    try {
        const SQLite::Database db(Constant::DB_FILE, SQLite::OPEN_READWRITE);
        return true;
    } catch (const SQLite::Exception& e) {
        Stdout::print_line(QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace DB
