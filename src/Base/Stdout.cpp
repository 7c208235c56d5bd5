/*
 * Sends each log line to the test sink when one is set; otherwise writes it to standard output as
 * UTF-8 with a newline and a flush.
 */
#include "Base/Stdout.h"

#include <cstdio>

namespace Stdout {
namespace {
Sink& sink()
{
    static Sink current;
    return current;
}
}  // namespace

void print_line(const QString& line)
{
    if (sink()) {
        sink()(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void set_sink(Sink s)
{
    sink() = std::move(s);
}

}  // namespace Stdout
