#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>

// The one way a widget signal reaches a handler. An exception must never
// cross a Qt signal emission, so every connection runs its handler through
// Guard::run: a failure ends the handler, its text is printed as one line,
// and the event loop goes on with the window as the handler left it. A
// database failure is also shown in one "Error" box with the library's text,
// once the outermost handler is over (a refill can set off further handlers
// that fail the same way).
namespace Guard {

// What an observer is told before a handler or a page loader runs.
struct Call {
    enum class Kind { Handler, Loader };
    Kind kind;
    const char* name;
    int depth;  // handlers already running around this one (0: set off by the analyst)
};
using Observer = std::function<void(const Call&)>;

// Watches every guarded handler and every page loader the tab dispatch runs;
// an empty observer stops watching.
void set_observer(Observer observer);

// Runs a handler; a std::exception (or anything else) thrown inside it is
// printed and goes no further.
void run(const char* name, const std::function<void()>& handler);

// Tells the observer that the tab dispatch runs a page loader.
void note_loader(const char* name);

namespace detail {
template <class F>
struct Wrap : Wrap<decltype(&F::operator())> {
};

// Keeps the handler's parameter list, so Qt passes only the values the
// handler takes (none, a new index, a row and a column).
template <class C, class... A>
struct Wrap<void (C::*)(A...) const> {
    template <class F>
    static auto make(const char* name, F handler)
    {
        return [name, handler](A... values) { run(name, [&] { handler(values...); }); };
    }
};
}  // namespace detail

// Connects a signal to a handler through run(). The connection lives as long
// as both the sender and the context object.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection connect(Sender* sender, Signal signal, QObject* context, const char* name,
                                Handler handler)
{
    return QObject::connect(sender, signal, context,
                            detail::Wrap<Handler>::make(name, std::move(handler)));
}

}  // namespace Guard
