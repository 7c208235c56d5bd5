/*
 * Holds one STRIDE security recommendation: its texts; the priority, diagram and STRIDE category
 * it belongs to, each by id and name; the component or link it concerns; the countermeasures
 * offered for it; and its performance requirement with linked security resources. The first
 * fourteen constructor values are required; is_imported defaults to false, is_component to true,
 * and the lists and performance text to empty.
 */
#pragma once

#include "Objects/Performance/Pef_Requirement.h"
#include "Objects/security/Stride_control.h"

#include <QString>

#include <optional>
#include <vector>

struct Stride_Requirement {
    int id;
    QString title;
    QString description;
    QString justification;
    QString mechanism;
    int id_priority;
    QString name_priority;
    std::optional<int> id_component;  // no value for a recommendation of the link itself
    QString name_comp_link;
    int id_link;
    int id_dfd;
    QString name_dfd;
    int id_stride;
    QString name_stride;
    bool is_imported;
    // Defaults to true even though id_component has no default; the constructor does not check
    // that the two agree.
    bool is_component;
    // Each entry carries its own selected flag, so the list holds every offered countermeasure and
    // not only the chosen ones.
    std::vector<Stride_control> list_of_controls;
    QString performance_req;
    std::vector<Pef_Sec_Resource> list_res;

    Stride_Requirement(int id, QString title, QString description, QString justification,
                       QString mechanism, int id_priority, QString name_priority,
                       std::optional<int> id_component, QString name_comp_link, int id_link,
                       int id_dfd, QString name_dfd, int id_stride, QString name_stride,
                       bool is_imported = false, bool is_component = true,
                       std::vector<Stride_control> list_of_controls = {},
                       QString performance_req = QString(""),
                       std::vector<Pef_Sec_Resource> list_res = {})
        : id(id), title(std::move(title)), description(std::move(description)),
          justification(std::move(justification)), mechanism(std::move(mechanism)),
          id_priority(id_priority), name_priority(std::move(name_priority)),
          id_component(id_component), name_comp_link(std::move(name_comp_link)), id_link(id_link),
          id_dfd(id_dfd), name_dfd(std::move(name_dfd)), id_stride(id_stride),
          name_stride(std::move(name_stride)), is_imported(is_imported), is_component(is_component),
          list_of_controls(std::move(list_of_controls)),
          performance_req(std::move(performance_req)), list_res(std::move(list_res))
    {
    }
};
