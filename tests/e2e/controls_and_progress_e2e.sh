#!/usr/bin/env bash
# The keys players expect and the progress kept between runs, on a virtual
# screen under a window manager: Enter on the title screen starts level 1, Q
# steps sideways, P pauses (W then moves nothing), the level list restarts the
# level, W walks to the exit like Up, and after the program is started again
# the level list shows level 1 finished. While the congratulations are open,
# the caption shows the level's time.
# Usage: controls_and_progress_e2e.sh PATH_TO_GAME [SCALE]
# SCALE is the window size, 1 (the default) to 3.
# CORVENNEL_E2E_KEEP names a folder that receives its screenshots.
set -euo pipefail

game=$1
scale=${2:-1}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_session.sh"
begin_session /tmp/corvennel-controls-e2e-XXXXXX

cp "$game" "$work/corvennel"
if [ -f "$(dirname "$game")/textures.bmp" ]; then
  cp "$(dirname "$game")/textures.bmp" "$work/"
fi
export XDG_CONFIG_HOME="$work/config"
[ "$scale" -eq 1 ] || remember_window_size "$scale"
"$here/write_test_level.sh" "$work/maze1.lvgrd" 2109504
"$here/write_test_level.sh" "$work/maze2.lvgrd" 32832
write_silent_tracks "$work"

start_virtual_screen "$work" "$(screen_size "$scale")" || fail "no virtual screen"
start_window_manager

start_game() {
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$work/corvennel" >> "$work/game.log" 2>&1 &
  game_pid=$!
  main=$(wait_window '^Corvennel$' 300)
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  wait_framed "$main"
  wait_focus "$main"
  eval "$(xdotool getwindowgeometry --shell "$main")"
  menu_height=$((HEIGHT - 480 * scale))
  # Where the window's inside begins on the screen (xdotool counts the window
  # manager's frame in twice).
  X=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $4}')
  Y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $4}')
}

# area WIDTH HEIGHT LEFT TOP: where that part of the client area shows on the
# screen, as WxH+X+Y.
area() {
  echo "$(($1 * scale))x$(($2 * scale))+$((X + $3 * scale))+$((Y + menu_height + $4 * scale))"
}

# view NAME: keeps the 3D view as NAME.png.
view() {
  import -window root -crop "$(area 540 320 50 32)" +repage "$work/$1.png"
}

# differing A B: how many pixels of A.png and B.png differ.
differing() {
  compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1 || true
}

# level_list NAME: opens File > Levels... with Ctrl+L and keeps it, once fully
# drawn, as NAME.png.
level_list() {
  local geometry
  xdotool key ctrl+l
  list=$(wait_window '^Levels$')
  wait_focus "$list"
  geometry=$(xwininfo -id "$list" | awk '/Absolute upper-left X/ {x = $4}
    /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
    END {print w "x" h "+" x "+" y}')
  wait_area_steady "$1-drawn" "$geometry"
  import -window "$list" "$work/$1.png"
}

# same_view NAME: keeps the 3D view as NAME-now.png and says whether it is as NAME.png.
same_view() {
  view "$1-now"
  [ "$(differing "$1" "$1-now")" = 0 ]
}

start_game
import -window root "$work/1-title.png"
level_list 2-levels-first-run
xdotool key Escape
wait_window_gone '^Levels$'
wait_focus "$main"
wait_area_steady 2-title-view "$(area 540 320 50 32)"

# Enter on the title screen: level 1, the first time.
xdotool key Return
wait_area_change 2-title-view 3-level-starting "$(area 540 320 50 32)" || fail "Enter did not start level 1"
wait_area_steady 3-level-1 "$(area 540 320 50 32)"
xdotool keydown q
sleep 0.3
xdotool keyup q
wait_area_change 3-level-1 4-stepped-left "$(area 540 320 50 32)" || fail "Q did not move the view"

xdotool key p
# Paused, the view stands still.
wait_area_steady 5-paused-view "$(area 540 320 50 32)"
import -window root "$work/5-paused.png"
xdotool keydown w
sleep 0.5
xdotool keyup w
# W would move the view while held or just after; nothing is there to wait for.
sleep 0.3
view 6-w-while-paused
[ "$(differing 5-paused-view 6-w-while-paused)" = 0 ] || fail "W moved the player while paused"

# The level list plays level 1 again from its entrance (play stopped, so it restarts).
level_list 7-levels-while-paused
xdotool key Return
wait_window_gone '^Levels$'
wait_until 50 same_view 3-level-1 || true
cp "$work/3-level-1-now.png" "$work/8-level-1-again.png"
[ "$(differing 3-level-1 8-level-1-again)" = 0 ] || fail "level 1 did not start again on its entrance"

# W walks to the exit as Up does, and the caption then shows the time.
caption=$(area 519 13 64 360)
import -window root -crop "$caption" +repage "$work/9-caption-playing.png"
xdotool keydown w
wait_for_corvennel_windows 2 150 || { xdotool keyup w; fail "W did not reach the exit"; }
xdotool keyup w
wait_area_change 9-caption-playing 9-caption-won "$caption" ||
  fail "the caption did not change behind the congratulations"
import -window root "$work/9-congratulations.png"
xdotool key Return
wait_for_corvennel_windows 1 50 || fail "the congratulations box did not close"

# A new run: the title says what Enter continues, and the list shows level 1 finished.
# Level 2 starts once the box has gone; the settings then say so.
last_level_kept() { grep -q '^last-level=2' "$work/config/corvennel/corvennel.conf"; }
wait_until 50 last_level_kept || true
grep -q '^last-level=2' "$work/config/corvennel/corvennel.conf" ||
  fail "the level last played was not kept: $(cat "$work/config/corvennel/corvennel.conf")"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
start_game
import -window root "$work/10-title-second-run.png"
level_list 11-levels-second-run
[ "$(differing 2-levels-first-run 11-levels-second-run)" != 0 ] ||
  fail "the level list shows nothing new after level 1 was finished"
xdotool key Escape
kill -0 "$game_pid" || fail "the game ended"
echo "PASS: Enter starts level 1, Q steps, P pauses, W walks to the exit, the list shows it finished"
