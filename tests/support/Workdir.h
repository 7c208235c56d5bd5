#pragma once

#include "support/QtPrint.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A fresh working folder for one test, made current for its lifetime, with the
// folders the program expects beside it.
class Workdir {
public:
    explicit Workdir(const QStringList& folders = {"Database", "Files", "Reports", "Images",
                                                   "Ontologies"});
    ~Workdir();
    Workdir(const Workdir&) = delete;
    Workdir& operator=(const Workdir&) = delete;

    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// A working folder with the schema created, as after a first start.
class DatabaseWorkdir : public Workdir {
public:
    DatabaseWorkdir();
};
