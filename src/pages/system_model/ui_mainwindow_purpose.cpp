// "Purpose of the Analysis": five list editors stacked in one scrolling column.
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QGridLayout>
#include <QHBoxLayout>

using namespace FormParts;

namespace {

// Holds the handles for one editor. The partner_label and partners handles are left empty for
// editors without an association list, which makes build_editor skip that row.
struct Editor {
    Named<QLabel> heading;
    Named<QLabel> position;
    Named<QLineEdit> field;
    Named<QLabel> partner_label;  // hazards and constraints only
    Named<QListWidget> partners;
    Named<QPushButton> add;
    Named<QPushButton> update;
    Named<QPushButton> remove;
    Named<QPushButton> cancel;
    Named<QListWidget> list;
};

// Lays one editor out from grid row `row` on and returns the next free row.
int build_editor(QWidget* parent, QGridLayout* layout, int row, const Editor& e)
{
    // Rows are claimed in this order: heading, position plus field, optional partner row, button
    // row, list. Each row++ takes one grid row, so an editor starting at 0 without partners uses
    // rows 0 to 3 and returns 4, while one with partners uses five rows.
    e.heading = new_label(parent, 14, Qt::AlignCenter);
    layout->addWidget(e.heading, row++, 0, 1, 1);

    auto* field_row = new QHBoxLayout();
    e.position = new_label(parent, 11);
    field_row->addWidget(e.position);
    e.field = line_edit(parent);
    field_row->addWidget(e.field);
    layout->addLayout(field_row, row++, 0, 1, 1);

    // present() decides the row count. The first three editors pass {} here and use four rows,
    // while hazards and constraints use five.
    if (e.partners.present()) {
        auto* partner_row = new QHBoxLayout();
        e.partner_label = new_label(parent);
        fixed_width(e.partner_label, 140);
        partner_row->addWidget(e.partner_label);
        // MultiSelection lets one entry be linked to several items of the partner list at once,
        // with each click toggling an item.
        e.partners = list(parent, MultiSelection);
        partner_row->addWidget(e.partners);
        layout->addLayout(partner_row, row++, 0, 1, 1);
    }

    auto* buttons = new QHBoxLayout();
    e.add = button(parent);
    e.update = button(parent);
    e.remove = button(parent);
    e.cancel = button(parent);
    // The four buttons share one row in add, update, remove, cancel order.
    for (QPushButton* b : {e.add, e.update, e.remove, e.cancel})
        buttons->addWidget(b);
    // Only the add button starts enabled; update, remove and cancel stay disabled until other code
    // enables them.
    for (QPushButton* b : {e.update, e.remove, e.cancel})
        b->setEnabled(false);
    layout->addLayout(buttons, row++, 0, 1, 1);

    e.list = list(parent, WordWrap);
    // The minimum keeps each list at least 150 pixels tall even when empty, so the stacked column
    // grows past the viewport and scrolls.
    e.list->setMinimumHeight(150);
    layout->addWidget(e.list, row++, 0, 1, 1);
    return row;
}

}  // namespace

void Ui_MainWindow::setup_purpose_page()
{
    NAMED(tab_11) = new QWidget();
    page_scroll_area(tab_11, NAMED(scrollArea), NAMED(scrollAreaWidgetContents));
    // With the vertical bar always shown, the content width does not change when the stacked lists
    // grow past the viewport height.
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QWidget* c = scrollAreaWidgetContents;
    auto* layout = grid(c, "gridLayout_purpose");

    // Each call starts where the previous one ended: goals take rows 0 to 3, assumptions 4 to 7,
    // losses 8 to 11, hazards 12 to 16 and constraints 17 to 21.
    int row = 0;
    row = build_editor(c, layout, row,
                       {NAMED(label),
                        NAMED(label_saf_goal_position),
                        NAMED(lineedit_saf_goal),
                        {},
                        {},
                        NAMED(button_saf_new_goal),
                        NAMED(button_saf_update_goal),
                        NAMED(button_saf_delete_goal),
                        NAMED(button_saf_cancel_goal),
                        NAMED(list_saf_goals)});
    row = build_editor(c, layout, row,
                       {NAMED(label_2),
                        NAMED(label_saf_assumption_position),
                        NAMED(lineedit_saf_assumption),
                        {},
                        {},
                        NAMED(button_saf_new_assumption),
                        NAMED(button_saf_update_assumption),
                        NAMED(button_saf_delete_assumption),
                        NAMED(button_saf_cancel_assumption),
                        NAMED(list_saf_assumptions)});
    row = build_editor(c, layout, row,
                       {NAMED(label_3),
                        NAMED(label_saf_loss_position),
                        NAMED(lineedit_saf_loss),
                        {},
                        {},
                        NAMED(button_saf_new_loss),
                        NAMED(button_saf_update_loss),
                        NAMED(button_saf_delete_loss),
                        NAMED(button_saf_cancel_loss),
                        NAMED(list_saf_losses)});
    // The hazard editor fills the partner slots, so its losses list gets its own labelled row.
    row =
        build_editor(c, layout, row,
                     {NAMED(label_4), NAMED(label_saf_hazard_position), NAMED(lineedit_saf_hazard),
                      NAMED(label_6), NAMED(list_hazards_losses), NAMED(button_saf_new_hazard),
                      NAMED(button_saf_update_hazard), NAMED(button_saf_delete_hazard),
                      NAMED(button_saf_cancel_hazard), NAMED(list_saf_hazards)});
    // The return value is dropped because no editor follows the constraints.
    build_editor(c, layout, row,
                 {NAMED(label_5), NAMED(label_saf_constraint_position),
                  NAMED(lineedit_saf_constraint), NAMED(label_13), NAMED(list_constraints_hazards),
                  NAMED(button_saf_new_constraint), NAMED(button_saf_update_constraint),
                  NAMED(button_saf_delete_constraint), NAMED(button_saf_cancel_constraint),
                  NAMED(list_saf_constraints)});
}

void Ui_MainWindow::retranslate_purpose_page()
{
    // Every member set here is created by setup_purpose_page, so it must run first. label through
    // label_5 are the five editor headings in top-to-bottom order, and label_6 and label_13 are
    // the hazard and constraint partner labels.
    const auto tr = &FormParts::text;
    label->setText(tr("Goals"));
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
