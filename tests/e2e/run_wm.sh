#!/usr/bin/env bash
# The real scoreboard under a window manager (openbox) on a virtual display,
# as on the officials' desktop: the operator's window maximised, the public
# board beside it. Checks, with real key presses:
#   - the public board comes up in front of the operator's window, which
#     keeps the keyboard: at start-up, after Ctrl+S and after "Maximise
#     Slave Window";
#   - the public board's state (normal or maximised, framed or frameless)
#     and the picture laid out in it always agree, also after "Slave Border
#     None" and Ctrl+S;
#   - the operator's keys act on the match while the public window has the
#     focus;
#   - Ctrl+A in a field of the settings page selects the field's text and
#     leaves the match alone, while F5 still starts and stops the clock.
# The match keys are checked through the tournament log that Reset ALL writes.
#
# Usage: run_wm.sh <tavelkorn executable> [artifacts folder]
set -uo pipefail

program_src=${1:?usage: run_wm.sh <tavelkorn executable> [artifacts folder]}
artifacts=${2:-}
screen_size=1280x800x24
window_manager=openbox
run_name=wm

source "$(dirname "$0")/e2e_lib.sh"

screen_width=${screen_size%%x*}
screen_rest=${screen_size#*x}
screen_height=${screen_rest%%x*}

# ---- What the window manager shows ----------------------------------------------

# The client windows from bottom to top.
stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ',' '\n' |
    while read -r id; do [ -n "$id" ] && printf '%d\n' "$id"; done
}

# The public board stands above the operator's window, and the operator's
# window has the keyboard.
check_in_front() {
  local when=$1 order main_at slave_at active
  order=$(stacking)
  main_at=$(echo "$order" | grep -n -x "$main_window" | cut -d: -f1)
  slave_at=$(echo "$order" | grep -n -x "$slave_window" | cut -d: -f1)
  if [ -z "$main_at" ] || [ -z "$slave_at" ] || [ "$slave_at" -le "$main_at" ]; then
    fail "$when: the public board is not in front of the operator's window (stacking: $(echo $order))"
  fi
  active=$(xdotool getactivewindow 2>/dev/null)
  [ "$active" = "$main_window" ] ||
    fail "$when: the keyboard went to window $active, not to the operator's window $main_window"
}

# maximised or normal, from the window manager's state of the window.
window_state() {
  if xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_HORZ'; then
    echo maximised
  else
    echo normal
  fi
}

# framed or frameless, from the decoration hints the program set.
window_frame() {
  # _MOTIF_WM_HINTS: flags, functions, decorations, ...; with flag 2 set,
  # decorations 0 is none.
  local hints
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  if [ -n "$hints" ] && [ $(($(echo "$hints" | cut -d, -f1) & 2)) -ne 0 ] &&
    [ $(($(echo "$hints" | cut -d, -f3))) -eq 0 ]; then
    echo frameless
  else
    echo framed
  fi
}

# "r g b" of a pixel of a picture.
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

