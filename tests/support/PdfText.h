#pragma once

// Reading back the text of a PDF file with the poppler tools, and comparing
// lines of text, for tests that need no widget.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace report_test {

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

// Skips the test where the poppler tools are not installed.
#define REQUIRE_POPPLER()                                                                          \
    do {                                                                                           \
        if (!report_test::have_poppler())                                                          \
            GTEST_SKIP() << "poppler-utils (pdftotext) is not installed";                          \
    } while (false)
