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

# wait_window PATTERN [TENTHS]: waits up to TENTHS tenths of a second (15 s
# unless given) for a visible window whose name matches PATTERN and prints its
# id; fails at once if the game has ended.
wait_window() {
  local id="" _
  for _ in $(seq "${2:-150}"); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ -z "$game_pid" ] || kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
    sleep 0.1
  done
  fail "no window named '$1'"
}

# wait_for_corvennel_windows COUNT TENTHS: waits up to TENTHS tenths of a
# second until exactly COUNT windows named "Corvennel" are visible (the main
# window, and a box such as the congratulations); fails at once if the game
# has ended, returns 1 when the time runs out.
wait_for_corvennel_windows() {
  local count _
  for _ in $(seq "$2"); do
    count=$(xdotool search --onlyvisible --name '^Corvennel$' 2>/dev/null | wc -l)
    [ "$count" -eq "$1" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
    sleep 0.1
  done
  return 1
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
wait_area_change() {
  local differing _
  for _ in $(seq "${4:-50}"); do
    import -window root -crop "$3" +repage "$work/$2.png"
    differing=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1 || true)
    [ "${differing:-0}" != 0 ] && return 0
    sleep 0.1
  done
  return 1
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
  local _
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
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
  sleep 1
}
