#pragma once

#include <QString>

namespace DB {

// Holds the database file for this program while it lives, so that a second
// program started on the same file is refused before it writes anything.
//
// The lock is an advisory flock on the lock file beside the real file
// (real_database_path() + ".lock", Database/Ontology_DB.db.lock where no link
// is involved), kept on the open file for the program's whole life: the
// kernel drops it when the program ends, however it ends, so whatever a dead
// program left in the file never blocks a start. The file names the holder's
// process id; one this user cannot write is replaced where the folder allows,
// by the program that holds it. The holder removes the file when it ends.
//
// Not held: another running program holds the file, the lock file cannot be
// made, or something other than a regular file stands at its path. The line
// saying so has been printed, and the program must not start.
class ProgramLock {
public:
    ProgramLock();
    ~ProgramLock();
    ProgramLock(const ProgramLock&) = delete;
    ProgramLock& operator=(const ProgramLock&) = delete;

    bool refused() const { return fd_ < 0; }

private:
    QString path_;
    int fd_ = -1;
};

}  // namespace DB
