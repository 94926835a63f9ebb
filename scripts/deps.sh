# Sourced by run.sh, test.sh and package.sh: installs the Debian packages
# Morphane needs, and only when one of them is missing, so that a second run
# stays fast. qt5-image-formats-plugins and kimageformat-plugins are the
# image readers beyond Qt's own (TIFF, WebP; HEIF, AVIF, JPEG XL, camera
# raw); qttranslations5-l10n translates Qt's own texts; help2man,
# dpkg-dev, desktop-file-utils and appstream make and check the package;
# the tests kill saves at chosen writes and hold a read of the resizer's
# input with strace, and write their HEIC, AVIF and JPEG XL files with
# libheif-dev, libavif-bin and libjxl-tools, their WebP files with metadata
# with cwebp (webp), the benchmarks' HEIC with libheif-examples;
# kimageformat-plugins also writes AVIF, HEIC and JPEG XL; libdlib-data
# holds the face shape model that Mark Faces reads.
MORPHANE_PACKAGES="cmake make g++ pkg-config qtbase5-dev libqt5svg5-dev qttools5-dev \
qttools5-dev-tools qt5-image-formats-plugins kimageformat-plugins liblqr-1-0-dev \
libglib2.0-dev libexiv2-dev qttranslations5-l10n help2man dpkg-dev desktop-file-utils appstream \
libdlib-dev libdlib-data libblas-dev liblapack-dev libjpeg-dev strace \
libheif-dev libavif-bin libjxl-tools libheif-examples webp"

morphane_install_deps() {
    local missing=""
    for pkg in $MORPHANE_PACKAGES "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
            || missing="$missing $pkg"
    done
    [ -z "$missing" ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing:$missing"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
}

morphane_build() {
    local top build
    top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    build="$top/build"
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --parallel "$(nproc)" "$@"
}
