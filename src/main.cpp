#include "Database/DB.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!DB::create_all_tables())
        return 1;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vexmora"));
    window.resize(1224, 747);
    window.show();
    return app.exec();
}
