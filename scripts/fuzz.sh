#!/usr/bin/env bash
# Fuzzes one input reader with libFuzzer for a number of seconds:
#   scripts/fuzz.sh TARGET SECONDS     TARGET: scene, anim, script, remote
# Builds the clang fuzz build (build-fuzz/) on first use. Starts from the kept inputs
# (tests/fuzz/corpus/TARGET) and a seed corpus from the game's own files; inputs it grows go to
# build-fuzz/corpus/TARGET. A crash is written to build-fuzz/crash-TARGET-*; keep it by moving it
# into tests/fuzz/corpus/TARGET/ with a name saying what it is, once it no longer crashes.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh scene|anim|script|remote SECONDS" >&2
  exit 2
fi
target=$1
seconds=$2
case "$target" in
  scene) seeds=("$here/assets/scenes" "$here/assets/templates") ;;
  anim) seeds=("$here/assets/anim/clips" "$here/assets/anim/controllers") ;;
  script) seeds=("$here/tests/scripts") ;;
  remote) seeds=("$here/tests/fuzz/seeds/remote") ;;
  *) echo "fuzz.sh: unknown target \"$target\" (scene, anim, script, remote)" >&2; exit 2 ;;
esac
build=${FUZZ_BUILD_DIR:-$here/build-fuzz}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVANTAGE_FUZZ=ON -DVANTAGE_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "fuzz_$target"
grown="$build/corpus/$target"
mkdir -p "$grown"
export VANTAGE_ASSETS="$here/assets"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build"
"$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  -max_len=262144 -dict="$here/tests/fuzz/dict/$target.dict" -artifact_prefix="$build/crash-$target-" \
  "$grown" "$here/tests/fuzz/corpus/$target" "${seeds[@]}"
