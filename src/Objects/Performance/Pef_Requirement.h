/*
 * Declares the records behind the performance pages: a resource, the UCA-type and priority filter
 * entries, and four requirement-to-resource links. The three Pef_*_Resource links share one layout
 * of id, requirement text, component and resource ids, project id and display names, and differ
 * only in which requirement id they carry; Pef_Req_Resource has no requirement id at all. Every
 * link constructor defaults its ints to 0 and its texts to empty, so each link type can be built
 * with no arguments and filled in field by field.
 */
#pragma once

#include <QString>

struct Pef_Resource {
    int id;
    QString name;
    QString onto_name;

    // Every argument has a default, so a resource can be built empty, with onto_name kept apart
    // from the display name.
    Pef_Resource(int id = 0, QString name = QString(""), QString onto_name = QString(""))
        : id(id), name(std::move(name)), onto_name(std::move(onto_name))
    {
    }
};

// A UCA type offered as a filter on the "Safety Performance" page.
struct Saf_Pef_UCA {
    int id;
    QString description;

    Saf_Pef_UCA(int id, QString description) : id(id), description(std::move(description)) {}
};

// A priority offered as a filter on the "Security Performance" page.
struct Sec_Pef_UCA {
    int id;
    QString name;

    Sec_Pef_UCA(int id, QString name) : id(id), name(std::move(name)) {}
};

// Links a component's resource to a safety requirement; id_saf_requirement names the requirement,
// and comp_name and res_name carry display names beside the ids.
struct Pef_Saf_Resource {
    int id;
    QString requirement;
    int id_saf_requirement;
    int id_component;
    int id_resource;
    int id_project;
    QString comp_name;
    QString res_name;

    Pef_Saf_Resource(int id = 0, QString requirement = QString(""), int id_saf_requirement = 0,
                     int id_component = 0, int id_resource = 0, int id_project = 0,
                     QString comp_name = QString(""), QString res_name = QString(""))
        : id(id), requirement(std::move(requirement)), id_saf_requirement(id_saf_requirement),
          id_component(id_component), id_resource(id_resource), id_project(id_project),
          comp_name(std::move(comp_name)), res_name(std::move(res_name))
    {
    }
};

// Security counterpart of Pef_Saf_Resource, with id_sec_requirement in place of the safety
// requirement id.
struct Pef_Sec_Resource {
    int id;
    QString requirement;
    int id_sec_requirement;
    int id_component;
    int id_resource;
    int id_project;
    QString comp_name;
    QString res_name;

    Pef_Sec_Resource(int id = 0, QString requirement = QString(""), int id_sec_requirement = 0,
                     int id_component = 0, int id_resource = 0, int id_project = 0,
                     QString comp_name = QString(""), QString res_name = QString(""))
        : id(id), requirement(std::move(requirement)), id_sec_requirement(id_sec_requirement),
          id_component(id_component), id_resource(id_resource), id_project(id_project),
          comp_name(std::move(comp_name)), res_name(std::move(res_name))
    {
    }
};

// Same layout again, with id_bus_requirement as its requirement id.
struct Pef_Bus_Resource {
    int id;
    QString requirement;
    int id_bus_requirement;
    int id_component;
    int id_resource;
    int id_project;
    QString comp_name;
    QString res_name;

    Pef_Bus_Resource(int id = 0, QString requirement = QString(""), int id_bus_requirement = 0,
                     int id_component = 0, int id_resource = 0, int id_project = 0,
                     QString comp_name = QString(""), QString res_name = QString(""))
        : id(id), requirement(std::move(requirement)), id_bus_requirement(id_bus_requirement),
          id_component(id_component), id_resource(id_resource), id_project(id_project),
          comp_name(std::move(comp_name)), res_name(std::move(res_name))
    {
    }
};

// A controller-level requirement on one resource.
struct Pef_Req_Resource {
    int id;
    QString requirement;
    int id_component;
    int id_resource;
    int id_project;
    QString comp_name;
    QString res_name;

    Pef_Req_Resource(int id = 0, QString requirement = QString(""), int id_component = 0,
                     int id_resource = 0, int id_project = 0, QString comp_name = QString(""),
                     QString res_name = QString(""))
        : id(id), requirement(std::move(requirement)), id_component(id_component),
          id_resource(id_resource), id_project(id_project), comp_name(std::move(comp_name)),
          res_name(std::move(res_name))
    {
    }
};
