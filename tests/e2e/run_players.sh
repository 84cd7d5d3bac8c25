#!/usr/bin/env bash
# The competitors on the real scoreboard under a window manager, driven with
# real keys:
#   - a player file with short lines, capitals and blank lines is rewritten
#     in normal form when the program starts;
#   - F10 opens the pick list; Down and Up choose the next pair, Enter takes
#     them; the next Reset ALL brings them onto the mat, and the log line of
#     the Reset ALL after it names them;
#   - "Open  List" of a file that cannot be read reports it and keeps the
#     list: "Save  List" afterwards writes every player again.
#
# Usage: run_players.sh <tavelkorn executable> [artifacts folder]
set -uo pipefail

program_src=${1:?usage: run_players.sh <tavelkorn executable> [artifacts folder]}
artifacts=${2:-}
screen_size=1280x800x24
window_manager=openbox
run_name=players

source "$(dirname "$0")/e2e_lib.sh"

players="$app/players.txt"
printf 'Mary\tJONES\r\n\r\nAnn\tLee\t12\r\nBO\tKim\t\t\t\t\t\t\t\t\t\t\tdropped\r\n\r\n' >"$players"
normalised=$(printf 'ann\tlee\t12\t\t\t\t\t\t\t\t\t\r\nbo\tkim\t\t\t\t\t\t\t\t\t\t\r\nmary\tjones\t\t\t\t\t\t\t\t\t\t\r\n' | od -An -c)

check_players_file() {
  local when=$1
  [ -f "$players" ] || { fail "$when: no players.txt"; return; }
  [ "$(od -An -c "$players")" = "$normalised" ] ||
    fail "$when: players.txt is not the normalised list:$(printf '\n'; cat -A "$players")"
}

note "start with a player file in need of normalising"
start_program 1
check_players_file "at start"

note "F10, Down, Up, Enter: the next pair"
before=$(visible_windows)
press F10 1.0
pick=$(timeout 5 xdotool search --sync --onlyvisible --name '^Choose NEXT pair of players$' \
  2>/dev/null | head -n 1)
[ -n "$pick" ] || abort "F10 opened no dialog \"Choose NEXT pair of players\""
press Down 0.3  # bo kim fills Blue's slot
press Up 0.3    # ann lee fills White's
snapshot pick_dialog
press Return 0.8
[ -z "$(new_window "$before")" ] || fail "the pick dialog is still open after Enter"
press ctrl+a 0.8  # the queue comes onto the mat
snapshot after_first_reset
press ctrl+a 0.8  # its line names them
check_log 1 "$empty_board" \
  "${stamp}MatchDuration=0:00 ${queued_names}- Scores\\(Blue\\):  Yuko=0 Wazari=0 Ippon=0 Shidos=0${nothing_white}" \
  "${stamp}MatchDuration=0:00 Bo Kim v Ann Lee  - Scores\\(Blue\\):  Yuko=0 Wazari=0 Ippon=0 Shidos=0${nothing_white}"

note "Open  List of a file that cannot be read"
# Reading it fails with an input/output error, whoever runs the program.
ln -s /proc/self/mem "$app/broken.txt"
focus_main
press F2 0.8
# Settings: the tab bar takes the focus, Right four times shows " Players  ";
# Tab passes the bottom bar's three buttons and the page's first four.
press Tab 0.3
for _ in 1 2 3 4; do press Right 0.2; done
for _ in $(seq 8); do press Tab 0.1; done
snapshot players_page
before=$(visible_windows)
press space 1.0
chooser=$(new_window "$before")
[ -n "$chooser" ] || abort "\"Open  List\" opened no file dialog"
xdotool type --delay 20 "$app/broken.txt"
press Return 1.0
box=$(new_window "$before")
[ -n "$box" ] || fail "the failed load showed no message"
snapshot failed_load
press Return 0.5
rm -f "$players"
press Tab 0.2  # "Save  List"
press space 0.8
check_players_file "after the failed load and \"Save  List\""

exit_through_file_menu 1
grep -q "^LastPlayerListUsed = $app/players.txt"$'\r'"\$" "$app/tavelkorn.ini" ||
  fail "the settings file does not name players.txt: $(grep LastPlayer "$app/tavelkorn.ini")"

if [ "$failures" -gt 0 ]; then
  diagnostics
  note "$failures check(s) failed"
  exit 1
fi
note "all checks passed"
