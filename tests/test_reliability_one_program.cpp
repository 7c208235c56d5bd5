// One program per database file: a second program started on the file that a
// running program holds is refused before it writes anything; a lock left by
// a killed program does not block the next start; a program that ends gives
// its lock up.
#include "app.h"
#include "Base/Stdout.h"
#include "support/ModalScript.h"
#include "support/Workdir.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kFile = QStringLiteral("Database/Ontology_DB.db");
const QString kLock = QStringLiteral("Database/Ontology_DB.db.lock");
const QString kRefused = QStringLiteral("Error! the database is open in another window.");
// What a start on a database of this system prints before its window opens.
constexpr int kStartUpLines = 24;
constexpr int kWaitMs = 60000;

QByteArray sha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

// The process id the lock file names on its first line; 0 without a lock.
qint64 lock_holder()
{
    QFile lock(kLock);
    return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
}

std::unique_ptr<QProcess> start_program(const Workdir& dir)
{
    auto program = std::make_unique<QProcess>();
    program->setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program->setProcessEnvironment(env);
    program->start(VEXMORA_BIN, QStringList());
    return program;
}

// Waits until the program has printed its start-up lines and committed its
// start-up: a writer of its own gets the file only once that transaction ends.
void wait_for_start_up(QProcess& program)
{
    QByteArray printed;
    while (printed.count('\n') < kStartUpLines) {
        ASSERT_TRUE(program.waitForReadyRead(kWaitMs))
            << "the program ended or printed too little: " << printed.toStdString();
        printed += program.readAllStandardOutput();
    }
    SQLite::Database db(kFile.toStdString(), SQLite::OPEN_READWRITE);
    db.setBusyTimeout(kWaitMs);
    db.exec("BEGIN IMMEDIATE");
    db.exec("ROLLBACK");
    ASSERT_EQ(program.state(), QProcess::Running) << printed.toStdString();
}

void end(QProcess& program)
{
    program.kill();
    program.waitForFinished(kWaitMs);
}

TEST(OneProgram, ASecondProgramOnTheHeldFileIsRefusedBeforeItWrites)
{
    DatabaseWorkdir dir;
    const std::unique_ptr<QProcess> first = start_program(dir);
    ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*first));
    const QByteArray before = sha256(kFile);
    ASSERT_FALSE(before.isEmpty());

    const std::unique_ptr<QProcess> second = start_program(dir);
    ASSERT_TRUE(second->waitForFinished(kWaitMs)) << "the second program opened its window";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(second->readAllStandardOutput()), kRefused + "\n");
    EXPECT_EQ(sha256(kFile), before);
    // The first goes on holding the file.
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(lock_holder(), first->processId());
    end(*first);
}

TEST(OneProgram, ALockLeftByAKilledProgramDoesNotBlockTheNextStart)
{
    DatabaseWorkdir dir;
    const std::unique_ptr<QProcess> killed = start_program(dir);
    ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*killed));
    end(*killed);
    ASSERT_TRUE(QFileInfo::exists(kLock)) << "a killed program left no lock to take over";

    const std::unique_ptr<QProcess> next = start_program(dir);
    ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*next));
    EXPECT_EQ(lock_holder(), next->processId());
    end(*next);
}

// In process, as the shell tests run the start-up: the lock is there while
// the window is, and gone with it, so the folder holds the database alone.
TEST(OneProgram, AProgramThatEndsGivesItsLockUp)
{
    DatabaseWorkdir dir;
    ModalScript modal;
    QStringList out;
    Stdout::set_sink([&](const QString& line) { out << line; });
    init_run_time_state();
    bool held = false;
    QTimer::singleShot(0, [&] {
        held = QFileInfo::exists(kLock);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible())
                main->close();
    });
    QTimer::singleShot(kWaitMs, [] { qApp->exit(99); });
    const int status = run_vexmora(*qApp);
    Stdout::set_sink({});

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(held);
    EXPECT_FALSE(out.contains(kRefused));
    EXPECT_EQ(QDir("Database").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Ontology_DB.db"});
}

}  // namespace
