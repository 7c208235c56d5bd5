/*
 * Drives Qt widgets with QTest mouse and key events, and reads back what lists, combo boxes and
 * the top-level windows hold.
 */
#include "support/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace Widgets {

void press(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void type(QLineEdit* field, const QString& text)
{
    // Clears first, so the field ends up holding exactly the text typed one key at a time.
    field->clear();
    for (const QChar c : text)
        QTest::keyClick(field, c.toLatin1());
}

void click_row(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr) << "no row " << row;
    // Scrolls first so the row has a visible rectangle inside the viewport to click.
    list->scrollToItem(item);
    // A long row runs past the right edge: click the middle of what shows of it.
    const QRect whole = list->visualItemRect(item);
    const QRect shown = whole.intersected(list->viewport()->rect());
    // If nothing of the row is visible, the click falls back to the centre of its whole rectangle.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      (shown.isEmpty() ? whole : shown).center());
}

QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out << list->item(row)->text();
    return out;
}

QStringList texts(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

std::vector<int> selected(const QListWidget* list)
{
    std::vector<int> rows;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            rows.push_back(row);
    return rows;
}

QMainWindow* shown_main_window()
{
    // Returns the first visible main window among the top-level widgets, or null when none is
    // shown.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible())
            return main;
    return nullptr;
}

}  // namespace Widgets
