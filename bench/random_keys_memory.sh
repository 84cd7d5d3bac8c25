#!/usr/bin/env bash
# The real scoreboard on a virtual X display, driven by random operator keys
# (scores, penalties, clocks, hold-downs, resets, golden score, bout presets,
# the public window, the slideshow, the injury timer, the pick list) for a set
# time, every few seconds any box or dialog closed and the main window given
# the focus again. Its resident memory is sampled all along and printed as a
# curve; the run fails when the program dies. Usage:
#   bench/random_keys_memory.sh [minutes (default 10)] [seed]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TK_BUILD_DIR:-$root/build}
minutes=${1:-10}
seed=${2:-$$}
"$root/scripts/install-deps.sh" tests || exit 1
TK_BUILD_DIR=$build "$root/scripts/build.sh" tests tavelkorn || exit 1

program_src=$build/src/app/tavelkorn
artifacts=""
screen_size=1280x800x24
window_manager=openbox
run_name=random_keys
source "$root/tests/e2e/e2e_lib.sh"
RANDOM=$seed

keys=(F5 F5 F5 F6 F6 F7 F8 F9 ctrl+y ctrl+w ctrl+i ctrl+alt+y ctrl+alt+w ctrl+alt+i ctrl+z
      ctrl+a ctrl+a ctrl+g ctrl+F1 ctrl+F2 ctrl+F3 ctrl+F4 ctrl+F5 ctrl+r ctrl+s ctrl+h ctrl+e
      ctrl+b ctrl+m F10 Escape Return Left Right Up Down Prior Next)
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$program_pid/status" 2>/dev/null; }

start_program 1
note "random keys for $minutes min, seed $seed"
sample_every_s=30
curve=()
pressed=0
started=$SECONDS
next_sample=$SECONDS
next_tidy=$SECONDS
while [ $((SECONDS - started)) -lt $((minutes * 60)) ]; do
  kill -0 "$program_pid" 2>/dev/null || abort "the program ended after $pressed keys"
  if [ "$SECONDS" -ge "$next_sample" ]; then
    curve+=("$(( (SECONDS - started) ))s $(rss_kib)")
    next_sample=$((next_sample + sample_every_s))
  fi
  if [ "$SECONDS" -ge "$next_tidy" ]; then
    # Whatever box or window the keys opened is closed, and the board takes the keys again.
    xdotool key Escape Escape 2>/dev/null
    focus_main 2>/dev/null
    next_tidy=$((SECONDS + 5))
  fi
  xdotool key "${keys[RANDOM % ${#keys[@]}]}" 2>/dev/null
  pressed=$((pressed + 1))
  sleep "0.0$((RANDOM % 10))"
done
curve+=("$(( SECONDS - started ))s $(rss_kib)")
kill -0 "$program_pid" 2>/dev/null || abort "the program ended after $pressed keys"
lines=$(cat "$app"/tournament_log_*.txt 2>/dev/null | wc -l)
stop_program
note "$pressed keys in $minutes min; $lines log lines; resident memory (seconds, KiB):"
printf '  %s\n' "${curve[@]}"
first=${curve[0]#* }
settled=${curve[2]#* }
last=${curve[-1]#* }
note "from $first KiB at the start, $settled KiB after a minute, to $last KiB at the end:" \
  "$((last - settled)) KiB over the last $((minutes * 60 - 60)) s"
finish_run
