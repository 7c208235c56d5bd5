#include "pages/screen_report.h"

#include "Base/Paths.h"
#include "Base/Stdout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Reports {

namespace {

QFont arial(int point_size, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(point_size);
    font.setBold(bold);
    return font;
}

QLabel* text_label(const QString& text, const QFont& font, Qt::Alignment alignment)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    return label;
}

// The old report goes hidden: each label queues an event and every deletion
// searches that queue, so deleting thousands of shown labels costs time that
// grows with the square of their number. The area takes in the going at
// once, or its pending layout request makes the next show quadratic too.
void discard(QScrollArea& area)
{
    if (QWidget* old = area.widget()) {
        old->hide();
        delete old;
    }
    QCoreApplication::sendPostedEvents(&area, QEvent::LayoutRequest);
}

}  // namespace

QLabel* get_label_14_title(const ReportText& text)
{
    return text_label(text.screen_text(), arial(14), Qt::AlignCenter);
}

QLabel* get_label_12_bold_subtitle(const ReportText& text)
{
    return text_label(text.screen_text(), arial(12, true), Qt::AlignLeft);
}

QLabel* get_label_12_text(const ReportText& text)
{
    return text_label("  " + text.screen_text(), arial(12), Qt::AlignLeft);
}

QLabel* get_label_11_text(const ReportText& text)
{
    return text_label("  " + text.screen_text(), arial(11), Qt::AlignLeft);
}

QLabel* get_label_image(const QString& stored_path)
{
    QImageReader reader(Paths::disk_path(stored_path));
    const QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        Stdout::print_line("Error to load image " + stored_path + ": " + reader.errorString());
        return get_label_11_text(QStringLiteral("Error to load image"));
    }
    // The height keeps the aspect ratio; fitting 1000 x height again could
    // round the width down to 999.
    const int height = static_cast<int>(1000LL * image.height() / image.width());
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(image).scaled(1000, height, Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation));
    label->setAlignment(Qt::AlignLeft);
    label->setWordWrap(false);
    return label;
}

QLabel* label_for(const ReportItem& item)
{
    switch (item.kind) {
    case ItemKind::Title14: return get_label_14_title(item.text);
    case ItemKind::Subtitle12: return get_label_12_bold_subtitle(item.text);
    case ItemKind::Text12: return get_label_12_text(item.text);
    case ItemKind::Text11: return get_label_11_text(item.text);
    case ItemKind::Picture: return get_label_image(item.text.lines().first());
    }
    return nullptr;
}

void show_report(QScrollArea& area, const ReportItems& items)
{
    // The old report goes before the new labels are made, or every deletion
    // would search a queue holding an event for each new label.
    discard(area);

    auto* top = new QWidget;
    auto* top_layout = new QVBoxLayout(top);
    auto* box = new QGroupBox(QString(), top);
    box->setFont(arial(11));
    auto* layout = new QVBoxLayout(box);
    top_layout->addWidget(box);
    // The labels stand in runs under plain containers, spaced as one column:
    // a layout finds a child by a linear search, so with tens of thousands of
    // labels straight in the box, showing and replacing a report cost time
    // that grows with the square of their number.
    constexpr int RUN = 64;
    const int spacing = layout->spacing();
    QVBoxLayout* run = nullptr;
    int in_run = 0;
    for (const ReportItem& item : items) {
        if (!run || in_run == RUN) {
            auto* container = new QWidget(box);
            run = new QVBoxLayout(container);
            run->setContentsMargins(0, 0, 0, 0);
            run->setSpacing(spacing);
            layout->addWidget(container);
            in_run = 0;
        }
        run->addWidget(label_for(item));
        ++in_run;
    }
    area.setWidget(top);
}

void release_report(QScrollArea& area)
{
    if (!area.widget())
        return;
    discard(area);
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace Reports
