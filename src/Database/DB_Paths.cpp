#include "Database/DB_Paths.h"

#include "Constant.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace DB {
namespace {

QString kind_of(mode_t mode)
{
    if (S_ISREG(mode))
        return QStringLiteral("a file");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("not a regular file");
}

// What a link leads to, as "a link to ...".
QString link_to(const QByteArray& path)
{
    struct stat target {};
    return QStringLiteral("a link to ") + (::stat(path.constData(), &target) == 0
                                               ? kind_of(target.st_mode)
                                               : QStringLiteral("a missing file"));
}

}  // namespace

QString real_database_path()
{
    const QString given = QString::fromUtf8(Constant::DB_FILE);
    const QFileInfo file(given);
    QString real = file.canonicalFilePath();
    if (real.isEmpty()) {
        // Not there yet (or a dangling link, which the file check refuses):
        // the file SQLite would create is in the real folder.
        const QString folder = QDir(file.absolutePath()).canonicalPath();
        if (folder.isEmpty())
            return given;
        real = folder + QLatin1Char('/') + file.fileName();
    }
    return real == file.absoluteFilePath() ? given : real;
}

std::optional<QString> not_a_regular_file(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat at {};
    if (::lstat(native.constData(), &at) != 0 || S_ISREG(at.st_mode))
        return std::nullopt;
    if (S_ISLNK(at.st_mode))
        return link_to(native);
    return kind_of(at.st_mode);
}

std::optional<QString> not_a_regular_file_behind_links(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat target {};
    if (::stat(native.constData(), &target) == 0 && S_ISREG(target.st_mode))
        return std::nullopt;
    return not_a_regular_file(path);
}

}  // namespace DB
