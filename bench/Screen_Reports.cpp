#include "Screen_Reports.h"

#include "Measure.h"
#include "Plain_Texts.h"
#include "Printout.h"

#include "Base/Stdout.h"
#include "Tools/Safety_tools_dictionary.h"
#include "app.h"
#include "app_state.h"
#include "pages/screen_report.h"
#include "reports/stpa_report.h"
#include "reports/stride_report.h"
#include "ui_mainwindow.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPixmap>
#include <QProcess>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Screen_Reports {

namespace {

QString mib(long kib)
{
    return QString::number(kib / 1024.0, 'f', 1);
}

QString verdict(bool ok)
{
    return ok ? "ok" : "over";
}

// The widgets' deferred work until none is left: the layouts, the repaints
// they ask for, and the zero timers item views lay themselves out with. A
// fixed number of rounds leaves some of it in or out of a timing by chance.
void settle()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < 1000; ++round) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            break;
    }
}

// Freed memory goes back to the system before a reading, in every state
// alike.
long trimmed_rss_kib()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return rss_kib();
}

// What the process holds from the system, which keeps some of its high-water
// (a fragmented heap), and what of it is allocated and alive: the second says
// whether anything of a report is kept.
struct Memory {
    long resident_kib = 0;
    long heap_kib = -1;  // -1: the C library cannot tell
};

Memory memory_now()
{
    Memory m;
    m.resident_kib = trimmed_rss_kib();
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 heap = mallinfo2();
    m.heap_kib = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
    return m;
}

struct Spot {
    int main, sub;
};

constexpr Spot PURPOSE{0, 0};
constexpr Spot UCA{0, 2};
constexpr Spot GRAPHICAL{0, 4};

QTabWidget* sub_tabs(Ui_MainWindow& ui, int main)
{
    QTabWidget* const tabs[] = {ui.tabWidget_safety, ui.tabWidget_security, nullptr,
                                ui.tabWidget_performance};
    return main >= 0 && main < 4 ? tabs[main] : nullptr;
}

// As the analyst clicks: the sub-tab first when its main tab shows (the
// handler loads it), else set quietly behind the main tab, whose handler
// then loads it. Nothing happens when the spot already shows.
void go(Ui_MainWindow& ui, Spot to)
{
    QTabWidget* sub = sub_tabs(ui, to.main);
    if (ui.tabWidget_main->currentIndex() == to.main) {
        if (sub)
            sub->setCurrentIndex(to.sub);
        return;
    }
    if (sub) {
        const QSignalBlocker quiet(sub);
        sub->setCurrentIndex(to.sub);
    }
    ui.tabWidget_main->setCurrentIndex(to.main);
}

// The same spot on a form with no handlers.
void show_quietly(Ui_MainWindow& form, Spot at)
{
    const QSignalBlocker main_quiet(form.tabWidget_main);
    form.tabWidget_main->setCurrentIndex(at.main);
    if (QTabWidget* sub = sub_tabs(form, at.main)) {
        const QSignalBlocker sub_quiet(sub);
        sub->setCurrentIndex(at.sub);
    }
}

int labels_in(const QScrollArea& area)
{
    return area.widget() ? area.widget()->findChildren<QLabel*>().size() : 0;
}

int labels_alive()
{
    int n = 0;
    for (QWidget* widget : QApplication::allWidgets())
        n += qobject_cast<QLabel*>(widget) != nullptr;
    return n;
}

// What the analyst sees of each label, in order: its text or picture, font,
// alignment, wrapping and text format; and the runs they stand in.
QStringList label_states(const QScrollArea& area)
{
    QStringList out;
    if (!area.widget())
        return out;
    for (const QLabel* label : area.widget()->findChildren<QLabel*>()) {
        const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
        QString picture;
        if (!pixmap.isNull()) {
            const QImage image = pixmap.toImage();
            picture = QString("%1x%2 %3")
                          .arg(image.width())
                          .arg(image.height())
                          .arg(QString::fromLatin1(
                              QCryptographicHash::hash(
                                  QByteArray::fromRawData(
                                      reinterpret_cast<const char*>(image.constBits()),
                                      static_cast<int>(image.sizeInBytes())),
                                  QCryptographicHash::Md5)
                                  .toHex()));
        }
        out << QString("%1|%2|%3|%4|%5|%6|%7")
                   .arg(label->text(), label->font().toString())
                   .arg(static_cast<int>(label->alignment()))
                   .arg(label->wordWrap())
                   .arg(static_cast<int>(label->textFormat()))
                   .arg(picture)
                   .arg(label->parentWidget()->layout()->indexOf(const_cast<QLabel*>(label)));
    }
    return out;
}

