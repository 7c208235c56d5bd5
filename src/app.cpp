#include "app.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/DB_Check.h"
#include "Database/DB_Lock.h"
#include "Database/safety/DB_Projects.h"
#include "Gui/Cache_Rows.h"
#include "Tools/Dates.h"
#include "Gui/Guard.h"
#include "Gui/Modal.h"
#include "Gui/Named.h"
#include "Base/Process_Signals.h"
#include "Base/Stdout.h"
#include "Gui/Text_Fields.h"
#include "Gui/Wheel.h"
#include "Gui/Wire.h"
#include "pages/business_performance/business.h"
#include "pages/business_performance/conflict.h"
#include "pages/system_model/control_structure.h"
#include "pages/system_model/controller_details.h"
#include "pages/security/dfd_elements.h"
#include "pages/hazard_analysis/loss_scenarios.h"
#include "pages/business_performance/performance.h"
#include "pages/system_model/pictures.h"
#include "pages/system_model/purpose.h"
#include "pages/security/stride.h"
#include "pages/hazard_analysis/unsafe_control_actions.h"
#include "pages/reports.h"
#include "ui_mainwindow_helpers.h"

#include <QApplication>
#include <QFont>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <exception>
#include <vector>

// ---------------------------------------------------------------------------
// Program-level pieces

void use_program_font()
{
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Liberation Sans"));
    font.setPointSize(9);
    // Unhinted, the glyphs draw wider than the style measures a group-box
    // title, and its last letter is cut.
    font.setHintingPreference(QFont::PreferFullHinting);
    QApplication::setFont(font);
}

namespace {

using Lock = DB::ProgramLock::Outcome;

// A start that cannot go on past its database: after the reason, the
// start-up's own last line.
int no_connection()
{
    Stdout::print_line(QString::fromUtf8(DB::NO_CONNECTION));
    return 1;
}

// A start stopped by its lock: another program's window is the whole answer.
int stopped_by(Lock outcome)
{
    return outcome == Lock::Busy ? 1 : no_connection();
}

}  // namespace

int run_vexmora(QApplication& app)
{
    try {
        // Signals first: a stop signal from here on ends the program through
        // its event loop, which gives the lock up.
        ProcessSignals stop_signals;

        // The lock. Another program's window is the whole answer. With no
        // folder there is nothing to lock, nor to write to: SQLite says why
        // the file cannot be opened. A file made there meanwhile by another
        // start sends this one back to the lock, so that nothing is written
        // to the file unlocked.
        DB::ProgramLock lock;
        Lock taken = lock.take();
        while (taken == Lock::No_Folder) {
            if (!DB::database_file_opens())
                return no_connection();
            taken = lock.take();
        }
        if (taken != Lock::Held)
            return stopped_by(taken);

        // The file's check, before anything is written to it.
        if (!DB::database_is_usable())
            return no_connection();

        // The schema start-up; it prints its own last line.
        if (!DB::create_all_tables())
            return 1;

        // The window.
        use_program_font();
        MainWindow window;
        stop_signals.listen([main = QPointer<QMainWindow>(window.main_win.get())] {
            // As the analyst closing the window; a box or dialog still open
            // ends unanswered.
            if (main)
                Guard::run("stop_on_signal", [&main] { main->close(); });
            QCoreApplication::exit(0);
        });
        window.show();
        window.active_tab();
        window.load_projects();
        return app.exec();
    } catch (const std::exception& e) {
        // Before the event loop runs there is no handler to catch it: the
        // start-up itself has failed.
        Stdout::print_line(QString::fromUtf8(e.what()));
        return 1;
    }
}

ProjectDialog::ProjectDialog(QWidget* parent) : QDialog(parent)
{
    gui_init();
}

