// Handlers and loaders of "Conflict and reinforcement identification".
// The shell wires and dispatches to them already; each body is written with
// the page, and until then does nothing.
#include "pages/conflict.h"

#include "app.h"

ConflictPage::ConflictPage(Ui_MainWindow&)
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
void MainWindow::checkbox_state_changed()
{
}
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
void MainWindow::on_button_conflict_res_create()
{
}
void MainWindow::on_button_conflict_res_change()
{
}
void MainWindow::on_button_conflict_res_print_report()
{
}
