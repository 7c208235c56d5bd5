// One program per database file, and nothing at the database's paths that
// can jam or hang a start: a second program started on the file that a
// running program holds is refused before it writes anything, however it
// reaches the file; whatever a dead program left in the lock file never
// blocks the next start; a lock that cannot be made, and anything but a
// regular file where the lock or a journal goes, are refused at once.
#include "support/Fixture.h"
#include "support/InProcess.h"
#include "support/ModalScript.h"
#include "support/Program.h"
#include "support/RawDb.h"
#include "support/Workdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace Program;

constexpr int kRefusalMs = 30000;

void write_lock(const QByteArray& bytes)
{
    QFile file(kLock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The program's end by a signal, as a user's kill or a crash would have it.
void leave_by_sigkill(const QStringList& prefix = {})
{
    const std::unique_ptr<QProcess> program = start(VEXMORA_BIN, QDir::currentPath(), prefix);
    ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*program));
    stop(*program, SIGKILL);
    ASSERT_EQ(program->exitStatus(), QProcess::CrashExit);
}

// The next start runs as another user than the one who left the lock: root
// runs it as nobody (`prefix`); anyone else makes the lock one this user
// cannot write. Skips where root cannot become nobody.
void as_another_user(const QString& folder, QStringList& prefix)
{
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(QFile::encodeName(kLock).constData(), 0444), 0);
        return;
    }
    if (const QString cannot = Nobody::cannot_become(); !cannot.isEmpty())
        GTEST_SKIP() << cannot.toStdString();
    ASSERT_NO_FATAL_FAILURE(Nobody::give(folder));
    prefix = Nobody::prefix();
}

// ---------------------------------------------------------------------------

TEST(OneProgram, ASecondProgramOnTheHeldFileIsRefusedBeforeItWrites)
{
    DatabaseWorkdir dir;
    const std::unique_ptr<QProcess> first = start(VEXMORA_BIN, dir.path());
    ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*first));
    const QByteArray before = sha256(kFile);
    ASSERT_FALSE(before.isEmpty());

    // Also while the first is frozen (stopped, not ended).
    for (const int freeze : {0, SIGSTOP}) {
        SCOPED_TRACE(freeze ? "frozen" : "running");
        if (freeze)
            ::kill(static_cast<pid_t>(first->processId()), freeze);
        const std::unique_ptr<QProcess> second = start(VEXMORA_BIN, dir.path());
        ASSERT_TRUE(second->waitForFinished(kWaitMs)) << "the second program opened its window";
        EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second->exitCode(), 1);
        EXPECT_EQ(QString::fromUtf8(second->readAllStandardOutput()), kHeld + "\n");
        EXPECT_EQ(sha256(kFile), before);
    }
    ::kill(static_cast<pid_t>(first->processId()), SIGCONT);
    // The first goes on holding the file.
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(lock_is_held());
    EXPECT_EQ(lock_holder(), first->processId());
    stop(*first, SIGKILL);
}

// In process, as the shell tests run the start-up: the lock is there while
// the window is, and gone with it, so the folder holds the database alone.
TEST(OneProgram, AProgramThatEndsGivesItsLockUp)
{
    DatabaseWorkdir dir;
    ModalScript modal;
    bool held = false;
    const InProcess::Ended ended = InProcess::run([&held](QMainWindow&) { held = lock_is_held(); });

    EXPECT_EQ(ended.status, 0);
    EXPECT_TRUE(held);
    EXPECT_FALSE(ended.lines.contains(kHeld));
    EXPECT_EQ(database_folder(), QStringList{kFileName});
}

// ---------------------------------------------------------------------------
// What a program that no longer runs can leave at the lock's path.

struct LeftLock {
    const char* name;
    std::function<void()> leave;  // in the working folder, which holds a database
    bool other_user = false;      // left by another user than the one who starts next
};

void PrintTo(const LeftLock& c, std::ostream* os)
{
    *os << c.name;
}

class LeftLockFile : public ::testing::TestWithParam<LeftLock> {};

