#!/usr/bin/env bash
# Installs the Debian package on a fresh, minimal Debian 12 (debootstrap into a
# scratch folder, as root, from deb.debian.org) the way a user would, with
# apt-get install ./tarvik_*.deb, then starts tarvik there headless for three
# seconds and lists what it installed. Not part of CI: it downloads ~70 MB.
#   bash scripts/try-deb-on-fresh-debian.sh build/app/tarvik_1.0_amd64.deb [folder]
set -euo pipefail
cd "$(dirname "$0")/.."
package=$(realpath "$1")
root=${2:-$(mktemp -d)}
bash scripts/install-missing.sh debootstrap
[[ -x $root/usr/bin/apt-get ]] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$package" "$root/root/"
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
chroot "$root" /bin/bash -c "apt-get update -qq && cd /root &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y ./$(basename "$package") | grep -E 'newly installed|tarvik'"
chroot "$root" dpkg -L tarvik | grep -E 'bin/|\.desktop|metainfo|\.svg'
# Still running after three seconds (timeout's 124) is a program that started.
status=0
install -d -m 700 "$root/root/runtime"
chroot "$root" /usr/bin/env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/root/runtime timeout 3 tarvik || status=$?
[[ $status -eq 124 ]] && echo "tarvik started and ran on the fresh system" || { echo "tarvik ended with $status"; exit 1; }
