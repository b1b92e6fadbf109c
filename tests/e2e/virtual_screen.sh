# Sourced by the scripts that run the game on a screen of its own.
#
# start_virtual_screen WORK SIZE: starts Xvfb with one screen of SIZE (for
# example 1024x768x24) on a display number the server picks itself, so that
# screens starting at the same moment never share one; its log goes to
# WORK/xvfb.log. Tries three times, then fails. On success DISPLAY is
# exported, Qt is told to use it and xvfb_pid holds the server's process,
# which the caller stops with stop_virtual_screen when done.
start_virtual_screen() {
  local work=$1 size=$2
  for _ in 1 2 3; do
    _try_virtual_screen "$work" "$size" && return 0
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  done
  echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
  return 1
}

_try_virtual_screen() {
  local work=$1 size=$2
  : >"$work/display"
  exec 3>"$work/display"
  # -noreset: the probe below is the first client to leave, and a server that
  # resets then can turn away the game connecting in that moment.
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || return 1
  export DISPLAY=":$(head -n1 "$work/display")"
  # A real window on the virtual screen, whatever platform the other tests use.
  export QT_QPA_PLATFORM=xcb
  for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# stop_virtual_screen: stops the server and waits until it has gone, so that
# the next script's screen never meets one still closing its display.
stop_virtual_screen() {
  [ -n "${xvfb_pid:-}" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}

# virtual_screen_report WORK: for a failure message, says whether the server
# has ended under the game, with the end of its log.
virtual_screen_report() {
  [ -n "${xvfb_pid:-}" ] || return 0
  kill -0 "$xvfb_pid" 2>/dev/null && return 0
  echo "the virtual screen ${DISPLAY:-} has ended: $(tail -n 5 "$1/xvfb.log" 2>/dev/null)"
}
