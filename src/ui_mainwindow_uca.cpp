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

// Builds a caption and combo box side by side in an unparented row for the caller to add to its
// grid; the caption is capped at 110 px so the combo box takes the rest of the width.
QHBoxLayout* choice_row(QWidget* parent, QLabel** caption, const char* caption_name,
                        QComboBox** choice, const char* choice_name)
{
    auto* row = new QHBoxLayout();
    *caption = new_label(parent, caption_name, 11);
    (*caption)->setMaximumWidth(110);
    row->addWidget(*caption);
    *choice = combo(parent, choice_name, 11);
    (*choice)->setFocusPolicy(Qt::StrongFocus);
    // StrongFocus takes focus by tab or click but not by the mouse wheel, which matters because
    // the box sits inside a scrolling page.
    row->addWidget(*choice);
    return row;
}

// Same out-pointer and name pairs as a purpose editor, but build_uca_column dereferences every one
// without a null check, so all eight pairs must be filled.
struct UcaColumn {
    QLabel** heading;
    const char* heading_name;
    QListWidget** list;
    const char* list_name;
    QLabel** caption;
    const char* caption_name;
    QScrollArea** area;
    const char* area_name;
    QWidget** area_contents;
    const char* area_contents_name;
    QLabel** description;
    const char* description_name;
    QPushButton** change;
    const char* change_name;
    QPushButton** remove;
    const char* remove_name;
};

// Returns an unparented column: centred heading, word-wrapped list, caption, an 80 px scrolling
// description and two right-aligned buttons, with every widget parented to parent.
QVBoxLayout* build_uca_column(QWidget* parent, const UcaColumn& c)
{
    auto* column = new QVBoxLayout();

    // Stretches on both sides of the heading centre it over the list.
    auto* heading = new QHBoxLayout();
    heading->addItem(horizontal_stretch());
    *c.heading = new_label(parent, c.heading_name, 11);
    heading->addWidget(*c.heading);
    heading->addItem(horizontal_stretch());
    column->addLayout(heading);

    *c.list = list(parent, c.list_name, WordWrap);
    (*c.list)->setMinimumHeight(200);
    column->addWidget(*c.list);

    *c.caption = new_label(parent, c.caption_name);
    column->addWidget(*c.caption);

    *c.area = new QScrollArea(parent);
    (*c.area)->setObjectName(QString::fromLatin1(c.area_name));
    // At a fixed 80 px with no horizontal bar and a resizable contents widget, a long description
    // wraps to the area's width and scrolls vertically inside it.
    fixed_height(*c.area, 80);
    (*c.area)->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    (*c.area)->setWidgetResizable(true);
    *c.area_contents = new QWidget();
    (*c.area_contents)->setObjectName(QString::fromLatin1(c.area_contents_name));
    auto* inside = new QVBoxLayout(*c.area_contents);
    *c.description = new_label(*c.area_contents, c.description_name, 0,
                               Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    (*c.description)->setWordWrap(true);
    (*c.description)->setTextFormat(Qt::PlainText);
    // PlainText shows the description literally, so markup characters in a stored description are
    // never rendered as rich text.
    inside->addWidget(*c.description);
    (*c.area)->setWidget(*c.area_contents);
    column->addWidget(*c.area);

    auto* buttons = new QHBoxLayout();
    // The stretch pushes the two buttons to the right, with a fixed 18 px gap between them.
    buttons->addItem(horizontal_stretch());
    *c.change = button(parent, c.change_name);
    fixed_width(*c.change, 140);
    (*c.change)->setMaximumHeight(100);
    buttons->addWidget(*c.change);
    buttons->addItem(fixed_horizontal_gap(18));
    *c.remove = button(parent, c.remove_name);
    fixed_width(*c.remove, 120);
    (*c.remove)->setMaximumHeight(100);
    buttons->addWidget(*c.remove);
    column->addLayout(buttons);
    return column;
}

// A 30 x 30 colour box of the legend, optionally with its letters inside.
QGroupBox* swatch(QWidget* parent, const char* name, const char* background, QLabel** letters,
                  const char* letters_name)
{
    // Fixing the box at 30 x 30 makes every legend swatch the same size whatever its content.
    auto* box = group_box(parent, name);
    fixed_size(box, 30, 30);
    // %1 is replaced by the background text, so "white" gives QGroupBox { background-color: white;
    // }; the selector also matches any nested group box, but not the QLabel inside.
    box->setStyleSheet(
        QStringLiteral("QGroupBox {\n    background-color: %1;\n}").arg(QLatin1String(background)));
    // With null letters the swatch is a bare coloured square with no layout; the legend uses this
    // for its first two entries.
    if (letters) {
        auto* inside = new QHBoxLayout(box);
        margins(inside, 3, 0, 0, 0);
        *letters = new_label(box, letters_name, 11);
        inside->addWidget(*letters);
    }
    return box;
}

}  // namespace

