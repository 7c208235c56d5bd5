// "Control Structure": the components, the controlled process with its panel
// and values, the first controller's actions, variables, links and
// responsibilities, the constraints, and the warning check.
#include "Page_Family.h"

#include "app.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Row adder that lists column 0 as it is.
void names(const SQLite::Statement& row, QStringList& texts)
{
    texts << column_text(row, 0);
}

// "src -> dst" from columns 0 and 1.
void link(const SQLite::Statement& row, QStringList& texts)
{
    texts << column_text(row, 0) + " -> " + column_text(row, 1);
}

// A record and its tags: column 0 its id, 1 the text before the tags, 2 the
// number of one tag (NULL: none, or a tie to a record that is gone).
Floor::Add_Row tagged(const QString& tag_prefix)
{
    // Shared so that the non-mutable lambda can update it and every copy of the adder sees the
    // same last id.
    auto last = std::make_shared<long long>(0);
    return [=](const SQLite::Statement& row, QStringList& texts) {
        const long long id = row.getColumn(0).getInt64();
        // Rows must come ordered by record id; each new id opens one entry built from column 1.
        if (texts.isEmpty() || id != *last) {
            *last = id;
            texts << column_text(row, 1);
        }
        // A NULL tag number appends nothing, so untagged records keep their text alone. The text
        // 'R-3: Close. ' with tags 2 and 5 under 'SSC-' becomes 'R-3: Close. [SSC-2] [SSC-5] '.
        if (!row.getColumn(2).isNull())
            texts.last() += "[" + tag_prefix + QString::number(row.getColumn(2).getInt()) + "] ";
    };
}

// Builds the warnings label from seven blocks of lines, each under its own header, or returns a
// single all-clear message.
QString warnings(Floor& f)
{
    // One row per warning line: its block, its order in the block, two texts.
    QStringList lines[7];
    // Column 0 picks the block, 0 to 6, matching the seven lists, and ORDER BY 1, 2 sorts by block
    // and then by id. Blocks 0 and 1 skip kinds 5, 6, 8, 9 and 10. Block 4 groups links by end
    // names and kinds, so a repeated name pair warns once. Block 5 counts the values of each
    // variable of kind-1 components.
    f.each("SELECT 0, c.id, c.name, t.name FROM components c JOIN things t ON t.id = c.id_thing "
           "WHERE c.id_project = ?1 AND c.id_thing NOT IN (5, 6, 8, 9, 10) AND NOT EXISTS "
           "(SELECT 1 FROM components_links l WHERE l.id_component_dst = c.id) "
           "UNION ALL SELECT 1, c.id, c.name, t.name FROM components c "
           "JOIN things t ON t.id = c.id_thing "
           "WHERE c.id_project = ?1 AND c.id_thing NOT IN (5, 6, 8, 9, 10) AND NOT EXISTS "
           "(SELECT 1 FROM components_links l WHERE l.id_component_src = c.id) "
           "UNION ALL SELECT 2, c.id, c.name, NULL FROM components c "
           "WHERE c.id_project = ?1 AND c.id_thing = 1 AND NOT EXISTS "
           "(SELECT 1 FROM actions_component a WHERE a.id_component_src = c.id) "
           "UNION ALL SELECT 3, c.id, c.name, NULL FROM components c "
           "WHERE c.id_project = ?1 AND c.id_thing = 1 AND NOT EXISTS "
           "(SELECT 1 FROM variables v WHERE v.id_component = c.id) "
           "UNION ALL SELECT 4, min(l.id), s.name, d.name FROM components_links l "
           "JOIN components s ON s.id = l.id_component_src "
           "JOIN components d ON d.id = l.id_component_dst "
           "WHERE s.id_project = ?1 AND d.id_project = ?1 AND NOT EXISTS "
           "(SELECT 1 FROM components_links_var v WHERE v.id_link = l.id) "
           "AND s.id_thing NOT IN (2, 3) AND d.id_thing NOT IN (3, 4) "
           "GROUP BY s.name, d.name, s.id_thing, d.id_thing "
           "UNION ALL SELECT 5, v.id, v.name, NULL FROM variables v "
           "JOIN components c ON c.id = v.id_component WHERE c.id_thing = 1 AND c.id_project = ?1 "
           "AND (SELECT count(*) FROM variables_values vv WHERE vv.id_variable = v.id) < 2 "
           "UNION ALL SELECT 6, r.id, 'R-' || r.id_screen || ': ' || r.description, c.name "
           "FROM responsibility r JOIN components c ON c.id = r.id_controller "
           "WHERE r.id_project = ?1 AND NOT EXISTS "
           "(SELECT 1 FROM responsibility_ssc rs WHERE rs.id_responsibility = r.id) "
           "ORDER BY 1, 2",
           {f.id_project()}, [&](const SQLite::Statement& row) {
               const int block = row.getColumn(0).getInt();
               const QString a = column_text(row, 2);
               const QString b = column_text(row, 3);
               // Blocks 0, 1 and 6 read 'a (b)', block 4 reads 'a -> b', and the others show a
               // alone.
               lines[block] << (block == 0 || block == 1 ? a + " (" + b + ")"
                                : block == 4             ? a + " -> " + b
                                : block == 6             ? a + " (" + b + ")"
                                                         : a);
           });
    // An empty block yields an empty string, so its header disappears. Otherwise the block is its
    // header plus one tab-indented line per warning, each ending in a newline.
    const auto block = [&](int i, const char* header) {
        if (lines[i].isEmpty())
            return QString();
        QString text = QString(header) + "\n";
        for (const QString& line : lines[i])
            text += "\t" + line + "\n";
        return text;
    };
    QStringList components;
    for (const QString& b :
         {block(0, "No incoming connections"), block(1, "No outgoing connections"),
          block(2, "Controller(s) without control action"),
          block(3, "Controller(s) without feedback")})
        if (!b.isEmpty())
            components << b;
    // Each block already ends in a newline, so joining with another newline leaves a blank line
    // between the first four blocks.
    QString text = components.join("\n");
    for (const QString& b : {block(4, "Link without control action or feedback"),
                             block(5, "Variables with less than 2 values")}) {
        // Blocks 4 and 5 get a separating newline only when text already exists and the block is
        // not empty. With only blocks 1 and 5, the result is block 1, a blank line, then block 5.
        if (!text.isEmpty() && !b.isEmpty())
            text += "\n";
        text += b;
    }
    // Block 6 follows directly, with no blank line before it.
    text += block(6, "Responsibilities without SSC");
    // When every block is empty, the all-clear message is shown instead.
    return text.isEmpty() ? "No warnings detected" : text;
}

