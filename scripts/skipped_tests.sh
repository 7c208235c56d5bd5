#!/usr/bin/env bash
# Lists the test cases that skipped themselves in the last CTest run of a
# build folder, with the reason each gave (a GoogleTest case skips where the
# machine cannot make its fault, for instance as root).
# Usage: skipped_tests.sh <build folder>
set -euo pipefail
log="${1:?usage: skipped_tests.sh <build folder>}/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
awk '
  /: Skipped$/ { reason_next = 1; next }
  reason_next { reason = $0; reason_next = 0; next }
  /^\[  SKIPPED \] [^ ]+ \([0-9]+ ms\)$/ {
    if (!($4 in seen)) { seen[$4] = 1; names[++count] = $4; why[$4] = reason }
    reason = ""
  }
  END {
    if (count == 0) exit
    printf "test: %d test case%s skipped %s:\n", count, count == 1 ? "" : "s", count == 1 ? "itself" : "themselves"
    for (i = 1; i <= count; ++i)
      printf "test:   %s (%s)\n", names[i], why[names[i]] == "" ? "no reason given" : why[names[i]]
  }
' "$log"
