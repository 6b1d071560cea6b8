# Shared by scripts/play and scripts/test: install what is missing, configure and build.
# Sourced, not run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${VELMOOR_PRESET:-release}
build_dir="$root/build/$preset"
jobs=$(nproc 2>/dev/null || echo 2)

velmoor_build() {
  "$root/scripts/setup"
  # Configuring again is cheap and picks up new folders of the tree.
  cmake --preset "$preset" -S "$root" >/dev/null
  cmake --build "$build_dir" --parallel "$jobs" "$@"
}
