#pragma once

#include "Database/DB.h"

#include <QString>

#include <SQLiteCpp/Database.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// What a read delivered: the number of records (nested ones included) and the
// sum of their ids, so that two reads of the same rows agree on both.
struct Tally {
    long long rows = 0;
    long long key = 0;

    void add(long long id)
    {
        ++rows;
        key += id;
    }
    bool operator==(const Tally& other) const { return rows == other.rows && key == other.key; }
    bool operator!=(const Tally& other) const { return !(*this == other); }
};

// Wall time of one call, in milliseconds.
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

// Rows per table of the database file, every table of the schema.
using Table_Rows = std::map<QString, long long>;
Table_Rows table_rows(const QString& file);
long long total(const Table_Rows& rows);

// Replaces `to` by a copy of `from`.
void copy_file(const QString& from, const QString& to);
