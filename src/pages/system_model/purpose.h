#pragma once

// "Purpose of the Analysis": the state of its five editors.

#include "Objects/Assumptions.h"
#include "Objects/Goal.h"
#include "Objects/Hazard.h"
#include "Objects/Loss.h"
#include "Objects/Safety_Constraint.h"
#include "pages/list_editor.h"

class Ui_MainWindow;

struct PurposePage {
    explicit PurposePage(Ui_MainWindow& ui);

    // Each with the record chosen in its list.
    ListEditor<Goal> goals;
    ListEditor<Assumptions> assumptions;
    ListEditor<Loss> losses;
    ListEditor<Hazard> hazards;
    ListEditor<Safety_Constraint> constraints;
};
