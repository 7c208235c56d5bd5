// Handlers and loaders of "Unsafe Control Actions": the controller and
// control-action choice, the rule editor, the three entry lists with their
// descriptions and deletes, the warnings and the context table.
#include "pages/hazard_analysis/unsafe_control_actions.h"

#include "app.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/safety/DB_Actions_Components.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Hazards.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/safety/DB_UCA.h"
#include "Database/safety/DB_Variables.h"
#include "Gui/Cache_Rows.h"
#include "Gui/Modal.h"
#include "Gui/Named.h"
#include "Gui/Wheel.h"
#include "Gui/Wire.h"
#include "pages/dialog_parts.h"
#include "pages/list_editor.h"
#include "Tools/Uca_Context_Table.h"
#include "pages/hazard_analysis/uca_dialogs.h"
#include "Tools/Uca_Lists.h"
#include "pages/hazard_analysis/uca_table_widget.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <optional>
#include <vector>

// Takes the window's Ui but keeps nothing of it; the handlers reach the widgets through
// MainWindow's ui.
UcaPage::UcaPage(Ui_MainWindow&)
{
}

// The caches of a step are emptied on every entry to its page, before the
// page refills them, so nothing of an earlier visit or project shows through.
void clear_var_step_three()
{
    list_three_controller.clear();
    list_three_control_action.clear();
    list_third_var_comp.clear();
    list_third_uca.clear();
    list_third_uca_cell.clear();
    list_third_uca_safe.clear();
    list_third_context.clear();
    list_third_uca_type.clear();
    list_third_uca_type_description.clear();
    list_third_hazard.clear();
    list_third_uca_warning.clear();
    // The hazard list belongs to the rule editor. Setting it to null makes refused report no
    // hazard until load_variables_dynamically sets it again.
    listwidget_third_hazard = nullptr;
}

