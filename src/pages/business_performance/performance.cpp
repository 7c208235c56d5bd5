// Handlers and loaders of the three performance pages. Each handler hands its
// page's description (built in the PerformancePages constructor) to the
// shared algorithm; the descriptions hold what the pages do differently.
#include "pages/business_performance/performance.h"

#include "Database/DB.h"
#include "Database/business/DB_Bus_Requirement.h"
#include "Database/performance/DB_Bus_Pef_Requirement.h"
#include "Database/performance/DB_Pef_Performance_Resource.h"
#include "Database/performance/DB_Saf_Pef_Requirement.h"
#include "Database/performance/DB_Sec_Pef_Requirement.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/safety/DB_UCA.h"
#include "Gui/Cache_Rows.h"
#include "Gui/Modal.h"
#include "Gui/Wheel.h"
#include "Gui/Wire.h"
#include "app.h"
#include "app_state.h"
#include "pages/business_performance/resource_dialog.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

using namespace RequirementChanges;

// ---------------------------------------------------------------------------
// What the three pages share

template <class Requirement, class Row>
const Requirement* ResourceRequirementsPage<Requirement, Row>::chosen_requirement() const
{
    // Maps the list widget's current row onto the requirement cache. A row index equals a cache
    // index because load_requirements adds one item for each cached requirement, in cache order.
    // With no current row the result is null, which every caller treats as "nothing chosen".
    return at_row(*list_requirement, requirements->currentRow());
}

// Maps the resource list's current row onto the resource cache in the same way. refill_resources
// fills the widget from list_resource in order, so the indexes line up.
template <class Requirement, class Row>
const Pef_Resource* ResourceRequirementsPage<Requirement, Row>::chosen_resource() const
{
    return at_row(*list_resource, resources->currentRow());
}

template <class Requirement, class Row>
void ResourceRequirementsPage<Requirement, Row>::refill_controllers()
{
    // Replaces the controller cache with the DB_Components result for id_project. It then rebuilds
    // the combo box from that cache in the same order, so a combo index is a cache index for
    // chosen_controller.
    DB::Scope scope;
    *list_controller = DB_Components::select_controller_not_external_not_human(id_project);
    // Quietly: each loader that refills a combo box lists the requirements
    // itself once it is done, instead of once per fill.
    const QSignalBlocker quiet(controller);
    QStringList names;
    for (const Component& c : *list_controller)
        names << c.name;
    // The box is emptied before the new names go in, so the earlier choice is not kept. Adding
    // items to the empty box makes the first controller current. The callers then go on to the
    // filter and the requirement list.
    controller->clear();
    controller->addItems(names);
}

template <class Requirement, class Row>
void ResourceRequirementsPage<Requirement, Row>::refill_filter()
{
    // The callers are the safety and security handlers only. The business page has a null filter
    // and never refills one.
    QStringList texts;
    {
        DB::Scope scope;
        // read_filter also rewrites the filter's cache, which chosen_filter reads, and returns the
        // texts in that cache's order. Combo index N is therefore cache entry N.
        texts = read_filter();
    }
    const QSignalBlocker quiet(filter);
    filter->clear();
    filter->addItems(texts);
}

template <class Requirement, class Row>
void ResourceRequirementsPage<Requirement, Row>::refill_resources()
{
    {
        // Unlike the other caches, the resources are read with no project or controller, so each
        // page lists all of them.
        DB::Scope scope;
        *list_resource = DB_Pef_Performance_Resource::select_all();
    }
    QStringList names;
    for (const Pef_Resource& resource : *list_resource)
        names << resource.name;
    // Signals are not blocked here. A currentRowChanged raised by this refill reaches load_summary
    // through the page's wiring, and that call only redraws the summary text.
    resources->clear();
    resources->addItems(names);
}

