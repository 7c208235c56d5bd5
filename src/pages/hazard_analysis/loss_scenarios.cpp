// Handlers and loaders of "Loss Scenarios" (step 4): the hazardous UCAs of a
// control action, the causal factors generated for its controller, and the
// recommendations saved for the chosen UCA.
#include "pages/hazard_analysis/loss_scenarios.h"

#include "app.h"
#include "pages/hazard_analysis/causal_factor_dialog.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/safety/DB_Actions_Components.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/safety/DB_UCA.h"
#include "Objects/Saf_UCA_Text.h"
#include "Gui/Cache_Rows.h"
#include "Gui/Modal.h"
#include "Gui/Wheel.h"
#include "Gui/Wire.h"
#include "Base/Paths.h"
#include "Tools/Safety_tools_new.h"

#include <QPixmap>
#include <QSignalBlocker>

#include <optional>

// The constructor holds nothing yet; it takes the form but keeps no reference to it.
LossScenariosPage::LossScenariosPage(Ui_MainWindow&)
{
}

// The caches of the step are emptied on every entry to its page, before the
// page refills them, so nothing of an earlier visit or project shows through.
void clear_var_step_four()
{
    list_four_controller.clear();
    list_four_control_action.clear();
    list_four_uca.clear();
    list_fourth_uca.clear();
    list_four_loss_causal.clear();
    list_four_requirements.clear();
}

namespace {

// Builds one UCA row: "UCA", the tag, the 1-based position within its origin, a blank, the
// sentence and the hazard tags. Example: tag "_R-" and position 2 start the row with "UCA_R-2 ".
QString uca_item(const Saf_UCA& uca, const char* tag, int position)
{
    // Here the any-context clause keeps a blank before the hazard tags too.
    QString sentence = uca_sentence(uca);
    if (uca.context_list.empty())
        sentence += QLatin1Char(' ');
    return QStringLiteral("UCA") + tag + QString::number(position) + QLatin1Char(' ') + sentence +
           uca_hazard_tags(uca);
}

// Without an action there is nothing to show in the UCA, causal-factor and
// recommendation lists; their caches go first, as the lists' handlers read them.
void empty_uca_lists(Ui_MainWindow& ui)
{
    list_fourth_uca.clear();
    ui.listwidget_fourth_uca->clear();
    list_four_loss_causal.clear();
    ui.listwidget_fourth_causal_factor->clear();
    list_four_requirements.clear();
    ui.listwidget_fourth_requirement->clear();
}

// Builds one factor row over several lines: the classification after ">> ", then the element, the
// cause and the recommendation, each ending in a newline.
QString factor_item(const Loss_Scenery& f)
{
    return ">> " + f.classification + "\nElement: " + f.onto_name + "\nCausal Factor: " + f.causes +
           "\nRecommendation: " + f.requirement + "\n";
}

// Gives the ends of a saved recommendation as its row shows them. When both ends are the same, it
// is the one name. When the source names the algorithm or process model, it is "src in dst".
// Otherwise it is "src -> dst".
QString requirement_ends(const Loss_Scenario_Req& r)
{
    if (r.name_src == r.name_dst)
        return r.name_src;
    const bool part_of_destination = r.name_src.contains(Constant::ALGORITHM) ||
                                     r.name_src.contains(Constant::PROCESS_MODEL_full_name);
    return r.name_src + (part_of_destination ? " in " : " -> ") + r.name_dst;
}

// Example: position 3 with ends "A -> B" starts the row with "R-3 (A -> B): ", then gives type,
// cause, recommendation and mechanism on their own lines. Positions are 1-based and match the
// numbers is_requirement_cause_saved reports.
QString requirement_item(const Loss_Scenario_Req& r, int position)
{
    return "R-" + QString::number(position) + " (" + requirement_ends(r) +
           "): \nType: " + r.classification + "\nCause: " + r.cause +
           "\nRecommendation: " + r.requirement + "\nMechanism: " + r.mechanism + "\n";
}

// Stored texts are collapsed; a text that collapses to nothing would be
// stored empty.
bool filled_after_collapse(const QString& cause, const QString& requirement)
{
    // Both texts are checked after collapsing, so a field holding only white space is refused with
    // a dialog and the save stops.
    if (DB_Loss_Scenario_Req::collapse_white_space(cause).isEmpty() ||
        DB_Loss_Scenario_Req::collapse_white_space(requirement).isEmpty()) {
        showdialog("Error on save", "Fill the field with description");
        return false;
    }
    return true;
}

// What a save works on: the chosen controller, UCA and factor.
struct Choice {
    // The fields are copies taken from the caches, so a later reload of the caches does not change
    // what a save writes.
    Component controller;
    Saf_UCA uca;
    Loss_Scenery factor;
};

// The four refusals of both saves, in their order.
std::optional<Choice> chosen(Ui_MainWindow& ui)
{
    // Each index is checked against its cache, so -1 (nothing chosen) or a stale index refuses the
    // save with a dialog naming what is missing. Only the first failing check is reported.
    const int controller = ui.combobox_fourth_controller->currentIndex();
    if (!in_range(controller, list_four_controller)) {
        showdialog("No controller selected", "Select the controller");
        return std::nullopt;
    }
    // The action is not copied into the choice; it only has to be selected.
    if (!in_range(ui.combobox_fourth_control_action->currentIndex(), list_four_control_action)) {
        showdialog("No control action selected", "Select the control action");
        return std::nullopt;
    }
    const int uca = ui.listwidget_fourth_uca->currentRow();
    if (!in_range(uca, list_fourth_uca)) {
        showdialog("No UCA selected", "Select the UCA");
        return std::nullopt;
    }
    const int factor = ui.listwidget_fourth_causal_factor->currentRow();
    if (!in_range(factor, list_four_loss_causal)) {
        showdialog("No causal factor selected", "Select at least one causal factor");
        return std::nullopt;
    }
    return Choice{list_four_controller.at(controller), list_fourth_uca.at(uca),
                  list_four_loss_causal.at(factor)};
}

// Stores the factor with these texts; the new row id, or 0.
int insert_recommendation(const Choice& c, const QString& cause, const QString& requirement,
                          const QString& mechanism)
{
    // The factor's component ids and classification are stored with the texts passed in. These may
    // be dialog-edited versions rather than the factor's own. Four empty strings follow the
    // mechanism.
    const Loss_Scenery& f = c.factor;
    // The commit follows the insert; callers judge success only by a positive id.
    DB::Scope scope;
    const int id = DB_Loss_Scenario_Req::insert(Loss_Scenario_Req(
        0, c.controller.id, c.uca.id, id_project, f.id_component, f.id_component_src,
        f.id_component_dst, requirement, cause, mechanism, "", "", "", "", f.classification));
    scope.commit();
    return id;
}

}  // namespace

