// Handlers and loaders of "Graphical Control Structure".
// The shell wires and dispatches to them already; each body is written with
// the page, and until then does nothing.
#include "pages/pictures.h"

#include "app.h"

PicturesPage::PicturesPage(Ui_MainWindow&)
{
}

void MainWindow::on_button_select_file_one_clicked()
{
}
void MainWindow::on_button_select_file_two_clicked()
{
}
void MainWindow::on_button_select_file_three_clicked()
{
}
void MainWindow::on_button_delete_file_one_clicked()
{
}
void MainWindow::on_button_delete_file_two_clicked()
{
}
void MainWindow::on_button_delete_file_three_clicked()
{
}
void MainWindow::load_control_structure_image()
{
}
