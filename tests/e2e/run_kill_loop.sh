#!/usr/bin/env bash
# The match survives a kill. The real scoreboard, on its own virtual X
# display, runs a match by keys and is killed with SIGKILL at a random moment,
# again and again. After every kill:
#   - the journal left behind is whole (never torn) and holds exactly the
#     counts the keys entered (the last key may still have been on its way)
#     and the clock of the running time the keys gave;
#   - the next start asks "Resume the interrupted match?" and, answered
#     "Yes", brings that match back: its own journal then equals the one left
#     behind with both clocks stopped, and the start writes no log line;
#   - Reset ALL logs exactly that board: its bout length and its digits.
# Now and then the kill falls right after "Yes", in the middle of start-up;
# the next start must still bring the same match back.
#
# Usage: run_kill_loop.sh <tavelkorn executable> [kills] [seed] [artifacts folder]
set -uo pipefail

program_src=${1:?usage: run_kill_loop.sh <tavelkorn executable> [kills] [seed] [artifacts folder]}
kills=${2:-20}
seed=${3:-$$}
artifacts=${4:-}
screen_size=1280x800x24
run_name=kill_loop

source "$(dirname "$0")/e2e_lib.sh"

RANDOM=$seed
journal="$app/tavelkorn.journal"
question_title='^Tavelkorn$'
match_seconds=600
note "$kills kills, seed $seed"

# A 10-minute bout, so no clock runs out; the hold-down awards nothing and the
# digits show the counts as they are, so the keys alone decide the board.
printf 'MatchMins = 10\r\nMatchSecs = 0\r\nNeWazaWaitForRef = 1\r\nMONsterKosenRules = 1\r\n' \
  >"$app/tavelkorn.ini"

# ---- The journal ---------------------------------------------------------------------
value_of() { tr -d '\r' <"$2" | sed -n "s/^$1 = //p"; }
mtime_of() { stat -c %.9Y "$1" 2>/dev/null || echo none; }

# A whole journal: the heading, the 37 values once each, the undo lines, "end"
# as the last line, every line ended by CR LF.
check_whole() {
  local file=$1 what=$2 lines=()
  mapfile -t lines < <(tr -d '\r' <"$file")
  local n=${#lines[@]}
  [ "$n" -gt 2 ] && [ "${lines[0]}" = 'Tavelkorn match journal 1' ] && [ "${lines[n - 1]}" = end ] ||
    { fail "$what: the journal is not whole: ${lines[0]-} ... ${lines[n - 1]-}"; return 1; }
  [ "$(grep -c $'\r$' "$file")" -eq "$n" ] || { fail "$what: a line of the journal lacks its CR"; return 1; }
  local keys
  keys=$(printf '%s\n' "${lines[@]:1:n-2}" | grep -v '^history = ' | sed 's/ = .*//')
  [ "$(wc -l <<<"$keys")" -eq 37 ] && [ -z "$(sort <<<"$keys" | uniq -d)" ] ||
    { fail "$what: the journal does not hold its 37 values once each"; return 1; }
  [ -z "$(printf '%s\n' "${lines[@]:1:n-2}" | grep -v ' = ')" ] ||
    { fail "$what: a line of the journal is no \"key = value\""; return 1; }
}

# The journal as a resumed match has it: both clocks stopped, the clock red
# when it ran or stood frozen.
stopped_view() {
  awk '{ sub(/\r$/, ""); line[NR] = $0 }
       /^(clockRunning|sonoMama) = 1$/ { stopped = 1 }
       END { for (i = 1; i <= NR; i++) {
               l = line[i]
               if (l ~ /^(clockRunning|holdDownTicking|sonoMama) = /) sub(/= 1$/, "= 0", l)
               if (stopped && l ~ /^clockColour = /) l = "clockColour = red"
               print l } }' "$1"
}

# ---- The operator's keys and what they must give -------------------------------------
keys=(F5 F5 F5 ctrl+y ctrl+w ctrl+i ctrl+alt+y ctrl+alt+w ctrl+alt+i F6 F7 F8)
# The raw counts "ippon wazari yuko" of each side that the keys entered.
declare -A counts=([ctrl+i]=0 [ctrl+w]=0 [ctrl+y]=0 [ctrl+alt+i]=0 [ctrl+alt+w]=0 [ctrl+alt+y]=0)
sent=()       # the keys of this match's segment
sent_ns=()    # when each was sent
counts_text() {  # "blueCounts whiteCounts" as the journal writes them, less the last `1` keys
  local skip=${1:-0} c=() k i
  for k in ctrl+i ctrl+w ctrl+y ctrl+alt+i ctrl+alt+w ctrl+alt+y; do c+=("${counts[$k]}"); done
  if [ "$skip" -gt 0 ] && [ "${#sent[@]}" -gt 0 ]; then
    k=${sent[-1]}
    for i in "${!c[@]}"; do
      case "$i:$k" in
        0:ctrl+i | 1:ctrl+w | 2:ctrl+y | 3:ctrl+alt+i | 4:ctrl+alt+w | 5:ctrl+alt+y) c[i]=$((c[i] - 1)) ;;
      esac
    done
  fi
  echo "${c[0]}|${c[1]}|${c[2]}|0|0|0 ${c[3]}|${c[4]}|${c[5]}|0|0|0"
}
# Milliseconds the clock ran up to `end_ns`, from the F5 presses among the
# first `n` keys sent (the match starts stopped, after Reset ALL).
running_ms() {
  local n=$1 end_ns=$2 running=0 since=0 total=0 i
  for ((i = 0; i < n; i++)); do
    [ "${sent[i]}" = F5 ] || continue
    if [ "$running" -eq 1 ]; then total=$((total + sent_ns[i] - since)); running=0
    else since=${sent_ns[i]}; running=1; fi
  done
  [ "$running" -eq 1 ] && total=$((total + end_ns - since))
  echo $((total / 1000000))
}

