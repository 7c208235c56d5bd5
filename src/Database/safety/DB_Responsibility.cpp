/*
 * Stores the responsibilities of controllers and their ties to safety constraints in two tables,
 * and reads them back as Responsibility records with their tie lists attached. Writers open a
 * DB::Scope, write the parent row, then call the tie functions, and commit last. Deletes remove
 * ties by the responsibility's row id and then close up the display numbers in id_screen per
 * project through Renumber. Readers load the parent rows first and then fill every tie list with a
 * single second query keyed on the collected ids.
 */
#include "Database/safety/DB_Responsibility.h"
#include "Database/safety/Renumber.h"

namespace DB_Responsibility {

// id_screen holds the display number shown as R-<n>; id is the row key that ties point at.
std::string create_table_responsibility()
{
    return "CREATE TABLE IF NOT EXISTS responsibility (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "description TEXT NOT NULL, "
           "id_project INTEGER NOT NULL, "
           "id_screen INTEGER NOT NULL, "
           "id_controller INTEGER NOT NULL, "
           "FOREIGN KEY (id_project) REFERENCES projects (id), "
           "FOREIGN KEY (id_controller) REFERENCES components (id))";
}

std::string create_table_responsibility_ssc()
{
    return "CREATE TABLE IF NOT EXISTS responsibility_ssc (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_responsibility INTEGER NOT NULL, "
           "id_constraint INTEGER NOT NULL, "
           "FOREIGN KEY (id_responsibility) REFERENCES responsibility (id), "
           "FOREIGN KEY (id_constraint) REFERENCES safety_constraints (id))";
}

int insert_to_responsibility(const Responsibility& responsibility)
{
    DB::Scope scope;
    const int id = scope.insert(
        "INSERT INTO responsibility (description, id_project, id_screen, id_controller) "
        "VALUES (?, ?, ?, ?)",
        {responsibility.description, responsibility.id_project, responsibility.id_screen,
         responsibility.id_controller});
    // Each tie is copied so its owner can be set to the new row id; the caller's id_responsibility
    // is ignored.
    for (Responsibility_ssc tie : responsibility.list_of_ssc) {
        tie.id_responsibility = id;
        insert_to_responsibility_ssc(tie);
    }
    scope.commit();
    return id;
}

int insert_to_responsibility_ssc(const Responsibility_ssc& tie)
{
    DB::Scope scope;
    const int id = scope.insert(
        "INSERT INTO responsibility_ssc (id_responsibility, id_constraint) VALUES (?, ?)",
        {tie.id_responsibility, tie.id_constraint});
    scope.commit();
    return id;
}

void update_responsibility(const Responsibility& responsibility)
{
    DB::Scope scope;
    scope.exec("UPDATE responsibility SET description = ? WHERE id = ?",
               {responsibility.description, responsibility.id});
    // The old ties are dropped and each entry is rebuilt with the record's id as owner, keeping
    // only its constraint. A tie that names another responsibility is therefore written here,
    // under this owner.
    delete_responsibility_ssc(responsibility);
    for (const Responsibility_ssc& tie : responsibility.list_of_ssc)
        insert_to_responsibility_ssc(Responsibility_ssc(-1, responsibility.id, tie.id_constraint));
    scope.commit();
}

void delete_responsibility(const Responsibility& responsibility)
{
    DB::Scope scope;
    // The stored project decides whose numbers close up, not the caller's copy.
    const int id_project =
        scope.scalar_int("SELECT id_project FROM responsibility WHERE id = ?", {responsibility.id})
            .value_or(responsibility.id_project);
    // The project has to be read before this delete, because afterwards the row no longer exists.
    scope.exec("DELETE FROM responsibility WHERE id = ?", {responsibility.id});
    delete_responsibility_ssc(responsibility);
    // Across every controller of the project, in creation order.
    update_responsibility_id(id_project);
    scope.commit();
}

void delete_responsibility_ssc(const Responsibility& responsibility)
{
    DB::Scope scope;
    scope.exec("DELETE FROM responsibility_ssc WHERE id_responsibility = ?", {responsibility.id});
    scope.commit();
}

// For example, with R-1, R-2 and R-3 in the project and R-2 deleted, the one numbered 3 becomes
// R-2.
void update_responsibility_id(int id_project)
{
    Renumber::renumber("responsibility", "id_screen", "id_project", id_project);
}

void delete_responsibility_by_controller(int id_controller)
{
    DB::Scope scope;
    // Ids are gathered before anything is deleted, because ties are found only through the
    // responsibility ids that the last statement removes.
    std::vector<int> ids;
    scope.select("SELECT id FROM responsibility WHERE id_controller = ? ORDER BY id",
                 {id_controller}, [&](const DB::Row& r) { ids.push_back(r.integer(0)); });
    for (int id : ids)
        scope.exec("DELETE FROM responsibility_ssc WHERE id_responsibility = ?", {id});
    scope.exec("DELETE FROM responsibility WHERE id_controller = ?", {id_controller});
    scope.commit();
}

std::vector<Responsibility> select_all_responsibilities_by_controller(int id_controller)
{
    DB::Scope scope;
    std::vector<Responsibility> responsibilities;
    scope.select("SELECT id, description, id_project, id_screen, id_controller FROM responsibility "
                 "WHERE id_controller = ? ORDER BY id",
                 {id_controller}, [&](const DB::Row& r) {
                     responsibilities.emplace_back(r.integer(0), r.text(1), r.integer(2),
                                                   r.integer(3), r.integer(4));
                 });
    // Owners indexes the records by row id, and each tie row is appended to the record whose id
    // matches its id_responsibility. With no records the IN query is skipped.
    DB::Owners<Responsibility> owners(responsibilities,
                                      [](const Responsibility& r) { return r.id; });
    if (owners.empty())
        return responsibilities;
    // The inner join drops ties to deleted constraints, and the fourth column carries the
    // constraint's display number rather than its row id.
    scope.select(std::string("SELECT rs.id, rs.id_responsibility, rs.id_constraint, "
                             "sc.id_safety_constraint FROM responsibility_ssc rs "
                             "INNER JOIN safety_constraints sc ON sc.id = rs.id_constraint "
                             "WHERE rs.id_responsibility IN ") +
                     DB::ID_LIST + " ORDER BY rs.id_responsibility, rs.id",
                 {owners.id_list()}, [&](const DB::Row& r) {
                     owners.each(r.integer(1), [&](Responsibility& responsibility) {
                         responsibility.list_of_ssc.emplace_back(r.integer(0), r.integer(1),
                                                                 r.integer(2), r.integer(3));
                     });
                 });
    return responsibilities;
}

QStringList check_control_structure(int id_project)
{
    DB::Scope scope;
    QStringList texts;
    // A tie to a deleted constraint stays in the table and still counts as a
    // tie: the analyst tied the responsibility, and the next update drops it.
    scope.select("SELECT r.id_screen, r.description, c.name FROM responsibility r "
                 "INNER JOIN components c ON c.id = r.id_controller "
                 "WHERE r.id_project = ? AND NOT EXISTS ("
                 "SELECT 1 FROM responsibility_ssc rs WHERE rs.id_responsibility = r.id) "
                 "ORDER BY r.id",
                 {id_project}, [&](const DB::Row& r) {
                     // Example: id_screen 3, description "Stop the pump" and controller "Pump"
                     // give "R-3: Stop the pump (Pump)". The inner join leaves out
                     // responsibilities whose controller row is gone.
                     texts << "R-" + QString::number(r.integer(0)) + ": " + r.text(1) + " (" +
                                  r.text(2) + ")";
                 });
    return texts;
}

}  // namespace DB_Responsibility
