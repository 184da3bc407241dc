#!/usr/bin/env bash
# An outside CMake project adds this one with add_subdirectory(), links
# tarvik_ui, builds the window headless and finds a control by its name.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S tests/consumer -B build/consumer -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/consumer --target tarvik_consumer -j"$(nproc)" >/dev/null
QT_QPA_PLATFORM=offscreen build/consumer/tarvik_consumer
