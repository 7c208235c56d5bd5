// Handlers and loaders of "Control Structure", groups 12° and 13°: one
// controller's details and the warning check.
// The shell wires and dispatches to them already; each body is written with
// the page, and until then does nothing.
#include "pages/controller_details.h"

#include "app.h"

// Like the other page objects, the constructor keeps neither the form nor any state.
ControllerDetailsPage::ControllerDetailsPage(Ui_MainWindow&)
{
}

// With no parameters it can serve as a slot for a selection signal of any signature, since Qt
// drops the extra arguments.
void MainWindow::selection_change_controller_connection()
{
}
// Responsibilities, control actions, controller variables and variable values each get new or add,
// update, delete and cancel handlers plus a list click, in that group order.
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
// The remaining methods clear, disable or load parts of the page rather than answer a click.
void MainWindow::disable_controller_actions_variables()
{
}
void MainWindow::load_second_responsibility_ssc()
{
}
void MainWindow::clean_control_action()
{
}
void MainWindow::clean_variables_values()
{
}
void MainWindow::load_responsibilities()
{
}
void MainWindow::clear_new_responsibility()
{
}
void MainWindow::load_controller_actions_connections()
{
}
void MainWindow::load_controller_variable_connections()
{
}
