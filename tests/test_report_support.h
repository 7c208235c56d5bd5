#pragma once

// Reading back what the reports produced: the labels of an on-screen report,
// and (from support/PdfText.h) the text of a PDF file.

#include "reports/report_items.h"
#include "support/PdfText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QScrollArea>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace report_test {

// The labels of the report shown in the scroll area, in layout order.
inline std::vector<QLabel*> labels(QScrollArea& area)
{
    std::vector<QLabel*> out;
    QWidget* top = area.widget();
    if (!top)
        return out;
    auto* box = top->findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!box || !box->layout())
        return out;
    // The labels stand in runs, each run a plain container with its own column.
    for (int i = 0; i < box->layout()->count(); ++i) {
        QWidget* run = box->layout()->itemAt(i)->widget();
        if (!run || !run->layout())
            continue;
        for (int j = 0; j < run->layout()->count(); ++j)
            if (auto* label = qobject_cast<QLabel*>(run->layout()->itemAt(j)->widget()))
                out.push_back(label);
    }
    return out;
}

// Each label as "<kind> <text>", a picture as "picture WxH". The kind comes
// from the label's font and alignment: T14 (14 pt, centred), S12 (12 pt
// bold), T12, T11.
inline QStringList screen_lines(QScrollArea& area)
{
    QStringList out;
    for (QLabel* label : labels(area)) {
        const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
        if (!pixmap.isNull()) {
            out << QString("picture %1x%2").arg(pixmap.width()).arg(pixmap.height());
            continue;
        }
        const QFont font = label->font();
        QString kind = "?";
        if (font.pointSize() == 14 && (label->alignment() & Qt::AlignHCenter))
            kind = "T14";
        else if (font.pointSize() == 12 && font.bold())
            kind = "S12";
        else if (font.pointSize() == 12)
            kind = "T12";
        else if (font.pointSize() == 11)
            kind = "T11";
        out << kind + " " + label->text();
    }
    return out;
}

}  // namespace report_test
