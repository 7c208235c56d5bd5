// "Loss Scenarios": the page entry (the first controller and its first
// action), then another controller, one of its actions with hazardous UCAs,
// and one of those UCAs. The floor writes the causal factors the plain way:
// the controller's structure in a few set-based statements, then the texts.
#include "Page_Family.h"
#include "Plain_Texts.h"

#include "Constant.h"
#include "Tools/General_tools.h"
#include "Base/Paths.h"
#include "app.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include <map>
#include <optional>
#include <stdexcept>

namespace {

const int CHOSEN_CONTROLLER = 1;  // the second controller of the combo box
const int CHOSEN_ACTION = 2;      // its third control action
const int CHOSEN_UCA = 1;         // the second of its hazardous UCAs

// Selects the index, or throws when it lies outside 0 to count - 1, naming the combo box by its
// object name.
void choose(QComboBox* combo, int index)
{
    if (index < 0 || index >= combo->count())
        throw std::runtime_error("the step-4 page offers no entry " + std::to_string(index) +
                                 " in " + combo->objectName().toStdString());
    combo->setCurrentIndex(index);
}

// Opens tab 3 of the safety tab widget, then picks the controller, the action and the UCA in that
// order. Any missing entry ends the load with a runtime error.
void load(MainWindow& window)
{
    window.load_tabwidget_safety(3);
    choose(window.ui->combobox_fourth_controller, CHOSEN_CONTROLLER);
    choose(window.ui->combobox_fourth_control_action, CHOSEN_ACTION);
    // The UCA list is a list widget, so its row count is checked here rather than through choose.
    if (CHOSEN_UCA >= window.ui->listwidget_fourth_uca->count())
        throw std::runtime_error("the chosen control action has too few hazardous UCAs");
    window.ui->listwidget_fourth_uca->setCurrentRow(CHOSEN_UCA);
}

// ---------------------------------------------------------------------------
// The causal factors, the plain way

struct Named {
    int id = 0;
    QString name;
};

// An incoming link of the analysed controller; src_kind holds the source's id_thing.
struct Link_In {
    int id = 0;
    Named src;
    int src_kind = 0;
    QStringList carried;  // the controller's variables on the link
};

// An outgoing link; carries_action is set when any variable row on the link names an action id
// above 0.
struct Link_Out {
    int id = 0;
    Named dst;
    int dst_kind = 0;
    bool carries_action = false;
};

// Another controller of the project, with its action names and the number of its links to kind-3
// components.
struct Other {
    Named controller;
    QStringList actions;
    int links_to_processes = 0;
};

// What the generator reads of one controller's surroundings.
struct Structure {
    // Children of the controller with id_thing 8 and 9 respectively.
    std::vector<Named> algorithms, models;
    // Every kind-3 component of the project in id order; the first one is the process that most
    // factors name.
    std::vector<Named> processes;
    std::vector<Link_In> in;
    std::map<int, QStringList> source_variables;  // by link: the source's own variables
    std::vector<Link_Out> out;
    std::map<int, QStringList> actions_to;      // by destination, on links from the controller
    std::map<int, QStringList> own_actions_to;  // by destination, the controller's own actions
    std::vector<Other> others;
    std::map<int, std::vector<Named>> disturbances;  // by process
    std::optional<Named> input;                      // of the first process
    // Values of the input's first variable, in value id order.
    QStringList input_values;
};

// Reads everything with eight statements, the values query running only when an input was found.
// Rows are grouped in C++ by relying on the ORDER BY clauses, so each link, process or controller
// appears once.
Structure read_structure(Floor& f, int c)
{
    const int p = f.id_project();
    Structure s;
    // Children of kind 8 go to algorithms and those of kind 9 to models.
    f.each("SELECT id, name, id_thing FROM components WHERE id_project = ? AND comp_father = ? "
           "AND id_thing IN (8, 9) ORDER BY id",
           {p, c}, [&](const SQLite::Statement& row) {
               (row.getColumn(2).getInt() == 8 ? s.algorithms : s.models)
                   .push_back({row.getColumn(0).getInt(), column_text(row, 1)});
           });
    // The left join gives every process at least one row, and a NULL child only records the
    // process. Kind 10 children of any process become disturbances. The input is the first kind 5
    // child of the first process, since size() is 1 only while that process's rows arrive.
    f.each("SELECT k.id, k.name, k.id_thing, c.id, c.name FROM components c "
           "LEFT JOIN components k ON k.comp_father = c.id AND k.id_project = ?1 "
           "AND k.id_thing IN (5, 10) WHERE c.id_thing = 3 AND c.id_project = ?1 "
           "ORDER BY c.id, k.id",
           {p}, [&](const SQLite::Statement& row) {
               const Named process{row.getColumn(3).getInt(), column_text(row, 4)};
               // Process rows arrive ordered by process id, so a change of id starts a new
               // process.
               if (s.processes.empty() || s.processes.back().id != process.id)
                   s.processes.push_back(process);
               if (row.getColumn(0).isNull())
                   return;
               const Named child{row.getColumn(0).getInt(), column_text(row, 1)};
               if (row.getColumn(2).getInt() == 10)
                   s.disturbances[process.id].push_back(child);
               else if (s.processes.size() == 1 && !s.input)
                   s.input = child;
           });
    if (s.input)
        f.each("SELECT value FROM variables_values WHERE id_variable = (SELECT id FROM variables "
               "WHERE id_component = ? AND id_project = ? ORDER BY id LIMIT 1) ORDER BY id",
               {s.input->id, p},
               [&](const SQLite::Statement& row) { s.input_values << column_text(row, 0); });
    // Incoming links come from kinds 1, 3, 4 and 7. The variable join is limited to the
    // controller's own variables, so a link carrying another component's variable gives a NULL
    // name and adds nothing to carried.
    f.each("SELECT l.id, l.id_component_src, s.name, s.id_thing, v.name FROM components_links l "
           "JOIN components s ON s.id = l.id_component_src "
           "JOIN components d ON d.id = l.id_component_dst "
           "LEFT JOIN components_links_var clv ON clv.id_link = l.id "
           "LEFT JOIN variables v ON v.id = clv.id_var AND v.id_component = ?1 "
           "AND v.id_project = ?2 "
           "WHERE l.id_component_dst = ?1 AND s.id_project = ?2 AND d.id_project = ?2 "
           "AND s.id_thing IN (1, 3, 4, 7) ORDER BY l.id, clv.id",
           {c, p}, [&](const SQLite::Statement& row) {
               const int id = row.getColumn(0).getInt();
               // One Link_In per link id; the first row of the link fills its source and kind.
               if (s.in.empty() || s.in.back().id != id)
                   s.in.push_back({id,
                                   {row.getColumn(1).getInt(), column_text(row, 2)},
                                   row.getColumn(3).getInt(),
                                   {}});
               if (!row.getColumn(4).isNull())
                   s.in.back().carried << column_text(row, 4);
           });
    // For links from kinds 3 and 7, all variables of the source are listed, whatever the link
    // carries. A source with no variables adds no entry.
    f.each("SELECT l.id, v.name FROM components_links l "
           "JOIN components s ON s.id = l.id_component_src "
           "JOIN components d ON d.id = l.id_component_dst "
           "JOIN variables v ON v.id_component = s.id AND v.id_project = ?2 "
           "WHERE l.id_component_dst = ?1 AND s.id_project = ?2 AND d.id_project = ?2 "
           "AND s.id_thing IN (3, 7) ORDER BY l.id, v.id",
           {c, p}, [&](const SQLite::Statement& row) {
               s.source_variables[row.getColumn(0).getInt()] << column_text(row, 1);
           });
    // Outgoing links to kinds 1, 2 and 3, with one Link_Out per link id however many variable rows
    // it has.
    f.each(
        "SELECT l.id, l.id_component_dst, d.name, d.id_thing, clv.id_act FROM components_links l "
        "JOIN components s ON s.id = l.id_component_src "
        "JOIN components d ON d.id = l.id_component_dst "
        "LEFT JOIN components_links_var clv ON clv.id_link = l.id "
        "WHERE l.id_component_src = ?1 AND s.id_project = ?2 AND d.id_project = ?2 "
        "AND d.id_thing IN (1, 2, 3) ORDER BY l.id, clv.id",
        {c, p}, [&](const SQLite::Statement& row) {
            const int id = row.getColumn(0).getInt();
            if (s.out.empty() || s.out.back().id != id)
                s.out.push_back({id,
                                 {row.getColumn(1).getInt(), column_text(row, 2)},
                                 row.getColumn(3).getInt(),
                                 false});
            // A NULL, zero or negative action id leaves carries_action false.
            if (!row.getColumn(4).isNull() && row.getColumn(4).getInt() > 0)
                s.out.back().carries_action = true;
        });
    // A row lands in actions_to when the link leaves the controller, and in own_actions_to when
    // the action is the controller's own. Since the WHERE clause allows either, a row can meet
    // both tests or only one.
    f.each("SELECT l.id_component_dst, l.id_component_src, a.id_component_src, a.name "
           "FROM actions_component a JOIN components_links_var clv ON clv.id_act = a.id "
           "JOIN components_links l ON l.id = clv.id_link WHERE a.id_project = ?2 "
           "AND (l.id_component_src = ?1 OR a.id_component_src = ?1) "
           "ORDER BY l.id_component_dst, clv.id",
           {c, p}, [&](const SQLite::Statement& row) {
               const int dst = row.getColumn(0).getInt();
               if (row.getColumn(1).getInt() == c)
                   s.actions_to[dst] << column_text(row, 3);
               if (row.getColumn(2).getInt() == c)
                   s.own_actions_to[dst] << column_text(row, 3);
           });
    // Other controllers come with one row per action, or a single NULL-action row when they have
    // none. The count column counts links from that controller to kind-3 components of the
    // project.
    f.each("SELECT o.id, o.name, a.name, (SELECT count(*) FROM components_links l "
           "JOIN components d ON d.id = l.id_component_dst WHERE l.id_component_src = o.id "
           "AND d.id_thing = 3 AND d.id_project = ?1) FROM components o "
           "LEFT JOIN actions_component a ON a.id_component_src = o.id AND a.id_project = ?1 "
           "WHERE o.id_thing = 1 AND o.id_project = ?1 AND o.id <> ?2 ORDER BY o.id, a.id",
           {p, c}, [&](const SQLite::Statement& row) {
               const int id = row.getColumn(0).getInt();
               // A change of controller id starts a new Other, taking its link count from that
               // first row.
               if (s.others.empty() || s.others.back().controller.id != id)
                   s.others.push_back({{id, column_text(row, 1)}, {}, row.getColumn(3).getInt()});
               if (!row.getColumn(2).isNull())
                   s.others.back().actions << column_text(row, 2);
           });
    return s;
}

// Joins with commas and puts 'or' before the last name: a, b, c gives 'a, b or c'. One name gives
// itself, and an empty list gives an empty string.
QString or_list(const QStringList& names)
{
    QString text;
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i == names.size() - 1 ? " or " : ", ";
        text += names.at(i);
    }
    return text;
}