# The public board in the state expected, and laid out for the size it is
# painted at: its picture has the window's size, the blue half at the top
# right and the clock panel at the bottom right corner.
check_public_board() {
  local when=$1 state=$2 frame=$3 width=$4 height=$5 picture geometry size
  local actual_state actual_frame
  actual_state=$(window_state "$slave_window")
  actual_frame=$(window_frame "$slave_window")
  [ "$actual_state" = "$state" ] || fail "$when: the public board is $actual_state, not $state"
  [ "$actual_frame" = "$frame" ] || fail "$when: the public board is $actual_frame, not $frame"
  geometry=$(xdotool getwindowgeometry "$slave_window" | sed -n 's/.*Geometry: //p')
  if [ "$state" = maximised ]; then
    # A frame's title bar takes some of the height.
    [ "${geometry%x*}" -eq "$width" ] && [ "${geometry#*x}" -gt $((height - 60)) ] ||
      fail "$when: the maximised public board is $geometry on a ${width}x$height screen"
  else
    [ "$geometry" = "${width}x$height" ] || fail "$when: the public board is $geometry, not ${width}x$height"
  fi
  picture="$folder/public_$(echo "$when" | tr -c 'a-zA-Z0-9\n' '_').png"
  import -window "$slave_window" "$picture" 2>/dev/null
  size=$(identify -format '%wx%h' "$picture")
  [ "$size" = "$geometry" ] || fail "$when: the public board painted $size in a $geometry window"
  local w=${size%x*} h=${size#*x} top_right bottom_right
  top_right=$(pixel "$picture" $((w - 3)) 3)
  bottom_right=$(pixel "$picture" $((w - 3)) $((h - 3)))
  read -r r g b <<<"$top_right"
  [ "$b" -gt 200 ] && [ "$r" -lt 60 ] ||
    fail "$when: the top right corner of the public board is ($top_right), not the blue half"
  read -r r g b <<<"$bottom_right"
  [ "$g" -gt 15 ] && [ "$g" -lt 90 ] && [ "$r" -lt 20 ] && [ "$b" -lt 20 ] ||
    fail "$when: the bottom right corner of the public board is ($bottom_right), not the clock panel"
  [ -n "$artifacts" ] && mkdir -p "$artifacts" && cp "$picture" "$artifacts/wm_$(basename "$picture")"
}

# Opens the public board's window menu with a right click and chooses the
# entry `n` (1: Close, 2: Normalise, 3: Maximise, 4: Border None, 5: Sizeable).
public_menu() {
  local n=$1 keys=()
  xdotool mousemove --window "$slave_window" 200 200 click 3
  sleep 0.5
  for _ in $(seq "$n"); do keys+=(Down); done
  xdotool key "${keys[@]}" Return
  sleep 1.5
}

# The match of about two seconds of running time, scored by keys: F5, a
# wait, F5, Ctrl+A; it leaves its log line.
two_second_bout="${stamp}MatchDuration=0:0[23] ${queued_names}- Scores\\(Blue\\):  Yuko=0 Wazari=0 Ippon=0 Shidos=0${nothing_white}"
# After a second Reset ALL the queue is empty on the mat too.
later_bout="${stamp}MatchDuration=0:0[23] Next Player \\. \\. \\. v Next Player \\. \\. \\.  - Scores\\(Blue\\):  Yuko=0 Wazari=0 Ippon=0 Shidos=0${nothing_white}"

# ---- The run ------------------------------------------------------------------------
note "start under $window_manager"
start_program 1 as-started
sleep 1
snapshot start
[ "$(window_state "$main_window")" = maximised ] || fail "the operator's window is not maximised"
check_in_front "at start-up"

focus_main
press ctrl+s 1.5
snapshot after_ctrl_s
check_in_front "after Ctrl+S"
check_public_board "after Ctrl+S" normal framed 640 480

focus_main
xdotool mousemove --window "$main_window" 87 8 click 1  # "View" in the menu bar
sleep 0.5
# View: Expand-shrink, Re-align Panels, Show, Hide, Manage Slave Window >
xdotool key Down Down Down Down Down Right Down Down Return
sleep 1.5
snapshot after_maximise
check_in_front "after Maximise Slave Window"
check_public_board "after Maximise Slave Window" maximised framed "$screen_width" "$screen_height"

note "keys pressed with the public window in front and focused"
public_menu 4  # Slave Border None
# The operator clicks the public window: it takes the keyboard.
timeout 5 xdotool windowactivate --sync "$slave_window" 2>/dev/null
snapshot after_border_none
check_public_board "after Slave Border None" maximised frameless "$screen_width" "$screen_height"
[ "$(xdotool getactivewindow 2>/dev/null)" = "$slave_window" ] ||
  fail "the public board did not take the keyboard when clicked"
press F5 2.2
press F5
press ctrl+a 0.8
check_log 1 "$empty_board" "$two_second_bout"

focus_main
press ctrl+s 1.5
snapshot after_border_none_ctrl_s
check_in_front "after Slave Border None and Ctrl+S"
check_public_board "after Slave Border None and Ctrl+S" normal frameless 640 480

note "keys on the settings page"
focus_main
press F2 0.8
press Tab 0.3
press ctrl+a 0.8
check_log 2 "$empty_board" "$two_second_bout"
press F5 2.2
press F5
press Escape 0.8
press ctrl+a 0.8
check_log 3 "$empty_board" "$two_second_bout" "$later_bout"

stop_program
finish_run
