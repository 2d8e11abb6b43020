#!/usr/bin/env bash
# Configures and builds Vexfold into build/<kind> ("release" or "sanitize"), installing any missing
# Debian package first. Used by play.sh, test.sh and CI.
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-release}
./scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
case "$kind" in
  release)
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVEXFOLD_WERROR=ON >/dev/null
    cmake --build build/release -j"$jobs"
    ;;
  sanitize)
    # Debug with AddressSanitizer and UndefinedBehaviorSanitizer; benchmarks are left out.
    cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVEXFOLD_SANITIZE=ON -DVEXFOLD_WERROR=ON \
      -DVEXFOLD_BENCH=OFF >/dev/null
    cmake --build build/sanitize -j"$jobs"
    ;;
  *)
    echo "build.sh: unknown build kind '$kind' (release or sanitize)" >&2
    exit 2
    ;;
esac
