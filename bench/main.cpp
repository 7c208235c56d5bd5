// Times the read families of the table modules against one plain query each,
// the page loads against a floor that fills the same widgets, delete_controller
// against plain DELETE statements, and the start to the first paint against the
// bare form, on a large generated project in a fresh temporary working folder.

#include "Families.h"
#include "First_Paint.h"
#include "Measure.h"
#include "Page_Family.h"
#include "Printout.h"
#include "Project_Generator.h"
#include "Screen_Reports.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/safety/DB_Components.h"
#include "Gui/Modal.h"
#include "Base/Stdout.h"
#include "app.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <map>
#include <string>

namespace {

// Targets, each a ratio against a floor measured in the same run.
const double PLAIN_TARGET = 3.0;   // a read family against its plain query, at 1x
// With a ratio of 2.0 at 1x, a family may reach 3.0 at the larger scale.
const double GROWTH_TARGET = 1.5;  // that ratio at the scale against the ratio at 1x
// Compared as alone time over one-scope time, so 1.2 lets the calls cost a fifth more when each
// runs in its own transaction.
const double SCOPE_TARGET = 1.2;   // the calls alone against the same calls in one scope
const double PAGE_TARGET = 1.5;    // a page load against its floor
const double PAINT_TARGET = 1.5;   // start to first paint against the bare form

struct Options {
    // runs and scale are accepted only at 1 or above.
    int runs = 5;
    int scale = 1;
    bool keep = false;
    // Set by --wall: wall time instead of this thread's CPU time for the measurements.
    bool wall = false;
    QString pages;              // only the page families whose name holds this; empty: all
    bool reports_only = false;  // only the reports on screen
};

// A working folder with the folders the program expects; the current one
// while it lives.
class Working_Folder {
public:
    // previous_ is declared first, so it records the current folder before dir_ creates the
    // temporary one.
    explicit Working_Folder(bool keep) : previous_(QDir::currentPath())
    {
        if (!dir_.isValid())
            throw std::runtime_error("cannot create a temporary folder");
        // With keep, the folder stays on disk after the run.
        dir_.setAutoRemove(!keep);
        QDir root(dir_.path());
        for (const char* folder : {"Database", "Files", "Reports", "Images", "Ontologies"})
            root.mkpath(folder);
        // The folder must be current before the images are saved, since their paths are relative.
        QDir::setCurrent(dir_.path());
        // The pictures the run script renders into Images, which the pages show.
        for (const char* picture : {Constant::DEFAULT_IMAGE_PATH, Constant::IMAGE_STPA_LOSS}) {
            // Each picture is a 640 x 420 white image with its own path written in the middle.
            QImage image(640, 420, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.drawText(image.rect(), Qt::AlignCenter, QString::fromLatin1(picture));
            painter.end();
            if (!image.save(QString::fromLatin1(picture)))
                throw std::runtime_error(std::string("cannot write ") + picture);
        }
    }
    // The destructor body runs before dir_ is destroyed, so the process leaves the folder before
    // it is removed.
    ~Working_Folder() { QDir::setCurrent(previous_); }
    // Not copyable: two objects would each restore the previous folder and share one temporary
    // folder.
    Working_Folder(const Working_Folder&) = delete;
    Working_Folder& operator=(const Working_Folder&) = delete;
    QString path() const { return dir_.path(); }

private:
    QString previous_;
    QTemporaryDir dir_;
};

// The start-up on the database of the current folder: syncs and printed lines.
struct Start_Up {
    long long syncs = 0;
    int lines = 0;
};

// Creates or checks the schema in the current folder and reports the syncs and printed lines it
// took, as differences of the counters around the call.
Start_Up start_up()
{
    Start_Up run;
    const long long before = Sync_Counter::syncs();
    Stdout::set_sink([&](const QString&) { ++run.lines; });
    const bool created = DB::create_all_tables();
    // The counting sink refers to run, a local, so it is cleared before any throw.
    Stdout::set_sink({});
    run.syncs = Sync_Counter::syncs() - before;
    if (!created)
        throw std::runtime_error("the schema start-up failed");
    return run;
}

// ---------------------------------------------------------------------------
// Read families

struct Read_Result {
    QString name;
    long long rows = 0;
    double alone_ms = 0, scope_ms = 0, plain_ms = 0;
    Usage usage;
    // 6 ms alone against 2 ms plain gives 3.0, which still meets PLAIN_TARGET, as only a ratio
    // above it misses.
    double ratio() const { return alone_ms / plain_ms; }
    double scope_ratio() const { return alone_ms / scope_ms; }
};

// Times the family's table functions alone, then inside one DB::Scope, then the one plain query,
// each as a median of runs; the tallies kept are those of each side's last run.
Read_Result measure_read(const Read_Family& family, SQLite::Database& plain, int runs)
{
    Tally alone, in_scope, direct;
    Read_Result r;
    r.name = family.name;
    r.alone_ms = median_ms(runs, [&] { alone = family.modules(); });
    r.scope_ms = median_ms(runs, [&] {
        DB::Scope scope;
        in_scope = family.modules();
    });
    r.plain_ms =
        median_ms(runs, [&] { direct = run_plain(plain, family.plain_sql, family.plain_params); });
    // One extra untimed pass, counted for connections and statements.
    Usage_Counter::start();
    family.modules();
    r.usage = Usage_Counter::stop();
    r.rows = alone.rows();

    // The plain query is the reference: both module results must match it and each other, or the
    // mismatch is reported.
    if (alone != direct)
        loud(family.name + ": modules and plain query: " + first_difference(alone, direct));
    if (in_scope != alone)
        loud(family.name +
             ": modules in one scope and alone: " + first_difference(in_scope, alone));
    // An empty result would match on every side without comparing anything, so it is flagged.
    if (alone.rows() == 0)
        loud(family.name + ": no rows, nothing was compared");
    return r;
}

std::vector<Read_Result> measure_reads(const Generated_Project& project, int runs)
{
    std::vector<Read_Result> results;
    // One read-only connection serves every family's plain query.
    SQLite::Database plain(Constant::DB_FILE, SQLite::OPEN_READONLY);
    // Runs a statement before any timing, so the connection's first use is not inside a timed
    // query.
    plain.exec("PRAGMA schema_version");
    for (const Read_Family& family : read_families(project))
        results.push_back(measure_read(family, plain, runs));
    return results;
}

// ---------------------------------------------------------------------------
// Page families

struct Page_Result {
    QString name;
    long long items = 0;
    double page_ms = 0, floor_ms = 0;
    double ratio() const { return page_ms / floor_ms; }
};

// Sums the texts held by every widget in the map.
long long item_count(const Widget_Texts& texts)
{
    long long n = 0;
    for (const auto& entry : texts)
        n += entry.second.texts.size();
    return n;
}

// Where the page load and the floor part, for the mismatch line.
QString first_text_difference(const Widget_Contents& page, const Widget_Contents& floor)
{
    // Texts are compared up to the shorter list, each cut to 200 characters; with four identical
    // texts and five against four the result is "text 4 is missing on one side". The state is
    // compared only when the lists agree.
    const int n = std::min(page.texts.size(), floor.texts.size());
    for (int i = 0; i < n; ++i)
        if (page.texts.at(i) != floor.texts.at(i))
            return QString("text %1: \"%2\" against \"%3\"")
                .arg(i)
                .arg(page.texts.at(i).left(200), floor.texts.at(i).left(200));
    if (page.texts.size() != floor.texts.size())
        return QString("text %1 is missing on one side").arg(n);
    return QString("state \"%1\" against \"%2\"").arg(page.state.left(200), floor.state.left(200));
}

std::vector<Page_Result> measure_pages(MainWindow& window, int id_project, int runs,
                                       const QString& only)
{
    // A bare main window with the same generated form, shown, gives the floor the same widgets to
    // fill.
    QMainWindow bare;
    Ui_MainWindow form;
    form.setupUi(&bare);
    bare.show();
    QApplication::processEvents();
    SQLite::Database plain(Constant::DB_FILE, SQLite::OPEN_READONLY);
    plain.exec("PRAGMA schema_version");
    Floor floor(plain, form, id_project);

    // A page load that opens a box would wait for the analyst.
    int boxes = 0;
    // Every box a page opens is answered at once with an empty string and counted, so a load never
    // waits; the count is reset after each family.
    Modal::set_responder([&](const Modal::Request&) {
        ++boxes;
        return QString();
    });
    std::vector<Page_Result> results;
    for (const Page_Family& family : page_families()) {
        // An empty filter matches every name, since any QString contains the empty string.
        if (!family.name.contains(only, Qt::CaseInsensitive))
            continue;
        Page_Result r;
        r.name = family.name;
        // The family's tab is shown on both windows before timing.
        show_tab(*window.ui, family.tab);
        show_tab(form, family.tab);
        QApplication::processEvents();
        // The widgets' own deferred work (layout, repaint) is part of a fill.
        r.page_ms = median_ms(runs, [&] {
            family.load(window);
            QApplication::processEvents();
        });
        r.floor_ms = median_ms(runs, [&] {
            family.floor(floor);
            QApplication::processEvents();
        });
        // Read after the last timed load and the last floor run; each widget must hold the same
        // texts on both sides.
        const Widget_Texts loaded = widget_texts(*window.main_win, family.widgets);
        const Widget_Texts floored = widget_texts(bare, family.widgets);
        r.items = item_count(loaded);
        for (const QString& widget : family.widgets)
            if (loaded.at(widget) != floored.at(widget))
                loud(QString("%1: %2 holds %3 texts after the page load and %4 after the floor, "
                             "or other texts; %5")
                         .arg(family.name, widget)
                         .arg(loaded.at(widget).texts.size())
                         .arg(floored.at(widget).texts.size())
                         .arg(first_text_difference(loaded.at(widget), floored.at(widget))));
        if (r.items == 0)
            loud(family.name + ": the page shows no texts, nothing was compared");
        if (boxes)
            loud(family.name + ": the page load opened a box");
        boxes = 0;
        results.push_back(r);
    }
    // The responder is removed before the bare window and its form go out of scope.
    Modal::set_responder({});
    return results;
}

// ---------------------------------------------------------------------------
// delete_controller

void measure_delete(const Generated_Project& project, const QString& pristine, int runs)
{
    // Both sides commit, so both wait for the disk: wall time.
    const Clock clock = clock_used();
    use_clock(Clock::Wall);
    const QString db_file = QString::fromUtf8(Constant::DB_FILE);
    const QString plain_file = "Database/plain_delete.db";
    const Table_Rows before = table_rows(pristine);
    const int id = project.controller_to_delete;

    Table_Rows module_after, plain_after;
    std::vector<double> module_times, plain_times;
    for (int i = 0; i < runs; ++i) {
        // Every run restores the pristine copy first and looks up the controller outside the timed
        // call; value() throws if the id is not found.
        copy_file(pristine, db_file);
        const Component controller = DB_Components::select_component_by_id(id).value();
        module_times.push_back(elapsed_ms([&] { DB_Components::delete_controller(controller); }));
        module_after = table_rows(db_file);
    }
    for (int i = 0; i < runs; ++i) {
        copy_file(pristine, plain_file);
        {
            // The plain side has its own file and connection, closed at the end of the block
            // before its rows are counted.
            SQLite::Database connection(plain_file.toStdString(), SQLite::OPEN_READWRITE);
            connection.exec("PRAGMA schema_version");
            plain_times.push_back(elapsed_ms([&] {
                // All statements run in one transaction, each binding the controller id as its
                // only parameter.
                connection.exec("BEGIN");
                for (const std::string& sql : delete_controller_statements()) {
                    SQLite::Statement statement(connection, sql);
                    statement.bind(1, id);
                    statement.exec();
                }
                connection.exec("COMMIT");
            }));
        }
        plain_after = table_rows(plain_file);
    }
    copy_file(pristine, db_file);
    const Component controller = DB_Components::select_component_by_id(id).value();
    // An untimed extra deletion on a fresh copy counts connections and statements.
    Usage_Counter::start();
    DB_Components::delete_controller(controller);
    const Usage usage = Usage_Counter::stop();

    // The live database is restored once more, so a kept folder holds the generated project.
    copy_file(pristine, db_file);  // a kept folder holds the generated project

    // removed is the drop in total rows from before to after the last module run.
    const long long removed = total(before) - total(module_after);
    const double modules_ms = median(module_times);
    const double plain_ms = median(plain_times);
    line(QString("delete_controller, fresh copy per run, wall time: %1 rows removed in %2 ms, "
                 "plain DELETEs "
                 "%3 ms (%4); %5 statements")
             .arg(removed)
             .arg(cell(modules_ms), cell(plain_ms), times(modules_ms / plain_ms))
             .arg(usage.statements));

    QStringList gone;
    // Lists each table whose count changed, with how many rows it lost.
    for (const auto& [table, count] : before)
        if (module_after.at(table) != count)
            gone << QString("%1 %2").arg(table).arg(count - module_after.at(table));
    line("  removed by delete_controller of " + controller.name + ": " + gone.join(", "));
    // Each table's count after the module deletion must equal its count after the plain
    // statements.
    if (module_after != plain_after) {
        QStringList differences;
        for (const auto& [table, count] : module_after)
            if (plain_after.at(table) != count)
                differences << QString("%1 modules %2, plain %3")
                                   .arg(table)
                                   .arg(count)
                                   .arg(plain_after.at(table));
        loud("delete_controller and the plain DELETEs leave different rows: " +
             differences.join("; "));
    }
    if (removed == 0)
        loud("delete_controller removed nothing, nothing was compared");
    use_clock(clock);
}

// ---------------------------------------------------------------------------

Generated_Project generate(int scale)
{
    // The generation is timed, then each table's row count is checked against the count expected
    // at that scale.
    Generated_Project project;
    const double ms = elapsed_ms([&] { project = Project_Generator::generate(scale); });
    const Table_Rows rows = table_rows(QString::fromUtf8(Constant::DB_FILE));
    QStringList sizes;
    for (const auto& [table, expected] : Project_Generator::expected_rows(scale)) {
        sizes << QString("%1 %2").arg(table).arg(rows.at(table));
        if (rows.at(table) != expected)
            loud(QString("the generated project has %1 rows in %2, not %3")
                     .arg(rows.at(table))
                     .arg(table)
                     .arg(expected));
    }
    // components_links_var is printed as well, after the checked tables.
    sizes << QString("components_links_var %1").arg(rows.at("components_links_var"));
    line(QString("Generated at %1x through the table modules in %2 s, one transaction: ")
             .arg(scale)
             .arg(ms / 1000, 0, 'f', 2) +
         sizes.join(", "));
    return project;
}

void print_reads(const std::vector<Read_Result>& results,
                 const std::map<QString, double>& ratio_at_1x, int scale)
{
    std::vector<int> widths = {-50, 7, 10, 11, 10, 8, 10, 10, 6, 7};
    QStringList head = {"read family", "rows",      "alone ms",  "1 scope ms", "plain ms",
                        "ratio",       "scp/plain", "alone/scp", "conns",      "stmts"};
    if (scale != 1) {
        widths.insert(widths.end(), {10, 8});
        head << "1x ratio"
             << "growth";
    }
    line(columns(head, widths) + "  targets");
    line(QString(scale != 1 ? 160 : 142, '-'));
    for (const Read_Result& r : results) {
        // Above 1x, base is the ratio measured on the 1x project and the 3x target applies to it;
        // growth is the current ratio over base, e.g. 2.4 against 2.0 gives 1.2, within 1.5.
        const double base = scale != 1 ? ratio_at_1x.at(r.name) : r.ratio();
        QStringList missed;
        if (base > PLAIN_TARGET)
            missed << "3x";
        if (scale != 1 && r.ratio() > GROWTH_TARGET * base)
            missed << "growth";
        // The scope target applies at every scale.
        if (r.scope_ratio() > SCOPE_TARGET)
            missed << "scope";
        QStringList cells = {r.name,
                             QString::number(r.rows),
                             cell(r.alone_ms),
                             cell(r.scope_ms),
                             cell(r.plain_ms),
                             times(r.ratio()),
                             times(r.scope_ms / r.plain_ms),
                             times(r.scope_ratio()),
                             QString::number(r.usage.connections),
                             QString::number(r.usage.statements)};
        if (scale != 1)
            cells << times(base) << times(r.ratio() / base);
        line(columns(cells, widths) + "  " +
             (missed.isEmpty() ? QString("ok") : "over: " + missed.join(", ")));
    }
}

void print_pages(const std::vector<Page_Result>& results)
{
    const std::vector<int> widths = {-50, 7, 10, 10, 9, 10};
    line(columns({"page load", "texts", "page ms", "floor ms", "ratio", "target"}, widths));
    line(QString(96, '-'));
    for (const Page_Result& r : results)
        line(columns({r.name, QString::number(r.items), cell(r.page_ms), cell(r.floor_ms),
                      times(r.ratio()), r.ratio() <= PAGE_TARGET ? "ok" : "over"},
                     widths));
}

// Runs the bench itself in a child for each case of the start to the first
// paint, in a folder of its own that each run starts from afresh.
void measure_first_paint(const QString& generated, int runs)
{
    // The bench's own executable is started as the child.
    const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
    struct Case {
        QString name;
        First_Paint::Mode mode;
        QString database;  // copied in before each run; empty: no file
    };
    // The empty database is made once in a folder that lives for the whole function, because each
    // case run uses a folder of its own that is removed afterwards.
    Working_Folder empty_folder(false);
    start_up();
    const QString empty = empty_folder.path() + "/Database/empty.db";
    copy_file(QString::fromUtf8(Constant::DB_FILE), empty);

    // The first case is the reference: every ratio below is against its medians.
    const Case cases[] = {
        {"bare form (setupUi, no database)", First_Paint::Mode::Bare, ""},
        {"first start (no database file)", First_Paint::Mode::App, ""},
        {"empty database", First_Paint::Mode::App, empty},
        {"generated project", First_Paint::Mode::App, generated},
    };
    // The cases take turns, so that a busy machine slows all of them alike.
    std::vector<std::vector<double>> ms(std::size(cases)), cpu(std::size(cases));
    std::vector<First_Paint::Result> last(std::size(cases));
    for (int i = 0; i < runs; ++i)
        for (size_t k = 0; k < std::size(cases); ++k) {
            // A new folder per run, removed when the run ends; the case's database, if any, is
            // copied in first.
            Working_Folder folder(false);
            if (!cases[k].database.isEmpty())
                copy_file(cases[k].database, QString::fromUtf8(Constant::DB_FILE));
            // last keeps only the last run's result per case, the source of the syncs, printed
            // lines and peak memory shown.
            last[k] = First_Paint::run_child(program.constData(), cases[k].mode, folder.path());
            ms[k].push_back(last[k].ms);
            cpu[k].push_back(last[k].cpu_ms);
        }
    const std::vector<int> widths = {-40, 10, 8, 10, 8, 7, 8, 9};
    line(columns({"start to first paint", "ms", "ratio", "cpu ms", "ratio", "syncs", "printed",
                  "peak MiB"},
                 widths) +
         "  target");
    line(QString(110, '-'));
    const double bare_ms = median(ms[0]);
    const double bare_cpu = median(cpu[0]);
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        // Syncs, printed lines and the target apply only to the cases that start the program.
        const bool app = c.mode == First_Paint::Mode::App;
        const double ratio = median(ms[k]) / bare_ms;
        line(columns({c.name, cell(median(ms[k])), times(ratio), cell(median(cpu[k])),
                      times(median(cpu[k]) / bare_cpu), app ? QString::number(last[k].syncs) : "-",
                      app ? QString::number(last[k].lines) : "-",
                      QString::number(last[k].peak_rss_kib / 1024.0, 'f', 1)},
                     widths) +
             (app ? (ratio <= PAINT_TARGET ? "  ok" : "  over") : ""));
    }
    line("ms: wall time from the top of main() to the end of the first frame; cpu ms: user and "
         "system time of the process until then; syncs: of database files.");
}

int usage_error(const char* program)
{
    std::fprintf(
        stderr,
        "usage: %s [--runs N] [--scale N] [--keep] [--wall] [--pages TEXT] [--reports-only]\n",
        program);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // Taken before anything else, so a first-paint child measures from the top of main.
    const auto process_start = std::chrono::steady_clock::now();
    // A child is recognised by its option and argument count, runs only its own part and returns.
    if (argc == 3 && std::strcmp(argv[1], First_Paint::CHILD_OPTION) == 0)
        return First_Paint::child(argc, argv, process_start);
    if (argc == 4 && std::strcmp(argv[1], Screen_Reports::CHILD_OPTION) == 0)
        return Screen_Reports::child(argc, argv);

    Options options;
    for (int i = 1; i < argc; ++i) {
        // number takes the next argument and accepts it only at 1 or above; a missing or
        // non-numeric value ends the run with the usage message.
        auto number = [&](int& to) {
            if (i + 1 >= argc)
                return false;
            to = std::atoi(argv[++i]);
            return to >= 1;
        };
        if (std::strcmp(argv[i], "--runs") == 0) {
            if (!number(options.runs))
                return usage_error(argv[0]);
        } else if (std::strcmp(argv[i], "--scale") == 0) {
            if (!number(options.scale))
                return usage_error(argv[0]);
        } else if (std::strcmp(argv[i], "--keep") == 0) {
            options.keep = true;
        } else if (std::strcmp(argv[i], "--wall") == 0) {
            options.wall = true;
        } else if (std::strcmp(argv[i], "--reports-only") == 0) {
            options.reports_only = true;
        } else if (std::strcmp(argv[i], "--pages") == 0 && i + 1 < argc) {
            options.pages = QString::fromLocal8Bit(argv[++i]);
        } else {
            return usage_error(argv[0]);
        }
    }
    // Set before QApplication is built; an existing choice is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    init_run_time_state();
    QApplication app(argc, argv);

    // The medians below use this clock, except in measure_delete, which switches to wall time
    // itself.
    use_clock(options.wall ? Clock::Wall : Clock::Thread_Cpu);
    try {
        // The counters are installed before any database work, so all of it is counted.
        Usage_Counter::install();
        Sync_Counter::install();

        // The 1x project first, for the growth of each ratio.
        std::map<QString, double> ratio_at_1x;
        // The 1x baseline runs in a folder of its own, removed at the end of the block before the
        // main folder is made; --reports-only skips it.
        if (options.scale != 1 && !options.reports_only) {
            Working_Folder folder(false);
            start_up();
            line("Baseline:");
            const Generated_Project project = generate(1);
            for (const Read_Result& r : measure_reads(project, options.runs))
                ratio_at_1x[r.name] = r.ratio();
        }

        Working_Folder folder(options.keep);
        line("Working folder: " + folder.path() + (options.keep ? " (kept)" : ""));
        // Start-up runs on the empty folder and again once the project exists, to compare syncs
        // and printed lines on both.
        const Start_Up fresh = start_up();
        const Generated_Project project = generate(options.scale);
        const Start_Up again = start_up();
        line(QString("Start-up on a fresh database: %1 lines printed, %2 syncs; on the generated "
                     "project: %3 lines printed, %4 syncs")
                 .arg(fresh.lines)
                 .arg(fresh.syncs)
                 .arg(again.lines)
                 .arg(again.syncs));
        line(QString("Scale %1x; controllers %2, analysed %3; median of %4 runs; times in ms of %5")
                 .arg(options.scale)
                 .arg(project.controllers.size())
                 .arg(project.analysed.size())
                 .arg(options.runs)
                 .arg(options.wall ? "wall time" : "this thread's CPU time (--wall: wall time)"));
        // The generated database is copied aside so the deletion and first-paint measurements can
        // start each run from it.
        const QString pristine = folder.path() + "/Database/pristine.db";
        copy_file(QString::fromUtf8(Constant::DB_FILE), pristine);

        if (!options.reports_only) {
            line("");
            print_reads(measure_reads(project, options.runs), ratio_at_1x, options.scale);
            line("alone: each table function in its own transaction on the kept connection; 1 "
                 "scope: "
                 "the same calls inside one DB::Scope; ratio: alone / plain; conns, stmts: "
                 "connections opened and statements run by one pass alone.");

            line("");
            {
                QStringList out;
                Stdout::set_sink([&](const QString& text) { out << text; });
                MainWindow window;
                window.show();
                window.active_tab();
                window.load_projects();
                QApplication::processEvents();
                Stdout::set_sink({});
                // Any printing while the window opens is reported.
                if (!out.isEmpty())
                    loud("the window printed while it opened: " + out.join(" | "));
                print_pages(measure_pages(window, project.id_project, options.runs, options.pages));
            }

            line("");
            measure_delete(project, pristine, options.runs);

            line("");
            measure_first_paint(pristine, options.runs);
        }
        line("");
        line("The reports on screen, in a process of their own on the generated project:");
        // The reports' child runs even with --reports-only; a non-zero result is reported.
        if (const int found = Screen_Reports::run_child(
                QCoreApplication::applicationFilePath().toLocal8Bit().constData(), folder.path(),
                options.runs, options.wall))
            loud(QString("the reports' child found %1 mismatch(es) or failed").arg(found));

        line("");
        line(QString("Peak memory of this benchmark process: %1 MiB")
                 .arg(peak_rss_kib() / 1024.0, 0, 'f', 1));
    } catch (const std::exception& e) {
        line(QString("Benchmark failed: ") + QString::fromUtf8(e.what()));
        return 1;
    }
    // Any mismatch makes the exit status 1.
    if (mismatches())
        line(QString("%1 mismatch(es): the comparison above is not honest where marked.")
                 .arg(mismatches()));
    return mismatches() ? 1 : 0;
}
