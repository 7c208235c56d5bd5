#pragma once

class Ui_MainWindow;

// The own state of "Graphical Control Structure". MainWindow holds it
// and makes it once the form is built.
struct PicturesPage {
    explicit PicturesPage(Ui_MainWindow& ui);
};
