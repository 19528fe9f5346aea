#!/usr/bin/env bash
# Configures (once) and builds the libFuzzer targets with clang (installed by install-deps.sh): the
# targets alone, not the rest of the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/fuzz/build.ninja ]; then
  cmake --preset fuzz >/dev/null
fi
cmake --build --preset fuzz --target objetivosFuzz -- -j"$(nproc)"