TEST_P(LeftLockFile, NeverBlocksTheNextStart)
{
    const LeftLock& c = GetParam();
    DatabaseWorkdir dir;
    Fixture::project("Pump");
    ASSERT_NO_FATAL_FAILURE(c.leave());
    if (IsSkipped())
        return;
    ASSERT_TRUE(QFileInfo::exists(kLock)) << "nothing was left to take over";
    ASSERT_FALSE(lock_is_held());
    QStringList prefix;
    if (c.other_user) {
        ASSERT_NO_FATAL_FAILURE(as_another_user(dir.path(), prefix));
    }
    if (IsSkipped())
        return;

    const std::unique_ptr<QProcess> next = start(VEXMORA_BIN, dir.path(), prefix);
    ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*next));
    EXPECT_TRUE(lock_is_held());
    EXPECT_EQ(lock_holder(), next->processId());

    // And it gives the lock up when it is told to end.
    stop(*next, SIGTERM);
    EXPECT_EQ(next->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(next->exitCode(), 0);
    EXPECT_EQ(database_folder(), QStringList{kFileName});
    EXPECT_EQ(RawDb::value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(RawDb::rows("SELECT name FROM projects"), QStringList{"Pump"});
}

INSTANTIATE_TEST_SUITE_P(
    OneProgram, LeftLockFile,
    ::testing::Values(
        LeftLock{"empty", [] { write_lock({}); }},
        LeftLock{"random_bytes", [] { write_lock(random_bytes(512)); }},
        LeftLock{"another_machines", [] { write_lock("4242\nvexmora\nanother-machine\n"); }},
        // A process id in use again after a restart.
        LeftLock{"naming_a_living_process_that_holds_nothing",
                 [] {
                     write_lock(QByteArray::number(qint64(getpid())) + "\nvexmora\n" +
                                QSysInfo::machineHostName().toUtf8() + "\n");
                 }},
        LeftLock{"left_by_sigkill", [] { leave_by_sigkill(); }},
        // Not the program's to empty: the database itself.
        LeftLock{"a_hard_link_to_the_database",
                 [] { ASSERT_EQ(link(QFile::encodeName(kFile), QFile::encodeName(kLock)), 0); }},
        LeftLock{"another_users_that_this_user_cannot_write", [] { leave_by_sigkill(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A program killed at each step of making its lock, under a umask that keeps
// what it makes from every other user: the file appears at its path only
// complete and readable by every user, so whatever is left never keeps
// another user's start from its window.

struct LockStep {
    const char* name;
    QStringList kill_at;  // strace's filter; the program is killed at the first call it lets by
    bool leaves_lock;     // the lock file is at its path when the kill comes
};

void PrintTo(const LockStep& c, std::ostream* os)
{
    *os << c.name;
}

QString strace_path()
{
    return QStandardPaths::findExecutable(QStringLiteral("strace"));
}

// Why strace cannot kill the program at a call here; empty when it can.
QString cannot_trace()
{
    if (strace_path().isEmpty())
        return QStringLiteral("needs strace to kill the program at a call");
    if (QProcess::execute(strace_path(), {"-qq", "-o", "/dev/null", "true"}) != 0)
        return QStringLiteral("this machine does not let strace trace a program");
    return QString();
}

// strace, killed itself, lets its program run on: that goes first.
void end_traced(QProcess& tracer)
{
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(tracer.processId()));
    if (children.open(QIODevice::ReadOnly))
        for (const QByteArray& child : children.readAll().split(' '))
            if (child.trimmed().toInt() > 0)
                ::kill(static_cast<pid_t>(child.trimmed().toInt()), SIGKILL);
    stop(tracer, SIGKILL);
}

// strace's filter that lets by the first `call` (on `path`, where one is
// given) and what it does to it.
QStringList at_first(const QString& call, const QString& path, const QString& inject)
{
    QStringList filter;
    if (!path.isEmpty())
        filter << "-P" << path;
    return filter << "-e"
                  << "trace=" + call << "-e"
                  << "inject=" + call + ":" + inject + ":when=1";
}

QStringList kill_at_first(const QString& call, const QString& path = {})
{
    return at_first(call, path, "signal=KILL");
}

// The prefix that runs the program under strace with `filter`, its calls
// written to `trace`. LeakSanitizer cannot look at a traced program's end, so
// it is left out there; the untraced starts have theirs looked at.
QStringList traced(const QStringList& filter, const QString& trace = "/dev/null")
{
    QStringList prefix = {"/usr/bin/env"};
    if (qEnvironmentVariableIsSet("ASAN_OPTIONS"))
        prefix << "ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS") + ":detect_leaks=0";
    return prefix + QStringList{strace_path(), "-f", "-qq", "-o", trace} + filter;
}

class KilledWhileMakingTheLock : public ::testing::TestWithParam<LockStep> {};

TEST_P(KilledWhileMakingTheLock, LeavesNothingThatKeepsAnotherUserOut)
{
    const LockStep& c = GetParam();
    if (const QString cannot = cannot_trace(); !cannot.isEmpty())
        GTEST_SKIP() << cannot.toStdString();
    DatabaseWorkdir dir;
    Fixture::project("Pump");

    const QStringList prefix =
        QStringList{"/bin/sh", "-c", "umask 077 && exec \"$@\"", "sh"} + traced(c.kill_at);
    const std::unique_ptr<QProcess> killed = start(VEXMORA_BIN, dir.path(), prefix);
    if (!killed->waitForFinished(kWaitMs)) {
        end_traced(*killed);
        FAIL() << "the program was never killed";
    }
    ASSERT_EQ(killed->exitStatus(), QProcess::CrashExit)
        << "the program was not killed: " << killed->readAllStandardOutput().toStdString();
    if (c.leaves_lock) {
        EXPECT_EQ(database_folder(), QStringList({kFileName, kLockName}));
        struct stat lock {};
        ASSERT_EQ(::stat(QFile::encodeName(kLock).constData(), &lock), 0);
        EXPECT_EQ(lock.st_mode & 07777, 0644u) << "readable by every user";
        EXPECT_FALSE(lock_is_held());
    } else {
        EXPECT_EQ(database_folder(), QStringList{kFileName});
    }

    // Another user's start where the machine has one; else this user's.
    QStringList as;
    if (geteuid() == 0 && Nobody::cannot_become().isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(Nobody::give(dir.path()));
        as = Nobody::prefix();
    }
    const std::unique_ptr<QProcess> next = start(VEXMORA_BIN, dir.path(), as);
    ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*next));
    EXPECT_TRUE(lock_is_held());
    EXPECT_EQ(lock_holder(), next->processId());
    stop(*next, SIGTERM);
    EXPECT_EQ(next->exitCode(), 0);
    EXPECT_EQ(database_folder(), QStringList{kFileName});
    EXPECT_EQ(RawDb::rows("SELECT name FROM projects"), QStringList{"Pump"});
}

// The calls of making the lock, in their order; the unnamed file is made in
// the Database folder, and the database is first opened once the lock is in
// place.
INSTANTIATE_TEST_SUITE_P(
    OneProgram, KilledWhileMakingTheLock,
    ::testing::Values(LockStep{"before_the_file_is_made", kill_at_first("openat", "Database"),
                               false},
                      LockStep{"before_it_is_locked", kill_at_first("flock"), false},
                      LockStep{"before_its_mode_is_set", kill_at_first("fchmod"), false},
                      LockStep{"before_it_is_emptied", kill_at_first("ftruncate"), false},
                      LockStep{"before_the_pid_is_written", kill_at_first("pwrite64"), false},
                      LockStep{"before_it_is_linked_into_place", kill_at_first("linkat"), false},
                      LockStep{"once_it_is_in_place", kill_at_first("openat", kFile), true}),
    [](const auto& info) { return std::string(info.param.name); });

// A file system without unnamed files (strace makes the folder refuse them):
// the lock is made at its name, and only the lock is left beside the
// database, readable by every user once it is held.
TEST(OneProgram, WithoutUnnamedFilesTheLockIsMadeAtItsName)
{
    if (const QString cannot = cannot_trace(); !cannot.isEmpty())
        GTEST_SKIP() << cannot.toStdString();
    DatabaseWorkdir dir;
    const std::unique_ptr<QProcess> program =
        start(VEXMORA_BIN, dir.path(),
              QStringList{"/bin/sh", "-c", "umask 077 && exec \"$@\"", "sh"} +
                  traced(at_first("openat", "Database", "error=EOPNOTSUPP")));
    ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*program));
    EXPECT_EQ(database_folder(), QStringList({kFileName, kLockName}));
    struct stat lock {};
    ASSERT_EQ(::stat(QFile::encodeName(kLock).constData(), &lock), 0);
    EXPECT_EQ(lock.st_mode & 07777, 0644u);
    EXPECT_EQ(lock.st_nlink, 1u);
    EXPECT_TRUE(lock_is_held());
    const qint64 holder = lock_holder();
    ASSERT_GT(holder, 0);
    ::kill(static_cast<pid_t>(holder), SIGTERM);
    ASSERT_TRUE(program->waitForFinished(kWaitMs));
    EXPECT_EQ(program->exitCode(), 0);
    EXPECT_EQ(database_folder(), QStringList{kFileName});
}

