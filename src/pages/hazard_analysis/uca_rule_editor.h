#pragma once

// The rule editor of "Unsafe Control Actions": built at run time for the
// chosen controller and shown in scrollArea_4, which owns it. The pointers
// below go null by themselves once the scroll area replaces the editor.

#include "Objects/Hazard.h"
#include "Objects/Saf_UCA.h"
#include "Objects/Var_Values_Aux.h"

#include <QComboBox>
#include <QListWidget>
#include <QPointer>

#include <vector>

class QScrollArea;

struct RuleEditor {
    QPointer<QComboBox> combobox_third_uca_type;
    // One per context variable, in the order of the variables it was built from.
    std::vector<QPointer<QComboBox>> variables;
    QPointer<QListWidget> listwidget_third_hazard;

    // Replaces the editor in `area` by an empty one (a horizontal layout
    // with nothing in it).
    void build_empty(QScrollArea* area);

    // Replaces the editor in `area` by the type group, one group per
    // variable ("Any" and its values) and the hazard list.
    void build(QScrollArea* area, const std::vector<Saf_UCA_Type_Comp>& type_groups,
               const std::vector<Var_Values_Comp>& context, const std::vector<Hazard>& hazards);

    // The chosen value of every variable not left at "Any", in editor order;
    // `context` is the list the editor was built from.
    std::vector<Var_Values_Aux> context_selected(const std::vector<Var_Values_Comp>& context) const;

    // The id of the chosen type, 0 when the editor has no type group.
    int uca_type_selected(const std::vector<Saf_UCA_Type_Comp>& type_groups) const;

    // The selected rows of the hazard list, ascending (the display-number order).
    std::vector<int> hazard_rows() const;
};
