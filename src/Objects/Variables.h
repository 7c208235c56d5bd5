/*
 * Holds a variable of a project, attached to one component by id_component, with its name,
 * creation date as text and an optional edit date.
 */
#pragma once

#include <QString>

#include <optional>

struct Variables {
    int id;
    int id_component;
    int id_project;
    QString name;
    QString begin_date;
    std::optional<QString> edited_date;

    Variables(int id, int id_component, int id_project, QString name, QString begin_date,
              std::optional<QString> edited_date)
        : id(id), id_component(id_component), id_project(id_project), name(std::move(name)),
          begin_date(std::move(begin_date)), edited_date(std::move(edited_date))
    {
    }
};