namespace {

using UcaLists::Kind;

// The origin markers stored with each entry. The not-hazardous list reads kCell entries with
// hazardous set to false.
const QString kRule = QString::fromLatin1(Constant::UCA_RULE);
const QString kCell = QString::fromLatin1(Constant::UCA_CELL);

// What differs between the three lists.
struct EntryList {
    Kind kind;
    QListWidget* list;
    QLabel* description;
    // A reference to one of the module's cache lists. Assigning to it refills that shared list,
    // and every copy of an EntryList still points at the same cache.
    std::vector<Saf_UCA>& cache;
    // origin together with hazardous chooses which stored entries the list reads. Rule: kRule and
    // true. Cell: kCell and true. Safe: kCell and false.
    QString origin;
    bool hazardous;
    // Dialog texts for an empty selection and for the delete confirmation.
    const char* none_title;
    const char* none_message;
    const char* delete_title;
    const char* loss_line;  // nullptr: the kind has no recommendations
};

// Maps a kind to its widgets, cache, filter and texts. Any value other than Rule or Cell falls
// through to the Safe description.
EntryList entry_list(Ui_MainWindow& ui, Kind kind)
{
    switch (kind) {
    case Kind::Rule:
        return {kind,
                ui.listwidget_third_uca_rule,
                ui.label_third_description_rule,
                list_third_uca,
                kRule,
                true,
                "No UCA_R selected",
                "Select one UCA_R to be deleted",
                "Delete UCA_R?",
                "If you delete this UCA_R, you will lost "};
    case Kind::Cell:
        return {kind,
                ui.listwidget_third_uca_cell,
                ui.label_third_description_cell,
                list_third_uca_cell,
                kCell,
                true,
                "No UCA_C selected",
                "Select one UCA_C to be deleted",
                "Delete UCA_C?",
                "If you delete this UCA_C, you will lost "};
    case Kind::Safe: break;
    }
    return {Kind::Safe,
            ui.listwidget_third_uca_safe,
            ui.label_third_description_safe,
            list_third_uca_safe,
            kCell,
            false,
            "No NH selected",
            "Select one NH to be deleted",
            "Delete NH?",
            nullptr};
}

// Shows the description of the list's current row. When at_row finds no entry, for example for row
// -1 with nothing selected, the label is left unchanged.
void show_description(const EntryList& e)
{
    const Saf_UCA* entry = at_row(e.cache, e.list->currentRow());
    if (!entry)
        return;
    e.description->setText(entry->description.value_or(QString()));
}

// Runs the description dialog on the entry; the store's result, or -1 when cancelled.
int update_description_uca(const Saf_UCA& entry)
{
    // The entry's text, or an empty string when none is set, is placed in the shared variable that
    // the dialog is built from.
    third_uca_description = entry.description.value_or(QString());
    UcaDescriptionDialog dialog(third_uca_description);
    if (Modal::exec(dialog) != QDialog::Accepted)
        return -1;
    // Passes on DB_UCA::update's result; callers only test it against -1.
    return DB_UCA::update(entry.id, dialog.description->toPlainText());
}

const Action_Component* chosen_action(const Ui_MainWindow& ui)
{
    // Null when the action combo has no matching entry, such as index -1 while it is empty.
    return at_row(list_three_control_action, ui.combobox_third_control_action->currentIndex());
}

// The refusals that a save by rule and by cell share; true when one stopped it.
bool refused(const Ui_MainWindow& ui)
{
    // The checks run in order (controller, action, then hazard list), so only the first refusal is
    // shown.
    if (!chosen_controller(ui.combobox_third_controller, list_three_controller)) {
        showdialog(QStringLiteral("No controller selected"),
                   QStringLiteral("Select the controller"));
        return true;
    }
    if (!chosen_action(ui)) {
        showdialog(QStringLiteral("No control action selected"),
                   QStringLiteral("Select the control action"));
        return true;
    }
    // This checks only that the editor's hazard list exists. Each caller checks for a selected
    // hazard itself.
    if (!listwidget_third_hazard) {
        showdialog(QStringLiteral("No hazard selected"),
                   QStringLiteral("Select at least one Hazard"));
        return true;
    }
    return false;
}

std::vector<Hazard> hazards_at(const std::vector<int>& rows)
{
    std::vector<Hazard> hazards;
    // at() throws on a row outside list_third_hazard, so the rows must come from a list filled
    // from that cache.
    for (int row : rows)
        hazards.push_back(list_third_hazard.at(static_cast<std::size_t>(row)));
    return hazards;
}

void cannot_save()
{
    showdialog(QStringLiteral("Error"), QStringLiteral("Cannot save UCA now, try again!"));
}

}  // namespace

// ---------------------------------------------------------------------------
// Controller and control action

void MainWindow::selection_change_controller_third(int)
{
    // A new controller refills its actions, which in turn rebuilds the editor and the lists.
    load_combobox_third_control_action();
}

void MainWindow::selection_change_control_action_third(int)
{
    // The editor is rebuilt for the controller first, then the lists and the table are reloaded
    // for the new action.
    load_variables_dynamically();
    load_uca_third();
}

namespace {

// Refills the control actions of the chosen controller; false without one.
// Quietly: each fill would set off the action's loaders once more.
bool refill_control_actions(Ui_MainWindow& ui)
{
    const std::optional<Component> controller =
        chosen_controller(ui.combobox_third_controller, list_three_controller);
    if (!controller)
        return false;
    {
        DB::Scope scope;
        list_three_control_action = DB_Actions_Components::select_actions_by_component_and_project(
            controller->id, id_project);
    }
    const QSignalBlocker quiet(ui.combobox_third_control_action);
    ui.combobox_third_control_action->clear();
    // Enabled again here, because load_combobox_third_controller disables it when there are no
    // controllers.
    ui.combobox_third_control_action->setEnabled(true);
    for (const Action_Component& action : list_three_control_action)
        ui.combobox_third_control_action->addItem(action.name);
    return true;
}

}  // namespace

