/*
 * Resolves Constant::DB_FILE to the path SQLite and the lock work on, and puts what stands at a
 * path into short words for printed lines. real_database_path resolves the whole path with
 * realpath; when the file is absent it resolves only the folder and adds the file's name. It gives
 * back the constant unchanged when the result is just the working folder joined to it.
 * not_a_regular_file looks with lstat, so a link is named as a link; the behind-links variant
 * follows links first and describes only what fails that look.
 */
#include "Database/DB_Paths.h"

#include "Constant.h"

#include <QFile>

#include <cstdlib>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace DB {
namespace {

// Regular file is tested first; a mode none of the tests match reads "not a regular file".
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
    // stat follows the whole chain of links, so any failure at its end, such as a dangling link,
    // reads as "a link to a missing file".
    return QStringLiteral("a link to ") + (::stat(path.constData(), &target) == 0
                                               ? kind_of(target.st_mode)
                                               : QStringLiteral("a missing file"));
}

// Every link resolved, as the system gives it; empty where the path does
// not lead anywhere.
QByteArray resolved(const QByteArray& path)
{
    // realpath with a null buffer allocates with malloc, so the unique_ptr frees it; a null result
    // (no such path) becomes an empty array.
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.constData(), nullptr),
                                                           &std::free);
    return real ? QByteArray(real.get()) : QByteArray();
}

}  // namespace

QByteArray folder_of(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    // Text before the last slash: "Database/x.db" gives "Database", "x.db" gives "." and "/x.db"
    // gives "/".
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray real_database_path()
{
    const QByteArray given(Constant::DB_FILE);
    QByteArray real = resolved(given);
    if (real.isEmpty()) {
        // Not there yet (or a dangling link, which the file check refuses):
        // the file SQLite would create is in the real folder.
        const QByteArray folder = resolved(folder_of(given));
        if (folder.isEmpty())
            return given;
        // With given "Database/x.db" absent and its folder resolving to "/w/Database", real
        // becomes "/w/Database/x.db"; with no slash, lastIndexOf gives -1 and mid(0) keeps the
        // whole name.
        real = folder + '/' + given.mid(given.lastIndexOf('/') + 1);
    }
    const std::unique_ptr<char, decltype(&std::free)> here(::getcwd(nullptr, 0), &std::free);
    // Working folder "/w", given "Database/x.db" and no links: real is "/w/Database/x.db", equal
    // to here + "/" + given, so the shorter given is returned. If getcwd fails, real is returned.
    return here && real == QByteArray(here.get()) + '/' + given ? given : real;
}

QString shown(const QByteArray& path)
{
    return QFile::decodeName(path);
}

bool folder_exists(const QByteArray& path)
{
    struct stat folder {};
    // stat follows links, so a link to a folder counts as a folder.
    return ::stat(folder_of(path).constData(), &folder) == 0 && S_ISDIR(folder.st_mode);
}

std::optional<QString> not_a_regular_file(const QByteArray& path)
{
    struct stat at {};
    // A failed lstat, an absent path above all, gives nothing, the same as a regular file.
    if (::lstat(path.constData(), &at) != 0 || S_ISREG(at.st_mode))
        return std::nullopt;
    if (S_ISLNK(at.st_mode))
        return link_to(path);
    return kind_of(at.st_mode);
}

std::optional<QString> not_a_regular_file_behind_links(const QByteArray& path)
{
    struct stat target {};
    // A path whose links end at a regular file passes; otherwise the lstat look names the link and
    // its target, for example "a link to a folder".
    if (::stat(path.constData(), &target) == 0 && S_ISREG(target.st_mode))
        return std::nullopt;
    return not_a_regular_file(path);
}

}  // namespace DB
