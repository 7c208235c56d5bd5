// "Control Structure", groups 1° to 10°, driven through the real widgets:
// the component editors, the connection panels and their candidates, the
// refreshes between them, the boxes answered through the modal seam; what
// the page shows is checked against what the database holds.
#include "app.h"
#include "pages/system_model/control_structure.h"
#include "support/AppWindow.h"
#include "support/Fixture.h"
#include "support/RawDb.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Widgets::texts;

// Clears the field, then sends real key events through QTest::keyClicks, so the field changes as
// it would for a user typing rather than through setText.
void type(QLineEdit* field, const QString& text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

// The index of the first entry with that text; fails the test when there is none.
int entry(const QComboBox* combo, const QString& text)
{
    // findText returns -1 on a miss; the failure is recorded and -1 is still returned, which
    // setCurrentIndex takes as no current entry.
    const int index = combo->findText(text);
    EXPECT_GE(index, 0) << "no candidate " << text.toStdString();
    return index;
}

// Two digits, slash, two digits, slash, four digits, a space and a time to the second; any other
// text in edited_date fails the match.
const QRegularExpression kDateText("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$");

// The four buttons of an editor as one word: "new", "edition" or "mixed".
QString state(QPushButton* add, QPushButton* update, QPushButton* remove, QPushButton* cancel)
{
    // Any other combination, such as an editor switched only halfway, yields "mixed", so a
    // comparison with "new" or "edition" fails.
    if (add->isEnabled() && !update->isEnabled() && !remove->isEnabled() && !cancel->isEnabled())
        return "new";
    if (!add->isEnabled() && update->isEnabled() && remove->isEnabled() && cancel->isEnabled())
        return "edition";
    return "mixed";
}

// One project, "Plant", shown on "Control Structure".
struct Page {
    // Member order matters: the window with project "Plant" is built before project_id looks it
    // up.
    AppWindow app{{"Plant"}};
    Ui_MainWindow& ui = app.ui();
    const int project = AppWindow::project_id("Plant");

    // Passing through tab 0 makes the switch to tab 1 a real index change, so the page's entry
    // handling runs even when tab 1 was already current.
    void enter()
    {
        ui.tabWidget_safety->setCurrentIndex(0);
        ui.tabWidget_safety->setCurrentIndex(1);
    }

    QString controller_state() const
    {
        return state(ui.button_add_controller, ui.button_update_controller,
                     ui.button_delete_controller, ui.button_cancel_controller);
    }

    // Both flags are set on every call, so a previous check state never carries over into the next
    // controller.
    void add_controller(const QString& name, bool external = false, bool human = false)
    {
        type(ui.lineedit_name_controller, name);
        ui.checkbox_controller_ext_of_analysis->setChecked(external);
        ui.checkbox_controller_human->setChecked(human);
        ui.button_add_controller->click();
    }

    // A controlled process with its three children, each with its variable,
    // as the system stores one.
    int process(const QString& name)
    {
        // Kind 3, with children of kinds 5, 6 and 10 whose father is the new component; each child
        // gets one variable named after its word, e.g. "Tank Input" with variable "Input".
        const int id = Fixture::component(project, 3, name);
        const std::pair<int, const char*> children[] = {
            {5, "Input"}, {6, "Output"}, {10, "Environmental_disturbances"}};
        for (const auto& [kind, word] : children) {
            const int child = Fixture::component(project, kind, name + " " + word, id);
            Fixture::variable(child, word, project);
        }
        return id;
    }
};

QStringList stored(const QString& sql)
{
    return RawDb::rows(sql);
}

// ---------------------------------------------------------------------------
// Controllers

TEST(Controllers, AddCreatesTheTwoChildrenThatFollowNameAndFlags)
{
    Page page;
    page.enter();
    // Pump, not external, human.
    page.add_controller("Pump", false, true);

    EXPECT_EQ(texts(page.ui.listwidget_controllers), QStringList{"Pump"});
    EXPECT_EQ(texts(page.ui.combobox_second_controller), QStringList{"Pump"});
    EXPECT_EQ(page.ui.lineedit_name_controller->text(), "");
    EXPECT_FALSE(page.ui.checkbox_controller_human->isChecked());
    EXPECT_EQ(page.controller_state(), "new");
    // RawDb rows join columns with "|"; the controller is stored as kind 1 with two children of
    // kinds 8 and 9 that have a father and copy neither flag, and no row has an edited date yet.
    EXPECT_EQ(stored("SELECT id_thing, name, comp_father > 0, is_external_component, is_human, "
                     "edited_date IS NULL FROM components ORDER BY id"),
              (QStringList{"1|Pump|0|0|1|1", "8|Pump Algorithm/Logic|1|0|0|1",
                           "9|Pump Process Model|1|0|0|1"}));

    // Choosing it shows its name and flags and opens its panel.
    page.ui.listwidget_controllers->setCurrentRow(0);
    // Choosing the row puts the editor into edition and opens the connection panel.
    EXPECT_EQ(page.controller_state(), "edition");
    EXPECT_EQ(page.ui.lineedit_name_controller->text(), "Pump");
    EXPECT_FALSE(page.ui.checkbox_controller_ext_of_analysis->isChecked());
    EXPECT_TRUE(page.ui.checkbox_controller_human->isChecked());
    EXPECT_TRUE(page.ui.listwidget_controller_connection->isEnabled());

    // The rename carries to both children, and so does the external flag.
    type(page.ui.lineedit_name_controller, "Valve");
    page.ui.checkbox_controller_ext_of_analysis->setChecked(true);
    page.ui.checkbox_controller_human->setChecked(false);
    page.ui.button_update_controller->click();

    // After the update every child name follows the new name, and the external flag reached the
    // children.
    EXPECT_EQ(
        stored("SELECT id_thing, name, is_external_component, is_human FROM components "
               "ORDER BY id"),
        (QStringList{"1|Valve|1|0", "8|Valve Algorithm/Logic|1|0", "9|Valve Process Model|1|0"}));
    // Every row, children included, now carries an edited date in the expected format.
    for (const QString& date : stored("SELECT edited_date FROM components"))
        EXPECT_TRUE(kDateText.match(date).hasMatch()) << date.toStdString();
    EXPECT_EQ(texts(page.ui.listwidget_controllers), QStringList{"Valve"});
    // A successful update returns to "new": the field and flags are cleared and the panel is
    // closed.
    EXPECT_EQ(page.controller_state(), "new");
    EXPECT_EQ(page.ui.lineedit_name_controller->text(), "");
    EXPECT_FALSE(page.ui.checkbox_controller_ext_of_analysis->isChecked());
    EXPECT_FALSE(page.ui.listwidget_controller_connection->isEnabled());
    // No box was shown along the way.
    EXPECT_TRUE(page.app.modal.seen.empty());
}

// Add and update both refuse an empty name with the same error box, and every stored row stays as
// it was.
TEST(Controllers, EmptyNameIsRefusedAndNothingIsWritten)
{
    Page page;
    page.enter();
    page.add_controller("Pump");
    // A snapshot of all rows, taken after the valid add.
    const QStringList before = RawDb::dump();

    page.ui.lineedit_name_controller->clear();
    page.ui.button_add_controller->click();
    page.ui.listwidget_controllers->setCurrentRow(0);
    page.ui.lineedit_name_controller->clear();
    page.ui.button_update_controller->click();

    ASSERT_EQ(page.app.modal.seen.size(), 2u);
    for (const Modal::Request& box : page.app.modal.seen) {
        EXPECT_EQ(box.title, "Error on save");
        EXPECT_EQ(box.text, "Fill the field with description");
    }
    EXPECT_EQ(RawDb::dump(), before);
    // The refused update keeps the editor in edition, with Pump still chosen.
    EXPECT_EQ(page.controller_state(), "edition");
}

// One row of the delete-question table: how many actions and links Pump gets, and the question
// text expected.
struct DeleteQuestionCase {
    const char* name;
    int actions;
    int links;
    const char* question;
};

class ControllerDelete : public ::testing::TestWithParam<DeleteQuestionCase> {};

// The question names what hangs on the controller; OK takes all of it away,
// and nothing of the other controller.
TEST_P(ControllerDelete, AsksWithTheRelatedCountsThenRemovesEverythingItOwns)
{
    const DeleteQuestionCase& c = GetParam();
    Page page;
    const int pump = Fixture::controller(page.project, "Pump");
    const int other = Fixture::controller(page.project, "Other");
    const int actuator = Fixture::component(page.project, 2, "Motor");
    std::vector<int> links;
    // Links 0 and 2 go from Pump to Motor and link 1 from Other to Pump; with three links the
    // question counts incoming and outgoing alike ("Connections: 3").
    const int targets[] = {actuator, other, actuator};
    for (int i = 0; i < c.links; ++i)
        links.push_back(i == 1 ? Fixture::link(other, pump) : Fixture::link(pump, targets[i]));
    for (int i = 0; i < c.actions; ++i) {
        const int action = Fixture::action(pump, QString("Act %1").arg(i), page.project);
        // Each action is carried on the first link when there is one, so the delete must also
        // clear components_links_var.
        if (!links.empty())
            Fixture::carry_act(links.front(), action);
    }
    Fixture::responsibility(pump, page.project, 1);
    // Other's action must survive Pump's deletion.
    const int kept_action = Fixture::action(other, "Keep", page.project);
    page.enter();

    page.ui.listwidget_controllers->setCurrentRow(0);
    // Cancel first: the question is shown, nothing is removed, and Pump's two children remain.
    page.app.modal.answer("Cancel");
    page.ui.button_delete_controller->click();
    ASSERT_EQ(page.app.modal.seen.size(), 1u);
    EXPECT_EQ(page.app.modal.seen[0].title, "Delete Controller?");
    EXPECT_EQ(page.app.modal.seen[0].text, c.question);
    EXPECT_EQ(page.app.modal.seen[0].icon, QMessageBox::Information);
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components WHERE comp_father = " +
                           QString::number(pump)),
              "2");
    EXPECT_EQ(page.controller_state(), "edition");

    page.app.modal.answer("OK");
    page.ui.button_delete_controller->click();
    const QString id = QString::number(pump);
    // OK removes Pump with its children, every link in either direction, the carried actions, its
    // actions and its responsibility row.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components WHERE id = " + id +
                           " OR comp_father = " + id),
              "0");
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components_links WHERE id_component_src = " + id +
                           " OR id_component_dst = " + id),
              "0");
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components_links_var"), "0");
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM actions_component WHERE id_component_src = " + id),
              "0");
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM responsibility"), "0");
    // Only Other's action is left.
    EXPECT_EQ(RawDb::value("SELECT id FROM actions_component"), QString::number(kept_action));
    EXPECT_EQ(texts(page.ui.listwidget_controllers), QStringList{"Other"});
    EXPECT_EQ(page.controller_state(), "new");
    EXPECT_FALSE(page.ui.listwidget_controller_connection->isEnabled());
}

