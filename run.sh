#!/usr/bin/env bash
# Builds Morphane (incrementally) and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
morphane_install_deps
morphane_build --target morphane
exec ./build/morphane "$@"
