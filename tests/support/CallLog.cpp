/*
 * For its lifetime it subscribes to the guard observer and appends each call's kind, name and
 * nesting depth, then filters that log by kind and depth into name lists.
 */
#include "support/CallLog.h"

CallLog::CallLog()
{
    Guard::set_observer([this](const Guard::Call& call) {
        // Names are decoded from UTF-8 once here, so the filters only compare stored QStrings.
        entries.push_back({call.kind, QString::fromUtf8(call.name), call.depth});
    });
}

CallLog::~CallLog()
{
    Guard::set_observer({});
}

QStringList CallLog::top_handlers() const
{
    QStringList out;
    for (const Entry& e : entries)
        if (e.kind == Guard::Call::Kind::Handler && e.depth == 0)
            out << e.name;
    return out;
}

QStringList CallLog::handlers() const
{
    QStringList out;
    for (const Entry& e : entries)
        if (e.kind == Guard::Call::Kind::Handler)
            out << e.name;
    return out;
}

QStringList CallLog::loaders() const
{
    QStringList out;
    for (const Entry& e : entries)
        if (e.kind == Guard::Call::Kind::Loader)
            out << e.name;
    return out;
}
