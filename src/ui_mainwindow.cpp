/*
 * Builds the main-window form. setupUi first makes the frame: a project bar and a main tab widget
 * on the central grid, plus a status bar and a menu bar. It then calls one setup_* builder per
 * page and adds each finished page to its tab widget, sets every text through retranslateUi, picks
 * the start tabs and connects slots by name. Three main pages each wrap a nested tab widget
 * (safety, security, performance), while the Business page is added directly. retranslateUi only
 * delegates to per-page text passes, and retranslate_frame titles the window, the project bar, the
 * menus and every tab.
 */
#include "ui_mainwindow.h"

#include "ui_mainwindow_helpers.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QMetaObject>
#include <QSizePolicy>
#include <QSpacerItem>

using namespace FormParts;

namespace {

// Gives page a grid layout named grid_name and puts content in its only cell, row 0 column 0, so a
// nested tab widget fills its host page.
void place_alone(QWidget* page, QWidget* content, const char* grid_name)
{
    auto* layout = grid(page, grid_name);
    layout->addWidget(content, 0, 0, 1, 1);
}

}  // namespace

void Ui_MainWindow::setupUi(QMainWindow* MainWindow)
{
    // Keeps any name the caller already set; only an unnamed window gets "MainWindow".
    if (MainWindow->objectName().isEmpty())
        MainWindow->setObjectName(QStringLiteral("MainWindow"));
    MainWindow->setEnabled(true);
    // The width of 1224 matches the menu bar geometry set further down.
    MainWindow->resize(1224, 747);

    NAMED(centralwidget) = new QWidget(MainWindow);
    // The central grid stacks the project bar in row 0 and the main tab widget in row 1.
    auto* central_grid = grid(centralwidget, "gridLayout");

    // Project bar
    NAMED(groupbox_project) = group_box(centralwidget);
    // The project bar starts disabled, and so does each of its four widgets; nothing in setupUi
    // enables them again.
    groupbox_project->setEnabled(false);
    set_points(groupbox_project, 11);
    auto* project_grid = grid(groupbox_project, "gridLayout_project");
    NAMED(combobox_projects) = combo(groupbox_project, 11);
    combobox_projects->setEnabled(false);
    // Bar columns are combo 0, add button 1, delete button 2 and version label 3; both buttons are
    // fixed at 130 wide and the label at 100.
    project_grid->addWidget(combobox_projects, 0, 0, 1, 1);
    NAMED(button_add_projects) = button(groupbox_project, 11);
    button_add_projects->setEnabled(false);
    fixed_width(button_add_projects, 130);
    project_grid->addWidget(button_add_projects, 0, 1, 1, 1);
    NAMED(button_del_projects) = button(groupbox_project, 11);
    button_del_projects->setEnabled(false);
    fixed_width(button_del_projects, 130);
    project_grid->addWidget(button_del_projects, 0, 2, 1, 1);
    NAMED(label_version) =
        new_label(groupbox_project, 0, Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    label_version->setEnabled(false);
    fixed_width(label_version, 100);
    label_version->setLayoutDirection(Qt::LeftToRight);
    project_grid->addWidget(label_version, 0, 3, 1, 1);
    central_grid->addWidget(groupbox_project, 0, 0, 1, 1);

    // Tab tree; every page is built whole before it is added.
    NAMED(tabWidget_main) = new QTabWidget(centralwidget);
    // The main tabs and the safety tabs start disabled. The security and performance tab widgets
    // get no setEnabled call, but as descendants of the disabled main tab widget they are disabled
    // with it.
    tabWidget_main->setEnabled(false);
    set_points(tabWidget_main, 11);

    // The page pointers passed to addTab below are not assigned in this file. Each one comes from
    // the setup_* call just above it, so moving an addTab before its setup call would add a
    // pointer that is not yet set.
    NAMED(tab_14) = new QWidget();
    NAMED(tabWidget_safety) = new QTabWidget(tab_14);
    tabWidget_safety->setEnabled(false);
    setup_purpose_page();
    tabWidget_safety->addTab(tab_11, QString());
    setup_control_structure_page();
    tabWidget_safety->addTab(tab_12, QString());
    setup_uca_page();
    tabWidget_safety->addTab(tab_6, QString());
    setup_loss_scenarios_page();
    tabWidget_safety->addTab(tab_7, QString());
    setup_pictures_page();
    tabWidget_safety->addTab(tab_8, QString());
    setup_stpa_report_page();
    tabWidget_safety->addTab(tab_25, QString());
    // tab_14 hosts only the safety tab widget; tab_15 and tab_17 are wrapped the same way for
    // their own tab widgets.
    place_alone(tab_14, tabWidget_safety, "gridLayout_tab_14");
    tabWidget_main->addTab(tab_14, QString());

    NAMED(tab_15) = new QWidget();
    NAMED(tabWidget_security) = new QTabWidget(tab_15);
    setup_dfd_page();
    tabWidget_security->addTab(tab_9, QString());
    setup_stride_page();
    tabWidget_security->addTab(tab_10, QString());
    setup_stride_report_page();
    tabWidget_security->addTab(tab_13, QString());
    place_alone(tab_15, tabWidget_security, "gridLayout_tab_15");
    tabWidget_main->addTab(tab_15, QString());

    // The Business page has no inner tab widget: tab_16 goes straight into the main tabs at index
    // 2, after tab_14 at 0 and tab_15 at 1.
    setup_business_page();
    tabWidget_main->addTab(tab_16, QString());

    NAMED(tab_17) = new QWidget();
    NAMED(tabWidget_performance) = new QTabWidget(tab_17);
    // One builder call must yield three pages, tab_18 to tab_20, because the three addTab calls
    // follow it directly. They become performance tabs 0 to 2, and the conflict page follows at
    // index 3.
    setup_performance_pages();
    tabWidget_performance->addTab(tab_18, QString());
    tabWidget_performance->addTab(tab_19, QString());
    tabWidget_performance->addTab(tab_20, QString());
    setup_conflict_page();
    tabWidget_performance->addTab(tab_21, QString());
    place_alone(tab_17, tabWidget_performance, "gridLayout_tab_17");
    tabWidget_main->addTab(tab_17, QString());

    central_grid->addWidget(tabWidget_main, 1, 0, 1, 1);
    MainWindow->setCentralWidget(centralwidget);

    NAMED(statusbar) = new QStatusBar(MainWindow);
    MainWindow->setStatusBar(statusbar);

    NAMED(menubar) = new QMenuBar(MainWindow);
    // Spans the full 1224-pixel window width at a height of 21.
    menubar->setGeometry(QRect(0, 0, 1224, 21));
    NAMED(menu_ontology_stpa) = new QMenu(menubar);
    NAMED(menu_ontology_stride) = new QMenu(menubar);
    NAMED(menu_ontology_help) = new QMenu(menubar);
    MainWindow->setMenuBar(menubar);
    // Menus appear left to right in the order their actions are added: STPA, Security, About.
    menubar->addAction(menu_ontology_stpa->menuAction());
    menubar->addAction(menu_ontology_stride->menuAction());
    menubar->addAction(menu_ontology_help->menuAction());

    // Texts are set only once every page exists, since the text passes reach into all pages.
    // fit_texts runs afterwards, so it sees the texts those passes set.
    retranslateUi(MainWindow);
    fit_texts(MainWindow);

    // Start tabs are chosen after every addTab so each index exists. Index 3 of the performance
    // tabs is tab_21, the conflict page, not the first performance page.
    tabWidget_main->setCurrentIndex(0);
    tabWidget_safety->setCurrentIndex(0);
    tabWidget_security->setCurrentIndex(0);
    tabWidget_performance->setCurrentIndex(3);

    // This is the last step, once every child exists. Qt connects any MainWindow slot named
    // on_<objectName>_<signal>() to the matching child, so it depends on the object names given
    // above.
    QMetaObject::connectSlotsByName(MainWindow);
}

void Ui_MainWindow::retranslateUi(QMainWindow* MainWindow)
{
    retranslate_frame(MainWindow);
    retranslate_purpose_page();
    retranslate_control_structure_page();
    retranslate_uca_page();
    retranslate_loss_scenarios_page();
    retranslate_pictures_page();
    retranslate_dfd_page();
    retranslate_stride_pages();
    retranslate_business_page();
    retranslate_performance_pages();
    retranslate_conflict_page();
}

void Ui_MainWindow::retranslate_frame(QMainWindow* MainWindow)
{
    // Every string below passes through FormParts::text via this local alias.
    const auto tr = &FormParts::text;
    MainWindow->setWindowTitle(tr("Vexmora"));
    groupbox_project->setTitle(tr("Analysis selection"));
    button_add_projects->setText(tr("Add Project"));
    button_del_projects->setText(tr("Delete Project"));
    label_version->setText(tr("Version: "));
    menu_ontology_stpa->setTitle(tr("STPA ontology"));
    menu_ontology_stride->setTitle(tr("Security ontology"));
    menu_ontology_help->setTitle(tr("About"));

    // Tab titles are found by page through indexOf, so each title stays on its page even if the
    // addTab order in setupUi changes.
    tabWidget_main->setTabText(tabWidget_main->indexOf(tab_14), tr("STPA"));
    tabWidget_main->setTabText(tabWidget_main->indexOf(tab_15), tr("STRIDE"));
    tabWidget_main->setTabText(tabWidget_main->indexOf(tab_16), tr("Business"));
    tabWidget_main->setTabText(tabWidget_main->indexOf(tab_17),
                               tr("Conflict and reinforcement analysis"));
    tabWidget_safety->setTabText(tabWidget_safety->indexOf(tab_11), tr("Purpose of the Analysis"));
    tabWidget_safety->setTabText(tabWidget_safety->indexOf(tab_12), tr("Control Structure"));
    tabWidget_safety->setTabText(tabWidget_safety->indexOf(tab_6), tr("Unsafe Control Actions"));
    tabWidget_safety->setTabText(tabWidget_safety->indexOf(tab_7), tr("Loss Scenarios"));
    tabWidget_safety->setTabText(tabWidget_safety->indexOf(tab_8),
                                 tr("Graphical Control Structure"));
    tabWidget_safety->setTabText(tabWidget_safety->indexOf(tab_25), tr("STPA Report"));
    tabWidget_security->setTabText(tabWidget_security->indexOf(tab_9), tr("DFD Elements"));
    tabWidget_security->setTabText(tabWidget_security->indexOf(tab_10), tr("STRIDE"));
    tabWidget_security->setTabText(tabWidget_security->indexOf(tab_13), tr("STRIDE Report"));
    tabWidget_performance->setTabText(tabWidget_performance->indexOf(tab_18),
                                      tr("Safety Performance"));
    tabWidget_performance->setTabText(tabWidget_performance->indexOf(tab_19),
                                      tr("Security Performance"));
    tabWidget_performance->setTabText(tabWidget_performance->indexOf(tab_20),
                                      tr("Business Performance"));
    tabWidget_performance->setTabText(tabWidget_performance->indexOf(tab_21),
                                      tr("Conflict and reinforcement identification"));
}
