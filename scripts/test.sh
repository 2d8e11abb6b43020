#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh             release build
#   scripts/test.sh --sanitize  the same tests built with AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")/.."

kind=release
[ "${1:-}" = "--sanitize" ] && kind=sanitize
./scripts/build.sh "$kind"

jobs=$(nproc 2>/dev/null || echo 2)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "build/$kind" --output-on-failure -j"$jobs"
