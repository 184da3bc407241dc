# Sourced by the phone checks: the program, a work folder that is also the
# Wayland runtime folder, and the processes started, all ended and removed
# on exit.
program=$PWD/build/dev/app/tarvik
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
