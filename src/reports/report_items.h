#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The content of a report, shared by both media: a sequence of items, each a
// kind with a text (a picture: the stored path of its file). The screen sink
// turns each item into a label, the PDF sink into paragraphs, spaces and
// pictures (Tools/PdfTools).
namespace Reports {

enum class ItemKind { Title14, Subtitle12, Text12, Text11, Picture };

// The text of one item. Explicit line breaks are kept apart from the
// characters: the text is its lines, and a break lies between two lines.
// Every character, the analyst's line feeds and tabs included, stays inside a
// line. On screen a break shows as a new line, as a line feed does; in the
// PDF only a break ends a line, a line feed is white space.
class ReportText {
public:
    ReportText(const QString& text = QString()) : lines_{text} {}
    ReportText(const char* text) : lines_{QString::fromUtf8(text)} {}

    // Appends characters to the last line.
    ReportText& operator+=(const QString& text)
    {
        lines_.last() += text;
        return *this;
    }
    // Ends the last line with an explicit break.
    ReportText& line_break()
    {
        lines_ << QString();
        return *this;
    }

    const QStringList& lines() const { return lines_; }
    // The text as a label shows it: breaks become line feeds.
    QString screen_text() const { return lines_.join(QLatin1Char('\n')); }

    bool operator==(const ReportText& other) const { return lines_ == other.lines_; }

private:
    QStringList lines_;
};

struct ReportItem {
    ItemKind kind;
    ReportText text;
};

using ReportItems = std::vector<ReportItem>;

// The two media. Each report's switches say where they differ.
enum class Medium { Screen, Pdf };

// Room above a heading: on screen `count` line feeds in front of the text, in
// the PDF `count` explicit breaks.
ReportText space_above(Medium medium, int count, const QString& text);

// Ends a line: a line feed on screen, an explicit break in the PDF.
void end_line(Medium medium, ReportText& text);

}  // namespace Reports
