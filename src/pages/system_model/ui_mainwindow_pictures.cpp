// "Graphical Control Structure" (three picture slots) and "STPA Report".
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QBoxLayout>
#include <QGridLayout>

using namespace FormParts;

namespace {

// A slot: its two buttons above a label that shows a picture unscaled.
QGroupBox* picture_slot(QWidget* parent, Named<QPushButton> upload, Named<QPushButton> remove,
                        Named<QLabel> picture)
{
    QGroupBox* box = group_box(parent);
    auto* layout = new QVBoxLayout(box);
    auto* buttons = new QHBoxLayout();
    // Assigning to the Named parameters is how the caller's members receive the new widgets; the
    // function itself returns only the group box. Both buttons get the same 14 passed to button
    // and a fixed 130 by 40 size.
    upload = button(box, 14);
    fixed_size(upload, 130, 40);
    buttons->addWidget(upload);
    remove = button(box, 14);
    fixed_size(remove, 130, 40);
    buttons->addWidget(remove);
    // The trailing stretch keeps both buttons packed at the left instead of spreading across the
    // slot.
    buttons->addItem(horizontal_stretch());
    layout->addLayout(buttons);
    picture = new_label(box);
    // With scaling off, a picture is shown at its own size. A large one enlarges the label, and
    // the page scroll area scrolls rather than the image shrinking.
    picture->setScaledContents(false);
    layout->addWidget(picture);
    return box;
}

}  // namespace

void Ui_MainWindow::setup_pictures_page()
{
    NAMED(tab_8) = new QWidget();
    page_scroll_area(tab_8, NAMED(scrollArea_10), NAMED(scrollAreaWidgetContents_10));
    // An empty sheet clears any style set directly on this scroll area.
    scrollArea_10->setStyleSheet(QString());
    QWidget* c = scrollAreaWidgetContents_10;
    auto* layout = new QVBoxLayout(c);
    // The three slots differ only in their names and stack top to bottom in the order one, two,
    // three.
    NAMED(groupBox_29) = picture_slot(c, NAMED(button_open_file_one), NAMED(button_delete_file_one),
                                      NAMED(label_image_pic_one));
    layout->addWidget(groupBox_29);
    NAMED(groupBox_31) = picture_slot(c, NAMED(button_open_file_two), NAMED(button_delete_file_two),
                                      NAMED(label_image_pic_two));
    layout->addWidget(groupBox_31);
    NAMED(groupBox_32) =
        picture_slot(c, NAMED(button_open_file_three), NAMED(button_delete_file_three),
                     NAMED(label_image_pic_three));
    layout->addWidget(groupBox_32);
}

void Ui_MainWindow::setup_stpa_report_page()
{
    NAMED(tab_25) = new QWidget();
    auto* layout = grid(tab_25, "gridLayout_stpa_report");

    // The report replaces the content widget on every visit.
    NAMED(scrollArea_fifith_report) = new QScrollArea(tab_25);
    scrollArea_fifith_report->setStyleSheet(transparent_scroll_sheet("white", 1));
    // Horizontal scrolling is off and the content widget is resized to the viewport, so the report
    // is kept to the visible width and only scrolls vertically.
    scrollArea_fifith_report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_fifith_report->setWidgetResizable(true);
    scrollArea_fifith_report->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    NAMED(scrollAreaWidgetContents_12) = new QWidget();
    grid(scrollAreaWidgetContents_12, "gridLayout_stpa_report_contents");
    scrollArea_fifith_report->setWidget(scrollAreaWidgetContents_12);
    layout->addWidget(scrollArea_fifith_report, 0, 0, 1, 1);

    auto* buttons = new QHBoxLayout();
    // The stretch before the button pushes it to the right edge of the row under the scroll area.
    buttons->addItem(horizontal_stretch());
    NAMED(button_stpa_report_pdf) = button(tab_25);
    fixed_width(button_stpa_report_pdf, 150);
    buttons->addWidget(button_stpa_report_pdf);
    layout->addLayout(buttons, 1, 0, 1, 1);
}

void Ui_MainWindow::retranslate_pictures_page()
{
    // Every widget read here is created by setup_pictures_page or setup_stpa_report_page, so those
    // must run first. Each slot reuses the same upload and delete texts.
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
