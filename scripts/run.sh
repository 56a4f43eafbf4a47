#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests) on every core,
# and starts it in examples/, so that its file choosers open there and the sample
# job's relative names resolve.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
RUVA_JOBS=${RUVA_JOBS:-$(nproc)} bash scripts/build.sh normal ruva
cd examples
exec ../build/ruva "$@"
