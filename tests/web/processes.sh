# Ends every process whose environment carries ZOLT_WEB_RUN=$1, the mark the web stage gives
# its drivers: the browsers, their WebDriver servers, the page's server and the X server, also
# those that left their parent's process group. Prints the ones it found still running.
end_marked() {
  local mark=$1 pid found=() _
  for pid in $(grep -lsxzF "ZOLT_WEB_RUN=$mark" /proc/[0-9]*/environ | cut -d/ -f3); do
    found+=("$pid")
  done
  [[ ${#found[@]} -gt 0 ]] || return 0
  ps -o pid=,comm= -p "$(IFS=,; echo "${found[*]}")" | tr -s ' \n' ' '
  kill -TERM "${found[@]}" 2>/dev/null
  for _ in $(seq 50); do
    running "${found[@]}" || return 0
    sleep 0.1
  done
  kill -KILL "${found[@]}" 2>/dev/null
  return 0
}

# Whether any of the processes is still running.
running() {
  local pid
  for pid in "$@"; do
    kill -0 "$pid" 2>/dev/null && return 0
  done
  return 1
}
