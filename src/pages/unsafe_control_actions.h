#pragma once

class Ui_MainWindow;

// The own state of "Unsafe Control Actions". MainWindow holds it
// and makes it once the form is built.
struct UcaPage {
    explicit UcaPage(Ui_MainWindow& ui);
};
