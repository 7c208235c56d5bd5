// Handlers and loaders of "Unsafe Control Actions".
// The shell wires and dispatches to them already; each body is written with
// the page, and until then does nothing. The step reset is complete: it only
// empties the caches of the run-time state.
#include "pages/unsafe_control_actions.h"

#include "app.h"

UcaPage::UcaPage(Ui_MainWindow&)
{
}

// The caches of a step are emptied on every entry to its page, before the
// page refills them, so nothing of an earlier visit or project shows through.
void clear_var_step_three()
{
    list_three_controller.clear();
    list_three_control_action.clear();
    list_third_var_comp.clear();
    list_third_uca.clear();
    list_third_uca_cell.clear();
    list_third_uca_safe.clear();
    list_third_context.clear();
    list_third_uca_type.clear();
    list_third_uca_type_description.clear();
    list_third_hazard.clear();
    list_third_uca_warning.clear();
    listwidget_third_hazard = nullptr;
}

void MainWindow::selection_change_controller_third(int)
{
}
void MainWindow::selection_change_control_action_third(int)
{
}
void MainWindow::load_combobox_third_controller()
{
}
void MainWindow::load_combobox_third_control_action()
{
}
void MainWindow::load_variables_dynamically()
{
}
void MainWindow::load_uca_third()
{
}
void MainWindow::on_button_button_third_save_uca_clicked()
{
}
void MainWindow::on_button_button_third_delete_uca_rule_clicked()
{
}
void MainWindow::on_button_button_third_delete_uca_cell_clicked()
{
}
void MainWindow::on_button_button_third_delete_uca_safe_clicked()
{
}
void MainWindow::cell_was_clicked(int, int)
{
}
void MainWindow::on_listwidget_uca_rule_clicked()
{
}
void MainWindow::on_listwidget_uca_cell_clicked()
{
}
void MainWindow::on_listwidget_uca_safe_clicked()
{
}
void MainWindow::on_button_third_update_description_uca_rule()
{
}
void MainWindow::on_button_third_update_description_uca_cell()
{
}
void MainWindow::on_button_third_update_description_uca_safe()
{
}
