// Handlers and loaders of the "Purpose of the Analysis", "Control Structure" and "Graphical Control Structure" pages.
// The shell wires and dispatches to them already; the bodies of the later
// pages are written with those pages, and until then do nothing.
#include "app.h"

#include "Database/safety/DB_Assumptions.h"
#include "Database/safety/DB_Goals.h"
#include "Database/safety/DB_Hazards.h"
#include "Database/safety/DB_Losses.h"
#include "Database/safety/DB_Safety_Constraints.h"

#include <algorithm>
#include <vector>

namespace {

// Builds the screen label of a record from a prefix, a number and the record's description. For
// example, prefix "G-", number 3 and description "Brake fails" give "G-3: Brake fails". Record
// needs a description member that can be appended to a QString.
template <class Record>
QString numbered(const QString& prefix, int number, const Record& record)
{
    return prefix + QString::number(number) + QStringLiteral(": ") + record.description;
}

// Builds one bracketed tag ending in a space, so tags written one after another stay apart. Prefix
// "L-" and number 2 give "[L-2] ".
QString link_tag(const QString& prefix, int number)
{
    return QStringLiteral("[") + prefix + QString::number(number) + QStringLiteral("] ");
}

// The rows of a partner list in the order of its cache; row i is element i.
std::vector<int> selected_rows(const QListWidget* partners)
{
    // Rows are checked from top to bottom, so the result is in ascending order. With nothing
    // selected it is empty, and the link helpers below report that to the analyst.
    std::vector<int> rows;
    for (int row = 0; row < partners->count(); ++row)
        if (partners->item(row)->isSelected())
            rows.push_back(row);
    return rows;
}

// Selects the rows whose record's row id (ids_by_row[row]) is one of `ids`.
void select_rows(QListWidget* partners, const std::vector<int>& ids,
                 const std::vector<int>& ids_by_row)
{
    // Walks every row listed in ids_by_row and selects it when its id is among ids. A duplicate in
    // ids selects the row once. Rows that don't match keep whatever selection they had, which is
    // why callers clear the list first. ids_by_row must hold one entry per row of the list, in row
    // order.
    for (size_t row = 0; row < ids_by_row.size(); ++row)
        if (std::find(ids.begin(), ids.end(), ids_by_row[row]) != ids.end())
            partners->item(static_cast<int>(row))->setSelected(true);
}

}  // namespace

// ---------------------------------------------------------------------------
// "Purpose of the Analysis": goals, assumptions and losses

void MainWindow::load_goals()
{
    // The label uses id_goal, not the goal's row id.
    goal_editor.load(DB_Goals::select_all_goals_by_project(id_project),
                     [](const Goal& g) { return numbered(QStringLiteral("G-"), g.id_goal, g); });
}

void MainWindow::load_assumptions()
{
    // Same pattern as goals, labelled "A-" with id_assumption.
    assumption_editor.load(
        DB_Assumptions::select_all_assumptions_by_project(id_project),
        [](const Assumptions& a) { return numbered(QStringLiteral("A-"), a.id_assumption, a); });
}

void MainWindow::load_losses()
{
    // Labelled "L-" with id_loss rather than the row id.
    loss_editor.load(DB_Losses::select_all_losses_by_project(id_project),
                     [](const Loss& l) { return numbered(QStringLiteral("L-"), l.id_loss, l); });
    // The hazards page lists every loss as a partner row built from list_losses, so that list is
    // rebuilt each time the losses are reloaded. Without this, a new or renamed loss would be
    // missing there, or a removed one still offered.
    load_hazards_losses();
}

void MainWindow::on_list_saf_goals_clicked()
{
    goal_editor.choose();
}

void MainWindow::on_button_saf_new_goal_clicked()
{
    // The editor gets the project, the insert call and a reload to run after it, so the list shows
    // the new goal.
    goal_editor.add(id_project, DB_Goals::insert_to_goals, [this] { load_goals(); });
}

void MainWindow::on_button_saf_update_goal_clicked()
{
    // The list is reloaded first and the editor reset after, so the refreshed list ends with no
    // goal in edition.
    goal_editor.update(DB_Goals::update_goal, [this] {
        load_goals();
        goal_editor.reset();
    });
}

void MainWindow::on_button_saf_delete_goal_clicked()
{
    // The callback repeats the update's order: reload, then reset.
    goal_editor.remove(QStringLiteral("Delete Goal"), DB_Goals::delete_goal, [this] {
        load_goals();
        goal_editor.reset();
    });
}

void MainWindow::on_button_saf_cancel_goal_clicked()
{
    goal_editor.cancel();
}

