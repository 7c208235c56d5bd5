#pragma once

namespace DB {

// How long every connection waits for another program's lock before a
// statement fails with "database is locked".
inline constexpr int BUSY_TIMEOUT_MS = 5000;

// Looks at Constant::DB_FILE before the schema start-up writes anything, and
// refuses a file that the start-up cannot use or would damage: one that is
// not a regular SQLite database file, is damaged, cannot be written, holds an
// index, view or trigger named like one of the system's tables, or holds one
// of the system's tables without the columns its creation statement gives it
// (the columns the start-up adds to older tables aside). Prints one
// line per reason, the library's text where it has one, and returns false;
// the file stays byte for byte as it was. An absent file passes: the start-up
// creates it.
bool database_is_usable();

}  // namespace DB