template <class Requirement, class Row>
void ResourceRequirementsPage<Requirement, Row>::load_requirements(std::optional<int> row)
{
    // Clearing the list emits currentRowChanged if a row was current. load_rows then runs with no
    // current requirement and only empties the resource rows.
    requirements->clear();
    list_row->clear();
    rows->clear();
    count->setText(QStringLiteral("0"));
    // Both choices are needed to read requirements. On the business page chosen_filter always
    // gives 0, so only the controller can stop the load there.
    const std::optional<Component> c = chosen_controller(controller, *list_controller);
    const std::optional<int> id_filter = chosen_filter();
    if (!c || !id_filter) {
        list_requirement->clear();
        // With nothing to read, the caption still shows a total. For example, the safety page
        // reads "3° Select the safety requirement (total 0):".
        caption->setText(caption_head + "0):");
        load_summary();
        return;
    }
    {
        DB::Scope scope;
        *list_requirement = read(c->id, *id_filter);
    }
    // With 4 requirements the security caption becomes "3° Select the security requirement (total
    // 4):".
    caption->setText(caption_head + QString::number(list_requirement->size()) + "):");
    QStringList items;
    // The pre-increment numbers the items from 1. The first item starts "R - 1" (or "R- 1" on the
    // business page).
    int number = 0;
    for (const Requirement& r : *list_requirement)
        items << item(++number, r);
    requirements->addItems(items);
    // The row to re-select is used only while it is still inside the new list. If an update left
    // fewer requirements than row + 1, nothing is selected and only the summary is redrawn.
    if (row && in_range(*row, *list_requirement))
        requirements->setCurrentRow(*row);  // lists its resource requirements
    else
        load_summary();
}

template <class Requirement, class Row>
void ResourceRequirementsPage<Requirement, Row>::load_rows()
{
    // The widget is cleared before the cache. The currentRowChanged that clearing emits on the
    // business page then reaches change_row with row -1, which returns at once.
    rows->clear();
    list_row->clear();
    // Only the business page resets the count here. On the safety and security pages the old count
    // stays shown when no requirement is chosen.
    if (rows_clear_count)
        count->setText(QStringLiteral("0"));
    const Requirement* r = chosen_requirement();
    // With no requirement chosen this returns before load_summary, so the rows stay empty and the
    // summary is left as it was.
    if (!r)
        return;
    {
        DB::Scope scope;
        *list_row = read_rows(r->id);
    }
    count->setText(QString::number(list_row->size()));
    QStringList items;
    int number = 0;
    // Each row reads "R - n", then row_name_head, then the resource name. For example, the second
    // row on the safety page is "R - 2, name: " + res_name + "\nRequirement: " + requirement.
    for (const Row& row : *list_row)
        items << "R - " + QString::number(++number) + row_name_head + row.res_name +
                     "\nRequirement: " + row.requirement;
    rows->addItems(items);
    // Redraws the summary so it matches the requirement whose rows are now shown.
    load_summary();
}

template <class Requirement, class Row>
void ResourceRequirementsPage<Requirement, Row>::load_summary()
{
    // The summary always opens with the controller line and ends with the resource line, using "-"
    // for anything not chosen. With nothing chosen on the business page it reads "Controller:
    // -\nRequirement: -\nResource: -".
    const std::optional<Component> c = chosen_controller(controller, *list_controller);
    QStringList lines{"Controller: " + (c ? c->name : QStringLiteral("-"))};
    if (const Requirement* r = chosen_requirement()) {
        // The scope is opened because a page's summary_lines may query the database; the safety
        // page looks up the UCA text.
        DB::Scope scope;
        lines << summary_lines(*r);
    } else {
        lines << summary_none;
    }
    const Pef_Resource* resource = chosen_resource();
    lines << "Resource: " + (resource ? resource->name : QStringLiteral("-"));
    summary->setText(lines.join(QLatin1Char('\n')));
}

template <class Requirement, class Row>
void ResourceRequirementsPage<Requirement, Row>::add_row()
{
    // The three choices are checked in the order controller, requirement, resource. The first one
    // missing shows its message box and stops the add.
    const std::optional<Component> c = chosen_controller(controller, *list_controller);
    if (!c) {
        showdialog(QStringLiteral("No controller selected"),
                   QStringLiteral("Select the controller"));
        return;
    }
    const Requirement* r = chosen_requirement();
    if (!r) {
        showdialog(QStringLiteral("No requirement selected"),
                   QStringLiteral("Select the requirement"));
        return;
    }
    const Pef_Resource* resource = chosen_resource();
    if (!resource) {
        showdialog(QStringLiteral("No resource selected"), QStringLiteral("Select the resource"));
        return;
    }
    // Copies: the dialog's run may reload the caches behind the pointers.
    const int id_controller = c->id;
    const int id_requirement = r->id;
    const int id_resource = resource->id;
    // The description on the business page is "Controller: …\nRequirement: …\nResource: …". The
    // dialog puts "Description: " in front of it, and its requirement field starts empty.
    QStringList description{"Controller: " + c->name};
    description << description_lines(*r) << "Resource: " + resource->name;
    Pef_Resource_Requiremnt dialog(description.join(QLatin1Char('\n')), QString(""));
    // Cancel or closing the dialog adds nothing and leaves the lists as they are.
    if (Modal::exec(dialog) != QDialog::Accepted)
        return;
    std::optional<int> id;
    {
        DB::Scope scope;
        // This is the only write here that commits its scope. The insert gets the text typed in
        // the dialog plus the ids copied before the dialog ran.
        id = insert_row(dialog.requirement_text(), id_requirement, id_resource, id_project,
                        id_controller);
        scope.commit();
    }
    // The insert's optional id goes to report_unsaved as it is, empty or not.
    report_unsaved(id);
    // Reloads the rows of the still-chosen requirement, so the new row and the new count show at
    // once.
    load_rows();
}

