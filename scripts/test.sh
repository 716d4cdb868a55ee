#!/usr/bin/env bash
# Builds TAVERU with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# then each fuzzer for a few seconds, then the web version in a phone-emulating browser.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_deps.sh
# Every C++ file as .clang-format lays it out; `git ls-files '*.cpp' '*.hpp' | xargs
# clang-format -i` puts a file right.
git ls-files -z '*.cpp' '*.hpp' | xargs -0 clang-format --dry-run -Werror
cmake --preset test >/dev/null
cmake --build --preset test -j"$(nproc)"
ctest --preset test
# The fuzzers, briefly, so they keep building and finding nothing; scripts/fuzz.sh 600 runs
# them for ten minutes each.
scripts/fuzz.sh 3
# The web build played by touch in Chromium (about two minutes).
scripts/web_test.sh
