/*
 * Wraps SQLite, through SQLiteCpp, for the table modules and builds the schema at start-up. Table
 * code opens a Scope. The outermost Scope takes the thread's kept connection and begins a
 * transaction, and a nested Scope sets a savepoint. prepare, exec, insert and scalar_int lease
 * cached statements from that connection and bind Params from index 1; the statement returns to
 * the cache when the lease ends. A Scope left uncommitted rolls back when destroyed.
 * create_all_tables instead opens its own connection and runs every StartUpStep and index in one
 * transaction, printing failures rather than throwing.
 */
#include "Database/DB.h"

#include "Constant.h"
#include "Base/Stdout.h"

#include "Database/business/DB_Bus_Requirement.h"
#include "Database/performance/DB_Bus_Pef_Requirement.h"
#include "Database/performance/DB_Pef_Performance_Resource.h"
#include "Database/performance/DB_Pef_Res_Requirement.h"
#include "Database/performance/DB_Saf_Pef_Requirement.h"
#include "Database/performance/DB_Sec_Pef_Requirement.h"
#include "Database/safety/DB_Actions.h"
#include "Database/safety/DB_Actions_Components.h"
#include "Database/safety/DB_Assumptions.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/DB_Goals.h"
#include "Database/safety/DB_Hazards.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/safety/DB_Losses.h"
#include "Database/safety/DB_Project_Files.h"
#include "Database/safety/DB_Projects.h"
#include "Database/safety/DB_Responsibility.h"
#include "Database/safety/DB_Saf_Priority.h"
#include "Database/safety/DB_Safety_Constraints.h"
#include "Database/safety/DB_UCA.h"
#include "Database/security/DB_Sec_Stride.h"
#include "Database/security/DB_Sec_Stride_DFD.h"
#include "Database/security/DB_Sec_Stride_Priority.h"
#include "Database/security/DB_Sec_Stride_Requirement.h"
#include "Database/security/DB_Sec_Stride_Requirement_Import.h"

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace DB {

// ---------------------------------------------------------------------------
// Parameters and rows

Param::Param(const std::optional<int>& v)
{
    // Widens to long long so every integer binds as 64-bit; nullopt becomes nullptr, which bind
    // turns into SQL NULL.
    if (v)
        value_ = static_cast<long long>(*v);
    else
        value_ = nullptr;
}

Param::Param(const std::optional<QString>& v)
{
    if (v)
        value_ = *v;
    else
        value_ = nullptr;
}

// Dispatches on the held alternative: nullptr binds NULL through the value-less bind, and a
// QString is bound as its UTF-8 std::string.
void Param::bind(SQLite::Statement& statement, int index) const
{
    if (std::holds_alternative<std::nullptr_t>(value_))
        statement.bind(index);
    else if (const auto* i = std::get_if<long long>(&value_))
        statement.bind(index, static_cast<int64_t>(*i));
    else if (const auto* d = std::get_if<double>(&value_))
        statement.bind(index, *d);
    else
        statement.bind(index, std::get<QString>(value_).toStdString());
}

// Lets one prepared text serve any number of ids: "id IN " + ID_LIST with id_list({3, 7}) binds
// the single text "[3,7]", and json_each yields 3 and 7; an empty vector binds "[]" and matches
// nothing.
const char* const ID_LIST = "(SELECT value FROM json_each(?))";

Param id_list(const std::vector<int>& ids)
{
    // Builds a JSON array of decimals with commas only between items, e.g. {3, 7} gives "[3,7]"
    // and {5} gives "[5]".
    QString text = QStringLiteral("[");
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i)
            text += QLatin1Char(',');
        text += QString::number(ids[i]);
    }
    return Param(text + QLatin1Char(']'));
}

bool Row::is_null(int column) const
{
    return statement_.getColumn(column).isNull();
}

int Row::integer(int column) const
{
    // A NULL column reads as 0 here; opt_int tells the two apart.
    return statement_.getColumn(column).getInt();
}

