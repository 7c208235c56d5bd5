#pragma once

// "Control Structure", groups 12° and 13°: the responsibilities, control
// actions, variables and values of the controller chosen in
// combobox_second_controller, and the warning check.

#include "Objects/Action.h"
#include "Objects/Responsibility.h"
#include "Objects/Variable_Values.h"
#include "Objects/Variables.h"
#include "pages/list_editor.h"

class Ui_MainWindow;

struct ControllerDetailsPage {
    explicit ControllerDetailsPage(Ui_MainWindow& ui);

    // Each with the record chosen in its list.
    ListEditor<Action_Component> actions;
    ListEditor<Variables> variables;
    ListEditor<Variable_Values> values;
    ListEditor<Responsibility> responsibilities;
};
