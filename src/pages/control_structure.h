#pragma once

class Ui_MainWindow;

// The own state of "Control Structure", groups 1° to 11°: the controllers,
// actuators, sensors and external systems, their connection panels, and the
// controlled process with its inputs, outputs and disturbances. MainWindow holds it
// and makes it once the form is built.
struct ControlStructurePage {
    explicit ControlStructurePage(Ui_MainWindow& ui);
};
