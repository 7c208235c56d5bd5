// "Control Structure", groups 12° and 13°: the responsibilities of the chosen
// controller with their safety constraints, and the warning check, driven
// through the real widgets.
#include "Constant.h"
#include "app.h"
#include "support/AppWindow.h"
#include "support/Fixture.h"
#include "support/RawDb.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

using namespace Widgets;

namespace {

// A controller "C1"/"C2" setup is written by each test before enter() switches to tab 1, which
// loads the page.
struct Structure {
    AppWindow app{{"P"}};
    int p = AppWindow::project_id("P");
    Ui_MainWindow& ui = app.ui();

    void enter() { ui.tabWidget_safety->setCurrentIndex(1); }
};

// Only two states are named. "new" needs Add on and the other three off; "edition" needs Add off
// and the other three on. Every other mix, all-off included, is "mixed".
QString responsibility_state(const Ui_MainWindow& ui)
{
    const bool add = ui.button_saf_new_responsibility->isEnabled();
    const bool others = ui.button_saf_update_responsibility->isEnabled() &&
                        ui.button_saf_delete_responsibility->isEnabled() &&
                        ui.button_saf_cancel_responsibility->isEnabled();
    const bool none = !ui.button_saf_update_responsibility->isEnabled() &&
                      !ui.button_saf_delete_responsibility->isEnabled() &&
                      !ui.button_saf_cancel_responsibility->isEnabled();
    if (add && none)
        return "new";
    if (!add && others)
        return "edition";
    return "mixed";
}

// "<controller>|R-<n>|<description>|<constraint ids>" per stored responsibility.
QStringList stored_responsibilities()
{
    // group_concat yields NULL for a responsibility with no constraint, which RawDb renders as
    // <null>. The R- number is read from id_screen.
    return RawDb::rows(
        "SELECT c.name, 'R-' || r.id_screen, r.description, "
        "(SELECT group_concat(rs.id_constraint) FROM responsibility_ssc rs "
        "WHERE rs.id_responsibility = r.id) "
        "FROM responsibility r JOIN components c ON c.id = r.id_controller ORDER BY r.id");
}

}  // namespace

