#pragma once

#include <QByteArray>

namespace DB {

// Holds the database file for this program while it lives, so that a second
// program started on the same file is refused before it writes anything.
//
// The lock is an advisory flock on the lock file beside the real file
// (real_database_path() + ".lock", Database/Ontology_DB.db.lock where no link
// is involved), kept on the open file for the program's whole life: the
// kernel drops it when the program ends, however it ends, so whatever a dead
// program left in the file never blocks a start. The file names the holder's
// process id and is readable by every user from the moment it appears (where
// the file system makes unnamed files); one this user cannot write is
// replaced where the folder allows, by the program that holds it. The holder
// removes the file when it ends.
class ProgramLock {
public:
    enum class Outcome {
        Held,       // this program holds the file
        No_Folder,  // the folder that holds the database is not there
        Busy,       // a living program holds it
        Refused,    // it cannot be made, or something else stands at its path
    };

    ProgramLock() = default;
    ~ProgramLock();
    ProgramLock(const ProgramLock&) = delete;
    ProgramLock& operator=(const ProgramLock&) = delete;

    // Takes the lock, where this program does not hold it yet. A busy or
    // refused lock prints the line that says so.
    Outcome take();
    bool held() const { return fd_ >= 0; }

private:
    QByteArray path_;
    int fd_ = -1;
};

}  // namespace DB
