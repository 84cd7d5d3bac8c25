#!/usr/bin/env bash
# The scoreboard and the remote helper as two real processes from one program
# folder, on one virtual X display, driven with real clicks and keys:
#   - while the clock runs, signal files that name a pipe and the program
#     itself, that are half written, hand edited (yes in line 7) or binary
#     garbage: the clock keeps running, no file but the match journal is
#     written, a bad file's names never reach the board, and a good file is
#     taken over at the very next tick;
#   - the helper starts: the scoreboard locks its list buttons;
#   - the helper picks the next pair: the scoreboard shows it within about
#     four seconds;
#   - the helper adds a player: the scoreboard reloads the list;
#   - the helper closes: the scoreboard unlocks and shows "Next Player".
# What the scoreboard shows is read from its match journal, which it rewrites
# after every change of the match on the mat.
#
# Usage: run_helper.sh <tavelkorn executable> [artifacts folder]
set -uo pipefail

program_src=${1:?usage: run_helper.sh <tavelkorn executable> [artifacts folder]}
artifacts=${2:-}
screen_size=1280x800x24
run_name=helper

source "$(dirname "$0")/e2e_lib.sh"

helper_pid=""
stop_helper() {
  if [ -n "$helper_pid" ] && kill -0 "$helper_pid" 2>/dev/null; then
    kill "$helper_pid" 2>/dev/null
    sleep 0.5
    kill -9 "$helper_pid" 2>/dev/null
  fi
}
trap 'stop_helper; cleanup' EXIT

helper_caption="Remote Helper -  $main_caption"
signals="$app/signals.sig"
journal="$app/tavelkorn.journal"
players="$app/players.txt"
# Where things stand in a window of the design size 810 x 650, under the menu
# bar and the blank strip (found on the pictures of both windows).
ok_button=(660 624)          # the settings page's "Ok"
blue_next_name=(75 174)      # Label14 on the helper's board
add_player=(136 89)          # "Add Player" on the Players page
open_list=(411 89)           # "Open  List"
save_list=(497 89)           # "Save  List"
poll_timeout_s=10            # four ticks, and time to spare on a loaded machine (CI runs two tests at once)

printf 'Ann\tLee\r\nBo\tKim\r\nCy\tNg\r\n' >"$players"

# A value of the scoreboard's match journal ("blueNextName").
journal_value() { sed -n "s/^$1 = //p" "$journal" 2>/dev/null | tr -d '\r'; }

# Waits until the journal holds the value; prints the milliseconds it took.
wait_for_journal() {
  local key=$1 value=$2 started
  started=$(date +%s%N)
  while [ "$(journal_value "$key")" != "$value" ]; do
    if [ $(($(date +%s%N) - started)) -gt $((poll_timeout_s * 1000000000)) ]; then
      echo "timeout"
      return 1
    fi
    sleep 0.1
  done
  echo $((($(date +%s%N) - started) / 1000000))
}

# The signal file as the helper writes it: thirteen lines, CR LF.
signal_file() {
  printf '%s\r\n' "# Do not hand edit this file" "$@" ""
}

# A checksum of every regular file of the folder but the journal and the
# signal file.
other_files() {
  (cd "$app" && find . -maxdepth 1 -type f ! -name tavelkorn.journal ! -name signals.sig \
    -exec sha256sum {} + | sort)
}

# A picture of the operator's window in front, its notice strip under the menu bar.
snapshot_board() {
  xdotool windowraise "$main_window"
  sleep 0.2
  snapshot "$1"
}

