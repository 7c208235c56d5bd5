// The two report pages in the real window: the tab dispatch rebuilds the
// on-screen report on every visit, and "Generate PDF" writes the file and
// tells the analyst how it went.
#include "test_report_support.h"

#include "Base/Stdout.h"
#include "Database/safety/DB_Goals.h"
#include "Database/safety/DB_Project_Files.h"
#include "support/AppWindow.h"
#include "support/Fixture.h"
#include "support/RawDb.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Walks every label that report_test::labels yields, in order, but keeps only the texts of the
// first `count`. A report with fewer labels gives a shorter list.
QStringList first_texts(QScrollArea* area, int count)
{
    QStringList out;
    for (QLabel* label : report_test::labels(*area))
        if (out.size() < count)
            out << label->text();
    return out;
}

// Reaches the STPA report as main tab 0 and then safety sub-tab 5. That sub-tab's page holds
// scrollArea_fifith_report.
void open_stpa_report(AppWindow& app)
{
    app.ui().tabWidget_main->setCurrentIndex(0);
    app.ui().tabWidget_safety->setCurrentIndex(5);
}

// Reaches the STRIDE report as main tab 1 and then security sub-tab 2. That sub-tab's page holds
// scrollArea_stride_report.
void open_stride_report(AppWindow& app)
{
    app.ui().tabWidget_main->setCurrentIndex(1);
    app.ui().tabWidget_security->setCurrentIndex(2);
}

TEST(ReportPages, EveryVisitRebuildsTheReportOfTheCurrentProject)
{
    AppWindow app({"Alpha", "Beta"});
    const int alpha = AppWindow::project_id("Alpha");
    QScrollArea* area = app.ui().scrollArea_fifith_report;

    open_stpa_report(app);
    EXPECT_EQ(first_texts(area, 1), QStringList{"STPA analysis of Alpha"});
    // A QPointer turns null when its widget is deleted. The later check can then tell a rebuilt
    // report from the old one kept on screen.
    QPointer<QWidget> shown = area->widget();

    // Written elsewhere while the page is away: the next visit shows it.
    app.ui().tabWidget_safety->setCurrentIndex(0);
    // The goal text holds angle brackets. The expected screen line shows "<water>" as typed, so
    // the on-screen report does not read it as markup.
    DB_Goals::insert_to_goals(Goal(0, alpha, 1, "Keep <water>", "01/02/2024 10:00:00", {}));
    open_stpa_report(app);
    // The widget shown on the first visit has been deleted, so the second visit built a new one
    // rather than reusing it.
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(report_test::screen_lines(*area).contains("T11   G-1: Keep <water>"));

    // A change of project while the page is visible reloads it.
    app.ui().combobox_projects->setCurrentIndex(1);
    // Index 1 of the project box is the second name given to AppWindow, so the visible page now
    // reads Beta's title.
    EXPECT_EQ(first_texts(area, 1), QStringList{"STPA analysis of Beta"});

    open_stride_report(app);
    EXPECT_EQ(first_texts(app.ui().scrollArea_stride_report, 3),
              QStringList({"STRIDE analysis of Beta", "  about Beta",
                           "  Begin date: 01/01/2024 10:00:00"}));
    // app.out collects every printed line, so an empty list means nothing was printed during all
    // these rebuilds.
    EXPECT_TRUE(app.out.isEmpty()) << app.out.join('\n').toStdString();
}

// A report longer than the page.
void add_goals(int project, int count)
{
    // Numbers the goals from 1 to `count` under one project; a count of zero inserts none.
    for (int i = 1; i <= count; ++i)
        DB_Goals::insert_to_goals(
            Goal(0, project, i, "Goal " + QString::number(i), "01/02/2024 10:00:00", {}));
}

std::vector<QPointer<QLabel>> report_labels(AppWindow& app)
{
    // QPointers let the caller count afterwards how many of these labels were deleted.
    std::vector<QPointer<QLabel>> out;
    for (QScrollArea* area : {app.ui().scrollArea_fifith_report, app.ui().scrollArea_stride_report})
        for (QLabel* label : report_test::labels(*area))
            out.emplace_back(label);
    return out;
}

// The cursor shape at each printed line, "none" without an override cursor.
struct CursorAtLines {
    AppWindow& app;
    QStringList shapes;
    // Replaces the Stdout sink for the object's lifetime. Each printed line still goes to app.out,
    // and the override cursor's shape at that moment is recorded in `shapes`.
    explicit CursorAtLines(AppWindow& window) : app(window)
    {
        Stdout::set_sink([this](const QString& line) {
            app.out << line;
            const QCursor* cursor = QApplication::overrideCursor();
            shapes << (cursor ? QString::number(cursor->shape()) : QString("none"));
        });
    }
    ~CursorAtLines()
    {
        // Puts back a sink that only appends to app.out. It holds a reference to app.out, so the
        // AppWindow must outlive any later printing.
        Stdout::set_sink([&out = app.out](const QString& line) { out << line; });
    }
};

// The wait cursor's shape written in the same numeric form that CursorAtLines records.
const QString kWait = QString::number(Qt::WaitCursor);