// Page grid, column 0 top to bottom: controller row 0, control action row 1, rules heading 2, rule
// editor 3, save button 4, UCA lists 5, context heading 6, legend 7, context table 8.
void Ui_MainWindow::setup_uca_page()
{
    tab_6 = new QWidget();
    tab_6->setObjectName(QStringLiteral("tab_6"));
    scrollArea_3 = page_scroll_area(tab_6, "scrollArea_3", "scrollAreaWidgetContents_2",
                                    &scrollAreaWidgetContents_2);
    QWidget* c = scrollAreaWidgetContents_2;
    auto* page = grid(c, "gridLayout_uca");

    page->addLayout(
        choice_row(c, &label_7, "label_7", &combobox_third_controller, "combobox_third_controller"),
        0, 0, 1, 1);
    page->addLayout(choice_row(c, &label_8, "label_8", &combobox_third_control_action,
                               "combobox_third_control_action"),
                    1, 0, 1, 1);
    label_11 = new_label(c, "label_11", 11);
    page->addWidget(label_11, 2, 0, 1, 1);

    // The rule editor is built into this area at run time.
    widget = new QWidget(c);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setMinimumHeight(170);
    {
        auto* holder = grid(widget, "gridLayout_rule_editor");
        scrollArea_4 = new QScrollArea(widget);
        scrollArea_4->setObjectName(QStringLiteral("scrollArea_4"));
        // Expanding width but Fixed height keeps the area at its size-hint height, never below the
        // 150 px minimum, so rule content scrolls inside it rather than growing the page.
        scrollArea_4->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed));
        scrollArea_4->setMinimumHeight(150);
        set_points(scrollArea_4, 11);
        scrollArea_4->setWidgetResizable(true);
        scrollAreaWidgetContents_4 = new QWidget();
        scrollAreaWidgetContents_4->setObjectName(QStringLiteral("scrollAreaWidgetContents_4"));
        scrollArea_4->setWidget(scrollAreaWidgetContents_4);
        holder->addWidget(scrollArea_4, 0, 0, 1, 1);
    }
    page->addWidget(widget, 3, 0, 1, 1);

    {
        auto* row = new QHBoxLayout();
        button_third_save_uca = button(c, "button_third_save_uca", 11);
        fixed_width(button_third_save_uca, 150);
        button_third_save_uca->setMaximumHeight(100);
        row->addWidget(button_third_save_uca);
        row->addItem(horizontal_stretch());
        page->addLayout(row, 4, 0, 1, 1);
    }

    {
        // Two-by-two grid: rule UCAs top left, cell UCAs top right, the warnings area bottom left
        // and the non-hazardous marks column bottom right.
        auto* lists = new QGridLayout();
        lists->addLayout(
            build_uca_column(c, {&label_9, "label_9", &listwidget_third_uca_rule,
                                 "listwidget_third_uca_rule", &label_17, "label_17", &scrollArea_5,
                                 "scrollArea_5", &scrollAreaWidgetContents_6,
                                 "scrollAreaWidgetContents_6", &label_third_description_rule,
                                 "label_third_description_rule", &button_third_description_uca_rule,
                                 "button_third_description_uca_rule", &button_third_delete_uca_rule,
                                 "button_third_delete_uca_rule"}),
            0, 0, 1, 1);
        lists->addLayout(
            build_uca_column(c, {&label_44, "label_44", &listwidget_third_uca_cell,
                                 "listwidget_third_uca_cell", &label_20, "label_20", &scrollArea_6,
                                 "scrollArea_6", &scrollAreaWidgetContents_7,
                                 "scrollAreaWidgetContents_7", &label_third_description_cell,
                                 "label_third_description_cell", &button_third_description_uca_cell,
                                 "button_third_description_uca_cell", &button_third_delete_uca_cell,
                                 "button_third_delete_uca_cell"}),
            0, 1, 1, 1);

        scrollarea_third_warnings = new QScrollArea(c);
        scrollarea_third_warnings->setObjectName(QStringLiteral("scrollarea_third_warnings"));
        set_points(scrollarea_third_warnings, 11);
        scrollarea_third_warnings->setStyleSheet(transparent_scroll_sheet("white", 0));
        scrollarea_third_warnings->setWidgetResizable(true);
        // The warnings contents widget gets no layout or children here, so it starts empty.
        scrollAreaWidgetContents_5 = new QWidget();
        scrollAreaWidgetContents_5->setObjectName(QStringLiteral("scrollAreaWidgetContents_5"));
        scrollarea_third_warnings->setWidget(scrollAreaWidgetContents_5);
        lists->addWidget(scrollarea_third_warnings, 1, 0, 1, 1);

        lists->addLayout(
            build_uca_column(c, {&label_54, "label_54", &listwidget_third_uca_safe,
                                 "listwidget_third_uca_safe", &label_39, "label_39", &scrollArea_7,
                                 "scrollArea_7", &scrollAreaWidgetContents_8,
                                 "scrollAreaWidgetContents_8", &label_third_description_safe,
                                 "label_third_description_safe", &button_third_description_uca_safe,
                                 "button_third_description_uca_safe", &button_third_delete_uca_safe,
                                 "button_third_delete_uca_safe"}),
            1, 1, 1, 1);
        page->addLayout(lists, 5, 0, 1, 1);
    }

    label_10 = new_label(c, "label_10", 11);
    page->addWidget(label_10, 6, 0, 1, 1);

    // Legend of the context-table marks.
    groupBox_9 = group_box(c, "groupBox_9");
    groupBox_9->setStyleSheet(QString());
    {
        auto* row = new QHBoxLayout(groupBox_9);
        // The lambda captures row by reference and adds each swatch followed by its meaning label,
        // so the legend reads swatch, text, swatch, text from left to right.
        auto add = [&](QGroupBox* box, QLabel** meaning, const char* meaning_name) {
            row->addWidget(box);
            *meaning = new_label(groupBox_9, meaning_name, 11);
            row->addWidget(*meaning);
        };
        // The assignment inside the argument stores each swatch in its member before add runs; the
        // rgb swatch pairs with label_38, and the three lettered white swatches pair NH, UR and UC
        // with label_40, label_48 and label_51.
        add(groupBox_7 = swatch(groupBox_9, "groupBox_7", "rgb(239, 198, 198)", nullptr, nullptr),
            &label_38, "label_38");
        add(groupBox_12 = swatch(groupBox_9, "groupBox_12", "white", nullptr, nullptr), &label_50,
            "label_50");
        add(groupBox_13 = swatch(groupBox_9, "groupBox_13", "white", &label_53, "label_53"),
            &label_40, "label_40");
        add(groupBox_14 = swatch(groupBox_9, "groupBox_14", "white", &label_52, "label_52"),
            &label_48, "label_48");
        add(groupBox_15 = swatch(groupBox_9, "groupBox_15", "white", &label_49, "label_49"),
            &label_51, "label_51");
        // The trailing stretch keeps the five pairs packed at the left of the legend.
        row->addItem(horizontal_stretch());
    }
    page->addWidget(groupBox_9, 7, 0, 1, 1);

    // No rows, columns or headers are set here, so the context table starts empty; only its 500 px
    // minimum height and alternating row colours are fixed.
    tablewidget_third_context = new QTableWidget(c);
    tablewidget_third_context->setObjectName(QStringLiteral("tablewidget_third_context"));
    tablewidget_third_context->setMinimumHeight(500);
    tablewidget_third_context->setAlternatingRowColors(true);
    page->addWidget(tablewidget_third_context, 8, 0, 1, 1);
}

// Must run after setup_uca_page, since every label and button used here is created there.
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
    // NH, UR and UC are the short marks drawn inside the lettered swatches; the label after each
    // swatch gives its meaning in the legend.
    label_53->setText(tr("NH"));
    label_40->setText(tr("Not Hazardous"));
    label_52->setText(tr("UR"));
    label_48->setText(tr("UCA created by Rule"));
    label_49->setText(tr("UC"));
    label_51->setText(tr("UCA created by Cell"));
}
