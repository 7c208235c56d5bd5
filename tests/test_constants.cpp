// Constants that reach the disk or the screen through small helpers.
#include "Constant.h"
#include "Tools/Dates.h"
#include "Base/Paths.h"
#include "support/ProgramTexts.h"
#include "support/QtPrint.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

namespace {

// A path as the program stores it, with backslashes, and the path expected on disk.
struct PathCase {
    const char* name;
    QString stored;
    QString disk;
};

// Backslashes become forward slashes and a leading ".\" is dropped. For example,
// ".\Ontologies\a.png" becomes "Ontologies/a.png". The database file constant must map to
// Program::kFile itself.
const PathCase kPaths[] = {
    {"Report", QStringLiteral("Reports\\x.pdf"), QStringLiteral("Reports/x.pdf")},
    {"ReportFolderConstant", QString(Constant::PATH_REPORT) + "STPA_report_01-02-2026_10-00-00.pdf",
     QStringLiteral("Reports/STPA_report_01-02-2026_10-00-00.pdf")},
    {"DotPrefixed", QStringLiteral(".\\Ontologies\\a.png"), QStringLiteral("Ontologies/a.png")},
    {"OntologyConstant", Constant::IMAGE_STRIDE_DFD_MAP_PATH,
     QStringLiteral("Ontologies/security_dfd_map.png")},
    {"AttachedFile", QStringLiteral("Files\\7_2026_01_02_10_00_00.jpg"),
     QStringLiteral("Files/7_2026_01_02_10_00_00.jpg")},
    {"DefaultImage", Constant::DEFAULT_IMAGE_PATH, QStringLiteral("Images/image.png")},
    {"DatabaseFile", Constant::DB_FILE, Program::kFile},
};

class StoredPath : public ::testing::TestWithParam<PathCase> {};

struct MaskCase {
    const char* name;
    const char* mask;
    const char* text;
};

// One fixed moment is formatted by each mask. Because day 4, month 3, hour 7, minute 8 and second
// 9 are single digits, a mask that drops leading zeros would fail.
const MaskCase kMasks[] = {
    {"Shown", Constant::DATETIME_MASK, "04/03/2026 07:08:09"},
    {"FileName", Constant::DATETIME_MASK_FILE, "04-03-2026_07-08-09"},
    {"FileCopy", Constant::DATETIME_MASK_FILE_COPY, "2026_03_04_07_08_09"},
};

class DateMask : public ::testing::TestWithParam<MaskCase> {};

}  // namespace

TEST_P(StoredPath, MapsToItsDiskPath)
{
    EXPECT_EQ(Paths::disk_path(GetParam().stored), GetParam().disk);
}

INSTANTIATE_TEST_SUITE_P(Paths, StoredPath, ::testing::ValuesIn(kPaths), ByName());

TEST_P(DateMask, GivesTwoDigitFieldsAndFourDigitYear)
{
    // The moment is built in local time, so the formatting needs no zone conversion.
    const QDateTime when(QDate(2026, 3, 4), QTime(7, 8, 9), Qt::LocalTime);
    EXPECT_EQ(Dates::format(GetParam().mask, when), QString(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Dates, DateMask, ::testing::ValuesIn(kMasks), ByName());

TEST(Dates, LastSecondsOfTheYear)
{
    // The day 31, the month 12 and hour 23 check that a 24-hour clock is used and that nothing
    // rolls over into the next year.
    EXPECT_EQ(Dates::format(Constant::DATETIME_MASK,
                            QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58), Qt::LocalTime)),
              QStringLiteral("31/12/2026 23:59:58"));
}
