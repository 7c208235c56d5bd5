#pragma once

class Ui_MainWindow;

// The own state of "Control Structure", groups 12° and 13°: the
// responsibilities, control actions, variables and values of the controller
// chosen in combobox_second_controller, and the warning check. MainWindow holds it
// and makes it once the form is built.
struct ControllerDetailsPage {
    explicit ControllerDetailsPage(Ui_MainWindow& ui);
};
