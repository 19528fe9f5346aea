# A check run on a planted tree, which must fail naming every planted fault and nothing else.
#
#   cmake -DCOMPROBACION=<check script> -DRAIZ=<planted tree> [-DTAMBIEN=<regex;...>] [the check's -D...]
#         -P comprobarPlantado.cmake
#
# A planted fault is marked in its file by a comment: "plantado" for its own line, "plantado+1" for
# the next one, either followed by ": <word>" when the check's line must also hold that word (the
# rule's name), and "plantado-archivo" for a fault of the whole file. The check's output must name
# "<file>:<line>" (or "<file>:") of every mark, hold every TAMBIEN expression, and name no line of
# the tree that is not marked. Every -D given is handed on to the check.

cmake_policy(VERSION 3.25)
foreach(variable COMPROBACION RAIZ)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "comprobarPlantado: falta -D${variable}")
  endif()
endforeach()

set(definiciones)
foreach(variable RAIZ GRAFO COMPILACIONES PYTHON CLANG_QUERY)
  if(DEFINED ${variable})
    list(APPEND definiciones "-D${variable}=${${variable}}")
  endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" ${definiciones} -P "${COMPROBACION}"
  OUTPUT_VARIABLE salida ERROR_VARIABLE errores RESULT_VARIABLE resultado)
string(APPEND salida "${errores}")
set(fallos)
if(resultado EQUAL 0)
  list(APPEND fallos "la comprobación pasa sobre el árbol plantado")
endif()

file(GLOB_RECURSE archivos RELATIVE "${RAIZ}" "${RAIZ}/*")
list(FILTER archivos EXCLUDE REGEX "(^|/)(cmake/|compile_commands)")
list(SORT archivos)
set(marcadas)
foreach(archivo IN LISTS archivos)
  # Every line, the empty ones too, so that the count is the file's.
  file(READ "${RAIZ}/${archivo}" texto)
  string(REPLACE ";" "," texto "${texto}")
  string(REPLACE "\n" ";" lineas "${texto}")
  set(numero 0)
  foreach(linea IN LISTS lineas)
    math(EXPR numero "${numero} + 1")
    if(linea MATCHES "plantado-archivo")
      string(FIND "${salida}" "${archivo}: " posicion)
      if(posicion EQUAL -1)
        list(APPEND fallos "${archivo}: plantado y no nombrado")
      endif()
    elseif(linea MATCHES "plantado(\\+1)?(: *([A-Za-z0-9_]+))?")
      set(marcada ${numero})
      if(CMAKE_MATCH_1)
        math(EXPR marcada "${numero} + 1")
      endif()
      set(palabra "${CMAKE_MATCH_3}")
      list(APPEND marcadas "${archivo}:${marcada}")
      string(REGEX MATCHALL "${archivo}:${marcada}[^0-9][^\n]*" nombradas "${salida}")
      if(NOT nombradas)
        list(APPEND fallos "${archivo}:${marcada}: plantado y no nombrado")
      elseif(NOT palabra STREQUAL "" AND NOT nombradas MATCHES "[^A-Za-z0-9_]${palabra}([^A-Za-z0-9_]|$)")
        list(APPEND fallos "${archivo}:${marcada}: plantado para ${palabra} y nombrado por otra: ${nombradas}")
      endif()
    endif()
  endforeach()
endforeach()

# Nothing but the marks.
string(REGEX MATCHALL "[A-Za-z0-9_./-]+:[0-9]+" nombradas "${salida}")
list(REMOVE_DUPLICATES nombradas)
foreach(nombrada IN LISTS nombradas)
  string(REGEX REPLACE ":[0-9]+$" "" archivo "${nombrada}")
  if(archivo IN_LIST archivos AND NOT nombrada IN_LIST marcadas)
    list(APPEND fallos "${nombrada}: nombrado sin estar plantado")
  endif()
endforeach()

foreach(expresion IN LISTS TAMBIEN)
  if(NOT salida MATCHES "${expresion}")
    list(APPEND fallos "la salida no dice «${expresion}»")
  endif()
endforeach()

if(fallos)
  list(JOIN fallos "\n  " lista)
  message(FATAL_ERROR "comprobarPlantado: ${COMPROBACION} sobre ${RAIZ}:\n  ${lista}\nSu salida:\n${salida}")
endif()
message(STATUS "comprobarPlantado: cada falta plantada nombrada, y sólo ellas")
