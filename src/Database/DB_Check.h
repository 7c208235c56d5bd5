#pragma once

#include <QString>

#include <optional>

namespace DB {

// How long every connection waits for another program's lock before a
// statement fails with "database is locked".
inline constexpr int BUSY_TIMEOUT_MS = 5000;

// Looks at Constant::DB_FILE before the schema start-up writes anything, and
// refuses a file that the start-up cannot use or would damage: one that is
// not a regular SQLite database file, has a journal that is not a regular
// file (a FIFO there would hang SQLite), is damaged, cannot be written, holds
// a trigger (the start-up's own writes would run it), holds an index or view
// named like one of the system's tables, or holds one of the system's tables
// without the columns its creation statement gives it (the columns the
// start-up adds to older tables aside). Prints one line per reason, the
// library's text where it has one, and returns false; the file stays byte for
// byte as it was. An absent file passes: the start-up creates it.
bool database_is_usable();

// The path SQLite works on: Constant::DB_FILE with every link resolved, so
// that each way to the file meets one lock and one set of journals (SQLite
// names them after the resolved path too). Given as Constant::DB_FILE where no
// link is involved, so that printed lines name the path the analyst knows.
QString real_database_path();

// What stands at `path` when it is not a regular file ("a folder", "a FIFO",
// "a link to a missing file", ...), looked at without following a link;
// nothing when the path is free or a regular file.
std::optional<QString> not_a_regular_file(const QString& path);

}  // namespace DB
