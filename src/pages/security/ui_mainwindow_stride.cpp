// "STRIDE" (controller, link board, threats, recommendation) and
// "STRIDE Report".
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QBoxLayout>
#include <QGridLayout>

using namespace FormParts;

namespace {

// Each of the three controller info lists has a fixed 120 px height, so they stay level side by
// side, and longer content scrolls inside each list.
QListWidget* info_list(QWidget* parent)
{
    QListWidget* l = list(parent, WordWrap, 11);
    fixed_height(l, 120);
    return l;
}

// One end (or the link itself) of the board: its name above its radio button.
QVBoxLayout* board_column(QGroupBox* board, Named<QLabel> name_label, Named<QRadioButton> choice)
{
    // Assigning to name_label and choice stores each new widget in the member that the caller
    // named. Code later in this file relies on this when it uses members filled through these
    // handles.
    auto* column = new QVBoxLayout();
    name_label = new_label(board, 14, Qt::AlignCenter);
    name_label->setTextFormat(Qt::PlainText);
    column->addWidget(name_label);
    // A fixed 13 px gap between the name and its button. The stretches on both sides of the button
    // then centre it under the name.
    column->addItem(fixed_vertical_gap(13));
    auto* centred = new QHBoxLayout();
    centred->addItem(horizontal_stretch());
    choice = new QRadioButton(board);
    set_points(choice, 12);
    centred->addWidget(choice);
    centred->addItem(horizontal_stretch());
    column->addLayout(centred);
    return column;
}

// The two growable gaps, each at least 20 px, keep the arrow vertically centred between the name
// row and the button row of the columns beside it.
QVBoxLayout* board_arrow(QGroupBox* board, Named<QLabel> arrow)
{
    auto* column = new QVBoxLayout();
    column->addItem(vertical_gap_at_least(20));
    arrow = new_label(board, 13, Qt::AlignCenter);
    column->addWidget(arrow);
    column->addItem(vertical_gap_at_least(20));
    return column;
}

}  // namespace