// The floor: the same items as the same labels, made with Qt alone straight
// into the area.
void floor_report(QScrollArea& area, const Reports::ReportItems& items)
{
    Plain::Screen_Report report;
    for (const Reports::ReportItem& item : items)
        report.add(item);
    report.show(area);
}

struct Family {
    QString name;
    Spot spot;
    QScrollArea* Ui_MainWindow::*area;
    std::function<Reports::ReportItems()> items;
};

struct Family_Result {
    QString name;
    int labels = 0;
    double first_ms = 0, later_ms = 0, leave_ms = 0, items_ms = 0, make_ms = 0, floor_ms = 0,
           rebuild_ms = 0;
    long shown_kib = 0;
};

struct Other_Pages {
    double switches_ms = 0, uca_ms = 0;
    // Each run over the bare form's pair of switches taken next to it.
    double switches_per_bare = 0, uca_per_bare = 0;
    int labels = 0;
};

// The bare form's same pair of tab switches, with nothing to load: how fast
// the machine is at that moment, so that a slow spell of the machine does not
// read as a slower page.
double bare_pair(Ui_MainWindow& form)
{
    return elapsed_ms([&] {
        show_quietly(form, PURPOSE);
        settle();
        show_quietly(form, GRAPHICAL);
        settle();
    });
}

Other_Pages other_pages(Ui_MainWindow& ui, Ui_MainWindow& form, int report_runs)
{
    // Cheap next to a report: more runs steady their medians.
    const int runs = std::max(15, 5 * report_runs);
    go(ui, GRAPHICAL);
    show_quietly(form, GRAPHICAL);
    settle();
    std::vector<double> switches, switches_per_bare, uca, uca_per_bare;
    for (int i = 0; i < runs; ++i) {
        switches.push_back(elapsed_ms([&] {
            go(ui, PURPOSE);
            settle();
            go(ui, GRAPHICAL);
            settle();
        }));
        switches_per_bare.push_back(switches.back() / bare_pair(form));
        uca.push_back(elapsed_ms([&] {
            go(ui, UCA);
            settle();
        }));
        uca_per_bare.push_back(uca.back() / bare_pair(form));
        go(ui, GRAPHICAL);
        settle();
    }
    Other_Pages r;
    r.switches_ms = median(switches);
    r.switches_per_bare = median(switches_per_bare);
    r.uca_ms = median(uca);
    r.uca_per_bare = median(uca_per_bare);
    r.labels = labels_alive();
    return r;
}