void MainWindow::on_list_saf_assumptions_clicked()
{
    assumption_editor.choose();
}

void MainWindow::on_button_saf_new_assumption_clicked()
{
    // Same as goals, with the assumptions' insert and loader.
    assumption_editor.add(id_project, DB_Assumptions::insert_to_assumptions,
                          [this] { load_assumptions(); });
}

void MainWindow::on_button_saf_update_assumption_clicked()
{
    // Reload before reset, as for goals.
    assumption_editor.update(DB_Assumptions::update_assumption, [this] {
        load_assumptions();
        assumption_editor.reset();
    });
}

void MainWindow::on_button_saf_delete_assumption_clicked()
{
    // The delete of an assumption also reloads before it resets.
    assumption_editor.remove(QStringLiteral("Delete Assumption"), DB_Assumptions::delete_assumption,
                             [this] {
                                 load_assumptions();
                                 assumption_editor.reset();
                             });
}

void MainWindow::on_button_saf_cancel_assumption_clicked()
{
    assumption_editor.cancel();
}

void MainWindow::on_list_saf_losses_clicked()
{
    loss_editor.choose();
}

void MainWindow::on_button_saf_new_loss_clicked()
{
    // Adding goes through load_losses, so the hazards' loss list gains the new row as well.
    loss_editor.add(id_project, DB_Losses::insert_to_losses, [this] { load_losses(); });
}

void MainWindow::on_button_saf_update_loss_clicked()
{
    // An update also reaches the hazards' partner list through load_losses before the reset.
    loss_editor.update(DB_Losses::update_loss, [this] {
        load_losses();
        loss_editor.reset();
    });
}

void MainWindow::on_button_saf_delete_loss_clicked()
{
    // A deleted loss disappears from the hazards' partner list through the same reload.
    loss_editor.remove(QStringLiteral("Delete Loss"), DB_Losses::delete_loss, [this] {
        load_losses();
        loss_editor.reset();
    });
}

void MainWindow::on_button_saf_cancel_loss_clicked()
{
    loss_editor.cancel();
}

// ---------------------------------------------------------------------------
// "Purpose of the Analysis": hazards and system-level safety constraints
//
// Their lists follow every change of the current row, keyboard too, so the
// chosen record is the one the row handler last loaded. The partner lists
// have no cache of their own: row i of the losses to associate is
// list_losses[i], row i of the hazards to associate is list_hazards[i].

void MainWindow::load_hazards()
{
    // Each hazard is labelled with its number and description, followed by one tag per linked
    // loss. Hazard 4 "Overspeed", linked to losses shown as 1 and 3, reads "H-4: Overspeed [L-1]
    // [L-3] ". A hazard with no links keeps only the trailing space.
    hazard_editor.load(DB_Hazards::select_all_hazards_by_project(id_project), [](const Hazard& h) {
        QString text = numbered(QStringLiteral("H-"), h.id_hazard, h) + QStringLiteral(" ");
        for (const Hazard_Loss& link : h.list_of_loss)
            text += link_tag(QStringLiteral("L-"), link.id_loss_screen);
        return text;
    });
    // Both partner lists depend on the hazards. The loss list reselects the links of the chosen
    // hazard, and the constraints' hazard list is built from list_hazards.
    load_hazards_losses();
    load_constraints_hazards();
}

void MainWindow::load_constraints()
{
    constraint_editor.load(
        DB_Safety_Constraints::select_all_safety_constraints_by_project(id_project),
        [](const Safety_Constraint& c) {
            // Same layout as hazards: "SSC-" with the constraint's number, then one "[H-n] " tag
            // per linked hazard, where n is the link's id_haz_screen.
            QString text =
                numbered(QStringLiteral("SSC-"), c.id_safety_constraint, c) + QStringLiteral(" ");
            for (const Safety_Constraint_Hazard& link : c.list_of_hazards)
                text += link_tag(QStringLiteral("H-"), link.id_haz_screen);
            return text;
        });
    // Rebuilt so that the chosen constraint's hazards are selected again after its links may have
    // changed.
    load_constraints_hazards();
}

