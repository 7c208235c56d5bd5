/*
 * Starts the program under test as a headless child process, waits for its start-up, stops it by
 * signal, and inspects from outside what it leaves: the lock file and its flock, file hashes and a
 * folder's contents. wait_for_start_up reads the program's output until enough lines have come,
 * then takes and drops a write transaction on the database so the start-up commit is known to have
 * ended. The Nobody helpers check that root may switch to the other user, build the setpriv prefix
 * that start uses, and hand the database files to that user before the program runs.
 */
#include "support/Program.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Program {

std::unique_ptr<QProcess> start(const QString& binary, const QString& folder,
                                const QStringList& prefix)
{
    auto program = std::make_unique<QProcess>();
    program->setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window open with no display, so the program also runs on
    // machines without a screen.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program->setProcessEnvironment(env);
    // With a prefix, its first entry is the program started and the binary is appended last to the
    // rest, so {setpriv, ..., "--"} runs setpriv ... -- binary.
    if (prefix.isEmpty())
        program->start(binary, QStringList());
    else
        program->start(prefix.first(), prefix.mid(1) << binary);
    return program;
}

void wait_for_start_up(QProcess& program, int lines)
{
    QByteArray printed = program.readAllStandardOutput();
    // Counts newlines over everything read so far, so output split across several reads still adds
    // up; lines is a minimum, so 24 waits for at least 24.
    while (printed.count('\n') < lines) {
        // ASSERT in a void function returns from it on failure, skipping the commit wait; the test
        // has already failed by then.
        ASSERT_TRUE(program.waitForReadyRead(kWaitMs))
            << "the program ended or printed too little: " << printed.toStdString()
            << program.readAllStandardError().toStdString();
        printed += program.readAllStandardOutput();
    }
    // Uses the default database path, relative to the test's current folder rather than the folder
    // the program was started in.
    wait_for_start_up_commit();
    ASSERT_EQ(program.state(), QProcess::Running) << printed.toStdString();
}

void wait_for_start_up_commit(const QString& file)
{
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READWRITE);
    db.setBusyTimeout(kWaitMs);
    // BEGIN IMMEDIATE asks for the write lock at once and waits up to the busy timeout while
    // another connection holds it; the rollback frees it again without changing the file, and a
    // timeout throws from exec.
    db.exec("BEGIN IMMEDIATE");
    db.exec("ROLLBACK");
}

void stop(QProcess& program, int signal_number)
{
    // processId is 0 for a process that is not running, and kill with 0 would signal the test's
    // own process group.
    if (program.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(program.processId()), signal_number);
    if (!program.waitForFinished(kWaitMs)) {
        ADD_FAILURE() << "the program did not end on signal " << signal_number;
        // Falls back to QProcess::kill so the child does not outlive the test.
        program.kill();
        program.waitForFinished(kWaitMs);
    }
}

qint64 lock_holder(const QString& lock)
{
    QFile file(lock);
    // An unreadable file, or a first line that is not a number, gives 0.
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed().toLongLong() : 0;
}

bool lock_is_held(const QString& lock)
{
    // O_NOFOLLOW refuses a symbolic link at the lock path instead of following it to another file;
    // an absent file counts as not held.
    const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    // Only a refusal with EWOULDBLOCK counts as held; when the probe gets the lock itself, closing
    // the descriptor releases it at once.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

QByteArray sha256(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened hashes to an empty array, which folder_state then shows as an
    // empty hash.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

QByteArray random_bytes(int size)
{
    // The fixed seed gives the same bytes on every run; each draw keeps only its low byte.
    std::mt19937 generator(12);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

QStringList database_folder()
{
    // Relative to the current folder; the flags include hidden and special entries but leave out .
    // and ..
    return QDir(QStringLiteral("Database"))
        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

QStringList folder_state(const QString& folder)
{
    QStringList state;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    // Entries come sorted by name, so two states with the same contents compare equal line for
    // line.
    for (const QFileInfo& entry : entries) {
        // Qt's permission flags printed in octal: not the Unix mode itself, but any change of mode
        // still changes the line.
        QString line = entry.fileName() + QStringLiteral(" ") +
                       QString::number(entry.permissions(), 8) + QStringLiteral(" ");
        // Links are checked first, so a link to a folder or file shows its target rather than the
        // target's kind or hash.
        if (entry.isSymLink())
            line += QStringLiteral("-> ") + entry.symLinkTarget();
        else if (entry.isDir())
            line += QStringLiteral("folder");
        else if (!entry.isFile())
            line += QStringLiteral("special");
        else
            line += QString::fromLatin1(sha256(entry.filePath()));
        state << line;
    }
    return state;
}

namespace Nobody {

QStringList prefix()
{
    // When setpriv is not on the path the first entry is empty, which cannot_become reports.
    return {QStandardPaths::findExecutable(QStringLiteral("setpriv")), "--reuid=65534",
            "--regid=65534", "--clear-groups", "--"};
}

QString cannot_become()
{
    // Only root can change to another user id, so anyone else gets a reason and the test can skip.
    if (geteuid() != 0)
        return QStringLiteral("only root can run a program as another user");
    const QStringList drop = prefix();
    if (drop.first().isEmpty())
        return QStringLiteral("setpriv is not installed");
    // Runs true under the prefix as a trial: a nonzero exit, or -2 when it cannot start, means the
    // switch is refused here.
    if (QProcess::execute(drop.first(), drop.mid(1) << QStringLiteral("true")) != 0)
        return QStringLiteral("this machine does not let root become nobody");
    return QString();
}

void give(const QString& folder)
{
    // The working folder keeps its owner but must let the other user enter and read it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const QString database = folder + QStringLiteral("/Database");
    for (const QString& path :
         {database, database + "/Ontology_DB.db", database + "/Ontology_DB.db-wal",
          database + "/Ontology_DB.db-shm"}) {
        // Paths that do not exist are skipped, so a database without its -wal or -shm file still
        // passes.
        if (QFileInfo::exists(path)) {
            // ASSERT returns from give at the first failing chown, leaving later paths with their
            // old owner.
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0)
                << path.toStdString();
        }
    }
}

}  // namespace Nobody

}  // namespace Program
