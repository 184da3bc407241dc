#!/usr/bin/env bash
# Shows the program the way a phone does and checks what it shows.
#
# Weston's kiosk-shell makes every window full screen, as a phone shell does;
# it runs with its x11 backend inside Xvfb (kiosk-shell needs that backend's
# seat), at 360 x 720, 540 x 960 and 720 x 1440 at scale 2. The program runs
# under Wayland; real clicks at the stretched places of Start, the
# must-weight tab's header and the drawer button, and real keys (a number,
# Return, Escape), move it through its pages. Each page's picture is compared
# with the same page drawn at the design size and stretched to the output's
# size, both blurred a little: the fonts are drawn at the stretched size, not
# magnified, so the two differ in the detail of the letters only.
#
# Then phoc, Phosh's compositor, headless at 720 x 1440 at scale 2 as on a
# PinePhone: the start page fills the screen, with no title bar of the
# program's own. And phoc with Phosh's keyboard, tapped
# (check-phone-keyboard.sh).
#
# And a desktop stays as designed: under X11 the window opens at 375 x 608,
# centred, and says it is not resizable (minimum = maximum in its
# WM_NORMAL_HINTS); given another size all the same (a tiling window manager,
# xdotool windowsize), its pages stretch to it.
#
# build/dev must hold the program and render_pages (scripts/setup.sh dev).
# With TARVIK_PHONE_PICTURES set to a folder, every picture is kept there.
set -euo pipefail
cd "$(dirname "$0")/.."
# squeekboard, wtype, gdbus (libglib2.0-bin) and dconf: Phosh's keyboard on a
# session bus of the check's own (check-phone-keyboard.sh).
bash scripts/install-missing.sh xvfb xauth weston phoc grim qt6-wayland xdotool imagemagick x11-utils \
    squeekboard wtype libglib2.0-bin dconf-service dconf-gsettings-backend dbus-daemon

render=$PWD/build/dev/tools/render_pages
source scripts/phone-session.sh

# The design's pages, once.
if ! rendered=$(QT_QPA_PLATFORM=offscreen "$render" "$work/design" en_US 2>&1); then
    echo "check-phone: render_pages failed:" >&2
    echo "$rendered" >&2
    exit 1
fi

# The largest share of differing signal allowed between a picture and the
# stretched design after both are blurred (normalised RMSE).
# Two different pages are about 0.2 apart; the same page drawn stretched and
# drawn at the stretched size, 0.05 at most.
limit=0.08
failures=0

# The turning logo's place on the start page (its design rectangle, 30 30
# 315 408 in the view at 0 70), stretched: it turns, so it is left out.
logo_mask() {
    local width=$1 height=$2
    echo "rectangle $((30 * width / 375)),$((100 * height / 608)) $((345 * width / 375)),$((508 * height / 608))"
}

# compare <picture> <page> <width> <height> <what>
compare_page() {
    local picture=$1 page=$2 width=$3 height=$4 what=$5
    local mask=()
    [[ $page == start ]] && mask=(-fill black -draw "$(logo_mask "$width" "$height")")
    convert "$work/design/$page-en.png" -resize "${width}x${height}!" "${mask[@]}" -blur 0x2 "$work/expected.png"
    convert "$picture" "${mask[@]}" -blur 0x2 "$work/shown.png"
    local distance output status=0
    # compare exits 1 when the pictures differ at all (the distance decides),
    # and 2 when it could not compare them.
    output=$(compare -metric RMSE "$work/shown.png" "$work/expected.png" null: 2>&1) || status=$?
    if ((status > 1)); then
        echo "  $what: $page page could not be compared: $output" >&2
        failures=$((failures + 1))
        return
    fi
    distance=$(sed -E 's/.*\((.*)\).*/\1/' <<<"$output")
    if awk -v d="$distance" -v l="$limit" 'BEGIN { exit !(d <= l) }'; then
        echo "  $what: $page page as designed (distance $distance)"
    else
        echo "  $what: $page page differs from the design (distance $distance, limit $limit);" \
            "kept as phone-$page-$width.png" >&2
        cp "$picture" "$PWD/phone-$page-$width.png"
        failures=$((failures + 1))
    fi
}

# alive <pid> <what>
alive() {
    if ! kill -0 "$1" 2>/dev/null; then
        echo "  $2: the program died" >&2
        sed 's/^/    /' "$work/program.log" >&2
        exit 1
    fi
}

