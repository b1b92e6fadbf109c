#!/usr/bin/env bash
# The maze editor end to end, in a real window on a virtual screen: open the
# editor from the game, clear the maze, paint a ring of wall cells, place the
# entrance and the exit, save it as a new level; paint two more strokes, undo
# one, save and find only the first in the file, redo and save again; draw a
# rectangle, fill the ring's inside, copy the rectangle and paste it, save
# with Ctrl+S and check every cell; return to the game, import the new level
# and see its walls drawn in the 3D view. Each change shows on the screen.
# Usage: edit_maze_e2e.sh BIN_DIR [SCALE]
# BIN_DIR holds the game and its files; SCALE is the window size, 1 (the
# default) to 3.
set -euo pipefail

bin_dir=$(cd "$1" && pwd)
scale=${2:-1}
# CORVENNEL_E2E_KEEP names a folder that receives the screenshots and the game's output.
. "$(dirname "$0")/e2e_session.sh"
begin_session /tmp/corvennel-edit-e2e-XXXXXX

# The game finds its files beside itself and saves levels there: give it its own folder.
prog="$work/prog"
mkdir -p "$prog"
cp "$bin_dir/corvennel" "$bin_dir/textures.bmp" "$prog/"
cp "$bin_dir"/*.mid "$bin_dir"/*.lvgrd "$prog/" 2>/dev/null || true
level=77
# The game keeps its settings in this folder, not the player's.
export XDG_CONFIG_HOME="$work/config"
[ "$scale" -eq 1 ] || remember_window_size "$scale"
rm -f "$prog"/[Mm]aze$level.lvgrd

# A virtual screen of its own.
start_virtual_screen "$work" "$(screen_size "$scale")" || fail "no virtual screen"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
"$prog/corvennel" >"$work/game.log" 2>&1 &
game_pid=$!

# Screen place of a window's top-left corner: sets wx, wy and the menu bar height mb.
locate() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  wx=$X
  wy=$Y
  mb=$((HEIGHT - 480 * scale))
}

# point X Y: where pixel (X, Y) of the client area shows on the screen.
point() { echo "$((wx + $1 * scale)) $((wy + mb + $2 * scale))"; }
# area WIDTH HEIGHT LEFT TOP: where that part of the client area shows, as WxH+X+Y.
area() {
  read -r x y <<<"$(point "$3" "$4")"
  echo "$(($1 * scale))x$(($2 * scale))+$x+$y"
}

# Opens menu number $1 of the menu bar (0 "File", 1 "Edit") and picks item $2
# (1 the first; separators, and items disabled or hidden, are skipped).
menu() {
  local x
  case $1 in
  0) x=$((wx + 20)) ;;
  1) x=$((wx + 56)) ;;
  esac
  open_menu "$x" $((wy + mb / 2))
  for _ in $(seq "$2"); do xdotool key Down; done
  xdotool key Return
  wait_menus 0 100 || fail "menu $1 did not close"
}

# Answers the input box titled $1 with $2.
answer_box() {
  local box
  box=$(wait_window "^$1\$")
  # The box takes the keyboard as it opens; its preset text is replaced.
  wait_focus "$box"
  xdotool key ctrl+a
  xdotool type "$2"
  xdotool key Return
  wait_window_gone "^$1\$"
}

# The 540 x 320 3D view of the main window, as a picture file $1.
grab_view() {
  import -window root -crop "$(area 540 320 50 32)" +repage "$1"
}

main=$(wait_window '^Corvennel$')
locate "$main"
wait_area_steady title "$(area 540 320 50 32)"

menu 1 1 # Edit > "Maze Editor"
editor=$(wait_window 'Maze Editor \[Level1\]')
locate "$editor"
xdotool search --onlyvisible --name '^Corvennel$' >/dev/null 2>&1 && fail "the main window stays visible"
# The editor opens on level 1, scrolled to its entrance: File > "New" starts a
# new maze, a walled room at the top-left corner, which Edit > "Clear" empties.
menu 0 1 # File > "New"
wait_window 'Maze Editor \[New Maze\]$' >/dev/null
menu 1 1 # Edit > "Clear" (Undo and Redo above it are disabled, so skipped): nothing left to clear
wait_window 'Maze Editor \[New Maze\]\*$' >/dev/null

# The map's top-left cells, (0, 0) to (5, 5), as the screen shows them.
cells=$(area 150 150 1 71)
wait_area_steady map-empty "$cells"
# The second tile of the strip (code 25, a wall in the game).
read -r x y <<<"$(point $((5 + 30)) $((16 + 12)))"
xdotool mousemove "$x" "$y" click 1
# Centre of cell ($1, $2) of the map view on the screen.
cell() { point $((1 + 25 * $1 + 12)) $((71 + 25 * $2 + 12)); }
# A ring of wall cells from (1, 1) to (5, 5), painted in one drag through every cell.
read -r x y <<<"$(cell 1 1)"
xdotool mousemove "$x" "$y" mousedown 1
for c in 2 3 4 5; do read -r x y <<<"$(cell "$c" 1)"; xdotool mousemove "$x" "$y"; sleep 0.05; done
for c in 2 3 4 5; do read -r x y <<<"$(cell 5 "$c")"; xdotool mousemove "$x" "$y"; sleep 0.05; done
for c in 4 3 2 1; do read -r x y <<<"$(cell "$c" 5)"; xdotool mousemove "$x" "$y"; sleep 0.05; done
for c in 4 3 2; do read -r x y <<<"$(cell 1 "$c")"; xdotool mousemove "$x" "$y"; sleep 0.05; done
xdotool mouseup 1
wait_area_change map-empty map-ring "$cells" || fail "the painted ring does not show"
# Inside the ring: the entrance with Shift and the left button, the exit with Shift and the right.
read -r x y <<<"$(cell 2 2)"
xdotool mousemove "$x" "$y" keydown shift click 1 keyup shift
read -r x y <<<"$(cell 4 4)"
xdotool mousemove "$x" "$y" keydown shift click 3 keyup shift

menu 0 4 # File > "Save..." (after "New", "Load" and "Save")
answer_box "Save Maze" "$level"
wait_window "Maze Editor \\[Level$level\\]" >/dev/null
saved="$prog/Maze$level.lvgrd"
[ -f "$saved" ] || fail "no level file $saved"

# Line of cell (x, y) in a level file: x 201 + y + 1.
value_at() { sed -n "$1p" "$saved" | tr -d '\r'; }
line_of() { echo $(($1 * 201 + $2 + 1)); }
[ "$(wc -l <"$saved")" -eq 40406 ] || fail "the saved level is not 40 406 lines"
for c in 1 2 3 4 5; do
  for p in "1 $c" "5 $c" "$c 1" "$c 5"; do
    [ "$(value_at "$(line_of $p)")" = 25 ] || fail "ring cell ($p) not painted"
  done
done
[ "$(value_at "$(line_of 3 3)")" = -1 ] || fail "the middle of the ring is not empty"
[ "$(value_at "$(line_of 9 9)")" = -1 ] || fail "the maze was not cleared"
[ "$(value_at 40402) $(value_at 40403) $(value_at 40404) $(value_at 40405)" = "2 2 4 4" ] ||
  fail "entrance and exit not saved at (2, 2) and (4, 4)"

# Two more strokes, the first along row 7, the second along row 9. A busy
# machine may merge mouse movements and leave cells of a fast stroke out, so
# the files are compared with the one saved while both strokes stood.
stroke_row() {
  read -r x y <<<"$(cell 1 "$1")"
  xdotool mousemove "$x" "$y" mousedown 1
  for c in 2 3; do read -r x y <<<"$(cell "$c" "$1")"; xdotool mousemove "$x" "$y"; sleep 0.1; done
  xdotool mouseup 1
}
# A click on the help frame, where it changes nothing, gives the keyboard back
# to the editor after a box (a desktop's window manager would do that).
focus_editor() {
  read -r x y <<<"$(point 300 30)"
  xdotool mousemove "$x" "$y" click 1
  wait_focus "$editor"
}
save_as_level() {
  menu 0 4 # File > "Save...", which offers the maze's own number
  answer_box "Save Maze" "$level"
  wait_window "Maze Editor \\[Level$level\\]\$" >/dev/null
}
stroke_row 7
stroke_row 9
wait_window "Maze Editor \\[Level$level\\]\\*\$" >/dev/null
save_as_level
cp "$saved" "$work/both.lvgrd"
[ "$(value_at "$(line_of 1 7)") $(value_at "$(line_of 1 9)")" = "25 25" ] || fail "the strokes were not painted"
focus_editor
xdotool key ctrl+z
wait_window "Maze Editor \\[Level$level\\]\\*\$" >/dev/null
save_as_level
# Lines that differ from the file with both strokes: only cells of row 9, now empty.
differing=$(paste -d' ' "$work/both.lvgrd" "$saved" | tr -d '\r' | awk '$1 != $2 { print NR ":" $2 }')
row9=" $(line_of 1 9):-1 $(line_of 2 9):-1 $(line_of 3 9):-1 "
[ -n "$differing" ] || fail "the undone stroke is still in the file"
for d in $differing; do
  case "$row9" in *" $d "*) ;; *) fail "line $d changed although only the second stroke was undone" ;; esac
done
focus_editor
xdotool key ctrl+y
wait_window "Maze Editor \\[Level$level\\]\\*\$" >/dev/null
save_as_level
cmp -s "$work/both.lvgrd" "$saved" || fail "the redone stroke did not come back as it was"

# The power tools. R: a rectangle of wall from (8, 1) to (10, 3), dragged
# from its bottom-right corner.
drag() {
  read -r x y <<<"$(cell "$1" "$2")"
  xdotool mousemove "$x" "$y" mousedown 1
  sleep 0.1
  read -r x y <<<"$(cell "$3" "$4")"
  xdotool mousemove "$x" "$y"
  sleep 0.1
  xdotool mouseup 1
}
focus_editor
xdotool key r
drag 10 3 8 1
# F with the first tile (code 0, open floor): the ring's inside, (2, 2) to (4, 4).
read -r x y <<<"$(point $((5 + 5)) $((16 + 12)))"
xdotool mousemove "$x" "$y" click 1
xdotool key f
import -window root -crop "$cells" +repage "$work/map-before-fill.png"
read -r x y <<<"$(cell 3 3)"
xdotool mousemove "$x" "$y" click 1
wait_area_change map-before-fill map-filled "$cells" || fail "the fill does not show"
# S: select the rectangle, copy it, and paste it with its top-left on (12, 1).
xdotool key s
drag 8 1 10 3
xdotool key ctrl+c
read -r x y <<<"$(cell 12 1)"
xdotool mousemove "$x" "$y"
sleep 0.1
xdotool key ctrl+v
cp "$saved" "$work/before-tools.lvgrd"
xdotool key ctrl+s # File > "Save": the maze's own number, without a box
wait_window "Maze Editor \\[Level$level\\]\$" >/dev/null
file_changed() { ! cmp -s "$work/before-tools.lvgrd" "$saved"; }
wait_until 50 file_changed || fail "Ctrl+S did not write $saved"
for c in 8 9 10 12 13 14; do
  for r in 1 2 3; do
    [ "$(value_at "$(line_of "$c" "$r")")" = 25 ] || fail "cell ($c, $r) is not wall after the rectangle and the paste"
  done
done
for c in 2 3 4; do
  for r in 2 3 4; do
    [ "$(value_at "$(line_of "$c" "$r")")" = 0 ] || fail "cell ($c, $r) was not filled with floor"
  done
done
# Every other cell is as it was before the tools.
differing=$(paste -d' ' "$work/before-tools.lvgrd" "$saved" | tr -d '\r' | awk '$1 != $2 { print NR }' | wc -l)
[ "$differing" -eq $((18 + 9)) ] || fail "$differing cells changed, not the 27 the tools drew"

menu 0 5 # File > "Return to Game" (after "New", "Load", "Save", "Save...")
main=$(wait_window '^Corvennel$')
xdotool search --onlyvisible --name 'Maze Editor' >/dev/null 2>&1 && fail "the editor stays open"
locate "$main"

menu 0 1 # File > "Import Level..."
answer_box "Change Level" "$level"
# The view now shows the level instead of the title picture: most pixels differ
# (the level may take a moment to come up on a busy machine).
pixels=$((540 * 320))
changed=0
colours=0
# The textured walls give the view many colours; the empty view before the
# first pass is drawn has one.
level_shows() {
  grab_view "$work/level.png"
  changed=$(compare -metric AE -fuzz 10% "$work/title.png" "$work/level.png" null: 2>&1 || true)
  changed=${changed%% *}
  changed=${changed%%.*}
  colours=$(identify -format %k "$work/level.png")
  [ "${changed:-0}" -gt $((pixels / 2)) ] 2>/dev/null && [ "$colours" -gt 40 ]
}
if ! wait_until 100 level_shows; then
  [ "${changed:-0}" -gt $((pixels / 2)) ] 2>/dev/null ||
    fail "the 3D view still looks like the title ($changed pixels changed)"
  fail "the 3D view shows only $colours colours: no textured walls"
fi

# A generated maze, edited by hand, saved from the list of levels and played
# with F5 straight from the editor.
menu 1 1 # Edit > "Maze Editor"
editor=$(wait_window 'Maze Editor \[Level1\]')
locate "$editor"
whole_map=$(area 600 360 1 71)
focus_editor
wait_area_steady map-level1 "$whole_map"
xdotool key ctrl+g # Edit > "Generate Maze...", its first answers as they stand
generator=$(wait_window '^Generate Maze$')
wait_focus "$generator"
xdotool key Return
wait_window_gone '^Generate Maze$'
wait_window 'Maze Editor \[Level1\]\*$' >/dev/null
wait_area_change map-level1 map-generated "$whole_map" || fail "the generated maze does not show"
# One cell by hand: the first tile, open floor, on the cell under the view's middle.
read -r x y <<<"$(point $((5 + 5)) $((16 + 12)))"
xdotool mousemove "$x" "$y" click 1
read -r x y <<<"$(cell 12 7)"
xdotool mousemove "$x" "$y" click 1
generated=$((level + 1))
menu 0 4 # File > "Save...": the list of levels, whose number field has the focus
answer_box "Save Maze" "$generated"
wait_window "Maze Editor \\[Level$generated\\]\$" >/dev/null
[ -f "$prog/Maze$generated.lvgrd" ] || fail "the generated maze was not saved"
focus_editor
xdotool key F5 # Edit > "Test Play"
main=$(wait_window '^Corvennel$')
locate "$main"
cp "$work/level.png" "$work/title.png" # the view must change from the last level played
wait_until 100 level_shows || fail "Test Play does not show the generated maze ($changed pixels changed)"

echo "PASS: level $level painted, saved and played ($changed pixels changed, $colours colours); a generated maze saved and test-played"
