// "Unsafe Control Actions": controller and action choice, the rule editor
// area, the three UCA lists with their descriptions, the legend and the
// context table.
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QSizePolicy>
#include <QSpacerItem>

using namespace FormParts;

namespace {

// Builds a caption beside a combo box, both at 11 pt. The widgets reach the caller only through
// the two Named arguments; the return value is just the row layout.
QHBoxLayout* choice_row(QWidget* parent, Named<QLabel> caption, Named<QComboBox> choice)
{
    auto* row = new QHBoxLayout();
    caption = new_label(parent, 11);
    // The caption is capped at 110 px, so the combo box takes the rest of the row.
    caption->setMaximumWidth(110);
    row->addWidget(caption);
    choice = combo(parent, 11);
    // StrongFocus: the combo takes focus by tab or click, not by the mouse wheel.
    choice->setFocusPolicy(Qt::StrongFocus);
    row->addWidget(choice);
    return row;
}

// The slots of one list column, each filled in by build_uca_column; the three columns differ only
// in which Ui members they name.
struct UcaColumn {
    Named<QLabel> heading;
    Named<QListWidget> list;
    Named<QLabel> caption;
    Named<QScrollArea> area;
    Named<QWidget> area_contents;
    Named<QLabel> description;
    Named<QPushButton> change;
    Named<QPushButton> remove;
};

// Builds one column from top to bottom. It stacks a heading centred between two stretches, the
// list, a caption, an 80 px scroll area with the word-wrapped description, and the change and
// delete buttons pushed to the right.
QVBoxLayout* build_uca_column(QWidget* parent, const UcaColumn& c)
{
    auto* column = new QVBoxLayout();

    auto* heading = new QHBoxLayout();
    heading->addItem(horizontal_stretch());
    c.heading = new_label(parent, 11);
    heading->addWidget(c.heading);
    heading->addItem(horizontal_stretch());
    column->addLayout(heading);

    c.list = list(parent, WordWrap);
    c.list->setMinimumHeight(200);
    column->addWidget(c.list);

    c.caption = new_label(parent);
    column->addWidget(c.caption);

    c.area = new QScrollArea(parent);
    fixed_height(c.area, 80);
    // There is no horizontal bar. With setWidgetResizable the contents take the area's width, so
    // the wrapping description grows only downward and scrolls vertically.
    c.area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.area->setWidgetResizable(true);
    c.area_contents = new QWidget();
    auto* inside = new QVBoxLayout(c.area_contents);
    c.description = new_label(c.area_contents, 0, Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    c.description->setWordWrap(true);
    // Plain text, so a stored description is shown literally rather than rendered as rich text.
    c.description->setTextFormat(Qt::PlainText);
    inside->addWidget(c.description);
    c.area->setWidget(c.area_contents);
    column->addWidget(c.area);

    auto* buttons = new QHBoxLayout();
    buttons->addItem(horizontal_stretch());
    c.change = button(parent);
    // The two buttons have fixed widths of 140 and 120 px, with an 18 px gap between them.
    fixed_width(c.change, 140);
    c.change->setMaximumHeight(100);
    buttons->addWidget(c.change);
    buttons->addItem(fixed_horizontal_gap(18));
    c.remove = button(parent);
    fixed_width(c.remove, 120);
    c.remove->setMaximumHeight(100);
    buttons->addWidget(c.remove);
    column->addLayout(buttons);
    return column;
}

// A 30 x 30 colour box of the legend, optionally with its letters inside.
QGroupBox* swatch(QWidget* parent, const char* background, Named<QLabel> letters)
{
    auto* box = group_box(parent);
    fixed_size(box, 30, 30);
    // The colour is placed into the sheet as written, so both a name ("white") and an rgb(...)
    // form work.
    box->setStyleSheet(
        QStringLiteral("QGroupBox {\n    background-color: %1;\n}").arg(QLatin1String(background)));
    // When letters is not present, the box stays a plain colour square with no inner layout.
    if (letters.present()) {
        auto* inside = new QHBoxLayout(box);
        margins(inside, 3, 0, 0, 0);
        letters = new_label(box, 11);
        inside->addWidget(letters);
    }
    return box;
}

}  // namespace

// Lays out the page on a nine-row grid inside a scroll area. Rows 0 and 1 are the controller and
// action choices, rows 2 and 3 the rule-editor caption and area, and row 4 the save button. Row 5
// holds the list grid with the warnings, rows 6 to 8 the table caption, the legend and the context
// table. Texts are set afterwards by retranslate_uca_page.
void Ui_MainWindow::setup_uca_page()
{
    NAMED(tab_6) = new QWidget();
    page_scroll_area(tab_6, NAMED(scrollArea_3), NAMED(scrollAreaWidgetContents_2));
    QWidget* c = scrollAreaWidgetContents_2;
    auto* page = grid(c, "gridLayout_uca");

    page->addLayout(choice_row(c, NAMED(label_7), NAMED(combobox_third_controller)), 0, 0, 1, 1);
    page->addLayout(choice_row(c, NAMED(label_8), NAMED(combobox_third_control_action)), 1, 0, 1,
                    1);
    NAMED(label_11) = new_label(c, 11);
    page->addWidget(label_11, 2, 0, 1, 1);

    // The rule editor is built into this area at run time.
    NAMED(widget) = new QWidget(c);
    widget->setMinimumHeight(170);
    {
        auto* holder = grid(widget, "gridLayout_rule_editor");
        NAMED(scrollArea_4) = new QScrollArea(widget);
        // A fixed vertical policy keeps the editor area at its size hint instead of growing with
        // the page; its own contents scroll within it.
        scrollArea_4->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed));
        scrollArea_4->setMinimumHeight(150);
        set_points(scrollArea_4, 11);
        // Resizable, so the contents widget that is rebuilt at run time follows the area's width.
        scrollArea_4->setWidgetResizable(true);
        NAMED(scrollAreaWidgetContents_4) = new QWidget();
        scrollArea_4->setWidget(scrollAreaWidgetContents_4);
        holder->addWidget(scrollArea_4, 0, 0, 1, 1);
    }
    page->addWidget(widget, 3, 0, 1, 1);

    {
        auto* row = new QHBoxLayout();
        NAMED(button_third_save_uca) = button(c, 11);
        fixed_width(button_third_save_uca, 150);
        button_third_save_uca->setMaximumHeight(100);
        row->addWidget(button_third_save_uca);
        row->addItem(horizontal_stretch());
        page->addLayout(row, 4, 0, 1, 1);
    }

    {
        // A 2 x 2 grid. Rule entries sit at top left and cell entries at top right. The warnings
        // area is below the rules, and the not-hazardous column is below the cells.
        auto* lists = new QGridLayout();
        lists->addLayout(
            build_uca_column(c, {NAMED(label_9), NAMED(listwidget_third_uca_rule), NAMED(label_17),
                                 NAMED(scrollArea_5), NAMED(scrollAreaWidgetContents_6),
                                 NAMED(label_third_description_rule),
                                 NAMED(button_third_description_uca_rule),
                                 NAMED(button_third_delete_uca_rule)}),
            0, 0, 1, 1);
        lists->addLayout(
            build_uca_column(c, {NAMED(label_44), NAMED(listwidget_third_uca_cell), NAMED(label_20),
                                 NAMED(scrollArea_6), NAMED(scrollAreaWidgetContents_7),
                                 NAMED(label_third_description_cell),
                                 NAMED(button_third_description_uca_cell),
                                 NAMED(button_third_delete_uca_cell)}),
            0, 1, 1, 1);

        NAMED(scrollarea_third_warnings) = new QScrollArea(c);
        set_points(scrollarea_third_warnings, 11);
        // show_warnings replaces this area's widget on each refresh of the lists, so this first
        // contents widget only shows until then.
        scrollarea_third_warnings->setStyleSheet(transparent_scroll_sheet("white", 0));
        scrollarea_third_warnings->setWidgetResizable(true);
        NAMED(scrollAreaWidgetContents_5) = new QWidget();
        scrollarea_third_warnings->setWidget(scrollAreaWidgetContents_5);
        lists->addWidget(scrollarea_third_warnings, 1, 0, 1, 1);

        lists->addLayout(
            build_uca_column(c, {NAMED(label_54), NAMED(listwidget_third_uca_safe), NAMED(label_39),
                                 NAMED(scrollArea_7), NAMED(scrollAreaWidgetContents_8),
                                 NAMED(label_third_description_safe),
                                 NAMED(button_third_description_uca_safe),
                                 NAMED(button_third_delete_uca_safe)}),
            1, 1, 1, 1);
        page->addLayout(lists, 5, 0, 1, 1);
    }

    NAMED(label_10) = new_label(c, 11);
    page->addWidget(label_10, 6, 0, 1, 1);

    // Legend of the context-table marks.
    NAMED(groupBox_9) = group_box(c);
    // An empty sheet: the legend box carries no style sheet of its own.
    groupBox_9->setStyleSheet(QString());
    {
        auto* row = new QHBoxLayout(groupBox_9);
        // Adds a swatch followed by its meaning label, so each legend pair reads colour then text
        // from left to right.
        auto add = [&](QGroupBox* box, Named<QLabel> meaning) {
            row->addWidget(box);
            meaning = new_label(groupBox_9, 11);
            row->addWidget(meaning);
        };
        // This red is kProblemColour (0xef, 0xc6, 0xc6 = 239, 198, 198), the colour fill_table
        // paints on problem cells. The plain white box stands for unmarked cells, and the lettered
        // white boxes show the NH, UR and UC marks.
        add(NAMED(groupBox_7) = swatch(groupBox_9, "rgb(239, 198, 198)", {}), NAMED(label_38));
        add(NAMED(groupBox_12) = swatch(groupBox_9, "white", {}), NAMED(label_50));
        add(NAMED(groupBox_13) = swatch(groupBox_9, "white", NAMED(label_53)), NAMED(label_40));
        add(NAMED(groupBox_14) = swatch(groupBox_9, "white", NAMED(label_52)), NAMED(label_48));
        add(NAMED(groupBox_15) = swatch(groupBox_9, "white", NAMED(label_49)), NAMED(label_51));
        row->addItem(horizontal_stretch());
    }
    page->addWidget(groupBox_9, 7, 0, 1, 1);

    NAMED(tablewidget_third_context) = new QTableWidget(c);
    tablewidget_third_context->setMinimumHeight(500);
    // Alternating colours show only on cells that have no background of their own.
    tablewidget_third_context->setAlternatingRowColors(true);
    page->addWidget(tablewidget_third_context, 8, 0, 1, 1);
}

