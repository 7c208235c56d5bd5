/*
 * Reads and writes the process-model variables of components, and each write commits its own
 * DB::Scope. Deletes also remove the variable's values through DB_Variables_Values, and
 * delete_by_id also removes its carried link rows through DB_Components_Links, so no values are
 * left behind. The selects share read_variables for whole rows. with_values then attaches each
 * variable's values with one extra statement, so n variables cost two queries rather than n + 1.
 */
#include "Database/safety/DB_Variables.h"
#include "Database/DB.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/Link_Names.h"
#include "Database/safety/DB_Variables_Values.h"

#include "Constant.h"

namespace DB_Variables {

// The start-up runs the copy in DB.
std::string create_table()
{
    return DB::create_table_variables();
}

int insert(const Variables& variable)
{
    DB::Scope scope;
    const int id = scope.insert(
        "INSERT INTO variables (id_component, id_project, name, begin_date) "
        "VALUES (?, ?, ?, ?)",
        {variable.id_component, variable.id_project, variable.name, variable.begin_date});
    scope.commit();
    return id;
}

void update(const Variables& variable)
{
    DB::Scope scope;
    scope.exec("UPDATE variables SET name = ?, edited_date = ? WHERE id = ?",
               {variable.name, variable.edited_date, variable.id});
    scope.commit();
}

void delete_(const Variables& variable)
{
    // DB_Variables_Values::delete_by_variable runs while this scope is open, so the variable row
    // and its values are committed together below.
    DB::Scope scope;
    scope.exec("DELETE FROM variables WHERE id = ?", {variable.id});
    DB_Variables_Values::delete_by_variable(variable.id);
    scope.commit();
}

void delete_by_id(int id_variable)
{
    // The variable row, its components_links_var rows and its values are all removed before the
    // single commit.
    DB::Scope scope;
    scope.exec("DELETE FROM variables WHERE id = ?", {id_variable});
    DB_Components_Links::delete_link_var(id_variable);
    DB_Variables_Values::delete_by_variable(id_variable);
    scope.commit();
}

void delete_by_component(int id_component)
{
    DB::Scope scope;
    // The ids are collected and the select has finished before any row is deleted. Each
    // delete_by_id then runs inside this scope, and everything commits at once. A component with
    // no variables changes nothing.
    std::vector<int> ids;
    scope.select("SELECT id FROM variables WHERE id_component = ? ORDER BY id", {id_component},
                 [&](const DB::Row& r) { ids.push_back(r.integer(0)); });
    for (int id : ids)
        delete_by_id(id);
    scope.commit();
}

namespace {

// Column list of a whole row, with the alias the query gives the table.
const char* const variable_columns =
    "v.id, v.id_component, v.id_project, v.name, v.begin_date, v.edited_date ";

// The columns must come in the order of variable_columns. edited_date, the sixth, is not written
// by insert, so it reads through opt_text.
std::vector<Variables> read_variables(const std::string& sql, const DB::Params& params)
{
    DB::Scope scope;
    std::vector<Variables> variables;
    scope.select(sql, params, [&](const DB::Row& r) {
        variables.emplace_back(r.integer(0), r.integer(1), r.integer(2), r.text(3), r.text(4),
                               r.opt_text(5));
    });
    return variables;
}

// The variables with their values, read in one statement.
template <class Entry>
std::vector<Entry> with_values(DB::Scope& scope, const std::vector<Variables>& variables)
{
    // Every variable gets an entry with an empty value list first. A variable with no values still
    // appears, and the variables keep their order.
    std::vector<Entry> entries;
    for (const Variables& variable : variables)
        entries.emplace_back(variable.name, variable, std::vector<Variable_Values>());
    // Owners maps an id to every entry holding it. A variable listed twice, as the link query can
    // give, has two entries, and both receive its values.
    DB::Owners<Entry> owners(entries, [](const Entry& entry) { return entry.variable.id; });
    // With no variables there is no id list for the IN clause, so the values query is skipped.
    if (owners.empty())
        return entries;
    // Values arrive grouped by variable and ordered by id, so each list is in creation order. For
    // example, variable 7 with values 20 and 22 gets [20, 22] in every entry for 7.
    DB_Variables_Values::select_values_by_variables(
        scope, owners.id_list(), [&](const Variable_Values& value) {
            owners.each(value.id_variable,
                        [&](Entry& entry) { entry.values_list.push_back(value); });
        });
    return entries;
}

}  // namespace

std::vector<Variables> select_variables_by_component_project(int id_component, int id_project)
{
    return read_variables(
        std::string("SELECT ") + variable_columns +
            "FROM variables v WHERE v.id_component = ? AND v.id_project = ? ORDER BY v.id",
        {id_component, id_project});
}

std::vector<Var_Values_Aux> select_variables_with_value_by_component_project(int id_component,
                                                                             int id_project)
{
    DB::Scope scope;
    return with_values<Var_Values_Aux>(
        scope, select_variables_by_component_project(id_component, id_project));
}

std::vector<Var_Values_Aux> select_variables_with_value_by_controller_project_link(int id_component,
                                                                                   int id_project,
                                                                                   int id_link)
{
    // The scope is passed on to with_values, so the values query runs on it.
    DB::Scope scope;
    // No DISTINCT: a variable carried twice on the link comes twice.
    return with_values<Var_Values_Aux>(
        scope,
        read_variables(std::string("SELECT ") + variable_columns +
                           "FROM variables v "
                           "INNER JOIN components_links_var clv ON clv.id_var = v.id "
                           "WHERE v.id_component = ? AND v.id_project = ? AND clv.id_link = ? "
                           "ORDER BY clv.id",
                       {id_component, id_project, id_link}));
}

std::vector<Var_Values_Comp> select_variables_with_value_by_project_controller_FOR_UCA(
    int id_project, int id_controller)
{
    // The result keeps this order: the controller's own variables, then those of external systems
    // under it, then those of the project's controlled processes. Each group is ordered by id.
    DB::Scope scope;
    // The controller's own variables, in any project.
    std::vector<Variables> variables =
        read_variables(std::string("SELECT ") + variable_columns +
                           "FROM variables v WHERE v.id_component = ? ORDER BY v.id",
                       {id_controller});
    // Variables of external systems that hang on the controller.
    const std::vector<Variables> of_externals =
        read_variables(std::string("SELECT ") + variable_columns +
                           "FROM variables v INNER JOIN components c ON c.id = v.id_component "
                           "WHERE c.id_thing = ? AND c.comp_father = ? ORDER BY v.id",
                       {Constant::DB_ID_EXT_INFORMATION, id_controller});
    // Variables of the project's controlled processes themselves, not of their children.
    const std::vector<Variables> of_processes =
        read_variables(std::string("SELECT ") + variable_columns +
                           "FROM variables v INNER JOIN components c ON c.id = v.id_component "
                           "WHERE c.id_thing = ? AND c.id_project = ? ORDER BY v.id",
                       {Constant::DB_ID_CP, id_project});
    variables.insert(variables.end(), of_externals.begin(), of_externals.end());
    variables.insert(variables.end(), of_processes.begin(), of_processes.end());
    // The combined list goes through with_values once, so all three groups get their values from
    // one statement.
    return with_values<Var_Values_Comp>(scope, variables);
}

QStringList select_name_variables_by_controller(int id_component)
{
    DB::Scope scope;
    std::vector<LinkNames::Item> items;
    for (const Variables& variable :
         read_variables(std::string("SELECT ") + variable_columns +
                            "FROM variables v WHERE v.id_component = ? ORDER BY v.id",
                        {id_component}))
        items.push_back({variable.id, variable.name});
    // Names stay in variable id order. LinkNames appends one " (source -> destination)" per
    // carrying link, for example "speed (Controller -> Plant)".
    return LinkNames::with_links(scope, "id_var", std::move(items));
}

QString select_variables_warning(int id_project)
{
    DB::Scope scope;
    QString text("");
    // Only controller components of this project count. The subquery counts each variable's
    // values, so variables with 0 or 1 values are listed.
    scope.select("SELECT v.name FROM variables v INNER JOIN components c ON c.id = v.id_component "
                 "WHERE c.id_thing = ? AND c.id_project = ? "
                 "AND (SELECT count(*) FROM variables_values vv WHERE vv.id_variable = v.id) < 2 "
                 "ORDER BY v.id",
                 {Constant::DB_ID_CONTROLLER, id_project}, [&](const DB::Row& r) {
                     // The heading is added once, before the first name. One variable "speed" with
                     // a single value gives "Variables with less than 2 values\n\tspeed\n", and no
                     // such variable gives the empty text.
                     if (text.isEmpty())
                         text += "Variables with less than 2 values\n";
                     text += "\t" + r.text(0) + "\n";
                 });
    return text;
}

}  // namespace DB_Variables