// One way of leaving a report page: `open` shows it and `leave` moves away. `name` becomes the
// test's name suffix.
struct Leaving {
    const char* name;
    void (*open)(AppWindow&);
    void (*leave)(AppWindow&);
};

class ReportLeft : public ::testing::TestWithParam<Leaving> {};

TEST_P(ReportLeft, ReleasesEveryLabelOfTheReport)
{
    AppWindow app({"Pump"});
    add_goals(AppWindow::project_id("Pump"), 30);
    GetParam().open(app);
    const std::vector<QPointer<QLabel>> shown = report_labels(app);
    // At least three labels are required, so the later all-null count cannot pass on an empty
    // list.
    ASSERT_GE(shown.size(), 3u);

    GetParam().leave(app);
    // Every gathered label must now be deleted. std::count returns a signed count, hence the cast
    // of the size.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), nullptr), static_cast<long>(shown.size()));
    EXPECT_EQ(app.ui().scrollArea_fifith_report->widget(), nullptr);
    EXPECT_EQ(app.ui().scrollArea_stride_report->widget(), nullptr);
    EXPECT_TRUE(app.out.isEmpty()) << app.out.join('\n').toStdString();
}

// Covers leaving by sub-tab and by main tab for each report, deleting the only project, and
// closing the window. The last lambda names each case after its `name` field.
INSTANTIATE_TEST_SUITE_P(
    Pages, ReportLeft,
    ::testing::Values(
        Leaving{"StpaToAnotherSubTab", open_stpa_report,
                [](AppWindow& app) { app.ui().tabWidget_safety->setCurrentIndex(0); }},
        Leaving{"StpaToAnotherMainTab", open_stpa_report,
                [](AppWindow& app) { app.ui().tabWidget_main->setCurrentIndex(2); }},
        Leaving{"StrideToAnotherSubTab", open_stride_report,
                [](AppWindow& app) { app.ui().tabWidget_security->setCurrentIndex(1); }},
        Leaving{"StrideToAnotherMainTab", open_stride_report,
                [](AppWindow& app) { app.ui().tabWidget_main->setCurrentIndex(0); }},
        Leaving{"BothToTheLastProjectDeleted",
                [](AppWindow& app) {
                    // The STPA page is opened and then left for the STRIDE page. The labels
                    // gathered afterwards are whatever both areas hold at that point.
                    open_stpa_report(app);
                    open_stride_report(app);
                },
                [](AppWindow& app) {
                    // Queues an "OK" answer for the box that the delete click brings up, so the
                    // only project is really deleted.
                    app.modal.answer("OK");
                    app.ui().button_del_projects->click();
                }},
        Leaving{"WindowClosed", open_stpa_report,
                [](AppWindow& app) { app.w().main_win->close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportPages, TheOtherPagesReportStaysBuiltOnlyWhileShown)
{
    AppWindow app({"Pump"});
    open_stpa_report(app);
    // Moving to main tab 1 leaves the STPA report even though its sub-tab stays current. Returning
    // to tab 0 must build it again.
    QPointer<QWidget> stpa = app.ui().scrollArea_fifith_report->widget();
    // Back on the main tab whose current sub-tab is the report: rebuilt, not kept.
    app.ui().tabWidget_main->setCurrentIndex(1);
    EXPECT_TRUE(stpa.isNull());
    app.ui().tabWidget_main->setCurrentIndex(0);
    EXPECT_EQ(first_texts(app.ui().scrollArea_fifith_report, 1),
              QStringList{"STPA analysis of Pump"});
}

// Counts the widths the report's widget is laid out at.
class WidthWatch : public QObject {
public:
    // The filter is installed on the whole application because the area's widget is replaced on
    // each rebuild. A filter on one widget would miss the new one.
    explicit WidthWatch(QScrollArea& area) : area_(area) { qApp->installEventFilter(this); }
    ~WidthWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The area's current widget is looked up at event time, so only resizes of the report
        // widget in place at that moment are counted.
        if (event->type() == QEvent::Resize && watched == area_.widget())
            widths << static_cast<QResizeEvent*>(event)->size().width();
        // Returning false lets every event carry on to its receiver unchanged.
        return false;
    }
    QList<int> widths;

private:
    QScrollArea& area_;
};

TEST(ReportPages, ALongReportIsLaidOutOnceAtTheWidthItShows)
{
    AppWindow app({"Pump"});
    add_goals(AppWindow::project_id("Pump"), 60);
    QScrollArea* area = app.ui().scrollArea_fifith_report;
    WidthWatch watch(*area);
    open_stpa_report(app);
    // Lets pending layout and resize events run before the widths and the scroll bar are
    // inspected.
    QApplication::processEvents();

    ASSERT_TRUE(area->verticalScrollBar()->isVisible());
    // A single recorded width equal to the viewport's width means the report was laid out once,
    // already narrowed by the visible bar, and not again once the bar appeared.
    EXPECT_EQ(watch.widths, QList<int>{area->viewport()->width()});
    // A report that fits loses the bar again.
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST(ReportPages, TheWaitCursorShowsWhileBuildingAndGoesOnEveryPath)
{
    AppWindow app({"Pump"});
    const int pump = AppWindow::project_id("Pump");
    // The unreadable picture prints a line while the report is built.
    DB_Project_Files::insert_control_srtucture_file(pump, "Files\\gone.png", "x", 1);
    {
        // Scoped so that the destructor restores the plain sink before the second half installs
        // its own.
        CursorAtLines cursor(app);
        open_stpa_report(app);
        ASSERT_FALSE(cursor.shapes.isEmpty());
        // The first printed line, the picture's load error, came while the wait cursor was set.
        EXPECT_EQ(cursor.shapes.first(), kWait);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A report whose reads fail: the failure is printed with the cursor back.
    app.ui().tabWidget_safety->setCurrentIndex(0);
    // With the goals table gone, the rebuild's reads fail. The earlier output is cleared so that
    // only this rebuild's lines are checked.
    RawDb::exec("DROP TABLE goals");
    app.out.clear();
    CursorAtLines cursor(app);
    open_stpa_report(app);
    ASSERT_FALSE(cursor.shapes.isEmpty());
    // Every line of this rebuild was printed with no override cursor, so the failure path removed
    // the cursor before printing.
    EXPECT_EQ(cursor.shapes.count("none"), cursor.shapes.size())
        << cursor.shapes.join(' ').toStdString() << app.out.join('\n').toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// One PDF button case: how to open its page, a pointer to the button member of Ui_MainWindow, the
// expected box title and first sentence, and the file name prefix.
struct Button {
    const char* name;
    void (*open)(AppWindow&);
    QPushButton* Ui_MainWindow::*button;
    const char* success_title;
    const char* first_sentence;
    const char* prefix;
};

class GeneratePdf : public ::testing::TestWithParam<Button> {};

TEST_P(GeneratePdf, WritesTheFileAndNamesItInTheBox)
{
    AppWindow app({"Pump"});
    GetParam().open(app);
    // Compares member pointers to pick the scroll area that belongs to the clicked button's page.
    QScrollArea* area = GetParam().button == &Ui_MainWindow::button_stpa_report_pdf
                            ? app.ui().scrollArea_fifith_report
                            : app.ui().scrollArea_stride_report;
    QPointer<QWidget> shown = area->widget();
    bool wait_at_box = true;
    // Runs when a message box is requested and records whether an override cursor is still set at
    // that moment.
    app.modal.look_at_request = [&](const Modal::Request&) {
        wait_at_box = QApplication::overrideCursor() != nullptr;
    };
    // `app.ui().*button` reads the chosen button through the member pointer.
    QTest::mouseClick(app.ui().*GetParam().button, Qt::LeftButton);

    // The box comes once the write is over: the wait cursor is gone.
    EXPECT_FALSE(wait_at_box);
    ASSERT_EQ(app.modal.seen.size(), 1u);
    const Modal::Request box = app.modal.seen.front();
    EXPECT_EQ(box.title, GetParam().success_title);
    EXPECT_EQ(box.icon, QMessageBox::Information);
    // The file name is read back from the folder rather than built by the test. The box text is
    // then checked against it.
    const QStringList files = QDir("Reports").entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().startsWith(GetParam().prefix)) << files.first().toStdString();
    EXPECT_EQ(box.text, QString(GetParam().first_sentence) +
                            "\n\nYou can se the report at Reports/" + files.first() + ".");
    // The write leaves the on-screen report as it was.
    EXPECT_EQ(area->widget(), shown.data());
}

TEST_P(GeneratePdf, WithoutTheReportsFolderShowsTheFailureBox)
{
    AppWindow app({"Pump"});
    // QDir::rmdir only removes an empty directory, so this also asserts that the Reports folder
    // held nothing.
    ASSERT_TRUE(QDir().rmdir("Reports"));
    GetParam().open(app);
    app.out.clear();
    CursorAtLines cursor(app);
    QTest::mouseClick(app.ui().*GetParam().button, Qt::LeftButton);

    // The reason is printed during the write, under the wait cursor; the box after it.
    EXPECT_EQ(cursor.shapes, QStringList{kWait});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(app.modal.seen.size(), 1u);
    EXPECT_EQ(app.modal.seen.front().title, "Error to create PDF");
    EXPECT_EQ(app.modal.seen.front().text, "If the file is open, close and try again...");
    // A failed write does not create the missing folder.
    EXPECT_FALSE(QDir("Reports").exists());
    ASSERT_EQ(app.out.size(), 1);
    // The single printed line names the target path inside Reports.
    EXPECT_TRUE(app.out.first().contains("Reports/")) << app.out.first().toStdString();
}

// One case per report page: STPA and STRIDE, each with its own button, texts and file prefix.
INSTANTIATE_TEST_SUITE_P(
    Pages, GeneratePdf,
    ::testing::Values(Button{"Stpa", open_stpa_report, &Ui_MainWindow::button_stpa_report_pdf,
                             "New Report", "New STPA report created.", "STPA_report_"},
                      Button{"Stride", open_stride_report, &Ui_MainWindow::button_stride_report_pdf,
                             "New STRIDE Report", "New STRIDE report created.", "STRIDE_report_"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
