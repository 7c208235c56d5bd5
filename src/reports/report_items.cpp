/*
 * Turns spacing into each medium's form: line feeds inside the text on screen, explicit breaks in
 * the PDF; space_above(Pdf, 2, "T") gives the lines "", "" and "T".
 */
#include "reports/report_items.h"

namespace Reports {

ReportText space_above(Medium medium, int count, const QString& text)
{
    if (medium == Medium::Screen)
        return ReportText(QString(count, QLatin1Char('\n')) + text);
    ReportText spaced;
    for (int i = 0; i < count; ++i)
        spaced.line_break();
    spaced += text;
    return spaced;
}

void end_line(Medium medium, ReportText& text)
{
    if (medium == Medium::Screen)
        text += QStringLiteral("\n");
    else
        text.line_break();
}

}  // namespace Reports
