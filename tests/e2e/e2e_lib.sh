# What the end-to-end runs share: a program folder of their own with the
# built program in it, a virtual X display (with a window manager on request),
# starting and driving the program with xdotool, pictures, and the checks of
# the tournament log. Sourced by the run_*.sh scripts, which set before it:
#   program_src   the built executable
#   artifacts     the folder for pictures, or empty
#   screen_size   e.g. 1280x800x24
#   window_manager  a window manager to run on the display (openbox), or empty
#   run_name      the prefix of its pictures

main_caption='Pemra Tavelkorn Ver 5.1'
slave_caption='Second Screen Slave'
window_timeout_s=20
exit_timeout_s=15

failures=0
folder=""
xvfb_pid=""
wm_pid=""
program_pid=""

note() { printf 'e2e: %s\n' "$*"; }
fail() {
  printf 'e2e: FAIL: %s\n' "$*" >&2
  failures=$((failures + 1))
}
# A failure after which the run cannot go on.
abort() {
  fail "$*"
  diagnostics
  exit 1
}

# The end of a run: its verdict, with the diagnostics after a failure.
finish_run() {
  if [ "$failures" -gt 0 ]; then
    diagnostics
    note "$failures check(s) failed"
    exit 1
  fi
  note "all checks passed"
}

