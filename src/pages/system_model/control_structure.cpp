// Handlers and loaders of "Control Structure", groups 1° to 4°: the
// controllers, actuators, sensors and external systems, and the wiring of
// groups 1° to 11°. The connection panels are in control_structure_panels.cpp,
// the controlled process in control_structure_process.cpp.
#include "pages/system_model/control_structure.h"

#include "app.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/safety/DB_Components.h"
#include "Gui/Cache_Rows.h"
#include "Gui/Wire.h"

#include <QSignalBlocker>
#include <QCheckBox>
#include <QListWidget>

namespace {

// A component of one kind is a name and nothing more.
EditorKind<Component> named_kind(int id_thing, const char* delete_title)
{
    // Every field of the kind is filled here; controller_kind starts from this result and replaces
    // some of the fields.
    EditorKind<Component> kind;
    kind.text = [](const Component& c) { return c.name; };
    // id_thing is captured, but id_project is read each time make runs, so a component made after
    // a change of project takes that project's id. Both dates get the same now, so a new
    // component's edit date equals its creation date.
    kind.make = [id_thing](const QString& name, const QString& now) {
        return Component(0, id_thing, id_project, name, now, now);
    };
    // Only the name and the edit date change; the kind, the project and the creation date stay as
    // they were made.
    kind.edit = [](Component& c, const QString& name, const QString& now) {
        c.name = name;
        c.edited_date = now;
    };
    // The title is stored as a QString built from the Latin-1 text passed in.
    kind.delete_title = QString::fromLatin1(delete_title);
    // The name is read when the question is asked, so the question names the component as it is at
    // that moment.
    kind.delete_question = [](const Component& c) {
        return QStringLiteral("Are you sure that you want delete: ") + c.name + QStringLiteral("?");
    };
    return kind;
}

// A controller also carries the two check boxes, and its delete box names
// what goes with it.
EditorKind<Component> controller_kind(Ui_MainWindow& ui)
{
    // Reads the two check boxes when a controller is made or edited and stores each as 1 or 0. ui
    // is held by reference, so it must outlive this kind and any editor that keeps it.
    const auto take_flags = [&ui](Component& c) {
        c.is_external_component = ui.checkbox_controller_ext_of_analysis->isChecked() ? 1 : 0;
        c.is_human = ui.checkbox_controller_human->isChecked() ? 1 : 0;
    };
    // text and delete_title come from named_kind. make, edit and delete_question are replaced
    // below, and show is added.
    EditorKind<Component> kind = named_kind(Constant::DB_ID_CONTROLLER, "Delete Controller?");
    kind.make = [take_flags](const QString& name, const QString& now) {
        // Same fields as named_kind's make, plus the two flags taken from the check boxes.
        Component c(0, Constant::DB_ID_CONTROLLER, id_project, name, now, now);
        take_flags(c);
        return c;
    };
    kind.edit = [take_flags](Component& c, const QString& name, const QString& now) {
        c.name = name;
        c.edited_date = now;
        take_flags(c);
    };
    kind.delete_question = [](const Component& c) {
        QString question = QStringLiteral("Are you sure that you want delete the controller: ") +
                           c.name + QStringLiteral("?");
        // delete_report is given the controller's row id. Each line it returns follows the heading
        // on a line of its own; with no lines, the question ends at the name.
        const QStringList related = DB_Components::delete_report(c.id);
        if (!related.isEmpty()) {
            question += QStringLiteral("\nThis controller is related to: ");
            for (const QString& line : related)
                question += QStringLiteral("\n") + line;
        }
        return question;
    };
    // A null component unchecks both boxes. Otherwise each box is checked only when its flag
    // equals 1.
    kind.show = [&ui](const Component* c) {
        ui.checkbox_controller_ext_of_analysis->setChecked(c && c->is_external_component == 1);
        ui.checkbox_controller_human->setChecked(c && c->is_human == 1);
    };
    return kind;
}

// The component of the list's current row, when there is one in the cache.
std::function<std::optional<Component>()> chosen_in(QListWidget* list,
                                                    const std::vector<Component>& cache)
{
    // The cache is captured by reference, so the chooser sees the cache as it is when called,
    // after any reload, and returns a copy of the component.
    return [list, &cache]() -> std::optional<Component> {
        if (const Component* component = at_row(cache, list->currentRow()))
            return *component;
        return std::nullopt;
    };
}

// A row handler of a component list: the edition state and the kind's panel.
template <class Open>
void choose_component(ListEditor<Component>& editor, const std::vector<Component>& cache,
                      Open open_panel)
{
    // A current row outside the cache, such as -1 after a clear, stops here without touching the
    // editor or the panel.
    QListWidget* list = editor.list();
    if (!in_range(list->currentRow(), cache))
        return;
    // Marks the current item selected, so the highlight matches the row whose component is chosen.
    list->currentItem()->setSelected(true);
    editor.choose();
    open_panel();
}

}  // namespace

