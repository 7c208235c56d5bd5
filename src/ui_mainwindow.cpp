#include "ui_mainwindow.h"

#include "ui_mainwindow_helpers.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QMetaObject>
#include <QSizePolicy>
#include <QSpacerItem>

namespace FormParts {

QString text(const char* source)
{
    return QCoreApplication::translate("MainWindow", source);
}

QFont points(int size, bool bold)
{
    QFont font;
    font.setPointSize(size);
    if (bold)
        font.setBold(true);
    return font;
}

void set_points(QWidget* widget, int size, bool bold)
{
    widget->setFont(points(size, bold));
}

void fixed_width(QWidget* widget, int width)
{
    widget->setMinimumWidth(width);
    widget->setMaximumWidth(width);
}

void fixed_height(QWidget* widget, int height)
{
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
}

void fixed_size(QWidget* widget, int width, int height)
{
    widget->setMinimumSize(width, height);
    widget->setMaximumSize(width, height);
}

template <class W>
static W* named(QWidget* parent, const char* name, int size)
{
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    if (size > 0)
        set_points(widget, size);
    return widget;
}

QLabel* new_label(QWidget* parent, const char* name, int size, Qt::Alignment alignment)
{
    auto* widget = named<QLabel>(parent, name, size);
    if (alignment)
        widget->setAlignment(alignment);
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, int size)
{
    return named<QPushButton>(parent, name, size);
}

QLineEdit* line_edit(QWidget* parent, const char* name, int size)
{
    return named<QLineEdit>(parent, name, size);
}

QComboBox* combo(QWidget* parent, const char* name, int size)
{
    return named<QComboBox>(parent, name, size);
}

QListWidget* list(QWidget* parent, const char* name, int options, int size)
{
    auto* widget = named<QListWidget>(parent, name, size);
    widget->setAlternatingRowColors(true);
    if (options & WordWrap)
        widget->setWordWrap(true);
    if (options & MultiSelection)
        widget->setSelectionMode(QAbstractItemView::MultiSelection);
    return widget;
}

QGroupBox* group_box(QWidget* parent, const char* name)
{
    return named<QGroupBox>(parent, name, 0);
}

QString kind_group_sheet(const char* colour, int radius)
{
    return QStringLiteral("QGroupBox {\n"
                          "    border: 1px solid %1;\n"
                          "    border-radius: %2px;\n"
                          "    margin-top: 0.5em;\n"
                          "    font-size: 15px;\n"
                          "}\n"
                          "QGroupBox::title {\n"
                          "    subcontrol-origin: margin;\n"
                          "    left: 10px;\n"
                          "    padding: 0 3px 0 3px;\n"
                          "}")
        .arg(QString::fromLatin1(colour))
        .arg(radius);
}

QGroupBox* kind_group_box(QWidget* parent, const char* name, const char* colour, int radius)
{
    auto* box = group_box(parent, name);
    box->setStyleSheet(kind_group_sheet(colour, radius));
    return box;
}

QString transparent_scroll_sheet(const char* border_colour, int border_px)
{
    return QStringLiteral("QScrollArea {\n"
                          "    border: %1px solid %2;\n"
                          "    background-color: transparent;\n"
                          "}")
        .arg(border_px)
        .arg(QString::fromLatin1(border_colour));
}

QScrollArea* page_scroll_area(QWidget* page, const char* scroll_name, const char* contents_name,
                              QWidget** contents)
{
    auto* page_grid = new QGridLayout(page);
    page_grid->setObjectName(QString::fromLatin1(scroll_name) + QStringLiteral("_page_grid"));
    auto* area = new QScrollArea(page);
    area->setObjectName(QString::fromLatin1(scroll_name));
    area->setWidgetResizable(true);
    auto* content = new QWidget();
    content->setObjectName(QString::fromLatin1(contents_name));
    area->setWidget(content);
    page_grid->addWidget(area, 0, 0, 1, 1);
    *contents = content;
    return area;
}

QSpacerItem* horizontal_stretch()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem* vertical_stretch()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSpacerItem* horizontal_gap(int up_to)
{
    return new QSpacerItem(up_to, 20, QSizePolicy::Maximum, QSizePolicy::Minimum);
}

QSpacerItem* vertical_gap(int up_to)
{
    return new QSpacerItem(20, up_to, QSizePolicy::Minimum, QSizePolicy::Maximum);
}

QSpacerItem* fixed_horizontal_gap(int width)
{
    return new QSpacerItem(width, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

QSpacerItem* fixed_vertical_gap(int height)
{
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QSpacerItem* vertical_gap_at_least(int height)
{
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
}

QGridLayout* grid(QWidget* owner, const char* name)
{
    auto* layout = new QGridLayout(owner);
    layout->setObjectName(QString::fromLatin1(name));
    return layout;
}

void margins(QBoxLayout* layout, int left, int top, int right, int bottom)
{
    layout->setContentsMargins(left, top, right, bottom);
}

}  // namespace FormParts

using namespace FormParts;

namespace {

QWidget* new_page(const char* name)
{
    auto* page = new QWidget();
    page->setObjectName(QString::fromLatin1(name));
    return page;
}

// The page of a main tab whose only content is a sub-tab widget.
QTabWidget* sub_tab_widget(QWidget* page, const char* name)
{
    auto* tabs = new QTabWidget(page);
    tabs->setObjectName(QString::fromLatin1(name));
    return tabs;
}

void place_alone(QWidget* page, QWidget* content, const char* grid_name)
{
    auto* layout = grid(page, grid_name);
    layout->addWidget(content, 0, 0, 1, 1);
}

}  // namespace

void Ui_MainWindow::setupUi(QMainWindow* MainWindow)
{
    if (MainWindow->objectName().isEmpty())
        MainWindow->setObjectName(QStringLiteral("MainWindow"));
    MainWindow->setEnabled(true);
    MainWindow->resize(1224, 747);

    centralwidget = new QWidget(MainWindow);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    auto* central_grid = grid(centralwidget, "gridLayout");

    // Project bar
    groupbox_project = group_box(centralwidget, "groupbox_project");
    groupbox_project->setEnabled(false);
    set_points(groupbox_project, 11);
    auto* project_grid = grid(groupbox_project, "gridLayout_project");
    combobox_projects = combo(groupbox_project, "combobox_projects", 11);
    combobox_projects->setEnabled(false);
    project_grid->addWidget(combobox_projects, 0, 0, 1, 1);
    button_add_projects = button(groupbox_project, "button_add_projects", 11);
    button_add_projects->setEnabled(false);
    fixed_width(button_add_projects, 130);
    project_grid->addWidget(button_add_projects, 0, 1, 1, 1);
    button_del_projects = button(groupbox_project, "button_del_projects", 11);
    button_del_projects->setEnabled(false);
    fixed_width(button_del_projects, 130);
    project_grid->addWidget(button_del_projects, 0, 2, 1, 1);
    label_version = new_label(groupbox_project, "label_version", 0,
                              Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    label_version->setEnabled(false);
    fixed_width(label_version, 100);
    label_version->setLayoutDirection(Qt::LeftToRight);
    project_grid->addWidget(label_version, 0, 3, 1, 1);
    central_grid->addWidget(groupbox_project, 0, 0, 1, 1);

    // Tab tree; every page is built whole before it is added.
    tabWidget_main = new QTabWidget(centralwidget);
    tabWidget_main->setObjectName(QStringLiteral("tabWidget_main"));
    tabWidget_main->setEnabled(false);
    set_points(tabWidget_main, 11);

    tab_14 = new_page("tab_14");
    tabWidget_safety = sub_tab_widget(tab_14, "tabWidget_safety");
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
    place_alone(tab_14, tabWidget_safety, "gridLayout_tab_14");
    tabWidget_main->addTab(tab_14, QString());

    tab_15 = new_page("tab_15");
    tabWidget_security = sub_tab_widget(tab_15, "tabWidget_security");
    setup_dfd_page();
    tabWidget_security->addTab(tab_9, QString());
    setup_stride_page();
    tabWidget_security->addTab(tab_10, QString());
    setup_stride_report_page();
    tabWidget_security->addTab(tab_13, QString());
    place_alone(tab_15, tabWidget_security, "gridLayout_tab_15");
    tabWidget_main->addTab(tab_15, QString());

    setup_business_page();
    tabWidget_main->addTab(tab_16, QString());

    tab_17 = new_page("tab_17");
    tabWidget_performance = sub_tab_widget(tab_17, "tabWidget_performance");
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

    statusbar = new QStatusBar(MainWindow);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    MainWindow->setStatusBar(statusbar);

    menubar = new QMenuBar(MainWindow);
    menubar->setObjectName(QStringLiteral("menubar"));
    menubar->setGeometry(QRect(0, 0, 1224, 21));
    menu_ontology_stpa = new QMenu(menubar);
    menu_ontology_stpa->setObjectName(QStringLiteral("menu_ontology_stpa"));
    menu_ontology_stride = new QMenu(menubar);
    menu_ontology_stride->setObjectName(QStringLiteral("menu_ontology_stride"));
    menu_ontology_help = new QMenu(menubar);
    menu_ontology_help->setObjectName(QStringLiteral("menu_ontology_help"));
    MainWindow->setMenuBar(menubar);
    menubar->addAction(menu_ontology_stpa->menuAction());
    menubar->addAction(menu_ontology_stride->menuAction());
    menubar->addAction(menu_ontology_help->menuAction());

    retranslateUi(MainWindow);

    tabWidget_main->setCurrentIndex(0);
    tabWidget_safety->setCurrentIndex(0);
    tabWidget_security->setCurrentIndex(0);
    tabWidget_performance->setCurrentIndex(3);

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
    const auto tr = &FormParts::text;
    MainWindow->setWindowTitle(tr("Vexmora"));
    groupbox_project->setTitle(tr("Analysis selection"));
    button_add_projects->setText(tr("Add Project"));
    button_del_projects->setText(tr("Delete Project"));
    label_version->setText(tr("Version: "));
    menu_ontology_stpa->setTitle(tr("STPA ontology"));
    menu_ontology_stride->setTitle(tr("Security ontology"));
    menu_ontology_help->setTitle(tr("About"));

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
