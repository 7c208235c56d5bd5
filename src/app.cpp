#include "app.h"

#include "About.h"
#include "Constant.h"
#include "Database/DB.h"
#include "Database/DB_Check.h"
#include "Database/safety/DB_Projects.h"
#include "Tools/Dates.h"
#include "Gui/Guard.h"
#include "Gui/Modal.h"
#include "Gui/Named.h"
#include "Base/Paths.h"
#include "Base/Stdout.h"
#include "Gui/Text_Fields.h"
#include "Gui/Wheel.h"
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

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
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

int run_vexmora(QApplication& app)
{
    const DB::ProgramLock lock;
    if (lock.refused() || !DB::create_all_tables())
        return 1;
    use_program_font();
    try {
        MainWindow window;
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
// Wiring

// The handler's name is taken from the call itself, so the name a failure or
// an observer reports and the function that runs cannot drift apart.
#define WIRE(sender, signal, handler)                                                              \
    Guard::connect(sender, signal, main_win.get(), #handler, [this] { handler(); })
#define WIRE_VALUE(sender, signal, handler)                                                        \
    Guard::connect(sender, signal, main_win.get(), #handler, [this](int value) { handler(value); })
#define WIRE_CELL(sender, signal, handler)                                                         \
    Guard::connect(sender, signal, main_win.get(), #handler,                                       \
                   [this](int row, int column) { handler(row, column); })

namespace {
const auto index_changed = qOverload<int>(&QComboBox::currentIndexChanged);
}  // namespace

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

void MainWindow::build_help_menus()
{
    QMainWindow* owner = main_win.get();

    helpContentOntology = new QAction(QStringLiteral("Full STPA ontology"), owner);
    WIRE(helpContentOntology, &QAction::triggered, load_image);
    stpaOne = new QAction(QStringLiteral("STPA Step 1 - Purpose of the analysis"), owner);
    WIRE(stpaOne, &QAction::triggered, load_image_step_one);
    stpaTwo = new QAction(QStringLiteral("STPA Step 2 - Control structure"), owner);
    WIRE(stpaTwo, &QAction::triggered, load_image_step_two);
    stpaThree = new QAction(QStringLiteral("STPA Step 3 - Unsafe Control Actions"), owner);
    WIRE(stpaThree, &QAction::triggered, load_image_step_three);
    stpaFour = new QAction(QStringLiteral("STPA Step 4 - Loss scenarios"), owner);
    WIRE(stpaFour, &QAction::triggered, load_image_step_four);
    ui->menu_ontology_stpa->addAction(stpaOne);
    ui->menu_ontology_stpa->addAction(stpaTwo);
    ui->menu_ontology_stpa->addAction(stpaThree);
    ui->menu_ontology_stpa->addAction(stpaFour);
    ui->menu_ontology_stpa->addSeparator();
    ui->menu_ontology_stpa->addAction(helpContentOntology);

    strideDfd = new QAction(QStringLiteral("STRIDE - DFD Mapping"), owner);
    WIRE(strideDfd, &QAction::triggered, load_image_stride_dfd_map);
    strideSecurity = new QAction(QStringLiteral("STRIDE - Security"), owner);
    WIRE(strideSecurity, &QAction::triggered, load_image_stride_security);
    strideOntology = new QAction(QStringLiteral("Full STRIDE ontology"), owner);
    WIRE(strideOntology, &QAction::triggered, load_image_stride);
    ui->menu_ontology_stride->addAction(strideDfd);
    ui->menu_ontology_stride->addAction(strideSecurity);
    ui->menu_ontology_stride->addSeparator();
    ui->menu_ontology_stride->addAction(strideOntology);

    helpContentAbout = new QAction(QStringLiteral("Information"), owner);
    WIRE(helpContentAbout, &QAction::triggered, load_about);
    ui->menu_ontology_help->addAction(helpContentAbout);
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

void MainWindow::connect_purpose_page()
{
    WIRE(ui->list_saf_goals, &QListWidget::clicked, on_list_saf_goals_clicked);
    WIRE(ui->button_saf_new_goal, &QPushButton::clicked, on_button_saf_new_goal_clicked);
    WIRE(ui->button_saf_update_goal, &QPushButton::clicked, on_button_saf_update_goal_clicked);
    WIRE(ui->button_saf_delete_goal, &QPushButton::clicked, on_button_saf_delete_goal_clicked);
    WIRE(ui->button_saf_cancel_goal, &QPushButton::clicked, on_button_saf_cancel_goal_clicked);
    WIRE(ui->list_saf_assumptions, &QListWidget::clicked, on_list_saf_assumptions_clicked);
    WIRE(ui->button_saf_new_assumption, &QPushButton::clicked,
         on_button_saf_new_assumption_clicked);
    WIRE(ui->button_saf_update_assumption, &QPushButton::clicked,
         on_button_saf_update_assumption_clicked);
    WIRE(ui->button_saf_delete_assumption, &QPushButton::clicked,
         on_button_saf_delete_assumption_clicked);
    WIRE(ui->button_saf_cancel_assumption, &QPushButton::clicked,
         on_button_saf_cancel_assumption_clicked);
    WIRE(ui->list_saf_losses, &QListWidget::clicked, on_list_saf_losses_clicked);
    WIRE(ui->button_saf_new_loss, &QPushButton::clicked, on_button_saf_new_loss_clicked);
    WIRE(ui->button_saf_update_loss, &QPushButton::clicked, on_button_saf_update_loss_clicked);
    WIRE(ui->button_saf_delete_loss, &QPushButton::clicked, on_button_saf_delete_loss_clicked);
    WIRE(ui->button_saf_cancel_loss, &QPushButton::clicked, on_button_saf_cancel_loss_clicked);
    WIRE(ui->list_saf_hazards, &QListWidget::currentRowChanged, on_list_saf_hazards_clicked);
    WIRE(ui->button_saf_new_hazard, &QPushButton::clicked, on_button_saf_new_hazard_clicked);
    WIRE(ui->button_saf_update_hazard, &QPushButton::clicked, on_button_saf_update_hazard_clicked);
    WIRE(ui->button_saf_delete_hazard, &QPushButton::clicked, on_button_saf_delete_hazard_clicked);
    WIRE(ui->button_saf_cancel_hazard, &QPushButton::clicked, on_button_saf_cancel_hazard_clicked);
    WIRE(ui->list_saf_constraints, &QListWidget::currentRowChanged,
         on_list_saf_constraints_clicked);
    WIRE(ui->button_saf_new_constraint, &QPushButton::clicked,
         on_button_saf_new_constraint_clicked);
    WIRE(ui->button_saf_update_constraint, &QPushButton::clicked,
         on_button_saf_update_constraint_clicked);
    WIRE(ui->button_saf_delete_constraint, &QPushButton::clicked,
         on_button_saf_delete_constraint_clicked);
    WIRE(ui->button_saf_cancel_constraint, &QPushButton::clicked,
         on_button_saf_cancel_constraint_clicked);
}

void MainWindow::connect_control_structure_page()
{
    // 1° to 10°: components and their connection panels.
    WIRE(ui->button_add_controller, &QPushButton::clicked, on_button_add_controller_clicked);
    WIRE(ui->button_update_controller, &QPushButton::clicked, on_button_update_controller_clicked);
    WIRE(ui->button_delete_controller, &QPushButton::clicked, on_button_delete_controller_clicked);
    WIRE(ui->button_cancel_controller, &QPushButton::clicked, on_button_cancel_controller_clicked);
    WIRE(ui->listwidget_controllers, &QListWidget::currentRowChanged,
         on_listwidget_controllers_clicked);
    WIRE(ui->button_add_controller_connection, &QPushButton::clicked,
         on_button_add_controller_connection_clicked);
    WIRE(ui->listwidget_controller_connection, &QListWidget::currentRowChanged,
         on_listwidget_controller_connection_clicked);
    WIRE(ui->button_delete_controller_connection, &QPushButton::clicked,
         on_button_delete_controller_connection_clicked);
    WIRE(ui->button_add_actuator, &QPushButton::clicked, on_button_add_actuator_clicked);
    WIRE(ui->button_update_actuator, &QPushButton::clicked, on_button_update_actuator_clicked);
    WIRE(ui->button_delete_actuator, &QPushButton::clicked, on_button_delete_actuator_clicked);
    WIRE(ui->button_cancel_actuator, &QPushButton::clicked, on_button_cancel_actuator_clicked);
    WIRE(ui->listwidget_actuator, &QListWidget::currentRowChanged, on_listwidget_actuators_clicked);
    WIRE(ui->button_add_actuator_connection, &QPushButton::clicked,
         on_button_add_actuator_connection_clicked);
    WIRE(ui->listwidget_actuator_connection, &QListWidget::currentRowChanged,
         on_listwidget_actuator_connection_clicked);
    WIRE(ui->button_delete_actuator_connection, &QPushButton::clicked,
         on_button_delete_actuator_connection_clicked);
    WIRE(ui->button_add_sensor, &QPushButton::clicked, on_button_add_sensor_clicked);
    WIRE(ui->button_update_sensor, &QPushButton::clicked, on_button_update_sensor_clicked);
    WIRE(ui->button_delete_sensor, &QPushButton::clicked, on_button_delete_sensor_clicked);
    WIRE(ui->button_cancel_sensor, &QPushButton::clicked, on_button_cancel_sensor_clicked);
    WIRE(ui->listwidget_sensor, &QListWidget::currentRowChanged, on_listwidget_sensors_clicked);
    WIRE(ui->button_add_sensor_connection, &QPushButton::clicked,
         on_button_add_sensor_connection_clicked);
    WIRE(ui->listwidget_sensor_connection, &QListWidget::currentRowChanged,
         on_listwidget_sensor_connection_clicked);
    WIRE(ui->button_delete_sensor_connection, &QPushButton::clicked,
         on_button_delete_sensor_connection_clicked);
    WIRE(ui->button_add_exts, &QPushButton::clicked, on_button_add_exts_clicked);
    WIRE(ui->button_update_exts, &QPushButton::clicked, on_button_update_exts_clicked);
    WIRE(ui->button_delete_exts, &QPushButton::clicked, on_button_delete_exts_clicked);
    WIRE(ui->button_cancel_exts, &QPushButton::clicked, on_button_cancel_exts_clicked);
    WIRE(ui->listwidget_exts, &QListWidget::currentRowChanged, on_listwidget_exts_clicked);
    WIRE(ui->button_add_exts_connection, &QPushButton::clicked,
         on_button_add_exts_connection_clicked);
    WIRE(ui->listwidget_exts_connection, &QListWidget::currentRowChanged,
         on_listwidget_exts_connection_clicked);
    WIRE(ui->button_delete_exts_connection, &QPushButton::clicked,
         on_button_delete_exts_connection_clicked);
    WIRE(ui->button_save_controlled_process, &QPushButton::clicked,
         on_button_save_controlled_process_clicked);
    WIRE(ui->button_edit_controlled_process, &QPushButton::clicked,
         on_button_edit_controlled_process_clicked);
    WIRE(ui->button_delete_controlled_process, &QPushButton::clicked,
         on_button_delete_controlled_process_clicked);
    WIRE(ui->button_cancel_controlled_process, &QPushButton::clicked,
         on_button_cancel_controlled_process_clicked);
    WIRE(ui->button_add_controlled_process_connection, &QPushButton::clicked,
         on_button_add_controlled_process_connection_clicked);
    WIRE(ui->listwidget_controlled_process_connection, &QListWidget::currentRowChanged,
         on_listwidget_controlled_process_connection_clicked);
    WIRE(ui->button_delete_controlled_process_connection, &QPushButton::clicked,
         on_button_delete_controlled_process_connection_clicked);

    // 11°: inputs, outputs and disturbances of the controlled process.
    WIRE(ui->listwidget_controlled_process_envd, &QListWidget::currentRowChanged,
         on_listwidget_controlled_process_envd_clicked);
    WIRE(ui->button_add_controlled_process_envd, &QPushButton::clicked,
         on_button_add_controlled_process_envd_clicked);
    WIRE(ui->button_update_controlled_process_envd, &QPushButton::clicked,
         on_button_update_controlled_process_envd_clicked);
    WIRE(ui->button_delete_controlled_process_envd, &QPushButton::clicked,
         on_button_delete_controlled_process_envd_clicked);
    WIRE(ui->button_cancel_controlled_process_envd, &QPushButton::clicked,
         on_button_cancel_controlled_process_envd_clicked);
    WIRE(ui->listwidget_controlled_process_input, &QListWidget::currentRowChanged,
         on_listwidget_controlled_process_input_clicked);
    WIRE(ui->button_add_controlled_process_input, &QPushButton::clicked,
         on_button_add_controlled_process_input_clicked);
    WIRE(ui->button_update_controlled_process_input, &QPushButton::clicked,
         on_button_update_controlled_process_input_clicked);
    WIRE(ui->button_delete_controlled_process_input, &QPushButton::clicked,
         on_button_delete_controlled_process_input_clicked);
    WIRE(ui->button_cancel_controlled_process_input, &QPushButton::clicked,
         on_button_cancel_controlled_process_input_clicked);
    WIRE(ui->listwidget_controlled_process_output, &QListWidget::currentRowChanged,
         on_listwidget_controlled_process_output_clicked);
    WIRE(ui->button_add_controlled_process_output, &QPushButton::clicked,
         on_button_add_controlled_process_output_clicked);
    WIRE(ui->button_update_controlled_process_output, &QPushButton::clicked,
         on_button_update_controlled_process_output_clicked);
    WIRE(ui->button_delete_controlled_process_output, &QPushButton::clicked,
         on_button_delete_controlled_process_output_clicked);
    WIRE(ui->button_cancel_controlled_process_output, &QPushButton::clicked,
         on_button_cancel_controlled_process_output_clicked);

    // 12° and 13°: one controller's details, and the warning check.
    WIRE(ui->combobox_second_controller, index_changed, selection_change_controller_connection);
    Wheel::suppress(ui->combobox_second_controller);
    WIRE(ui->button_saf_new_responsibility, &QPushButton::clicked,
         on_button_saf_new_responsibility_clicked);
    WIRE(ui->button_saf_update_responsibility, &QPushButton::clicked,
         on_button_saf_update_reponsability_clicked);
    WIRE(ui->button_saf_delete_responsibility, &QPushButton::clicked,
         on_button_saf_delete_reponsability_clicked);
    WIRE(ui->button_saf_cancel_responsibility, &QPushButton::clicked,
         on_button_saf_cancel_responsibility_clicked);
    WIRE(ui->list_second_responsibility, &QListWidget::currentRowChanged,
         on_list_responsibility_clicked);
    Wheel::suppress(ui->list_second_responsibility);
    WIRE(ui->button_add_control_action, &QPushButton::clicked,
         on_button_add_control_action_clicked);
    WIRE(ui->button_update_control_action, &QPushButton::clicked,
         on_button_update_control_action_clicked);
    WIRE(ui->button_delete_control_action, &QPushButton::clicked,
         on_button_delete_control_action_clicked);
    WIRE(ui->button_cancel_control_action, &QPushButton::clicked,
         on_button_cancel_control_action_clicked);
    WIRE(ui->listwidget_control_actions, &QListWidget::currentRowChanged,
         on_listwidget_control_action_clicked);
    WIRE(ui->button_add_controller_variable, &QPushButton::clicked,
         on_button_add_controller_variable_clicked);
    WIRE(ui->button_update_controller_variable, &QPushButton::clicked,
         on_button_update_controller_variable_clicked);
    WIRE(ui->button_delete_controller_variable, &QPushButton::clicked,
         on_button_delete_controller_variable_clicked);
    WIRE(ui->button_cancel_controller_variable, &QPushButton::clicked,
         on_button_cancel_controller_variable_clicked);
    WIRE(ui->listwidget_controller_variable, &QListWidget::currentRowChanged,
         on_listwidget_controller_variable_clicked);
    WIRE(ui->button_add_controller_variable_values, &QPushButton::clicked,
         on_button_add_controller_variable_values_clicked);
    WIRE(ui->button_update_controller_variable_values, &QPushButton::clicked,
         on_button_update_controller_variable_values_clicked);
    WIRE(ui->button_delete_controller_variable_values, &QPushButton::clicked,
         on_button_delete_controller_variable_values_clicked);
    WIRE(ui->button_cancel_controller_variable_values, &QPushButton::clicked,
         on_button_cancel_controller_variable_values_clicked);
    WIRE(ui->listwidget_controller_variable_values, &QListWidget::currentRowChanged,
         on_listwidget_controller_variable_values_clicked);
    WIRE(ui->button_structure_check, &QPushButton::clicked, check_control_structure);
}

void MainWindow::connect_uca_page()
{
    WIRE_VALUE(ui->combobox_third_controller, index_changed, selection_change_controller_third);
    Wheel::suppress(ui->combobox_third_controller);
    WIRE_VALUE(ui->combobox_third_control_action, index_changed,
               selection_change_control_action_third);
    Wheel::suppress(ui->combobox_third_control_action);
    WIRE(ui->button_third_save_uca, &QPushButton::clicked, on_button_button_third_save_uca_clicked);
    WIRE(ui->button_third_delete_uca_rule, &QPushButton::clicked,
         on_button_button_third_delete_uca_rule_clicked);
    WIRE(ui->button_third_delete_uca_cell, &QPushButton::clicked,
         on_button_button_third_delete_uca_cell_clicked);
    WIRE(ui->button_third_delete_uca_safe, &QPushButton::clicked,
         on_button_button_third_delete_uca_safe_clicked);
    WIRE_CELL(ui->tablewidget_third_context, &QTableWidget::cellClicked, cell_was_clicked);
    WIRE(ui->listwidget_third_uca_rule, &QListWidget::currentRowChanged,
         on_listwidget_uca_rule_clicked);
    WIRE(ui->listwidget_third_uca_cell, &QListWidget::currentRowChanged,
         on_listwidget_uca_cell_clicked);
    WIRE(ui->listwidget_third_uca_safe, &QListWidget::currentRowChanged,
         on_listwidget_uca_safe_clicked);
    WIRE(ui->button_third_description_uca_rule, &QPushButton::clicked,
         on_button_third_update_description_uca_rule);
    WIRE(ui->button_third_description_uca_cell, &QPushButton::clicked,
         on_button_third_update_description_uca_cell);
    WIRE(ui->button_third_description_uca_safe, &QPushButton::clicked,
         on_button_third_update_description_uca_safe);
}

void MainWindow::connect_loss_scenarios_page()
{
    WIRE_VALUE(ui->combobox_fourth_controller, index_changed, selection_change_controller_fourth);
    Wheel::suppress(ui->combobox_fourth_controller);
    WIRE_VALUE(ui->combobox_fourth_control_action, index_changed,
               selection_change_control_action_fourth);
    Wheel::suppress(ui->combobox_fourth_control_action);
    WIRE_VALUE(ui->listwidget_fourth_uca, &QListWidget::currentRowChanged,
               selection_change_uca_fourth);
    Wheel::suppress(ui->listwidget_fourth_uca);
    WIRE(ui->listwidget_fourth_requirement, &QListWidget::itemClicked,
         selection_change_requirement_fourth);
    Wheel::suppress(ui->listwidget_fourth_requirement);
    WIRE(ui->listwidget_fourth_causal_factor, &QListWidget::currentRowChanged,
         selection_change_causal_factor_fourth);
    Wheel::suppress(ui->listwidget_fourth_causal_factor);
    WIRE(ui->button_fourth_add_causal_factor, &QPushButton::clicked,
         on_button_fourth_add_causal_factor_clicked);
    WIRE(ui->button_fourth_create_causal_factor, &QPushButton::clicked,
         on_button_fourth_create_causal_factor_clicked);
}

void MainWindow::connect_dfd_page()
{
    WIRE(ui->combobox_dfd_elements, index_changed, selection_change_dfd_elements);
    Wheel::suppress(ui->combobox_dfd_elements);
    WIRE(ui->combobox_dfd_link, index_changed, selection_change_dfd_links);
    Wheel::suppress(ui->combobox_dfd_link);
    Wheel::suppress(ui->combobox_dfd_bound_trust);
    WIRE(ui->button_dfd_update, &QPushButton::clicked, on_button_update_element_dfd_category);
    WIRE(ui->button_dfd_update_bound_trust, &QPushButton::clicked,
         on_button_update_dfd_bound_trust);
    WIRE(ui->button_dfd_hidden_links, &QPushButton::clicked, on_button_hidden_links_clicked);
    WIRE(ui->button_dfd_link_info, &QPushButton::clicked, on_button_dfd_link_info_clicked);
}

void MainWindow::connect_stride_page()
{
    WIRE(ui->combobox_stride_controller, index_changed, selection_change_controller_stride);
    Wheel::suppress(ui->combobox_stride_controller);
    WIRE(ui->combobox_stride_link, index_changed, selection_change_link_stride_board);
    Wheel::suppress(ui->combobox_stride_link);
    Wheel::suppress(ui->listwidget_stride_act);
    Wheel::suppress(ui->listwidget_stride_var);
    Wheel::suppress(ui->listwidget_stride_uca);
    WIRE(ui->radiobutton_stride_src, &QRadioButton::toggled, selection_change_stride_analysis);
    WIRE(ui->radiobutton_stride_link, &QRadioButton::toggled, selection_change_stride_analysis);
    WIRE(ui->radiobutton_stride_dst, &QRadioButton::toggled, selection_change_stride_analysis);
    WIRE(ui->listwidget_stride_threats, &QListWidget::currentRowChanged,
         on_listwidget_stride_threats_clicked);
    Wheel::suppress(ui->listwidget_stride_threats);
    WIRE(ui->button_stride_add, &QPushButton::clicked, add_stride_requirement);
    WIRE(ui->listwidget_stride_requirements, &QListWidget::itemClicked,
         on_listwidget_stride_requirements_clicked);
    Wheel::suppress(ui->listwidget_stride_requirements);
}

void MainWindow::connect_business_add()
{
    WIRE(ui->button_bus_add, &QPushButton::clicked, on_button_bus_add_clicked);
}

void MainWindow::connect_report_buttons()
{
    WIRE(ui->button_stpa_report_pdf, &QPushButton::clicked, on_button_fifith_stpa_report_clicked);
    WIRE(ui->button_stride_report_pdf, &QPushButton::clicked, on_button_stride_report_clicked);
}

void MainWindow::connect_pictures_page()
{
    WIRE(ui->button_open_file_one, &QPushButton::clicked, on_button_select_file_one_clicked);
    WIRE(ui->button_open_file_two, &QPushButton::clicked, on_button_select_file_two_clicked);
    WIRE(ui->button_open_file_three, &QPushButton::clicked, on_button_select_file_three_clicked);
    WIRE(ui->button_delete_file_one, &QPushButton::clicked, on_button_delete_file_one_clicked);
    WIRE(ui->button_delete_file_two, &QPushButton::clicked, on_button_delete_file_two_clicked);
    WIRE(ui->button_delete_file_three, &QPushButton::clicked, on_button_delete_file_three_clicked);
}

void MainWindow::connect_business_page()
{
    WIRE(ui->combobox_bus_controller, index_changed, load_business_requirements);
    Wheel::suppress(ui->combobox_bus_controller);
    WIRE(ui->listwidget_bus_requirements, &QListWidget::itemClicked,
         on_listwidget_bus_requirements_clicked);
    Wheel::suppress(ui->listwidget_bus_requirements);
}

// The requirement-list loaders take an optional row to re-select; their
// combo boxes pass none, so a change is a plain reload.
void MainWindow::connect_safety_performance_page()
{
    WIRE(ui->combobox_saf_pef_controller, index_changed, load_saf_pef_requirements);
    Wheel::suppress(ui->combobox_saf_pef_controller);
    WIRE(ui->combobox_saf_pef_uca_type, index_changed, load_saf_pef_requirements);
    Wheel::suppress(ui->combobox_saf_pef_uca_type);
    WIRE(ui->listwidget_saf_pef_requirement, &QListWidget::currentRowChanged,
         load_saf_pef_res_requirement);
    Wheel::suppress(ui->listwidget_saf_pef_requirement);
    WIRE(ui->listwidget_saf_pef_resource, &QListWidget::currentRowChanged, load_req_saf_pef);
    Wheel::suppress(ui->listwidget_saf_pef_resource);
    WIRE(ui->button_saf_pef_add, &QPushButton::clicked, add_saf_pef_res_requirement);
    WIRE(ui->button_saf_pef_change, &QPushButton::clicked, change_saf_pef_res_requirement);
    WIRE(ui->listwidget_saf_pef_res_requirement, &QListWidget::itemClicked,
         load_req_saf_pef_resource);
    Wheel::suppress(ui->listwidget_saf_pef_res_requirement);
}

void MainWindow::connect_security_performance_page()
{
    WIRE(ui->combobox_sec_pef_controller, index_changed, load_sec_pef_requirements);
    Wheel::suppress(ui->combobox_sec_pef_controller);
    WIRE(ui->combobox_sec_pef_priority, index_changed, load_sec_pef_requirements);
    Wheel::suppress(ui->combobox_sec_pef_priority);
    WIRE(ui->listwidget_sec_pef_requirement, &QListWidget::currentRowChanged,
         load_sec_pef_res_requirement);
    Wheel::suppress(ui->listwidget_sec_pef_requirement);
    WIRE(ui->listwidget_sec_pef_resource, &QListWidget::currentRowChanged, load_req_sec_pef);
    Wheel::suppress(ui->listwidget_sec_pef_resource);
    WIRE(ui->button_sec_pef_add, &QPushButton::clicked, add_sec_pef_res_requirement);
    WIRE(ui->button_sec_pef_change, &QPushButton::clicked, change_sec_pef_res_requirement);
    WIRE(ui->listwidget_sec_pef_res_requirement, &QListWidget::itemClicked,
         load_req_sec_pef_resource);
    Wheel::suppress(ui->listwidget_sec_pef_res_requirement);
}

void MainWindow::connect_business_performance_page()
{
    WIRE(ui->combobox_bus_pef_controller, index_changed, load_bus_pef_requirement);
    Wheel::suppress(ui->combobox_bus_pef_controller);
    WIRE(ui->listwidget_bus_pef_requirement, &QListWidget::currentRowChanged,
         load_bus_pef_res_requirement);
    Wheel::suppress(ui->listwidget_bus_pef_requirement);
    WIRE(ui->listwidget_bus_pef_resource, &QListWidget::currentRowChanged, load_req_bus_pef);
    Wheel::suppress(ui->listwidget_bus_pef_resource);
    WIRE(ui->button_bus_pef_add, &QPushButton::clicked, add_bus_pef_res_requirement);
    WIRE(ui->button_bus_pef_change, &QPushButton::clicked, change_bus_pef_requirement);
    WIRE(ui->listwidget_bus_pef_res_requirement, &QListWidget::currentRowChanged,
         load_req_bus_pef_resource);
    Wheel::suppress(ui->listwidget_bus_pef_res_requirement);
}

void MainWindow::connect_conflict_page()
{
    WIRE(ui->combobox_conflict_controller, index_changed, load_conflict_requirement_controller);
    Wheel::suppress(ui->combobox_conflict_controller);
    WIRE(ui->combobox_conflict_resource, index_changed, load_conflict_requirement);
    Wheel::suppress(ui->combobox_conflict_resource);
    Wheel::suppress(ui->combobox_conflict_resource_performance);
    WIRE(ui->checkbox_conflict_requirement, &QCheckBox::stateChanged, checkbox_state_changed);
    WIRE(ui->checkbox_conflict_mechanism, &QCheckBox::stateChanged, checkbox_state_changed);
    WIRE(ui->checkbox_conflict_pef_requirement, &QCheckBox::stateChanged, checkbox_state_changed);
    WIRE(ui->checkbox_conflict_resource, &QCheckBox::stateChanged, checkbox_state_changed);
    WIRE(ui->button_conflict_saf_req, &QPushButton::clicked, on_button_change_saf_req);
    WIRE(ui->button_conflict_saf_res, &QPushButton::clicked, on_button_change_saf_res);
    WIRE(ui->button_conflict_sec_req, &QPushButton::clicked, on_button_change_sec_req);
    WIRE(ui->button_conflict_sec_res, &QPushButton::clicked, on_button_change_sec_res);
    WIRE(ui->button_conflict_bus_req, &QPushButton::clicked, on_button_change_bus_req);
    WIRE(ui->button_conflict_bus_res, &QPushButton::clicked, on_button_change_bus_res);
    WIRE(ui->button_conflict_res_create, &QPushButton::clicked, on_button_conflict_res_create);
    WIRE(ui->button_conflict_res_change, &QPushButton::clicked, on_button_conflict_res_change);
    WIRE(ui->button_conflict_res_print_report, &QPushButton::clicked,
         on_button_conflict_res_print_report);
    Wheel::suppress(ui->listwidget_saf_conflict_requirement);
    Wheel::suppress(ui->listwidget_sec_conflict_requirement);
    Wheel::suppress(ui->listwidget_bus_conflict_requirement);
    Wheel::suppress(ui->listwidget_conflict_resource_requirement);
}

#undef WIRE
#undef WIRE_VALUE
#undef WIRE_CELL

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
    // The page's reads share one transaction.
    DB::Load_Scope scope;
    for (const PageLoader& loader : page) {
        Guard::note_loader(loader.name);
        loader.run(window);
    }
}

void run_page(MainWindow& window, const std::vector<Page>& pages, int tab_index)
{
    if (tab_index >= 0 && tab_index < static_cast<int>(pages.size()))
        run_page(window, pages[static_cast<size_t>(tab_index)]);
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
    const int count = static_cast<int>(list_projects.size());
    ui->combobox_projects->setCurrentIndex(remembered > 0 && remembered < count ? remembered : 0);
}

void MainWindow::selection_change_project()
{
    int index = ui->combobox_projects->currentIndex();
    const int main_index = ui->tabWidget_main->currentIndex();
    if (list_projects.empty()) {
        ui->tabWidget_main->setEnabled(false);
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
    int id = 0;
    try {
        id = DB_Projects::insert_to_projects(project);
    } catch (const DB::Error& e) {
        Stdout::print_line(QString::fromUtf8(e.what()));
    }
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

// ---------------------------------------------------------------------------
// Help menus and about box

void MainWindow::open_help_picture(const char* stored_path)
{
    const QString path = Paths::disk_path(QString::fromUtf8(stored_path));
    // The desktop reports success even for a file that is not there.
    if (!QFileInfo(path).isFile()) {
        Stdout::print_line(QStringLiteral("Cannot open %1: no such file").arg(path));
        return;
    }
    if (!Modal::open_in_viewer(path))
        Stdout::print_line(
            QStringLiteral("Cannot open %1: the desktop has no viewer for it").arg(path));
}

void MainWindow::load_image()
{
    open_help_picture(Constant::IMAGE_STPA_FULL_PATH);
}

void MainWindow::load_image_step_one()
{
    open_help_picture(Constant::IMAGE_STPA_ONE_PATH);
}

void MainWindow::load_image_step_two()
{
    open_help_picture(Constant::IMAGE_STPA_TWO_PATH);
}

void MainWindow::load_image_step_three()
{
    open_help_picture(Constant::IMAGE_STPA_THREE_PATH);
}

void MainWindow::load_image_step_four()
{
    open_help_picture(Constant::IMAGE_STPA_FOUR_PATH);
}

void MainWindow::load_image_stride_dfd_map()
{
    open_help_picture(Constant::IMAGE_STRIDE_DFD_MAP_PATH);
}

void MainWindow::load_image_stride_security()
{
    open_help_picture(Constant::IMAGE_STRIDE_SECURITY_PATH);
}

void MainWindow::load_image_stride()
{
    open_help_picture(Constant::IMAGE_STRIDE_FULL_PATH);
}

void MainWindow::load_about()
{
    const QStringList lines = {
        QString::fromUtf8(About::ATTRIBUTION),
        QString(),
        QString(),
        QStringLiteral("For more information, please send an e-mail to %1 and %2.")
            .arg(QString::fromUtf8(About::CONTACT_ONE), QString::fromUtf8(About::CONTACT_TWO)),
        QString(),
        QStringLiteral("Support material: STPA Handbook, by the authors: Kestavin and Morrowel."),
        QString(),
        QString(),
        QStringLiteral("Software version ") + QString::fromUtf8(Constant::VERSION),
    };
    showdialog(QStringLiteral("Attention"), lines.join(QLatin1Char('\n')));
}
