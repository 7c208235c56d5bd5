// "Conflict and reinforcement identification": the requirements of one
// controller on one resource side by side, and the controller's own
// resource requirements.
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QBoxLayout>
#include <QGridLayout>

using namespace FormParts;

namespace {

// Builds the two selector combos of this page: at least 30 pixels high and focusable by Tab only.
// The performance resource combo in the last box is made with plain combo and gets neither
// setting.
QComboBox* choice(QWidget* parent)
{
    QComboBox* box = combo(parent);
    box->setMinimumHeight(30);
    box->setFocusPolicy(Qt::TabFocus);
    return box;
}

// Each detail checkbox starts checked, so every kind of data is shown until the user unticks it;
// min_width sets the room each caption gets, 210 for the longer performance caption and 150 for
// the rest.
QCheckBox* shown_detail(QGroupBox* box, int min_width)
{
    auto* check = new QCheckBox(box);
    check->setChecked(true);
    check->setMinimumWidth(min_width);
    return check;
}

// The Named slots are taken by value, yet assigning to one fills the Ui_MainWindow member it was
// made from: retranslate_conflict_page later reads lbl_saf_conflict and the other members through
// those names.
QGroupBox* requirement_box(QWidget* parent, Named<QLabel> caption, Named<QListWidget> list_widget,
                           Named<QPushButton> change_requirement,
                           Named<QPushButton> change_resource)
{
    QGroupBox* box = group_box(parent);
    auto* layout = new QVBoxLayout(box);
    caption = new_label(box, 11);
    layout->addWidget(caption);
    list_widget = list(box, WordWrap, 11);
    fixed_height(list_widget, 200);
    layout->addWidget(list_widget);
    auto* buttons = new QHBoxLayout();
    // The stretch keeps both 160 by 30 buttons at the right end of the box.
    buttons->addItem(horizontal_stretch());
    // change is a const reference to a copy in the initializer list and is still assigned, so
    // Named's assignment writes to the member it names rather than to itself; the first button is
    // the requirement one, the second the resource one.
    for (const Named<QPushButton>& change : {change_requirement, change_resource}) {
        change = button(box);
        fixed_size(change, 160, 30);
        buttons->addWidget(change);
    }
    layout->addLayout(buttons);
    return box;
}

}  // namespace

