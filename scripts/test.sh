#!/usr/bin/env bash
# Installs, builds and runs every test (unit, behaviour, scripted runs, the render test under Xvfb).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
build=${BUILD_DIR:-$here/build}
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 300
