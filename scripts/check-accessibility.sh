#!/usr/bin/env bash
# Reads the running program's accessibility tree over AT-SPI, as a screen
# reader does, in a private D-Bus session on a virtual X server: every page, in
# English and Polish (tools/atspi_check.py). Uses the build in build/dev.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-missing.sh xvfb xauth dbus-daemon at-spi2-core python3-pyatspi xdotool
# The D-Bus and AT-SPI daemons' own start-up chatter is not ours.
dbus-run-session -- xvfb-run -a -s "-screen 0 1024x1280x24" \
    /usr/bin/python3 tools/atspi_check.py build/dev/app/tarvik text/lang 2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry' >&2)