// The tab's next loaders build the rule editor, the lists and the context
// table of the first controller and action once, or empty them without one.
void MainWindow::load_combobox_third_controller()
{
    // Forgetting the last reported cap lets the too-many-rows dialog appear again on a fresh load
    // of the controllers.
    uca_page->cap_reported.reset();
    {
        DB::Scope scope;
        list_three_controller =
            DB_Components::select_controller_not_external_project_analysis(id_project);
    }
    {
        // Signals are blocked, so clearing and refilling fire no index change; the actions are
        // refilled directly further down.
        const QSignalBlocker quiet(ui->combobox_third_controller);
        ui->combobox_third_controller->clear();
        for (const Component& controller : list_three_controller)
            ui->combobox_third_controller->addItem(controller.name);
    }

    // With no controller, the action cache and combo are emptied and the combo disabled, so
    // chosen_action then finds nothing.
    if (list_three_controller.empty()) {
        list_three_control_action.clear();
        {
            const QSignalBlocker quiet(ui->combobox_third_control_action);
            ui->combobox_third_control_action->clear();
        }
        ui->combobox_third_control_action->setEnabled(false);
        return;
    }
    // After the refill the first controller is current, so the actions listed are that
    // controller's.
    refill_control_actions(*ui);
}

void MainWindow::load_combobox_third_control_action()
{
    // Without a controller nothing is reloaded, and the editor and lists stay as they were.
    if (!refill_control_actions(*ui))
        return;
    load_variables_dynamically();
    load_uca_third();
}

// ---------------------------------------------------------------------------
// Rule editor

void MainWindow::load_variables_dynamically()
{
    // Rebuilds the rule editor inside scrollArea_4 for the chosen controller. It then publishes
    // the editor's hazard list to the shared variable that refused checks.
    RuleEditor& editor = uca_page->rule_editor;
    const std::optional<Component> controller =
        chosen_controller(ui->combobox_third_controller, list_three_controller);
    if (!controller) {
        editor.build_empty(ui->scrollArea_4);
        listwidget_third_hazard = editor.listwidget_third_hazard;
        return;
    }
    const int id_controller = controller->id;
    {
        DB::Scope scope;
        list_third_var_comp =
            DB_Variables::select_variables_with_value_by_project_controller_FOR_UCA(id_project,
                                                                                    id_controller);
        // The UCA types and the project's hazards are read again with the variables on every
        // rebuild.
        list_third_uca_type = DB_UCA::select_all_saf_uca_type_COMP();
        list_third_hazard = DB_Hazards::select_all_hazards_by_project(id_project);
    }
    editor.build(ui->scrollArea_4, list_third_uca_type, list_third_var_comp, list_third_hazard);
    // Read after build, so the shared variable points at the hazard list of this build.
    listwidget_third_hazard = editor.listwidget_third_hazard;
}

void MainWindow::on_button_button_third_save_uca_clicked()
{
    // refused has already confirmed a controller and an action, which the unchecked dereferences
    // of chosen_controller and chosen_action below rely on.
    if (refused(*ui))
        return;
    const RuleEditor& editor = uca_page->rule_editor;
    const std::vector<int> rows = editor.hazard_rows();
    if (rows.empty()) {
        showdialog(QStringLiteral("No hazard selected"),
                   QStringLiteral("Select at least one Hazard"));
        return;
    }
    const std::vector<Hazard> hazards = hazards_at(rows);
    const std::vector<Var_Values_Aux> context = editor.context_selected(list_third_var_comp);
    const int id_type = editor.uca_type_selected(list_third_uca_type);
    const int id_controller =
        chosen_controller(ui->combobox_third_controller, list_three_controller)->id;
    const int id_action = chosen_action(*ui)->id;

    // A failure is printed and reads as no id, so the analyst is told too.
    const int id =
        DB::none_on_error([&] {
            // Rule entries are stored with origin kRule and hazardous set to true, matching the
            // filter the rule list reads with.
            return DB_UCA::insert(id_controller, id_type, id_action, context, hazards, kRule, true);
        }).value_or(0);
    // Ids of zero or below, including the 0 given on failure, all count as not saved.
    if (id <= 0) {
        cannot_save();
        return;
    }
    showdialog(QStringLiteral("Success"), QStringLiteral("UCA created!"));
    // The lists and the table are reloaded so the new entry shows in them.
    load_uca_third();
}

