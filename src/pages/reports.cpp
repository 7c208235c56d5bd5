// Handlers and loaders of the on-screen and PDF reports.
#include "pages/reports.h"

#include "Tools/PdfTools.h"
#include "app.h"
#include "pages/screen_report.h"
#include "reports/stpa_report.h"
#include "reports/stride_report.h"
#include "Gui/Wire.h"

ReportsPage::ReportsPage(Ui_MainWindow&)
{
}

void show_pdf_result(const QString& success_title, const QString& result)
{
    if (result.startsWith(QLatin1String("Error")))
        showdialog(QStringLiteral("Error to create PDF"),
                   QStringLiteral("If the file is open, close and try again..."));
    else
        showdialog(success_title, result);
}

void MainWindow::load_stpa_report()
{
    Reports::show_report(*ui->scrollArea_fifith_report,
                         Reports::stpa_report(id_project, Reports::StpaSwitches::screen(), {}));
}

void MainWindow::on_button_fifith_stpa_report_clicked()
{
    show_pdf_result(QStringLiteral("New Report"), PdfTools::Generate_PDF(id_project));
}

void MainWindow::load_stride_report()
{
    Reports::show_report(*ui->scrollArea_stride_report,
                         Reports::stride_report(id_project, Reports::StrideSwitches::screen(), {}));
}

void MainWindow::on_button_stride_report_clicked()
{
    show_pdf_result(QStringLiteral("New STRIDE Report"), PdfTools::Generate_PDF_STRIDE(id_project));
}

// ---------------------------------------------------------------------------
// Wiring

void MainWindow::connect_report_buttons()
{
    WIRE(ui->button_stpa_report_pdf, &QPushButton::clicked, on_button_fifith_stpa_report_clicked);
    WIRE(ui->button_stride_report_pdf, &QPushButton::clicked, on_button_stride_report_clicked);
}
