/*
 * Builds the rule editor inside a scroll area and reads the analyst's choices back from it. build
 * makes a fresh horizontal row of groups: types, one combo per context variable with "Any" first,
 * then a hazard list. It hands the row to the area before storing the new pointers; build_empty
 * does the same with nothing inside. The readers take the lists the editor was built from and map
 * combo indexes and list rows back to elements. Once the editor is gone they give empty or 0
 * results.
 */
#include "pages/hazard_analysis/uca_rule_editor.h"

#include "pages/list_editor.h"
#include "pages/hazard_analysis/uca_dialogs.h"

#include "Gui/Named.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The group gets its own vertical layout, which callers reach through box->layout().
QGroupBox* titled_group(QWidget* parent, const QString& title)
{
    auto* box = new QGroupBox(title, parent);
    new QVBoxLayout(box);
    return box;
}

}  // namespace

void RuleEditor::build_empty(QScrollArea* area)
{
    auto* fresh = new QWidget();
    new QHBoxLayout(fresh);
    // variables is cleared here by hand; the other two pointers go null when the old editor is
    // deleted.
    variables.clear();
    // Deletes the previous editor; its QPointers read null from here on.
    area->setWidget(fresh);
}

void RuleEditor::build(QScrollArea* area, const std::vector<Saf_UCA_Type_Comp>& type_groups,
                       const std::vector<Var_Values_Comp>& context,
                       const std::vector<Hazard>& hazards)
{
    auto* fresh = new QWidget();
    auto* row = new QHBoxLayout(fresh);

    // There is one type group ("UCA Type"); its combo box is the one read.
    QComboBox* type_combo = nullptr;
    for (const Saf_UCA_Type_Comp& group : type_groups) {
        QGroupBox* box = titled_group(fresh, group.name);
        QComboBox* combo = nullptr;
        // Every type combo gets the same object name, but only the first is stored in type_combo.
        named_member(combo, "combobox_third_uca_type") = new QComboBox(box);
        for (const Saf_UCA_Type& type : group.list_types)
            combo->addItem(type.description);
        box->layout()->addWidget(combo);
        row->addWidget(box);
        if (!type_combo)
            type_combo = combo;
    }

    std::vector<QPointer<QComboBox>> made;
    for (const Var_Values_Comp& variable : context) {
        QGroupBox* box = titled_group(fresh, variable.var_name);
        QComboBox* combobox_third_variable = nullptr;
        NAMED(combobox_third_variable) = new QComboBox(box);
        // Index 0 is "Any", so value k sits at index k+1, which context_selected undoes.
        combobox_third_variable->addItem(QStringLiteral("Any"));
        for (const Variable_Values& value : variable.values_list)
            combobox_third_variable->addItem(value.value);
        box->layout()->addWidget(combobox_third_variable);
        row->addWidget(box);
        made.emplace_back(combobox_third_variable);
    }

    QGroupBox* box = titled_group(fresh, QStringLiteral("Hazards"));
    QListWidget* list = nullptr;
    named_member(list, "listwidget_third_hazard") = new QListWidget(box);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setMinimumWidth(600);
    for (const Hazard& hazard : hazards)
        list->addItem(hazard_row_text(hazard));
    box->layout()->addWidget(list);
    row->addWidget(box);

    // Setting the widget deletes the previous editor before the new pointers replace the old ones.
    area->setWidget(fresh);
    combobox_third_uca_type = type_combo;
    variables = std::move(made);
    listwidget_third_hazard = list;
}

std::vector<Var_Values_Aux> RuleEditor::context_selected(
    const std::vector<Var_Values_Comp>& context) const
{
    std::vector<Var_Values_Aux> chosen;
    // Only as many variables as both lists hold are read, so a context list longer than the built
    // editor cannot overrun it.
    const std::size_t n = std::min(context.size(), variables.size());
    for (std::size_t i = 0; i < n; ++i) {
        const QComboBox* combo = variables[i];
        // Index 0 ("Any"), -1, or a combo already deleted skips the variable. Example: index 2
        // picks values_list[1].
        if (!combo || combo->currentIndex() <= 0)
            continue;
        const Var_Values_Comp& variable = context[i];
        chosen.emplace_back(variable.var_name, variable.variable,
                            std::vector<Variable_Values>{variable.values_list.at(
                                static_cast<std::size_t>(combo->currentIndex() - 1))});
    }
    return chosen;
}

int RuleEditor::uca_type_selected(const std::vector<Saf_UCA_Type_Comp>& type_groups) const
{
    if (!combobox_third_uca_type || type_groups.empty())
        return 0;
    const int row = combobox_third_uca_type->currentIndex();
    if (row < 0)
        return 0;
    // Reads from the first type group only, matching the single combo build stores. Example: row 1
    // returns the id of list_types[1].
    return type_groups.front().list_types.at(static_cast<std::size_t>(row)).id;
}

std::vector<int> RuleEditor::hazard_rows() const
{
    if (!listwidget_third_hazard)
        return {};
    return selected_rows(listwidget_third_hazard);
}
