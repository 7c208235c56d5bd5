/*
 * Holds one value a variable can take, tied to it by id_variable, with its creation date as text
 * and an optional edit date.
 */
#pragma once

#include <QString>

#include <optional>

struct Variable_Values {
    int id;
    int id_variable;
    QString value;
    QString begin_date;
    std::optional<QString> edited_date;

    Variable_Values(int id, int id_variable, QString value, QString begin_date,
                    std::optional<QString> edited_date)
        : id(id), id_variable(id_variable), value(std::move(value)),
          begin_date(std::move(begin_date)), edited_date(std::move(edited_date))
    {
    }
};
