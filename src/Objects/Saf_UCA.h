/*
 * Models an unsafe control action with what it carries: the variable values of the context it
 * happens in, the hazards it leads to, and the catalogue of UCA types. Saf_UCA owns its context
 * and hazard lists by value, each entry repeating the action's id in id_uca. Saf_UCA_Type_Comp
 * groups types under a name for the step-3 context table, optionally tied to a component.
 */
#pragma once

#include "Objects/Component.h"

#include <QString>

#include <optional>
#include <vector>

struct Saf_UCA_Context {
    int id;
    int id_uca;
    int id_variable;
    QString variable_name;  // "VAR_ERR" when the variable is gone
    int id_value;
    QString variable_value;  // "VAL_ERR" when the value is gone

    Saf_UCA_Context(int id, int id_uca, int id_variable, QString variable_name, int id_value,
                    QString variable_value)
        : id(id), id_uca(id_uca), id_variable(id_variable), variable_name(std::move(variable_name)),
          id_value(id_value), variable_value(std::move(variable_value))
    {
    }
};

struct Saf_UCA_Hazard {
    int id;
    int id_uca;
    int id_hazard;
    QString hazard_description;
    // The number shown with the hazard; uca_hazard_tags turns it into "[H-n]", and it defaults to
    // 0.
    int hazard_order;

    Saf_UCA_Hazard(int id, int id_uca, int id_hazard, QString hazard_description,
                   int hazard_order = 0)
        : id(id), id_uca(id_uca), id_hazard(id_hazard),
          hazard_description(std::move(hazard_description)), hazard_order(hazard_order)
    {
    }
};

struct Saf_UCA {
    int id;
    int id_controller;
    QString name_controller;
    int id_uca_type;
    QString description_uca_type;
    int id_action;
    QString name_action;
    // Kept in stored order; uca_context_clause joins the pairs in that order.
    std::vector<Saf_UCA_Context> context_list;
    std::vector<Saf_UCA_Hazard> hazard_list;
    QString uca_origin;
    int is_hazardous;
    std::optional<QString> description;  // no value while none was saved

    // The default for description is an empty string, not std::nullopt, so a UCA built without one
    // still holds a value; only passing std::nullopt leaves it without one.
    Saf_UCA(int id, int id_controller, QString name_controller, int id_uca_type,
            QString description_uca_type, int id_action, QString name_action,
            std::vector<Saf_UCA_Context> context_list = {},
            std::vector<Saf_UCA_Hazard> hazard_list = {}, QString uca_origin = QString(""),
            int is_hazardous = 0, std::optional<QString> description = QString(""))
        : id(id), id_controller(id_controller), name_controller(std::move(name_controller)),
          id_uca_type(id_uca_type), description_uca_type(std::move(description_uca_type)),
          id_action(id_action), name_action(std::move(name_action)),
          context_list(std::move(context_list)), hazard_list(std::move(hazard_list)),
          uca_origin(std::move(uca_origin)), is_hazardous(is_hazardous),
          description(std::move(description))
    {
    }
};

struct Saf_UCA_Type {
    int id;
    QString description;

    Saf_UCA_Type(int id, QString description) : id(id), description(std::move(description)) {}
};

// A named group of UCA types for the step-3 context table.
struct Saf_UCA_Type_Comp {
    QString name;
    std::vector<Saf_UCA_Type> list_types;
    // Defaults to std::nullopt, which marks a group not tied to a component.
    std::optional<Component> comp;

    Saf_UCA_Type_Comp(QString name, std::vector<Saf_UCA_Type> list_types,
                      std::optional<Component> comp = std::nullopt)
        : name(std::move(name)), list_types(std::move(list_types)), comp(std::move(comp))
    {
    }
};