template <class Requirement, class Row>
void ResourceRequirementsPage<Requirement, Row>::change_requirement()
{
    // This reads the widget's row rather than chosen_requirement because the index is needed again
    // below, both as the 1-based position and as the row to re-select.
    const int row = requirements->currentRow();
    if (!in_range(row, *list_requirement)) {
        showdialog(no_requirement_title, no_requirement_text);
        return;
    }
    // The requirement is copied because load_requirements replaces the cache that a reference
    // would point into.
    const Requirement r = list_requirement->at(row);
    // The position passed is 1-based, matching the "R - n" numbering of the list. After an update
    // the same index is re-selected; after a delete the list reloads with nothing selected.
    switch (change(r, row + 1)) {
    case Change::Updated: load_requirements(row); break;
    case Change::Deleted: load_requirements(std::nullopt); break;
    case Change::None: break;
    }
}

template <class Requirement, class Row>
void ResourceRequirementsPage<Requirement, Row>::change_row()
{
    const int row = rows->currentRow();
    if (!in_range(row, *list_row)) {
        // On the business page change_row is wired to currentRowChanged, which also fires with -1
        // when the rows are cleared. There no_row_box is false, so no message box is shown.
        if (no_row_box)
            showdialog(QStringLiteral("No requirement resource selected"),
                       QStringLiteral("Select the requirement resource"));
        return;
    }
    // The row is copied because load_rows clears list_row.
    const Row r = list_row->at(row);
    // The row's id, name, text and 1-based position go to the shared change routine with this
    // page's update/delete pair. Any result other than None reloads the rows.
    if (change_resource_requirement(r.id, r.comp_name, r.requirement, row + 1, row_table,
                                    recommendation_box()) != Change::None)
        load_rows();
}

// The member definitions live in this file, so each of the three page types that PerformancePages
// holds is instantiated here explicitly.
template struct ResourceRequirementsPage<Loss_Scenario_Req, Pef_Saf_Resource>;
template struct ResourceRequirementsPage<Stride_Requirement, Pef_Sec_Resource>;
template struct ResourceRequirementsPage<Business, Pef_Bus_Resource>;

// ---------------------------------------------------------------------------
// What each page does differently

