#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The benchmark's printout: its lines, the mismatch lines it counts, and the
// cells of its tables.

void line(const QString& text);
// A line starting "!!! MISMATCH: ", counted.
void loud(const QString& text);
int mismatches();

// A time in ms, a ratio ("1.25x"), and a row of cells padded to their widths
// (a negative width aligns left).
QString cell(double ms);
QString times(double ratio);
QString columns(const QStringList& cells, const std::vector<int>& widths);