void MainWindow::load_combobox_fourth_controller()
{
    // The query runs in its own scope, which closes before any widget is touched.
    std::vector<Component> controllers;
    {
        DB::Scope scope;
        controllers = DB_Components::select_controller_not_external_project_analysis(id_project);
    }
    list_four_controller = controllers;
    {
        // One load of the chain below instead of one per refill signal.
        const QSignalBlocker quiet(ui->combobox_fourth_controller);
        ui->combobox_fourth_controller->setEnabled(true);
        ui->combobox_fourth_controller->clear();
        for (const Component& c : list_four_controller)
            ui->combobox_fourth_controller->addItem(c.name);
    }
    // With controllers, the chain goes on to the current controller's actions, because the blocker
    // kept the index-changed handler from running. Without any, the action cache and combo box are
    // emptied, load_uca_fourth disables the UCA list, and the three lower lists are cleared.
    if (!list_four_controller.empty()) {
        load_combobox_fourth_control_action();
        return;
    }
    list_four_control_action.clear();
    ui->combobox_fourth_control_action->clear();
    load_uca_fourth();
    empty_uca_lists(*ui);
}

void MainWindow::load_fourth_loss_img()
{
    // A missing file gives a null picture: the label is left empty.
    ui->label_fourth_loss_img->setPixmap(QPixmap(Paths::disk_path(Constant::DEFAULT_IMAGE_PATH)));
    ui->label_fourth_loss_img->setPixmap(QPixmap(Paths::disk_path(Constant::IMAGE_STPA_LOSS)));
}