namespace {

// Sets the page's eight widget pointers in one call. The business page passes nullptr for the
// filter.
template <class Twin>
void widgets(Twin& twin, QComboBox* controller, QComboBox* filter, QLabel* caption,
             QListWidget* requirements, QListWidget* resources, QLabel* summary, QLabel* count,
             QListWidget* rows)
{
    twin.controller = controller;
    twin.filter = filter;
    twin.caption = caption;
    twin.requirements = requirements;
    twin.resources = resources;
    twin.summary = summary;
    twin.count = count;
    twin.rows = rows;
}

template <class Filter>
std::function<std::optional<int>()> filter_choice(QComboBox* combo,
                                                  const std::vector<Filter>& cache)
{
    // The cache is captured by reference, not copied. The lambda therefore sees the contents that
    // read_filter writes later, and the cache must outlive the page. An empty box gives index -1,
    // which falls outside the cache and yields no filter.
    return [combo, &cache]() -> std::optional<int> {
        const int row = combo->currentIndex();
        if (!in_range(row, cache))
            return std::nullopt;
        return cache.at(row).id;
    };
}

void describe_safety(ResourceRequirementsPage<Loss_Scenario_Req, Pef_Saf_Resource>& page,
                     Ui_MainWindow& ui)
{
    // On the safety page the filter is the UCA type combo box.
    widgets(page, ui.combobox_saf_pef_controller, ui.combobox_saf_pef_uca_type, ui.lbl_saf_pef_req,
            ui.listwidget_saf_pef_requirement, ui.listwidget_saf_pef_resource,
            ui.lbl_saf_pef_res_req, ui.lbl_saf_pef_res_requirement_count,
            ui.listwidget_saf_pef_res_requirement);
    page.list_controller = &list_saf_pef_controller;
    page.list_requirement = &list_saf_pef_requirement;
    page.list_resource = &list_saf_pef_resource;
    page.list_row = &list_saf_pef_res_requirement;
    page.caption_head = QStringLiteral("3° Select the safety requirement (total ");
    page.read_filter = [] {
        // This rewrites the global UCA type cache as a side effect, and the filter_choice lambda
        // built below reads that same cache.
        list_saf_pef_uca = DB_Saf_Pef_Requirement::load_saf_pef_uca_type();
        QStringList texts;
        for (const Saf_Pef_UCA& type : list_saf_pef_uca)
            texts << type.description;
        return texts;
    };
    page.chosen_filter = filter_choice(ui.combobox_saf_pef_uca_type, list_saf_pef_uca);
    // Requirements are read by controller id and UCA type id.
    page.read = DB_Loss_Scenario_Req::select_requirements_by_controller_uca;
    // For example, the first item reads "R - 1, " + name_cause, followed by the cause,
    // requirement, mechanism and performance requirement lines.
    page.item = [](int number, const Loss_Scenario_Req& r) {
        return "R - " + QString::number(number) + ", " + r.name_cause + "\nCause: " + r.cause +
               "\nRequirement: " + r.requirement + "\nMechanism: " + r.mechanism +
               "\nSafety Performance Requirement: " + r.performance_req;
    };
    page.row_name_head = QStringLiteral(", name: ");
    // This is the only summary that queries the database, to turn id_uca into the UCA text.
    page.summary_lines = [](const Loss_Scenario_Req& r) {
        return QStringList{"UCA: " + DB_UCA::select_string_uca_by_id(r.id_uca), "Cause: " + r.cause,
                           "Requirement: " + r.requirement, "Mechanism: " + r.mechanism,
                           "Safety Performance Requirement: " + r.performance_req};
    };
    // With no requirement chosen, only these three placeholder lines appear. The UCA and Cause
    // lines of summary_lines are left out.
    page.summary_none =
        QStringList{QStringLiteral("Requirement: -"), QStringLiteral("Mechanism: -"),
                    QStringLiteral("Safety Performance Requirement: -")};
    page.description_lines = [](const Loss_Scenario_Req& r) {
        return QStringList{"Requirement: " + r.requirement, "Mechanism: " + r.mechanism};
    };
    page.no_requirement_title = QStringLiteral("No requirement selected");
    page.no_requirement_text = QStringLiteral("Select the requirement");
    // change_safety_requirement takes the 1-based position directly, so no adapter lambda is
    // needed.
    page.change = change_safety_requirement;
    page.read_rows = DB_Saf_Pef_Requirement::select_by_requirement;
    page.insert_row = DB_Saf_Pef_Requirement::insert_to_db;
    // This update/delete pair is what change_row hands to change_resource_requirement for this
    // page's rows.
    page.row_table = {DB_Saf_Pef_Requirement::update, DB_Saf_Pef_Requirement::delete_};
    page.no_row_box = true;
}

void describe_security(ResourceRequirementsPage<Stride_Requirement, Pef_Sec_Resource>& page,
                       Ui_MainWindow& ui)
{
    // On the security page the filter is the priority combo box.
    widgets(page, ui.combobox_sec_pef_controller, ui.combobox_sec_pef_priority, ui.lbl_sec_pef_req,
            ui.listwidget_sec_pef_requirement, ui.listwidget_sec_pef_resource,
            ui.lbl_sec_pef_res_req, ui.lbl_sec_pef_res_requirement_count,
            ui.listwidget_sec_pef_res_requirement);
    page.list_controller = &list_sec_pef_controller;
    page.list_requirement = &list_sec_pef_requirement;
    page.list_resource = &list_sec_pef_resource;
    page.list_row = &list_sec_pef_res_requirement;
    page.caption_head = QStringLiteral("3° Select the security requirement (total ");
    page.read_filter = [] {
        list_sec_pef_priority = DB_Sec_Pef_Requirement::load_sec_pef_priority();
        QStringList texts;
        for (const Sec_Pef_UCA& priority : list_sec_pef_priority)
            texts << priority.name;
        return texts;
    };
    page.chosen_filter = filter_choice(ui.combobox_sec_pef_priority, list_sec_pef_priority);
    page.read = DB_Sec_Pef_Requirement::select_by_controller;
    // The requirement text here comes from the justification field. An item reads "R - 1.
    // Requirement: " + justification, followed by the mechanism and performance requirement lines.
    page.item = [](int number, const Stride_Requirement& r) {
        return "R - " + QString::number(number) + ". Requirement: " + r.justification +
               "\nMechanism: " + r.mechanism +
               "\nSecurity Performance Requirement: " + r.performance_req;
    };
    // Security rows read "R - 1, " + res_name, without the "name:" word that the other two pages
    // use.
    page.row_name_head = QStringLiteral(", ");
    page.summary_lines = [](const Stride_Requirement& r) {
        return QStringList{"Requirement: " + r.justification, "Mechanism: " + r.mechanism,
                           "Security Performance Requirement: " + r.performance_req};
    };
    page.summary_none =
        QStringList{QStringLiteral("Requirement: -"), QStringLiteral("Mechanism: -"),
                    QStringLiteral("Security Performance Requirement: -")};
    page.description_lines = [](const Stride_Requirement& r) {
        return QStringList{"Requirement: " + r.justification, "Mechanism: " + r.mechanism};
    };
    page.no_requirement_title = QStringLiteral("No requirement selected");
    page.no_requirement_text = QStringLiteral("Select the requirement");
    // change_security_requirement takes no position, so the lambda drops it.
    page.change = [](const Stride_Requirement& r, int) { return change_security_requirement(r); };
    page.read_rows = DB_Sec_Pef_Requirement::select_by_requirement;
    page.insert_row = DB_Sec_Pef_Requirement::insert_to_db;
    page.row_table = {DB_Sec_Pef_Requirement::update, DB_Sec_Pef_Requirement::delete_};
    page.no_row_box = true;
}

void describe_business(ResourceRequirementsPage<Business, Pef_Bus_Resource>& page,
                       Ui_MainWindow& ui)
{
    // There is no filter on the business page, so refill_filter is never called for it.
    widgets(page, ui.combobox_bus_pef_controller, nullptr, ui.lbl_bus_pef_req,
            ui.listwidget_bus_pef_requirement, ui.listwidget_bus_pef_resource,
            ui.lbl_bus_pef_res_req, ui.lbl_bus_pef_res_requirement_count,
            ui.listwidget_bus_pef_res_requirement);
    page.list_controller = &list_bus_pef_controller;
    page.list_requirement = &list_bus_pef_requirement;
    page.list_resource = &list_bus_pef_resource;
    page.list_row = &list_bus_pef_res_requirement;
    page.caption_head = QStringLiteral("2° Select the business requirement (total ");
    page.read_filter = [] { return QStringList(); };
    // Always giving 0 means load_requirements is never stopped for want of a filter value.
    page.chosen_filter = []() -> std::optional<int> { return 0; };
    // The filter id is ignored; the read goes by controller and id_project.
    page.read = [](int id_controller, int) {
        return DB_Bus_Requirement::load_business_requirement(id_controller, id_project);
    };
    // Business items begin "R- " without the space the other pages use. For example: "R- 1.
    // Requirement: …".
    page.item = [](int number, const Business& r) {
        return "R- " + QString::number(number) + ". Requirement: " + r.requirement +
               "\nBusiness Performance Requirement: " + r.performance_req;
    };
    page.row_name_head = QStringLiteral(", name: ");
    page.summary_lines = [](const Business& r) {
        return QStringList{"Requirement: " + r.requirement,
                           "Business Performance Requirement: " + r.performance_req};
    };
    // A single placeholder line, since the business summary has no mechanism line.
    page.summary_none = QStringList{QStringLiteral("Requirement: -")};
    page.description_lines = [](const Business& r) {
        return QStringList{"Requirement: " + r.requirement};
    };
    page.no_requirement_title = QStringLiteral("Attention");
    page.no_requirement_text = QStringLiteral("Before continue you must select a requirement.");
    page.change = change_business_requirement;
    page.read_rows = DB_Bus_Pef_Requirement::select_by_requirement;
    page.insert_row = DB_Bus_Pef_Requirement::insert_to_db;
    page.row_table = {DB_Bus_Pef_Requirement::update, DB_Bus_Pef_Requirement::delete_};
    // This is the one page that zeroes the count before reading rows. no_row_box stays false here.
    page.rows_clear_count = true;
}

}  // namespace

