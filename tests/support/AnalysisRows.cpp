/*
 * Writes the rows the analysis modules read (projects, components, links between them, control
 * actions, variables with their values, and hazards) with literal SQL. Each row gets its own
 * committed scope, and the call returns the new id. Callers chain those ids: a project id feeds
 * the component, action, variable and hazard rows, and component ids feed links and variables.
 */
#include "support/AnalysisRows.h"

#include "Database/DB.h"

namespace AnalysisRows {

namespace {

// Every begin_date column gets this one fixed text, so no fixture row depends on the clock.
const char* const DATE = "01/02/2024 10:00:00";

// Opens a scope, inserts, commits and returns the id, so each row is committed on its own.
int insert(const std::string& sql, const DB::Params& params)
{
    DB::Scope scope;
    const int id = scope.insert(sql, params);
    scope.commit();
    return id;
}

}  // namespace

int project(const QString& name)
{
    return insert("INSERT INTO projects (name, description, begin_date) VALUES (?, '', ?)",
                  {name, DATE});
}

int component(int id_project, const QString& name, int id_thing, int is_external)
{
    return insert("INSERT INTO components (id_thing, id_project, name, begin_date, "
                  "is_external_component) VALUES (?, ?, ?, ?, ?)",
                  {id_thing, id_project, name, DATE, is_external});
}

// id_stride_dfd is always bound to the literal 2; only the two component ids vary.
int link(int id_src, int id_dst)
{
    return insert("INSERT INTO components_links (id_component_src, id_component_dst, "
                  "id_stride_dfd) VALUES (?, ?, 2)",
                  {id_src, id_dst});
}

int action(int id_controller, int id_project, const QString& name)
{
    return insert("INSERT INTO actions_component (id_component_src, name, begin_date, id_project) "
                  "VALUES (?, ?, ?, ?)",
                  {id_controller, name, DATE, id_project});
}

int variable(int id_component, int id_project, const QString& name)
{
    return insert("INSERT INTO variables (id_component, id_project, name, begin_date) "
                  "VALUES (?, ?, ?, ?)",
                  {id_component, id_project, name, DATE});
}

int value(int id_variable, const QString& text)
{
    return insert("INSERT INTO variables_values (id_variable, value, begin_date) VALUES (?, ?, ?)",
                  {id_variable, text, DATE});
}

int hazard(int id_project, int number, const QString& description)
{
    return insert("INSERT INTO hazards (id_project, id_hazard, description, begin_date) "
                  "VALUES (?, ?, ?, ?)",
                  {id_project, number, description, DATE});
}

}  // namespace AnalysisRows