void MainWindow::load_combobox_fourth_control_action()
{
    // An out-of-range index (-1 when the box is empty) returns early and leaves the lower lists as
    // they were.
    const int row = ui->combobox_fourth_controller->currentIndex();
    if (!in_range(row, list_four_controller))
        return;
    const Component controller = list_four_controller.at(row);
    std::vector<Action_Component> actions;
    {
        DB::Scope scope;
        actions = DB_Actions_Components::select_actions_by_component_and_project(controller.id,
                                                                                 id_project);
    }
    list_four_control_action = actions;
    {
        // Blocking stops the refill from calling selection_change_control_action_fourth;
        // load_uca_fourth then runs exactly once below.
        const QSignalBlocker quiet(ui->combobox_fourth_control_action);
        ui->combobox_fourth_control_action->clear();
        ui->combobox_fourth_control_action->setEnabled(true);
        for (const Action_Component& a : list_four_control_action)
            ui->combobox_fourth_control_action->addItem(a.name);
    }
    // Without actions this disables the UCA list.
    load_uca_fourth();
    if (!list_four_control_action.empty())
        return;
    empty_uca_lists(*ui);
}

void MainWindow::load_uca_fourth()
{
    // With no actions the UCA list is only disabled, not cleared. Callers clear it afterwards
    // through empty_uca_lists.
    if (list_four_control_action.empty()) {
        ui->listwidget_fourth_uca->setEnabled(false);
        return;
    }
    const int row = ui->combobox_fourth_control_action->currentIndex();
    if (!in_range(row, list_four_control_action))
        return;
    const int id_action = list_four_control_action.at(row).id;
    std::vector<Saf_UCA> ucas;
    {
        DB::Scope scope;
        // Rule-made UCAs come first and cell-made ones after, both read in one scope, so each list
        // row matches the same index in list_fourth_uca.
        ucas = DB_UCA::select_all_saf_uca_by_control_action_filtering(id_action, Constant::UCA_RULE,
                                                                      true);
        const std::vector<Saf_UCA> cells = DB_UCA::select_all_saf_uca_by_control_action_filtering(
            id_action, Constant::UCA_CELL, true);
        ucas.insert(ucas.end(), cells.begin(), cells.end());
    }
    list_fourth_uca = ucas;

    QStringList items;
    // Each origin has its own counter, so rows read UCA_R-1, UCA_R-2 and so on, then UCA_C-1 and
    // so on. A UCA whose origin is not the rule constant is numbered as a cell.
    int rules = 0;
    int cells = 0;
    for (const Saf_UCA& uca : list_fourth_uca) {
        if (uca.uca_origin == QLatin1String(Constant::UCA_RULE))
            items << uca_item(uca, "_R-", ++rules);
        else
            items << uca_item(uca, "_C-", ++cells);
    }
    ui->listwidget_fourth_uca->clear();
    ui->listwidget_fourth_uca->setEnabled(true);
    ui->listwidget_fourth_uca->addItems(items);

    // The factors depend on the controller and the recommendations on the UCA row, so both are
    // refreshed after every UCA reload. The second call clears and refills the recommendations
    // whatever the first did.
    load_loss_scenarios();
    load_loss_scenarios_requirements();
}

void MainWindow::load_loss_scenarios()
{
    const int row = ui->combobox_fourth_controller->currentIndex();
    // The generator runs only for a control action with a hazardous UCA.
    if (list_fourth_uca.empty() || !in_range(row, list_four_controller)) {
        list_four_loss_causal.clear();
        ui->listwidget_fourth_causal_factor->clear();
        list_four_requirements.clear();
        ui->listwidget_fourth_requirement->clear();
        return;
    }
    // A failing read leaves the factors shown before.
    std::vector<Loss_Scenery> factors =
        Safety_tools_new::get_step_four(id_project, list_four_controller.at(row));
    list_four_loss_causal = std::move(factors);

    QStringList items;
    for (const Loss_Scenery& f : list_four_loss_causal)
        items << factor_item(f);
    QListWidget* list = ui->listwidget_fourth_causal_factor;
    // Updates are paused while the list is cleared and refilled, so it repaints once.
    list->setUpdatesEnabled(false);
    list->clear();
    list->addItems(items);
    list->setUpdatesEnabled(true);
}

void MainWindow::load_loss_scenarios_requirements()
{
    // The cache and list are emptied first, so when no UCA row is valid, nothing of the previous
    // UCA stays shown.
    list_four_requirements.clear();
    ui->listwidget_fourth_requirement->clear();
    // currentRow is -1 until a UCA row is chosen, which ends the load here.
    const int row = ui->listwidget_fourth_uca->currentRow();
    if (!in_range(row, list_fourth_uca))
        return;
    std::vector<Loss_Scenario_Req> requirements;
    {
        DB::Scope scope;
        requirements = DB_Loss_Scenario_Req::select_all_requirements_by_project_uca(
            id_project, list_fourth_uca.at(row).id);
    }
    list_four_requirements = requirements;
    QStringList items;
    for (size_t i = 0; i < list_four_requirements.size(); ++i)
        items << requirement_item(list_four_requirements.at(i), static_cast<int>(i) + 1);
    ui->listwidget_fourth_requirement->addItems(items);
}