Family_Result measure(MainWindow& window, Ui_MainWindow& form, const Family& family, int runs)
{
    Ui_MainWindow& ui = *window.ui;
    QScrollArea& area = *(ui.*family.area);
    Family_Result r;
    r.name = family.name;
    go(ui, PURPOSE);
    settle();
    const int before = labels_alive();

    r.first_ms = elapsed_ms([&] {
        go(ui, family.spot);
        settle();
    });
    r.labels = labels_in(area);
    r.shown_kib = rss_kib();
    std::vector<double> later, leave;
    leave.push_back(elapsed_ms([&] {
        go(ui, PURPOSE);
        settle();
    }));
    if (area.widget() || labels_alive() != before)
        loud(QString("%1: %2 labels alive after leaving the page, %3 before the visit")
                 .arg(family.name)
                 .arg(labels_alive())
                 .arg(before));

    for (int i = 0; i < runs; ++i) {
        later.push_back(elapsed_ms([&] {
            go(ui, family.spot);
            settle();
        }));
        leave.push_back(elapsed_ms([&] {
            go(ui, PURPOSE);
            settle();
        }));
    }
    r.later_ms = median(later);
    r.leave_ms = median(leave);

    // The labels alone, from the items the page shows, on the page in view.
    go(ui, family.spot);
    settle();
    Reports::ReportItems items;
    r.items_ms = median_ms(runs, [&] { items = family.items(); });
    QScrollArea& floor_area = *(form.*family.area);
    show_quietly(form, family.spot);
    settle();
    // The page's labels and the floor's take turns, so that a slow spell of
    // the machine weighs on both alike; each is made with no other report
    // alive, and compared one at a time, so that the peak is one report's.
    std::vector<double> make, rebuild, floor;
    QStringList plain;
    for (int i = 0; i < runs; ++i) {
        if (i > 0) {
            Reports::show_report(area, items);
            settle();
        }
        rebuild.push_back(elapsed_ms([&] {
            Reports::show_report(area, items);
            settle();
        }));
        Reports::release_report(area);
        settle();
        make.push_back(elapsed_ms([&] {
            Reports::show_report(area, items);
            settle();
        }));
        Reports::release_report(area);
        settle();
        floor.push_back(elapsed_ms([&] {
            floor_report(floor_area, items);
            settle();
        }));
        if (i + 1 == runs)
            plain = label_states(floor_area);
        delete floor_area.takeWidget();
        trimmed_rss_kib();
        settle();
    }
    r.make_ms = median(make);
    r.rebuild_ms = median(rebuild);
    r.floor_ms = median(floor);
    Reports::show_report(area, items);
    settle();
    const QStringList page = label_states(area);
    if (page != plain || page.isEmpty()) {
        int i = 0;
        while (i < page.size() && i < plain.size() && page.at(i) == plain.at(i))
            ++i;
        loud(QString("%1: the page's %2 labels and the floor's %3 part at label %4: \"%5\" "
                     "against \"%6\"")
                 .arg(family.name)
                 .arg(page.size())
                 .arg(plain.size())
                 .arg(i)
                 .arg(page.value(i).left(200), plain.value(i).left(200)));
    }
    go(ui, GRAPHICAL);
    settle();
    return r;
}

void print(const std::vector<Family_Result>& results, const Other_Pages& none,
           const Other_Pages& after, const Memory& before, const Memory& left)
{
    const std::vector<int> widths = {-14, 8, 10, 10, 8, 10, 8, 10, 10, 10, 8, 8, 10, 10};
    line(columns({"report", "labels", "first ms", "us/label", "later", "leave ms", "leave",
                  "items ms", "make ms", "floor ms", "make", "rebuild", "shown MiB", "targets"},
                 widths));
    line(QString(134, '-'));
    for (const Family_Result& r : results) {
        const double later = r.later_ms / r.first_ms;
        const double leave = r.leave_ms / r.first_ms;
        const double make = r.make_ms / r.floor_ms;
        QStringList missed;
        if (later > 1.1)
            missed << "later";
        if (leave > 0.2)
            missed << "leave";
        if (make > 1.3)
            missed << "make";
        line(columns({r.name, QString::number(r.labels), cell(r.first_ms),
                      QString::number(1000.0 * r.first_ms / std::max(1, r.labels), 'f', 1),
                      times(later), cell(r.leave_ms), times(leave), cell(r.items_ms),
                      cell(r.make_ms), cell(r.floor_ms), times(make),
                      times(r.rebuild_ms / r.make_ms), mib(r.shown_kib),
                      missed.isEmpty() ? "ok" : missed.join(",")},
                     widths));
    }
    line("first: entering the page the first time; later: a later visit over the first "
         "(target 1.1); leave: leaving the page (to Purpose of the Analysis) over the "
         "first visit (target 0.2); items: reading the report's items from the database; make: the "
         "labels from the page's items over the floor "
         "that makes the same labels with Qt alone (target 1.3); rebuild: a report made "
         "over one shown (a change of project on the page) over make; shown MiB: resident "
         "with the report shown.");
    line("");
    const std::vector<int> w2 = {-44, 12, 12, 9, 12, 8};
    line(columns({"the other pages", "no report", "one left", "ratio", "per bare", "target"}, w2));
    line(QString(97, '-'));
    const auto row = [&](const QString& name, double a, double b, double a_bare, double b_bare) {
        const double relative = b_bare / a_bare;
        line(columns(
            {name, cell(a), cell(b), times(b / a), times(relative), verdict(relative <= 1.1)}, w2));
    };
    row("a pair of tab switches, ms", none.switches_ms, after.switches_ms, none.switches_per_bare,
        after.switches_per_bare);
    row("Unsafe Control Actions page load, ms", none.uca_ms, after.uca_ms, none.uca_per_bare,
        after.uca_per_bare);
    const auto added = [](long a, long b) {
        return (b >= a ? QStringLiteral("+") : QString()) + mib(b - a);
    };
    line(columns({"resident MiB", mib(before.resident_kib), mib(left.resident_kib),
                  added(before.resident_kib, left.resident_kib), "",
                  verdict(left.resident_kib - before.resident_kib <= 50 * 1024)},
                 w2));
    if (before.heap_kib >= 0)
        line(columns({"heap in use MiB", mib(before.heap_kib), mib(left.heap_kib),
                      added(before.heap_kib, left.heap_kib), "",
                      verdict(left.heap_kib - before.heap_kib <= 50 * 1024)},
                     w2));
    line(columns({"labels alive", QString::number(none.labels), QString::number(after.labels), "",
                  verdict(none.labels == after.labels)},
                 w2));
    line("no report: every page visited, no report ever shown; one left: after both reports "
         "were shown, left and made again above. Pair: Graphical Control Structure to "
         "Purpose of the Analysis and back; per bare: the median of each run over the bare "
         "form's same pair taken next to it, one left over no report (target 1.1).");
    line("Memory, both read after freed memory is given back: no report before any report, "
         "floor or the floors' form was made, one left once all three are gone again. "
         "Resident: what the process holds from the system, which keeps part of its "
         "high-water; heap in use: what is allocated and alive. Target +50 MiB.");
    line(QString("Peak memory of this child (the program's own, VmHWM): %1 MiB")
             .arg(mib(peak_rss_kib())));
}

}  // namespace