void floor(Floor& f)
{
    Ui_MainWindow& ui = f.form();
    const int project = f.id_project();

    // The five panels are closed.
    for (QListWidget* list : {ui.listwidget_controller_connection, ui.listwidget_exts_connection,
                              ui.listwidget_actuator_connection, ui.listwidget_sensor_connection})
        list->clear();
    // The connection combo boxes and the variable values list are emptied too, and none of them is
    // refilled below.
    for (QComboBox* combo : {ui.combobox_controller_connection, ui.combobox_exts_connection,
                             ui.combobox_actuator_connection, ui.combobox_sensor_connection})
        combo->clear();
    ui.listwidget_controller_variable_values->clear();

    // Ids are kept in the same order as the names, so front() is the first controller of the list.
    std::vector<int> controllers;
    const QStringList controller_names =
        f.texts("SELECT id, name FROM components WHERE id_thing = 1 AND id_project = ? "
                "ORDER BY id",
                {project}, [&](const SQLite::Statement& row, QStringList& texts) {
                    controllers.push_back(row.getColumn(0).getInt());
                    texts << column_text(row, 1);
                });
    ui.listwidget_controllers->clear();
    ui.listwidget_controllers->addItems(controller_names);
    ui.combobox_second_controller->clear();
    ui.combobox_second_controller->addItems(controller_names);

    // With no controllers, the id 0 is bound in the first controller's queries.
    const int first = controllers.empty() ? 0 : controllers.front();
    f.fill(ui.listwidget_control_actions,
           "SELECT name FROM actions_component WHERE id_component_src = ? AND id_project = ? "
           "ORDER BY id",
           {first, project}, names);
    // Outgoing links of the first controller, shown as source -> destination.
    f.fill(ui.listwidget_second_links_act,
           "SELECT s.name, d.name FROM components_links l "
           "JOIN components s ON s.id = l.id_component_src "
           "JOIN components d ON d.id = l.id_component_dst "
           "WHERE l.id_component_src = ? AND s.id_thing = 1 ORDER BY l.id",
           {first}, link);
    f.fill(ui.listwidget_controller_variable,
           "SELECT name FROM variables WHERE id_component = ? AND id_project = ? ORDER BY id",
           {first, project}, names);
    // Incoming links come first, then outgoing links to kind-7 components. Columns 2 and 3 only
    // order the union, since link reads columns 0 and 1.
    f.fill(ui.listwidget_second_links_var,
           "SELECT s.name, d.name, 0, l.id FROM components_links l "
           "JOIN components s ON s.id = l.id_component_src "
           "JOIN components d ON d.id = l.id_component_dst WHERE l.id_component_dst = ?1 "
           "UNION ALL SELECT s.name, d.name, 1, l.id FROM components_links l "
           "JOIN components s ON s.id = l.id_component_src "
           "JOIN components d ON d.id = l.id_component_dst "
           "WHERE l.id_component_src = ?1 AND d.id_thing = 7 ORDER BY 3, 4",
           {first}, link);
    // Left joins keep responsibilities that have no constraint. A tie to a removed constraint
    // gives a NULL number, which tagged skips.
    f.fill(ui.list_second_responsibility,
           "SELECT r.id, 'R-' || r.id_screen || ': ' || r.description || '. ', "
           "sc.id_safety_constraint FROM responsibility r "
           "LEFT JOIN responsibility_ssc rs ON rs.id_responsibility = r.id "
           "LEFT JOIN safety_constraints sc ON sc.id = rs.id_constraint "
           "WHERE r.id_controller = ? "
           "ORDER BY r.id, rs.id",
           {first}, tagged("SSC-"));

    // One statement serves three kinds: the first placeholder takes the kind id, the second the
    // project.
    const char* const kind_names =
        "SELECT name FROM components WHERE id_thing = ? AND id_project = ? ORDER BY id";
    f.fill(ui.listwidget_exts, kind_names, {7, project}, names);
    f.fill(ui.listwidget_actuator, kind_names, {2, project}, names);
    f.fill(ui.listwidget_sensor, kind_names, {4, project}, names);

    // Only the first kind-3 component is read. Without one, process stays 0 and the line edit is
    // not written.
    int process = 0;
    f.each("SELECT id, name FROM components WHERE id_thing = 3 AND id_project = ? ORDER BY id "
           "LIMIT 1",
           {project}, [&](const SQLite::Statement& row) {
               process = row.getColumn(0).getInt();
               ui.lineedit_name_controlled_process->setText(column_text(row, 1));
           });
    f.fill(ui.listwidget_controlled_process_connection,
           "SELECT s.name, d.name FROM components_links l "
           "JOIN components s ON s.id = l.id_component_src "
           "JOIN components d ON d.id = l.id_component_dst WHERE l.id_component_src = ? "
           "ORDER BY l.id",
           {process}, link);
    // Components of kinds 4 and 1, other than the process itself.
    f.fill(ui.combobox_controlled_process_connection,
           "SELECT name FROM components WHERE id_project = ? AND id <> ? AND id_thing IN (4, 1) "
           "ORDER BY id",
           {project, process}, names);
    // The values of the first variable of the first child of each kind.
    const char* const child_values =
        "SELECT vv.value FROM variables_values vv WHERE vv.id_variable = "
        "(SELECT v.id FROM variables v WHERE v.id_project = ?1 AND v.id_component = "
        "(SELECT k.id FROM components k WHERE k.id_project = ?1 AND k.comp_father = ?2 "
        "AND k.id_thing = ?3 ORDER BY k.id LIMIT 1) ORDER BY v.id LIMIT 1) ORDER BY vv.id";
    // Kind 5 children feed the input list, kind 6 the output list and kind 10 the envd list. When
    // a subquery finds no row, the comparison is NULL and the list stays empty.
    f.fill(ui.listwidget_controlled_process_input, child_values, {project, process, 5}, names);
    f.fill(ui.listwidget_controlled_process_output, child_values, {project, process, 6}, names);
    f.fill(ui.listwidget_controlled_process_envd, child_values, {project, process, 10}, names);

    // Rows are sorted by the constraint's shown number before its id, so the rows of one
    // constraint stay together as tagged needs. Hazard links are limited to the project.
    f.fill(ui.list_second_safety_constraints,
           "SELECT sc.id, 'SSC-' || sc.id_safety_constraint || ': ' || sc.description || ' ', "
           "h.id_hazard FROM safety_constraints sc "
           "LEFT JOIN safety_constraints_hazards sh ON sh.id_constraint = sc.id "
           "AND sh.id_project = ?1 LEFT JOIN hazards h ON h.id = sh.id_hazard "
           "WHERE sc.id_project = ?1 "
           "ORDER BY sc.id_safety_constraint, sc.id, h.id_hazard, sh.id",
           {project}, tagged("H-"));

    // Runs last, after all lists are filled; it queries the database on its own.
    ui.label_structure_warnings->setText(warnings(f));
}

