// A workspace on every kind of file system an analyst's folder can live on
// (an exFAT or FAT stick, a FUSE mount, a sandbox without /proc, a folder
// whose name is not UTF-8) keeps one program per database, as on ext4: a
// first program gets its window, a second on the same database is refused
// before it writes, the first ends on SIGTERM with its lock removed, and
// every later start gets its window, also over a lock a killed program left.
// The file systems are real: images on loop devices and FUSE mounts made
// here, where the machine allows it.
#include "support/Program.h"
#include "support/QtPrint.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace Program;

// What a command printed, and its exit status (-1 when it could not run or
// did not end).
struct Ran {
    int status = -1;
    QString said;
};

Ran run(const QString& program, const QStringList& arguments)
{
    QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(program, {"/usr/sbin", "/sbin"});
    if (found.isEmpty())
        return {-1, program + " is not installed (scripts/deps.sh installs it)"};
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(found, arguments);
    if (!process.waitForFinished(kWaitMs)) {
        process.kill();
        process.waitForFinished(kWaitMs);
        return {-1, program + " did not end"};
    }
    const QString said = QString::fromLocal8Bit(process.readAll()).trimmed();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, said};
}

int remove_entry(const char* path, const struct stat*, int, struct FTW*)
{
    ::remove(path);
    return 0;
}

// A temporary place for one case, named in bytes: what the case mounts in it
// is undone at its end, and all it holds is removed byte for byte (QDir loses
// a name that is not UTF-8). The case's working folder is current meanwhile.
class Place {
public:
    Place() : root_(QFile::encodeName(made_.path()))
    {
        const std::unique_ptr<char, decltype(&std::free)> here(::getcwd(nullptr, 0), &std::free);
        previous_ = here ? QByteArray(here.get()) : QByteArray("/");
    }

    ~Place()
    {
        // A working folder inside a mount keeps it busy.
        (void)::chdir(previous_.constData());
        for (auto mount = mounts_.rbegin(); mount != mounts_.rend(); ++mount)
            if (run("umount", {*mount}).status != 0)
                run("umount", {"-l", *mount});
        for (const QString& device : loops_)
            run("losetup", {"-d", device});
        ::nftw(root_.constData(), remove_entry, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
    }

    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

    QByteArray at(const QByteArray& relative) const { return root_ + '/' + relative; }
    QString path(const QByteArray& relative) const { return QFile::decodeName(at(relative)); }

    void folder(const QByteArray& relative) const
    {
        ASSERT_EQ(::mkdir(at(relative).constData(), 0755), 0)
            << relative.toStdString() << ": " << std::strerror(errno);
    }

    void link(const QByteArray& target, const QByteArray& relative) const
    {
        ASSERT_EQ(::symlink(target.constData(), at(relative).constData()), 0)
            << relative.toStdString() << ": " << std::strerror(errno);
    }

    // A file of `size` bytes, all zero, to hold a file system.
    void image(const QByteArray& relative, qint64 size) const
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }

    // The image on a free loop device, detached at the end.
    void loop(const QByteArray& image, QString& device)
    {
        const Ran attached = run("losetup", {"-f", "--show", path(image)});
        ASSERT_EQ(attached.status, 0) << attached.said.toStdString();
        device = attached.said;
        loops_ << device;
    }

    // A mount that `program` makes at `relative`, undone at the end.
    void mount(const QString& program, const QStringList& arguments, const QByteArray& relative)
    {
        ASSERT_NO_FATAL_FAILURE(folder(relative));
        const Ran mounted = run(program, arguments + QStringList(path(relative)));
        ASSERT_EQ(mounted.status, 0) << program.toStdString() << ": " << mounted.said.toStdString();
        mounts_ << path(relative);
    }

    // The working folder of the case, made current; its Database folder is
    // there or a link to it is (`with_database`).
    void enter(const QByteArray& relative, bool with_database = true) const
    {
        if (with_database) {
            ASSERT_NO_FATAL_FAILURE(folder(relative));
            ASSERT_NO_FATAL_FAILURE(folder(relative + "/Database"));
        }
        ASSERT_EQ(::chdir(at(relative).constData()), 0) << std::strerror(errno);
    }

