// "Conflict and reinforcement identification": the requirements of one
// controller on one resource side by side, and the controller's own
// resource requirements.
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QBoxLayout>
#include <QGridLayout>

using namespace FormParts;

namespace {

// Builds a combo box at least 30 px tall that takes keyboard focus only by Tab, not by a click or
// the wheel.
QComboBox* choice(QWidget* parent, const char* name)
{
    QComboBox* box = combo(parent, name);
    box->setMinimumHeight(30);
    box->setFocusPolicy(Qt::TabFocus);
    return box;
}

// Creates a check box that starts checked. It is not put in a layout here; the caller adds it to
// its row in the order it wants.
QCheckBox* shown_detail(QGroupBox* box, const char* name, int min_width)
{
    auto* check = new QCheckBox(box);
    check->setObjectName(QString::fromLatin1(name));
    check->setChecked(true);
    check->setMinimumWidth(min_width);
    return check;
}

// Builds one requirement panel and hands each created widget back through the pointer-to-pointer
// out-parameters, so the caller's members are set by the time it returns. The panel stacks a
// caption, a list fixed at 200 px and a row of two 160x30 buttons.
QGroupBox* requirement_box(QWidget* parent, const char* name, QLabel** caption,
                           const char* caption_name, QListWidget** list_widget,
                           const char* list_name, QPushButton** change_requirement,
                           const char* change_requirement_name, QPushButton** change_resource,
                           const char* change_resource_name)
{
    QGroupBox* box = group_box(parent, name);
    // Giving the box as parent installs this layout as the box's own layout.
    auto* layout = new QVBoxLayout(box);
    *caption = new_label(box, caption_name, 11);
    layout->addWidget(*caption);
    *list_widget = list(box, list_name, WordWrap, 11);
    fixed_height(*list_widget, 200);
    layout->addWidget(*list_widget);
    auto* buttons = new QHBoxLayout();
    // The leading stretch takes the free width, so both buttons sit at the right edge.
    buttons->addItem(horizontal_stretch());
    *change_requirement = button(box, change_requirement_name);
    fixed_size(*change_requirement, 160, 30);
    buttons->addWidget(*change_requirement);
    *change_resource = button(box, change_resource_name);
    fixed_size(*change_resource, 160, 30);
    buttons->addWidget(*change_resource);
    layout->addLayout(buttons);
    return box;
}

}  // namespace

