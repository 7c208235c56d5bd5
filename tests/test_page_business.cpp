// The "Business" page through its real widgets: the analysed controllers, the
// numbered requirements of the chosen one, a requirement created through its
// dialog, updated and deleted through the change box; rows read back raw.
#include "Database/business/DB_Bus_Requirement.h"
#include "Database/performance/DB_Bus_Pef_Requirement.h"
#include "app.h"
#include "support/AppWindow.h"
#include "support/Boxes.h"
#include "support/Fixture.h"
#include "support/RawDb.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace page_test;

namespace {

// One row per requirement in id order; the page tests skip the three fixture rows with "LIMIT -1
// OFFSET 3", which SQLite reads as no limit after an offset of 3.
const QString kStored = "SELECT requirement, mechanism, id_component, id_project, performance_req "
                        "FROM bus_requirement ORDER BY id";

// "Pump" with three requirements (one with a resource requirement and an old
// mechanism), "Supervisor" with none; a human and an external controller
// that the page leaves out.
struct Page {
    AppWindow app{{"P"}};
    Ui_MainWindow& ui = app.ui();
    // Members are set up in the order they are declared, so p is known before the controllers are
    // made, and pump exists before the body uses it.
    int p = AppWindow::project_id("P");
    int pump = Fixture::controller(p, "Pump");
    int supervisor = 0;
    int first = 0, second = 0, third = 0;

    Page()
    {
        Fixture::controller(p, "Operator", 0, 1);
        Fixture::controller(p, "Remote", 1);
        supervisor = Fixture::controller(p, "Supervisor");
        // The returned ids are kept so that later queries can select single rows; only the second
        // requirement gets a resource row and the "old" mechanism.
        first = *DB_Bus_Requirement::insert_to_db("Keep cost low", "", pump, p, "Under 5 ms");
        second = *DB_Bus_Requirement::insert_to_db("Log every start", "old", pump, p, "1 MB/day");
        third = *DB_Bus_Requirement::insert_to_db("Report weekly", "", pump, p, "");
        DB_Bus_Pef_Requirement::insert_to_db("keep 1 MB", second, 3, p, pump);
        open();
    }
    // Going through index 0 first makes the move to index 2 a real change, since QTabWidget
    // signals only on change, so the page fills itself even when tab 2 was already current.
    void open()
    {
        ui.tabWidget_main->setCurrentIndex(0);
        ui.tabWidget_main->setCurrentIndex(2);
    }
};

}  // namespace

TEST(BusinessPage, ListsTheChosenAnalysedControllersRequirementsNumbered)
{
    Page page;
    Ui_MainWindow& ui = page.ui;
    EXPECT_EQ(texts(ui.combobox_bus_controller), QStringList({"Pump", "Supervisor"}));
    // The label counts the requirements of the chosen controller: 3 for Pump, 0 for Supervisor.
    EXPECT_EQ(ui.lbl_pef_recommendation_count->text(), "3");
    EXPECT_EQ(
        texts(ui.listwidget_bus_requirements),
        QStringList({"R - 1\nRequirement: Keep cost low\nBusiness Performance Requirement: "
                     "Under 5 ms",
                     "R - 2\nRequirement: Log every start\nBusiness Performance "
                     "Requirement: 1 MB/day",
                     "R - 3\nRequirement: Report weekly\nBusiness Performance Requirement: "}));

    ui.combobox_bus_controller->setCurrentIndex(1);
    EXPECT_EQ(ui.listwidget_bus_requirements->count(), 0);
    EXPECT_EQ(ui.lbl_pef_recommendation_count->text(), "0");
}

TEST(BusinessPage, CreatesThroughTheDialogAndCancelStoresNothing)
{
    Page page;
    Ui_MainWindow& ui = page.ui;
    ui.combobox_bus_controller->setCurrentIndex(1);
    Boxes boxes;
    // Three scripted dialogs for three clicks: the first is filled and accepted, the second is
    // cancelled, and the third is accepted with every field left as it opened.
    boxes.fill({{"requirement", "Cheap spares"}, {"pef_req", "Boot in 2 s"}})
        .fill({{"requirement", "never"}}, "Cancel")
        .fill({});
    ui.button_bus_add->click();
    ui.button_bus_add->click();
    ui.button_bus_add->click();
    ASSERT_TRUE(boxes.done());

    const Boxes::Seen& dialog = boxes.seen.at(0);
    EXPECT_EQ(dialog.request.title, "Create Performance recommendation");
    EXPECT_EQ(dialog.fields.at("controller"), "Controller: Supervisor");
    EXPECT_EQ(dialog.fields.at("requirement"), "");
    EXPECT_EQ(dialog.fields.at("pef_req"), "");
    // Empty texts are accepted as they are.
    EXPECT_EQ(
        RawDb::rows(kStored + QString(" LIMIT -1 OFFSET 3")),
        QStringList({QString("Cheap spares||%1|%2|Boot in 2 s").arg(page.supervisor).arg(page.p),
                     QString("||%1|%2|").arg(page.supervisor).arg(page.p)}));
    // Supervisor's numbering starts again at R - 1, and only the two accepted dialogs produced
    // rows.
    EXPECT_EQ(texts(ui.listwidget_bus_requirements),
              QStringList({"R - 1\nRequirement: Cheap spares\nBusiness Performance Requirement: "
                           "Boot in 2 s",
                           "R - 2\nRequirement: \nBusiness Performance Requirement: "}));
    EXPECT_EQ(ui.lbl_pef_recommendation_count->text(), "2");
}

