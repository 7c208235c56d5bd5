// "Control Structure", group 12°: the control actions, variables and values
// of the controller chosen in combobox_second_controller, driven through the
// real widgets with the boxes answered; the links each one is put on are read
// back from the database.
#include "Constant.h"
#include "app.h"
#include "support/AppWindow.h"
#include "support/Fixture.h"
#include "support/RawDb.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

using namespace Widgets;

namespace {

// A project "P" whose control structure the test writes before entering the page.
struct Structure {
    AppWindow app{{"P"}};
    int p = AppWindow::project_id("P");
    Ui_MainWindow& ui = app.ui();

    // The tab dispatch of "Control Structure" loads the page, its controllers among it.
    void enter() { ui.tabWidget_safety->setCurrentIndex(1); }

    const Modal::Request& last_box() const { return app.modal.seen.back(); }
};

// The links that carry what the query names, by link id.
std::vector<int> carried(const QString& where)
{
    std::vector<int> ids;
    for (const QString& id : RawDb::rows("SELECT id_link FROM components_links_var WHERE " + where +
                                         " ORDER BY id_link"))
        ids.push_back(id.toInt());
    return ids;
}

std::vector<int> carrying_action(const QString& name)
{
    return carried("id_act IN (SELECT id FROM actions_component WHERE name = '" + name + "')");
}

std::vector<int> carrying_variable(const QString& name)
{
    return carried("id_var IN (SELECT id FROM variables WHERE name = '" + name + "')");
}

int count(const QString& sql)
{
    return RawDb::value(sql).toInt();
}

// The state of a list editor from its buttons.
QString state(QPushButton* add, QPushButton* update, QPushButton* remove, QPushButton* cancel)
{
    if (add->isEnabled() && !update->isEnabled() && !remove->isEnabled() && !cancel->isEnabled())
        return "new";
    if (!add->isEnabled() && update->isEnabled() && remove->isEnabled() && cancel->isEnabled())
        return "edition";
    if (!add->isEnabled() && !update->isEnabled() && !remove->isEnabled() && !cancel->isEnabled())
        return "off";
    return "mixed";
}

QString action_state(const Ui_MainWindow& ui)
{
    return state(ui.button_add_control_action, ui.button_update_control_action,
                 ui.button_delete_control_action, ui.button_cancel_control_action);
}

QString variable_state(const Ui_MainWindow& ui)
{
    return state(ui.button_add_controller_variable, ui.button_update_controller_variable,
                 ui.button_delete_controller_variable, ui.button_cancel_controller_variable);
}

QString value_state(const Ui_MainWindow& ui)
{
    return state(
        ui.button_add_controller_variable_values, ui.button_update_controller_variable_values,
        ui.button_delete_controller_variable_values, ui.button_cancel_controller_variable_values);
}

}  // namespace

// ---------------------------------------------------------------------------
// Control actions

