// The signals and limits of the system end the program or fail a write
// cleanly: SIGTERM, SIGINT and SIGHUP close it as closing its window does
// (status 0, the lock given up, the database sound), also while a box is
// open and when Ctrl+C is typed on the terminal of ./run.sh; a file-size
// limit makes a write fail instead of killing the program.
#include "support/Fixture.h"
#include "support/InProcess.h"
#include "support/Program.h"
#include "support/RawDb.h"
#include "support/Terminal.h"
#include "support/Workdir.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <memory>

#include <unistd.h>

namespace {

using namespace Program;

// Opened for writing, so that a journal a failed write left is rolled back
// first, as the next start would.
QString integrity()
{
    SQLite::Database db(kFile.toStdString(), SQLite::OPEN_READWRITE);
    return QString::fromStdString(db.execAndGet("PRAGMA integrity_check").getString());
}

// The next start gets its window, whatever the last one left.
void next_start_gets_its_window(const Workdir& dir)
{
    const std::unique_ptr<QProcess> next = start(VEXMORA_BIN, dir.path());
    ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*next));
    EXPECT_EQ(lock_holder(), next->processId());
    stop(*next, SIGKILL);
}

struct StopSignal {
    const char* name;
    int number;
};

void PrintTo(const StopSignal& s, std::ostream* os)
{
    *os << s.name;
}

class StopSignals : public ::testing::TestWithParam<StopSignal> {};

TEST_P(StopSignals, CloseTheProgramAsItsWindowDoes)
{
    DatabaseWorkdir dir;
    Fixture::project("Pump");
    const QStringList before = RawDb::dump();
    const std::unique_ptr<QProcess> program = start(VEXMORA_BIN, dir.path());
    ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*program));

    stop(*program, GetParam().number);
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
    EXPECT_EQ(database_folder(), QStringList{kFileName});
    EXPECT_EQ(integrity(), "ok");
    EXPECT_EQ(RawDb::dump(), before);
    ASSERT_NO_FATAL_FAILURE(next_start_gets_its_window(dir));
}

INSTANTIATE_TEST_SUITE_P(Program, StopSignals,
                         ::testing::Values(StopSignal{"SIGTERM", SIGTERM},
                                           StopSignal{"SIGINT", SIGINT},
                                           StopSignal{"SIGHUP", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

// Started under nohup, the program keeps running when its terminal goes.
TEST(Program, AHangUpIgnoredAtTheStartStaysIgnored)
{
    DatabaseWorkdir dir;
    struct sigaction ignore {};
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGHUP, &ignore, &before);
    const std::unique_ptr<QProcess> program = start(VEXMORA_BIN, dir.path());
    sigaction(SIGHUP, &before, nullptr);
    ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*program));

    ::kill(static_cast<pid_t>(program->processId()), SIGHUP);
    EXPECT_FALSE(program->waitForFinished(1500)) << "the hang-up ended the program";
    stop(*program, SIGTERM);
    EXPECT_EQ(program->exitCode(), 0);
}