void Ui_MainWindow::setup_conflict_page()
{
    NAMED(tab_21) = new QWidget();
    page_scroll_area(tab_21, NAMED(scrollArea_16), NAMED(scrollAreaWidgetContents_20));
    QWidget* c = scrollAreaWidgetContents_20;
    auto* page = grid(c, "gridLayout_conflict");

    auto* controller = new QHBoxLayout();
    // A 10-pixel bottom margin spaces each selector row from the next grid row.
    margins(controller, 0, 0, 0, 10);
    NAMED(label_110) = new_label(c);
    fixed_width(label_110, 210);
    controller->addWidget(label_110);
    NAMED(combobox_conflict_controller) = choice(c);
    controller->addWidget(combobox_conflict_controller, 1);
    page->addLayout(controller, 0, 0, 1, 1);

    auto* resource = new QHBoxLayout();
    margins(resource, 0, 0, 0, 10);
    NAMED(label_111) = new_label(c);
    fixed_width(label_111, 210);
    // Qt::AlignTop keeps the caption level with the combo instead of centred against the combo and
    // the count label stacked under it.
    resource->addWidget(label_111, 0, Qt::AlignTop);
    auto* resource_column = new QVBoxLayout();
    NAMED(combobox_conflict_resource) = choice(c);
    resource_column->addWidget(combobox_conflict_resource);
    NAMED(lbl_req_conflict) = new_label(c);
    resource_column->addWidget(lbl_req_conflict);
    // Stretch factor 1 hands the leftover width to the column of combo and count.
    resource->addLayout(resource_column, 1);
    page->addLayout(resource, 1, 0, 1, 1);

    NAMED(groupBox_40) = group_box(c);
    {
        auto* row = new QHBoxLayout(groupBox_40);
        NAMED(checkbox_conflict_requirement) = shown_detail(groupBox_40, 150);
        NAMED(checkbox_conflict_mechanism) = shown_detail(groupBox_40, 150);
        NAMED(checkbox_conflict_pef_requirement) = shown_detail(groupBox_40, 210);
        NAMED(checkbox_conflict_resource) = shown_detail(groupBox_40, 150);
        // The order of this list is the left-to-right order on screen.
        for (QCheckBox* check : {checkbox_conflict_requirement, checkbox_conflict_mechanism,
                                 checkbox_conflict_pef_requirement, checkbox_conflict_resource})
            row->addWidget(check);
        // The trailing stretch keeps the checkboxes packed to the left.
        row->addItem(horizontal_stretch());
    }
    page->addWidget(groupBox_40, 2, 0, 1, 1);

    // Safety, security and business boxes share one builder and take grid rows 3, 4 and 5 in that
    // order, each in column 0 like every row of this page.
    NAMED(groupBox_33) =
        requirement_box(c, NAMED(lbl_saf_conflict), NAMED(listwidget_saf_conflict_requirement),
                        NAMED(button_conflict_saf_req), NAMED(button_conflict_saf_res));
    page->addWidget(groupBox_33, 3, 0, 1, 1);
    NAMED(groupBox_34) =
        requirement_box(c, NAMED(lbl_sec_conflict), NAMED(listwidget_sec_conflict_requirement),
                        NAMED(button_conflict_sec_req), NAMED(button_conflict_sec_res));
    page->addWidget(groupBox_34, 4, 0, 1, 1);
    NAMED(groupBox_38) =
        requirement_box(c, NAMED(lbl_bus_conflict), NAMED(listwidget_bus_conflict_requirement),
                        NAMED(button_conflict_bus_req), NAMED(button_conflict_bus_res));
    page->addWidget(groupBox_38, 5, 0, 1, 1);

    NAMED(groupBox_41) = group_box(c);
    {
        QGroupBox* box = groupBox_41;
        auto* layout = new QVBoxLayout(box);
        auto* create = new QHBoxLayout();
        // Stretch factor 1 lets the combo take the width that the gap and the 230-pixel create
        // button leave.
        NAMED(combobox_conflict_resource_performance) = combo(box);
        create->addWidget(combobox_conflict_resource_performance, 1);
        create->addItem(horizontal_gap(40));
        NAMED(button_conflict_res_create) = button(box);
        fixed_size(button_conflict_res_create, 230, 30);
        create->addWidget(button_conflict_res_create);
        layout->addLayout(create);
        NAMED(listwidget_conflict_resource_requirement) = list(box, WordWrap, 11);
        fixed_height(listwidget_conflict_resource_requirement, 200);
        layout->addWidget(listwidget_conflict_resource_requirement);
        auto* actions = new QHBoxLayout();
        actions->addItem(horizontal_stretch());
        NAMED(button_conflict_res_change) = button(box);
        // Same 230-pixel width as the create button above it; the print button beside it is 150.
        fixed_size(button_conflict_res_change, 230, 30);
        actions->addWidget(button_conflict_res_change);
        actions->addItem(horizontal_gap(20));
        NAMED(button_conflict_res_print_report) = button(box);
        fixed_size(button_conflict_res_print_report, 150, 30);
        actions->addWidget(button_conflict_res_print_report);
        layout->addLayout(actions);
    }
    page->addWidget(groupBox_41, 6, 0, 1, 1);
}

void Ui_MainWindow::retranslate_conflict_page()
{
    // Each step number n° in these captions sits in grid row n−1 of setup_conflict_page, from 1°
    // in row 0 to 7° in row 6.
    const auto tr = &FormParts::text;
    label_110->setText(tr("1° Select a controller\n(not human)"));
    combobox_conflict_controller->setToolTip(
        tr("This list contains all controllers that are NOT HUMAN"));
    label_111->setText(tr("2° Select a resource"));
    // Shows zero for all three counts on every retranslate, whatever is loaded.
    lbl_req_conflict->setText(
        tr("0 saferty requirements x 0 security requirements x 0 business requirements"));
    groupBox_40->setTitle(tr("3° Select the data to be displayed"));
    checkbox_conflict_requirement->setText(tr("Requirement"));
    checkbox_conflict_mechanism->setText(tr("Mechanism"));
    checkbox_conflict_pef_requirement->setText(tr("Performance requirement"));
    checkbox_conflict_resource->setText(tr("Resource"));
    groupBox_33->setTitle(tr("4° Safety requirement"));
    lbl_saf_conflict->setText(tr("Number of requirements:"));
    button_conflict_saf_req->setText(tr("Change Requirement"));
    button_conflict_saf_res->setText(tr("Change Resource"));
    groupBox_34->setTitle(tr("5° Security requirement"));
    lbl_sec_conflict->setText(tr("Number of requirements:"));
    button_conflict_sec_req->setText(tr("Change Requirement"));
    button_conflict_sec_res->setText(tr("Change Resource"));
    groupBox_38->setTitle(tr("6° Business requirement"));
    lbl_bus_conflict->setText(tr("Number of requirements:"));
    button_conflict_bus_req->setText(tr("Change Requirement"));
    button_conflict_bus_res->setText(tr("Change Resource"));
    groupBox_41->setTitle(tr("7° Performance resource requirement"));
    button_conflict_res_create->setText(tr("Add requirement Resource"));
    button_conflict_res_change->setText(tr("Change requirement Resource"));
    button_conflict_res_print_report->setText(tr("Print report"));
}