// The index argument is ignored in all three handlers; each loader reads the current index or row
// itself.
void MainWindow::selection_change_controller_fourth(int)
{
    load_combobox_fourth_control_action();
}

void MainWindow::selection_change_control_action_fourth(int)
{
    load_uca_fourth();
}

void MainWindow::selection_change_uca_fourth(int)
{
    load_loss_scenarios_requirements();
}

void MainWindow::clear_recommendation_fields()
{
    ui->label_fourth_interaction_desc->clear();
    ui->label_fourth_cause->clear();
    ui->label_fourth_recommendation->clear();
    ui->label_fourth_mechanism->clear();
}

void MainWindow::selection_change_causal_factor_fourth()
{
    clear_recommendation_fields();
    const int row = ui->listwidget_fourth_causal_factor->currentRow();
    if (!in_range(row, list_four_loss_causal))
        return;
    const Loss_Scenery& f = list_four_loss_causal.at(row);
    // The source is lowercased before the part check, so "Process Model" counts in any case. Such
    // a source, or equal ends, is shown as a single element.
    const QString source = f.name_src.toLower();
    if (f.name_src == f.name_dst || source.contains("process model") ||
        source.contains("algorithm")) {
        ui->label_fourth_interaction->setText("Element:");
        ui->label_fourth_interaction_desc->setText(f.name_src);
    } else {
        ui->label_fourth_interaction->setText("Interaction:");
        ui->label_fourth_interaction_desc->setText(f.name_src + " -> " + f.name_dst);
    }
    ui->label_fourth_cause->setText(f.causes);
    ui->label_fourth_recommendation->setText(f.requirement);
}

