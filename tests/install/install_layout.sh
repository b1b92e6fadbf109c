#!/usr/bin/env bash
# Installs the build into a temporary root and checks the tree a Linux install
# gets: the programs, the shipped files, the desktop entry, the icons, the
# software-centre description and the manual pages. The installed tool then
# draws a view with the installed atlas, found from the program's own folder.
# Usage: install_layout.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
root=$(mktemp -d /tmp/corvennel-install-XXXXXX)
trap 'rm -rf "$root"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR="$root" cmake --install "$build" --prefix /opt/corvennel >"$root.log" 2>&1 ||
  { cat "$root.log" >&2; rm -f "$root.log"; fail "cmake --install failed"; }
rm -f "$root.log"
prefix="$root/opt/corvennel"

expected=(
  bin/corvennel bin/corvennel-tool
  share/corvennel/textures.bmp share/corvennel/textures-high.bmp share/corvennel/blast.mid
  share/applications/org.corvennel.Corvennel.desktop
  share/metainfo/org.corvennel.Corvennel.metainfo.xml
  share/man/man6/corvennel.6.gz share/man/man1/corvennel-tool.1.gz
  share/doc/corvennel/copyright share/doc/corvennel/changelog.gz
)
for n in 0 1 2 3; do expected+=("share/corvennel/trance$n.mid"); done
for n in $(seq 10); do expected+=("share/corvennel/maze$n.lvgrd"); done
for effect in step-left step-right bump exit-call chime pause resume; do
  expected+=("share/corvennel/$effect.wav")
done
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for program in corvennel corvennel-tool; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program cannot be run"
done
extra=$(find "$prefix/bin" -type f ! -name corvennel ! -name corvennel-tool)
[ -z "$extra" ] || fail "bin/ holds more than the two programs: $extra"

# The shipped files are the build's, byte for byte.
for file in "$build"/bin/*.lvgrd "$build"/bin/*.mid "$build"/bin/*.wav "$build"/bin/textures.bmp "$build"/bin/textures-high.bmp; do
  cmp -s "$file" "$prefix/share/corvennel/$(basename "$file")" ||
    fail "$(basename "$file") differs from the build's"
done

# One icon per theme size, each the size its folder says.
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/corvennel.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
done

# The desktop entry starts the installed program with the installed icon.
desktop="$prefix/share/applications/org.corvennel.Corvennel.desktop"
grep -qx 'Exec=corvennel' "$desktop" || fail "the desktop entry does not start corvennel"
grep -qx 'Icon=corvennel' "$desktop" || fail "the desktop entry does not name the icon"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/org.corvennel.Corvennel.metainfo.xml" ||
  fail "appstreamcli refuses the metainfo"
for page in man6/corvennel.6.gz man1/corvennel-tool.1.gz; do
  warnings=$(zcat "$prefix/share/man/$page" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
done

# The installed tool finds the atlas in the share folder, not beside itself.
"$prefix/bin/corvennel-tool" render "$prefix/share/corvennel/maze1.lvgrd" \
  --x 64 --y 64 --heading 0 -o "$root/view.png" >/dev/null ||
  fail "the installed corvennel-tool cannot draw a view with the installed atlas"
[ "$(identify -format '%wx%h' "$root/view.png")" = "540x320" ] || fail "the drawn view is not 540x320"
# And the effects there: a walk is heard, with nothing said about missing files.
"$prefix/bin/corvennel-tool" sound "$prefix/share/corvennel/maze1.lvgrd" --keys 'U*10' \
  -o "$root/walk.wav" >/dev/null 2>"$root/sound.err" ||
  fail "the installed corvennel-tool cannot mix a walk: $(cat "$root/sound.err")"
[ ! -s "$root/sound.err" ] || fail "the installed corvennel-tool misses effects: $(cat "$root/sound.err")"
[ "$(soxi -r "$root/walk.wav") $(soxi -c "$root/walk.wav")" = "48000 2" ] || fail "the walk is not 48 kHz stereo"
[ "$(sox "$root/walk.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print ($3 > 0.01)}')" = 1 ] ||
  fail "the walk is silent"
echo "PASS: install layout under $(basename "$prefix")"
