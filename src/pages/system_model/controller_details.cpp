// Handlers and loaders of "Control Structure", groups 12° and 13°: the
// control actions, variables, values and responsibilities of the controller
// chosen in combobox_second_controller, and the warning check.
#include "pages/system_model/controller_details.h"
#include "pages/system_model/control_structure.h"

#include "app.h"

#include "Database/DB.h"
#include "Database/safety/DB_Actions_Components.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/safety/DB_Responsibility.h"
#include "Database/safety/DB_Safety_Constraints.h"
#include "Database/safety/DB_UCA.h"
#include "Database/safety/DB_Variables.h"
#include "Database/safety/DB_Variables_Values.h"
#include "Gui/Cache_Rows.h"
#include "Gui/Wheel.h"
#include "Gui/Wire.h"

#include <vector>

namespace {

// Builds the row text of a link as source name, " -> ", destination name; a link from "Sensor" to
// "Controller" shows as "Sensor -> Controller".
QString link_text(const Component_Link& link)
{
    return link.name_src + QStringLiteral(" -> ") + link.name_dst;
}

// The links picked in a link list, row i being links[i].
std::vector<Component_Link> selected_links(const QListWidget* list,
                                           const std::vector<Component_Link>& links)
{
    // Row i of the list is links[i] only because show_links fills the list from this same cache in
    // order; links.at throws std::out_of_range if a selected row lies beyond the cache. With rows
    // 0 and 2 selected out of three links, the result holds links[0] and links[2], in the order
    // selected_rows gives.
    std::vector<Component_Link> picked;
    for (int row : selected_rows(list))
        picked.push_back(links.at(static_cast<size_t>(row)));
    return picked;
}

// Refills a link list from its cache, selecting the links in `carried`.
void show_links(QListWidget* list, const std::vector<Component_Link>& links,
                const std::vector<int>& carried)
{
    // The list is rebuilt from scratch in cache order, and ids_by_row[i] records the id of row i,
    // so select_rows can turn the carried link ids into rows. With links of ids 7, 9 and 12 and
    // carried {12}, the row handed the id 12 is row 2.
    list->clear();
    std::vector<int> ids_by_row;
    for (const Component_Link& link : links) {
        list->addItem(link_text(link));
        ids_by_row.push_back(link.id);
    }
    select_rows(list, carried, ids_by_row);
}

void unselect(QListWidget* list)
{
    // The current row and the selection are separate in a QListWidget, so both are dropped;
    // setting the row to -1 alone could leave rows selected, and clearing the selection alone
    // could leave a current item.
    list->setCurrentRow(-1);
    list->clearSelection();
}

std::vector<int> carried_links(const std::vector<Component_Link_Var>& rows)
{
    // Keeps one id per link row in the order returned, duplicates included.
    std::vector<int> ids;
    for (const Component_Link_Var& row : rows)
        ids.push_back(row.id_link);
    return ids;
}

// Where an action or a variable travels: the links it may take, and those it is on.
struct Travel {
    // Gives the candidate links of a controller: the links an action or variable of that component
    // may be put on.
    std::vector<Component_Link> (*links_of_controller)(int id_component);
    // Gives the link rows a stored action or variable is currently on; carried_links reads id_link
    // from each.
    std::vector<Component_Link_Var> (*carried_by)(int id_record);
    // Puts one record on one link; retravel calls it once per selected link.
    int (*carry)(int id_record, int id_link);
    // Takes the record off every link it is on; retravel calls it before re-adding.
    void (*forget)(int id_record);
};

// Actions go out over the controller's action links, read and written through the *_act calls.
const Travel kActionTravel{DB_Components_Links::select_all_component_links_actions_by_component,
                           DB_Components_Links::select_act_link,
                           DB_Components_Links::insert_link_act,
                           DB_Components_Links::delete_link_act};
// Variables come in over the controller's feedback links, read and written through the *_var
// calls.
const Travel kVariableTravel{DB_Components_Links::select_all_component_links_feedback_by_component,
                             DB_Components_Links::select_var_link,
                             DB_Components_Links::insert_link_var,
                             DB_Components_Links::delete_link_var};

// Refills a link list and its cache: the controller's links, the chosen
// record's selected.
void show_travel(const Travel& travel, QListWidget* list, std::vector<Component_Link>& cache,
                 const std::optional<Component>& controller, std::optional<int> id_record)
{
    // Without a controller both the cache and the list end up empty; without a record the
    // controller's links are listed with nothing selected. Both reads share one scope, committed
    // after the second.
    std::vector<Component_Link> links;
    std::vector<int> carried;
    if (controller) {
        DB::Scope scope;
        links = travel.links_of_controller(controller->id);
        if (id_record)
            carried = carried_links(travel.carried_by(*id_record));
        scope.commit();
    }
    // The cache is replaced before the list is refilled from it, so list rows and cache entries
    // stay in step for selected_links.
    cache = std::move(links);
    show_links(list, cache, carried);
}

// Puts the record on `links`, off whatever it was on before; inside the caller's scope.
void retravel(const Travel& travel, int id_record, const std::vector<Component_Link>& links)
{
    // Forget-then-carry replaces the whole set: an empty `links` leaves the record on no link at
    // all, and a link both before and after is removed and inserted again. The caller's scope
    // makes the delete and the inserts commit together.
    travel.forget(id_record);
    for (const Component_Link& link : links)
        travel.carry(id_record, link.id);
}

QString constraint_row(const Safety_Constraint& c)
{
    // Constraint id 3 with description "Keep speed" and hazards of screen ids 1 and 4 gives
    // "SSC-3: Keep speed [H-1] [H-4] ", with a trailing space.
    QString text = QStringLiteral("SSC-") + QString::number(c.id_safety_constraint) +
                   QStringLiteral(": ") + c.description + QStringLiteral(" ");
    for (const Safety_Constraint_Hazard& link : c.list_of_hazards)
        text += QStringLiteral("[H-") + QString::number(link.id_haz_screen) + QStringLiteral("] ");
    return text;
}

EditorKind<Action_Component> action_kind()
{
    // The callbacks tell the generic editor how to show, create, rename and confirm the deletion
    // of a control action.
    EditorKind<Action_Component> kind;
    kind.text = [](const Action_Component& a) { return a.name; };
    // The controller is filled in when the action is saved.
    kind.make = [](const QString& text, const QString& now) {
        return Action_Component(0, 0, text, now, now, id_project);
    };
    kind.edit = [](Action_Component& a, const QString& text, const QString& now) {
        a.name = text;
        a.edited_date = now;
    };
    kind.delete_title = QStringLiteral("Delete Control Action");
    kind.delete_question = [](const Action_Component& a) {
        // The UCAs of the action and, for each one, its requirements are counted in one scope
        // before the question is built. Two UCAs with 3 and 1 requirements give "lost 2 related
        // UCA" and "related with 4 requirements"; with no UCA, neither line is added, so the
        // requirement count is never shown alone.
        int ucas = 0;
        int requirements = 0;
        {
            DB::Scope scope;
            for (int id_uca : DB_UCA::select_id_uca_by_control_action(a.id)) {
                ++ucas;
                requirements += static_cast<int>(
                    DB_Loss_Scenario_Req::select_id_requirement_by_uca(id_uca).size());
            }
            scope.commit();
        }
        QString text = QStringLiteral("You are deleting ") + a.name + QStringLiteral("?");
        if (ucas > 0)
            text += QStringLiteral("\nIf you delete this Control Action, you will lost ") +
                    QString::number(ucas) + QStringLiteral(" related UCA.") +
                    QStringLiteral("\nThis Control Action is related with ") +
                    QString::number(requirements) + QStringLiteral(" requirements.");
        return text + QStringLiteral("\nDo you want to proceed?");
    };
    return kind;
}

EditorKind<Variables> variable_kind()
{
    // A variable is created with its component at 0; the add check in
    // on_button_add_controller_variable_clicked sets id_component before it is saved.
    EditorKind<Variables> kind;
    kind.text = [](const Variables& v) { return v.name; };
    kind.make = [](const QString& text, const QString& now) {
        return Variables(0, 0, id_project, text, now, now);
    };
    kind.edit = [](Variables& v, const QString& text, const QString& now) {
        v.name = text;
        v.edited_date = now;
    };
    kind.delete_title = QStringLiteral("Delete Variable?");
    kind.delete_question = [](const Variables& v) {
        return QStringLiteral("Are you sure that you want delete variable: ") + v.name +
               QStringLiteral("?");
    };
    return kind;
}

EditorKind<Responsibility> responsibility_kind()
{
    EditorKind<Responsibility> kind;
    // Responsibilities carry an "R-" prefix and their id_screen as number, apart from the
    // description used as edit text.
    kind.prefix = QStringLiteral("R-");
    kind.number = &Responsibility::id_screen;
    kind.text = [](const Responsibility& r) { return r.description; };
    kind.row = [](const Responsibility& r) {
        // Screen id 2, description "Stop motor" and ties to constraints of screen ids 1 and 5 give
        // "R-2: Stop motor. [SSC-1] [SSC-5] ".
        QString text = QStringLiteral("R-") + QString::number(r.id_screen) + QStringLiteral(": ") +
                       r.description + QStringLiteral(". ");
        for (const Responsibility_ssc& tie : r.list_of_ssc)
            text += QStringLiteral("[SSC-") + QString::number(tie.id_constraint_screen) +
                    QStringLiteral("] ");
        return text;
    };
    // The controller and the constraints are filled in when it is saved.
    kind.make = [](const QString& text, const QString&) {
        return Responsibility(0, text, id_project, 0, -1);
    };
    // Only the description changes on edit; the constraint ties are set by the update check from
    // the current selection.
    kind.edit = [](Responsibility& r, const QString& text, const QString&) {
        r.description = text;
    };
    kind.delete_title = QStringLiteral("Delete Responsibility");
    kind.delete_question = [](const Responsibility& r) {
        return QStringLiteral("Are you sure that you want delete the responsibility: ") +
               r.description + QStringLiteral("?");
    };
    return kind;
}

// The "Action not allowed!" text; the lines of an update start with "- ".
QString conflict_text(const QStringList& conflicts, bool for_update)
{
    // The heading is singular for exactly one conflict, plural otherwise. For an update, conflicts
    // "A" and "B" give the plural heading, then "- A\n- B\n"; for an add, the lines carry no dash.
    QString text = conflicts.size() == 1
                       ? QStringLiteral("There is a conflict that must be solved before do this "
                                        "action: \n")
                       : QStringLiteral("There some conflicts that must be solved before do this "
                                        "action: \n");
    for (const QString& conflict : conflicts)
        text += (for_update ? QStringLiteral("- ") : QString()) + conflict + QStringLiteral("\n");
    return text;
}

// True when the controller may send an action over these links; otherwise
// the analyst is told which actions come back over the reverse links.
bool no_reverse_conflict(const std::vector<Component_Link>& links, bool for_update)
{
    // The query takes the links selected for the action; any text it returns blocks the add or
    // update, and the dialog lists every returned line.
    const QStringList conflicts = DB_Components_Links::select_all_control_actions_in_link(links);
    if (conflicts.isEmpty())
        return true;
    showdialog(QStringLiteral("Action not allowed!"), conflict_text(conflicts, for_update));
    return false;
}

}  // namespace

