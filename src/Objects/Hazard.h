/*
 * Two plain records: each Hazard_Loss pairs an id_hazard with an id_loss, and a Hazard can carry
 * such rows in list_of_loss. Callers build both, and the constructors check nothing.
 */
#pragma once

#include <QString>

#include <optional>
#include <vector>

struct Hazard_Loss {
    int id;
    int id_project;
    int id_hazard;
    int id_loss;
    int id_loss_screen;

    /* id_loss_screen defaults to 0 when the caller leaves it out. */
    Hazard_Loss(int id, int id_project, int id_hazard, int id_loss, int id_loss_screen = 0)
        : id(id), id_project(id_project), id_hazard(id_hazard), id_loss(id_loss),
          id_loss_screen(id_loss_screen)
    {
    }
};

struct Hazard {
    int id;
    int id_project;
    int id_hazard;
    QString description;
    QString begin_date;
    std::optional<QString> edited_date;
    int identifier_loss;
    std::vector<Hazard_Loss> list_of_loss;

    /* identifier_loss and list_of_loss default to 0 and empty, so a hazard can be built without
       its losses. */
    Hazard(int id, int id_project, int id_hazard, QString description, QString begin_date,
           std::optional<QString> edited_date, int identifier_loss = 0,
           std::vector<Hazard_Loss> list_of_loss = {})
        : id(id), id_project(id_project), id_hazard(id_hazard), description(std::move(description)),
          begin_date(std::move(begin_date)), edited_date(std::move(edited_date)),
          identifier_loss(identifier_loss), list_of_loss(std::move(list_of_loss))
    {
    }
};