EditorKind<Variable_Values> value_kind()
{
    // Values work like component names: text is the value itself, and the delete box quotes it.
    EditorKind<Variable_Values> kind;
    kind.text = [](const Variable_Values& v) { return v.value; };
    kind.make = [](const QString& text, const QString& now) {
        // A new value starts with its two leading fields at 0, and its creation and edit dates
        // both set to now.
        return Variable_Values(0, 0, text, now, now);
    };
    kind.edit = [](Variable_Values& v, const QString& text, const QString& now) {
        v.value = text;
        v.edited_date = now;
    };
    kind.delete_title = QStringLiteral("Delete Value?");
    kind.delete_question = [](const Variable_Values& v) {
        return QStringLiteral("Are you sure that you want delete value: ") + v.value +
               QStringLiteral("?");
    };
    return kind;
}

// Each of the four component editors gets its list, its name field, no third widget, its add,
// update, delete and cancel buttons, a kind and the cache it loads into. Each connection panel
// gets its combo box, its add and delete buttons, its list, two caches, a LINK_FROM_ constant, a
// delete title and a chooser for its component. The controlled process panel asks
// controlled_process() instead of a list row. envd, input and output each pair a thing id and
// three caches with a value editor over the last cache.
ControlStructurePage::ControlStructurePage(Ui_MainWindow& ui)
    : ui(ui), controllers({ui.listwidget_controllers, ui.lineedit_name_controller, nullptr,
                           ui.button_add_controller, ui.button_update_controller,
                           ui.button_delete_controller, ui.button_cancel_controller},
                          controller_kind(ui), list_component_controller),
      actuators({ui.listwidget_actuator, ui.lineedit_name_actuator, nullptr, ui.button_add_actuator,
                 ui.button_update_actuator, ui.button_delete_actuator, ui.button_cancel_actuator},
                named_kind(Constant::DB_ID_ACTUATOR, "Delete Actuator?"), list_component_actuator),
      sensors({ui.listwidget_sensor, ui.lineedit_name_sensor, nullptr, ui.button_add_sensor,
               ui.button_update_sensor, ui.button_delete_sensor, ui.button_cancel_sensor},
              named_kind(Constant::DB_ID_SENSOR, "Delete Sensor?"), list_component_sensor),
      externals({ui.listwidget_exts, ui.lineedit_name_exts, nullptr, ui.button_add_exts,
                 ui.button_update_exts, ui.button_delete_exts, ui.button_cancel_exts},
                named_kind(Constant::DB_ID_EXT_INFORMATION, "Delete External System?"),
                list_component_exts),
      controller_panel{ui.combobox_controller_connection,
                       ui.button_add_controller_connection,
                       ui.button_delete_controller_connection,
                       ui.listwidget_controller_connection,
                       list_links_controller,
                       list_connection_controller,
                       General_tools::LINK_FROM_CONTROLLER,
                       QStringLiteral("Delete Link Controller?"),
                       chosen_in(ui.listwidget_controllers, list_component_controller)},
      exts_panel{ui.combobox_exts_connection,
                 ui.button_add_exts_connection,
                 ui.button_delete_exts_connection,
                 ui.listwidget_exts_connection,
                 list_links_exts,
                 list_connection_exts,
                 General_tools::LINK_FROM_EXTERNAL_INFORMATION,
                 QStringLiteral("Delete Link External System?"),
                 chosen_in(ui.listwidget_exts, list_component_exts)},
      actuator_panel{ui.combobox_actuator_connection,
                     ui.button_add_actuator_connection,
                     ui.button_delete_actuator_connection,
                     ui.listwidget_actuator_connection,
                     list_links_actuator,
                     list_connection_actuator,
                     General_tools::LINK_FROM_ACTUATOR,
                     QStringLiteral("Delete Link Actuator?"),
                     chosen_in(ui.listwidget_actuator, list_component_actuator)},
      sensor_panel{ui.combobox_sensor_connection,
                   ui.button_add_sensor_connection,
                   ui.button_delete_sensor_connection,
                   ui.listwidget_sensor_connection,
                   list_links_sensor,
                   list_connection_sensor,
                   General_tools::LINK_FROM_SENSOR,
                   QStringLiteral("Delete Link Sensor?"),
                   chosen_in(ui.listwidget_sensor, list_component_sensor)},
      controlled_process_panel{ui.combobox_controlled_process_connection,
                               ui.button_add_controlled_process_connection,
                               ui.button_delete_controlled_process_connection,
                               ui.listwidget_controlled_process_connection,
                               list_links_controlled_process,
                               list_connection_controlled_process,
                               General_tools::LINK_FROM_CP,
                               QStringLiteral("Delete Link Controlled Process?"),
                               [this] { return controlled_process(); }},
      envd{Constant::DB_ID_ENV_DISTURBANCES, list_controlled_process_envd,
           list_controlled_process_envd_variables, list_controlled_process_envd_variables_values,
           ListEditor<Variable_Values>(
               {ui.listwidget_controlled_process_envd, ui.lineedit_name_controlled_process_envd,
                nullptr, ui.button_add_controlled_process_envd,
                ui.button_update_controlled_process_envd, ui.button_delete_controlled_process_envd,
                ui.button_cancel_controlled_process_envd},
               value_kind(), list_controlled_process_envd_variables_values)},
      input{
          Constant::DB_ID_INPUT, list_controlled_process_input,
          list_controlled_process_input_variables, list_controlled_process_input_variables_values,
          ListEditor<Variable_Values>(
              {ui.listwidget_controlled_process_input, ui.lineedit_name_controlled_process_input,
               nullptr, ui.button_add_controlled_process_input,
               ui.button_update_controlled_process_input, ui.button_delete_controlled_process_input,
               ui.button_cancel_controlled_process_input},
              value_kind(), list_controlled_process_input_variables_values)},
      output{
          Constant::DB_ID_OUTPUT, list_controlled_process_output,
          list_controlled_process_output_variables, list_controlled_process_output_variables_values,
          ListEditor<Variable_Values>(
              {ui.listwidget_controlled_process_output, ui.lineedit_name_controlled_process_output,
               nullptr, ui.button_add_controlled_process_output,
               ui.button_update_controlled_process_output,
               ui.button_delete_controlled_process_output,
               ui.button_cancel_controlled_process_output},
              value_kind(), list_controlled_process_output_variables_values)}
{
}

