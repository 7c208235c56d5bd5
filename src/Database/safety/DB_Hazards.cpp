/*
 * Keeps hazards and their links to losses in two tables, hazards and hazards_losses, joined by the
 * hazard's row id. Writes change rows inside a DB::Scope and, on insert and delete, renumber the
 * project's id_hazard values through Renumber before committing. Update replaces all link rows
 * instead of comparing old and new. The read fetches the hazards first, then fills their loss
 * lists with one joined query over the collected ids.
 */
#include "Database/safety/DB_Hazards.h"
#include "Database/safety/Renumber.h"

namespace DB_Hazards {

std::string create_table_hazards()
{
    return "CREATE TABLE IF NOT EXISTS hazards (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_project INTEGER NOT NULL, "
           "id_hazard INTEGER NOT NULL, "
           "description TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "FOREIGN KEY (id_project) REFERENCES projects (id))";
}

std::string create_table_hazards_losses()
{
    // id_hazard here holds the hazard's row id, not its display number; insert_to_hazards,
    // update_hazard and delete_hazard all match on that row id.
    return "CREATE TABLE IF NOT EXISTS hazards_losses (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_project INTEGER NOT NULL, "
           "id_hazard INTEGER NOT NULL, "
           "id_loss INTEGER NOT NULL, "
           "FOREIGN KEY (id_project) REFERENCES projects (id), "
           "FOREIGN KEY (id_hazard) REFERENCES hazards (id), "
           "FOREIGN KEY (id_loss) REFERENCES losses (id))";
}

int insert_to_hazards(const Hazard& hazard)
{
    DB::Scope scope;
    const int id =
        scope.insert("INSERT INTO hazards (id_project, id_hazard, description, begin_date) "
                     "VALUES (?, ?, ?, ?)",
                     {hazard.id_project, hazard.id_hazard, hazard.description, hazard.begin_date});
    // Each link is copied so its id_hazard can be set to the new row id, and the caller's list is
    // left unchanged. With an empty list, no link rows are written.
    for (Hazard_Loss link : hazard.list_of_loss) {
        link.id_hazard = id;
        // This call opens its own DB::Scope and commits while the outer scope is still open.
        insert_to_hazard_losses(link);
    }
    // Runs after the hazard row is in the table, so the new hazard is counted when the project's
    // numbers are redone.
    update_hazard_id(hazard.id_project);
    scope.commit();
    return id;
}

int insert_to_hazard_losses(const Hazard_Loss& link)
{
    DB::Scope scope;
    const int id =
        scope.insert("INSERT INTO hazards_losses (id_project, id_hazard, id_loss) VALUES (?, ?, ?)",
                     {link.id_project, link.id_hazard, link.id_loss});
    scope.commit();
    return id;
}

void update_hazard(const Hazard& hazard)
{
    DB::Scope scope;
    scope.exec("UPDATE hazards SET description = ?, edited_date = ? WHERE id = ?",
               {hazard.description, hazard.edited_date, hazard.id});
    // Old links are removed before the new ones go in, so the stored links match list_of_loss
    // exactly. Entries are written as given, so each entry's id_hazard must already hold
    // hazard.id.
    scope.exec("DELETE FROM hazards_losses WHERE id_hazard = ?", {hazard.id});
    for (const Hazard_Loss& link : hazard.list_of_loss)
        insert_to_hazard_losses(link);
    scope.commit();
}

void delete_hazard(const Hazard& hazard)
{
    DB::Scope scope;
    scope.exec("DELETE FROM hazards WHERE id = ?", {hazard.id});
    scope.exec("DELETE FROM hazards_losses WHERE id_hazard = ?", {hazard.id});
    // Renumbering closes the gap that the deleted hazard leaves in the display numbers.
    update_hazard_id(hazard.id_project);
    scope.commit();
}

void update_hazard_id(int id_project)
{
    Renumber::renumber("hazards", "id_hazard", "id_project", id_project);
}

std::vector<Hazard> select_all_hazards_by_project(int id_project)
{
    DB::Scope scope;
    std::vector<Hazard> hazards;
    scope.select("SELECT id, id_project, id_hazard, description, begin_date, edited_date "
                 "FROM hazards WHERE id_project = ? ORDER BY id_hazard, id",
                 {id_project}, [&](const DB::Row& r) {
                     hazards.emplace_back(r.integer(0), r.integer(1), r.integer(2), r.text(3),
                                          r.text(4), r.opt_text(5));
                 });
    // Links to deleted losses stay in the table; the join hides them.
    DB::Owners<Hazard> owners(hazards, [](const Hazard& h) { return h.id; });
    // With no hazards there are no ids for the IN list, so the second query is skipped.
    if (owners.empty())
        return hazards;
    // l.id_loss, the loss's display number, becomes the fifth value of each link and also orders
    // each hazard's list.
    scope.select(std::string("SELECT hl.id, hl.id_project, hl.id_hazard, hl.id_loss, l.id_loss "
                             "FROM hazards_losses hl INNER JOIN losses l ON l.id = hl.id_loss "
                             "WHERE hl.id_project = ? AND hl.id_hazard IN ") +
                     DB::ID_LIST + " ORDER BY hl.id_hazard, l.id_loss, hl.id",
                 {id_project, owners.id_list()}, [&](const DB::Row& r) {
                     // owners maps the link's hazard row id back to the hazards read above, so
                     // each link lands in the list_of_loss of its hazard.
                     owners.each(r.integer(2), [&](Hazard& hazard) {
                         hazard.list_of_loss.emplace_back(r.integer(0), r.integer(1), r.integer(2),
                                                          r.integer(3), r.integer(4));
                     });
                 });
    return hazards;
}

}  // namespace DB_Hazards