// Reads the widget pointers from ui, so the form must already be built. Nothing is loaded here;
// the load_* handlers fill the pages.
PerformancePages::PerformancePages(Ui_MainWindow& ui)
{
    describe_safety(safety, ui);
    describe_security(security, ui);
    describe_business(business, ui);
}

// ---------------------------------------------------------------------------
// "Safety Performance"

void MainWindow::load_controller_saf_pef_controller()
{
    // Order matters here. The controllers refill with signals blocked, then the filter refills,
    // again blocked, and only the last step lists the requirements, so they load once.
    performance_pages->safety.refill_controllers();
    performance_pages->safety.load_summary();
    load_controller_saf_pef_uca();
}
void MainWindow::load_controller_saf_pef_uca()
{
    performance_pages->safety.refill_filter();
    performance_pages->safety.load_summary();
    load_saf_pef_requirements();
}
void MainWindow::load_saf_pef_requirements(std::optional<int> row)
{
    // A row is given only by callers that want a requirement re-selected; the combo boxes give
    // none.
    performance_pages->safety.load_requirements(row);
}
void MainWindow::load_saf_pef_resource()
{
    // The resource list is independent of the controller and filter, so it is refilled on its own.
    performance_pages->safety.refill_resources();
}
void MainWindow::load_req_saf_pef()
{
    performance_pages->safety.load_summary();
}
void MainWindow::load_saf_pef_res_requirement()
{
    // Called when the chosen requirement changes. It lists that requirement's resource rows and
    // then the summary.
    performance_pages->safety.load_rows();
}
void MainWindow::add_saf_pef_res_requirement()
{
    performance_pages->safety.add_row();
}
void MainWindow::change_saf_pef_res_requirement()
{
    performance_pages->safety.change_requirement();
}
// Despite the "load" in its name, this opens the change routine for the clicked resource
// requirement.
void MainWindow::load_req_saf_pef_resource()
{
    performance_pages->safety.change_row();
}

