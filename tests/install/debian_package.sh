#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its control
# data and contents: library dependencies read from the programs, the
# SoundFont, and everything installed under /usr.
# Usage: debian_package.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
out=$(mktemp -d /tmp/corvennel-deb-XXXXXX)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# gzip, so the big binaries of a sanitizer build pack quickly.
(cd "$out" && cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" \
  -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$out/cpack.log" 2>&1) ||
  { cat "$out/cpack.log" >&2; fail "cpack failed"; }
debs=("$out"/corvennel_*.deb)
[ -f "${debs[0]}" ] || fail "no package was made"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = corvennel ] || fail "the package is not named corvennel"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
depends=$(dpkg-deb -f "$deb" Depends)
for wanted in 'libqt6widgets6' 'libfluidsynth3' 'libopenal1' 'libsndfile1' 'libc6' 'timgm6mb-soundfont | sf2-soundfont-gm'; do
  case ", $depends," in
  *", $wanted"[\ ,]*) ;;
  *) fail "Depends lacks $wanted: $depends" ;;
  esac
done

# The programs go where this build installs them: bin/, or games/ for Debian's own package.
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in "./usr/$bindir/corvennel" "./usr/$bindir/corvennel-tool" ./usr/share/corvennel/maze10.lvgrd \
  ./usr/share/corvennel/exit-call.wav \
  ./usr/share/corvennel/textures.bmp ./usr/share/corvennel/textures-high.bmp \
  ./usr/share/applications/org.corvennel.Corvennel.desktop \
  ./usr/share/icons/hicolor/256x256/apps/corvennel.png ./usr/share/doc/corvennel/copyright; do
  grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done
echo "PASS: $(basename "$deb") depends on $depends"
