// The shared builders of the main-window form (ui_mainwindow_helpers.h).
#include "ui_mainwindow_helpers.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>

namespace FormParts {

QString text(const char* source)
{
    // With no translator installed, translate returns the source text unchanged.
    return QCoreApplication::translate("MainWindow", source);
}

QFont points(int size, bool bold)
{
    QFont font;
    font.setPointSize(size);
    // Bold is set only when asked, so a non-bold call leaves the weight unset and inherited.
    if (bold)
        font.setBold(true);
    return font;
}

void set_points(QWidget* widget, int size, bool bold)
{
    widget->setFont(points(size, bold));
}

void fixed_width(QWidget* widget, int width)
{
    widget->setMinimumWidth(width);
    widget->setMaximumWidth(width);
}

void fixed_height(QWidget* widget, int height)
{
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
}

void fixed_size(QWidget* widget, int width, int height)
{
    widget->setMinimumSize(width, height);
    widget->setMaximumSize(width, height);
}

namespace {

// Raises the bounds to `need` where it is larger; a fixed dimension stays fixed.
void raise_bounds(QWidget* widget, const QSize& need)
{
    QSize min = widget->minimumSize();
    QSize max = widget->maximumSize();
    // Examples: fixed 160/160 needing 180 becomes 180/180. Bounds 0/200 needing 250 become 0/250.
    // A need at or under the maximum, such as 100 against 200, changes nothing.
    const auto raise = [](int needed, int& low, int& high) {
        if (needed <= high)
            return;
        // Only a fixed dimension (low equal to high) has its minimum raised too, keeping it fixed
        // at the new size. A free one keeps its minimum.
        if (low == high)
            low = needed;
        high = needed;
    };
    raise(need.width(), min.rwidth(), max.rwidth());
    raise(need.height(), min.rheight(), max.rheight());
    widget->setMinimumSize(min);
    widget->setMaximumSize(max);
}

}  // namespace

void fit_texts(QWidget* root)
{
    // findChildren searches recursively, so every descendant of root is visited, not only direct
    // children.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        auto* label = qobject_cast<QLabel*>(widget);
        // Skips every widget that is neither a button with text nor a label with text, so empty
        // placeholders keep their bounds.
        if (!(button && !button->text().isEmpty()) && !(label && !label->text().isEmpty()))
            continue;
        // The style and a style sheet's font take part in the size hint.
        widget->ensurePolished();
        const QSize hint = widget->sizeHint();
        // For a wrapped label the width need is 0, which never exceeds a maximum, so only the
        // height can rise. The height is what wrapping at the narrower of maximum width and hinted
        // width takes; with maximum 300 and hint 500 it is the height at 300 px.
        if (label && label->wordWrap())
            raise_bounds(widget,
                         {0, label->heightForWidth(qMin(widget->maximumWidth(), hint.width()))});
        else
            raise_bounds(widget, hint);
    }
}

// Creates W under parent and sets a point size only when size is positive. Zero, the default, and
// negative values keep the inherited font.
template <class W>
static W* sized(QWidget* parent, int size)
{
    auto* widget = new W(parent);
    if (size > 0)
        set_points(widget, size);
    return widget;
}

QLabel* new_label(QWidget* parent, int size, Qt::Alignment alignment)
{
    auto* widget = sized<QLabel>(parent, size);
    // An empty alignment keeps QLabel's default alignment.
    if (alignment)
        widget->setAlignment(alignment);
    return widget;
}

QPushButton* button(QWidget* parent, int size)
{
    return sized<QPushButton>(parent, size);
}

QLineEdit* line_edit(QWidget* parent, int size)
{
    return sized<QLineEdit>(parent, size);
}

QComboBox* combo(QWidget* parent, int size)
{
    return sized<QComboBox>(parent, size);
}

// options is a bit set of ListOption values. WordWrap | MultiSelection (3) turns on both, and
// Plain (0) turns on neither.
QListWidget* list(QWidget* parent, int options, int size)
{
    auto* widget = sized<QListWidget>(parent, size);
    widget->setAlternatingRowColors(true);
    if (options & WordWrap)
        widget->setWordWrap(true);
    if (options & MultiSelection)
        widget->setSelectionMode(QAbstractItemView::MultiSelection);
    return widget;
}

