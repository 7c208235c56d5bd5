#pragma once

#include <QString>

// The two on-screen reports in a process of their own on the generated
// project, so that its memory figures are the program's alone: the first and
// later visits, leaving the page, the labels against a floor that makes the
// same labels with Qt alone, and the other pages and memory before any report
// and after one was left.
namespace Screen_Reports {

// The option that makes the benchmark the child.
inline constexpr const char* CHILD_OPTION = "--screen-reports-child";

// Runs `program` as the child in `folder` (the generated project's working
// folder); the child prints its table on this process's standard output.
// Returns the number of checks the child found failed.
int run_child(const char* program, const QString& folder, int runs, bool wall);

// The child itself: argv[2] is the number of runs, argv[3] "wall" or "cpu".
int child(int argc, char** argv);

}  // namespace Screen_Reports
