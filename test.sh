#!/usr/bin/env bash
# Builds Vexmora and runs every test (headless).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
"$root/scripts/prepare_workspace.sh" "$root/build/workspace" >/dev/null
echo "test: running every test"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"
