// The "DFD Elements" page through its real widgets: categories offered per
// element and their summary, the trust-boundary flag per flow with both
// summaries, "Info" and "Show not analysed links".
#include "Constant.h"
#include "app.h"
#include "support/AppWindow.h"
#include "support/Fixture.h"
#include "support/RawDb.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Constant;

// Returns every entry's text in combobox order, including a combobox's hidden rows beyond what is
// visible.
QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

void press(QPushButton* button)
{
    // QTest::mouseClick sends a press and a release to the button's centre, so its clicked handler
    // runs as it would for a user.
    QTest::mouseClick(button, Qt::LeftButton);
}

// A small structure: an analysed controller with its flows, the other
// kinds around it, and the components that are never DFD elements.
struct Structure {
    int project, pump, remote, operator_, valve, gauge, tank, cloud, hlc;
    int to_valve, from_gauge, to_cloud;

    explicit Structure(int p) : project(p)
    {
        pump = Fixture::controller(p, "Pump controller");
        // "Operator" is left out of the DFD element list and its link is not treated as a flow;
        // the test expects both.
        operator_ = Fixture::controller(p, "Operator", 0, 1);
        remote = Fixture::controller(p, "Remote", 1);
        valve = Fixture::component(p, DB_ID_ACTUATOR, "Valve");
        gauge = Fixture::component(p, DB_ID_SENSOR, "Gauge");
        tank = Fixture::component(p, DB_ID_CP, "Tank");
        // The three children of the tank share one name, and none of them is offered as a DFD
        // element.
        for (int kind : {DB_ID_INPUT, DB_ID_OUTPUT, DB_ID_ENV_DISTURBANCES})
            Fixture::component(p, kind, "Tank part", tank);
        cloud = Fixture::component(p, DB_ID_EXT_INFORMATION, "Cloud");
        hlc = Fixture::component(p, DB_ID_HLC, "Plant");

        // The three flows are a control action to the valve, feedback from the gauge, and external
        // communication to the cloud, each carrying something.
        to_valve = Fixture::link(pump, valve);
        Fixture::carry_act(to_valve, Fixture::action(pump, "Open", p));
        Fixture::carry_act(to_valve, Fixture::action(pump, "Close", p));
        from_gauge = Fixture::link(gauge, pump);
        Fixture::carry_var(from_gauge, Fixture::variable(pump, "Level", p));
        to_cloud = Fixture::link(pump, cloud);
        Fixture::carry_var(to_cloud, Fixture::variable(pump, "Report", p));
        // The human controller's link is no flow; the physical ones carry nothing.
        const int human = Fixture::link(operator_, valve);
        Fixture::carry_act(human, Fixture::action(operator_, "Stop", p));
        // These two links carry nothing; "Show not analysed links" lists them.
        Fixture::link(valve, tank);
        Fixture::link(tank, gauge);
    }
};

struct Page {
    AppWindow app{{"P"}};
    // Declared after app, so the project "P" exists when its id is looked up; members are
    // initialised in declaration order.
    Structure s{AppWindow::project_id("P")};
    Ui_MainWindow& ui = app.ui();

    Page() { open(); }
    // Opens "DFD Elements", which loads it.
    void open()
    {
        // Leaving tab 1 first makes the final setCurrentIndex(1) a real change. QTabWidget then
        // emits currentChanged and the page reloads even when it was already shown.
        ui.tabWidget_main->setCurrentIndex(0);
        ui.tabWidget_security->setCurrentIndex(0);
        ui.tabWidget_main->setCurrentIndex(1);
    }
};

struct Offer {
    const char* name;
    int row;
    QStringList categories;
};

}  // namespace

TEST(DfdElements, CandidatesTheirCategoriesAndSummary)
{
    Page page;
    Ui_MainWindow& ui = page.ui;
    // Operator, Cloud and the tank's children are left out; the remaining components keep their
    // creation order.
    EXPECT_EQ(items(ui.combobox_dfd_elements),
              QStringList({"Pump controller", "Remote", "Valve", "Gauge", "Tank", "Plant"}));
    // With no category stored, the text after "analyzed as" is empty.
    EXPECT_EQ(ui.label_dfd_elements->text(), "Pump controller (Controller analyzed as )\n"
                                             "Remote (Controller analyzed as )\n"
                                             "Valve (Actuator analyzed as )\n"
                                             "Gauge (Sensor analyzed as )\n"
                                             "Tank (CP analyzed as )\n"
                                             "Plant (HLC analyzed as )");

    // Controllers are offered three categories, the actuator, sensor and process two, and the HLC
    // none.
    const Offer offers[] = {
        {"Pump controller", 0, {"Data store", "External entity", "Process"}},
        {"Remote", 1, {"Data store", "External entity", "Process"}},
        {"Valve", 2, {"Data store", "Process"}},
        {"Gauge", 3, {"Data store", "Process"}},
        {"Tank", 4, {"Data store", "Process"}},
        {"Plant", 5, {}},
    };
    for (const Offer& o : offers) {
        SCOPED_TRACE(o.name);
        ui.combobox_dfd_elements->setCurrentIndex(o.row);
        EXPECT_EQ(items(ui.combobox_dfd_category), o.categories);
        // Nothing stored yet: the first category is offered.
        EXPECT_EQ(ui.combobox_dfd_category->currentIndex(), o.categories.isEmpty() ? -1 : 0);
    }
}

