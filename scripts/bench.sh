#!/usr/bin/env bash
# Builds and runs the board's, the player list's and the remote helper's
# benchmarks (offscreen Qt) and prints the median of each over repeated runs
# beside its target; then times the real program
# from its start to the start-up reset's log line. Usage:
#   scripts/bench.sh [repetitions]        (default 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TK_BUILD_DIR:-$root/build}
repetitions=${1:-10}

"$root/scripts/install-deps.sh" tests
TK_BUILD_DIR=$build "$root/scripts/build.sh" tests tk_board_bench tk_players_bench tk_journal_bench tk_helper_bench tavelkorn

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

for bench in tk_board_bench tk_players_bench tk_helper_bench; do
  "$build/bench/$bench" --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true >>"$work/bench.txt" 2>"$work/bench.err" || {
    cat "$work/bench.txt" "$work/bench.err" >&2
    exit 1
  }
done
if grep -q 'ERROR OCCURRED' "$work/bench.txt"; then
  grep 'ERROR OCCURRED' "$work/bench.txt" >&2
  exit 1
fi

echo
echo "Medians over $repetitions runs (wall time; CPU time in brackets):"
awk '
  BEGIN {
    target["BM_ScoreKeyToRepaintedBoard"] = "< 16 ms"
    target["BM_RealignPanels/1920/1080"] = "< 5 ms"
    target["BM_RealignPanels/3840/2160"] = "< 10 ms"
    target["BM_PublicCopyAndRepaint"] = "< 8 ms"
    target["BM_StartupToFirstPaintedBoard"] = "< 1000 ms"
    target["BM_LoadNormaliseSortSave"] = "< 100 ms (10,000 players)"
    target["BM_SortByAge"] = "< 20 ms (10,000 players)"
    target["BM_RefreshPickList"] = "< 20 ms (10,000 players)"
    target["BM_ShowPlayersPage"] = "no visible pause (10,000 rows)"
    target["BM_PollNothingNew"] = "< 10 us (every 4th tick)"
    target["BM_PollTakeOver/0"] = "< 1 ms (a new signal file)"
    target["BM_PollTakeOver/10000"] = "< 50 ms (and a reload of 10,000 players)"
    target["BM_ReadImportFile"] = "< 50 ms (10,000 lines)"
    target["BM_ImportPlayers"] = "< 200 ms (10,000 lines into 10,000 players)"
  }
  $1 ~ /_median$/ {
    name = $1
    sub(/_median$/, "", name)
    sub(/\/iterations:[0-9]+/, "", name)
    printf "  %-34s %9s %-2s  (%s %s)  %s\n", name, $2, $3, $4, $5, target[name]
  }
' "$work/bench.txt"

# The real program, offscreen, in a fresh folder: from its start to the log
# line of the reset that its start-up performs when the window is first shown.
times=()
for _ in $(seq 5); do
  folder=$(mktemp -d "$work/run.XXXXXX")
  cp "$build/src/app/tavelkorn" "$build/src/app/sample_divisions.txt" "$folder/"
  started=$(date +%s%N)
  "$folder/tavelkorn" >"$folder/out.txt" 2>&1 &
  pid=$!
  while ! compgen -G "$folder/tournament_log_*.txt" >/dev/null; do
    kill -0 "$pid" 2>/dev/null || break
    [ $(($(date +%s%N) - started)) -lt 10000000000 ] || break
    sleep 0.002
  done
  times+=($((($(date +%s%N) - started) / 1000000)))
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
printf '  %-34s %9s ms  (runs: %s)\n' "program start to start-up log line" "$median" "${times[*]}"

# What the match journal costs the main and the hold-down tick handlers; the
# program writes it in the background (the last line of each). The 99th
# percentile must stay under 2 ms.
echo
echo "Tick handlers with the match journal (median / 99th percentile / largest, microseconds):"
"$build/bench/tk_journal_bench" --benchmark_format=csv 2>/dev/null |
  awk -F, 'NR > 1 {
    name = $1; gsub(/"|\/iterations:[0-9]+\/manual_time/, "", name); sub(/\/[0-9]+$/, "", name)
    label = $8; gsub(/"/, "", label)
    printf "  %-16s %-40s %10.1f %10.1f %10.1f\n", name, label, $12, $13, $11
  }'
