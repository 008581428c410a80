# Sourced: prints the probe's results file ($1) for the programs named $2 and $3, with their
# time and memory ratios, and fails when ZOLT is more than 30 % slower or 20 % larger.
startup_summary() {
  local results=$1 rounds=$2 name_a=$3 name_b=$4
  read -r _ a_ms a_min a_max a_kib < <(grep "^$name_a " "$results")
  read -r _ b_ms b_min b_max b_kib < <(grep "^$name_b " "$results")
  printf 'start-up until painted, median (min..max) over %s alternating starts each:\n' "$rounds"
  printf '  %-8s %7.1f ms (%s..%s)   peak RSS %6s KiB\n' "$name_a" "$a_ms" "$a_min" "$a_max" "$a_kib"
  printf '  %-8s %7.1f ms (%s..%s)   peak RSS %6s KiB\n' "$name_b" "$b_ms" "$b_min" "$b_max" "$b_kib"
  awk -v a="$a_ms" -v b="$b_ms" -v m="$a_kib" -v n="$b_kib" 'BEGIN {
    t = a / b; r = m / n
    printf "  time ratio %.2f (at most 1.30: %s)   memory ratio %.2f (at most 1.20: %s)\n",
           t, t <= 1.3 ? "yes" : "NO", r, r <= 1.2 ? "yes" : "NO"
    exit (t <= 1.3 && r <= 1.2) ? 0 : 1 }'
}
