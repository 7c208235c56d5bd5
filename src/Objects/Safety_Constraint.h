/*
 * Holds a safety constraint of a project with the hazards it addresses, each link a
 * Safety_Constraint_Hazard naming the constraint and hazard ids. The record id and
 * id_safety_constraint are separate fields; begin_date is a required argument, while edited_date
 * is optional.
 */
#pragma once

#include <QString>

#include <optional>
#include <vector>

struct Safety_Constraint_Hazard {
    int id;
    int id_project;
    int id_constraint;
    int id_hazard;
    int id_haz_screen;

    Safety_Constraint_Hazard(int id, int id_project, int id_constraint, int id_hazard,
                             int id_haz_screen = 0)
        : id(id), id_project(id_project), id_constraint(id_constraint), id_hazard(id_hazard),
          id_haz_screen(id_haz_screen)
    {
    }
};

struct Safety_Constraint {
    int id;
    int id_project;
    int id_safety_constraint;
    QString description;
    QString begin_date;
    std::optional<QString> edited_date;
    /* Empty by default; the constructor does not check that each entry's id_constraint matches
       this constraint. */
    std::vector<Safety_Constraint_Hazard> list_of_hazards;

    Safety_Constraint(int id, int id_project, int id_safety_constraint, QString description,
                      QString begin_date, std::optional<QString> edited_date,
                      std::vector<Safety_Constraint_Hazard> list_of_hazards = {})
        : id(id), id_project(id_project), id_safety_constraint(id_safety_constraint),
          description(std::move(description)), begin_date(std::move(begin_date)),
          edited_date(std::move(edited_date)), list_of_hazards(std::move(list_of_hazards))
    {
    }
};
