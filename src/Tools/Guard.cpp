/*
 * Runs UI handlers so that an exception they throw is printed as one log line instead of escaping.
 * Each handler and loader call is reported, with its nesting depth, to an optional observer set by
 * set_observer.
 */
#include "Tools/Guard.h"

#include "Tools/Stdout.h"

#include <QString>

#include <exception>
#include <utility>

namespace Guard {
namespace {

Observer& observer()
{
    static Observer current;
    return current;
}

int depth = 0;

// The log is one line per message.
void print_failure(const char* what)
{
    QString line = QString::fromUtf8(what);
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    Stdout::print_line(line);
}

}  // namespace

void set_observer(Observer o)
{
    observer() = std::move(o);
}

void run(const char* name, const std::function<void()>& handler)
{
    if (observer())
        observer()(Call{Call::Kind::Handler, name, depth});
    ++depth;
    try {
        handler();
    } catch (const std::exception& e) {
        print_failure(e.what());
    } catch (...) {
        print_failure("Unknown error");
    }
    // Reached after either catch as well, so a handler that throws still leaves the depth where it
    // was before the call.
    --depth;
}

void note_loader(const char* name)
{
    if (observer())
        observer()(Call{Call::Kind::Loader, name, depth});
}

}  // namespace Guard
