# shellcheck shell=bash
# Sourced by the end-to-end scripts: the work folder, the clean-up when the
# script ends however it ends, failing with everything worth reading, and
# waiting for windows.
#
# begin_session PREFIX: makes the work folder $work (from PREFIX, as mktemp's
# template) and sets the exit trap. The script then starts the game with its
# process in game_pid, and any other program it must stop (a window manager)
# with its process added to helper_pids.
#
# CORVENNEL_E2E_KEEP names a folder that receives the screenshots and logs
# left in the work folder, kept after the run.

. "$(dirname "${BASH_SOURCE[0]}")/virtual_screen.sh"

xvfb_pid=""
game_pid=""
helper_pids=()

begin_session() {
  work=$(mktemp -d "$1")
  trap end_session EXIT
}

end_session() {
  if [ -n "${CORVENNEL_E2E_KEEP:-}" ]; then
    mkdir -p "$CORVENNEL_E2E_KEEP"
    cp "$work"/*.png "$work"/*.log "$CORVENNEL_E2E_KEEP"/ 2>/dev/null || true
  fi
  local pid
  for pid in "$game_pid" "${helper_pids[@]}"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  stop_virtual_screen
  wait 2>/dev/null || true
  rm -rf "$work"
}

# fail MESSAGE: says what failed, whether the screen has ended, what the game
# printed, and keeps a picture of the screen as failure.png.
fail() {
  echo "FAIL: $*" >&2
  virtual_screen_report "$work" >&2
  [ -f "$work/game.log" ] && sed 's/^/game: /' "$work/game.log" >&2
  [ -n "$xvfb_pid" ] && import -window root "$work/failure.png" 2>/dev/null || true
  exit 1
}

# wait_until TENTHS COMMAND...: runs COMMAND every tenth of a second until it
# succeeds, for up to TENTHS tenths of a second by the clock (so a busy
# machine gets no less time); fails at once if the game has ended, returns 1
# when the time runs out.
wait_until() {
  local deadline=$((${EPOCHREALTIME/./} + $1 * 100000))
  shift
  while :; do
    "$@" && return 0
    [ -z "$game_pid" ] || kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
    [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# open_menus: how many of the game's menus are showing: its visible windows
# that bypass the window manager (Qt does not always mark a menu's type).
open_menus() {
  local window count=0
  for window in $(xdotool search --onlyvisible --classname '^corvennel$' 2>/dev/null); do
    [[ "$(xwininfo -id "$window" 2>/dev/null)" == *"Override Redirect State: yes"* ]] &&
      count=$((count + 1))
  done
  echo "$count"
}
menus_open() { [ "$(open_menus)" -eq "$1" ]; }

# wait_menus COUNT [TENTHS]: waits up to TENTHS tenths of a second (50 unless
# given) until COUNT menus show, so that keys reach the menu just opened (or,
# with 0, the window under a menu just closed); returns 1 when they never do.
wait_menus() {
  wait_until "${2:-50}" menus_open "$1" || return 1
  # A menu takes the keyboard a moment after it shows, which no window property tells.
  [ "$1" -eq 0 ] || sleep 0.3
}

# open_menu X Y: clicks the menu bar's title at screen point X Y and waits
# for its menu; a click the game misses (as just after the window moved) is
# tried again, up to three times, then the test fails.
open_menu() {
  local _
  for _ in 1 2 3; do
    xdotool mousemove "$1" "$2" click 1
    wait_menus 1 30 && return 0
    [ "$(open_menus)" -eq 0 ] || xdotool key Escape
    wait_menus 0 30 || true
  done
  fail "no menu opened at $1 $2"
}

# has_focus WINDOW: whether WINDOW has the keyboard.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# wait_focus WINDOW: waits until WINDOW has the keyboard, so that keys typed
# next reach it; fails after 10 s.
wait_focus() {
  wait_until 100 has_focus "$1" || fail "window $1 did not take the keyboard"
}

# shown_window PATTERN: whether a visible window's name matches PATTERN.
shown_window() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
no_window() { ! shown_window "$1"; }

# wait_window_gone PATTERN [TENTHS]: waits up to TENTHS tenths of a second (100
# unless given) until no visible window's name matches PATTERN; fails then.
wait_window_gone() {
  wait_until "${2:-100}" no_window "$1" || fail "the window '$1' did not close"
}

# wait_window PATTERN [TENTHS]: waits up to TENTHS tenths of a second (15 s
# unless given) for a visible window whose name matches PATTERN and prints its
# id; fails at once if the game has ended.
wait_window() {
  wait_until "${2:-150}" shown_window "$1" || fail "no window named '$1'"
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1
}

# wait_for_corvennel_windows COUNT TENTHS: waits up to TENTHS tenths of a
# second until exactly COUNT windows named "Corvennel" are visible (the main
# window, and a box such as the congratulations); fails at once if the game
# has ended, returns 1 when the time runs out.
corvennel_windows() {
  [ "$(xdotool search --onlyvisible --name '^Corvennel$' 2>/dev/null | wc -l)" -eq "$1" ]
}
wait_for_corvennel_windows() {
  wait_until "$2" corvennel_windows "$1"
}

# remember_window_size SCALE: the window size SCALE (1 to 3) as chosen in an
# earlier run, in the settings under $XDG_CONFIG_HOME.
remember_window_size() {
  mkdir -p "$XDG_CONFIG_HOME/corvennel"
  printf '[window]\nscale=%s\n' "$1" > "$XDG_CONFIG_HOME/corvennel/corvennel.conf"
}

# screen_size SCALE: a virtual screen with room for the window at SCALE.
screen_size() {
  if [ "$1" -eq 1 ]; then echo 1024x768x24; else echo 1920x1200x24; fi
}

# wait_area_change BEFORE AFTER GEOMETRY [TENTHS]: waits up to TENTHS tenths
# of a second (50 unless given) until the part GEOMETRY (WxH+X+Y) of the
# screen, kept as AFTER.png, differs from BEFORE.png in the work folder;
# returns 1 when it never does.
area_differs() {
  local differing
  import -window root -crop "$3" +repage "$work/$2.png"
  differing=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1 || true)
  [ "${differing:-0}" != 0 ]
}
wait_area_change() {
  wait_until "${4:-50}" area_differs "$1" "$2" "$3"
}

# wait_area_steady NAME GEOMETRY [TENTHS]: waits up to TENTHS tenths of a
# second (50 unless given) until the part GEOMETRY of the screen, kept as
# NAME.png in the work folder, shows more than one colour and looks the same in
# two looks running, so that a picture taken as a reference is fully drawn;
# fails when it never does.
wait_area_steady() {
  rm -f "$work/$1.png" "$work/$1-before.png"
  wait_until "${3:-50}" area_steady "$1" "$2" || fail "the screen at $2 did not settle as $1.png"
  rm -f "$work/$1-before.png"
}
area_steady() {
  [ ! -f "$work/$1.png" ] || mv "$work/$1.png" "$work/$1-before.png"
  import -window root -crop "$2" +repage "$work/$1.png"
  [ -f "$work/$1-before.png" ] && [ "$(identify -format %k "$work/$1.png")" -gt 1 ] &&
    [ "$(compare -metric AE "$work/$1-before.png" "$work/$1.png" null: 2>&1 | cut -d' ' -f1)" = 0 ]
}

# write_silent_tracks FOLDER: the game's five tracks as empty MIDI files, so
# that a run plays no sound.
write_silent_tracks() {
  local track
  for track in blast trance0 trance1 trance2 trance3; do
    printf 'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60MTrk\x00\x00\x00\x04\x00\xff\x2f\x00' \
      > "$1/$track.mid"
  done
}

# start_window_manager: openbox on the virtual screen, as desktops have a
# window manager; waits until it has taken the screen.
start_window_manager() {
  command -v openbox > /dev/null || fail "no window manager: install openbox (tools/install-deps)"
  openbox --sm-disable > "$work/wm.log" 2>&1 &
  helper_pids+=($!)
  wait_until 100 wm_running || fail "the window manager did not start"
}
# (Read into a word rather than through grep -q, which under pipefail can fail
# a match when xprop is cut off.)
wm_running() { [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *'window id'* ]]; }

# framed WINDOW: whether the window manager has put WINDOW in its frame.
framed() { [[ "$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)" == *=* ]]; }

# wait_framed WINDOW: waits until the window manager has framed and placed
# WINDOW, so that its place on the screen is final; fails after 10 s.
wait_framed() {
  wait_until 100 framed "$1" || fail "the window manager did not frame window $1"
}

# start_game_at_2x: the game in the work folder, at window size 2x (as chosen
# in an earlier run, its settings kept in the work folder), on a virtual
# screen large enough for it and under a window manager; sets main to its
# main window's id.
start_game_at_2x() {
  export XDG_CONFIG_HOME="$work/config"
  mkdir -p "$XDG_CONFIG_HOME/corvennel"
  printf '[window]\nscale=2\n' > "$XDG_CONFIG_HOME/corvennel/corvennel.conf"
  start_virtual_screen "$work" 1920x1200x24 || fail "no virtual screen"
  start_window_manager
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$work/corvennel" > "$work/game.log" 2>&1 &
  game_pid=$!
  main=$(wait_window '^Corvennel$' 300)
  wait_framed "$main"
}
