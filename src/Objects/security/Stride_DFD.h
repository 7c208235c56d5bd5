/*
 * Holds a data-flow diagram entry as an id and a name.
 */
#pragma once

#include <QString>

struct Stride_DFD {
    int id;
    QString name;

    Stride_DFD(int id, QString name) : id(id), name(std::move(name)) {}
};
