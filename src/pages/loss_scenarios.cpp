// Handlers and loaders of "Loss Scenarios".
// The shell wires and dispatches to them already; each body is written with
// the page, and until then does nothing. The step reset is complete: it only
// empties the caches of the run-time state.
#include "pages/loss_scenarios.h"

#include "app.h"

LossScenariosPage::LossScenariosPage(Ui_MainWindow&)
{
}

// The caches of the step are emptied on every entry to its page, before the
// page refills them, so nothing of an earlier visit or project shows through.
void clear_var_step_four()
{
    list_four_controller.clear();
    list_four_control_action.clear();
    list_four_uca.clear();
    list_four_loss_causal.clear();
    list_four_requirements.clear();
}

void MainWindow::load_combobox_fourth_controller()
{
}
void MainWindow::load_combobox_fourth_control_action()
{
}
void MainWindow::load_fourth_loss_img()
{
}
void MainWindow::load_uca_fourth()
{
}
void MainWindow::load_loss_scenarios_requirements()
{
}
void MainWindow::selection_change_controller_fourth(int)
{
}
void MainWindow::selection_change_control_action_fourth(int)
{
}
void MainWindow::selection_change_uca_fourth(int)
{
}
void MainWindow::selection_change_causal_factor_fourth()
{
}
void MainWindow::selection_change_requirement_fourth()
{
}
void MainWindow::on_button_fourth_add_causal_factor_clicked()
{
}
void MainWindow::on_button_fourth_create_causal_factor_clicked()
{
}