// Each of the four editors is bound to its list, line edit and add/update/delete/cancel buttons
// (the third widget slot is nullptr for all four), to its kind's callbacks, and to the
// MainWindow-wide vector it works on; the other handlers in this file read those vectors and
// editors through controller_details_page.
ControllerDetailsPage::ControllerDetailsPage(Ui_MainWindow& ui)
    : actions({ui.listwidget_control_actions, ui.lineedit_name_control_action, nullptr,
               ui.button_add_control_action, ui.button_update_control_action,
               ui.button_delete_control_action, ui.button_cancel_control_action},
              action_kind(), list_control_actions),
      variables({ui.listwidget_controller_variable, ui.lineedit_name_controller_variable, nullptr,
                 ui.button_add_controller_variable, ui.button_update_controller_variable,
                 ui.button_delete_controller_variable, ui.button_cancel_controller_variable},
                variable_kind(), list_component_controller_variables),
      values({ui.listwidget_controller_variable_values, ui.lineedit_name_controller_variable_values,
              nullptr, ui.button_add_controller_variable_values,
              ui.button_update_controller_variable_values,
              ui.button_delete_controller_variable_values,
              ui.button_cancel_controller_variable_values},
             value_kind(), list_component_controller_variables_values),
      responsibilities({ui.list_second_responsibility, ui.lineedit_second_responsibility, nullptr,
                        ui.button_saf_new_responsibility, ui.button_saf_update_responsibility,
                        ui.button_saf_delete_responsibility, ui.button_saf_cancel_responsibility},
                       responsibility_kind(), list_second_responsibility)
{
}