// With no Database folder there is nothing to lock, and the start-up says why
// it cannot open the file. A folder made meanwhile is locked before anything
// is written to it: a program stopped right where its lock found no folder,
// while another starts in the new folder and takes the lock, is refused when
// it goes on, and the file is as the other left it. It is stopped as it makes
// its lock (it looks again and finds the folder), or after it has looked at
// the folder and found none (its open of the file finds one).
struct FolderMade {
    const char* name;
    QString call;  // the first call on the Database folder that is stopped
};

void PrintTo(const FolderMade& c, std::ostream* os)
{
    *os << c.name;
}

class FolderMadeMeanwhile : public ::testing::TestWithParam<FolderMade> {};

TEST_P(FolderMadeMeanwhile, IsHeldBeforeAnythingIsWritten)
{
    if (const QString cannot = cannot_trace(); !cannot.isEmpty())
        GTEST_SKIP() << cannot.toStdString();
    Workdir dir(QStringList{});
    const QString trace = dir.file("trace");
    const std::unique_ptr<QProcess> first =
        start(VEXMORA_BIN, dir.path(),
              traced(at_first(GetParam().call, "Database", "error=ENOENT:signal=STOP"), trace));
    QByteArray traced;
    QElapsedTimer clock;
    clock.start();
    while (!traced.contains("stopped by SIGSTOP") && clock.elapsed() < kWaitMs) {
        QThread::msleep(20);
        QFile file(trace);
        if (file.open(QIODevice::ReadOnly))
            traced = file.readAll();
    }
    ASSERT_TRUE(traced.contains("stopped by SIGSTOP")) << traced.toStdString();
    const pid_t stopped = static_cast<pid_t>(traced.left(traced.indexOf(' ')).toLong());
    ASSERT_GT(stopped, 0);

    ASSERT_TRUE(QDir().mkdir("Database"));
    const std::unique_ptr<QProcess> second = start(VEXMORA_BIN, dir.path());
    ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*second, kFirstStartUpLines));
    const QByteArray before = sha256(kFile);
    ::kill(stopped, SIGCONT);
    if (!first->waitForFinished(kWaitMs)) {
        end_traced(*first);
        FAIL() << "the first program went on to its window";
    }
    EXPECT_EQ(first->exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(first->readAllStandardOutput()), kHeld + "\n");
    EXPECT_EQ(sha256(kFile), before);
    EXPECT_EQ(second->state(), QProcess::Running);
    EXPECT_EQ(lock_holder(), second->processId());
    stop(*second, SIGTERM);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(database_folder(), QStringList{kFileName});
}