int run_child(const char* program, const QString& folder, int runs, bool wall)
{
    std::fflush(stdout);
    QProcess child;
    child.setWorkingDirectory(folder);
    child.setProcessEnvironment(child_environment());
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QString::fromLocal8Bit(program),
                {CHILD_OPTION, QString::number(runs), wall ? "wall" : "cpu"});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit)
        return 1;
    return child.exitCode();
}

int child(int argc, char** argv)
{
    const int runs = std::max(1, std::atoi(argv[2]));
    use_clock(std::strcmp(argv[3], "wall") == 0 ? Clock::Wall : Clock::Thread_Cpu);
    // As main() of the program.
    Dictionary::init_default_elements_dictionary();
    Dictionary::init_safety_elements_dictionary();
    init_run_time_state();
    QApplication app(argc, argv);
    use_program_font();
    QStringList printed;
    Stdout::set_sink([&](const QString& text) { printed << text; });

    MainWindow window;
    window.show();
    window.active_tab();
    window.load_projects();
    settle();
    Ui_MainWindow& ui = *window.ui;
    // Every page but the reports, as an analyst would have them.
    const std::vector<Spot> pages = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0},   {1, 1},
                                     {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, GRAPHICAL};
    for (const Spot& spot : pages) {
        go(ui, spot);
        settle();
    }
    const Memory before = memory_now();

    // The floors' form lives from here to the last timing, shown, so that it
    // weighs alike in every timing; its tab switches tell how fast the
    // machine is.
    auto bare = std::make_unique<QMainWindow>();
    auto form = std::make_unique<Ui_MainWindow>();
    form->setupUi(bare.get());
    bare->resize(window.main_win->size());
    bare->show();
    settle();
    const Other_Pages none = other_pages(ui, *form, runs);

    const int project = id_project;
    const std::vector<Family> families = {
        {"STPA Report",
         {0, 5},
         &Ui_MainWindow::scrollArea_fifith_report,
         [project] { return Reports::stpa_report(project, Reports::StpaSwitches::screen(), {}); }},
        {"STRIDE Report",
         {1, 2},
         &Ui_MainWindow::scrollArea_stride_report,
         [project] {
             return Reports::stride_report(project, Reports::StrideSwitches::screen(), {});
         }},
    };
    std::vector<Family_Result> results;
    for (const Family& family : families)
        results.push_back(measure(window, *form, family, runs));
    const Other_Pages after = other_pages(ui, *form, runs);
    bare.reset();
    form.reset();
    settle();
    const Memory left = memory_now();

    Stdout::set_sink({});
    if (!printed.isEmpty())
        loud("the window printed: " + printed.join(" | ").left(300));
    print(results, none, after, before, left);
    return mismatches();
}

}  // namespace Screen_Reports