raise_and_click() {
  local window=$1 x=$2 y=$3
  xdotool windowraise "$window"
  timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

note "the scoreboard starts and its clock runs"
start_program 1
press F5 1.2
[ "$(journal_value clockRunning)" = 1 ] || abort "the clock does not run after F5"

note "signal files that cannot be taken over, while the clock runs"
mkfifo "$app/pipe.txt"
before_files=$(other_files)
clock_before=$(journal_value clockSeconds)
phase_started=$(date +%s)
signal_file "Hostile Path" "Next" "Pipe" "Next" "U18" 0 0 1 1 "$app/pipe.txt" "$app/tavelkorn" \
  >"$signals"
took=$(wait_for_journal blueName "Hostile Path") ||
  fail "a file naming a pipe and the program was not taken over"
note "a file naming a pipe and the program itself: names taken over after $took ms"
snapshot_board notice_reload
sleep 1
half=$(signal_file "Half Written" "Next" "X" "Next" "U18" 1 1 0 0 "$players" "")
printf '%s' "${half:0:60}" >"$signals"
sleep 4.5
snapshot_board notice_half_written
signal_file "Hand Edited" "Next" "X" "Next" "U18" yes 1 0 0 "$players" "" >"$signals"
sleep 1.5
snapshot_board notice_hand_edited
head -c 3000 /dev/urandom | tr -d '\032' >"$signals"
sleep 1.5
snapshot_board notice_binary
[ "$(journal_value blueName)" = "Hostile Path" ] ||
  fail "a bad signal file changed the board: \"$(journal_value blueName)\""
# The bad file was read at every tick: a good one is taken over at the next.
signal_file "Good File" "Next" "X" "Next" "U18" 0 0 0 0 "$players" "" >"$signals"
took=$(wait_for_journal blueName "Good File") || fail "the good file was not taken over"
note "the good file after the bad ones: taken over after $took ms"
[ "$took" != timeout ] && [ "$took" -le 2500 ] ||
  fail "the good file took $took ms: a bad file is not read again at every tick"
elapsed=$(($(date +%s) - phase_started))
clock_after=$(journal_value clockSeconds)
ran=$((clock_before - clock_after))
note "the clock ran $ran s in $elapsed s"
[ "$(journal_value clockRunning)" = 1 ] && [ $((elapsed - ran)) -le 2 ] ||
  fail "the clock stood still: $ran s of $elapsed s, running $(journal_value clockRunning)"
[ "$(other_files)" = "$before_files" ] || fail "a signal file made the scoreboard write a file:
$(diff <(echo "$before_files") <(other_files))"
rm -f "$app/pipe.txt"

note "the helper starts: the scoreboard locks its lists"
# The scoreboard reads modification times in two-second steps: a file in the
# same step as the last one taken over ("Good File") would be noticed only at
# the helper's next write, so the helper starts in a later step.
sleep 2.1
scoreboard_window=$main_window
scoreboard_pid=$program_pid
(cd "$folder/cwd" && exec "$app/tavelkorn" h) >"$folder/program_helper.out" 2>&1 &
helper_pid=$!
helper_window=$(timeout "$window_timeout_s" xdotool search --sync --onlyvisible \
  --name "^${helper_caption//./\\.}\$" 2>/dev/null | head -n 1)
[ -n "$helper_window" ] || abort "no window \"$helper_caption\" within ${window_timeout_s}s"
took=$(wait_for_journal blueName "Next Player ") || fail "the helper's start was not taken over"
note "the helper's start taken over after $took ms"
focus_main
press F2 0.8
press Tab 0.3
for _ in 1 2 3 4; do press Right 0.2; done  # " Players  "
snapshot scoreboard_locked
before=$(visible_windows)
raise_and_click "$scoreboard_window" "${open_list[@]}"
[ -z "$(new_window "$before" 30)" ] || fail "\"Open  List\" opened a dialog while the helper runs"

note "the helper picks the next pair"
raise_and_click "$helper_window" "${ok_button[@]}"  # its board
sleep 0.8
raise_and_click "$helper_window" "${blue_next_name[@]}"
pick=$(timeout 5 xdotool search --sync --onlyvisible --name '^Choose NEXT pair of players$' \
  2>/dev/null | head -n 1)
[ -n "$pick" ] || abort "a click on the helper's next name opened no pick dialog"
press Down 0.3  # bo kim for Blue
press Up 0.3    # ann lee for White
snapshot helper_pick
press Return 0
took=$(wait_for_journal blueNextName "Bo Kim") || fail "the scoreboard did not show the helper's pick"
note "the helper's pick on the scoreboard after $took ms"
[ "$(journal_value whiteNextName)" = "Ann Lee" ] ||
  fail "White's next name is \"$(journal_value whiteNextName)\""

note "the helper adds a player: the scoreboard reloads the list"
# Its announcement must fall in a later two-second step than the pick's,
# which the scoreboard has taken over (see the helper's start above).
sleep 2.1
xdotool windowraise "$helper_window"
xdotool windowfocus "$helper_window"
press F2 0.8
raise_and_click "$helper_window" "${add_player[@]}"
dialog=$(timeout 5 xdotool search --sync --onlyvisible --name '^Player Details$' 2>/dev/null |
  head -n 1)
[ -n "$dialog" ] || abort "\"Add Player\" opened no dialog in the helper"
xdotool type --delay 20 "Zed"
press Tab 0.1
xdotool type --delay 20 "Quill"
press Return 0.5
grep -q "quill" "$players" || fail "the helper did not save the new player"
sleep 8  # the scoreboard's next poll, with time to spare on a loaded machine
xdotool windowraise "$scoreboard_window"
sleep 0.3
snapshot scoreboard_reloaded

note "the helper closes: the scoreboard unlocks"
main_window=$helper_window
program_pid=$helper_pid
exit_through_file_menu helper
helper_pid=""
main_window=$scoreboard_window
program_pid=$scoreboard_pid
took=$(wait_for_journal blueNextName "Next Player") ||
  fail "the scoreboard did not take over the helper's last word"
note "the helper's close on the scoreboard after $took ms"
[ "$(sed -n 7,10p "$signals" | tr -d '\r' | tr '\n' ' ')" = "0 0 0 0 " ] ||
  fail "the helper's last signal file still locks: $(cat -A "$signals")"
before=$(visible_windows)
raise_and_click "$scoreboard_window" "${open_list[@]}"
chooser=$(new_window "$before")
[ -n "$chooser" ] || fail "\"Open  List\" is still disabled after the helper closed"
snapshot scoreboard_unlocked_dialog
xdotool key Escape
# The chooser is gone before the board is clicked again.
for _ in $(seq 50); do
  visible_windows | grep -qx "$chooser" || break
  sleep 0.1
done
visible_windows | grep -qx "$chooser" && fail "Escape left the file chooser open"
sleep 0.3
snapshot scoreboard_unlocked
# The scoreboard's own copy of the list holds the helper's new player.
rm -f "$players"
raise_and_click "$scoreboard_window" "${save_list[@]}"
sleep 0.8
grep -q "^zed	quill	" "$players" ||
  fail "the scoreboard's list lacks the helper's player: $(cat -A "$players" 2>&1)"

exit_through_file_menu 1
grep -q "^LastPlayerListUsed = $players"$'\r'"\$" "$app/tavelkorn.ini" ||
  fail "the settings file does not name players.txt: $(grep LastPlayer "$app/tavelkorn.ini")"
finish_run
