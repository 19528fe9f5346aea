# The sanitized build compiles each target's sources in batches (CMAKE_UNITY_BUILD). A source whose
# file-local names (anonymous namespace, static functions, test fixtures) clash with those of another
# source of its target is compiled alone. Paths are relative to the project's root.

function(_objetivos_bajo directorio salida)
  get_property(objetivos DIRECTORY "${directorio}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectorios DIRECTORY "${directorio}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirectorios)
    _objetivos_bajo("${sub}" mas)
    list(APPEND objetivos ${mas})
  endforeach()
  set(${salida} ${objetivos} PARENT_SCOPE)
endfunction()

function(compilar_aparte)
  set(pendientes ${ARGN})
  _objetivos_bajo("${CMAKE_SOURCE_DIR}" objetivos)
  foreach(objetivo IN LISTS objetivos)
    get_target_property(fuentes ${objetivo} SOURCES)
    if(NOT fuentes)
      continue()
    endif()
    get_target_property(directorio ${objetivo} SOURCE_DIR)
    foreach(fuente IN LISTS fuentes)
      cmake_path(ABSOLUTE_PATH fuente BASE_DIRECTORY "${directorio}" NORMALIZE OUTPUT_VARIABLE absoluta)
      cmake_path(RELATIVE_PATH absoluta BASE_DIRECTORY "${CMAKE_SOURCE_DIR}" OUTPUT_VARIABLE relativa)
      if(relativa IN_LIST ARGN)
        set_source_files_properties("${absoluta}" TARGET_DIRECTORY ${objetivo}
                                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        list(REMOVE_ITEM pendientes "${relativa}")
      endif()
    endforeach()
  endforeach()
  if(pendientes)
    message(FATAL_ERROR "compilar_aparte: no target compiles ${pendientes}")
  endif()
endfunction()

if(CMAKE_UNITY_BUILD)
  compilar_aparte(
    apps/simuladorTesk/catalogo.cpp
    apps/simuladorTesk/condensaciones.cpp
    src/librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/HuecoISO52016.cpp
    src/librerias/interfazTesk_v23441/caes/peticionHttp.cpp
    src/librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.cpp
    src/librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.cpp
    src/librerias/interfazTesk_v23441/models/exportacion/quil/huecosQuil.cpp
    src/librerias/interfazTesk_v23441/models/importacion/auxiliaresImportacion.cpp
    src/librerias/interfazTesk_v23441/models/proyecto/ProyectoSombrasYPuentesTesk.cpp
    src/tesk/muestra/viviendaD3.cpp
    tests/arranqueProyecto/restauracionEstado_test.cpp
    tests/complemento/traduccionTextos_test.cpp
    tests/comun/formatoPickle_test.cpp
    tests/modeloComplemento/ProyectoEscenarios_test.cpp
    tests/modeloComplemento/candidatosEscenarios_test.cpp
    tests/modeloComplemento/ProyectoInforme_test.cpp
    tests/informe/seccionesInforme_test.cpp
    tests/librerias/interfazTesk_v23441/models/envolvente/calculoPropiedadesTermicas_test.cpp
    tests/librerias/interfazTesk_v23441/models/envolvente/intercambioTesk_test.cpp
    tests/librerias/interfazTesk_v23441/models/envolvente/particiones_test.cpp
    tests/librerias/interfazTesk_v23441/models/exportacion/gbxml/superficiesGbXML_test.cpp
    tests/librerias/interfazTesk_v23441/models/exportacion/quil/documentoQuil_test.cpp
    tests/librerias/interfazTesk_v23441/models/exportacion/quil/huecosQuil_test.cpp
    tests/librerias/interfazTesk_v23441/models/exportacion/quil/instalacionesQuil_test.cpp
    tests/librerias/interfazTesk_v23441/models/instalaciones/intercambioTesk_test.cpp
  )
endif()
