// Handlers and loaders of the on-screen and PDF reports.
// The shell wires and dispatches to them already; each body is written
// with its page, and until then does nothing.
#include "app.h"

// Reports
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
