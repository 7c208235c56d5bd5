// Handlers and loaders of the on-screen and PDF reports.
// The shell wires and dispatches to them already; each body is written with
// the page, and until then does nothing.
#include "reports/reports.h"

#include "app.h"

ReportsPage::ReportsPage(Ui_MainWindow&)
{
}

void MainWindow::load_stpa_report()
{
}
void MainWindow::on_button_fifith_stpa_report_clicked()
{
}
void MainWindow::load_stride_report()
{
}
void MainWindow::on_button_stride_report_clicked()
{
}
