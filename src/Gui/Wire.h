#pragma once

#include "Gui/Guard.h"

#include <QComboBox>

// The rows that wire a signal to a MainWindow handler, for use inside a
// MainWindow member: one row per connection, each through the guard. The
// handler's name is taken from the call itself, so the name a failure or an
// observer reports and the function that runs cannot drift apart.
//
//     WIRE(ui->button_saf_new_goal, &QPushButton::clicked, on_button_saf_new_goal_clicked);
//     WIRE_VALUE(ui->tabWidget_main, &QTabWidget::currentChanged, onChange_main);
#define WIRE(sender, signal, handler)                                                              \
    Guard::connect(sender, signal, main_win.get(), #handler, [this] { handler(); })
#define WIRE_VALUE(sender, signal, handler)                                                        \
    Guard::connect(sender, signal, main_win.get(), #handler, [this](int value) { handler(value); })
#define WIRE_CELL(sender, signal, handler)                                                         \
    Guard::connect(sender, signal, main_win.get(), #handler,                                       \
                   [this](int row, int column) { handler(row, column); })

// QComboBox::currentIndexChanged is overloaded (int and QString).
inline const auto index_changed = qOverload<int>(&QComboBox::currentIndexChanged);
