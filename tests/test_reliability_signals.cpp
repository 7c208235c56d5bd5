// The signals and limits of the system end the program or fail a write
// cleanly: SIGTERM, SIGINT and SIGHUP close it as closing its window does
// (status 0, the lock given up, the database sound), also while a box is
// open; a file-size limit makes a write fail instead of killing the program.
#include "support/Fixture.h"
#include "support/InProcess.h"
#include "support/Program.h"
#include "support/RawDb.h"
#include "support/Workdir.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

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
    EXPECT_EQ(database_folder(), QStringList{"Ontology_DB.db"});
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
    EXPECT_EQ(database_folder(), QStringList{"Ontology_DB.db"});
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

}  // namespace
