/*
 * A plain goal record with a caller-given id, its project, its own id_goal number and description,
 * plus a begin_date and an edited_date that may hold no value.
 */
#pragma once

#include <QString>

#include <optional>

struct Goal {
    int id;
    int id_project;
    int id_goal;
    QString description;
    QString begin_date;
    std::optional<QString> edited_date;

    Goal(int id, int id_project, int id_goal, QString description, QString begin_date,
         std::optional<QString> edited_date)
        : id(id), id_project(id_project), id_goal(id_goal), description(std::move(description)),
          begin_date(std::move(begin_date)), edited_date(std::move(edited_date))
    {
    }
};
