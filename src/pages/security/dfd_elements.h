#pragma once

class Ui_MainWindow;

// The own state of "DFD Elements". MainWindow holds it
// and makes it once the form is built.
struct DfdPage {
    explicit DfdPage(Ui_MainWindow& ui);
};
