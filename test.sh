#!/usr/bin/env bash
# Builds Vexmora and runs every test (headless), then names the test cases
# that skipped themselves on this machine.
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
"$root/scripts/prepare_workspace.sh" "$root/build/workspace" >/dev/null
echo "test: running every test"
cd "$root/build"
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@" || status=$?
"$root/scripts/skipped_tests.sh" "$root/build"
exit "$status"
