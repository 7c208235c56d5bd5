// Constants that reach the disk or the screen through small helpers.
#include "Constant.h"
#include "Tools/Dates.h"
#include "Tools/Paths.h"

#include <gtest/gtest.h>

TEST(Paths, StoredPathsMapToDiskPaths)
{
    struct Case {
        QString stored;
        QString disk;
    };
    const Case cases[] = {
        {QStringLiteral("Reports\\x.pdf"), QStringLiteral("Reports/x.pdf")},
        {QString(Constant::PATH_REPORT) + "STPA_report_01-02-2026_10-00-00.pdf",
         QStringLiteral("Reports/STPA_report_01-02-2026_10-00-00.pdf")},
        {QStringLiteral(".\\Ontologies\\a.png"), QStringLiteral("Ontologies/a.png")},
        {Constant::IMAGE_STRIDE_DFD_MAP_PATH, QStringLiteral("Ontologies/security_dfd_map.png")},
        {QStringLiteral("Files\\7_2026_01_02_10_00_00.jpg"),
         QStringLiteral("Files/7_2026_01_02_10_00_00.jpg")},
        {Constant::DEFAULT_IMAGE_PATH, QStringLiteral("Images/image.png")},
        {Constant::DB_FILE, QStringLiteral("Database/Ontology_DB.db")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Paths::disk_path(c.stored), c.disk) << c.stored.toStdString();
}

TEST(Dates, MasksGiveTwoDigitFieldsAndFourDigitYear)
{
    const QDateTime when(QDate(2026, 3, 4), QTime(7, 8, 9), Qt::LocalTime);
    struct Case {
        const char* mask;
        const char* text;
    };
    const Case cases[] = {
        {Constant::DATETIME_MASK, "04/03/2026 07:08:09"},
        {Constant::DATETIME_MASK_FILE, "04-03-2026_07-08-09"},
        {Constant::DATETIME_MASK_FILE_COPY, "2026_03_04_07_08_09"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dates::format(c.mask, when), QString(c.text)) << c.mask;
    EXPECT_EQ(Dates::format(Constant::DATETIME_MASK,
                            QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58), Qt::LocalTime)),
              QStringLiteral("31/12/2026 23:59:58"));
}
