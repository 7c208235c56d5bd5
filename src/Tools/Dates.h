#pragma once

#include <QDateTime>
#include <QString>

namespace Dates {

// Formats a moment in local time with one of the strftime-style masks of
// Constant (%d %m %Y %H %M %S and literal characters).
QString format(const char* mask, const QDateTime& when);

// The current local time with that mask.
QString now(const char* mask);

}  // namespace Dates