namespace {

// Reloads a connection panel only while it is open: a closed one stays closed.
void reload_if_open(MainWindow& window, const ConnectionPanel& panel, void (MainWindow::*loader)())
{
    // The open state is checked on each call, so a panel closed since the page was built is
    // skipped and one opened later is reloaded.
    if (panel.is_open())
        (window.*loader)();
}

}  // namespace

// ---------------------------------------------------------------------------
// Controllers

void MainWindow::load_component_controller()
{
    // Every step up to scope.commit() runs inside this DB scope, and the commit is the last step.
    DB::Scope scope;
    ControlStructurePage& page = *control_structure_page;
    std::vector<Component> controllers = DB_Components::select_component_by_thing_project_analysis(
        Constant::DB_ID_CONTROLLER, id_project);
    // The list and the combo box share the cache: replace it before either is touched.
    page.controllers.load(std::move(controllers));
    // The combo box and check boxes are emptied first, so a reload never keeps the entries or
    // flags from before.
    ui->combobox_second_controller->clear();
    ui->checkbox_controller_ext_of_analysis->setChecked(false);
    ui->checkbox_controller_human->setChecked(false);
    {
        // Quietly: the first item would load the controller's details, which
        // the call below does once the combo box is full.
        const QSignalBlocker quiet(ui->combobox_second_controller);
        for (const Component& controller : list_component_controller)
            ui->combobox_second_controller->addItem(controller.name);
    }
    // With no controller, the control action and variable panels are emptied. Otherwise
    // selection_change_controller_connection loads the details of the combo's current item.
    if (list_component_controller.empty()) {
        clean_control_action();
        clean_variables_values();
    } else {
        selection_change_controller_connection();
    }
    // Responsibilities are reloaded and the new-responsibility fields cleared on every controller
    // reload, with or without controllers.
    load_responsibilities();
    clear_new_responsibility();
    scope.commit();
}

