// Handlers and loaders of "Conflict and reinforcement identification": the
// safety, security and business requirements of one analysed controller that
// carry a requirement on one resource, side by side; the controller-level
// resource requirements; the performance report.
#include "pages/business_performance/conflict.h"

#include "Database/DB.h"
#include "Database/business/DB_Bus_Requirement.h"
#include "Database/performance/DB_Bus_Pef_Requirement.h"
#include "Database/performance/DB_Pef_Performance_Resource.h"
#include "Database/performance/DB_Pef_Res_Requirement.h"
#include "Database/performance/DB_Saf_Pef_Requirement.h"
#include "Database/performance/DB_Sec_Pef_Requirement.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Gui/Cache_Rows.h"
#include "Gui/Modal.h"
#include "Gui/Wheel.h"
#include "Gui/Wire.h"
#include "Tools/PdfTools.h"
#include "app.h"
#include "app_state.h"
#include "pages/requirement_changes.h"
#include "pages/business_performance/resource_dialog.h"
#include "pages/reports.h"
#include "ui_mainwindow.h"

#include <QSignalBlocker>

using namespace RequirementChanges;

// Takes the form but keeps nothing; the page works on the list_conflict_* caches and on
// list_saf_conflict, list_sec_conflict and list_bus_conflict.
ConflictPage::ConflictPage(Ui_MainWindow&)
{
}

