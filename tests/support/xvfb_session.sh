# Sourced by the tests that need a real X server. start_xvfb starts a private Xvfb on a display
# it picks itself (no race with other tests running at the same time), waits until it answers,
# and exports DISPLAY, a private XDG_RUNTIME_DIR and QT_QPA_PLATFORM=xcb (so that every Qt
# program started afterwards draws on that display, whatever platform the caller had chosen);
# stop_xvfb ends it and removes the folder. In a sanitizer build, LeakSanitizer is told of the
# one allocation libdbus keeps on a display without a session bus (tests/support/lsan.supp).

start_xvfb() {
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  # Remembered window sizes and fitted texts go to the session's own folders, not to the
  # user's settings and cache.
  export XDG_CONFIG_HOME="$XDG_RUNTIME_DIR/config"
  export XDG_CACHE_HOME="$XDG_RUNTIME_DIR/cache"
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
  local suppressions
  suppressions="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"
  export LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  xdpyinfo >/dev/null 2>&1 || { echo "Xvfb does not answer on $DISPLAY"; return 1; }
}

stop_xvfb() {
  [ -n "${OHMBOX_PID:-}" ] && kill "$OHMBOX_PID" 2>/dev/null || true
  [ -n "${OPENBOX_PID:-}" ] && kill "$OPENBOX_PID" 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  [ -n "${XDG_RUNTIME_DIR:-}" ] && rm -rf "$XDG_RUNTIME_DIR" || true
}

# For the tests of the real window under a window manager (its size, what it remembers, keys
# sent to it): start_openbox starts openbox on the session's display. start_ohmbox PROGRAM
# starts the program and waits until its main window has mapped, with OHMBOX_PID and
# OHMBOX_WINDOW set; stop_ohmbox ends it with SIGTERM and waits, so that it saves its settings
# on the way out. stop_xvfb ends whichever of the two still runs.
start_openbox() {
  openbox --sm-disable >"$XDG_RUNTIME_DIR/openbox.log" 2>&1 &
  OPENBOX_PID=$!
  sleep 0.5
  kill -0 "$OPENBOX_PID" 2>/dev/null || {
    echo "openbox ended at once; its output:"
    cat "$XDG_RUNTIME_DIR/openbox.log"
    exit 1
  }
}

# The program's output is kept in the session's folder, to show why it ended if it does.
start_ohmbox() {
  local log="$XDG_RUNTIME_DIR/ohmbox.log"
  "$1" >"$log" 2>&1 &
  OHMBOX_PID=$!
  OHMBOX_WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name "Ohmbox V2.0" |
    head -n 1) || true
  if [ -z "$OHMBOX_WINDOW" ]; then
    if kill -0 "$OHMBOX_PID" 2>/dev/null; then
      echo "the main window did not map within 20 s; the program's output:"
    else
      echo "the program ended before its main window mapped; its output:"
    fi
    tail -n 20 "$log"
    exit 1
  fi
  sleep 0.5
}

stop_ohmbox() {
  kill -TERM "$OHMBOX_PID"
  wait "$OHMBOX_PID" 2>/dev/null || true
  OHMBOX_PID=""
}

# Under set -e a failing command ends a script without a word; with this, it says which
# command failed, where, and with what status, first.
report_failed_commands() {
  set -E
  trap 'echo "${BASH_SOURCE[0]##*/}:$LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR
}