// Lays the page out as one grid column with rows 0 to 6 from top to bottom: controller, resource,
// detail check boxes, the three requirement panels and the performance panel. Every widget is
// created under the scroll area's content widget c.
void Ui_MainWindow::setup_conflict_page()
{
    tab_21 = new QWidget();
    tab_21->setObjectName(QStringLiteral("tab_21"));
    // Gives the tab its scroll area and stores the content widget in scrollAreaWidgetContents_20,
    // which must be set before c is read on the next line.
    scrollArea_16 = page_scroll_area(tab_21, "scrollArea_16", "scrollAreaWidgetContents_20",
                                     &scrollAreaWidgetContents_20);
    QWidget* c = scrollAreaWidgetContents_20;
    auto* page = grid(c, "gridLayout_conflict");

    auto* controller = new QHBoxLayout();
    // A 10 px bottom margin separates this row from the resource row below.
    margins(controller, 0, 0, 0, 10);
    label_110 = new_label(c, "label_110");
    fixed_width(label_110, 210);
    controller->addWidget(label_110);
    combobox_conflict_controller = choice(c, "combobox_conflict_controller");
    // Stretch factor 1 gives the combo box all the width left after the 210 px caption.
    controller->addWidget(combobox_conflict_controller, 1);
    page->addLayout(controller, 0, 0, 1, 1);

    auto* resource = new QHBoxLayout();
    margins(resource, 0, 0, 0, 10);
    label_111 = new_label(c, "label_111");
    fixed_width(label_111, 210);
    // Top alignment keeps the caption level with the combo box when the count label below the
    // combo box makes the column taller.
    resource->addWidget(label_111, 0, Qt::AlignTop);
    auto* resource_column = new QVBoxLayout();
    combobox_conflict_resource = choice(c, "combobox_conflict_resource");
    resource_column->addWidget(combobox_conflict_resource);
    // Shows the counts of the three requirement kinds. retranslate_conflict_page starts it at zero
    // counts.
    lbl_req_conflict = new_label(c, "lbl_req_conflict");
    resource_column->addWidget(lbl_req_conflict);
    resource->addLayout(resource_column, 1);
    page->addLayout(resource, 1, 0, 1, 1);

    groupBox_40 = group_box(c, "groupBox_40");
    {
        auto* row = new QHBoxLayout(groupBox_40);
        checkbox_conflict_requirement =
            shown_detail(groupBox_40, "checkbox_conflict_requirement", 150);
        checkbox_conflict_mechanism = shown_detail(groupBox_40, "checkbox_conflict_mechanism", 150);
        checkbox_conflict_pef_requirement =
            shown_detail(groupBox_40, "checkbox_conflict_pef_requirement", 210);
        checkbox_conflict_resource = shown_detail(groupBox_40, "checkbox_conflict_resource", 150);
        // The order of this list is the left-to-right order of the boxes. The trailing stretch
        // keeps them packed to the left.
        for (QCheckBox* check : {checkbox_conflict_requirement, checkbox_conflict_mechanism,
                                 checkbox_conflict_pef_requirement, checkbox_conflict_resource})
            row->addWidget(check);
        row->addItem(horizontal_stretch());
    }
    page->addWidget(groupBox_40, 2, 0, 1, 1);

    // The three panels share one builder and differ only in the members and object names passed
    // in. The titles set in retranslate_conflict_page mark them as safety (row 3), security (row
    // 4) and business (row 5).
    groupBox_33 =
        requirement_box(c, "groupBox_33", &lbl_saf_conflict, "lbl_saf_conflict",
                        &listwidget_saf_conflict_requirement, "listwidget_saf_conflict_requirement",
                        &button_conflict_saf_req, "button_conflict_saf_req",
                        &button_conflict_saf_res, "button_conflict_saf_res");
    page->addWidget(groupBox_33, 3, 0, 1, 1);
    groupBox_34 =
        requirement_box(c, "groupBox_34", &lbl_sec_conflict, "lbl_sec_conflict",
                        &listwidget_sec_conflict_requirement, "listwidget_sec_conflict_requirement",
                        &button_conflict_sec_req, "button_conflict_sec_req",
                        &button_conflict_sec_res, "button_conflict_sec_res");
    page->addWidget(groupBox_34, 4, 0, 1, 1);
    groupBox_38 =
        requirement_box(c, "groupBox_38", &lbl_bus_conflict, "lbl_bus_conflict",
                        &listwidget_bus_conflict_requirement, "listwidget_bus_conflict_requirement",
                        &button_conflict_bus_req, "button_conflict_bus_req",
                        &button_conflict_bus_res, "button_conflict_bus_res");
    page->addWidget(groupBox_38, 5, 0, 1, 1);

    // This box puts a selector and a create button above its list and adds a print button, so it
    // does not fit requirement_box and is built inline.
    groupBox_41 = group_box(c, "groupBox_41");
    {
        QGroupBox* box = groupBox_41;
        auto* layout = new QVBoxLayout(box);
        auto* create = new QHBoxLayout();
        combobox_conflict_resource_performance =
            combo(box, "combobox_conflict_resource_performance");
        create->addWidget(combobox_conflict_resource_performance, 1);
        // A gap of up to 40 px separates the combo box from the button and may shrink when width
        // runs short.
        create->addItem(horizontal_gap(40));
        button_conflict_res_create = button(box, "button_conflict_res_create");
        fixed_size(button_conflict_res_create, 230, 30);
        create->addWidget(button_conflict_res_create);
        layout->addLayout(create);
        listwidget_conflict_resource_requirement =
            list(box, "listwidget_conflict_resource_requirement", WordWrap, 11);
        // The 200 px fixed height matches the lists of the three requirement panels.
        fixed_height(listwidget_conflict_resource_requirement, 200);
        layout->addWidget(listwidget_conflict_resource_requirement);
        // The action row is right-aligned by its leading stretch: change button 230x30, a gap of
        // up to 20 px, then the print button 150x30.
        auto* actions = new QHBoxLayout();
        actions->addItem(horizontal_stretch());
        button_conflict_res_change = button(box, "button_conflict_res_change");
        fixed_size(button_conflict_res_change, 230, 30);
        actions->addWidget(button_conflict_res_change);
        actions->addItem(horizontal_gap(20));
        button_conflict_res_print_report = button(box, "button_conflict_res_print_report");
        fixed_size(button_conflict_res_print_report, 150, 30);
        actions->addWidget(button_conflict_res_print_report);
        layout->addLayout(actions);
    }
    page->addWidget(groupBox_41, 6, 0, 1, 1);
}

// Writes to widgets that setup_conflict_page creates, so it must run after that. tr points at
// FormParts::text, so each source string is the lookup key in the MainWindow context, and editing
// a string here detaches it from its existing translations.
void Ui_MainWindow::retranslate_conflict_page()
{
    const auto tr = &FormParts::text;
    label_110->setText(tr("1° Select a controller\n(not human)"));
    combobox_conflict_controller->setToolTip(
        tr("This list contains all controllers that are NOT HUMAN"));
    label_111->setText(tr("2° Select a resource"));
    // Initial text before any resource is chosen: all three counts at zero.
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
