#pragma once

namespace DB {

// The start-up's look at Constant::DB_FILE, with the program's lock held and
// before the schema start-up writes anything. Refuses a file that the
// start-up cannot use or would damage: one that is not a regular SQLite
// database file, has a journal that is not a regular file (a FIFO there would
// hang SQLite), is damaged, cannot be written, holds a trigger (the start-up's
// own writes would run it), holds an index or view named like one of the
// system's tables, or holds one of the system's tables without the columns
// its creation statement gives it (the columns the start-up adds to older
// tables aside). Prints one line per reason, the library's text where it has
// one, and returns false; the file stays byte for byte as it was. An absent
// file passes: the start-up creates it.
bool database_is_usable();

// The start-up's look at a database whose folder the lock found missing:
// opens Constant::DB_FILE as it stands, creating nothing. False, with the
// library's text printed, when it cannot (no folder, so no file); true when a
// file is there after all (made meanwhile by another start).
bool database_file_opens();

}  // namespace DB