INSTANTIATE_TEST_SUITE_P(OneProgram, FolderMadeMeanwhile,
                         ::testing::Values(FolderMade{"as_it_makes_its_lock", "openat"},
                                           FolderMade{"once_it_found_no_folder", "newfstatat"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Programs started at the same instant: exactly one gets the window, every
// other one is refused with its one line, also while a lock left behind is
// taken over or replaced.

struct SameInstant {
    const char* name;
    std::function<void()> leave;
    bool other_user = false;
};

void PrintTo(const SameInstant& c, std::ostream* os)
{
    *os << c.name;
}

class SameInstantStarts : public ::testing::TestWithParam<SameInstant> {};

constexpr int kPrograms = 6;
constexpr int kTrials = 3;

TEST_P(SameInstantStarts, GiveExactlyOneWindow)
{
    const SameInstant& c = GetParam();
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        DatabaseWorkdir dir;
        c.leave();
        QStringList prefix;
        if (c.other_user) {
            ASSERT_NO_FATAL_FAILURE(as_another_user(dir.path(), prefix));
        }
        if (IsSkipped())
            return;

        std::vector<std::unique_ptr<QProcess>> programs;
        for (int i = 0; i < kPrograms; ++i)
            programs.push_back(start(VEXMORA_BIN, dir.path(), prefix));
        const auto ended = [&] {
            int count = 0;
            for (const auto& p : programs)
                count += p->state() == QProcess::NotRunning ? 1 : 0;
            return count;
        };
        QElapsedTimer clock;
        clock.start();
        while (ended() < kPrograms - 1 && clock.elapsed() < kWaitMs)
            for (const auto& p : programs)
                p->waitForFinished(20);

        QProcess* window = nullptr;
        int running = 0;
        for (const auto& p : programs) {
            if (p->state() != QProcess::NotRunning) {
                ++running;
                window = p.get();
                continue;
            }
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p->exitCode(), 1);
            EXPECT_EQ(QString::fromUtf8(p->readAllStandardOutput()), kHeld + "\n");
        }
        EXPECT_EQ(running, 1);
        if (running == 1) {
            ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*window));
            EXPECT_TRUE(lock_is_held());
            EXPECT_EQ(lock_holder(), window->processId());
        }
        for (const auto& p : programs)
            stop(*p, SIGKILL);
    }
}

