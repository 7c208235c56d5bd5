/*
 * Two records. Loss mirrors the other project records: a caller-given id, its project, its own
 * id_loss number, a description and dates. Loss_Scenery gathers the texts and ids of one causal
 * factor, and every constructor moves its texts in without checking anything.
 */
#pragma once

#include <QString>

#include <optional>

struct Loss {
    int id;
    int id_project;
    int id_loss;
    QString description;
    QString begin_date;
    std::optional<QString> edited_date;

    Loss(int id, int id_project, int id_loss, QString description, QString begin_date,
         std::optional<QString> edited_date)
        : id(id), id_project(id_project), id_loss(id_loss), description(std::move(description)),
          begin_date(std::move(begin_date)), edited_date(std::move(edited_date))
    {
    }
};

// One generated causal factor; never stored as such.
struct Loss_Scenery {
    QString side;
    QString onto_name;
    QString component;
    QString causes;
    QString requirement;
    // These four ids have no defaults, so every Loss_Scenery must be given all of them.
    int id_controller;
    int id_component;
    int id_component_src;
    int id_component_dst;
    QString name_src;
    QString name_dst;
    QString mechanism;
    QString classification;

    // The last four texts default to empty, so a caller may pass only the first nine values and
    // leave the end names, mechanism and classification empty.
    Loss_Scenery(QString side, QString onto_name, QString component, QString causes,
                 QString requirement, int id_controller, int id_component, int id_component_src,
                 int id_component_dst, QString name_src = QString(""),
                 QString name_dst = QString(""), QString mechanism = QString(""),
                 QString classification = QString(""))
        : side(std::move(side)), onto_name(std::move(onto_name)), component(std::move(component)),
          causes(std::move(causes)), requirement(std::move(requirement)),
          id_controller(id_controller), id_component(id_component),
          id_component_src(id_component_src), id_component_dst(id_component_dst),
          name_src(std::move(name_src)), name_dst(std::move(name_dst)),
          mechanism(std::move(mechanism)), classification(std::move(classification))
    {
    }
};