void MainWindow::on_listwidget_controllers_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    // Choosing a controller opens its panel by loading its connections.
    choose_component(page.controllers, list_component_controller,
                     [this] { load_controller_connections(); });
}

void MainWindow::on_button_add_controller_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    // The callback reloads the three panels that can offer the new controller before reloading the
    // controller list itself.
    page.controllers.add(DB_Components::insert_controller, [this, &page] {
        // The new controller is a candidate of these three panels.
        reload_if_open(*this, page.sensor_panel, &MainWindow::load_sensor_connections);
        reload_if_open(*this, page.exts_panel, &MainWindow::load_exts_connections);
        reload_if_open(*this, page.controlled_process_panel,
                       &MainWindow::load_controlled_process_connections);
        load_component_controller();
    });
}

namespace {

// After a controller was renamed or deleted.
void controller_changed(MainWindow& window, ControlStructurePage& page)
{
    // The list is reloaded first, so the reset happens against the new list. Then the controller's
    // own panel closes, because the controller it showed may be renamed or gone.
    window.load_component_controller();
    page.controllers.reset();
    window.disable_controller_connections();
    // These three panels offer controllers as candidates, so they pick up the new name or drop the
    // deleted controller.
    reload_if_open(window, page.sensor_panel, &MainWindow::load_sensor_connections);
    reload_if_open(window, page.exts_panel, &MainWindow::load_exts_connections);
    reload_if_open(window, page.controlled_process_panel,
                   &MainWindow::load_controlled_process_connections);
}

}  // namespace

void MainWindow::on_button_update_controller_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    page.controllers.update(DB_Components::update_component_controller,
                            [this, &page] { controller_changed(*this, page); });
}

void MainWindow::on_button_delete_controller_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    page.controllers.remove(DB_Components::delete_controller,
                            [this, &page] { controller_changed(*this, page); });
}

void MainWindow::on_button_cancel_controller_clicked()
{
    // The editor is reset and the panel closed before the list loses its selection.
    control_structure_page->controllers.reset();
    disable_controller_connections();
    ui->listwidget_controllers->clearSelection();
    // Setting the row to -1 fires the row handler wired to currentRowChanged. Its range check
    // stops there, so cancelling opens no panel.
    ui->listwidget_controllers->setCurrentRow(-1);
}

// ---------------------------------------------------------------------------
// Actuators, sensors and external systems

void MainWindow::load_component_actuator()
{
    // Each of these three loaders hands the components of its kind for this project to its editor.
    // Unlike controllers, they fill no combo box.
    control_structure_page->actuators.load(
        DB_Components::select_component_by_thing_project_analysis(Constant::DB_ID_ACTUATOR,
                                                                  id_project));
}

void MainWindow::load_component_sensor()
{
    control_structure_page->sensors.load(DB_Components::select_component_by_thing_project_analysis(
        Constant::DB_ID_SENSOR, id_project));
}

void MainWindow::load_component_exts()
{
    control_structure_page->externals.load(
        DB_Components::select_component_by_thing_project_analysis(Constant::DB_ID_EXT_INFORMATION,
                                                                  id_project));
}

