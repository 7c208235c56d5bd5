#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

#include <sys/types.h>

// A program started on a pseudo-terminal of its own, as from a shell's
// prompt: it is the terminal's session and foreground group, so the
// characters typed there (Ctrl+C) reach it as a terminal's do. What it shows
// is read as it comes, so the program never waits on a full terminal.
class Terminal {
public:
    // Runs `program` with `arguments` in `folder`, with exactly `environment`
    // ("NAME=value" each).
    Terminal(const QString& program, const QStringList& arguments, const QString& folder,
             const QStringList& environment);
    ~Terminal();  // kills what still runs in its group
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    pid_t pid() const { return pid_; }
    // Everything the terminal has shown so far.
    const QByteArray& shown() const { return shown_; }

    // Reads until `done` says so or `ms` have passed; true when it did.
    bool read_until(const std::function<bool()>& done, int ms);
    // Types the bytes, as the keyboard would (Ctrl+C is "\x03").
    void type(const QByteArray& bytes);
    // Waits for the program's end: its exit status, 128 + the signal that
    // ended it, or -1 when it still runs after `ms`.
    int wait_for_end(int ms);

private:
    bool read_some(int ms);

    pid_t pid_ = -1;
    int master_ = -1;
    int status_ = -1;
    QByteArray shown_;
};
