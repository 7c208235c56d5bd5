#include "Database/DB_Lock.h"

#include "Base/Stdout.h"
#include "Database/DB_Paths.h"

#include <QByteArray>
#include <QString>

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
// Another user's start must be able to open the file to find it held.
constexpr mode_t kMode = 0644;

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file held is still the one at the path: a holder that ends removes its
// file, and a start that replaces an unwritable one renames another over it.
bool is_at(int fd, const QByteArray& path)
{
    struct stat held {};
    struct stat at {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &at) == 0 &&
           held.st_dev == at.st_dev && held.st_ino == at.st_ino;
}

// The holder's process id, a note for whoever looks at the file (and kills
// the program by it): the lock itself is the flock, so a write that fails (a
// full disk) changes nothing.
bool write_holder(int fd)
{
    // Whatever the umask, or the mode a file left behind has.
    (void)::fchmod(fd, kMode);
    const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    return ::ftruncate(fd, 0) == 0 &&
           ::pwrite(fd, pid.constData(), static_cast<size_t>(pid.size()), 0) == pid.size();
}

// Locks a new file and names this program in it.
bool hold(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 && write_holder(fd);
}

// Closes what failed; errno stays the failure's.
int closed(int fd)
{
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

// A new lock file, made unnamed in the folder, held and then linked into
// place, so that it appears complete (readable by every user, held, naming
// this program) and a program killed at any step leaves nothing behind. The
// descriptor, or -1 with errno set (EEXIST: another start linked its own
// first).
int made_unnamed(const QByteArray& path)
{
    const int fd = ::open(folder_of(path).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, kMode);
    if (fd < 0)
        return -1;
    if (!hold(fd) || ::linkat(AT_FDCWD, ("/proc/self/fd/" + QByteArray::number(fd)).constData(),
                              AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) != 0)
        return closed(fd);
    return fd;
}

// A new file under a name of its own beside `path` (given in `name`), held:
// its descriptor, or -1 with errno set.
int held_beside(const QByteArray& path, QByteArray& name)
{
    name = path + ".XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0 || hold(fd))
        return fd;
    ::unlink(name.constData());
    return closed(fd);
}

// A lock file this user cannot write (left by a program run as another user),
// or one that is also another file, is held as it is; a new one, already
// held, is renamed over it, so that the file names this program and the next
// start can write it. No other start gets past the old file while it is
// held, so no two starts both win. Where the folder does not allow it, the
// old file stays held.
int replace(int held, const QByteArray& path)
{
    QByteArray name;
    const int fd = held_beside(path, name);
    if (fd < 0)
        return held;
    if (::rename(name.constData(), path.constData()) == 0) {
        ::close(held);
        return fd;
    }
    ::unlink(name.constData());
    ::close(fd);
    return held;
}

struct Taken {
    int fd = -1;
    ProgramLock::Outcome outcome = ProgramLock::Outcome::Refused;
    QString line;  // what to print when nothing is held
};

Taken held(int fd)
{
    return Taken{fd, ProgramLock::Outcome::Held, {}};
}

Taken cannot(const QString& why)
{
    return Taken{-1, ProgramLock::Outcome::Refused,
                 QStringLiteral("Error! cannot lock the database: ") + why};
}

Taken take_at(const QByteArray& path)
{
    // What stands at the path can change between the look, the open and the
    // lock (a holder ending, a start replacing the file, the folder made):
    // then look again.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (const std::optional<QString> what = not_a_regular_file(path))
            return cannot(shown(path) + QStringLiteral(" is ") + *what);

        bool writable = true;
        int fd = ::open(path.constData(), O_RDWR | kOpenFlags);
        int error = errno;
        if (fd < 0 && (error == ENOENT || error == ENOTDIR)) {
            fd = made_unnamed(path);
            if (fd >= 0)
                return held(fd);
            if (errno == EEXIST)
                continue;
            // No unnamed files (exFAT, FAT, most FUSE file systems), or no /proc
            // to link one by: made at its name and held below as a file left
            // behind is. A start that opens it first takes it over, and this
            // one finds it held.
            fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | kOpenFlags, kMode);
            error = errno;
            if (fd < 0 && error == EEXIST)
                continue;
            if (fd < 0 && (error == ENOENT || error == ENOTDIR)) {
                // No folder: SQLite cannot make the database there either.
                if (!folder_exists(path))
                    return Taken{-1, ProgramLock::Outcome::No_Folder, {}};
                continue;
            }
            if (fd < 0)
                return cannot(QStringLiteral("cannot create ") + shown(path) +
                              QStringLiteral(": ") + reason(error));
        }
        if (fd < 0 && (error == EACCES || error == EPERM || error == EROFS)) {
            writable = false;
            fd = ::open(path.constData(), O_RDONLY | kOpenFlags);
            error = errno;
        }
        if (fd < 0) {
            // Gone, or no longer a regular file: the next look says which.
            if (error == ENOENT || error == ELOOP || error == EISDIR || error == ENXIO ||
                error == EWOULDBLOCK)
                continue;
            return cannot(QStringLiteral("cannot open ") + shown(path) + QStringLiteral(": ") +
                          reason(error));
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
                return Taken{-1, ProgramLock::Outcome::Busy,
                             QStringLiteral("Error! the database is open in another window.")};
            if (error == EINTR)
                continue;
            return cannot(QStringLiteral("cannot lock ") + shown(path) + QStringLiteral(": ") +
                          reason(error));
        }
        if (!is_at(fd, path)) {
            ::close(fd);
            continue;
        }
        // A file with another name too (a hard link to the database, say) is
        // not this program's to empty.
        if (!writable || ::fstat(fd, &opened) != 0 || opened.st_nlink != 1)
            return held(replace(fd, path));
        write_holder(fd);
        return held(fd);
    }
    return cannot(shown(path) + QStringLiteral(" keeps changing"));
}

}  // namespace

ProgramLock::Outcome ProgramLock::take()
{
    if (held())
        return Outcome::Held;
    path_ = real_database_path() + ".lock";
    const Taken taken = take_at(path_);
    fd_ = taken.fd;
    if (!taken.line.isEmpty())
        Stdout::print_line(taken.line);
    return taken.outcome;
}

ProgramLock::~ProgramLock()
{
    if (fd_ < 0)
        return;
    // Removed while still held: a start that opened the file meanwhile finds
    // it gone once it gets the lock, and makes its own.
    if (is_at(fd_, path_))
        ::unlink(path_.constData());
    ::close(fd_);
}

}  // namespace DB
