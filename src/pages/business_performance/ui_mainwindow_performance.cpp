// The three performance pages: safety, security and business requirements
// with the resource requirements attached to them. The pages are twins; one
// builder lays out each from its widget slots.
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QBoxLayout>
#include <QGridLayout>

using namespace FormParts;

namespace {

// Carries one Named slot per widget build creates for a page. The three calls in
// setup_performance_pages fill it positionally by brace initialization, so adding or reordering a
// field shifts every slot after it in all three calls.
struct PerformancePage {
    Named<QWidget> page;
    Named<QScrollArea> area;
    Named<QWidget> contents;
    Named<QLabel> controller_caption;
    Named<QComboBox> controller;
    Named<QLabel> filter_caption;  // null on the business page, which has no filter
    // Whether this slot is present is the only test build makes to choose the business layout.
    Named<QComboBox> filter;
    Named<QLabel> requirement_caption;
    Named<QListWidget> requirements;
    Named<QPushButton> change;
    Named<QLabel> resource_caption;
    Named<QListWidget> resources;
    Named<QLabel> summary;
    Named<QPushButton> create;
    Named<QGroupBox> box;
    Named<QLabel> box_title;
    Named<QLabel> count_caption;
    Named<QLabel> count;
    Named<QLabel> hint;
    Named<QListWidget> resource_requirements;
};

// Lays out a caption fixed at 210 pixels and a combo that takes the rest of the row; both Named
// slots are filled through assignment, as in build.
QHBoxLayout* choice_row(QWidget* parent, Named<QLabel> caption, Named<QComboBox> choice)
{
    auto* row = new QHBoxLayout();
    caption = new_label(parent);
    fixed_width(caption, 210);
    row->addWidget(caption);
    choice = combo(parent);
    choice->setMinimumHeight(30);
    choice->setFocusPolicy(Qt::TabFocus);
    row->addWidget(choice, 1);
    return row;
}

QPushButton* large_button(QWidget* parent)
{
    return button(parent, 16);
}

// p is a const reference yet its slots are assigned, so each assignment fills the Ui_MainWindow
// member the slot names. Rows are numbered with row++, so with no filter row every later block
// moves up one: safety and security use rows 0 to 4, business rows 0 to 3.
void build(const PerformancePage& p)
{
    // The business call passes {} for both filter slots; only filter is checked, and
    // filter_caption is touched only when filter is present.
    const bool business = !p.filter.present();
    p.page = new QWidget();
    page_scroll_area(p.page, p.area, p.contents);
    QWidget* c = p.contents;
    // The layout is named after the page, so tab_18 gives gridLayout_tab_18; the temporary
    // QByteArray lives until the end of this statement, so the pointer from constData is valid
    // only during the grid call.
    auto* page = grid(c, (QByteArray("gridLayout_") + p.page.name).constData());
    int row = 0;

    QHBoxLayout* controller = choice_row(c, p.controller_caption, p.controller);
    // The bottom margin of 10 is kept only when a filter row follows; on the business page the
    // requirement block comes next with no gap above it.
    margins(controller, 0, 10, 0, business ? 0 : 10);
    page->addLayout(controller, row++, 0, 1, 1);

    if (!business) {
        QHBoxLayout* filter = choice_row(c, p.filter_caption, p.filter);
        margins(filter, 0, 0, 0, 10);
        page->addLayout(filter, row++, 0, 1, 1);
    }

    auto* requirement = new QVBoxLayout();
    // 15 pixels below the change button separate it from the resource block.
    margins(requirement, 0, 0, 0, 15);
    p.requirement_caption = new_label(c, 11);
    requirement->addWidget(p.requirement_caption);
    p.requirements = list(c, WordWrap, 11);
    p.requirements->setMinimumHeight(250);
    requirement->addWidget(p.requirements);
    auto* change_row = new QHBoxLayout();
    change_row->addItem(horizontal_stretch());
    p.change = large_button(c);
    // The change button is 60 high, room for its two-line caption from the retranslate step.
    fixed_size(p.change, 230, 60);
    change_row->addWidget(p.change);
    requirement->addLayout(change_row);
    page->addLayout(requirement, row++, 0, 1, 1);

    auto* resource = new QVBoxLayout();
    // As at the controller row, the business page drops the bottom margin.
    margins(resource, 0, 0, 0, business ? 0 : 10);
    p.resource_caption = new_label(c, 11);
    resource->addWidget(p.resource_caption);
    auto* resource_row = new QHBoxLayout();
    p.resources = list(c, WordWrap, 11);
    // The resource list is fixed at 300 by 160, so the right column gets all remaining width
    // through its stretch factor of 1.
    fixed_size(p.resources, 300, 160);
    resource_row->addWidget(p.resources);
    auto* right = new QVBoxLayout();
    margins(right, 10, 0, 0, 0);
    p.summary = new_label(c);
    p.summary->setWordWrap(true);
    // Plain text format shows the summary literally instead of letting Qt guess rich text from its
    // content.
    p.summary->setTextFormat(Qt::PlainText);
    right->addWidget(p.summary);
    right->addItem(vertical_gap_at_least(10));
    auto* create_row = new QHBoxLayout();
    p.create = large_button(c);
    // Minimum and maximum width of 300 together pin the create button at 300 pixels wide, while
    // its height may grow from 40.
    p.create->setMinimumSize(300, 40);
    p.create->setMaximumWidth(300);
    create_row->addWidget(p.create);
    // The stretch after it keeps the button at the left of the right column.
    create_row->addItem(horizontal_stretch());
    right->addLayout(create_row);
    resource_row->addLayout(right, 1);
    resource->addLayout(resource_row);
    page->addLayout(resource, row++, 0, 1, 1);

    QGroupBox* box = p.box = group_box(c);
    box->setMinimumHeight(200);
    auto* inside = new QVBoxLayout(box);
    p.box_title = new_label(box, 20, Qt::AlignCenter);
    fixed_height(p.box_title, 50);
    inside->addWidget(p.box_title);
    auto* count_row = new QHBoxLayout();
    p.count_caption = new_label(box);
    count_row->addWidget(p.count_caption);
    p.count = new_label(box);
    p.count->setMinimumWidth(40);
    count_row->addWidget(p.count);
    count_row->addItem(horizontal_stretch());
    // The hint sits right-aligned after the stretch, at the far end of the count row.
    p.hint = new_label(box, 0, Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    count_row->addWidget(p.hint);
    inside->addLayout(count_row);
    p.resource_requirements = list(box, WordWrap);
    fixed_height(p.resource_requirements, 200);
    inside->addWidget(p.resource_requirements);
    // The box takes the last row: 4 on the safety and security pages and 3 on the business page.
    page->addWidget(box, row++, 0, 1, 1);
}

}  // namespace

void Ui_MainWindow::setup_performance_pages()
{
    // Safety page: its filter slot is the UCA type combo.
    build({NAMED(tab_18),
           NAMED(scrollArea_14),
           NAMED(scrollAreaWidgetContents_16),
           NAMED(label_80),
           NAMED(combobox_saf_pef_controller),
           NAMED(label_84),
           NAMED(combobox_saf_pef_uca_type),
           NAMED(lbl_saf_pef_req),
           NAMED(listwidget_saf_pef_requirement),
           NAMED(button_saf_pef_change),
           NAMED(lbl_stride_act_5),
           NAMED(listwidget_saf_pef_resource),
           NAMED(lbl_saf_pef_res_req),
           NAMED(button_saf_pef_add),
           NAMED(groupBox_36),
           NAMED(label_91),
           NAMED(label_92),
           NAMED(lbl_saf_pef_res_requirement_count),
           NAMED(label_102),
           NAMED(listwidget_saf_pef_res_requirement)});
    // Security page: its filter slot is the priority combo.
    build({NAMED(tab_19),
           NAMED(scrollArea_13),
           NAMED(scrollAreaWidgetContents_17),
           NAMED(label_85),
           NAMED(combobox_sec_pef_controller),
           NAMED(label_93),
           NAMED(combobox_sec_pef_priority),
           NAMED(lbl_sec_pef_req),
           NAMED(listwidget_sec_pef_requirement),
           NAMED(button_sec_pef_change),
           NAMED(lbl_stride_act_6),
           NAMED(listwidget_sec_pef_resource),
           NAMED(lbl_sec_pef_res_req),
           NAMED(button_sec_pef_add),
           NAMED(groupBox_37),
           NAMED(label_94),
           NAMED(label_95),
           NAMED(lbl_sec_pef_res_requirement_count),
           NAMED(label_103),
           NAMED(listwidget_sec_pef_res_requirement)});
    // Business page: the two {} in the filter places leave both filter slots empty, which switches
    // build to the layout without a filter row.
    build({NAMED(tab_20),
           NAMED(scrollArea_15),
           NAMED(scrollAreaWidgetContents_18),
           NAMED(label_105),
           NAMED(combobox_bus_pef_controller),
           {},
           {},
           NAMED(lbl_bus_pef_req),
           NAMED(listwidget_bus_pef_requirement),
           NAMED(button_bus_pef_change),
           NAMED(lbl_stride_act_11),
           NAMED(listwidget_bus_pef_resource),
           NAMED(lbl_bus_pef_res_req),
           NAMED(button_bus_pef_add),
           NAMED(groupBox_39),
           NAMED(label_107),
           NAMED(label_108),
           NAMED(lbl_bus_pef_res_requirement_count),
           NAMED(label_109),
           NAMED(listwidget_bus_pef_res_requirement)});
}

void Ui_MainWindow::retranslate_performance_pages()
{
    const auto tr = &FormParts::text;
    // Built once and shared by the three controller tooltips.
    const QString not_human = tr("This list contains all controllers that are NOT HUMAN");

    label_80->setText(tr("1° Select a controller\n(not human)"));
    combobox_saf_pef_controller->setToolTip(not_human);
    label_84->setText(tr("2° Select the UCA type:"));
    // The total of 0 here, like the counts of 0 below, is reset on every call, whatever lists are
    // loaded.
    lbl_saf_pef_req->setText(tr("3° Select the safety requirement (total 0):"));
    button_saf_pef_change->setText(tr("Change performance\nsafety requirement"));
    lbl_stride_act_5->setText(tr("4° Select the resource"));
    lbl_saf_pef_res_req->setText(tr("-"));
    button_saf_pef_add->setText(tr("Create requirement"));
    groupBox_36->setTitle(tr("5° Manage the requirements created"));
    label_91->setText(tr("Safety performance resources"));
    label_92->setText(tr("Number of recommendations: "));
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

    label_105->setText(tr("1° Select a controller\n(not human)"));
    combobox_bus_pef_controller->setToolTip(not_human);
    // The step numbers follow the rows build lays out; the business page has no filter row, so its
    // requirement step is 2° rather than 3°.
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
