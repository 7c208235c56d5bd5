// The tab dispatch: a page's loaders run, in order, when the page becomes
// visible, and nothing of the other pages.
#include "app.h"
#include "Database/safety/DB_Projects.h"
#include "support/AppWindow.h"
#include "support/CallLog.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Loader names of the Purpose of the Analysis page, in the order CallLog must record them; each
// list below does the same for another page.
const QStringList kPurpose = {"load_goals", "load_assumptions", "load_losses", "load_hazards",
                              "load_constraints"};
// The control-structure page first disables the connection controls, then loads each component
// kind, and ends with check_control_structure.
const QStringList kControlStructure = {"disable_controller_connections",
                                       "disable_exts_connections",
                                       "disable_actuator_connections",
                                       "disable_sensor_connections",
                                       "disable_controlled_process_connections",
                                       "disable_controller_actions_variables",
                                       "load_component_controller",
                                       "load_component_exts",
                                       "load_component_actuator",
                                       "load_component_sensor",
                                       "load_component_controlled_proccess",
                                       "load_second_responsibility_ssc",
                                       "check_control_structure"};
// Both analysis steps clear their caches before loading, as EnteringAStepEmptiesItsCaches checks.
const QStringList kUca = {"clear_var_step_three", "load_combobox_third_controller",
                          "load_variables_dynamically", "load_uca_third"};
const QStringList kLossScenarios = {"clear_var_step_four", "load_combobox_fourth_controller",
                                    "load_fourth_loss_img"};
const QStringList kPictures = {"load_control_structure_image"};
const QStringList kStpaReport = {"load_stpa_report"};
const QStringList kDfd = {"load_dfd_initialize", "load_dfd_link_initialize", "load_dfd_links"};
const QStringList kStride = {"load_controller_stride"};
const QStringList kStrideReport = {"load_stride_report"};
const QStringList kBusiness = {"load_controller_business"};
const QStringList kSafetyPerformance = {"load_controller_saf_pef_controller",
                                        "load_controller_saf_pef_uca", "load_saf_pef_requirements",
                                        "load_saf_pef_resource"};
const QStringList kSecurityPerformance = {"load_controller_sec_pef_controller",
                                          "load_controller_sec_pef_priority",
                                          "load_sec_pef_requirements", "load_sec_pef_resource"};
const QStringList kBusinessPerformance = {"load_controller_business_pef", "load_bus_pef_resource"};
const QStringList kConflict = {"load_controller_conflict_pef", "load_resource_conflict_pef",
                               "load_conflict_requirement"};

using Step = std::pair<const char*, int>;  // tab widget, index

// findChild searches all of main_win's descendants and returns nullptr when no child has that
// name, so every widget name in the cases must match the form.
QTabWidget* tabs(AppWindow& app, const char* name)
{
    return app.window->main_win->findChild<QTabWidget*>(name);
}

}  // namespace

// One page visit: the before steps set the scene, step is the change under test, and loaders is
// what that change must run, in order.
struct PageCase {
    const char* name;
    std::vector<Step> before;  // not watched
    // Tab widget name and the index passed to setCurrentIndex.
    Step step;
    QStringList loaders;
};

// Setting the index a tab already has emits no currentChanged, so "Back…" cases leave first; for
// example, BackToPurposeOfTheAnalysis goes to step 2 and then returns to 0. The last three cases
// show that going back to a main tab reloads the sub tab left open there, such as Loss scenarios
// rather than Purpose.
const PageCase kPages[] = {
    {"ControlStructure", {}, {"tabWidget_safety", 1}, kControlStructure},
    {"UnsafeControlActions", {}, {"tabWidget_safety", 2}, kUca},
    {"LossScenarios", {}, {"tabWidget_safety", 3}, kLossScenarios},
    {"GraphicalControlStructure", {}, {"tabWidget_safety", 4}, kPictures},
    {"StpaReport", {}, {"tabWidget_safety", 5}, kStpaReport},
    {"BackToPurposeOfTheAnalysis", {{"tabWidget_safety", 2}}, {"tabWidget_safety", 0}, kPurpose},
    {"StrideMainTabOpensOnDfdElements", {}, {"tabWidget_main", 1}, kDfd},
    {"Stride", {{"tabWidget_main", 1}}, {"tabWidget_security", 1}, kStride},
    {"StrideReport", {{"tabWidget_main", 1}}, {"tabWidget_security", 2}, kStrideReport},
    {"BackToDfdElements",
     {{"tabWidget_main", 1}, {"tabWidget_security", 2}},
     {"tabWidget_security", 0},
     kDfd},
    {"Business", {}, {"tabWidget_main", 2}, kBusiness},
    {"FirstVisitOfConflictAndReinforcementAnalysis", {}, {"tabWidget_main", 3}, kConflict},
    {"SafetyPerformance",
     {{"tabWidget_main", 3}},
     {"tabWidget_performance", 0},
     kSafetyPerformance},
    {"SecurityPerformance",
     {{"tabWidget_main", 3}},
     {"tabWidget_performance", 1},
     kSecurityPerformance},
    {"BusinessPerformance",
     {{"tabWidget_main", 3}},
     {"tabWidget_performance", 2},
     kBusinessPerformance},
    {"BackToConflict",
     {{"tabWidget_main", 3}, {"tabWidget_performance", 1}},
     {"tabWidget_performance", 3},
     kConflict},
    {"StpaWhileLossScenariosIsItsSubTab",
     {{"tabWidget_safety", 3}, {"tabWidget_main", 2}},
     {"tabWidget_main", 0},
     kLossScenarios},
    {"StrideWhileStrideReportIsItsSubTab",
     {{"tabWidget_main", 1}, {"tabWidget_security", 2}, {"tabWidget_main", 0}},
     {"tabWidget_main", 1},
     kStrideReport},
    {"ConflictAndReinforcementAnalysisKeepsItsSubTab",
     {{"tabWidget_main", 3}, {"tabWidget_performance", 2}, {"tabWidget_main", 2}},
     {"tabWidget_main", 3},
     kBusinessPerformance},
};

class DispatchPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(DispatchPage, RunsItsLoadersInOrder)
{
    const PageCase& c = GetParam();
    AppWindow app({"Pump"});
    // These steps run before the log exists, so their loaders are not recorded.
    for (const Step& s : c.before)
        tabs(app, s.first)->setCurrentIndex(s.second);
    CallLog log;
    // Only this change may add entries, and the log must equal the page's list exactly: another
    // page's loader or a second run fails.
    tabs(app, c.step.first)->setCurrentIndex(c.step.second);
    EXPECT_EQ(log.loaders(), c.loaders);
}

INSTANTIATE_TEST_SUITE_P(Dispatch, DispatchPage, ::testing::ValuesIn(kPages), ByName());

// A change of project reloads only the page in view, for the new project.
TEST(Dispatch, ProjectChangeReloadsTheVisiblePage)
{
    // Two projects; combobox index 1 is expected to select Valve, as the last check confirms.
    AppWindow app({"Pump", "Valve"});
    tabs(app, "tabWidget_main")->setCurrentIndex(1);
    tabs(app, "tabWidget_security")->setCurrentIndex(2);
    // The log starts once the Stride report page is in view, so only the project change is
    // recorded.
    CallLog log;
    app.ui().combobox_projects->setCurrentIndex(1);
    // Only the visible page's loaders run, and by then the global id_project already holds Valve's
    // id.
    EXPECT_EQ(log.loaders(), kStrideReport);
    EXPECT_EQ(id_project, AppWindow::project_id("Valve"));
}

// At start-up the visible page is "Purpose of the Analysis", loaded once,
// through the project bar, for the first project by name.
TEST(Dispatch, StartUpLoadsThePurposePageForTheFirstProject)
{
    DatabaseWorkdir dir;
    // The names differ in case. In a case-sensitive order 'G' sorts before 'b', and the test
    // expects Gamma, not beta, to be chosen.
    for (const char* name : {"beta", "Gamma"})
        DB_Projects::insert_to_projects(Project(0, name, "", "01/01/2024 10:00:00", std::nullopt));
    // Global run-time state is reset because this test builds MainWindow by hand instead of
    // through AppWindow.
    init_run_time_state();
    MainWindow window;
    window.show();
    window.active_tab();
    // The log starts after show() and active_tab(), so load_projects alone must produce the
    // Purpose loaders, exactly once.
    CallLog log;
    window.load_projects();
    EXPECT_EQ(log.loaders(), kPurpose);
    EXPECT_EQ(id_project, AppWindow::project_id("Gamma"));
}

TEST(Dispatch, EnteringAStepEmptiesItsCaches)
{
    AppWindow app({"Pump"});
    // Stale entries go into the step-three and step-four caches, plus a hazard list widget that
    // lives only as long as this test.
    const Hazard hazard(1, id_project, 1, "Overflow", "01/01/2024 10:00:00", std::nullopt, {});
    const Component controller(1, 1, id_project, "Controller", "01/01/2024 10:00:00", std::nullopt);
    QListWidget stale_hazard_list;
    list_third_hazard.push_back(hazard);
    list_three_controller.push_back(controller);
    list_third_uca_warning.push_back("old warning");
    listwidget_third_hazard = &stale_hazard_list;
    list_four_controller.push_back(controller);

    // Entering step three (safety index 2) empties its three lists and nulls the widget pointer,
    // but leaves step four's list alone.
    tabs(app, "tabWidget_safety")->setCurrentIndex(2);
    EXPECT_TRUE(list_third_hazard.empty());
    EXPECT_TRUE(list_three_controller.empty());
    EXPECT_TRUE(list_third_uca_warning.empty());
    EXPECT_TRUE(listwidget_third_hazard.isNull());
    EXPECT_EQ(list_four_controller.size(), 1u);  // another step's cache

    // Step four's cache is emptied only when its own page, index 3, is entered.
    tabs(app, "tabWidget_safety")->setCurrentIndex(3);
    EXPECT_TRUE(list_four_controller.empty());
}
