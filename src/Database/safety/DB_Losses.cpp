/*
 * Keeps a project's losses in the losses table. After every insert and delete, their display
 * numbers in id_loss are redone through Renumber, inside the same DB::Scope and before its commit.
 * update_loss changes only the text fields. The read orders rows by display number, then by row
 * id.
 */
#include "Database/safety/DB_Losses.h"
#include "Database/safety/Renumber.h"

namespace DB_Losses {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS losses (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_project INTEGER NOT NULL, "
           "id_loss INTEGER NOT NULL, "
           "description TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "FOREIGN KEY (id_project) REFERENCES projects (id))";
}

int insert_to_losses(const Loss& loss)
{
    DB::Scope scope;
    const int id = scope.insert("INSERT INTO losses (id_project, id_loss, description, begin_date) "
                                "VALUES (?, ?, ?, ?)",
                                {loss.id_project, loss.id_loss, loss.description, loss.begin_date});
    // Renumbering comes after the insert so that the new row is counted.
    update_loss_id(loss.id_project);
    scope.commit();
    return id;
}

void update_loss(const Loss& loss)
{
    DB::Scope scope;
    scope.exec("UPDATE losses SET description = ?, edited_date = ? WHERE id = ?",
               {loss.description, loss.edited_date, loss.id});
    scope.commit();
}

void delete_loss(const Loss& loss)
{
    DB::Scope scope;
    scope.exec("DELETE FROM losses WHERE id = ?", {loss.id});
    // Renumbering closes the gap left by the deleted loss. This also shifts the l.id_loss values
    // that DB_Hazards reports with each hazard's links.
    update_loss_id(loss.id_project);
    scope.commit();
}

std::vector<Loss> select_all_losses_by_project(int id_project)
{
    DB::Scope scope;
    std::vector<Loss> result;
    scope.select("SELECT id, id_project, id_loss, description, begin_date, edited_date "
                 "FROM losses WHERE id_project = ? ORDER BY id_loss, id",
                 {id_project}, [&](const DB::Row& r) {
                     result.emplace_back(r.integer(0), r.integer(1), r.integer(2), r.text(3),
                                         r.text(4), r.opt_text(5));
                 });
    return result;
}

void update_loss_id(int id_project)
{
    Renumber::renumber("losses", "id_loss", "id_project", id_project);
}

}  // namespace DB_Losses
