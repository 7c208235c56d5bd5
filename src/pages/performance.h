#pragma once

class Ui_MainWindow;

// The own state of "Safety Performance", "Security Performance" and
// "Business Performance". MainWindow holds it
// and makes it once the form is built.
struct PerformancePages {
    explicit PerformancePages(Ui_MainWindow& ui);
};
