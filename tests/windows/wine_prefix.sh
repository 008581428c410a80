# Sourced: a fresh 64-bit Wine prefix at $1, set up as the Windows tests need it, with its
# wineserver kept running until `wineserver -k`, so the many short test processes start fast.
# Wine's Mono and Gecko installers stay off: nothing of ours needs .NET or a browser.
wine_prefix_create() {
  export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  timeout 300 wineboot --init >/dev/null 2>&1 || { echo "wineboot failed" >&2; return 1; }
  timeout 120 wineserver --wait || return 1
  # Windows has Arial; Wine does not. Liberation Sans has Arial's widths, and fontconfig puts
  # it in Arial's place on Linux in the same way.
  timeout 60 wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ \
    /d 'Liberation Sans' /f >/dev/null 2>&1 || return 1
  timeout 120 wineserver --wait || return 1
  # A program that crashes ends at once with its backtrace on its error output, rather than
  # behind Wine's crash dialog, which waits for a click nobody gives.
  timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD \
    /d 0 /f >/dev/null 2>&1 || return 1
  timeout 120 wineserver --wait || return 1
  wineserver --persistent
}
