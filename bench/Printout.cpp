/*
 * Writes the benchmark's lines through Stdout and counts each mismatch line in a file-local
 * counter that mismatches() returns. It also formats table cells, giving values under 10 two
 * decimals and larger ones one.
 */
#include "Printout.h"

#include "Base/Stdout.h"

namespace {

int counted = 0;

}  // namespace

void line(const QString& text)
{
    Stdout::print_line(text);
}

void loud(const QString& text)
{
    ++counted;
    line("!!! MISMATCH: " + text);
}

int mismatches()
{
    return counted;
}

QString cell(double ms)
{
    return QString::number(ms, 'f', ms < 10 ? 2 : 1);
}

QString times(double ratio)
{
    return QString::number(ratio, 'f', ratio < 10 ? 2 : 1) + "x";
}

QString columns(const QStringList& cells, const std::vector<int>& widths)
{
    QString text;
    for (int i = 0; i < cells.size(); ++i) {
        // widths needs an entry for every cell, because at() throws when it runs short.
        const int width = widths.at(static_cast<size_t>(i));
        text += width < 0 ? cells[i].leftJustified(-width) : cells[i].rightJustified(width);
    }
    return text;
}
