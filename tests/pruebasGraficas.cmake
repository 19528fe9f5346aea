# The tests that open windows. Their cases are registered one by one (gtest's discovery), once per
# interface language, so that a failure names its case and language. They share virtual displays, one
# per language, which the fixture pantallaVirtual starts once before the first case and stops after
# the last (pantallaVirtual.sh); each case finds its display in DISPLAY. The cases of one display run
# one at a time (a resource lock): they move the one pointer and take the keyboard, which a window of
# another case on the same display would receive.
#
# A new graphical program: its main() is ../miWx/principalGrafico.cpp or calls
# pruebas::ejecutarConAplicacionGrafica (conAplicacionGrafica.h), then
#   orvel_prueba_grafica(<target> [IDIOMAS es en] [ENTORNO <VAR=value>...])
# Any other test that needs a display (a program run with windows): orvel_en_pantalla(<test> <language>).

find_program(XVFB Xvfb REQUIRED)
# Display numbers of this build tree, so that two trees' suites can run side by side.
string(MD5 _huella "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${_huella}" 0 3 _huella)
math(EXPR _numero "(0x${_huella} % 1000) * 2 + 200")
set(ORVEL_PANTALLA_VIRTUAL ${_numero} CACHE STRING "First of the two display numbers the graphical tests use")
math(EXPR _siguiente "${ORVEL_PANTALLA_VIRTUAL} + 1")
set(ORVEL_PANTALLA_es ":${ORVEL_PANTALLA_VIRTUAL}")
set(ORVEL_PANTALLA_en ":${_siguiente}")

set(_carpetaPantallas "${CMAKE_BINARY_DIR}/pantallaVirtual")
add_test(NAME pantallaVirtual.arranca COMMAND ${CMAKE_CURRENT_LIST_DIR}/pantallaVirtual.sh arranca ${_carpetaPantallas}
  ${ORVEL_PANTALLA_es} ${ORVEL_PANTALLA_en})
set_tests_properties(pantallaVirtual.arranca PROPERTIES FIXTURES_SETUP pantallaVirtual)
add_test(NAME pantallaVirtual.para COMMAND ${CMAKE_CURRENT_LIST_DIR}/pantallaVirtual.sh para ${_carpetaPantallas})
set_tests_properties(pantallaVirtual.para PROPERTIES FIXTURES_CLEANUP pantallaVirtual)

# What every graphical test runs with: the shipped fonts, no accessibility bus, the toolkit's own leaks left aside.
set(ORVEL_ENTORNO_GRAFICO
  "FONTCONFIG_FILE=${ORVEL_DATA_DIR}/fuentes/fonts.conf"
  "NO_AT_BRIDGE=1"
  "${ORVEL_FUGAS_BIBLIOTECAS}")

# A graphical test fails when the toolkit warns or reports a critical fault (a program run inside
# conAplicacionGrafica.h fails the very case through GLib's handler; this catches any other).
set(ORVEL_QUEJAS_TOOLKIT "Gtk-WARNING|Gtk-CRITICAL")

# A test that runs on the display of `idioma`, in that interface language.
function(orvel_en_pantalla prueba idioma)
  set_property(TEST ${prueba} APPEND PROPERTY ENVIRONMENT "DISPLAY=${ORVEL_PANTALLA_${idioma}}" "TESK_IDIOMA=${idioma}"
    ${ORVEL_ENTORNO_GRAFICO})
  set_property(TEST ${prueba} PROPERTY FAIL_REGULAR_EXPRESSION "${ORVEL_QUEJAS_TOOLKIT}")
  set_property(TEST ${prueba} APPEND PROPERTY FIXTURES_REQUIRED pantallaVirtual)
  set_property(TEST ${prueba} APPEND PROPERTY RESOURCE_LOCK pantalla_${idioma})
endfunction()

function(orvel_prueba_grafica objetivo)
  cmake_parse_arguments(PARSE_ARGV 1 P "" "" "IDIOMAS;ENTORNO")
  if(NOT P_IDIOMAS)
    set(P_IDIOMAS es en)
  endif()
  foreach(idioma IN LISTS P_IDIOMAS)
    # The discovered cases get their display after ctest reads them: a list value does not pass
    # through the discovery's PROPERTIES whole.
    set(lista ${objetivo}_${idioma})
    descubrir_pruebas(${objetivo} TEST_SUFFIX ".${idioma}" TEST_LIST ${lista})
    set(entorno "DISPLAY=${ORVEL_PANTALLA_${idioma}}" "TESK_IDIOMA=${idioma}" ${ORVEL_ENTORNO_GRAFICO} ${P_ENTORNO})
    set(archivo "${CMAKE_CURRENT_BINARY_DIR}/${lista}_pantalla.cmake")
    file(WRITE "${archivo}" "if(${lista})
  set_tests_properties(\${${lista}} PROPERTIES ENVIRONMENT [==[${entorno}]==]
    FIXTURES_REQUIRED pantallaVirtual RESOURCE_LOCK pantalla_${idioma} FAIL_REGULAR_EXPRESSION [==[${ORVEL_QUEJAS_TOOLKIT}]==])
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${archivo}")
  endforeach()
endfunction()
