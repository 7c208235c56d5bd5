// Side B of the causal-factor generator: the control path and the controlled
// process.
#include "Constant.h"
#include "Database/safety/DB_Actions_Components.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/DB_Variables.h"
#include "Database/safety/DB_Variables_Values.h"
#include "Tools/Safety_tools_branches.h"
#include "Tools/Safety_tools_new.h"

namespace Safety_tools_new::Branches {

namespace {

using namespace Constant;

// Shared by the actuator and controlled-process generators. Callers read each returned link's
// destination as the component of the given kind, paired with the branch's controller. The final
// true is passed through unchanged as the query's last argument.
std::vector<Component_Link> links_to_kind(const Branch& b, int kind)
{
    return DB_Components_Links::select_component_links_by_project_and_thing_and_controller(
        b.id_project, kind, b.controller.id, true);
}

}  // namespace

// For each link from the branch's controller to an actuator, adds one entry per matching guide
// word: "delayed", "executed", "not executed" and "failure". Any other word adds nothing. The
// first three share the maintenance recommendation. Only "not executed" names the first controlled
// process, so only that word is skipped when the project has none. For example, words {"delayed",
// "failure"} with two actuator links give four entries.
void actuator(Branch& b)
{
    // Looked up once, outside the link loop, because it does not depend on the link. It is an
    // empty optional when the project has no controlled process.
    const std::optional<Component> process = first_process(b.id_project);
    for (const Component_Link& link : links_to_kind(b, DB_ID_ACTUATOR)) {
        // The link's destination is the actuator. Its name goes into every text, and its id
        // becomes the entry's component id and the end of the control path.
        const End actuator_end{link.id_component_dst, link.name_dst};
        const QString& actuator = actuator_end.name;
        // Fixes the category, component and controller-to-actuator path, so each guide-word case
        // supplies only its cause and recommendation.
        auto add = [&](const QString& cause, const QString& recommendation) {
            b.add(ACTUATOR, actuator, actuator_end.id, b.controller_end(), actuator_end,
                  STPA_CONTROL_PATH, cause, recommendation);
        };
        const QString maintained =
            "The " + actuator + " shall be reliable and have periodic maintenance.";
        // The four tests are independent ifs, not an else chain. A word that appears twice in
        // b.words therefore adds its entry twice.
        for (const QString& word : b.words) {
            if (word == "delayed")
                add("The issued control action delays to be enforced by the " + actuator + ".",
                    maintained);
            if (word == "executed")
                add(actuator + " performs (" + word + ") a non-issued control action.", maintained);
            if (word == "not executed" && process)
                add(actuator + " did not received the control action, from " + b.controller.name +
                        ", or cannot act (" + word + ") in " + process->name + ".",
                    maintained);
            if (word == "failure")
                add("The " + actuator + " does not perform its functions.",
                    "The " + actuator + " shall have ongoing analysis after system modification.");
        }
    }
}

// Walks every controlled process of the project, not only the first, and every
// environmental-disturbance child of each. Each "unidentified disturbance" word adds one entry.
// The entry is filed under the process name but carries the child's id, and runs from the child to
// the process. A project with no process, or a process with no such child, adds nothing.
void environmental_disturbances(Branch& b)
{
    for (const Component& process :
         DB_Components::select_component_by_thing_project_analysis(DB_ID_CP, b.id_project)) {
        for (const Component& child : DB_Components::select_component_by_project_father_thing(
                 b.id_project, process.id, DB_ID_ENV_DISTURBANCES)) {
            for (const QString& word : b.words) {
                if (word == "unidentified disturbance")
                    b.add(ENVIRONMENTAL_DISTURBANCES, process.name, child.id, end_of(child),
                          end_of(process), STPA_OTHER_FACTORS,
                          process.name + " affected by natural or man made disasters.",
                          "The " + process.name + " shall be resistant to disasters.");
            }
        }
    }
}

// Uses only the first controlled process, its first input child and that child's first variable.
// Each missing step ends the function with no entries. "missing" and "wrong" both produce the same
// recommendation; the word appears only in the cause.
void input(Branch& b)
{
    const std::optional<Component> process = first_process(b.id_project);
    if (!process)
        return;
    const std::vector<Component> inputs = DB_Components::select_component_by_project_father_thing(
        b.id_project, process->id, DB_ID_INPUT);
    if (inputs.empty())
        return;
    const Component& child = inputs.front();
    const std::vector<Variables> variables =
        DB_Variables::select_variables_by_component_project(child.id, b.id_project);
    if (variables.empty())
        return;
    QStringList values;
    for (const Variable_Values& value :
         DB_Variables_Values::select_values_by_variable(variables.front().id))
        values << value.value;
    // With no values the suffix is empty, so the cause reads "<input> is missing.". Otherwise the
    // or_list of the values is wrapped in " (...)" after the input name.
    const QString listed = values.isEmpty() ? QString() : " (" + or_list(values) + ")";
    for (const QString& word : b.words) {
        if (word == "missing" || word == "wrong")
            b.add(INPUT, child.name, child.id, end_of(child), end_of(*process), STPA_OTHER_FACTORS,
                  child.name + listed + " is " + word + ".",
                  "The " + process->name + " shall support the input == " + child.name + ".");
    }
}

// Needs the first controlled process for the recommendation text, so nothing at all is added
// without one. For each actuator link, the controller's actions toward that actuator are joined
// into one text. "missing" adds two entries: one charges the controller and the other charges the
// communication between controller and actuator.
void control_action_actuator(Branch& b)
{
    const std::optional<Component> process = first_process(b.id_project);
    if (!process)
        return;
    const QString& controller = b.controller.name;
    for (const Component_Link& link : links_to_kind(b, DB_ID_ACTUATOR)) {
        const End actuator_end{link.id_component_dst, link.name_dst};
        const QString& actuator = actuator_end.name;
        // The actions are those of the branch's controller joined to the link toward this
        // actuator's id. Actions toward other actuators do not appear here.
        const QString actions = or_list(
            action_names(DB_Actions_Components::select_actions_by_component_and_project_join_link(
                b.controller.id, b.id_project, actuator_end.id)));
        // An actuator the controller sends no named action to gets no entries.
        if (actions.isEmpty())
            continue;
        auto add = [&](const QString& cause, const QString& recommendation) {
            b.add(CONTROL_ACTION_ACTUATOR, actuator, actuator_end.id, b.controller_end(),
                  actuator_end, STPA_CONTROL_PATH, cause, recommendation);
        };
        const QString represent =
            "The process model in " + controller + " shall represent the " + process->name + ".";
        for (const QString& word : b.words) {
            if (word == "inappropriate")
                add(controller + " issued an incorrect (" + word + ") control action: " + actions +
                        "; to " + actuator + ".",
                    represent);
            if (word == "missing") {
                add(controller + " does not provide (" + word + ") control action: " + actions +
                        "; to " + actuator + ".",
                    represent);
                add("The control action: " + actions + " from " + controller + " to " + actuator +
                        " is " + word + ".",
                    "The communication from " + controller + " to " + actuator +
                        " shall be improved.");
            }
        }
    }
}

// Like control_action_actuator, but over links to controlled processes. Here "missing" adds only
// the one entry that charges the controller.
void control_action_cp(Branch& b)
{
    const std::optional<Component> process = first_process(b.id_project);
    if (!process)
        return;
    const QString& controller = b.controller.name;
    for (const Component_Link& link : links_to_kind(b, DB_ID_CP)) {
        // The actions are looked up for the link's own destination, even though the texts name the
        // first process.
        const QString actions = or_list(
            action_names(DB_Actions_Components::select_actions_by_component_and_project_join_link(
                b.controller.id, b.id_project, link.id_component_dst)));
        if (actions.isEmpty())
            continue;
        // The texts and the destination name the first process, whichever the link ends at.
        auto add = [&](const QString& cause, const QString& recommendation) {
            b.add(CONTROL_ACTION_CP, process->name, process->id, b.controller_end(),
                  end_of(*process), STPA_CONTROL_PATH, cause, recommendation);
        };
        const QString represent =
            "The process model in " + controller + " shall represent the " + process->name + ".";
        for (const QString& word : b.words) {
            if (word == "inappropriate")
                add(controller + " issued an incorrect (" + word + ") control action: " + actions +
                        "; to " + process->name + ".",
                    represent);
            if (word == "missing")
                add(controller + " does not provide (" + word + ") the control action: " + actions +
                        "; to " + process->name + ".",
                    represent);
        }
    }
}

// Adds "conflicting" entries for every other controller of the project that has at least one
// action. The entries run from that controller to the first controlled process. It needs both
// another controller and a process. For example, another controller with two process links and one
// "conflicting" word gives two identical entries.
void control_action_hlc_cp(Branch& b)
{
    // The query excludes the branch's own controller, so the list holds only the other
    // controllers.
    const std::vector<Component> others = DB_Components::select_component_by_thing_project_exceptId(
        DB_ID_CONTROLLER, b.id_project, b.controller.id);
    if (others.empty())
        return;
    const std::optional<Component> process = first_process(b.id_project);
    if (!process)
        return;
    for (const Component& other : others) {
        // Every action of the other controller, whether its link carries it or not.
        const QString actions =
            or_list(action_names(DB_Actions_Components::select_actions_by_component_and_project(
                other.id, b.id_project)));
        if (actions.isEmpty())
            continue;
        // These are the other controller's links to processes, not the branch controller's. They
        // are used only for their count.
        const std::vector<Component_Link> links =
            DB_Components_Links::select_component_links_by_project_and_thing_and_controller(
                b.id_project, DB_ID_CP, other.id, true);
        // The texts do not name the link: each link to a process repeats them.
        for (size_t i = 0; i < links.size(); ++i) {
            for (const QString& word : b.words) {
                if (word == "conflicting")
                    b.add(CONTROL_ACTION_HLC_CP, other.name, other.id, end_of(other),
                          end_of(*process), STPA_CONTROL_PATH,
                          other.name + " issues a control action (" + actions +
                              ") that conflicts with the one provided by the " + b.controller.name +
                              ".",
                          "The " + other.name +
                              " shall have conflict analysis for control actions.");
            }
        }
    }
}

// Walks the links from the branch's controller to other controllers that carry control actions.
// Every entry is filed under the receiver's name and runs from the link's recorded source to the
// receiver. "inappropriate" and "conflicting" need the first process for their recommendation and
// are skipped without one. "missing" needs no process and adds two entries.
void control_action_hlc_controller(Branch& b)
{
    const std::optional<Component> process = first_process(b.id_project);
    const QString& controller = b.controller.name;
    for (const Component_Link& link :
         DB_Components_Links::select_component_links_by_project_and_thing_and_controller_CA_ONLY(
             b.id_project, DB_ID_CONTROLLER, b.controller.id, true)) {
        const End receiver_end{link.id_component_dst, link.name_dst};
        const QString& receiver = receiver_end.name;
        // Actions are filtered by their destination, the receiving controller, rather than by the
        // link.
        const QString actions = or_list(
            action_names(DB_Actions_Components::select_actions_by_component_and_project_and_destiny(
                b.controller.id, b.id_project, receiver_end.id)));
        if (actions.isEmpty())
            continue;
        // The path's start is taken from the link itself, not from b.controller_end() as the other
        // generators do.
        const End source{link.id_component_src, link.name_src};
        // Takes the component id as a parameter, so the two "missing" entries can be charged to
        // the controller and to the receiver respectively.
        auto add = [&](int id_component, const QString& cause, const QString& recommendation) {
            b.add(CONTROL_ACTION_HLC_CONTROLLER, receiver, id_component, source, receiver_end,
                  STPA_CONTROL_PATH, cause, recommendation);
        };
        for (const QString& word : b.words) {
            if (word == "inappropriate" && process)
                add(b.controller.id,
                    controller + " issued an incorrect (" + word + ") control action: " + actions +
                        "; to " + receiver + ".",
                    "The process model in " + controller + " shall represent the " + process->name +
                        " and " + receiver + ".");
            if (word == "conflicting" && process)
                add(b.controller.id,
                    controller + " issued an conflicting control action: " + actions + "; to " +
                        receiver + ".",
                    "The process model in " + controller + " shall represent the " + process->name +
                        " and " + receiver + ".");
            if (word == "missing") {
                add(b.controller.id,
                    controller + " does not provide (" + word + ") the control action: " + actions +
                        "; to " + receiver + ".",
                    "The communication of " + controller + " to " + receiver +
                        " shall be improved.");
                // The receiver is charged with the action it did not pass on.
                add(receiver_end.id,
                    receiver + " does not provide the received control action (" + actions +
                        ") from " + controller + ".",
                    "The " + receiver + " shall have ongoing analysis after system modification.");
            }
        }
    }
}

}  // namespace Safety_tools_new::Branches
