# Each rule of the sources has one home: the code that writes it again elsewhere is found by its form.
# A rule is a regular expression, the folders it looks in and the files allowed to hold it (the home).
#
#   cmake -DRAIZ=<folder holding src/ and apps/> [-DPLANTADOS=ON] -P comprobarReglas.cmake
#
# Prints every hit as "<file>:<line>: <rule> (<what to use>)" and fails when there is one. With
# PLANTADOS, RAIZ is a tree of planted files, each named after the rule it breaks (<rule>.cpp): it
# fails unless every planted file is reported for its own rule, and every rule has a planted file, so
# that a rule whose expression no longer matches what it is meant to is noticed.

cmake_minimum_required(VERSION 3.20)

if(NOT DEFINED RAIZ)
  message(FATAL_ERROR "comprobarReglas: falta -DRAIZ")
endif()

set(reglas "")
# regla(<name> <expression> <folders> <allowed files> <what to use instead>); folders and files are
# relative to RAIZ, several joined by ",".
function(regla nombre expresion carpetas permitidos consejo)
  set(reglas ${reglas} ${nombre} PARENT_SCOPE)
  set(expresion_${nombre} "${expresion}" PARENT_SCOPE)
  string(REPLACE "," ";" carpetas "${carpetas}")
  set(carpetas_${nombre} "${carpetas}" PARENT_SCOPE)
  string(REPLACE "," ";" permitidos "${permitidos}")
  set(permitidos_${nombre} "${permitidos}" PARENT_SCOPE)
  set(consejo_${nombre} "${consejo}" PARENT_SCOPE)
endfunction()

# A text cut to a fixed length by hand, a number of two figures or more or a k… constant.
regla(recorteMensaje [=[\.substr\(0, *([0-9][0-9]+|k[A-Z][A-Za-z0-9]*)\)]=] "src,apps"
      "src/comun/recorte.cpp,src/comun/codificacion.cpp"
      "comun::recortado, comun::primerosCaracteres o comun::inicioQueCabe")
# A UTF-8 byte told a continuation or a lead byte by its high bits.
regla(bytesUtf8 [=[(&|>=|==|<) *0[xX][cC]0([^0-9A-Za-z]|$)]=] "src,apps" "src/comun/codificacion.h"
      "comun::esContinuacionUtf8, bytesAnunciadosUtf8, caracterUtf8En")
