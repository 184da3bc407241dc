#!/usr/bin/env bash
# Sets up what is missing, builds with the tests and runs them all headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh dev
# One test checks that numbers do not follow the C library's locale: give it a
# locale with a decimal comma (pl_PL), when we may.
# Where it cannot be had the run says so; in CI that is a failure.
if ! locale -a 2>/dev/null | grep -qix 'pl_PL.utf8'; then
    if [[ $(id -u) -eq 0 ]]; then
        bash scripts/install-missing.sh locales
        localedef -i pl_PL -c -f UTF-8 pl_PL.UTF-8 || true
    fi
    if ! locale -a 2>/dev/null | grep -qix 'pl_PL.utf8'; then
        echo "test.sh: no pl_PL.UTF-8 locale: the test of numbers under a decimal-comma C locale cannot run as meant" >&2
        [[ -z ${CI:-} ]] || exit 1
    fi
fi
export QT_QPA_PLATFORM=offscreen
ctest --preset dev
