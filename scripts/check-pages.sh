#!/usr/bin/env bash
# Every page at phone sizes against the same page at 375 x 608 stretched to
# that size, tile by tile (tools/compare_tiles.py): 360 x 720, 412 x 915 and
# 750 x 1216, and turned at 720 x 360, where the page keeps its shape in the
# middle; both languages. Uses the build in build/dev.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-missing.sh imagemagick python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

render() { # locale size
    QT_QPA_PLATFORM=offscreen build/dev/tools/render_pages "$work/$1-$2" "$1" "$2" >/dev/null
}

failed=0
for locale in en_US pl_PL; do
    render "$locale" 375x608
    for size in 360x720 412x915 750x1216 720x360; do
        render "$locale" "$size"
        shape=()
        [ "$size" = 720x360 ] && shape=(--landscape)
        for page in start so2 mustweight about; do
            file="$page-${locale%_*}.png"
            if result=$(python3 tools/compare_tiles.py "${shape[@]}" "$work/$locale-375x608/$file" "$work/$locale-$size/$file"); then
                echo "$locale $size $page: ${result%%$'\n'*}"
            else
                echo "$locale $size $page FAILED:"
                echo "$result"
                failed=1
            fi
        done
    done
done
exit "$failed"