display=77
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done

# kiosk <width> <height> <scale>: pixels of the output, and its scale (the x11
# backend takes the output's size in logical units).
kiosk() {
    local width=$1 height=$2 scale=$3 what="kiosk-shell ${1}x${2} at scale $3"
    local socket=tarvik-phone-$width
    Xvfb ":$display" -screen 0 "$((width + 64))x$((height + 64))x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    local xvfb=$!
    pids+=("$xvfb")
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
    [[ -e /tmp/.X11-unix/X$display ]] || { echo "  $what: Xvfb did not start" >&2; exit 1; }
    DISPLAY=:$display weston --backend=x11-backend.so --shell=kiosk-shell.so --use-pixman \
        --width="$((width / scale))" --height="$((height / scale))" --scale="$scale" --socket="$socket" --idle-time=0 \
        >"$work/weston.log" 2>&1 &
    local weston=$!
    pids+=("$weston")
    for _ in $(seq 100); do [[ -e $XDG_RUNTIME_DIR/$socket ]] && break; sleep 0.1; done
    [[ -e $XDG_RUNTIME_DIR/$socket ]] || { echo "  $what: Weston made no socket" >&2; cat "$work/weston.log" >&2; exit 1; }
    local window=""
    for _ in $(seq 100); do
        window=$(DISPLAY=:$display xdotool search --class weston 2>/dev/null | head -1 || true)
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || { echo "  $what: Weston showed no window" >&2; cat "$work/weston.log" >&2; exit 1; }

    WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland LANG=en_US.UTF-8 LC_ALL= "$program" \
        >"$work/program.log" 2>&1 &
    local tarvik=$!
    pids+=("$tarvik")
    sleep 3
    alive "$tarvik" "$what"

    # click <design x> <design y>: where the design's point lands on the output.
    click() {
        DISPLAY=:$display xdotool mousemove --window "$window" \
            "$(($1 * width / 375))" "$(($2 * height / 608))" click 1
        sleep 1
    }
    key() {
        DISPLAY=:$display xdotool key --window "$window" "$@"
        sleep 1
    }
    snap() {
        DISPLAY=:$display import -window "$window" "$work/$1.png"
        if [[ -n ${TARVIK_PHONE_PICTURES:-} ]]; then
            mkdir -p "$TARVIK_PHONE_PICTURES"
            cp "$work/$1.png" "$TARVIK_PHONE_PICTURES/kiosk-${width}x${height}-$1.png"
        fi
    }

    echo "$what"
    snap start
    compare_page "$work/start.png" start "$width" "$height" "$what"
    click 330 573 # Start
    alive "$tarvik" "$what"
    snap so2
    compare_page "$work/so2.png" so2 "$width" "$height" "$what"
    key 5 0 Return # typed into the field that has the keys, then confirmed
    snap so2-50
    local status=0
    compare -metric AE "$work/so2.png" "$work/so2-50.png" null: 2>/dev/null || status=$?
    if ((status == 0)); then
        echo "  $what: typing 50 and Return changed nothing" >&2
        failures=$((failures + 1))
    elif ((status == 1)); then
        echo "  $what: 50 typed and confirmed: the table changed"
    else
        echo "  $what: the pictures before and after typing could not be compared" >&2
        failures=$((failures + 1))
    fi
    click 281 74 # the must-weight tab's header
    snap mustweight
    compare_page "$work/mustweight.png" mustweight "$width" "$height" "$what"
    key Escape
    snap back
    compare_page "$work/back.png" start "$width" "$height" "$what (Escape)"
    click 24 35 # the drawer button
    alive "$tarvik" "$what"
    snap about
    compare_page "$work/about.png" about "$width" "$height" "$what"

    kill "$tarvik" "$weston" "$xvfb" 2>/dev/null || true
    wait "$tarvik" "$weston" "$xvfb" 2>/dev/null || true
    display=$((display + 1))
}

kiosk 360 720 1
kiosk 540 960 1
kiosk 720 1440 2

echo "phoc, headless, 720x1440 at scale 2"
printf '[output:HEADLESS-1]\nmode=720x1440\nscale=2\n' >"$work/phoc.ini"
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    phoc -C "$work/phoc.ini" \
    -E "env XDG_CURRENT_DESKTOP=Phosh QT_QPA_PLATFORM=wayland LANG=en_US.UTF-8 $program" \
    >"$work/phoc.log" 2>&1 &
