#include <QLocale>

#if defined(VEXMORA_TEST_GUI_APP)
#include <QGuiApplication>
#elif defined(VEXMORA_TEST_CORE_APP)
#include <QCoreApplication>
#endif

#include <gtest/gtest.h>

// The main of the test programs that touch no widget. It makes no Qt
// application, unless tests/CMakeLists.txt asks for the one Qt needs: a
// QCoreApplication (the program's own path), a QGuiApplication (fonts, to draw
// text). The platform, locale and time zone are pinned by CTest.
int main(int argc, char** argv)
{
    QLocale::setDefault(QLocale::c());
#if defined(VEXMORA_TEST_GUI_APP)
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
#elif defined(VEXMORA_TEST_CORE_APP)
    QCoreApplication app(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
