// The "STRIDE" page through its real widgets: the analysed controllers with
// their actions, feedback and hazardous UCAs; the flow board; the threats of
// the chosen element with their texts; STRIDE recommendations created,
// refused as duplicates, updated and deleted through the boxes and the dialog.
#include "Constant.h"
#include "app.h"
#include "app_state.h"
#include "pages/security/stride_dialog.h"
#include "support/AppWindow.h"
#include "support/Boxes.h"
#include "support/Fixture.h"
#include "support/RawDb.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>

namespace {

using namespace Constant;

// Goes through a real left click so the page reacts through the same signals a user's click would
// fire.
void press(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

using page_test::click_row;
using page_test::texts;
using Answers = page_test::Boxes;

// Reads a combo box's entries in display order, so assertions compare whole lists at once.
QStringList items(const QComboBox* box)
{
    return page_test::texts(box);
}

// An analysed controller with three flows, a second one without any, and
// the controllers that are not analysed.
struct Structure {
    // Row ids from the fixture. Operator and Remote are created but not kept, since the tests only
    // check that they never reach the controller combo.
    int project, pump, supervisor, valve, gauge, cloud;
    // Action ids of the analysed controller and the variable its gauge flow carries.
    int open, close, level;
    // Link ids; to_valve is the control-action flow, from_gauge the feedback flow, to_cloud the
    // external one.
    int to_valve, from_gauge, to_cloud;

    explicit Structure(int p) : project(p)
    {
        // Pump is created before Supervisor, and the controller combo lists them in that order.
        pump = Fixture::controller(p, "Pump controller");
        Fixture::controller(p, "Operator", 0, 1);
        Fixture::controller(p, "Remote", 1);
        supervisor = Fixture::controller(p, "Supervisor");
        valve = Fixture::component(p, DB_ID_ACTUATOR, "Valve");
        gauge = Fixture::component(p, DB_ID_SENSOR, "Gauge");
        cloud = Fixture::component(p, DB_ID_EXT_INFORMATION, "Cloud");
        // Only the pump and the valve get a DFD category here. Gauge and cloud keep none, so
        // choosing the gauge as an element later yields no threats.
        RawDb::exec(QString("UPDATE components SET id_stride_dfd = %1 WHERE id = %2")
                        .arg(DB_ID_PROCESS)
                        .arg(pump));
        RawDb::exec(QString("UPDATE components SET id_stride_dfd = %1 WHERE id = %2")
                        .arg(DB_ID_DATA_STORE)
                        .arg(valve));

        open = Fixture::action(pump, "Open", p);
        close = Fixture::action(pump, "Close", p);
        level = Fixture::variable(pump, "Level", p);
        to_valve = Fixture::link(pump, valve);
        // Both actions ride the same link, so the board's link label joins them as "Open\nClose".
        Fixture::carry_act(to_valve, open);
        Fixture::carry_act(to_valve, close);
        from_gauge = Fixture::link(gauge, pump);
        Fixture::carry_var(from_gauge, level);
        to_cloud = Fixture::link(pump, cloud);
        // The Report variable is created inline; it shows in the feedback list as going to the
        // cloud.
        Fixture::carry_var(to_cloud, Fixture::variable(pump, "Report", p));
        // Only the control-action flow crosses the trust boundary. The board paints it with the
        // red styles, while the gauge flow stays black.
        RawDb::exec(
            QString("UPDATE components_links SET is_bound_trust = 1 WHERE id = %1").arg(to_valve));
    }
};

// Labels as the link combo lists them: feedback, external communication, then control action. That
// order is why kToValve is 2.
const QString kFeedback = "(Feedback) Gauge -> Pump controller";
const QString kExternal = "(External Communication) Pump controller -> Cloud";
const QString kAction = "(Control Action) Pump controller -> Valve";
const int kToValve = 2;  // its row in the link combo

// Members are built in declaration order, so the window and its project "P" exist before Structure
// looks the project up and writes rows into it.
struct Page {
    AppWindow app{{"P"}};
    Structure s{AppWindow::project_id("P")};
    Ui_MainWindow& ui = app.ui();

    Page() { open(); }
    // Opens "STRIDE", which loads it.
    void open()
    {
        // Leaving the main tab and coming back forces a real tab change. Setting a QTabWidget to
        // its current index emits nothing, so without this a second open() would not reload data
        // inserted after construction.
        ui.tabWidget_main->setCurrentIndex(0);
        ui.tabWidget_security->setCurrentIndex(1);
        ui.tabWidget_main->setCurrentIndex(1);
    }
    // Flow, then element, then threat, in that order. Picking an element clears the threat choice,
    // so clicking the threat first would be lost.
    void choose(int flow, QRadioButton* element, int threat)
    {
        ui.combobox_stride_link->setCurrentIndex(flow);
        press(element);
        click_row(ui.listwidget_stride_threats, threat);
    }
};

}  // namespace

TEST(StridePage, ControllerInfoListsActionsFeedbackAndHazardousUcas)
{
    Page page;
    const Structure& s = page.s;
    // Hazards 1 and 3 are linked to the first UCA below and appear after its text as "[H-1][H-3]".
    const int h1 = Fixture::hazard(s.project, 1);
    const int h3 = Fixture::hazard(s.project, 3);
    const int rule_one = Fixture::uca(s.pump, s.open);
    Fixture::uca_hazard(rule_one, h1);
    Fixture::uca_hazard(rule_one, h3);
    Fixture::uca(s.pump, s.close, 0);  // not hazardous: not listed
    const int rule_two = Fixture::uca(s.pump, s.close);
    // The context on Level gives the second rule its "when Level is High." ending instead of "in
    // any context."
    Fixture::uca_context(rule_two, s.level, Fixture::value(s.level, "High"));
    // Inserted by hand with type 3 and origin 'cell'. It is listed third as UCA_C-1, numbered
    // apart from the two UCA_R rows.
    Fixture::insert("INSERT INTO saf_uca (id_controller, id_uca_type, id_control_action, "
                    "uca_origin, is_hazardous) VALUES (?, 3, ?, 'cell', 1)",
                    {s.pump, s.open});
    // The UCAs were written after the page loaded, so it is opened again to read them.
    page.open();
    Ui_MainWindow& ui = page.ui;

    // Only the two analysed controllers are offered; Operator and Remote are left out.
    EXPECT_EQ(items(ui.combobox_stride_controller), QStringList({"Pump controller", "Supervisor"}));
    EXPECT_EQ(ui.lbl_stride_act->text(), "Controller control actions (total = 2):");
    EXPECT_EQ(texts(ui.listwidget_stride_act),
              QStringList({"Open (Pump controller -> Valve)", "Close (Pump controller -> Valve)"}));
    EXPECT_EQ(ui.lbl_stride_var->text(), "Controller feedback (total = 2):");
    EXPECT_EQ(texts(ui.listwidget_stride_var), QStringList({"Level (Gauge -> Pump controller)",
                                                            "Report (Pump controller -> Cloud)"}));
    // The total counts only the three hazardous UCAs, not the one created with 0.
    EXPECT_EQ(ui.lbl_stride_uca->text(), "Unsafe Control Actions for controller (total = 3):");
    EXPECT_EQ(texts(ui.listwidget_stride_uca),
              QStringList({"UCA_R-1 Pump controller not provided Open in any context. [H-1][H-3]",
                           "UCA_R-2 Pump controller not provided Close when Level is High. ",
                           "UCA_C-1 Pump controller provided too late Open in any context. "}));
    EXPECT_EQ(items(ui.combobox_stride_link), QStringList({kFeedback, kExternal, kAction}));

    // A controller without flows: its lists, and nothing on the board.
    ui.combobox_stride_controller->setCurrentIndex(1);
    EXPECT_EQ(ui.lbl_stride_act->text(), "Controller control actions (total = 0):");
    EXPECT_EQ(ui.lbl_stride_uca->text(), "Unsafe Control Actions for controller (total = 0):");
    EXPECT_EQ(ui.listwidget_stride_uca->count(), 0);
    EXPECT_EQ(ui.combobox_stride_link->count(), 0);
    EXPECT_EQ(ui.label_stride_src_name->text(), "");
}

TEST(StridePage, BoardThreatsAndGeneratedTexts)
{
    Page page;
    Ui_MainWindow& ui = page.ui;
    // Row 2 is the bound-trust control-action flow from pump to valve.
    ui.combobox_stride_link->setCurrentIndex(kToValve);
    EXPECT_EQ(ui.label_stride_src_name->text(), "Pump controller");
    EXPECT_EQ(ui.label_stride_link_name->text(), "Open\nClose");
    EXPECT_EQ(ui.label_stride_dst_name->text(), "Valve");
    EXPECT_EQ(ui.gbx_stride_link->styleSheet(), qss_red);
    EXPECT_EQ(ui.label_stride_bound_trust->styleSheet(),
              "QLabel { font-size: 11pt; color : red; }");
    // No element chosen yet: no threat for any flow.
    EXPECT_EQ(ui.listwidget_stride_threats->count(), 0);

    // The data flow itself offers three threats.
    press(ui.radiobutton_stride_link);
    EXPECT_EQ(ui.label_stride_element->text(), "Open\nClose");
    EXPECT_EQ(texts(ui.listwidget_stride_threats),
              QStringList({"Tampering", "Information disclosure", "Denial of service"}));
    press(ui.radiobutton_stride_src);
    EXPECT_EQ(ui.label_stride_element->text(), "Pump controller");
    // The pump, a process, offers six.
    EXPECT_EQ(ui.listwidget_stride_threats->count(), 6);
    // The valve, still a data store here, offers four, and none is chosen after the switch.
    press(ui.radiobutton_stride_dst);
    EXPECT_EQ(
        texts(ui.listwidget_stride_threats),
        QStringList({"Tampering", "Repudiation", "Information disclosure", "Denial of service"}));
    EXPECT_EQ(ui.listwidget_stride_threats->currentRow(), -1);

    // Row 1 of the data store's list is Repudiation. Its texts name the destination and the
    // carried actions in parentheses.
    click_row(ui.listwidget_stride_threats, 1);
    EXPECT_EQ(ui.label_stride_threat->text(), "Repudiation");
    EXPECT_EQ(ui.label_stride_description->text(),
              "Valve claims that it did not receive data (Open, Close).");
    EXPECT_EQ(ui.label_stride_justification->text(),
              "Valve must/shall have audit OR digital signatures OR logging OR summary of "
              "received data OR timestamps for data received.");
    // No mechanism text is generated.
    EXPECT_EQ(ui.label_stride_mechanism->text(), "");

    // Another element empties the texts and chooses no threat.
    press(ui.radiobutton_stride_src);
    EXPECT_EQ(ui.label_stride_threat->text(), "");
    EXPECT_EQ(ui.label_stride_description->text(), "");
    EXPECT_EQ(ui.listwidget_stride_threats->currentRow(), -1);
    // Row 0 of the process's six threats. Its description names the flow's destination as well as
    // the source.
    click_row(ui.listwidget_stride_threats, 0);
    EXPECT_EQ(ui.label_stride_description->text(),
              "Pump controller may be spoofed by an attacker and this may lead to unauthorized "
              "access to Valve.");

    // The element choice stays for the next flow: a source without a
    // category, outside the boundary.
    ui.combobox_stride_link->setCurrentIndex(0);
    // The source radio stays checked, and the element label follows the new flow's source.
    EXPECT_TRUE(ui.radiobutton_stride_src->isChecked());
    EXPECT_EQ(ui.label_stride_element->text(), "Gauge");
    EXPECT_EQ(ui.listwidget_stride_threats->count(), 0);
    EXPECT_EQ(ui.label_stride_description->text(), "");
    // The feedback flow is not marked as crossing the boundary, so both styles fall back to black.
    EXPECT_EQ(ui.gbx_stride_link->styleSheet(), qss_black);
    EXPECT_EQ(ui.label_stride_bound_trust->styleSheet(),
              "QLabel { font-size: 11pt; color : black; }");
    EXPECT_EQ(ui.label_stride_link_name->text(), "Level");
}

TEST(StridePage, RecommendationsCreatedRefusedUpdatedAndDeleted)
{
    Page page;
    Ui_MainWindow& ui = page.ui;
    const Structure& s = page.s;
    // Turns the valve into a process for this test, so as a destination it offers six threats and
    // is stored as DFD element 4 like the pump.
    RawDb::exec(QString("UPDATE components SET id_stride_dfd = %1 WHERE id = %2")
                    .arg(DB_ID_PROCESS)
                    .arg(s.valve));
    page.open();
    // Each fill or press queues one answer for the next dialog or message box, consumed in the
    // order they appear; seen keeps what each one showed.
    Answers boxes;

    // Source, Tampering, the dialog accepted as offered.
    page.choose(kToValve, ui.radiobutton_stride_src, 1);
    const QString description = ui.label_stride_description->text();
    const QString justification = ui.label_stride_justification->text();
    // An empty fill accepts the dialog with the offered texts.
    boxes.fill({});
    press(ui.button_stride_add);
    ASSERT_EQ(boxes.seen.size(), 1u);
    const auto& dialog = boxes.seen[0];
    EXPECT_EQ(dialog.request.title, "Create STRIDE recommendation");
    EXPECT_EQ(dialog.fields.at("title"), "Tampering attack to Pump controller.");
    EXPECT_EQ(dialog.fields.at("category"), "Category: Tampering");
    EXPECT_EQ(dialog.fields.at("interaction"), "Interaction: Pump controller -> Valve");
    EXPECT_EQ(dialog.fields.at("description"), description);
    EXPECT_EQ(dialog.fields.at("justification"), justification);
    EXPECT_EQ(dialog.fields.at("mechanism"), "");
    // The priority is offered as High when none is stored.
    EXPECT_EQ(dialog.fields.at("comboBox"), "High");
    // The plain dialog has no performance requirement field.
    EXPECT_EQ(dialog.fields.count("pef_req"), 0u);
    const QString tampering_row =
        RawDb::value("SELECT id FROM sec_stride_requirement WHERE id_stride = 2");
    // Reading the row: empty mechanism, priority 1 (High), the pump as component, the link, DFD 4,
    // STRIDE 2 (Tampering), the project, and an empty control.
    EXPECT_EQ(RawDb::rows("SELECT title, mechanism, id_priority, id_component, id_link, id_dfd, "
                          "id_stride, id_project, control FROM sec_stride_requirement"),
              QStringList{QString("Tampering attack to Pump controller.||1|%1|%2|4|2|%3|")
                              .arg(s.pump)
                              .arg(s.to_valve)
                              .arg(s.project)});
    EXPECT_EQ(ui.lbl_stride_recommendations->text(), "Number of recommendations: 1");
    EXPECT_EQ(texts(ui.listwidget_stride_requirements),
              QStringList{"R-1: Priority High [Tampering]\n"
                          "-> Component: Pump controller\n"
                          "Analysed as DFD Element: Process\n"
                          "Title: Tampering attack to Pump controller.\n"
                          "Description: " +
                          description + "\nRecommendation: " + justification + "\nMechanism: \n"});

    // The same texts again, only the priority changed: refused.
    boxes.fill({{"comboBox", "Low"}}).press("OK");
    press(ui.button_stride_add);
    ASSERT_EQ(boxes.seen.size(), 3u);
    EXPECT_EQ(boxes.seen[2].request.title, "Error");
    EXPECT_EQ(boxes.seen[2].request.text, "This recommendation is alread created as R-1");
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM sec_stride_requirement"), "1");

    // Destiny Spoofing and the link's Denial of service: the list puts the
    // component ones first, by threat.
    page.choose(kToValve, ui.radiobutton_stride_dst, 0);
    boxes.fill({{"comboBox", "Medium"}});
    press(ui.button_stride_add);
    // Row 2 of the data flow's threats is Denial of service. A link threat is stored without a
    // component and with DFD 2.
    page.choose(kToValve, ui.radiobutton_stride_link, 2);
    boxes.fill({{"title", "Flood"}, {"mechanism", "rate limiter"}});
    press(ui.button_stride_add);
    EXPECT_EQ(
        RawDb::rows("SELECT title, id_priority, ifnull(id_component, '<none>'), id_dfd, "
                    "id_stride FROM sec_stride_requirement ORDER BY id"),
        QStringList({"Tampering attack to Pump controller.|1|" + QString::number(s.pump) + "|4|2",
                     "Spoofing attack to Valve.|2|" + QString::number(s.valve) + "|4|1",
                     "Flood|1|<none>|2|5"}));
    // Only the first three lines of each item are compared. The R numbers follow list position, so
    // the tampering row moves from R-1 to R-2.
    QStringList heads;
    for (const QString& item : texts(ui.listwidget_stride_requirements))
        heads << item.section('\n', 0, 2);
    EXPECT_EQ(heads, QStringList({"R-1: Priority Medium [Spoofing]\n-> Component: Valve\n"
                                  "Analysed as DFD Element: Process",
                                  "R-2: Priority High [Tampering]\n-> Component: Pump controller\n"
                                  "Analysed as DFD Element: Process",
                                  "R-3: Priority High [Denial of service]\n-> Link: Pump "
                                  "controller -> Valve\nAnalysed as DFD Element: Data flow"}));

    // R-2's four texts on another element of the link: refused; on another link: kept.
    const std::map<QString, QString> same = {{"title", "Tampering attack to Pump controller."},
                                             {"description", description},
                                             {"justification", justification},
                                             {"mechanism", ""}};
    // Tampering on the data flow, with R-2's title, description, justification and mechanism. It
    // is refused although the element differs.
    page.choose(kToValve, ui.radiobutton_stride_link, 0);
    boxes.fill(same).press("OK");
    press(ui.button_stride_add);
    EXPECT_EQ(boxes.seen.back().request.text, "This recommendation is alread created as R-2");
    // The feedback flow's destination, the pump, at row 1 (Tampering). The same texts are stored
    // here because the link is different.
    page.choose(0, ui.radiobutton_stride_dst, 1);
    boxes.fill(same);
    press(ui.button_stride_add);
    EXPECT_EQ(RawDb::value(QString("SELECT count(*) FROM sec_stride_requirement WHERE id_link = %1")
                               .arg(s.from_gauge)),
              "1");

    // Update R-2: the change box, the dialog with the stored texts; the
    // control text and the performance requirement stay as stored.
    RawDb::exec("UPDATE sec_stride_requirement SET control = 'Encrypt;Sign', "
                "performance_req = 'fast' WHERE id = " +
                tampering_row);
    // The recommendation list holds only the chosen flow's rows, so the control-action flow is
    // chosen again. The row on the gauge flow is not listed.
    ui.combobox_stride_link->setCurrentIndex(kToValve);
    const std::size_t before_update = boxes.seen.size();
    // "Update" answers the change box and the fill answers the dialog that follows, matching the
    // order they appear.
    boxes.press("Update").fill({{"description", "Edited"}, {"comboBox", "Low"}});
    click_row(ui.listwidget_stride_requirements, 1);
    ASSERT_EQ(boxes.seen.size(), before_update + 2);
    const auto& change = boxes.seen[before_update].request;
    EXPECT_EQ(change.title, "Change  recommendation");
    EXPECT_EQ(change.text, "Do you want to update or delete this  recommendation?\n\n"
                           "This recommendation is used in the following links:\nNone link");
    EXPECT_EQ(change.buttons, QStringList({"Update", "Delete", "Cancel"}));
    EXPECT_EQ(change.icon, QMessageBox::Information);
    const auto& edit = boxes.seen[before_update + 1];
    EXPECT_EQ(edit.request.title, "Create STRIDE recommendation");
    EXPECT_EQ(edit.fields.at("title"), "Tampering attack to Pump controller.");
    EXPECT_EQ(edit.fields.at("category"), "Category: Tampering");
    EXPECT_EQ(edit.fields.at("interaction"), "Interaction: Pump controller -> Valve");
    EXPECT_EQ(edit.fields.at("description"), description);
    // The dialog offers the stored priority High, and Low is chosen.
    EXPECT_EQ(edit.fields.at("comboBox"), "High");
    // Low is stored as priority 3.
    EXPECT_EQ(RawDb::rows("SELECT description, justification, id_priority, control, "
                          "performance_req FROM sec_stride_requirement WHERE id = " +
                          tampering_row),
              QStringList{"Edited|" + justification + "|3|Encrypt;Sign|fast"});
    EXPECT_TRUE(ui.listwidget_stride_requirements->item(1)->text().startsWith(
        "R-2: Priority Low [Tampering]\n"));

    // Delete R-1: Cancel in either box keeps it; "Delete" takes it with its
    // performance requirement and the others move up.
    const QString spoofing_row =
        RawDb::value("SELECT id FROM sec_stride_requirement WHERE id_stride = 1");
    // A performance requirement tied to the spoofing row, used to check that deleting the row
    // removes it as well.
    RawDb::exec("INSERT INTO pef_sec_res_requirement (requirement, id_sec_requirement, "
                "id_component, id_resource, id_project) VALUES ('memory', " +
                spoofing_row + ", 1, 3, 1)");
    // The first click is cancelled at the change box. The second passes the change box with
    // "Delete" and is cancelled at the confirmation.
    boxes.press("Cancel").press("Delete").press("Cancel");
    click_row(ui.listwidget_stride_requirements, 0);
    click_row(ui.listwidget_stride_requirements, 0);
    // Three rows on the link plus one on the gauge flow: nothing was deleted.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM sec_stride_requirement"), "4");
    const auto& confirm = boxes.seen.back().request;
    EXPECT_EQ(confirm.title, "Delete recommendation");
    EXPECT_EQ(confirm.text, "You want to delete the recommendation: Spoofing attack to Valve.\n\n"
                            "Are you sure?\n\nWARNING. Deleting this recommendation will affect "
                            "the following links:\nNone link");
    EXPECT_EQ(confirm.buttons, QStringList({"Delete", "Cancel"}));
    // Both boxes now answer "Delete".
    boxes.press("Delete").press("Delete");
    click_row(ui.listwidget_stride_requirements, 0);
    EXPECT_EQ(
        RawDb::value("SELECT count(*) FROM sec_stride_requirement WHERE id = " + spoofing_row),
        "0");
    // The only performance requirement belonged to the deleted row.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM pef_sec_res_requirement"), "0");
    EXPECT_EQ(ui.lbl_stride_recommendations->text(), "Number of recommendations: 2");
    heads.clear();
    for (const QString& item : texts(ui.listwidget_stride_requirements))
        heads << item.section('\n', 0, 0);
    // The two remaining rows are renumbered from R-1.
    EXPECT_EQ(heads, QStringList({"R-1: Priority Low [Tampering]",
                                  "R-2: Priority High [Denial of service]"}));
    // Every queued answer was used, so no box was skipped.
    EXPECT_TRUE(boxes.queue.empty());
}

TEST(StridePage, CreateRefusesWithoutFlowOrThreatAndReportsAFailedStore)
{
    Page page;
    Ui_MainWindow& ui = page.ui;
    Answers boxes;

    // Supervisor has no flows, so the first add stops at a notice answered with OK.
    ui.combobox_stride_controller->setCurrentIndex(1);  // no flows
    boxes.press("OK");
    press(ui.button_stride_add);
    // A flow is chosen but no element or threat, so the second add stops at the threat notice.
    ui.combobox_stride_controller->setCurrentIndex(0);
    ui.combobox_stride_link->setCurrentIndex(kToValve);
    boxes.press("OK");
    press(ui.button_stride_add);
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_EQ(boxes.seen[0].request.title, "Attention");
    EXPECT_EQ(boxes.seen[0].request.text, "Before continue you must select a link.");
    EXPECT_EQ(boxes.seen[1].request.text, "Before continue you must select a threat.");

    // The store fails: the analyst is told, nothing is listed as stored.
    RawDb::exec("CREATE TRIGGER refuse BEFORE INSERT ON sec_stride_requirement "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Source Spoofing, so a valid choice reaches the store.
    page.choose(kToValve, ui.radiobutton_stride_src, 0);
    // The dialog is accepted and OK answers the error box that follows.
    boxes.fill({}).press("OK");
    press(ui.button_stride_add);
    ASSERT_EQ(boxes.seen.size(), 4u);
    EXPECT_EQ(boxes.seen[3].request.title, "Error on save");
    EXPECT_EQ(ui.listwidget_stride_requirements->count(), 0);
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM sec_stride_requirement"), "0");
    // The database message reaches the application's captured output.
    EXPECT_TRUE(page.app.out.join('\n').contains("refused"));
}

TEST(StridePage, ProjectWithoutAnalysedControllersShowsAnEmptyPage)
{
    // Two projects, with "P" at index 1. Structure fills it before the page is opened, so no Page
    // helper is used.
    AppWindow app({"Empty", "P"});
    const Structure s(AppWindow::project_id("P"));
    Ui_MainWindow& ui = app.ui();
    ui.combobox_projects->setCurrentIndex(1);
    ui.tabWidget_security->setCurrentIndex(1);
    ui.tabWidget_main->setCurrentIndex(1);
    ui.combobox_stride_link->setCurrentIndex(kToValve);
    press(ui.radiobutton_stride_link);
    // Three threats confirm that a flow and an element were chosen before the switch.
    ASSERT_EQ(ui.listwidget_stride_threats->count(), 3);

    // Switching to the project without controllers empties every list and label of the page.
    ui.combobox_projects->setCurrentIndex(0);
    EXPECT_EQ(ui.combobox_stride_controller->count(), 0);
    EXPECT_EQ(ui.lbl_stride_act->text(), "Controller control actions (total = 0):");
    EXPECT_EQ(ui.lbl_stride_var->text(), "Controller feedback (total = 0):");
    EXPECT_EQ(ui.lbl_stride_uca->text(), "Unsafe Control Actions for controller (total = 0):");
    EXPECT_EQ(ui.listwidget_stride_act->count(), 0);
    EXPECT_EQ(ui.combobox_stride_link->count(), 0);
    EXPECT_EQ(ui.label_stride_src_name->text(), "");
    EXPECT_EQ(ui.label_stride_link_name->text(), "");
    EXPECT_EQ(ui.label_stride_dst_name->text(), "");
    // Nothing of the other project's flow is left to act on.
    EXPECT_EQ(ui.listwidget_stride_threats->count(), 0);
    EXPECT_EQ(ui.listwidget_stride_requirements->count(), 0);
}

TEST(StrideDialog, PerformanceVariantShowsAndReturnsItsField)
{
    // The dialogs are built with a database working directory in place.
    DatabaseWorkdir dir;
    // The priority argument is a combo index: 2 shows "Low", and priority_id returns the index
    // plus one, giving 3.
    StrideDialog plain("T", "Spoofing", "A -> B", "D", "J", 2, "M", {});
    EXPECT_EQ(plain.pef_req, nullptr);
    EXPECT_EQ(plain.comboBox->currentText(), "Low");
    EXPECT_EQ(plain.priority_id(), 3);

    // The true flag adds the performance requirement field, filled with the given text.
    StrideDialog pef("T", "Spoofing", "A -> B", "D", "J", 1, "M", {}, true, "under 5 ms");
    ASSERT_NE(pef.pef_req, nullptr);
    EXPECT_EQ(pef.pef_req->objectName(), "pef_req");
    EXPECT_EQ(pef.pef_req->toPlainText(), "under 5 ms");
    EXPECT_EQ(pef.windowTitle(), "Create STRIDE recommendation");
    QStringList labels;
    // Labels in child order, checking the layout's captions including the performance caption.
    for (QLabel* l : pef.findChildren<QLabel*>())
        labels << l->text();
    EXPECT_EQ(labels, QStringList({"Category: Spoofing", "Interaction: A -> B",
                                   "Title:", "Description:", "Recommendation:", "Mechanism: ",
                                   "Security Performance Requirement", "Priority:"}));
    // Index 1 shows Medium, so priority_id gives 2.
    EXPECT_EQ(items(pef.comboBox), QStringList({"High", "Medium", "Low"}));
    EXPECT_EQ(pef.priority_id(), 2);
}
