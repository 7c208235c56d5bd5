#include "Measure.h"

#include <QFile>

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace {

// Keeps the reads of the plain queries from being optimised away.
volatile long long sink = 0;

}  // namespace

double elapsed_ms(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> times)
{
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 ? times.at(n / 2) : (times.at(n / 2 - 1) + times.at(n / 2)) / 2;
}

double median_ms(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(elapsed_ms(work));
    return median(times);
}

Tally run_plain(SQLite::Database& connection, const std::string& sql, const DB::Params& params)
{
    SQLite::Statement statement(connection, sql);
    for (size_t i = 0; i < params.size(); ++i)
        params[i].bind(statement, static_cast<int>(i) + 1);
    Tally tally;
    long long read = 0;
    while (statement.executeStep()) {
        tally.add(statement.getColumn(0).getInt64());
        const int columns = statement.getColumnCount();
        for (int i = 1; i < columns; ++i) {
            const SQLite::Column column = statement.getColumn(i);
            if (column.getType() == SQLITE_TEXT)
                read += DB::from_utf8(static_cast<const char*>(column.getBlob()), column.getBytes())
                            .size();
            else
                read += column.getInt64();
        }
    }
    sink = sink + read;
    return tally;
}

// ---------------------------------------------------------------------------

namespace Usage_Counter {

namespace {

bool counting = false;
Usage usage;

int on_statement(unsigned, void*, void*, void*)
{
    if (counting)
        ++usage.statements;
    return 0;
}

// SQLite calls this for every connection it opens, the modules' own included.
int on_open(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    if (counting) {
        ++usage.connections;
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, on_statement, nullptr);
    }
    return SQLITE_OK;
}

}  // namespace

void install()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)(void)>(on_open));
}

void start()
{
    usage = Usage();
    counting = true;
}

Usage stop()
{
    counting = false;
    return usage;
}

}  // namespace Usage_Counter

// ---------------------------------------------------------------------------

namespace {

const char* const TABLES[] = {
    "projects",
    "goals",
    "assumptions",
    "losses",
    "hazards",
    "hazards_losses",
    "safety_constraints",
    "safety_constraints_hazards",
    "responsibility",
    "responsibility_ssc",
    "project_files",
    "things",
    "components",
    "actions",
    "actions_component",
    "components_links",
    "components_links_var",
    "variables",
    "variables_values",
    "saf_uca_type",
    "saf_uca",
    "saf_uca_hazard",
    "saf_uca_context",
    "saf_loss_scenario_req",
    "saf_priority",
    "sec_stride",
    "sec_stride_dfd",
    "sec_stride_priority",
    "sec_stride_requirement",
    "sec_stride_requirement_import",
    "bus_requirement",
    "pef_resource",
    "pef_res_requirement",
    "pef_saf_res_requirement",
    "pef_sec_res_requirement",
    "pef_bus_res_requirement",
};

}  // namespace

Table_Rows table_rows(const QString& file)
{
    SQLite::Database connection(file.toStdString(), SQLite::OPEN_READONLY);
    Table_Rows rows;
    for (const char* table : TABLES) {
        // Table names cannot be bound; these are the schema's own.
        SQLite::Statement count(connection, std::string("SELECT count(*) FROM ") + table);
        count.executeStep();
        rows[QString::fromUtf8(table)] = count.getColumn(0).getInt64();
    }
    return rows;
}

long long total(const Table_Rows& rows)
{
    long long sum = 0;
    for (const auto& entry : rows)
        sum += entry.second;
    return sum;
}

void copy_file(const QString& from, const QString& to)
{
    if (QFile::exists(to) && !QFile::remove(to))
        throw std::runtime_error("cannot remove " + to.toStdString());
    if (!QFile::copy(from, to))
        throw std::runtime_error("cannot copy " + from.toStdString() + " to " + to.toStdString());
}