    // What runs the program in the case's setting; nothing for most.
    QStringList prefix;

private:
    QTemporaryDir made_;
    QByteArray root_;
    QByteArray previous_;
    QStringList mounts_;
    QStringList loops_;
};

// Why a FUSE file system cannot be mounted here; empty when it can.
QString cannot_mount_fuse()
{
    if (geteuid() != 0)
        return QStringLiteral("needs root to mount a file system");
    // Root in a container may lack the right to mount.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("CapEff:") &&
                !(line.mid(7).trimmed().toULongLong(nullptr, 16) & (1ULL << 21)))
                return QStringLiteral("root here may not mount a file system (no CAP_SYS_ADMIN)");
    }
    const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fuse < 0)
        return QStringLiteral("no /dev/fuse: ") + QString::fromLocal8Bit(std::strerror(errno));
    ::close(fuse);
    return QString();
}

// The same for a file system on a loop device over an image.
QString cannot_mount_an_image()
{
    if (const QString cannot = cannot_mount_fuse(); !cannot.isEmpty())
        return cannot;
    const Ran free_device = run("losetup", {"-f"});
    if (free_device.status != 0)
        return QStringLiteral("no loop device: ") + free_device.said;
    return QString();
}

// A stick: an image formatted by `format`, on a loop device, mounted through
// FUSE by `mount` (the device and the folder follow its `options`), with the
// working folder on it.
void stick(Place& place, const QString& format, const QString& mount, const QStringList& options)
{
    if (const QString cannot = cannot_mount_an_image(); !cannot.isEmpty())
        GTEST_SKIP() << cannot.toStdString();
    ASSERT_NO_FATAL_FAILURE(place.image("stick.img", 64 << 20));
    const Ran formatted = run(format, {place.path("stick.img")});
    ASSERT_EQ(formatted.status, 0) << formatted.said.toStdString();
    QString device;
    ASSERT_NO_FATAL_FAILURE(place.loop("stick.img", device));
    ASSERT_NO_FATAL_FAILURE(place.mount(mount, options + QStringList(device), "stick"));
    ASSERT_NO_FATAL_FAILURE(place.enter("stick/workspace"));
}

// The program with /proc hidden, as in a chroot or a sandbox: a tmpfs over it
// in a mount namespace of the program's own. AddressSanitizer cannot run a
// program without /proc at all; under it, only the program's own
// /proc/self/fd is hidden, which is all of /proc the lock would use.
QStringList without_proc()
{
    const QString hide = qEnvironmentVariableIsSet("ASAN_OPTIONS")
                             ? QStringLiteral("mount -t tmpfs vexmora-no-proc /proc/$$/fd")
                             : QStringLiteral("mount -t tmpfs vexmora-no-proc /proc");
    return {QStandardPaths::findExecutable("unshare"),
            "-m",
            "/bin/sh",
            "-c",
            hide + " && exec \"$@\"",
            "sh"};
}

// A workspace whose Database is a link to a folder named in bytes that are
// not UTF-8.
void database_link_not_in_utf8(Place& place)
{
    ASSERT_NO_FATAL_FAILURE(place.folder("real\xff"));
    ASSERT_NO_FATAL_FAILURE(place.folder("workspace"));
    ASSERT_NO_FATAL_FAILURE(place.link("../real\xff", "workspace/Database"));
    ASSERT_NO_FATAL_FAILURE(place.enter("workspace", false));
}

struct Setting {
    const char* name;
    std::function<void(Place&)> make;  // ends with the working folder current
};

void PrintTo(const Setting& c, std::ostream* os)
{
    *os << c.name;
}

class WorkspaceOn : public ::testing::TestWithParam<Setting> {};

