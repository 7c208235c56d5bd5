#pragma once

#include <QString>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

// The database layer: one small RAII layer over SQLiteCpp, and the schema
// start-up.
//
// Contract of every table function: it opens a DB::Scope and runs its
// statements through it. A Scope joins the scope that is already open (a
// savepoint on the same connection) or, when none is, begins a transaction on
// the thread's connection to Constant::DB_FILE, kept between calls for as long
// as the path names the same file. Only the outermost scope commits; a failure
// anywhere rolls the whole operation back and reaches the caller as DB::Error.
// GUI thread only.
namespace DB {

// How long every connection waits for another program's lock before a
// statement fails with "database is locked".
inline constexpr int BUSY_TIMEOUT_MS = 5000;

// The start-up's last line when it has no usable database.
inline constexpr const char* NO_CONNECTION = "Error! cannot create the database connection.";

// Every database failure, with the library's own text.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One bound statement parameter. NULL stays apart from 0 and '': an empty
// QString binds the empty text, only nullptr or an empty optional binds NULL.
class Param {
public:
    Param(std::nullptr_t) : value_(nullptr) {}
    Param(int v) : value_(static_cast<long long>(v)) {}
    Param(long long v) : value_(v) {}
    Param(bool v) : value_(static_cast<long long>(v ? 1 : 0)) {}
    Param(double v) : value_(v) {}
    Param(const QString& v) : value_(v) {}
    Param(const char* v) : value_(QString::fromUtf8(v)) {}
    Param(const std::optional<int>& v);
    Param(const std::optional<QString>& v);

    void bind(SQLite::Statement& statement, int index) const;

private:
    std::variant<std::nullptr_t, long long, double, QString> value_;
};
using Params = std::vector<Param>;

// Row ids bound as one parameter (a JSON array), so that one statement reads
// the rows of many records: "WHERE x.id_owner IN " + DB::ID_LIST.
extern const char* const ID_LIST;
Param id_list(const std::vector<int>& ids);

// Hands rows read for many records to their records by id. A record that
// comes twice in the list gets the rows twice.
template <class Record>
class Owners {
public:
    template <class IdOf>
    Owners(std::vector<Record>& records, IdOf id_of) : records_(records)
    {
        for (size_t i = 0; i < records.size(); ++i) {
            const int id = id_of(records[i]);
            std::vector<size_t>& at = positions_[id];
            if (at.empty())
                ids_.push_back(id);
            at.push_back(i);
        }
    }

    // The ids, each once, as one parameter for ID_LIST.
    Param id_list() const { return DB::id_list(ids_); }
    bool empty() const { return ids_.empty(); }

    template <class Add>
    void each(int id, Add add)
    {
        const auto found = positions_.find(id);
        if (found == positions_.end())
            return;
        for (size_t i : found->second)
            add(records_[i]);
    }

private:
    std::vector<Record>& records_;
    std::unordered_map<int, std::vector<size_t>> positions_;
    std::vector<int> ids_;
};

// UTF-8 to text, keeping a leading U+FEFF that QString::fromUtf8 would drop.
QString from_utf8(const char* data, int size);

// Typed reads of the current row of a statement, by column position.
class Row {
public:
    explicit Row(SQLite::Statement& statement) : statement_(statement) {}
    bool is_null(int column) const;
    int integer(int column) const;   // NULL reads as 0
    QString text(int column) const;  // NULL reads as ""
    std::optional<int> opt_int(int column) const;
    std::optional<QString> opt_text(int column) const;

private:
    SQLite::Statement& statement_;
};

// A prepared statement of the kept connection lent to one caller, its
// parameters bound. When the caller is done it is reset and its bindings
// cleared, so no statement stays open between calls; a statement already lent
// (a read inside a read of the same text) is prepared anew for the borrower.
class StatementLease {
public:
    StatementLease(SQLite::Statement& cached, bool& lent);
    explicit StatementLease(std::unique_ptr<SQLite::Statement> own);
    StatementLease(StatementLease&& other) noexcept;
    ~StatementLease();
    StatementLease(const StatementLease&) = delete;
    StatementLease& operator=(const StatementLease&) = delete;