QString from_utf8(const char* data, int size)
{
    QString text = QString::fromUtf8(data, size);
    // fromUtf8 drops a leading byte-order mark; a stored text keeps every character.
    if (size >= 3 && static_cast<unsigned char>(data[0]) == 0xEF &&
        static_cast<unsigned char>(data[1]) == 0xBB && static_cast<unsigned char>(data[2]) == 0xBF)
        text.prepend(QChar(0xFEFF));
    return text;
}

QString Row::text(int column) const
{
    // Reads the raw bytes and their count instead of a NUL-terminated text, so an embedded zero
    // byte keeps the full length; a null pointer, as for a NULL column, gives an empty but
    // non-null QString.
    const SQLite::Column c = statement_.getColumn(column);
    const char* data = static_cast<const char*>(c.getBlob());
    return data ? from_utf8(data, c.getBytes()) : QString(QLatin1String(""));
}

std::optional<int> Row::opt_int(int column) const
{
    if (is_null(column))
        return std::nullopt;
    return integer(column);
}

std::optional<QString> Row::opt_text(int column) const
{
    if (is_null(column))
        return std::nullopt;
    return text(column);
}

// ---------------------------------------------------------------------------
// Connections and scopes

namespace {

std::unique_ptr<SQLite::Database> open_connection(const std::string& file)
{
    try {
        // OPEN_CREATE makes a missing file; the busy timeout lets a locked database be retried for
        // BUSY_TIMEOUT_MS before the call fails, and any SQLiteCpp error leaves as DB::Error.
        auto connection =
            std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        connection->setBusyTimeout(BUSY_TIMEOUT_MS);
        return connection;
    } catch (const SQLite::Exception& e) {
        throw Error(e.what());
    }
}

// DB_FILE is relative to the working directory, which tests and the analyst's
// shell can change between calls.
std::string absolute_database_path()
{
    // An absolute DB_FILE is used as it is. Otherwise getcwd is retried with a buffer doubled from
    // 4096 to 8192 and so on while it reports ERANGE; any other failure falls back to the relative
    // path.
    const std::string file = Constant::DB_FILE;
    if (!file.empty() && file.front() == '/')
        return file;
    std::vector<char> buffer(4096);
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            return file;
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data()) + "/" + file;
}

// What the kept connection was opened on. A file replaced (new inode), moved
// away, or given other permissions gets a connection of its own, as it would
// have had when every call opened one.
struct FileKey {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;

    bool operator==(const FileKey& other) const
    {
        // The path is compared too, so the same database reached from another working directory
        // gets a fresh connection.
        return device == other.device && inode == other.inode && mode == other.mode &&
               path == other.path;
    }
};

std::optional<FileKey> key_of(const std::string& path)
{
    // nullopt when stat fails, for example before the file exists; kept_connection then never
    // reuses the connection.
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileKey{path, status.st_dev, status.st_ino, status.st_mode};
}

// One connection per thread, kept between table functions: opening one costs
// more than most reads (the schema is parsed again). No statement outlives the
// call that runs it and every outermost scope is its own transaction, so what
// other connections see is unchanged.
struct CachedStatement {
    std::unique_ptr<SQLite::Statement> statement;
    // True while a StatementLease holds this statement; lease() then prepares an uncached copy, so
    // a nested read of the same SQL never shares its cursor or bindings.
    bool lent = false;
};

// Preparing a statement with several joins costs more than running it on the
// indexes, so the kept connection keeps its statements too.
const size_t CACHED_STATEMENTS = 256;

struct OpenScope {
    // Statements first: they are finalised before their connection closes.
    std::unique_ptr<SQLite::Database> connection;
    std::unordered_map<std::string, CachedStatement> statements;
    std::optional<FileKey> key;
    // Number of Scopes open on this thread; 0 means no transaction is open on the kept connection.
    int depth = 0;

    void drop_connection()
    {
        // Statements are cleared before the connection they were prepared on, and clearing key
        // makes the next kept_connection open anew.
        statements.clear();
        connection.reset();
        key.reset();
    }

    ~OpenScope() { statements.clear(); }
};

OpenScope& open_scope()
{
    // thread_local, so each thread has its own connection, statement cache and depth, and Scopes
    // on different threads never share a transaction.
    thread_local OpenScope state;
    return state;
}

