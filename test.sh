#!/usr/bin/env bash
# Builds Morphane with its tests and runs the whole suite headless.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
morphane_install_deps
morphane_build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
