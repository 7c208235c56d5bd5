/*
 * Turns SIGTERM, SIGINT and SIGHUP into a call made from the Qt event loop through a self-pipe.
 * The handler only writes one byte to the pipe. A QSocketNotifier on the read end drains the pipe
 * and calls the stop function. The constructor saves the old dispositions in found before
 * installing new ones, and the destructor puts them back before closing the pipe.
 */
#include "Base/Process_Signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kHandled[] = {SIGTERM, SIGINT, SIGHUP, SIGXFSZ};

// Read by the handler: the pipe's write end, -1 while none is open.
volatile sig_atomic_t write_end = -1;
struct sigaction found[NSIG];

extern "C" void on_stop_signal(int)
{
    // write may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: with the pipe full, a stop already waits there.
    [[maybe_unused]] const ssize_t written = ::write(write_end, &byte, 1);
    errno = saved;
}

}  // namespace

ProcessSignals::ProcessSignals()
{
    if (write_end >= 0)
        throw std::logic_error("the signals are already handled");
    // O_NONBLOCK keeps the handler from ever blocking; O_CLOEXEC keeps both ends out of child
    // processes.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot make the pipe for the signals");
    write_end = pipe_[1];
    for (const int number : kHandled)
        ::sigaction(number, nullptr, &found[number]);

    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);

    struct sigaction stop {};
    stop.sa_handler = on_stop_signal;
    ::sigemptyset(&stop.sa_mask);
    stop.sa_flags = SA_RESTART;
    for (const int number : kStopSignals) {
        if (number == SIGHUP && found[number].sa_handler == SIG_IGN)
            continue;
        ::sigaction(number, &stop, nullptr);
    }
}

ProcessSignals::~ProcessSignals()
{
    for (const int number : kHandled)
        ::sigaction(number, &found[number], nullptr);
    write_end = -1;
    notifier_.reset();
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void ProcessSignals::listen(std::function<void()> stop)
{
    stop_ = std::move(stop);
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        char bytes[64];
        // Reads until the empty non-blocking pipe fails the read, so several queued signals give
        // one stop call.
        while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
        }
        if (stop_)
            stop_();
    });
}