# A code point written out as UTF-8 bytes.
regla(codificadorUtf8 [=[0[xX]80 *[|]]=] "src,apps" "src/comun/codificacion.cpp" "comun::anadirUtf8")
# The characters a file name cannot hold, listed again.
regla(nombreArchivo [=[[*][?]|<>[|]]=] "src,apps" "src/comun/archivos.cpp" "comun::nombreSeguro")
# A number a person types into a page or a widget, read past the one check of the pages.
regla(numeroTecleado [=[leerNumeroUsuario|leerNumeroFinito|ToC?Double\(|std::sto[df]\(|strto[df]\(|atof\(]=]
      "src/paneles,src/miWx,src/externos/miWx" "src/paneles/entradaNumerica.cpp"
      "paneles::leerEntrada o comprobacionEntrada")
# The balcony flag or length of a bridge set past the bridge's own rule.
regla(balcon [=[(\.|->)(esBalcon|longitudBalcon) *=([^=]|$)]=] "src,apps" "src/externos/models/elementos.cpp"
      "externos::PuenteTermico::asignarBalcon o devolverBalcon")

# "A number that is no boolean" written out by hand instead of asked of the value.
regla(enteroOFlotante [=[esEntero\(\) *\|\| *[A-Za-z0-9_.>()-]*esFlotante\(\)|esFlotante\(\) *\|\| *[A-Za-z0-9_.>()-]*esEntero\(\)|esEntero\(\) *&& *![A-Za-z0-9_.>()-]*esFlotante\(\)|esFlotante\(\) *&& *![A-Za-z0-9_.>()-]*esEntero\(\)|esNumero\(\) *&& *![A-Za-z0-9_.>()-]*esBooleano\(\)]=]
      "src,apps" "src/comun/Valor.h" "Valor::esEnteroOFlotante")

# The add-on's shared state, left by the start-up for the host's entry points, read anywhere else.
regla(estadoGlobal [=[(^|[^A-Za-z0-9_])vg *\( *\)]=] "src,apps"
      "src/complemento/estadoComun.h,src/complemento/estadoComun.cpp,src/arranqueProyecto/arranqueProyecto.h,src/arranqueProyecto/arranqueProyecto.cpp"
      "el proyecto pasado a quien lo necesita")

# The line of `texto` that byte `posicion` lies in.
function(lineaDe texto posicion resultado)
  string(SUBSTRING "${texto}" 0 ${posicion} antes)
  string(REGEX REPLACE "[^\n]" "" saltos "${antes}")
  string(LENGTH "${saltos}" n)
  math(EXPR n "${n} + 1")
  set(${resultado} ${n} PARENT_SCOPE)
endfunction()

set(hallazgos "")
set(plantadosVistos "")
file(GLOB_RECURSE fuentes RELATIVE "${RAIZ}" "${RAIZ}/src/*.cpp" "${RAIZ}/src/*.h" "${RAIZ}/apps/*.cpp" "${RAIZ}/apps/*.h")
list(SORT fuentes)
foreach(fuente IN LISTS fuentes)
  file(READ "${RAIZ}/${fuente}" contenido)
  foreach(nombre IN LISTS reglas)
    if(fuente IN_LIST permitidos_${nombre})
      continue()
    endif()
    set(dentro FALSE)
    foreach(carpeta IN LISTS carpetas_${nombre})
      string(FIND "${fuente}" "${carpeta}/" inicio)
      if(inicio EQUAL 0)
        set(dentro TRUE)
      endif()
    endforeach()
    if(NOT dentro OR NOT contenido MATCHES "${expresion_${nombre}}")
      continue()
    endif()
    # Each hit with its line: the text after a hit is searched again.
    set(resto "${contenido}")
    set(lineasAntes 0)
    while(resto MATCHES "${expresion_${nombre}}")
      string(FIND "${resto}" "${CMAKE_MATCH_0}" posicion)
      lineaDe("${resto}" ${posicion} linea)
      math(EXPR lineaArchivo "${lineasAntes} + ${linea}")
      string(APPEND hallazgos "${fuente}:${lineaArchivo}: ${nombre} (${consejo_${nombre}})\n")
      list(APPEND plantadosVistos "${fuente}=${nombre}")
      # On from the end of the hit's line.
      string(SUBSTRING "${resto}" ${posicion} -1 resto)
      string(FIND "${resto}" "\n" finLinea)
      if(finLinea EQUAL -1)
        break()
      endif()
      math(EXPR finLinea "${finLinea} + 1")
      string(SUBSTRING "${resto}" ${finLinea} -1 resto)
      set(lineasAntes ${lineaArchivo})
    endwhile()
  endforeach()
endforeach()

if(PLANTADOS)
  set(fallos "")
  set(reglasPlantadas "")
  foreach(fuente IN LISTS fuentes)
    get_filename_component(nombre "${fuente}" NAME_WE)
    list(APPEND reglasPlantadas ${nombre})
    if(NOT nombre IN_LIST reglas)
      string(APPEND fallos "${fuente}: no hay ninguna regla «${nombre}»\n")
    elseif(NOT "${fuente}=${nombre}" IN_LIST plantadosVistos)
      string(APPEND fallos "${fuente}: la regla ${nombre} no lo encuentra\n")
    endif()
  endforeach()
  foreach(nombre IN LISTS reglas)
    if(NOT nombre IN_LIST reglasPlantadas)
      string(APPEND fallos "la regla ${nombre} no tiene ningún archivo plantado en ${RAIZ}\n")
    endif()
  endforeach()
  message(NOTICE "${hallazgos}")
  if(NOT fallos STREQUAL "")
    message(FATAL_ERROR "Reglas que no encuentran lo plantado:\n${fallos}")
  endif()
  message(STATUS "Cada archivo plantado se encuentra por su regla")
  return()
endif()

if(NOT hallazgos STREQUAL "")
  message(NOTICE "${hallazgos}")
  message(FATAL_ERROR "Reglas escritas fuera de su sitio (lista arriba: use lo que dice cada línea)")
endif()
message(STATUS "Cada regla está sólo en su sitio")