QString parenthesised(const QString& list)
{
    // Empty input stays empty, so callers can append the result without checking; 'x' becomes '
    // (x)'.
    return list.isEmpty() ? QString() : " (" + list + ")";
}

QStringList words(const char* kind, const char* key)
{
    QStringList result;
    // Hyphens become spaces, so an ontology word written with hyphens equals the spaced forms,
    // such as 'not executed', tested below.
    for (QString word : General_tools::get_property_list_ontology(kind, key))
        result << word.replace('-', ' ');
    return result;
}

// The list texts of every factor of the controller, side A, then side B.
QStringList causal_factors(const Structure& s, const QString& controller)
{
    using namespace Constant;
    // Item order follows the blocks below: each factor kind in turn, side A before side B. Within
    // a kind, items follow the order of the structure's vectors and the ontology's words.
    QStringList items;
    // Each item is a header with the classification, then element, cause and recommendation lines,
    // ending in a newline.
    const auto add = [&](const QString& element, const char* classification, const QString& cause,
                         const QString& recommendation) {
        items << ">> " + QString(classification) + "\nElement: " + element +
                     "\nCausal Factor: " + cause + "\nRecommendation: " + recommendation + "\n";
    };
    // Only the first process is named; factors that mention a process are skipped when the project
    // has none.
    const std::optional<Named> process =
        s.processes.empty() ? std::nullopt : std::optional<Named>(s.processes.front());
    // The side A word lists are read once here and indexed 0 to 6 by the loops below. The side B
    // lists are read again inside each loop.
    const QStringList a_words[] = {words(ALGORITHM, CAUSAL_FACTOR_A),
                                   words(PROCESS_MODEL, CAUSAL_FACTOR_A),
                                   words(SENSOR, CAUSAL_FACTOR_A),
                                   words(FEEDBACK_OF_CONTROLLER, CAUSAL_FACTOR_A),
                                   words(EXTERNAL_INFORMATION_RECEIVED, CAUSAL_FACTOR_A),
                                   words(CONTROLLER, CAUSAL_FACTOR_A),
                                   words(FEEDBACK_OF_CP, CAUSAL_FACTOR_A)};

    // Side A: the controller's parts and what it receives.
    for (const Named& algorithm : s.algorithms)
        for (const QString& w : a_words[0]) {
            const QString& n = algorithm.name;
            const QString element = QString(ALGORITHM) + "/Logic";
            // Words are compared exactly. A word with no matching test adds nothing, and a word
            // listed twice adds its items twice.
            if (w == "incorrect")
                add(element, STPA_UNSAFE_CONTROLLER_BEHAVIOR,
                    "An incorrect " + n + " was designed.",
                    "The " + n + " shall be revised AND tested when updated.");
            if (w == "ineffective")
                add(element, STPA_UNSAFE_CONTROLLER_BEHAVIOR,
                    n + " ineffective after process changes.",
                    "The " + n + " shall be updated AND revised AND tested.");
            if (w == "updated")
                add(element, STPA_UNSAFE_CONTROLLER_BEHAVIOR, n + " updated incorrectly.",
                    "The " + n + " shall be revised AND tested when updated.");
        }
    // Process model factors need a process and use only the word 'wrong'.
    if (process)
        for (const Named& model : s.models)
            for (const QString& w : a_words[1])
                if (w == "wrong")
                    add(PROCESS_MODEL, STPA_UNSAFE_CONTROLLER_BEHAVIOR,
                        "Current state of " + model.name + " is " + w + ".",
                        "The process model of " + controller + " shall represent the " +
                            process->name + ".");
    for (const Link_In& link : s.in) {
        // Only links whose source kind equals DB_ID_SENSOR produce sensor factors. variables reads
        // 'a, b or c' over the carried variables and may be empty.
        if (link.src_kind != DB_ID_SENSOR)
            continue;
        const QString& sensor = link.src.name;
        const QString variables = or_list(link.carried);
        for (const QString& w : a_words[2]) {
            // 'delayed' gives two items with a process and one without, and 'missing' does the
            // same; 'wrong' and 'failure' need a process.
            if (w == "delayed") {
                if (process)
                    add(SENSOR, STPA_INADEQUATE_FEEDBACK,
                        "Temporary obstruction does not allow the reading of the " + process->name +
                            " by " + sensor + ".",
                        "The " + sensor + " shall have alternative way to read " + process->name +
                            ".");
                add(SENSOR, STPA_INADEQUATE_FEEDBACK,
                    "Feedback (" + variables + ") delays between " + sensor + " and " + controller +
                        ".",
                    "The communication of " + sensor + " to " + controller + " shall be improved.");
            }
            if (w == "wrong" && process)
                add(SENSOR, STPA_INADEQUATE_FEEDBACK,
                    "Current state of the " + process->name + " cannot be read accurately by " +
                        sensor + ".",
                    "The " + sensor + " shall have accuracy == 0.0x.");
            if (w == "missing") {
                if (process)
                    add(SENSOR, STPA_INADEQUATE_FEEDBACK,
                        "Feedback of " + sensor + " is missing (" + w + ").",
                        "The " + sensor + " shall be maintained when time of use == x.");
                add(SENSOR, STPA_INADEQUATE_FEEDBACK,
                    "Feedback (" + variables + ") lost or corrupted.",
                    "Communication of " + sensor + " to " + controller + " shall be improved.");
            }
            if (w == "failure" && process)
                add(SENSOR, STPA_INADEQUATE_FEEDBACK,
                    process->name + " cannot be read (" + w + ") by the " + sensor + ".",
                    "The " + sensor + " shall be maintained when time of use == x.");
        }
    }
    for (const Other& other : s.others)
        for (const Link_In& link : s.in) {
            // Loops run per other controller and then per incoming link, so items are grouped by
            // controller in id order. Feedback links with no carried variables are skipped.
            if (link.src_kind != DB_ID_CONTROLLER || link.src.id != other.controller.id ||
                link.carried.isEmpty())
                continue;
            const QString& o = other.controller.name;
            const QString variables = parenthesised(or_list(link.carried));
            const QString element = QString(FEEDBACK_OF_CONTROLLER) + " by " + o;
            for (const QString& w : a_words[3]) {
                if (w == "missing")
                    add(element, STPA_INADEQUATE_FEEDBACK,
                        "Feedback from " + o + " to " + controller + variables + " is " + w + ".",
                        "The communication from " + o + " to " + controller +
                            " shall be improved.");
                if (w == "delayed")
                    add(element, STPA_INADEQUATE_FEEDBACK,
                        "Feedback" + variables + " from " + o + " to " + controller +
                            " is delayed.",
                        "The feedback from " + o + " to " + controller +
                            " shall have alternative link.");
            }
        }
    for (const Link_In& link : s.in) {
        // External information uses all variables of the source from source_variables, not only
        // those on the link. It drops the ' value of:' part when there are none.
        if (link.src_kind != DB_ID_EXT_INFORMATION)
            continue;
        const auto found = s.source_variables.find(link.id);
        const QString variables =
            found == s.source_variables.end() ? QString() : or_list(found->second);
        const QString value_of = variables.isEmpty() ? QString() : " value of: " + variables;
        for (const QString& w : a_words[4])
            if (w == "wrong" || w == "missing")
                add(EXTERNAL_INFORMATION_RECEIVED, STPA_INADEQUATE_FEEDBACK,
                    link.src.name + " is " + w + value_of + ".",
                    "The communication of the external system to " + controller +
                        " shall be improved.");
    }
    // Adds one controller failure item per 'failure' word, independent of the structure.
    for (const QString& w : a_words[5])
        if (w == "failure")
            add(CONTROLLER, STPA_UNSAFE_CONTROLLER_BEHAVIOR,
                "The " + controller +
                    " controller does not perform its functions to send control actions or "
                    "receive feedback.",
                "The " + controller + " shall have ongoing analysis after system modification.");
    // Feedback from the controlled process needs a process and an incoming link whose source kind
    // is DB_ID_CP. The parenthesised variables come from the source's own list.
    if (process)
        for (const Link_In& link : s.in) {
            if (link.src_kind != DB_ID_CP)
                continue;
            const auto found = s.source_variables.find(link.id);
            const QString variables = parenthesised(
                found == s.source_variables.end() ? QString() : or_list(found->second));
            const QString element = QString(FEEDBACK_OF_CP) + " by " + process->name;
            for (const QString& w : a_words[6]) {
                if (w == "inadequate" || w == "missing")
                    add(element, STPA_INADEQUATE_FEEDBACK,
                        "Feedback of " + process->name + " to " + controller + variables + " is " +
                            w + ".",
                        "The communication from " + process->name + " to " + controller +
                            " shall be improved.");
                if (w == "delayed")
                    add(element, STPA_INADEQUATE_FEEDBACK,
                        "Temporary obstruction does not allow the reading of the " + process->name +
                            " by " + controller + ".",
                        "The feedback from " + process->name + " to " + controller +
                            " shall have alternative link.");
            }
        }

    // Side B: the control path and the controlled process.
    for (const Link_Out& link : s.out) {
        // Actuator factors come for each outgoing link to an actuator, even when no action goes
        // there; only 'not executed' needs a process.
        if (link.dst_kind != DB_ID_ACTUATOR)
            continue;
        const QString& actuator = link.dst.name;
        const QString maintained =
            "The " + actuator + " shall be reliable and have periodic maintenance.";
        for (const QString& w : words(ACTUATOR, CAUSAL_FACTOR_B)) {
            if (w == "delayed")
                add(ACTUATOR, STPA_CONTROL_PATH,
                    "The issued control action delays to be enforced by the " + actuator + ".",
                    maintained);
            if (w == "executed")
                add(ACTUATOR, STPA_CONTROL_PATH,
                    actuator + " performs (" + w + ") a non-issued control action.", maintained);
            if (w == "not executed" && process)
                add(ACTUATOR, STPA_CONTROL_PATH,
                    actuator + " did not received the control action, from " + controller +
                        ", or cannot act (" + w + ") in " + process->name + ".",
                    maintained);
            if (w == "failure")
                add(ACTUATOR, STPA_CONTROL_PATH,
                    "The " + actuator + " does not perform its functions.",
                    "The " + actuator + " shall have ongoing analysis after system modification.");
        }
    }
    // Disturbance items come once per disturbance child and per matching word, for every process
    // and not only the first. Processes without disturbances are skipped.
    for (const Named& each : s.processes) {
        const auto found = s.disturbances.find(each.id);
        if (found == s.disturbances.end())
            continue;
        for (size_t i = 0; i < found->second.size(); ++i)
            for (const QString& w : words(ENVIRONMENTAL_DISTURBANCES, CAUSAL_FACTOR_B))
                if (w == "unidentified disturbance")
                    add(ENVIRONMENTAL_DISTURBANCES, STPA_OTHER_FACTORS,
                        each.name + " affected by natural or man made disasters.",
                        "The " + each.name + " shall be resistant to disasters.");
    }
    // The input factor needs both a process and an input; the values part is left out when the
    // input has no values.
    if (process && s.input) {
        const QString listed =
            s.input_values.isEmpty() ? QString() : " (" + or_list(s.input_values) + ")";
        for (const QString& w : words(INPUT, CAUSAL_FACTOR_B))
            if (w == "missing" || w == "wrong")
                add(INPUT, STPA_OTHER_FACTORS, s.input->name + listed + " is " + w + ".",
                    "The " + process->name + " shall support the input == " + s.input->name + ".");
    }
    // Gives the actions sent to a destination as 'a, b or c', or an empty string when none are
    // recorded.
    const auto actions_on = [](const std::map<int, QStringList>& by, int destination) {
        const auto found = by.find(destination);
        return found == by.end() ? QString() : or_list(found->second);
    };
    // Control action factors toward actuators, the process and other controllers all require a
    // process.
    if (process) {
        const QString represent =
            "The process model in " + controller + " shall represent the " + process->name + ".";
        for (const Link_Out& link : s.out) {
            if (link.dst_kind != DB_ID_ACTUATOR)
                continue;
            const QString actions = actions_on(s.actions_to, link.dst.id);
            // Actuators that receive no action from the controller produce no control action
            // items.
            if (actions.isEmpty())
                continue;
            const QString& actuator = link.dst.name;
            for (const QString& w : words(CONTROL_ACTION_ACTUATOR, CAUSAL_FACTOR_B)) {
                if (w == "inappropriate")
                    add(CONTROL_ACTION_ACTUATOR, STPA_CONTROL_PATH,
                        controller + " issued an incorrect (" + w + ") control action: " + actions +
                            "; to " + actuator + ".",
                        represent);
                if (w == "missing") {
                    add(CONTROL_ACTION_ACTUATOR, STPA_CONTROL_PATH,
                        controller + " does not provide (" + w + ") control action: " + actions +
                            "; to " + actuator + ".",
                        represent);
                    add(CONTROL_ACTION_ACTUATOR, STPA_CONTROL_PATH,
                        "The control action: " + actions + " from " + controller + " to " +
                            actuator + " is " + w + ".",
                        "The communication from " + controller + " to " + actuator +
                            " shall be improved.");
                }
            }
        }
        for (const Link_Out& link : s.out) {
            if (link.dst_kind != DB_ID_CP)
                continue;
            // Actions to a controlled process are looked up by the link's destination id, but the
            // text names the first process.
            const QString actions = actions_on(s.actions_to, link.dst.id);
            if (actions.isEmpty())
                continue;
            for (const QString& w : words(CONTROL_ACTION_CP, CAUSAL_FACTOR_B)) {
                if (w == "inappropriate")
                    add(CONTROL_ACTION_CP, STPA_CONTROL_PATH,
                        controller + " issued an incorrect (" + w + ") control action: " + actions +
                            "; to " + process->name + ".",
                        represent);
                if (w == "missing")
                    add(CONTROL_ACTION_CP, STPA_CONTROL_PATH,
                        controller + " does not provide (" + w +
                            ") the control action: " + actions + "; to " + process->name + ".",
                        represent);
            }
        }
        for (const Other& other : s.others) {
            if (other.actions.isEmpty())
                continue;
            const QString actions = or_list(other.actions);
            // The same item repeats once per link of the other controller to a kind-3 component.
            // Two such links give two identical items per 'conflicting' word.
            for (int i = 0; i < other.links_to_processes; ++i)
                for (const QString& w : words(CONTROL_ACTION_HLC_CP, CAUSAL_FACTOR_B))
                    if (w == "conflicting")
                        add(CONTROL_ACTION_HLC_CP, STPA_CONTROL_PATH,
                            other.controller.name + " issues a control action (" + actions +
                                ") that conflicts with the one provided by the " + controller + ".",
                            "The " + other.controller.name +
                                " shall have conflict analysis for control actions.");
        }
    }
    for (const Link_Out& link : s.out) {
        // Only links to controllers that carry an action, and whose destination has actions owned
        // by this controller, produce items.
        if (link.dst_kind != DB_ID_CONTROLLER || !link.carries_action)
            continue;
        const QString actions = actions_on(s.own_actions_to, link.dst.id);
        if (actions.isEmpty())
            continue;
        const QString& receiver = link.dst.name;
        for (const QString& w : words(CONTROL_ACTION_HLC_CONTROLLER, CAUSAL_FACTOR_B)) {
            // 'inappropriate' and 'conflicting' need a process. 'missing' always gives two items,
            // one for each side of the link.
            if (w == "inappropriate" && process)
                add(CONTROL_ACTION_HLC_CONTROLLER, STPA_CONTROL_PATH,
                    controller + " issued an incorrect (" + w + ") control action: " + actions +
                        "; to " + receiver + ".",
                    "The process model in " + controller + " shall represent the " + process->name +
                        " and " + receiver + ".");
            if (w == "conflicting" && process)
                add(CONTROL_ACTION_HLC_CONTROLLER, STPA_CONTROL_PATH,
                    controller + " issued an conflicting control action: " + actions + "; to " +
                        receiver + ".",
                    "The process model in " + controller + " shall represent the " + process->name +
                        " and " + receiver + ".");
            if (w == "missing") {
                add(CONTROL_ACTION_HLC_CONTROLLER, STPA_CONTROL_PATH,
                    controller + " does not provide (" + w + ") the control action: " + actions +
                        "; to " + receiver + ".",
                    "The communication of " + controller + " to " + receiver +
                        " shall be improved.");
                add(CONTROL_ACTION_HLC_CONTROLLER, STPA_CONTROL_PATH,
                    receiver + " does not provide the received control action (" + actions +
                        ") from " + controller + ".",
                    "The " + receiver + " shall have ongoing analysis after system modification.");
            }
        }
    }
    return items;
}

