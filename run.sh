#!/usr/bin/env bash
# Builds the program (not the tests and benchmarks), prepares the working
# folder workspace/ with its pictures and starts Vexmora there (under Xvfb when
# there is no display). Ends with the program's exit status.
set -euo pipefail
# The checkout is where the script itself lies, also when it is started
# through a link.
root=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" vexmora
"$root/scripts/prepare_workspace.sh" "$root/workspace"
cd "$root/workspace"
program="$root/build/vexmora"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: starting Vexmora in $root/workspace"
  exec "$program" "$@"
fi

# No display: an X server of this run's own, in a session of its own, so that
# the terminal's Ctrl+C reaches the program alone; the server is stopped only
# once the program has ended, and ends by itself when its last client goes
# (-terminate), so that a kill of this script and the program together
# (SIGKILL to the group) leaves no server behind. Its cookie and display
# number live in a temporary folder that goes with it.
x_folder=$(mktemp -d "${TMPDIR:-/tmp}/vexmora-xvfb.XXXXXX")
x_server=
pid=
stopping=
stop_x() {
  if [ -n "$x_server" ]; then
    kill "$x_server" 2>/dev/null || true
    wait "$x_server" 2>/dev/null || true
  fi
  rm -rf "$x_folder"
}
# A stop signal for this script goes to the program, which closes as its
# window's close does; before the program runs, the script just ends.
stop_program() {
  stopping=1
  if [ -n "$pid" ]; then
    kill -s TERM "$pid" 2>/dev/null || true
  else
    exit "$1"
  fi
}
trap stop_x EXIT
trap 'stop_program 130' INT
trap 'stop_program 143' TERM
trap 'stop_program 129' HUP

# A failing xauth (broken, or in a folder where it cannot lock its file, on
# exFAT or FAT) ends the run with its own words and a last line that says so;
# on success it only says that the file is new.
add_cookie() {
  local said status=0
  said=$(xauth -q -f "$x_folder/auth" add "$1" . "$cookie" 2>&1) || status=$?
  if [ "$status" -ne 0 ]; then
    [ -z "$said" ] || printf '%s\n' "$said" >&2
    echo "run: xauth cannot write the X server's cookie to $x_folder/auth (status $status)" >&2
    exit 1
  fi
}

cookie=$(mcookie)
# The server reads every cookie of its file, whatever display it is under.
add_cookie :0
setsid Xvfb -displayfd 3 -terminate -auth "$x_folder/auth" -nolisten tcp -screen 0 1400x900x24 \
  3>"$x_folder/display" </dev/null >"$x_folder/log" 2>&1 &
x_server=$!
for _ in $(seq 300); do
  if [ -s "$x_folder/display" ] || ! kill -0 "$x_server" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
display=$(head -n 1 "$x_folder/display" 2>/dev/null || true)
if [ -z "$display" ]; then
  echo "run: Xvfb did not start:" >&2
  cat "$x_folder/log" >&2
  exit 1
fi
add_cookie ":$display"

echo "run: no display found; starting Vexmora under Xvfb (display :$display) in $root/workspace (Ctrl+C stops it)"
DISPLAY=":$display" XAUTHORITY="$x_folder/auth" "$program" "$@" &
pid=$!
# A stop signal cuts a wait short (status above 128) while the program is
# still closing: wait again for its own end. A wait for a program already
# reported says 127.
status=0
waited=
while :; do
  stopping=
  code=0
  wait "$pid" 2>/dev/null || code=$?
  if [ "$code" -eq 127 ] && [ -n "$waited" ]; then
    break
  fi
  status=$code
  waited=1
  if [ -z "$stopping" ] || [ "$code" -le 128 ]; then
    break
  fi
done
exit "$status"