// ---------------------------------------------------------------------------
// The controller chooser and the states of the group

void MainWindow::selection_change_controller_connection()
{
    // Runs whenever the controller combobox changes: the actions, variables and responsibilities
    // of the new controller are reloaded under one scope. The disable_edit_* calls come after the
    // loads and put both link lists back to enabled.
    DB::Scope scope;
    load_controller_control_actions();
    load_component_controller_variables();
    disable_edit_controller_variable();
    disable_edit_control_action();
    load_responsibilities();
    scope.commit();
}

void MainWindow::disable_controller_actions_variables()
{
    // Closes all three editors and empties both link caches together with their lists, so no stale
    // row can map to a stale link. The link lists stay disabled until disable_edit_control_action
    // or disable_edit_controller_variable enables them again.
    ControllerDetailsPage& page = *controller_details_page;
    page.actions.close();
    page.variables.close();
    page.values.close();
    list_links_actions_controller.clear();
    list_links_variable_controller.clear();
    for (QListWidget* links : {ui->listwidget_second_links_act, ui->listwidget_second_links_var}) {
        links->clear();
        links->setEnabled(false);
    }
}

void MainWindow::clean_control_action()
{
    controller_details_page->actions.close();
}

void MainWindow::clean_variables_values()
{
    ControllerDetailsPage& page = *controller_details_page;
    // Closing the values editor and dropping the feedback-link selection keeps nothing of the
    // previous variable on screen.
    page.values.close();
    unselect(ui->listwidget_second_links_var);
    // A control action in edition keeps the links it is shown on: its Update
    // saves the selection, and losing it would take the action off them.
    if (!page.actions.chosen())
        unselect(ui->listwidget_second_links_act);
}

