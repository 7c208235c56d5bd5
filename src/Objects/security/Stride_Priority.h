/*
 * Holds a priority as an id and a display name.
 */
#pragma once

#include <QString>

struct Stride_Priority {
    int id;
    QString name;

    Stride_Priority(int id, QString name) : id(id), name(std::move(name)) {}
};
