#pragma once

#include <QString>

#include <functional>

// Standard output is the system's only log: one line per message, flushed at
// once so that scripts and tests reading it see every line in order.
namespace Stdout {

void print_line(const QString& line);

// Tests capture the log here; an empty function restores standard output.
using Sink = std::function<void(const QString&)>;
void set_sink(Sink sink);

}  // namespace Stdout
