#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite headless
# twice: a normal build and an AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
status=0
for kind in normal asan; do
  dir=build; [ "$kind" = asan ] && dir=build-asan
  echo "=== $kind build ==="
  bash scripts/build.sh "$kind"
  (cd "$dir" && ctest --output-on-failure -j 2) || status=1
done
exit $status
