#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMainWindow;

// The program's own start-up and window (run_vexmora), run in this process
// as its main runs it, with a fresh run-time state.
namespace InProcess {

struct Ended {
    int status = -1;
    QStringList lines;  // what it printed, in order
};

// Runs the start-up, keeping every line it prints. Once the window shows,
// `at_window` runs from its event loop with it; the window is then closed,
// which ends the loop, unless `at_window` ended it already. A start that
// shows no window never calls it. Should the loop not end within
// Program::kWaitMs, it ends with status 99. The call's timers go with it: none
// fires after it returns, also when the start-up refused.
Ended run(const std::function<void(QMainWindow& main)>& at_window = {});

}  // namespace InProcess
