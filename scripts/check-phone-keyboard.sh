#!/usr/bin/env bash
# The phone's own keyboard, as on Phosh: phoc, Phosh's compositor, at 720 x
# 1440 at scale 2, with Phosh's keyboard squeekboard on the session bus
# (run this under dbus-run-session: scripts/check-phone.sh does). phoc runs
# with its x11 backend inside Xvfb: headless phoc has no seat until an input
# device comes, so neither squeekboard nor a VNC server could start there;
# the x11 backend gives it a real pointer and keyboard, and xdotool's clicks
# on its window are real taps on the program and on the keyboard.
#
# Shows, each checked:
# - a tap on Start opens the SO2 tab with squeekboard's number pad;
# - taps on the pad's 4, 5 and Return make the same page as the keys 4, 5
#   and Return typed (wtype), and another than before;
# - the keyboard hidden by its own means (SetVisible false) comes back on a
#   tap on the field;
# - the must-weight field's keyboard types a decimal reading, separator and
#   all: 1, 8, ".", 5 and Return make the page the same keys make.
#
# build/dev must hold the program. With TARVIK_PHONE_PICTURES set to a
# folder, the pictures are kept there.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || { echo "check-phone-keyboard: no session bus (dbus-run-session)" >&2; exit 1; }

source scripts/display-session.sh
design_pages

keyboard_visible() {
    gdbus call --session --dest sm.puri.OSK0 --object-path /sm/puri/OSK0 \
        --method org.freedesktop.DBus.Properties.Get sm.puri.OSK0 Visible 2>/dev/null | grep -q true
}
keyboard_hidden() {
    gdbus call --session --dest sm.puri.OSK0 --object-path /sm/puri/OSK0 \
        --method org.freedesktop.DBus.Properties.Get sm.puri.OSK0 Visible 2>/dev/null | grep -q false
}

start_xvfb 760x1480x24

printf '[core]\nxwayland=false\n[output:X11-1]\nmode=720x1440\nscale=2\n' >"$work/phoc.ini"
# As Phosh has it: the screen keyboard enabled, which squeekboard follows.
cat >"$work/session.sh" <<EOF
#!/bin/bash
gsettings set org.gnome.desktop.a11y.applications screen-keyboard-enabled true
squeekboard >"$work/squeekboard.log" 2>&1 &
exec env XDG_CURRENT_DESKTOP=Phosh:GNOME QT_QPA_PLATFORM=wayland LANG=en_US.UTF-8 LC_ALL= "$program" >"$work/program.log" 2>&1
EOF

output_window() { xwininfo -root -tree | awk '/ 720x1440\+/ {print $1; exit}'; }
has_output_window() { [[ -n $(output_window) ]]; }
squeekboard_up() { gdbus introspect --session --dest sm.puri.OSK0 --object-path /sm/puri/OSK0; }

window=""
# tap <x> <y>: output pixels. Taps come one after another, in order, as a
# finger's do: what each does is awaited where it shows.
tap() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}
# design <x> <y>: the design's point on the output, the keyboard hidden.
design() { echo "$(($1 * 720 / 375)) $(($2 * 1440 / 608))"; }
grab() { WAYLAND_DISPLAY=$socket grim "$work/$1.png" 2>/dev/null; }
keep() {
    [[ -z ${TARVIK_PHONE_PICTURES:-} ]] || { mkdir -p "$TARVIK_PHONE_PICTURES"; cp "$work/$1.png" "$TARVIK_PHONE_PICTURES/phoc-keyboard-$1.png"; }
}
# snap <name>: the screen once what was on its way has been drawn (the
# keyboard gone, the field left, so no caret blinks).
snap() {
    await_settled "$work/$1.png" "the screen, for $1" grab "$1"
    keep "$1"
}
# back_to <page> <what>: the keyboard gone, the program has its whole screen
# again and shows the page (its field may keep the keys, and its caret blink).
back_to() {
    await_page "$1" 720 1440 "$2" "$work/now.png" grab now || fail "$2: the $1 page did not come back"
}
same() {
    local distance
    # compare: 0 alike, 1 different, 2 failed to compare.
    distance=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1) && return 0
    [[ $? -eq 1 ]] || fail "compare $1 $2: $distance"
    echo "  ($1 and $2 differ in $distance pixels)"
    return 1
}

