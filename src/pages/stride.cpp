// Handlers and loaders of "STRIDE".
// The shell wires and dispatches to them already; each body is written with
// the page, and until then does nothing.
#include "pages/stride.h"

#include "app.h"

StridePage::StridePage(Ui_MainWindow&)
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
