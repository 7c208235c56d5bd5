#pragma once

#include <QString>

#include <chrono>

// Start to first paint, each run in a process of its own: the time from the
// top of main() until the main window's first frame is painted.
namespace First_Paint {

enum class Mode {
    Bare,  // a QMainWindow with setupUi only: no database, no wiring, no loaders
    App,   // the program's own start-up (run_vexmora) on the folder's database
};

// The option that makes the benchmark a child of one run.
inline constexpr const char* CHILD_OPTION = "--first-paint-child";

struct Result {
    double ms = 0;
    double cpu_ms = 0;      // user and system time
    long long syncs = 0;    // of database files, until the first paint
    int lines = 0;          // printed by the start-up
    long peak_rss_kib = 0;  // at the first paint
};

// Runs `program` as a child in `folder` and reads what it measured.
Result run_child(const char* program, Mode mode, const QString& folder);

// The child itself: argv[2] is "bare" or "app"; prints one result line.
int child(int argc, char** argv, std::chrono::steady_clock::time_point start);

}  // namespace First_Paint