namespace {

// What one of the three plain component editors needs besides its editor:
// its loader, its own panel, and the panel of another kind that offers it.
struct PlainEditor {
    // The page's editor for this kind, held by reference.
    ListEditor<Component>& editor;
    // Reloads this kind's list.
    void (MainWindow::*load)();
    // Closes this kind's own connection panel.
    void (MainWindow::*close_own_panel)();
    // The panel of another kind that offers this kind as a candidate.
    const ConnectionPanel& offering_panel;
    // Reloads offering_panel; it is used only while that panel is open.
    void (MainWindow::*load_offering_panel)();
};

PlainEditor actuator_editor(ControlStructurePage& page)
{
    // Actuators are offered in the controller panel.
    return {page.actuators, &MainWindow::load_component_actuator,
            &MainWindow::disable_actuator_connections, page.controller_panel,
            &MainWindow::load_controller_connections};
}

PlainEditor sensor_editor(ControlStructurePage& page)
{
    // Sensors are offered in the controlled process panel.
    return {page.sensors, &MainWindow::load_component_sensor,
            &MainWindow::disable_sensor_connections, page.controlled_process_panel,
            &MainWindow::load_controlled_process_connections};
}

PlainEditor exts_editor(ControlStructurePage& page)
{
    // External systems are offered in the controller panel, like actuators.
    return {page.externals, &MainWindow::load_component_exts, &MainWindow::disable_exts_connections,
            page.controller_panel, &MainWindow::load_controller_connections};
}

void add_plain(MainWindow& window, const PlainEditor& e)
{
    // e is copied into the callback. It holds only references and member pointers, so the copy
    // reaches the same editor and panel. The offering panel is reloaded before this kind's list.
    e.editor.add(DB_Components::insert_to_table, [&window, e] {
        reload_if_open(window, e.offering_panel, e.load_offering_panel);
        (window.*e.load)();
    });
}

// After a rename or a delete: the list, the new state, the own panel closed,
// and the other kind's panel showing the change.
void plain_changed(MainWindow& window, const PlainEditor& e)
{
    (window.*e.load)();
    // The reset comes after the reload, then the own panel closes because its component may be
    // renamed or gone, and the offering panel is refreshed last.
    e.editor.reset();
    (window.*e.close_own_panel)();
    reload_if_open(window, e.offering_panel, e.load_offering_panel);
}

void update_plain(MainWindow& window, const PlainEditor& e)
{
    e.editor.update(DB_Components::update_component, [&window, e] { plain_changed(window, e); });
}

void delete_plain(MainWindow& window, const PlainEditor& e)
{
    e.editor.remove(DB_Components::delete_, [&window, e] { plain_changed(window, e); });
}

void cancel_plain(MainWindow& window, const PlainEditor& e)
{
    // Cancel closes the own panel but reloads nothing.
    e.editor.cancel();
    (window.*e.close_own_panel)();
}

}  // namespace

void MainWindow::on_listwidget_actuators_clicked()
{
    // Each row handler opens its own kind's connections, behind the same range guard as
    // controllers.
    choose_component(control_structure_page->actuators, list_component_actuator,
                     [this] { load_actuator_connections(); });
}

void MainWindow::on_button_add_actuator_clicked()
{
    // Add, update, delete and cancel for actuators, sensors and external systems each build a
    // PlainEditor on every click and go through the shared helpers.
    add_plain(*this, actuator_editor(*control_structure_page));
}

void MainWindow::on_button_update_actuator_clicked()
{
    update_plain(*this, actuator_editor(*control_structure_page));
}

void MainWindow::on_button_delete_actuator_clicked()
{
    delete_plain(*this, actuator_editor(*control_structure_page));
}

void MainWindow::on_button_cancel_actuator_clicked()
{
    cancel_plain(*this, actuator_editor(*control_structure_page));
}

void MainWindow::on_listwidget_sensors_clicked()
{
    choose_component(control_structure_page->sensors, list_component_sensor,
                     [this] { load_sensor_connections(); });
}

void MainWindow::on_button_add_sensor_clicked()
{
    add_plain(*this, sensor_editor(*control_structure_page));
}

void MainWindow::on_button_update_sensor_clicked()
{
    update_plain(*this, sensor_editor(*control_structure_page));
}

void MainWindow::on_button_delete_sensor_clicked()
{
    delete_plain(*this, sensor_editor(*control_structure_page));
}

void MainWindow::on_button_cancel_sensor_clicked()
{
    cancel_plain(*this, sensor_editor(*control_structure_page));
}

void MainWindow::on_listwidget_exts_clicked()
{
    choose_component(control_structure_page->externals, list_component_exts,
                     [this] { load_exts_connections(); });
}