TEST(Responsibilities, CarryTheirConstraintsAndAreRenumberedOverTheProjectAfterADelete)
{
    Structure s;
    Fixture::controller(s.p, "C1");
    Fixture::controller(s.p, "C2");
    const int h1 = Fixture::hazard(s.p, 1);
    const int h2 = Fixture::hazard(s.p, 2);
    // sc2 is created before sc1, yet the list starts with SSC-1. The hazards, tied to sc1 in the
    // order H-2 then H-1, are shown as [H-1] [H-2].
    const int sc2 = Fixture::constraint(s.p, 2, "never dry");
    const int sc1 = Fixture::constraint(s.p, 1, "keep level");
    for (int hazard : {h2, h1})
        Fixture::insert("INSERT INTO safety_constraints_hazards (id_project, id_constraint, "
                        "id_hazard) VALUES (?, ?, ?)",
                        {s.p, sc1, hazard});
    s.enter();
    Ui_MainWindow& ui = s.ui;
    QListWidget* constraints = ui.list_second_safety_constraints;
    QListWidget* list = ui.list_second_responsibility;
    QLineEdit* field = ui.lineedit_second_responsibility;
    ASSERT_EQ(texts(constraints),
              QStringList({"SSC-1: keep level [H-1] [H-2] ", "SSC-2: never dry "}));

    // "fill" takes both constraints and "drain" none. The list shows each as "R-<n>: <text>. ",
    // followed by one "[SSC-<n>] " per constraint.
    type(field, "fill");
    click_row(constraints, 0);
    click_row(constraints, 1);
    press(ui.button_saf_new_responsibility);
    type(field, "drain");
    press(ui.button_saf_new_responsibility);
    EXPECT_EQ(texts(list), QStringList({"R-1: fill. [SSC-1] [SSC-2] ", "R-2: drain. "}));
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(selected(constraints).empty());

    ui.combobox_second_controller->setCurrentIndex(1);
    type(field, "watch");
    click_row(constraints, 1);
    press(ui.button_saf_new_responsibility);
    // On screen, C2's first responsibility is R-1 even though C1 already has R-1 and R-2.
    EXPECT_EQ(texts(list), QStringList({"R-1: watch. [SSC-2] "})) << "numbers start per controller";

    // Choosing one selects exactly its constraints; a selection made before is dropped.
    ui.combobox_second_controller->setCurrentIndex(0);
    // Row 1 is picked before a responsibility is chosen; choosing "drain", which has no
    // constraint, drops that pick.
    click_row(constraints, 1);
    click_row(list, 1);
    EXPECT_TRUE(selected(constraints).empty());
    click_row(list, 0);
    EXPECT_EQ(responsibility_state(ui), "edition");
    EXPECT_EQ(field->text(), "fill");
    EXPECT_EQ(selected(constraints), std::vector<int>({0, 1}));

    s.app.modal.answer("OK");
    press(ui.button_saf_delete_responsibility);
    EXPECT_EQ(s.app.modal.seen.back().title, "Delete Responsibility");
    EXPECT_EQ(s.app.modal.seen.back().text,
              "Are you sure that you want delete the responsibility: fill?");
    EXPECT_EQ(texts(list), QStringList({"R-1: drain. "}));
    EXPECT_EQ(responsibility_state(ui), "new");
    // After "fill" is deleted, id_screen is renumbered in one run over the whole project in id
    // order. "drain" becomes 1 and C2's "watch" becomes 2, although C2's list showed it as R-1.
    EXPECT_EQ(stored_responsibilities(),
              QStringList({"C1|R-1|drain|<null>", QString("C2|R-2|watch|%1").arg(sc2)}))
        << "one run over the project, whatever the controller";
    // Deleting "fill" removed its two constraint links; only "watch"'s link to sc2 remains.
    EXPECT_EQ(RawDb::value("SELECT count(*) FROM responsibility_ssc"), "1");

    // An update keeps the number and replaces the constraints.
    ui.combobox_second_controller->setCurrentIndex(1);
    click_row(list, 0);
    // "watch" reselects row 1 (SSC-2). Clicking row 0 adds SSC-1, and clicking row 1 removes
    // SSC-2, leaving SSC-1 alone.
    click_row(constraints, 0);
    click_row(constraints, 1);
    type(field, "watch level");
    press(ui.button_saf_update_responsibility);
    EXPECT_EQ(texts(list), QStringList({"R-2: watch level. [SSC-1] "}));
    EXPECT_EQ(responsibility_state(ui), "new");

    // The next one of C2 comes after the highest number its list shows.
    type(field, "report");
    // The new number is one past the highest shown, R-2, giving R-3.
    press(ui.button_saf_new_responsibility);
    EXPECT_EQ(texts(list), QStringList({"R-2: watch level. [SSC-1] ", "R-3: report. "}));
}

TEST(Responsibilities, AnotherControllerEndsTheEditionOnlyInName)
{
    Structure s;
    const int c1 = Fixture::controller(s.p, "C1");
    Fixture::controller(s.p, "C2");
    Fixture::responsibility(c1, s.p, 1);
    s.enter();
    Ui_MainWindow& ui = s.ui;

    click_row(ui.list_second_responsibility, 0);
    // Switching controller keeps the buttons in edition and the text in the field. The chosen
    // responsibility, though, is no longer on C2's list.
    ui.combobox_second_controller->setCurrentIndex(1);
    EXPECT_EQ(responsibility_state(ui), "edition");
    EXPECT_EQ(ui.lineedit_second_responsibility->text(), "duty");

    // The responsibility is no longer on the list: Update and Delete do nothing.
    type(ui.lineedit_second_responsibility, "moved");
    press(ui.button_saf_update_responsibility);
    press(ui.button_saf_delete_responsibility);
    // Neither Update nor Delete shows a box or changes the stored row of C1.
    EXPECT_TRUE(s.app.modal.seen.empty());
    EXPECT_EQ(RawDb::rows("SELECT id_controller, description FROM responsibility"),
              QStringList({QString("%1|duty").arg(c1)}));

    // Cancel is the only way back to the "new" state here, and it clears the field.
    press(ui.button_saf_cancel_responsibility);
    EXPECT_EQ(responsibility_state(ui), "new");
    EXPECT_TRUE(ui.lineedit_second_responsibility->text().isEmpty());
}

