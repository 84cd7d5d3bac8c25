#!/usr/bin/env bash
# The side displays of the real scoreboard on a virtual X display, driven
# with real key presses and clicks:
#   - with the public board standing right of the operator's window, Ctrl+M
#     shows the slideshow ("Welcome") centred on the public board at three
#     quarters of its size; Escape closes it;
#   - with the match clock running, View / "Show Injury Timer" opens the
#     injury window and stops the clock: the bout's log line, written by
#     Reset ALL after the window has been open for seconds, holds only the
#     time before it opened.
#
# Usage: run_side.sh <tavelkorn executable> [artifacts folder]
set -uo pipefail

program_src=${1:?usage: run_side.sh <tavelkorn executable> [artifacts folder]}
artifacts=${2:-}
screen_size=2600x900x24
run_name=side

source "$(dirname "$0")/e2e_lib.sh"

# "x y width height" of a window as the X server has it.
geometry_of() {
  local info position size
  info=$(xdotool getwindowgeometry "$1" 2>/dev/null)
  position=$(echo "$info" | sed -n 's/.*Position: \([-0-9]*\),\([-0-9]*\).*/\1 \2/p')
  size=$(echo "$info" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  echo "$position $size"
}

# Waits for a visible window of that exact name; its id, or nothing.
wait_window() {
  timeout "${2:-10}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

note "start"
start_program 1

# The operator's window at the left, the public board right of it (placed
# after the operator's window, whose new size brings the public board back
# to the first monitor 900 ms later).
xdotool windowsize "$main_window" 1000 700
xdotool windowmove "$main_window" 0 0
sleep 1.5
xdotool windowsize "$slave_window" 1280 720
xdotool windowmove "$slave_window" 1100 60
sleep 1
read -r sx sy sw sh <<<"$(geometry_of "$slave_window")"
note "public board at $sx,$sy ${sw}x$sh"
[ "$sx" -eq 1100 ] && [ "$sw" -eq 1280 ] || abort "the public board could not be placed: $sx,$sy ${sw}x$sh"

focus_main
press ctrl+m 1
movie=$(wait_window Welcome)
[ -n "$movie" ] || abort "Ctrl+M showed no window \"Welcome\""
read -r mx my mw mh <<<"$(geometry_of "$movie")"
note "slideshow at $mx,$my ${mw}x$mh"
[ "$mw" -eq 960 ] && [ "$mh" -eq 540 ] ||
  fail "the slideshow is ${mw}x$mh, not three quarters of the public board (960x540)"
[ "$((mx + mw / 2))" -eq "$((sx + sw / 2))" ] && [ "$((my + mh / 2))" -eq "$((sy + sh / 2))" ] ||
  fail "the slideshow's middle $((mx + mw / 2)),$((my + mh / 2)) is not the public board's $((sx + sw / 2)),$((sy + sh / 2))"
snapshot slideshow_over_public_board
timeout 5 xdotool windowfocus --sync "$movie" 2>/dev/null || xdotool windowfocus "$movie"
press Escape 0.8
[ -z "$(xdotool search --onlyvisible --name '^Welcome$' 2>/dev/null)" ] ||
  fail "Escape did not close the slideshow"

note "the injury window from the View menu while the clock runs"
focus_main
press F5 1.6
xdotool mousemove --window "$main_window" 87 8 click 1  # "View" in the menu bar
sleep 0.6
# View: Expand-shrink, Re-align Panels, Show, Hide, Manage Slave Window >,
# Show Message / Slide Show, Show-Hide last match result, Show Injury Timer
xdotool key Down Down Down Down Down Down Down Down Return
injury=$(wait_window 'Injuries TimeOuts and Messages')
[ -n "$injury" ] || abort "View / \"Show Injury Timer\" showed no injury window"
sleep 3
snapshot injury_window
timeout 5 xdotool windowfocus --sync "$injury" 2>/dev/null || xdotool windowfocus "$injury"
press Escape 0.8
[ -z "$(xdotool search --onlyvisible --name '^Injuries TimeOuts and Messages$' 2>/dev/null)" ] ||
  fail "Escape did not close the injury window"
focus_main
press ctrl+a 0.8
# The clock ran about 1.6 s before the injury window stopped it.
stopped_bout="${stamp}MatchDuration=0:0[12] ${queued_names}- Scores\\(Blue\\):  Yuko=0 Wazari=0 Ippon=0 Shidos=0${nothing_white}"
check_log 1 "$empty_board" "$stopped_bout"

stop_program
finish_run