TEST(ControlActions, GoOnTheChosenLinksUnlessAControllerSendsBackOverOne)
{
    // C1 and C2 are both controllers, so a link between them can run either way; A1 and A2 are
    // actuators that only receive.
    Structure s;
    const int c1 = Fixture::controller(s.p, "C1");
    const int c2 = Fixture::controller(s.p, "C2");
    const int a1 = Fixture::component(s.p, Constant::DB_ID_ACTUATOR, "A1");
    const int a2 = Fixture::component(s.p, Constant::DB_ID_ACTUATOR, "A2");
    // The links are created in the order C1 -> A1, C1 -> C2, C1 -> A2. The expected list shows
    // them in that order, so rows 0, 1 and 2 stand for those three links in the steps below.
    const int to_a1 = Fixture::link(c1, a1);
    Fixture::link(c1, c2);
    const int to_a2 = Fixture::link(c1, a2);
    // C2 -> C1 enters C1, so it is absent from C1's action-link list. It is the link whose traffic
    // the conflict check looks at.
    const int back = Fixture::link(c2, c1);
    // C2 already sends "stop" back over C2 -> C1. That is what makes selecting C1 -> C2 for any
    // new action of C1 a conflict.
    Fixture::carry_act(back, Fixture::action(c2, "stop", s.p));
    s.enter();
    Ui_MainWindow& ui = s.ui;
    QListWidget* links = ui.listwidget_second_links_act;
    ASSERT_EQ(texts(links), QStringList({"C1 -> A1", "C1 -> C2", "C1 -> A2"}));

    type(ui.lineedit_name_control_action, "open");
    // Rows 0 and 2 are C1 -> A1 and C1 -> A2. The add is therefore expected to store the action on
    // to_a1 and to_a2 and nothing else.
    click_row(links, 0);
    click_row(links, 2);
    press(ui.button_add_control_action);
    EXPECT_EQ(texts(ui.listwidget_control_actions), QStringList({"open"}));
    EXPECT_EQ(carrying_action("open"), std::vector<int>({to_a1, to_a2}));
    // The stored row has source C1 and project P. Its edited_date is the null rendering, so an add
    // leaves that column empty; the update further down is what fills it.
    EXPECT_EQ(RawDb::rows("SELECT id_component_src, id_project, edited_date FROM actions_component "
                          "WHERE name = 'open'"),
              QStringList({QString("%1|%2|<null>").arg(c1).arg(s.p)}));
    // A successful add clears both the name and the link selection, ready for the next action.
    EXPECT_TRUE(ui.lineedit_name_control_action->text().isEmpty());
    EXPECT_TRUE(selected(links).empty());

    // C2 already sends "stop" over C2 -> C1: C1 may not send over C1 -> C2.
    type(ui.lineedit_name_control_action, "close");
    // Row 1 is C1 -> C2. Together with C2's "stop" over C2 -> C1, it produces the single-conflict
    // box.
    click_row(links, 1);
    press(ui.button_add_control_action);
    EXPECT_EQ(s.last_box().title, "Action not allowed!");
    EXPECT_EQ(s.last_box().text,
              "There is a conflict that must be solved before do this action: \n"
              "The C2 sends the control action \"stop\" in the link: C2 -> C1\n");
    // The refused add stored nothing: C1 still owns only "open".
    EXPECT_EQ(
        count(
            QString("SELECT count(*) FROM actions_component WHERE id_component_src = %1").arg(c1)),
        1);
    // A refused add keeps the typed name and the chosen link, so the user can correct the
    // selection instead of starting over.
    EXPECT_EQ(ui.lineedit_name_control_action->text(), "close") << "kept for correction";
    EXPECT_EQ(selected(links), std::vector<int>({1}));

    // An update is refused the same way, each line after "- ".
    Fixture::carry_act(back, Fixture::action(c2, "halt", s.p));
    click_row(ui.listwidget_control_actions, 0);
    EXPECT_EQ(action_state(ui), "edition");
    // Choosing an action reselects the links it is stored on, here rows 0 and 2.
    EXPECT_EQ(selected(links), std::vector<int>({0, 2})) << "the links the action is on";
    // click_row toggles one row. Here it adds row 1 to the current {0, 2} selection, bringing the
    // conflicting link back in.
    click_row(links, 1);
    press(ui.button_update_control_action);
    EXPECT_EQ(s.last_box().text,
              "There some conflicts that must be solved before do this action: \n"
              "- The C2 sends the control action \"stop\" in the link: C2 -> C1\n"
              "- The C2 sends the control action \"halt\" in the link: C2 -> C1\n");
    // The refused update left both the name and the links of "open" unchanged.
    EXPECT_EQ(carrying_action("open"), std::vector<int>({to_a1, to_a2}));

    // Without the link to C2 it goes through: exactly the links selected.
    click_row(links, 1);
    click_row(links, 0);
    type(ui.lineedit_name_control_action, "open wide");
    press(ui.button_update_control_action);
    EXPECT_EQ(texts(ui.listwidget_control_actions), QStringList({"open wide"}));
    EXPECT_EQ(carrying_action("open wide"), std::vector<int>({to_a2}));
    // Unlike the add, an update stamps edited_date.
    EXPECT_NE(RawDb::value("SELECT edited_date FROM actions_component WHERE name = 'open wide'"),
              "<null>");
    EXPECT_EQ(action_state(ui), "new");

    // Nothing selected takes it off every link.
    click_row(ui.listwidget_control_actions, 0);
    click_row(links, 2);
    press(ui.button_update_control_action);
    // With no link selected, the update removes every link row of the action but keeps the action
    // itself on the list.
    EXPECT_TRUE(carrying_action("open wide").empty());
    EXPECT_EQ(texts(ui.listwidget_control_actions), QStringList({"open wide"}));
}