// ---------------------------------------------------------------------------
// The floor

struct Choice {
    // Ids in the same order as the items of the matching combo box or list, so an index picks an
    // id.
    std::vector<Named> controllers;
    std::vector<int> actions;  // of the controller shown
    std::vector<int> ucas;     // of the action shown
};

// Rule and cell UCAs are numbered separately: origins rule, cell, rule give UCA_R-1, UCA_C-1,
// UCA_R-2. A space is added before the hazard tags only when the UCA has no context.
void show_ucas(Floor& f, Choice& choice, int id_action)
{
    QStringList items;
    // choice.ucas is rebuilt in the same order as the list items.
    choice.ucas.clear();
    int rules = 0, cells = 0;
    for (const Plain::Uca& uca :
         Plain::hazardous_rule_then_cell(f, "id_control_action", id_action)) {
        // Any origin other than 'rule' is counted as a cell.
        const bool rule = uca.origin == "rule";
        items << QString("UCA") + (rule ? "_R-" : "_C-") +
                     QString::number(rule ? ++rules : ++cells) + ' ' + Plain::sentence(uca) +
                     (uca.context.empty() ? " " : "") + Plain::hazard_tags(uca);
        choice.ucas.push_back(uca.id);
    }
    QListWidget* list = f.form().listwidget_fourth_uca;
    list->clear();
    list->addItems(items);
}