// Builds tab_10 in three grid rows. Row 0 is controller choice and info, row 1 is the link board,
// threats and recommendation details, and row 2 is the list of created recommendations.
// retranslate_stride_pages fills in all captions afterwards.
void Ui_MainWindow::setup_stride_page()
{
    NAMED(tab_10) = new QWidget();
    page_scroll_area(tab_10, NAMED(scrollArea_9), NAMED(scrollAreaWidgetContents_11));
    // With the horizontal bar off, the content must fit the viewport width. Wrapping labels and
    // stretch factors handle the extra width.
    scrollArea_9->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget* c = scrollAreaWidgetContents_11;
    auto* page = grid(c, "gridLayout_stride");

    NAMED(groupBox_11) = group_box(c);
    {
        QGroupBox* box = groupBox_11;
        auto* layout = new QVBoxLayout(box);
        auto* choice = new QHBoxLayout();
        margins(choice, 0, 10, 0, 0);
        NAMED(label_77) = new_label(box);
        fixed_width(label_77, 210);
        choice->addWidget(label_77);
        NAMED(combobox_stride_controller) = combo(box);
        combobox_stride_controller->setMinimumHeight(30);
        // TabFocus lets keyboard Tab give this combo focus but not a mouse click, unlike the
        // StrongFocus link combo further down.
        combobox_stride_controller->setFocusPolicy(Qt::TabFocus);
        choice->addWidget(combobox_stride_controller, 1);
        layout->addLayout(choice);

        layout->addItem(fixed_vertical_gap(20));
        NAMED(groupBox_25) = kind_group_box(box, "blue", 5);
        {
            auto* info = new QVBoxLayout(groupBox_25);
            auto* pair = new QHBoxLayout();
            margins(pair, 0, 10, 0, 0);
            auto* left = new QVBoxLayout();
            // The 6 px right margin here and the 6 px left margin on the right column leave 12 px
            // between the two side-by-side lists.
            margins(left, 0, 0, 6, 0);
            NAMED(lbl_stride_act) = new_label(groupBox_25, 11);
            left->addWidget(lbl_stride_act);
            NAMED(listwidget_stride_act) = info_list(groupBox_25);
            left->addWidget(listwidget_stride_act);
            pair->addLayout(left);
            auto* right = new QVBoxLayout();
            margins(right, 6, 0, 0, 0);
            NAMED(lbl_stride_var) = new_label(groupBox_25, 11);
            right->addWidget(lbl_stride_var);
            NAMED(listwidget_stride_var) = info_list(groupBox_25);
            right->addWidget(listwidget_stride_var);
            pair->addLayout(right);
            info->addLayout(pair);
            auto* ucas = new QVBoxLayout();
            margins(ucas, 0, 10, 0, 0);
            NAMED(lbl_stride_uca) = new_label(groupBox_25, 11);
            ucas->addWidget(lbl_stride_uca);
            NAMED(listwidget_stride_uca) = info_list(groupBox_25);
            ucas->addWidget(listwidget_stride_uca);
            info->addLayout(ucas);
        }
        layout->addWidget(groupBox_25);
    }
    page->addWidget(groupBox_11, 0, 0, 1, 1);

    NAMED(groupBox_10) = group_box(c);
    {
        QGroupBox* box = groupBox_10;
        auto* layout = new QVBoxLayout(box);
        auto* link = new QHBoxLayout();
        // A 20 px gap above and a 30 px gap below the link selector set it apart from the group
        // title and the legend.
        margins(link, 0, 20, 0, 30);
        NAMED(label_65) = new_label(box);
        fixed_width(label_65, 210);
        // Wider than 210 px in most fonts: wrap it rather than clip it.
        label_65->setWordWrap(true);
        link->addWidget(label_65);
        NAMED(combobox_stride_link) = combo(box);
        combobox_stride_link->setMinimumHeight(30);
        combobox_stride_link->setFocusPolicy(Qt::StrongFocus);
        link->addWidget(combobox_stride_link, 1);
        layout->addLayout(link);

        auto* legend = new QHBoxLayout();
        margins(legend, 0, 0, 0, 10);
        // The leading stretch pushes the legend note against the right edge, above the board.
        legend->addItem(horizontal_stretch());
        NAMED(label_stride_bound_trust) =
            new_label(box, 0, Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        legend->addWidget(label_stride_bound_trust);
        layout->addLayout(legend);

        // The three radio buttons share the board as parent, so they exclude each other.
        NAMED(gbx_stride_link) = kind_group_box(box, "black", 5);
        {
            // The columns run source, arrow, link, arrow, destination, so the board reads left to
            // right in the direction of the flow.
            auto* board = new QHBoxLayout(gbx_stride_link);
            margins(board, 9, 10, 9, 10);
            board->addLayout(board_column(gbx_stride_link, NAMED(label_stride_src_name),
                                          NAMED(radiobutton_stride_src)));
            board->addLayout(board_arrow(gbx_stride_link, NAMED(label_stride_src_type_2)));
            board->addLayout(board_column(gbx_stride_link, NAMED(label_stride_link_name),
                                          NAMED(radiobutton_stride_link)));
            board->addLayout(board_arrow(gbx_stride_link, NAMED(label_stride_src_type_3)));
            board->addLayout(board_column(gbx_stride_link, NAMED(label_stride_dst_name),
                                          NAMED(radiobutton_stride_dst)));
        }
        layout->addWidget(gbx_stride_link);

        auto* analysis = new QHBoxLayout();
        margins(analysis, 0, 30, 0, 10);
        NAMED(groupBox_24) = kind_group_box(box, "black", 5);
        // Caps the threats column at 250 px. The recommendation box added later with stretch 1
        // takes the rest of the row.
        groupBox_24->setMaximumWidth(250);
        {
            auto* threats = new QVBoxLayout(groupBox_24);
            NAMED(label_66) = new_label(groupBox_24, 11);
            threats->addWidget(label_66);
            NAMED(listwidget_stride_threats) = list(groupBox_24, WordWrap, 11);
            // At least 145 px tall and with no vertical bar, so the threat rows take the box
            // height instead of a scroll track.
            listwidget_stride_threats->setMinimumHeight(145);
            listwidget_stride_threats->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            threats->addWidget(listwidget_stride_threats);
        }
        analysis->addWidget(groupBox_24);
        analysis->addItem(horizontal_gap(20));
        NAMED(groupBox_26) = kind_group_box(box, "black", 5);
        {
            auto* details = grid(groupBox_26, "gridLayout_stride_recommendation");
            // Each row puts a caption, fixed at 140 px, in column 0 and a wrapping value label in
            // column 1. Plain text keeps text entered in the dialog from being read as rich text.
            auto add_row = [&](int row, Named<QLabel> caption, Named<QLabel> value) {
                caption = new_label(groupBox_26);
                caption->setFont(points(11, true));
                fixed_width(caption, 140);
                details->addWidget(caption, row, 0, 1, 1);
                value = new_label(groupBox_26, 11);
                value->setWordWrap(true);
                value->setTextFormat(Qt::PlainText);
                details->addWidget(value, row, 1, 1, 1);
            };
            add_row(0, NAMED(label_71), NAMED(label_stride_element));
            // Setting a minimum width on the first value widens column 1 for every row of the
            // grid.
            label_stride_element->setMinimumWidth(200);
            add_row(1, NAMED(label_74), NAMED(label_stride_threat));
            add_row(2, NAMED(label_81), NAMED(label_stride_description));
            add_row(3, NAMED(label_82), NAMED(label_stride_justification));
            add_row(4, NAMED(label_88), NAMED(label_stride_mechanism));
            auto* create = new QHBoxLayout();
            create->addItem(horizontal_stretch());
            NAMED(button_stride_add) = button(groupBox_26, 16);
            button_stride_add->setMinimumSize(300, 40);
            button_stride_add->setMaximumWidth(300);
            create->addWidget(button_stride_add);
            // The button row spans both grid columns in row 5. Its leading stretch pushes the 300
            // px button to the right edge.
            details->addLayout(create, 5, 0, 1, 2);
        }
        analysis->addWidget(groupBox_26, 1);
        layout->addLayout(analysis);
    }
    page->addWidget(groupBox_10, 1, 0, 1, 1);

    NAMED(groupBox_23) = group_box(c);
    // The 530 px minimum leaves room for the 50 px heading, the count row and the list, whose
    // height runs from 400 to 450 px.
    groupBox_23->setMinimumHeight(530);
    {
        QGroupBox* box = groupBox_23;
        auto* layout = new QVBoxLayout(box);
        NAMED(label_72) = new_label(box, 20, Qt::AlignCenter);
        fixed_height(label_72, 50);
        layout->addWidget(label_72);
        auto* count = new QHBoxLayout();
        NAMED(lbl_stride_recommendations) = new_label(box);
        count->addWidget(lbl_stride_recommendations);
        count->addItem(horizontal_stretch());
        NAMED(label_78) = new_label(box, 0, Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        count->addWidget(label_78);
        layout->addLayout(count);
        NAMED(listwidget_stride_requirements) = list(box, WordWrap);
        listwidget_stride_requirements->setMinimumHeight(400);
        listwidget_stride_requirements->setMaximumHeight(450);
        layout->addWidget(listwidget_stride_requirements);
    }
    page->addWidget(groupBox_23, 2, 0, 1, 1);
}

// Builds tab_13 with the report scroll area in grid row 0 and the PDF button in row 1. The button
// sits outside the scroll area, so it stays visible however long the report is.
void Ui_MainWindow::setup_stride_report_page()
{
    NAMED(tab_13) = new QWidget();
    auto* layout = grid(tab_13, "gridLayout_stride_report");

    // The report replaces the content widget on every visit.
    NAMED(scrollArea_stride_report) = new QScrollArea(tab_13);
    scrollArea_stride_report->setStyleSheet(transparent_scroll_sheet("white", 1));
    scrollArea_stride_report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Resizable contents follow the viewport width. Combined with the hidden horizontal bar,
    // report content must fit that width and scroll only vertically.
    scrollArea_stride_report->setWidgetResizable(true);
    scrollArea_stride_report->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    NAMED(scrollAreaWidgetContents_14) = new QWidget();
    // The contents start with an empty named grid, so the tab shows nothing until a report widget
    // is put in its place.
    grid(scrollAreaWidgetContents_14, "gridLayout_stride_report_contents");
    scrollArea_stride_report->setWidget(scrollAreaWidgetContents_14);
    layout->addWidget(scrollArea_stride_report, 0, 0, 1, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addItem(horizontal_stretch());
    NAMED(button_stride_report_pdf) = button(tab_13);
    fixed_width(button_stride_report_pdf, 150);
    buttons->addWidget(button_stride_report_pdf);
    layout->addLayout(buttons, 1, 0, 1, 1);
}

// Only sets text, for both the analysis page and the report page. Both setup methods must run
// first, because every line here dereferences one of their widgets.
void Ui_MainWindow::retranslate_stride_pages()
{
    const auto tr = &FormParts::text;
    groupBox_11->setTitle(tr("Select the elements to start the STRIDE analysis"));
    label_77->setText(tr("1° Select a controller\n(not human)"));
    combobox_stride_controller->setToolTip(
        tr("This list contains all controllers that are NOT HUMAN"));
    groupBox_25->setTitle(tr("Controller info"));
    // The "(total 0)" texts are only starting captions, so all three counts read zero before any
    // controller is chosen.
    lbl_stride_act->setText(tr("Controller control actions (total 0):"));
    lbl_stride_var->setText(tr("Controller feedback (total 0):"));
    lbl_stride_uca->setText(tr("Unsafe Control Actions for controller (total 0):"));
    groupBox_10->setTitle(tr("STRIDE Analysis"));
    label_65->setText(tr("2° Select the cyber-physical link"));
    combobox_stride_link->setToolTip(tr("This list present ONLY cyber-physical links"));
    label_stride_bound_trust->setText(tr("* Black color means that link is OUT of boundary trust"));
    gbx_stride_link->setTitle(tr("3° Select the element of interaction to analyse"));
    radiobutton_stride_src->setText(tr("Source"));
    label_stride_src_type_2->setText(tr("-->"));
    radiobutton_stride_link->setText(tr("Link"));
    label_stride_src_type_3->setText(tr("-->"));
    radiobutton_stride_dst->setText(tr("Destiny"));
    groupBox_24->setTitle(tr("4° STRIDE threats"));
    label_66->setText(tr("Select a threat"));
    groupBox_26->setTitle(tr("5° Recommendation"));
    label_71->setText(tr("Element:"));
    label_74->setText(tr("Threat:"));
    label_81->setText(tr("Description:"));
    label_82->setText(tr("Recommendation:"));
    label_88->setText(tr("Mechanism:"));
    button_stride_add->setText(tr("Create recommendation"));
    groupBox_23->setTitle(tr("6° Manage recommendations created"));
    label_72->setText(tr("Security recommendations"));
    lbl_stride_recommendations->setText(tr("Number of recommendations: "));
    label_78->setText(tr("* Click on the recommendation to update or delete"));
    button_stride_report_pdf->setText(tr("Generate PDF"));
}