# ---- One run of the program ----------------------------------------------------------
log_lines() { cat "$app"/tournament_log_*.txt 2>/dev/null | wc -l; }
last_log_line() { tail -n 1 "$app"/tournament_log_*.txt | tr -d '\r'; }

launch() {
  (cd "$folder/cwd" && exec "$app/tavelkorn") >"$folder/program$1.out" 2>&1 &
  program_pid=$!
}

answer_yes() {
  local run=$1 box
  box=$(timeout "$window_timeout_s" xdotool search --sync --onlyvisible --name "$question_title" \
    2>/dev/null | head -n 1)
  [ -n "$box" ] || abort "run $run: no question \"Resume the interrupted match?\" after a kill"
  timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
  xdotool key alt+y
}

# Waits until the running program wrote its first journal (start-up is over).
wait_first_save() {
  local run=$1 before=$2
  for _ in $(seq $((window_timeout_s * 20))); do
    [ "$(mtime_of "$journal")" != "$before" ] && return 0
    kill -0 "$program_pid" 2>/dev/null || abort "run $run: the program ended by itself"
    sleep 0.05
  done
  abort "run $run: no journal written within ${window_timeout_s}s of the start"
}

kill_program() {
  kill -9 "$program_pid"
  wait "$program_pid" 2>/dev/null
  program_pid=""
}

