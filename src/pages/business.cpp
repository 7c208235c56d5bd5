// Handlers and loaders of "Business".
// The shell wires and dispatches to them already; each body is written with
// the page, and until then does nothing.
#include "pages/business.h"

#include "app.h"

BusinessPage::BusinessPage(Ui_MainWindow&)
{
}

void MainWindow::load_controller_business()
{
}
void MainWindow::load_business_requirements()
{
}
void MainWindow::on_button_bus_add_clicked()
{
}
void MainWindow::on_listwidget_bus_requirements_clicked()
{
}
