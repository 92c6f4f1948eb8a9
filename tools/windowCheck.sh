#!/usr/bin/env bash
# The real-window check: runs the window tests in real windows with the GL renderer (Mesa's
# software GL where there is no GPU, as in CI) under a private X server on a free display,
# which Xvfb picks itself. The X server and the tests are stopped by their process ids.
# Usage: tools/windowCheck.sh <window_tests binary> [test arguments]
set -euo pipefail
binary=$1
shift
if ! command -v Xvfb >/dev/null; then
  echo "windowCheck: Xvfb is missing (tools/install-deps.sh installs it)" >&2
  exit 1
fi
work=$(mktemp -d)
xvfb_pid=""
test_pid=""
stop() {
  [ -n "$test_pid" ] && kill "$test_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "windowCheck: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
# No session bus: without an address, D-Bus forks a launcher from inside SDL's start while the
# image decoders already run, and under the address sanitizer that child can hang on the
# allocator's lock that a decoder held when it forked.
DISPLAY=":$(head -n 1 "$work/display")" SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=opengl \
  DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" HOME="$work" "$binary" "$@" &
test_pid=$!
status=0
wait "$test_pid" || status=$?
test_pid=""
exit "$status"