void show_factors(const QStringList& items, QListWidget* list)
{
    // Updates are switched off while the list is refilled and switched back on afterwards.
    list->setUpdatesEnabled(false);
    list->clear();
    list->addItems(items);
    list->setUpdatesEnabled(true);
}

// The controller's actions, its first action's UCAs and the controller's factors.
void show_controller(Floor& f, Choice& choice, const Named& controller, QStringList& factors)
{
    Ui_MainWindow& ui = f.form();
    // The action ids are rebuilt alongside the combo box items.
    choice.actions.clear();
    ui.combobox_fourth_control_action->clear();
    ui.combobox_fourth_control_action->addItems(f.texts(
        "SELECT id, name FROM actions_component WHERE id_component_src = ? "
        "AND id_project = ? ORDER BY id",
        {controller.id, f.id_project()}, [&](const SQLite::Statement& row, QStringList& texts) {
            choice.actions.push_back(row.getColumn(0).getInt());
            texts << column_text(row, 1);
        }));
    // at(0) throws std::out_of_range when the controller has no actions; otherwise the UCAs of its
    // first action are shown.
    show_ucas(f, choice, choice.actions.at(0));
    // Factors are read and built only when that first action has at least one UCA; otherwise the
    // list is empty.
    factors = choice.ucas.empty()
                  ? QStringList()
                  : causal_factors(read_structure(f, controller.id), controller.name);
    show_factors(factors, ui.listwidget_fourth_causal_factor);
    // The requirement list is emptied on each controller change.
    ui.listwidget_fourth_requirement->clear();
}

