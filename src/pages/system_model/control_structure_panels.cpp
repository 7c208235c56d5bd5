// The five connection panels of "Control Structure" (groups 6° to 10°): the
// outgoing links of the chosen component and the components it may link to.
#include "pages/system_model/control_structure.h"

#include "app.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Components_Links.h"
#include "Tools/General_tools.h"
#include "Gui/Cache_Rows.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

// Tests WA_ForceDisabled rather than isEnabled(), which is also false when a parent widget is
// disabled; the forced flag follows only setEnabled on the list itself, so close() and open()
// alone decide the answer.
bool ConnectionPanel::is_open() const
{
    // The list's own flag: a panel on a page that is not shown is still open.
    return !list->testAttribute(Qt::WA_ForceDisabled);
}

void ConnectionPanel::close()
{
    // Both caches are emptied with the widgets, so add_link and delete_link, which index them by
    // combo index and list row, find nothing to act on while the panel is closed.
    links.clear();
    targets.clear();
    candidates->clear();
    list->clear();
    // Disabling the list sets its WA_ForceDisabled flag, which is what makes is_open() return
    // false from here on.
    for (QWidget* widget : std::initializer_list<QWidget*>{candidates, add, remove, list})
        widget->setEnabled(false);
}

void ConnectionPanel::open()
{
    candidates->setEnabled(true);
    add->setEnabled(true);
    list->setEnabled(true);
    remove->setEnabled(false);
}

void ConnectionPanel::load()
{
    // Both reads run in one scope, committed at the end; without a chosen component the function
    // returns first and the widgets keep whatever they showed.
    DB::Scope scope;
    const std::optional<Component> own = component();
    if (!own)
        return;
    // The list is rebuilt from this vector in order, so row i shows links[i]; delete_link relies
    // on that match.
    links = DB_Components_Links::select_component_links_by_project_and_component(own->id, true);
    list->clear();
    // Enables the candidates, Add and the list, and turns Delete off, since the cleared list has
    // no current row.
    open();
    for (const Component_Link& link : links)
        list->addItem(link.name_src + QStringLiteral(" -> ") + link.name_dst);

    // A family without a row in the table may link to nothing.
    const std::vector<int> kinds = General_tools::find_individuals_of_class_return_idThing(
        onto, QString::fromLatin1(Constant::LINK), QString::fromLatin1(key));
    // With no allowed kinds the target query is skipped and the combo ends up empty.
    if (kinds.empty())
        targets.clear();
    else
        targets =
            DB_Components::select_components_to_link_with_controller(id_project, own->id, kinds);
    // The combo is refilled in the order of targets, so index i names targets[i], which add_link
    // reads back.
    candidates->clear();
    for (const Component& target : targets)
        candidates->addItem(target.name);
    scope.commit();
}

bool ConnectionPanel::add_link()
{
    // No entry of targets at the combo's current index, as with an empty combo, ends the add with
    // nothing written.
    const Component* candidate = at_row(targets, candidates->currentIndex());
    if (!candidate)
        return false;
    // The component is asked for again at click time rather than taken from the last load.
    const std::optional<Component> own = component();
    if (!own)
        return false;
    const Component target = *candidate;
    // The duplicate check uses the links cached by the last load: with links {4 -> 7} and own id
    // 4, target 7 is refused and target 9 is inserted.
    const bool exists = std::any_of(links.begin(), links.end(), [&](const Component_Link& link) {
        return link.id_component_src == own->id && link.id_component_dst == target.id;
    });
    if (exists) {
        showdialog(QStringLiteral("Attention"), QStringLiteral("This connection already exists."));
        return false;
    }
    // The panel is not refreshed here; a true result makes the caller reload it and the
    // controller's link lists.
    DB_Components_Links::insert(own->id, target.id);
    return true;
}

bool ConnectionPanel::delete_link()
{
    // A current row of -1, or one past the cached links, deletes nothing.
    if (!in_range(list->currentRow(), links))
        return false;
    const int row = list->currentRow();
    const Component_Link link = links[static_cast<size_t>(row)];
    // The question quotes the row's text, which load wrote as "source -> destination".
    if (!Modal::confirm(delete_title, QStringLiteral("Are you sure that you want delete: ") +
                                          list->item(row)->text() + QStringLiteral("?")))
        return false;
    DB_Components_Links::delete_(link);
    return true;
}

void ConnectionPanel::choose_row()
{
    // A row of -1 leaves Delete as it is, off since the last open().
    if (list->currentRow() >= 0)
        remove->setEnabled(true);
}

