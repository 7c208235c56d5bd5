// The controlled process of "Control Structure" (group 5°) and the values of
// its inputs, outputs and disturbances (group 11°).
#include "pages/system_model/control_structure.h"

#include "app.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Variables.h"
#include "Database/safety/DB_Variables_Values.h"
#include "Tools/Dates.h"
#include "Gui/Cache_Rows.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <initializer_list>

// Only the first cached variable counts; load_values fills the cache from the first child alone,
// so it is empty whenever that child or its variables are missing.
std::optional<Variables> ProcessValues::variable() const
{
    if (variables.empty())
        return std::nullopt;
    return variables.front();
}

std::optional<Component> ControlStructurePage::controlled_process() const
{
    // Reads the list that load_component_controlled_proccess fills; with several stored processes
    // only the front one counts.
    if (list_component_controlled_process.empty())
        return std::nullopt;
    return list_component_controlled_process.front();
}

namespace {

// The four flags are in the order Save, Edit, Delete, Cancel.
void set_buttons(Ui_MainWindow& ui, bool save, bool edit, bool remove, bool cancel)
{
    ui.button_save_controlled_process->setEnabled(save);
    ui.button_edit_controlled_process->setEnabled(edit);
    ui.button_delete_controlled_process->setEnabled(remove);
    ui.button_cancel_controlled_process->setEnabled(cancel);
}

}  // namespace

void ControlStructurePage::disable_edit_controlled_proccess()
{
    // No process: only Save is on, for a new name.
    set_buttons(ui, true, false, false, false);
}

void ControlStructurePage::disable_new_controlled_proccess()
{
    // A stored process shown read-only: Edit and Delete on, Save and Cancel off.
    set_buttons(ui, false, true, true, false);
}

void ControlStructurePage::rename_controlled_proccess()
{
    // Renaming: Save, Delete and Cancel on, Edit off.
    set_buttons(ui, true, false, true, true);
}

void ControlStructurePage::clean_cp_envd_inputs_outputs()
{
    // Each column loses its cached child and variable, so add_value finds no variable to attach a
    // value to.
    for (ProcessValues* column : {&envd, &input, &output}) {
        column->children.clear();
        column->variables.clear();
        column->editor.close();
    }
}

void ControlStructurePage::load_values(ProcessValues& column)
{
    DB::Scope scope;
    // The list is emptied first, so a column without process, child or variable ends up showing
    // nothing.
    column.editor.load({});
    // Nothing of an earlier process may stay behind: Add writes to the cached variable.
    column.children.clear();
    column.variables.clear();
    if (const std::optional<Component> process = controlled_process())
        column.children = DB_Components::select_component_by_project_father_thing(
            id_project, process->id, column.kind);
    // Only the first child of the column's kind is consulted for variables.
    if (!column.children.empty())
        column.variables = DB_Variables::select_variables_by_component_project(
            column.children.front().id, id_project);
    if (const std::optional<Variables> variable = column.variable()) {
        column.editor.load(DB_Variables_Values::select_values_by_variable(variable->id));
        // Resetting after the load ends any edition in progress on this column.
        column.editor.reset();
    }
    scope.commit();
}

void ControlStructurePage::load_component_controlled_process_envd()
{
    load_values(envd);
}

void ControlStructurePage::load_component_controlled_process_input()
{
    DB::Scope scope;
    // Cleared first, so without a process the disturbance list stays empty instead of keeping an
    // earlier process's children.
    list_controlled_process_env_dist.clear();
    if (const std::optional<Component> process = controlled_process())
        list_controlled_process_env_dist = DB_Components::select_component_by_project_father_thing(
            id_project, process->id, Constant::DB_ID_ENV_DISTURBANCES);
    // The input column is loaded after the disturbance list, inside this function's scope.
    load_values(input);
    scope.commit();
}

void ControlStructurePage::load_component_controlled_process_output()
{
    load_values(output);
}

// ---------------------------------------------------------------------------
// The process editor

