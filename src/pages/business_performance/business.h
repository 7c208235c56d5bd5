#pragma once

class Ui_MainWindow;

// The own state of "Business". MainWindow holds it
// and makes it once the form is built.
struct BusinessPage {
    explicit BusinessPage(Ui_MainWindow& ui);
};