TEST(DfdElements, UpdateStoresTheCategoryAndKeepsTheElement)
{
    Page page;
    Ui_MainWindow& ui = page.ui;
    ui.combobox_dfd_elements->setCurrentIndex(2);  // Valve
    // Valve's offer has no "External entity", so index 1 is "Process" here. For the pump
    // controller, index 1 is "External entity".
    ui.combobox_dfd_category->setCurrentIndex(1);  // Process
    press(ui.button_dfd_update);
    // The category is stored as its kind id in the component row, not as text.
    EXPECT_EQ(RawDb::value(
                  QString("SELECT id_stride_dfd FROM components WHERE id = %1").arg(page.s.valve)),
              QString::number(DB_ID_PROCESS));
    EXPECT_EQ(ui.combobox_dfd_elements->currentIndex(), 2);
    EXPECT_EQ(ui.combobox_dfd_category->currentText(), "Process");
    EXPECT_TRUE(ui.label_dfd_elements->text().contains("\nValve (Actuator analyzed as Process)\n"));

    // A stored category is chosen when its element is, after a fresh visit too.
    ui.combobox_dfd_elements->setCurrentIndex(0);
    ui.combobox_dfd_category->setCurrentIndex(1);  // External entity
    press(ui.button_dfd_update);
    page.open();
    EXPECT_EQ(ui.combobox_dfd_elements->currentIndex(), 0);
    EXPECT_EQ(ui.combobox_dfd_category->currentText(), "External entity");
    ui.combobox_dfd_elements->setCurrentIndex(2);
    EXPECT_EQ(ui.combobox_dfd_category->currentText(), "Process");
    EXPECT_TRUE(ui.label_dfd_elements->text().startsWith(
        "Pump controller (Controller analyzed as External entity)\n"));

    // An element offered no category stores nothing.
    const QStringList before = RawDb::dump();
    ui.combobox_dfd_elements->setCurrentIndex(5);  // Plant
    press(ui.button_dfd_update);
    EXPECT_EQ(RawDb::dump(), before);
    EXPECT_TRUE(page.app.modal.seen.empty());
}

TEST(DfdElements, FlowsSortIntoTheTwoTrustSummaries)
{
    Page page;
    Ui_MainWindow& ui = page.ui;
    // The flag is written directly, then the page is reopened so the combos and both summaries
    // reload from it.
    RawDb::exec(QString("UPDATE components_links SET is_bound_trust = 1 WHERE id = %1")
                    .arg(page.s.from_gauge));
    page.open();

    const QString feedback = "(Feedback) Gauge -> Pump controller";
    const QString external = "(External Communication) Pump controller -> Cloud";
    const QString action = "(Control Action) Pump controller -> Valve";
    // The flows are listed with their kind in parentheses, the feedback link first although
    // to_valve was created first.
    EXPECT_EQ(items(ui.combobox_dfd_link), QStringList({feedback, external, action}));
    EXPECT_EQ(items(ui.combobox_dfd_bound_trust), QStringList({"No", "Yes"}));
    EXPECT_EQ(ui.label_dfd_out_bt->text(),
              "Link out of Boundary Trust:\n\t" + external + "\n\t" + action);
    EXPECT_EQ(ui.label_dfd_in_bt->text(), "Link in a Boundary Trust:\n\t" + feedback);
    EXPECT_EQ(ui.combobox_dfd_link->currentIndex(), 0);
    // The first flow is current, and its stored flag shows as "Yes"; index 1 of the flag combo is
    // "Yes" and index 0 is "No".
    EXPECT_EQ(ui.combobox_dfd_bound_trust->currentText(), "Yes");
    ui.combobox_dfd_link->setCurrentIndex(2);
    EXPECT_EQ(ui.combobox_dfd_bound_trust->currentText(), "No");

    // Into the boundary, and the one it held out of it; each stays chosen.
    ui.combobox_dfd_bound_trust->setCurrentIndex(1);
    press(ui.button_dfd_update_bound_trust);
    EXPECT_EQ(ui.combobox_dfd_link->currentIndex(), 2);
    EXPECT_EQ(ui.combobox_dfd_bound_trust->currentText(), "Yes");
    ui.combobox_dfd_link->setCurrentIndex(0);
    ui.combobox_dfd_bound_trust->setCurrentIndex(0);
    press(ui.button_dfd_update_bound_trust);
    EXPECT_EQ(ui.combobox_dfd_link->currentIndex(), 0);
    EXPECT_EQ(ui.combobox_dfd_bound_trust->currentText(), "No");

    EXPECT_EQ(ui.label_dfd_out_bt->text(),
              "Link out of Boundary Trust:\n\t" + feedback + "\n\t" + external);
    EXPECT_EQ(ui.label_dfd_in_bt->text(), "Link in a Boundary Trust:\n\t" + action);
    // Only to_valve is left flagged, stored as 1.
    EXPECT_EQ(RawDb::rows("SELECT id, is_bound_trust FROM components_links WHERE "
                          "is_bound_trust <> 0"),
              QStringList{QString("%1|1").arg(page.s.to_valve)});
}