namespace {

// After a link was added or deleted: the panel, then the two link lists of
// the controller details, since the link may be one of that controller's.
void links_changed(MainWindow& window, void (MainWindow::*load_panel)())
{
    (window.*load_panel)();
    // Runs for every one of the five panels, after that panel's own loader.
    window.load_controller_actions_connections();
    window.load_controller_variable_connections();
}

}  // namespace

// ---------------------------------------------------------------------------
// Loaders and closing functions

void MainWindow::load_controller_connections()
{
    // These five loaders just forward to their panels; each panel's component callback decides
    // which links are shown.
    control_structure_page->controller_panel.load();
}

void MainWindow::load_exts_connections()
{
    control_structure_page->exts_panel.load();
}

void MainWindow::load_actuator_connections()
{
    control_structure_page->actuator_panel.load();
}

void MainWindow::load_sensor_connections()
{
    control_structure_page->sensor_panel.load();
}

void MainWindow::load_controlled_process_connections()
{
    control_structure_page->controlled_process_panel.load();
}

// Closing empties each panel's caches and widgets, after which is_open() reports false.
void MainWindow::disable_controller_connections()
{
    control_structure_page->controller_panel.close();
}

void MainWindow::disable_exts_connections()
{
    control_structure_page->exts_panel.close();
}

void MainWindow::disable_actuator_connections()
{
    control_structure_page->actuator_panel.close();
}

void MainWindow::disable_sensor_connections()
{
    control_structure_page->sensor_panel.close();
}

void MainWindow::disable_controlled_process_connections()
{
    control_structure_page->controlled_process_panel.close();
}

// ---------------------------------------------------------------------------
// Handlers

void MainWindow::on_button_add_controller_connection_clicked()
{
    // Reloads only when a link was written; a missing candidate or a refused duplicate leaves the
    // panel and its cached rows untouched.
    if (control_structure_page->controller_panel.add_link())
        links_changed(*this, &MainWindow::load_controller_connections);
}

void MainWindow::on_button_delete_controller_connection_clicked()
{
    // A declined confirmation or an out-of-range row returns false and nothing is reloaded.
    if (control_structure_page->controller_panel.delete_link())
        links_changed(*this, &MainWindow::load_controller_connections);
}

void MainWindow::on_listwidget_controller_connection_clicked()
{
    // A click on a row only offers Delete; the row is read again when Delete is pressed.
    control_structure_page->controller_panel.choose_row();
}

void MainWindow::on_button_add_exts_connection_clicked()
{
    if (control_structure_page->exts_panel.add_link())
        links_changed(*this, &MainWindow::load_exts_connections);
}

void MainWindow::on_button_delete_exts_connection_clicked()
{
    if (control_structure_page->exts_panel.delete_link())
        links_changed(*this, &MainWindow::load_exts_connections);
}

void MainWindow::on_listwidget_exts_connection_clicked()
{
    control_structure_page->exts_panel.choose_row();
}

void MainWindow::on_button_add_actuator_connection_clicked()
{
    if (control_structure_page->actuator_panel.add_link())
        links_changed(*this, &MainWindow::load_actuator_connections);
}

void MainWindow::on_button_delete_actuator_connection_clicked()
{
    if (control_structure_page->actuator_panel.delete_link())
        links_changed(*this, &MainWindow::load_actuator_connections);
}

void MainWindow::on_listwidget_actuator_connection_clicked()
{
    control_structure_page->actuator_panel.choose_row();
}

void MainWindow::on_button_add_sensor_connection_clicked()
{
    if (control_structure_page->sensor_panel.add_link())
        links_changed(*this, &MainWindow::load_sensor_connections);
}

void MainWindow::on_button_delete_sensor_connection_clicked()
{
    if (control_structure_page->sensor_panel.delete_link())
        links_changed(*this, &MainWindow::load_sensor_connections);
}

void MainWindow::on_listwidget_sensor_connection_clicked()
{
    control_structure_page->sensor_panel.choose_row();
}

void MainWindow::on_button_add_controlled_process_connection_clicked()
{
    if (control_structure_page->controlled_process_panel.add_link())
        links_changed(*this, &MainWindow::load_controlled_process_connections);
}

void MainWindow::on_button_delete_controlled_process_connection_clicked()
{
    if (control_structure_page->controlled_process_panel.delete_link())
        links_changed(*this, &MainWindow::load_controlled_process_connections);
}

void MainWindow::on_listwidget_controlled_process_connection_clicked()
{
    control_structure_page->controlled_process_panel.choose_row();
}