INSTANTIATE_TEST_SUITE_P(OneProgram, SameInstantStarts,
                         ::testing::Values(SameInstant{"no_lock_file", [] {}},
                                           SameInstant{"an_empty_one_left", [] { write_lock({}); }},
                                           SameInstant{"another_users_left_that_these_cannot_write",
                                                       [] { write_lock("1\n"); }, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A program killed at any moment of its start, before its lock, while it
// makes it or during the start-up's transaction, leaves nothing that keeps
// the next start from its window.
TEST(OneProgram, AKillAtAnyMomentOfTheStartLeavesNothingThatBlocks)
{
    DatabaseWorkdir dir;
    Fixture::project("Pump");
    for (const int after_ms : {0, 5, 10, 20, 30, 40, 60, 80, 100, 150, 200, 300}) {
        SCOPED_TRACE("killed after " + std::to_string(after_ms) + " ms");
        const std::unique_ptr<QProcess> killed = start(VEXMORA_BIN, dir.path());
        ASSERT_TRUE(killed->waitForStarted(kWaitMs));
        QThread::msleep(static_cast<unsigned long>(after_ms));
        stop(*killed, SIGKILL);

        const std::unique_ptr<QProcess> next = start(VEXMORA_BIN, dir.path());
        ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*next));
        EXPECT_TRUE(lock_is_held());
        EXPECT_EQ(lock_holder(), next->processId());
        stop(*next, SIGKILL);
    }
    EXPECT_EQ(RawDb::value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(RawDb::rows("SELECT name FROM projects"), QStringList{"Pump"});
}

// ---------------------------------------------------------------------------
// A database file reached through a link meets the lock of the file itself.

TEST(OneProgram, ALinkToTheHeldFileIsRefusedBeforeItWrites)
{
    DatabaseWorkdir held;
    const std::unique_ptr<QProcess> first = start(VEXMORA_BIN, held.path());
    ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*first));
    const QString real = held.file(kFile);
    const QByteArray before = sha256(real);

    const struct {
        const char* name;
        std::function<void()> make;
        QStringList left;
    } ways[] = {
        {"the database file is a link",
         [&] {
             QDir().mkdir("Database");
             QFile::link(real, kFile);
         },
         {kFileName}},
        {"the Database folder is a link",
         [&] { QFile::link(held.file("Database"), "Database"); },
         {kFileName, kLockName}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Workdir other(QStringList{});
        way.make();
        const std::unique_ptr<QProcess> second = start(VEXMORA_BIN, other.path());
        ASSERT_TRUE(second->waitForFinished(kWaitMs)) << "the second program opened its window";
        EXPECT_EQ(second->exitCode(), 1);
        EXPECT_EQ(QString::fromUtf8(second->readAllStandardOutput()), kHeld + "\n");
        EXPECT_EQ(sha256(real), before);
        EXPECT_EQ(database_folder(), way.left);
    }
    EXPECT_EQ(first->state(), QProcess::Running);
    stop(*first, SIGKILL);
}

// ---------------------------------------------------------------------------
// What is refused at once: anything but a regular file where the lock or a
// journal goes (a FIFO there would block the start for good), and a lock
// that cannot be made. Exit status 1, the folder as it was.

struct Refused {
    const char* name;
    std::function<void()> make;  // in the working folder, which holds a database
    QStringList lines;
    bool other_user = false;
};

void PrintTo(const Refused& c, std::ostream* os)
{
    *os << c.name;
}

void fifo(const QString& path)
{
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
}

// A socket bound at the path, as a server leaves it.
void socket_at(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<size_t>(native.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    ::close(fd);
    ASSERT_EQ(bound, 0);
}

// What a client in write-ahead-log mode leaves when it crashes: the file, its
// log and the log's index; then the folder is made read-only.
void leave_a_crashed_log_in_a_read_only_folder()
{
    {
        SQLite::Database db(kFile.toStdString(), SQLite::OPEN_READWRITE);
        db.exec("PRAGMA journal_mode = WAL");
        db.exec(
            "INSERT INTO projects (name, description, begin_date) VALUES ('in the log', '', 'x')");
        for (const char* suffix : {"", "-wal", "-shm"})
            ASSERT_TRUE(QFile::copy(kFile + suffix, QStringLiteral("crashed") + suffix));
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        QFile::remove(kFile + suffix);
        ASSERT_TRUE(QFile::rename(QStringLiteral("crashed") + suffix, kFile + suffix));
    }
    ASSERT_EQ(chmod("Database", 0555), 0);
}

class RefusedStart : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedStart, EndsAtOnceWithItsReason)
{
    const Refused& c = GetParam();
    DatabaseWorkdir dir;
    ASSERT_NO_FATAL_FAILURE(c.make());
    if (IsSkipped())
        return;
    QStringList prefix;
    if (c.other_user && geteuid() == 0) {
        if (const QString cannot = Nobody::cannot_become(); !cannot.isEmpty())
            GTEST_SKIP() << cannot.toStdString();
        ASSERT_NO_FATAL_FAILURE(Nobody::give(dir.path()));
        prefix = Nobody::prefix();
    }
    const QStringList before = folder_state();

    const std::unique_ptr<QProcess> program = start(VEXMORA_BIN, dir.path(), prefix);
    if (!program->waitForFinished(kRefusalMs)) {
        stop(*program, SIGKILL);
        ADD_FAILURE() << "the start hung or went on to its window";
    }
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(program->readAllStandardOutput()).split('\n'),
              c.lines + QStringList(""));
    EXPECT_EQ(folder_state(), before);
    chmod("Database", 0755);
}