pids+=("$!")
shown=""
for _ in $(seq 100); do
    socket=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* 2>/dev/null | grep -v lock | head -1 || true)
    [[ -n $socket ]] && break
    sleep 0.1
done
sleep 4
if [[ -n $socket ]] && WAYLAND_DISPLAY=$socket grim "$work/phoc.png"; then
    shown=$work/phoc.png
fi
[[ -n $shown ]] || { echo "  phoc: no picture" >&2; cat "$work/phoc.log" >&2; exit 1; }
[[ -z ${TARVIK_PHONE_PICTURES:-} ]] || cp "$shown" "$TARVIK_PHONE_PICTURES/phoc-720x1440-start.png"
size=$(identify -format '%wx%h' "$shown")
[[ $size == 720x1440 ]] || { echo "  phoc: picture is $size" >&2; exit 1; }
compare_page "$shown" start 720 1440 "phoc"

dbus-run-session -- bash scripts/check-phone-keyboard.sh

# x11_desktop <screen width> <screen height> <what>: the program on an X11
# screen of that size with no window manager; sets window and its x y w h.
x11_desktop() {
    local width=$1 height=$2 what=$3
    display=$((display + 1))
    while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
    Xvfb ":$display" -screen 0 "${width}x${height}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    pids+=("$!")
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
    [[ -e /tmp/.X11-unix/X$display ]] || { echo "  $what: Xvfb did not start" >&2; exit 1; }
    DISPLAY=:$display QT_QPA_PLATFORM=xcb LANG=en_US.UTF-8 "$program" >"$work/program.log" 2>&1 &
    local tarvik=$!
    pids+=("$tarvik")
    window=""
    for _ in $(seq 100); do
        window=$(DISPLAY=:$display xdotool search --onlyvisible --pid "$tarvik" 2>/dev/null | tail -1 || true)
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || { echo "  $what: no window" >&2; exit 1; }
    sleep 1
    read -r x y w h < <(DISPLAY=:$display xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
    echo "  window at $x $y, ${w}x$h"
}

echo "X11 desktop, 1024x1280"
x11_desktop 1024 1280 "X11"
hints=$(DISPLAY=:$display xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints" | sed -n 's/^\t*/  /p' | grep -E 'minimum|maximum'
if [[ "$w $h" != "375 608" || $x -ne $(((1024 - 375) / 2)) || $y -ne $(((1280 - 608) / 2)) ]]; then
    echo "  X11: the window is not 375x608 and centred" >&2
    failures=$((failures + 1))
fi
if ! grep -q 'minimum size: 375 by 608' <<<"$hints" || ! grep -q 'maximum size: 375 by 608' <<<"$hints"; then
    echo "  X11: the size hints do not fix the size" >&2
    failures=$((failures + 1))
fi
DISPLAY=:$display import -window "$window" "$work/desktop.png"
compare_page "$work/desktop.png" start 375 608 "X11 at its own size"
DISPLAY=:$display xdotool windowsize "$window" 540 960
sleep 1
DISPLAY=:$display import -window "$window" "$work/desktop-540.png"
compare_page "$work/desktop-540.png" start 540 960 "X11 given 540x960"
[[ -z ${TARVIK_PHONE_PICTURES:-} ]] || cp "$work/desktop.png" "$work/desktop-540.png" "$TARVIK_PHONE_PICTURES/"

echo "X11 desktop, a 1024x600 netbook"
x11_desktop 1024 600 "netbook"
if ((x < 0 || y < 0 || x + w > 1024 || y + h > 600 || h >= 608)); then
    echo "  netbook: the window is not wholly on the 1024x600 screen" >&2
    failures=$((failures + 1))
fi
DISPLAY=:$display import -window "$window" "$work/netbook.png"
compare_page "$work/netbook.png" start "$w" "$h" "X11 on 1024x600"
[[ -z ${TARVIK_PHONE_PICTURES:-} ]] || cp "$work/netbook.png" "$TARVIK_PHONE_PICTURES/"

if ((failures)); then
    echo "check-phone: $failures pictures differ" >&2
    exit 1
fi
echo "check-phone: every page as designed, at every size"
