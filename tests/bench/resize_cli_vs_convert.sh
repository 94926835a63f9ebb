#!/bin/sh
# Times morphane-resize as a whole process against ImageMagick's liquid
# rescale on the same inputs and targets, run by run in turn, and prints the
# median wall time and peak memory of each and the ratio of the medians.
#
#   tests/bench/resize_cli_vs_convert.sh [BUILD_DIR [RUNS]]
#
# Cases: one 12-megapixel JPEG (4000 x 3000) to 75 % width; eight
# 2-megapixel JPEGs (1600 x 1200) to 75 % width, with --jobs 2 against eight
# convert runs one after another. Needs convert (ImageMagick with lqr) and
# /usr/bin/time.
set -eu

build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
resizer="$build/morphane-resize"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

convert -size 4000x3000 plasma:fractal -blur 0x2 photo.jpg
mkdir eight ours theirs
for i in 1 2 3 4 5 6 7 8; do
    convert -size 1600x1200 -seed "$i" plasma:fractal -blur 0x2 "eight/photo$i.jpg"
done

# Prints "seconds kibibytes" of one run of the command.
measure() {
    /usr/bin/time -f '%e %M' -o run.txt "$@" >/dev/null 2>&1
    cat run.txt
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

compare() {
    name=$1
    ours=$2
    theirs=$3
    : >ours.txt
    : >theirs.txt
    i=0
    while [ "$i" -lt "$runs" ]; do
        measure sh -c "$ours" >>ours.txt
        measure sh -c "$theirs" >>theirs.txt
        i=$((i + 1))
    done
    ours_s=$(cut -d' ' -f1 ours.txt | median)
    theirs_s=$(cut -d' ' -f1 theirs.txt | median)
    ours_m=$(cut -d' ' -f2 ours.txt | median)
    theirs_m=$(cut -d' ' -f2 theirs.txt | median)
    echo "$name: morphane-resize ${ours_s} s, ${ours_m} KiB; convert ${theirs_s} s, ${theirs_m} KiB;" \
        "ratio $(echo "$ours_s $theirs_s" | awk '{ printf "%.3f", $1 / $2 }')"
}

compare "12 MP, 75 % width" \
    "'$resizer' -s 3000x3000 --overwrite -o ours.jpg photo.jpg" \
    "convert photo.jpg -liquid-rescale '3000x3000!' theirs.jpg"
compare "8 x 2 MP, 75 % width" \
    "'$resizer' -s 1200x1200 -j 2 --overwrite -o ours eight/*.jpg" \
    "for f in eight/*.jpg; do convert \"\$f\" -liquid-rescale '1200x1200!' \"theirs/\${f##*/}\"; done"
