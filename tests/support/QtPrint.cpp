/*
 * Prints Qt texts quoted and string lists one item per indented line, for readable gtest failure
 * messages.
 */
#include "support/QtPrint.h"

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "{";
    for (int i = 0; i < list.size(); ++i) {
        *os << (i ? ",\n  " : "\n  ");
        PrintTo(list.at(i), os);
    }
    *os << "\n}";
}