void MainWindow::load_component_controlled_proccess()
{
    DB::Scope scope;
    ControlStructurePage& page = *control_structure_page;
    // Re-read from the database on every call, so save, delete and cancel all end by showing the
    // stored state.
    list_component_controlled_process =
        DB_Components::select_component_by_thing_project_analysis(Constant::DB_ID_CP, id_project);
    QLineEdit* field = ui->lineedit_name_controlled_process;
    if (const std::optional<Component> process = page.controlled_process()) {
        field->setEnabled(false);
        field->setText(process->name);
        page.disable_new_controlled_proccess();
        // Order of loads: connections of the process, then the input, output and disturbance
        // columns.
        load_controlled_process_connections();
        page.load_component_controlled_process_input();
        page.load_component_controlled_process_output();
        page.load_component_controlled_process_envd();
    } else {
        // No process: the field is emptied and editable and the value columns are cleared.
        field->clear();
        field->setEnabled(true);
        page.disable_edit_controlled_proccess();
        page.clean_cp_envd_inputs_outputs();
    }
    scope.commit();
}

void MainWindow::on_button_save_controlled_process_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    const QString name = ui->lineedit_name_controlled_process->text();
    // An empty name stops the save before any database work.
    if (name.isEmpty()) {
        showdialog(QStringLiteral("Error on save"),
                   QStringLiteral("Fill the field with description"));
        return;
    }
    // One timestamp serves the process and every renamed child.
    const QString now = Dates::now(Constant::DATETIME_MASK);
    {
        // The process and its children are renamed together or not at all.
        DB::Scope scope;
        if (const std::optional<Component> process = page.controlled_process()) {
            Component renamed = *process;
            renamed.name = name;
            renamed.edited_date = now;
            DB_Components::update_component(renamed);
            // Children are read once and matched by id_thing below; children of other kinds keep
            // their names.
            const std::vector<Component> children =
                DB_Components::select_component_by_father(process->id);
            struct Child {
                int kind;
                const char* word;
            };
            // A process renamed to Pump gives each output child the name "Pump " followed by the
            // OUTPUT word, and likewise for inputs and disturbances.
            for (const Child& child :
                 {Child{Constant::DB_ID_INPUT, Constant::INPUT},
                  Child{Constant::DB_ID_OUTPUT, Constant::OUTPUT},
                  Child{Constant::DB_ID_ENV_DISTURBANCES, Constant::ENVIRONMENTAL_DISTURBANCES}}) {
                // Each child is a copy; the changed copy is what gets written back.
                for (Component each : children) {
                    if (each.id_thing != child.kind)
                        continue;
                    each.name = name + QStringLiteral(" ") + QString::fromLatin1(child.word);
                    each.edited_date = now;
                    DB_Components::update_component(each);
                }
            }
        } else {
            // Id 0 with the DB_ID_CP kind and the same date as created and edited date.
            DB_Components::insert_controlled_process(
                Component(0, Constant::DB_ID_CP, id_project, name, now, now));
        }
        scope.commit();
    }
    // Both offer the process and show its name in their links.
    if (page.controller_panel.is_open())
        load_controller_connections();
    // Reloaded without checking; with no actuator chosen its load returns before changing
    // anything.
    load_actuator_connections();
    // Re-reading puts the editor back in its read-only state with the saved name.
    load_component_controlled_proccess();
}

void MainWindow::on_button_edit_controlled_process_clicked()
{
    // Only the field is unlocked; nothing is stored until Save.
    ui->lineedit_name_controlled_process->setEnabled(true);
    control_structure_page->rename_controlled_proccess();
}

void MainWindow::on_button_delete_controlled_process_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    if (const std::optional<Component> process = page.controlled_process()) {
        if (Modal::confirm(QStringLiteral("Delete Controlled Procces?"),
                           QStringLiteral("Are you sure that you want delete: ") + process->name +
                               QStringLiteral("?"))) {
            // After the delete, the panels that list the process as a candidate are refreshed and
            // the process's own panel is closed.
            DB_Components::delete_controlled_procces(*process);
            if (page.controller_panel.is_open())
                load_controller_connections();
            load_actuator_connections();
            disable_controlled_process_connections();
        }
    }
    // Runs even when the dialog is declined or no process exists, restoring the editor's state.
    load_component_controlled_proccess();
}

void MainWindow::on_button_cancel_controlled_process_clicked()
{
    // Cancelling discards the typed name by reloading the stored one.
    load_component_controlled_proccess();
}

// ---------------------------------------------------------------------------
// The three value columns

