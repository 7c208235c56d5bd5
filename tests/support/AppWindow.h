#pragma once

#include "app.h"
#include "support/ModalScript.h"
#include "support/Workdir.h"

#include <QStringList>

#include <memory>

// The main window as the start-up leaves it, in a fresh working folder with
// the schema: the run-time state at its start values, the projects given
// stored beforehand (with begin date "01/01/2024 10:00:00"), the window
// shown, the project bar enabled and the projects loaded. Modal requests go
// to `modal`; standard output is captured in `out`.
//
//     AppWindow app({"beta", "Gamma"});
//     app.modal.answer("OK");
//     app.ui().button_del_projects->click();
struct AppWindow {
    DatabaseWorkdir dir;
    ModalScript modal;
    QStringList out;
    std::unique_ptr<MainWindow> window;

    explicit AppWindow(const QStringList& projects = {});
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    MainWindow& w() { return *window; }
    Ui_MainWindow& ui() { return *window->ui; }

    // The id stored for the project of that name (the first by name order), -1 for none.
    static int project_id(const QString& name);
};
