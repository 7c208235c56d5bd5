// Handlers and loaders of the on-screen and PDF reports.
#include "pages/reports.h"

#include "Tools/PdfTools.h"
#include "app.h"
#include "pages/screen_report.h"
#include "reports/stpa_report.h"
#include "reports/stride_report.h"
#include "Gui/Wait_Cursor.h"
#include "Gui/Wire.h"

#include <QEvent>

namespace {

// Drops both reports when a Close event reaches the watched window. It then hands the event to the
// base filter, whose false result lets the close go on as usual.
class CloseWatch : public QObject {
public:
    explicit CloseWatch(ReportsPage& page) : page_(page) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            page_.release_all();
        return QObject::eventFilter(watched, event);
    }

private:
    ReportsPage& page_;
};

// True when the scroll area's page is the one the window shows.
bool in_view(const Ui_MainWindow& ui, QTabWidget* sub_tabs, const QWidget* area)
{
    // Both levels must hold: the main page contains the sub tabs, and the current sub page
    // contains the area. A null current widget, as in a tab widget with no tabs, counts as out of
    // view.
    const QWidget* main_page = ui.tabWidget_main->currentWidget();
    const QWidget* sub_page = sub_tabs->currentWidget();
    return main_page && sub_page && main_page->isAncestorOf(sub_tabs) &&
           sub_page->isAncestorOf(area);
}

}  // namespace

ReportsPage::ReportsPage(Ui_MainWindow& form)
    : ui(form), close_watch(std::make_unique<CloseWatch>(*this))
{
    // The filter is installed on the central widget's top-level window, so closing the main window
    // reaches it; close_watch owns the filter for as long as the page lives.
    ui.centralwidget->window()->installEventFilter(close_watch.get());
}

ReportsPage::~ReportsPage() = default;

void ReportsPage::release_hidden()
{
    // Each report is checked against its own tabs: the STPA report under the safety tabs, and the
    // STRIDE report under the security tabs.
    if (!in_view(ui, ui.tabWidget_safety, ui.scrollArea_fifith_report))
        Reports::release_report(*ui.scrollArea_fifith_report);
    if (!in_view(ui, ui.tabWidget_security, ui.scrollArea_stride_report))
        Reports::release_report(*ui.scrollArea_stride_report);
}

void ReportsPage::release_all()
{
    Reports::release_report(*ui.scrollArea_fifith_report);
    Reports::release_report(*ui.scrollArea_stride_report);
}

void write_pdf(const QString& success_title, const std::function<QString()>& write)
{
    QString result;
    {
        // The cursor lives only in this block, so it is back to normal before the message box
        // appears.
        WaitCursor busy;
        result = write();
    }
    // Success is judged by the returned text alone. On failure that text is not shown; only the
    // fixed advice is.
    if (result.startsWith(QLatin1String("Error")))
        showdialog(QStringLiteral("Error to create PDF"),
                   QStringLiteral("If the file is open, close and try again..."));
    else
        showdialog(success_title, result);
}

void MainWindow::load_stpa_report()
{
    // The wait cursor covers both the database reads and laying the report into the scroll area.
    WaitCursor busy;
    Reports::show_report(*ui->scrollArea_fifith_report,
                         Reports::stpa_report(id_project, Reports::StpaSwitches::screen(), {}));
}

void MainWindow::on_button_fifith_stpa_report_clicked()
{
    write_pdf(QStringLiteral("New Report"), [this] { return PdfTools::Generate_PDF(id_project); });
}

void MainWindow::load_stride_report()
{
    WaitCursor busy;
    Reports::show_report(*ui->scrollArea_stride_report,
                         Reports::stride_report(id_project, Reports::StrideSwitches::screen(), {}));
}

void MainWindow::on_button_stride_report_clicked()
{
    write_pdf(QStringLiteral("New STRIDE Report"),
              [this] { return PdfTools::Generate_PDF_STRIDE(id_project); });
}

// ---------------------------------------------------------------------------
// Wiring

void MainWindow::connect_report_buttons()
{
    WIRE(ui->button_stpa_report_pdf, &QPushButton::clicked, on_button_fifith_stpa_report_clicked);
    WIRE(ui->button_stride_report_pdf, &QPushButton::clicked, on_button_stride_report_clicked);
}
