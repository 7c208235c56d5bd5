#!/usr/bin/env bash
# Builds Vexmora and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitize/ and runs every test there. Any report fails the run; the
# leaks of Qt's offscreen platform plugin, which it keeps until exit, are
# suppressed by scripts/sanitize.supp.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-sanitize"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# The sanitizers' instrumentation makes GCC see uninitialised reads in
# std::optional moves that are not there; the plain build keeps that warning.
warnings="-Wno-maybe-uninitialized"
echo "sanitize: configuring and compiling into $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVEXMORA_WERROR=ON \
  -DCMAKE_CXX_FLAGS="-O0 $flags $warnings" -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cd "$build"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitize.supp:print_suppressions=0"

# The suppressions must not hide a leak of ours: a QObject leaked on purpose
# has to be reported.
echo "sanitize: checking that a leak of our own code is reported"
# shellcheck disable=SC2046
c++ -O0 -g1 $flags -fPIC "$root/scripts/sanitize_canary.cpp" -o "$build/sanitize_canary" \
  $(pkg-config --cflags --libs Qt5Widgets)
if QT_QPA_PLATFORM=offscreen "$build/sanitize_canary" >"$build/sanitize_canary.log" 2>&1 ||
  ! grep -q "leak_one_object" "$build/sanitize_canary.log"; then
  echo "sanitize: the leak canary was not reported; see $build/sanitize_canary.log" >&2
  exit 1
fi

echo "sanitize: running every test"
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@" ||
  status=$?
"$root/scripts/skipped_tests.sh" "$build"
exit "$status"
