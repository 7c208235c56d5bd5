#include "app.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

// The main of the test programs that drive widgets: one QApplication with the
// program's font. The platform, locale and time zone are pinned by CTest.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    // Windows under test look as the program shows them.
    use_program_font();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