void MainWindow::disable_edit_control_action()
{
    // Resets the action editor and enables the action link list, undoing the disabling done in
    // disable_controller_actions_variables.
    controller_details_page->actions.reset();
    ui->listwidget_second_links_act->setEnabled(true);
}

void MainWindow::disable_edit_controller_variable()
{
    controller_details_page->variables.reset();
    ui->listwidget_second_links_var->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Control actions

void MainWindow::load_controller_control_actions()
{
    ControllerDetailsPage& page = *controller_details_page;
    // With no controller chosen an empty vector is loaded, clearing the action list. The link list
    // is refreshed last, so it and its cache match the controller just loaded.
    const std::optional<Component> controller =
        chosen_controller(ui->combobox_second_controller, list_component_controller);
    page.actions.load(controller ? DB_Actions_Components::select_actions_by_component_and_project(
                                       controller->id, id_project)
                                 : std::vector<Action_Component>());
    disable_edit_control_action();
    load_controller_actions_connections();
}

void MainWindow::load_controller_actions_connections()
{
    ControllerDetailsPage& page = *controller_details_page;
    // The chosen action's id decides which links come up selected; with none chosen, every link of
    // the controller is shown unselected.
    const std::optional<Action_Component>& action = page.actions.chosen();
    show_travel(kActionTravel, ui->listwidget_second_links_act, list_links_actions_controller,
                chosen_controller(ui->combobox_second_controller, list_component_controller),
                action ? std::optional<int>(action->id) : std::nullopt);
}

void MainWindow::on_listwidget_control_action_clicked()
{
    // Wired to currentRowChanged, so it runs on keyboard moves and on row changes made by code
    // too; the links are reloaded only when choose() reports a row was taken up.
    if (controller_details_page->actions.choose())
        load_controller_actions_connections();
}

void MainWindow::on_button_add_control_action_clicked()
{
    ControllerDetailsPage& page = *controller_details_page;
    const std::optional<Component> controller =
        chosen_controller(ui->combobox_second_controller, list_component_controller);
    // The selection is read when the button is clicked, before the editor runs its callbacks. The
    // check aborts the add when no controller is chosen, sets the action's source component, then
    // refuses it if a reverse-link conflict exists. The action's links are written only when the
    // insert returns an id above 0, in the same scope as the insert.
    const std::vector<Component_Link> links =
        selected_links(ui->listwidget_second_links_act, list_links_actions_controller);
    page.actions.add(
        [&](Action_Component& action) {
            if (!controller)
                return false;
            action.id_component_src = controller->id;
            return no_reverse_conflict(links, false);
        },
        [&](const Action_Component& action) {
            DB::Scope scope;
            const int id = DB_Actions_Components::insert_to_table(action);
            if (id > 0)
                for (const Component_Link& link : links)
                    DB_Components_Links::insert_link_act(id, link.id);
            scope.commit();
        },
        [this] { load_controller_control_actions(); });
}

void MainWindow::on_button_update_control_action_clicked()
{
    ControllerDetailsPage& page = *controller_details_page;
    const std::vector<Component_Link> links =
        selected_links(ui->listwidget_second_links_act, list_links_actions_controller);
    // The conflict dialog for an update prefixes each line with "- ". The row update and the
    // replacement of its links commit in one scope, so the action never ends up saved with its old
    // link set.
    page.actions.update([&](Action_Component&) { return no_reverse_conflict(links, true); },
                        [&](const Action_Component& action) {
                            DB::Scope scope;
                            DB_Actions_Components::update(action);
                            retravel(kActionTravel, action.id, links);
                            scope.commit();
                        },
                        [this] { load_controller_control_actions(); });
}

void MainWindow::on_button_delete_control_action_clicked()
{
    // The action row and every link row of it go in one scope; the list is reloaded afterwards
    // from the database.
    controller_details_page->actions.remove(
        [](const Action_Component& action) {
            DB::Scope scope;
            DB_Actions_Components::delete_(action);
            DB_Components_Links::delete_link_act(action.id);
            scope.commit();
        },
        [this] { load_controller_control_actions(); });
}

void MainWindow::on_button_cancel_control_action_clicked()
{
    // Dropping the link selection on cancel means the next add starts with no links picked.
    controller_details_page->actions.cancel();
    unselect(ui->listwidget_second_links_act);
}

// ---------------------------------------------------------------------------
// Process-model variables and their values

void MainWindow::load_component_controller_variables()
{
    ControllerDetailsPage& page = *controller_details_page;
    const std::optional<Component> controller =
        chosen_controller(ui->combobox_second_controller, list_component_controller);
    // With no controller the variable list is emptied but the editor is not reset and the link
    // list keeps its enabled state. The values are cleared and the feedback links reloaded in
    // either case.
    page.variables.load(
        controller ? DB_Variables::select_variables_by_component_project(controller->id, id_project)
                   : std::vector<Variables>());
    if (controller)
        disable_edit_controller_variable();
    clean_variables_values();
    load_controller_variable_connections();
}

void MainWindow::load_controller_variable_connections()
{
    ControllerDetailsPage& page = *controller_details_page;
    const std::optional<Variables>& variable = page.variables.chosen();
    show_travel(kVariableTravel, ui->listwidget_second_links_var, list_links_variable_controller,
                chosen_controller(ui->combobox_second_controller, list_component_controller),
                variable ? std::optional<int>(variable->id) : std::nullopt);
}

void MainWindow::load_component_controller_variables_values()
{
    ControllerDetailsPage& page = *controller_details_page;
    const std::optional<Variables>& variable = page.variables.chosen();
    // With no chosen variable the values list is emptied; reset afterwards leaves the values
    // editor with nothing in edition.
    page.values.load(variable ? DB_Variables_Values::select_values_by_variable(variable->id)
                              : std::vector<Variable_Values>());
    page.values.reset();
}

void MainWindow::on_listwidget_controller_variable_clicked()
{
    // The links are unselected first, so a row that choose() does not take up leaves no selection
    // behind from the previous variable.
    unselect(ui->listwidget_second_links_var);
    if (!controller_details_page->variables.choose())
        return;
    load_component_controller_variables_values();
    load_controller_variable_connections();
}

void MainWindow::on_button_add_controller_variable_clicked()
{
    ControllerDetailsPage& page = *controller_details_page;
    const std::optional<Component> controller =
        chosen_controller(ui->combobox_second_controller, list_component_controller);
    // Variables need no reverse-link check, unlike actions. The check aborts without a controller
    // and otherwise sets the component; the save puts the new variable on every selected feedback
    // link, in the same scope as its insert.
    const std::vector<Component_Link> links =
        selected_links(ui->listwidget_second_links_var, list_links_variable_controller);
    page.variables.add(
        [&](Variables& variable) {
            if (!controller)
                return false;
            variable.id_component = controller->id;
            return true;
        },
        [&](const Variables& variable) {
            DB::Scope scope;
            const int id = DB_Variables::insert(variable);
            for (const Component_Link& link : links)
                DB_Components_Links::insert_link_var(id, link.id);
            scope.commit();
        },
        [this] { load_component_controller_variables(); });
}

void MainWindow::on_button_update_controller_variable_clicked()
{
    // Here the editor's update takes no check, only the save and the reload. The variable row and
    // its link set are replaced in one scope.
    const std::vector<Component_Link> links =
        selected_links(ui->listwidget_second_links_var, list_links_variable_controller);
    controller_details_page->variables.update(
        [&](const Variables& variable) {
            DB::Scope scope;
            DB_Variables::update(variable);
            retravel(kVariableTravel, variable.id, links);
            scope.commit();
        },
        [this] { load_component_controller_variables(); });
}

void MainWindow::on_button_delete_controller_variable_clicked()
{
    ControllerDetailsPage& page = *controller_details_page;
    // With nothing chosen, the handler returns before the editor and before the values are
    // cleared.
    if (!page.variables.chosen())
        return;
    page.variables.remove(
        [](const Variables& variable) {
            DB::Scope scope;
            DB_Variables::delete_(variable);
            DB_Components_Links::delete_link_var(variable.id);
            scope.commit();
        },
        [this] { load_component_controller_variables(); });
    // Whatever the answer: the values shown belonged to the variable in question.
    clean_variables_values();
}

void MainWindow::on_button_cancel_controller_variable_clicked()
{
    // Cancelling the variable also closes its values and drops the feedback-link selection.
    controller_details_page->variables.cancel();
    clean_variables_values();
}

void MainWindow::on_listwidget_controller_variable_values_clicked()
{
    // The result of choose() is not used; no other list depends on the chosen value.
    controller_details_page->values.choose();
}

void MainWindow::on_button_add_controller_variable_values_clicked()
{
    ControllerDetailsPage& page = *controller_details_page;
    // The chosen variable is copied when the handler starts; the check sets the value's
    // id_variable from it and aborts the add when no variable is chosen.
    const std::optional<Variables> variable = page.variables.chosen();
    page.values.add(
        [&](Variable_Values& value) {
            if (!variable)
                return false;
            value.id_variable = variable->id;
            return true;
        },
        [](const Variable_Values& value) {
            DB::Scope scope;
            DB_Variables_Values::insert(value);
            scope.commit();
        },
        [this] { load_component_controller_variables_values(); });
}

void MainWindow::on_button_update_controller_variable_values_clicked()
{
    // Values have no links, so a save touches only their own table; afterwards the values of the
    // same variable are reloaded.
    controller_details_page->values.update(
        [](const Variable_Values& value) {
            DB::Scope scope;
            DB_Variables_Values::update(value);
            scope.commit();
        },
        [this] { load_component_controller_variables_values(); });
}

void MainWindow::on_button_delete_controller_variable_values_clicked()
{
    controller_details_page->values.remove(
        [](const Variable_Values& value) {
            DB::Scope scope;
            DB_Variables_Values::delete_(value);
            scope.commit();
        },
        [this] { load_component_controller_variables_values(); });
}

void MainWindow::on_button_cancel_controller_variable_values_clicked()
{
    controller_details_page->values.cancel();
}

// ---------------------------------------------------------------------------
// Responsibilities

namespace {

// Every constraint of the project; those tied to `chosen` are selected.
void show_constraints(QListWidget* list, const Responsibility* chosen)
{
    // Rows follow list_second_responsibility_ssc in order, which picked_constraints relies on to
    // map a row back to a constraint. With `chosen` null, every constraint is listed and none is
    // selected.
    list->clear();
    std::vector<int> ids_by_row;
    for (const Safety_Constraint& constraint : list_second_responsibility_ssc) {
        list->addItem(constraint_row(constraint));
        ids_by_row.push_back(constraint.id);
    }
    if (!chosen)
        return;
    std::vector<int> tied;
    for (const Responsibility_ssc& tie : chosen->list_of_ssc)
        tied.push_back(tie.id_constraint);
    select_rows(list, tied, ids_by_row);
}

// The constraints picked for a responsibility, as its ties.
std::vector<Responsibility_ssc> picked_constraints(const QListWidget* list)
{
    // Only the constraint's id comes from the row; the other two fields of each tie are passed as
    // 0. A row beyond the vector makes at() throw std::out_of_range.
    std::vector<Responsibility_ssc> ties;
    for (int row : selected_rows(list))
        ties.emplace_back(0, 0, list_second_responsibility_ssc.at(static_cast<size_t>(row)).id);
    return ties;
}

}  // namespace

void MainWindow::load_second_responsibility_ssc()
{
    // Loads every constraint of the project into the shared vector, shows them unselected and
    // resets the responsibility editor.
    list_second_responsibility_ssc =
        DB_Safety_Constraints::select_all_safety_constraints_by_project(id_project);
    show_constraints(ui->list_second_safety_constraints, nullptr);
    clear_new_responsibility();
}

void MainWindow::load_responsibilities()
{
    ControllerDetailsPage& page = *controller_details_page;
    const std::optional<Component> controller =
        chosen_controller(ui->combobox_second_controller, list_component_controller);
    // With no controller chosen, the responsibility list is emptied.
    page.responsibilities.load(
        controller ? DB_Responsibility::select_all_responsibilities_by_controller(controller->id)
                   : std::vector<Responsibility>());
}

void MainWindow::clear_new_responsibility()
{
    // Setting list_second_responsibility's current row to -1 emits currentRowChanged, which is
    // wired to on_list_responsibility_clicked, so its choose() runs as part of this reset.
    controller_details_page->responsibilities.reset();
    unselect(ui->list_second_safety_constraints);
    unselect(ui->list_second_responsibility);
}

void MainWindow::on_list_responsibility_clicked()
{
    ControllerDetailsPage& page = *controller_details_page;
    // The constraint list is redrawn with the chosen responsibility's ties selected; with no row
    // taken up, it keeps its current selection.
    if (page.responsibilities.choose())
        show_constraints(ui->list_second_safety_constraints, &*page.responsibilities.chosen());
}

void MainWindow::on_button_saf_new_responsibility_clicked()
{
    ControllerDetailsPage& page = *controller_details_page;
    const std::optional<Component> controller =
        chosen_controller(ui->combobox_second_controller, list_component_controller);
    // The check aborts without a controller, otherwise sets the controller and takes the ties from
    // the constraints selected at save time. After the save, the editor and both lists are cleared
    // before the responsibilities are reloaded.
    page.responsibilities.add(
        [&](Responsibility& responsibility) {
            if (!controller)
                return false;
            responsibility.id_controller = controller->id;
            responsibility.list_of_ssc = picked_constraints(ui->list_second_safety_constraints);
            return true;
        },
        [](const Responsibility& responsibility) {
            DB::Scope scope;
            DB_Responsibility::insert_to_responsibility(responsibility);
            scope.commit();
        },
        [this] {
            clear_new_responsibility();
            load_responsibilities();
        });
}

void MainWindow::on_button_saf_update_reponsability_clicked()
{
    // The ties are rebuilt from the current selection, so saving with no constraint selected
    // leaves the responsibility tied to none.
    controller_details_page->responsibilities.update(
        [this](Responsibility& responsibility) {
            responsibility.list_of_ssc = picked_constraints(ui->list_second_safety_constraints);
            return true;
        },
        [](const Responsibility& responsibility) {
            DB::Scope scope;
            DB_Responsibility::update_responsibility(responsibility);
            scope.commit();
        },
        [this] {
            clear_new_responsibility();
            load_responsibilities();
            clear_new_responsibility();
        });
}

void MainWindow::on_button_saf_delete_reponsability_clicked()
{
    // After the delete the lists are cleared, the controller's responsibilities reloaded, and the
    // lists cleared again.
    controller_details_page->responsibilities.remove(
        [](const Responsibility& responsibility) {
            DB::Scope scope;
            DB_Responsibility::delete_responsibility(responsibility);
            scope.commit();
        },
        [this] {
            clear_new_responsibility();
            load_responsibilities();
            clear_new_responsibility();
        });
}

void MainWindow::on_button_saf_cancel_responsibility_clicked()
{
    // The constraint selection is dropped and the list reloaded from the database, so edits not
    // saved disappear from view.
    controller_details_page->responsibilities.cancel();
    unselect(ui->list_second_safety_constraints);
    load_responsibilities();
}

// ---------------------------------------------------------------------------
// The warning check

void MainWindow::check_control_structure()
{
    // The four warning queries share one scope, committed before any text is built.
    QString components;
    QString empty_links;
    QString variables;
    QStringList responsibilities;
    {
        DB::Scope scope;
        components = DB_Components::find_component_warnings(id_project);
        empty_links = DB_Components_Links::select_empty_links(id_project);
        variables = DB_Variables::select_variables_warning(id_project);
        responsibilities = DB_Responsibility::check_control_structure(id_project);
        scope.commit();
    }
    // An empty line between two blocks; the responsibilities follow directly.
    QString text = components;
    // A newline goes in only when both the text so far and the next block are non-empty.
    // Components "A\n", no empty links and variables "V\n" give "A\n\nV\n"; an empty block adds
    // neither text nor separator.
    for (const QString& block : {empty_links, variables}) {
        if (!text.isEmpty() && !block.isEmpty())
            text += QStringLiteral("\n");
        text += block;
    }
    // Responsibilities come under their own heading, one tab-indented line each, with no empty
    // line before the heading.
    if (!responsibilities.isEmpty()) {
        text += QStringLiteral("Responsibilities without SSC\n");
        for (const QString& line : responsibilities)
            text += QStringLiteral("\t") + line + QStringLiteral("\n");
    }
    // Only when all four queries return nothing does the label read "No warnings detected".
    ui->label_structure_warnings->setText(text.isEmpty() ? QStringLiteral("No warnings detected")
                                                         : text);
}

// ---------------------------------------------------------------------------
// Wiring

void MainWindow::connect_controller_details_page()
{
    // The three list editors are wired on currentRowChanged rather than on clicks, so their
    // handlers also run when the row is changed by keyboard or by code, as unselect does.
    WIRE(ui->combobox_second_controller, index_changed, selection_change_controller_connection);
    Wheel::suppress(ui->combobox_second_controller);
    WIRE(ui->button_saf_new_responsibility, &QPushButton::clicked,
         on_button_saf_new_responsibility_clicked);
    WIRE(ui->button_saf_update_responsibility, &QPushButton::clicked,
         on_button_saf_update_reponsability_clicked);
    WIRE(ui->button_saf_delete_responsibility, &QPushButton::clicked,
         on_button_saf_delete_reponsability_clicked);
    WIRE(ui->button_saf_cancel_responsibility, &QPushButton::clicked,
         on_button_saf_cancel_responsibility_clicked);
    WIRE(ui->list_second_responsibility, &QListWidget::currentRowChanged,
         on_list_responsibility_clicked);
    Wheel::suppress(ui->list_second_responsibility);
    WIRE(ui->button_add_control_action, &QPushButton::clicked,
         on_button_add_control_action_clicked);
    WIRE(ui->button_update_control_action, &QPushButton::clicked,
         on_button_update_control_action_clicked);
    WIRE(ui->button_delete_control_action, &QPushButton::clicked,
         on_button_delete_control_action_clicked);
    WIRE(ui->button_cancel_control_action, &QPushButton::clicked,
         on_button_cancel_control_action_clicked);
    WIRE(ui->listwidget_control_actions, &QListWidget::currentRowChanged,
         on_listwidget_control_action_clicked);
    WIRE(ui->button_add_controller_variable, &QPushButton::clicked,
         on_button_add_controller_variable_clicked);
    WIRE(ui->button_update_controller_variable, &QPushButton::clicked,
         on_button_update_controller_variable_clicked);
    WIRE(ui->button_delete_controller_variable, &QPushButton::clicked,
         on_button_delete_controller_variable_clicked);
    WIRE(ui->button_cancel_controller_variable, &QPushButton::clicked,
         on_button_cancel_controller_variable_clicked);
    WIRE(ui->listwidget_controller_variable, &QListWidget::currentRowChanged,
         on_listwidget_controller_variable_clicked);
    WIRE(ui->button_add_controller_variable_values, &QPushButton::clicked,
         on_button_add_controller_variable_values_clicked);
    WIRE(ui->button_update_controller_variable_values, &QPushButton::clicked,
         on_button_update_controller_variable_values_clicked);
    WIRE(ui->button_delete_controller_variable_values, &QPushButton::clicked,
         on_button_delete_controller_variable_values_clicked);
    WIRE(ui->button_cancel_controller_variable_values, &QPushButton::clicked,
         on_button_cancel_controller_variable_values_clicked);
    WIRE(ui->listwidget_controller_variable_values, &QListWidget::currentRowChanged,
         on_listwidget_controller_variable_values_clicked);
    WIRE(ui->button_structure_check, &QPushButton::clicked, check_control_structure);
}
