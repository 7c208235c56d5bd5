// Times the read families of the table modules against one plain query each,
// and delete_controller against plain DELETE statements, on a large generated
// project in a fresh temporary working folder.

#include "Families.h"
#include "Measure.h"
#include "Project_Generator.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/safety/DB_Components.h"
#include "Tools/Stdout.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace {

int failures = 0;

void line(const QString& text)
{
    Stdout::print_line(text);
}

void loud(const QString& text)
{
    ++failures;
    line("!!! MISMATCH: " + text);
}

QString cell(double ms)
{
    return QString::number(ms, 'f', ms < 10 ? 2 : 1);
}

QString row(const QString& family, const QString& rows, const QString& modules,
            const QString& plain, const QString& ratio, const QString& connections,
            const QString& statements, const QString& one_scope)
{
    return family.leftJustified(50) + rows.rightJustified(7) + modules.rightJustified(13) +
           plain.rightJustified(10) + ratio.rightJustified(8) + connections.rightJustified(7) +
           statements.rightJustified(8) + one_scope.rightJustified(14);
}

QString tally_text(const Tally& t)
{
    return QString("%1 rows (id sum %2)").arg(t.rows).arg(t.key);
}

void measure_read(const Read_Family& family, SQLite::Database& plain, int runs)
{
    Tally modules, in_scope, direct;
    const double modules_ms = median_ms(runs, [&] { modules = family.modules(); });
    const double scope_ms = median_ms(runs, [&] {
        DB::Scope scope;
        in_scope = family.modules();
    });
    const double plain_ms =
        median_ms(runs, [&] { direct = run_plain(plain, family.plain_sql, family.plain_params); });
    Usage_Counter::start();
    family.modules();
    const Usage usage = Usage_Counter::stop();

    line(row(family.name, QString::number(modules.rows), cell(modules_ms), cell(plain_ms),
             QString::number(modules_ms / plain_ms, 'f', 1) + "x",
             QString::number(usage.connections), QString::number(usage.statements),
             cell(scope_ms)));
    if (modules != direct)
        loud(family.name + ": modules " + tally_text(modules) + ", plain query " +
             tally_text(direct));
    if (in_scope != modules)
        loud(family.name + ": modules in one scope " + tally_text(in_scope) + ", alone " +
             tally_text(modules));
    if (modules.rows == 0)
        loud(family.name + ": no rows, nothing was compared");
}

void measure_delete(const Generated_Project& project, const QString& pristine, int runs)
{
    const QString db_file = QString::fromUtf8(Constant::DB_FILE);
    const QString plain_file = "Database/plain_delete.db";
    const Table_Rows before = table_rows(pristine);
    const int id = project.controller_to_delete;

    Table_Rows module_after, plain_after;
    std::vector<double> module_times, plain_times;
    for (int i = 0; i < runs; ++i) {
        copy_file(pristine, db_file);
        const Component controller = DB_Components::select_component_by_id(id).value();
        module_times.push_back(elapsed_ms([&] { DB_Components::delete_controller(controller); }));
        module_after = table_rows(db_file);
    }
    for (int i = 0; i < runs; ++i) {
        copy_file(pristine, plain_file);
        {
            SQLite::Database connection(plain_file.toStdString(), SQLite::OPEN_READWRITE);
            connection.exec("PRAGMA schema_version");
            plain_times.push_back(elapsed_ms([&] {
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
    Usage_Counter::start();
    DB_Components::delete_controller(controller);
    const Usage usage = Usage_Counter::stop();

    copy_file(pristine, db_file);  // a kept folder holds the generated project

    const long long removed = total(before) - total(module_after);
    const double modules_ms = median(module_times);
    const double plain_ms = median(plain_times);
    line(row("delete_controller (fresh copy per run)", QString::number(removed), cell(modules_ms),
             cell(plain_ms), QString::number(modules_ms / plain_ms, 'f', 1) + "x",
             QString::number(usage.connections), QString::number(usage.statements), "-"));

    QStringList gone;
    for (const auto& [table, count] : before)
        if (module_after.at(table) != count)
            gone << QString("%1 %2").arg(table).arg(count - module_after.at(table));
    line("  removed by delete_controller of " + controller.name + ": " + gone.join(", "));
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
}

int usage_error(const char* program)
{
    std::fprintf(stderr, "usage: %s [--runs N] [--keep]\n", program);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
            if (runs < 1)
                return usage_error(argv[0]);
        } else if (std::strcmp(argv[i], "--keep") == 0) {
            keep = true;
        } else {
            return usage_error(argv[0]);
        }
    }

    try {
        Usage_Counter::install();

        QTemporaryDir dir;
        if (!dir.isValid())
            throw std::runtime_error("cannot create a temporary folder");
        dir.setAutoRemove(!keep);
        QDir root(dir.path());
        for (const char* folder : {"Database", "Files", "Reports", "Images", "Ontologies"})
            root.mkpath(folder);
        QDir::setCurrent(dir.path());
        line("Working folder: " + dir.path() + (keep ? " (kept)" : ""));

        // The start-up's expected failures (columns that exist) are not news here.
        Stdout::set_sink([](const QString&) {});
        const bool created = DB::create_all_tables();
        Stdout::set_sink({});
        if (!created)
            throw std::runtime_error("the schema start-up failed");

        Generated_Project project;
        const double generate_ms = elapsed_ms([&] { project = Project_Generator::generate(); });
        const QString db_file = QString::fromUtf8(Constant::DB_FILE);
        const Table_Rows rows = table_rows(db_file);
        QStringList sizes;
        for (const auto& [table, expected] : Project_Generator::expected_rows()) {
            sizes << QString("%1 %2").arg(table).arg(rows.at(table));
            if (rows.at(table) != expected)
                loud(QString("the generated project has %1 rows in %2, not %3")
                         .arg(rows.at(table))
                         .arg(table)
                         .arg(expected));
        }
        sizes << QString("components_links_var %1").arg(rows.at("components_links_var"));
        line(QString("Generated through the table modules in %1 s, one transaction: ")
                 .arg(generate_ms / 1000, 0, 'f', 2) +
             sizes.join(", "));
        line(QString("Controllers %1, analysed %2; median of %3 runs; times in ms; conns and "
                     "stmts: connections opened and statements run by one module pass")
                 .arg(project.controllers.size())
                 .arg(project.analysed.size())
                 .arg(runs));

        const QString pristine = "Database/pristine.db";
        copy_file(db_file, pristine);

        line("");
        line(row("family", "rows", "modules ms", "plain ms", "ratio", "conns", "stmts",
                 "one scope ms"));
        line(QString(117, '-'));
        {
            SQLite::Database plain(db_file.toStdString(), SQLite::OPEN_READONLY);
            plain.exec("PRAGMA schema_version");
            for (const Read_Family& family : read_families(project))
                measure_read(family, plain, runs);
        }
        measure_delete(project, pristine, runs);
        line("");
        line("one scope ms: the same module calls inside one DB::Scope, so all of them share "
             "one connection and one transaction.");
    } catch (const std::exception& e) {
        line(QString("Benchmark failed: ") + QString::fromUtf8(e.what()));
        return 1;
    }
    if (failures)
        line(QString("%1 mismatch(es): the comparison above is not honest where marked.")
                 .arg(failures));
    return failures ? 1 : 0;
}
