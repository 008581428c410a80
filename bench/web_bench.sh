#!/usr/bin/env bash
# Builds the page into build-web/page as `scripts/run web` does, then measures it:
#   bench/web_bench.sh [--rounds N]
# Firefox's row needs tests/web's modules (npm ci there, or ZOLT_NODE_MODULES). Exits 1 when
# a figure misses its goal.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
nice -n 10 "$root/scripts/configure-web"
nice -n 10 cmake --build "$root/build-web" -j 4 --target zolt_page >/dev/null
exec /usr/bin/python3 "$root/bench/web_bench.py" --page "$root/build-web/page" "$@"
