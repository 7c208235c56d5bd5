// A whole start-up in process: schema, window, project bar, projects, event
// loop; closing the window ends the loop with status 0.
#include "app.h"
#include "Database/safety/DB_Projects.h"
#include "Base/Stdout.h"
#include "support/RawDb.h"
#include "support/Rows.h"
#include "support/InProcess.h"
#include "support/ModalScript.h"
#include "support/ProgramTexts.h"
#include "support/Workdir.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

struct Seen {
    bool shown = false;
    QSize size;
    bool maximised = true;
    QString title;
    QString current_name;
    int current_id = 0;
    bool bar_usable = false;
    bool tabs_usable = false;
};

}  // namespace

struct StartCase {
    const char* name;
    QStringList projects;  // stored before the start; none: a first start
    QString current;
};

class StartUpRun : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartUpRun, OpensTheWindowAndEndsWithZeroWhenClosed)
{
    const StartCase& c = GetParam();
    Workdir dir;
    if (!c.projects.isEmpty()) {
        Stdout::set_sink([](const QString&) {});
        ASSERT_TRUE(DB::create_all_tables());
        for (const QString& name : c.projects)
            DB_Projects::insert_to_projects(
                Project(0, name, "", "01/01/2024 10:00:00", std::nullopt));
    }
    ModalScript modal;
    Seen seen;
    const InProcess::Ended ended = InProcess::run([&seen](QMainWindow& main) {
        seen.shown = true;
        seen.size = main.size();
        seen.maximised = main.isMaximized() || main.isFullScreen();
        seen.title = main.windowTitle();
        seen.current_name = main.findChild<QComboBox*>("combobox_projects")->currentText();
        seen.current_id = id_project;
        seen.bar_usable = main.findChild<QComboBox*>("combobox_projects")->isEnabled();
        seen.tabs_usable = main.findChild<QTabWidget*>("tabWidget_main")->isEnabled();
    });

    EXPECT_EQ(ended.status, 0);
    EXPECT_TRUE(QFileInfo::exists(Program::kFile));
    EXPECT_EQ(RawDb::tables().size(), 36);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.size, QSize(1224, 747));
    EXPECT_FALSE(seen.maximised);
    EXPECT_EQ(seen.title, "Vexmora");
    EXPECT_TRUE(seen.bar_usable);
    EXPECT_EQ(seen.current_name, c.current);
    EXPECT_EQ(seen.tabs_usable, !c.projects.isEmpty());
    if (c.projects.isEmpty()) {
        EXPECT_EQ(seen.current_id, -1);
        EXPECT_EQ(ended.lines.size(), Program::kFirstStartUpLines)
            << ended.lines.join("\n").toStdString();
    } else {
        EXPECT_EQ(seen.current_id,
                  RawDb::value("SELECT id FROM projects WHERE name = 'Gamma'").toInt());
        // A later start reports the schema statements that find their tables there.
        EXPECT_EQ(ended.lines.size(), Program::kStartUpLines)
            << ended.lines.join("\n").toStdString();
    }
    EXPECT_TRUE(modal.seen.empty());  // start-up shows no box
}

INSTANTIATE_TEST_SUITE_P(Shell, StartUpRun,
                         ::testing::Values(StartCase{"FirstStart", {}, ""},
                                           StartCase{"StoredProjects", {"beta", "Gamma"}, "Gamma"}),
                         ByName());

// It ends before any window is built, without running the event loop: with
// no folder there is nothing to lock, and the start-up says why it cannot
// open the file.
TEST(StartUpWithoutFolder, EndsWithOne)
{
    Workdir dir(QStringList{});
    const InProcess::Ended ended = InProcess::run();
    EXPECT_EQ(ended.status, 1);
    EXPECT_EQ(ended.lines, QStringList({Program::kCannotOpen, Program::kNoConnection}));
    EXPECT_TRUE(
        QDir(dir.path())
            .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}
