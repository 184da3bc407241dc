#!/usr/bin/env bash
# Sets up what is missing, builds with the tests and runs them all headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh dev
export QT_QPA_PLATFORM=offscreen
ctest --preset dev
