// The on-screen sink: the labels of each kind, pictures scaled to 1000 pixels
// wide, and the container that replaces the scroll area's widget.
#include "test_report_support.h"

#include "Base/Stdout.h"
#include "pages/screen_report.h"
#include "support/Workdir.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Reports::ItemKind;

// Checks the on-screen sink. get_label_image scales a picture to 1000 pixels wide, keeping its
// proportions, or returns an error label when the file cannot be read. show_report replaces the
// scroll area's widget with a group box of plain-text labels. A long report lays out as one evenly
// spaced column. Output sent to Stdout is captured through a sink, which each test resets before
// its captured list goes out of scope.
struct Picture {
    const char* name;
    int width, height;
    int shown_width, shown_height;
};

class ScreenPicture : public ::testing::TestWithParam<Picture> {};

TEST_P(ScreenPicture, IsScaledToAThousandPixelsWide)
{
    // The picture is written under Files/ relative to the work directory. The label is then asked
    // for the backslash form of the same path.
    Workdir dir;
    QImage image(GetParam().width, GetParam().height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ASSERT_TRUE(image.save("Files/p.png"));
    std::unique_ptr<QLabel> label(Reports::get_label_image("Files\\p.png"));
    // Qt::ReturnByValue returns a copy of the pixmap rather than a pointer into the label.
    const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
    EXPECT_EQ(pixmap.size(), QSize(GetParam().shown_width, GetParam().shown_height));
    EXPECT_FALSE(label->wordWrap());
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// The height follows the width ratio and keeps only the whole-number part. 300x199 becomes 1000 by
// 199*1000/300 = 663.33, so 663. A small 10x30 picture is scaled up to 1000x3000.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenPicture,
                         ::testing::Values(Picture{"Wide", 800, 400, 1000, 500},
                                           Picture{"WholeNumberPart", 300, 199, 1000, 663},
                                           Picture{"Small", 10, 30, 1000, 3000},
                                           Picture{"Large", 4000, 1000, 1000, 250}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenReport, APictureThatCannotBeReadIsTheErrorLine)
{
    Workdir dir;
    QStringList out;
    // The sink collects every Stdout line written while the missing file is loaded.
    Stdout::set_sink([&](const QString& line) { out << line; });
    std::unique_ptr<QLabel> missing(Reports::get_label_image("Files\\gone.png"));
    // The sink lambda holds a reference to out, so it is cleared before out is destroyed.
    Stdout::set_sink({});
    EXPECT_TRUE(missing->pixmap(Qt::ReturnByValue).isNull());
    // The error label starts with two spaces, like the text items, and uses an 11-point font.
    EXPECT_EQ(missing->text(), "  Error to load image");
    EXPECT_EQ(missing->font().pointSize(), 11);
    EXPECT_EQ(out.size(), 1);
}

TEST(ScreenReport, ContainerReplacesTheWidgetAndShowsTextAsTyped)
{
    QScrollArea area;
    Reports::show_report(area, {{ItemKind::Text11, QStringLiteral("first")}});
    // QPointer turns null when the widget it tracks is deleted. This is how the test shows that
    // the second call deletes the old container.
    QPointer<QWidget> previous = area.widget();

    // Mark-up, a line break and a tab. Because the labels are plain text, they must come out
    // exactly as typed.
    Reports::ReportText broken("<b>bold?</b> & <img src=x>");
    broken.line_break();
    broken += "\tafter";
    Reports::show_report(area, {{ItemKind::Title14, QStringLiteral("Title")},
                                {ItemKind::Subtitle12, QStringLiteral("Sub")},
                                {ItemKind::Text12, broken},
                                {ItemKind::Text11, QString()}});
    EXPECT_TRUE(previous.isNull());

    auto* box = area.widget()->findChild<QGroupBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), "");
    EXPECT_EQ(box->font().family(), "Arial");
    EXPECT_EQ(box->font().pointSize(), 11);
    // Text kinds get two leading spaces after their code, as in "T12   ". Titles and subtitles get
    // none. An empty Text11 item becomes a label holding just those two spaces.
    EXPECT_EQ(report_test::screen_lines(area),
              QStringList(
                  {"T14 Title", "S12 Sub", "T12   <b>bold?</b> & <img src=x>\n\tafter", "T11   "}));
    const auto labels = report_test::labels(area);
    for (QLabel* label : labels) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_TRUE(label->wordWrap());
        EXPECT_EQ(label->font().family(), "Arial");
    }
    // Only the title is centred. The Text12 label is left-aligned.
    EXPECT_EQ(labels.at(0)->alignment(), Qt::AlignCenter);
    EXPECT_EQ(labels.at(2)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// A long report reads as one evenly spaced column, in order, however its
// labels are grouped inside.
TEST(ScreenReport, LongReportIsOneEvenColumnInOrder)
{
    QScrollArea area;
    area.resize(600, 400);
    // With widgetResizable set, the container takes the viewport's width, as it would in the
    // application.
    area.setWidgetResizable(true);
    Reports::ReportItems items;
    for (int n = 0; n < 300; ++n)
        items.push_back({ItemKind::Text11, QString::number(n)});
    Reports::show_report(area, items);
    area.show();
    // Runs the pending events so that the layout places the labels before their positions are
    // read.
    QCoreApplication::processEvents();

    const auto labels = report_test::labels(area);
    ASSERT_EQ(labels.size(), items.size());
    std::vector<int> tops;
    for (size_t n = 0; n < labels.size(); ++n) {
        EXPECT_EQ(labels[n]->text(), "  " + QString::number(n)) << n;
        // Each label's top is measured in the container's coordinates. Any grouping of labels
        // inside therefore does not change the measure.
        tops.push_back(labels[n]->mapTo(area.widget(), QPoint(0, 0)).y());
    }
    // The spacing between the first two rows sets the step that every following pair must match.
    const int step = tops[1] - tops[0];
    EXPECT_GT(step, 0);
    for (size_t n = 1; n < tops.size(); ++n)
        EXPECT_EQ(tops[n] - tops[n - 1], step) << "between rows " << n - 1 << " and " << n;
}

}  // namespace