// Builds one requirement entry, numbered by position. Equal end names show once. A source
// containing 'Algorithm' or 'Process Model' joins with ' in ', any other with ' -> ', so
// 'Algorithm A' and 'Ctrl' give 'Algorithm A in Ctrl'.
QString requirement_item(int position, const SQLite::Statement& row)
{
    const QString src = column_text(row, 0);
    const QString dst = column_text(row, 1);
    const QString ends =
        src == dst
            ? src
            : src + (src.contains("Algorithm") || src.contains("Process Model") ? " in " : " -> ") +
                  dst;
    return "R-" + QString::number(position) + " (" + ends + "): \nType: " + column_text(row, 2) +
           "\nCause: " + column_text(row, 3) + "\nRecommendation: " + column_text(row, 4) +
           "\nMechanism: " + column_text(row, 5) + "\n";
}

// Replays the page the way the load steps do: the first controller is shown first, then the chosen
// controller, its chosen action and UCA, and finally that UCA's requirements.
void floor(Floor& f)
{
    Ui_MainWindow& ui = f.form();
    // The loss image is loaded from disk on each fill.
    ui.label_fourth_loss_img->setPixmap(QPixmap(Paths::disk_path(Constant::IMAGE_STPA_LOSS)));
    Choice choice;
    ui.combobox_fourth_controller->clear();
    ui.combobox_fourth_controller->addItems(
        f.texts("SELECT id, name FROM components WHERE id_thing = 1 AND id_project = ? "
                "AND is_external_component = 0 ORDER BY id",
                {f.id_project()}, [&](const SQLite::Statement& row, QStringList& texts) {
                    // Only external components are excluded here; is_human is not tested.
                    choice.controllers.push_back({row.getColumn(0).getInt(), column_text(row, 1)});
                    texts << choice.controllers.back().name;
                }));
    QStringList factors;
    // controllers.at(0) throws when the project has no non-external controller.
    show_controller(f, choice, choice.controllers.at(0), factors);

    ui.combobox_fourth_controller->setCurrentIndex(CHOSEN_CONTROLLER);
    // Showing the chosen controller recomputes factors and overwrites those of the first
    // controller.
    show_controller(f, choice, choice.controllers.at(CHOSEN_CONTROLLER), factors);

    // Another action of the same controller: its UCAs; the factors stay those
    // of the controller, shown afresh.
    ui.combobox_fourth_control_action->setCurrentIndex(CHOSEN_ACTION);
    // at(CHOSEN_ACTION) throws when the controller has fewer actions. Factors are not recomputed
    // for the action change, only shown again.
    show_ucas(f, choice, choice.actions.at(CHOSEN_ACTION));
    show_factors(factors, ui.listwidget_fourth_causal_factor);
    ui.listwidget_fourth_requirement->clear();

    // choice.ucas matches the list rows, so the same index picks the UCA id for the query below;
    // at() throws when there are too few.
    ui.listwidget_fourth_uca->setCurrentRow(CHOSEN_UCA);
    // Captured by reference, so the entries are numbered from 1 in query order.
    int position = 0;
    // The inner join on the cause drops requirements whose cause component is gone, even though
    // the cause name is not shown.
    f.fill(ui.listwidget_fourth_requirement,
           "SELECT src.name, dst.name, r.classification, r.cause, r.requirement, r.mechanism "
           "FROM saf_loss_scenario_req r JOIN components src ON src.id = r.id_comp_src "
           "JOIN components dst ON dst.id = r.id_comp_dst "
           "JOIN components cause ON cause.id = r.id_comp_cause "
           "WHERE r.id_project = ? AND r.id_uca = ? ORDER BY r.id",
           {f.id_project(), choice.ucas.at(CHOSEN_UCA)},
           [&](const SQLite::Statement& row, QStringList& texts) {
               texts << requirement_item(++position, row);
           });
}

Page_Family make()
{
    // Uses load, which throws when the chosen entries are missing; the names are the six widgets
    // that floor writes.
    return {"Loss Scenarios",
            {0, 3},
            load,
            floor,
            {"combobox_fourth_controller", "combobox_fourth_control_action",
             "listwidget_fourth_uca", "listwidget_fourth_causal_factor",
             "listwidget_fourth_requirement", "label_fourth_loss_img"}};
}

// Registered at static initialisation as a namespace-scope constant.
const Page_Family_Registration registration(make);

}  // namespace
