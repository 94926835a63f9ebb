#!/usr/bin/env bash
# Builds the Debian package build/morphane_<version>_amd64.deb: the programs,
# their manual pages and data, then cpack.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
morphane_install_deps
morphane_build --target deb
ls "$PWD"/build/morphane_*_amd64.deb
