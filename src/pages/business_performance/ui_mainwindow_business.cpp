// "Business": the business requirements of one controller.
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QBoxLayout>
#include <QGridLayout>

using namespace FormParts;

void Ui_MainWindow::setup_business_page()
{
    NAMED(tab_16) = new QWidget();
    page_scroll_area(tab_16, NAMED(scrollArea_12), NAMED(scrollAreaWidgetContents_15));
    // The contents widget is read only after page_scroll_area has been handed its slot; every
    // widget and layout below is created with it as parent.
    QWidget* c = scrollAreaWidgetContents_15;
    auto* page = grid(c, "gridLayout_business");

    auto* top = new QVBoxLayout();
    margins(top, 0, 10, 0, 10);
    auto* choice = new QHBoxLayout();
    NAMED(label_79) = new_label(c);
    label_79->setMinimumWidth(210);
    label_79->setMaximumWidth(100);
    choice->addWidget(label_79);
    NAMED(combobox_bus_controller) = combo(c);
    combobox_bus_controller->setMinimumHeight(30);
    // Qt::TabFocus lets the combo take keyboard focus by Tab only, not by a mouse click.
    combobox_bus_controller->setFocusPolicy(Qt::TabFocus);
    combobox_bus_controller->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Stretch factor 1 gives the combo all the width the label leaves over.
    choice->addWidget(combobox_bus_controller, 1);
    top->addLayout(choice);
    auto* create = new QHBoxLayout();
    // The stretch ahead of the button pushes it to the right edge of its row.
    create->addItem(horizontal_stretch());
    NAMED(button_bus_add) = button(c);
    QFont big = points(16);
    big.setUnderline(false);
    big.setKerning(true);
    button_bus_add->setFont(big);
    fixed_width(button_bus_add, 300);
    button_bus_add->setMinimumHeight(40);
    create->addWidget(button_bus_add);
    top->addLayout(create);
    page->addLayout(top, 0, 0, 1, 1);

    NAMED(groupBox_35) = group_box(c);
    // The 400-pixel list plus the 50-pixel title leave 80 of the 530 pixels for the count row, the
    // box title and margins.
    groupBox_35->setMinimumHeight(530);
    {
        QGroupBox* box = groupBox_35;
        auto* layout = grid(box, "gridLayout_business_requirements");
        NAMED(label_86) = new_label(box, 0, Qt::AlignCenter);
        QFont title = points(20);
        title.setUnderline(false);
        label_86->setFont(title);
        fixed_height(label_86, 50);
        layout->addWidget(label_86, 0, 0, 1, 1);
        auto* count = new QHBoxLayout();
        NAMED(label_90) = new_label(box);
        count->addWidget(label_90);
        NAMED(lbl_pef_recommendation_count) = new_label(box);
        // A minimum width keeps room for counts of a few digits next to the caption.
        lbl_pef_recommendation_count->setMinimumWidth(40);
        count->addWidget(lbl_pef_recommendation_count);
        // The stretch pushes the hint to the right while the caption and count stay left.
        count->addItem(horizontal_stretch());
        NAMED(label_87) = new_label(box, 0, Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        count->addWidget(label_87);
        layout->addLayout(count, 1, 0, 1, 1);
        NAMED(listwidget_bus_requirements) = list(box, WordWrap);
        listwidget_bus_requirements->setMinimumHeight(400);
        layout->addWidget(listwidget_bus_requirements, 2, 0, 1, 1);
    }
    page->addWidget(groupBox_35, 1, 0, 1, 1);
}

void Ui_MainWindow::retranslate_business_page()
{
    const auto tr = &FormParts::text;
    label_79->setText(tr("1° Select a controller\n(not human)"));
    combobox_bus_controller->setToolTip(
        tr("This list contains all controllers that are NOT HUMAN"));
    button_bus_add->setText(tr("Create requirement"));
    groupBox_35->setTitle(tr("2° Manage the requirements created"));
    label_86->setText(tr("Business requirements"));
    label_90->setText(tr("Number of recommendations: "));
    // Each call resets the shown count to 0, so retranslating after the list is filled leaves the
    // label out of step until it is written again.
    lbl_pef_recommendation_count->setText(tr("0"));
    label_87->setText(tr("* Click on the recommendation to update or delete"));
}
