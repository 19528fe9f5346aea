#!/usr/bin/env bash
# The main job: the host simulator opens the shipped sample host project and prints what it holds.
set -euo pipefail
cd "$(dirname "$0")/.."
exec build/default/apps/simuladorTesk/simuladorTesk abrir data/muestra/vivienda_D3.tesk