void MainWindow::on_button_add_exts_clicked()
{
    ControlStructurePage& page = *control_structure_page;
    // External systems bring their own insert. A result above zero counts as success; anything
    // else shows an error and returns false.
    const auto insert = [](const Component& c) {
        if (DB_Components::insert_to_table(c) > 0)
            return true;
        showdialog(QStringLiteral("Error to create External System"),
                   QStringLiteral("Something goes wrong during the creation of External System. "
                                  "Try again..."));
        return false;
    };
    // Unlike add_plain, this callback also reloads the controllers' action and variable
    // connections, and it reloads the list before the controller panel.
    page.externals.add(insert, [this, &page] {
        // A controller may hold variables about the external systems it links to.
        load_controller_actions_connections();
        load_controller_variable_connections();
        load_component_exts();
        reload_if_open(*this, page.controller_panel, &MainWindow::load_controller_connections);
    });
}

void MainWindow::on_button_update_exts_clicked()
{
    // Renames and deletes of external systems go through the shared helpers, which refresh the
    // controller panel if it is open.
    update_plain(*this, exts_editor(*control_structure_page));
}

void MainWindow::on_button_delete_exts_clicked()
{
    delete_plain(*this, exts_editor(*control_structure_page));
}

void MainWindow::on_button_cancel_exts_clicked()
{
    cancel_plain(*this, exts_editor(*control_structure_page));
}

// ---------------------------------------------------------------------------
// Wiring

