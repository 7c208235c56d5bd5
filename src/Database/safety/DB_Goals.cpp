/*
 * Keeps a project's goals in the goals table, one row per goal. Each write opens its own DB::Scope
 * and commits at the end. The select returns them by project.
 */
#include "Database/safety/DB_Goals.h"

namespace DB_Goals {

std::string create_table()
{
    // id is the row key that update and delete match on, and id_goal is the number shown to the
    // user. edited_date is the only nullable column and stays NULL until update_goal sets it.
    return "CREATE TABLE IF NOT EXISTS goals (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_project INTEGER NOT NULL, "
           "id_goal INTEGER NOT NULL, "
           "description TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "FOREIGN KEY (id_project) REFERENCES projects (id))";
}

int insert_to_goals(const Goal& goal)
{
    DB::Scope scope;
    // begin_date is written here and never changed afterwards.
    const int id = scope.insert("INSERT INTO goals (id_project, id_goal, description, begin_date) "
                                "VALUES (?, ?, ?, ?)",
                                {goal.id_project, goal.id_goal, goal.description, goal.begin_date});
    scope.commit();
    return id;
}

void update_goal(const Goal& goal)
{
    DB::Scope scope;
    // id_project and id_goal are not in the SET list, so this call cannot move a goal to another
    // project or change its number.
    scope.exec("UPDATE goals SET description = ?, edited_date = ? WHERE id = ?",
               {goal.description, goal.edited_date, goal.id});
    scope.commit();
}

void delete_goal(const Goal& goal)
{
    DB::Scope scope;
    // Deletes by row id only; no other table is touched.
    scope.exec("DELETE FROM goals WHERE id = ?", {goal.id});
    scope.commit();
}

std::vector<Goal> select_all_goals_by_project(int id_project)
{
    DB::Scope scope;
    std::vector<Goal> result;
    scope.select("SELECT id, id_project, id_goal, description, begin_date, edited_date "
                 "FROM goals WHERE id_project = ? ORDER BY id_goal, id",
                 {id_project}, [&](const DB::Row& r) {
                     // opt_text is used for column 5 because edited_date is NULL for a goal that
                     // was never updated.
                     result.emplace_back(r.integer(0), r.integer(1), r.integer(2), r.text(3),
                                         r.text(4), r.opt_text(5));
                 });
    return result;
}

}  // namespace DB_Goals
