#!/usr/bin/env bash
# The map in a real window under a window manager: Tab shows it over the 3D
# view while the player walks on (play goes on under it), and once the walk
# has ended against a wall the map on the screen is, pixel for pixel, what
# `corvennel-tool map` draws for the same walk; Tab hides it, and shows the
# same map again. The level is a walled room whose exit lies in its east wall:
# walking straight ahead from the entrance ends pressed to the wall below the
# exit, wherever the key is let go after that, so the walk is the tool's too.
# Usage: map_e2e.sh BIN_DIR [SCALE] (the game, the tool and the shipped files)
# SCALE is the window size, 1 (the default) to 3.
# CORVENNEL_E2E_KEEP names a folder that receives its screenshots.
set -euo pipefail

bin=$1
scale=${2:-1}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_session.sh"
begin_session /tmp/corvennel-map-e2e-XXXXXX

cp "$bin/corvennel" "$bin/textures.bmp" "$work/"
# A room from cell (0, 0) to (15, 9), the entrance at (2, 2), the exit at (15, 3).
awk 'BEGIN {
  ORS = "\r\n"
  for (x = 0; x <= 200; x++) {
    for (y = 0; y <= 200; y++) {
      edge = x <= 15 && y <= 9 && (x == 0 || x == 15 || y == 0 || y == 9)
      if (edge && !(x == 15 && y == 3)) print 50; else print -1
    }
  }
  print 2; print 2; print 15; print 3; print 4210752
}' > "$work/maze1.lvgrd"
write_silent_tracks "$work"
export XDG_CONFIG_HOME="$work/config"
[ "$scale" -eq 1 ] || remember_window_size "$scale"
start_virtual_screen "$work" "$(screen_size "$scale")" || fail "no virtual screen"
start_window_manager
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$work/corvennel" > "$work/game.log" 2>&1 &
game_pid=$!
main=$(wait_window '^Corvennel$' 300)
xdotool windowactivate --sync "$main" 2>/dev/null || true
wait_framed "$main"
wait_focus "$main"
eval "$(xdotool getwindowgeometry --shell "$main")"
menu_height=$((HEIGHT - 480 * scale))
[ "$WIDTH" -eq $((640 * scale)) ] && [ "$menu_height" -gt 0 ] ||
  fail "the window is ${WIDTH}x$HEIGHT, not ${scale}x"

# The 3D view, from the window's own pixels, as picture file $1.
grab_view() {
  import -window "$main" -crop "$((540 * scale))x$((320 * scale))+$((50 * scale))+$((menu_height + 32 * scale))" \
    +repage "$work/$1"
}
differing() {
  compare -metric AE "$work/$1" "$work/$2" null: 2>&1 | cut -d' ' -f1 || true
}
shows_as() {
  grab_view "$1"
  [ "$(differing "$1" "$2")" = 0 ]
}
differs_from() {
  grab_view "$1"
  [ "$(differing "$1" "$2")" != 0 ]
}

# Ninety passes walk far past where the wall stops the player.
"$bin/corvennel-tool" map "$work/maze1.lvgrd" --keys "U*90" --scale "$scale" -o "$work/drawn-map.png"
"$bin/corvennel-tool" map "$work/maze1.lvgrd" --keys "-" --scale "$scale" -o "$work/drawn-start.png"

xdotool key Return # the title screen's Enter starts level 1
xdotool key Tab
wait_until 100 shows_as shown-start.png drawn-start.png ||
  fail "Tab did not show the map of the entrance as corvennel-tool map draws it"
xdotool keydown Up
wait_until 200 shows_as shown-map.png drawn-map.png || {
  xdotool keyup Up
  fail "the map after the walk differs from corvennel-tool map"
}
xdotool keyup Up
xdotool key Tab
wait_until 100 differs_from shown-view.png drawn-map.png || fail "Tab did not hide the map"
xdotool key Tab
wait_until 100 shows_as shown-again.png drawn-map.png || fail "the map was not kept"
import -window "$main" "$work/window-with-map.png" # the whole window, to look at
echo "the map shows what corvennel-tool map draws"
