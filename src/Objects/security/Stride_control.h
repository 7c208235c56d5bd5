#pragma once

#include <QString>

// One countermeasure name of a STRIDE recommendation.
struct Stride_control {
    QString name;
    bool selected;

    Stride_control(QString name = QString(""), bool selected = false)
        : name(std::move(name)), selected(selected)
    {
    }
};