// In process, with the real box of "Delete Project" open and unanswered: the
// signal ends the box as not confirmed, so nothing is deleted, and the
// program as its window's close does.
TEST(Program, AStopSignalEndsAnOpenBoxUnanswered)
{
    DatabaseWorkdir dir;
    Fixture::project("Pump");
    QString box;
    const InProcess::Ended ended = InProcess::run([&box](QMainWindow& main) {
        // Inside the box's own event loop; the timer goes with the window.
        QTimer::singleShot(100, &main, [&box] {
            if (auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box = open->windowTitle();
            std::raise(SIGTERM);
        });
        main.findChild<QPushButton*>("button_del_projects")->click();
    });

    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(box, "Delete project?");
    EXPECT_EQ(RawDb::value("SELECT name FROM projects"), "Pump");
    EXPECT_EQ(database_folder(), QStringList{kFileName});
    for (const QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
}

// A start whose writes pass the file-size limit fails with the reason and
// status 1; the kernel's SIGXFSZ does not kill it with its lock and a hot
// journal left behind.
TEST(Program, AFileSizeLimitFailsTheStartInsteadOfKillingIt)
{
    DatabaseWorkdir dir;
    Fixture::project("Pump");
    const QStringList before = RawDb::dump();
    const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
    ASSERT_FALSE(prlimit.isEmpty()) << "prlimit (util-linux) is not installed";
    ASSERT_GT(QFileInfo(kFile).size(), 20000);

    const std::unique_ptr<QProcess> program =
        start(VEXMORA_BIN, dir.path(), {prlimit, "--fsize=20000:20000"});
    ASSERT_TRUE(program->waitForFinished(kWaitMs));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 1);
    EXPECT_TRUE(program->readAllStandardOutput().contains("disk I/O error\n"));
    EXPECT_FALSE(QFileInfo::exists(kLock));
    EXPECT_EQ(integrity(), "ok");
    EXPECT_EQ(RawDb::dump(), before);
    ASSERT_NO_FATAL_FAILURE(next_start_gets_its_window(dir));
}

// ---------------------------------------------------------------------------
// ./run.sh on a terminal, as the analyst starts it. Ctrl+C typed there, or a
// kill of the script, closes the program as its window's close does; the
// script ends with the program's status and leaves no lock, no X server and
// no temporary folder of one. A kill of the script and the program together
// leaves no X server either, a link to the script runs it as it is, and a
// failing xauth ends it with a line that says so.

// A checkout in which run.sh finds the program built: a copy of the real run
// script (it finds its checkout by its own path) and the real workspace
// preparation; the steps that install packages and build stand for what the
// build of these tests has done.
class RunScriptRoot {
public:
    RunScriptRoot()
    {
        const QString source = QStringLiteral(VEXMORA_SOURCE_DIR);
        QDir root(made_.path());
        for (const char* folder : {"scripts", "build", "tmp", "bin"})
            root.mkpath(folder);
        QFile::copy(source + "/run.sh", root.filePath("run.sh"));
        QFile::link(source + "/assets", root.filePath("assets"));
        QFile::link(source + "/scripts/prepare_workspace.sh",
                    root.filePath("scripts/prepare_workspace.sh"));
        QFile::link(QStringLiteral(VEXMORA_BIN), root.filePath("build/vexmora"));
        for (const char* step : {"scripts/deps.sh", "scripts/build.sh"})
            script(step, "exit 0\n");
    }

    QString path() const { return made_.path(); }
    QString workspace(const QString& relative) const
    {
        return made_.filePath("workspace/" + relative);
    }
    // The script's TMPDIR.
    QString tmp() const { return made_.filePath("tmp"); }
    // A folder put first on the script's PATH.
    QString bin() const { return made_.filePath("bin"); }

    // A shell script at `relative`, for this user only.
    void script(const QString& relative, const QByteArray& body) const
    {
        QFile file(made_.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body);
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QTemporaryDir made_;
};

// The processes whose command line names `text`.
QStringList processes_naming(const QString& text)
{
    QStringList found;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile cmdline("/proc/" + pid + "/cmdline");
        if (pid.toInt() > 0 && cmdline.open(QIODevice::ReadOnly)) {
            const QByteArray line = cmdline.readAll().replace('\0', ' ');
            if (line.contains(QFile::encodeName(text)))
                found << pid + ": " + QString::fromLocal8Bit(line);
        }
    }
    return found;
}

// What a running program was started with.
QString environment_of(qint64 pid, const QString& name)
{
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!environ.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray& entry : environ.readAll().split('\0'))
        if (entry.startsWith(name.toLocal8Bit() + '='))
            return QString::fromLocal8Bit(entry.mid(name.size() + 1));
    return QString();
}

// True when the X server lists the program's main window at its size.
bool window_listed(const QString& display, const QString& xauthority)
{
    QProcess list;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XAUTHORITY", xauthority);
    list.setProcessEnvironment(env);
    list.start(QStandardPaths::findExecutable("xwininfo"), {"-display", display, "-root", "-tree"});
    if (!list.waitForFinished(kWaitMs))
        return false;
    const QByteArray windows = list.readAllStandardOutput();
    return windows.contains("\"Vexmora\": (") && windows.contains("1224x747");
}

