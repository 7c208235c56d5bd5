/*
 * Creates, lists and deletes projects. delete_ removes the project's data step by step inside one
 * DB::Scope. It goes through the hazard links, then, for each component, its variables, links and
 * carried rows, the project's control actions with their UCAs, and the component itself. After
 * that it clears the per-project tables, deletes the project row last and commits once. The helper
 * ids collects the first column of a query so each level can loop over child ids. Both reads share
 * one column list and one row mapper.
 */
#include "Database/safety/DB_Projects.h"

namespace DB_Projects {

std::string create_table()
{
    // Only name and begin_date are required; insert_to_projects never sets edited_date.
    return "CREATE TABLE IF NOT EXISTS projects (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "name TEXT NOT NULL, "
           "description TEXT, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT)";
}

int insert_to_projects(const Project& project)
{
    DB::Scope scope;
    const int id =
        scope.insert("INSERT INTO projects (name, description, begin_date) VALUES (?, ?, ?)",
                     {project.name, project.description, project.begin_date});
    scope.commit();
    return id;
}

namespace {

// Reads the whole id list before returning, so the caller can delete rows from the same table
// while looping over it.
std::vector<int> ids(DB::Scope& scope, const std::string& sql, const DB::Params& params)
{
    std::vector<int> result;
    scope.select(sql, params, [&](const DB::Row& r) { result.push_back(r.integer(0)); });
    return result;
}

}  // namespace

void delete_(int id_project)
{
    DB::Scope scope;

    for (int id_hazard :
         ids(scope, "SELECT id FROM hazards WHERE id_project = ? ORDER BY id", {id_project})) {
        // A hazard's link rows go first; the hazard rows themselves are deleted with the other
        // per-project tables further down.
        scope.exec("DELETE FROM hazards_losses WHERE id_hazard = ?", {id_hazard});
        scope.exec("DELETE FROM safety_constraints_hazards WHERE id_hazard = ?", {id_hazard});
    }

    for (int id_component :
         ids(scope, "SELECT id FROM components WHERE id_project = ? ORDER BY id", {id_project})) {
        for (int id_variable :
             ids(scope, "SELECT id FROM variables WHERE id_component = ? ORDER BY id",
                 {id_component})) {
            // A variable's values and carried rows are removed before the variable itself.
            scope.exec("DELETE FROM variables_values WHERE id_variable = ?", {id_variable});
            scope.exec("DELETE FROM components_links_var WHERE id_var = ?", {id_variable});
            scope.exec("DELETE FROM variables WHERE id = ?", {id_variable});
        }

        // Carried rows are deleted per link, before the links. A link between two components of
        // the project is matched on both components' passes, and the second pass finds nothing
        // left.
        for (int id_link : ids(scope,
                               "SELECT id FROM components_links "
                               "WHERE id_component_src = ? OR id_component_dst = ? ORDER BY id",
                               {id_component, id_component}))
            scope.exec("DELETE FROM components_links_var WHERE id_link = ?", {id_link});
        scope.exec(
            "DELETE FROM components_links WHERE id_component_src = ? OR id_component_dst = ?",
            {id_component, id_component});

        // Filtered by project, not by component: the first component's pass
        // takes every control action of the project.
        for (int id_action :
             ids(scope, "SELECT id FROM actions_component WHERE id_project = ? ORDER BY id",
                 {id_project})) {
            // Each UCA's hazard and context rows go before the UCA, and all UCAs go before their
            // action. Passes for later components find no actions left.
            for (int id_uca :
                 ids(scope, "SELECT id FROM saf_uca WHERE id_control_action = ? ORDER BY id",
                     {id_action})) {
                scope.exec("DELETE FROM saf_uca_hazard WHERE id_uca = ?", {id_uca});
                scope.exec("DELETE FROM saf_uca_context WHERE id_uca = ?", {id_uca});
                scope.exec("DELETE FROM saf_uca WHERE id = ?", {id_uca});
            }
            scope.exec("DELETE FROM components_links_var WHERE id_act = ?", {id_action});
            scope.exec("DELETE FROM actions_component WHERE id = ?", {id_action});
        }

        // The component row goes only after its variables, links and the project's actions are
        // gone.
        scope.exec("DELETE FROM components WHERE id = ?", {id_component});
    }

    // These are the remaining per-project tables. Hazards are deleted here because their link rows
    // were removed above.
    for (const char* sql :
         {"DELETE FROM goals WHERE id_project = ?", "DELETE FROM assumptions WHERE id_project = ?",
          "DELETE FROM losses WHERE id_project = ?", "DELETE FROM hazards WHERE id_project = ?",
          "DELETE FROM safety_constraints WHERE id_project = ?",
          "DELETE FROM saf_loss_scenario_req WHERE id_project = ?"})
        scope.exec(sql, {id_project});

    // The project row goes last, after every table that refers to it.
    scope.exec("DELETE FROM projects WHERE id = ?", {id_project});
    scope.commit();
}

namespace {

const char* const select_columns =
    "SELECT id, name, description, begin_date, edited_date FROM projects ";

Project project_from(const DB::Row& r)
{
    // edited_date may be NULL, so it is read with opt_text.
    return Project(r.integer(0), r.text(1), r.text(2), r.text(3), r.opt_text(4));
}

}  // namespace

std::vector<Project> select_all_projects()
{
    DB::Scope scope;
    std::vector<Project> projects;
    // Sorted by name; equal names keep creation order.
    scope.select(std::string(select_columns) + "ORDER BY name, id", {},
                 [&](const DB::Row& r) { projects.push_back(project_from(r)); });
    return projects;
}

std::optional<Project> select_project_by_id(int id_project)
{
    DB::Scope scope;
    std::optional<Project> project;
    // When no row matches, the optional stays empty.
    scope.select(std::string(select_columns) + "WHERE id = ?", {id_project},
                 [&](const DB::Row& r) { project = project_from(r); });
    return project;
}

}  // namespace DB_Projects
