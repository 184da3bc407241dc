#!/usr/bin/env bash
# Runs clang-tidy with the repo's .clang-tidy on the project's own sources
# (not the generated moc and resource files), files in parallel, over the
# compile commands of the dev build. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-missing.sh clang-tidy
test -f build/dev/compile_commands.json || cmake --preset dev >/dev/null
mapfile -t files < <(git ls-files 'core/*.cpp' 'text/*.cpp' 'actions/*.cpp' 'ui/*.cpp' 'app/*.cpp')
log=$(mktemp)
if ! run-clang-tidy -quiet -p build/dev -j "$(nproc)" "${files[@]}" >"$log" 2>&1; then
    grep -E 'warning:|error:' "$log" | sort -u || cat "$log"
    echo "clang-tidy: findings above"
    exit 1
fi
grep -E 'warning:|error:' "$log" && { echo "clang-tidy: findings above"; exit 1; }
echo "clang-tidy: ${#files[@]} files, no findings"