TEST(ControlActions, AnActionInEditionKeepsItsLinksWhileTheVariableEditorIsUsed)
{
    Structure s;
    const int c1 = Fixture::controller(s.p, "C1");
    const int sensor = Fixture::component(s.p, Constant::DB_ID_SENSOR, "S");
    const int l1 = Fixture::link(c1, Fixture::component(s.p, Constant::DB_ID_ACTUATOR, "A1"));
    const int l2 = Fixture::link(c1, Fixture::component(s.p, Constant::DB_ID_ACTUATOR, "A2"));
    // The sensor link gives C1 an incoming link, so the variable editor has something to offer
    // while the action stays in edition.
    Fixture::link(sensor, c1);
    const int open = Fixture::action(c1, "open", s.p);
    Fixture::carry_act(l1, open);
    Fixture::carry_act(l2, open);
    s.enter();
    Ui_MainWindow& ui = s.ui;

    click_row(ui.listwidget_control_actions, 0);
    // Both of the action's links are selected, because it was stored on l1 and l2.
    ASSERT_EQ(selected(ui.listwidget_second_links_act), std::vector<int>({0, 1}));

    // Add a variable, choose it, cancel it: each closes the value editor.
    type(ui.lineedit_name_controller_variable, "level");
    press(ui.button_add_controller_variable);
    click_row(ui.listwidget_controller_variable, 0);
    press(ui.button_cancel_controller_variable);
    // Adding, choosing and cancelling a variable each reset the value editor. None of them may
    // touch the action editor's link selection or its edition state.
    EXPECT_EQ(selected(ui.listwidget_second_links_act), std::vector<int>({0, 1}));
    EXPECT_EQ(action_state(ui), "edition");

    type(ui.lineedit_name_control_action, "open valve");
    press(ui.button_update_control_action);
    // The rename goes through with the selection restored at entry, so both links are written
    // back.
    EXPECT_EQ(carrying_action("open valve"), std::vector<int>({l1, l2}));
}

namespace {

struct DeleteCase {
    const char* name;
    // Each entry creates one UCA with that many recommendations, so {2, 1} means 2 UCAs and 3
    // recommendations in all.
    std::vector<int> recommendations_per_uca;  // one entry per UCA of the action
    // "OK" or "Cancel", queued for the confirmation box before Delete is pressed.
    const char* answer;
    const char* question;
};

class DeleteControlAction : public ::testing::TestWithParam<DeleteCase> {};

}  // namespace

