#!/usr/bin/env bash
# Start-up time and memory of ZOLT against a minimal Qt Widgets window with one button, both
# under Xvfb at 1280 x 1024 with openbox, alternating in one run. A start ends when the
# window is shown and painted: the screen's centre has the colour of the ready window.
#   bench/startup.sh [ZOLT_BINARY] [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
zolt=$(realpath "${1:-$root/build-e2e/app/zolt}")
rounds=${2:-30}
out="$(dirname "$zolt")/../bench-startup"
mkdir -p "$out"

# Built like the program: the same compiler, optimisation and Qt.
flags=(-std=c++20 -O2 -g -fPIC -Wall -Wextra -Wpedantic -Werror)
qt=$(pkg-config --cflags --libs Qt6Widgets)
c++ "${flags[@]}" "$root/bench/startup_minimal.cpp" -o "$out/minimal" $qt
c++ "${flags[@]}" "$root/bench/startup_probe.cpp" -o "$out/probe" $qt

# The activated ZOLT window is RGB(140, 160, 180); the minimal window has the palette's.
minimal_colour=efefef
results="$out/results.txt"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp -br' bash -c '
  openbox --sm-disable >/dev/null 2>&1 & wm=$!
  sleep 1
  QT_QPA_PLATFORM=xcb timeout 600 "$1" "$2" zolt 8ca0b4 "$3" minimal "$4" "$5" >"$6"
  status=$?
  kill $wm
  exit $status' _ "$out/probe" "$rounds" "$zolt" "$minimal_colour" "$out/minimal" "$results"

source "$root/bench/startup_summary.sh"
startup_summary "$results" "$rounds" zolt minimal
