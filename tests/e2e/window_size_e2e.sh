#!/usr/bin/env bash
# The window's size through a real window manager on a virtual screen: the
# game opens at the remembered 2x size, the window manager is asked to resize
# it, a level start brings it back exactly, and F11 goes to full screen and
# back.
# Usage: window_size_e2e.sh PATH_TO_GAME
# Screenshots go to $E2E_SHOT_DIR when it is set.
set -euo pipefail

game=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
shots=${E2E_SHOT_DIR:-$work}
xvfb_pid=
wm_pid=
game_pid=

finish() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "game output: $(cat "$work/game.log" 2>/dev/null)" >&2
  import -window root "$shots/failure.png" 2>/dev/null || true
  exit 1
}

command -v openbox > /dev/null || fail "no window manager: install openbox (tools/install-deps)"

# The game with one test level, silent tracks and its settings in this folder,
# where the window size 2x was chosen in an earlier run.
cp "$game" "$work/corvennel"
"$here/write_test_level.sh" "$work/maze1.lvgrd" 2109504
for track in blast trance0 trance1 trance2 trance3; do
  printf 'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60MTrk\x00\x00\x00\x04\x00\xff\x2f\x00' \
    > "$work/$track.mid"
done
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/corvennel"
printf '[window]\nscale=2\n' > "$XDG_CONFIG_HOME/corvennel/corvennel.conf"

# A virtual screen on a free display number, large enough for 2x.
: > "$work/display"
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

openbox --sm-disable > "$work/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$work/corvennel" > "$work/game.log" 2>&1 &
game_pid=$!

main=
for _ in $(seq 300); do
  main=$(xdotool search --onlyvisible --name '^Corvennel$' 2>/dev/null | head -n1) && [ -n "$main" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
  sleep 0.1
done
[ -n "$main" ] || fail "the main window did not show"
sleep 1

# Prints the window's inside width and height.
size() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  echo "$WIDTH $HEIGHT"
}
read -r width height < <(size)
menu_height=$((height - 960))
[ "$width" -eq 1280 ] || fail "the window is $width wide, not 1280 at 2x"
[ "$menu_height" -gt 0 ] && [ "$menu_height" -lt 60 ] || fail "the window is $height high at 2x"
import -window root "$shots/1-title-2x.png"

# Ask the window manager for another size, then start a level.
xdotool windowsize "$main" 1500 1100
sleep 1
import -window root "$shots/2-resized.png"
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
import -window root "$shots/3-level-1.png"
[ "$(size)" = "1280 $((960 + menu_height))" ] || fail "after the level start the window is $(size)"

# F11: the whole screen; F11 again: the chosen size.
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key F11
sleep 1.5
import -window root "$shots/4-full-screen.png"
[ "$(size)" = "1920 1200" ] || fail "full screen is $(size), not the screen"
corner=$(xwininfo -id "$main" | awk '/Absolute upper-left/ {printf "%s ", $4}')
[ "$corner" = "0 0 " ] || fail "full screen starts at $corner, not the screen's corner"
xdotool key F11
sleep 1.5
import -window root "$shots/5-back.png"
[ "$(size)" = "1280 $((960 + menu_height))" ] || fail "after full screen the window is $(size)"
kill -0 "$game_pid" || fail "the game ended"
echo "PASS: 2x remembered, restored after a resize by the window manager, full screen and back"
