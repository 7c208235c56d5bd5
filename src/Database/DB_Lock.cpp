#include "Database/DB_Lock.h"

#include "Base/Stdout.h"
#include "Database/DB_Check.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DB {
namespace {

// Never through a link, never waiting on a FIFO that took the file's place,
// and never inherited by a program this one starts (the viewer of a PDF would
// keep the lock after this program's end).
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr int kAttempts = 100;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file held is still the one at the path: a holder that ends removes its
// file, and a start that replaces an unwritable one renames another over it.
bool is_at(int fd, const QString& path)
{
    struct stat held {};
    struct stat at {};
    return ::fstat(fd, &held) == 0 && ::lstat(native(path).constData(), &at) == 0 &&
           held.st_dev == at.st_dev && held.st_ino == at.st_ino;
}

// The holder's process id, a note for whoever looks at the file: the lock
// itself is the flock, so a write that fails (a full disk) changes nothing.
bool write_holder(int fd)
{
    // Readable by every user, whatever the umask: another user's start must
    // be able to open the file to find it held.
    (void)::fchmod(fd, 0644);
    const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    return ::ftruncate(fd, 0) == 0 &&
           ::pwrite(fd, pid.constData(), static_cast<size_t>(pid.size()), 0) == pid.size();
}

// A lock file this user cannot write (left by a program run as another user),
// or one that is also another file, is held as it is; a new one, already
// held, is renamed over it, so that the file names this program and the next
// start can write it. No other start gets past the old file while it is
// held, so no two starts both win. Where the folder does not allow it, the
// old file stays held.
int replace(int held, const QString& path)
{
    QByteArray name = native(path + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return held;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && write_holder(fd) &&
        ::rename(name.constData(), native(path).constData()) == 0) {
        ::close(held);
        return fd;
    }
    ::unlink(name.constData());
    ::close(fd);
    return held;
}

struct Taken {
    int fd = -1;
    QString refusal;  // the line to print when nothing is held
};

Taken cannot(const QString& why)
{
    return Taken{-1, QStringLiteral("Error! cannot lock the database: ") + why};
}

Taken take(const QString& path)
{
    const QByteArray file = native(path);
    // What stands at the path can change between the look, the open and the
    // lock (a holder ending, a start replacing the file): then look again.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (const std::optional<QString> what = not_a_regular_file(path))
            return cannot(path + QStringLiteral(" is ") + *what);

        bool writable = true;
        int fd = ::open(file.constData(), O_RDWR | O_CREAT | kOpenFlags, 0644);
        int error = errno;
        if (fd < 0 && (error == EACCES || error == EPERM || error == EROFS)) {
            writable = false;
            fd = ::open(file.constData(), O_RDONLY | kOpenFlags);
            if (fd < 0 && errno != ENOENT)
                error = errno;
        }
        if (fd < 0) {
            if (error == ELOOP || error == EISDIR || error == ENXIO || error == EWOULDBLOCK)
                continue;  // no longer a regular file: the next look says what it is
            struct stat at {};
            const bool exists = ::lstat(file.constData(), &at) == 0;
            return cannot(
                (exists ? QStringLiteral("cannot open ") : QStringLiteral("cannot create ")) +
                path + QStringLiteral(": ") + reason(error));
        }

        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Taken{-1, QStringLiteral("Error! the database is open in another window.")};
            if (error == EINTR)
                continue;
            return cannot(QStringLiteral("cannot lock ") + path + QStringLiteral(": ") +
                          reason(error));
        }
        if (!is_at(fd, path)) {
            ::close(fd);
            continue;
        }
        // A file with another name too (a hard link to the database, say) is
        // not this program's to empty.
        if (!writable || ::fstat(fd, &opened) != 0 || opened.st_nlink != 1)
            return Taken{replace(fd, path), {}};
        write_holder(fd);
        return Taken{fd, {}};
    }
    return cannot(path + QStringLiteral(" keeps changing"));
}

}  // namespace

ProgramLock::ProgramLock() : path_(real_database_path() + QStringLiteral(".lock"))
{
    const Taken taken = take(path_);
    fd_ = taken.fd;
    if (fd_ < 0)
        Stdout::print_line(taken.refusal);
}

ProgramLock::~ProgramLock()
{
    if (fd_ < 0)
        return;
    // Removed while still held: a start that opened the file meanwhile finds
    // it gone once it gets the lock, and makes its own.
    if (is_at(fd_, path_))
        ::unlink(native(path_).constData());
    ::close(fd_);
}

}  // namespace DB
