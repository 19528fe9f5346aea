#!/usr/bin/env bash
# Builds and runs the whole test suite once, under AddressSanitizer + UBSan (the benchmark programs are
# built too, so that they keep compiling).
set -euo pipefail
cd "$(dirname "$0")/.."
echo "== tests (asan) =="
./scripts/build.sh asan
ctest --preset asan -j"$(nproc)"
