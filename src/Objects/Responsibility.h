/*
 * Holds a responsibility of a controller with its links to safety constraints, each link a
 * Responsibility_ssc carrying the responsibility and constraint ids.
 */
#pragma once

#include <QString>

#include <vector>

struct Responsibility_ssc {
    int id;
    int id_responsibility;
    int id_constraint;
    int id_constraint_screen;

    /* The three ids default to -1 but id_constraint_screen to 0, the same split Responsibility
       makes between its ids and id_project or id_screen. */
    Responsibility_ssc(int id = -1, int id_responsibility = -1, int id_constraint = -1,
                       int id_constraint_screen = 0)
        : id(id), id_responsibility(id_responsibility), id_constraint(id_constraint),
          id_constraint_screen(id_constraint_screen)
    {
    }
};

struct Responsibility {
    int id;
    QString description;
    int id_project;
    int id_screen;
    int id_controller;
    std::vector<Responsibility_ssc> list_of_ssc;

    Responsibility(int id = -1, QString description = QString(""), int id_project = 0,
                   int id_screen = 0, int id_controller = -1,
                   std::vector<Responsibility_ssc> list_of_ssc = {})
        : id(id), description(std::move(description)), id_project(id_project), id_screen(id_screen),
          id_controller(id_controller), list_of_ssc(std::move(list_of_ssc))
    {
    }
};
