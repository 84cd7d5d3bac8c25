#!/usr/bin/env bash
# Kills the saving of every rewritten file and the appending to the log with
# SIGKILL at random moments, 1,000 times per file (or as many as given), on
# the real disk, and prints per file how often the old and the new version
# were found, how many replacements were cut short (their temporary files
# removed as the next start does) and how many log lines were torn. Every
# file must be the old or the new version, and the log hold whole lines only,
# a torn one standing alone. Usage:
#   bench/kill_loop.sh [kills per file (default 1000)] [seed]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TK_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh" tests
TK_BUILD_DIR=$build "$root/scripts/build.sh" tests kill_loop_tests
started=$SECONDS
TK_KILLS=${1:-1000} TK_KILL_SEED=${2:-$$} "$build/tests/program/kill_loop_tests" |
  grep -E '^kill-loop:|FAILED|Failure|PASSED'
echo "in $((SECONDS - started)) s"