void ProjectDialog::gui_init()
{
    setWindowTitle(QStringLiteral("Adding new project"));
    resize(800, 150);

    // Tighter than the default margins, so the rows fit the 150 pixels and the
    // dialog is not grown when it opens.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(2);
    column->addWidget(
        new QLabel(QStringLiteral("Fill all the fields to create a new project"), this));
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addWidget(new QLabel(QStringLiteral("Name of project"), this));
    NAMED(name) = new QLineEdit(this);
    column->addWidget(name);
    column->addWidget(new QLabel(QStringLiteral("Description of project"), this));
    NAMED(description) = new QLineEdit(this);
    column->addWidget(description);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

// ---------------------------------------------------------------------------
// The window and the project bar's wiring; each page wires its own handlers
// in its own file.

MainWindow::MainWindow()
    : main_win(std::make_unique<QMainWindow>()), ui(std::make_unique<Ui_MainWindow>())
{
    ui->setupUi(main_win.get());
    TextFields::lift_length_limit(*main_win);
    ui->label_version->setText(QStringLiteral("Version: ") + QString::fromUtf8(Constant::VERSION));
    purpose_page = std::make_unique<PurposePage>(*ui);
    control_structure_page = std::make_unique<ControlStructurePage>(*ui);
    controller_details_page = std::make_unique<ControllerDetailsPage>(*ui);
    pictures_page = std::make_unique<PicturesPage>(*ui);
    uca_page = std::make_unique<UcaPage>(*ui);
    loss_scenarios_page = std::make_unique<LossScenariosPage>(*ui);
    dfd_page = std::make_unique<DfdPage>(*ui);
    stride_page = std::make_unique<StridePage>(*ui);
    business_page = std::make_unique<BusinessPage>(*ui);
    performance_pages = std::make_unique<PerformancePages>(*ui);
    conflict_page = std::make_unique<ConflictPage>(*ui);
    reports_page = std::make_unique<ReportsPage>(*ui);
    build_help_menus();
    connect_shell();
    connect_purpose_page();

    // No project is current yet: the lists are emptied and stay empty.
    load_goals();
    load_assumptions();
    load_losses();
    load_hazards();
    load_constraints();

    connect_control_structure_page();
    connect_controller_details_page();
    connect_uca_page();
    connect_loss_scenarios_page();
    connect_dfd_page();
    connect_stride_page();
    connect_business_add();
    connect_report_buttons();
    connect_pictures_page();
    connect_business_page();
    connect_safety_performance_page();
    connect_security_performance_page();
    connect_business_performance_page();
    connect_conflict_page();
}

MainWindow::~MainWindow() = default;

void MainWindow::show()
{
    // The start texts set after the form was built ("Version: 3.0.1") fit as well.
    FormParts::fit_texts(main_win.get());
    main_win->show();
}

void MainWindow::connect_shell()
{
    WIRE(ui->combobox_projects, index_changed, selection_change_project);
    Wheel::suppress(ui->combobox_projects);
    WIRE(ui->button_add_projects, &QPushButton::clicked, on_button_add_project_clicked);
    WIRE(ui->button_del_projects, &QPushButton::clicked, on_button_del_project_clicked);
    WIRE_VALUE(ui->tabWidget_main, &QTabWidget::currentChanged, onChange_main);
    WIRE_VALUE(ui->tabWidget_safety, &QTabWidget::currentChanged, onChange_safety);
    WIRE_VALUE(ui->tabWidget_security, &QTabWidget::currentChanged, onChange_security);
    WIRE_VALUE(ui->tabWidget_performance, &QTabWidget::currentChanged, onChange_performance);
}

// ---------------------------------------------------------------------------
// Tab dispatch

namespace {

struct PageLoader {
    const char* name;
    void (*run)(MainWindow&);
};
using Page = std::vector<PageLoader>;

#define LOADER(f)                                                                                  \
    PageLoader                                                                                     \
    {                                                                                              \
#f, [](MainWindow & w) { w.f(); }                                                          \
    }
#define PROGRAM_LOADER(f)                                                                          \
    PageLoader                                                                                     \
    {                                                                                              \
#f, [](MainWindow&) { f(); }                                                               \
    }

// One entry per sub-tab index, in tab order; each page's loaders in the
// order they run.
const std::vector<Page>& safety_tabs()
{
    static const std::vector<Page> pages = {
        {LOADER(load_goals), LOADER(load_assumptions), LOADER(load_losses), LOADER(load_hazards),
         LOADER(load_constraints)},
        {LOADER(disable_controller_connections), LOADER(disable_exts_connections),
         LOADER(disable_actuator_connections), LOADER(disable_sensor_connections),
         LOADER(disable_controlled_process_connections),
         LOADER(disable_controller_actions_variables), LOADER(load_component_controller),
         LOADER(load_component_exts), LOADER(load_component_actuator),
         LOADER(load_component_sensor), LOADER(load_component_controlled_proccess),
         LOADER(load_second_responsibility_ssc), LOADER(check_control_structure)},
        {PROGRAM_LOADER(clear_var_step_three), LOADER(load_combobox_third_controller),
         LOADER(load_variables_dynamically), LOADER(load_uca_third)},
        {PROGRAM_LOADER(clear_var_step_four), LOADER(load_combobox_fourth_controller),
         LOADER(load_fourth_loss_img)},
        {LOADER(load_control_structure_image)},
        {LOADER(load_stpa_report)},
    };
    return pages;
}

const std::vector<Page>& security_tabs()
{
    static const std::vector<Page> pages = {
        {LOADER(load_dfd_initialize), LOADER(load_dfd_link_initialize), LOADER(load_dfd_links)},
        {LOADER(load_controller_stride)},
        {LOADER(load_stride_report)},
    };
    return pages;
}

const Page& business_tab()
{
    static const Page page = {LOADER(load_controller_business)};
    return page;
}

const std::vector<Page>& performance_tabs()
{
    static const std::vector<Page> pages = {
        {LOADER(load_controller_saf_pef_controller), LOADER(load_controller_saf_pef_uca),
         LOADER(load_saf_pef_requirements), LOADER(load_saf_pef_resource)},
        {LOADER(load_controller_sec_pef_controller), LOADER(load_controller_sec_pef_priority),
         LOADER(load_sec_pef_requirements), LOADER(load_sec_pef_resource)},
        {LOADER(load_controller_business_pef), LOADER(load_bus_pef_resource)},
        {LOADER(load_controller_conflict_pef), LOADER(load_resource_conflict_pef),
         LOADER(load_conflict_requirement)},
    };
    return pages;
}

#undef LOADER
#undef PROGRAM_LOADER

// Catches nothing: a failing loader ends the whole tab or project change.
void run_page(MainWindow& window, const Page& page)
{
    window.reports_page->release_hidden();
    // The page's reads share one transaction.
    DB::LoadScope scope;
    for (const PageLoader& loader : page) {
        Guard::note_loader(loader.name);
        loader.run(window);
    }
}

void run_page(MainWindow& window, const std::vector<Page>& pages, int tab_index)
{
    if (const Page* page = at_row(pages, tab_index))
        run_page(window, *page);
}

}  // namespace

void MainWindow::active_tab()
{
    ui->groupbox_project->setEnabled(true);
    ui->combobox_projects->setEnabled(true);
    ui->button_add_projects->setEnabled(true);
    ui->button_del_projects->setEnabled(true);
}

void MainWindow::load_tabwidget_main(int tab_index)
{
    switch (tab_index) {
    case 0: load_tabwidget_safety(ui->tabWidget_safety->currentIndex()); break;
    case 1: load_tabwidget_security(ui->tabWidget_security->currentIndex()); break;
    case 2: run_page(*this, business_tab()); break;
    case 3: load_tabwidget_performance(ui->tabWidget_performance->currentIndex()); break;
    default: break;
    }
}

void MainWindow::load_tabwidget_safety(int tab_index)
{
    run_page(*this, safety_tabs(), tab_index);
}

void MainWindow::load_tabwidget_security(int tab_index)
{
    run_page(*this, security_tabs(), tab_index);
}

void MainWindow::load_tabwidget_performance(int tab_index)
{
    run_page(*this, performance_tabs(), tab_index);
}

void MainWindow::onChange_main(int i)
{
    load_tabwidget_main(i);
}

void MainWindow::onChange_safety(int i)
{
    load_tabwidget_safety(i);
}

void MainWindow::onChange_security(int i)
{
    load_tabwidget_security(i);
}

void MainWindow::onChange_performance(int i)
{
    load_tabwidget_performance(i);
}

// ---------------------------------------------------------------------------
// Projects

void MainWindow::load_projects()
{
    // Replaced before the combo box is touched: every change the refill sets
    // off already reads the new list.
    list_projects = DB_Projects::select_all_projects();
    const int remembered = ui->combobox_projects->currentIndex();
    ui->combobox_projects->clear();
    const bool none_chosen = id_project < 0;
    for (size_t i = 0; i < list_projects.size(); ++i) {
        ui->combobox_projects->addItem(list_projects[i].name);
        if (i == 0 && none_chosen)
            id_project = list_projects.front().id;
    }
    if (list_projects.empty()) {
        ui->tabWidget_main->setEnabled(false);
        return;
    }
    if (!ui->tabWidget_main->isEnabled()) {
        ui->tabWidget_main->setEnabled(true);
        ui->tabWidget_safety->setEnabled(true);
    }
    // The position is restored, not the project: after an add or a delete
    // whatever project now stands there becomes current.
    ui->combobox_projects->setCurrentIndex(in_range(remembered, list_projects) ? remembered : 0);
}

void MainWindow::selection_change_project()
{
    int index = ui->combobox_projects->currentIndex();
    const int main_index = ui->tabWidget_main->currentIndex();
    if (list_projects.empty()) {
        ui->tabWidget_main->setEnabled(false);
        reports_page->release_all();
        return;
    }
    const int count = static_cast<int>(list_projects.size());
    if (index >= count)
        index = 0;
    // -1 (the combo box just emptied) counts from the end.
    if (index < 0)
        index += count;
    id_project = list_projects.at(static_cast<size_t>(index)).id;
    load_tabwidget_main(main_index);
}

void MainWindow::on_button_add_project_clicked()
{
    ProjectDialog dialog;
    if (Modal::exec(dialog) != QDialog::Accepted)
        return;
    const QString name = dialog.name->text();
    const QString description = dialog.description->text();
    if (name.isEmpty() || description.isEmpty()) {
        showdialog(QStringLiteral("Error to create a new project"),
                   QStringLiteral("You must fill all the fields to create a new project."));
        return;
    }

    const Project project(0, name, description, Dates::now(Constant::DATETIME_MASK), std::nullopt);
    const int id =
        DB::none_on_error([&] { return DB_Projects::insert_to_projects(project); }).value_or(0);
    if (id <= 0) {
        showdialog(
            QStringLiteral("Error"),
            QStringLiteral(
                "It is not possible to create a new project at this time, please try again."));
        return;
    }
    showdialog(QStringLiteral("Success"), QStringLiteral("New project created."));
    if (!ui->tabWidget_main->isEnabled()) {
        ui->tabWidget_main->setEnabled(true);
        ui->tabWidget_safety->setEnabled(true);
    }
    load_projects();
}

void MainWindow::on_button_del_project_clicked()
{
    const int index = ui->combobox_projects->currentIndex();
    if (index < 0)
        return;
    const Project project = list_projects.at(static_cast<size_t>(index));
    if (!Modal::confirm(QStringLiteral("Delete project?"),
                        QStringLiteral("Are you sure that you want delete the project ") +
                            project.name + QStringLiteral("?\nThis operation cannot be undone")))
        return;
    DB_Projects::delete_(project.id);
    load_projects();
}
