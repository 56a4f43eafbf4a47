#!/usr/bin/env bash
# Builds the program into build/ (or, with "asan", the sanitizer build into build-asan/):
# every target, or only the CMake target named second ("bash scripts/build.sh normal ruva").
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-normal}
target=${2:-}
if [ "$kind" = asan ]; then
  dir=build-asan; flags=(-DRUVA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
else
  dir=build; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
cmake -S . -B "$dir" "${flags[@]}" > /dev/null
cmake --build "$dir" -j "${RUVA_JOBS:-2}" ${target:+--target "$target"}
