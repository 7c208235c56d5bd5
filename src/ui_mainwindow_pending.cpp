// Pages still being laid out: each is an empty scrolling page for now.
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QGridLayout>

using namespace FormParts;

namespace {
// Builds a named page that holds only a scroll area with an empty content widget. The inner names
// derive from the page's name: "tab_12" gives "tab_12_scroll" and "tab_12_contents".
QWidget* empty_page(const char* name)
{
    auto* page = new QWidget();
    page->setObjectName(QString::fromLatin1(name));
    // contents only receives the content widget, which the scroll area holds. The pointer is
    // dropped on return.
    QWidget* contents = nullptr;
    // The QByteArray temporaries live until the end of the full expression, so the constData
    // pointers stay valid for the whole call.
    page_scroll_area(page, (QByteArray(name) + "_scroll").constData(),
                     (QByteArray(name) + "_contents").constData(), &contents);
    return page;
}
}  // namespace

void Ui_MainWindow::setup_control_structure_page() { tab_12 = empty_page("tab_12"); }
void Ui_MainWindow::setup_uca_page() { tab_6 = empty_page("tab_6"); }
void Ui_MainWindow::setup_loss_scenarios_page() { tab_7 = empty_page("tab_7"); }
void Ui_MainWindow::setup_pictures_page() { tab_8 = empty_page("tab_8"); }
void Ui_MainWindow::setup_stpa_report_page() { tab_25 = empty_page("tab_25"); }
void Ui_MainWindow::setup_dfd_page() { tab_9 = empty_page("tab_9"); }
void Ui_MainWindow::setup_stride_page() { tab_10 = empty_page("tab_10"); }
void Ui_MainWindow::setup_stride_report_page() { tab_13 = empty_page("tab_13"); }
void Ui_MainWindow::setup_business_page() { tab_16 = empty_page("tab_16"); }
// One call fills three page members, each with its own empty page.
void Ui_MainWindow::setup_performance_pages()
{
    tab_18 = empty_page("tab_18");
    tab_19 = empty_page("tab_19");
    tab_20 = empty_page("tab_20");
}
void Ui_MainWindow::setup_conflict_page() { tab_21 = empty_page("tab_21"); }

// These methods set no text, since their pages hold no widgets to label.
void Ui_MainWindow::retranslate_control_structure_page() {}
void Ui_MainWindow::retranslate_uca_page() {}
void Ui_MainWindow::retranslate_loss_scenarios_page() {}
void Ui_MainWindow::retranslate_pictures_page() {}
void Ui_MainWindow::retranslate_dfd_page() {}
void Ui_MainWindow::retranslate_stride_pages() {}
void Ui_MainWindow::retranslate_business_page() {}
void Ui_MainWindow::retranslate_performance_pages() {}
void Ui_MainWindow::retranslate_conflict_page() {}
