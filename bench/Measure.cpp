/*
 * Times benchmark work, turns query results into id tallies, and counts what SQLite does
 * underneath, namely connections, statements and file syncs. Calls are timed on a process-wide
 * clock, wall or thread CPU, and medians are taken over runs. Usage_Counter and Sync_Counter each
 * hook SQLite once and must be installed before any connection opens. Usage_Counter attaches a
 * statement trace to every new connection; Sync_Counter registers a wrapping VFS as the default,
 * so each sync is counted before it is passed on. The file also reads resident-set sizes from
 * /proc/self/status, counts rows per schema table, copies files and builds a child's environment.
 */
#include "Measure.h"

#include <QFile>

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace {

// Keeps the reads of the plain queries from being optimised away.
volatile long long sink = 0;

}  // namespace

// Walks the common prefix of the two id lists, so i stops at the first mismatch or at the shorter
// length. Example: a = {1,2,3} and b = {1,2} give n = 2 and i = 2, so the text reads "3 and 2
// rows, first difference at row 2: id 3 against (end)". Equal tallies run i to both ends and show
// "(end)" twice.
QString first_difference(const Tally& a, const Tally& b)
{
    const size_t n = std::min(a.ids.size(), b.ids.size());
    size_t i = 0;
    while (i < n && a.ids[i] == b.ids[i])
        ++i;
    auto at = [i](const Tally& t) {
        return i < t.ids.size() ? QString::number(t.ids[i]) : QString("(end)");
    };
    return QString("%1 and %2 rows, first difference at row %3: id %4 against %5")
        .arg(a.rows())
        .arg(b.rows())
        .arg(i)
        .arg(at(a), at(b));
}

namespace {

// Process-wide and read by now_ms on every call; switch it only between measurements, because a
// change inside one elapsed_ms would subtract readings taken on different clocks.
Clock clock_in_use = Clock::Wall;

// Only differences of these readings mean anything: the steady clock's epoch is arbitrary, and the
// thread CPU clock counts only the calling thread, so work handed to other threads is not
// included.
double now_ms()
{
    if (clock_in_use == Clock::Wall)
        return std::chrono::duration<double, std::milli>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Example: tv_sec 2 and tv_nsec 500000 give 2000.5 ms.
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

}  // namespace

void use_clock(Clock clock)
{
    clock_in_use = clock;
}

Clock clock_used()
{
    return clock_in_use;
}

double elapsed_ms(const std::function<void()>& work)
{
    // Both readings come from now_ms, so the result is in whichever clock was in use when the call
    // began.
    const double start = now_ms();
    work();
    return now_ms() - start;
}

// Takes the vector by value so that sorting leaves the caller's order alone; empty input gives 0.
// Example: {5,1,3,2} sorts to {1,2,3,5}, n = 4 is even, so (2+3)/2 = 2.5; {4,1,3} gives 3.
double median(std::vector<double> times)
{
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 ? times.at(n / 2) : (times.at(n / 2 - 1) + times.at(n / 2)) / 2;
}

// Each call is timed by elapsed_ms, that is, on the clock in use; runs of zero or less leave times
// empty, so the result is 0.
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
    // SQLite parameters are numbered from 1, so params[0] binds ?1.
    for (size_t i = 0; i < params.size(); ++i)
        params[i].bind(statement, static_cast<int>(i) + 1);
    Tally tally;
    long long read = 0;
    while (statement.executeStep()) {
        // Column 0 must hold the record id; the tally keeps ids in the order the rows come.
        tally.add(statement.getColumn(0).getInt64());
        const int columns = statement.getColumnCount();
        for (int i = 1; i < columns; ++i) {
            const SQLite::Column column = statement.getColumn(i);
            // Every further column is actually read: texts are decoded into QString and their
            // lengths summed, other values read as 64-bit integers, so that the cost matches a
            // real load.
            if (column.getType() == SQLITE_TEXT)
                read += DB::from_utf8(static_cast<const char*>(column.getBlob()), column.getBytes())
                            .size();
            else
                read += column.getInt64();
        }
    }
    // Storing into the volatile sink keeps the compiler from dropping the reads above.
    sink = sink + read;
    return tally;
}

// ---------------------------------------------------------------------------