SQLite::Database& kept_connection(OpenScope& state)
{
    const std::string path = absolute_database_path();
    std::optional<FileKey> key = key_of(path);
    // Reuses the connection only when it exists, the file can be stat'ed now, and the key matches
    // the one taken when it was opened.
    if (state.connection && key && state.key == key)
        return *state.connection;
    state.drop_connection();
    state.connection = open_connection(path);
    // Opening created the file when it was missing.
    state.key = key_of(path);
    return *state.connection;
}

// Needs state.connection, so it is only called inside a Scope. A cached, idle statement is lent; a
// cached but lent one is copied into a lease that owns it; a miss prepares and caches a new one.
StatementLease lease(OpenScope& state, const std::string& sql)
{
    const auto found = state.statements.find(sql);
    if (found != state.statements.end())
        return found->second.lent
                   ? StatementLease(std::make_unique<SQLite::Statement>(*state.connection, sql))
                   : StatementLease(*found->second.statement, found->second.lent);
    // When the cache is full, every idle statement is dropped at once; lent ones stay because a
    // live lease points at them and at their flag.
    if (state.statements.size() >= CACHED_STATEMENTS)
        for (auto it = state.statements.begin(); it != state.statements.end();)
            it = it->second.lent ? std::next(it) : state.statements.erase(it);
    auto statement = std::make_unique<SQLite::Statement>(*state.connection, sql);
    // References into an unordered_map survive later inserts, so the lease's pointer to
    // cached.lent stays valid until this entry is erased, and only idle entries are erased.
    CachedStatement& cached = state.statements[sql];
    cached.statement = std::move(statement);
    return StatementLease(*cached.statement, cached.lent);
}

// Transaction control on the kept connection, prepared once like the rest.
void run(OpenScope& state, const std::string& sql)
{
    lease(state, sql)->exec();
}

std::string savepoint_name(int depth)
{
    // A Scope opened at depth d names its savepoint with d and stores depth_ = d + 1, so its
    // commit and rollback use depth_ - 1: the second Scope sets "vexmora_scope_1" and releases the
    // same name.
    return "vexmora_scope_" + std::to_string(depth);
}

}  // namespace

void print_error(const Error& e)
{
    Stdout::print_line(QString::fromUtf8(e.what()));
}

std::unique_ptr<SQLite::Database> create_connection()
{
    try {
        // Uses the relative DB_FILE and its own connection, apart from the kept one.
        auto connection = open_connection(Constant::DB_FILE);
        // Opening is lazy: reading the header tells a database from garbage.
        connection->exec("PRAGMA schema_version");
        return connection;
    } catch (const SQLite::Exception& e) {
        Stdout::print_line(QString::fromUtf8(e.what()));
        return nullptr;
    } catch (const Error& e) {
        Stdout::print_line(QString::fromUtf8(e.what()));
        return nullptr;
    }
}

Scope::Scope()
{
    OpenScope& state = open_scope();
    try {
        if (state.depth == 0) {
            // Only the outermost Scope checks the file, so a nested Scope never switches
            // connection in the middle of a transaction.
            kept_connection(state);
            run(state, "BEGIN");
        } else {
            run(state, "SAVEPOINT " + savepoint_name(state.depth));
        }
    } catch (const SQLite::Exception& e) {
        throw Error(e.what());
    }
    // Incremented only after BEGIN or SAVEPOINT succeeded; a constructor that throws leaves depth
    // as it was, and no destructor runs for it.
    depth_ = ++state.depth;
}

Scope::~Scope()
{
    OpenScope& state = open_scope();
    if (!done_) {
        try {
            // The outermost Scope rolls back the whole transaction; a nested one undoes its work
            // with ROLLBACK TO, which keeps the savepoint, so RELEASE is still needed to remove
            // it.
            if (depth_ == 1) {
                run(state, "ROLLBACK");
            } else {
                const std::string name = savepoint_name(depth_ - 1);
                run(state, "ROLLBACK TO " + name);
                run(state, "RELEASE " + name);
            }
        } catch (const SQLite::Exception&) {
            // The transaction is gone already (SQLite rolls back on some errors).
        }
    }
    // Decremented even when the rollback failed, so the next outermost Scope begins a fresh
    // transaction.
    --state.depth;
    // A connection still inside a transaction (a rollback that failed) would
    // hold its locks into the next call: it is not kept.
    if (state.depth == 0 && state.connection &&
        !sqlite3_get_autocommit(state.connection->getHandle()))
        state.drop_connection();
}