# session <name> <steps>: phoc, squeekboard and the program, anew.
session() {
    local name=$1
    WLR_BACKENDS=x11 WLR_RENDERER=pixman phoc -C "$work/phoc.ini" -E "bash $work/session.sh" >"$work/phoc.log" 2>&1 &
    local phoc=$!
    pids+=("$phoc")
    wait_for "phoc's window" has_output_window
    window=$(output_window)
    socket=""
    phoc_socket() { socket=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* 2>/dev/null | grep -v lock | head -1) && [[ -n $socket ]]; }
    wait_for "phoc's socket" phoc_socket
    wait_for "squeekboard on the bus" squeekboard_up
    await_page start 720 1440 "phoc with squeekboard" "$work/start.png" grab start ||
        fail "the program's start page did not show"
    keep start
    "$name"
    kill "$phoc" 2>/dev/null || true
    wait "$phoc" 2>/dev/null || true
}

# type_after <what> <x> <y> <keys> <picture>: a tap that gives a field the
# keys, then the keys and Return from the virtual keyboard.
type_after() {
    tap "$2" "$3"
    wait_for "the keyboard, $1" keyboard_visible
    WAYLAND_DISPLAY=$socket wtype "$4"
    WAYLAND_DISPLAY=$socket wtype -k Return
    wait_for "the keyboard to go, after Return" keyboard_hidden
    snap "$5"
}

# The keys typed: the same digits and Return as the taps below.
typed() {
    type_after "after Start" $(design 330 573) 45 so2-typed
    type_after "on the must-weight tab" $(design 281 74) 18.5 mustweight-typed
}

# The same on the phone's keyboard, tapped.
tapped() {
    tap $(design 330 573) # Start
    wait_for "the keyboard, after Start" keyboard_visible
    grep -q 'Loaded layout Resource: number/' "$work/squeekboard.log" ||
        fail "Start: squeekboard shows no number pad"
    grab so2-pad
    keep so2-pad
    echo "  Start: the SO2 field has the keys, squeekboard shows its number pad"
    tap 207 1175 # 4
    tap 282 1175 # 5
    tap 570 1382 # Return
    wait_for "the keyboard to go, after the pad's Return" keyboard_hidden
    snap so2-tapped

    tap $(design 109 123) # the field: the keyboard again
    wait_for "the keyboard, after a tap on the field" keyboard_visible
    gdbus call --session --dest sm.puri.OSK0 --object-path /sm/puri/OSK0 --method sm.puri.OSK0.SetVisible false >/dev/null
    wait_for "the keyboard to hide itself" keyboard_hidden
    back_to so2 "the keyboard hidden by its own means"
    tap $(design 109 123)
    wait_for "the keyboard, after a tap on the field it hid from" keyboard_visible
    echo "  hidden by its own means, the keyboard comes back on a tap on the field"
    tap 570 1382 # the pad's Return: nothing changed, the field left
    wait_for "the keyboard to go" keyboard_hidden
    back_to so2 "the pad's Return"

    tap $(design 281 74) # the must-weight tab
    wait_for "the keyboard, on the must-weight tab" keyboard_visible
    grab mustweight-keyboard
    keep mustweight-keyboard
    tap 62 1382   # 123: the number view
    tap 36 1074   # 1
    tap 538 1074  # 8
    tap 544 1380  # .
    tap 322 1074  # 5
    tap 656 1380  # Return
    wait_for "the keyboard to go, after Return on the must-weight tab" keyboard_hidden
    snap mustweight-tapped
}

echo "phoc with squeekboard, 720x1440 at scale 2"
session tapped
session typed
same so2-tapped so2-typed || fail "the pad's 4, 5 and Return made another page than the keys"
! same so2-tapped start >/dev/null || fail "the pad's taps changed nothing"
echo "  the pad's 4, 5 and Return: the same SO2 page as the keys typed"
same mustweight-tapped mustweight-typed || fail "the keyboard's 18.5 made another page than the keys"
echo "  the must-weight keyboard's 1, 8, '.', 5 and Return: the same page as the keys typed"
echo "check-phone-keyboard: the phone's keyboard types as the keys do"
