// "Unsafe Control Actions": the page entry (the first controller and its
// first control action), then another controller: the rule editor, the three
// UCA lists, the warnings and the context table of its first action.
#include "Page_Family.h"
#include "Plain_Texts.h"

#include "app.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Both load and floor throw unless the combo box or controller list has more than CONTROLLER
// entries.
const int CONTROLLER = 1;  // the second controller that is not external

struct Value {
    // A row id from variables_values, matched later against the value ids of UCA contexts.
    int id = 0;
    QString text;
};

struct Variable {
    int id = 0;
    QString name;
    // Empty when the variable has no rows in variables_values.
    std::vector<Value> values;
};

// Opens safety tab 2 and then selects the controller at index CONTROLLER. The combo box must
// already hold at least two entries.
void load(MainWindow& window)
{
    window.load_tabwidget_safety(2);
    QComboBox* combo = window.ui->combobox_third_controller;
    if (combo->count() <= CONTROLLER)
        throw std::runtime_error("the UCA page offers too few controllers");
    combo->setCurrentIndex(CONTROLLER);
}

QGroupBox* group(QWidget* parent, const QString& title)
{
    // The box becomes the layout's parent, so callers add children through box->layout(). Qt
    // parenting deletes both together.
    auto* box = new QGroupBox(title, parent);
    new QVBoxLayout(box);
    return box;
}

// The controller's own variables, those of the external systems that hang on
// it and those of the controlled processes, each with its values.
std::vector<Variable> variables(Floor& f, int id_controller)
{
    std::vector<Variable> result;
    // The column g tags the three sources: 0 for the controller's own variables, 1 for children
    // with id_thing 7, and 2 for project components with id_thing 3. Sorting by g, v.id, vv.id
    // keeps each variable's rows adjacent. The LEFT JOIN still yields one row for a variable that
    // has no values.
    f.each("SELECT g, v.id, v.name, vv.id, vv.value FROM ("
           "SELECT 0 AS g, v.* FROM variables v WHERE v.id_component = ?1 "
           "UNION ALL SELECT 1, v.* FROM variables v JOIN components c ON c.id = v.id_component "
           "WHERE c.id_thing = 7 AND c.comp_father = ?1 "
           "UNION ALL SELECT 2, v.* FROM variables v JOIN components c ON c.id = v.id_component "
           "WHERE c.id_thing = 3 AND c.id_project = ?2) v "
           "LEFT JOIN variables_values vv ON vv.id_variable = v.id ORDER BY g, v.id, vv.id",
           {id_controller, f.id_project()}, [&](const SQLite::Statement& row) {
               const int id = row.getColumn(1).getInt();
               // A new Variable starts whenever the variable id changes. For example, variable 5
               // with values 10 and 11 arrives as two rows and becomes one Variable holding two
               // values.
               if (result.empty() || result.back().id != id)
                   result.push_back({id, column_text(row, 2), {}});
               // A null value id comes from the LEFT JOIN on a variable without values, so nothing
               // is appended.
               if (!row.getColumn(3).isNull())
                   result.back().values.push_back({row.getColumn(3).getInt(), column_text(row, 4)});
           });
    return result;
}

struct Types {
    // Parallel to names: ids[k] is the saf_uca_type id shown as names[k] and used as table column
    // k after the variables.
    std::vector<int> ids;
    QStringList names;
};

// Builds a new editor row on each call. setWidget makes the scroll area own it and destroys the
// editor it held before.
void show_editor(Floor& f, const std::vector<Variable>& context, const Types& types)
{
    auto* fresh = new QWidget();
    auto* row = new QHBoxLayout(fresh);
    QGroupBox* box = group(fresh, "UCA Type");
    auto* type_combo = new QComboBox(box);
    type_combo->addItems(types.names);
    box->layout()->addWidget(type_combo);
    row->addWidget(box);
    for (const Variable& variable : context) {
        QGroupBox* variable_box = group(fresh, variable.name);
        auto* combo = new QComboBox(variable_box);
        // "Any" comes first, so combo index k + 1 stands for values[k].
        QStringList items{"Any"};
        for (const Value& value : variable.values)
            items << value.text;
        combo->addItems(items);
        variable_box->layout()->addWidget(combo);
        row->addWidget(variable_box);
    }
    QGroupBox* hazard_box = group(fresh, "Hazards");
    auto* hazards = new QListWidget(hazard_box);
    hazards->setSelectionMode(QAbstractItemView::MultiSelection);
    hazards->setMinimumWidth(600);
    // Each hazard is shown as "H-<id_hazard>: description", sorted by id_hazard and then row id.
    // Several can be selected at once.
    hazards->addItems(f.texts("SELECT id_hazard, description FROM hazards WHERE id_project = ? "
                              "ORDER BY id_hazard, id",
                              {f.id_project()}, [](const SQLite::Statement& r, QStringList& t) {
                                  t << "H-" + QString::number(r.getColumn(0).getInt()) + ": " +
                                           column_text(r, 1);
                              }));
    hazard_box->layout()->addWidget(hazards);
    row->addWidget(hazard_box);
    f.form().scrollArea_4->setWidget(fresh);
}