// The script's environment: no display (the script starts its own X server)
// or one the program uses (offscreen here), its TMPDIR and PATH in the root.
QStringList run_environment(const RunScriptRoot& root, bool display)
{
    if (!display) {
        for (const char* needed : {"Xvfb", "xauth", "xwininfo"})
            EXPECT_FALSE(QStandardPaths::findExecutable(needed).isEmpty())
                << needed << " is not installed (scripts/deps.sh installs it)";
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "TMPDIR"})
        env.remove(name);
    env.insert("TMPDIR", root.tmp());
    env.insert("PATH", root.bin() + ":" + env.value("PATH"));
    if (display) {
        env.insert("DISPLAY", ":vexmora-test");
        env.insert("QT_QPA_PLATFORM", "offscreen");
    } else if (env.contains("ASAN_OPTIONS")) {
        // Under the sanitizers: the X11 platform's own libraries hand strndup
        // a buffer shorter than its bound (libxkbcommon-x11) and keep memory
        // until exit (libdbus). The program's leaks and strings are checked
        // by every other test, on the offscreen platform.
        env.insert("ASAN_OPTIONS",
                   env.value("ASAN_OPTIONS") + ":strict_string_checks=0:detect_leaks=0");
    }
    return env.toStringList();
}

// The program that run.sh started, at its window, and the X server the
// script started for it.
struct AtWindow {
    qint64 program = 0;
    QString display;   // without a display of the terminal's own
    QString x_folder;  // the X server's cookie and display number
};

void reach_window(Terminal& terminal, const RunScriptRoot& root, bool display, AtWindow& at)
{
    const auto shown = [&terminal] { return terminal.shown().toStdString(); };
    // The program at its window: its start-up printed and committed, its lock held.
    ASSERT_TRUE(terminal.read_until(
        [&] { return terminal.shown().count("duplicate column name") >= kFirstStartUpLines; },
        kWaitMs))
        << shown();
    wait_for_start_up_commit(root.workspace(kFile));
    const QString lock = root.workspace(kLock);
    at.program = lock_holder(lock);
    ASSERT_GT(at.program, 0) << shown();
    EXPECT_TRUE(lock_is_held(lock));
    if (display) {
        EXPECT_EQ(at.program, terminal.pid()) << "the script did not hand the terminal on";
        return;
    }
    at.display = environment_of(at.program, "DISPLAY");
    const QString xauthority = environment_of(at.program, "XAUTHORITY");
    ASSERT_FALSE(at.display.isEmpty()) << shown();
    ASSERT_TRUE(xauthority.startsWith(root.tmp() + "/")) << xauthority.toStdString();
    at.x_folder = QFileInfo(xauthority).absolutePath();
    ASSERT_NE(at.x_folder, root.tmp()) << "the X server's cookie is in a folder of its own";
    ASSERT_EQ(processes_naming(at.x_folder).size(), 1) << "the X server";
    ASSERT_TRUE(terminal.read_until([&] { return window_listed(at.display, xauthority); }, kWaitMs))
        << "no window on the X server: " << shown();
}

bool gone(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

QString x_socket(const QString& display)
{
    return "/tmp/.X11-unix/X" + display.mid(1);
}

struct RunCase {
    const char* name;
    bool display;  // started with a display, which the program uses (offscreen here)
    // How the script is stopped: Ctrl+C typed on its terminal, or else this
    // signal sent to the script alone, as `kill` from another terminal does.
    int signal_to_script = 0;
    // Started through a link to the script in another folder, from there.
    bool through_a_link = false;
};

void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}

class RunScript : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunScript, StopsCleanly)
{
    const RunCase& c = GetParam();
    const RunScriptRoot root;
    QString script = root.path() + "/run.sh";
    QString from = root.path();
    if (c.through_a_link) {
        from = root.path() + "/elsewhere";
        ASSERT_TRUE(QDir().mkpath(from));
        script = from + "/vexmora";
        ASSERT_TRUE(QFile::link("../run.sh", script));
    }
    Terminal terminal(script, {}, from, run_environment(root, c.display));
    const auto shown = [&terminal] { return terminal.shown().toStdString(); };
    AtWindow at;
    ASSERT_NO_FATAL_FAILURE(reach_window(terminal, root, c.display, at));

