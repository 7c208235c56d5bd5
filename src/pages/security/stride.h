#pragma once

class Ui_MainWindow;

// The own state of "STRIDE". MainWindow holds it
// and makes it once the form is built.
struct StridePage {
    explicit StridePage(Ui_MainWindow& ui);
};
