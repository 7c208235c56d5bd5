/*
 * Persists the control actions that controllers issue and reads them back, either alone or through
 * the components_links_var rows that carry them on links. Each write opens a DB::Scope and commits
 * it. The deletes also call DB_UCA to remove the dependent unsafe control actions before
 * committing. All reads share the action_columns text and the read_actions reader, so each query
 * must select its six columns in that order.
 */
#include "Database/safety/DB_Actions_Components.h"
#include "Database/safety/DB_UCA.h"
#include "Database/safety/Link_Names.h"

namespace DB_Actions_Components {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS actions_component (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_component_src INTEGER NOT NULL, "
           "name TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "id_project INTEGER NOT NULL, "
           "FOREIGN KEY (id_project) REFERENCES projects (id), "
           "FOREIGN KEY (id_component_src) REFERENCES components (id))";
}

int insert_to_table(const Action_Component& action)
{
    DB::Scope scope;
    // edited_date is not written, so it is NULL until the first update; the returned id comes from
    // scope.insert.
    const int id = scope.insert(
        "INSERT INTO actions_component (id_component_src, name, begin_date, id_project) "
        "VALUES (?, ?, ?, ?)",
        {action.id_component_src, action.name, action.begin_date, action.id_project});
    scope.commit();
    return id;
}

void update(const Action_Component& action)
{
    DB::Scope scope;
    scope.exec("UPDATE actions_component SET name = ?, edited_date = ? WHERE id = ?",
               {action.name, action.edited_date, action.id});
    scope.commit();
}

void delete_(const Action_Component& action)
{
    DB::Scope scope;
    scope.exec("DELETE FROM actions_component WHERE id = ?", {action.id});
    // The unsafe control actions are removed after the action row but before the commit, while
    // this scope is still open.
    DB_UCA::delete_by_control_action(action.id);
    scope.commit();
}

void delete_by_controller(int id_component)
{
    DB::Scope scope;
    // The ids are read before the delete, since afterwards no action row would match the component
    // and their unsafe control actions could no longer be found.
    const std::vector<int> ids = select_id_actions_by_controller(id_component);
    scope.exec("DELETE FROM actions_component WHERE id_component_src = ?", {id_component});
    // Each unsafe control action of each collected action id is deleted one at a time through
    // DB_UCA::delete_.
    for (int id_action : ids)
        for (int id_uca : DB_UCA::select_id_uca_by_control_action(id_action))
            DB_UCA::delete_(id_uca);
    scope.commit();
}

namespace {

std::vector<Action_Component> read_actions(const std::string& sql, const DB::Params& params)
{
    DB::Scope scope;
    std::vector<Action_Component> actions;
    scope.select(sql, params, [&](const DB::Row& r) {
        // Maps the six columns by position and reads column 4, edited_date, as optional text, so
        // each caller's SELECT must list its columns in action_columns order.
        actions.emplace_back(r.integer(0), r.integer(1), r.text(2), r.text(3), r.opt_text(4),
                             r.integer(5));
    });
    return actions;
}

const char* const action_columns =
    "SELECT a.id, a.id_component_src, a.name, a.begin_date, a.edited_date, a.id_project ";

}  // namespace

std::vector<Action_Component> select_actions_by_component_and_project(int id_component,
                                                                      int id_project)
{
    return read_actions(
        std::string(action_columns) +
            "FROM actions_component a WHERE a.id_component_src = ? AND a.id_project = ? "
            "ORDER BY a.id",
        {id_component, id_project});
}

// The carried-row queries have no DISTINCT: one record per carried row.

std::vector<Action_Component> select_actions_by_component_and_project_and_destiny(int id_component,
                                                                                  int id_project,
                                                                                  int id_destiny)
{
    // The join through components_links_var yields an action once per carried row on a matching
    // link, ordered by carried-row id; an action carried twice to the same destination appears
    // twice.
    return read_actions(
        std::string(action_columns) +
            "FROM actions_component a "
            "INNER JOIN components_links_var clv ON clv.id_act = a.id "
            "INNER JOIN components_links l ON l.id = clv.id_link "
            "WHERE a.id_component_src = ? AND a.id_project = ? AND l.id_component_dst = ? "
            "ORDER BY clv.id",
        {id_component, id_project, id_destiny});
}

std::vector<Action_Component> select_actions_by_component_and_project_join_link(int id_source,
                                                                                int id_project,
                                                                                int id_destiny)
{
    // Unlike the previous query, the source filter is on the link's source component rather than
    // on the action's own controller.
    return read_actions(
        std::string(action_columns) +
            "FROM actions_component a "
            "INNER JOIN components_links_var clv ON clv.id_act = a.id "
            "INNER JOIN components_links l ON l.id = clv.id_link "
            "WHERE a.id_project = ? AND l.id_component_src = ? AND l.id_component_dst = ? "
            "ORDER BY clv.id",
        {id_project, id_source, id_destiny});
}

std::vector<Action_Component> select_actions_by_component_project_link(int id_component,
                                                                       int id_project, int id_link)
{
    // Only the carried-row table is joined and the link is matched by id, so the link row itself
    // need not exist.
    return read_actions(std::string(action_columns) +
                            "FROM actions_component a "
                            "INNER JOIN components_links_var clv ON clv.id_act = a.id "
                            "WHERE a.id_component_src = ? AND a.id_project = ? AND clv.id_link = ? "
                            "ORDER BY clv.id",
                        {id_component, id_project, id_link});
}

std::vector<int> select_id_actions_by_controller(int id_component)
{
    DB::Scope scope;
    std::vector<int> ids;
    scope.select("SELECT id FROM actions_component WHERE id_component_src = ? ORDER BY id",
                 {id_component}, [&](const DB::Row& r) { ids.push_back(r.integer(0)); });
    return ids;
}

QStringList select_name_actions_by_controller(int id_component)
{
    DB::Scope scope;
    std::vector<LinkNames::Item> items;
    // Every action of the component, across all projects, is listed in id order;
    // LinkNames::with_links then appends the link names found through the id_act column.
    for (const Action_Component& action :
         read_actions(std::string(action_columns) + "FROM actions_component a "
                                                    "WHERE a.id_component_src = ? ORDER BY a.id",
                      {id_component}))
        items.push_back({action.id, action.name});
    return LinkNames::with_links(scope, "id_act", std::move(items));
}

}  // namespace DB_Actions_Components
