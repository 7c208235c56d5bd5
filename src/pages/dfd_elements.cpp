// Handlers and loaders of "DFD Elements".
// The shell wires and dispatches to them already; each body is written with
// the page, and until then does nothing.
#include "pages/dfd_elements.h"

#include "app.h"

DfdPage::DfdPage(Ui_MainWindow&)
{
}

void MainWindow::load_dfd_initialize()
{
}
void MainWindow::load_dfd_link_initialize()
{
}
void MainWindow::load_dfd_links()
{
}
void MainWindow::selection_change_dfd_elements()
{
}
void MainWindow::on_button_update_element_dfd_category()
{
}
void MainWindow::selection_change_dfd_links()
{
}
void MainWindow::on_button_update_dfd_bound_trust()
{
}
void MainWindow::on_button_hidden_links_clicked()
{
}
void MainWindow::on_button_dfd_link_info_clicked()
{
}
