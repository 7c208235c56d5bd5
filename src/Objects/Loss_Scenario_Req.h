/*
 * Holds one saved step-4 recommendation as plain data: ids tying it to a controller, an unsafe
 * control action, a project and three components, the texts shown with it, and the safety
 * resources attached to it. Only the first nine constructor values are required; the rest default
 * to empty strings and an empty resource list.
 */
#pragma once

#include "Objects/Performance/Pef_Requirement.h"

#include <QString>

#include <vector>

// A saved step-4 recommendation.
struct Loss_Scenario_Req {
    int id;
    int id_controller;
    int id_uca;
    int id_project;
    int id_comp_cause;
    int id_comp_src;
    int id_comp_dst;
    QString requirement;
    QString cause;
    QString mechanism;
    QString name_src;
    QString name_dst;
    QString name_cause;
    QString performance_req;
    QString classification;
    // Each entry ties a resource to a safety requirement; Pef_Saf_Resource comes from the included
    // performance header.
    std::vector<Pef_Saf_Resource> list_res;

    Loss_Scenario_Req(int id, int id_controller, int id_uca, int id_project, int id_comp_cause,
                      int id_comp_src, int id_comp_dst, QString requirement, QString cause,
                      QString mechanism = QString(""), QString name_src = QString(""),
                      QString name_dst = QString(""), QString name_cause = QString(""),
                      QString performance_req = QString(""), QString classification = QString(""),
                      std::vector<Pef_Saf_Resource> list_res = {})
        : id(id), id_controller(id_controller), id_uca(id_uca), id_project(id_project),
          id_comp_cause(id_comp_cause), id_comp_src(id_comp_src), id_comp_dst(id_comp_dst),
          requirement(std::move(requirement)), cause(std::move(cause)),
          mechanism(std::move(mechanism)), name_src(std::move(name_src)),
          name_dst(std::move(name_dst)), name_cause(std::move(name_cause)),
          performance_req(std::move(performance_req)), classification(std::move(classification)),
          list_res(std::move(list_res))
    {
    }
};
