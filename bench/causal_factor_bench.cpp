// Times the causal-factor generator for every controller of the large
// generated project, next to plain queries on one open connection that read
// the same structure rows: the controller's parts, its incoming and outgoing
// links with what they carry, the variables of the external systems and
// processes that send to it, the other controllers with their actions and
// their links to processes, and the processes' children with the input values.

#include "Measure.h"
#include "Project_Generator.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/safety/DB_Components.h"
#include "Tools/Safety_tools_new.h"
#include "Base/Stdout.h"

#include <QDir>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

void line(const QString& text)
{
    Stdout::print_line(text);
}

struct Plain_Read {
    const char* sql;
    // Which of the controller id (c) and project id (p) each ? takes.
    const char* binds;
};

const Plain_Read PLAIN_READS[] = {
    // Algorithm and process-model children.
    {"SELECT id, name, id_thing FROM components WHERE id_project = ? AND comp_father = ? "
     "AND id_thing IN (8, 9) ORDER BY id",
     "pc"},
    // Links into the controller from sensors, controllers, external systems and
    // processes, with the controller's variables they carry.
    {"SELECT l.id, l.id_component_src, s.name, s.id_thing, v.name FROM components_links l "
     "JOIN components s ON s.id = l.id_component_src "
     "JOIN components d ON d.id = l.id_component_dst "
     "LEFT JOIN components_links_var clv ON clv.id_link = l.id "
     "LEFT JOIN variables v ON v.id = clv.id_var AND v.id_component = d.id "
     "WHERE l.id_component_dst = ? AND s.id_project = ? AND s.id_thing IN (1, 3, 4, 7) "
     "ORDER BY l.id, clv.id",
     "cp"},
    // Variables of the external systems and processes among those senders.
    {"SELECT v.id, v.name, l.id FROM components_links l "
     "JOIN components s ON s.id = l.id_component_src "
     "JOIN variables v ON v.id_component = s.id "
     "WHERE l.id_component_dst = ? AND s.id_thing IN (3, 7) ORDER BY l.id, v.id",
     "c"},
    // Links out of the controller to actuators, processes and controllers, with
    // the actions they carry.
    {"SELECT l.id, l.id_component_dst, d.name, d.id_thing, a.name FROM components_links l "
     "JOIN components d ON d.id = l.id_component_dst "
     "LEFT JOIN components_links_var clv ON clv.id_link = l.id "
     "LEFT JOIN actions_component a ON a.id = clv.id_act "
     "WHERE l.id_component_src = ? AND d.id_project = ? AND d.id_thing IN (1, 2, 3) "
     "ORDER BY l.id, clv.id",
     "cp"},
    // The other controllers with their actions.
    {"SELECT o.id, o.name, a.name FROM components o "
     "LEFT JOIN actions_component a ON a.id_component_src = o.id AND a.id_project = o.id_project "
     "WHERE o.id_thing = 1 AND o.id_project = ? AND o.id <> ? ORDER BY o.id, a.id",
     "pc"},
    // Their links to processes.
    {"SELECT l.id, l.id_component_src, d.name FROM components_links l "
     "JOIN components s ON s.id = l.id_component_src "
     "JOIN components d ON d.id = l.id_component_dst "
     "WHERE s.id_thing = 1 AND s.id_project = ? AND s.id <> ? AND d.id_thing = 3 ORDER BY l.id",
     "pc"},
    // The processes with their input and disturbance children.
    {"SELECT k.id, c.name, k.name, k.id_thing FROM components c "
     "JOIN components k ON k.comp_father = c.id AND k.id_thing IN (5, 10) "
     "WHERE c.id_thing = 3 AND c.id_project = ? ORDER BY c.id, k.id",
     "p"},
    // The values of the first process's input.
    {"SELECT val.id, val.value FROM variables_values val "
     "JOIN variables v ON v.id = val.id_variable "
     "JOIN components k ON k.id = v.id_component "
     "WHERE k.id_thing = 5 AND k.comp_father = (SELECT id FROM components WHERE id_thing = 3 "
     "AND id_project = ? ORDER BY id LIMIT 1) ORDER BY v.id, val.id",
     "p"},
};

Tally plain_pass(SQLite::Database& connection, int id_project, const std::vector<int>& controllers)
{
    Tally all;
    for (int id : controllers) {
        for (const Plain_Read& read : PLAIN_READS) {
            DB::Params params;
            for (const char* b = read.binds; *b; ++b)
                params.emplace_back(*b == 'c' ? id : id_project);
            const Tally t = run_plain(connection, read.sql, params);
            all.ids.insert(all.ids.end(), t.ids.begin(), t.ids.end());
        }
    }
    return all;
}

long long generator_pass(int id_project, const std::vector<Component>& controllers)
{
    long long factors = 0;
    for (const Component& controller : controllers)
        factors +=
            static_cast<long long>(Safety_tools_new::get_step_four(id_project, controller).size());
    return factors;
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
            runs = std::atoi(argv[++i]);
        } else {
            line(QString("usage: %1 [--runs N]").arg(argv[0]));
            return 2;
        }
    }

    try {
        Usage_Counter::install();
        QTemporaryDir dir;
        if (!dir.isValid())
            throw std::runtime_error("cannot create a temporary folder");
        QDir root(dir.path());
        for (const char* folder : {"Database", "Files", "Reports", "Images", "Ontologies"})
            root.mkpath(folder);
        QDir::setCurrent(dir.path());

        Stdout::set_sink([](const QString&) {});
        const bool created = DB::create_all_tables();
        Stdout::set_sink({});
        if (!created)
            throw std::runtime_error("the schema start-up failed");
        const Generated_Project project = Project_Generator::generate(1);

        std::vector<Component> controllers;
        for (int id : project.controllers)
            controllers.push_back(DB_Components::select_component_by_id(id).value());

        long long factors = 0;
        const double generator_ms =
            median_ms(runs, [&] { factors = generator_pass(project.id_project, controllers); });
        Usage_Counter::start();
        generator_pass(project.id_project, controllers);
        const Usage usage = Usage_Counter::stop();

        SQLite::Database plain(Constant::DB_FILE, SQLite::OPEN_READONLY);
        plain.exec("PRAGMA schema_version");
        Tally rows;
        const double plain_ms = median_ms(
            runs, [&] { rows = plain_pass(plain, project.id_project, project.controllers); });

        line(QString("Causal factors of %1 controllers, median of %2 runs")
                 .arg(controllers.size())
                 .arg(runs));
        line(QString("  generator:     %1 ms, %2 factors, %3 connections, %4 statements")
                 .arg(generator_ms, 0, 'f', 2)
                 .arg(factors)
                 .arg(usage.connections)
                 .arg(usage.statements));
        line(QString("  plain queries: %1 ms, %2 structure rows, %3 statements on one connection")
                 .arg(plain_ms, 0, 'f', 2)
                 .arg(rows.rows())
                 .arg(static_cast<long long>(controllers.size() * std::size(PLAIN_READS))));
        line(QString("  ratio generator / plain: %1x").arg(generator_ms / plain_ms, 0, 'f', 1));
        if (factors == 0 || rows.rows() == 0) {
            line("!!! MISMATCH: nothing was generated or read, nothing was compared");
            return 1;
        }
    } catch (const std::exception& e) {
        line(QString("Benchmark failed: ") + QString::fromUtf8(e.what()));
        return 1;
    }
    return 0;
}