// ---------------------------------------------------------------------------
// "Security Performance"

void MainWindow::load_controller_sec_pef_controller()
{
    // Same order as the safety page: controllers, then priorities, then requirements.
    performance_pages->security.refill_controllers();
    performance_pages->security.load_summary();
    load_controller_sec_pef_priority();
}
void MainWindow::load_controller_sec_pef_priority()
{
    performance_pages->security.refill_filter();
    performance_pages->security.load_summary();
    load_sec_pef_requirements();
}
void MainWindow::load_sec_pef_requirements(std::optional<int> row)
{
    performance_pages->security.load_requirements(row);
}
void MainWindow::load_sec_pef_resource()
{
    performance_pages->security.refill_resources();
}
void MainWindow::load_req_sec_pef()
{
    performance_pages->security.load_summary();
}
void MainWindow::load_sec_pef_res_requirement()
{
    performance_pages->security.load_rows();
}
void MainWindow::add_sec_pef_res_requirement()
{
    performance_pages->security.add_row();
}
void MainWindow::change_sec_pef_res_requirement()
{
    performance_pages->security.change_requirement();
}
void MainWindow::load_req_sec_pef_resource()
{
    performance_pages->security.change_row();
}

// ---------------------------------------------------------------------------
// "Business Performance"

void MainWindow::load_controller_business_pef()
{
    // The business page has no filter step, so it goes straight from the controllers to the
    // requirement list.
    performance_pages->business.refill_controllers();
    load_bus_pef_requirement();
}
void MainWindow::load_bus_pef_requirement(std::optional<int> row)
{
    performance_pages->business.load_requirements(row);
}
void MainWindow::load_bus_pef_resource()
{
    performance_pages->business.refill_resources();
}
void MainWindow::load_req_bus_pef()
{
    performance_pages->business.load_summary();
}
void MainWindow::load_bus_pef_res_requirement()
{
    performance_pages->business.load_rows();
}
void MainWindow::add_bus_pef_res_requirement()
{
    performance_pages->business.add_row();
}
void MainWindow::change_bus_pef_requirement()
{
    performance_pages->business.change_requirement();
}
void MainWindow::load_req_bus_pef_resource()
{
    performance_pages->business.change_row();
}

