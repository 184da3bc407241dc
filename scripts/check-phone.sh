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

source scripts/display-session.sh
design_pages
failures=0

# check_page <page> <width> <height> <what> <picture> <snap command...>: the
# page shows, as designed; counted as a failure where it does not.
check_page() {
    await_page "$@" || failures=$((failures + 1))
}

# alive <pid> <what>
alive() {
    kill -0 "$1" 2>/dev/null || fail "$2: the program died"
}

# kiosk <width> <height> <scale>: pixels of the output, and its scale (the x11
# backend takes the output's size in logical units).
kiosk() {
    local width=$1 height=$2 scale=$3 what="kiosk-shell ${1}x${2} at scale $3"
    local socket=tarvik-phone-$width
    start_xvfb "$((width + 64))x$((height + 64))x24"
    weston --backend=x11-backend.so --shell=kiosk-shell.so --use-pixman \
        --width="$((width / scale))" --height="$((height / scale))" --scale="$scale" --socket="$socket" --idle-time=0 \
        >"$work/weston.log" 2>&1 &
    local weston=$!
    pids+=("$weston")
    wait_for "$what: Weston's socket" test -e "$XDG_RUNTIME_DIR/$socket"
    local window=""
    weston_window() { window=$(xdotool search --class weston 2>/dev/null | head -1) && [[ -n $window ]]; }
    wait_for "$what: Weston's window" weston_window

    WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland LANG=en_US.UTF-8 LC_ALL= "$program" \
        >"$work/program.log" 2>&1 &
    local tarvik=$!
    pids+=("$tarvik")

    # click <design x> <design y>: where the design's point lands on the output.
    click() {
        xdotool mousemove --window "$window" "$(($1 * width / 375))" "$(($2 * height / 608))" click 1
    }
    key() { xdotool key --window "$window" "$@"; }
    snap() { import -window "$window" "$work/$1.png" 2>/dev/null; }
    shows() { # <page> <picture name> <what>
        check_page "$1" "$width" "$height" "$3" "$work/$2.png" snap "$2"
        if [[ -n ${TARVIK_PHONE_PICTURES:-} ]]; then
            mkdir -p "$TARVIK_PHONE_PICTURES"
            cp "$work/$2.png" "$TARVIK_PHONE_PICTURES/kiosk-${width}x${height}-$2.png"
        fi
        alive "$tarvik" "$what"
    }

    echo "$what"
    shows start start "$what"
    click 330 573 # Start
    shows so2 so2 "$what"
    key 5 0 Return # typed into the field that has the keys, then confirmed
    await_change "$work/so2.png" "$work/so2-50.png" "$what: the table for 50" snap so2-50
    echo "  $what: 50 typed and confirmed: the table changed"
    click 281 74 # the must-weight tab's header
    shows mustweight mustweight "$what"
    key Escape
    shows start back "$what (Escape)"
    click 24 35 # the drawer button
    shows about about "$what"

    kill "$tarvik" "$weston" 2>/dev/null || true
    wait "$tarvik" "$weston" 2>/dev/null || true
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
socket=""
phoc_socket() { socket=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* 2>/dev/null | grep -v lock | head -1) && [[ -n $socket ]]; }
wait_for "phoc's socket" phoc_socket
phoc_snap() { WAYLAND_DISPLAY=$socket grim "$work/phoc.png" 2>/dev/null; }
check_page start 720 1440 "phoc" "$work/phoc.png" phoc_snap
size=$(identify -format '%wx%h' "$work/phoc.png")
[[ $size == 720x1440 ]] || fail "phoc: picture is $size"
[[ -z ${TARVIK_PHONE_PICTURES:-} ]] || cp "$work/phoc.png" "$TARVIK_PHONE_PICTURES/phoc-720x1440-start.png"

TARVIK_DESIGN_PAGES=$work/design dbus-run-session -- bash scripts/check-phone-keyboard.sh

# x11_desktop <screen width> <screen height> <what>: the program on an X11
# screen of that size with no window manager, its start page shown; sets
# window and its x y w h.
x11_desktop() {
    local width=$1 height=$2 what=$3
    start_xvfb "${width}x${height}x24"
    QT_QPA_PLATFORM=xcb LANG=en_US.UTF-8 "$program" >"$work/program.log" 2>&1 &
    local tarvik=$!
    pids+=("$tarvik")
    window=""
    program_window() { window=$(xdotool search --onlyvisible --pid "$tarvik" 2>/dev/null | tail -1) && [[ -n $window ]]; }
    wait_for "$what: the program's window" program_window
    geometry
    x11_snap() { import -window "$window" "$work/desktop.png" 2>/dev/null; }
    check_page start "$w" "$h" "$what" "$work/desktop.png" x11_snap
    geometry
    echo "  window at $x $y, ${w}x$h"
}

geometry() {
    read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
}

echo "X11 desktop, 1024x1280"
x11_desktop 1024 1280 "X11 at its own size"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints" | sed -n 's/^\t*/  /p' | grep -E 'minimum|maximum'
if [[ "$w $h" != "375 608" || $x -ne $(((1024 - 375) / 2)) || $y -ne $(((1280 - 608) / 2)) ]]; then
    echo "  X11: the window is not 375x608 and centred" >&2
    failures=$((failures + 1))
fi
if ! grep -q 'minimum size: 375 by 608' <<<"$hints" || ! grep -q 'maximum size: 375 by 608' <<<"$hints"; then
    echo "  X11: the size hints do not fix the size" >&2
    failures=$((failures + 1))
fi
cp "$work/desktop.png" "$work/desktop-375.png"
xdotool windowsize "$window" 540 960
resized() { geometry && [[ "$w $h" == "540 960" ]]; }
wait_for "X11: the window given 540x960" resized
x11_snap_540() { import -window "$window" "$work/desktop-540.png" 2>/dev/null; }
check_page start 540 960 "X11 given 540x960" "$work/desktop-540.png" x11_snap_540
[[ -z ${TARVIK_PHONE_PICTURES:-} ]] || cp "$work/desktop-375.png" "$work/desktop-540.png" "$TARVIK_PHONE_PICTURES/"

echo "X11 desktop, a 1024x600 netbook"
x11_desktop 1024 600 "X11 on 1024x600"
if ((x < 0 || y < 0 || x + w > 1024 || y + h > 600 || h >= 608)); then
    echo "  netbook: the window is not wholly on the 1024x600 screen" >&2
    failures=$((failures + 1))
fi
[[ -z ${TARVIK_PHONE_PICTURES:-} ]] || cp "$work/desktop.png" "$TARVIK_PHONE_PICTURES/netbook.png"

if ((failures)); then
    echo "check-phone: $failures pictures differ" >&2
    exit 1
fi
echo "check-phone: every page as designed, at every size"
