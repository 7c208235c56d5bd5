/*
 * Implements the generator's entry points and the helpers the branches share. get_step_four walks
 * the two kind tables in order. For each kind it asks get_reason_component, which reads the kind's
 * ontology words under the side's table key and passes them to get_causal_factor_list. That
 * function maps the kind name to its branch, normalises the words and runs the branch on a fresh
 * Branch, whose add appends one Loss_Scenery per factor. A DB::Scope is held around the whole walk
 * and again around each branch run.
 */
#include "Tools/Safety_tools_new.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/safety/DB_Components.h"
#include "Tools/General_tools.h"
#include "Tools/Safety_tools_branches.h"

namespace Safety_tools_new {

namespace Branches {

// Each factor is appended in call order, so a branch's output follows its component, link and word
// loops. The constructor receives the side, the ontology name, the component, cause and
// recommendation, the controller id, the component id, the end ids, the end names, an empty text,
// and the classification.
void Branch::add(const QString& onto_name, const QString& component, int id_component,
                 const End& src, const End& dst, const char* classification, const QString& cause,
                 const QString& recommendation)
{
    factors.emplace_back(side, onto_name, component, cause, recommendation, controller.id,
                         id_component, src.id, dst.id, src.name, dst.name, QString(""),
                         QString::fromUtf8(classification));
}

// Asks for components of thing DB_ID_CP in the project and returns no value when there is none.
// Branches that name the process in their texts depend on it.
std::optional<Component> first_process(int id_project)
{
    return DB_Components::select_one_component_by_thing_project_analysis(Constant::DB_ID_CP,
                                                                         id_project);
}

// Names keep the input order, and duplicates are kept.
QStringList variable_names(const std::vector<Var_Values_Aux>& variables)
{
    QStringList names;
    for (const Var_Values_Aux& v : variables)
        names << v.variable.name;
    return names;
}

QStringList variable_names(const std::vector<Variables>& variables)
{
    QStringList names;
    for (const Variables& v : variables)
        names << v.name;
    return names;
}

QStringList action_names(const std::vector<Action_Component>& actions)
{
    QStringList names;
    for (const Action_Component& a : actions)
        names << a.name;
    return names;
}

}  // namespace Branches

namespace {

using BranchFunction = void (*)(Branches::Branch&);

// The same name both selects the branch and is passed to the ontology lookup in
// get_reason_component.
struct Kind {
    const char* name;
    BranchFunction run;
};

// The kinds of each side, in the order they are asked.
const Kind SIDE_A[] = {
    {Constant::ALGORITHM, Branches::algorithm},
    {Constant::PROCESS_MODEL, Branches::process_model},
    {Constant::SENSOR, Branches::sensor},
    {Constant::FEEDBACK_OF_CONTROLLER, Branches::feedback_of_controller},
    {Constant::EXTERNAL_INFORMATION_RECEIVED, Branches::external_information_received},
    {Constant::CONTROLLER, Branches::controller},
    {Constant::FEEDBACK_OF_CP, Branches::feedback_of_cp},
};
const Kind SIDE_B[] = {
    {Constant::ACTUATOR, Branches::actuator},
    {Constant::ENVIRONMENTAL_DISTURBANCES, Branches::environmental_disturbances},
    {Constant::INPUT, Branches::input},
    {Constant::CONTROL_ACTION_ACTUATOR, Branches::control_action_actuator},
    {Constant::CONTROL_ACTION_CP, Branches::control_action_cp},
    {Constant::CONTROL_ACTION_HLC_CP, Branches::control_action_hlc_cp},
    {Constant::CONTROL_ACTION_HLC_CONTROLLER, Branches::control_action_hlc_controller},
};

// Searches side A, then side B, comparing each name as Latin-1. An unknown name gives nullptr, so
// get_causal_factor_list returns before opening a scope or reading anything.
BranchFunction find_branch(const QString& element_kind)
{
    for (const Kind& kind : SIDE_A)
        if (element_kind == QLatin1String(kind.name))
            return kind.run;
    for (const Kind& kind : SIDE_B)
        if (element_kind == QLatin1String(kind.name))
            return kind.run;
    return nullptr;
}

// `from` is taken by value, so each returned list is moved into `to` rather than copied element by
// element.
void append(std::vector<Loss_Scenery>& to, std::vector<Loss_Scenery> from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

std::vector<Loss_Scenery> get_step_four(int id_project, const Component& controller)
{
    // One connection for the whole walk; every read joins it.
    DB::Scope scope;
    std::vector<Loss_Scenery> factors;
    // Fourteen calls, seven per side, in table order. Every side A factor therefore precedes every
    // side B factor.
    for (const Kind& kind : SIDE_A)
        append(factors, get_reason_component(controller, kind.name, id_project,
                                             Constant::CAUSAL_FACTOR_A, QStringLiteral("A")));
    for (const Kind& kind : SIDE_B)
        append(factors, get_reason_component(controller, kind.name, id_project,
                                             Constant::CAUSAL_FACTOR_B, QStringLiteral("B")));
    return factors;
}

std::vector<Loss_Scenery> get_reason_component(const Component& controller,
                                               const QString& element_kind, int id_project,
                                               const QString& table_key, const QString& side)
{
    return get_causal_factor_list(
        element_kind, id_project, controller,
        General_tools::get_property_list_ontology(element_kind, table_key), side);
}

std::vector<Loss_Scenery> get_causal_factor_list(const QString& element_kind, int id_project,
                                                 const Component& controller,
                                                 const QStringList& words, const QString& side)
{
    // The kind is checked before any word is normalised.
    const BranchFunction run = find_branch(element_kind);
    if (!run)
        return {};
    Branches::Branch branch{controller, id_project, {}, side, {}};
    // Each word is copied because replace works in place. For example, "not-provided" becomes "not
    // provided", the form the branch templates compare against.
    for (QString word : words)
        branch.words << word.replace(QLatin1Char('-'), QLatin1Char(' '));
    DB::Scope scope;
    // If a read throws, branch.factors is discarded along with the branch, so the caller receives
    // no partial list.
    run(branch);
    return std::move(branch.factors);
}

// The separator depends on whether i is the last index. For example, {"x","y","z"} gives "x" then
// ", y" then " or z"; {"x","y"} gives "x or y".
QString or_list(const QStringList& names)
{
    QString text;
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i == names.size() - 1 ? QStringLiteral(" or ") : QStringLiteral(", ");
        text += names.at(i);
    }
    return text;
}

}  // namespace Safety_tools_new