namespace {

// The details the four check boxes of 3° ask for.
struct Shown {
    // requirement adds the cause and requirement lines, mechanism the mechanism line, performance
    // the performance requirement line, and resource one line per resource requirement. With all
    // four false, each item shows only its heading.
    bool requirement, mechanism, performance, resource;
};

// Read afresh at each list fill, so a toggled box takes effect on the next relist.
Shown shown(const Ui_MainWindow& ui)
{
    return {ui.checkbox_conflict_requirement->isChecked(),
            ui.checkbox_conflict_mechanism->isChecked(),
            ui.checkbox_conflict_pef_requirement->isChecked(),
            ui.checkbox_conflict_resource->isChecked()};
}

// Both resource combo boxes are filled from list_conflict_pef_resource in the same order, so
// either box's index picks from that cache. Each caller below treats a null result as no resource.
const Pef_Resource* chosen_resource(const QComboBox* combo)
{
    return at_row(list_conflict_pef_resource, combo->currentIndex());
}

// The lines every kind ends with, as the check boxes say.
template <class Requirement>
void closing_lines(QStringList& lines, const Requirement& r, const Shown& show)
{
    // Shared by all three kinds: the performance line, then one line per entry of list_res in
    // stored order. For example, two entries give two "name: requirement" lines.
    if (show.performance)
        lines << "Performance Requirement: " + r.performance_req;
    if (show.resource)
        for (const auto& row : r.list_res)
            lines << row.res_name + ": " + row.requirement;
}

QString safety_item(int number, const Loss_Scenario_Req& r, const Shown& show)
{
    // The heading is always present and only the lines after it follow the boxes; number 3 with
    // every box off gives a one-line item.
    QStringList lines{"R_Saf - " + QString::number(number) +
                      ", causal factor originating element " + r.name_cause};
    if (show.requirement)
        lines << "Cause: " + r.cause << "Requirement: " + r.requirement;
    if (show.mechanism)
        lines << "Mechanism: " + r.mechanism;
    closing_lines(lines, r, show);
    return lines.join(QLatin1Char('\n'));
}

QString security_item(int number, const Stride_Requirement& r, const Shown& show)
{
    QStringList lines{"R_Sec - " + QString::number(number) + ", threat class " + r.name_stride +
                      " (Priority: " + r.name_priority + ")"};
    // For security, the Cause line shows the description and the Requirement line shows the
    // justification.
    if (show.requirement)
        lines << "Cause: " + r.description << "Requirement: " + r.justification;
    if (show.mechanism)
        lines << "Mechanism: " + r.mechanism;
    closing_lines(lines, r, show);
    return lines.join(QLatin1Char('\n'));
}

QString business_item(int number, const Business& r, const Shown& show)
{
    QStringList lines{"R_Bus - " + QString::number(number) + ", business element " +
                      r.name_component};
    if (show.requirement)
        lines << "Requirement: " + r.requirement;
    // Business items have no mechanism line, so the mechanism box changes nothing for them.
    closing_lines(lines, r, show);
    return lines.join(QLatin1Char('\n'));
}

// Refills one requirement list for the chosen controller and resource.
template <class Requirement, class Read, class Item>
void load_group(const Ui_MainWindow& ui, QListWidget* list, QLabel* label,
                std::vector<Requirement>& cache, Read read, Item item)
{
    // Rebuilds one group in cache order, numbered from 1. Widget row i is therefore cache entry i
    // and is shown as number i + 1, which the change handlers rely on.
    list->clear();
    const std::optional<Component> controller =
        chosen_controller(ui.combobox_conflict_controller, list_conflict_pef_controller);
    const Pef_Resource* resource = chosen_resource(ui.combobox_conflict_resource);
    // Either combo box may be empty, for example before resources are loaded. The cache is then
    // emptied as well, so the change buttons find no row in range.
    if (!controller || !resource) {
        cache.clear();
        label->setText(QStringLiteral("Number of requirements: 0"));
        return;
    }
    {
        DB::Scope scope;
        // read gets the controller id and then the resource id; the business group adapts its
        // three-argument query with a lambda.
        cache = read(controller->id, resource->id);
    }
    label->setText("Number of requirements: " + QString::number(cache.size()));
    const Shown show = shown(ui);
    int number = 0;
    for (const Requirement& r : cache)
        list->addItem(item(++number, r, show));
}

// Writes the three cache sizes, so it must run after the groups it reports on are reloaded. For
// example, sizes 2, 0 and 3 give "2 ... x 0 ... x 3 ...".
void write_count(Ui_MainWindow& ui)
{
    ui.lbl_req_conflict->setText(
        QString::number(list_saf_conflict.size()) + " saferty requirements x " +
        QString::number(list_sec_conflict.size()) + " security requirements x " +
        QString::number(list_bus_conflict.size()) + " business requirements");
}

// The oldest requirement of the chosen row on the chosen resource, changed
// through its box; the others on that resource are out of reach here.
template <class Requirement>
Change change_first_resource(const std::vector<Requirement>& cache, int row,
                             const ResourceTable& table)
{
    // A row out of range, such as -1 with nothing selected, ends with a message and Change::None,
    // and so does a requirement with no resource rows; the caller then relists nothing.
    if (!in_range(row, cache)) {
        showdialog(QStringLiteral("No requirement resource selected"),
                   QStringLiteral("Select the requirement resource"));
        return Change::None;
    }
    const Requirement& r = cache.at(row);
    if (r.list_res.empty()) {
        showdialog(QStringLiteral("No requirement resource"),
                   QStringLiteral("Create the resource before edit."));
        return Change::None;
    }
    // A copy, so its id and texts stay fixed while the box runs, whatever happens to the cache.
    const auto first = r.list_res.front();
    // table carries the update and delete functions of the kind's own table, so one template
    // serves all three groups. The number shown to the user is row + 1.
    return change_resource_requirement(first.id, first.comp_name, first.requirement, row + 1, table,
                                       recommendation_box());
}

}  // namespace

// Reloads the controller cache and its combo box, then the controller-level resource requirements
// for the controller the box now shows.
void MainWindow::load_controller_conflict_pef()
{
    DB::Scope scope;
    list_conflict_pef_controller =
        DB_Components::select_controller_not_external_not_human(id_project);
    {
        // Quietly: each fill would list every group once more; the tab's
        // last loader lists them once the resources are in.
        const QSignalBlocker quiet(ui->combobox_conflict_controller);
        ui->combobox_conflict_controller->clear();
        for (const Component& controller : list_conflict_pef_controller)
            ui->combobox_conflict_controller->addItem(controller.name);
    }
    // Only the resource requirements are listed here, not the three groups.
    load_resource_pef_req();
}

