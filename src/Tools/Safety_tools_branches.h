#pragma once

// The fourteen branches of the causal-factor generator, one per element kind,
// and what they share. Internal to Safety_tools_*.cpp.

#include "Objects/Action.h"
#include "Objects/Component.h"
#include "Objects/Loss.h"
#include "Objects/Var_Values_Aux.h"
#include "Objects/Variables.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Safety_tools_new::Branches {

// One end of the interaction a factor concerns.
struct End {
    int id;
    QString name;
};

inline End end_of(const Component& component)
{
    return {component.id, component.name};
}

// What one branch works on and what it writes.
struct Branch {
    const Component& controller;
    int id_project;
    QStringList words;  // every "-" already written as a blank
    QString side;
    std::vector<Loss_Scenery> factors;

    void add(const QString& onto_name, const QString& component, int id_component, const End& src,
             const End& dst, const char* classification, const QString& cause,
             const QString& recommendation);
    End controller_end() const { return end_of(controller); }
};

// The first controlled process of the project, or no value.
std::optional<Component> first_process(int id_project);
// Names of the variables, or of the control actions, in their order.
QStringList variable_names(const std::vector<Var_Values_Aux>& variables);
QStringList variable_names(const std::vector<Variables>& variables);
QStringList action_names(const std::vector<Action_Component>& actions);

// Side A.
void algorithm(Branch& b);
void process_model(Branch& b);
void sensor(Branch& b);
void feedback_of_controller(Branch& b);
void external_information_received(Branch& b);
void controller(Branch& b);
void feedback_of_cp(Branch& b);
// Side B.
void actuator(Branch& b);
void environmental_disturbances(Branch& b);
void input(Branch& b);
void control_action_actuator(Branch& b);
void control_action_cp(Branch& b);
void control_action_hlc_cp(Branch& b);
void control_action_hlc_controller(Branch& b);

}  // namespace Safety_tools_new::Branches
