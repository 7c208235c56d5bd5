#pragma once

// Reading back what the reports produced: the labels of an on-screen report
// and the text of a PDF file.

#include "reports/report_items.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>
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

inline bool have_poppler()
{
    return !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

// Output of one poppler tool; fails the test when it does not run.
inline QString poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed on " << arguments.join(' ').toStdString()
                      << ": " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The visible lines of a PDF file: white space (no-break spaces included)
// collapsed and trimmed, empty lines dropped.
inline QStringList pdf_lines(const QString& file)
{
    QString text = poppler("pdftotext", {"-enc", "UTF-8", file, "-"});
    text.replace(QChar(0x00A0), ' ');
    text.replace('\f', '\n');
    QStringList out;
    for (const QString& line : text.split('\n')) {
        const QString clean = line.simplified();
        if (!clean.isEmpty())
            out << clean;
    }
    return out;
}

}  // namespace report_test

#define REQUIRE_POPPLER()                                                                          \
    do {                                                                                           \
        if (!report_test::have_poppler())                                                          \
            GTEST_SKIP() << "poppler-utils (pdftotext) is not installed";                          \
    } while (false)

namespace report_test {

// Line-by-line comparison that names the first line that differs.
inline void expect_lines(const QStringList& actual, const QStringList& expected)
{
    const int common = std::min(actual.size(), expected.size());
    for (int i = 0; i < common; ++i)
        if (actual.at(i) != expected.at(i)) {
            ADD_FAILURE() << "line " << i << " differs\n  actual:   \""
                          << actual.at(i).toStdString() << "\"\n  expected: \""
                          << expected.at(i).toStdString() << "\"";
            return;
        }
    if (actual.size() != expected.size())
        ADD_FAILURE()
            << "actual has " << actual.size() << " lines, expected " << expected.size()
            << "; first extra: \""
            << (actual.size() > common ? actual.at(common) : expected.at(common)).toStdString()
            << "\"";
}

}  // namespace report_test
