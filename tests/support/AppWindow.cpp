/*
 * Sets up and tears down a main-window test harness. It stores the given projects, routes printed
 * lines into `out`, resets run-time state, then shows the window and loads the projects. Teardown
 * drops the window before unhooking the sink, so lines printed while the window is destroyed are
 * still captured.
 */
#include "support/AppWindow.h"

#include "Database/safety/DB_Projects.h"
#include "Base/Stdout.h"

AppWindow::AppWindow(const QStringList& projects)
{
    for (const QString& name : projects)
        DB_Projects::insert_to_projects(
            Project(0, name, "about " + name, "01/01/2024 10:00:00", std::nullopt));
    Stdout::set_sink([this](const QString& line) { out << line; });
    init_run_time_state();
    window = std::make_unique<MainWindow>();
    window->show();
    window->active_tab();
    window->load_projects();
}

AppWindow::~AppWindow()
{
    window.reset();
    Stdout::set_sink({});
}

int AppWindow::project_id(const QString& name)
{
    for (const Project& p : DB_Projects::select_all_projects())
        if (p.name == name)
            return p.id;
    return -1;
}
