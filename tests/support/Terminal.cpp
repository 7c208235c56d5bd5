/*
 * Runs a program on a pseudo-terminal from forkpty, keeping the master side to read what it prints
 * and to type into it, and reaps it by process id. read_until and wait_for_end both keep reading
 * while they wait, so output never backs up on the terminal. The exit status is cached in status_,
 * and the destructor kills the child's whole process group, reaping it only when wait_for_end has
 * not.
 */
#include "support/Terminal.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<std::string> native(const QStringList& texts)
{
    std::vector<std::string> out;
    for (const QString& text : texts)
        out.push_back(QFile::encodeName(text).toStdString());
    return out;
}

std::vector<char*> pointers(std::vector<std::string>& texts)
{
    // Pointers into the given strings, valid only while those strings live unchanged; the trailing
    // null ends the list as execve requires.
    std::vector<char*> out;
    for (std::string& text : texts)
        out.push_back(text.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

Terminal::Terminal(const QString& program, const QStringList& arguments, const QString& folder,
                   const QStringList& environment)
{
    // Made before the fork: the child of a threaded process may only exec.
    std::vector<std::string> argv_texts = native(QStringList(program) + arguments);
    std::vector<std::string> env_texts = native(environment);
    const std::string where = QFile::encodeName(folder).toStdString();
    std::vector<char*> argv = pointers(argv_texts);
    std::vector<char*> envp = pointers(env_texts);

    // forkpty makes the child a session leader with the new terminal as its controlling terminal;
    // the parent keeps the master descriptor.
    pid_ = ::forkpty(&master_, nullptr, nullptr, nullptr);
    if (pid_ < 0)
        throw std::runtime_error("cannot open a pseudo-terminal");
    if (pid_ == 0) {
        // execve does not search PATH, so program must be a path; a failed chdir or exec ends the
        // child with status 127.
        if (::chdir(where.c_str()) == 0)
            ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
}

Terminal::~Terminal()
{
    if (pid_ > 0) {
        ::kill(-pid_, SIGKILL);
        // A status already read means wait_for_end has reaped the child; otherwise it is reaped
        // here.
        if (status_ < 0)
            ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0)
        ::close(master_);
}

bool Terminal::read_some(int ms)
{
    pollfd wanted{master_, POLLIN, 0};
    if (::poll(&wanted, 1, ms) <= 0)
        return false;
    char bytes[4096];
    const ssize_t got = ::read(master_, bytes, sizeof bytes);
    if (got <= 0)
        return false;  // EIO: nothing holds the terminal open any more
    shown_.append(bytes, static_cast<int>(got));
    return true;
}

bool Terminal::read_until(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= ms)
            return false;
        // When nothing came within 50 ms, the child has ended and no bytes remain, waiting longer
        // cannot help, so a last check of done decides.
        if (!read_some(50) && wait_for_end(0) >= 0 && !read_some(0))
            return done();
    }
    return true;
}

void Terminal::type(const QByteArray& bytes)
{
    // A partial write counts as a failure too.
    if (::write(master_, bytes.constData(), static_cast<size_t>(bytes.size())) != bytes.size())
        throw std::runtime_error("cannot type on the terminal");
}

int Terminal::wait_for_end(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (status_ < 0) {
        int raw = 0;
        const pid_t ended = ::waitpid(pid_, &raw, WNOHANG);
        if (ended == pid_) {
            // A normal exit gives its code and a signal gives 128 plus its number, so SIGKILL (9)
            // gives 137.
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            break;
        }
        if (clock.elapsed() >= ms)
            return -1;
        // Reads while waiting, so a child blocked on a full terminal can still go on and end.
        read_some(20);
    }
    return status_;
}
