/*
 * Stores unsafe control actions of a controller's control action, together with their context
 * (variable and value pairs), the hazards they lead to, and the fixed table of UCA types. Every
 * read joins the UCA with its controller, type and action names, then fills each UCA's context and
 * hazard lists with one query per list through attach_lists. Inserts write the UCA and all its
 * child rows in one scope, and deletes remove child rows before the UCA row itself. The two public
 * insert entries differ only in how they turn the caller's context into variable and value id
 * pairs.
 */
#include "Database/safety/DB_UCA.h"

#include "Objects/Saf_UCA_Text.h"

#include "Constant.h"

#include <QStringList>

#include <utility>

namespace DB_UCA {

std::string create_table_saf_uca_type()
{
    return "CREATE TABLE IF NOT EXISTS saf_uca_type (id INTEGER PRIMARY KEY, "
           "description INTEGER NOT NULL)";
}

std::string create_table_UCA()
{
    // order_analysis, uca_origin and is_hazardous default to 0, '' and 0, so a row written without
    // them still meets NOT NULL.
    return "CREATE TABLE saf_uca (id INTEGER PRIMARY KEY, "
           "id_controller INTEGER NOT NULL, "
           "id_uca_type INTEGER NOT NULL, "
           "id_control_action INTEGER NOT NULL, "
           "order_analysis INTEGER NOT NULL DEFAULT 0, "
           "uca_origin TEXT NOT NULL DEFAULT '', "
           "is_hazardous INTEGER NOT NULL DEFAULT 0, "
           "description TEXT, "
           "FOREIGN KEY (id_controller) REFERENCES components (id), "
           "FOREIGN KEY (id_uca_type) REFERENCES saf_uca_type (id), "
           "FOREIGN KEY (id_control_action) REFERENCES actions_component (id))";
}

std::string create_table_saf_uca_hazards()
{
    return "CREATE TABLE IF NOT EXISTS saf_uca_hazard (id INTEGER PRIMARY KEY, "
           "id_uca INTEGER NOT NULL, "
           "id_hazard INTEGER NOT NULL, "
           "FOREIGN KEY (id_uca) REFERENCES saf_uca (id), "
           "FOREIGN KEY (id_hazard) REFERENCES hazards (id))";
}

std::string create_table_saf_uca_context()
{
    return "CREATE TABLE IF NOT EXISTS saf_uca_context (id INTEGER PRIMARY KEY, "
           "id_uca INTEGER NOT NULL, "
           "id_variable INTEGER NOT NULL, "
           "id_value INTEGER NOT NULL, "
           "FOREIGN KEY (id_uca) REFERENCES saf_uca (id), "
           "FOREIGN KEY (id_variable) REFERENCES variables (id), "
           "FOREIGN KEY (id_value) REFERENCES variables_values (id))";
}

// Opens its own connection and writes the type rows; when no connection can be made it does
// nothing.
void insert_saf_uca_time()
{
    std::unique_ptr<SQLite::Database> connection = create_connection();
    if (connection)
        insert_saf_uca_time(*connection);
}

void insert_saf_uca_time(SQLite::Database& connection)
{
    using namespace Constant;
    struct Row {
        int id;
        const char* description;
    };
    // Rows are keyed by the Constant ids and written with insert or replace, so running it again
    // overwrites the same seven rows.
    static const Row rows[] = {
        {DB_ID_UT_PWO, "provided in wrong order"},
        {DB_ID_UT_PTE, "provided too early"},
        {DB_ID_UT_PTL, "provided too late"},
        {DB_ID_UT_NP, "not provided"},
        {DB_ID_UT_P, "provided"},
        {DB_ID_UT_ATL, "applied too long"},
        {DB_ID_UT_STS, "stopped too soon"},
    };
    for (const Row& row : rows)
        insert_to_db(connection,
                     "INSERT OR REPLACE INTO saf_uca_type (id, description) VALUES (?, ?)",
                     {row.id, row.description});
}

namespace {

// Inner joins: a UCA whose controller, type or action row is missing is not returned. Columns 7 to
// 9 are read only by the callers that need them.
const char* const SELECT_UCA =
    "SELECT u.id, u.id_controller, c.name, u.id_uca_type, t.description, u.id_control_action, "
    "a.name, u.uca_origin, u.is_hazardous, u.description "
    "FROM saf_uca u "
    "JOIN components c ON c.id = u.id_controller "
    "JOIN saf_uca_type t ON t.id = u.id_uca_type "
    "JOIN actions_component a ON a.id = u.id_control_action ";

Saf_UCA uca_from_row(const DB::Row& r)
{
    // Reads columns 0 to 6 only; origin, flag and description are left to the caller.
    return Saf_UCA(r.integer(0), r.integer(1), r.text(2), r.integer(3), r.text(4), r.integer(5),
                   r.text(6));
}

// Variable and value are looked up each on its own: either can be gone.
const char* const SELECT_CONTEXT =
    "SELECT x.id, x.id_uca, x.id_variable, v.id, v.name, x.id_value, vv.id, vv.value "
    "FROM saf_uca_context x "
    "LEFT JOIN variables v ON v.id = x.id_variable "
    "LEFT JOIN variables_values vv ON vv.id = x.id_value ";

Saf_UCA_Context context_from_row(const DB::Row& r)
{
    // When the variable or value is missing, the LEFT JOIN gives NULL, and the placeholder text
    // from Constant stands in for the name while the stored ids are kept.
    return Saf_UCA_Context(r.integer(0), r.integer(1), r.integer(2),
                           r.is_null(3) ? QString(Constant::VAR_ERR) : r.text(4), r.integer(5),
                           r.is_null(6) ? QString(Constant::VAL_ERR) : r.text(7));
}

// Inner join: a link to a deleted hazard is dropped. The last column is the hazard's display
// number.
const char* const SELECT_HAZARD = "SELECT x.id, x.id_uca, x.id_hazard, h.description, h.id_hazard "
                                  "FROM saf_uca_hazard x JOIN hazards h ON h.id = x.id_hazard ";

Saf_UCA_Hazard hazard_from_row(const DB::Row& r)
{
    return Saf_UCA_Hazard(r.integer(0), r.integer(1), r.integer(2), r.text(3), r.integer(4));
}

// The lists of every UCA in two statements, read after the UCA rows, so no
// statement is left stepping.
void attach_lists(DB::Scope& scope, std::vector<Saf_UCA>& ucas)
{
    // Each list row is appended to the UCA whose id equals its id_uca; with no UCAs, both queries
    // are skipped.
    DB::Owners<Saf_UCA> owners(ucas, [](const Saf_UCA& uca) { return uca.id; });
    if (owners.empty())
        return;
    scope.select(std::string(SELECT_CONTEXT) + "WHERE x.id_uca IN " + DB::ID_LIST +
                     " ORDER BY x.id_uca, x.id",
                 {owners.id_list()}, [&](const DB::Row& r) {
                     owners.each(r.integer(1), [&](Saf_UCA& uca) {
                         uca.context_list.push_back(context_from_row(r));
                     });
                 });
    scope.select(std::string(SELECT_HAZARD) + "WHERE x.id_uca IN " + DB::ID_LIST +
                     " ORDER BY x.id_uca, x.id",
                 {owners.id_list()}, [&](const DB::Row& r) {
                     owners.each(r.integer(1), [&](Saf_UCA& uca) {
                         uca.hazard_list.push_back(hazard_from_row(r));
                     });
                 });
}

std::vector<Saf_UCA> select_filtered(const char* owner_column, int owner_id, const QString& origin,
                                     bool is_hazardous)
{
    // owner_column is spliced into the SQL text; the two callers pass fixed column names, and all
    // values are bound as parameters.
    std::string sql =
        std::string(SELECT_UCA) + "WHERE u." + owner_column + " = ? AND u.is_hazardous = ? ";
    DB::Params params{owner_id, is_hazardous};
    // An empty origin means no origin filter: for example, origin "" with is_hazardous true
    // returns every hazardous UCA of the owner.
    if (!origin.isEmpty()) {
        sql += "AND u.uca_origin = ? ";
        params.emplace_back(origin);
    }
    sql += "ORDER BY u.id";

    DB::Scope scope;
    std::vector<Saf_UCA> ucas;
    scope.select(sql, params, [&](const DB::Row& r) {
        Saf_UCA uca = uca_from_row(r);
        uca.uca_origin = r.text(7);
        // Any stored value other than 1 is read as 0.
        uca.is_hazardous = r.integer(8) == 1 ? 1 : 0;
        uca.description = r.opt_text(9);
        ucas.push_back(std::move(uca));
    });
    attach_lists(scope, ucas);
    return ucas;
}

int insert_uca(int id_controller, int id_uca_type, int id_control_action,
               const std::vector<std::pair<int, int>>& context, const std::vector<Hazard>& hazards,
               const QString& origin, bool is_hazardous)
{
    DB::Scope scope;
    // order_analysis and description are not written, so the column default and NULL apply.
    const int id = scope.insert(
        "INSERT INTO saf_uca (id_controller, id_uca_type, id_control_action, uca_origin, "
        "is_hazardous) VALUES (?, ?, ?, ?, ?)",
        {id_controller, id_uca_type, id_control_action, origin, is_hazardous});
    // Context rows and hazard links use the new UCA id and are committed together with it.
    for (const auto& [id_variable, id_value] : context)
        scope.insert("INSERT INTO saf_uca_context (id_uca, id_variable, id_value) VALUES (?, ?, ?)",
                     {id, id_variable, id_value});
    for (const Hazard& hazard : hazards)
        scope.insert("INSERT INTO saf_uca_hazard (id_uca, id_hazard) VALUES (?, ?)",
                     {id, hazard.id});
    scope.commit();
    return id;
}

}  // namespace

int insert(int id_controller, int id_uca_type, int id_control_action,
           const std::vector<Var_Values_Aux>& context, const std::vector<Hazard>& hazards,
           const QString& origin, bool is_hazardous)
{
    // Each variable is paired with every value chosen for it. A variable A with values x and y and
    // a variable B with z give the pairs (A,x), (A,y), (B,z), hence three context rows.
    std::vector<std::pair<int, int>> pairs;
    for (const Var_Values_Aux& entry : context)
        for (const Variable_Values& value : entry.values_list)
            pairs.emplace_back(entry.variable.id, value.id);
    return insert_uca(id_controller, id_uca_type, id_control_action, pairs, hazards, origin,
                      is_hazardous);
}

int insert_from_cell(int id_controller, int id_uca_type, int id_control_action,
                     const std::vector<Var_Name_Val>& context, const std::vector<Hazard>& hazards,
                     const QString& origin, bool is_hazardous)
{
    // Each entry already names one variable and one value, so it maps to exactly one pair.
    std::vector<std::pair<int, int>> pairs;
    for (const Var_Name_Val& pair : context)
        pairs.emplace_back(pair.var_id, pair.val_id);
    return insert_uca(id_controller, id_uca_type, id_control_action, pairs, hazards, origin,
                      is_hazardous);
}

int update(int id_uca, const QString& description)
{
    DB::Scope scope;
    scope.exec("UPDATE saf_uca SET description = ? WHERE id = ?", {description, id_uca});
    scope.commit();
    // The result is always 0.
    return 0;
}

std::vector<Saf_UCA_Type> select_all_saf_uca_type()
{
    DB::Scope scope;
    std::vector<Saf_UCA_Type> types;
    scope.select("SELECT id, description FROM saf_uca_type ORDER BY id", {},
                 [&](const DB::Row& r) { types.emplace_back(r.integer(0), r.text(1)); });
    return types;
}

std::vector<Saf_UCA_Type_Comp> select_all_saf_uca_type_COMP()
{
    std::vector<Saf_UCA_Type_Comp> groups;
    // One group, labelled "UCA Type", holding every type in id order.
    groups.emplace_back(QStringLiteral("UCA Type"), select_all_saf_uca_type());
    return groups;
}

std::vector<Saf_UCA> select_all_saf_uca_by_control_action_filtering(int id_control_action,
                                                                    const QString& origin,
                                                                    bool is_hazardous)
{
    return select_filtered("id_control_action", id_control_action, origin, is_hazardous);
}

std::vector<Saf_UCA> select_all_saf_uca_by_controller_filtering(int id_controller,
                                                                const QString& origin,
                                                                bool is_hazardous)
{
    return select_filtered("id_controller", id_controller, origin, is_hazardous);
}

std::vector<Saf_UCA_Context> select_all_saf_uca_context_by_uca(int id_uca)
{
    DB::Scope scope;
    std::vector<Saf_UCA_Context> context;
    scope.select(std::string(SELECT_CONTEXT) + "WHERE x.id_uca = ? ORDER BY x.id", {id_uca},
                 [&](const DB::Row& r) { context.push_back(context_from_row(r)); });
    return context;
}

std::vector<Saf_UCA_Hazard> select_all_saf_uca_hazard_by_uca(int id_uca)
{
    DB::Scope scope;
    std::vector<Saf_UCA_Hazard> hazards;
    scope.select(std::string(SELECT_HAZARD) + "WHERE x.id_uca = ? ORDER BY x.id", {id_uca},
                 [&](const DB::Row& r) { hazards.push_back(hazard_from_row(r)); });
    return hazards;
}

std::vector<int> select_id_uca_by_control_action(int id_control_action)
{
    DB::Scope scope;
    std::vector<int> ids;
    scope.select("SELECT id FROM saf_uca WHERE id_control_action = ? ORDER BY id",
                 {id_control_action}, [&](const DB::Row& r) { ids.push_back(r.integer(0)); });
    return ids;
}

std::vector<Saf_UCA> select_all(int id_project)
{
    DB::Scope scope;
    std::vector<Saf_UCA> ucas;
    // The project is reached through the controller. Only hazardous UCAs of non-external
    // controllers are listed, grouped by controller name and then by creation order. Origin and
    // flag are not read from the row here.
    scope.select(std::string(SELECT_UCA) + "WHERE c.id_project = ? AND u.is_hazardous = 1 "
                                           "AND c.is_external_component = 0 ORDER BY c.name, u.id",
                 {id_project}, [&](const DB::Row& r) {
                     Saf_UCA uca = uca_from_row(r);
                     uca.description = r.opt_text(9);
                     ucas.push_back(std::move(uca));
                 });
    attach_lists(scope, ucas);
    return ucas;
}

void delete_(int id_uca)
{
    DB::Scope scope;
    // Child rows go first, including the loss-scenario requirements that point at the UCA, and the
    // UCA row goes last.
    scope.exec("DELETE FROM saf_loss_scenario_req WHERE id_uca = ?", {id_uca});
    scope.exec("DELETE FROM saf_uca_hazard WHERE id_uca = ?", {id_uca});
    scope.exec("DELETE FROM saf_uca_context WHERE id_uca = ?", {id_uca});
    scope.exec("DELETE FROM saf_uca WHERE id = ?", {id_uca});
    scope.commit();
}

void delete_by_control_action(int id_control_action)
{
    DB::Scope scope;
    // The ids are fetched in full before any delete; each delete_ opens its own scope while this
    // one is open.
    for (int id_uca : select_id_uca_by_control_action(id_control_action))
        delete_(id_uca);
    scope.commit();
}

QString select_string_uca_by_id(int id_uca)
{
    DB::Scope scope;
    std::optional<Saf_UCA> uca;
    scope.select(std::string(SELECT_UCA) + "WHERE u.id = ?", {id_uca},
                 [&](const DB::Row& r) { uca = uca_from_row(r); });
    // An unknown id, or a UCA whose joined rows are gone, gives an empty string.
    if (!uca)
        return QString("");
    // The sentence is built from the controller, type and action names and the UCA's context,
    // which is read by a separate query.
    return uca_sentence(uca->name_controller, uca->description_uca_type, uca->name_action,
                        select_all_saf_uca_context_by_uca(id_uca));
}

}  // namespace DB_UCA
