#!/usr/bin/env bash
# The window's size through a real window manager on a virtual screen: the
# game opens at the remembered 2x size, fixed, with no maximise; the window
# manager is asked to resize it, a level start brings it back exactly; F11
# goes to full screen and back to where the window was; a window grown from
# low on the screen comes back onto it; the maze editor opens at 2x too.
# Usage: window_size_e2e.sh PATH_TO_GAME
# CORVENNEL_E2E_KEEP names a folder that receives its screenshots.
set -euo pipefail

game=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_session.sh"
begin_session /tmp/corvennel-window-e2e-XXXXXX

# The game with one test level, silent tracks and its settings in this folder,
# where the window size 2x was chosen in an earlier run.
cp "$game" "$work/corvennel"
"$here/write_test_level.sh" "$work/maze1.lvgrd" 2109504
write_silent_tracks "$work"
start_game_at_2x

# Prints the window's inside width and height.
size() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  echo "$WIDTH $HEIGHT"
}
read -r width height < <(size)
menu_height=$((height - 960))
[ "$width" -eq 1280 ] || fail "the window is $width wide, not 1280 at 2x"
[ "$menu_height" -gt 0 ] && [ "$menu_height" -lt 60 ] || fail "the window is $height high at 2x"
import -window root "$work/1-title-2x.png"

# Fails unless window $1, called $2, has a fixed size and the window manager
# offers neither to resize nor to maximise it.
fixed_size() {
  local hints actions
  hints=$(xprop -id "$1" WM_NORMAL_HINTS)
  [ "$(echo "$hints" | sed -n 's/.*minimum size: //p')" = \
    "$(echo "$hints" | sed -n 's/.*maximum size: //p')" ] || fail "$2 can be resized: $hints"
  actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
  echo "$actions" | grep -q MOVE || fail "no allowed actions for $2: $actions"
  if echo "$actions" | grep -Eq 'MAXIMIZE|RESIZE'; then
    fail "the window manager offers to resize or maximise $2: $actions"
  fi
}
fixed_size "$main" "the main window"

# Ask the window manager for another size, then start a level.
before_resize=$(size)
xdotool windowsize "$main" 1500 1100
# The window manager may refuse a fixed window's new size; a second is enough for it to say either.
resized() { [ "$(size)" != "$before_resize" ]; }
wait_until 10 resized || true
import -window root "$work/2-resized.png"
# Where the window's inside begins on the screen (xdotool counts the window
# manager's frame in twice).
X=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $4}')
Y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $4}')
box=
for _ in 1 2 3; do
  open_menu $((X + 20)) $((Y + menu_height / 2))
  xdotool key Down Return
  box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Change Level$' | head -n1) &&
    break
  xdotool key Escape
done
[ -n "$box" ] || fail "the Change Level box did not open"
xdotool windowfocus --sync "$box" 2>/dev/null || true
wait_focus "$box"
xdotool key ctrl+a
xdotool type 1
xdotool key Return
wait_window_gone '^Change Level$'
# has_size WIDTH HEIGHT: whether the window's inside is that large.
has_size() { [ "$(size)" = "$1 $2" ]; }
wait_until 50 has_size 1280 $((960 + menu_height)) || fail "after the level start the window is $(size)"
import -window root "$work/3-level-1.png"

# Prints where the window's inside begins on the screen.
corner() {
  xwininfo -id "$main" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    END {print x, y}'
}

# F11: the whole screen; F11 again: the chosen size, where it was.
before=$(corner)
xdotool windowfocus --sync "$main" 2>/dev/null || true
# placed WIDTH HEIGHT CORNER: whether the window's inside has that size and
# begins at CORNER on the screen.
placed() { [ "$(size)" = "$1 $2" ] && [ "$(corner)" = "$3" ]; }
xdotool key F11
wait_until 50 placed 1920 1200 "0 0" || true
import -window root "$work/4-full-screen.png"
[ "$(size)" = "1920 1200" ] || fail "full screen is $(size), not the screen"
[ "$(corner)" = "0 0" ] || fail "full screen starts at $(corner), not the screen's corner"
xdotool key F11
wait_until 50 placed 1280 $((960 + menu_height)) "$before" || true
import -window root "$work/5-back.png"
[ "$(size)" = "1280 $((960 + menu_height))" ] || fail "after full screen the window is $(size)"
[ "$(corner)" = "$before" ] || fail "after full screen the window is at $(corner), not $before"
fixed_size "$main" "the main window after full screen"

# Options > Window Size > item $1 (1 is 1x).
choose_size() {
  read -r X Y < <(corner)
  open_menu $((X + 105)) $((Y + menu_height / 2))
  xdotool key Down Down Down Right
  wait_menus 2 || fail "the Window Size menu did not open"
  for _ in $(seq 2 "$1"); do xdotool key Down; done
  xdotool key Return
  wait_menus 0 || fail "the Window Size menu did not close"
  wait_until 50 has_size $((640 * $1)) $((480 * $1 + menu_height)) || true
}

# At 1x placed low and right, then 2x: the window grows back onto the screen.
choose_size 1
[ "$(size)" = "640 $((480 + menu_height))" ] || fail "at 1x the window is $(size)"
before=$(corner)
xdotool windowmove "$main" 1500 900
# The window manager may move the window again to keep it on the screen:
# wait until it stands still for three looks running.
last_corner=$before still=0
moved_and_still() {
  local now
  now=$(corner)
  if [ "$now" != "$before" ] && [ "$now" = "$last_corner" ]; then still=$((still + 1)); else still=0; fi
  last_corner=$now
  [ "$still" -ge 3 ]
}
wait_until 50 moved_and_still || fail "the window did not move from $before"
choose_size 2
import -window root "$work/6-grown-from-low.png"
[ "$(size)" = "1280 $((960 + menu_height))" ] || fail "back at 2x the window is $(size)"
read -r X Y < <(corner)
[ "$X" -ge 0 ] && [ $((X + 1280)) -le 1920 ] && [ "$Y" -gt 0 ] &&
  [ $((Y + 960 + menu_height)) -le 1200 ] || fail "grown to 2x the window lies at $X $Y, off the screen"

# The maze editor opens at the same 2x size, as fixed.
open_menu $((X + 56)) $((Y + menu_height / 2))
xdotool key Down Return
editor=$(timeout 10 xdotool search --sync --onlyvisible --name '^Maze Editor' | head -n1) ||
  fail "the maze editor did not open"
wait_framed "$editor"
editor_2x() {
  eval "$(xdotool getwindowgeometry --shell "$editor")"
  [ "$WIDTH" -eq 1280 ] && [ "$HEIGHT" -gt 960 ] && [ "$HEIGHT" -lt 1020 ]
}
wait_until 50 editor_2x || true
import -window root "$work/7-editor-2x.png"
editor_2x ||
  fail "the editor is $WIDTH x $HEIGHT, not 1280 wide and 960 high under its menu bar"
fixed_size "$editor" "the maze editor"
kill -0 "$game_pid" || fail "the game ended"
echo "PASS: 2x remembered, fixed, restored after a resize by the window manager, full screen" \
  "and back to its place, grown back onto the screen, the editor at 2x"
