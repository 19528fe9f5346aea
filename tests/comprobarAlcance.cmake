# How much of the build a header rebuilds: the files the build compiles (of src/, apps/, tests/, bench/,
# fuzz/) that include it, directly or through other files, on the include graph as the compiler
# resolves it (inclusiones.cmake), must be fewer than one in FRACCION.
#
#   cmake -DRAIZ=<project folder> -DCABECERA=<header, from RAIZ> -DFRACCION=5 -DGRAFO=<graph file> -P comprobarAlcance.cmake
#   (or -DCOMPILACIONES=<compile_commands.json> -DPYTHON=<python3> instead of -DGRAFO)
#
# It fails naming the count, the fraction and, for each source that reaches the header, its first
# include on the way.

cmake_policy(VERSION 3.25)
foreach(variable RAIZ CABECERA FRACCION)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "comprobarAlcance: falta -D${variable}")
  endif()
endforeach()
if(NOT EXISTS "${RAIZ}/${CABECERA}")
  message(FATAL_ERROR "comprobarAlcance: ${CABECERA} no existe")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/inclusiones.cmake")
leerGrafoInclusiones()

# The files that reach CABECERA: walked back from it over the graph's arrows, each file once, so a
# loop of includes hides no reach. Each is stored with the file it includes on its way.
foreach(archivo IN LISTS archivosLeidos)
  inclusionesDe("${archivo}" directivas)
  foreach(directiva IN LISTS directivas)
    string(REGEX REPLACE "^[^|]*\\|[^|]*\\|" "" destino "${directiva}")
    set_property(GLOBAL APPEND PROPERTY "incluidoPor_${destino}" "${archivo}")
  endforeach()
endforeach()
set(porVisitar "${CABECERA}")
set_property(GLOBAL PROPERTY "via_${CABECERA}" "${CABECERA}")
while(porVisitar)
  list(POP_FRONT porVisitar archivo)
  get_property(quienes GLOBAL PROPERTY "incluidoPor_${archivo}")
  foreach(quien IN LISTS quienes)
    get_property(visto GLOBAL PROPERTY "via_${quien}" SET)
    if(NOT visto)
      set_property(GLOBAL PROPERTY "via_${quien}" "${archivo}")
      list(APPEND porVisitar "${quien}")
    endif()
  endforeach()
endwhile()

set(fuentes)
foreach(fuente IN LISTS fuentesCompiladas)
  if(fuente MATCHES "^(src|apps|tests|bench|fuzz)/" AND NOT fuente STREQUAL CABECERA)
    list(APPEND fuentes "${fuente}")
  endif()
endforeach()
list(SORT fuentes)
set(alcanzadas)
foreach(fuente IN LISTS fuentes)
  get_property(via GLOBAL PROPERTY "via_${fuente}")
  if(NOT "${via}" STREQUAL "")
    list(APPEND alcanzadas "${fuente} (${via})")
  endif()
endforeach()
list(LENGTH fuentes total)
list(LENGTH alcanzadas cuantas)
math(EXPR veces "${cuantas} * ${FRACCION}")
if(NOT veces LESS total)
  list(JOIN alcanzadas "\n  " lista)
  message(FATAL_ERROR
    "comprobarAlcance: ${CABECERA} llega a ${cuantas} de ${total} fuentes, no menos de 1/${FRACCION}:\n  ${lista}")
endif()
message(STATUS "comprobarAlcance: ${CABECERA} llega a ${cuantas} de ${total} fuentes, menos de 1/${FRACCION}")
