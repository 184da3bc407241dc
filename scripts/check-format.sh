#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format
# (Debian's, with the repository's .clang-format) makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-missing.sh clang-format
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${files[@]}"
echo "clang-format: ${#files[@]} files as formatted"