INSTANTIATE_TEST_SUITE_P(
    OneProgram, RefusedStart,
    ::testing::Values(
        Refused{"the_lock_is_a_folder",
                [] { QDir().mkdir(kLock); },
                {kCannotLock + kLock + " is a folder", kNoConnection}},
        Refused{"the_lock_is_a_fifo",
                [] { fifo(kLock); },
                {kCannotLock + kLock + " is a FIFO", kNoConnection}},
        Refused{"the_lock_is_a_socket",
                [] { socket_at(kLock); },
                {kCannotLock + kLock + " is a socket", kNoConnection}},
        Refused{"the_lock_is_a_dangling_link",
                [] { QFile::link("missing", kLock); },
                {kCannotLock + kLock + " is a link to a missing file", kNoConnection}},
        // The lock never writes through a link.
        Refused{"the_lock_is_a_link_to_a_file",
                [] { QFile::link(kFileName, kLock); },
                {kCannotLock + kLock + " is a link to a file", kNoConnection}},
        Refused{"the_journal_is_a_fifo",
                [] { fifo(kFile + "-journal"); },
                {kFile + "-journal is a FIFO", kNoConnection}},
        Refused{"the_journal_is_a_dangling_link",
                [] { QFile::link("missing", kFile + "-journal"); },
                {kFile + "-journal is a link to a missing file", kNoConnection}},
        Refused{"the_log_is_a_folder",
                [] { QDir().mkdir(kFile + "-wal"); },
                {kFile + "-wal is a folder", kNoConnection}},
        Refused{"the_logs_index_is_a_fifo",
                [] { fifo(kFile + "-shm"); },
                {kFile + "-shm is a FIFO", kNoConnection}},
        Refused{"a_read_only_folder_with_a_crashed_clients_log",
                leave_a_crashed_log_in_a_read_only_folder,
                {kCannotLock + "cannot create " + kLock + ": Permission denied", kNoConnection},
                true},
        // Not one the program made: nothing tells whether a living program
        // holds it, so its owner must remove it.
        Refused{"another_users_lock_this_user_cannot_read",
                [] {
                    if (geteuid() != 0)
                        GTEST_SKIP() << "needs root to start the program as another user";
                    write_lock("1\n");
                    ASSERT_EQ(chmod(QFile::encodeName(kLock).constData(), 0600), 0);
                },
                {kCannotLock + "cannot open " + kLock + ": Permission denied", kNoConnection},
                true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
