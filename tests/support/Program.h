#pragma once

#include "support/ProgramTexts.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// The program itself, started in a working folder as the analyst starts it,
// and what a test reads of it from outside: its lines, its lock and the
// files it leaves.
namespace Program {

constexpr int kWaitMs = 60000;

// Starts `binary` (VEXMORA_BIN) headless in `folder`. A `prefix` runs it
// through another program that ends by running it (setpriv, strace, prlimit).
std::unique_ptr<QProcess> start(const QString& binary, const QString& folder,
                                const QStringList& prefix = {});

// Waits until the program has printed its start-up lines and committed its
// start-up, in the current folder: a writer of its own gets the file only
// once that transaction ends. The program is then at its window.
void wait_for_start_up(QProcess& program, int lines = kStartUpLines);

// Waits until the start-up's transaction on `file` has ended: a writer of
// its own gets the file only then.
void wait_for_start_up_commit(const QString& file = kFile);

// Sends a signal to the program and waits for its end.
void stop(QProcess& program, int signal_number);

// The process id the lock file names on its first line; 0 without one.
qint64 lock_holder(const QString& lock = kLock);

// True when a living process holds the lock file's flock.
bool lock_is_held(const QString& lock = kLock);

QByteArray sha256(const QString& path);

// Bytes of no file format, the same on every run.
QByteArray random_bytes(int size);

// The names of what the Database folder holds, hidden ones included.
QStringList database_folder();

// What a folder holds: names, kinds, modes, link targets and contents.
QStringList folder_state(const QString& folder = QStringLiteral("Database"));

// Another user than the one who runs the tests. Root runs the program as the
// user nobody; anyone else is that other user to files root left.
namespace Nobody {

// Why the program cannot be run as nobody here; empty when it can.
QString cannot_become();

// The prefix that starts a program as nobody.
QStringList prefix();

// Hands the working folder's Database folder and database files to nobody,
// keeping the modes that the test set. Anything else (a lock) stays root's.
void give(const QString& folder);

}  // namespace Nobody

}  // namespace Program