// Fills both resource combo boxes from one read and in the same order, which chosen_resource
// relies on.
void MainWindow::load_resource_conflict_pef()
{
    {
        DB::Scope scope;
        list_conflict_pef_resource = DB_Pef_Performance_Resource::select_all();
    }
    // Only the filter box is blocked, because connect_conflict_page wires the performance box to
    // no index signal. The blocker holds until the function returns.
    const QSignalBlocker quiet(ui->combobox_conflict_resource);
    ui->combobox_conflict_resource->clear();
    ui->combobox_conflict_resource_performance->clear();
    for (const Pef_Resource& resource : list_conflict_pef_resource) {
        ui->combobox_conflict_resource->addItem(resource.name);
        ui->combobox_conflict_resource_performance->addItem(resource.name);
    }
}

// Runs when a new filter resource is picked: relists all three groups, then writes the count from
// their fresh sizes.
void MainWindow::load_conflict_requirement()
{
    load_conflict_saf_requirement();
    load_conflict_sec_requirement();
    load_conflict_bus_requirement();
    write_count(*ui);
}

void MainWindow::load_conflict_saf_requirement()
{
    load_group(*ui, ui->listwidget_saf_conflict_requirement, ui->lbl_saf_conflict,
               list_saf_conflict, DB_Loss_Scenario_Req::select_requirements_by_controller_resource,
               safety_item);
}

void MainWindow::load_conflict_sec_requirement()
{
    load_group(*ui, ui->listwidget_sec_conflict_requirement, ui->lbl_sec_conflict,
               list_sec_conflict, DB_Sec_Pef_Requirement::select_by_controller_resource,
               security_item);
}

void MainWindow::load_conflict_bus_requirement()
{
    // The lambda adds id_project, which the business query needs besides the controller and
    // resource ids.
    load_group(
        *ui, ui->listwidget_bus_conflict_requirement, ui->lbl_bus_conflict, list_bus_conflict,
        [](int id_controller, int id_resource) {
            return DB_Bus_Requirement::load_business_requirement_by_resource(
                id_controller, id_project, id_resource);
        },
        business_item);
}

void MainWindow::load_conflict_requirement_controller()
{
    // A new controller changes both the three groups and the controller-level resource
    // requirements.
    load_conflict_requirement();
    load_resource_pef_req();
}

// Relists the three groups with the details now ticked; the count label is left as it is.
void MainWindow::checkbox_state_changed()
{
    load_conflict_saf_requirement();
    load_conflict_sec_requirement();
    load_conflict_bus_requirement();
}

void MainWindow::on_button_change_saf_req()
{
    const int row = ui->listwidget_saf_conflict_requirement->currentRow();
    if (!in_range(row, list_saf_conflict)) {
        showdialog(QStringLiteral("No requirement selected"),
                   QStringLiteral("Select the requirement"));
        return;
    }
    // The number passed is the one shown in the list, row + 1. Only a real change relists this
    // group and rewrites the count.
    if (change_safety_requirement(list_saf_conflict.at(row), row + 1) == Change::None)
        return;
    load_conflict_saf_requirement();
    write_count(*ui);
}

void MainWindow::on_button_change_sec_req()
{
    const int row = ui->listwidget_sec_conflict_requirement->currentRow();
    if (!in_range(row, list_sec_conflict)) {
        showdialog(QStringLiteral("No requirement selected"),
                   QStringLiteral("Select the requirement"));
        return;
    }
    // The security change takes no row number.
    if (change_security_requirement(list_sec_conflict.at(row)) == Change::None)
        return;
    load_conflict_sec_requirement();
    write_count(*ui);
}

