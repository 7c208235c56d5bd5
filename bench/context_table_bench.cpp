// Times the context table of "Unsafe Control Actions" for 6 variables of 4
// values (4 096 rows x 13 columns) marked with 100 entries, next to a floor
// measured in the same run: a plain QTableWidget filled with the same final
// cell texts and colours. Also times the whole page refresh (lists, warnings
// and table read from the database) on the same data. Options: --runs N
// (median of N runs, 5 by default).

#include "Measure.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/safety/DB_UCA.h"
#include "Base/Stdout.h"
#include "app.h"
#include "Tools/Uca_Context_Table.h"
#include "pages/hazard_analysis/uca_table_widget.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <vector>

namespace {

// The row count is kValues to the power kVariables, 4^6 = 4096, and the page adds 7 columns to the
// variables, 6 + 7 = 13; main checks both numbers before any timing.
constexpr int kVariables = 6;
constexpr int kValues = 4;
constexpr int kEntries = 100;

void line(const QString& text)
{
    Stdout::print_line(text);
}

// Two decimals below 10 ms and one from 10 up, so 3.456 prints as "3.46" and 12.34 as "12.3".
QString ms(double value)
{
    return QString::number(value, 'f', value < 10 ? 2 : 1);
}

const char* const DATE = "01/02/2024 10:00:00";

// Each call opens its own DB::Scope and commits it before returning the new row's id, so every row
// make_project writes is committed on its own.
int insert(const std::string& sql, const DB::Params& params)
{
    DB::Scope scope;
    const int id = scope.insert(sql, params);
    scope.commit();
    return id;
}

// A fixed pseudo-random sequence, so every run marks the same cells.
struct Lcg {
    // The seed is fixed, so every new Lcg yields the same sequence; the unsigned arithmetic wraps
    // instead of overflowing.
    unsigned state = 12345;
    int next(int below)
    {
        state = state * 1103515245u + 12345u;
        // The result runs from 0 to below - 1, taken from the bits above the lowest 16 of the new
        // state; below must be above zero, as it is the divisor.
        return static_cast<int>((state >> 16) % static_cast<unsigned>(below));
    }
};

// The project: one controller and control action, the variables, two hazards
// and 100 entries: 60 rule UCAs of up to three pairs, 30 cell UCAs and 10 NH
// entries on whole rows (NH entries on rows and types the rules also cover,
// so some cells are painted).
int make_project()
{
    const int project = insert(
        "INSERT INTO projects (name, description, begin_date) VALUES ('Bench', '', ?)", {DATE});
    const int controller = insert("INSERT INTO components (id_thing, id_project, name, begin_date, "
                                  "comp_father, is_external_component, is_human) "
                                  "VALUES (1, ?, 'Door controller', ?, 0, 0, 0)",
                                  {project, DATE});
    const int action =
        insert("INSERT INTO actions_component (id_component_src, name, begin_date, id_project) "
               "VALUES (?, 'Open door', ?, ?)",
               {controller, DATE, project});
    // Each variable's id with the ids of its four values in insertion order; the entries below
    // pick values from these lists by index.
    std::vector<std::pair<int, std::vector<int>>> variables;
    for (int v = 0; v < kVariables; ++v) {
        const int id = insert("INSERT INTO variables (id_component, id_project, name, begin_date) "
                              "VALUES (?, ?, ?, ?)",
                              {controller, project, QString("Variable %1").arg(v + 1), DATE});
        std::vector<int> values;
        for (int k = 0; k < kValues; ++k)
            values.push_back(insert("INSERT INTO variables_values (id_variable, value, begin_date) "
                                    "VALUES (?, ?, ?)",
                                    {id, QString("value %1.%2").arg(v + 1).arg(k + 1), DATE}));
        variables.emplace_back(id, values);
    }
    // Each Hazard is built from the id its insert returned and the same project, number, text and
    // date as the row.
    std::vector<Hazard> hazards;
    for (int h = 1; h <= 2; ++h)
        hazards.emplace_back(insert("INSERT INTO hazards (id_project, id_hazard, description, "
                                    "begin_date) VALUES (?, ?, 'hazard', ?)",
                                    {project, h, DATE}),
                             project, h, "hazard", DATE, std::nullopt);

    Lcg random;
    // Draws one value per variable, six numbers from the shared sequence, so moving a call changes
    // which rows the later entries mark.
    const auto whole_row = [&] {
        std::vector<Var_Name_Val> row;
        for (const auto& [id, values] : variables)
            row.emplace_back("", "", id, values[static_cast<std::size_t>(random.next(kValues))]);
        return row;
    };
    for (int i = 0; i < 60; ++i) {
        std::vector<Var_Name_Val> pairs;
        // count is 0 to 3 and pair p uses variable p * 2, so a rule holds the first, third and
        // fifth variables in that order, or no pair at all when count is 0.
        const int count = random.next(4);
        for (int p = 0; p < count; ++p) {
            const auto& [id, values] = variables[static_cast<std::size_t>(p * 2)];
            pairs.emplace_back("", "", id, values[static_cast<std::size_t>(random.next(kValues))]);
        }
        // The type argument 1 + random.next(7) ranges from 1 to 7; each rule entry carries both
        // hazards.
        DB_UCA::insert_from_cell(controller, 1 + random.next(7), action, pairs, hazards,
                                 QString::fromLatin1(Constant::UCA_RULE), true);
    }
    // Cell entries on whole rows, each with the first hazard only.
    for (int i = 0; i < 30; ++i)
        DB_UCA::insert_from_cell(controller, 1 + random.next(7), action, whole_row(), {hazards[0]},
                                 QString::fromLatin1(Constant::UCA_CELL), true);
    // These ten entries carry no hazard and pass false where the others pass true.
    for (int i = 0; i < 10; ++i)
        DB_UCA::insert_from_cell(controller, 1 + random.next(7), action, whole_row(), {},
                                 QString::fromLatin1(Constant::UCA_CELL), false);
    return project;
}

// The table exactly as the page leaves it, as plain texts and colours.
struct Snapshot {
    // texts and painted are row-major, one element per cell, so cell (r, c) sits at r * columns +
    // c.
    QStringList headers;
    std::vector<QString> texts;
    std::vector<bool> painted;
    int rows = 0;
    int columns = 0;
};

// Every header item and cell item must exist, as they are dereferenced unchecked; a cell counts as
// painted only when its background equals UcaContext::kProblemColour.
Snapshot snapshot(const QTableWidget& table)
{
    Snapshot s;
    s.rows = table.rowCount();
    s.columns = table.columnCount();
    for (int c = 0; c < s.columns; ++c)
        s.headers << table.horizontalHeaderItem(c)->text();
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.columns; ++c) {
            const QTableWidgetItem* item = table.item(r, c);
            s.texts.push_back(item->text());
            s.painted.push_back(item->background() == UcaContext::kProblemColour);
        }
    return s;
}

