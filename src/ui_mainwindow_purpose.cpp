// "Purpose of the Analysis": five list editors stacked in one scrolling column.
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QGridLayout>
#include <QHBoxLayout>

using namespace FormParts;

namespace {

// Each pair holds the address of the Ui_MainWindow member to fill in and the object name to give
// that widget; build_editor writes through every pointer except the partner pair, which it uses
// only when partners is non-null.
struct Editor {
    QLabel** heading;
    const char* heading_name;
    QLabel** position;
    const char* position_name;
    QLineEdit** field;
    const char* field_name;
    QLabel** partner_label;  // hazards and constraints only
    const char* partner_label_name;
    // Only this pointer is tested in build_editor: when it is null the partner label pair is never
    // read, and when it is set partner_label must be set too.
    QListWidget** partners;
    const char* partners_name;
    QPushButton** add;
    const char* add_name;
    QPushButton** update;
    const char* update_name;
    QPushButton** remove;
    const char* remove_name;
    QPushButton** cancel;
    const char* cancel_name;
    QListWidget** list;
    const char* list_name;
};

// Lays one editor out from grid row `row` on and returns the next free row.
int build_editor(QWidget* parent, QGridLayout* layout, int row, const Editor& e)
{
    *e.heading = new_label(parent, e.heading_name, 14, Qt::AlignCenter);
    // row++ places the widget at the current row and then advances it, so each piece takes one
    // full-width row in column 0.
    layout->addWidget(*e.heading, row++, 0, 1, 1);

    // The position label sits left of the line edit in one horizontal row, which the grid takes
    // over once added.
    auto* field_row = new QHBoxLayout();
    *e.position = new_label(parent, e.position_name, 11);
    field_row->addWidget(*e.position);
    *e.field = line_edit(parent, e.field_name);
    field_row->addWidget(*e.field);
    layout->addLayout(field_row, row++, 0, 1, 1);

    // Goal, assumption and loss editors pass a null partners and take four rows; hazard and
    // constraint editors take five with this extra row.
    if (e.partners) {
        auto* partner_row = new QHBoxLayout();
        *e.partner_label = new_label(parent, e.partner_label_name);
        fixed_width(*e.partner_label, 140);
        partner_row->addWidget(*e.partner_label);
        *e.partners = list(parent, e.partners_name, MultiSelection);
        partner_row->addWidget(*e.partners);
        layout->addLayout(partner_row, row++, 0, 1, 1);
    }

    // The four buttons share one unparented row that the grid takes over at addLayout.
    auto* buttons = new QHBoxLayout();
    *e.add = button(parent, e.add_name);
    *e.update = button(parent, e.update_name);
    *e.remove = button(parent, e.remove_name);
    *e.cancel = button(parent, e.cancel_name);
    // The initializer list fixes the left-to-right order: add, update, delete, cancel.
    for (QPushButton* b : {*e.add, *e.update, *e.remove, *e.cancel})
        buttons->addWidget(b);
    // Only the add button starts enabled; update, delete and cancel stay disabled until something
    // calls setEnabled(true) on them.
    for (QPushButton* b : {*e.update, *e.remove, *e.cancel})
        b->setEnabled(false);
    layout->addLayout(buttons, row++, 0, 1, 1);

    *e.list = list(parent, e.list_name, WordWrap);
    (*e.list)->setMinimumHeight(150);
    // The 150 px minimum keeps each list visibly tall even when it holds no items.
    layout->addWidget(*e.list, row++, 0, 1, 1);
    // Worked from row 0: goals fill rows 0 to 3 and return 4, assumptions take 4 to 7, losses 8 to
    // 11, hazards 12 to 16 and constraints 17 to 21.
    return row;
}

}  // namespace

