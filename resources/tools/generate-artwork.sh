#!/usr/bin/env bash
# Regenerates the raster artwork of the resource collection, the Windows
# application icon and the theme icons with ImageMagick and rsvg-convert
# (librsvg2-bin). The outputs are committed, so a normal build needs neither;
# run this only after changing the drawings.
#
#   resources/tools/generate-artwork.sh        (from anywhere)
#   CONVERT=/path/to/convert RSVG_CONVERT=/path/to/rsvg-convert resources/tools/generate-artwork.sh
#
# The drawings are made at 4x and scaled down, which gives clean anti-aliased
# edges with the plain ImageMagick draw primitives. Noise uses fixed seeds and
# PNG time chunks are left out, so a re-run yields the same files.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
res="$(dirname "$here")"
img="$res/img"
platform="$res/platform"

# /usr/local/bin may hold wrappers around convert; prefer the real program.
if [ -z "${CONVERT:-}" ]; then
    if command -v magick >/dev/null 2>&1; then
        CONVERT=magick
    elif [ -x /usr/bin/convert ]; then
        CONVERT=/usr/bin/convert
    else
        CONVERT=convert
    fi
fi
im() { "$CONVERT" "$@"; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# PNG options that keep the files byte-stable between runs.
png_opts=(-strip -define 'png:exclude-chunks=date,time')

# --- texture.jpg: 400x400 dark, finely grained tile --------------------------
# Per-pixel noise with a tiling blur, so the tile repeats without seams.
im -size 400x400 xc:'#2A2A2A' -seed 4242 -attenuate 0.7 +noise Gaussian \
    -colorspace Gray -virtual-pixel tile -blur 0x0.5 \
    -colorspace sRGB -type TrueColor -strip -quality 92 "$img/texture.jpg"

# --- menubar-item.png: 300x10 strip, bottom row is the dark border line -------
im -size 300x10 xc:'#2B2B2B' -fill '#202020' -draw 'rectangle 0,9 299,9' \
    "${png_opts[@]}" PNG24:"$img/menubar-item.png"

# --- preferences.png: 32x32 white gear on transparent --------------------------
# A grey mask (white = gear) is drawn at 128x128 and turned into the alpha of
# a white image, which leaves the hub hole truly transparent.
teeth=""
for angle in 0 45 90 135; do
    teeth+=" push graphic-context translate 64,64 rotate $angle"
    teeth+=" roundrectangle -11,-58 11,58 3,3 pop graphic-context"
done
im -size 128x128 xc:black -fill white \
    -draw "$teeth" \
    -draw 'circle 64,64 64,19' \
    -fill black -draw 'circle 64,64 64,46' \
    "$work/gear-mask.png"
im "$work/gear-mask.png" -background white -alpha shape \
    -filter Box -resize 32x32 "${png_opts[@]}" PNG32:"$img/preferences.png"

# --- the application icon: one drawing, platform/morphane.svg -----------------
# Rendered at 512 pixels and scaled down for the About box and the Windows
# icon; rendered at each size for the hicolor theme of Linux desktops.
rsvg() { "${RSVG_CONVERT:-rsvg-convert}" "$@"; }
rsvg -w 512 -h 512 "$platform/morphane.svg" -o "$work/icon-512.png"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$platform/icons/${size}x${size}"
    rsvg -w "$size" -h "$size" "$platform/morphane.svg" -o "$work/icon-$size.png"
    im "$work/icon-$size.png" "${png_opts[@]}" PNG32:"$platform/icons/${size}x${size}/morphane.png"
done
im "$work/icon-512.png" -filter Lanczos -resize 128x128 \
    "${png_opts[@]}" PNG32:"$img/morphane-icon.png"

# --- morphane.ico: the same picture for the Windows executable ----------------
# Seven images: 16, 32 and 48 px with a 256-colour palette (binary
# transparency), and 16, 32, 48 and 256 px in 32-bit colour with alpha.
pal() {
    echo "(" -clone 0 -filter Lanczos -resize "$1x$1" \
        -channel A -threshold 50% +channel +dither -colors 255 ")"
}
rgba() {
    echo "(" -clone 0 -filter Lanczos -resize "$1x$1" ")"
}
# shellcheck disable=SC2046  # the helpers expand to several arguments on purpose
im "$work/icon-512.png" \
    $(pal 16) $(pal 32) $(pal 48) \
    $(rgba 16) $(rgba 32) $(rgba 48) $(rgba 256) \
    -delete 0 "$platform/morphane.ico"

echo "artwork written to $img and $platform"