// Returns true if any context pair has the text VAR_ERR as its variable or VAL_ERR as its value.
// show_controller turns this into a warning.
bool has_missing_pair(const Plain::Uca& uca)
{
    for (const auto& [variable, value] : uca.context)
        if (variable == "VAR_ERR" || value == "VAL_ERR")
            return true;
    return false;
}

// The marks of one type cell: rule entries, then cell entries, each NH entry
// in front; painted when an NH mark goes in front of other marks.
struct Mark_Cell {
    QString text;
    // Set by each NH entry that lands on a cell already holding text. Text only grows, so once set
    // it stays true for that cell.
    bool painted = false;
};

// Which rows an entry applies to: each of its pairs on a variable of the
// table fixes that column's value.
struct Entry_Test {
    // Stays -1 when the entry's type id is not in types.ids, and tests then drops the entry.
    int column_of_type = -1;
    // The entry's 1-based position in its input list, counted before any entry is dropped. Marks
    // therefore carry the same numbers as the list labels in show_controller.
    int number = 0;
    std::vector<std::pair<size_t, int>> fixed;  // table column, value id
};

// Context pairs on variables outside table_variables are ignored, so such an entry matches more
// rows. If types.ids held a type id twice, the last matching column would win.
std::vector<Entry_Test> tests(const std::vector<const Plain::Uca*>& entries,
                              const std::vector<Variable>& table_variables, const Types& types)
{
    std::vector<Entry_Test> result;
    int number = 0;
    for (const Plain::Uca* uca : entries) {
        Entry_Test t;
        t.number = ++number;
        for (size_t k = 0; k < types.ids.size(); ++k)
            if (types.ids[k] == uca->id_type)
                t.column_of_type = static_cast<int>(k);
        for (const auto& [id_variable, id_value] : uca->context_ids)
            for (size_t k = 0; k < table_variables.size(); ++k)
                if (table_variables[k].id == id_variable)
                    t.fixed.emplace_back(k, id_value);
        if (t.column_of_type >= 0)
            result.push_back(t);
    }
    return result;
}

// at[column] is the value index of that column in the current row. An entry with no fixed pairs
// applies to every row.
bool applies(const Entry_Test& t, const std::vector<size_t>& at,
             const std::vector<Variable>& table_variables)
{
    for (const auto& [column, id_value] : t.fixed)
        if (table_variables[column].values[at[column]].id != id_value)
            return false;
    return true;
}

