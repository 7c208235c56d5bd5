#pragma once

class Ui_MainWindow;

// The own state of the on-screen and PDF reports. MainWindow holds it
// and makes it once the form is built.
struct ReportsPage {
    explicit ReportsPage(Ui_MainWindow& ui);
};
