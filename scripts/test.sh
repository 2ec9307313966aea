#!/usr/bin/env bash
# Installs, builds and runs every test (unit, behaviour, scripted runs, the render test under Xvfb).
#   --sanitize   the same in a build with AddressSanitizer and UndefinedBehaviorSanitizer
#                (build-sanitize/); any report fails its test
#   --scripted   only the whole-game scripted runs and the program's runs (builds the program
#                alone)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
sanitize=0
filter=()
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=1 ;;
    --scripted) filter=(-R '^(script|app)\.'); export BUILD_TARGET=vantage ;;
    *) echo "usage: scripts/test.sh [--sanitize [--scripted]]" >&2; exit 2 ;;
  esac
done
"$here/scripts/setup.sh"
if [ "$sanitize" -eq 1 ]; then
  export BUILD_DIR=${BUILD_DIR:-$here/build-sanitize}
  export CMAKE_ARGS="-DVANTAGE_SANITIZE=ON -DVANTAGE_BENCH=OFF ${CMAKE_ARGS:-}"
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/scripts/sanitizer/leaks.supp:print_suppressions=0}
fi
start=$(date +%s)
"$here/scripts/build.sh"
build=${BUILD_DIR:-$here/build}
cd "$build"
ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 300 "${filter[@]}"
echo "test.sh: built and tested in $(( $(date +%s) - start )) s"