TEST_P(WorkspaceOn, KeepsOneProgramPerDatabase)
{
    Place place;
    ASSERT_NO_FATAL_FAILURE(GetParam().make(place));
    if (IsSkipped())
        return;
    const QStringList& prefix = place.prefix;

    const std::unique_ptr<QProcess> first = start(VEXMORA_BIN, ".", prefix);
    ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*first, kFirstStartUpLines));
    EXPECT_TRUE(lock_is_held());
    EXPECT_EQ(lock_holder(), first->processId());

    const std::unique_ptr<QProcess> second = start(VEXMORA_BIN, ".", prefix);
    ASSERT_TRUE(second->waitForFinished(kWaitMs)) << "the second program opened its window";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(second->readAllStandardOutput()), kHeld + "\n");

    stop(*first, SIGTERM);
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_EQ(database_folder(), QStringList{kFileName});

    // Later starts: with no lock file, then over the one a killed program left.
    for (const int end : {SIGKILL, SIGTERM}) {
        SCOPED_TRACE(end == SIGKILL ? "with no lock file" : "over a killed program's lock");
        const std::unique_ptr<QProcess> later = start(VEXMORA_BIN, ".", prefix);
        ASSERT_NO_FATAL_FAILURE(wait_for_start_up(*later));
        EXPECT_TRUE(lock_is_held());
        EXPECT_EQ(lock_holder(), later->processId());
        stop(*later, end);
    }
    EXPECT_EQ(database_folder(), QStringList{kFileName});
}

INSTANTIATE_TEST_SUITE_P(
    Lock, WorkspaceOn,
    ::testing::Values(
        // Neither unnamed files nor hard links.
        Setting{"an_exfat_stick",
                [](Place& place) { stick(place, "mkfs.exfat", "mount.exfat-fuse", {}); }},
        Setting{"a_fat_stick",
                [](Place& place) {
                    stick(place, "mkfs.vfat", "fusefat", {"-o", "rw+"});
                }},
        // No unnamed files, and a hard link is another file to the kernel.
        Setting{"a_bindfs_mirror",
                [](Place& place) {
                    if (const QString cannot = cannot_mount_fuse(); !cannot.isEmpty())
                        GTEST_SKIP() << cannot.toStdString();
                    ASSERT_NO_FATAL_FAILURE(place.folder("mirrored"));
                    ASSERT_NO_FATAL_FAILURE(
                        place.mount("bindfs", {place.path("mirrored")}, "mirror"));
                    ASSERT_NO_FATAL_FAILURE(place.enter("mirror/workspace"));
                }},
        Setting{"a_sandbox_without_proc",
                [](Place& place) {
                    const QStringList hidden = without_proc();
                    const Ran tried = run(hidden.first(), hidden.mid(1) << "true");
                    if (tried.status != 0)
                        GTEST_SKIP() << "this machine does not let a program run with /proc "
                                        "hidden: "
                                     << tried.said.toStdString();
                    ASSERT_NO_FATAL_FAILURE(place.enter("workspace"));
                    place.prefix = hidden;
                }},
        Setting{"a_database_link_to_a_folder_not_in_utf8", database_link_not_in_utf8},
        Setting{"a_latin1_folder_above_a_relative_database_link",
                [](Place& place) {
                    ASSERT_NO_FATAL_FAILURE(place.folder("caf\xe9"));
                    ASSERT_NO_FATAL_FAILURE(place.folder("caf\xe9/store"));
                    ASSERT_NO_FATAL_FAILURE(place.folder("caf\xe9/workspace"));
                    ASSERT_NO_FATAL_FAILURE(place.link("../store", "caf\xe9/workspace/Database"));
                    ASSERT_NO_FATAL_FAILURE(place.enter("caf\xe9/workspace", false));
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// The journals are looked at beside the very file SQLite opens: a FIFO where
// SQLite would open the journal, in a folder whose name is not UTF-8, is
// refused with its path before anything is written (SQLite would hang on it).
TEST(Lock, AFolderNotInUtf8HasItsJournalLookedAt)
{
    Place place;
    ASSERT_NO_FATAL_FAILURE(database_link_not_in_utf8(place));
    const QByteArray journal = place.at("real\xff/Ontology_DB.db-journal");
    ASSERT_EQ(::mkfifo(journal.constData(), 0644), 0);

    const std::unique_ptr<QProcess> program = start(VEXMORA_BIN, ".");
    if (!program->waitForFinished(30000)) {
        stop(*program, SIGKILL);
        FAIL() << "the start hung or went on to its window";
    }
    EXPECT_EQ(program->exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(program->readAllStandardOutput()).split('\n'),
              QStringList({QFile::decodeName(journal) + " is a FIFO", kNoConnection, ""}));
    EXPECT_EQ(database_folder(), QStringList{"Ontology_DB.db-journal"});
}

}  // namespace
