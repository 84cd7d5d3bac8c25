#!/usr/bin/env bash
# End-to-end run of the real scoreboard on its own virtual X display, driven
# with real key presses and mouse clicks as an operator would:
#   1st run: Ctrl+F3 (3-minute bouts), F5 Hajime, about 2.5 s, Ctrl+W (a Blue
#            wazari), F5 Matte, Ctrl+A (reset), then File / "Exit";
#   2nd run: started again in the same folder, it must keep the 3 minutes.
# Then checks what the program wrote beside itself: the settings file and
# today's tournament log.
#
# Usage: run_e2e.sh <tavelkorn executable> [artifacts folder]
set -uo pipefail

program_src=${1:?usage: run_e2e.sh <tavelkorn executable> [artifacts folder]}
artifacts=${2:-}
screen_size=1280x800x24

source "$(dirname "$0")/e2e_lib.sh"

check_settings() {
  local run=$1 ini="$app/tavelkorn.ini"
  [ -f "$ini" ] || { fail "run $run: no settings file tavelkorn.ini beside the program"; return; }
  check_crlf "$ini"
  local expected=(
    "MatchMins = 3" "MatchSecs = 0" "Yuko = 15" "Wazari = 20" "Ippon = 25"
    "MajorSound = TADA.WAV" "MinorSound = DING.WAV" "ColourScheme = 16711680"
    "ColoursSwapped = 1" "ResetWarning = 0" "NeWazaWaitForRef = 0" "PlayersNamesDisplay = 1"
    "PlayersNamePopup = 1" "ResetLinkvisible = 1" "MONsterKosenRules = 0"
    "ManualControlSlaveScreenFont = 0" "SlaveScreenFontSize = 100" "SecsToLeaveNewazaScore = 15"
    "SecsToLeaveLastMatch = 20" "LastPlayerListUsed = $app/players.txt"
    "LastPoolsListUsed = $app/sample_divisions.txt"
  )
  local lines=()
  mapfile -t lines < <(tr -d '\r' <"$ini")
  [ "${#lines[@]}" -eq 21 ] || fail "run $run: tavelkorn.ini has ${#lines[@]} lines, not 21"
  local i
  for i in "${!expected[@]}"; do
    [ "${lines[$i]-}" = "${expected[$i]}" ] ||
      fail "run $run: tavelkorn.ini line $((i + 1)) is \"${lines[$i]-}\", not \"${expected[$i]}\""
  done
}

# Before the first Hajime the clock shows the bout length: the second run's
# board must look like the first run's after Ctrl+F3, not like its 5:00 start.
check_same_board() {
  local a=$1 b=$2 differing
  differing=$(compare -metric AE -fuzz 10% "$folder/$a.png" "$folder/$b.png" null: 2>&1)
  echo "${differing%% *}"
}

# ---- Run 1 -----------------------------------------------------------------------
note "run 1: start in an empty program folder"
start_program 1
grab_board run1_start
press ctrl+F3
grab_board run1_three_minutes
snapshot run1_three_minutes
press F5 2.5
press ctrl+w 0.2
press F5
press ctrl+a
snapshot run1_after_reset
[ -z "$(ls -A "$folder/cwd")" ] || fail "files written into the working folder: $(ls "$folder/cwd")"
exit_through_file_menu 1

check_settings 1
check_log 1 "$empty_board" "$one_wazari"

# ---- Run 2 -----------------------------------------------------------------------
note "run 2: start again in the same folder"
start_program 2
grab_board run2_start
snapshot run2_start
exit_through_file_menu 2

check_settings 2
check_log 2 "$empty_board" "$one_wazari" "$empty_board"

same=$(check_same_board run1_three_minutes run2_start)
other=$(check_same_board run1_start run2_start)
note "board pictures: $same pixels differ from run 1 at 3:00, $other from run 1 at 5:00"
if ! [[ "$same" =~ ^[0-9]+$ && "$other" =~ ^[0-9]+$ ]]; then
  fail "the board pictures could not be compared: $same / $other"
elif [ "$other" -le 200 ]; then
  fail "the 3:00 and 5:00 boards look alike ($other pixels differ), so the picture check sees nothing"
elif [ "$same" -gt 200 ]; then
  fail "run 2 does not start with the board of run 1 after Ctrl+F3 ($same pixels differ)"
fi

finish_run
