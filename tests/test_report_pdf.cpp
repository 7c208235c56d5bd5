// The PDF writer: what each item kind appends, how a paragraph line flows,
// pictures, the page set-up of the written file, the file names and result
// texts, and writes that fail.
#include "Database/safety/DB_Goals.h"
#include "Database/safety/DB_Projects.h"
#include "Tools/PdfTools.h"
#include "Base/Stdout.h"
#include "support/Fixture.h"
#include "support/PdfText.h"
#include "support/PdfWriters.h"
#include "support/RawDb.h"
#include "support/Workdir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>

#include <gtest/gtest.h>

namespace {

using PdfTools::PdfElement;
using Reports::ItemKind;
using Reports::ReportText;

// Three no-break spaces. Text11 paragraphs start with them, and flow_line keeps them where it
// collapses ordinary blanks.
const QString kNbsp3 = QString(3, QChar(0x00A0));
// A fixed moment handed to generate, so file names and the created-at stamp are predictable.
// Expected names write it day first, with dashes in the file name and slashes and colons in the
// report line.
const QDateTime kWhen(QDate(2025, 4, 3), QTime(5, 6, 7));

// An element as one comparable line.
QString describe(const PdfElement& e)
{
    // Paragraphs show size, boldness and their lines joined by "|", with each no-break space shown
    // as "~" so it can be seen. Picture heights keep two decimals because scaling makes them
    // fractional.
    switch (e.kind) {
    case PdfElement::Kind::Paragraph:
        return QString("paragraph %1%2 [%3]")
            .arg(e.point_size)
            .arg(e.bold ? " bold" : "")
            .arg(QStringList(e.lines).replaceInStrings(QChar(0x00A0), "~").join("|"));
    case PdfElement::Kind::Space: return QString("space %1").arg(e.height);
    case PdfElement::Kind::Picture:
        return QString("picture %1x%2").arg(e.width).arg(e.height, 0, 'f', 2);
    }
    // Only reached by a kind value outside the three enumerators.
    return "?";
}

// Describes the shared pdf_report_list in order. Each builder appends to this one global list.
QStringList described()
{
    QStringList out;
    for (const PdfElement& e : PdfTools::pdf_report_list)
        out << describe(e);
    return out;
}

struct Kind {
    const char* name;
    ItemKind kind;
    ReportText text;
    QStringList expected;
};

class ItemBuilders : public ::testing::TestWithParam<Kind> {};

TEST_P(ItemBuilders, AppendTheirParagraphAndSpace)
{
    // The list is global and add_item appends, so it is emptied first to see only this item's
    // elements.
    PdfTools::pdf_report_list.clear();
    PdfTools::add_item({GetParam().kind, GetParam().text});
    EXPECT_EQ(described(), GetParam().expected);
}

ReportText two_lines()
{
    // Gives "first", then a line break, then indented "second" ending in "\n". The expectations
    // show that line_break starts a new entry in `lines`, while "\n" stays inside the text.
    ReportText text("first");
    text.line_break();
    text += "    second\n";
    return text;
}

// Title14 is bold 14 with two empty lines before it. Text12 gets a two-space prefix and a 24 pt
// space, and Text11 three no-break spaces. An empty text still gets its prefix, and with breaks
// only the first line is prefixed.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemBuilders,
    ::testing::Values(
        Kind{"Title", ItemKind::Title14, ReportText("T"), {"paragraph 14 bold [||T]", "space 12"}},
        Kind{"Subtitle",
             ItemKind::Subtitle12,
             ReportText("S"),
             {"paragraph 12 bold [S]", "space 12"}},
        Kind{"Text12", ItemKind::Text12, ReportText("x"), {"paragraph 12 [  x]", "space 24"}},
        Kind{"Text11", ItemKind::Text11, ReportText("x"), {"paragraph 11 [~~~x]", "space 12"}},
        Kind{"EmptyText11", ItemKind::Text11, ReportText(), {"paragraph 11 [~~~]", "space 12"}},
        Kind{"BreaksKept",
             ItemKind::Text11,
             two_lines(),
             {"paragraph 11 [~~~first|    second\n]", "space 12"}},
        Kind{"TitleWithBreaks",
             ItemKind::Title14,
             two_lines(),
             {"paragraph 14 bold [||first|    second\n]", "space 12"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Flow {
    const char* name;
    QString line;
    QString shown;
};

class FlowLine : public ::testing::TestWithParam<Flow> {};

TEST_P(FlowLine, CollapsesWhiteSpaceAndDropsItAtTheEnds)
{
    // flow_line gives the single line as it is shown once white space is reflowed.
    EXPECT_EQ(PdfTools::flow_line(GetParam().line), GetParam().shown);
}

// Tabs, newlines and carriage returns collapse with spaces into one blank, and so do U+2028 and
// U+2029. No-break spaces are not blanks and stay, and markup comes through as typed.
INSTANTIATE_TEST_SUITE_P(
    Lines, FlowLine,
    ::testing::Values(Flow{"Plain", "a b", "a b"}, Flow{"Run", "a \t\n\r  b", "a b"},
                      Flow{"LeadingAndTrailing", "  \tText 12  ", "Text 12"},
                      Flow{"NoBreakSpacesStay", kNbsp3 + "\t    R-1", kNbsp3 + " R-1"},
                      Flow{"LineSeparatorsAreBlanks",
                           QString("a") + QChar(0x2028) + QChar(0x2029) + "b", "a b"},
                      Flow{"MarkupAsTyped", "<b>&amp;</b>", "<b>&amp;</b>"}, Flow{"Empty", "", ""},
                      Flow{"OnlyBlanks", " \t ", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct Pictures : ::testing::Test {
    Workdir dir;
    QStringList out;
    void SetUp() override
    {
        // Every printed line is collected for the tests to check. TearDown then clears the sink.
        Stdout::set_sink([this](const QString& line) { out << line; });
        PdfTools::pdf_report_list.clear();
    }
    void TearDown() override { Stdout::set_sink({}); }

    static QString picture(int width, int height, const QString& name)
    {
        // Writes a solid picture into Files/ and returns the backslash form of the path that
        // get_image is given.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save("Files/" + name);
        return "Files\\" + name;
    }
};

TEST_F(Pictures, AreFourHundredPointsWideWithTheirAspectRatio)
{
    PdfTools::get_image(picture(800, 400, "a.png"));
    PdfTools::get_image(picture(300, 199, "b.jpg"));
    // Widths are scaled to 400 with the aspect ratio kept: 800x400 gives 400x200, and 300x199
    // gives 400*199/300, which is 265.33.
    EXPECT_EQ(described(),
              QStringList({"picture 400x200.00", "space 12", "picture 400x265.33", "space 12"}));
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(Pictures, ThatCannotBeDecodedGiveTheErrorLine)
{
    QFile broken("Files/broken.png");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    PdfTools::get_image("Files\\broken.png");
    PdfTools::get_image("Files\\missing.png");
    const QStringList error = {"paragraph 11 [~~~ Error to load image]", "space 12"};
    // Undecodable and missing files both append the same error paragraph and 12 pt space, and each
    // prints one line naming its path.
    EXPECT_EQ(described(), error + error);
    ASSERT_EQ(out.size(), 2);
    EXPECT_TRUE(out.at(0).contains("Files\\broken.png"));
    EXPECT_TRUE(out.at(1).contains("Files\\missing.png"));
}

PdfElement paragraph(qreal size, bool bold, const QStringList& lines)
{
    PdfElement e;
    e.kind = PdfElement::Kind::Paragraph;
    e.point_size = size;
    e.bold = bold;
    e.lines = lines;
    return e;
}

// Word boxes of page `page` (1-based) from pdftotext -bbox: (xMin, yMin, xMax, yMax, word).
struct Word {
    double x0, y0, x1, y1;
    QString text;
};

std::vector<std::vector<Word>> words_by_page(const QString& file)
{
    // Each "<page " match starts a new page. Each word match goes to the page begun last, so this
    // relies on pdftotext writing a page tag before that page's words.
    const QString html = report_test::poppler("pdftotext", {"-bbox", "-enc", "UTF-8", file, "-"});
    std::vector<std::vector<Word>> pages;
    const QRegularExpression re(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        "([^<]*)</word>");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == "<page ") {
            pages.emplace_back();
            continue;
        }
        pages.back().push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                                m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    return pages;
}

TEST_F(Pictures, DocumentHasLetterPagesMarginsAndFlowsOntoNewPages)
{
    // Skips the test when the poppler tools are not available.
    REQUIRE_POPPLER();
    std::vector<PdfElement> elements;
    elements.push_back(paragraph(14, true, {"Title <b>&amp;</b> & co"}));
    for (int i = 0; i < 80; ++i)
        elements.push_back(paragraph(11, false, {kNbsp3 + QString("line%1").arg(i)}));
    // A long word wraps at the margin instead of running off the page.
    elements.push_back(paragraph(11, false, {QString(300, 'w')}));
    PdfTools::write_document("Reports/flow.pdf", elements);

    const QString info = report_test::poppler("pdfinfo", {"Reports/flow.pdf"});
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+612 x 792 pts \\(letter\\)")))
        << info.toStdString();
    const auto pages = words_by_page("Reports/flow.pdf");
    ASSERT_GE(pages.size(), 2u);
    ASSERT_FALSE(pages.at(0).empty());
    EXPECT_EQ(pages.at(0).at(0).text, "Title");
    EXPECT_EQ(pages.at(0).at(1).text, "&lt;b&gt;&amp;amp;&lt;/b&gt;");  // pdftotext escapes its XML
    int lines = 0;
    for (const auto& page : pages)
        for (const Word& word : page) {
            // Margins of 72 pt on the left, right and top and 18 pt at the bottom, each with half
            // a point of tolerance.
            EXPECT_GE(word.x0, 71.5) << word.text.toStdString();
            EXPECT_LE(word.x1, 612 - 72 + 0.5) << word.text.toStdString();
            EXPECT_GE(word.y0, 72 - 0.5) << word.text.toStdString();
            EXPECT_LE(word.y1, 792 - 18 + 0.5) << word.text.toStdString();
            // Counts the words starting with "line" so all 80 paragraphs can be shown to have been
            // written across the pages.
            lines += word.text.startsWith("line");
        }
    EXPECT_EQ(lines, 80);
    // The first page is filled down to its bottom margin before the next starts.
    double lowest = 0;
    for (const Word& word : pages.at(0))
        lowest = std::max(lowest, word.y1);
    // The lowest word on page 1 ends within 20 pt of the bottom margin, so page 1 was filled
    // before the flow moved on.
    EXPECT_GT(lowest, 792 - 18 - 20);
}

TEST_F(Pictures, PictureTallerThanThePageIsScaledToFitIt)
{
    REQUIRE_POPPLER();
    PdfTools::get_label_11_text(QStringLiteral("above"));
    PdfTools::get_image(picture(400, 1200, "tall.png"));
    // Elements 0 and 1 are the "above" paragraph and its space. The list keeps the picture's
    // 400x1200 size, and it only shrinks when the document is written.
    ASSERT_EQ(described().at(2), "picture 400x1200.00");
    PdfTools::write_document("Reports/tall.pdf", PdfTools::pdf_report_list);
    // 702 pt of writable height: 1200 pixels at 123 pixels per inch, on page 2.
    const QString images = report_test::poppler("pdfimages", {"-list", "Reports/tall.pdf"});
    // 702 pt is 9.75 inches, and 1200 pixels over 9.75 inches is about 123 pixels per inch, so the
    // whole picture was fitted to the writable height.
    EXPECT_TRUE(images.contains(QRegularExpression("\\n\\s+2\\s+0\\s+image\\s+400\\s+1200\\s.*"
                                                   "\\s123\\s+123\\s")))
        << images.toStdString();
}

TEST_F(Pictures, ASpaceThatEndsOnThePageEndMakesNoEmptyPage)
{
    REQUIRE_POPPLER();
    PdfTools::get_image(picture(400, 695, "page.png"));  // 695 pt and its 12 pt space: past 702
    PdfTools::write_document("Reports/one.pdf", PdfTools::pdf_report_list);
    // The picture fits in 702 pt but its trailing space would pass the page end. The file still
    // has one page, so that space starts no new page.
    EXPECT_TRUE(report_test::poppler("pdfinfo", {"Reports/one.pdf"})
                    .contains(QRegularExpression("Pages:\\s+1\\n")));
}

// A project whose reports the writers can build.
struct Writers : ::testing::Test {
    DatabaseWorkdir dir;
    QStringList out;
    int project = 0;

    void SetUp() override
    {
        Stdout::set_sink([this](const QString& line) { out << line; });
        // Creates the project "Plant" and keeps its id for the writers.
        project = Fixture::project("Plant");
    }
    void TearDown() override { Stdout::set_sink({}); }

    static QStringList report_files()
    {
        // Hidden entries and directories are counted too, so a leftover temporary file or a
        // directory in Reports also shows up.
        return QDir("Reports").entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }
};

class AllWriters : public Writers, public ::testing::WithParamInterface<PdfWriter> {};

TEST_P(AllWriters, NameTheFileWithTheStampOfTheirOneClockRead)
{
    // The fixed moment sets both the file name stamp and the created-at line. That line is checked
    // only when poppler can read the PDF.
    const QString result = PdfTools::generate(GetParam().report, project, kWhen);
    const QString file = QString("Reports/%1_03-04-2025_05-06-07.pdf").arg(GetParam().prefix);
    EXPECT_EQ(result, QString(GetParam().sentence) + "\n\nYou can se the report at " + file + ".");
    EXPECT_EQ(report_files(), QStringList{QFileInfo(file).fileName()});
    EXPECT_FALSE(result.startsWith("Error"));
    if (report_test::have_poppler()) {
        EXPECT_TRUE(
            report_test::pdf_lines(file).contains("Report created at: 03/04/2025 05:06:07"));
    }
}

TEST_P(AllWriters, WithoutTheReportsFolderFailAndCreateNothing)
{
    ASSERT_TRUE(QDir().rmdir("Reports"));
    const QString result = PdfTools::generate(GetParam().report, project, kWhen);
    EXPECT_TRUE(result.startsWith("Error")) << result.toStdString();
    EXPECT_FALSE(QDir("Reports").exists());
    ASSERT_FALSE(out.isEmpty());
    // The failure text is "Error" followed by the last printed line.
    EXPECT_EQ("Error" + out.last(), result);
}

TEST_P(AllWriters, ADatabaseFailureEndsTheWriteWithoutAFile)
{
    // Each writer is expected to fail once this table is gone, and to leave no file behind.
    RawDb::exec("DROP TABLE components");
    const QString result = PdfTools::generate(GetParam().report, project, kWhen);
    EXPECT_TRUE(result.startsWith("Error")) << result.toStdString();
    EXPECT_TRUE(report_files().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Reports, AllWriters, ::testing::ValuesIn(kPdfWriters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Writers, ASecondWriteInTheSameSecondReplacesTheFile)
{
    REQUIRE_POPPLER();
    const QString file = "Reports/STPA_report_03-04-2025_05-06-07.pdf";
    // Both writes use the same moment, so both target the same name. The renamed title read from
    // the file shows the second write replaced the first.
    PdfTools::generate(PdfTools::Report::Stpa, project, kWhen);
    RawDb::exec("UPDATE projects SET name = 'Renamed'");
    const QString result = PdfTools::generate(PdfTools::Report::Stpa, project, kWhen);
    EXPECT_TRUE(result.endsWith(file + "."));
    EXPECT_EQ(report_test::pdf_lines(file).value(0), "STPA analysis of Renamed");
    EXPECT_EQ(report_files().size(), 1);
}

TEST_F(Writers, ATargetThatCannotBeReplacedLeavesNothingBehind)
{
    // A directory sits where the report should go. The write fails, and the directory stays as the
    // only entry.
    ASSERT_TRUE(QDir().mkdir("Reports/STPA_report_03-04-2025_05-06-07.pdf"));
    const QString result = PdfTools::generate(PdfTools::Report::Stpa, project, kWhen);
    EXPECT_TRUE(result.startsWith("Error")) << result.toStdString();
    EXPECT_EQ(report_files(), QStringList{"STPA_report_03-04-2025_05-06-07.pdf"});
    EXPECT_TRUE(QFileInfo("Reports/STPA_report_03-04-2025_05-06-07.pdf").isDir());
}

TEST_F(Writers, AnUnknownProjectIsAFailure)
{
    // An id 100 above the only project matches no project here.
    const QString result = PdfTools::generate(PdfTools::Report::Stride, project + 100, kWhen);
    EXPECT_TRUE(result.startsWith("Error")) << result.toStdString();
    EXPECT_TRUE(report_files().isEmpty());
}

// A file whose writes fail once `room` bytes are written, as on a full disk.
class FullDiskFile : public QSaveFile {
public:
    FullDiskFile(const QString& name, qint64 room) : QSaveFile(name), room_(room) {}

protected:
    // A chunk larger than the remaining room is refused whole with an error string. Otherwise the
    // room shrinks by its size and the chunk goes on to QSaveFile.
    qint64 writeData(const char* data, qint64 size) override
    {
        if (size > room_) {
            setErrorString("No space left on device");
            return -1;
        }
        room_ -= size;
        return QSaveFile::writeData(data, size);
    }

private:
    qint64 room_;
};

TEST_F(Writers, AWriteThatFailsHalfWayLeavesNoPartialFile)
{
    std::vector<PdfElement> elements{paragraph(11, false, {"text"})};
    const QByteArray bytes = PdfTools::render_document(elements);
    // More than 100 bytes guarantees that half the size is a real cut partway through the data.
    ASSERT_GT(bytes.size(), 100);
    {
        FullDiskFile file("Reports/half.pdf", bytes.size() / 2);
        // With room for half the bytes the save throws, and nothing is left in Reports once the
        // file object is gone.
        EXPECT_THROW(PdfTools::save_file(file, bytes), std::runtime_error);
    }
    EXPECT_TRUE(report_files().isEmpty());
    {
        // Room equal to the size is enough, since only a chunk strictly larger than the room is
        // refused.
        FullDiskFile file("Reports/whole.pdf", bytes.size());
        PdfTools::save_file(file, bytes);
    }
    EXPECT_EQ(report_files(), QStringList{"whole.pdf"});
}

}  // namespace
