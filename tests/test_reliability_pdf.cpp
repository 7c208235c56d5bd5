// A PDF write that the disk cuts short. A child process runs the program and
// writes the report under a file size limit one byte below the report's
// size, so the kernel itself refuses the last byte, as a full disk does: the
// analyst gets the failure box, no new file is left, an older report of the
// same name stays as it was, and the printed reason is the system's.
#include "Tools/PdfTools.h"
#include "Base/Stdout.h"
#include "pages/reports.h"
#include "support/Fixture.h"
#include "support/InProcess.h"
#include "support/ModalScript.h"
#include "support/PdfWriters.h"
#include "support/RawDb.h"
#include "support/Workdir.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>

#include <sys/resource.h>

namespace {

// Set in the child: the largest file it may write, in bytes.
const char* const kLimitVariable = "VEXMORA_PDF_TEST_FILE_LIMIT";
const char* const kChildMark = "child| ";
const QDateTime kWhen(QDate(2025, 4, 3), QTime(5, 6, 7));

QString path_of(const PdfWriter& r)
{
    return QString("Reports/%1_03-04-2025_05-06-07.pdf").arg(r.prefix);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// In the child: the program's own start-up and window, which must turn the
// kernel's refusal into a failed write (the child sets no signal of its own);
// from the window's event loop, the limit and the report written as the
// report buttons write it. Tells the parent each box and printed line of the
// write, one per line of standard output.
void write_under_limit(const PdfWriter& r, rlim_t limit)
{
    ModalScript modal;
    QStringList printed;
    bool limited = false;
    const int project = RawDb::value("SELECT id FROM projects").toInt();
    const InProcess::Ended ended = InProcess::run([&](QMainWindow&) {
        const rlimit fsize{limit, limit};
        limited = setrlimit(RLIMIT_FSIZE, &fsize) == 0;
        if (!limited)
            return;
        // The write's own lines, apart from the start-up's.
        Stdout::set_sink([&printed](const QString& line) { printed << line; });
        write_pdf(r.success_title, [&] { return PdfTools::generate(r.report, project, kWhen); });
    });
    EXPECT_EQ(ended.status, 0);
    if (!limited)
        std::printf("%ssetrlimit failed\n", kChildMark);
    for (const Modal::Request& box : modal.seen)
        std::printf("%sbox %s / %s\n", kChildMark, qPrintable(box.title),
                    qPrintable(QString(box.text).replace('\n', "\\n")));
    for (const QString& line : printed)
        std::printf("%sline %s\n", kChildMark, qPrintable(line));
    std::fflush(stdout);
}

// Runs this same test in a child process on the working folder, with the
// file size limit; returns what the child told.
QStringList run_child(rlim_t limit)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kLimitVariable, QString::number(limit));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(QDir::currentPath());
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        ADD_FAILURE() << "the child did not end";
    }
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    QStringList told;
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n'))
        if (line.startsWith(kChildMark))
            told << line.mid(int(qstrlen(kChildMark)));
    return told;
}

class CutShortPdf : public ::testing::TestWithParam<PdfWriter> {};

TEST_P(CutShortPdf, FailsWithTheBoxAndLeavesTheOlderReport)
{
    const PdfWriter& r = GetParam();
    if (const QByteArray limit = qgetenv(kLimitVariable); !limit.isEmpty()) {
        write_under_limit(r, static_cast<rlim_t>(limit.toULongLong()));
        return;
    }

    DatabaseWorkdir dir;
    const int project = Fixture::project("Plant");
    const QString path = path_of(r);
    Stdout::set_sink([](const QString&) {});
    PdfTools::generate(r.report, project, kWhen);
    const QByteArray older = contents(path);
    // The report to write now differs from the older one and is measured.
    RawDb::exec("UPDATE projects SET name = 'Plant, renamed'");
    PdfTools::generate(r.report, project, kWhen);
    const qint64 size = contents(path).size();
    Stdout::set_sink({});
    ASSERT_GT(older.size(), 1000);
    ASSERT_TRUE(contents(path) != older);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(older), older.size());
    }

    EXPECT_EQ(run_child(static_cast<rlim_t>(size - 1)),
              QStringList({"box Error to create PDF / If the file is open, close and try again...",
                           "line Cannot write " + path + ": File too large"}));
    EXPECT_EQ(QDir("Reports").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(path).fileName()});
    EXPECT_TRUE(contents(path) == older) << "the older report was changed";

    // One byte more and the same write goes through: the limit alone refused it.
    const QStringList told = run_child(static_cast<rlim_t>(size));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().startsWith(QString("box ") + r.success_title + " / "))
        << told.first().toStdString();
    EXPECT_EQ(contents(path).size(), size);
}

INSTANTIATE_TEST_SUITE_P(Reports, CutShortPdf, ::testing::ValuesIn(kPdfWriters),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
