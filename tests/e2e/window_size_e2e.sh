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
xdotool windowsize "$main" 1500 1100
sleep 1
import -window root "$work/2-resized.png"
# Where the window's inside begins on the screen (xdotool counts the window
# manager's frame in twice).
X=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $4}')
Y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $4}')
box=
for _ in 1 2 3; do
  xdotool mousemove $((X + 20)) $((Y + menu_height / 2)) click 1
  sleep 1
  xdotool key Down Return
  box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Change Level$' | head -n1) &&
    break
  xdotool key Escape
done
[ -n "$box" ] || fail "the Change Level box did not open"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key ctrl+a
xdotool type 1
xdotool key Return
sleep 1.5
import -window root "$work/3-level-1.png"
[ "$(size)" = "1280 $((960 + menu_height))" ] || fail "after the level start the window is $(size)"

# Prints where the window's inside begins on the screen.
corner() {
  xwininfo -id "$main" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    END {print x, y}'
}

# F11: the whole screen; F11 again: the chosen size, where it was.
before=$(corner)
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key F11
sleep 1.5
import -window root "$work/4-full-screen.png"
[ "$(size)" = "1920 1200" ] || fail "full screen is $(size), not the screen"
[ "$(corner)" = "0 0" ] || fail "full screen starts at $(corner), not the screen's corner"
xdotool key F11
sleep 1.5
import -window root "$work/5-back.png"
[ "$(size)" = "1280 $((960 + menu_height))" ] || fail "after full screen the window is $(size)"
[ "$(corner)" = "$before" ] || fail "after full screen the window is at $(corner), not $before"
fixed_size "$main" "the main window after full screen"

# Options > Window Size > item $1 (1 is 1x).
choose_size() {
  read -r X Y < <(corner)
  xdotool mousemove $((X + 105)) $((Y + menu_height / 2)) click 1
  sleep 1
  xdotool key Down Down Down Right
  sleep 0.5
  for _ in $(seq 2 "$1"); do xdotool key Down; done
  xdotool key Return
  sleep 1.5
}

# At 1x placed low and right, then 2x: the window grows back onto the screen.
choose_size 1
[ "$(size)" = "640 $((480 + menu_height))" ] || fail "at 1x the window is $(size)"
xdotool windowmove "$main" 1500 900
sleep 1
choose_size 2
import -window root "$work/6-grown-from-low.png"
[ "$(size)" = "1280 $((960 + menu_height))" ] || fail "back at 2x the window is $(size)"
read -r X Y < <(corner)
[ "$X" -ge 0 ] && [ $((X + 1280)) -le 1920 ] && [ "$Y" -gt 0 ] &&
  [ $((Y + 960 + menu_height)) -le 1200 ] || fail "grown to 2x the window lies at $X $Y, off the screen"

# The maze editor opens at the same 2x size, as fixed.
xdotool mousemove $((X + 56)) $((Y + menu_height / 2)) click 1
sleep 1
xdotool key Down Return
editor=$(timeout 10 xdotool search --sync --onlyvisible --name '^Maze Editor' | head -n1) ||
  fail "the maze editor did not open"
sleep 1
import -window root "$work/7-editor-2x.png"
eval "$(xdotool getwindowgeometry --shell "$editor")"
[ "$WIDTH" -eq 1280 ] && [ "$HEIGHT" -gt 960 ] && [ "$HEIGHT" -lt 1020 ] ||
  fail "the editor is $WIDTH x $HEIGHT, not 1280 wide and 960 high under its menu bar"
fixed_size "$editor" "the maze editor"
kill -0 "$game_pid" || fail "the game ended"
echo "PASS: 2x remembered, fixed, restored after a resize by the window manager, full screen" \
  "and back to its place, grown back onto the screen, the editor at 2x"
