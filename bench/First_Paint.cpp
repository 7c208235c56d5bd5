/*
 * Measures how long the program takes to paint its main window for the first time, in a fresh
 * child process. run_child starts the program again with CHILD_OPTION and a mode, and reads back
 * the one "first-paint" line the child prints. child sets up QApplication and installs a
 * Paint_Watch filter on it, then runs the full program or just the bare main form. On the first
 * main-window frame the filter records elapsed time, syncs, peak memory and CPU, and quits the
 * loop.
 */
#include "First_Paint.h"

#include "Measure.h"

#include "Base/Stdout.h"
#include "app.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace First_Paint {

namespace {

// Tag shared by the printed line and its parser; other output lines of the child are skipped.
const char* const RESULT = "first-paint";

// User plus system CPU time of this process. For example, 1 s and 250000 us gives 1250 ms.
double cpu_ms()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Notes the end of the first frame: the paint events of one frame are
// delivered together, so a zero timer set off by the first of them runs once
// the whole frame is painted.
class Paint_Watch : public QObject {
public:
    // `start` is taken by the caller before QApplication exists, so the time includes startup.
    explicit Paint_Watch(std::chrono::steady_clock::time_point start) : start_(start) {}

    // Only the first Paint event of a widget whose top-level window is a QMainWindow counts.
    // Returning false lets every event go on to its target.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            qobject_cast<QMainWindow*>(static_cast<QWidget*>(watched)->window())) {
            seen_ = true;
            // `this` must outlive the event loop; in child the watch lives on the stack past it.
            QTimer::singleShot(0, [this] {
                const auto end = std::chrono::steady_clock::now();
                result.ms = std::chrono::duration<double, std::milli>(end - start_).count();
                result.syncs = Sync_Counter::syncs();
                result.peak_rss_kib = peak_rss_kib();
                result.cpu_ms = cpu_ms();
                painted = true;
                QCoreApplication::quit();
            });
        }
        return false;
    }

    // Meaningful only once painted is true.
    Result result;
    bool painted = false;

private:
    std::chrono::steady_clock::time_point start_;
    bool seen_ = false;
};

}  // namespace

// Throws on a timeout, a nonzero exit (including the child's own 60 s exit code 3 or its return
// 1), or no result line.
Result run_child(const char* program, Mode mode, const QString& folder)
{
    QProcess child;
    child.setWorkingDirectory(folder);
    child.setProcessEnvironment(child_environment());
    child.start(QString::fromLocal8Bit(program),
                {CHILD_OPTION, mode == Mode::Bare ? QString("bare") : QString("app")});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        throw std::runtime_error("the first-paint child failed: " +
                                 child.readAllStandardError().toStdString());
    // Fields are tag, ms, cpu ms, syncs, lines and peak RSS, in the order child prints them. The
    // first matching line wins.
    for (const QByteArray& out : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = out.split(' ');
        if (fields.size() == 6 && fields[0] == RESULT) {
            Result r;
            r.ms = fields[1].toDouble();
            r.cpu_ms = fields[2].toDouble();
            r.syncs = fields[3].toLongLong();
            r.lines = fields[4].toInt();
            r.peak_rss_kib = fields[5].toLong();
            return r;
        }
    }
    throw std::runtime_error("the first-paint child reported nothing");
}

int child(int argc, char** argv, std::chrono::steady_clock::time_point start)
{
    // run_child passes the option, then the mode, so argv[2] is "bare" or "app".
    const bool app_mode = std::strcmp(argv[2], "app") == 0;
    // As main() of the program: the run-time state before any Qt object.
    if (app_mode)
        init_run_time_state();
    QApplication app(argc, argv);
    Sync_Counter::install();
    int lines = 0;
    // Counts each line the program writes through Stdout. It is reset at the end, before `lines`
    // goes out of scope.
    Stdout::set_sink([&](const QString&) { ++lines; });
    Paint_Watch watch(start);
    app.installEventFilter(&watch);
    // Ends a run that never paints well before the parent's 120 s wait runs out.
    QTimer::singleShot(60000, [] { QCoreApplication::exit(3); });

    if (app_mode) {
        run_vexmora(app);
    } else {
        // The font run_vexmora sets, so both draw the same form.
        use_program_font();
        QMainWindow window;
        Ui_MainWindow form;
        form.setupUi(&window);
        window.show();
        app.exec();
    }
    Stdout::set_sink({});
    // The loop ended without a paint, so there is nothing to report.
    if (!watch.painted)
        return 1;
    std::printf("%s %.3f %.3f %lld %d %ld\n", RESULT, watch.result.ms, watch.result.cpu_ms,
                watch.result.syncs, lines, watch.result.peak_rss_kib);
    // Flushed so the parent reads the line before the process exits.
    std::fflush(stdout);
    return 0;
}

}  // namespace First_Paint
