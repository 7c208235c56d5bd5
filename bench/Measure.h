#pragma once

#include "Database/DB.h"

#include <QProcessEnvironment>
#include <QString>

#include <SQLiteCpp/Database.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// What a read delivered: the record ids in delivery order, nested records
// included where they come, so two reads agree only when they deliver the same
// records in the same order.
struct Tally {
    std::vector<long long> ids;

    void add(long long id) { ids.push_back(id); }
    long long rows() const { return static_cast<long long>(ids.size()); }
    bool operator==(const Tally& other) const { return ids == other.ids; }
    bool operator!=(const Tally& other) const { return !(*this == other); }
};

// Where two tallies part: the first position that differs and both ids there.
QString first_difference(const Tally& a, const Tally& b);

// What elapsed_ms measures, wall time unless told otherwise. The CPU time of
// the calling thread leaves out the time the thread waited for the processor,
// so a busy machine disturbs it less; it also leaves out waits for the disk.
enum class Clock { Thread_Cpu, Wall };
void use_clock(Clock clock);
Clock clock_used();

// Time of one call, in milliseconds, on the clock in use.
double elapsed_ms(const std::function<void()>& work);
double median(std::vector<double> times);
// The median wall time of `runs` calls.
double median_ms(int runs, const std::function<void()>& work);

// Runs one statement on the open connection and reads every column of every
// row, texts turned into QString as the modules do. Column 0 is the record id.
Tally run_plain(SQLite::Database& connection, const std::string& sql, const DB::Params& params);

// Connections opened and statements run by the modules while counting.
struct Usage {
    long long connections = 0;
    long long statements = 0;
};

namespace Usage_Counter {

// Once, before any connection is opened.
void install();
// Counts the connections opened from now on and every statement they run.
void start();
Usage stop();

}  // namespace Usage_Counter

// Syncs of database files, counted by a VFS that wraps the default one.
namespace Sync_Counter {

// Once, before any connection is opened: every later connection syncs
// through the counting VFS.
void install();
long long syncs();

}  // namespace Sync_Counter

// The process's own peak resident set so far, in KiB.
long peak_rss_kib();
// Its resident set now, in KiB (-1 where the platform does not tell).
long rss_kib();

// Rows per table of the database file, every table of the schema.
using Table_Rows = std::map<QString, long long>;
Table_Rows table_rows(const QString& file);
long long total(const Table_Rows& rows);

// The environment of a child of the benchmark: headless unless a platform is set.
QProcessEnvironment child_environment();

// Replaces `to` by a copy of `from`.
void copy_file(const QString& from, const QString& to);