void Ui_MainWindow::setup_purpose_page()
{
    tab_11 = new QWidget();
    tab_11->setObjectName(QStringLiteral("tab_11"));
    scrollArea = page_scroll_area(tab_11, "scrollArea", "scrollAreaWidgetContents",
                                  &scrollAreaWidgetContents);
    // An always-visible vertical bar keeps the viewport width fixed, so the page does not reflow
    // when the stacked lists first grow past the visible height.
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QWidget* c = scrollAreaWidgetContents;
    auto* layout = grid(c, "gridLayout_purpose");

    // row threads through the calls so each editor starts where the previous one ended.
    int row = 0;
    // The braces initialise Editor positionally in declaration order; swapping two fields of the
    // same type, such as two button pairs, still compiles but wires the wrong member to the wrong
    // name. The four nullptr entries fill the partner label and partners pairs, so no partner row
    // is built.
    row = build_editor(c, layout, row,
                       {&label,
                        "label",
                        &label_saf_goal_position,
                        "label_saf_goal_position",
                        &lineedit_saf_goal,
                        "lineedit_saf_goal",
                        nullptr,
                        nullptr,
                        nullptr,
                        nullptr,
                        &button_saf_new_goal,
                        "button_saf_new_goal",
                        &button_saf_update_goal,
                        "button_saf_update_goal",
                        &button_saf_delete_goal,
                        "button_saf_delete_goal",
                        &button_saf_cancel_goal,
                        "button_saf_cancel_goal",
                        &list_saf_goals,
                        "list_saf_goals"});
    row = build_editor(c, layout, row,
                       {&label_2,
                        "label_2",
                        &label_saf_assumption_position,
                        "label_saf_assumption_position",
                        &lineedit_saf_assumption,
                        "lineedit_saf_assumption",
                        nullptr,
                        nullptr,
                        nullptr,
                        nullptr,
                        &button_saf_new_assumption,
                        "button_saf_new_assumption",
                        &button_saf_update_assumption,
                        "button_saf_update_assumption",
                        &button_saf_delete_assumption,
                        "button_saf_delete_assumption",
                        &button_saf_cancel_assumption,
                        "button_saf_cancel_assumption",
                        &list_saf_assumptions,
                        "list_saf_assumptions"});
    row = build_editor(c, layout, row,
                       {&label_3,
                        "label_3",
                        &label_saf_loss_position,
                        "label_saf_loss_position",
                        &lineedit_saf_loss,
                        "lineedit_saf_loss",
                        nullptr,
                        nullptr,
                        nullptr,
                        nullptr,
                        &button_saf_new_loss,
                        "button_saf_new_loss",
                        &button_saf_update_loss,
                        "button_saf_update_loss",
                        &button_saf_delete_loss,
                        "button_saf_delete_loss",
                        &button_saf_cancel_loss,
                        "button_saf_cancel_loss",
                        &list_saf_losses,
                        "list_saf_losses"});
    // Hazards pass label_6 and list_hazards_losses, so this editor gets the multi-selection
    // partner row between its field and its buttons.
    row = build_editor(c, layout, row,
                       {&label_4,
                        "label_4",
                        &label_saf_hazard_position,
                        "label_saf_hazard_position",
                        &lineedit_saf_hazard,
                        "lineedit_saf_hazard",
                        &label_6,
                        "label_6",
                        &list_hazards_losses,
                        "list_hazards_losses",
                        &button_saf_new_hazard,
                        "button_saf_new_hazard",
                        &button_saf_update_hazard,
                        "button_saf_update_hazard",
                        &button_saf_delete_hazard,
                        "button_saf_delete_hazard",
                        &button_saf_cancel_hazard,
                        "button_saf_cancel_hazard",
                        &list_saf_hazards,
                        "list_saf_hazards"});
    // The returned next row is dropped because nothing is placed after the constraints editor.
    build_editor(c, layout, row,
                 {&label_5,
                  "label_5",
                  &label_saf_constraint_position,
                  "label_saf_constraint_position",
                  &lineedit_saf_constraint,
                  "lineedit_saf_constraint",
                  &label_13,
                  "label_13",
                  &list_constraints_hazards,
                  "list_constraints_hazards",
                  &button_saf_new_constraint,
                  "button_saf_new_constraint",
                  &button_saf_update_constraint,
                  "button_saf_update_constraint",
                  &button_saf_delete_constraint,
                  "button_saf_delete_constraint",
                  &button_saf_cancel_constraint,
                  "button_saf_cancel_constraint",
                  &list_saf_constraints,
                  "list_saf_constraints"});
}

// Must run after setup_purpose_page, which fills every member used here; each string goes through
// FormParts::text.
void Ui_MainWindow::retranslate_purpose_page()
{
    const auto tr = &FormParts::text;
    label->setText(tr("Goals"));
    // The position labels are short prefixes shown to the left of each line edit.
    label_saf_goal_position->setText(tr("G- "));
    button_saf_new_goal->setText(tr("Add goal"));
    button_saf_update_goal->setText(tr("Update goal"));
    button_saf_delete_goal->setText(tr("Delete goal"));
    button_saf_cancel_goal->setText(tr("Cancel goal edition"));
    label_2->setText(tr("Assumptions"));
    label_saf_assumption_position->setText(tr("A- "));
    button_saf_new_assumption->setText(tr("Add assumption"));
    button_saf_update_assumption->setText(tr("Update assumption"));
    button_saf_delete_assumption->setText(tr("Delete assumption"));
    button_saf_cancel_assumption->setText(tr("Cancel assumption edition"));
    label_3->setText(tr("Losses"));
    label_saf_loss_position->setText(tr("L- "));
    button_saf_new_loss->setText(tr("Add loss"));
    button_saf_update_loss->setText(tr("Update loss"));
    button_saf_delete_loss->setText(tr("Delete loss"));
    button_saf_cancel_loss->setText(tr("Cancel loss edition"));
    label_4->setText(tr("System-level Hazards"));
    label_saf_hazard_position->setText(tr("H- "));
    // label_6 and label_13 exist only because the hazard and constraint editors were given partner
    // rows.
    label_6->setText(tr("Losses associated:"));
    button_saf_new_hazard->setText(tr("Add hazard"));
    button_saf_update_hazard->setText(tr("Update hazard"));
    button_saf_delete_hazard->setText(tr("Delete hazard"));
    button_saf_cancel_hazard->setText(tr("Cancel hazard edition"));
    label_5->setText(tr("System-level Safety Constraints"));
    label_saf_constraint_position->setText(tr("SSC-"));
    label_13->setText(tr("Hazards associated:"));
    button_saf_new_constraint->setText(tr("Add constraint"));
    button_saf_update_constraint->setText(tr("Update constraint"));
    button_saf_delete_constraint->setText(tr("Delete constraint"));
    button_saf_cancel_constraint->setText(tr("Cancel constraint edition"));
}
