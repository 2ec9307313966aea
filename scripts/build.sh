#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR); $CMAKE_ARGS adds configure options, $JOBS
# limits the parallel jobs (default: every core), $BUILD_TARGET builds only that target.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
# shellcheck disable=SC2086
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