diagnostics() {
  [ -n "$folder" ] || return 0
  note "program folder $folder:"
  ls -la "$folder/app" 2>/dev/null | sed 's/^/    /'
  for f in "$folder"/app/*.ini "$folder"/app/tournament_log_*.txt; do
    [ -f "$f" ] || continue
    note "--- $(basename "$f") (\\r shown as ^M):"
    cat -v "$f" | sed 's/^/    /'
  done
  for f in "$folder"/program*.out "$folder"/wm.out; do
    [ -s "$f" ] || continue
    note "--- $(basename "$f"):"
    sed 's/^/    /' "$f"
  done
  if [ -n "$xvfb_pid" ] && [ -n "${DISPLAY:-}" ]; then
    note "windows on $DISPLAY:"
    for w in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
      printf '    %s "%s" %s\n' "$w" "$(xdotool getwindowname "$w" 2>/dev/null)" \
        "$(xdotool getwindowgeometry "$w" 2>/dev/null | tr '\n' ' ')"
    done
    declare -F snapshot >/dev/null && snapshot failure
  fi
}

stop_program() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null
    for _ in $(seq 20); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$program_pid" 2>/dev/null
  fi
  program_pid=""
}

cleanup() {
  stop_program
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  [ -n "$folder" ] && rm -rf "$folder"
}
trap cleanup EXIT
trap 'fail "interrupted"; exit 1' INT TERM

for tool in Xvfb xdotool xdpyinfo xprop import compare; do
  command -v "$tool" >/dev/null || abort "$tool is missing (scripts/install-deps.sh installs it)"
done
[ -x "$program_src" ] || abort "no program at $program_src"

# ---- The program folder ------------------------------------------------------
# A fresh folder holding the program and what lies beside it when built; the
# program is started from another working folder, so that every file it
# writes must land beside the executable.
folder=$(mktemp -d "${TMPDIR:-/tmp}/tk-e2e.XXXXXX")
mkdir -p "$folder/app" "$folder/cwd" "$folder/runtime"
chmod 700 "$folder/runtime"
cp "$program_src" "$folder/app/tavelkorn"
for extra in TADA.WAV readme.txt sample_divisions.txt; do
  [ -f "$(dirname "$program_src")/$extra" ] && cp "$(dirname "$program_src")/$extra" "$folder/app/"
done
app="$folder/app"

# ---- A display of our own ------------------------------------------------------
# Xvfb picks a free display number itself and writes it to a pipe, so that
# runs side by side never share a display. Two servers starting at the same
# moment may pick the same number; the one that loses ends at once (and must
# not leave us on the other's display), so it is started again.
start_xvfb() {
  rm -f "$folder/display"
  mkfifo "$folder/display"
  Xvfb -displayfd 3 -screen 0 "$screen_size" -nolisten tcp 3>"$folder/display" \
    >"$folder/xvfb.out" 2>&1 &
  xvfb_pid=$!
  display_number=$(timeout 30 head -n 1 "$folder/display")
  [ -n "$display_number" ] || return 1
  export DISPLAY=":$display_number"
  for _ in $(seq 100); do
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 0.3
  kill -0 "$xvfb_pid" 2>/dev/null && xdpyinfo >/dev/null 2>&1
}
xvfb_started=""
for _ in 1 2 3 4 5; do
  if start_xvfb; then
    xvfb_started=1
    break
  fi
  kill "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
  unset DISPLAY
  sleep "0.$((RANDOM % 9 + 1))"
done
[ -n "$xvfb_started" ] || abort "Xvfb did not start: $(tr '\n' ' ' <"$folder/xvfb.out")"
note "display $DISPLAY ($screen_size)"

# A window manager decides stacking, focus and maximised sizes as on the
# officials' desktop; it is up once it has claimed the root window.
if [ -n "${window_manager:-}" ]; then
  command -v "$window_manager" >/dev/null || abort "$window_manager is missing (scripts/install-deps.sh installs it)"
  # A window manager of its own: no session, no user configuration. A loaded
  # machine may take a while, and now and then the first one ends at once
  # without reaching the display (while other virtual displays come and go);
  # it is started again, up to three times, and its own words say why it did
  # not come up.
  for _ in 1 2 3; do
    HOME="$folder" XDG_CONFIG_HOME="$folder/config" "$window_manager" >"$folder/wm.out" 2>&1 &
    wm_pid=$!
    for _ in $(seq 300); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break 2
      kill -0 "$wm_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$wm_pid" 2>/dev/null && break  # running, but not up in time
    sleep 0.5
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    abort "$window_manager did not start: $(tr '\n' ' ' <"$folder/wm.out")"
fi

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$folder/runtime"
unset WAYLAND_DISPLAY

snapshot() {
  [ -n "$artifacts" ] || return 0
  mkdir -p "$artifacts"
  import -window root "$artifacts/${run_name:-e2e}_$1.png" 2>/dev/null
}

# ---- Driving the program -------------------------------------------------------
main_window=""
slave_window=""

# Starts the program and waits for both windows; the operator's window is
# then given the focus, unless the second parameter is "as-started".
start_program() {
  local run=$1
  (cd "$folder/cwd" && exec "$app/tavelkorn") >"$folder/program$run.out" 2>&1 &
  program_pid=$!
  main_window=$(timeout "$window_timeout_s" xdotool search --sync --onlyvisible \
    --name "^${main_caption//./\\.}\$" 2>/dev/null | head -n 1)
  [ -n "$main_window" ] || abort "run $run: no window \"$main_caption\" within ${window_timeout_s}s"
  # The public board opens 900 ms after start-up, with the board's layout.
  slave_window=$(timeout "$window_timeout_s" xdotool search --sync --onlyvisible \
    --name "$slave_caption" 2>/dev/null | head -n 1)
  [ -n "$slave_window" ] || fail "run $run: the public board did not open"
  sleep 0.5
  [ "${2:-}" = as-started ] || focus_main
}

# The operator's click on the window: a window manager activates it; without
# one it is a raise and a focus. The mouse then rests off the windows, so no
# tool tip covers them.
focus_main() {
  if [ -n "${window_manager:-}" ]; then
    timeout 5 xdotool windowactivate --sync "$main_window" 2>/dev/null ||
      xdotool windowactivate "$main_window"
  else
    xdotool windowraise "$main_window"
    timeout 5 xdotool windowfocus --sync "$main_window" 2>/dev/null ||
      xdotool windowfocus "$main_window"
  fi
  xdotool mousemove 1279 799
  sleep 0.3
}

press() {
  xdotool key "$1"
  sleep "${2:-0.4}"
}

# The main window's picture, less its bottom strip (the last-match banner,
# whose text carries the time).
grab_board() {
  focus_main
  import -window "$main_window" -gravity north -crop 100%x90%+0+0 +repage "$folder/$1.png" \
    2>/dev/null
}

visible_windows() { xdotool search --onlyvisible --name '.*' 2>/dev/null | sort; }

# A window that is not one of `before` (a list of visible_windows), appearing
# within the tenths of a second given (default 50).
new_window() {
  local before=$1 window=""
  for _ in $(seq "${2:-50}"); do
    window=$(comm -13 <(echo "$before") <(visible_windows) | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  echo "$window"
}

# File / "Exit" with the mouse: a click on "File" at the left of the menu bar
# opens the menu; "Exit" is its last entry.
exit_through_file_menu() {
  local run=$1 before menu geometry height started
  focus_main
  before=$(visible_windows)
  xdotool mousemove --window "$main_window" 18 8 click 1
  menu=""
  for _ in $(seq 30); do
    sleep 0.1
    menu=$(comm -13 <(echo "$before") <(visible_windows) | head -n 1)
    [ -n "$menu" ] && break
  done
  [ -n "$menu" ] || abort "run $run: a click on \"File\" opened no menu"
  sleep 0.3
  snapshot "run${run}_file_menu"
  geometry=$(xdotool getwindowgeometry "$menu" | sed -n 's/.*Geometry: //p')
  height=${geometry#*x}
  xdotool mousemove --window "$menu" 30 $((height - 11)) click 1
  started=$(date +%s%N)
  for _ in $(seq $((exit_timeout_s * 10))); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    abort "run $run: still running ${exit_timeout_s}s after File / \"Exit\""
  fi
  wait "$program_pid"
  local status=$?
  program_pid=""
  note "run $run: closed $((($(date +%s%N) - started) / 1000000)) ms after \"Exit\", status $status"
  [ "$status" -eq 0 ] || fail "run $run: exit status $status"
}

# ---- Checks of the files -------------------------------------------------------
header='The log file is appended to every time the scoreboard is RESET, therefore there may be several invalid (non-match) entries in a log file.'
hyphens=$(printf '%*s' 137 '' | tr ' ' '-')
stamp='^[^ ].* [0-9]{1,2}:[0-9]{2}(:[0-9]{2})?( ?[AaPp][Mm])? '
names="Player\`s name v Player\`s name  "
# After the start-up reset the queue stands on the mat: "Next Player " on both sides.
queued_names="Next Player  v Next Player   "
nothing_white=' - Scores\(White\):  Yuko=0 Wazari=0 Ippon=0 Shidos=0$'
# A reset of an untouched board: the clock stood at the match length.
empty_board="${stamp}MatchDuration=0:00 ${names}- Scores\\(Blue\\):  Yuko=0 Wazari=0 Ippon=0 Shidos=0${nothing_white}"
one_wazari="${stamp}MatchDuration=0:0[23] ${queued_names}- Scores\\(Blue\\):  Yuko=0 Wazari=1 Ippon=0 Shidos=0${nothing_white}"

# Every line of the file ends with CR LF, the last one too.
check_crlf() {
  local file=$1 bare
  [ -s "$file" ] || { fail "$(basename "$file") is empty"; return; }
  [ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" = '\r\n' ] ||
    fail "$(basename "$file"): the last line does not end with CR LF"
  bare=$(grep -c -v $'\r$' "$file")
  [ "$bare" -eq 0 ] || fail "$(basename "$file"): $bare line(s) without CR before LF"
}

# `patterns`: one extended regular expression per match line, in order.
check_log() {
  local run=$1
  shift
  local logs=("$app"/tournament_log_*.txt)
  [ -f "${logs[0]}" ] || { fail "run $run: no tournament log beside the program"; return; }
  [ "${#logs[@]}" -eq 1 ] || fail "run $run: ${#logs[@]} tournament logs, not one"
  local log=${logs[0]}
  [[ "$(basename "$log")" == *"$(date +%Y)"* ]] ||
    fail "run $run: the log's name $(basename "$log") does not carry today's date"
  check_crlf "$log"
  local lines=()
  mapfile -t lines < <(tr -d '\r' <"$log")
  [ "${lines[0]-}" = "$header" ] || fail "run $run: log line 1 is \"${lines[0]-}\""
  [ "${lines[1]-}" = "$hyphens" ] || fail "run $run: log line 2 is not 137 hyphens: \"${lines[1]-}\""
  [ "${#lines[@]}" -eq $(($# + 2)) ] ||
    fail "run $run: the log has $((${#lines[@]} - 2)) match lines, not $#"
  local i=2 pattern
  for pattern in "$@"; do
    [[ "${lines[$i]-}" =~ $pattern ]] ||
      fail "run $run: log line $((i + 1)) is \"${lines[$i]-}\", expected /$pattern/"
    i=$((i + 1))
  done
}

