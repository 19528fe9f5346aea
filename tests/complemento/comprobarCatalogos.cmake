# The translation catalogues against the source: every text the source looks up (_C("…"), the
# panels' T("…"), a text marked _N("…") that reaches _C later, _C("context", "…"), the lower layers'
# comun::traducido("…"), a field label verbose_name("…")) must have an entry
# in the English catalogue, and no entry of either catalogue may be left that the source no longer
# uses. The Spanish catalogue holds only the corrections of source texts (their typos on screen).
#
#   cmake -DRAIZ=<project folder> -DXGETTEXT=… -DMSGMERGE=… -DMSGATTRIB=… -DMSGFMT=… -DTEMPORAL=<folder>
#         -P comprobarCatalogos.cmake
#
# On failure it prints, per catalogue, the missing entries as a .po fragment to fill in (with the
# places that use them; also written to <TEMPORAL>/faltan-en.po) and the unused ones as they stand in
# the catalogue.

foreach(v RAIZ XGETTEXT MSGMERGE MSGATTRIB MSGFMT TEMPORAL)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "comprobarCatalogos: falta -D${v}")
  endif()
endforeach()

file(MAKE_DIRECTORY "${TEMPORAL}")
file(GLOB_RECURSE fuentes RELATIVE "${RAIZ}" "${RAIZ}/src/*.cpp" "${RAIZ}/src/*.h" "${RAIZ}/apps/*.cpp" "${RAIZ}/apps/*.h")
list(SORT fuentes)
list(JOIN fuentes "\n" lista)
file(WRITE "${TEMPORAL}/fuentes.txt" "${lista}\n")

function(ejecutar)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${RAIZ}" RESULT_VARIABLE r OUTPUT_VARIABLE salida ERROR_VARIABLE error)
  if(NOT r EQUAL 0)
    list(JOIN ARGN " " orden)
    message(FATAL_ERROR "${orden} falla (${r}):\n${error}")
  endif()
  set(salida "${salida}" PARENT_SCOPE)
endfunction()

# A catalogue's entries without its header entry (the first one, msgid "").
function(sinCabecera texto resultado)
  string(FIND "${texto}" "\n\n" fin)
  if(fin EQUAL -1)
    set(${resultado} "" PARENT_SCOPE)
  else()
    math(EXPR fin "${fin} + 2")
    string(SUBSTRING "${texto}" ${fin} -1 resto)
    set(${resultado} "${resto}" PARENT_SCOPE)
  endif()
endfunction()

ejecutar("${XGETTEXT}" --language=C++ --from-code=UTF-8 --keyword= --keyword=_C:1,1t --keyword=_C:1c,2,2t
         --keyword=T:1 --keyword=_N --keyword=traducido --keyword=traducidoCon:1 --keyword=verbose_name --no-wrap --sort-by-file -f "${TEMPORAL}/fuentes.txt" -o "${TEMPORAL}/textos.pot")

set(informe "")
foreach(idioma en es)
  set(po "data/locale/${idioma}.po")
  ejecutar("${MSGFMT}" --check -o /dev/null "${po}")
  ejecutar("${MSGMERGE}" --no-fuzzy-matching --no-wrap --quiet -o "${TEMPORAL}/${idioma}.po" "${po}" "${TEMPORAL}/textos.pot")
  if(idioma STREQUAL "en")
    ejecutar("${MSGATTRIB}" --untranslated --no-obsolete --no-wrap "${TEMPORAL}/${idioma}.po")
    sinCabecera("${salida}" faltan)
    ejecutar("${MSGATTRIB}" --only-fuzzy --no-obsolete --no-wrap "${TEMPORAL}/${idioma}.po")
    sinCabecera("${salida}" dudosas)
    string(APPEND faltan "${dudosas}")
    file(WRITE "${TEMPORAL}/faltan-en.po" "${faltan}")
    if(NOT faltan STREQUAL "")
      string(APPEND informe "\n== Textos sin entrada en ${po}: añada cada uno con su traducción ==\n\n${faltan}")
    endif()
  endif()
  ejecutar("${MSGATTRIB}" --only-obsolete --no-wrap "${TEMPORAL}/${idioma}.po")
  sinCabecera("${salida}" sobran)
  if(NOT sobran STREQUAL "")
    string(APPEND informe "\n== Entradas de ${po} que el código ya no usa: quítelas ==\n\n${sobran}")
  endif()
endforeach()

if(NOT informe STREQUAL "")
  message(NOTICE "${informe}")
  message(FATAL_ERROR "Los catálogos de traducción no están al día con el código (lista arriba; las entradas que "
                      "faltan, en ${TEMPORAL}/faltan-en.po)")
endif()
message(STATUS "Catálogos al día con los textos del código")
