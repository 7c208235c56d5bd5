/*
 * Holds one control action row as plain data. The constructor moves the texts in and checks
 * nothing, so every id comes from the caller.
 */
#pragma once

#include <QString>

#include <optional>

// A control action of a controller.
struct Action_Component {
    int id;
    int id_component_src;
    QString name;
    QString begin_date;
    // The only field that may hold no value.
    std::optional<QString> edited_date;
    int id_project;

    Action_Component(int id, int id_component_src, QString name, QString begin_date,
                     std::optional<QString> edited_date, int id_project)
        : id(id), id_component_src(id_component_src), name(std::move(name)),
          begin_date(std::move(begin_date)), edited_date(std::move(edited_date)),
          id_project(id_project)
    {
    }
};
