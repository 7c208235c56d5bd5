// The two report pages in the real window: the tab dispatch rebuilds the
// on-screen report on every visit, and "Generate PDF" writes the file and
// tells the analyst how it went.
#include "test_report_support.h"

#include "Database/safety/DB_Goals.h"
#include "support/AppWindow.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

QStringList first_texts(QScrollArea* area, int count)
{
    QStringList out;
    for (QLabel* label : report_test::labels(*area))
        if (out.size() < count)
            out << label->text();
    return out;
}

void open_stpa_report(AppWindow& app)
{
    app.ui().tabWidget_main->setCurrentIndex(0);
    app.ui().tabWidget_safety->setCurrentIndex(5);
}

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
    QPointer<QWidget> shown = area->widget();

    // Written elsewhere while the page is away: the next visit shows it.
    app.ui().tabWidget_safety->setCurrentIndex(0);
    DB_Goals::insert_to_goals(Goal(0, alpha, 1, "Keep <water>", "01/02/2024 10:00:00", {}));
    open_stpa_report(app);
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(report_test::screen_lines(*area).contains("T11   G-1: Keep <water>"));

    // A change of project while the page is visible reloads it.
    app.ui().combobox_projects->setCurrentIndex(1);
    EXPECT_EQ(first_texts(area, 1), QStringList{"STPA analysis of Beta"});

    open_stride_report(app);
    EXPECT_EQ(first_texts(app.ui().scrollArea_stride_report, 3),
              QStringList({"STRIDE analysis of Beta", "  about Beta",
                           "  Begin date: 01/01/2024 10:00:00"}));
    EXPECT_TRUE(app.out.isEmpty()) << app.out.join('\n').toStdString();
}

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
    QScrollArea* area = GetParam().button == &Ui_MainWindow::button_stpa_report_pdf
                            ? app.ui().scrollArea_fifith_report
                            : app.ui().scrollArea_stride_report;
    QPointer<QWidget> shown = area->widget();
    QTest::mouseClick(app.ui().*GetParam().button, Qt::LeftButton);

    ASSERT_EQ(app.modal.seen.size(), 1u);
    const Modal::Request box = app.modal.seen.front();
    EXPECT_EQ(box.title, GetParam().success_title);
    EXPECT_EQ(box.icon, QMessageBox::Information);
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
    ASSERT_TRUE(QDir().rmdir("Reports"));
    GetParam().open(app);
    QTest::mouseClick(app.ui().*GetParam().button, Qt::LeftButton);

    ASSERT_EQ(app.modal.seen.size(), 1u);
    EXPECT_EQ(app.modal.seen.front().title, "Error to create PDF");
    EXPECT_EQ(app.modal.seen.front().text, "If the file is open, close and try again...");
    EXPECT_FALSE(QDir("Reports").exists());
    ASSERT_EQ(app.out.size(), 1);
    EXPECT_TRUE(app.out.first().contains("Reports/")) << app.out.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Pages, GeneratePdf,
    ::testing::Values(Button{"Stpa", open_stpa_report, &Ui_MainWindow::button_stpa_report_pdf,
                             "New Report", "New STPA report created.", "STPA_report_"},
                      Button{"Stride", open_stride_report, &Ui_MainWindow::button_stride_report_pdf,
                             "New STRIDE Report", "New STRIDE report created.", "STRIDE_report_"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
