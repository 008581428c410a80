#!/usr/bin/env bash
# Start-up time and memory of ZOLT for Windows under Wine, against a minimal Qt Widgets window
# cross-built the same way and laid beside it, both in one fresh Wine prefix on Xvfb at
# 1280 x 1024 with openbox, alternating in one run, measured as bench/startup.sh measures on
# X11: until the screen's centre shows the ready window's colour.
#   bench/startup_wine.sh [ZIP] [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
zip=$(realpath "${1:-$(ls "$root"/dist/zolt-*-windows-x64.zip | tail -n 1)}")
rounds=${2:-20}
out=$root/build-windows/bench-startup
qt=$("$root/scripts/windows-qt")
rm -rf "$out"
mkdir -p "$out"
unzip -q "$zip" -d "$out"

# The yardstick, as a GUI executable against the same Qt, beside the same libraries.
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -mwindows -Wl,--no-insert-timestamp \
  -I"$qt/include" -I"$qt/include/QtCore" -I"$qt/include/QtGui" -I"$qt/include/QtWidgets" \
  "$root/bench/startup_minimal.cpp" -o "$out/ZOLT/minimal.exe" \
  -L"$qt/lib" -lQt6EntryPoint -lQt6Widgets -lQt6Gui -lQt6Core
c++ -std=c++20 -O2 -fPIC "$root/bench/startup_probe.cpp" -o "$out/probe" \
  $(pkg-config --cflags --libs Qt6Widgets)
for program in zolt minimal; do
  printf '#!/bin/sh\nexec wine "%s"\n' "$out/ZOLT/$program.exe" >"$out/$program.sh"
  chmod +x "$out/$program.sh"
done

source "$root/tests/windows/wine_prefix.sh"
wine_prefix_create "$out/prefix"
# The persistent wineserver would hold the caller's pipes open after a failed run, too.
trap 'wineserver --kill 2>/dev/null || true' EXIT
results=$out/results.txt
# The activated ZOLT window is RGB(140, 160, 180); the minimal window has Wine 8's button face,
# RGB(245, 245, 245).
xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp -br' bash -c '
  openbox --sm-disable >/dev/null 2>&1 & wm=$!
  sleep 1
  timeout 900 "$1" "$2" zolt 8ca0b4 "$3" minimal f5f5f5 "$4" >"$5"
  status=$?
  kill $wm
  exit $status' _ "$out/probe" "$rounds" "$out/zolt.sh" "$out/minimal.sh" "$results"
wineserver --kill

source "$root/bench/startup_summary.sh"
startup_summary "$results" "$rounds" zolt minimal
