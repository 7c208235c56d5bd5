/*
 * Replaces the strftime-style fields of a mask with parts of a moment in local time, using Qt's
 * date formats, and copies every other character as it is.
 */
#include "Tools/Dates.h"

namespace Dates {

QString format(const char* mask, const QDateTime& when)
{
    const QDateTime local = when.toLocalTime();
    const QString pattern = QString::fromUtf8(mask);
    QString out;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // A lone '%' at the very end of the mask is copied as text.
        if (c != QLatin1Char('%') || i + 1 == pattern.size()) {
            out += c;
            continue;
        }
        const QChar field = pattern.at(++i);
        switch (field.unicode()) {
        case 'd': out += local.toString(QStringLiteral("dd")); break;
        case 'm': out += local.toString(QStringLiteral("MM")); break;
        case 'Y': out += local.toString(QStringLiteral("yyyy")); break;
        case 'H': out += local.toString(QStringLiteral("HH")); break;
        case 'M': out += local.toString(QStringLiteral("mm")); break;
        case 'S': out += local.toString(QStringLiteral("ss")); break;
        // Unknown fields stay as written: "%x" gives "%x", and "%%" gives "%%", not a single '%'.
        default:
            out += QLatin1Char('%');
            out += field;
            break;
        }
    }
    return out;
}

QString now(const char* mask)
{
    return format(mask, QDateTime::currentDateTime());
}

}  // namespace Dates