// Two snapshots match only when sizes, headers, every text and every colour flag agree, compared
// element by element.
bool same(const Snapshot& a, const Snapshot& b)
{
    return a.rows == b.rows && a.columns == b.columns && a.headers == b.headers &&
           a.texts == b.texts && a.painted == b.painted;
}

// The floor: the final texts and colours put into a plain table at once,
// drawn once and fitted to the contents as the page does.
void plain_fill(QTableWidget& table, const Snapshot& s)
{
    // With updates off, items are set without a repaint each; turning them back on at the end lets
    // the table draw once.
    table.setUpdatesEnabled(false);
    // The column count is set before the header labels so the labels have columns to go to.
    table.setColumnCount(s.columns);
    table.setRowCount(s.rows);
    table.setHorizontalHeaderLabels(s.headers);
    // i walks the cells in the same row-major order as Snapshot, so texts[i] and painted[i] belong
    // to cell (r, c).
    std::size_t i = 0;
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.columns; ++c, ++i) {
            auto* item = new QTableWidgetItem(s.texts[i]);
            if (s.painted[i])
                item->setBackground(UcaContext::kProblemColour);
            // The table takes ownership of each item.
            table.setItem(r, c, item);
        }
    // The same fit to the contents as the page, so the floor pays for the column widths too.
    table.resizeColumnsToContents();
    table.setUpdatesEnabled(true);
}

}  // namespace

