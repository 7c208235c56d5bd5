#pragma once

#include "reports/report_items.h"

#include <QString>

class QLabel;
class QScrollArea;

// The on-screen sink of the reports: one styled label per item, stacked in a
// group box that becomes the widget of the page's scroll area.
namespace Reports {

// Each returns a new label, owned by the caller. Texts are shown as the
// characters they hold, never as mark-up.
QLabel* get_label_14_title(const ReportText& text);
QLabel* get_label_12_bold_subtitle(const ReportText& text);
QLabel* get_label_12_text(const ReportText& text);
QLabel* get_label_11_text(const ReportText& text);
// The picture scaled to 1000 pixels wide, or the Text 11 label
// "Error to load image" when the file cannot be decoded.
QLabel* get_label_image(const QString& stored_path);
// The builder of the item's kind.
QLabel* label_for(const ReportItem& item);

// Replaces the scroll area's widget by a new one holding the items' labels in
// order; the previous widget is discarded.
void show_report(QScrollArea& area, const ReportItems& items);
// Discards the scroll area's report, if any, and gives the freed memory back
// to the system: a report is thousands of labels of a few KiB each.
void release_report(QScrollArea& area);

}  // namespace Reports
