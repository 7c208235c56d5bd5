// "STPA Report" on screen: the four steps, the links with energy and the
// pictures, one label per item.
#include "Page_Family.h"
#include "Plain_Texts.h"

#include "app.h"
#include "reports/stpa_report.h"

#include <QScrollArea>

#include <map>
#include <utility>
#include <vector>

namespace {

// One component picked for step two. kind holds its id_thing, and external is true only when
// is_external_component is 1.
struct Component_Row {
    int id, kind;
    QString name;
    bool external;
};

// A link's id with the names of its source and destination components, copied into both the
// outgoing and incoming maps.
struct Link_Row {
    int id;
    QString src, dst;
};

// A variable carried on a link and its values in variables_values id order. The list is empty when
// the variable has none.
struct Variable_Row {
    QString name;
    QStringList values;
};

QString n(int value)
{
    return QString::number(value);
}

// Writes step one: goals, assumptions and losses as plain lines, then hazards and constraints with
// their tags. Assumptions are ordered by id alone, the other lists by number and then id.
void step_one(Floor& f, Plain::Screen_Report& r)
{
    const DB::Params project{f.id_project()};
    r.title14("\n\nStep One - Purpose of the Analysis");
    r.subtitle12("Goals");
    f.each("SELECT id_goal, description FROM goals WHERE id_project = ? ORDER BY id_goal, id",
           project, [&](const SQLite::Statement& row) {
               r.text11("G-" + n(row.getColumn(0).getInt()) + ": " + column_text(row, 1));
           });
    r.subtitle12("Assumptions");
    f.each("SELECT id_assumption, description FROM assumptions WHERE id_project = ? ORDER BY id",
           project, [&](const SQLite::Statement& row) {
               r.text11("A-" + n(row.getColumn(0).getInt()) + ": " + column_text(row, 1));
           });
    r.subtitle12("Losses");
    f.each("SELECT id_loss, description FROM losses WHERE id_project = ? ORDER BY id_loss, id",
           project, [&](const SQLite::Statement& row) {
               r.text11("L-" + n(row.getColumn(0).getInt()) + ": " + column_text(row, 1));
           });
    // A record with its tags, written once its last tag is read.
    const auto tagged = [&](const char* heading, const std::string& sql, const char* prefix,
                            const char* tag) {
        r.subtitle12(heading);
        // 0 means no record is pending. A record's text is written only when the next id arrives,
        // or after the query ends, so all its tags are already appended.
        long long last = 0;
        QString text;
        f.each(sql, project, [&](const SQLite::Statement& row) {
            const long long id = row.getColumn(0).getInt64();
            if (id != last) {
                if (last)
                    r.text11(text);
                last = id;
                text = prefix + n(row.getColumn(1).getInt()) + ": " + column_text(row, 2) + " ";
            }
            if (!row.getColumn(3).isNull())
                text += QString("[") + tag + n(row.getColumn(3).getInt()) + "] ";
        });
        // Flushes the last record, which no later id would trigger. Nothing is written when the
        // query returned no rows.
        if (last)
            r.text11(text);
    };
    tagged("System-level Hazards",
           "SELECT h.id, h.id_hazard, h.description, l.id_loss FROM hazards h "
           "LEFT JOIN hazards_losses hl ON hl.id_hazard = h.id AND hl.id_project = ?1 "
           "LEFT JOIN losses l ON l.id = hl.id_loss WHERE h.id_project = ?1 "
           "ORDER BY h.id_hazard, h.id, l.id_loss, hl.id",
           "H-", "L-");
    tagged("Systel-level Safety Constraints",
           "SELECT sc.id, sc.id_safety_constraint, sc.description, h.id_hazard "
           "FROM safety_constraints sc LEFT JOIN safety_constraints_hazards sh "
           "ON sh.id_constraint = sc.id AND sh.id_project = ?1 "
           "LEFT JOIN hazards h ON h.id = sh.id_hazard WHERE sc.id_project = ?1 "
           "ORDER BY sc.id_safety_constraint, sc.id, h.id_hazard, sh.id",
           "SSC-", "H-");
}

// Gathers step two in five queries into maps keyed by component or by (link, component), then
// writes every component kind in a fixed order. The maps let each component look up its own data
// without further queries.
void step_two(Floor& f, Plain::Screen_Report& r)
{
    const DB::Params project{f.id_project()};
    r.title14("\n\nStep Two - Control Structure");
    // Only kinds 1, 2, 3, 4 and 7 are loaded. Within a kind, components keep id order.
    std::map<int, std::vector<Component_Row>> by_kind;
    f.each("SELECT id, id_thing, name, is_external_component FROM components "
           "WHERE id_project = ? AND id_thing IN (1, 2, 3, 4, 7) ORDER BY id",
           project, [&](const SQLite::Statement& row) {
               const int kind = row.getColumn(1).getInt();
               by_kind[kind].push_back({row.getColumn(0).getInt(), kind, column_text(row, 2),
                                        row.getColumn(3).getInt() == 1});
           });
    std::map<int, QStringList> duties;  // by controller
    // Gathers each controller's responsibilities with their safety constraint tags. last groups
    // rows by responsibility id, and each line reads "    R-<id_screen>: text. " followed by
    // "[SSC-n] " tags.
    f.each("SELECT r.id_controller, r.id, r.id_screen, r.description, sc.id_safety_constraint "
           "FROM responsibility r LEFT JOIN responsibility_ssc rs ON rs.id_responsibility = r.id "
           "LEFT JOIN safety_constraints sc ON sc.id = rs.id_constraint "
           "WHERE r.id_controller IN (SELECT id FROM components WHERE id_project = ? "
           "AND id_thing = 1) ORDER BY r.id_controller, r.id, rs.id",
           project, [&, last = 0](const SQLite::Statement& row) mutable {
               QStringList& texts = duties[row.getColumn(0).getInt()];
               const int id = row.getColumn(1).getInt();
               if (id != last) {
                   last = id;
                   texts << "    R-" + n(row.getColumn(2).getInt()) + ": " + column_text(row, 3) +
                                ". ";
               }
               if (!row.getColumn(4).isNull())
                   texts.last() += "[SSC-" + n(row.getColumn(4).getInt()) + "] ";
           });
    // Each link is stored under both its source and its destination. The OR means a link is kept
    // when either end belongs to the project.
    std::map<int, std::vector<Link_Row>> outgoing, incoming;  // by component
    f.each("SELECT l.id, l.id_component_src, l.id_component_dst, s.name, d.name "
           "FROM components_links l JOIN components s ON s.id = l.id_component_src "
           "JOIN components d ON d.id = l.id_component_dst "
           "WHERE s.id_project = ?1 OR d.id_project = ?1 ORDER BY l.id",
           project, [&](const SQLite::Statement& row) {
               const Link_Row link{row.getColumn(0).getInt(), column_text(row, 3),
                                   column_text(row, 4)};
               outgoing[row.getColumn(1).getInt()].push_back(link);
               incoming[row.getColumn(2).getInt()].push_back(link);
           });
    // Keyed by the action's source component, so a controller lists only its own actions on a
    // link, even when both ends have actions.
    std::map<std::pair<int, int>, QStringList> actions;  // by link and controller
    f.each(
        "SELECT clv.id_link, a.id_component_src, a.name FROM components_links_var clv "
        "JOIN actions_component a ON a.id = clv.id_act WHERE a.id_project = ? "
        "ORDER BY clv.id_link, clv.id",
        project, [&](const SQLite::Statement& row) {
            actions[{row.getColumn(0).getInt(), row.getColumn(1).getInt()}] << column_text(row, 2);
        });
    // A new Variable_Row starts whenever the carried clv.id changes. The LEFT JOIN gives a NULL
    // value for a variable without values, which prints as "name ()".
    std::map<std::pair<int, int>, std::vector<Variable_Row>> variables;  // by link and controller
    f.each("SELECT clv.id_link, v.id_component, clv.id, v.name, vv.value "
           "FROM components_links_var clv JOIN variables v ON v.id = clv.id_var "
           "LEFT JOIN variables_values vv ON vv.id_variable = v.id WHERE v.id_project = ? "
           "ORDER BY clv.id_link, clv.id, vv.id",
           project, [&, last = 0](const SQLite::Statement& row) mutable {
               std::vector<Variable_Row>& rows =
                   variables[{row.getColumn(0).getInt(), row.getColumn(1).getInt()}];
               const int carried = row.getColumn(2).getInt();
               if (carried != last) {
                   last = carried;
                   rows.push_back({column_text(row, 3), {}});
               }
               if (!row.getColumn(4).isNull())
                   rows.back().values << column_text(row, 4);
           });
    // Values of the children of kinds 5, 6 and 10, keyed by their parent component and the child's
    // kind.
    std::map<std::pair<int, int>, QStringList> process_values;  // by process and child kind
    f.each("SELECT c.comp_father, c.id_thing, vv.value FROM variables_values vv "
           "JOIN variables v ON v.id = vv.id_variable JOIN components c ON c.id = v.id_component "
           "WHERE c.id_project = ? AND c.id_thing IN (5, 6, 10) ORDER BY vv.id",
           project, [&](const SQLite::Statement& row) {
               process_values[{row.getColumn(0).getInt(), row.getColumn(1).getInt()}]
                   << column_text(row, 2);
           });

    // Sets the printing order. Controlled processes (kind 3) come last even though their number is
    // lower than that of sensors and external systems.
    const std::pair<int, const char*> kinds[] = {{1, "Controller "},
                                                 {2, "Actuator "},
                                                 {4, "Sensor "},
                                                 {7, "External System "},
                                                 {3, "Controlled Process "}};
    for (const auto& [kind, word] : kinds) {
        // operator[] adds an empty vector for a kind with no components, so the loop simply skips
        // it.
        for (const Component_Row& c : by_kind[kind]) {
            const bool controller = kind == 1;
            r.subtitle12(word + c.name + (c.external ? " (external of analysis)" : ""));
            if (controller) {
                r.text12("responsibilities: ");
                for (const QString& duty : duties[c.id])
                    r.text11(duty);
            }
            // Each component gets both headings, outgoing first, even when it has no links.
            for (const bool out : {true, false}) {
                r.text12(out ? "Outgoing connections" : "Incoming connections");
                for (const Link_Row& link : (out ? outgoing : incoming)[c.id]) {
                    r.text11("    " + link.src + " -> " + link.dst);
                    // Only controllers get control action and feedback lines under each link.
                    if (!controller)
                        continue;
                    const auto a = actions.find({link.id, c.id});
                    if (a != actions.end())
                        r.text11("\tControl actions: " + a->second.join(", "));
                    const auto v = variables.find({link.id, c.id});
                    if (v != variables.end()) {
                        r.text11("\tFeedbacks (variables and values):");
                        for (const Variable_Row& variable : v->second)
                            r.text11("\t    " + variable.name + " (" + variable.values.join(", ") +
                                     ")");
                    }
                }
            }
            // Only controlled processes list their children's values. A kind with no values prints
            // nothing, not an empty label.
            if (kind == 3)
                for (const auto& [part, label] : {std::pair<int, const char*>{5, "Input: "},
                                                  {6, "Output: "},
                                                  {10, "Environmental Disturbances: "}}) {
                    const auto values = process_values.find({c.id, part});
                    if (values != process_values.end())
                        r.text11(label + values->second.join(", "));
                }
            // A blank line separates each component from the next.
            r.text11(" ");
        }
    }
}

// Builds the whole report in order: header, steps one and two, step three, step four, links with
// energy, and pictures. It then shows the report in the scroll area. Step three must run before
// step four because it fills number_of.
void floor(Floor& f)
{
    const DB::Params project{f.id_project()};
    Plain::Screen_Report r;
    f.each("SELECT name, description, begin_date FROM projects WHERE id = ?", project,
           [&](const SQLite::Statement& row) {
               r.title14("STPA analysis of " + column_text(row, 0));
               r.text12(column_text(row, 1));
               r.text12("Begin date: " + column_text(row, 2));
           });
    step_one(f, r);
    step_two(f, r);

    const std::vector<Plain::Uca> ucas =
        Plain::ucas(f, "c.id_project = ?1 AND u.is_hazardous = 1 AND c.is_external_component = 0",
                    "c.name", project);
    r.title14("\nStep Three - Unsafe Control Actions");
    r.subtitle12("Unsafe Control Actions (UCA) and Safety Constraints (SC)");
    // Maps a UCA's database id to the number it is printed with in step three, so step four can
    // cite it.
    std::map<int, int> number_of;  // UCA id -> its number
    for (const Plain::Uca& uca : ucas) {
        const QString tag = n(static_cast<int>(number_of.size()) + 1);
        // The right side is evaluated before operator[] inserts, so the stored number equals the
        // tag. For example, the first UCA gets "1" and is stored as 1.
        number_of[uca.id] = static_cast<int>(number_of.size()) + 1;
        r.text11("Constraint " + tag + ": (Controller: " + uca.controller +
                 " - Control Action: " + uca.action + ")");
        r.text11("UCA-" + tag + ": " + Plain::sentence(uca) + " " + Plain::hazard_tags(uca));
        r.text11("Description: " + uca.description);
        // The safety constraint restates the UCA with the opposite of its type, the same action,
        // and its context clause.
        r.text11("SC-" + tag + ": " + uca.controller + " shall " +
                 Reports::get_opposite_uca(uca.id_type) + " " + uca.action +
                 Plain::context_clause(uca) + "\n");
    }

    r.title14("\nStep Four - Loss Scenarios and Recommendations");
    // Numbers the scenarios R-1, R-2 and so on, in r.id order.
    int m = 0;
    f.each("SELECT r.id_uca, src.name, dst.name, r.classification, r.cause, r.requirement, "
           "r.mechanism FROM saf_loss_scenario_req r "
           "JOIN components src ON src.id = r.id_comp_src "
           "JOIN components dst ON dst.id = r.id_comp_dst "
           "JOIN components cause ON cause.id = r.id_comp_cause WHERE r.id_project = ? "
           "AND src.is_external_component = 0 AND dst.is_external_component = 0 ORDER BY r.id",
           project, [&](const SQLite::Statement& row) {
               const QString src = column_text(row, 1);
               // Sources whose name contains "Algorithm" or "Process Model" are written with "in"
               // instead of an arrow. For example, "R-1 (Controller Algorithm in Plant): UCA-3".
               const bool inside = src.contains("Algorithm") || src.contains("Process Model");
               const auto number = number_of.find(row.getColumn(0).getInt());
               r.text11("R-" + n(++m) + " (" + src + (inside ? " in " : " -> ") +
                        column_text(row, 2) + "): UCA-" +
                        n(number == number_of.end() ? 0 : number->second));
               r.text11("Type: " + column_text(row, 3));
               r.text11("Cause: " + column_text(row, 4));
               r.text11("Recommendation: " + column_text(row, 5));
               r.text11("Mechanism: " + column_text(row, 6) + "\n");
           });

    r.title14("\nLink with energy");
    // Selects links from kind 2 to kind 3, or from kind 3 to kind 4, that carry no variables or
    // actions. Grouping by the names drops duplicate pairs, and ordering by min(l.id) keeps first
    // appearance.
    f.each("SELECT s.name, d.name FROM components_links l "
           "JOIN components s ON s.id = l.id_component_src "
           "JOIN components d ON d.id = l.id_component_dst "
           "WHERE s.id_project = ?1 AND d.id_project = ?1 AND NOT EXISTS "
           "(SELECT 1 FROM components_links_var v WHERE v.id_link = l.id) "
           "AND ((s.id_thing = 2 AND d.id_thing = 3) OR (s.id_thing = 3 AND d.id_thing = 4)) "
           "GROUP BY s.name, d.name, s.id_thing, d.id_thing ORDER BY min(l.id)",
           project, [&](const SQLite::Statement& row) {
               r.text11(column_text(row, 0) + " -> " + column_text(row, 1));
           });

    r.title14("\nShow control structure images");
    bool any = false;
    // Rows come in slot order. An empty path returns before last_slot is set, so a later non-empty
    // path of the same slot still shows. Only the first non-empty path of each slot is drawn.
    int last_slot = 0;
    f.each("SELECT order_file, file_path FROM project_files "
           "WHERE id_project = ? AND identification = 'STPA_2' AND order_file IN (1, 2, 3) "
           "ORDER BY order_file, id",
           project, [&](const SQLite::Statement& row) {
               const int slot = row.getColumn(0).getInt();
               const QString path = column_text(row, 1);
               if (slot == last_slot || path.isEmpty())
                   return;
               last_slot = slot;
               any = true;
               r.picture(path);
           });
    // Writes this line only when no slot had a non-empty path.
    if (!any)
        r.text12("No control structure images found.");
    r.show(*f.form().scrollArea_fifith_report);
}

Page_Family make()
{
    return {"STPA Report",
            {0, 5},
            [](MainWindow& window) { window.load_tabwidget_safety(5); },
            floor,
            {"scrollArea_fifith_report"}};
}

const Page_Family_Registration registration(make);

}  // namespace
