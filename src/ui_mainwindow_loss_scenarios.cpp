// "Loss Scenarios": UCA choice beside the loss-scenario picture, the causal
// factors with their details, and the saved recommendations.
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QBoxLayout>
#include <QGridLayout>

using namespace FormParts;

namespace {

// The border colour passed to the sheets of both framed groups on this page.
const char* const kBlack = "black";

// The fixed 130 px width makes every caption the same width, so the combo boxes, list and detail
// values beside the captions line up.
QLabel* caption(QWidget* parent, const char* name)
{
    QLabel* label = new_label(parent, name, 11);
    fixed_width(label, 130);
    return label;
}

// Detail values wrap within at least 300 px and use plain text, so markup in displayed data shows
// literally instead of being interpreted.
QLabel* detail_value(QWidget* parent, const char* name)
{
    QLabel* label = new_label(parent, name, 11);
    label->setMinimumWidth(300);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Both causal-factor buttons share this shape: 11 pt, at least 350 px wide and exactly 35 px tall.
QPushButton* action_button(QWidget* parent, const char* name)
{
    QPushButton* b = button(parent, name, 11);
    b->setMinimumWidth(350);
    fixed_height(b, 35);
    return b;
}

}  // namespace

// Fills the content grid with three rows: the scenario group in row 0, a gap of up to 25 px in row
// 1 and the recommendation group in row 2.
void Ui_MainWindow::setup_loss_scenarios_page()
{
    tab_7 = new QWidget();
    tab_7->setObjectName(QStringLiteral("tab_7"));
    scrollArea_8 = page_scroll_area(tab_7, "scrollArea_8", "scrollAreaWidgetContents_9",
                                    &scrollAreaWidgetContents_9);
    QWidget* c = scrollAreaWidgetContents_9;
    auto* page = grid(c, "gridLayout_loss_scenarios");

    groupBox_6 = kind_group_box(c, "groupBox_6", kBlack);
    {
        QGroupBox* box = groupBox_6;
        // This grid has two rows: the choices beside the picture in row 0, and the causal factors
        // beside their details in row 1.
        auto* layout = grid(box, "gridLayout_loss_scenario");

        auto* top = new QHBoxLayout();
        auto* choices = new QVBoxLayout();
        auto* controller_row = new QHBoxLayout();
        margins(controller_row, 0, 6, 0, 0);
        label_31 = caption(box, "label_31");
        controller_row->addWidget(label_31);
        combobox_fourth_controller = combo(box, "combobox_fourth_controller", 11);
        // StrongFocus accepts focus by Tab and by click, unlike the Tab-only combo boxes built by
        // choice on the conflict page.
        combobox_fourth_controller->setFocusPolicy(Qt::StrongFocus);
        controller_row->addWidget(combobox_fourth_controller);
        choices->addLayout(controller_row);
        auto* action_row = new QHBoxLayout();
        label_12 = caption(box, "label_12");
        action_row->addWidget(label_12);
        combobox_fourth_control_action = combo(box, "combobox_fourth_control_action", 11);
        combobox_fourth_control_action->setFocusPolicy(Qt::StrongFocus);
        action_row->addWidget(combobox_fourth_control_action);
        choices->addLayout(action_row);
        choices->addItem(fixed_vertical_gap(6));
        label_33 = new_label(box, "label_33", 11);
        choices->addWidget(label_33);
        // The group box sheet sets a 15 px font that every child without a font
        // of its own would take; these keep the page's 11 pt.
        listwidget_fourth_uca = list(box, "listwidget_fourth_uca", Plain, 11);
        listwidget_fourth_uca->setMinimumHeight(150);
        // The UCA list starts disabled, so it takes no input until it is enabled.
        listwidget_fourth_uca->setEnabled(false);
        choices->addWidget(listwidget_fourth_uca);
        top->addLayout(choices);

        auto* picture = new QVBoxLayout();
        // Holds the placeholder text set in retranslate_loss_scenarios_page.
        label_fourth_loss_img = new_label(box, "label_fourth_loss_img", 11);
        picture->addWidget(label_fourth_loss_img);
        // A 12 pt caption centred under the picture.
        label_55 = new_label(box, "label_55", 12, Qt::AlignCenter);
        picture->addWidget(label_55);
        top->addLayout(picture);
        layout->addLayout(top, 0, 0, 1, 1);

        auto* factors = new QHBoxLayout();
        margins(factors, 0, 6, 0, 0);
        auto* left = new QVBoxLayout();
        label_34 = caption(box, "label_34");
        left->addWidget(label_34);
        listwidget_fourth_causal_factor =
            list(box, "listwidget_fourth_causal_factor", WordWrap, 11);
        // The 600x400 minimum keeps the factor list large on a narrow window. Because the content
        // widget is resizable inside the scroll area, the page scrolls instead of squeezing the
        // list.
        listwidget_fourth_causal_factor->setMinimumSize(600, 400);
        left->addWidget(listwidget_fourth_causal_factor);
        factors->addLayout(left);

        auto* right = new QVBoxLayout();
        // A 6 px left margin separates the detail column from the factor list.
        margins(right, 6, 0, 0, 0);
        right->addItem(vertical_gap(20));
        auto* details = new QGridLayout();
        label_fourth_interaction = caption(box, "label_fourth_interaction");
        label_fourth_interaction_desc = detail_value(box, "label_fourth_interaction_desc");
        label_89 = caption(box, "label_89");
        label_fourth_cause = detail_value(box, "label_fourth_cause");
        label_99 = caption(box, "label_99");
        label_fourth_recommendation = detail_value(box, "label_fourth_recommendation");
        label_100 = caption(box, "label_100");
        label_fourth_mechanism = detail_value(box, "label_fourth_mechanism");
        // Each pair becomes one grid row, with the caption in column 0 and the value in column 1.
        // Rows run 0 to 3 in the listed order, so reordering the pairs reorders the rows.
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
        // Gaps of up to 20 px and 13 px space the details from the two buttons and the buttons
        // from each other; these gaps may shrink.
        right->addItem(vertical_gap(20));
        button_fourth_add_causal_factor = action_button(box, "button_fourth_add_causal_factor");
        right->addWidget(button_fourth_add_causal_factor);
        right->addItem(vertical_gap(13));
        button_fourth_create_causal_factor =
            action_button(box, "button_fourth_create_causal_factor");
        right->addWidget(button_fourth_create_causal_factor);
        factors->addLayout(right);
        layout->addLayout(factors, 1, 0, 1, 1);
    }
    page->addWidget(groupBox_6, 0, 0, 1, 1);
    page->addItem(vertical_gap(25), 1, 0, 1, 1);

    groupBox_8 = kind_group_box(c, "groupBox_8", kBlack);
    {
        auto* layout = grid(groupBox_8, "gridLayout_recommendation_list");
        // The hint is right-aligned above the list it refers to.
        label_64 = new_label(groupBox_8, "label_64", 11,
                             Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        layout->addWidget(label_64, 0, 0, 1, 1);
        listwidget_fourth_requirement =
            list(groupBox_8, "listwidget_fourth_requirement", WordWrap, 11);
        listwidget_fourth_requirement->setMinimumHeight(400);
        // The horizontal scroll bar appears only when an item is wider than the list.
        listwidget_fourth_requirement->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        layout->addWidget(listwidget_fourth_requirement, 1, 0, 1, 1);
    }
    page->addWidget(groupBox_8, 2, 0, 1, 1);
}

// Writes to widgets that setup_loss_scenarios_page creates, so it must run after that.
void Ui_MainWindow::retranslate_loss_scenarios_page()
{
    const auto tr = &FormParts::text;
    groupBox_6->setTitle(tr("Loss Scenario"));
    label_31->setText(tr("Controller"));
    label_12->setText(tr("Control Action"));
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
