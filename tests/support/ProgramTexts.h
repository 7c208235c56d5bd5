#pragma once

#include <QString>

// What the program prints and where it keeps its database, as the tests pin
// them: written here once, never taken from the code under test.
namespace Program {

inline const QString kFile = QStringLiteral("Database/Ontology_DB.db");
inline const QString kLock = QStringLiteral("Database/Ontology_DB.db.lock");
// Their names in the Database folder.
inline const QString kFileName = QStringLiteral("Ontology_DB.db");
inline const QString kLockName = QStringLiteral("Ontology_DB.db.lock");

// The start-up's last line when it has no usable database.
inline const QString kNoConnection =
    QStringLiteral("Error! cannot create the database connection.");
// The whole answer when a living program holds the file.
inline const QString kHeld = QStringLiteral("Error! the database is open in another window.");
// The start of a lock's refusal; the reason follows.
inline const QString kCannotLock = QStringLiteral("Error! cannot lock the database: ");
// SQLite's text when the file cannot be opened (no Database folder).
inline const QString kCannotOpen = QStringLiteral("unable to open database file");

// What the schema start-up prints: on a new database, and on a database of
// this system (every later start).
constexpr int kFirstStartUpLines = 10;
constexpr int kStartUpLines = 24;

}  // namespace Program
