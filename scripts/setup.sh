#!/usr/bin/env bash
# Installs the Debian 12 packages Tarvik needs to build and test, when some are
# missing (apt-get, as root), then configures the given CMake preset.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-dev}
# qt6-wayland-dev, qt6-base-private-dev and wayland-protocols: the phone
# keyboard's protocol (text-input v3), which the program speaks itself.
# qt6-wayland: its CMake files name the Wayland plugins, and CMake stops
# where they are missing (only recommended, so not installed with the -dev).
packages=(cmake g++ make qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-wayland-dev qt6-wayland qt6-base-private-dev wayland-protocols)
case $preset in
asan | fuzz) packages+=(clang libclang-rt-14-dev) ;; # the sanitizers' and libFuzzer's run-time
dev) packages+=(xvfb xauth dbus-daemon at-spi2-core python3-pyatspi) ;; # the accessibility check over AT-SPI
esac
bash scripts/install-missing.sh "${packages[@]}"

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
