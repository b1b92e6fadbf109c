#!/usr/bin/env bash
# The installed game end to end, as a player meets it: install the build into
# a temporary root, check the command line, start the installed program with
# --level 1 on a virtual screen, switch the music off, open the editor, save
# the level under a new number and play it. The level must land in the
# player's data folder (a temporary XDG_DATA_HOME), not in the install, and the
# music choice in the player's config folder.
# Usage: installed_game_e2e.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
. "$(dirname "$0")/../e2e/e2e_session.sh"
begin_session /tmp/corvennel-installed-e2e-XXXXXX

root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
game="$root/usr/bin/corvennel"
share="$root/usr/share/corvennel"
find "$root" -type f | sort >"$work/installed-before.txt"

# The player's own folders, none of which exists yet.
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
levels="$XDG_DATA_HOME/corvennel/levels"
settings="$XDG_CONFIG_HOME/corvennel/corvennel.conf"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

# The command line answers without a display.
(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
  "$game" --help >"$work/help.log" 2>&1 || fail "--help did not exit 0"
  grep -q -- '--level <N>' "$work/help.log" || fail "--help does not list --level"
  "$game" --version >"$work/version.log" 2>&1 || fail "--version did not exit 0"
  grep -qx 'corvennel [0-9.]*' "$work/version.log" || fail "--version printed $(cat "$work/version.log")"
  for bad in "--level abc" "--level 99999" "--bogus"; do
    status=0
    # shellcheck disable=SC2086 # the words of $bad are the arguments
    "$game" $bad >"$work/bad.log" 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "'$bad' exited $status, not 2"
    grep -q "Try 'corvennel --help'" "$work/bad.log" || fail "'$bad' printed $(cat "$work/bad.log")"
  done)

start_virtual_screen "$work" 1024x768x24 || fail "no virtual screen"

# Screen place of a window's top-left corner: sets wx, wy and the menu bar height mb.
locate() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  wx=$X
  wy=$Y
  mb=$((HEIGHT - 480))
}
# Opens the menu at x offset $1 of the menu bar and picks item $2 (1 the first).
menu() {
  open_menu $((wx + $1)) $((wy + mb / 2))
  for _ in $(seq "$2"); do xdotool key Down; done
  xdotool key Return
  wait_menus 0 100 || fail "the menu at $1 did not close"
}
readonly FILE_MENU=20 EDIT_MENU=56 OPTIONS_MENU=100
# Answers the input box titled $1 with $2.
answer_box() {
  local box
  box=$(wait_window "^$1\$")
  wait_focus "$box"
  xdotool key ctrl+a
  xdotool type "$2"
  xdotool key Return
  wait_window_gone "^$1\$"
}
# The 3D view of the main window, as a picture file $1.
grab_view() {
  import -window root -crop 540x320+$((wx + 50))+$((wy + mb + 32)) +repage "$1"
}
# Whether the view shows a textured level: many colours.
view_colours() {
  grab_view "$work/$1.png"
  identify -format %k "$work/$1.png"
}

"$game" --level 1 >"$work/game.log" 2>&1 &
game_pid=$!
main=$(wait_window '^Corvennel$')
locate "$main"
colours=0
textured_view() {
  colours=$(view_colours level1)
  [ "$colours" -gt 40 ]
}
wait_until 100 textured_view || true
[ "$colours" -gt 40 ] || fail "--level 1 does not show level 1 ($colours colours in the view)"

menu $OPTIONS_MENU 1 # Options > "Music": off, and remembered
music_kept() { grep -qx 'on=false' "$settings" 2>/dev/null; }
wait_until 50 music_kept || true
grep -qx 'on=false' "$settings" 2>/dev/null || fail "the music choice is not kept in $settings"

menu $EDIT_MENU 1 # Edit > "Maze Editor", which loads the shipped level 1
editor=$(wait_window 'Maze Editor \[Level1\]')
locate "$editor"
menu $FILE_MENU 4 # File > "Save..." (after "New", "Load" and "Save")
answer_box "Save Maze" 77
wait_window 'Maze Editor \[Level77\]' >/dev/null
[ -f "$levels/Maze77.lvgrd" ] || fail "the saved level is not in $levels"
cmp -s "$levels/Maze77.lvgrd" "$share/maze1.lvgrd" || fail "the saved level is not level 1 as loaded"
find "$root" -type f | sort >"$work/installed-after.txt"
cmp -s "$work/installed-before.txt" "$work/installed-after.txt" ||
  fail "the save wrote into the install: $(diff "$work/installed-before.txt" "$work/installed-after.txt")"

menu $FILE_MENU 5 # File > "Return to Game" ("Revert to Shipped Level" is hidden: no copy of the player's hides a shipped level)
main=$(wait_window '^Corvennel$')
locate "$main"
wait_area_steady title 540x320+$((wx + 50))+$((wy + mb + 32))
menu $FILE_MENU 1 # File > "Import Level..."
answer_box "Change Level" 77
# Most of the view changes from the title picture to the level.
changed=0
level_shows() {
  grab_view "$work/level77.png"
  changed=$(compare -metric AE -fuzz 10% "$work/title.png" "$work/level77.png" null: 2>&1 || true)
  changed=${changed%% *}
  changed=${changed%%.*}
  [ "${changed:-0}" -gt $((540 * 320 / 2)) ] 2>/dev/null
}
wait_until 100 level_shows || true
[ "${changed:-0}" -gt $((540 * 320 / 2)) ] || fail "the saved level 77 does not play ($changed pixels changed)"
echo "PASS: installed game started on level 1, saved level 77 to $levels and played it"
