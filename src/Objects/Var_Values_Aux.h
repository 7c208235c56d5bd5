/*
 * Pairs project variables with their values for the step-3 context pages. Var_Values_Aux and
 * Var_Values_Comp hold a variable with its value list, the latter optionally with components.
 * Var_Context_list is one row of the context table made of Var_Name_Val entries, each naming a
 * variable and one chosen value by text and id.
 */
#pragma once

#include "Objects/Component.h"
#include "Objects/Variable_Values.h"
#include "Objects/Variables.h"

#include <QString>

#include <optional>
#include <vector>

// A variable with its values.
struct Var_Values_Aux {
    // Kept apart from variable.name; the constructor does not tie the two together.
    QString var_name;
    Variables variable;
    std::vector<Variable_Values> values_list;

    Var_Values_Aux(QString var_name, Variables variable, std::vector<Variable_Values> values_list)
        : var_name(std::move(var_name)), variable(std::move(variable)),
          values_list(std::move(values_list))
    {
    }
};

struct Var_Values_Comp {
    QString var_name;
    Variables variable;
    std::vector<Variable_Values> values_list;
    // No value when no component list was given, which is not the same as an empty list.
    std::optional<std::vector<Component>> components_list;

    Var_Values_Comp(QString var_name, Variables variable, std::vector<Variable_Values> values_list,
                    std::optional<std::vector<Component>> components_list = std::nullopt)
        : var_name(std::move(var_name)), variable(std::move(variable)),
          values_list(std::move(values_list)), components_list(std::move(components_list))
    {
    }
};

// One variable and value of a row of the step-3 context table.
struct Var_Name_Val {
    QString var_name;
    QString val_value;
    int var_id;
    int val_id;

    Var_Name_Val(QString var_name, QString val_value, int var_id, int val_id)
        : var_name(std::move(var_name)), val_value(std::move(val_value)), var_id(var_id),
          val_id(val_id)
    {
    }
};

// One row of the step-3 context table.
struct Var_Context_list {
    QString name;
    std::vector<Var_Name_Val> list;

    Var_Context_list(QString name, std::vector<Var_Name_Val> list)
        : name(std::move(name)), list(std::move(list))
    {
    }
};
