#pragma once

#include "Tools/PdfTools.h"

#include <ostream>

// The three PDF writers: the start of their file name, the title of the box
// that tells of a written file and the first sentence of its text.
struct PdfWriter {
    const char* name;
    PdfTools::Report report;
    const char* prefix;
    const char* success_title;
    const char* sentence;
};

inline const PdfWriter kPdfWriters[] = {
    {"Stpa", PdfTools::Report::Stpa, "STPA_report", "New Report", "New STPA report created."},
    {"Stride", PdfTools::Report::Stride, "STRIDE_report", "New STRIDE Report",
     "New STRIDE report created."},
    {"Performance", PdfTools::Report::Performance, "Performance_report", "New Performance Report",
     "New Performance report created."},
};

// Names a row in a test's failure message.
inline void PrintTo(const PdfWriter& writer, std::ostream* os)
{
    *os << writer.name;
}
