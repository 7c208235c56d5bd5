#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;
class Ui_MainWindow;

// The own state of the on-screen and PDF reports. MainWindow holds it
// and makes it once the form is built. The reports keep nothing between
// builds: each visit and each write reads the database afresh.
struct ReportsPage {
    explicit ReportsPage(Ui_MainWindow& ui);
    ~ReportsPage();

    // A report lives only while its page shows. Left built in a hidden page,
    // its labels cost every tab switch and page load a walk over them, and
    // hundreds of MiB at large projects. Every page load runs this first.
    void release_hidden();
    // Both reports go: no project is left, or the window closes.
    void release_all();

private:
    Ui_MainWindow& ui;
    std::unique_ptr<QObject> close_watch;
};

// Writes a PDF under the wait cursor and tells the analyst how it went: for a
// result that begins with "Error" the box "Error to create PDF", otherwise
// the result text in a box titled `success_title`. The three report buttons
// share it.
void write_pdf(const QString& success_title, const std::function<QString()>& write);
