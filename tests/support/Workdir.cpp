/*
 * Gives each test a fresh temporary folder with the listed subfolders, current until destruction
 * restores the earlier folder; the database variant also creates all tables with output muted.
 */
#include "support/Workdir.h"

#include "Database/DB.h"
#include "Base/Stdout.h"

#include <stdexcept>

Workdir::Workdir(const QStringList& folders) : previous_(QDir::currentPath())
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    QDir root(dir_.path());
    for (const QString& folder : folders)
        root.mkpath(folder);
    QDir::setCurrent(dir_.path());
}

Workdir::~Workdir()
{
    QDir::setCurrent(previous_);
}

DatabaseWorkdir::DatabaseWorkdir()
{
    // The start-up's expected failures (duplicate columns) are not this test's output.
    Stdout::set_sink([](const QString&) {});
    const bool ok = DB::create_all_tables();
    // Output is unmuted before the check, so a throw still leaves it working.
    Stdout::set_sink({});
    if (!ok)
        throw std::runtime_error("schema start-up failed");
}
