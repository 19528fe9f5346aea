# The add-on's shared state `vg()` is for the start-up alone: the host calls the add-on's entry points
# without arguments, so the start-up leaves the project it builds there. Everything else is handed the
# project it works on. Fails naming each other source of src/ and apps/ that reaches for it.
#
#   cmake -DRAIZ=<folder holding src/ and apps/> -P comprobarGlobal.cmake

if(NOT DEFINED RAIZ)
  message(FATAL_ERROR "comprobarGlobal: falta -DRAIZ")
endif()
if(NOT IS_DIRECTORY "${RAIZ}/src")
  message(FATAL_ERROR "comprobarGlobal: ${RAIZ} no tiene carpeta src")
endif()

# The state's own files and the start-up's (in either of its folders).
set(permitidos "^src/complemento/estadoComun\\.(h|cpp)$|^src/(complemento|arranqueProyecto)/arranqueProyecto\\.(h|cpp)$")

file(GLOB_RECURSE fuentes RELATIVE "${RAIZ}" "${RAIZ}/src/*.cpp" "${RAIZ}/src/*.h" "${RAIZ}/apps/*.cpp" "${RAIZ}/apps/*.h")
list(SORT fuentes)
set(usos "")
foreach(f IN LISTS fuentes)
  if(f MATCHES "${permitidos}")
    continue()
  endif()
  file(STRINGS "${RAIZ}/${f}" lineas REGEX "(^|[^A-Za-z0-9_])vg[ \t]*\\([ \t]*\\)")
  foreach(l IN LISTS lineas)
    string(STRIP "${l}" l)
    string(APPEND usos "  ${f}: ${l}\n")
  endforeach()
endforeach()

if(NOT usos STREQUAL "")
  message(FATAL_ERROR "vg() fuera del arranque; el proyecto se pasa a quien lo necesita:\n${usos}")
endif()
list(LENGTH fuentes n)
message(STATUS "vg() solo en el arranque (${n} fuentes)")
