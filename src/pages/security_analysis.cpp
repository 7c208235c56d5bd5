// Handlers and loaders of the "DFD Elements" and "STRIDE" pages.
// The shell wires and dispatches to them already; each body is written
// with its page, and until then does nothing.
#include "app.h"

// "DFD Elements" and "STRIDE"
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
void MainWindow::load_controller_stride()
{
}
void MainWindow::selection_change_controller_stride()
{
}
void MainWindow::selection_change_link_stride_board()
{
}
void MainWindow::selection_change_stride_analysis()
{
}
void MainWindow::on_listwidget_stride_threats_clicked()
{
}
void MainWindow::add_stride_requirement()
{
}
void MainWindow::on_listwidget_stride_requirements_clicked()
{
}
