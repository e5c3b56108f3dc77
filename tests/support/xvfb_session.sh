# Sourced by the tests that need a real X server. start_xvfb starts a private Xvfb on a display
# it picks itself (no race with other tests running at the same time), waits until it answers,
# and exports DISPLAY, a private XDG_RUNTIME_DIR and QT_QPA_PLATFORM=xcb (so that every Qt
# program started afterwards draws on that display, whatever platform the caller had chosen);
# stop_xvfb ends it and removes the folder.

start_xvfb() {
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  # Remembered window sizes go to the session's own folder, not to the user's settings.
  export XDG_CONFIG_HOME="$XDG_RUNTIME_DIR/config"
  local number_file="$XDG_RUNTIME_DIR/display"
  local log="$XDG_RUNTIME_DIR/xvfb.log"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$number_file" >"$log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 200); do
    [ -s "$number_file" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$number_file" ]; then
    echo "Xvfb did not start within 10 s; its output:"
    cat "$log"
    return 1
  fi
  DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
  export DISPLAY
  export QT_QPA_PLATFORM=xcb
  xdpyinfo >/dev/null 2>&1 || { echo "Xvfb does not answer on $DISPLAY"; return 1; }
}

stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  [ -n "${XDG_RUNTIME_DIR:-}" ] && rm -rf "$XDG_RUNTIME_DIR" || true
}

# Under set -e a failing command ends a script without a word; with this, it says which
# command failed, where, and with what status, first.
report_failed_commands() {
  set -E
  trap 'echo "${BASH_SOURCE[0]##*/}:$LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
}