// ---------------------------------------------------------------------------
// The page refresh: lists, warnings, context table

namespace {

using EntryLists = std::array<EntryList, 3>;

EntryLists entry_lists(Ui_MainWindow& ui)
{
    // Always in the order Rule, Cell, Safe, which is the order they are cleared, read and listed
    // in.
    return {entry_list(ui, Kind::Rule), entry_list(ui, Kind::Cell), entry_list(ui, Kind::Safe)};
}

// The three lists with their caches and descriptions, and the context table.
void clear_entries(Ui_MainWindow& ui, const EntryLists& lists)
{
    for (const EntryList& e : lists) {
        e.cache.clear();
        e.list->clear();
        e.description->clear();
    }
    // The context rows are cleared too, so clicked_cell ignores clicks until the table is rebuilt.
    list_third_context.clear();
    UcaContext::clear_table(ui.tablewidget_third_context);
}

// The control action's entries of each list, and the UCA types that head the
// context table's columns.
void read_entries(int id_action, const EntryLists& lists)
{
    DB::Scope scope;
    for (const EntryList& e : lists)
        e.cache = DB_UCA::select_all_saf_uca_by_control_action_filtering(id_action, e.origin,
                                                                         e.hazardous);
    // The full type list heads the table's type columns, and clicked_cell indexes it by column.
    list_third_uca_type_description = DB_UCA::select_all_saf_uca_type();
}

void list_entries(const EntryLists& lists)
{
    for (const EntryList& e : lists) {
        // Numbering restarts at 1 for each list, matching the row + 1 that delete_entry shows in
        // its question.
        int number = 0;
        for (const Saf_UCA& entry : e.cache)
            e.list->addItem(UcaLists::item_text(e.kind, ++number, entry));
    }
}

std::vector<QString> entry_warnings()
{
    // Warnings are worked out from all three caches together, so they must come after
    // read_entries.
    const QStringList warnings =
        UcaLists::all_warnings(list_third_uca, list_third_uca_cell, list_third_uca_safe);
    return {warnings.begin(), warnings.end()};
}

// A new "Warnings" group with one caption per warning replaces the old one.
void show_warnings(Ui_MainWindow& ui, UcaPage& page)
{
    // QScrollArea::setWidget destroys the widget it replaces, so each refresh swaps in a new
    // holder rather than editing the old one.
    auto* holder = new QWidget();
    auto* column = new QVBoxLayout(holder);
    QGroupBox* groupbox_third_warnings = nullptr;
    NAMED(groupbox_third_warnings) = new QGroupBox(QStringLiteral("Warnings"), holder);
    auto* lines = new QVBoxLayout(groupbox_third_warnings);
    lines->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    for (const QString& warning : list_third_uca_warning)
        lines->addWidget(dialog_caption(groupbox_third_warnings, warning));
    column->addWidget(groupbox_third_warnings);
    ui.scrollarea_third_warnings->setWidget(holder);
    // The page keeps a pointer to the warnings group box that is currently shown.
    page.warnings = groupbox_third_warnings;
}

// One row per combination of the values of the rule editor's variables;
// too many combinations are reported once per controller and count instead.
void show_context_table(Ui_MainWindow& ui, UcaPage& page)
{
    const std::vector<Var_Values_Comp> variables = UcaContext::with_values(list_third_var_comp);
    // With no variables returned by with_values, the table stays empty from clear_entries.
    if (variables.empty())
        return;
    const UcaContext::Count count = UcaContext::count_combinations(variables);
    // Past the fits_table limit no rows are built, and the table stays empty.
    if (!UcaContext::fits_table(count)) {
        const std::optional<Component> controller =
            chosen_controller(ui.combobox_third_controller, list_three_controller);
        // The key is the controller id (0 without one) together with the row count. The dialog
        // shows only when this pair differs from the last one reported. For example, switching
        // actions under the same controller shows it once.
        const std::pair<int, std::uint64_t> key{controller ? controller->id : 0, count.rows};
        if (page.cap_reported != key) {
            page.cap_reported = key;
            showdialog(UcaContext::cap_title(), UcaContext::cap_message(count));
        }
        return;
    }
    // list_third_context was emptied by clear_entries, so it holds only the rows built here.
    UcaContext::get_context_a(variables, 0, {}, list_third_context);
    UcaContext::fill_table(ui.tablewidget_third_context, list_third_context,
                           list_third_uca_type_description, list_third_uca, list_third_uca_cell,
                           list_third_uca_safe);
}

}  // namespace