Page_Family make()
{
    // The loader opens tab 1 of the safety tab widget; the names include the connection panels
    // cleared by floor.
    return {"Control Structure",
            {0, 1},
            [](MainWindow& window) { window.load_tabwidget_safety(1); },
            floor,
            {"listwidget_controllers",
             "combobox_second_controller",
             "listwidget_control_actions",
             "listwidget_second_links_act",
             "listwidget_controller_variable",
             "listwidget_second_links_var",
             "listwidget_controller_variable_values",
             "list_second_responsibility",
             "listwidget_actuator",
             "listwidget_sensor",
             "listwidget_exts",
             "lineedit_name_controlled_process",
             "listwidget_controlled_process_connection",
             "combobox_controlled_process_connection",
             "listwidget_controlled_process_input",
             "listwidget_controlled_process_output",
             "listwidget_controlled_process_envd",
             "listwidget_controller_connection",
             "combobox_controller_connection",
             "listwidget_exts_connection",
             "combobox_exts_connection",
             "listwidget_actuator_connection",
             "combobox_actuator_connection",
             "listwidget_sensor_connection",
             "combobox_sensor_connection",
             "list_second_safety_constraints",
             "label_structure_warnings"}};
}

// Registered at static initialisation as a namespace-scope constant.
const Page_Family_Registration registration(make);

}  // namespace