// Every loss of the project; those of the hazard being edited are selected.
void MainWindow::load_hazards_losses()
{
    QListWidget* partners = ui->list_hazards_losses;
    // Cleared first, because the rows are rebuilt from scratch and select_rows only adds
    // selection.
    partners->clear();
    std::vector<int> ids_by_row;
    for (const Loss& loss : list_losses) {
        partners->addItem(numbered(QStringLiteral("L-"), loss.id_loss, loss));
        // Matching uses the loss's row id, while the label shows id_loss. A link whose id_loss is
        // 7 selects the row of the loss whose id is 7, whatever number that loss shows.
        ids_by_row.push_back(loss.id);
    }
    // With no hazard chosen, every loss is listed and none is selected.
    if (const std::optional<Hazard>& hazard = hazard_editor.chosen()) {
        std::vector<int> linked;
        for (const Hazard_Loss& link : hazard->list_of_loss)
            linked.push_back(link.id_loss);
        select_rows(partners, linked, ids_by_row);
    }
}

// Every hazard of the project, without its tags; those of the constraint
// being edited are selected.
void MainWindow::load_constraints_hazards()
{
    QListWidget* partners = ui->list_constraints_hazards;
    partners->clear();
    std::vector<int> ids_by_row;
    for (const Hazard& hazard : list_hazards) {
        partners->addItem(numbered(QStringLiteral("H-"), hazard.id_hazard, hazard));
        // As for losses, rows are matched on the hazard's row id, and the label leaves out the
        // hazard's loss tags.
        ids_by_row.push_back(hazard.id);
    }
    if (const std::optional<Safety_Constraint>& constraint = constraint_editor.chosen()) {
        std::vector<int> linked;
        for (const Safety_Constraint_Hazard& link : constraint->list_of_hazards)
            linked.push_back(link.id_hazard);
        select_rows(partners, linked, ids_by_row);
    }
}

void MainWindow::clear_haz()
{
    hazard_editor.cancel();
    // A row of -1 leaves the list with no current row. Because the list follows each change of its
    // current row, the row handler runs as well.
    ui->list_saf_hazards->setCurrentRow(-1);
    // Drops the picks in the loss list without rebuilding it.
    ui->list_hazards_losses->clearSelection();
}

void MainWindow::clear_sc()
{
    constraint_editor.cancel();
    ui->list_saf_constraints->setCurrentRow(-1);
    ui->list_constraints_hazards->clearSelection();
}

void MainWindow::on_list_saf_hazards_clicked()
{
    // choose reports whether a hazard was chosen, and only then is the loss list rebuilt with that
    // hazard's losses selected. Moving to no row leaves the partner list as it was.
    if (hazard_editor.choose())
        load_hazards_losses();
}

void MainWindow::on_list_saf_constraints_clicked()
{
    // Same rule for constraints: the hazard list is rebuilt only when a constraint was chosen.
    if (constraint_editor.choose())
        load_constraints_hazards();
}

namespace {

// The losses picked for a hazard, as its links; none picked tells the analyst.
bool link_losses(Hazard& hazard, const QListWidget* partners)
{
    // Row numbers map by position to list_losses. This holds only while the partner list was built
    // from list_losses in the same order, as load_hazards_losses does. at() throws on a row past
    // the end.
    const std::vector<int> rows = selected_rows(partners);
    // Returning false leaves hazard.list_of_loss untouched, because the clear below is never
    // reached.
    if (rows.empty()) {
        showdialog(QStringLiteral("Error on save"), QStringLiteral("Select at least one Loss"));
        return false;
    }
    // Existing links are replaced, not merged: picking rows 0 and 2 leaves exactly two links,
    // whatever the hazard held before.
    hazard.list_of_loss.clear();
    for (int row : rows)
        hazard.list_of_loss.emplace_back(0, hazard.id_project, hazard.id,
                                         list_losses.at(static_cast<size_t>(row)).id);
    return true;
}

bool link_hazards(Safety_Constraint& constraint, const QListWidget* partners)
{
    // Same rule as link_losses, with rows mapped to list_hazards and at least one hazard required.
    const std::vector<int> rows = selected_rows(partners);
    if (rows.empty()) {
        showdialog(QStringLiteral("Error on save"), QStringLiteral("Select at least one Hazard"));
        return false;
    }
    constraint.list_of_hazards.clear();
    for (int row : rows)
        constraint.list_of_hazards.emplace_back(0, constraint.id_project, constraint.id,
                                                list_hazards.at(static_cast<size_t>(row)).id);
    return true;
}

}  // namespace

void MainWindow::on_button_saf_new_hazard_clicked()
{
    // The lambda fills the hazard's loss links from the picked rows and returns false when none
    // are picked. add receives it along with the insert call and the reload.
    hazard_editor.add(
        id_project, [this](Hazard& h) { return link_losses(h, ui->list_hazards_losses); },
        DB_Hazards::insert_to_hazards, [this] { load_hazards(); });
}