// Returns the 1-based position of the first cached recommendation whose collapsed cause and
// requirement, and unchanged mechanism, match; 0 when none does. Only the chosen UCA's
// recommendations are in the cache, so the check covers that UCA alone.
int MainWindow::is_requirement_cause_saved(const QString& requirement, const QString& cause,
                                           const QString& mechanism) const
{
    // Compared as they would be stored, so one text is never saved twice.
    const QString stored_cause = DB_Loss_Scenario_Req::collapse_white_space(cause);
    const QString stored_requirement = DB_Loss_Scenario_Req::collapse_white_space(requirement);
    for (size_t i = 0; i < list_four_requirements.size(); ++i) {
        const Loss_Scenario_Req& r = list_four_requirements.at(i);
        if (r.cause == stored_cause && r.requirement == stored_requirement &&
            r.mechanism == mechanism)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

void MainWindow::on_button_fourth_add_causal_factor_clicked()
{
    // The checks run in order: chosen's four refusals, then blank texts, then a duplicate. Nothing
    // is written until all pass.
    const std::optional<Choice> c = chosen(*ui);
    if (!c)
        return;
    const Loss_Scenery& f = c->factor;
    if (!filled_after_collapse(f.causes, f.requirement))
        return;
    // A non-zero result is the matching row's R- number, which the message names.
    if (const int saved = is_requirement_cause_saved(f.requirement, f.causes, f.mechanism)) {
        showdialog("No need to save", "The current recommendation is saved as Recommendation " +
                                          QString::number(saved));
        return;
    }
    // On success only the recommendation list is reloaded; the factor list and its selection stay
    // as they are.
    if (insert_recommendation(*c, f.causes, f.requirement, f.mechanism) > 0) {
        showdialog("Success", "Recommendation created!");
        load_loss_scenarios_requirements();
    } else {
        showdialog("Error", "Cannot save recommendation now, try again!");
    }
}

void MainWindow::on_button_fourth_create_causal_factor_clicked()
{
    const std::optional<Choice> c = chosen(*ui);
    if (!c)
        return;
    const Loss_Scenery& f = c->factor;
    // The dialog opens with the factor's texts. An empty cause component and the defaulted flag
    // leave out the performance field.
    CausalFactorDialog dialog(f.causes, f.requirement, f.mechanism, f.name_src, f.name_dst, "");
    if (Modal::exec(dialog) != QDialog::Accepted)
        return;
    const QString cause = dialog.cause_text();
    const QString requirement = dialog.requirement_text();
    const QString mechanism = dialog.mechanism_text();
    // An empty field is refused here with its own message. A field of only blanks passes this
    // check and is caught by filled_after_collapse next.
    if (cause.isEmpty() || requirement.isEmpty()) {
        showdialog("Error to create a new recommendation",
                   "You must fill all the fields to create a new recommendation.");
        return;
    }
    if (!filled_after_collapse(cause, requirement))
        return;
    // The duplicate check uses the edited texts, not the factor's.
    if (const int saved = is_requirement_cause_saved(requirement, cause, mechanism)) {
        showdialog("No need to save", "The current recommendation is saved as Recommendation " +
                                          QString::number(saved));
        return;
    }
    // Unlike the add button, success shows no message; the reloaded list is the only sign of it.
    if (insert_recommendation(*c, cause, requirement, mechanism) > 0)
        load_loss_scenarios_requirements();
    else
        showdialog("Error", "Cannot save Recommendation now, try again!");
}

void MainWindow::selection_change_requirement_fourth()
{
    const int row = ui->listwidget_fourth_requirement->currentRow();
    if (!in_range(row, list_four_requirements)) {
        showdialog("No recommendation selected", "Select one recommendation to delete");
        return;
    }
    const QString choice = Modal::ask(QMessageBox::Information, "Change recommendation",
                                      "Do you want to update or delete this recommendation?",
                                      {"Update", "Delete", "Cancel"});
    // The record is a copy, so it stays usable after the reload. The stored performance
    // requirement is written back unchanged.
    if (choice == "Update") {
        const Loss_Scenario_Req r = list_four_requirements.at(row);
        CausalFactorDialog dialog(r.cause, r.requirement, r.mechanism, r.name_src, r.name_dst,
                                  r.name_cause);
        if (Modal::exec(dialog) != QDialog::Accepted)
            return;
        const QString cause = dialog.cause_text();
        const QString requirement = dialog.requirement_text();
        // An update has no duplicate check; only a blank cause or recommendation stops it.
        if (!filled_after_collapse(cause, requirement))
            return;
        {
            DB::Scope scope;
            DB_Loss_Scenario_Req::update(r.id, cause, requirement, dialog.mechanism_text(),
                                         r.performance_req);
            scope.commit();
        }
        load_loss_scenarios_requirements();
    } else if (choice == "Delete") {
        const int current = ui->listwidget_fourth_requirement->currentRow();
        if (!in_range(current, list_four_requirements)) {
            showdialog("No recommendation selected", "Select one recommendation to delete");
            return;
        }
        // The number in the prompt is the row plus one, the same R- number requirement_item shows.
        if (!Modal::confirm("Delete Recommendation?",
                            "Are you sure that you want delete the recommendation R-" +
                                QString::number(current + 1) + "?"))
            return;
        {
            DB::Scope scope;
            // Deletes by the row's stored id; the reload then renumbers the remaining rows from
            // R-1.
            DB_Loss_Scenario_Req::delete_by_id(list_four_requirements.at(current).id);
            scope.commit();
        }
        load_loss_scenarios_requirements();
    }
}

// ---------------------------------------------------------------------------
// Wiring

void MainWindow::connect_loss_scenarios_page()
{
    // Controller, action and UCA changes pass their new index or row on. The recommendation list
    // reacts to clicks, not row changes, so clicking the current row again asks the question
    // again.
    WIRE_VALUE(ui->combobox_fourth_controller, index_changed, selection_change_controller_fourth);
    Wheel::suppress(ui->combobox_fourth_controller);
    WIRE_VALUE(ui->combobox_fourth_control_action, index_changed,
               selection_change_control_action_fourth);
    Wheel::suppress(ui->combobox_fourth_control_action);
    WIRE_VALUE(ui->listwidget_fourth_uca, &QListWidget::currentRowChanged,
               selection_change_uca_fourth);
    Wheel::suppress(ui->listwidget_fourth_uca);
    WIRE(ui->listwidget_fourth_requirement, &QListWidget::itemClicked,
         selection_change_requirement_fourth);
    Wheel::suppress(ui->listwidget_fourth_requirement);
    WIRE(ui->listwidget_fourth_causal_factor, &QListWidget::currentRowChanged,
         selection_change_causal_factor_fourth);
    Wheel::suppress(ui->listwidget_fourth_causal_factor);
    WIRE(ui->button_fourth_add_causal_factor, &QPushButton::clicked,
         on_button_fourth_add_causal_factor_clicked);
    WIRE(ui->button_fourth_create_causal_factor, &QPushButton::clicked,
         on_button_fourth_create_causal_factor_clicked);
}