TEST_P(DeleteControlAction, NamesWhatGoesWithItAndRemovesItAll)
{
    const DeleteCase& c = GetParam();
    Structure s;
    const int c1 = Fixture::controller(s.p, "C1");
    const int l1 = Fixture::link(c1, Fixture::component(s.p, Constant::DB_ID_ACTUATOR, "A1"));
    const int open = Fixture::action(c1, "open", s.p);
    const int kept = Fixture::action(c1, "kept", s.p);
    Fixture::carry_act(l1, open);
    Fixture::carry_act(l1, kept);
    // An empty vector creates no UCA. That leads to the short question without the UCA and
    // requirement lines.
    for (int recommendations : c.recommendations_per_uca) {
        const int uca = Fixture::uca(c1, open);
        for (int r = 0; r < recommendations; ++r)
            Fixture::recommendation(c1, uca, s.p);
    }
    s.enter();
    Ui_MainWindow& ui = s.ui;

    click_row(ui.listwidget_control_actions, 0);
    // The answer must be queued before the press, because the box is shown and answered during the
    // button's handler.
    s.app.modal.answer(c.answer);
    press(ui.button_delete_control_action);
    EXPECT_EQ(s.last_box().title, "Delete Control Action");
    EXPECT_EQ(s.last_box().text, c.question);
    EXPECT_EQ(s.last_box().buttons, QStringList({"OK", "Cancel"}));

    // Only "OK" deletes; any other answer must leave the database and the lists as they were.
    const bool deleted = QString(c.answer) == "OK";
    const int ucas = static_cast<int>(c.recommendations_per_uca.size());
    EXPECT_EQ(texts(ui.listwidget_control_actions),
              deleted ? QStringList({"kept"}) : QStringList({"open", "kept"}));
    EXPECT_EQ(action_state(ui), deleted ? "new" : "edition");
    // "open" was carried on l1 only, so exactly one link row remains when the delete is declined.
    EXPECT_EQ(carrying_action("open").size(), deleted ? 0u : 1u);
    // The delete must take the link rows of "open" only, leaving "kept" on the same link.
    EXPECT_EQ(carrying_action("kept"), std::vector<int>({l1}));
    EXPECT_EQ(count(QString("SELECT count(*) FROM saf_uca WHERE id_control_action = %1").arg(open)),
              deleted ? 0 : ucas);
    int recommendations = 0;
    for (int r : c.recommendations_per_uca)
        recommendations += r;
    // The count covers the whole table. This is valid only because every recommendation in the
    // database was created by this test for "open".
    EXPECT_EQ(count("SELECT count(*) FROM saf_loss_scenario_req"), deleted ? 0 : recommendations);
}