void MainWindow::on_button_change_bus_req()
{
    const int row = ui->listwidget_bus_conflict_requirement->currentRow();
    if (!in_range(row, list_bus_conflict)) {
        showdialog(QStringLiteral("Attention"),
                   QStringLiteral("Before continue you must select a requirement."));
        return;
    }
    if (change_business_requirement(list_bus_conflict.at(row), row + 1) == Change::None)
        return;
    load_conflict_bus_requirement();
    write_count(*ui);
}

void MainWindow::on_button_change_saf_res()
{
    // Each resource button passes its kind's update and delete functions; on any change only that
    // group and the count are refreshed.
    if (change_first_resource(
            list_saf_conflict, ui->listwidget_saf_conflict_requirement->currentRow(),
            {DB_Saf_Pef_Requirement::update, DB_Saf_Pef_Requirement::delete_}) == Change::None)
        return;
    load_conflict_saf_requirement();
    write_count(*ui);
}

void MainWindow::on_button_change_sec_res()
{
    if (change_first_resource(
            list_sec_conflict, ui->listwidget_sec_conflict_requirement->currentRow(),
            {DB_Sec_Pef_Requirement::update, DB_Sec_Pef_Requirement::delete_}) == Change::None)
        return;
    load_conflict_sec_requirement();
    write_count(*ui);
}

void MainWindow::on_button_change_bus_res()
{
    if (change_first_resource(
            list_bus_conflict, ui->listwidget_bus_conflict_requirement->currentRow(),
            {DB_Bus_Pef_Requirement::update, DB_Bus_Pef_Requirement::delete_}) == Change::None)
        return;
    load_conflict_bus_requirement();
    write_count(*ui);
}

// Lists the resource requirements of the chosen controller, whatever either resource box shows,
// numbered RQ-1, RQ-2 and so on in read order.
void MainWindow::load_resource_pef_req()
{
    ui->listwidget_conflict_resource_requirement->clear();
    const std::optional<Component> controller =
        chosen_controller(ui->combobox_conflict_controller, list_conflict_pef_controller);
    // With no controller the cache is emptied too, so the change button finds nothing in range.
    if (!controller) {
        list_conflict_pef_resource_requirement.clear();
        return;
    }
    {
        DB::Scope scope;
        list_conflict_pef_resource_requirement =
            DB_Pef_Res_Requirement::select_by_controller(controller->id);
    }
    int number = 0;
    for (const Pef_Req_Resource& r : list_conflict_pef_resource_requirement)
        ui->listwidget_conflict_resource_requirement->addItem(
            "RQ-" + QString::number(++number) + ". " + r.res_name + " resource: " + r.requirement);
}

// Creates a controller-level requirement on the resource picked in the performance box, not the
// filter box. Both a controller and a resource must be chosen first.
void MainWindow::on_button_conflict_res_create()
{
    const std::optional<Component> controller =
        chosen_controller(ui->combobox_conflict_controller, list_conflict_pef_controller);
    if (!controller) {
        showdialog(QStringLiteral("No controller selected"),
                   QStringLiteral("Select the controller"));
        return;
    }
    const Pef_Resource* resource = chosen_resource(ui->combobox_conflict_resource_performance);
    if (!resource) {
        showdialog(QStringLiteral("No resource selected"), QStringLiteral("Select the resource"));
        return;
    }
    // The ids and the resource name are all read before Modal::exec, so nothing reads through the
    // pointer into list_conflict_pef_resource after the modal loop.
    const int id_controller = controller->id;
    const int id_resource = resource->id;
    Pef_Resource_Requiremnt dialog(
        "Creating a " + resource->name + " requirement for " + controller->name, QString(""));
    if (Modal::exec(dialog) != QDialog::Accepted)
        return;
    std::optional<int> id;
    {
        DB::Scope scope;
        // The arguments go in this order: requirement text, resource id, project id, controller
        // id.
        id = DB_Pef_Res_Requirement::insert_to_db(dialog.requirement_text(), id_resource,
                                                  id_project, id_controller);
        scope.commit();
    }
    report_unsaved(id);
    load_resource_pef_req();
}

