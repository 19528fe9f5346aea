# The include graph of the tree as the compiler resolves it, for the include checks (comprobarCapas,
# comprobarAlcance): tests/grafoInclusiones.py preprocesses every unit of the build's compilation
# database with its own command and keeps each directive with the file it opened, whatever its form
# (angle brackets, a macro, a split or indented line). Paths are relative to RAIZ.
#
# Given GRAFO, the graph a fixture wrote is read; given COMPILACIONES (a compile_commands.json) and
# PYTHON, it is made first.
#
# leerGrafoInclusiones() sets in the caller:
#   fuentesCompiladas  the files the build compiles
#   archivosLeidos     the files some unit reads
# and, for each file that includes some, the global property "incluye_<file>": its directives as
# "<line>|<name>|<file opened>".
macro(leerGrafoInclusiones)
  if(DEFINED GRAFO)
    file(STRINGS "${GRAFO}" _grafo)
  elseif(DEFINED COMPILACIONES AND DEFINED PYTHON)
    execute_process(
      COMMAND "${PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/grafoInclusiones.py" --compilaciones "${COMPILACIONES}" --raiz "${RAIZ}"
      OUTPUT_VARIABLE _grafo ERROR_VARIABLE _error RESULT_VARIABLE _resultado)
    if(NOT _resultado EQUAL 0)
      message(FATAL_ERROR "${_error}")
    endif()
    string(REPLACE ";" "\\;" _grafo "${_grafo}")
    string(REPLACE "\n" ";" _grafo "${_grafo}")
  else()
    message(FATAL_ERROR "falta -DGRAFO o -DCOMPILACIONES y -DPYTHON")
  endif()
  set(fuentesCompiladas)
  set(archivosLeidos)
  foreach(_linea IN LISTS _grafo)
    if(_linea MATCHES "^incluye ([^\t]+)\t([0-9]+)\t([^\t]*)\t(.+)$")
      set_property(GLOBAL APPEND PROPERTY "incluye_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}|${CMAKE_MATCH_3}|${CMAKE_MATCH_4}")
    elseif(_linea MATCHES "^fuente (.+)$")
      list(APPEND fuentesCompiladas "${CMAKE_MATCH_1}")
    elseif(_linea MATCHES "^leido (.+)$")
      list(APPEND archivosLeidos "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endmacro()

# The directives of `archivo`, as "<line>|<name>|<file opened>".
function(inclusionesDe archivo resultado)
  get_property(lista GLOBAL PROPERTY "incluye_${archivo}")
  set(${resultado} "${lista}" PARENT_SCOPE)
endfunction()
