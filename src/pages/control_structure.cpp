// Handlers and loaders of "Control Structure", groups 1° to 11°: components,
// connection panels, controlled process.
// The shell wires and dispatches to them already; each body is written with
// the page, and until then does nothing.
#include "pages/control_structure.h"

#include "app.h"

// Ignores the form it is given and keeps no member, so making, copying or dropping it affects no
// widget.
ControlStructurePage::ControlStructurePage(Ui_MainWindow&)
{
}

// The controller handlers set the pattern of each component kind: add, update, delete and cancel,
// a list click, then add, list click and delete on its connection panel; actuators, sensors and
// external systems repeat it below.
void MainWindow::on_button_add_controller_clicked()
{
}
void MainWindow::on_button_update_controller_clicked()
{
}
void MainWindow::on_button_delete_controller_clicked()
{
}
void MainWindow::on_button_cancel_controller_clicked()
{
}
// Having no parameters, it can be connected to a list widget's clicked signal, which carries a
// QModelIndex, since Qt lets a slot take fewer arguments than the signal.
void MainWindow::on_listwidget_controllers_clicked()
{
}
// Connections are added, picked and deleted but have no update or cancel step.
void MainWindow::on_button_add_controller_connection_clicked()
{
}
void MainWindow::on_listwidget_controller_connection_clicked()
{
}
void MainWindow::on_button_delete_controller_connection_clicked()
{
}
void MainWindow::on_button_add_actuator_clicked()
{
}
void MainWindow::on_button_update_actuator_clicked()
{
}
void MainWindow::on_button_delete_actuator_clicked()
{
}
void MainWindow::on_button_cancel_actuator_clicked()
{
}
void MainWindow::on_listwidget_actuators_clicked()
{
}
void MainWindow::on_button_add_actuator_connection_clicked()
{
}
void MainWindow::on_listwidget_actuator_connection_clicked()
{
}
void MainWindow::on_button_delete_actuator_connection_clicked()
{
}
void MainWindow::on_button_add_sensor_clicked()
{
}
void MainWindow::on_button_update_sensor_clicked()
{
}
void MainWindow::on_button_delete_sensor_clicked()
{
}
void MainWindow::on_button_cancel_sensor_clicked()
{
}
void MainWindow::on_listwidget_sensors_clicked()
{
}
void MainWindow::on_button_add_sensor_connection_clicked()
{
}
void MainWindow::on_listwidget_sensor_connection_clicked()
{
}
void MainWindow::on_button_delete_sensor_connection_clicked()
{
}
void MainWindow::on_button_add_exts_clicked()
{
}
void MainWindow::on_button_update_exts_clicked()
{
}
void MainWindow::on_button_delete_exts_clicked()
{
}
void MainWindow::on_button_cancel_exts_clicked()
{
}
void MainWindow::on_listwidget_exts_clicked()
{
}
void MainWindow::on_button_add_exts_connection_clicked()
{
}
void MainWindow::on_listwidget_exts_connection_clicked()
{
}
void MainWindow::on_button_delete_exts_connection_clicked()
{
}
// The controlled process swaps add and update for save and edit and has no list click of its own;
// its disturbance, input and output panels then each get a list click, followed by add, update,
// delete and cancel.
void MainWindow::on_button_save_controlled_process_clicked()
{
}
void MainWindow::on_button_edit_controlled_process_clicked()
{
}
void MainWindow::on_button_delete_controlled_process_clicked()
{
}
void MainWindow::on_button_cancel_controlled_process_clicked()
{
}
void MainWindow::on_button_add_controlled_process_connection_clicked()
{
}
void MainWindow::on_listwidget_controlled_process_connection_clicked()
{
}
void MainWindow::on_button_delete_controlled_process_connection_clicked()
{
}
void MainWindow::on_listwidget_controlled_process_envd_clicked()
{
}
void MainWindow::on_button_add_controlled_process_envd_clicked()
{
}
void MainWindow::on_button_update_controlled_process_envd_clicked()
{
}
void MainWindow::on_button_delete_controlled_process_envd_clicked()
{
}
void MainWindow::on_button_cancel_controlled_process_envd_clicked()
{
}
void MainWindow::on_listwidget_controlled_process_input_clicked()
{
}
void MainWindow::on_button_add_controlled_process_input_clicked()
{
}
void MainWindow::on_button_update_controlled_process_input_clicked()
{
}
void MainWindow::on_button_delete_controlled_process_input_clicked()
{
}
void MainWindow::on_button_cancel_controlled_process_input_clicked()
{
}
void MainWindow::on_listwidget_controlled_process_output_clicked()
{
}
void MainWindow::on_button_add_controlled_process_output_clicked()
{
}
void MainWindow::on_button_update_controlled_process_output_clicked()
{
}
void MainWindow::on_button_delete_controlled_process_output_clicked()
{
}
void MainWindow::on_button_cancel_controlled_process_output_clicked()
{
}
// One disable helper per component kind, the controlled process included, five in all.
void MainWindow::disable_controller_connections()
{
}
void MainWindow::disable_exts_connections()
{
}
void MainWindow::disable_actuator_connections()
{
}
void MainWindow::disable_sensor_connections()
{
}
void MainWindow::disable_controlled_process_connections()
{
}
// One component loader per kind, five in all, is followed by one connection loader per kind in a
// different order: controller, actuator, sensor, external systems, controlled process.
void MainWindow::load_component_controller()
{
}
void MainWindow::load_component_exts()
{
}
void MainWindow::load_component_actuator()
{
}
void MainWindow::load_component_sensor()
{
}
void MainWindow::load_component_controlled_proccess()
{
}
void MainWindow::load_controller_connections()
{
}
void MainWindow::load_actuator_connections()
{
}
void MainWindow::load_sensor_connections()
{
}
void MainWindow::load_exts_connections()
{
}
void MainWindow::load_controlled_process_connections()
{
}