void MainWindow::on_button_saf_update_hazard_clicked()
{
    // Update takes the same link step, so an edited hazard also needs at least one loss picked.
    hazard_editor.update([this](Hazard& h) { return link_losses(h, ui->list_hazards_losses); },
                         DB_Hazards::update_hazard,
                         [this] {
                             // The reload sits between two clears, so the page ends with no hazard
                             // current and no loss picked, whatever the reload leaves behind.
                             clear_haz();
                             load_hazards();
                             load_hazards_losses();
                             clear_haz();
                         });
}

void MainWindow::on_button_saf_delete_hazard_clicked()
{
    // A delete ends the same way, with no hazard current and no loss picked.
    hazard_editor.remove(QStringLiteral("Delete Hazard"), DB_Hazards::delete_hazard, [this] {
        clear_haz();
        load_hazards();
        clear_haz();
    });
}

void MainWindow::on_button_saf_cancel_hazard_clicked()
{
    // The clear drops the picks, then the loss list is rebuilt from list_losses.
    clear_haz();
    load_hazards_losses();
}

void MainWindow::on_button_saf_new_constraint_clicked()
{
    // As with hazards, a new constraint must have at least one hazard picked in its partner list.
    constraint_editor.add(
        id_project,
        [this](Safety_Constraint& c) { return link_hazards(c, ui->list_constraints_hazards); },
        DB_Safety_Constraints::insert_to_safety_constraints, [this] { load_constraints(); });
}

void MainWindow::on_button_saf_update_constraint_clicked()
{
    // Updates go through the same hazard-picking check before update_safety_constraints is handed
    // over.
    constraint_editor.update(
        [this](Safety_Constraint& c) { return link_hazards(c, ui->list_constraints_hazards); },
        DB_Safety_Constraints::update_safety_constraints,
        [this] {
            // Clearing on both sides of the reload leaves no constraint current and no hazard
            // picked.
            clear_sc();
            load_constraints();
            clear_sc();
        });
}

void MainWindow::on_button_saf_delete_constraint_clicked()
{
    constraint_editor.remove(QStringLiteral("Delete Safety Constraint"),
                             DB_Safety_Constraints::delete_safety_constraints, [this] {
                                 // A delete ends with the same cleared state as an update.
                                 clear_sc();
                                 load_constraints();
                                 clear_sc();
                             });
}

void MainWindow::on_button_saf_cancel_constraint_clicked()
{
    // The clear drops the picks, then the hazard list is rebuilt from list_hazards.
    clear_sc();
    load_constraints_hazards();
}

