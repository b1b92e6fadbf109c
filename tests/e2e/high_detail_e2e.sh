#!/usr/bin/env bash
# The high-detail view in a real window under a window manager: at 2x,
# Options > Detail > High shows the first view of the spiral level (level 8
# of the game, here level 1) at 1080 x 640, pixel for pixel as
# `corvennel-tool render --detail high --size 1080x640` draws that pose; Detail
# > Classic brings the classic view back, as `render` draws it stretched.
# Usage: high_detail_e2e.sh BIN_DIR (the game, the tool and the shipped files)
# CORVENNEL_E2E_KEEP names a folder that receives its screenshots.
set -euo pipefail

bin=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_session.sh"
begin_session /tmp/corvennel-high-e2e-XXXXXX

cp "$bin/corvennel" "$bin/textures.bmp" "$bin/textures-high.bmp" "$work/"
cp "$bin/maze8.lvgrd" "$work/maze1.lvgrd"
write_silent_tracks "$work"
start_game_at_2x
eval "$(xdotool getwindowgeometry --shell "$main")"
mb=$((HEIGHT - 960))
[ "$WIDTH" -eq 1280 ] && [ "$mb" -gt 0 ] || fail "the window is ${WIDTH}x$HEIGHT, not 2x"

# Options is the third menu: File opened, then two to the right. Its items:
# Music, Play another track.., Window Size, Full Screen, Controls...,
# Mouse Turning, Detail, Smooth Motion; opened from the keyboard, the first
# is already chosen. $1 is the Detail item: 1 Classic, 2 High.
choose_detail() {
  xdotool mousemove --window "$main" 20 $((mb / 2)) click 1
  # Keys reach the menus only a moment after a click on the menu bar, and
  # Right (to the next menu) shows nothing to wait for: these pauses pace them.
  sleep 0.5
  xdotool key Right Right
  sleep 0.5
  for _ in $(seq 6); do xdotool key Down; done
  xdotool key Right
  wait_menus 2 || fail "the Detail menu did not open"
  [ "$1" -eq 2 ] && xdotool key Down
  xdotool key Return
  wait_menus 0 || fail "the Detail menu did not close"
}

# The 3D view at 2x, from the window's own pixels, as picture file $1.
grab_view() {
  import -window "$main" -crop 1080x640+100+$((mb + 64)) +repage "$work/$1"
}

# How many pixels of pictures $1 and $2 differ.
differing() {
  compare -metric AE "$work/$1" "$work/$2" null: 2>&1 | cut -d' ' -f1 || true
}

# shows_as SHOWN RENDERED: keeps the view as SHOWN and says whether it is
# RENDERED pixel for pixel.
shows_as() {
  grab_view "$1"
  [ "$(differing "$1" "$2")" = 0 ]
}

choose_detail 2
# The choice is written once the menu's item has been handled.
kept=no
for _ in $(seq 50); do
  grep -q '^detail=high' "$XDG_CONFIG_HOME/corvennel/corvennel.conf" 2>/dev/null && { kept=yes; break; }
  sleep 0.1
done
[ "$kept" = yes ] || fail "Options > Detail > High was not kept"
# The player stands at the entrance's top-left corner at the starting heading.
ex=$(tail -n 5 "$work/maze1.lvgrd" | sed -n 1p | tr -d '\r')
ey=$(tail -n 5 "$work/maze1.lvgrd" | sed -n 2p | tr -d '\r')
pose="--x $((ex * 32)) --y $((ey * 32)) --heading 25"
# shellcheck disable=SC2086 # the pose is words on purpose
"$bin/corvennel-tool" render "$work/maze1.lvgrd" $pose --detail high --size 1080x640 \
  --high-textures "$work/textures-high.bmp" -o "$work/rendered-high.png"
xdotool key Return # the title screen's Enter starts level 1
wait_until 100 shows_as shown-high.png rendered-high.png || true
[ "$(differing shown-high.png rendered-high.png)" = 0 ] ||
  fail "the high view differs from corvennel-tool render --detail high"

choose_detail 1
# shellcheck disable=SC2086
"$bin/corvennel-tool" render "$work/maze1.lvgrd" $pose --textures "$work/textures.bmp" \
  -o "$work/rendered-classic.png"
convert "$work/rendered-classic.png" -filter point -resize 200% "$work/rendered-classic-2x.png"
wait_until 100 shows_as shown-classic.png rendered-classic-2x.png || true
[ "$(differing shown-classic.png rendered-classic-2x.png)" = 0 ] ||
  fail "the classic view differs from corvennel-tool render, stretched"
echo "high and classic views as rendered"
