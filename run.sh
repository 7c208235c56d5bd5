#!/usr/bin/env bash
# Builds the program (not the tests and benchmarks), prepares the working
# folder workspace/ with its pictures and starts Vexmora there (under Xvfb when
# there is no display).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" vexmora
"$root/scripts/prepare_workspace.sh" "$root/workspace"
cd "$root/workspace"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: starting Vexmora in $root/workspace"
  exec "$root/build/vexmora" "$@"
fi
echo "run: no display found; starting Vexmora under Xvfb in $root/workspace (Ctrl+C stops it)"
exec xvfb-run -a -s "-screen 0 1400x900x24" "$root/build/vexmora" "$@"
