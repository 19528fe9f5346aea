#!/usr/bin/env bash
# The main job: the host simulator opens the shipped sample host project, prints what it holds, then
# starts the add-on on it and gives an account of the start-up. The add-on's windows need a display:
# without one the program runs on a virtual display (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
export TESK_DIRECTORIO="${TESK_DIRECTORIO:-$PWD/$build/instalacionTesk}"
export TESK_DIRECTORIO_DOC="${TESK_DIRECTORIO_DOC:-$PWD/$build/documentosTesk}"
export NO_AT_BRIDGE=1
export FONTCONFIG_FILE="${FONTCONFIG_FILE:-$PWD/data/fuentes/fonts.conf}"
orden=("$build/apps/simuladorTesk/simuladorTesk" arrancar data/muestra/vivienda_D3.tesk)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a "${orden[@]}"
fi
exec "${orden[@]}"
