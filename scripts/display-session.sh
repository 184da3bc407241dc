# Sourced by the checks that show the program on a display of their own (the
# phone checks, the real presses under X11): the program, a work folder that
# is also the Wayland runtime folder, the processes started (all ended, the
# folder removed, on exit), and the ways these checks wait: for a command to
# succeed, for a page to show, for a picture to change or to settle. None of
# them sleeps for a fixed time and hopes.
program=$PWD/build/dev/app/tarvik
render=$PWD/build/dev/tools/render_pages
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# fail <message>: the check fails here, with the end of every log it made.
fail() {
    echo "  $*" >&2
    for log in "$work"/*.log; do
        [[ -e $log ]] || continue
        echo "  -- $log" >&2
        tail -20 "$log" | sed 's/^/    /' >&2
    done
    exit 1
}

# wait_for <what> <command...>: until the command succeeds, up to 10 s.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "gave up waiting for $what"
}

# start_xvfb <width>x<height>x<depth>: an X server of the check's own, on a
# display number it finds free itself, in place of the one it started
# before; sets DISPLAY. -noreset: a server whose only client leaves (a
# compositor) stays for the next.
xvfb=""
start_xvfb() {
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    pids+=("$xvfb")
    wait_for "Xvfb" test -s "$work/display"
    export DISPLAY=:$(<"$work/display")
}

# The design's pages, drawn once at 375 x 608 in English (render_pages), or
# those a check that runs this one drew already (TARVIK_DESIGN_PAGES).
design_pages() {
    if [[ -n ${TARVIK_DESIGN_PAGES:-} ]]; then
        cp -r "$TARVIK_DESIGN_PAGES" "$work/design"
        return
    fi
    local rendered
    if ! rendered=$(QT_QPA_PLATFORM=offscreen "$render" "$work/design" en_US 2>&1); then
        echo "render_pages failed:" >&2
        echo "$rendered" >&2
        exit 1
    fi
}

# The largest share of differing signal allowed between a picture and the
# stretched design after both are blurred (normalised RMSE). Two different
# pages are about 0.2 apart; the same page drawn stretched and drawn at the
# stretched size, 0.05 at most.
limit=0.08

# page_distance <picture> <page> <width> <height>: how far the picture is from
# the design's page stretched to that size, both blurred a little, the
# turning logo of the start page left out; "none" where they could not be
# compared.
page_distance() {
    local picture=$1 page=$2 width=$3 height=$4
    local mask=()
    # The logo's design rectangle (30 30 315 408 in the view at 0 70), stretched.
    [[ $page == start ]] && mask=(-fill black -draw "rectangle $((30 * width / 375)),$((100 * height / 608)) $((345 * width / 375)),$((508 * height / 608))")
    convert "$work/design/$page-en.png" -resize "${width}x${height}!" "${mask[@]}" -blur 0x2 "$work/expected.png" &&
        convert "$picture" "${mask[@]}" -blur 0x2 "$work/shown.png" || { echo none; return; }
    local output status=0
    # compare exits 1 when the pictures differ at all, 2 when it could not compare.
    output=$(compare -metric RMSE "$work/shown.png" "$work/expected.png" null: 2>&1) || status=$?
    ((status <= 1)) || { echo none; return; }
    sed -E 's/.*\((.*)\).*/\1/' <<<"$output"
}

within_limit() { [[ $1 != none ]] && awk -v d="$1" -v l="$limit" 'BEGIN { exit !(d <= l) }'; }

# await_page <page> <width> <height> <what> <picture> <snap command...>: snaps
# the picture until it shows the page, up to 10 s. Says which, and returns 1
# (the picture kept as phone-<page>-<width>.png) where it never does.
await_page() {
    local page=$1 width=$2 height=$3 what=$4 picture=$5
    shift 5
    local distance=none
    for _ in $(seq 50); do
        "$@" && distance=$(page_distance "$picture" "$page" "$width" "$height")
        within_limit "$distance" && { echo "  $what: $page page as designed (distance $distance)"; return 0; }
        sleep 0.2
    done
    echo "  $what: the $page page did not show (distance $distance, limit $limit);" \
        "kept as phone-$page-$width.png" >&2
    [[ -e $picture ]] && cp "$picture" "$PWD/phone-$page-$width.png"
    return 1
}

# await_change <before> <picture> <what> <snap command...>: snaps the
# picture until it differs from the one before, up to 10 s.
await_change() {
    local before=$1 picture=$2 what=$3
    shift 3
    for _ in $(seq 50); do
        if "$@"; then
            local status=0
            compare -metric AE "$before" "$picture" null: >/dev/null 2>&1 || status=$?
            ((status == 1)) && return 0
            ((status == 0)) || fail "$what: the pictures could not be compared"
        fi
        sleep 0.2
    done
    fail "gave up waiting for $what"
}

# await_settled <picture> <what> <snap command...>: snaps the picture until
# two snaps in a row are alike (what was on its way has been drawn), up to
# 10 s. Not for a page whose caret blinks or whose logo turns.
await_settled() {
    local picture=$1 what=$2
    shift 2
    "$@" || true
    for _ in $(seq 50); do
        sleep 0.2
        cp "$picture" "$work/settling.png" 2>/dev/null || true
        "$@" || continue
        compare -metric AE "$work/settling.png" "$picture" null: >/dev/null 2>&1 && return 0
    done
    fail "gave up waiting for $what to settle"
}
