#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// How the program meets the signals of the system while it runs:
// - SIGXFSZ is ignored: a write past the file-size limit then fails with
//   "File too large", which the write's own check reports, instead of the
//   process dying with its lock and its half-written file.
// - SIGTERM, SIGINT and SIGHUP end the program as closing its window does.
//   The handler only writes a byte to a pipe; the event loop reads it and
//   calls the stop function given to listen(). A SIGHUP that was ignored when
//   the program started (nohup) stays ignored.
// One at a time; the dispositions found are restored when it goes.
class ProcessSignals {
public:
    ProcessSignals();
    ~ProcessSignals();
    ProcessSignals(const ProcessSignals&) = delete;
    ProcessSignals& operator=(const ProcessSignals&) = delete;

    // Calls `stop` from the event loop for each stop signal, one that came
    // before this call included. Needs the Qt application.
    void listen(std::function<void()> stop);

private:
    int pipe_[2] = {-1, -1};
    std::function<void()> stop_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
