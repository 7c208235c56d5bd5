#pragma once

#include "reports/report_items.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

class QSaveFile;

// The PDF writer of the STPA, STRIDE and performance reports: a content list
// filled by one builder per item kind, laid out on US letter pages and
// written into the folder Reports.
namespace PdfTools {

// One element of the document, in points.
struct PdfElement {
    enum class Kind { Paragraph, Space, Picture };
    Kind kind = Kind::Paragraph;
    qreal point_size = 0;  // Paragraph
    bool bold = false;     // Paragraph
    QStringList lines;     // Paragraph: the text between explicit line breaks
    qreal width = 0;       // Picture
    qreal height = 0;      // Space, Picture
    QImage image;          // Picture
};

// The document being built; each content builder empties it first.
extern std::vector<PdfElement> pdf_report_list;

// Item builders: each appends its paragraph (or picture) and a fixed space.
void get_label_14_title(const Reports::ReportText& text);
void get_label_12_bold_subtitle(const Reports::ReportText& text);
void get_label_12_text(const Reports::ReportText& text);
void get_label_11_text(const Reports::ReportText& text);
// A picture 400 pt wide, from its stored path; "Error to load image" in its
// place when the file cannot be decoded.
void get_image(const QString& stored_path);
// The builder of the item's kind.
void add_item(const Reports::ReportItem& item);

// Content builders: replace pdf_report_list by the report's elements.
// `created_at` is printed after "Report created at: ".
void load_STPA_report(int id_project, const QString& created_at);
void load_STRIDE_report(int id_project, const QString& created_at);
void load_performance_report(int id_project, const QString& created_at);

// The writers. Each reads the clock once, builds the report of the project and
// writes it into Reports; it returns the success text naming the file, or
// "Error" followed by the failure's description. No failure escapes.
QString Generate_PDF(int id_project);
QString Generate_PDF_STRIDE(int id_project);
QString Generate_PDF_Performance(int id_project);

enum class Report { Stpa, Stride, Performance };
// What the writers do, with the moment of the write handed in.
QString generate(Report report, int id_project, const QDateTime& when);

// A paragraph line as the document shows it: every run of blanks, tabs and
// line feeds as one blank, and none at either end. No-break spaces stay.
QString flow_line(const QString& line);

// The elements as a PDF document: letter pages, margins 72 pt left, right and
// top, 18 pt bottom. Throws std::runtime_error when it cannot be drawn.
QByteArray render_document(const std::vector<PdfElement>& elements);

// Writes the bytes through `file` (not yet open), which names its target: the
// target appears only complete, and is left as it was on any failure. Throws
// std::runtime_error with the failure's text.
void save_file(QSaveFile& file, const QByteArray& bytes);

// render_document, then save_file into the file at that path.
void write_document(const QString& disk_path, const std::vector<PdfElement>& elements);

}  // namespace PdfTools
