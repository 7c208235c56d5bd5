#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QLineEdit;
class QMainWindow;
class QPushButton;

// Driving the real widgets as the analyst would: mouse clicks, keys.
namespace Widgets {

void press(QPushButton* button);
// Types the text into the emptied field, key by key (ASCII only).
void type(QLineEdit* field, const QString& text);
// A mouse click on the row; in a multi-selection list it toggles the row.
void click_row(QListWidget* list, int row);
QStringList texts(const QListWidget* list);
QStringList texts(const QComboBox* combo);
std::vector<int> selected(const QListWidget* list);
// The main window the start-up shows (run_vexmora), or none.
QMainWindow* shown_main_window();

}  // namespace Widgets
