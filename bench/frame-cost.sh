#!/usr/bin/env bash
# What a frame of a level costs, windowed under Xvfb, on each SDL renderer that
# starts here: CPU ms per frame (every thread of the process, so a software
# GPU's too), frames per second, screens of pixels drawn per frame and peak
# memory. One line per renderer.
#
#   bench/frame-cost.sh [SCENE] [FRAMES]      (default Truc1, 600)
#   INKBLADE_BUILD_DIR=build-clang bench/frame-cost.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scene=${1:-Truc1}
frames=${2:-600}
game=${INKBLADE_BUILD_DIR:-build}/inkblade
[[ -x $game ]] || { echo "frame-cost: build the game first ($game is missing)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "frame-cost: xvfb-run is not installed" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

printf '%-10s %8s %8s %8s %8s %10s\n' renderer cpu_ms fps screens peak_mb first_ms
for driver in opengl opengles2 software; do
    out=$(SDL_RENDER_DRIVER=$driver SDL_AUDIODRIVER=dummy timeout 600 \
        xvfb-run -a -s "-screen 0 1280x720x24" "$game" --scene "$scene" --frames "$frames" --frame-stats \
        --no-vsync --size 1280x720 --data-dir "$data" --seed 7 2>&1) || true
    line=$(grep '^frame stats:' <<<"$out" | tail -1)
    if [[ -z $line ]]; then
        printf '%-10s %s\n' "$driver" "did not run: $(tail -1 <<<"$out")"
        continue
    fi
    field() { sed -n "s/.* $1 \([0-9.]*\).*/\1/p" <<<"$line"; }
    printf '%-10s %8s %8s %8s %8s %10s\n' "$driver" "$(field cpu_ms)" "$(field fps)" "$(field screens)" \
        "$(field peak_mb)" "$(field first_frame_ms)"
done
