#pragma once

// Small builders shared by the page files of the main-window form. Each one
// creates a widget with the look that recurs across the pages, so a page file
// reads as its layout and nothing else; NAMED gives it its member and name:
//
//     NAMED(button_saf_new_goal) = button(parent, 11);

#include "Gui/Named.h"

#include <QString>
#include <Qt>

class QBoxLayout;
class QComboBox;
class QFont;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QWidget;

namespace FormParts {

// Every text of the form goes through the translation lookup of the window.
QString text(const char* source);

// A font that only carries a point size, so the family still follows the parent.
QFont points(int size, bool bold = false);
void set_points(QWidget* widget, int size, bool bold = false);

// Fixed sizes are equal minimum and maximum sizes.
void fixed_width(QWidget* widget, int width);
void fixed_height(QWidget* widget, int height);
void fixed_size(QWidget* widget, int width, int height);

// Where the face in use draws the text of a button or label wider or taller
// than the bounded size the form gives it, that widget grows to its size hint
// (a fixed size stays fixed, at the new size); nothing shrinks, and no other
// widget is changed. A word-wrapped label wraps across and grows only down.
void fit_texts(QWidget* root);

// size 0 leaves the inherited font alone.
QLabel* new_label(QWidget* parent, int size = 0, Qt::Alignment alignment = Qt::Alignment());
QPushButton* button(QWidget* parent, int size = 0);
QLineEdit* line_edit(QWidget* parent, int size = 0);
QComboBox* combo(QWidget* parent, int size = 0);

enum ListOption { Plain = 0, WordWrap = 1, MultiSelection = 2 };
// Every list of the form shows alternating row colours.
QListWidget* list(QWidget* parent, int options = Plain, int size = 0);

QGroupBox* group_box(QWidget* parent);

// The rounded, coloured frame of the modelling pages. Its 15 px font reaches
// every child without a font of its own, so children inside get one. The selectors keep the
// border on the group box itself instead of spreading to every child widget.
QString kind_group_sheet(const char* colour, int radius);
QGroupBox* kind_group_box(QWidget* parent, const char* colour, int radius = 9);

// A borderless, see-through scroll area for content built at run time.
QString transparent_scroll_sheet(const char* border_colour, int border_px);

// A leaf page: the page widget with a grid whose single cell holds a
// resizable scroll area, and the scroll area its content widget; returns the
// scroll area.
QScrollArea* page_scroll_area(QWidget* page, Named<QScrollArea> scroll, Named<QWidget> contents);

// Spacers: a stretch takes what is free, a gap of "up to" n px may shrink,
// a fixed gap keeps its size.
QSpacerItem* horizontal_stretch();
QSpacerItem* vertical_stretch();
QSpacerItem* horizontal_gap(int up_to);
QSpacerItem* vertical_gap(int up_to);
QSpacerItem* fixed_horizontal_gap(int width);
QSpacerItem* fixed_vertical_gap(int height);
QSpacerItem* vertical_gap_at_least(int height);

// Layout shorthands.
QGridLayout* grid(QWidget* owner, const char* name);
void margins(QBoxLayout* layout, int left, int top, int right, int bottom);

}  // namespace FormParts
