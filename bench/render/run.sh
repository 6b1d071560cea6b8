#!/usr/bin/env bash
# The rendering benchmark and the program's peak memory, on a virtual display with
# Mesa's software renderer: bench/render/run.sh [BUILD_DIR] (default build/release).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/release}
display="$root/tests/platform/render/with-display.sh"
"$display" "$build/bench/render/bench_render"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# 600 frames of the Demo scene in the real program; "Maximum resident set size" is its peak.
if [ ! -x /usr/bin/time ]; then
    echo "run.sh: /usr/bin/time (Debian package 'time') is needed for the program's peak memory" >&2
    exit 1
fi
"$display" /usr/bin/time -v "$build/apps/velmoor/velmoor" --scene Demo --frames 600 --home "$home" 2>&1 |
    grep -E "Maximum resident set size|Elapsed \(wall clock\)"
