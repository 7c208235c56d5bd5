/*
 * Opens the database file through SQLiteCpp, apart from the system's own connection, and turns
 * query results into text rows whose cells are joined by '|'. rows, value, tables and columns open
 * a read-only connection per call, dump keeps one for all its queries, and exec opens the file
 * read-write, creating it when missing.
 */
#include "support/RawDb.h"

#include "Database/DB.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace RawDb {

namespace {

QStringList rows_of(SQLite::Database& db, const QString& sql)
{
    SQLite::Statement query(db, sql.toStdString());
    QStringList out;
    while (query.executeStep()) {
        QStringList cells;
        for (int i = 0; i < query.getColumnCount(); ++i) {
            const SQLite::Column c = query.getColumn(i);
            // Every cell is read as raw bytes and decoded through DB::from_utf8, so numbers come
            // back in SQLite's text form: an integer 42 gives "42".
            cells << (c.isNull()
                          ? QStringLiteral("<null>")
                          : DB::from_utf8(static_cast<const char*>(c.getBlob()), c.getBytes()));
        }
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

}  // namespace

QStringList rows(const QString& sql, const QString& file)
{
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
    return rows_of(db, sql);
}

QString value(const QString& sql, const QString& file)
{
    const QStringList all = rows(sql, file);
    // Keeps only the first cell: a row "7|x" gives "7", and a value that itself holds '|' is cut
    // at it.
    return all.isEmpty() ? QString() : all.first().section(QLatin1Char('|'), 0, 0);
}

QStringList tables(const QString& file)
{
    return rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                               "AND name NOT LIKE 'sqlite_%' ORDER BY name"),
                file);
}

QStringList columns(const QString& table, const QString& file)
{
    QStringList out;
    for (const QString& row :
         rows(QStringLiteral("SELECT name, type FROM pragma_table_info('%1') ORDER BY cid")
                  .arg(table),
              file))
        out << row.section(QLatin1Char('|'), 0, 0) + QLatin1Char(' ') +
                   row.section(QLatin1Char('|'), 1);
    return out;
}

QStringList dump(const QString& file)
{
    // One connection for the whole dump.
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
    QStringList out =
        rows_of(db, QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name"));
    const QStringList names =
        rows_of(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    for (const QString& table : names) {
        out << QStringLiteral("== ") + table;
        // Rows come in rowid order under their table's "== name" line, so dumps of equal contents
        // match line for line.
        out << rows_of(db, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
    }
    return out;
}

void exec(const QString& sql, const QString& file)
{
    // OPEN_CREATE lets a fixture write to a file that does not exist yet.
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(sql.toStdString());
}

}  // namespace RawDb