// ---------------------------------------------------------------------------
// Wiring

// The requirement-list loaders take an optional row to re-select; their
// combo boxes pass none, so a change is a plain reload.
void MainWindow::connect_safety_performance_page()
{
    WIRE(ui->combobox_saf_pef_controller, index_changed, load_saf_pef_requirements);
    Wheel::suppress(ui->combobox_saf_pef_controller);
    WIRE(ui->combobox_saf_pef_uca_type, index_changed, load_saf_pef_requirements);
    Wheel::suppress(ui->combobox_saf_pef_uca_type);
    // Choosing a requirement lists its resource rows.
    WIRE(ui->listwidget_saf_pef_requirement, &QListWidget::currentRowChanged,
         load_saf_pef_res_requirement);
    Wheel::suppress(ui->listwidget_saf_pef_requirement);
    // Choosing a resource changes only the summary; the rows depend on the requirement alone.
    WIRE(ui->listwidget_saf_pef_resource, &QListWidget::currentRowChanged, load_req_saf_pef);
    Wheel::suppress(ui->listwidget_saf_pef_resource);
    WIRE(ui->button_saf_pef_add, &QPushButton::clicked, add_saf_pef_res_requirement);
    WIRE(ui->button_saf_pef_change, &QPushButton::clicked, change_saf_pef_res_requirement);
    // On the safety and security pages a click opens the row's change, even on the row already
    // current.
    WIRE(ui->listwidget_saf_pef_res_requirement, &QListWidget::itemClicked,
         load_req_saf_pef_resource);
    Wheel::suppress(ui->listwidget_saf_pef_res_requirement);
}

void MainWindow::connect_security_performance_page()
{
    WIRE(ui->combobox_sec_pef_controller, index_changed, load_sec_pef_requirements);
    Wheel::suppress(ui->combobox_sec_pef_controller);
    WIRE(ui->combobox_sec_pef_priority, index_changed, load_sec_pef_requirements);
    Wheel::suppress(ui->combobox_sec_pef_priority);
    WIRE(ui->listwidget_sec_pef_requirement, &QListWidget::currentRowChanged,
         load_sec_pef_res_requirement);
    Wheel::suppress(ui->listwidget_sec_pef_requirement);
    WIRE(ui->listwidget_sec_pef_resource, &QListWidget::currentRowChanged, load_req_sec_pef);
    Wheel::suppress(ui->listwidget_sec_pef_resource);
    WIRE(ui->button_sec_pef_add, &QPushButton::clicked, add_sec_pef_res_requirement);
    WIRE(ui->button_sec_pef_change, &QPushButton::clicked, change_sec_pef_res_requirement);
    WIRE(ui->listwidget_sec_pef_res_requirement, &QListWidget::itemClicked,
         load_req_sec_pef_resource);
    Wheel::suppress(ui->listwidget_sec_pef_res_requirement);
}

void MainWindow::connect_business_performance_page()
{
    WIRE(ui->combobox_bus_pef_controller, index_changed, load_bus_pef_requirement);
    Wheel::suppress(ui->combobox_bus_pef_controller);
    WIRE(ui->listwidget_bus_pef_requirement, &QListWidget::currentRowChanged,
         load_bus_pef_res_requirement);
    Wheel::suppress(ui->listwidget_bus_pef_requirement);
    WIRE(ui->listwidget_bus_pef_resource, &QListWidget::currentRowChanged, load_req_bus_pef);
    Wheel::suppress(ui->listwidget_bus_pef_resource);
    WIRE(ui->button_bus_pef_add, &QPushButton::clicked, add_bus_pef_res_requirement);
    WIRE(ui->button_bus_pef_change, &QPushButton::clicked, change_bus_pef_requirement);
    // The business page reacts to currentRowChanged instead of itemClicked. Clicking the current
    // row again does nothing, and the -1 emitted when the rows are cleared reaches change_row,
    // which then returns quietly.
    WIRE(ui->listwidget_bus_pef_res_requirement, &QListWidget::currentRowChanged,
         load_req_bus_pef_resource);
    Wheel::suppress(ui->listwidget_bus_pef_res_requirement);
}