// The question names the number of UCAs and the sum of their recommendations. {2, 1} gives "2
// related UCA" and "3 requirements", while a UCA with no recommendation still adds its line with
// 0.
INSTANTIATE_TEST_SUITE_P(
    Questions, DeleteControlAction,
    ::testing::Values(
        DeleteCase{"NothingHangsOnIt", {}, "OK", "You are deleting open?\nDo you want to proceed?"},
        DeleteCase{"UcasWithRecommendations",
                   {2, 1},
                   "OK",
                   "You are deleting open?\nIf you delete this Control Action, you will lost 2 "
                   "related UCA.\nThis Control Action is related with 3 requirements.\nDo you "
                   "want to proceed?"},
        DeleteCase{"UcaWithoutRecommendation",
                   {0},
                   "OK",
                   "You are deleting open?\nIf you delete this Control Action, you will lost 1 "
                   "related UCA.\nThis Control Action is related with 0 requirements.\nDo you "
                   "want to proceed?"},
        DeleteCase{"Declined",
                   {1},
                   "Cancel",
                   "You are deleting open?\nIf you delete this Control Action, you will lost 1 "
                   "related UCA.\nThis Control Action is related with 1 requirements.\nDo you "
                   "want to proceed?"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The controller chooser

TEST(ControllerChooser, ReloadsTheGroupForTheChosenControllerInTheNewState)
{
    Structure s;
    const int c1 = Fixture::controller(s.p, "C1");
    const int c2 = Fixture::controller(s.p, "C2");
    Fixture::action(c1, "a1", s.p);
    Fixture::action(c2, "b1", s.p);
    Fixture::variable(c1, "v1", s.p);
    Fixture::variable(c2, "w1", s.p);
    // Only C2 has an outgoing link, so C1, chosen at entry, shows an empty action-link list.
    Fixture::link(c2, Fixture::component(s.p, Constant::DB_ID_ACTUATOR, "A"));
    s.enter();
    Ui_MainWindow& ui = s.ui;
    ASSERT_EQ(texts(ui.listwidget_control_actions), QStringList({"a1"}));
    EXPECT_TRUE(texts(ui.listwidget_second_links_act).isEmpty());

    click_row(ui.listwidget_control_actions, 0);
    click_row(ui.listwidget_controller_variable, 0);
    // QComboBox::setCurrentIndex emits its change signal by itself. This line alone is expected to
    // reload all three lists for C2 and reset every editor, even though C1's action and variable
    // were in edition.
    ui.combobox_second_controller->setCurrentIndex(1);
    EXPECT_EQ(texts(ui.listwidget_control_actions), QStringList({"b1"}));
    EXPECT_EQ(texts(ui.listwidget_second_links_act), QStringList({"C2 -> A"}));
    EXPECT_EQ(texts(ui.listwidget_controller_variable), QStringList({"w1"}));
    EXPECT_EQ(action_state(ui), "new");
    EXPECT_EQ(variable_state(ui), "new");
    // No variable of C2 is chosen after the reload, so the value editor is disabled.
    EXPECT_EQ(value_state(ui), "off");
    EXPECT_TRUE(ui.lineedit_name_control_action->text().isEmpty());
}

TEST(ControllerChooser, AProjectWithoutControllerKeepsTheActionAndValueEditorsClosed)
{
    Structure s;
    s.enter();
    Ui_MainWindow& ui = s.ui;
    // With no controller, the action editor is off, its name field included, and so is the value
    // editor.
    EXPECT_EQ(action_state(ui), "off");
    EXPECT_FALSE(ui.lineedit_name_control_action->isEnabled());
    EXPECT_EQ(value_state(ui), "off");

    // The variable editor is open, but there is no controller to own a variable.
    type(ui.lineedit_name_controller_variable, "level");
    press(ui.button_add_controller_variable);
    // Add stays enabled, but with no controller to own it nothing is stored. No box is shown
    // either.
    EXPECT_EQ(count("SELECT count(*) FROM variables"), 0);
    EXPECT_TRUE(s.app.modal.seen.empty());
}

// ---------------------------------------------------------------------------
// Variables and their values

TEST(Variables, GoOnIncomingAndExternalLinksAndCarryTheirValues)
{
    Structure s;
    const int c1 = Fixture::controller(s.p, "C1");
    const int ext = Fixture::component(s.p, Constant::DB_ID_EXT_INFORMATION, "E");
    const int sensor = Fixture::component(s.p, Constant::DB_ID_SENSOR, "S");
    // The four links give C1 one incoming and one outgoing link with the external component E, an
    // incoming sensor link and an outgoing actuator link.
    const int to_ext = Fixture::link(c1, ext);
    const int from_sensor = Fixture::link(sensor, c1);
    Fixture::link(c1, Fixture::component(s.p, Constant::DB_ID_ACTUATOR, "A"));
    Fixture::link(ext, c1);
    s.enter();
    Ui_MainWindow& ui = s.ui;
    QListWidget* links = ui.listwidget_second_links_var;
    QListWidget* variables = ui.listwidget_controller_variable;
    QListWidget* values = ui.listwidget_controller_variable_values;
    // Links in first, then out to external systems; the same link also takes actions.
    ASSERT_EQ(texts(links), QStringList({"S -> C1", "E -> C1", "C1 -> E"}));
    EXPECT_EQ(texts(ui.listwidget_second_links_act), QStringList({"C1 -> E", "C1 -> A"}));
    EXPECT_EQ(value_state(ui), "off");

    type(ui.lineedit_name_controller_variable, "level");
    // Rows 0 and 2 are S -> C1 and C1 -> E.
    click_row(links, 0);
    click_row(links, 2);
    press(ui.button_add_controller_variable);
    EXPECT_EQ(texts(variables), QStringList({"level"}));
    // The result is ordered by link id, not by row. to_ext was created before from_sensor, and the
    // expected order follows that creation order.
    EXPECT_EQ(carrying_variable("level"), std::vector<int>({to_ext, from_sensor}));
    EXPECT_EQ(RawDb::rows("SELECT id_component, id_project, edited_date FROM variables"),
              QStringList({QString("%1|%2|<null>").arg(c1).arg(s.p)}));

    click_row(variables, 0);
    EXPECT_EQ(variable_state(ui), "edition");
    EXPECT_EQ(ui.lineedit_name_controller_variable->text(), "level");
    EXPECT_EQ(selected(links), std::vector<int>({0, 2}));
    // The value editor opens only once a variable is chosen, which puts it in the "new" state.
    EXPECT_EQ(value_state(ui), "new");

    // Duplicate values are accepted, and the list keeps them in creation order.
    for (const char* value : {"low", "high", "low"}) {
        type(ui.lineedit_name_controller_variable_values, value);
        press(ui.button_add_controller_variable_values);
    }
    EXPECT_EQ(texts(values), QStringList({"low", "high", "low"})) << "creation order, repeats kept";

    click_row(values, 1);
    EXPECT_EQ(value_state(ui), "edition");
    type(ui.lineedit_name_controller_variable_values, "full");
    press(ui.button_update_controller_variable_values);
    EXPECT_EQ(texts(values), QStringList({"low", "full", "low"}));
    EXPECT_EQ(value_state(ui), "new");
    // After an update, no value row stays current and the value editor returns to "new".
    EXPECT_EQ(values->currentRow(), -1);

    // Row 2 is the second "low". The box names only the value, but only that row is deleted, so
    // the first "low" survives.
    click_row(values, 2);
    s.app.modal.answer("OK");
    press(ui.button_delete_controller_variable_values);
    EXPECT_EQ(s.last_box().title, "Delete Value?");
    EXPECT_EQ(s.last_box().text, "Are you sure that you want delete value: low?");
    EXPECT_EQ(texts(values), QStringList({"low", "full"}));
    EXPECT_EQ(RawDb::rows("SELECT value FROM variables_values ORDER BY id"),
              QStringList({"low", "full"}));

    // Renamed with no link selected: off every link, values kept.
    click_row(links, 0);
    click_row(links, 2);
    type(ui.lineedit_name_controller_variable, "tank level");
    press(ui.button_update_controller_variable);
    EXPECT_EQ(texts(variables), QStringList({"tank level"}));
    EXPECT_TRUE(carrying_variable("tank level").empty());
    EXPECT_EQ(variable_state(ui), "new");
    // Renaming or unlinking a variable does not touch its values.
    EXPECT_EQ(count("SELECT count(*) FROM variables_values"), 2);
}

TEST(Variables, DeleteAsksClosesTheValueEditorEitherWayAndTakesValuesAndLinks)
{
    Structure s;
    const int c1 = Fixture::controller(s.p, "C1");
    const int from_sensor = Fixture::link(Fixture::component(s.p, Constant::DB_ID_SENSOR, "S"), c1);
    const int level = Fixture::variable(c1, "level", s.p);
    Fixture::value(level, "low");
    Fixture::carry_var(from_sensor, level);
    // "other" shares from_sensor with "level", so the delete must remove only level's row on that
    // link.
    Fixture::carry_var(from_sensor, Fixture::variable(c1, "other", s.p));
    s.enter();
    Ui_MainWindow& ui = s.ui;

    click_row(ui.listwidget_controller_variable, 0);
    ASSERT_EQ(texts(ui.listwidget_controller_variable_values), QStringList({"low"}));
    // A declined delete still closes the value editor and empties its list, yet both variables
    // stay stored.
    s.app.modal.answer("Cancel");
    press(ui.button_delete_controller_variable);
    EXPECT_EQ(s.last_box().title, "Delete Variable?");
    EXPECT_EQ(s.last_box().text, "Are you sure that you want delete variable: level?");
    EXPECT_EQ(value_state(ui), "off");
    EXPECT_TRUE(texts(ui.listwidget_controller_variable_values).isEmpty());
    EXPECT_EQ(count("SELECT count(*) FROM variables"), 2);

    s.app.modal.answer("OK");
    // The second press acts on "level" again, since the variable editor is still in edition after
    // the declined box.
    press(ui.button_delete_controller_variable);
    EXPECT_EQ(texts(ui.listwidget_controller_variable), QStringList({"other"}));
    EXPECT_EQ(variable_state(ui), "new");
    EXPECT_EQ(count("SELECT count(*) FROM variables_values"), 0);
    EXPECT_TRUE(carrying_variable("level").empty());
    EXPECT_EQ(carrying_variable("other"), std::vector<int>({from_sensor}));
}
