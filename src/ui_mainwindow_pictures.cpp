// "Graphical Control Structure" (three picture slots) and "STPA Report".
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QBoxLayout>
#include <QGridLayout>

using namespace FormParts;

namespace {

// A slot: its two buttons above a label that shows a picture unscaled.
QGroupBox* picture_slot(QWidget* parent, const char* name, QPushButton** upload,
                        const char* upload_name, QPushButton** remove, const char* remove_name,
                        QLabel** picture, const char* picture_name)
{
    QGroupBox* box = group_box(parent, name);
    // Passing box as parent installs this vertical layout on the group box, so the button row
    // added first sits above the picture label added second.
    auto* layout = new QVBoxLayout(box);
    // The button row is created without a parent; addLayout below reparents it under the slot's
    // vertical layout, which then owns it.
    auto* buttons = new QHBoxLayout();
    *upload = button(box, upload_name, 14);
    fixed_size(*upload, 130, 40);
    buttons->addWidget(*upload);
    *remove = button(box, remove_name, 14);
    fixed_size(*remove, 130, 40);
    buttons->addWidget(*remove);
    // The trailing stretch takes the spare width, so both 130 x 40 buttons stay packed at the left
    // instead of spreading across the slot.
    buttons->addItem(horizontal_stretch());
    layout->addLayout(buttons);
    *picture = new_label(box, picture_name);
    (*picture)->setScaledContents(false);
    layout->addWidget(*picture);
    // On return all three out-parameters point at widgets owned by the box, so the caller's
    // members are filled in as a side effect.
    return box;
}

}  // namespace

// tab_8 is created with no parent, so nothing in this method shows it; it appears only once a
// container takes it in.
void Ui_MainWindow::setup_pictures_page()
{
    tab_8 = new QWidget();
    tab_8->setObjectName(QStringLiteral("tab_8"));
    scrollArea_10 = page_scroll_area(tab_8, "scrollArea_10", "scrollAreaWidgetContents_10",
                                     &scrollAreaWidgetContents_10);
    // An empty style sheet leaves the scroll area with no rules of its own, so it follows whatever
    // its ancestors set.
    scrollArea_10->setStyleSheet(QString());
    QWidget* c = scrollAreaWidgetContents_10;
    // The slots stack top to bottom in the order they are added: groupBox_29, groupBox_31, then
    // groupBox_32.
    auto* layout = new QVBoxLayout(c);
    groupBox_29 = picture_slot(c, "groupBox_29", &button_open_file_one, "button_open_file_one",
                               &button_delete_file_one, "button_delete_file_one",
                               &label_image_pic_one, "label_image_pic_one");
    layout->addWidget(groupBox_29);
    groupBox_31 = picture_slot(c, "groupBox_31", &button_open_file_two, "button_open_file_two",
                               &button_delete_file_two, "button_delete_file_two",
                               &label_image_pic_two, "label_image_pic_two");
    layout->addWidget(groupBox_31);
    groupBox_32 = picture_slot(c, "groupBox_32", &button_open_file_three, "button_open_file_three",
                               &button_delete_file_three, "button_delete_file_three",
                               &label_image_pic_three, "label_image_pic_three");
    layout->addWidget(groupBox_32);
}

void Ui_MainWindow::setup_stpa_report_page()
{
    tab_25 = new QWidget();
    tab_25->setObjectName(QStringLiteral("tab_25"));
    auto* layout = grid(tab_25, "gridLayout_stpa_report");

    // The report replaces the content widget on every visit.
    scrollArea_fifith_report = new QScrollArea(tab_25);
    scrollArea_fifith_report->setObjectName(QStringLiteral("scrollArea_fifith_report"));
    scrollArea_fifith_report->setStyleSheet(transparent_scroll_sheet("white", 1));
    scrollArea_fifith_report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With a resizable widget and no horizontal scroll bar, the contents widget is kept at the
    // viewport's width and only vertical scrolling is possible.
    scrollArea_fifith_report->setWidgetResizable(true);
    scrollArea_fifith_report->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    scrollAreaWidgetContents_12 = new QWidget();
    scrollAreaWidgetContents_12->setObjectName(QStringLiteral("scrollAreaWidgetContents_12"));
    // The grid returned here is not kept, so code that fills the report reaches it through the
    // contents widget's layout().
    grid(scrollAreaWidgetContents_12, "gridLayout_stpa_report_contents");
    scrollArea_fifith_report->setWidget(scrollAreaWidgetContents_12);
    layout->addWidget(scrollArea_fifith_report, 0, 0, 1, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addItem(horizontal_stretch());
    button_stpa_report_pdf = button(tab_25, "button_stpa_report_pdf");
    fixed_width(button_stpa_report_pdf, 150);
    buttons->addWidget(button_stpa_report_pdf);
    // The button row goes in grid row 1 under the scroll area in row 0, and its leading stretch
    // pushes the 150-wide button to the right.
    layout->addLayout(buttons, 1, 0, 1, 1);
}

// Every member used here is created by setup_pictures_page or setup_stpa_report_page, so both must
// run first or these calls dereference unset pointers.
void Ui_MainWindow::retranslate_pictures_page()
{
    const auto tr = &FormParts::text;
    groupBox_29->setTitle(tr("1° Image"));
    button_open_file_one->setText(tr("Upload file"));
    button_delete_file_one->setText(tr("Delete file"));
    groupBox_31->setTitle(tr("2° Image"));
    button_open_file_two->setText(tr("Upload file"));
    button_delete_file_two->setText(tr("Delete file"));
    groupBox_32->setTitle(tr("3° Image"));
    button_open_file_three->setText(tr("Upload file"));
    button_delete_file_three->setText(tr("Delete file"));
    button_stpa_report_pdf->setText(tr("Generate PDF"));
}
