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
    DB::Scope scope;
    scope.exec("DELETE FROM variables WHERE id = ?", {variable.id});
    DB_Variables_Values::delete_by_variable(variable.id);
    scope.commit();
}

void delete_by_id(int id_variable)
{
    DB::Scope scope;
    scope.exec("DELETE FROM variables WHERE id = ?", {id_variable});
    DB_Components_Links::delete_link_var(id_variable);
    DB_Variables_Values::delete_by_variable(id_variable);
    scope.commit();
}

void delete_by_component(int id_component)
{
    DB::Scope scope;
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

template <class Entry>
void append_with_values(std::vector<Entry>& entries, const std::vector<Variables>& variables)
{
    for (const Variables& variable : variables)
        entries.emplace_back(variable.name, variable,
                             DB_Variables_Values::select_values_by_variable(variable.id));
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
    std::vector<Var_Values_Aux> entries;
    append_with_values(entries, select_variables_by_component_project(id_component, id_project));
    return entries;
}

std::vector<Var_Values_Aux> select_variables_with_value_by_controller_project_link(int id_component,
                                                                                   int id_project,
                                                                                   int id_link)
{
    DB::Scope scope;
    std::vector<Var_Values_Aux> entries;
    // No DISTINCT: a variable carried twice on the link comes twice.
    append_with_values(
        entries,
        read_variables(std::string("SELECT ") + variable_columns +
                           "FROM variables v "
                           "INNER JOIN components_links_var clv ON clv.id_var = v.id "
                           "WHERE v.id_component = ? AND v.id_project = ? AND clv.id_link = ? "
                           "ORDER BY clv.id",
                       {id_component, id_project, id_link}));
    return entries;
}

std::vector<Var_Values_Comp> select_variables_with_value_by_project_controller_FOR_UCA(
    int id_project, int id_controller)
{
    DB::Scope scope;
    std::vector<Var_Values_Comp> entries;
    // The controller's own variables, in any project.
    append_with_values(entries,
                       read_variables(std::string("SELECT ") + variable_columns +
                                          "FROM variables v WHERE v.id_component = ? ORDER BY v.id",
                                      {id_controller}));
    // Variables of external systems that hang on the controller.
    append_with_values(
        entries,
        read_variables(std::string("SELECT ") + variable_columns +
                           "FROM variables v INNER JOIN components c ON c.id = v.id_component "
                           "WHERE c.id_thing = ? AND c.comp_father = ? ORDER BY v.id",
                       {Constant::DB_ID_EXT_INFORMATION, id_controller}));
    // Variables of the project's controlled processes themselves, not of their children.
    append_with_values(
        entries,
        read_variables(std::string("SELECT ") + variable_columns +
                           "FROM variables v INNER JOIN components c ON c.id = v.id_component "
                           "WHERE c.id_thing = ? AND c.id_project = ? ORDER BY v.id",
                       {Constant::DB_ID_CP, id_project}));
    return entries;
}

QStringList select_name_variables_by_controller(int id_component)
{
    DB::Scope scope;
    QStringList texts;
    for (const Variables& variable :
         read_variables(std::string("SELECT ") + variable_columns +
                            "FROM variables v WHERE v.id_component = ? ORDER BY v.id",
                        {id_component}))
        texts << Link_Names::with_links(scope, "id_var", variable.id, variable.name);
    return texts;
}

QString select_variables_warning(int id_project)
{
    DB::Scope scope;
    QString text("");
    scope.select("SELECT v.name FROM variables v INNER JOIN components c ON c.id = v.id_component "
                 "WHERE c.id_thing = ? AND c.id_project = ? "
                 "AND (SELECT count(*) FROM variables_values vv WHERE vv.id_variable = v.id) < 2 "
                 "ORDER BY v.id",
                 {Constant::DB_ID_CONTROLLER, id_project}, [&](const DB::Row& r) {
                     if (text.isEmpty())
                         text += "Variables with less than 2 values\n";
                     text += "\t" + r.text(0) + "\n";
                 });
    return text;
}

}  // namespace DB_Variables
