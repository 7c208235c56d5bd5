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

// The report's four faces, made once per report: labels that share one font
// share its resolved face instead of each resolving a copy of its own.
struct Faces {
    QFont title = arial(14);
    QFont subtitle = arial(12, true);
    QFont text12 = arial(12);
    QFont text11 = arial(11);
};

// Made in its parent, if any: a label made alone and then put in a layout is
// a window first and pays the move into its parent.
QLabel* text_label(const QString& text, const QFont& font, Qt::Alignment alignment,
                   QWidget* parent = nullptr)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    return label;
}

QLabel* image_label(const QString& stored_path, const QFont& error_font, QWidget* parent)
{
    QImageReader reader(Paths::disk_path(stored_path));
    const QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        Stdout::print_line("Error to load image " + stored_path + ": " + reader.errorString());
        return text_label(QStringLiteral("  Error to load image"), error_font, Qt::AlignLeft,
                          parent);
    }
    // The height keeps the aspect ratio; fitting 1000 x height again could
    // round the width down to 999.
    const int height = static_cast<int>(1000LL * image.height() / image.width());
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(image).scaled(1000, height, Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation));
    label->setAlignment(Qt::AlignLeft);
    label->setWordWrap(false);
    return label;
}

QLabel* make_label(const ReportItem& item, const Faces& faces, QWidget* parent)
{
    switch (item.kind) {
    case ItemKind::Title14:
        return text_label(item.text.screen_text(), faces.title, Qt::AlignCenter, parent);
    case ItemKind::Subtitle12:
        return text_label(item.text.screen_text(), faces.subtitle, Qt::AlignLeft, parent);
    case ItemKind::Text12:
        return text_label("  " + item.text.screen_text(), faces.text12, Qt::AlignLeft, parent);
    case ItemKind::Text11:
        return text_label("  " + item.text.screen_text(), faces.text11, Qt::AlignLeft, parent);
    case ItemKind::Picture: return image_label(item.text.lines().first(), faces.text11, parent);
    }
    return nullptr;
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
    return make_label({ItemKind::Title14, text}, Faces(), nullptr);
}

QLabel* get_label_12_bold_subtitle(const ReportText& text)
{
    return make_label({ItemKind::Subtitle12, text}, Faces(), nullptr);
}

QLabel* get_label_12_text(const ReportText& text)
{
    return make_label({ItemKind::Text12, text}, Faces(), nullptr);
}

QLabel* get_label_11_text(const ReportText& text)
{
    return make_label({ItemKind::Text11, text}, Faces(), nullptr);
}

QLabel* get_label_image(const QString& stored_path)
{
    return make_label({ItemKind::Picture, stored_path}, Faces(), nullptr);
}

QLabel* label_for(const ReportItem& item)
{
    return make_label(item, Faces(), nullptr);
}

void show_report(QScrollArea& area, const ReportItems& items)
{
    // The old report goes before the new labels are made, or every deletion
    // would search a queue holding an event for each new label.
    discard(area);

    const Faces faces;
    auto* top = new QWidget;
    auto* top_layout = new QVBoxLayout(top);
    auto* box = new QGroupBox(QString(), top);
    box->setFont(faces.text11);
    auto* layout = new QVBoxLayout(box);
    top_layout->addWidget(box);
    // The labels stand in runs under plain containers, spaced as one column:
    // a layout finds a child by a linear search, so with tens of thousands of
    // labels straight in the box, showing and replacing a report cost time
    // that grows with the square of their number.
    constexpr int RUN = 64;
    const int spacing = layout->spacing();
    QWidget* run = nullptr;
    QVBoxLayout* run_layout = nullptr;
    int in_run = 0;
    for (const ReportItem& item : items) {
        if (!run || in_run == RUN) {
            run = new QWidget(box);
            run_layout = new QVBoxLayout(run);
            run_layout->setContentsMargins(0, 0, 0, 0);
            run_layout->setSpacing(spacing);
            layout->addWidget(run);
            in_run = 0;
        }
        run_layout->addWidget(make_label(item, faces, run));
        ++in_run;
    }
    // Laid out once, at the width the vertical bar leaves: set with no bar
    // showing, a long report would be laid out again, label by label, when
    // the bar appears. A short one loses the bar again when the policy is back.
    const Qt::ScrollBarPolicy bar = area.verticalScrollBarPolicy();
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area.setWidget(top);
    area.setVerticalScrollBarPolicy(bar);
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
