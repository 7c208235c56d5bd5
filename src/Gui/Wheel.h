#pragma once

class QAbstractItemView;
class QComboBox;

// Turns the mouse wheel off on a combo box or a list: a turn of the wheel
// over it changes nothing in it, and the event goes on to the widgets around
// it, so the page's scroll area scrolls instead.
namespace Wheel {

void suppress(QComboBox* combo);

// On a list the event lands on its viewport, not on the list itself.
void suppress(QAbstractItemView* list);

}  // namespace Wheel
