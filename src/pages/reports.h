#pragma once

#include <QString>

class Ui_MainWindow;

// The own state of the on-screen and PDF reports. MainWindow holds it
// and makes it once the form is built. The reports keep nothing between
// builds: each visit and each write reads the database afresh.
struct ReportsPage {
    explicit ReportsPage(Ui_MainWindow& ui);
};

// Tells the analyst how a PDF write went: for a result that begins with
// "Error" the box "Error to create PDF", otherwise the result text in a box
// titled `success_title`. The three report buttons share it.
void show_pdf_result(const QString& success_title, const QString& result);
