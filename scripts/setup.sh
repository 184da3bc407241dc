#!/usr/bin/env bash
# Installs the Debian 12 packages Tarvik needs to build and test, when some are
# missing (apt-get, as root), then configures the given CMake preset.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-dev}
packages=(cmake g++ make qt6-base-dev qt6-svg-dev qt6-qpa-plugins)
case $preset in
asan | fuzz) packages+=(clang libclang-rt-14-dev) ;; # the sanitizers' and libFuzzer's run-time
esac
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing packages: ${missing[*]}; install them as root (apt-get install ${missing[*]})." >&2
        exit 1
    fi
    echo "Installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
