/*
 * Defines the one shared run-time state, its reset to start values, and the group-box style sheet
 * built from a colour.
 */
#include "app_state.h"

RunTimeState run_time_state;

QString RunTimeState::style_sheet(const QString& colour)
{
    // Both %1 take the same colour, so "red" gives a red border and red title text.
    return QStringLiteral(
               "QGroupBox { border: 2px solid %1; border-radius: 5px; margin-top: 0.5em; "
               "color : %1; font-size: 11pt; } "
               "QGroupBox::title { subcontrol-origin: margin; left: 10px; "
               "padding: 0 3px 0 3px; }")
        .arg(colour);
}

void init_run_time_state()
{
    // A fresh object empties every cache and sets id_project back to -1.
    run_time_state = RunTimeState();
}