void Scope::commit()
{
    // A second commit does nothing. A failed commit throws and leaves done_ false, so the
    // destructor then rolls back.
    if (done_)
        return;
    try {
        if (depth_ == 1)
            run(open_scope(), "COMMIT");
        else
            run(open_scope(), "RELEASE " + savepoint_name(depth_ - 1));
    } catch (const SQLite::Exception& e) {
        throw Error(e.what());
    }
    done_ = true;
}

SQLite::Database& Scope::connection()
{
    // Dereferences without a check; valid only while a Scope is open on this thread.
    return *open_scope().connection;
}

bool Scope::is_open()
{
    return open_scope().depth > 0;
}

StatementLease::StatementLease(SQLite::Statement& cached, bool& lent)
    : statement_(&cached), lent_(&lent)
{
    // Marks the cached statement as taken until this lease is destroyed.
    lent = true;
}

StatementLease::StatementLease(std::unique_ptr<SQLite::Statement> own)
    : own_(std::move(own)), statement_(own_.get())
{
}

StatementLease::~StatementLease()
{
    // Owned statements and moved-from leases have no flag; an owned one dies with own_.
    if (!lent_)
        return;
    try {
        // Reset and cleared bindings let the next borrower start from the first row with no values
        // left from this use.
        statement_->reset();
    } catch (const SQLite::Exception&) {
        // reset() repeats the error of the last step; the statement is reset all the same.
    }
    statement_->clearBindings();
    *lent_ = false;
}

StatementLease::StatementLease(StatementLease&& other) noexcept
    : own_(std::move(other.own_)), statement_(other.statement_), lent_(other.lent_)
{
    other.lent_ = nullptr;
}

StatementLease Scope::prepare(const std::string& sql, const Params& params)
{
    StatementLease statement = lease(open_scope(), sql);
    // Params are positional: params[0] binds to ?1, params[1] to ?2.
    for (size_t i = 0; i < params.size(); ++i)
        params[i].bind(*statement, static_cast<int>(i) + 1);
    return statement;
}

int Scope::exec(const std::string& sql, const Params& params)
{
    try {
        auto statement = prepare(sql, params);
        statement->exec();
        // Rows changed by this statement on the kept connection, read before the lease is
        // released.
        return connection().getChanges();
    } catch (const SQLite::Exception& e) {
        throw Error(e.what());
    }
}

int Scope::insert(const std::string& sql, const Params& params)
{
    exec(sql, params);
    // The rowid of the last insert on this connection, narrowed to int.
    return static_cast<int>(connection().getLastInsertRowid());
}

std::optional<int> Scope::scalar_int(const std::string& sql, const Params& params)
{
    std::optional<int> result;
    // Only the first row's first column is kept; no rows gives nullopt, and a NULL first value
    // gives 0.
    select(sql, params, [&](const Row& row) {
        if (!result)
            result = row.integer(0);
    });
    return result;
}

LoadScope::LoadScope()
{
    try {
        // A failed open leaves scope_ empty, and the destructor then does nothing.
        scope_.emplace();
    } catch (const Error&) {
        // The first read inside fails with the same text.
    }
}

