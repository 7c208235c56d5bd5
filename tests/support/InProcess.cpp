/*
 * Runs the start-up on the current QApplication with printed lines captured. A zero-delay timer
 * drives the shown window, and a timer at the wait limit forces exit 99.
 */
#include "support/InProcess.h"

#include "app.h"
#include "Base/Stdout.h"
#include "support/Program.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace InProcess {

Ended run(const std::function<void(QMainWindow& main)>& at_window)
{
    Ended ended;
    Stdout::set_sink([&ended](const QString& line) { ended.lines << line; });
    init_run_time_state();
    // The timers are children of this local object, so both die when run returns.
    QObject timers;
    QTimer::singleShot(0, &timers, [&at_window] {
        QPointer<QMainWindow> main = Widgets::shown_main_window();
        if (main && at_window)
            at_window(*main);
        if (main)
            main->close();
    });
    QTimer::singleShot(Program::kWaitMs, &timers, [] { qApp->exit(99); });
    ended.status = run_vexmora(*qApp);
    // The sink is reset only after the loop has ended, so lines printed during shutdown are kept.
    Stdout::set_sink({});
    return ended;
}

}  // namespace InProcess
