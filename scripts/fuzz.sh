#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, ASan, UBSan) and runs each for SECONDS on its
# corpus under tests/fuzz/corpus/<name>. New inputs found go to a scratch folder, so the
# committed corpus only changes by hand. A crash stops the script with its input saved in
# build/fuzz/crashes/.
# usage: scripts/fuzz.sh [SECONDS]   (default 10)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
scripts/install_deps.sh
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz -j"$(nproc)" > /dev/null
mkdir -p build/fuzz/crashes
for harness in replay ini content layout settings nesting; do
  scratch=$(mktemp -d)
  log=build/fuzz/$harness.log
  if ! SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/fuzz/tests/fuzz/${harness}_fuzz "$scratch" \
      "tests/fuzz/corpus/$harness" -max_total_time="$seconds" -print_final_stats=1 -max_len=65536 \
      -artifact_prefix=build/fuzz/crashes/${harness}- > "$log" 2>&1; then
    rm -rf "$scratch"
    tail -40 "$log"
    echo "fuzz: $harness found a crash; its input is in build/fuzz/crashes/" >&2
    exit 1
  fi
  rm -rf "$scratch"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  echo "fuzz: $harness: $runs runs in ${seconds} s, no crash"
done
