#!/usr/bin/env bash
# Sets up what is missing, builds with the tests and runs them all headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh dev
# One test checks that numbers do not follow the C library's locale: give it a
# locale with a decimal comma (pl_PL), when we may.
if [[ $(id -u) -eq 0 ]] && ! locale -a 2>/dev/null | grep -qix 'pl_PL.utf8'; then
    bash scripts/install-missing.sh locales || true
    localedef -i pl_PL -c -f UTF-8 pl_PL.UTF-8 2>/dev/null || true
fi
export QT_QPA_PLATFORM=offscreen
ctest --preset dev
