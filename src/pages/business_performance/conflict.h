#pragma once

class Ui_MainWindow;

// The own state of "Conflict and reinforcement identification". MainWindow holds it
// and makes it once the form is built.
struct ConflictPage {
    explicit ConflictPage(Ui_MainWindow& ui);
};
