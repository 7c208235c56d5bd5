#pragma once

#include <QString>

namespace Paths {

// Stored paths use a backslash as separator ("Files\a.jpg", ".\Ontologies\x.png",
// "Reports\"). On Linux a backslash is a plain file-name character, so every
// path that reaches the disk goes through here: separators become '/', and a
// leading "./" is dropped. The stored texts themselves never change.
QString disk_path(const QString& stored);

}  // namespace Paths