void show_table(Floor& f, const std::vector<Variable>& context, const Types& types,
                const std::vector<const Plain::Uca*> (&lists)[3])
{
    QTableWidget* table = f.form().tablewidget_third_context;
    // The table is emptied first, so an early return below leaves it blank rather than showing the
    // previous controller.
    table->setUpdatesEnabled(false);
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(0);
    table->setUpdatesEnabled(true);

    std::vector<Variable> used;
    // rows is the product of the value counts. Variables without values are skipped, because they
    // would make the product 0. For example, values counts of 4, 5 and 2 give 40 rows.
    size_t rows = 1;
    for (const Variable& variable : context)
        if (!variable.values.empty()) {
            used.push_back(variable);
            rows *= variable.values.size();
        }
    // Nothing is drawn when no variable has values or when the combinations exceed 65536 rows.
    if (used.empty() || rows > 65536)
        return;

    // lists[0] holds rule entries, lists[1] hazardous cell entries and lists[2] the remaining (NH)
    // entries, as sorted in show_controller.
    const std::vector<Entry_Test> rule = tests(lists[0], used, types);
    const std::vector<Entry_Test> cell = tests(lists[1], used, types);
    const std::vector<Entry_Test> safe = tests(lists[2], used, types);

    table->setUpdatesEnabled(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Variable columns come first, then one column per UCA type in types order.
    table->setColumnCount(static_cast<int>(used.size() + types.ids.size()));
    table->setRowCount(static_cast<int>(rows));
    QStringList headers;
    for (const Variable& variable : used)
        headers << variable.name;
    headers << types.names;
    table->setHorizontalHeaderLabels(headers);

    std::vector<size_t> at(used.size(), 0);  // the last variable turns fastest
    for (size_t r = 0; r < rows; ++r) {
        for (size_t k = 0; k < used.size(); ++k)
            table->setItem(static_cast<int>(r), static_cast<int>(k),
                           new QTableWidgetItem(used[k].values[at[k]].text));
        std::vector<Mark_Cell> cells(types.ids.size());
        // Rule marks go in first, then cell marks are appended. NH marks are then put in front, so
        // a cell with UR-2 and NH 1 reads " NH 1 UR-2" and is painted.
        for (const Entry_Test& t : rule)
            if (applies(t, at, used))
                cells[static_cast<size_t>(t.column_of_type)].text +=
                    " UR-" + QString::number(t.number);
        for (const Entry_Test& t : cell)
            if (applies(t, at, used))
                cells[static_cast<size_t>(t.column_of_type)].text +=
                    " UC-" + QString::number(t.number);
        for (const Entry_Test& t : safe)
            if (applies(t, at, used)) {
                Mark_Cell& c = cells[static_cast<size_t>(t.column_of_type)];
                // This is false for an NH entry on an empty cell, unless a later NH entry goes in
                // front of it.
                c.painted = !c.text.isEmpty();
                c.text = " NH " + QString::number(t.number) + c.text;
            }
        for (size_t k = 0; k < cells.size(); ++k) {
            auto* item = new QTableWidgetItem(cells[k].text);
            if (cells[k].painted)
                item->setBackground(QColor(0xef, 0xc6, 0xc6));
            table->setItem(static_cast<int>(r), static_cast<int>(used.size() + k), item);
        }
        // This is an odometer step: the last index is advanced, and each index that wraps to 0
        // carries into the one to its left. With sizes {2, 3}, rows run (0,0), (0,1), (0,2), (1,0)
        // and so on. After the last row, every index wraps back to 0.
        for (size_t k = used.size(); k-- > 0;) {
            at[k] = (at[k] + 1) % used[k].values.size();
            if (at[k] != 0)
                break;
        }
    }
    // Updates stay off during the fill, so the table repaints once at the end.
    table->resizeColumnsToContents();
    table->setUpdatesEnabled(true);
}

// Everything that choosing the controller changes.
void show_controller(Floor& f, int id_controller, const Types& types)
{
    Ui_MainWindow& ui = f.form();
    // Action ids are kept in the same order as the combo items. Only actions.front(), the first
    // action, drives the UCA lists and the table.
    std::vector<int> actions;
    const QStringList action_names = f.texts(
        "SELECT id, name FROM actions_component WHERE id_component_src = ? AND id_project = ? "
        "ORDER BY id",
        {id_controller, f.id_project()}, [&](const SQLite::Statement& row, QStringList& texts) {
            actions.push_back(row.getColumn(0).getInt());
            texts << column_text(row, 1);
        });
    ui.combobox_third_control_action->clear();
    ui.combobox_third_control_action->setEnabled(true);
    ui.combobox_third_control_action->addItems(action_names);

    const std::vector<Variable> context = variables(f, id_controller);
    show_editor(f, context, types);

    std::vector<Plain::Uca> ucas;
    // Cell entries are all loaded, but rule entries only when hazardous. The CASE key sorts rule
    // entries first, then hazardous cell entries, then the rest, which matches the three-way split
    // below.
    if (!actions.empty())
        ucas = Plain::ucas(f,
                           "u.id_control_action = ?1 AND (u.uca_origin = 'cell' OR "
                           "u.uca_origin = 'rule' AND u.is_hazardous = 1)",
                           "CASE WHEN u.uca_origin = 'rule' THEN 0 WHEN u.is_hazardous = 1 THEN 1 "
                           "ELSE 2 END",
                           {actions.front()});
    // The lists hold pointers into ucas, which is not modified afterwards and lives until
    // show_table has run.
    std::vector<const Plain::Uca*> lists[3];
    for (const Plain::Uca& uca : ucas)
        lists[uca.origin == "rule" ? 0 : uca.hazardous ? 1 : 2].push_back(&uca);

    QListWidget* const widgets[] = {ui.listwidget_third_uca_rule, ui.listwidget_third_uca_cell,
                                    ui.listwidget_third_uca_safe};
    const char* const heads[] = {"UCA_R-", "UCA_C-", "NH-"};
    // Warnings use these prefixes rather than the list heads, so a cell warning's text can differ
    // from its list label.
    const char* const warning_heads[] = {"UCA_R-", "UCA-C", "NH-"};
    QStringList warnings;
    for (int k = 0; k < 3; ++k) {
        QStringList items;
        for (const Plain::Uca* uca : lists[k]) {
            // Numbers restart at 1 in each list and follow lists[k] order, as Entry_Test::number
            // does in the table.
            const QString n = QString::number(items.size() + 1);
            // NH entries get no hazard tags and no hazards warning; a missing pair gives only a
            // bare warning.
            if (k == 2) {
                items << heads[k] + n + " - " + Plain::sentence(*uca);
                if (has_missing_pair(*uca))
                    warnings << warning_heads[k] + n;
                continue;
            }
            items << heads[k] + n + " --> " + Plain::sentence(*uca) + Plain::hazard_tags(*uca);
            if (has_missing_pair(*uca))
                warnings << warning_heads[k] + n + " (variables and values)";
            if (uca->hazards.empty())
                warnings << warning_heads[k] + n + " (hazards)";
        }
        widgets[k]->clear();
        widgets[k]->addItems(items);
    }
    // The description labels are cleared, so no text from the previous controller remains.
    for (QLabel* label : {ui.label_third_description_rule, ui.label_third_description_cell,
                          ui.label_third_description_safe})
        label->clear();

    // The warnings panel is rebuilt on each call, and setWidget discards the previous one.
    auto* holder = new QWidget();
    auto* column = new QVBoxLayout(holder);
    auto* box = new QGroupBox("Warnings", holder);
    auto* lines = new QVBoxLayout(box);
    lines->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    for (const QString& warning : warnings) {
        auto* label = new QLabel(box);
        label->setTextFormat(Qt::PlainText);
        label->setFont(QFont("Arial", 11));
        label->setText(warning);
        lines->addWidget(label);
    }
    column->addWidget(box);
    ui.scrollarea_third_warnings->setWidget(holder);

    // With no control action there are no entries, so an empty context makes show_table clear the
    // table and return.
    if (!actions.empty())
        show_table(f, context, types, lists);
    else
        show_table(f, {}, types, lists);
}

void floor(Floor& f)
{
    Ui_MainWindow& ui = f.form();
    std::vector<int> controllers;
    // This list does not exclude human components, unlike the controller query of the STRIDE
    // report.
    const QStringList names =
        f.texts("SELECT id, name FROM components WHERE id_thing = 1 AND id_project = ? AND "
                "is_external_component = 0 ORDER BY id",
                {f.id_project()}, [&](const SQLite::Statement& row, QStringList& texts) {
                    controllers.push_back(row.getColumn(0).getInt());
                    texts << column_text(row, 1);
                });
    ui.combobox_third_controller->clear();
    ui.combobox_third_controller->addItems(names);
    Types types;
    types.names = f.texts("SELECT id, description FROM saf_uca_type ORDER BY id", {},
                          [&](const SQLite::Statement& row, QStringList& texts) {
                              types.ids.push_back(row.getColumn(0).getInt());
                              texts << column_text(row, 1);
                          });
    // The check runs after the combo box is filled, so the box keeps its names even when this
    // throws.
    if (static_cast<int>(controllers.size()) <= CONTROLLER)
        throw std::runtime_error("the project has too few controllers for the UCA page");
    // The first controller is shown, then CONTROLLER is selected and shown, so the page ends on
    // the second controller's state.
    show_controller(f, controllers.front(), types);
    ui.combobox_third_controller->setCurrentIndex(CONTROLLER);
    show_controller(f, controllers.at(CONTROLLER), types);
}

Page_Family make()
{
    // Describes the page: its title, the pair {0, 2}, the loader and builder above, and the
    // widgets the page fills.
    return {"Unsafe Control Actions",
            {0, 2},
            load,
            floor,
            {"combobox_third_controller", "combobox_third_control_action", "scrollArea_4",
             "listwidget_third_uca_rule", "listwidget_third_uca_cell", "listwidget_third_uca_safe",
             "label_third_description_rule", "label_third_description_cell",
             "label_third_description_safe", "scrollarea_third_warnings",
             "tablewidget_third_context"}};
}

const Page_Family_Registration registration(make);

}  // namespace