void MainWindow::connect_control_structure_page()
{
    // 1° to 10°: components and their connection panels.
    WIRE(ui->button_add_controller, &QPushButton::clicked, on_button_add_controller_clicked);
    WIRE(ui->button_update_controller, &QPushButton::clicked, on_button_update_controller_clicked);
    WIRE(ui->button_delete_controller, &QPushButton::clicked, on_button_delete_controller_clicked);
    WIRE(ui->button_cancel_controller, &QPushButton::clicked, on_button_cancel_controller_clicked);
    // Lists are wired to currentRowChanged rather than clicked, so their handlers also run on
    // keyboard moves and on setCurrentRow, including -1.
    WIRE(ui->listwidget_controllers, &QListWidget::currentRowChanged,
         on_listwidget_controllers_clicked);
    WIRE(ui->button_add_controller_connection, &QPushButton::clicked,
         on_button_add_controller_connection_clicked);
    WIRE(ui->listwidget_controller_connection, &QListWidget::currentRowChanged,
         on_listwidget_controller_connection_clicked);
    WIRE(ui->button_delete_controller_connection, &QPushButton::clicked,
         on_button_delete_controller_connection_clicked);
    WIRE(ui->button_add_actuator, &QPushButton::clicked, on_button_add_actuator_clicked);
    WIRE(ui->button_update_actuator, &QPushButton::clicked, on_button_update_actuator_clicked);
    WIRE(ui->button_delete_actuator, &QPushButton::clicked, on_button_delete_actuator_clicked);
    WIRE(ui->button_cancel_actuator, &QPushButton::clicked, on_button_cancel_actuator_clicked);
    WIRE(ui->listwidget_actuator, &QListWidget::currentRowChanged, on_listwidget_actuators_clicked);
    WIRE(ui->button_add_actuator_connection, &QPushButton::clicked,
         on_button_add_actuator_connection_clicked);
    WIRE(ui->listwidget_actuator_connection, &QListWidget::currentRowChanged,
         on_listwidget_actuator_connection_clicked);
    WIRE(ui->button_delete_actuator_connection, &QPushButton::clicked,
         on_button_delete_actuator_connection_clicked);
    WIRE(ui->button_add_sensor, &QPushButton::clicked, on_button_add_sensor_clicked);
    WIRE(ui->button_update_sensor, &QPushButton::clicked, on_button_update_sensor_clicked);
    WIRE(ui->button_delete_sensor, &QPushButton::clicked, on_button_delete_sensor_clicked);
    WIRE(ui->button_cancel_sensor, &QPushButton::clicked, on_button_cancel_sensor_clicked);
    WIRE(ui->listwidget_sensor, &QListWidget::currentRowChanged, on_listwidget_sensors_clicked);
    WIRE(ui->button_add_sensor_connection, &QPushButton::clicked,
         on_button_add_sensor_connection_clicked);
    WIRE(ui->listwidget_sensor_connection, &QListWidget::currentRowChanged,
         on_listwidget_sensor_connection_clicked);
    WIRE(ui->button_delete_sensor_connection, &QPushButton::clicked,
         on_button_delete_sensor_connection_clicked);
    WIRE(ui->button_add_exts, &QPushButton::clicked, on_button_add_exts_clicked);
    WIRE(ui->button_update_exts, &QPushButton::clicked, on_button_update_exts_clicked);
    WIRE(ui->button_delete_exts, &QPushButton::clicked, on_button_delete_exts_clicked);
    WIRE(ui->button_cancel_exts, &QPushButton::clicked, on_button_cancel_exts_clicked);
    WIRE(ui->listwidget_exts, &QListWidget::currentRowChanged, on_listwidget_exts_clicked);
    WIRE(ui->button_add_exts_connection, &QPushButton::clicked,
         on_button_add_exts_connection_clicked);
    WIRE(ui->listwidget_exts_connection, &QListWidget::currentRowChanged,
         on_listwidget_exts_connection_clicked);
    WIRE(ui->button_delete_exts_connection, &QPushButton::clicked,
         on_button_delete_exts_connection_clicked);
    // The controlled process has save, edit, delete and cancel buttons but no list of its own
    // here. Its panel's component comes from controlled_process().
    WIRE(ui->button_save_controlled_process, &QPushButton::clicked,
         on_button_save_controlled_process_clicked);
    WIRE(ui->button_edit_controlled_process, &QPushButton::clicked,
         on_button_edit_controlled_process_clicked);
    WIRE(ui->button_delete_controlled_process, &QPushButton::clicked,
         on_button_delete_controlled_process_clicked);
    WIRE(ui->button_cancel_controlled_process, &QPushButton::clicked,
         on_button_cancel_controlled_process_clicked);
    // The controlled process panel is wired like the other four: an add button, a row handler and
    // a delete button.
    WIRE(ui->button_add_controlled_process_connection, &QPushButton::clicked,
         on_button_add_controlled_process_connection_clicked);
    WIRE(ui->listwidget_controlled_process_connection, &QListWidget::currentRowChanged,
         on_listwidget_controlled_process_connection_clicked);
    WIRE(ui->button_delete_controlled_process_connection, &QPushButton::clicked,
         on_button_delete_controlled_process_connection_clicked);

    // 11°: inputs, outputs and disturbances of the controlled process.
    WIRE(ui->listwidget_controlled_process_envd, &QListWidget::currentRowChanged,
         on_listwidget_controlled_process_envd_clicked);
    // The disturbance, input and output lists each get a row handler plus add, update, delete and
    // cancel buttons, like the component editors.
    WIRE(ui->button_add_controlled_process_envd, &QPushButton::clicked,
         on_button_add_controlled_process_envd_clicked);
    WIRE(ui->button_update_controlled_process_envd, &QPushButton::clicked,
         on_button_update_controlled_process_envd_clicked);
    WIRE(ui->button_delete_controlled_process_envd, &QPushButton::clicked,
         on_button_delete_controlled_process_envd_clicked);
    WIRE(ui->button_cancel_controlled_process_envd, &QPushButton::clicked,
         on_button_cancel_controlled_process_envd_clicked);
    WIRE(ui->listwidget_controlled_process_input, &QListWidget::currentRowChanged,
         on_listwidget_controlled_process_input_clicked);
    WIRE(ui->button_add_controlled_process_input, &QPushButton::clicked,
         on_button_add_controlled_process_input_clicked);
    WIRE(ui->button_update_controlled_process_input, &QPushButton::clicked,
         on_button_update_controlled_process_input_clicked);
    WIRE(ui->button_delete_controlled_process_input, &QPushButton::clicked,
         on_button_delete_controlled_process_input_clicked);
    WIRE(ui->button_cancel_controlled_process_input, &QPushButton::clicked,
         on_button_cancel_controlled_process_input_clicked);
    WIRE(ui->listwidget_controlled_process_output, &QListWidget::currentRowChanged,
         on_listwidget_controlled_process_output_clicked);
    WIRE(ui->button_add_controlled_process_output, &QPushButton::clicked,
         on_button_add_controlled_process_output_clicked);
    WIRE(ui->button_update_controlled_process_output, &QPushButton::clicked,
         on_button_update_controlled_process_output_clicked);
    WIRE(ui->button_delete_controlled_process_output, &QPushButton::clicked,
         on_button_delete_controlled_process_output_clicked);
    WIRE(ui->button_cancel_controlled_process_output, &QPushButton::clicked,
         on_button_cancel_controlled_process_output_clicked);
}
