#!/bin/sh
# The virtual displays the graphical tests share (pruebasGraficas.cmake).
#   pantallaVirtual.sh arranca <folder> :N...   starts one Xvfb a display, returns once each takes clients
#   pantallaVirtual.sh para <folder>            stops the ones it started, by the ids it kept in <folder>
set -eu
orden=$1
carpeta=$2
shift 2

# Whether the process of a kept id is still this folder's Xvfb of display $2.
esNuestro() {
  [ -r "/proc/$1/cmdline" ] && tr '\0' ' ' <"/proc/$1/cmdline" | grep -q "^Xvfb $2 "
}

case $orden in
arranca)
  mkdir -p "$carpeta"
  for pantalla in "$@"; do
    n=${pantalla#:}
    # A run that stopped before its cleanup left its server behind.
    if [ -f "$carpeta/xvfb$n.pid" ] && esNuestro "$(cat "$carpeta/xvfb$n.pid")" "$pantalla"; then
      kill "$(cat "$carpeta/xvfb$n.pid")"
      sleep 1
    fi
    rm -f "$carpeta/xvfb$n.listo"
    # Its own session and no tie to the test's output, so that the test ends while the server runs.
    # No GLX: the toolkit then loads no GL driver in each test process (a tenth of a second each).
    setsid Xvfb "$pantalla" -screen 0 1600x1200x24 -nolisten tcp -extension GLX -displayfd 3 \
      3>"$carpeta/xvfb$n.listo" >"$carpeta/xvfb$n.log" 2>&1 </dev/null &
    echo $! >"$carpeta/xvfb$n.pid"
  done
  for pantalla in "$@"; do
    n=${pantalla#:}
    pid=$(cat "$carpeta/xvfb$n.pid")
    intentos=0
    until [ -s "$carpeta/xvfb$n.listo" ]; do
      if ! kill -0 "$pid" 2>/dev/null || [ $intentos -ge 300 ]; then
        echo "Xvfb $pantalla no arranca (¿la usa otro? el número sale de ORVEL_PANTALLA_VIRTUAL):" >&2
        cat "$carpeta/xvfb$n.log" >&2
        exit 1
      fi
      intentos=$((intentos + 1))
      sleep 0.1
    done
  done
  ;;
para)
  for archivo in "$carpeta"/xvfb*.pid; do
    [ -f "$archivo" ] || continue
    n=$(basename "$archivo" .pid)
    n=${n#xvfb}
    pid=$(cat "$archivo")
    if esNuestro "$pid" ":$n"; then
      kill "$pid"
    fi
    rm -f "$archivo" "$carpeta/xvfb$n.listo"
  done
  ;;
*)
  echo "pantallaVirtual.sh arranca|para <carpeta> [:N...]" >&2
  exit 2
  ;;
esac
