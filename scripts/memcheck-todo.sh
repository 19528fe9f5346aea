#!/usr/bin/env bash
# Every command the README lists (`make run`'s steps and the "Other commands" lines, on both shipped
# samples where a command takes a project) under valgrind memcheck with scripts/memcheck.supp, on the
# default build (the simulator, its installation and the two ISO 52016 programs only; the windows on
# a virtual display when there is no display). Each command writes into a folder of its own under a
# temporary folder, never into data/, and its valgrind log is kept there. Prints one line per command
# and fails when one ends with an error or a status other than 0.
#
#   scripts/memcheck-todo.sh [-j N] [pattern]      # N commands at a time (default 2); pattern: names to run
#
# Not in CI: it takes a quarter of an hour on two cores. `asistente` waits for a person (its "Sí"
# closes it) and is not run here: run it by hand as the README says. The benchmark programs are not
# run either (timing loops).
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD

procesos=2
if [ "${1:-}" = "-j" ]; then
  procesos=$2
  shift 2
fi
filtro="${1:-.}"

command -v valgrind >/dev/null || { echo "memcheck-todo: valgrind is not installed (apt-get install valgrind)" >&2; exit 2; }
if [ ! -f build/default/build.ninja ]; then
  cmake --preset default >/dev/null
fi
cmake --build --preset default --target simuladorTesk catalogoMateriales generadorISO52016 demostracionISO52016 -- -j"$(nproc)" >/dev/null

simulador="$raiz/build/default/apps/simuladorTesk/simuladorTesk"
instalacion="$raiz/build/default/instalacionTesk"
vivienda="$raiz/data/muestra/vivienda_D3.tesk"
oficina="$raiz/data/muestra/oficina_B4.tesk"
salida=$(mktemp -d "${TMPDIR:-/tmp}/memcheck-todo.XXXXXX")
echo "memcheck-todo: logs in $salida"

export NO_AT_BRIDGE=1
export FONTCONFIG_FILE="$raiz/data/fuentes/fonts.conf"
export TESK_DIRECTORIO_DOC="$salida/documentos"
export TESK_DIAGNOSTICO_ISO52016="$salida/diagnostico"
mkdir -p "$TESK_DIRECTORIO_DOC" "$TESK_DIAGNOSTICO_ISO52016"

# name | command line (word-split by bash; @ is the command's own folder)
ordenes=$(cat <<EOF
calificar|$simulador calificar $vivienda
calificar-oficina|$simulador calificar $oficina
condensaciones|$simulador condensaciones $vivienda
condensaciones-oficina|$simulador condensaciones $oficina
caes|$simulador caes $vivienda
informe|cp $vivienda @/ && $simulador informe @/vivienda_D3.tesk
informe-oficina|cp $oficina @/ && $simulador informe @/oficina_B4.tesk
recorrido|$simulador recorrido $vivienda @/muestraGuardada.tesk
recorrido-oficina|$simulador recorrido $oficina @/oficinaGuardada.tesk
exportar-quil|$simulador exportar-quil $vivienda @
exportar-quil-oficina|$simulador exportar-quil $oficina @
exportar-gbxml|$simulador exportar-gbxml $vivienda @
exportar-gbxml-oficina|$simulador exportar-gbxml $oficina @
importar-quil|$simulador exportar-quil $vivienda @ >/dev/null && $simulador exportar-gbxml $vivienda @ >/dev/null && $simulador importar-quil @/*.gbxml @/*.xml @/source
importar-quil-oficina|$simulador exportar-quil $oficina @ >/dev/null && $simulador exportar-gbxml $oficina @ >/dev/null && mkdir -p @/source && $simulador importar-quil @/*.gbxml @/*.xml @/source
iso52016|$simulador iso52016 $vivienda
iso52016-oficina|$simulador iso52016 $oficina
escenarios-informe|cp $vivienda @/ && $simulador escenarios @/vivienda_D3.tesk --informe
escenarios-oficina|$simulador escenarios $oficina
escenarios-combinaciones|$simulador escenarios $vivienda --combinaciones
abrir|$simulador abrir $vivienda
abrir-json|$simulador abrir $oficina --json
escribir-muestra|$simulador escribir-muestra @/muestra.tesk
escribir-muestra-oficina|$simulador escribir-muestra-oficina @/oficina.tesk
escribir-muestra-escalada|$simulador escribir-muestra-escalada 3 @/escalada.tesk
grafica-condensacion|$simulador grafica-condensacion $vivienda "Fachada Norte PB" @/grafica.png
escribir-catalogo|$simulador escribir-catalogo $raiz/data/catalogo @/materiales.db
catalogo|$simulador catalogo
catalogo-archivo|$simulador catalogo $instalacion/BD/materiales.db
arrancar|$simulador arrancar $vivienda
arrancar-oficina|$simulador arrancar $oficina
capturas|$simulador capturas $vivienda @
generadorISO52016|$raiz/build/default/apps/generadorISO52016/generadorISO52016 $raiz/data @
demostracion-iso52016|$raiz/build/default/apps/demostracionISO52016/demostracionISO52016 iso52016
demostracion-recuperador|$raiz/build/default/apps/demostracionISO52016/demostracionISO52016 recuperador
EOF
)

# The last program of each command line runs under valgrind (the ones before it only prepare).
valgrindDe() {
  echo "valgrind --suppressions=$raiz/scripts/memcheck.supp --error-exitcode=97 --log-file=$1"
}

una() {
  local nombre=$1 linea=$2
  local carpeta="$salida/$nombre" registro="$salida/$nombre.valgrind"
  mkdir -p "$carpeta"
  linea=${linea//@/$carpeta}
  local ultima=${linea##*&& }
  local antes=""
  [ "$ultima" != "$linea" ] && antes="${linea% && *} && "
  local orden="${antes}$(valgrindDe "$registro") $ultima"
  # The commands that open windows run on a virtual display when there is none.
  local pantalla=()
  [[ "$nombre" =~ ^(arrancar|capturas) && -z "${DISPLAY:-}" ]] && pantalla=(xvfb-run -a -s "-screen 0 1600x1200x24")
  local estado=0
  (cd "$carpeta" && TESK_DIRECTORIO="$instalacion" "${pantalla[@]}" bash -c "$orden" >"$salida/$nombre.salida" 2>&1) ||
    estado=$?
  local errores
  errores=$(sed -n 's/.*ERROR SUMMARY: \([0-9]*\) errors.*/\1/p' "$registro" 2>/dev/null | head -n 1)
  if [ "${errores:-x}" = 0 ] && [ "$estado" = 0 ]; then
    echo "ok    $nombre"
  else
    echo "FALLA $nombre: ${errores:-?} errors, status $estado; $registro"
    return 1
  fi
}

fallos=0
activos=0
while IFS='|' read -r nombre linea; do
  [[ "$nombre" =~ $filtro ]] || continue
  una "$nombre" "$linea" &
  activos=$((activos + 1))
  if [ "$activos" -ge "$procesos" ]; then
    wait -n || fallos=$((fallos + 1))
    activos=$((activos - 1))
  fi
done <<<"$ordenes"
while [ "$activos" -gt 0 ]; do
  wait -n || fallos=$((fallos + 1))
  activos=$((activos - 1))
done
if [ "$fallos" -gt 0 ]; then
  echo "memcheck-todo: $fallos command(s) with errors (logs in $salida)"
  exit 1
fi
echo "memcheck-todo: every command ends with 0 errors"
rm -rf "$salida"