// Each case is named after its name field.
INSTANTIATE_TEST_SUITE_P(
    Related, ControllerDelete,
    ::testing::Values(DeleteQuestionCase{"Nothing", 0, 0,
                                         "Are you sure that you want delete the controller: Pump?"},
                      DeleteQuestionCase{
                          "TwoActionsThreeLinks", 2, 3,
                          "Are you sure that you want delete the controller: Pump?\n"
                          "This controller is related to: \nControl Actions: 2\nConnections: 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// A trigger on responsibility aborts the last step of the delete; the test expects every earlier
// step undone as well, so the dump is unchanged.
TEST(Controllers, ExtendedDeleteThatFailsHalfWayLeavesEverything)
{
    Page page;
    const int pump = Fixture::controller(page.project, "Pump");
    Fixture::link(pump, Fixture::component(page.project, 2, "Motor"));
    Fixture::action(pump, "Start", page.project);
    Fixture::responsibility(pump, page.project, 1);
    // The last step of the delete fails.
    RawDb::exec("CREATE TRIGGER no_delete BEFORE DELETE ON responsibility "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    page.enter();
    const QStringList before = RawDb::dump();

    page.ui.listwidget_controllers->setCurrentRow(0);
    page.app.modal.answer("OK");
    page.ui.button_delete_controller->click();

    EXPECT_EQ(RawDb::dump(), before);
    // The database's refusal text reaches the captured output.
    EXPECT_TRUE(page.app.out.join("\n").contains("refused"));
}

// ---------------------------------------------------------------------------
// Actuators, sensors, external systems

struct PlainCase {
    const char* name;
    int kind;
    const char* list;
    const char* field;
    const char* suffix;  // of the buttons: button_add_<suffix>, ...
    const char* delete_title;
};

class PlainEditors : public ::testing::TestWithParam<PlainCase> {};

// Actuator, sensor and external system editors share one flow, reached through object names: add,
// rename, and delete after a question, which also drops the component's links.
TEST_P(PlainEditors, AddRenameAndDeleteTheirComponentWithItsLinks)
{
    const PlainCase& c = GetParam();
    Page page;
    // Widgets are looked up by object name, so each case only needs the names.
    QMainWindow* w = page.app.window->main_win.get();
    auto* list = w->findChild<QListWidget*>(c.list);
    auto* field = w->findChild<QLineEdit*>(c.field);
    auto button = [&](const char* what) {
        return w->findChild<QPushButton*>(QString("button_%1_%2").arg(what).arg(c.suffix));
    };
    page.enter();

    type(field, "One");
    button("add")->click();
    type(field, "One");
    button("add")->click();  // names need not be unique
    EXPECT_EQ(texts(list), (QStringList{"One", "One"}));
    EXPECT_EQ(stored("SELECT id_thing, name, comp_father, edited_date IS NULL FROM components"),
              (QStringList{QString("%1|One|0|1").arg(c.kind), QString("%1|One|0|1").arg(c.kind)}));
    // The lower id is the first "One", listed at row 0.
    const int first = RawDb::value("SELECT min(id) FROM components").toInt();
    // Links in both directions, so the delete must remove both the incoming and the outgoing one.
    const int controller = Fixture::controller(page.project, "Brain");
    Fixture::link(first, controller);
    Fixture::link(controller, first);

    list->setCurrentRow(0);
    EXPECT_EQ(field->text(), "One");
    EXPECT_EQ(state(button("add"), button("update"), button("delete"), button("cancel")),
              "edition");
    type(field, "Renamed");
    button("update")->click();
    EXPECT_EQ(RawDb::value("SELECT name FROM components WHERE id = " + QString::number(first)),
              "Renamed");
    // The update clears the selection and returns the editor to "new".
    EXPECT_EQ(state(button("add"), button("update"), button("delete"), button("cancel")), "new");
    EXPECT_EQ(list->currentRow(), -1);

    list->setCurrentRow(0);
    page.app.modal.answer("OK");
    button("delete")->click();
    ASSERT_EQ(page.app.modal.seen.size(), 1u);
    EXPECT_EQ(page.app.modal.seen[0].title, c.delete_title);
    EXPECT_EQ(page.app.modal.seen[0].text, "Are you sure that you want delete: Renamed?");
    // The other "One" stays; only the chosen row goes.
    EXPECT_EQ(texts(list), QStringList{"One"});
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components_links"), "0");
    EXPECT_EQ(field->text(), "");
}

// Kinds 2, 4 and 7 as stored in id_thing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PlainEditors,
    ::testing::Values(PlainCase{"Actuator", 2, "listwidget_actuator", "lineedit_name_actuator",
                                "actuator", "Delete Actuator?"},
                      PlainCase{"Sensor", 4, "listwidget_sensor", "lineedit_name_sensor", "sensor",
                                "Delete Sensor?"},
                      PlainCase{"ExternalSystem", 7, "listwidget_exts", "lineedit_name_exts",
                                "exts", "Delete External System?"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Connection panels: candidates

// A small structure, made in this order (creation order is the order of the
// candidates): controller Pump, actuator Motor, the controlled process Tank
// with its children, sensor Gauge, the external human controller Operator,
// external system Grid, a second sensor also named Gauge. Pump already links
// to Motor.
struct Structure : Page {
    // Ids by name; the second sensor is keyed "Gauge 2" since both sensors are named "Gauge".
    std::map<QString, int> id;

    Structure()
    {
        // The creation order below is the candidate order the panels show.
        id["Pump"] = Fixture::controller(project, "Pump");
        id["Motor"] = Fixture::component(project, 2, "Motor");
        id["Tank"] = process("Tank");
        id["Gauge"] = Fixture::component(project, 4, "Gauge");
        id["Operator"] = Fixture::controller(project, "Operator", 1, 1);
        id["Grid"] = Fixture::component(project, 7, "Grid");
        id["Gauge 2"] = Fixture::component(project, 4, "Gauge");
        // The one existing link, listed in Pump's panel.
        Fixture::link(id["Pump"], id["Motor"]);
        enter();
    }
};

struct CandidateCase {
    const char* name;
    const char* list;  // the component list; empty for the controlled process
    int row;
    const char* panel;  // the panel's combo box and list: <panel> and listwidget_..._connection
    QStringList candidates;
    QStringList links;
};

class PanelCandidates : public ::testing::TestWithParam<CandidateCase> {};

// Opening a component's panel loads the kinds it may link to in creation order and its existing
// links, and leaves Delete disabled until a link is chosen.
TEST_P(PanelCandidates, OfferTheAllowedKindsInCreationOrder)
{
    const CandidateCase& c = GetParam();
    Structure page;
    QMainWindow* w = page.app.window->main_win.get();
    auto* combo = w->findChild<QComboBox*>(QString("combobox_%1_connection").arg(c.panel));
    auto* links = w->findChild<QListWidget*>(QString("listwidget_%1_connection").arg(c.panel));
    ASSERT_TRUE(combo && links);
    // The controlled process's panel is open without any choice; the others open only once their
    // component is chosen.
    if (*c.list) {
        EXPECT_FALSE(links->isEnabled()) << "open before a component is chosen";
        w->findChild<QListWidget*>(c.list)->setCurrentRow(c.row);
    }
    EXPECT_TRUE(links->isEnabled());
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_EQ(texts(combo), c.candidates);
    // The first candidate is current; an empty combo box has none.
    EXPECT_EQ(combo->currentIndex(), c.candidates.isEmpty() ? -1 : 0);
    EXPECT_EQ(texts(links), c.links);
    EXPECT_FALSE(w->findChild<QPushButton*>(QString("button_delete_%1_connection").arg(c.panel))
                     ->isEnabled());
}

// Motor stays a candidate for Pump although the link exists, since duplicates are refused only on
// add; neither Pump itself nor the sensors are offered to Pump, an actuator reaches only Tank, and
// the process offers both sensors named Gauge.
INSTANTIATE_TEST_SUITE_P(
    SmallStructure, PanelCandidates,
    ::testing::Values(
        CandidateCase{"Controller",
                      "listwidget_controllers",
                      0,
                      "controller",
                      {"Motor", "Tank", "Operator", "Grid"},
                      {"Pump -> Motor"}},
        CandidateCase{"HumanExternalController",
                      "listwidget_controllers",
                      1,
                      "controller",
                      {"Pump", "Motor", "Tank", "Grid"},
                      {}},
        CandidateCase{"Actuator", "listwidget_actuator", 0, "actuator", {"Tank"}, {}},
        CandidateCase{"Sensor", "listwidget_sensor", 1, "sensor", {"Pump", "Operator"}, {}},
        CandidateCase{"ExternalSystem", "listwidget_exts", 0, "exts", {"Pump", "Operator"}, {}},
        CandidateCase{"ControlledProcess",
                      "",
                      0,
                      "controlled_process",
                      {"Pump", "Gauge", "Operator", "Gauge"},
                      {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A family with no row in the table of allowed targets offers nothing, not
// every component of the project.
TEST(PanelCandidates, FamilyWithoutTargetsOffersNothing)
{
    // The panel is built directly, with a prefix that matches no family with allowed targets.
    Structure page;
    std::vector<Component_Link> links;
    // A stale entry that load must clear, showing the targets are rebuilt rather than appended to.
    std::vector<Component> targets{Component(0, 1, 0, "stale", "", std::nullopt)};
    const Component pump(page.id["Pump"], 1, page.project, "Pump", "", std::nullopt);
    ConnectionPanel panel{page.ui.combobox_controller_connection,
                          page.ui.button_add_controller_connection,
                          page.ui.button_delete_controller_connection,
                          page.ui.listwidget_controller_connection,
                          links,
                          targets,
                          "Link_Process_model_",
                          "Delete?",
                          [pump] { return pump; }};
    // The panel opens with no candidates, yet it still lists Pump's stored link.
    panel.load();
    EXPECT_TRUE(panel.is_open());
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(page.ui.combobox_controller_connection->count(), 0);
    EXPECT_EQ(texts(page.ui.listwidget_controller_connection), QStringList{"Pump -> Motor"});
}

// ---------------------------------------------------------------------------
// Connection panels: adding and deleting links

TEST(PanelLinks, DuplicateIsRefusedButTheReverseLinkIsAnother)
{
    Structure page;
    page.ui.listwidget_controllers->setCurrentRow(0);
    QComboBox* combo = page.ui.combobox_controller_connection;
    // entry fails the test if Operator is missing.
    combo->setCurrentIndex(entry(combo, "Operator"));
    page.ui.button_add_controller_connection->click();
    EXPECT_EQ(texts(page.ui.listwidget_controller_connection),
              (QStringList{"Pump -> Motor", "Pump -> Operator"}));
    // The new row's two flags, as the add writes them.
    EXPECT_EQ(stored("SELECT is_bound_trust, id_stride_dfd FROM components_links "
                     "WHERE id_component_dst = " +
                     QString::number(page.id["Operator"])),
              QStringList{"0|2"});
    EXPECT_TRUE(page.app.modal.seen.empty());

    // The panel reloaded: the first candidate is current again.
    combo->setCurrentIndex(entry(combo, "Operator"));
    // The same target again is refused with a box, and the count stays at two.
    page.ui.button_add_controller_connection->click();
    ASSERT_EQ(page.app.modal.seen.size(), 1u);
    EXPECT_EQ(page.app.modal.seen[0].title, "Attention");
    EXPECT_EQ(page.app.modal.seen[0].text, "This connection already exists.");
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components_links"), "2");

    // Operator's panel replaces Pump's; the reverse link counts as a new one and is stored without
    // a box.
    page.ui.listwidget_controllers->setCurrentRow(1);
    combo->setCurrentIndex(entry(combo, "Pump"));
    page.ui.button_add_controller_connection->click();
    EXPECT_EQ(texts(page.ui.listwidget_controller_connection), QStringList{"Operator -> Pump"});
    EXPECT_EQ(page.app.modal.seen.size(), 1u);
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components_links"), "3");
}

TEST(PanelLinks, DeleteAsksByTheRowTextAndRemovesOnlyWhatTheLinkCarries)
{
    Structure page;
    // The single link, Pump to Motor, carries Start.
    const int action = Fixture::action(page.id["Pump"], "Start", page.project);
    const int link = RawDb::value("SELECT id FROM components_links").toInt();
    Fixture::carry_act(link, action);
    page.ui.listwidget_controllers->setCurrentRow(0);
    QListWidget* links = page.ui.listwidget_controller_connection;

    // Nothing chosen: nothing asked, nothing deleted.
    page.app.w().on_button_delete_controller_connection_clicked();
    EXPECT_TRUE(page.app.modal.seen.empty());

    // Choosing a link row enables Delete.
    links->setCurrentRow(0);
    EXPECT_TRUE(page.ui.button_delete_controller_connection->isEnabled());
    page.app.modal.answer("Cancel");
    page.ui.button_delete_controller_connection->click();
    ASSERT_EQ(page.app.modal.seen.size(), 1u);
    EXPECT_EQ(page.app.modal.seen[0].title, "Delete Link Controller?");
    EXPECT_EQ(page.app.modal.seen[0].text, "Are you sure that you want delete: Pump -> Motor?");
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components_links"), "1");
    // Cancel keeps the link, the choice and the enabled button.
    EXPECT_TRUE(page.ui.button_delete_controller_connection->isEnabled());

    page.app.modal.answer("OK");
    page.ui.button_delete_controller_connection->click();
    // OK removes the link and what it carries, but the action Start itself remains; the emptied
    // list disables Delete again.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components_links"), "0");
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components_links_var"), "0");
    EXPECT_EQ(RawDb::value("SELECT name FROM actions_component"), "Start");
    EXPECT_EQ(texts(links), QStringList{});
    EXPECT_FALSE(page.ui.button_delete_controller_connection->isEnabled());
}

// A lone sensor has no candidates; Add with an empty combo box must neither ask, store nor log
// anything.
TEST(PanelLinks, NothingToLinkDoesNothing)
{
    Page page;
    Fixture::component(page.project, 4, "Gauge");
    page.enter();
    page.ui.listwidget_sensor->setCurrentRow(0);
    EXPECT_EQ(page.ui.combobox_sensor_connection->count(), 0);
    page.ui.button_add_sensor_connection->click();
    EXPECT_TRUE(page.app.modal.seen.empty());
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM components_links"), "0");
    EXPECT_TRUE(page.app.out.isEmpty()) << page.app.out.join("\n").toStdString();
}

// ---------------------------------------------------------------------------
// Refreshes between the editors and the panels

struct RefreshCase {
    const char* name;
    const char* chosen_list;  // opens the panel that offers the new component
    const char* panel;
    const char* field;
    const char* add;
};

class OpenPanelRefresh : public ::testing::TestWithParam<RefreshCase> {};

// A new component is at once a candidate of an open panel of the kind that
// may link to it; a closed panel stays closed.
TEST_P(OpenPanelRefresh, NewComponentJoinsTheOpenPanelOnly)
{
    // Each case runs twice on fresh pages, once with its panel open and once with it closed.
    const RefreshCase& c = GetParam();
    // An empty chosen list means the process panel, which is open only while a process exists.
    const bool process_panel = !*c.chosen_list;
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        Page page;
        Fixture::controller(page.project, "Pump");
        Fixture::component(page.project, 4, "Gauge");
        // The process's panel is open exactly while there is a process.
        if (open || !process_panel)
            page.process("Tank");
        page.enter();
        QMainWindow* w = page.app.window->main_win.get();
        auto* combo = w->findChild<QComboBox*>(QString("combobox_%1_connection").arg(c.panel));
        auto* links = w->findChild<QListWidget*>(QString("listwidget_%1_connection").arg(c.panel));
        // Choosing row 0 opens a list panel; the process panel needs no choice.
        if (open && !process_panel)
            w->findChild<QListWidget*>(c.chosen_list)->setCurrentRow(0);
        const int before = combo->count();

        type(w->findChild<QLineEdit*>(c.field), "Newcomer");
        w->findChild<QPushButton*>(c.add)->click();

        EXPECT_EQ(links->isEnabled(), open);
        EXPECT_EQ(combo->findText("Newcomer") >= 0, open) << texts(combo).join(",").toStdString();
        // A closed panel's combo box stays empty, while an open one gains exactly the newcomer.
        EXPECT_EQ(combo->count(), open ? before + 1 : 0);
    }
}

// Actuators and external systems join a controller's panel, controllers join a sensor's, and
// sensors join the process's.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OpenPanelRefresh,
    ::testing::Values(RefreshCase{"ActuatorToController", "listwidget_controllers", "controller",
                                  "lineedit_name_actuator", "button_add_actuator"},
                      RefreshCase{"ExternalToController", "listwidget_controllers", "controller",
                                  "lineedit_name_exts", "button_add_exts"},
                      RefreshCase{"ControllerToSensor", "listwidget_sensor", "sensor",
                                  "lineedit_name_controller", "button_add_controller"},
                      RefreshCase{"SensorToControlledProcess", "", "controlled_process",
                                  "lineedit_name_sensor", "button_add_sensor"}),
    [](const auto& info) { return std::string(info.param.name); });

// Changes to Motor and Pump reach the panels that are already open.
TEST(OpenPanelRefresh, RenameAndDeleteOfATargetShowInTheOpenPanel)
{
    Structure page;
    page.ui.listwidget_controllers->setCurrentRow(0);
    page.ui.listwidget_actuator->setCurrentRow(0);
    type(page.ui.lineedit_name_actuator, "Engine");
    page.ui.button_update_actuator->click();
    // The link row shows the new name, and the actuator's own panel closed with the update.
    EXPECT_EQ(texts(page.ui.listwidget_controller_connection), QStringList{"Pump -> Engine"});
    EXPECT_FALSE(page.ui.listwidget_actuator_connection->isEnabled());

    page.ui.listwidget_actuator->setCurrentRow(0);
    page.app.modal.answer("OK");
    page.ui.button_delete_actuator->click();
    // Deleting Engine removes both its link row and its candidate.
    EXPECT_EQ(texts(page.ui.listwidget_controller_connection), QStringList{});
    EXPECT_EQ(page.ui.combobox_controller_connection->findText("Engine"), -1);

    // Renaming a controller shows in the open sensor panel's candidates.
    page.ui.listwidget_sensor->setCurrentRow(0);
    // Pump is chosen while the sensor panel stays open.
    page.ui.listwidget_controllers->setCurrentRow(0);
    type(page.ui.lineedit_name_controller, "Heart");
    page.ui.button_update_controller->click();
    EXPECT_EQ(texts(page.ui.combobox_sensor_connection), (QStringList{"Heart", "Operator"}));
}

TEST(OpenPanelRefresh, CancelClosesTheOwnPanelAndForgetsTheRow)
{
    Structure page;
    // Operator is chosen, then Cancel is clicked.
    page.ui.listwidget_controllers->setCurrentRow(1);
    page.ui.button_cancel_controller->click();
    EXPECT_EQ(page.controller_state(), "new");
    EXPECT_EQ(page.ui.listwidget_controllers->currentRow(), -1);
    EXPECT_FALSE(page.ui.listwidget_controller_connection->isEnabled());
    EXPECT_FALSE(page.ui.checkbox_controller_human->isChecked());
    // Cancel closes the panel and empties its candidates.
    EXPECT_EQ(page.ui.combobox_controller_connection->count(), 0);

    page.ui.listwidget_sensor->setCurrentRow(0);
    page.ui.button_cancel_sensor->click();
    EXPECT_FALSE(page.ui.listwidget_sensor_connection->isEnabled());
    EXPECT_EQ(page.ui.lineedit_name_sensor->text(), "");

    // With nothing chosen the editors' Update and Delete do nothing.
    const QStringList before = RawDb::dump();
    // Calling the slots directly gets past the disabled buttons, so the handlers themselves must
    // ignore an empty choice.
    page.app.w().on_button_update_controller_clicked();
    page.app.w().on_button_delete_controller_clicked();
    page.app.w().on_button_delete_sensor_clicked();
    EXPECT_EQ(RawDb::dump(), before);
    EXPECT_TRUE(page.app.modal.seen.empty());
}

// Leaving and entering the page closes every panel but the controlled process's.
TEST(OpenPanelRefresh, PageEntryClosesTheListPanels)
{
    Structure page;
    page.ui.listwidget_controllers->setCurrentRow(0);
    page.ui.listwidget_sensor->setCurrentRow(0);
    // Entering again drops the choices and reloads every list in creation order.
    page.enter();
    EXPECT_FALSE(page.ui.listwidget_controller_connection->isEnabled());
    EXPECT_FALSE(page.ui.listwidget_sensor_connection->isEnabled());
    // Tank exists, so the process panel stays open.
    EXPECT_TRUE(page.ui.listwidget_controlled_process_connection->isEnabled());
    EXPECT_EQ(page.ui.listwidget_controllers->currentRow(), -1);
    EXPECT_EQ(texts(page.ui.listwidget_controllers), (QStringList{"Pump", "Operator"}));
    EXPECT_EQ(texts(page.ui.listwidget_sensor), (QStringList{"Gauge", "Gauge"}));
    EXPECT_EQ(texts(page.ui.listwidget_exts), QStringList{"Grid"});
    EXPECT_EQ(texts(page.ui.listwidget_actuator), QStringList{"Motor"});
}

}  // namespace
