/*
 * Records for components and the links between them, in the shapes that different pages read: the
 * full Component, the slimmer Component_small, the plain Component_Link, one carried row as
 * Component_Link_Var, and the STRIDE view Component_Link_Stride. Each is plain data whose
 * constructor moves its texts in and checks nothing.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct Component {
    int id;
    int id_thing;
    int id_project;
    QString name;
    QString begin_date;
    std::optional<QString> edited_date;
    // This field and those after it have defaults (0, or an empty ontology_name), so a caller may
    // pass only the first six values.
    int comp_father;
    int is_external_component;
    int hlc_control;
    QString ontology_name;
    int is_human;

    Component(int id, int id_thing, int id_project, QString name, QString begin_date,
              std::optional<QString> edited_date, int comp_father = 0,
              int is_external_component = 0, int hlc_control = 0,
              QString ontology_name = QString(""), int is_human = 0)
        : id(id), id_thing(id_thing), id_project(id_project), name(std::move(name)),
          begin_date(std::move(begin_date)), edited_date(std::move(edited_date)),
          comp_father(comp_father), is_external_component(is_external_component),
          hlc_control(hlc_control), ontology_name(std::move(ontology_name)), is_human(is_human)
    {
    }
};

// A component as the DFD page needs it.
struct Component_small {
    int id;
    int id_thing;
    QString name;
    // May hold no value, so readers must test it before using it.
    std::optional<int> id_stride_dfd;

    Component_small(int id, int id_thing, QString name, std::optional<int> id_stride_dfd)
        : id(id), id_thing(id_thing), name(std::move(name)), id_stride_dfd(id_stride_dfd)
    {
    }
};

// A directed connection with the names of its ends.
struct Component_Link {
    int id;
    int id_component_src;
    int id_component_dst;
    QString name_src;
    QString name_dst;

    // Both end names default to empty, so a link can be built from its ids alone.
    Component_Link(int id, int id_component_src, int id_component_dst,
                   QString name_src = QString(""), QString name_dst = QString(""))
        : id(id), id_component_src(id_component_src), id_component_dst(id_component_dst),
          name_src(std::move(name_src)), name_dst(std::move(name_dst))
    {
    }
};

// One carried row: a control action (id_act) or a variable (id_var) on a link.
struct Component_Link_Var {
    int id;
    int id_link;
    std::optional<int> id_var;
    std::optional<int> id_act;

    // Both defaults are optionals holding 0, not empty ones; a caller that wants either id left
    // without a value must pass std::nullopt explicitly.
    Component_Link_Var(int id, int id_link, std::optional<int> id_var = 0,
                       std::optional<int> id_act = 0)
        : id(id), id_link(id_link), id_var(id_var), id_act(id_act)
    {
    }
};

// A link as a flow of the STRIDE analysis.
struct Component_Link_Stride {
    int id;
    int id_component_src;
    int id_component_dst;
    QString name_src;
    QString name_dst;
    int type_src;
    int type_dst;
    QStringList list_act;
    QStringList list_var;
    bool is_ext;
    bool is_hlc;
    int is_bound_trust;
    // DFD categories; no value while an end has none, never 0.
    std::optional<int> id_dfd_src;
    std::optional<int> id_dfd_dst;
    std::optional<int> id_dfd_link;

    // Everything after the three ids has a default: empty names and lists, 0 types, false flags,
    // is_bound_trust 0, and no DFD categories.
    Component_Link_Stride(int id, int id_component_src, int id_component_dst,
                          QString name_src = QString(""), QString name_dst = QString(""),
                          int type_src = 0, int type_dst = 0, QStringList list_act = {},
                          QStringList list_var = {}, bool is_ext = false, bool is_hlc = false,
                          int is_bound_trust = 0, std::optional<int> id_dfd_src = std::nullopt,
                          std::optional<int> id_dfd_dst = std::nullopt,
                          std::optional<int> id_dfd_link = std::nullopt)
        : id(id), id_component_src(id_component_src), id_component_dst(id_component_dst),
          name_src(std::move(name_src)), name_dst(std::move(name_dst)), type_src(type_src),
          type_dst(type_dst), list_act(std::move(list_act)), list_var(std::move(list_var)),
          is_ext(is_ext), is_hlc(is_hlc), is_bound_trust(is_bound_trust), id_dfd_src(id_dfd_src),
          id_dfd_dst(id_dfd_dst), id_dfd_link(id_dfd_link)
    {
    }
};
