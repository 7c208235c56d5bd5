// "Loss Scenarios": UCA choice beside the loss-scenario picture, the causal
// factors with their details, and the saved recommendations.
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QBoxLayout>
#include <QGridLayout>

using namespace FormParts;

namespace {

// Passed to kind_group_box for both group boxes on this page.
const char* const kBlack = "black";

// An 11 pt caption held at exactly 130 px wide, so the captions of the two choice rows and of the
// detail grid line up in one column.
QLabel* caption(QWidget* parent)
{
    QLabel* label = new_label(parent, 11);
    fixed_width(label, 130);
    return label;
}

// A detail value at least 300 px wide that wraps long text. Plain text format, so stored text that
// contains markup is shown as written rather than rendered.
QLabel* detail_value(QWidget* parent)
{
    QLabel* label = new_label(parent, 11);
    label->setMinimumWidth(300);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Both causal-factor buttons share a 350 px minimum width and a fixed 35 px height.
QPushButton* action_button(QWidget* parent)
{
    QPushButton* b = button(parent, 11);
    b->setMinimumWidth(350);
    fixed_height(b, 35);
    return b;
}

}  // namespace

// Builds the page inside a scroll area. A first group box holds the UCA choice beside the picture,
// above the causal factors and their details. A 25 px gap follows, then a group box with the
// recommendation list. No texts are set here: retranslate_loss_scenarios_page sets them and needs
// every widget made here to exist first.
void Ui_MainWindow::setup_loss_scenarios_page()
{
    NAMED(tab_7) = new QWidget();
    page_scroll_area(tab_7, NAMED(scrollArea_8), NAMED(scrollAreaWidgetContents_9));
    // Every widget of the page is parented to the scroll area's contents widget.
    QWidget* c = scrollAreaWidgetContents_9;
    auto* page = grid(c, "gridLayout_loss_scenarios");

    NAMED(groupBox_6) = kind_group_box(c, kBlack);
    {
        QGroupBox* box = groupBox_6;
        auto* layout = grid(box, "gridLayout_loss_scenario");

        auto* top = new QHBoxLayout();
        auto* choices = new QVBoxLayout();
        auto* controller_row = new QHBoxLayout();
        margins(controller_row, 0, 6, 0, 0);
        NAMED(label_31) = caption(box);
        controller_row->addWidget(label_31);
        NAMED(combobox_fourth_controller) = combo(box, 11);
        // StrongFocus takes focus by tab or click only, never by the mouse wheel.
        combobox_fourth_controller->setFocusPolicy(Qt::StrongFocus);
        controller_row->addWidget(combobox_fourth_controller);
        choices->addLayout(controller_row);
        auto* action_row = new QHBoxLayout();
        NAMED(label_12) = caption(box);
        action_row->addWidget(label_12);
        NAMED(combobox_fourth_control_action) = combo(box, 11);
        combobox_fourth_control_action->setFocusPolicy(Qt::StrongFocus);
        action_row->addWidget(combobox_fourth_control_action);
        choices->addLayout(action_row);
        choices->addItem(fixed_vertical_gap(6));
        NAMED(label_33) = new_label(box, 11);
        choices->addWidget(label_33);
        // The group box sheet sets a 15 px font that every child without a font
        // of its own would take; these keep the page's 11 pt.
        NAMED(listwidget_fourth_uca) = list(box, Plain, 11);
        listwidget_fourth_uca->setMinimumHeight(150);
        // The UCA list starts disabled, so it accepts no selection or clicks until it is enabled.
        listwidget_fourth_uca->setEnabled(false);
        choices->addWidget(listwidget_fourth_uca);
        top->addLayout(choices);

        auto* picture = new QVBoxLayout();
        NAMED(label_fourth_loss_img) = new_label(box, 11);
        picture->addWidget(label_fourth_loss_img);
        // A centred caption under the picture, one point larger than the 11 pt used elsewhere on
        // the page.
        NAMED(label_55) = new_label(box, 12, Qt::AlignCenter);
        picture->addWidget(label_55);
        top->addLayout(picture);
        layout->addLayout(top, 0, 0, 1, 1);

        auto* factors = new QHBoxLayout();
        margins(factors, 0, 6, 0, 0);
        auto* left = new QVBoxLayout();
        NAMED(label_34) = caption(box);
        left->addWidget(label_34);
        NAMED(listwidget_fourth_causal_factor) = list(box, WordWrap, 11);
        // The 600 x 400 minimum keeps the factor list the widest and tallest part of the lower
        // row.
        listwidget_fourth_causal_factor->setMinimumSize(600, 400);
        left->addWidget(listwidget_fourth_causal_factor);
        factors->addLayout(left);

        auto* right = new QVBoxLayout();
        margins(right, 6, 0, 0, 0);
        right->addItem(vertical_gap(20));
        auto* details = new QGridLayout();
        NAMED(label_fourth_interaction) = caption(box);
        NAMED(label_fourth_interaction_desc) = detail_value(box);
        NAMED(label_89) = caption(box);
        NAMED(label_fourth_cause) = detail_value(box);
        NAMED(label_99) = caption(box);
        NAMED(label_fourth_recommendation) = detail_value(box);
        NAMED(label_100) = caption(box);
        NAMED(label_fourth_mechanism) = detail_value(box);
        // Each pair goes on one grid row, caption in column 0 and value in column 1. Rows run 0 to
        // 3 in the order the pairs are listed.
        int row = 0;
        for (auto pair : {std::make_pair(label_fourth_interaction, label_fourth_interaction_desc),
                          std::make_pair(label_89, label_fourth_cause),
                          std::make_pair(label_99, label_fourth_recommendation),
                          std::make_pair(label_100, label_fourth_mechanism)}) {
            details->addWidget(pair.first, row, 0, 1, 1);
            details->addWidget(pair.second, row, 1, 1, 1);
            ++row;
        }
        right->addLayout(details);
        right->addItem(vertical_gap(20));
        NAMED(button_fourth_add_causal_factor) = action_button(box);
        right->addWidget(button_fourth_add_causal_factor);
        right->addItem(vertical_gap(13));
        NAMED(button_fourth_create_causal_factor) = action_button(box);
        right->addWidget(button_fourth_create_causal_factor);
        factors->addLayout(right);
        layout->addLayout(factors, 1, 0, 1, 1);
    }
    page->addWidget(groupBox_6, 0, 0, 1, 1);
    // Grid row 0 holds the scenario box, row 1 a 25 px gap, and row 2 the recommendation list.
    page->addItem(vertical_gap(25), 1, 0, 1, 1);

    NAMED(groupBox_8) = kind_group_box(c, kBlack);
    {
        auto* layout = grid(groupBox_8, "gridLayout_recommendation_list");
        NAMED(label_64) =
            new_label(groupBox_8, 11, Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        layout->addWidget(label_64, 0, 0, 1, 1);
        NAMED(listwidget_fourth_requirement) = list(groupBox_8, WordWrap, 11);
        listwidget_fourth_requirement->setMinimumHeight(400);
        // A horizontal bar appears only when an item is wider than the view.
        listwidget_fourth_requirement->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        layout->addWidget(listwidget_fourth_requirement, 1, 0, 1, 1);
    }
    page->addWidget(groupBox_8, 2, 0, 1, 1);
}

// Sets every title, caption and button text of the page through FormParts::text. It must run after
// setup_loss_scenarios_page, because it dereferences the widgets built there.
void Ui_MainWindow::retranslate_loss_scenarios_page()
{
    const auto tr = &FormParts::text;
    groupBox_6->setTitle(tr("Loss Scenario"));
    label_31->setText(tr("Controller"));
    label_12->setText(tr("Control Action"));
    // The embedded newline splits this caption over two lines.
    label_33->setText(
        tr("Unsafe Control Action\n(select the UCA to create/manage the recommendations)"));
    label_fourth_loss_img->setText(tr("Loss scenario image"));
    label_55->setText(tr("Adapted from STPA Handbook, of Kestavin and Morrowel"));
    label_34->setText(tr("Causal Factors"));
    label_fourth_interaction->setText(tr("Interaction:"));
    label_89->setText(tr("Cause:"));
    label_99->setText(tr("Recommendation:"));
    label_100->setText(tr("Mechanism:"));
    button_fourth_add_causal_factor->setText(tr("Add Causal Factor and Recommendation"));
    button_fourth_create_causal_factor->setText(tr("Customize Causal Factor and Recommendation"));
    groupBox_8->setTitle(tr("Recommendation  List "));
    label_64->setText(tr("* Click on the recommendation to update or delete"));
}