int main(int argc, char** argv)
{
    // Any argument other than "--runs" followed by a positive number ends the run with status 2; a
    // non-numeric count reads as 0 and is refused.
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
            runs = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--runs N]\n", argv[0]);
            return 2;
        }
    }
    // A platform already set is kept; otherwise offscreen lets the bench run without a display. It
    // must be set before QApplication is built.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    try {
        // The folder and the database in it are removed when dir leaves scope at the end of the
        // try block.
        QTemporaryDir dir;
        if (!dir.isValid())
            throw std::runtime_error("cannot create a temporary folder");
        QDir root(dir.path());
        for (const char* folder : {"Database", "Files", "Reports", "Images", "Ontologies"})
            root.mkpath(folder);
        // Making the folder current lets the program's relative paths, such as the database,
        // resolve inside it.
        QDir::setCurrent(dir.path());
        // Output is discarded while the schema, the project and the window are set up, until the
        // sink is cleared again below.
        Stdout::set_sink([](const QString&) {});
        if (!DB::create_all_tables())
            throw std::runtime_error("the schema start-up failed");
        make_project();

        // The page as the analyst opens it, on the one project.
        init_run_time_state();
        MainWindow window;
        window.show();
        window.active_tab();
        window.load_projects();
        // Switching to tab index 2 and processing events lets the page finish its own work before
        // its table is checked.
        window.ui->tabWidget_safety->setCurrentIndex(2);
        Stdout::set_sink({});
        QApplication::processEvents();
        QTableWidget* page_table = window.ui->tablewidget_third_context;
        if (page_table->rowCount() != 4096 || page_table->columnCount() != kVariables + 7)
            throw std::runtime_error("the page did not draw the 4096 x 13 table");

        // The build from the records the refresh has read.
        const std::vector<Var_Values_Comp> variables = UcaContext::with_values(list_third_var_comp);
        // Each run empties the table and list_third_context first, so every pass builds the same
        // rows from nothing instead of adding to the previous ones.
        const double build = median_ms(runs, [&] {
            UcaContext::clear_table(page_table);
            list_third_context.clear();
            UcaContext::get_context_a(variables, 0, {}, list_third_context);
            UcaContext::fill_table(page_table, list_third_context, list_third_uca_type_description,
                                   list_third_uca, list_third_uca_cell, list_third_uca_safe);
        });
        // The snapshot is of the last timed build and is the reference for both the floor and the
        // refresh.
        const Snapshot expected = snapshot(*page_table);
        long long painted = 0;
        long long marked = 0;
        // painted counts cells in the problem colour; marked counts non-empty cells from column
        // kVariables on, the column being the index modulo the column count: with 13 columns,
        // index 19 is row 1, column 6, the first column after the variables.
        for (std::size_t i = 0; i < expected.texts.size(); ++i) {
            painted += expected.painted[i];
            marked +=
                static_cast<int>(i % static_cast<std::size_t>(expected.columns)) >= kVariables &&
                !expected.texts[i].isEmpty();
        }

        // The plain table gets the page table's size and is shown, so it fits and draws on a
        // visible widget of the same size.
        QTableWidget plain;
        plain.resize(page_table->size());
        plain.show();
        QApplication::processEvents();
        std::vector<double> floor_times;
        for (int r = 0; r < runs; ++r) {
            // The reset to an empty 0 x 0 table happens outside the timed call, so each timed fill
            // starts from nothing.
            plain.clear();
            plain.setRowCount(0);
            plain.setColumnCount(0);
            floor_times.push_back(elapsed_ms([&] { plain_fill(plain, expected); }));
        }
        const double floor = median(floor_times);
        // Only the last fill is compared with the page's snapshot.
        if (!same(snapshot(plain), expected))
            throw std::runtime_error("the plain table differs from the page's");

        // The refresh reads the database and rebuilds the lists and the table; its table must
        // equal the reference, or the run fails.
        const double refresh = median_ms(runs, [&] { window.load_uca_third(); });
        if (!same(snapshot(*page_table), expected))
            throw std::runtime_error("the refresh drew another table");

        line(QString("Context table: %1 rows x %2 columns, %3 entries, %4 marked cells, %5 painted")
                 .arg(expected.rows)
                 .arg(expected.columns)
                 .arg(list_third_uca.size() + list_third_uca_cell.size() +
                      list_third_uca_safe.size())
                 .arg(marked)
                 .arg(painted));
        line("Median of " + QString::number(runs) + " runs, in ms:");
        line("  plain QTableWidget fill (floor):         " + ms(floor));
        line("  context table built and marked:          " + ms(build));
        line("  whole page refresh (reads, lists, table): " + ms(refresh));
        // The ratios are printed but not enforced: the exit status is 0 whatever they are.
        line(QString("Ratio table / floor: %1 (target: within 2)")
                 .arg(QString::number(build / floor, 'f', 2)));
        line(QString("Ratio refresh / floor: %1").arg(QString::number(refresh / floor, 'f', 2)));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
