#!/usr/bin/env bash
# Regenerates the sprites, renders every SVG to PNG and builds contact sheets.
#
#   tools/art/preview.sh [prefix]     e.g. tools/art/preview.sh enemies/
#
# Output goes to ${ART_PREVIEW:-/tmp/inkblade-art}:
#   im/      ImageMagick renders (through its SVG delegate)
#   nsvg/    renders through SDL_image, the rasteriser the game uses (if available)
#   sheet_<group>.png          contact sheets (nanosvg renders when present)
#   tile_bg_<world>.png        all six layers stacked, drawn twice side by side
#   tile_terrain_<world>.png   the ground tiles repeated 4x3
#   seams_bg.png               each world's layer edges side by side (seam in the middle of each strip)
#   rig_ninja.png, rig_soldier.png   the rigs assembled in a few test poses
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
sprites="$root/assets/sprites"
out="${ART_PREVIEW:-/tmp/inkblade-art}"
prefix="${1:-}"

if command -v magick >/dev/null 2>&1; then IM=(magick); MONTAGE=(magick montage)
else IM=(convert); MONTAGE=(montage); fi

python3 "$here/build.py"

rm -rf "$out/im" "$out/nsvg"
mkdir -p "$out/im" "$out/nsvg"

mapfile -t files < <(cd "$sprites" && find . -name '*.svg' | sed 's|^\./||' | sort | grep "^$prefix" || true)
[ "${#files[@]}" -gt 0 ] || { echo "no sprites match '$prefix'"; exit 1; }

# Backgrounds are 24x12 units; render them smaller so the sheets stay light.
scale_of() { case "$1" in bg/*) echo 0.25 ;; *) echo 1 ;; esac; }

# --- ImageMagick renders (the SVG delegate needs rsvg-convert: apt-get install librsvg2-bin)
im_ok=1
render_im() {
  local rel="$1" s png
  s="$(scale_of "$rel")"
  png="$out/im/$(echo "${rel%.svg}" | sed 's|/|__|g').png"
  "${IM[@]}" -background none "$sprites/$rel" -resize "$(python3 -c "print(int(100*$s))")%" "$png" 2>/dev/null
}
export -f render_im scale_of
export out sprites
export IM_CMD="${IM[*]}"
if ! printf '%s\n' "${files[@]}" | xargs -P 8 -I{} bash -c 'IM=($IM_CMD); render_im "$@"' _ {}; then
  im_ok=0
  echo "warning: ImageMagick could not render SVG (install librsvg2-bin for its delegate)" >&2
fi

# --- nanosvg renders through SDL_image
nsvg_ok=1
small=(); big=()
for f in "${files[@]}"; do case "$f" in bg/*) big+=("$sprites/$f") ;; *) small+=("$sprites/$f") ;; esac; done
if [ "${#small[@]}" -gt 0 ]; then python3 "$here/render_nanosvg.py" 1 "$out/nsvg" "${small[@]}" || nsvg_ok=0; fi
if [ "${#big[@]}" -gt 0 ]; then python3 "$here/render_nanosvg.py" 0.25 "$out/nsvg" "${big[@]}" || nsvg_ok=0; fi

src="$out/nsvg"
if [ "$nsvg_ok" = 0 ] || [ -z "$(ls -A "$out/nsvg")" ]; then src="$out/im"; fi
echo "contact sheets from $src"

# --- contact sheets per group
font=()
f="$("${IM[@]}" -list font 2>/dev/null | awk '/Font: DejaVu-Sans$/{print $2; exit}')"
[ -n "$f" ] && font=(-font "$f")
groups="ninja bienhinh enemies bosses pickups objects terrain bg fx ui"
for g in $groups; do
  mapfile -t pngs < <(ls "$src"/${g}*.png 2>/dev/null || true)
  [ "${#pngs[@]}" -gt 0 ] || continue
  tile=8; geom='170x170>+6+6'
  case "$g" in bg) tile=2; geom='600x300>+6+6' ;; terrain) tile=8; geom='+10+10' ;; esac
  "${MONTAGE[@]}" "${font[@]}" -background '#a89f93' -fill '#1e1a24' -pointsize 11 -label '%t' "${pngs[@]}" \
    -tile "${tile}x" -geometry "$geom" "$out/sheet_${g}.png"
  # the same sheet on a dark ground, to check outlines and dark sprites
  "${MONTAGE[@]}" "${font[@]}" -background '#2a2330' -fill '#f3e6c8' -pointsize 11 -label '%t' "${pngs[@]}" \
    -tile "${tile}x" -geometry "$geom" "$out/sheet_${g}_dark.png"
done

# --- tiling checks
for w in truc rung nui boss; do
  layers=()
  for i in 0 1 2 3 4 5; do [ -f "$src/bg__${w}__layer$i.png" ] && layers+=("$src/bg__${w}__layer$i.png"); done
  if [ "${#layers[@]}" -eq 6 ]; then
    "${IM[@]}" "${layers[@]}" -background none -flatten "$out/_stack.png"
    "${IM[@]}" "$out/_stack.png" "$out/_stack.png" +append "$out/tile_bg_${w}.png"
    rm -f "$out/_stack.png"
  fi
  t="$src/terrain__${w}__"
  if [ -f "${t}fill.png" ] && [ -f "${t}top.png" ] && [ -f "${t}wall.png" ]; then
    row_top=(); row_fill=(); for i in 1 2 3 4; do row_top+=("${t}top.png"); row_fill+=("${t}fill.png"); done
    "${IM[@]}" "${row_top[@]}" +append "$out/_top.png"
    "${IM[@]}" "${row_fill[@]}" "${t}wall.png" +append "$out/_fill.png"
    "${IM[@]}" "${row_fill[@]}" "${t}wall.png" +append "$out/_fill2.png"
    "${IM[@]}" -background '#a89f93' "$out/_top.png" "$out/_fill.png" "$out/_fill2.png" -gravity west -append \
      "$out/tile_terrain_${w}.png"
    rm -f "$out/_top.png" "$out/_fill.png" "$out/_fill2.png"
  fi
done

# seam check: the right edge of each world's layers against the left edge of the next copy
if [ -z "$prefix" ] || [ "$prefix" = "bg/" ]; then
  python3 "$here/seams.py" "$out/_seams"
  pngs=()
  for f in "$out"/_seams/seam_*.svg; do
    "${IM[@]}" -background none "$f" -resize 50% "${f%.svg}.png" 2>/dev/null && pngs+=("${f%.svg}.png")
  done
  [ "${#pngs[@]}" -gt 0 ] && "${IM[@]}" "${pngs[@]}" -splice 6x0 +append "$out/seams_bg.png"
  rm -rf "$out/_seams"
fi

# --- rigs
for r in ninja soldier; do
  if [ -f "$sprites/rigs/$r.json" ] && [ -z "$prefix" -o "$prefix" = "${r}/" -o "$prefix" = "enemies/" ]; then
    python3 "$here/compose_rig.py" "$r" "$out/rig_$r.svg"
    if [ "$nsvg_ok" = 1 ]; then
      python3 "$here/render_nanosvg.py" 1.5 "$out/_rig" "$out/rig_$r.svg" && mv "$out/_rig/"*.png "$out/rig_$r.png"
      rmdir "$out/_rig" 2>/dev/null || true
    else
      "${IM[@]}" -background none -density 144 "$out/rig_$r.svg" "$out/rig_$r.png"
    fi
  fi
done

echo "previews in $out"
ls "$out"/*.png | sed "s|^| |"
