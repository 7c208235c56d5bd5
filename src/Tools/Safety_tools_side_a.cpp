// Side A of the causal-factor generator: the controller's own parts and the
// feedback it receives.
#include "Constant.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/DB_Variables.h"
#include "Tools/Safety_tools_branches.h"
#include "Tools/Safety_tools_new.h"

namespace Safety_tools_new::Branches {

namespace {

using namespace Constant;

// " (" + list + ")" when the list is not empty, else nothing.
QString in_parentheses(const QString& list)
{
    // Example: "Speed or Door_State" gives " (Speed or Door_State)", and an empty list gives
    // nothing, so a cause never shows empty parentheses.
    return list.isEmpty() ? QString() : " (" + list + ")";
}

}  // namespace

// Runs for each algorithm child of the controller and each word. The source end is the child and
// the destination is the controller. A word listed twice yields its factor twice, and words
// without a template are ignored.
void algorithm(Branch& b)
{
    const QString onto = QString(ALGORITHM) + "/Logic";
    for (const Component& child : DB_Components::select_component_by_project_father_thing(
             b.id_project, b.controller.id, DB_ID_ALGORITHM)) {
        const QString& algorithm = child.name;
        auto add = [&](const QString& cause, const QString& recommendation) {
            b.add(onto, algorithm, child.id, end_of(child), b.controller_end(),
                  STPA_UNSAFE_CONTROLLER_BEHAVIOR, cause, recommendation);
        };
        for (const QString& word : b.words) {
            if (word == "incorrect")
                add("An incorrect " + algorithm + " was designed.",
                    "The " + algorithm + " shall be revised AND tested when updated.");
            if (word == "ineffective")
                add(algorithm + " ineffective after process changes.",
                    "The " + algorithm + " shall be updated AND revised AND tested.");
            if (word == "updated")
                add(algorithm + " updated incorrectly.",
                    "The " + algorithm + " shall be revised AND tested when updated.");
        }
    }
}

void process_model(Branch& b)
{
    // Without a controlled process this branch writes nothing, even when process-model children
    // exist, because the recommendation names the process.
    const std::optional<Component> process = first_process(b.id_project);
    if (!process)
        return;
    for (const Component& child : DB_Components::select_component_by_project_father_thing(
             b.id_project, b.controller.id, DB_ID_PROCESS_MODEL)) {
        for (const QString& word : b.words) {
            // Only "wrong" has a template, and the cause embeds the word itself.
            if (word == "wrong")
                b.add(PROCESS_MODEL, child.name, child.id, end_of(child), b.controller_end(),
                      STPA_UNSAFE_CONTROLLER_BEHAVIOR,
                      "Current state of " + child.name + " is " + word + ".",
                      "The process model of " + b.controller.name + " shall represent the " +
                          process->name + ".");
        }
    }
}

void sensor(Branch& b)
{
    const QString& controller = b.controller.name;
    // Unlike process_model, a missing process here drops only the texts that name it. The
    // link-based factors for "delayed" and "missing" still appear.
    const std::optional<Component> process = first_process(b.id_project);
    for (const Component_Link& link :
         DB_Components_Links::select_component_links_by_project_and_thing_and_controller(
             b.id_project, DB_ID_SENSOR, b.controller.id, false)) {
        // The link read joins both ends, so its source is the sensor as stored.
        const End sensor_end{link.id_component_src, link.name_src};
        const QString& sensor = sensor_end.name;
        // The parentheses stand also when the link carries no variable.
        const QString variables = or_list(
            variable_names(DB_Variables::select_variables_with_value_by_controller_project_link(
                b.controller.id, b.id_project, link.id)));
        auto add = [&](const QString& cause, const QString& recommendation) {
            b.add(SENSOR, sensor, sensor_end.id, sensor_end, b.controller_end(),
                  STPA_INADEQUATE_FEEDBACK, cause, recommendation);
        };
        for (const QString& word : b.words) {
            // "delayed" gives up to two factors per link: the obstruction factor only when a
            // process exists, the communication factor always.
            if (word == "delayed") {
                if (process)
                    add("Temporary obstruction does not allow the reading of the " + process->name +
                            " by " + sensor + ".",
                        "The " + sensor + " shall have alternative way to read " + process->name +
                            ".");
                add("Feedback (" + variables + ") delays between " + sensor + " and " + controller +
                        ".",
                    "The communication of " + sensor + " to " + controller + " shall be improved.");
            }
            // "wrong" and "failure" need the process and give nothing without it.
            if (word == "wrong" && process)
                add("Current state of the " + process->name + " cannot be read accurately by " +
                        sensor + ".",
                    "The " + sensor + " shall have accuracy == 0.0x.");
            // Like "delayed", "missing" adds the process-based factor when a process exists and
            // the communication factor always.
            if (word == "missing") {
                if (process)
                    add("Feedback of " + sensor + " is missing (" + word + ").",
                        "The " + sensor + " shall be maintained when time of use == x.");
                add("Feedback (" + variables + ") lost or corrupted.",
                    "Communication of " + sensor + " to " + controller + " shall be improved.");
            }
            if (word == "failure" && process)
                add(process->name + " cannot be read (" + word + ") by the " + sensor + ".",
                    "The " + sensor + " shall be maintained when time of use == x.");
        }
    }
}

void feedback_of_controller(Branch& b)
{
    const QString& controller = b.controller.name;
    const std::vector<Component> others = DB_Components::select_component_by_thing_project_exceptId(
        DB_ID_CONTROLLER, b.id_project, b.controller.id);
    // With no other controller in the project, this branch returns before reading any link.
    if (others.empty())
        return;
    // The links are read once, outside both loops, and then filtered for each other controller by
    // source id. A link whose source is not another controller yields nothing.
    const std::vector<Component_Link> links =
        DB_Components_Links::select_component_links_by_project_and_thing_and_controller(
            b.id_project, DB_ID_CONTROLLER, b.controller.id, false);
    for (const Component& other : others) {
        for (const Component_Link& link : links) {
            if (link.id_component_src != other.id)
                continue;
            const QStringList carried =
                variable_names(DB_Variables::select_variables_with_value_by_controller_project_link(
                    b.controller.id, b.id_project, link.id));
            // Links carrying no variable are skipped, unlike in sensor. The text produced below
            // therefore always shows parentheses.
            if (carried.isEmpty())
                continue;
            const QString variables = in_parentheses(or_list(carried));
            auto add = [&](const QString& cause, const QString& recommendation) {
                // The ontology name carries the other controller's name, so feedback from two
                // controllers stays distinguishable.
                b.add(QString(FEEDBACK_OF_CONTROLLER) + " by " + other.name, other.name, other.id,
                      end_of(other), b.controller_end(), STPA_INADEQUATE_FEEDBACK, cause,
                      recommendation);
            };
            for (const QString& word : b.words) {
                if (word == "missing")
                    add("Feedback from " + other.name + " to " + controller + variables + " is " +
                            word + ".",
                        "The communication from " + other.name + " to " + controller +
                            " shall be improved.");
                if (word == "delayed")
                    add("Feedback" + variables + " from " + other.name + " to " + controller +
                            " is delayed.",
                        "The feedback from " + other.name + " to " + controller +
                            " shall have alternative link.");
            }
        }
    }
}

void external_information_received(Branch& b)
{
    for (const Component_Link& link :
         DB_Components_Links::select_component_links_by_project_and_thing_and_controller(
             b.id_project, DB_ID_EXT_INFORMATION, b.controller.id, false)) {
        // Variables come from the link's source component, not from the link. Example: a source
        // "Radio" with Speed and Position and the word "missing" gives "Radio is missing value of:
        // Speed or Position."
        const QString variables =
            or_list(variable_names(DB_Variables::select_variables_by_component_project(
                link.id_component_src, b.id_project)));
        const QString value_of = variables.isEmpty() ? QString() : " value of: " + variables;
        for (const QString& word : b.words) {
            // "wrong" and "missing" share one template that embeds the word. The factor's
            // component and source end are the link's source.
            if (word == "wrong" || word == "missing")
                b.add(EXTERNAL_INFORMATION_RECEIVED, link.name_src, link.id_component_src,
                      {link.id_component_src, link.name_src}, b.controller_end(),
                      STPA_INADEQUATE_FEEDBACK, link.name_src + " is " + word + value_of + ".",
                      "The communication of the external system to " + b.controller.name +
                          " shall be improved.");
        }
    }
}

void controller(Branch& b)
{
    const QString& controller = b.controller.name;
    // Makes no database read. Both ends are the controller itself, and only "failure" produces a
    // factor.
    for (const QString& word : b.words) {
        if (word == "failure")
            b.add(CONTROLLER, controller, b.controller.id, b.controller_end(), b.controller_end(),
                  STPA_UNSAFE_CONTROLLER_BEHAVIOR,
                  "The " + controller +
                      " controller does not perform its functions to send control actions or "
                      "receive feedback.",
                  "The " + controller + " shall have ongoing analysis after system modification.");
    }
}

void feedback_of_cp(Branch& b)
{
    const std::optional<Component> process = first_process(b.id_project);
    // Without a controlled process this branch returns before reading any link.
    if (!process)
        return;
    const QString& controller = b.controller.name;
    for (const Component_Link& link :
         DB_Components_Links::select_component_links_by_project_and_thing_and_controller(
             b.id_project, DB_ID_CP, b.controller.id, false)) {
        // Variables are read from each link's source component, and the parentheses are dropped
        // when it has none.
        const QString variables = in_parentheses(
            or_list(variable_names(DB_Variables::select_variables_by_component_project(
                link.id_component_src, b.id_project))));
        // The texts name the first process, the ends the link's own.
        auto add = [&](const QString& cause, const QString& recommendation) {
            // The component and its id are also the first process's, even for a link whose source
            // is another component.
            b.add(QString(FEEDBACK_OF_CP) + " by " + process->name, process->name, process->id,
                  {link.id_component_src, link.name_src}, {link.id_component_dst, link.name_dst},
                  STPA_INADEQUATE_FEEDBACK, cause, recommendation);
        };
        for (const QString& word : b.words) {
            // "inadequate" and "missing" share one template that embeds the word. "delayed" uses
            // its own template.
            if (word == "inadequate" || word == "missing")
                add("Feedback of " + process->name + " to " + controller + variables + " is " +
                        word + ".",
                    "The communication from " + process->name + " to " + controller +
                        " shall be improved.");
            if (word == "delayed")
                add("Temporary obstruction does not allow the reading of the " + process->name +
                        " by " + controller + ".",
                    "The feedback from " + process->name + " to " + controller +
                        " shall have alternative link.");
        }
    }
}

}  // namespace Safety_tools_new::Branches