namespace Usage_Counter {

namespace {

// Gates both counts; the trace stays attached while it is false and simply adds nothing.
bool counting = false;
Usage usage;

// Trace callback for SQLITE_TRACE_STMT, fired as a statement starts running; SQLite requires 0
// back.
int on_statement(unsigned, void*, void*, void*)
{
    if (counting)
        ++usage.statements;
    return 0;
}

// SQLite calls this for every connection it opens, the modules' own included;
// a connection kept from before the count still reports its statements.
int on_open(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    if (counting)
        ++usage.connections;
    // The trace is attached whether or not counting is on, which is why connections opened earlier
    // still have their statements counted after start().
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, on_statement, nullptr);
    return SQLITE_OK;
}

}  // namespace

void install()
{
    // An auto-extension runs only for connections opened after it is registered, hence install()
    // comes first.
    sqlite3_auto_extension(reinterpret_cast<void (*)(void)>(on_open));
}

void start()
{
    // Resets both counts, so each start() to stop() span is measured on its own.
    usage = Usage();
    counting = true;
}

Usage stop()
{
    counting = false;
    // Returns a copy; later counting does not change it.
    return usage;
}

}  // namespace Usage_Counter

// ---------------------------------------------------------------------------

namespace Sync_Counter {

namespace {

// Never reset: callers read syncs() before and after and take the difference.
long long count = 0;
sqlite3_vfs counting_vfs;
sqlite3_vfs* real_vfs = nullptr;
// One table per io_methods version, so that SQLite is offered no more methods than the real file
// supplies.
sqlite3_io_methods methods_v1, methods_v2, methods_v3;

// The real file lies right behind the counting one.
struct Counting_File {
    // base must stay the first member so that the sqlite3_file pointer SQLite hands out is also a
    // Counting_File pointer.
    sqlite3_file base;
    // Points just past this struct, into the extra szOsFile space that install() reserves for the
    // real file.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* real_of(sqlite3_file* file)
{
    return reinterpret_cast<Counting_File*>(file)->real();
}

int x_close(sqlite3_file* f)
{
    return real_of(f)->pMethods->xClose(real_of(f));
}
int x_read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return real_of(f)->pMethods->xRead(real_of(f), buffer, amount, offset);
}
int x_write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    return real_of(f)->pMethods->xWrite(real_of(f), buffer, amount, offset);
}
int x_truncate(sqlite3_file* f, sqlite3_int64 size)
{
    return real_of(f)->pMethods->xTruncate(real_of(f), size);
}
int x_sync(sqlite3_file* f, int flags)
{
    // Counted before forwarding, so syncs that fail are counted too.
    ++count;
    return real_of(f)->pMethods->xSync(real_of(f), flags);
}
int x_file_size(sqlite3_file* f, sqlite3_int64* size)
{
    return real_of(f)->pMethods->xFileSize(real_of(f), size);
}
int x_lock(sqlite3_file* f, int level)
{
    return real_of(f)->pMethods->xLock(real_of(f), level);
}
int x_unlock(sqlite3_file* f, int level)
{
    return real_of(f)->pMethods->xUnlock(real_of(f), level);
}
int x_check_reserved_lock(sqlite3_file* f, int* out)
{
    return real_of(f)->pMethods->xCheckReservedLock(real_of(f), out);
}
int x_file_control(sqlite3_file* f, int op, void* arg)
{
    return real_of(f)->pMethods->xFileControl(real_of(f), op, arg);
}
int x_sector_size(sqlite3_file* f)
{
    return real_of(f)->pMethods->xSectorSize(real_of(f));
}
int x_device_characteristics(sqlite3_file* f)
{
    return real_of(f)->pMethods->xDeviceCharacteristics(real_of(f));
}
int x_shm_map(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return real_of(f)->pMethods->xShmMap(real_of(f), region, size, extend, out);
}
int x_shm_lock(sqlite3_file* f, int offset, int n, int flags)
{
    return real_of(f)->pMethods->xShmLock(real_of(f), offset, n, flags);
}
void x_shm_barrier(sqlite3_file* f)
{
    real_of(f)->pMethods->xShmBarrier(real_of(f));
}
int x_shm_unmap(sqlite3_file* f, int delete_flag)
{
    return real_of(f)->pMethods->xShmUnmap(real_of(f), delete_flag);
}
int x_fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out)
{
    return real_of(f)->pMethods->xFetch(real_of(f), offset, amount, out);
}
int x_unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page)
{
    return real_of(f)->pMethods->xUnfetch(real_of(f), offset, page);
}

