# Sourced by the tests that need a real X server. start_xvfb starts a private Xvfb on a display
# it picks itself (no race with other tests running at the same time), waits until it answers,
# and exports DISPLAY and a private XDG_RUNTIME_DIR; stop_xvfb ends it and removes the folder.

start_xvfb() {
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  local number_file="$XDG_RUNTIME_DIR/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    sleep 0.05
  done
  [ -s "$number_file" ] || { echo "Xvfb did not start"; return 1; }
  DISPLAY=":$(tr -d '[:space:]' < "$number_file")"
  export DISPLAY
  xdpyinfo >/dev/null 2>&1 || { echo "Xvfb does not answer on $DISPLAY"; return 1; }
}

stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  [ -n "${XDG_RUNTIME_DIR:-}" ] && rm -rf "$XDG_RUNTIME_DIR" || true
}