void MainWindow::on_button_conflict_res_change()
{
    const int row = ui->listwidget_conflict_resource_requirement->currentRow();
    if (!in_range(row, list_conflict_pef_resource_requirement)) {
        showdialog(QStringLiteral("No performance resource requirement selected"),
                   QStringLiteral("Select the performance resource requirement"));
        return;
    }
    const Pef_Req_Resource r = list_conflict_pef_resource_requirement.at(row);
    // The delete question ends with the RQ- prefix that the list also uses for its numbering.
    const ResourceBox box{QStringLiteral("Do you want to update or delete this requirement?"),
                          QStringLiteral("Are you sure that you want delete the requirement RQ-")};
    // row + 1 matches the RQ- number shown; the list is rebuilt only on a change.
    if (change_resource_requirement(
            r.id, r.comp_name, r.requirement, row + 1,
            {DB_Pef_Res_Requirement::update, DB_Pef_Res_Requirement::delete_}, box) != Change::None)
        load_resource_pef_req();
}

void MainWindow::on_button_conflict_res_print_report()
{
    // The lambda captures this and reads id_project only when write_pdf calls it.
    write_pdf(QStringLiteral("New Performance Report"),
              [this] { return PdfTools::Generate_PDF_Performance(id_project); });
}

// ---------------------------------------------------------------------------
// Wiring

void MainWindow::connect_conflict_page()
{
    // A controller change refreshes everything for that controller, while a filter resource change
    // refreshes only the three groups. The performance resource box is wheel-suppressed but wired
    // to nothing, since it is read only when a requirement is created.
    WIRE(ui->combobox_conflict_controller, index_changed, load_conflict_requirement_controller);
    Wheel::suppress(ui->combobox_conflict_controller);
    WIRE(ui->combobox_conflict_resource, index_changed, load_conflict_requirement);
    Wheel::suppress(ui->combobox_conflict_resource);
    Wheel::suppress(ui->combobox_conflict_resource_performance);
    // All four detail boxes share one handler, since any of them changes how every group's items
    // are drawn.
    WIRE(ui->checkbox_conflict_requirement, &QCheckBox::stateChanged, checkbox_state_changed);
    WIRE(ui->checkbox_conflict_mechanism, &QCheckBox::stateChanged, checkbox_state_changed);
    WIRE(ui->checkbox_conflict_pef_requirement, &QCheckBox::stateChanged, checkbox_state_changed);
    WIRE(ui->checkbox_conflict_resource, &QCheckBox::stateChanged, checkbox_state_changed);
    WIRE(ui->button_conflict_saf_req, &QPushButton::clicked, on_button_change_saf_req);
    WIRE(ui->button_conflict_saf_res, &QPushButton::clicked, on_button_change_saf_res);
    WIRE(ui->button_conflict_sec_req, &QPushButton::clicked, on_button_change_sec_req);
    WIRE(ui->button_conflict_sec_res, &QPushButton::clicked, on_button_change_sec_res);
    WIRE(ui->button_conflict_bus_req, &QPushButton::clicked, on_button_change_bus_req);
    WIRE(ui->button_conflict_bus_res, &QPushButton::clicked, on_button_change_bus_res);
    WIRE(ui->button_conflict_res_create, &QPushButton::clicked, on_button_conflict_res_create);
    WIRE(ui->button_conflict_res_change, &QPushButton::clicked, on_button_conflict_res_change);
    WIRE(ui->button_conflict_res_print_report, &QPushButton::clicked,
         on_button_conflict_res_print_report);
    Wheel::suppress(ui->listwidget_saf_conflict_requirement);
    Wheel::suppress(ui->listwidget_sec_conflict_requirement);
    Wheel::suppress(ui->listwidget_bus_conflict_requirement);
    Wheel::suppress(ui->listwidget_conflict_resource_requirement);
}