void MainWindow::load_uca_third()
{
    // Every refresh clears first and reads only when an action is chosen. Without one, the lists
    // stay empty but are still listed and checked for warnings.
    const Action_Component* action = chosen_action(*ui);
    const EntryLists lists = entry_lists(*ui);
    clear_entries(*ui, lists);
    if (action)
        read_entries(action->id, lists);
    list_entries(lists);
    list_third_uca_warning = entry_warnings();
    // Rebuilt even without a control action, so no warning of an earlier one
    // stays on screen.
    show_warnings(*ui, *uca_page);
    if (action)
        show_context_table(*ui, *uca_page);
}

// ---------------------------------------------------------------------------
// Descriptions

namespace {

void change_description(Ui_MainWindow& ui, Kind kind)
{
    const EntryList e = entry_list(ui, kind);
    const Saf_UCA* entry = at_row(e.cache, e.list->currentRow());
    if (!entry)
        return;
    if (update_description_uca(*entry) == -1)
        return;
    const Action_Component* action = chosen_action(ui);
    if (!action)
        return;
    {
        DB::Scope scope;
        // Only the cache is reread; the list widget's items stay as they were.
        e.cache = DB_UCA::select_all_saf_uca_by_control_action_filtering(action->id, e.origin,
                                                                         e.hazardous);
    }
    // The current row still refers to the same position after the reread, so the label shows that
    // entry's new text.
    show_description(e);
}

}  // namespace

void MainWindow::on_listwidget_uca_rule_clicked()
{
    show_description(entry_list(*ui, Kind::Rule));
}

void MainWindow::on_listwidget_uca_cell_clicked()
{
    show_description(entry_list(*ui, Kind::Cell));
}

void MainWindow::on_listwidget_uca_safe_clicked()
{
    show_description(entry_list(*ui, Kind::Safe));
}

void MainWindow::on_button_third_update_description_uca_rule()
{
    change_description(*ui, Kind::Rule);
}

void MainWindow::on_button_third_update_description_uca_cell()
{
    change_description(*ui, Kind::Cell);
}

void MainWindow::on_button_third_update_description_uca_safe()
{
    change_description(*ui, Kind::Safe);
}

// ---------------------------------------------------------------------------
// Deletes

namespace {

// True when the entry was deleted.
bool delete_entry(Ui_MainWindow& ui, Kind kind)
{
    const EntryList e = entry_list(ui, kind);
    // The visible row is also the cache index, because list_entries adds items in cache order.
    const int row = e.list->currentRow();
    const Saf_UCA* entry = at_row(e.cache, row);
    if (!entry) {
        showdialog(QString::fromLatin1(e.none_title), QString::fromLatin1(e.none_message));
        return false;
    }
    const int id_uca = entry->id;
    QString question = QStringLiteral("Are you sure that you want delete ") +
                       UcaLists::prefix(kind) + QString::number(row + 1) + QStringLiteral("?");
    // Only rule and cell entries can carry recommendations. Their count for this entry is added to
    // the question only when it is above zero.
    if (e.loss_line) {
        std::size_t count = 0;
        {
            DB::Scope scope;
            count = DB_Loss_Scenario_Req::select_id_requirement_by_uca(id_uca).size();
        }
        if (count > 0)
            question += QStringLiteral("\n") + QString::fromLatin1(e.loss_line) +
                        QString::number(count) + QStringLiteral(" recommendations.");
    }
    question += QStringLiteral("\nDo you want to proceed?");
    // Nothing is deleted unless the analyst confirms; the callers reload only on true.
    if (!Modal::confirm(QString::fromLatin1(e.delete_title), question))
        return false;
    DB_UCA::delete_(id_uca);
    return true;
}

}  // namespace

