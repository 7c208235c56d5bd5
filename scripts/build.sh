#!/usr/bin/env bash
# Configures and builds Vexmora into build/ (warnings are errors in our code).
# Usage: build.sh [target...]   (no target: the program, the tests and the benchmarks)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
echo "build: configuring and compiling into $root/build"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXMORA_WERROR=ON >/dev/null
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "$root/build" -j "$(nproc)" "${targets[@]}"
