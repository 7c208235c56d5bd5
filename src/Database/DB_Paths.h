#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The paths the database lives at: the file SQLite works on, its journals and
// the program's lock beside it, and what may stand there. Paths are the
// system's own bytes: a folder name that is not UTF-8 would not survive a
// QString, and the lock and the checks must look at the very file SQLite
// opens.
namespace DB {

// The path SQLite works on: Constant::DB_FILE with every link resolved, so
// that each way to the file meets one lock and one set of journals (SQLite
// names them after the resolved path too). Given as Constant::DB_FILE where no
// link is involved, so that printed lines name the path the analyst knows.
QByteArray real_database_path();

// A path as a printed line shows it.
QString shown(const QByteArray& path);

// The folder that holds `path`.
QByteArray folder_of(const QByteArray& path);

// True when the folder that holds `path` is there (a folder, or a link to
// one).
bool folder_exists(const QByteArray& path);

// What stands at `path` when it is not a regular file, looked at without
// following a link: "a folder", "a FIFO", "a socket", "a device", "a link to
// a file", "a link to a missing file", ...; nothing when the path is free or
// a regular file.
std::optional<QString> not_a_regular_file(const QByteArray& path);

// The same for a path that may be a link: a link to a regular file is one.
// Words as above, so that one shape reads the same at every path.
std::optional<QString> not_a_regular_file_behind_links(const QByteArray& path);

}  // namespace DB