# ---- The loop ------------------------------------------------------------------------
started_s=$(date +%s)
early_kills=0
in_flight=0
cut_writes=0
expected_view=""  # the journal left behind, as the resumed match must have it
expected_line=""  # what Reset ALL must log after the resume
for run in $(seq "$kills"); do
  before=$(mtime_of "$journal")
  lines_before=$(log_lines)
  launch "$run"
  if [ "$run" -gt 1 ]; then
    answer_yes "$run"
    if [ $((RANDOM % 10)) -eq 0 ]; then
      # Killed in the middle of start-up: the same match must come back next.
      sleep "0.$((RANDOM % 6))"
      kill_program
      early_kills=$((early_kills + 1))
      check_whole "$journal" "run $run (killed during start-up)"
      [ "$(stopped_view "$journal")" = "$expected_view" ] ||
        fail "run $run: a kill during start-up changed the match in the journal"
      continue
    fi
  fi
  wait_first_save "$run" "$before"
  main_window=$(xdotool search --onlyvisible --name "^${main_caption//./\\.}\$" | head -n 1)
  [ -n "$main_window" ] || abort "run $run: no main window"

  if [ "$run" -gt 1 ]; then
    check_whole "$journal" "run $run (resumed)"
    [ "$(stopped_view "$journal")" = "$expected_view" ] || {
      fail "run $run: the resumed match differs from the one left behind"
      diff <(echo "$expected_view") <(stopped_view "$journal") | sed 's/^/    /' >&2
    }
    [ "$(log_lines)" -eq "$lines_before" ] || fail "run $run: the resume wrote a log line"
  fi
  for f in "$journal".tavelkorn-tmp.*; do
    [ -e "$f" ] || continue
    [[ "$f" == "$journal.tavelkorn-tmp."*".${program_pid}."* ]] || fail "run $run: a killed run's $(basename "$f") stayed"
  done
  compgen -G "$journal.unreadable*" >/dev/null && fail "run $run: a journal was found unreadable"

  # Reset ALL logs the resumed board, and a new match starts.
  focus_main
  lines_before=$(log_lines)
  xdotool key ctrl+a
  for _ in $(seq 60); do [ "$(log_lines)" -gt "$lines_before" ] && break; sleep 0.05; done
  [ "$(log_lines)" -gt "$lines_before" ] || fail "run $run: Reset ALL wrote no log line"
  if [ "$run" -gt 1 ]; then
    [ "$(last_log_line | sed 's/.* MatchDuration=/MatchDuration=/')" = "$expected_line" ] ||
      fail "run $run: Reset ALL logged \"$(last_log_line)\", not \"... $expected_line\""
  fi
  for k in "${!counts[@]}"; do counts[$k]=0; done
  sent=()
  sent_ns=()
  sleep 0.2

  # The match: a few keys, then the kill at a random moment.
  for _ in $(seq $((2 + RANDOM % 4))); do
    key=${keys[RANDOM % ${#keys[@]}]}
    sent_ns+=("$(date +%s%N)")
    xdotool key "$key"
    sent+=("$key")
    [ -n "${counts[$key]+set}" ] && counts[$key]=$((counts[$key] + 1))
    sleep "0.$((25 + RANDOM % 35))"
  done
  (( RANDOM % 3 )) && sleep "0.$((RANDOM % 100))"
  kill_ns=$(date +%s%N)
  kill_program
  compgen -G "$journal.tavelkorn-tmp.*" >/dev/null && cut_writes=$((cut_writes + 1))

  # The journal left behind: whole, and the board the keys made.
  check_whole "$journal" "run $run (killed)" || abort "run $run: a torn journal"
  journal_counts="$(value_of blueCounts "$journal") $(value_of whiteCounts "$journal")"
  if [ "$journal_counts" = "$(counts_text)" ]; then
    ran_ms=$(running_ms "${#sent[@]}" "$kill_ns")
  elif [ "$journal_counts" = "$(counts_text 1)" ]; then
    # The last key was still on its way when the kill came.
    in_flight=$((in_flight + 1))
    ran_ms=$(running_ms $((${#sent[@]} - 1)) "$kill_ns")
  else
    fail "run $run: the journal holds counts $journal_counts, the keys ${sent[*]} gave $(counts_text)"
    ran_ms=$(running_ms "${#sent[@]}" "$kill_ns")
  fi
  clock=$(value_of clockSeconds "$journal")
  bout=$((match_seconds - clock))
  # The clock steps at whole seconds of running time; a step may still have
  # been on its way to the disk.
  [ $((bout * 1000)) -le $((ran_ms + 300)) ] && [ $((bout * 1000)) -ge $((ran_ms - 2300)) ] ||
    fail "run $run: the journal's clock shows ${bout}s run, the keys ran it ${ran_ms} ms"

  expected_view=$(stopped_view "$journal")
  read -r b w <<<"$journal_counts"
  IFS='|' read -r bi bw by _ <<<"$b"
  IFS='|' read -r wi ww wy _ <<<"$w"
  # The names on the board come back with the match; the queue moves them on
  # at every reset.
  expected_line="MatchDuration=$((bout / 60)):$(printf %02d $((bout % 60))) $(value_of blueName "$journal") v $(value_of whiteName "$journal")  - Scores(Blue):  Yuko=$by Wazari=$bw Ippon=$bi Shidos=0 - Scores(White):  Yuko=$wy Wazari=$ww Ippon=$wi Shidos=0"
  if [ "$failures" -gt 0 ]; then
    diagnostics
    note "$failures check(s) failed by run $run"
    exit 1
  fi
done

# The last match still comes back.
launch final
answer_yes final
wait_first_save final "$(mtime_of "$journal")"
[ "$(stopped_view "$journal")" = "$expected_view" ] || fail "the last match did not come back"
stop_program

note "$kills kills in $(($(date +%s) - started_s)) s: $early_kills during start-up," \
  "$cut_writes cut a journal write short, $in_flight came before the last key reached the journal;" \
  "no torn journal, every match resumed"
if [ "$failures" -gt 0 ]; then
  diagnostics
  note "$failures check(s) failed"
  exit 1
fi
note "all checks passed"
