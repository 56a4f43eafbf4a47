#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in examples/, so that
# its file choosers open there and the sample job's relative names resolve.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd examples
exec ../build/ruva "$@"
