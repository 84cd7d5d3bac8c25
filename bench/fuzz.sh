#!/usr/bin/env bash
# Fuzzes every target of fuzz/ (or those named) for a set time each, one
# after the other, starting from its checked-in corpus, and prints per target
# the executions, the coverage (edges and features), the inputs found, and the
# crashes, hangs and sanitizer reports. New inputs go to a scratch folder;
# with TK_FUZZ_MERGE=1 those that add coverage are merged into the checked-in
# corpus afterwards. Usage:
#   bench/fuzz.sh [seconds per target (default 300)] [target...]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
shift || true
build=${TK_FUZZ_BUILD_DIR:-$root/build-fuzz}

"$root/scripts/install-deps.sh" tests || exit 1
TK_FUZZ_BUILD_DIR=$build "$root/scripts/build.sh" fuzz || exit 1
source "$root/scripts/sanitizer_options.sh"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi
work=${TK_FUZZ_WORK:-$(mktemp -d "${TMPDIR:-/tmp}/tk-fuzz.XXXXXX")}
echo "Fuzzing ${#targets[@]} targets for $seconds s each; inputs and logs in $work"
printf '%-16s %8s %12s %10s %8s %8s %7s %7s %7s %9s\n' target seconds executions exec/s edges \
  features inputs crashes hangs sanitizer
failed=0
for target in "${targets[@]}"; do
  dir=$work/$target
  mkdir -p "$dir/found" "$dir/artifacts"
  started=$SECONDS
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$dir/artifacts/" "$dir/found" \
    "$root/fuzz/corpus/$target" >"$dir/log" 2>&1
  ran=$((SECONDS - started))
  stat() { sed -n "s/^stat::$1: *//p" "$dir/log" | tail -n 1; }
  last=$(grep -E '^#[0-9]+' "$dir/log" | tail -n 1)
  edges=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  features=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  crashes=$(find "$dir/artifacts" -name 'crash-*' -o -name 'leak-*' -o -name 'oom-*' | wc -l)
  hangs=$(find "$dir/artifacts" -name 'timeout-*' -o -name 'slow-unit-*' | wc -l)
  reports=$(grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:|property broken' "$dir/log")
  printf '%-16s %8s %12s %10s %8s %8s %7s %7s %7s %9s\n' "$target" "$ran" \
    "$(stat number_of_executed_units)" "$(stat average_exec_per_sec)" "${edges:-?}" \
    "${features:-?}" "$(find "$dir/found" -type f | wc -l)" "$crashes" "$hangs" "$reports"
  if [ "$crashes" -gt 0 ] || [ "$hangs" -gt 0 ] || [ "$reports" -gt 0 ]; then
    failed=1
    grep -m 5 -E 'ERROR:|runtime error:|property broken' "$dir/log" | sed 's/^/    /'
  elif [ "${TK_FUZZ_MERGE:-0}" = 1 ]; then
    "$build/fuzz/$target" -merge=1 "$root/fuzz/corpus/$target" "$dir/found" >"$dir/merge.log" 2>&1
  fi
done
exit $failed
