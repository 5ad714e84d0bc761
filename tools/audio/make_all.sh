#!/usr/bin/env bash
# Regenerates every sound of the game into assets/audio/ and checks the result.
#   tools/audio/make_all.sh                 # everything (about half a minute)
#   tools/audio/make_all.sh --only fx_coin  # just clips whose names start so
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
soundfont="${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}"

missing=()
for tool in python3 sox espeak-ng fluidsynth; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if command -v sox >/dev/null && ! sox -h 2>/dev/null | grep -qw vorbis; then
  missing+=("sox Vorbis support (libsox-fmt-all)")
fi
[[ -f "$soundfont" ]] || missing+=("sound font $soundfont (fluid-soundfont-gm)")
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "make_all: missing: ${missing[*]}" >&2
  echo "make_all: run scripts/setup --tools" >&2
  exit 1
fi

export SOUNDFONT="$soundfont"
export PYTHONDONTWRITEBYTECODE=1
python3 "$here/build.py" "$@"
python3 "$here/check.py" --quiet
