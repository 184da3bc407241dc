#!/usr/bin/env bash
# Real presses under X11, as a user makes them with the mouse (xdotool, on an
# Xvfb of the check's own with no window manager), where quick presses after
# a page change or a report once went wrong:
# - Start, then the must-weight tab's header 0.15 s later: that tab opens;
# - back, then the drawer button 0.15 s later: the about page opens;
# - a double click on Start opens the SO2 tab and nothing else (not the shop's
#   page behind the info button that is under the pointer then);
# - a double click on a report's OK closes it, and its second press, which
#   lands on the page below, takes no entry again: one report; a click there
#   later takes it again, and reports again.
# Links go to a stand-in for xdg-open that writes down what it is given.
# Uses the build in build/dev.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-missing.sh xvfb xdotool imagemagick x11-utils
source scripts/display-session.sh
design_pages

mkdir "$work/bin"
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$work/opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

start_xvfb 1024x768x24
PATH=$work/bin:$PATH QT_QPA_PLATFORM=xcb LANG=en_US.UTF-8 LC_ALL= "$program" >"$work/program.log" 2>&1 &
tarvik=$!
pids+=("$tarvik")
window=""
program_window() { window=$(xdotool search --onlyvisible --pid "$tarvik" 2>/dev/null | head -1) && [[ -n $window ]]; }
wait_for "the program's window" program_window

snap() { import -window "$window" "$work/page.png" 2>/dev/null; }
shows() { # <page> <after what>
    await_page "$1" 375 608 "$2" "$work/page.png" snap || fail "$2: the $1 page did not show"
}
# at <design x> <design y>: xdotool's move to that point of the window.
at() { echo "mousemove --window $window $1 $2"; }
# A user's pause, past the double-click time (400 ms): the next click is
# nobody's second.
pause() { sleep 0.6; }
report=""
report_shows() { report=$(xdotool search --onlyvisible --pid "$tarvik" 2>/dev/null | grep -vx "$window" | head -1) && [[ -n $report ]]; }
no_report() { ! report_shows; }

echo "Real presses under X11"
shows start "at start"
xdotool $(at 330 573) click 1 sleep 0.15 $(at 281 74) click 1
shows mustweight "Start, then the tab header 0.15 s later"
pause
xdotool $(at 29 25) click 1 sleep 0.15 $(at 24 35) click 1
shows about "back, then the drawer 0.15 s later"
pause
xdotool $(at 29 25) click 1
shows start "the about page's back"
pause
xdotool $(at 330 573) click --repeat 2 --delay 80 1
shows so2 "a double click on Start"
pause # what the double click's second press did would show by now
[[ ! -s $work/opened ]] || fail "a double click on Start opened $(<"$work/opened")"
echo "  a double click on Start: nothing else happened"

pause
xdotool $(at 281 74) click 1
shows mustweight "the tab header"
xdotool type --delay 30 1.2.3 # into the field, which has the keys
xdotool $(at 284 315) click 1 # a figure: the press takes the entry
wait_for "the report of 1.2.3" report_shows
read -r x y w h < <(xwininfo -id "$report" | awk '/Absolute upper-left X/ {x=$NF}
    /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
# OK, the box's one button, at its bottom right corner.
ok_x=$((x + w - 51)) ok_y=$((y + h - 24))
xdotool mousemove "$ok_x" "$ok_y" click --repeat 2 --delay 80 1
wait_for "the report to close on its OK" no_report
pause # a second report would show by now
report_shows && fail "a double click on the report's OK reported again"
echo "  a double click on a report's OK: one report"
xdotool mousemove "$ok_x" "$ok_y" click 1
wait_for "the report again, on a later click there" report_shows
echo "  a later click there takes the entry again: reported again"
pause
xdotool mousemove "$ok_x" "$ok_y" click 1
wait_for "the report to close on its OK" no_report
echo "check-presses: every press acted where it was aimed"
