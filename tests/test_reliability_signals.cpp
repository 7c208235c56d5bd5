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
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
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
// no temporary folder of one.

// A checkout in which run.sh finds the program built: the real run script
// and workspace preparation; the steps that install packages and build stand
// for what the build of these tests has done.
class RunScriptRoot {
public:
    RunScriptRoot()
    {
        const QString source = QStringLiteral(VEXMORA_SOURCE_DIR);
        QDir root(made_.path());
        for (const char* folder : {"scripts", "build", "tmp"})
            root.mkpath(folder);
        QFile::link(source + "/run.sh", root.filePath("run.sh"));
        QFile::link(source + "/assets", root.filePath("assets"));
        QFile::link(source + "/scripts/prepare_workspace.sh",
                    root.filePath("scripts/prepare_workspace.sh"));
        QFile::link(QStringLiteral(VEXMORA_BIN), root.filePath("build/vexmora"));
        for (const char* step : {"scripts/deps.sh", "scripts/build.sh"}) {
            QFile script(root.filePath(step));
            script.open(QIODevice::WriteOnly);
            script.write("#!/bin/sh\nexit 0\n");
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    QString path() const { return made_.path(); }
    QString workspace(const QString& relative) const
    {
        return made_.filePath("workspace/" + relative);
    }
    // The script's TMPDIR.
    QString tmp() const { return made_.filePath("tmp"); }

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

struct RunCase {
    const char* name;
    bool display;  // started with a display, which the program uses (offscreen here)
    // How the script is stopped: Ctrl+C typed on its terminal, or else this
    // signal sent to the script alone, as `kill` from another terminal does.
    int signal_to_script = 0;
};

void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}

class RunScript : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunScript, StopsCleanly)
{
    const RunCase& c = GetParam();
    if (!c.display) {
        for (const char* needed : {"Xvfb", "xauth", "xwininfo"})
            ASSERT_FALSE(QStandardPaths::findExecutable(needed).isEmpty())
                << needed << " is not installed (scripts/deps.sh installs it)";
    }
    const RunScriptRoot root;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "TMPDIR"})
        env.remove(name);
    env.insert("TMPDIR", root.tmp());
    if (c.display) {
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
    Terminal terminal(root.path() + "/run.sh", {}, root.path(), env.toStringList());
    const auto shown = [&terminal] { return terminal.shown().toStdString(); };

    // The program at its window: its start-up printed and committed, its lock held.
    ASSERT_TRUE(terminal.read_until(
        [&] { return terminal.shown().count("duplicate column name") >= kFirstStartUpLines; },
        kWaitMs))
        << shown();
    wait_for_start_up_commit(root.workspace(kFile));
    const QString lock = root.workspace(kLock);
    const qint64 program = lock_holder(lock);
    ASSERT_GT(program, 0) << shown();
    EXPECT_TRUE(lock_is_held(lock));
    // The X server the script started for the program, and its folder.
    QString display;
    QString x_folder;
    if (c.display) {
        EXPECT_EQ(program, terminal.pid()) << "the script did not hand the terminal on";
    } else {
        display = environment_of(program, "DISPLAY");
        const QString xauthority = environment_of(program, "XAUTHORITY");
        ASSERT_FALSE(display.isEmpty()) << shown();
        ASSERT_TRUE(xauthority.startsWith(root.tmp() + "/")) << xauthority.toStdString();
        x_folder = QFileInfo(xauthority).absolutePath();
        ASSERT_NE(x_folder, root.tmp()) << "the X server's cookie is in a folder of its own";
        ASSERT_EQ(processes_naming(x_folder).size(), 1) << "the X server";
        ASSERT_TRUE(
            terminal.read_until([&] { return window_listed(display, xauthority); }, kWaitMs))
            << "no window on the X server: " << shown();
    }

    if (c.signal_to_script)
        ::kill(terminal.pid(), c.signal_to_script);
    else
        terminal.type("\x03");
    EXPECT_EQ(terminal.wait_for_end(kWaitMs), 0) << shown();
    EXPECT_TRUE(::kill(static_cast<pid_t>(program), 0) != 0 && errno == ESRCH)
        << "the program runs on";
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_EQ(QDir(root.workspace("Database"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{kFileName});
    EXPECT_FALSE(terminal.shown().contains("X11 connection broke")) << shown();
    if (!c.display) {
        EXPECT_EQ(processes_naming(x_folder), QStringList()) << "the X server runs on";
        EXPECT_FALSE(QFileInfo::exists(x_folder)) << "the X server's folder is left";
        EXPECT_FALSE(QFileInfo::exists("/tmp/.X11-unix/X" + display.mid(1)))
            << "the X server's socket is left";
    }
}

INSTANTIATE_TEST_SUITE_P(Program, RunScript,
                         ::testing::Values(RunCase{"ctrl_c_under_Xvfb", false},
                                           RunCase{"kill_of_the_script_under_Xvfb", false, SIGTERM},
                                           RunCase{"ctrl_c_with_a_display", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