namespace {

using ColumnLoader = void (ControlStructurePage::*)();

void reload(ControlStructurePage& page, const std::vector<ColumnLoader>& loaders)
{
    // The loaders run in the order given by each handler.
    for (ColumnLoader loader : loaders)
        (page.*loader)();
}

void choose_value(ProcessValues& column)
{
    QListWidget* list = column.editor.list();
    // A row of -1 or one past the cached values is ignored.
    if (!in_range(list->currentRow(), column.values))
        return;
    list->currentItem()->setSelected(true);
    column.editor.choose();
}

// Without a variable nothing is stored.
void add_value(ControlStructurePage& page, ProcessValues& column,
               const std::vector<ColumnLoader>& loaders)
{
    // id_variable is taken from the column's cached variable at click time.
    const auto take_variable = [&column](Variable_Values& value) {
        const std::optional<Variables> variable = column.variable();
        if (!variable)
            return false;
        value.id_variable = variable->id;
        return true;
    };
    // After an insert, every loader in the list runs, in order.
    column.editor.add(take_variable, DB_Variables_Values::insert,
                      [&page, &loaders] { reload(page, loaders); });
}

void end_edition(ProcessValues& column)
{
    column.editor.reset();
    column.editor.list()->clearSelection();
    // A current row of -1 makes choose_value ignore the column until a new row is clicked.
    column.editor.list()->setCurrentRow(-1);
}

void update_value(ControlStructurePage& page, ProcessValues& column, ColumnLoader own)
{
    // An update reloads only its own column, then ends the edition.
    column.editor.update(DB_Variables_Values::update, [&page, &column, own] {
        (page.*own)();
        end_edition(column);
    });
}

void delete_value(ControlStructurePage& page, ProcessValues& column,
                  const std::vector<ColumnLoader>& loaders)
{
    // A delete runs the given loaders, then ends the edition of this column.
    column.editor.remove(DB_Variables_Values::delete_, [&page, &column, &loaders] {
        reload(page, loaders);
        end_edition(column);
    });
}

constexpr ColumnLoader kEnvd = &ControlStructurePage::load_component_controlled_process_envd;
constexpr ColumnLoader kInput = &ControlStructurePage::load_component_controlled_process_input;
constexpr ColumnLoader kOutput = &ControlStructurePage::load_component_controlled_process_output;

}  // namespace

void MainWindow::on_listwidget_controlled_process_envd_clicked()
{
    choose_value(control_structure_page->envd);
}

void MainWindow::on_button_add_controlled_process_envd_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    // The input loader runs first and also refreshes list_controlled_process_env_dist before the
    // disturbance column reloads.
    add_value(page, page.envd, {kInput, kEnvd});
}

void MainWindow::on_button_update_controlled_process_envd_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    update_value(page, page.envd, kEnvd);
}

void MainWindow::on_button_delete_controlled_process_envd_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    delete_value(page, page.envd, {kEnvd});
}

void MainWindow::on_button_cancel_controlled_process_envd_clicked()
{
    // Cancel is left entirely to the column's editor.
    control_structure_page->envd.editor.cancel();
}

void MainWindow::on_listwidget_controlled_process_input_clicked()
{
    choose_value(control_structure_page->input);
}

void MainWindow::on_button_add_controlled_process_input_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    add_value(page, page.input, {kInput});
}

void MainWindow::on_button_update_controlled_process_input_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    update_value(page, page.input, kInput);
}

void MainWindow::on_button_delete_controlled_process_input_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    // Deleting an input also reloads the output column.
    delete_value(page, page.input, {kInput, kOutput});
}

void MainWindow::on_button_cancel_controlled_process_input_clicked()
{
    control_structure_page->input.editor.cancel();
}

void MainWindow::on_listwidget_controlled_process_output_clicked()
{
    choose_value(control_structure_page->output);
}

void MainWindow::on_button_add_controlled_process_output_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    // Adding an output also reloads the input column and the disturbance list.
    add_value(page, page.output, {kInput, kOutput});
}

void MainWindow::on_button_update_controlled_process_output_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    update_value(page, page.output, kOutput);
}

void MainWindow::on_button_delete_controlled_process_output_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    delete_value(page, page.output, {kOutput});
}

void MainWindow::on_button_cancel_controlled_process_output_clicked()
{
    control_structure_page->output.editor.cancel();
}
