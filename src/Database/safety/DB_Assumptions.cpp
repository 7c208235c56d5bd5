/*
 * Stores a project's assumptions. Inserts, edits and deletes each run in their own committed
 * DB::Scope, and the select returns a project's rows in id order.
 */
#include "Database/safety/DB_Assumptions.h"

namespace DB_Assumptions {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS assumptions (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_project INTEGER NOT NULL, "
           "id_assumption INTEGER NOT NULL, "
           "description TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "FOREIGN KEY (id_project) REFERENCES projects (id))";
}

int insert_to_assumptions(const Assumptions& assumption)
{
    DB::Scope scope;
    // id_assumption is written as given and is separate from the row id that is returned;
    // edited_date stays NULL until update_assumption sets it.
    const int id =
        scope.insert("INSERT INTO assumptions (id_project, id_assumption, description, begin_date) "
                     "VALUES (?, ?, ?, ?)",
                     {assumption.id_project, assumption.id_assumption, assumption.description,
                      assumption.begin_date});
    scope.commit();
    return id;
}

void update_assumption(const Assumptions& assumption)
{
    DB::Scope scope;
    scope.exec("UPDATE assumptions SET description = ?, edited_date = ? WHERE id = ?",
               {assumption.description, assumption.edited_date, assumption.id});
    scope.commit();
}

void delete_assumption(const Assumptions& assumption)
{
    DB::Scope scope;
    // Only the assumption row is removed; no other table is touched.
    scope.exec("DELETE FROM assumptions WHERE id = ?", {assumption.id});
    scope.commit();
}

std::vector<Assumptions> select_all_assumptions_by_project(int id_project)
{
    DB::Scope scope;
    std::vector<Assumptions> result;
    // edited_date is read as optional text because inserts never set it; ordering by id keeps
    // creation order whatever id_assumption holds.
    scope.select("SELECT id, id_project, id_assumption, description, begin_date, edited_date "
                 "FROM assumptions WHERE id_project = ? ORDER BY id",
                 {id_project}, [&](const DB::Row& r) {
                     result.emplace_back(r.integer(0), r.integer(1), r.integer(2), r.text(3),
                                         r.text(4), r.opt_text(5));
                 });
    return result;
}

}  // namespace DB_Assumptions
