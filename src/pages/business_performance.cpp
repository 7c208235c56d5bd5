// Handlers and loaders of the "Business", performance and conflict pages.
// The shell wires and dispatches to them already; each body is written
// with its page, and until then does nothing.
#include "app.h"

// "Business", performance and conflict pages
void MainWindow::load_controller_business()
{
}
// While these loaders are empty, the page's combo boxes and lists stay exactly as the form built
// them.
void MainWindow::load_business_requirements()
{
}
void MainWindow::on_button_bus_add_clicked()
{
}
void MainWindow::on_listwidget_bus_requirements_clicked()
{
}
void MainWindow::load_controller_saf_pef_controller()
{
}
void MainWindow::load_controller_saf_pef_uca()
{
}
// The optional int is unnamed and never read, so passing a value or none gives the same result.
void MainWindow::load_saf_pef_requirements(std::optional<int>)
{
}
void MainWindow::load_saf_pef_resource()
{
}
void MainWindow::load_req_saf_pef()
{
}
void MainWindow::load_saf_pef_res_requirement()
{
}
void MainWindow::add_saf_pef_res_requirement()
{
}
void MainWindow::change_saf_pef_res_requirement()
{
}
void MainWindow::load_req_saf_pef_resource()
{
}
void MainWindow::load_controller_sec_pef_controller()
{
}
void MainWindow::load_controller_sec_pef_priority()
{
}
// The optional argument is ignored here too.
void MainWindow::load_sec_pef_requirements(std::optional<int>)
{
}
void MainWindow::load_sec_pef_resource()
{
}
void MainWindow::load_req_sec_pef()
{
}
void MainWindow::load_sec_pef_res_requirement()
{
}
void MainWindow::add_sec_pef_res_requirement()
{
}
void MainWindow::change_sec_pef_res_requirement()
{
}
void MainWindow::load_req_sec_pef_resource()
{
}
void MainWindow::load_controller_business_pef()
{
}
// The optional argument is ignored here as well.
void MainWindow::load_bus_pef_requirement(std::optional<int>)
{
}
void MainWindow::load_bus_pef_resource()
{
}
void MainWindow::load_req_bus_pef()
{
}
void MainWindow::load_bus_pef_res_requirement()
{
}
void MainWindow::add_bus_pef_res_requirement()
{
}
void MainWindow::change_bus_pef_requirement()
{
}
void MainWindow::load_req_bus_pef_resource()
{
}
void MainWindow::load_controller_conflict_pef()
{
}
void MainWindow::load_resource_conflict_pef()
{
}
void MainWindow::load_conflict_requirement()
{
}
void MainWindow::load_conflict_requirement_controller()
{
}
// Toggling a detail check box leaves every list as it is while this body is empty.
void MainWindow::checkbox_state_changed()
{
}
// None of the six change handlers from here on reads a selected row or opens a box; a click has no
// visible effect.
void MainWindow::on_button_change_saf_req()
{
}
void MainWindow::on_button_change_sec_req()
{
}
void MainWindow::on_button_change_bus_req()
{
}
void MainWindow::on_button_change_saf_res()
{
}
void MainWindow::on_button_change_sec_res()
{
}
void MainWindow::on_button_change_bus_res()
{
}
// Creating or changing a resource requirement writes nothing to the database here.
void MainWindow::on_button_conflict_res_create()
{
}
void MainWindow::on_button_conflict_res_change()
{
}
// No report is generated and no file dialog opens.
void MainWindow::on_button_conflict_res_print_report()
{
}