TEST(BusinessPage, WithoutAnalysedControllersNothingIsListedAndCreateAsksForOne)
{
    AppWindow app({"P"});
    const int p = AppWindow::project_id("P");
    Fixture::controller(p, "Operator", 0, 1);
    app.ui().tabWidget_main->setCurrentIndex(2);
    EXPECT_EQ(app.ui().combobox_bus_controller->count(), 0);
    EXPECT_EQ(app.ui().lbl_pef_recommendation_count->text(), "0");
    Boxes boxes;
    boxes.press("OK");
    app.ui().button_bus_add->click();
    // With the combo empty, Add shows only the prompt to choose a controller and opens no dialog.
    EXPECT_EQ(boxes.shown(), QStringList({"No controller selected / Select the controller"}));
    EXPECT_EQ(RawDb::value("SELECT COUNT(*) FROM bus_requirement"), "0");
}

TEST(BusinessPage, UpdateWritesAnEmptyMechanismAndDeleteRenumbersWithoutItsResources)
{
    Page page;
    Ui_MainWindow& ui = page.ui;
    Boxes boxes;
    // A row click opens the change box; Update then opens the dialog, which the second script
    // fills.
    boxes.press("Update").fill({{"requirement", "Log starts"}, {"pef_req", "2 MB/day"}});
    click_row(ui.listwidget_bus_requirements, 1);
    ASSERT_TRUE(boxes.done());
    EXPECT_EQ(boxes.seen.at(0).request.title, "Change recommendation");
    EXPECT_EQ(boxes.seen.at(0).request.text,
              "Do you want to update or delete this recommendation?");
    EXPECT_EQ(boxes.seen.at(0).request.buttons, QStringList({"Update", "Delete", "Cancel"}));
    EXPECT_EQ(boxes.seen.at(1).fields.at("controller"), "Controller: Pump");
    EXPECT_EQ(boxes.seen.at(1).fields.at("requirement"), "Log every start");
    EXPECT_EQ(boxes.seen.at(1).fields.at("pef_req"), "1 MB/day");
    // The mechanism "old" is gone: the update stores it empty.
    EXPECT_EQ(RawDb::rows(QString("SELECT requirement, mechanism, performance_req "
                                  "FROM bus_requirement WHERE id = %1")
                              .arg(page.second)),
              QStringList({"Log starts||2 MB/day"}));
    EXPECT_EQ(ui.listwidget_bus_requirements->item(1)->text(),
              "R - 2\nRequirement: Log starts\nBusiness Performance Requirement: 2 MB/day");

    boxes.press("Delete").press("OK");
    click_row(ui.listwidget_bus_requirements, 1);
    ASSERT_TRUE(boxes.done());
    // Index 3 because boxes 0 and 1 belong to the update, 2 is the change box and 3 is the
    // confirmation. Note that the question writes R-2 without the spaces used in the list.
    EXPECT_EQ(boxes.shown().at(3), "Delete Recommendation? / Are you sure that you want delete "
                                   "the recommendation R-2?");
    EXPECT_EQ(boxes.seen.at(3).request.buttons, QStringList({"OK", "Cancel"}));
    EXPECT_EQ(RawDb::value(
                  QString("SELECT COUNT(*) FROM bus_requirement WHERE id = %1").arg(page.second)),
              "0");
    // Deleting the requirement also removed the resource row tied to it.
    EXPECT_EQ(RawDb::value("SELECT COUNT(*) FROM pef_bus_res_requirement"), "0");
    // The third requirement moves up and is now numbered R - 2.
    EXPECT_EQ(
        texts(ui.listwidget_bus_requirements),
        QStringList({"R - 1\nRequirement: Keep cost low\nBusiness Performance Requirement: "
                     "Under 5 ms",
                     "R - 2\nRequirement: Report weekly\nBusiness Performance Requirement: "}));
    EXPECT_EQ(ui.lbl_pef_recommendation_count->text(), "2");
}

TEST(BusinessPage, EveryCancelWritesNothing)
{
    Page page;
    const QStringList before = RawDb::dump();
    Boxes boxes;
    // Six answers over four clicks: Cancel on the change box, Update then Cancel in the dialog,
    // Delete then Cancel on the confirmation, and finally a box closed with no button.
    boxes.press("Cancel")
        .press("Update")
        .fill({{"requirement", "lost"}}, "Cancel")
        .press("Delete")
        .press("Cancel")
        .press("");  // the box closed without a button
    for (int i = 0; i < 4; ++i)
        click_row(page.ui.listwidget_bus_requirements, 0);
    ASSERT_TRUE(boxes.done());
    EXPECT_EQ(RawDb::dump(), before);
}

TEST(BusinessPage, AnInsertThatStoresNothingIsReported)
{
    Page page;
    // The trigger makes every insert fail, so saving the filled dialog must bring up "Error on
    // save".
    RawDb::exec("CREATE TRIGGER refuse BEFORE INSERT ON bus_requirement "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Boxes boxes;
    boxes.fill({{"requirement", "lost"}}).press("OK");
    page.ui.button_bus_add->click();
    ASSERT_TRUE(boxes.done());
    EXPECT_EQ(boxes.seen.at(1).request.title, "Error on save");
    // The three fixture rows remain and the list still shows three.
    EXPECT_EQ(RawDb::value("SELECT COUNT(*) FROM bus_requirement"), "3");
    EXPECT_EQ(page.ui.listwidget_bus_requirements->count(), 3);
}
