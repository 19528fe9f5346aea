#!/usr/bin/env bash
# The main job: the host simulator opens the shipped sample host project, fills the add-on's bridge
# from it, rates it with its engine and prints the building's identification and rating, then rates
# the sample's measure set and prints its savings and economic indicators, and the
# interstitial-condensation verdict of each opaque element against the outside air, and the CAE sheets
# of the measure set (submitted when a CAE server is configured); it writes the
# improvement-plan report of a copy of the sample into the build folder; it runs the
# add-on's whole road (read as the add-on reads it, rating, export, save to the build folder) and
# compares the saved file with the sample record by record, and the same for the office sample; it writes the sample's Quil XML document
# with its pictures (printing its elements by kind) and its gbXML document, and reads both back, and the
# office's (what each import passes over named); it prints the ISO 52016 monthly and hourly results
# and the 2020 check as a new building; it generates the scenario sets of both samples (the dwelling and
# the office) with the default criteria and prints their levels, each measure's price and each set's
# total, and writes the dwelling's report with its generated levels as the plan, saves that copy with
# its levels, has the host rate every set of it, writes the report of that copy reopened and runs the
# add-on's road on that copy (its levels as they were made, compared record by record); then it opens
# the project again, prints what it holds, starts the add-on on it, gives an account of the start-up,
# checks the add-on's project against the 2020 building code and generates its scenario sets (level,
# reached, saving, measures). The add-on's windows need a display:
# without one that part runs on a virtual display (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
export TESK_DIRECTORIO="${TESK_DIRECTORIO:-$PWD/$build/instalacionTesk}"
export TESK_DIRECTORIO_DOC="${TESK_DIRECTORIO_DOC:-$PWD/$build/documentosTesk}"
export NO_AT_BRIDGE=1
export FONTCONFIG_FILE="${FONTCONFIG_FILE:-$PWD/data/fuentes/fonts.conf}"
programa="$build/apps/simuladorTesk/simuladorTesk"
muestra=data/muestra/vivienda_D3.tesk
"$programa" calificar "$muestra"
"$programa" condensaciones "$muestra"
# The CAE sheets of the sample's measure set; sent only when a CAE server is configured (otherwise the
# step says so and the job goes on).
"$programa" caes "$muestra"
informe="$build/informe"
mkdir -p "$informe"
cp "$muestra" "$informe/"
"$programa" informe "$informe/$(basename "$muestra")"
"$programa" recorrido "$muestra" "$build/muestraGuardada.tesk"
"$programa" recorrido data/muestra/oficina_B4.tesk "$build/oficinaGuardada.tesk"
quil="$build/quil"
mkdir -p "$quil"
"$programa" exportar-quil "$muestra" "$quil"
gbxml="$build/gbxml"
mkdir -p "$gbxml"
"$programa" exportar-gbxml "$muestra" "$gbxml"
# The two documents read back into a new project, which is rated again.
documento=$(basename "$(ls "$quil"/*.xml | head -n 1)" .xml)
"$programa" importar-quil "$gbxml/$documento.gbxml" "$quil/$documento.xml" "$quil/source"
# The office's two documents read back likewise: the import names each installation element it does
# not bring in (the known heat pump, a fan and a pump of modes it has no class for) with its reason.
oficina="$build/oficinaDocumentos"
mkdir -p "$oficina/quil/source" "$oficina/gbxml"  # the office has no pictures: an empty folder
"$programa" exportar-quil data/muestra/oficina_B4.tesk "$oficina/quil"
"$programa" exportar-gbxml data/muestra/oficina_B4.tesk "$oficina/gbxml"
documento=$(basename "$(ls "$oficina"/quil/*.xml | head -n 1)" .xml)
"$programa" importar-quil "$oficina/gbxml/$documento.gbxml" "$oficina/quil/$documento.xml" "$oficina/quil/source"
"$programa" iso52016 "$muestra"
# The scenario levels of both samples with the criteria of their saved state (the samples have none:
# the defaults; no window), each measure priced and each set's total, a level not offered named with
# the level that covers it; the dwelling's report with its generated levels as the plan, beside a copy.
escenarios="$build/escenarios"
mkdir -p "$escenarios"
cp "$muestra" "$escenarios/"
"$programa" escenarios "$escenarios/$(basename "$muestra")" --informe --guardar
# The copy saved with its levels, as the main wizard's close answered "yes" saves it: the host rates
# every set, each generated level with the investment the add-on priced it at.
"$programa" calificar "$escenarios/$(basename "$muestra")"
# The saved copy reopened as the add-on reopens it: its plan is current (the save changed no datum of
# the building) and its report gives each level the session's figures.
"$programa" informe "$escenarios/$(basename "$muestra")"
# That copy's road as the add-on reads it (each generated level as it was made): saved again and
# compared record by record, a difference inside a set other than its rating's fields failing the job.
"$programa" recorrido "$escenarios/$(basename "$muestra")" "$escenarios/recorrido.tesk"
# Generated again on that copy by a session in English: each level comes back with the same measures
# whatever the language of the session that saved it, so nothing is asked and the file is saved with
# the levels under their English names (the figures are the add-on's own, written anew).
TESK_IDIOMA=en "$programa" escenarios "$escenarios/$(basename "$muestra")" --guardar
"$programa" escenarios data/muestra/oficina_B4.tesk
orden=("$programa" arrancar "$muestra")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a "${orden[@]}"
fi
exec "${orden[@]}"
