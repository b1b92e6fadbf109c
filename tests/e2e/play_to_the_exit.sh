#!/usr/bin/env bash
# Plays the real game on its own virtual screen: imports level 3 through the
# File menu by typing its number, walks to the exit with Up held, is
# congratulated, and goes on to level 4.
# Usage: play_to_the_exit.sh PATH_TO_GAME
# CORVENNEL_E2E_KEEP names a folder that receives its screenshots.
set -euo pipefail

game=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_session.sh"
begin_session /tmp/corvennel-play-e2e-XXXXXX

# The game finds everything beside itself: a copy of it with two test levels
# and silent tracks (a MIDI file with one empty track).
cp "$game" "$work/corvennel"
if [ -f "$(dirname "$game")/textures.bmp" ]; then
  cp "$(dirname "$game")/textures.bmp" "$work/"
fi
# The game keeps its settings in this folder, not the player's.
export XDG_CONFIG_HOME="$work/config"
"$here/write_test_level.sh" "$work/maze3.lvgrd" 2109504   # 0x00203040
"$here/write_test_level.sh" "$work/maze4.lvgrd" 32832     # 0x00008040
write_silent_tracks "$work"

start_virtual_screen "$work" 1024x768x24 || fail "no virtual screen"

# Without a sound device the game plays in silence.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$work/corvennel" > "$work/game.log" 2>&1 &
game_pid=$!

wait_for_corvennel_windows 1 300 || fail "the main window did not show"
main=$(xdotool search --onlyvisible --name '^Corvennel$' | head -n1)
eval "$(xdotool getwindowgeometry --shell "$main")"
menu_height=$((HEIGHT - 480))
import -window root "$work/1-title.png"
# overview_pixel COLOUR: whether the overview's pixel, kept in pixel, shows COLOUR.
overview_pixel() {
  pixel=$(import -window root -crop "1x1+$((X + 74))+$((Y + menu_height + 386))" -depth 8 txt:- |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -n1)
  [ "$pixel" = "$1" ]
}

# File > "Import Level...": open the menu with the mouse, pick the item with
# the keyboard. A slow machine may miss the first try; Escape closes a menu
# left open before the next one.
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
xdotool type 3
import -window root "$work/2-change-level.png"
xdotool key Return
wait_window_gone '^Change Level$'
# Level 3 has started once the overview shows its colour.
wait_until 100 overview_pixel "#403020" || fail "the overview shows $pixel, not level 3's colour #403020"
import -window root "$work/3-level-3.png"

# Walk straight ahead to the exit with Up held.
xdotool mousemove $((X + 320)) $((Y + menu_height + 200))
xdotool keydown Up
wait_for_corvennel_windows 2 150 || { xdotool keyup Up; fail "no congratulations"; }
xdotool keyup Up
import -window root "$work/4-congratulations.png"

# OK, and play goes on in level 4: the overview shows level 4's colour.
xdotool key Return
wait_for_corvennel_windows 1 50 || fail "the congratulations box did not close"
wait_until 50 overview_pixel "#408000" || fail "the overview shows $pixel, not level 4's colour #408000"
import -window root "$work/5-level-4.png"
kill -0 "$game_pid" || fail "the game ended"
echo "PASS: level 3 imported, walked to its exit, congratulated, playing level 4"