QGroupBox* group_box(QWidget* parent)
{
    // Size 0 leaves the group box with its inherited font.
    return sized<QGroupBox>(parent, 0);
}

QString kind_group_sheet(const char* colour, int radius)
{
    // The first arg fills %1 with the colour and the second fills %2 with the radius. Colour
    // "black" and radius 9 give "border: 1px solid black" and "border-radius: 9px".
    return QStringLiteral("QGroupBox {\n"
                          "    border: 1px solid %1;\n"
                          "    border-radius: %2px;\n"
                          "    margin-top: 0.5em;\n"
                          "    font-size: 15px;\n"
                          "}\n"
                          "QGroupBox::title {\n"
                          "    subcontrol-origin: margin;\n"
                          "    left: 10px;\n"
                          "    padding: 0 3px 0 3px;\n"
                          "}")
        .arg(QString::fromLatin1(colour))
        .arg(radius);
}

QGroupBox* kind_group_box(QWidget* parent, const char* colour, int radius)
{
    auto* box = group_box(parent);
    // The sheet goes on the box itself, so it styles this box and its children only.
    box->setStyleSheet(kind_group_sheet(colour, radius));
    return box;
}

QString transparent_scroll_sheet(const char* border_colour, int border_px)
{
    // Here %1 is the border width and %2 the colour, the reverse of kind_group_sheet's order.
    // Width 0 and colour "black" give "border: 0px solid black".
    return QStringLiteral("QScrollArea {\n"
                          "    border: %1px solid %2;\n"
                          "    background-color: transparent;\n"
                          "}")
        .arg(border_px)
        .arg(QString::fromLatin1(border_colour));
}

QScrollArea* page_scroll_area(QWidget* page, Named<QScrollArea> scroll, Named<QWidget> contents)
{
    auto* page_grid = new QGridLayout(page);
    // The grid's name derives from the scroll area's; "scrollArea_16" gives
    // "scrollArea_16_page_grid".
    page_grid->setObjectName(QString::fromLatin1(scroll.name) + QStringLiteral("_page_grid"));
    // The new scroll area is stored through scroll and also kept in area for the return value.
    QScrollArea* area = scroll = new QScrollArea(page);
    // A resizable widget makes the content widget follow the viewport's size instead of staying at
    // its own size hint.
    area->setWidgetResizable(true);
    // The scroll area takes the new content widget, which is also stored through contents.
    area->setWidget(contents = new QWidget());
    page_grid->addWidget(area, 0, 0, 1, 1);
    return area;
}

QSpacerItem* horizontal_stretch()
{
    // 40x20 is only the size hint; Expanding lets the spacer take all free width.
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem* vertical_stretch()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSpacerItem* horizontal_gap(int up_to)
{
    // With the Maximum policy, up_to is the most width the spacer takes, and it may shrink below
    // that.
    return new QSpacerItem(up_to, 20, QSizePolicy::Maximum, QSizePolicy::Minimum);
}

QSpacerItem* vertical_gap(int up_to)
{
    return new QSpacerItem(20, up_to, QSizePolicy::Minimum, QSizePolicy::Maximum);
}

QSpacerItem* fixed_horizontal_gap(int width)
{
    // With the Fixed policy, the width stays at exactly width px.
    return new QSpacerItem(width, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

QSpacerItem* fixed_vertical_gap(int height)
{
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QSpacerItem* vertical_gap_at_least(int height)
{
    // With MinimumExpanding, height is the least the spacer takes, and it grows into any free
    // height.
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
}

QGridLayout* grid(QWidget* owner, const char* name)
{
    // Giving owner installs the grid as owner's layout, so owner should not already have one.
    auto* layout = new QGridLayout(owner);
    layout->setObjectName(QString::fromLatin1(name));
    return layout;
}

void margins(QBoxLayout* layout, int left, int top, int right, int bottom)
{
    layout->setContentsMargins(left, top, right, bottom);
}

}  // namespace FormParts
