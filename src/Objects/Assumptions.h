/*
 * A plain assumption record with two ids besides the project's, id and id_assumption, both given
 * by the caller. The constructor moves the texts in and checks nothing.
 */
#pragma once

#include <QString>

#include <optional>

struct Assumptions {
    int id;
    int id_project;
    int id_assumption;
    QString description;
    QString begin_date;
    std::optional<QString> edited_date;

    Assumptions(int id, int id_project, int id_assumption, QString description, QString begin_date,
                std::optional<QString> edited_date)
        : id(id), id_project(id_project), id_assumption(id_assumption),
          description(std::move(description)), begin_date(std::move(begin_date)),
          edited_date(std::move(edited_date))
    {
    }
};
