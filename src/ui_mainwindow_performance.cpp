// The three performance pages: safety, security and business requirements
// with the resource requirements attached to them. The pages are twins; one
// builder lays out each from its widget slots.
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QBoxLayout>
#include <QGridLayout>

using namespace FormParts;

namespace {

// Describes one performance page as pairs of an out-pointer to a Ui_MainWindow member and that
// widget's object name. build creates each widget and writes it through its pointer, so every
// member is set once build returns.
struct PerformancePage {
    QWidget** page;
    const char* page_name;
    QScrollArea** area;
    const char* area_name;
    QWidget** contents;
    const char* contents_name;
    QLabel** controller_caption;
    const char* controller_caption_name;
    QComboBox** controller;
    const char* controller_name;
    QLabel** filter_caption;  // null on the business page, which has no filter
    const char* filter_caption_name;
    // build recognises the business page by this field alone being null. filter_caption and the
    // two names are then never read.
    QComboBox** filter;
    const char* filter_name;
    QLabel** requirement_caption;
    const char* requirement_caption_name;
    QListWidget** requirements;
    const char* requirements_name;
    QPushButton** change;
    const char* change_name;
    QLabel** resource_caption;
    const char* resource_caption_name;
    QListWidget** resources;
    const char* resources_name;
    QLabel** summary;
    const char* summary_name;
    QPushButton** create;
    const char* create_name;
    QGroupBox** box;
    const char* box_name;
    QLabel** box_title;
    const char* box_title_name;
    QLabel** count_caption;
    const char* count_caption_name;
    QLabel** count;
    const char* count_name;
    QLabel** hint;
    const char* hint_name;
    QListWidget** resource_requirements;
    const char* resource_requirements_name;
};

// Returns a row with a caption fixed at 210 px and a combo box with stretch 1, which takes all
// remaining width. The combo box is at least 30 px tall and takes focus only by Tab. Both widgets
// are written through the out-pointers.
QHBoxLayout* choice_row(QWidget* parent, QLabel** caption, const char* caption_name,
                        QComboBox** choice, const char* choice_name)
{
    auto* row = new QHBoxLayout();
    *caption = new_label(parent, caption_name);
    fixed_width(*caption, 210);
    row->addWidget(*caption);
    *choice = combo(parent, choice_name);
    (*choice)->setMinimumHeight(30);
    (*choice)->setFocusPolicy(Qt::TabFocus);
    row->addWidget(*choice, 1);
    return row;
}

// Every large button uses a 16 pt font.
QPushButton* large_button(QWidget* parent, const char* name)
{
    return button(parent, name, 16);
}

// Lays the page out in one grid column, and row steps once per block: controller, filter (skipped
// on the business page), requirements, resources, then the box of created requirements. The
// business page therefore uses rows 0 to 3 and the others rows 0 to 4.
void build(const PerformancePage& p)
{
    // The filter pointer is null only in the business entry of setup_performance_pages.
    const bool business = p.filter == nullptr;
    *p.page = new QWidget();
    (*p.page)->setObjectName(QString::fromLatin1(p.page_name));
    *p.area = page_scroll_area(*p.page, p.area_name, p.contents_name, p.contents);
    QWidget* c = *p.contents;
    // The grid's name is built from the page's name: "tab_18" gives "gridLayout_tab_18". The
    // temporary byte array lives through the call.
    auto* page = grid(c, (QByteArray("gridLayout_") + p.page_name).constData());
    int row = 0;

    QHBoxLayout* controller = choice_row(c, p.controller_caption, p.controller_caption_name,
                                         p.controller, p.controller_name);
    // The controller row gets a 10 px bottom margin only when a filter row follows it.
    margins(controller, 0, 10, 0, business ? 0 : 10);
    page->addLayout(controller, row++, 0, 1, 1);

    if (!business) {
        QHBoxLayout* filter =
            choice_row(c, p.filter_caption, p.filter_caption_name, p.filter, p.filter_name);
        margins(filter, 0, 0, 0, 10);
        page->addLayout(filter, row++, 0, 1, 1);
    }

    auto* requirement = new QVBoxLayout();
    // A 15 px bottom margin separates the requirement block from the resource block.
    margins(requirement, 0, 0, 0, 15);
    *p.requirement_caption = new_label(c, p.requirement_caption_name, 11);
    requirement->addWidget(*p.requirement_caption);
    *p.requirements = list(c, p.requirements_name, WordWrap, 11);
    (*p.requirements)->setMinimumHeight(250);
    requirement->addWidget(*p.requirements);
    auto* change_row = new QHBoxLayout();
    change_row->addItem(horizontal_stretch());
    *p.change = large_button(c, p.change_name);
    // The button is fixed at 230x60; the texts set in retranslate_performance_pages run over two
    // lines.
    fixed_size(*p.change, 230, 60);
    change_row->addWidget(*p.change);
    requirement->addLayout(change_row);
    page->addLayout(requirement, row++, 0, 1, 1);

    auto* resource = new QVBoxLayout();
    // The resource block keeps a 10 px bottom margin except on the business page.
    margins(resource, 0, 0, 0, business ? 0 : 10);
    *p.resource_caption = new_label(c, p.resource_caption_name, 11);
    resource->addWidget(*p.resource_caption);
    auto* resource_row = new QHBoxLayout();
    *p.resources = list(c, p.resources_name, WordWrap, 11);
    // The resource list is fixed at 300x160. The column on its right gets stretch 1 and takes the
    // rest of the row.
    fixed_size(*p.resources, 300, 160);
    resource_row->addWidget(*p.resources);
    auto* right = new QVBoxLayout();
    margins(right, 10, 0, 0, 0);
    *p.summary = new_label(c, p.summary_name);
    (*p.summary)->setWordWrap(true);
    (*p.summary)->setTextFormat(Qt::PlainText);
    right->addWidget(*p.summary);
    // The gap is at least 10 px and grows, pushing the create button to the bottom of the right
    // column.
    right->addItem(vertical_gap_at_least(10));
    // The create button is exactly 300 px wide, with minimum and maximum width both 300, and at
    // least 40 px tall. The trailing stretch keeps it at the left.
    auto* create_row = new QHBoxLayout();
    *p.create = large_button(c, p.create_name);
    (*p.create)->setMinimumSize(300, 40);
    (*p.create)->setMaximumWidth(300);
    create_row->addWidget(*p.create);
    create_row->addItem(horizontal_stretch());
    right->addLayout(create_row);
    resource_row->addLayout(right, 1);
    resource->addLayout(resource_row);
    page->addLayout(resource, row++, 0, 1, 1);

    // One assignment stores the new box both in the member and in the local box.
    QGroupBox* box = *p.box = group_box(c, p.box_name);
    box->setMinimumHeight(200);
    auto* inside = new QVBoxLayout(box);
    *p.box_title = new_label(box, p.box_title_name, 20, Qt::AlignCenter);
    // The title uses 20 pt, is centred and is fixed at 50 px tall.
    fixed_height(*p.box_title, 50);
    inside->addWidget(*p.box_title);
    auto* count_row = new QHBoxLayout();
    *p.count_caption = new_label(box, p.count_caption_name);
    count_row->addWidget(*p.count_caption);
    *p.count = new_label(box, p.count_name);
    (*p.count)->setMinimumWidth(40);
    // The count label keeps at least 40 px. The stretch after it pushes the hint to the right
    // edge.
    count_row->addWidget(*p.count);
    count_row->addItem(horizontal_stretch());
    *p.hint = new_label(box, p.hint_name, 0, Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    // The hint passes size 0, so it keeps the inherited font.
    count_row->addWidget(*p.hint);
    inside->addLayout(count_row);
    *p.resource_requirements = list(box, p.resource_requirements_name, WordWrap);
    // This list passes no size and is fixed at 200 px tall.
    fixed_height(*p.resource_requirements, 200);
    inside->addWidget(*p.resource_requirements);
    page->addWidget(box, row++, 0, 1, 1);
}

}  // namespace

// Builds the three twin pages from positional aggregates. Each initializer list must follow
// PerformancePage's field order exactly, because a swapped pair still compiles and wires a widget
// to the wrong member or name.
void Ui_MainWindow::setup_performance_pages()
{
    // Safety page: its filter is the UCA-type combo box.
    build({&tab_18,
           "tab_18",
           &scrollArea_14,
           "scrollArea_14",
           &scrollAreaWidgetContents_16,
           "scrollAreaWidgetContents_16",
           &label_80,
           "label_80",
           &combobox_saf_pef_controller,
           "combobox_saf_pef_controller",
           &label_84,
           "label_84",
           &combobox_saf_pef_uca_type,
           "combobox_saf_pef_uca_type",
           &lbl_saf_pef_req,
           "lbl_saf_pef_req",
           &listwidget_saf_pef_requirement,
           "listwidget_saf_pef_requirement",
           &button_saf_pef_change,
           "button_saf_pef_change",
           &lbl_stride_act_5,
           "lbl_stride_act_5",
           &listwidget_saf_pef_resource,
           "listwidget_saf_pef_resource",
           &lbl_saf_pef_res_req,
           "lbl_saf_pef_res_req",
           &button_saf_pef_add,
           "button_saf_pef_add",
           &groupBox_36,
           "groupBox_36",
           &label_91,
           "label_91",
           &label_92,
           "label_92",
           &lbl_saf_pef_res_requirement_count,
           "lbl_saf_pef_res_requirement_count",
           &label_102,
           "label_102",
           &listwidget_saf_pef_res_requirement,
           "listwidget_saf_pef_res_requirement"});
    // Security page: its filter is the priority combo box.
    build({&tab_19,
           "tab_19",
           &scrollArea_13,
           "scrollArea_13",
           &scrollAreaWidgetContents_17,
           "scrollAreaWidgetContents_17",
           &label_85,
           "label_85",
           &combobox_sec_pef_controller,
           "combobox_sec_pef_controller",
           &label_93,
           "label_93",
           &combobox_sec_pef_priority,
           "combobox_sec_pef_priority",
           &lbl_sec_pef_req,
           "lbl_sec_pef_req",
           &listwidget_sec_pef_requirement,
           "listwidget_sec_pef_requirement",
           &button_sec_pef_change,
           "button_sec_pef_change",
           &lbl_stride_act_6,
           "lbl_stride_act_6",
           &listwidget_sec_pef_resource,
           "listwidget_sec_pef_resource",
           &lbl_sec_pef_res_req,
           "lbl_sec_pef_res_req",
           &button_sec_pef_add,
           "button_sec_pef_add",
           &groupBox_37,
           "groupBox_37",
           &label_94,
           "label_94",
           &label_95,
           "label_95",
           &lbl_sec_pef_res_requirement_count,
           "lbl_sec_pef_res_requirement_count",
           &label_103,
           "label_103",
           &listwidget_sec_pef_res_requirement,
           "listwidget_sec_pef_res_requirement"});
    // Business page: four nullptrs fill the filter pointer and name fields. This makes build skip
    // the filter row and drop the two bottom margins it ties to that row.
    build({&tab_20,
           "tab_20",
           &scrollArea_15,
           "scrollArea_15",
           &scrollAreaWidgetContents_18,
           "scrollAreaWidgetContents_18",
           &label_105,
           "label_105",
           &combobox_bus_pef_controller,
           "combobox_bus_pef_controller",
           nullptr,
           nullptr,
           nullptr,
           nullptr,
           &lbl_bus_pef_req,
           "lbl_bus_pef_req",
           &listwidget_bus_pef_requirement,
           "listwidget_bus_pef_requirement",
           &button_bus_pef_change,
           "button_bus_pef_change",
           &lbl_stride_act_11,
           "lbl_stride_act_11",
           &listwidget_bus_pef_resource,
           "listwidget_bus_pef_resource",
           &lbl_bus_pef_res_req,
           "lbl_bus_pef_res_req",
           &button_bus_pef_add,
           "button_bus_pef_add",
           &groupBox_39,
           "groupBox_39",
           &label_107,
           "label_107",
           &label_108,
           "label_108",
           &lbl_bus_pef_res_requirement_count,
           "lbl_bus_pef_res_requirement_count",
           &label_109,
           "label_109",
           &listwidget_bus_pef_res_requirement,
           "listwidget_bus_pef_res_requirement"});
}

// Writes to the widgets that build created, so setup_performance_pages must run first.
void Ui_MainWindow::retranslate_performance_pages()
{
    const auto tr = &FormParts::text;
    // The tooltip text is looked up once and shared by all three controller combo boxes.
    const QString not_human = tr("This list contains all controllers that are NOT HUMAN");

    label_80->setText(tr("1° Select a controller\n(not human)"));
    combobox_saf_pef_controller->setToolTip(not_human);
    label_84->setText(tr("2° Select the UCA type:"));
    // The total starts as 0 inside the translated string itself.
    lbl_saf_pef_req->setText(tr("3° Select the safety requirement (total 0):"));
    button_saf_pef_change->setText(tr("Change performance\nsafety requirement"));
    lbl_stride_act_5->setText(tr("4° Select the resource"));
    lbl_saf_pef_res_req->setText(tr("-"));
    button_saf_pef_add->setText(tr("Create requirement"));
    groupBox_36->setTitle(tr("5° Manage the requirements created"));
    label_91->setText(tr("Safety performance resources"));
    label_92->setText(tr("Number of recommendations: "));
    // Each count label starts at 0 until it is set elsewhere.
    lbl_saf_pef_res_requirement_count->setText(tr("0"));
    label_102->setText(tr("* Click on the recommendation to update or delete"));

    label_85->setText(tr("1° Select a controller\n(not human)"));
    combobox_sec_pef_controller->setToolTip(not_human);
    label_93->setText(tr("2° Select the priority:"));
    lbl_sec_pef_req->setText(tr("3° Select the security requirement (total 0):"));
    button_sec_pef_change->setText(tr("Change performance\nsecurity requirement"));
    lbl_stride_act_6->setText(tr("4° Select the resource"));
    lbl_sec_pef_res_req->setText(tr("-"));
    button_sec_pef_add->setText(tr("Create requirement"));
    groupBox_37->setTitle(tr("5° Manage the requirements created"));
    label_94->setText(tr("Security performance resources"));
    label_95->setText(tr("Number of recommendations: "));
    lbl_sec_pef_res_requirement_count->setText(tr("0"));
    label_103->setText(tr("* Click on the recommendation to update or delete"));

    // The business page has no filter step, so its step numbers run one lower from here on:
    // requirement 2°, resource 3°, management 4°.
    label_105->setText(tr("1° Select a controller\n(not human)"));
    combobox_bus_pef_controller->setToolTip(not_human);
    lbl_bus_pef_req->setText(tr("2° Select the business requirement (total 0):"));
    button_bus_pef_change->setText(tr("Change performance\n business requirement"));
    lbl_stride_act_11->setText(tr("3° Select the resource"));
    lbl_bus_pef_res_req->setText(tr("-"));
    button_bus_pef_add->setText(tr("Create requirement"));
    groupBox_39->setTitle(tr("4° Manage the requirements created"));
    label_107->setText(tr("Business performance resources"));
    label_108->setText(tr("Number of recommendations: "));
    lbl_bus_pef_res_requirement_count->setText(tr("0"));
    label_109->setText(tr("* Click on the recommendation to update or delete"));
}
