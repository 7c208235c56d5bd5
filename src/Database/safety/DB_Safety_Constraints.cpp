/*
 * Keeps a project's safety constraints and their links to hazards, and returns them as
 * Safety_Constraint records with link lists attached. id_safety_constraint is the display number
 * the user sees, and id is the row key that links point at. Inserts write the constraint and then
 * one link per hazard under one scope, updates replace the links wholesale, and deletes close up
 * the display numbers through Renumber. Reading takes two queries: the constraints first, then all
 * their links at once, keyed on the collected ids.
 */
#include "Database/safety/DB_Safety_Constraints.h"
#include "Database/safety/Renumber.h"

namespace DB_Safety_Constraints {

std::string create_all_tables_safety_constraints()
{
    return "CREATE TABLE IF NOT EXISTS safety_constraints (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_project INTEGER NOT NULL, "
           "id_safety_constraint INTEGER NOT NULL, "
           "description TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "FOREIGN KEY (id_project) REFERENCES projects (id))";
}

std::string create_all_tables_safety_constraints_hazards()
{
    return "CREATE TABLE IF NOT EXISTS safety_constraints_hazards (id INTEGER PRIMARY KEY "
           "AUTOINCREMENT, "
           "id_project INTEGER NOT NULL, "
           "id_constraint INTEGER NOT NULL, "
           "id_hazard INTEGER NOT NULL, "
           "FOREIGN KEY (id_project) REFERENCES projects (id), "
           "FOREIGN KEY (id_hazard) REFERENCES hazards (id), "
           "FOREIGN KEY (id_constraint) REFERENCES safety_constraints (id))";
}

int insert_to_safety_constraints(const Safety_Constraint& constraint)
{
    DB::Scope scope;
    const int id = scope.insert("INSERT INTO safety_constraints "
                                "(id_project, id_safety_constraint, description, begin_date) "
                                "VALUES (?, ?, ?, ?)",
                                {constraint.id_project, constraint.id_safety_constraint,
                                 constraint.description, constraint.begin_date});
    // Each link is copied and pointed at the new row; its id_project and id_hazard are kept as the
    // caller set them.
    for (Safety_Constraint_Hazard link : constraint.list_of_hazards) {
        link.id_constraint = id;
        insert_to_constraint_hazard(link);
    }
    scope.commit();
    return id;
}

int insert_to_constraint_hazard(const Safety_Constraint_Hazard& link)
{
    DB::Scope scope;
    const int id = scope.insert(
        "INSERT INTO safety_constraints_hazards (id_project, id_constraint, id_hazard) "
        "VALUES (?, ?, ?)",
        {link.id_project, link.id_constraint, link.id_hazard});
    scope.commit();
    return id;
}

void update_safety_constraints(const Safety_Constraint& constraint)
{
    DB::Scope scope;
    scope.exec("UPDATE safety_constraints SET description = ?, edited_date = ? WHERE id = ?",
               {constraint.description, constraint.edited_date, constraint.id});
    scope.exec("DELETE FROM safety_constraints_hazards WHERE id_constraint = ?", {constraint.id});
    // Unlike the insert, links are written exactly as given, so each must already carry this
    // constraint's id and project; otherwise it is stored under whatever constraint it names.
    for (const Safety_Constraint_Hazard& link : constraint.list_of_hazards)
        insert_to_constraint_hazard(link);
    scope.commit();
}

void delete_safety_constraints(const Safety_Constraint& constraint)
{
    DB::Scope scope;
    scope.exec("DELETE FROM safety_constraints WHERE id = ?", {constraint.id});
    delete_constraint_hazard(constraint);
    // The display numbers are closed up in the caller's id_project, not in one read back from the
    // table.
    update_constraint_id(constraint.id_project);
    scope.commit();
}

void delete_constraint_hazard(const Safety_Constraint& constraint)
{
    DB::Scope scope;
    scope.exec("DELETE FROM safety_constraints_hazards WHERE id_constraint = ?", {constraint.id});
    scope.commit();
}

// For example, constraints numbered 1, 2 and 4 after a delete become 1, 2 and 3.
void update_constraint_id(int id_project)
{
    Renumber::renumber("safety_constraints", "id_safety_constraint", "id_project", id_project);
}

std::vector<Safety_Constraint> select_all_safety_constraints_by_project(int id_project)
{
    DB::Scope scope;
    std::vector<Safety_Constraint> constraints;
    // edited_date may be NULL and is read as an optional; equal display numbers are ordered by row
    // id.
    scope.select(
        "SELECT id, id_project, id_safety_constraint, description, begin_date, edited_date "
        "FROM safety_constraints WHERE id_project = ? ORDER BY id_safety_constraint, id",
        {id_project}, [&](const DB::Row& r) {
            constraints.emplace_back(r.integer(0), r.integer(1), r.integer(2), r.text(3), r.text(4),
                                     r.opt_text(5));
        });
    // Links to deleted hazards stay in the table; the join hides them.
    DB::Owners<Safety_Constraint> owners(constraints,
                                         [](const Safety_Constraint& c) { return c.id; });
    if (owners.empty())
        return constraints;
    // Links are kept only if their own id_project matches too, and they are sorted by the hazards'
    // display numbers. The last column is that display number, not the hazard's row id.
    scope.select(
        std::string(
            "SELECT sh.id, sh.id_project, sh.id_constraint, sh.id_hazard, h.id_hazard "
            "FROM safety_constraints_hazards sh INNER JOIN hazards h ON h.id = sh.id_hazard "
            "WHERE sh.id_project = ? AND sh.id_constraint IN ") +
            DB::ID_LIST + " ORDER BY sh.id_constraint, h.id_hazard, sh.id",
        {id_project, owners.id_list()}, [&](const DB::Row& r) {
            owners.each(r.integer(2), [&](Safety_Constraint& constraint) {
                constraint.list_of_hazards.emplace_back(r.integer(0), r.integer(1), r.integer(2),
                                                        r.integer(3), r.integer(4));
            });
        });
    return constraints;
}

}  // namespace DB_Safety_Constraints
