/*
 * Holds one project's id, name, description and creation date as text; edited_date is optional, so
 * an unset value stays distinct from an empty string.
 */
#pragma once

#include <QString>

#include <optional>

struct Project {
    int id;
    QString name;
    QString description;
    QString begin_date;
    std::optional<QString> edited_date;

    Project(int id, QString name, QString description, QString begin_date,
            std::optional<QString> edited_date)
        : id(id), name(std::move(name)), description(std::move(description)),
          begin_date(std::move(begin_date)), edited_date(std::move(edited_date))
    {
    }
};
