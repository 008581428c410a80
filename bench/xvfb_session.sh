#!/usr/bin/env bash
# Runs a command on a 1280 x 1024 X screen with a window manager, as a desktop would:
#   bench/xvfb_session.sh build-window/bench/zolt_screenshot summe docs/screenshot-summe.png
set -euo pipefail
exec xvfb-run -a -s '-screen 0 1280x1024x24' bash -c 'openbox & sleep 1; QT_QPA_PLATFORM=xcb "$@"' _ "$@"
