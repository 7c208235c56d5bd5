#pragma once

class Ui_MainWindow;

// The own state of "Loss Scenarios". MainWindow holds it
// and makes it once the form is built.
struct LossScenariosPage {
    explicit LossScenariosPage(Ui_MainWindow& ui);
};