LoadScope::~LoadScope()
{
    // SQLite itself may have ended the transaction on a failure inside.
    const OpenScope& state = open_scope();
    // Commits rather than rolls back. It skips when nothing was opened or when no transaction is
    // left, and it prints instead of throwing because it runs in a destructor.
    if (!scope_ || !state.connection || sqlite3_get_autocommit(state.connection->getHandle()))
        return;
    try {
        scope_->commit();
    } catch (const Error& e) {
        Stdout::print_line(QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------------------
// Schema start-up

void create_table(SQLite::Database& connection, const std::string& sql)
{
    // Prints and goes on, so a start-up step that fails, such as adding a column that already
    // exists, does not stop the steps after it.
    try {
        connection.exec(sql);
    } catch (const SQLite::Exception& e) {
        Stdout::print_line(QString::fromUtf8(e.what()));
    }
}

void alter_table(SQLite::Database& connection, const std::string& sql)
{
    // Same print-and-continue handling, which lets every Add_Column step run on each start-up.
    create_table(connection, sql);
}

std::optional<int> insert_to_db(SQLite::Database& connection, const std::string& sql,
                                const Params& values)
{
    // A savepoint: inside the start-up's transaction a failing row is undone
    // alone; with no transaction open it commits like a transaction of its own.
    try {
        // Without an open transaction, SAVEPOINT starts one and the RELEASE below commits it.
        connection.exec("SAVEPOINT reference_row");
    } catch (const SQLite::Exception& e) {
        Stdout::print_line(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    try {
        SQLite::Statement statement(connection, sql);
        for (size_t i = 0; i < values.size(); ++i)
            values[i].bind(statement, static_cast<int>(i) + 1);
        statement.exec();
        // Read before RELEASE, while the insert is still the connection's last.
        const int id = static_cast<int>(connection.getLastInsertRowid());
        connection.exec("RELEASE reference_row");
        return id;
    } catch (const SQLite::Exception& e) {
        Stdout::print_line(QString::fromUtf8(e.what()));
        try {
            connection.exec("ROLLBACK TO reference_row");
            connection.exec("RELEASE reference_row");
        } catch (const SQLite::Exception&) {
            // SQLite rolled the whole transaction back itself.
        }
        return std::nullopt;
    }
}

// IF NOT EXISTS lets these run on each start-up; create_all_tables runs them after every step, so
// the tables and added columns they name exist by then.
const std::vector<std::string>& index_statements()
{
    // The columns that reads look rows up by, one parent record at a time.
    static const std::vector<std::string> statements = {
        "CREATE INDEX IF NOT EXISTS idx_hazards_losses_hazard ON hazards_losses (id_hazard)",
        "CREATE INDEX IF NOT EXISTS idx_safety_constraints_hazards_constraint "
        "ON safety_constraints_hazards (id_constraint)",
        "CREATE INDEX IF NOT EXISTS idx_safety_constraints_hazards_hazard "
        "ON safety_constraints_hazards (id_hazard)",
        "CREATE INDEX IF NOT EXISTS idx_components_project_thing "
        "ON components (id_project, id_thing)",
        "CREATE INDEX IF NOT EXISTS idx_components_father ON components (comp_father)",
        "CREATE INDEX IF NOT EXISTS idx_components_links_src ON components_links "
        "(id_component_src)",
        "CREATE INDEX IF NOT EXISTS idx_components_links_dst ON components_links "
        "(id_component_dst)",
        "CREATE INDEX IF NOT EXISTS idx_components_links_var_link ON components_links_var "
        "(id_link)",
        "CREATE INDEX IF NOT EXISTS idx_components_links_var_act ON components_links_var (id_act)",
        "CREATE INDEX IF NOT EXISTS idx_components_links_var_var ON components_links_var (id_var)",
        "CREATE INDEX IF NOT EXISTS idx_actions_component_src "
        "ON actions_component (id_component_src)",
        "CREATE INDEX IF NOT EXISTS idx_variables_component ON variables (id_component)",
        "CREATE INDEX IF NOT EXISTS idx_variables_values_variable "
        "ON variables_values (id_variable)",
        "CREATE INDEX IF NOT EXISTS idx_responsibility_controller "
        "ON responsibility (id_controller)",
        "CREATE INDEX IF NOT EXISTS idx_responsibility_ssc_responsibility "
        "ON responsibility_ssc (id_responsibility)",
        "CREATE INDEX IF NOT EXISTS idx_saf_uca_controller ON saf_uca (id_controller)",
        "CREATE INDEX IF NOT EXISTS idx_saf_uca_action ON saf_uca (id_control_action)",
        "CREATE INDEX IF NOT EXISTS idx_saf_uca_context_uca ON saf_uca_context (id_uca)",
        "CREATE INDEX IF NOT EXISTS idx_saf_uca_hazard_uca ON saf_uca_hazard (id_uca)",
        "CREATE INDEX IF NOT EXISTS idx_saf_loss_scenario_req_uca "
        "ON saf_loss_scenario_req (id_uca)",
        "CREATE INDEX IF NOT EXISTS idx_saf_loss_scenario_req_controller "
        "ON saf_loss_scenario_req (id_controller)",
        "CREATE INDEX IF NOT EXISTS idx_sec_stride_requirement_link "
        "ON sec_stride_requirement (id_link)",
        "CREATE INDEX IF NOT EXISTS idx_sec_stride_requirement_component "
        "ON sec_stride_requirement (id_component)",
        "CREATE INDEX IF NOT EXISTS idx_sec_stride_requirement_import_requirement "
        "ON sec_stride_requirement_import (id_req_imported)",
        "CREATE INDEX IF NOT EXISTS idx_bus_requirement_component "
        "ON bus_requirement (id_component)",
        "CREATE INDEX IF NOT EXISTS idx_pef_saf_res_requirement_owner "
        "ON pef_saf_res_requirement (id_saf_requirement, id_resource)",
        "CREATE INDEX IF NOT EXISTS idx_pef_sec_res_requirement_owner "
        "ON pef_sec_res_requirement (id_sec_requirement, id_resource)",
        "CREATE INDEX IF NOT EXISTS idx_pef_bus_res_requirement_owner "
        "ON pef_bus_res_requirement (id_bus_requirement, id_resource)",
        "CREATE INDEX IF NOT EXISTS idx_pef_res_requirement_component "
        "ON pef_res_requirement (id_component)",
    };
    return statements;
}

std::string table_things()
{
    // id has no AUTOINCREMENT because every id comes from Constant.
    return "CREATE TABLE IF NOT EXISTS things ("
           "id INTEGER PRIMARY KEY, "
           "name TEXT NOT NULL, "
           "ontology_name TEXT NOT NULL)";
}

std::string create_table_variables()
{
    return "CREATE TABLE IF NOT EXISTS variables ("
           "id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_component INTEGER NOT NULL, "
           "id_project INTEGER NOT NULL, "
           "name TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "FOREIGN KEY (id_component) REFERENCES components (id), "
           "FOREIGN KEY (id_project) REFERENCES projects (id))";
}

std::string create_table_variables_values()
{
    return "CREATE TABLE IF NOT EXISTS variables_values ("
           "id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_variable INTEGER NOT NULL, "
           "value TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "FOREIGN KEY (id_variable) REFERENCES variables (id))";
}

void insert_things(SQLite::Database& connection)
{
    static const char* const sql =
        "INSERT OR REPLACE INTO things (id, name, ontology_name) VALUES (?, ?, ?)";
    struct Thing {
        int id;
        const char* name;
        const char* ontology_name;
    };
    static const Thing rows[] = {
        {Constant::DB_ID_CONTROLLER, "Controller", Constant::CONTROLLER},
        {Constant::DB_ID_ACTUATOR, "Actuator", Constant::ACTUATOR},
        {Constant::DB_ID_CP, "Controlled Process", Constant::CONTROLLED_PROCESS},
        {Constant::DB_ID_SENSOR, "Sensor", Constant::SENSOR},
        {Constant::DB_ID_INPUT, "Input", Constant::INPUT},
        {Constant::DB_ID_OUTPUT, "Output", Constant::OUTPUT},
        {Constant::DB_ID_EXT_INFORMATION, "External Information", Constant::EXTERNAL_INFORMATION},
        {Constant::DB_ID_ALGORITHM, "Algorithm", Constant::ALGORITHM},
        {Constant::DB_ID_PROCESS_MODEL, "Process Model", Constant::PROCESS_MODEL},
        {Constant::DB_ID_ENV_DISTURBANCES, "Environmental Disturbances",
         Constant::ENVIRONMENTAL_DISTURBANCES},
        {Constant::DB_ID_HLC, "High_level Controller", Constant::HIGH_LEVEL_CONTROLLER},
    };
    // INSERT OR REPLACE on a fixed id rewrites the same eleven rows on each start-up instead of
    // adding copies.
    for (const Thing& row : rows)
        insert_to_db(connection, sql, {row.id, row.name, row.ontology_name});
}

void insert_actions(SQLite::Database& connection)
{
    static const char* const sql =
        "INSERT OR REPLACE INTO actions (id, source, destiny, name, name_ontology, name_link) "
        "VALUES (?, ?, ?, ?, ?, ?)";
    struct Action {
        int id;
        int source;
        int destiny;
        const char* name;
        const char* name_ontology;
    };
    using namespace Constant;
    static const Action rows[] = {
        {DB_ID_ACT_CACA, DB_ID_CONTROLLER, DB_ID_ACTUATOR,
         "Control Action from Controller to Actuator", CONTROL_ACTION_ACTUATOR},
        {DB_ID_ACT_CACCP, DB_ID_CONTROLLER, DB_ID_CP,
         "Control Action from Controller to Controlled Process (CP)", CONTROL_ACTION_CP},
        {DB_ID_ACT_FCP, DB_ID_SENSOR, DB_ID_CONTROLLER, "Feedback of Controlled Process",
         FEEDBACK_OF_CP},
        {DB_ID_ACT_CAHC, DB_ID_HLC, DB_ID_CONTROLLER,
         "Control Action from High-level Controller (HLC) to Controller",
         CONTROL_ACTION_HLC_CONTROLLER},
        {DB_ID_ACT_CAHCP, DB_ID_HLC, DB_ID_CP,
         "Control Action from High-level Controller (HLC) to Controlled Process (CP)",
         CONTROL_ACTION_HLC_CP},
        {DB_ID_ACT_FCH, DB_ID_CONTROLLER, DB_ID_HLC,
         "Feedback of Controller to High-level Controller (HLC)", FEEDBACK_OF_CONTROLLER},
    };
    for (const Action& row : rows)
        insert_to_db(connection, sql,
                     {row.id, row.source, row.destiny, row.name, row.name_ontology, ""});
}

namespace {

// BEGIN and COMMIT of the start-up; a failure is printed like a step's.
void start_up_transaction(SQLite::Database& connection, const char* sql)
{
    // Goes through create_table, so a failed BEGIN or COMMIT prints and start-up continues.
    create_table(connection, sql);
}

}  // namespace

const std::vector<StartUpStep>& start_up_steps()
{
    using Kind = StartUpStep::Kind;
    const auto create = [](std::string sql) { return StartUpStep{Kind::Create, std::move(sql)}; };
    const auto add = [](const char* sql) { return StartUpStep{Kind::Add_Column, sql}; };
    const auto seed = [](void (*rows)(SQLite::Database&)) {
        return StartUpStep{Kind::Seed, std::string(), rows};
    };
    // Order matters: each table is created before it is seeded or altered and before any table
    // that refers to it; a step placed too early fails and only prints.
    static const std::vector<StartUpStep> steps = {
        create(DB_Projects::create_table()),
        create(DB_Assumptions::create_table()),
        create(DB_Goals::create_table()),
        create(DB_Losses::create_table()),
        create(DB_Hazards::create_table_hazards()),
        create(DB_Hazards::create_table_hazards_losses()),
        create(DB_Safety_Constraints::create_all_tables_safety_constraints()),
        create(DB_Safety_Constraints::create_all_tables_safety_constraints_hazards()),
        create(table_things()),
        seed(insert_things),
        create(DB_Components::create_table()),
        create(create_table_variables()),
        create(create_table_variables_values()),
        create(DB_Actions::create_table()),
        seed(insert_actions),
        create(DB_Actions_Components::create_table()),
        create(DB_Components_Links::create_table()),
        create(DB_Components_Links::create_table_component_link_var()),
        create(DB_UCA::create_table_saf_uca_type()),
        create(DB_UCA::create_table_UCA()),
        create(DB_UCA::create_table_saf_uca_hazards()),
        create(DB_UCA::create_table_saf_uca_context()),
        seed(DB_UCA::insert_saf_uca_time),
        create(DB_Loss_Scenario_Req::create_table()),
        add("ALTER TABLE saf_uca ADD COLUMN description TEXT ''"),
        create(DB_Sec_Stride::create_table()),
        seed(DB_Sec_Stride::insert_stride),
        create(DB_Sec_Stride_DFD::create_table()),
        seed(DB_Sec_Stride_DFD::insert_stride),
        create(DB_Sec_Stride_Priority::create_table()),
        seed(DB_Sec_Stride_Priority::insert_stride),
        create(DB_Sec_Stride_Requirement::create_table()),
        add("ALTER TABLE components ADD COLUMN is_human INTEGER NOT NULL DEFAULT 0"),
        add("ALTER TABLE components_links ADD COLUMN is_bound_trust INTEGER NOT NULL DEFAULT 0"),
        add("ALTER TABLE components ADD COLUMN id_stride_dfd INTEGER REFERENCES sec_stride_dfd "
            "(id)"),
        add("ALTER TABLE components_links ADD COLUMN id_stride_dfd INTEGER NOT NULL DEFAULT 2"),
        create(DB_Sec_Stride_Requirement_Import::create_table()),
        create(DB_Project_Files::create_table()),
        create(DB_Saf_Priority::create_table()),
        add("ALTER TABLE saf_loss_scenario_req ADD COLUMN id_priority INTEGER DEFAULT 1 "
            "REFERENCES saf_priority (id)"),
        add("ALTER TABLE sec_stride_requirement ADD COLUMN id_project REFERENCES project (id)"),
        add("ALTER TABLE saf_loss_scenario_req ADD COLUMN mechanism TEXT DEFAULT ''"),
        add("ALTER TABLE sec_stride_requirement ADD COLUMN mechanism TEXT DEFAULT ''"),
        add("ALTER TABLE sec_stride_requirement ADD COLUMN control TEXT DEFAULT ''"),
        create(DB_Pef_Performance_Resource::create_table()),
        seed(DB_Pef_Performance_Resource::insert_into),
        create(DB_Bus_Requirement::create_table()),
        create(DB_Saf_Pef_Requirement::create_table()),
        create(DB_Sec_Pef_Requirement::create_table()),
        create(DB_Bus_Pef_Requirement::create_table()),
        add("ALTER TABLE saf_loss_scenario_req ADD COLUMN performance_req TEXT DEFAULT ''"),
        add("ALTER TABLE sec_stride_requirement ADD COLUMN performance_req TEXT DEFAULT ''"),
        add("ALTER TABLE bus_requirement ADD COLUMN performance_req TEXT DEFAULT ''"),
        add("ALTER TABLE saf_loss_scenario_req ADD COLUMN classification TEXT DEFAULT ''"),
        create(DB_Pef_Res_Requirement::create_table()),
        create(DB_Responsibility::create_table_responsibility()),
        create(DB_Responsibility::create_table_responsibility_ssc()),
    };
    return steps;
}

bool create_all_tables()
{
    const std::unique_ptr<SQLite::Database> owned = create_connection();
    // The only false return; a failed step still ends in true.
    if (!owned) {
        Stdout::print_line(QString::fromUtf8(NO_CONNECTION));
        return false;
    }
    SQLite::Database& c = *owned;
    // One transaction for every step: an up-to-date database is written (its
    // reference rows) and synced once. A failing step still only prints.
    start_up_transaction(c, "BEGIN");
    for (const StartUpStep& step : start_up_steps()) {
        switch (step.kind) {
        case StartUpStep::Kind::Create: create_table(c, step.sql); break;
        case StartUpStep::Kind::Add_Column: alter_table(c, step.sql); break;
        case StartUpStep::Kind::Seed: step.seed(c); break;
        }
    }
    for (const std::string& sql : index_statements())
        create_table(c, sql);
    // COMMIT is skipped when no transaction is open, as when BEGIN failed or SQLite ended the
    // transaction itself after an error.
    if (!sqlite3_get_autocommit(c.getHandle()))
        start_up_transaction(c, "COMMIT");
    return true;
}

}  // namespace DB