// Sets every text of the page. The three description captions share one text, and the NH, UR and
// UC letters go inside the legend swatches.
void Ui_MainWindow::retranslate_uca_page()
{
    const auto tr = &FormParts::text;
    label_7->setText(tr("Controller"));
    label_8->setText(tr("Control Action"));
    label_11->setText(tr("Rules creation"));
    button_third_save_uca->setText(tr("Save Rule"));
    label_9->setText(tr("UCAs generated by Rules"));
    label_17->setText(tr("Selected UCA description:"));
    button_third_description_uca_rule->setText(tr("Change description"));
    button_third_delete_uca_rule->setText(tr("Delete UCA Rule"));
    label_44->setText(tr("UCAs generated by Cell"));
    label_20->setText(tr("Selected UCA description:"));
    button_third_description_uca_cell->setText(tr("Change description"));
    button_third_delete_uca_cell->setText(tr("Delete UCA Cell"));
    label_54->setText(tr("Rule for Cell Non-Hazardous"));
    label_39->setText(tr("Selected UCA description:"));
    button_third_description_uca_safe->setText(tr("Change description"));
    button_third_delete_uca_safe->setText(tr("Delete NH Mark"));
    label_10->setText(tr("Context Table"));
    groupBox_9->setTitle(tr("Labels"));
    label_38->setText(tr("Analysis problem"));
    label_50->setText(tr("Not Analysed"));
    label_53->setText(tr("NH"));
    label_40->setText(tr("Not Hazardous"));
    label_52->setText(tr("UR"));
    label_48->setText(tr("UCA created by Rule"));
    label_49->setText(tr("UC"));
    label_51->setText(tr("UCA created by Cell"));
}
