// Handlers and loaders of "Business": the business requirements of the
// analysed controller chosen in the combo box, created through their dialog
// and updated or deleted from the change box.
#include "pages/business_performance/business.h"

#include "Database/DB.h"
#include "Database/business/DB_Bus_Requirement.h"
#include "Database/safety/DB_Components.h"
#include "Gui/Cache_Rows.h"
#include "Gui/Modal.h"
#include "Gui/Wheel.h"
#include "Gui/Wire.h"
#include "app.h"
#include "app_state.h"
#include "pages/business_performance/business_dialog.h"
#include "pages/requirement_changes.h"
#include "ui_mainwindow.h"

#include <QSignalBlocker>

using namespace RequirementChanges;

// Takes the form but keeps nothing; the page works on list_business_controller and
// list_business_requirement.
BusinessPage::BusinessPage(Ui_MainWindow&)
{
}

namespace {

// Gives three lines per entry. For example, number 2 gives "R - 2", then the requirement, then its
// business performance requirement, each on its own line.
QString business_item(int number, const Business& r)
{
    return "R - " + QString::number(number) + "\nRequirement: " + r.requirement +
           "\nBusiness Performance Requirement: " + r.performance_req;
}

}  // namespace

// Refreshes the controller cache and fills the combo box from it, then lists the requirements of
// whichever controller the refilled box shows.
void MainWindow::load_controller_business()
{
    DB::Scope scope;
    list_business_controller = DB_Components::select_controller_not_external_not_human(id_project);
    {
        // Quietly: the fill would list the requirements once more.
        const QSignalBlocker quiet(ui->combobox_bus_controller);
        ui->combobox_bus_controller->clear();
        for (const Component& controller : list_business_controller)
            ui->combobox_bus_controller->addItem(controller.name);
    }
    // Called directly because the blocked fill raised no index signal. After the fill the box
    // shows its first controller; with no controllers the index is -1 and the list is emptied.
    load_business_requirements();
}

void MainWindow::load_business_requirements()
{
    ui->listwidget_bus_requirements->clear();
    const int row = ui->combobox_bus_controller->currentIndex();
    // A row with no cached controller, such as -1 from an empty box, leaves nothing to list.
    if (!in_range(row, list_business_controller)) {
        // The cache is emptied too, so a later click cannot reach requirements of a controller
        // that is no longer shown.
        list_business_requirement.clear();
        ui->lbl_pef_recommendation_count->setText(QStringLiteral("0"));
        return;
    }
    {
        DB::Scope scope;
        list_business_requirement = DB_Bus_Requirement::load_business_requirement(
            list_business_controller.at(row).id, id_project);
    }
    ui->lbl_pef_recommendation_count->setText(QString::number(list_business_requirement.size()));
    // Numbers start at 1 and follow cache order, so widget row i shows "R - i+1". That is the same
    // number passed as row + 1 when the requirement is changed.
    int number = 0;
    for (const Business& r : list_business_requirement)
        ui->listwidget_bus_requirements->addItem(business_item(++number, r));
}

// Adds a requirement for the chosen controller. The dialog opens empty; only on Ok is a row
// inserted and committed, after which the list is rebuilt from the database.
void MainWindow::on_button_bus_add_clicked()
{
    const int row = ui->combobox_bus_controller->currentIndex();
    if (!in_range(row, list_business_controller)) {
        showdialog(QStringLiteral("No controller selected"),
                   QStringLiteral("Select the controller"));
        return;
    }
    // Copied rather than referenced, so it does not depend on the cache while the modal dialog
    // runs.
    const Component controller = list_business_controller.at(row);
    Performance_Saf_Sec_Bus dialog(controller.name, QString(""), QString(""));
    if (Modal::exec(dialog) != QDialog::Accepted)
        return;
    std::optional<int> id;
    {
        DB::Scope scope;
        // The second text is always written empty, because the dialog has no field for it.
        id = DB_Bus_Requirement::insert_to_db(dialog.requirement_text(), QString(""), controller.id,
                                              id_project, dialog.pef_req_text());
        scope.commit();
    }
    report_unsaved(id);
    load_business_requirements();
}

void MainWindow::on_listwidget_bus_requirements_clicked()
{
    const int row = ui->listwidget_bus_requirements->currentRow();
    if (!in_range(row, list_business_requirement)) {
        showdialog(QStringLiteral("Attention"),
                   QStringLiteral("Before continue you must select a requirement."));
        return;
    }
    // The list is rebuilt only when the change box returns anything but Change::None.
    if (change_business_requirement(list_business_requirement.at(row), row + 1) != Change::None)
        load_business_requirements();
}

// ---------------------------------------------------------------------------
// Wiring

void MainWindow::connect_business_add()
{
    WIRE(ui->button_bus_add, &QPushButton::clicked, on_button_bus_add_clicked);
}

void MainWindow::connect_business_page()
{
    // Each pick of another controller relists its requirements; the programmatic fill in
    // load_controller_business raises no such signal because it is blocked.
    WIRE(ui->combobox_bus_controller, index_changed, load_business_requirements);
    Wheel::suppress(ui->combobox_bus_controller);
    WIRE(ui->listwidget_bus_requirements, &QListWidget::itemClicked,
         on_listwidget_bus_requirements_clicked);
    Wheel::suppress(ui->listwidget_bus_requirements);
}