int x_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags)
{
    // The real file is opened into the trailing space of the same block that SQLite allocated.
    sqlite3_file* real = reinterpret_cast<Counting_File*>(file)->real();
    const int rc = real_vfs->xOpen(real_vfs, name, real, flags, out_flags);
    // A failed open leaves the real pMethods null; the wrapper is nulled too, so SQLite does not
    // call xClose through it.
    if (!real->pMethods) {
        file->pMethods = nullptr;
        return rc;
    }
    const int version = real->pMethods->iVersion;
    // Example: a real file of version 2 gets methods_v2, with the shared-memory calls but no fetch
    // calls.
    file->pMethods = version >= 3 ? &methods_v3 : version == 2 ? &methods_v2 : &methods_v1;
    return rc;
}

}  // namespace

void install()
{
    // A null name yields the current default VFS; it is copied whole, so every call other than
    // opening stays the real VFS's.
    real_vfs = sqlite3_vfs_find(nullptr);
    counting_vfs = *real_vfs;
    counting_vfs.zName = "vexmora_counting";
    // The block SQLite allocates per file holds the Counting_File first and then the real file's
    // own structure.
    counting_vfs.szOsFile = static_cast<int>(sizeof(Counting_File)) + real_vfs->szOsFile;
    counting_vfs.xOpen = x_open;
    // Version 1 has no shared-memory or fetch entries, hence the nulls.
    methods_v1 = sqlite3_io_methods{1,
                                    x_close,
                                    x_read,
                                    x_write,
                                    x_truncate,
                                    x_sync,
                                    x_file_size,
                                    x_lock,
                                    x_unlock,
                                    x_check_reserved_lock,
                                    x_file_control,
                                    x_sector_size,
                                    x_device_characteristics,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr};
    // Each higher version copies the one below and fills in its extra entries.
    methods_v2 = methods_v1;
    methods_v2.iVersion = 2;
    methods_v2.xShmMap = x_shm_map;
    methods_v2.xShmLock = x_shm_lock;
    methods_v2.xShmBarrier = x_shm_barrier;
    methods_v2.xShmUnmap = x_shm_unmap;
    methods_v3 = methods_v2;
    methods_v3.iVersion = 3;
    methods_v3.xFetch = x_fetch;
    methods_v3.xUnfetch = x_unfetch;
    // The second argument makes the counting VFS the default, so connections that name no VFS use
    // it.
    sqlite3_vfs_register(&counting_vfs, 1);
}

// Cumulative since install(), across every connection.
long long syncs()
{
    return count;
}

}  // namespace Sync_Counter

namespace {

// A "Name:   1234 kB" line of /proc/self/status, -1 where there is none.
long status_kib(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    // -1 when the file cannot be read, for example on a platform without /proc.
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon is part of the key, so "VmRSS" cannot match a longer name that begins the same
    // way. Example: "VmHWM:\t  51200 kB" gives "51200 kB" after the key is removed and trimmed,
    // and 51200 once split.
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray& row : status.readAll().split('\n'))
        if (row.startsWith(key))
            return row.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

}  // namespace

long peak_rss_kib()
{
    // VmHWM is the process's own: getrusage's maximum is carried over an
    // exec, so a child started from a large process would report the
    // parent's peak.
    const long hwm = status_kib("VmHWM");
    // getrusage is used only where /proc gives no VmHWM.
    if (hwm >= 0)
        return hwm;
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long rss_kib()
{
    return status_kib("VmRSS");
}

// ---------------------------------------------------------------------------

namespace {

// Counted one by one by table_rows; a name missing from the file makes preparing its count throw.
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
    // Opened read-only, so counting cannot alter the file.
    SQLite::Database connection(file.toStdString(), SQLite::OPEN_READONLY);
    Table_Rows rows;
    for (const char* table : TABLES) {
        // Table names cannot be bound; these are the schema's own.
        SQLite::Statement count(connection, std::string("SELECT count(*) FROM ") + table);
        count.executeStep();
        // Keyed by table name, so the map lists the tables in name order rather than in this
        // array's order.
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
    // QFile::copy will not overwrite an existing file, hence the removal first; either failure
    // throws runtime_error.
    if (QFile::exists(to) && !QFile::remove(to))
        throw std::runtime_error("cannot remove " + to.toStdString());
    if (!QFile::copy(from, to))
        throw std::runtime_error("cannot copy " + from.toStdString() + " to " + to.toStdString());
}

QProcessEnvironment child_environment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An offscreen platform only when none is set, so a platform the caller chose explicitly is
    // kept.
    if (!env.contains("QT_QPA_PLATFORM"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}