void MainWindow::on_button_button_third_delete_uca_rule_clicked()
{
    if (delete_entry(*ui, Kind::Rule))
        load_uca_third();
}

void MainWindow::on_button_button_third_delete_uca_cell_clicked()
{
    if (delete_entry(*ui, Kind::Cell))
        load_uca_third();
}

void MainWindow::on_button_button_third_delete_uca_safe_clicked()
{
    if (delete_entry(*ui, Kind::Safe))
        load_uca_third();
}

// ---------------------------------------------------------------------------
// Cells of the context table

namespace {

// A clicked cell of a UCA type column, with copies of its row's context and
// its column's type: a refresh replaces the caches they come from.
struct ClickedCell {
    int row;
    Var_Context_list context;
    Saf_UCA_Type type;
    QString text;
};

std::optional<ClickedCell> clicked_cell(const Ui_MainWindow& ui, int row, int column)
{
    const QTableWidget* table = ui.tablewidget_third_context;
    // An empty table, or empty context rows, means the click hit a stale or empty table and is
    // ignored.
    if (table->rowCount() == 0 || list_third_context.empty())
        return std::nullopt;
    const int value_columns = static_cast<int>(list_third_context.front().list.size());
    const Var_Context_list* context = at_row(list_third_context, row);
    // The type index is the column minus the value columns. Example: with 3 value columns, column
    // 5 gives type 2. A value column gives a negative index, and the check below rejects it.
    const Saf_UCA_Type* type = at_row(list_third_uca_type_description, column - value_columns);
    if (column < value_columns || !context || !type)
        return std::nullopt;
    const QTableWidgetItem* item = table->item(row, column);
    // A cell without an item reads as empty text, which counts as unmarked.
    return ClickedCell{row, *context, *type, item ? item->text() : QString()};
}

// An empty cell: a hazardous or a not hazardous rule for it, as the analyst
// chooses. True when one was stored.
bool create_cell_rule(const Ui_MainWindow& ui, const ClickedCell& cell)
{
    const QString hazardous = QStringLiteral("Hazardous cell rule");
    const QString safe = QStringLiteral("NOT hazardous cell rule");
    const QString choice = Modal::ask(QMessageBox::Information, QStringLiteral("Rule creation"),
                                      QStringLiteral("Do you want to create a rule for this cell?"),
                                      {hazardous, safe, QStringLiteral("Cancel")});
    // Cancel, or closing the box, matches neither choice and stops here.
    if (choice != hazardous && choice != safe)
        return false;
    // The refusals run after the choice, so the analyst picks before being told what is missing.
    if (refused(ui))
        return false;
    // A not hazardous rule is stored with no hazards; only the hazardous choice asks for them.
    std::vector<Hazard> hazards;
    if (choice == hazardous) {
        OpDialog dialog(list_third_hazard);
        if (Modal::exec(dialog) != QDialog::Accepted)
            return false;
        const std::vector<int> rows = selected_rows(dialog.hazards);
        if (rows.empty()) {
            showdialog(QStringLiteral("No hazard selected"),
                       QStringLiteral("Select at least one Hazard"));
            return false;
        }
        hazards = hazards_at(rows);
    }
    const int id_controller =
        chosen_controller(ui.combobox_third_controller, list_three_controller)->id;
    const int id_action = chosen_action(ui)->id;
    // A failure is printed and reads as no id, so the analyst is told too.
    const int id =
        DB::none_on_error([&] {
            // Stored with origin kCell and with hazardous set by the choice. That places the entry
            // in either the cell list or the not-hazardous list.
            return DB_UCA::insert_from_cell(id_controller, cell.type.id, id_action,
                                            cell.context.list, hazards, kCell, choice == hazardous);
        }).value_or(0);
    if (id <= 0) {
        cannot_save();
        return false;
    }
    return true;
}

// A cell marked not hazardous: the marking goes once the analyst confirms.
// True when it went.
bool remove_safe_marking(const ClickedCell& cell)
{
    const QString answer = Modal::ask(
        QMessageBox::Question, QStringLiteral("Delete Not Hazardous Cell"),
        QStringLiteral("Do you want to remove the Not Hazardous marking from cell at row ") +
            QString::number(cell.row + 1) + QStringLiteral(" and column ") + cell.type.description +
            QStringLiteral("?"),
        {QStringLiteral("Yes"), QStringLiteral("No")});
    if (answer != QLatin1String("Yes"))
        return false;
    // Finds the not hazardous entry for this row's context and the column's type; 0 means none
    // matched.
    const int id_safe = UcaContext::find_uca_safe(list_third_uca_safe, cell.context, cell.type.id);
    if (id_safe == 0) {
        showdialog(QStringLiteral("Error"),
                   QStringLiteral("Error to process the action to delete, try again."));
        return false;
    }
    DB_UCA::delete_(id_safe);
    return true;
}

}  // namespace

