#!/usr/bin/env bash
# Runs a command on its own virtual X display (Xvfb) with Mesa's software
# renderer, so the drawing tests need no screen and no GPU. Xvfb picks a free
# display number itself (-displayfd), so any number of these can run side by side.
set -euo pipefail
dir=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
    rm -rf "$dir"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
    [ -s "$dir/display" ] && break
    if ! kill -0 "$xvfb" 2>/dev/null; then cat "$dir/xvfb.log" >&2; exit 1; fi
    sleep 0.05
done
[ -s "$dir/display" ] || { echo "with-display: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '\n' <"$dir/display")"
export LIBGL_ALWAYS_SOFTWARE=1
"$@"