TEST(DfdElements, InfoAndNotAnalysedLinks)
{
    Page page;
    Ui_MainWindow& ui = page.ui;
    ui.combobox_dfd_link->setCurrentIndex(2);
    // answer returns the modal helper itself, so three "OK" answers can be queued for the three
    // boxes in one line.
    page.app.modal.answer("OK").answer("OK").answer("OK");
    press(ui.button_dfd_link_info);
    ui.combobox_dfd_link->setCurrentIndex(0);
    press(ui.button_dfd_link_info);
    press(ui.button_dfd_hidden_links);

    const auto& seen = page.app.modal.seen;
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].title, "Pump controller -> Valve");
    // The info box lists what the flow carries, one per line, in creation order, with only an OK
    // button.
    EXPECT_EQ(seen[0].text, "Open\nClose");
    EXPECT_EQ(seen[0].buttons, QStringList{"OK"});
    EXPECT_EQ(seen[1].title, "Gauge -> Pump controller");
    EXPECT_EQ(seen[1].text, "Level");
    EXPECT_EQ(seen[2].title, "Physical links");
    // The physical links follow a header and a blank line, each ending with a newline.
    EXPECT_EQ(seen[2].text, "This is a list of Physical links. This links will be not analyzed."
                            "\n\nValve -> Tank\nTank -> Gauge\n");
}

TEST(DfdElements, ProjectWithoutComponentsShowsNothingAndButtonsDoNothing)
{
    // "Empty" comes first in the project combobox, so "P" is index 1.
    AppWindow app({"Empty", "P"});
    Structure filled(AppWindow::project_id("P"));
    Ui_MainWindow& ui = app.ui();
    // Seen with the filled project first, then the empty one.
    ui.combobox_projects->setCurrentIndex(1);
    ui.tabWidget_main->setCurrentIndex(1);
    ASSERT_EQ(ui.combobox_dfd_elements->count(), 6);
    ui.combobox_projects->setCurrentIndex(0);

    EXPECT_EQ(ui.combobox_dfd_elements->count(), 0);
    EXPECT_EQ(ui.combobox_dfd_category->count(), 0);
    EXPECT_EQ(ui.combobox_dfd_link->count(), 0);
    EXPECT_EQ(ui.label_dfd_elements->text(), "");
    // The trust labels keep their headers with no lines under them.
    EXPECT_EQ(ui.label_dfd_out_bt->text(), "Link out of Boundary Trust:");
    EXPECT_EQ(ui.label_dfd_in_bt->text(), "Link in a Boundary Trust:");

    const QStringList before = RawDb::dump();
    press(ui.button_dfd_update);
    press(ui.button_dfd_update_bound_trust);
    press(ui.button_dfd_link_info);
    EXPECT_TRUE(app.modal.seen.empty());
    EXPECT_EQ(RawDb::dump(), before);

    // With nothing analysed, the physical links box still opens, showing only its header.
    app.modal.answer("OK");
    press(ui.button_dfd_hidden_links);
    ASSERT_EQ(app.modal.seen.size(), 1u);
    EXPECT_EQ(app.modal.seen[0].text,
              "This is a list of Physical links. This links will be not analyzed.\n\n");
}
