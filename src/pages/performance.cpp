// Handlers and loaders of the three performance pages.
// The shell wires and dispatches to them already; each body is written with
// the page, and until then does nothing.
#include "pages/performance.h"

#include "app.h"

// The form is neither read nor kept, so making the pages changes no widget and leaves the struct
// without state.
PerformancePages::PerformancePages(Ui_MainWindow&)
{
}

// The loaders come in three parallel groups, safety, security and business, each with controller,
// requirement and resource steps. The business group has one controller loader where the other two
// have two.
void MainWindow::load_controller_saf_pef_controller()
{
}
void MainWindow::load_controller_saf_pef_uca()
{
}
void MainWindow::load_saf_pef_requirements(std::optional<int>)
{
}
void MainWindow::load_saf_pef_resource()
{
}
void MainWindow::load_req_saf_pef()
{
}
void MainWindow::load_saf_pef_res_requirement()
{
}
void MainWindow::add_saf_pef_res_requirement()
{
}
void MainWindow::change_saf_pef_res_requirement()
{
}
void MainWindow::load_req_saf_pef_resource()
{
}
void MainWindow::load_controller_sec_pef_controller()
{
}
void MainWindow::load_controller_sec_pef_priority()
{
}
void MainWindow::load_sec_pef_requirements(std::optional<int>)
{
}
void MainWindow::load_sec_pef_resource()
{
}
void MainWindow::load_req_sec_pef()
{
}
void MainWindow::load_sec_pef_res_requirement()
{
}
void MainWindow::add_sec_pef_res_requirement()
{
}
void MainWindow::change_sec_pef_res_requirement()
{
}
void MainWindow::load_req_sec_pef_resource()
{
}
void MainWindow::load_controller_business_pef()
{
}
void MainWindow::load_bus_pef_requirement(std::optional<int>)
{
}
void MainWindow::load_bus_pef_resource()
{
}
void MainWindow::load_req_bus_pef()
{
}
void MainWindow::load_bus_pef_res_requirement()
{
}
void MainWindow::add_bus_pef_res_requirement()
{
}
void MainWindow::change_bus_pef_requirement()
{
}
void MainWindow::load_req_bus_pef_resource()
{
}
