#pragma once

#include <memory>

class QLockFile;

namespace DB {

// How long every connection waits for another program's lock before a
// statement fails with "database is locked".
inline constexpr int BUSY_TIMEOUT_MS = 5000;

// Looks at Constant::DB_FILE before the schema start-up writes anything, and
// refuses a file that the start-up cannot use or would damage: one that is
// not a regular SQLite database file, is damaged, cannot be written, holds an
// index, view or trigger named like one of the system's tables, or holds one
// of the system's tables without the columns its creation statement gives it
// (the columns the start-up adds to older tables aside). Prints one line per
// reason, the library's text where it has one, and returns false; the file
// stays byte for byte as it was. An absent file passes: the start-up creates
// it.
bool database_is_usable();

// Holds Constant::DB_FILE for this program while it lives, through a lock file
// beside it, so that a second program started on the same file is refused
// before it writes anything. A lock left by a program that has ended without
// giving it up (killed) is taken over. Where no lock file can be made (no
// Database folder, one that cannot be written) nothing is held: the file
// check then says why the database cannot be used.
class ProgramLock {
public:
    ProgramLock();
    ~ProgramLock();
    ProgramLock(const ProgramLock&) = delete;
    ProgramLock& operator=(const ProgramLock&) = delete;

    // True when another running program holds the file; the line saying so
    // has been printed.
    bool refused() const { return refused_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool refused_ = false;
};

}  // namespace DB
