// "DFD Elements": the DFD category of each element and the trust-boundary
// flag of each cyber-physical link.
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QBoxLayout>
#include <QGridLayout>

using namespace FormParts;

namespace {

// Shared by the page's three action buttons, so all of them keep one fixed 120 x 35 px size.
QPushButton* update_button(QWidget* parent)
{
    QPushButton* b = button(parent, 12);
    fixed_size(b, 120, 35);
    return b;
}

// Passes size straight on to combo and adds only a 30 px minimum height, so the tall combos line
// up with the 35 px buttons beside them.
QComboBox* tall_combo(QWidget* parent, int size = 0)
{
    QComboBox* box = combo(parent, size);
    box->setMinimumHeight(30);
    return box;
}

}  // namespace

// Builds tab_9 as a scroll area whose contents hold two group boxes, in grid rows 0 and 1. Every
// widget is created without text. retranslate_dfd_page sets the captions, so it must run after
// this method, because it dereferences these members.
void Ui_MainWindow::setup_dfd_page()
{
    NAMED(tab_9) = new QWidget();
    page_scroll_area(tab_9, NAMED(scrollArea_11), NAMED(scrollAreaWidgetContents_13));
    QWidget* c = scrollAreaWidgetContents_13;
    auto* page = grid(c, "gridLayout_dfd");

    NAMED(groupBox_28) = group_box(c);
    {
        QGroupBox* box = groupBox_28;
        auto* layout = new QVBoxLayout(box);
        auto* choice = new QHBoxLayout();
        auto* elements = new QVBoxLayout();
        NAMED(lbl_stride_act_2) = new_label(box, 11);
        elements->addWidget(lbl_stride_act_2);
        NAMED(combobox_dfd_elements) = tall_combo(box, 12);
        elements->addWidget(combobox_dfd_elements);
        // The elements and category columns both get stretch factor 1, so they share the spare
        // width equally. The ">>" label between them stays fixed at 80 px.
        choice->addLayout(elements, 1);
        NAMED(label_41) = new_label(box, 24, Qt::AlignCenter);
        fixed_width(label_41, 80);
        choice->addWidget(label_41);
        auto* category = new QVBoxLayout();
        NAMED(lbl_stride_act_3) = new_label(box, 11);
        category->addWidget(lbl_stride_act_3);
        NAMED(combobox_dfd_category) = tall_combo(box, 12);
        category->addWidget(combobox_dfd_category);
        choice->addLayout(category, 1);
        choice->addItem(horizontal_gap(30));
        NAMED(button_dfd_update) = update_button(box);
        // Bottom alignment puts the button level with the two combos rather than with their
        // captions above them.
        choice->addWidget(button_dfd_update, 0, Qt::AlignBottom);
        layout->addLayout(choice);

        auto* listing = new QVBoxLayout();
        // A top margin of 20 px and a bottom margin of 10 px separate the element listing from the
        // selection row above it.
        margins(listing, 0, 20, 0, 10);
        NAMED(label_75) = new_label(box);
        listing->addWidget(label_75);
        auto* indented = new QHBoxLayout();
        indented->addItem(horizontal_gap(20));
        NAMED(label_dfd_elements) = new_label(box);
        // Plain text makes element names appear literally, instead of being taken as rich text by
        // Qt's default automatic detection.
        label_dfd_elements->setTextFormat(Qt::PlainText);
        indented->addWidget(label_dfd_elements, 1);
        listing->addLayout(indented);
        layout->addLayout(listing);
    }
    page->addWidget(groupBox_28, 0, 0, 1, 1);

    NAMED(groupBox_30) = group_box(c);
    {
        QGroupBox* box = groupBox_30;
        auto* layout = new QVBoxLayout(box);
        margins(layout, 9, 9, 9, 15);

        auto* hidden = new QHBoxLayout();
        NAMED(button_dfd_hidden_links) = button(box, 12);
        fixed_size(button_dfd_hidden_links, 200, 40);
        hidden->addWidget(button_dfd_hidden_links);
        // The trailing stretch holds the fixed 200 x 40 px button at the left edge instead of
        // spreading it across the row.
        hidden->addItem(horizontal_stretch());
        layout->addLayout(hidden);

        auto* link = new QHBoxLayout();
        NAMED(label_76) = new_label(box);
        fixed_width(label_76, 230);
        link->addWidget(label_76);
        NAMED(combobox_dfd_link) = tall_combo(box);
        // StrongFocus lets the combo take focus from Tab and from a click, but not from the mouse
        // wheel, which is the QComboBox default.
        combobox_dfd_link->setFocusPolicy(Qt::StrongFocus);
        link->addWidget(combobox_dfd_link, 1);
        link->addItem(horizontal_gap(20));
        NAMED(button_dfd_link_info) = update_button(box);
        link->addWidget(button_dfd_link_info);
        layout->addLayout(link);

        auto* trust = new QHBoxLayout();
        NAMED(label_83) = new_label(box);
        fixed_width(label_83, 230);
        trust->addWidget(label_83);
        NAMED(combobox_dfd_bound_trust) = combo(box);
        // The trust combo stays fixed at 80 x 30 px. The note label beside it takes stretch 1 and
        // wraps, so long note text grows in height, not width.
        fixed_size(combobox_dfd_bound_trust, 80, 30);
        combobox_dfd_bound_trust->setFocusPolicy(Qt::StrongFocus);
        trust->addWidget(combobox_dfd_bound_trust);
        NAMED(label_47) = new_label(box, 0, Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
        label_47->setWordWrap(true);
        trust->addWidget(label_47, 1);
        trust->addItem(horizontal_gap(20));
        NAMED(button_dfd_update_bound_trust) = update_button(box);
        trust->addWidget(button_dfd_update_bound_trust);
        layout->addLayout(trust);

        layout->addItem(vertical_gap(20));
        NAMED(label_dfd_out_bt) = new_label(box, 12);
        label_dfd_out_bt->setWordWrap(true);
        label_dfd_out_bt->setTextFormat(Qt::PlainText);
        layout->addWidget(label_dfd_out_bt);
        layout->addItem(vertical_gap(20));
        NAMED(label_dfd_in_bt) = new_label(box, 12);
        label_dfd_in_bt->setWordWrap(true);
        label_dfd_in_bt->setTextFormat(Qt::PlainText);
        // Red sets the in-boundary listing apart from the out-of-boundary listing above it, which
        // keeps the default colour.
        label_dfd_in_bt->setStyleSheet(QStringLiteral("color: red;"));
        layout->addWidget(label_dfd_in_bt);
    }
    page->addWidget(groupBox_30, 1, 0, 1, 1);
}

// Only sets text, through FormParts::text. The numbered titles give the on-screen step order, so
// the order of the calls here does not matter.
void Ui_MainWindow::retranslate_dfd_page()
{
    const auto tr = &FormParts::text;
    groupBox_30->setTitle(tr("2° Define the boundary trust"));
    button_dfd_hidden_links->setText(tr("Show not analysed links"));
    label_76->setText(tr("Select the cyber-physical link"));
    combobox_dfd_link->setToolTip(tr("This list present ONLY cyber-physical links"));
    button_dfd_link_info->setText(tr("Info"));
    label_83->setText(tr("The link is in a Boundary Trust"));
    combobox_dfd_bound_trust->setToolTip(
        tr("All the elements of this interaction are in a border of trust"));
    label_47->setText(
        tr("* Selecting YES means the source, link and destination are in a trusted zone."));
    button_dfd_update_bound_trust->setText(tr("Update"));
    label_dfd_out_bt->setText(tr("Link out of Boundary Trust:"));
    label_dfd_in_bt->setText(tr("Link in a Boundary Trust:"));
    groupBox_28->setTitle(tr("1° Define the DFD category for each element"));
    lbl_stride_act_2->setText(tr("Elements"));
    label_41->setText(tr(">>"));
    lbl_stride_act_3->setText(tr("DFD category"));
    button_dfd_update->setText(tr("Update"));
    label_75->setText(tr("Elements list:"));
}
