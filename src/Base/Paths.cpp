/*
 * Turns backslashes into slashes, then strips every leading "./", so ".\Ontologies\x.png" becomes
 * "Ontologies/x.png".
 */
#include "Base/Paths.h"

namespace Paths {

QString disk_path(const QString& stored)
{
    QString path = stored;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.startsWith(QLatin1String("./")))
        path.remove(0, 2);
    return path;
}

}  // namespace Paths