    SQLite::Statement& operator*() const { return *statement_; }
    SQLite::Statement* operator->() const { return statement_; }

private:
    std::unique_ptr<SQLite::Statement> own_;
    SQLite::Statement* statement_;
    bool* lent_ = nullptr;
};

class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // Ends this scope's work: the outermost commits, a nested one releases
    // its savepoint into the enclosing transaction.
    void commit();

    // Runs a statement; returns the number of rows it changed.
    int exec(const std::string& sql, const Params& params = {});
    // Runs an insert; returns the new row id.
    int insert(const std::string& sql, const Params& params = {});
    // Runs a query and calls each(const Row&) once per row, in result order.
    template <class Each>
    void select(const std::string& sql, const Params& params, Each each);
    // First column of the first row, or no value when there is no row.
    std::optional<int> scalar_int(const std::string& sql, const Params& params = {});

    SQLite::Database& connection();

    // True while some scope is open (a table function would join it).
    static bool is_open();

private:
    StatementLease prepare(const std::string& sql, const Params& params);

    int depth_ = 0;
    bool done_ = false;
};

// A scope around a page load or a report, so that its many short reads share
// one transaction instead of taking the file's lock once each. It never undoes
// anything: whatever the work inside it completed (a handler set off by a
// refill may write) is committed when it ends, also when an error ends it
// early, just as that work's own scopes would have committed it. When the
// database cannot be opened it stands aside and the reads inside report that.
class LoadScope {
public:
    LoadScope();
    ~LoadScope();
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

private:
    std::optional<Scope> scope_;
};

// Runs a write whose caller tells the analyst of a failure itself: a database
// failure is printed as one line and gives no value, instead of reaching the
// caller's caller.
template <class Write>
auto none_on_error(Write write) -> std::optional<decltype(write())>;

// Opens a connection to Constant::DB_FILE and checks that it is an SQLite
// database. On failure it prints the library's text and returns nothing.
std::unique_ptr<SQLite::Database> create_connection();

// Schema start-up: creates the missing tables, adds missing columns and writes
// the reference rows again. Every failing step prints one line and the next
// step runs. Returns false, having created nothing, when the file cannot be
// opened (no Database folder, not an SQLite file): the library's text and
// NO_CONNECTION are printed then. Runs whatever the file holds: the file's
// check (DB_Check.h) comes first.
bool create_all_tables();

// Start-up steps, each on the given connection; a failure is printed.
void create_table(SQLite::Database& connection, const std::string& sql);
void alter_table(SQLite::Database& connection, const std::string& sql);

// One step of the schema start-up. The steps in their order are the schema:
// the start-up runs them, and the check of an existing file reads from them
// which columns each table must have and which columns older tables lack.
struct StartUpStep {
    enum class Kind { Create, Add_Column, Seed };
    Kind kind;
    std::string sql;                            // Create: CREATE TABLE; Add_Column: ALTER TABLE
    void (*seed)(SQLite::Database&) = nullptr;  // Seed: writes the reference rows
};
const std::vector<StartUpStep>& start_up_steps();

// The indexes the start-up creates after the tables, if they are missing.
const std::vector<std::string>& index_statements();

// Seeding: one insert-or-replace per row, each in a savepoint of its own (a
// transaction of its own when none is open). A failure is printed, undoes that
// row alone and gives no value.
std::optional<int> insert_to_db(SQLite::Database& connection, const std::string& sql,
                                const Params& values);
void insert_things(SQLite::Database& connection);
void insert_actions(SQLite::Database& connection);

// Creation statements of the tables this module owns.
std::string table_things();
std::string create_table_variables();
std::string create_table_variables_values();

// ---------------------------------------------------------------------------

void print_error(const Error& e);

template <class Write>
auto none_on_error(Write write) -> std::optional<decltype(write())>
{
    try {
        return write();
    } catch (const Error& e) {
        print_error(e);
        return std::nullopt;
    }
}

template <class Each>
void Scope::select(const std::string& sql, const Params& params, Each each)
{
    try {
        auto statement = prepare(sql, params);
        Row row(*statement);
        while (statement->executeStep())
            each(static_cast<const Row&>(row));
    } catch (const SQLite::Exception& e) {
        throw Error(e.what());
    }
}

}  // namespace DB