    if (c.signal_to_script)
        ::kill(terminal.pid(), c.signal_to_script);
    else
        terminal.type("\x03");
    EXPECT_EQ(terminal.wait_for_end(kWaitMs), 0) << shown();
    EXPECT_TRUE(gone(at.program)) << "the program runs on";
    EXPECT_FALSE(QFileInfo::exists(root.workspace(kLock)));
    EXPECT_EQ(QDir(root.workspace("Database"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{kFileName});
    EXPECT_FALSE(terminal.shown().contains("X11 connection broke")) << shown();
    if (!c.display) {
        EXPECT_EQ(processes_naming(at.x_folder), QStringList()) << "the X server runs on";
        EXPECT_FALSE(QFileInfo::exists(at.x_folder)) << "the X server's folder is left";
        EXPECT_FALSE(QFileInfo::exists(x_socket(at.display))) << "the X server's socket is left";
    }
}

INSTANTIATE_TEST_SUITE_P(Program, RunScript,
                         ::testing::Values(RunCase{"ctrl_c_under_Xvfb", false},
                                           RunCase{"kill_of_the_script_under_Xvfb", false, SIGTERM},
                                           RunCase{"ctrl_c_with_a_display", true},
                                           RunCase{"started_through_a_link_from_another_folder",
                                                   true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The script and the program killed together, as an editor's stop button or
// `timeout -s KILL` does: the X server, in a session of its own, ends with its
// last client. Nothing can remove its temporary folder then.
TEST(Program, RunScriptKilledWithItsGroupLeavesNoXServer)
{
    const RunScriptRoot root;
    Terminal terminal(root.path() + "/run.sh", {}, root.path(), run_environment(root, false));
    AtWindow at;
    ASSERT_NO_FATAL_FAILURE(reach_window(terminal, root, false, at));

    ::kill(-terminal.pid(), SIGKILL);
    EXPECT_EQ(terminal.wait_for_end(kWaitMs), 128 + SIGKILL);
    QElapsedTimer clock;
    clock.start();
    while (!(gone(at.program) && processes_naming(at.x_folder).isEmpty()) &&
           clock.elapsed() < 10000)
        QThread::msleep(50);
    EXPECT_TRUE(gone(at.program)) << "the program runs on";
    EXPECT_EQ(processes_naming(at.x_folder), QStringList()) << "the X server runs on after 10 s";
    EXPECT_FALSE(QFileInfo::exists(x_socket(at.display))) << "the X server's socket is left";
    EXPECT_FALSE(lock_is_held(root.workspace(kLock)));
    // A server left by a failure here would outlive the test run.
    for (const QString& left : processes_naming(at.x_folder))
        ::kill(static_cast<pid_t>(left.section(':', 0, 0).toInt()), SIGKILL);
}

// An xauth that cannot write its file (here one that fails as xauth does in a
// folder on exFAT, where it cannot lock the file): the run ends before any X
// server or program, with xauth's words and a last line that says so.
TEST(Program, RunScriptWithAFailingXauthSaysSo)
{
    const RunScriptRoot root;
    ASSERT_NO_FATAL_FAILURE(root.script(
        "bin/xauth", "echo \"xauth:  error in locking authority file $3\" >&2\nexit 1\n"));
    Terminal terminal(root.path() + "/run.sh", {}, root.path(), run_environment(root, false));
    EXPECT_EQ(terminal.wait_for_end(kWaitMs), 1) << terminal.shown().toStdString();
    const QStringList lines =
        QString::fromLocal8Bit(terminal.shown()).remove('\r').split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2) << terminal.shown().toStdString();
    const QString auth = root.tmp() + "/vexmora-xvfb.";
    EXPECT_TRUE(
        lines.at(lines.size() - 2).startsWith("xauth:  error in locking authority file " + auth))
        << lines.at(lines.size() - 2).toStdString();
    EXPECT_TRUE(lines.last().startsWith("run: xauth cannot write the X server's cookie to " + auth))
        << lines.last().toStdString();
    EXPECT_TRUE(lines.last().endsWith("/auth (status 1)")) << lines.last().toStdString();
    EXPECT_EQ(processes_naming(root.tmp()), QStringList()) << "an X server was started";
    EXPECT_EQ(QDir(root.tmp()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_FALSE(QFileInfo::exists(root.workspace(kFile))) << "the program was started";
}

}  // namespace
