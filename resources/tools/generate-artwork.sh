#!/usr/bin/env bash
# Regenerates the raster artwork of the resource collection and the Windows
# application icon with ImageMagick. The outputs are committed, so a normal
# build never needs ImageMagick; run this only after changing the drawings.
#
#   resources/tools/generate-artwork.sh        (from anywhere)
#   CONVERT=/path/to/convert resources/tools/generate-artwork.sh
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

# --- morphane-icon.png: 128x128 application picture ---------------------------
# A landscape photo with a seam running beside the house (the content that
# must survive) and two arrows pressing its sides together: an image being
# resized around its content.
S=512
# The photo: sky gradient, sun, two hills, inside a rounded card.
im -size 400x320 gradient:'#2F7FCF'-'#A9DBF7' \
    -fill '#FFD23F' -draw 'circle 345,72 345,34' \
    -fill '#2E7D3A' -draw 'ellipse 300,340 230,130 0,360' \
    -fill '#47B04F' -draw 'ellipse 90,330 210,120 0,360' \
    -fill '#F2F2F2' -draw 'polygon 244,236 280,200 316,236' \
    -fill '#F2F2F2' -draw 'rectangle 252,236 308,284' \
    -fill '#C0392B' -draw 'polygon 238,240 280,196 322,240 316,246 280,210 244,246' \
    -fill '#5B3A29' -draw 'rectangle 272,254 288,284' \
    "$work/photo.png"
im -size 400x320 xc:black -fill white -draw 'roundrectangle 0,0 399,319 34,34' \
    "$work/photo-mask.png"
im "$work/photo.png" "$work/photo-mask.png" -alpha off -compose CopyOpacity \
    -composite "$work/photo-card.png"
# Card with a dark frame, the seam, and the two arrows.
arrow_left='polygon 10,222 74,222 74,178 146,256 74,334 74,290 10,290'
arrow_right='polygon 502,222 438,222 438,178 366,256 438,334 438,290 502,290'
im -size ${S}x${S} xc:none \
    -fill '#1E1E1E' -draw 'roundrectangle 44,84 468,428 46,46' \
    "$work/photo-card.png" -geometry +56+96 -compose Over -composite \
    -fill none -stroke '#DC0000' -strokewidth 12 -draw "stroke-dasharray 26 14 path 'M 190,100 C 150,180 230,250 190,330 S 170,400 190,424'" \
    -stroke '#1E1E1E' -strokewidth 14 -fill white -draw "$arrow_left" -draw "$arrow_right" \
    -stroke none -fill white -draw "$arrow_left" -draw "$arrow_right" \
    "$work/icon-512.png"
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
