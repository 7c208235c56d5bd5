/*
 * A business requirement record in which every constructor argument has a default, so Business()
 * builds one with all ids 0, empty texts and no resources. The constructor moves the texts and the
 * list in.
 */
#pragma once

#include "Objects/Performance/Pef_Requirement.h"

#include <QString>

#include <vector>

// A business requirement with the controller's name.
struct Business {
    int id;
    QString requirement;
    QString mechanism;
    int id_project;
    int id_component;
    QString name_component;
    QString performance_req;
    // The resource entries travel with the requirement, so a copy of a Business copies the whole
    // list.
    std::vector<Pef_Bus_Resource> list_res;

    Business(int id = 0, QString requirement = QString(""), QString mechanism = QString(""),
             int id_project = 0, int id_component = 0, QString name_component = QString(""),
             QString performance_req = QString(""), std::vector<Pef_Bus_Resource> list_res = {})
        : id(id), requirement(std::move(requirement)), mechanism(std::move(mechanism)),
          id_project(id_project), id_component(id_component),
          name_component(std::move(name_component)), performance_req(std::move(performance_req)),
          list_res(std::move(list_res))
    {
    }
};
