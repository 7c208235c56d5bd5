#pragma once

#include "support/ProgramTexts.h"

#include <QString>
#include <QStringList>

#include <vector>

// Reads a database file directly, beside the system's own layer, so tests can
// check what was really stored.
namespace RawDb {

// Every row of a query, each row as its columns joined by '|' (NULL as "<null>").
QStringList rows(const QString& sql, const QString& file = Program::kFile);

// One value of a query (first column of the first row), "" when there is none.
QString value(const QString& sql, const QString& file = Program::kFile);

// The user tables of the file, by name.
QStringList tables(const QString& file = Program::kFile);

// Column names and declared types of a table, as "name TYPE".
QStringList columns(const QString& table, const QString& file = Program::kFile);

// Schema and every row of every table: equal dumps mean equal databases.
QStringList dump(const QString& file = Program::kFile);

// Runs statements on the file outside the system (fixtures, damage).
void exec(const QString& sql, const QString& file = Program::kFile);

}  // namespace RawDb
