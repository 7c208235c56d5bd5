/*
 * Declares gtest PrintTo overloads for Qt texts; the optional template prints the held value
 * through them, or a marker when empty.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>

// Readable gtest failure messages for Qt texts.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QStringList& list, std::ostream* os);

template <class T>
void PrintTo(const std::optional<T>& value, std::ostream* os)
{
    if (!value)
        *os << "<no value>";
    else
        PrintTo(*value, os);
}
