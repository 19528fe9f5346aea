# How much of the build a header rebuilds: the sources (.cpp of src/, apps/, tests/, bench/, fuzz/) that
# include it, directly or through other headers of the tree, must be fewer than one in FRACCION.
# An include "x" is looked for as the compiler does: the including file's folder, then RAICES (the
# include roots the targets add, in order); one that is no file of the tree is left aside.
#
#   cmake -DRAIZ=<project folder> -DCABECERA=<header, from RAIZ> -DFRACCION=5 -DRAICES="src;tests" -P comprobarAlcance.cmake
#
# It fails naming the count, the fraction and, for each source that reaches the header, its first
# include on the way.

cmake_policy(VERSION 3.25)
foreach(variable RAIZ CABECERA FRACCION RAICES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "comprobarAlcance: falta -D${variable}")
  endif()
endforeach()
if(NOT EXISTS "${RAIZ}/${CABECERA}")
  message(FATAL_ERROR "comprobarAlcance: ${CABECERA} no existe")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/inclusiones.cmake")

# The files of the tree a file includes, resolved (remembered).
function(incluidosDe archivo resultado)
  get_property(conocido GLOBAL PROPERTY "incluye_${archivo}" SET)
  if(conocido)
    get_property(lista GLOBAL PROPERTY "incluye_${archivo}")
    set(${resultado} "${lista}" PARENT_SCOPE)
    return()
  endif()
  lineasInclude("${archivo}" lineas)
  set(lista)
  foreach(linea IN LISTS lineas)
    nombreIncluido("${linea}" incluido)
    destinoInclude("${archivo}" "${incluido}" "${RAICES}" destino)
    if(NOT destino STREQUAL "")
      list(APPEND lista "${destino}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY "incluye_${archivo}" "${lista}")
  set(${resultado} "${lista}" PARENT_SCOPE)
endfunction()

# Whether a file reaches CABECERA (remembered; a file on an include cycle counts as not reaching it
# while it is being walked).
function(alcanza archivo resultado)
  get_property(conocido GLOBAL PROPERTY "alcanza_${archivo}" SET)
  if(conocido)
    get_property(valor GLOBAL PROPERTY "alcanza_${archivo}")
    set(${resultado} ${valor} PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY "alcanza_${archivo}" FALSE)
  set(valor FALSE)
  incluidosDe("${archivo}" incluidos)
  foreach(incluido IN LISTS incluidos)
    if(incluido STREQUAL CABECERA)
      set(valor TRUE)
    else()
      alcanza("${incluido}" valor)
    endif()
    if(valor)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY "alcanza_${archivo}" ${valor})
  set(${resultado} ${valor} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE fuentes RELATIVE "${RAIZ}" "${RAIZ}/src/*.cpp" "${RAIZ}/apps/*.cpp" "${RAIZ}/tests/*.cpp"
     "${RAIZ}/bench/*.cpp" "${RAIZ}/fuzz/*.cpp")
# The planted trees of the lint tests are no part of the build.
list(FILTER fuentes EXCLUDE REGEX "^tests/(alcance|capas|reglas)/plantad")
list(SORT fuentes)
set(alcanzadas)
foreach(fuente IN LISTS fuentes)
  alcanza("${fuente}" valor)
  if(valor)
    incluidosDe("${fuente}" incluidos)
    foreach(incluido IN LISTS incluidos)
      if(incluido STREQUAL CABECERA)
        set(via "${incluido}")
        break()
      endif()
      alcanza("${incluido}" porAqui)
      if(porAqui)
        set(via "${incluido}")
        break()
      endif()
    endforeach()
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
