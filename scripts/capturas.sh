#!/usr/bin/env bash
# Pictures of the add-on's windows, once per interface language, into build/capturas/<language>/:
# the host simulator opens the sample project and captures every window on a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=true
cmake --preset default >/dev/null
cmake --build --preset default --target simuladorTesk -- -j3
export TESK_DIRECTORIO="$PWD/$build/instalacionTesk"
export TESK_DIRECTORIO_DOC="$PWD/$build/documentosTesk"
export FONTCONFIG_FILE="$PWD/data/fuentes/fonts.conf"
export NO_AT_BRIDGE=1
for idioma in es en; do
  TESK_IDIOMA=$idioma xvfb-run -a -s "-screen 0 1600x1200x24" \
    "$build/apps/simuladorTesk/simuladorTesk" capturas data/muestra/vivienda_D3.tesk "$build/capturas/$idioma"
done