void MainWindow::cell_was_clicked(int row, int column)
{
    const std::optional<ClickedCell> cell = clicked_cell(*ui, row, column);
    if (!cell)
        return;
    // A cell that shows hazardous entries takes no click.
    bool changed = false;
    // An empty cell creates a rule. Text containing " NH " (with both spaces) offers removal. Any
    // other text, such as that of hazardous entries, leaves changed false.
    if (cell->text.isEmpty())
        changed = create_cell_rule(*ui, *cell);
    else if (cell->text.contains(QStringLiteral(" NH ")))
        changed = remove_safe_marking(*cell);
    if (!changed)
        return;
    // The selection is cleared before the reload rebuilds the table.
    ui->tablewidget_third_context->clearSelection();
    load_uca_third();
}

// ---------------------------------------------------------------------------
// Wiring

void MainWindow::connect_uca_page()
{
    WIRE_VALUE(ui->combobox_third_controller, index_changed, selection_change_controller_third);
    Wheel::suppress(ui->combobox_third_controller);
    WIRE_VALUE(ui->combobox_third_control_action, index_changed,
               selection_change_control_action_third);
    Wheel::suppress(ui->combobox_third_control_action);
    WIRE(ui->button_third_save_uca, &QPushButton::clicked, on_button_button_third_save_uca_clicked);
    WIRE(ui->button_third_delete_uca_rule, &QPushButton::clicked,
         on_button_button_third_delete_uca_rule_clicked);
    WIRE(ui->button_third_delete_uca_cell, &QPushButton::clicked,
         on_button_button_third_delete_uca_cell_clicked);
    WIRE(ui->button_third_delete_uca_safe, &QPushButton::clicked,
         on_button_button_third_delete_uca_safe_clicked);
    // Table clicks reach cell_was_clicked with the row and column of the clicked cell.
    WIRE_CELL(ui->tablewidget_third_context, &QTableWidget::cellClicked, cell_was_clicked);
    // Wired to currentRowChanged, so keyboard moves and the reset after a clear also update the
    // description, not just clicks.
    WIRE(ui->listwidget_third_uca_rule, &QListWidget::currentRowChanged,
         on_listwidget_uca_rule_clicked);
    WIRE(ui->listwidget_third_uca_cell, &QListWidget::currentRowChanged,
         on_listwidget_uca_cell_clicked);
    WIRE(ui->listwidget_third_uca_safe, &QListWidget::currentRowChanged,
         on_listwidget_uca_safe_clicked);
    WIRE(ui->button_third_description_uca_rule, &QPushButton::clicked,
         on_button_third_update_description_uca_rule);
    WIRE(ui->button_third_description_uca_cell, &QPushButton::clicked,
         on_button_third_update_description_uca_cell);
    WIRE(ui->button_third_description_uca_safe, &QPushButton::clicked,
         on_button_third_update_description_uca_safe);
}