// "Control Structure"
void MainWindow::on_button_add_controller_clicked()
{
}
void MainWindow::on_button_update_controller_clicked()
{
}
void MainWindow::on_button_delete_controller_clicked()
{
}
void MainWindow::on_button_cancel_controller_clicked()
{
}
void MainWindow::on_listwidget_controllers_clicked()
{
}
void MainWindow::on_button_add_controller_connection_clicked()
{
}
void MainWindow::on_listwidget_controller_connection_clicked()
{
}
void MainWindow::on_button_delete_controller_connection_clicked()
{
}
void MainWindow::on_button_add_actuator_clicked()
{
}
void MainWindow::on_button_update_actuator_clicked()
{
}
void MainWindow::on_button_delete_actuator_clicked()
{
}
void MainWindow::on_button_cancel_actuator_clicked()
{
}
void MainWindow::on_listwidget_actuators_clicked()
{
}
void MainWindow::on_button_add_actuator_connection_clicked()
{
}
void MainWindow::on_listwidget_actuator_connection_clicked()
{
}
void MainWindow::on_button_delete_actuator_connection_clicked()
{
}
void MainWindow::on_button_add_sensor_clicked()
{
}
void MainWindow::on_button_update_sensor_clicked()
{
}
void MainWindow::on_button_delete_sensor_clicked()
{
}
void MainWindow::on_button_cancel_sensor_clicked()
{
}
void MainWindow::on_listwidget_sensors_clicked()
{
}
void MainWindow::on_button_add_sensor_connection_clicked()
{
}
void MainWindow::on_listwidget_sensor_connection_clicked()
{
}
void MainWindow::on_button_delete_sensor_connection_clicked()
{
}
void MainWindow::on_button_add_exts_clicked()
{
}
void MainWindow::on_button_update_exts_clicked()
{
}
void MainWindow::on_button_delete_exts_clicked()
{
}
void MainWindow::on_button_cancel_exts_clicked()
{
}
void MainWindow::on_listwidget_exts_clicked()
{
}
void MainWindow::on_button_add_exts_connection_clicked()
{
}
void MainWindow::on_listwidget_exts_connection_clicked()
{
}
void MainWindow::on_button_delete_exts_connection_clicked()
{
}
void MainWindow::on_button_save_controlled_process_clicked()
{
}
void MainWindow::on_button_edit_controlled_process_clicked()
{
}
void MainWindow::on_button_delete_controlled_process_clicked()
{
}
void MainWindow::on_button_cancel_controlled_process_clicked()
{
}
void MainWindow::on_button_add_controlled_process_connection_clicked()
{
}
void MainWindow::on_listwidget_controlled_process_connection_clicked()
{
}
void MainWindow::on_button_delete_controlled_process_connection_clicked()
{
}
void MainWindow::on_listwidget_controlled_process_envd_clicked()
{
}
void MainWindow::on_button_add_controlled_process_envd_clicked()
{
}
void MainWindow::on_button_update_controlled_process_envd_clicked()
{
}
void MainWindow::on_button_delete_controlled_process_envd_clicked()
{
}
void MainWindow::on_button_cancel_controlled_process_envd_clicked()
{
}
void MainWindow::on_listwidget_controlled_process_input_clicked()
{
}
void MainWindow::on_button_add_controlled_process_input_clicked()
{
}
void MainWindow::on_button_update_controlled_process_input_clicked()
{
}
void MainWindow::on_button_delete_controlled_process_input_clicked()
{
}
void MainWindow::on_button_cancel_controlled_process_input_clicked()
{
}
void MainWindow::on_listwidget_controlled_process_output_clicked()
{
}
void MainWindow::on_button_add_controlled_process_output_clicked()
{
}
void MainWindow::on_button_update_controlled_process_output_clicked()
{
}
void MainWindow::on_button_delete_controlled_process_output_clicked()
{
}
void MainWindow::on_button_cancel_controlled_process_output_clicked()
{
}
void MainWindow::selection_change_controller_connection()
{
}
void MainWindow::on_button_saf_new_responsibility_clicked()
{
}
void MainWindow::on_button_saf_update_reponsability_clicked()
{
}
void MainWindow::on_button_saf_delete_reponsability_clicked()
{
}
void MainWindow::on_button_saf_cancel_responsibility_clicked()
{
}
void MainWindow::on_list_responsibility_clicked()
{
}
void MainWindow::on_button_add_control_action_clicked()
{
}
void MainWindow::on_button_update_control_action_clicked()
{
}
void MainWindow::on_button_delete_control_action_clicked()
{
}
void MainWindow::on_button_cancel_control_action_clicked()
{
}
void MainWindow::on_listwidget_control_action_clicked()
{
}
void MainWindow::on_button_add_controller_variable_clicked()
{
}
void MainWindow::on_button_update_controller_variable_clicked()
{
}
void MainWindow::on_button_delete_controller_variable_clicked()
{
}
void MainWindow::on_button_cancel_controller_variable_clicked()
{
}
void MainWindow::on_listwidget_controller_variable_clicked()
{
}
void MainWindow::on_button_add_controller_variable_values_clicked()
{
}
void MainWindow::on_button_update_controller_variable_values_clicked()
{
}
void MainWindow::on_button_delete_controller_variable_values_clicked()
{
}
void MainWindow::on_button_cancel_controller_variable_values_clicked()
{
}
void MainWindow::on_listwidget_controller_variable_values_clicked()
{
}
void MainWindow::check_control_structure()
{
}
void MainWindow::disable_controller_connections()
{
}
void MainWindow::disable_exts_connections()
{
}
void MainWindow::disable_actuator_connections()
{
}
void MainWindow::disable_sensor_connections()
{
}
void MainWindow::disable_controlled_process_connections()
{
}
void MainWindow::disable_controller_actions_variables()
{
}
void MainWindow::load_component_controller()
{
}
void MainWindow::load_component_exts()
{
}
void MainWindow::load_component_actuator()
{
}
void MainWindow::load_component_sensor()
{
}
void MainWindow::load_component_controlled_proccess()
{
}
void MainWindow::load_second_responsibility_ssc()
{
}

// "Graphical Control Structure"
void MainWindow::on_button_select_file_one_clicked()
{
}
void MainWindow::on_button_select_file_two_clicked()
{
}
void MainWindow::on_button_select_file_three_clicked()
{
}
void MainWindow::on_button_delete_file_one_clicked()
{
}
void MainWindow::on_button_delete_file_two_clicked()
{
}
void MainWindow::on_button_delete_file_three_clicked()
{
}
void MainWindow::load_control_structure_image()
{
}
