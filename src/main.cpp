#include "app.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The run-time state takes its start values before any Qt object exists.
    init_run_time_state();
    QApplication app(argc, argv);
    return run_vexmora(app);
}
