#pragma once

#include <QString>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// The database layer: one small RAII layer over SQLiteCpp, and the schema
// start-up.
//
// Contract of every table function: it opens a DB::Scope and runs its
// statements through it. A Scope joins the scope that is already open (a
// savepoint on the same connection) or, when none is, opens its own connection
// to Constant::DB_FILE and a transaction. Only the outermost scope commits; a
// failure anywhere rolls the whole operation back and reaches the caller as
// DB::Error. GUI thread only.
namespace DB {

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

// UTF-8 to text, keeping a leading U+FEFF that QString::fromUtf8 would drop.
QString from_utf8(const char* data, int size);

// Typed reads of the current row of a statement, by column position.
class Row {
public:
    explicit Row(SQLite::Statement& statement) : statement_(statement) {}
    bool is_null(int column) const;
    int integer(int column) const;      // NULL reads as 0
    long long int64(int column) const;  // NULL reads as 0
    QString text(int column) const;     // NULL reads as ""
    std::optional<int> opt_int(int column) const;
    std::optional<QString> opt_text(int column) const;

private:
    SQLite::Statement& statement_;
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
    std::unique_ptr<SQLite::Statement> prepare(const std::string& sql, const Params& params);

    int depth_ = 0;
    bool done_ = false;
};

// Opens a connection to Constant::DB_FILE and checks that it is an SQLite
// database. On failure it prints the library's text and returns nothing.
std::unique_ptr<SQLite::Database> create_connection();

// Schema start-up: creates the missing tables, adds missing columns and writes
// the reference rows again. Every failing step prints one line and the next
// step runs. Returns false, having created nothing, when there is no usable
// database file (no Database folder, not an SQLite file).
bool create_all_tables();

// Start-up steps, each on the given connection; a failure is printed.
void create_table(SQLite::Database& connection, const std::string& sql);
void alter_table(SQLite::Database& connection, const std::string& sql);

// Seeding: one insert-or-replace per row, each in its own transaction. A
// failure is printed and gives no value.
std::optional<int> insert_to_db(SQLite::Database& connection, const std::string& sql,
                                const Params& values);
void insert_things(SQLite::Database& connection);
void insert_actions(SQLite::Database& connection);

// Creation statements of the tables this module owns.
std::string table_things();
std::string create_table_variables();
std::string create_table_variables_values();

// ---------------------------------------------------------------------------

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