// ---------------------------------------------------------------------------
// The warning check

TEST(WarningCheck, RunsOnPageEntryAndOnTheButtonOnly)
{
    Structure s;
    s.enter();
    QLabel* label = s.ui.label_structure_warnings;
    EXPECT_EQ(label->text(), "No warnings detected");

    Fixture::controller(s.p, "C");
    // Adding a component does not refresh the label; only page entry and the check button run the
    // check.
    EXPECT_EQ(label->text(), "No warnings detected") << "edits do not run the check";
    press(s.ui.button_structure_check);
    // A lone controller appears in the four sections that apply to a component without links or
    // actions.
    EXPECT_EQ(label->text(), "No incoming connections\n\tC (Controller)\n\n"
                             "No outgoing connections\n\tC (Controller)\n\n"
                             "Controller(s) without control action\n\tC\n\n"
                             "Controller(s) without feedback\n\tC\n");
}

TEST(WarningCheck, ListsEverySectionOfASmallStructure)
{
    Structure s;
    const int c1 = Fixture::controller(s.p, "C1");
    const int actuator = Fixture::component(s.p, Constant::DB_ID_ACTUATOR, "A");
    const int process = Fixture::component(s.p, Constant::DB_ID_CP, "P");
    const int sensor = Fixture::component(s.p, Constant::DB_ID_SENSOR, "S");
    const int ext = Fixture::component(s.p, Constant::DB_ID_EXT_INFORMATION, "E");
    Fixture::controller(s.p, "C2");
    // A child of the process with its variable: in no section.
    Fixture::variable(Fixture::component(s.p, Constant::DB_ID_INPUT, "P Input", process), "Input",
                      s.p);
    Fixture::link(c1, actuator);
    Fixture::link(actuator, process);
    Fixture::link(process, sensor);
    const int feedback = Fixture::link(sensor, c1);
    Fixture::link(c1, ext);
    const int level = Fixture::variable(c1, "level", s.p);
    Fixture::value(level, "low");
    Fixture::carry_var(feedback, level);
    const int flow = Fixture::variable(c1, "flow", s.p);
    Fixture::value(flow, "low");
    Fixture::value(flow, "high");
    // An action carried on no link still removes C1 from "without control action".
    Fixture::action(c1, "open", s.p);  // on no link, still counts
    Fixture::responsibility(c1, s.p, 1);
    // Tied to a constraint deleted since: still tied.
    Fixture::responsibility_ssc(Fixture::responsibility(c1, s.p, 2), 999);
    s.enter();

    // E has only an incoming link, so it has no outgoing connection. C1 -> A carries no action,
    // and flow has two values, so only level is listed.
    EXPECT_EQ(s.ui.label_structure_warnings->text(),
              "No incoming connections\n\tC2 (Controller)\n\n"
              "No outgoing connections\n\tE (External Information)\n\tC2 (Controller)\n\n"
              "Controller(s) without control action\n\tC2\n\n"
              "Controller(s) without feedback\n\tC2\n\n"
              "Link without control action or feedback\n\tC1 -> A\n\tC1 -> E\n\n"
              "Variables with less than 2 values\n\tlevel\n"
              "Responsibilities without SSC\n\tR-1: duty (C1)\n");
}
