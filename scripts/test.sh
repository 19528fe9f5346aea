#!/usr/bin/env bash
# Builds and runs the whole test suite twice: optimised, then under AddressSanitizer + UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in default asan; do
  echo "== tests ($preset) =="
  ./scripts/build.sh "$preset"
  ctest --preset "$preset" -j"$(nproc)"
done
