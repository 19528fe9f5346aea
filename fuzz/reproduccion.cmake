# The fuzz targets in the ordinary test build (g++, no libFuzzer): each target's LLVMFuzzerTestOneInput
# linked into the replay driver, which runs its seed corpus and a fixed number of seeded mutations;
# one test per target.

set(ORVEL_FUZZ_DIR "${PROJECT_SOURCE_DIR}/fuzz")

# reproduccion_fuzz(<target> <corpus folder> <mutated inputs> <libraries>...)
function(reproduccion_fuzz objetivo corpus mutadas)
  add_executable(reproduccion_${objetivo} "${ORVEL_FUZZ_DIR}/reproduccion.cpp" "${ORVEL_FUZZ_DIR}/${objetivo}_fuzz.cpp")
  target_link_libraries(reproduccion_${objetivo} PRIVATE ${ARGN})
  target_compile_definitions(reproduccion_${objetivo} PRIVATE
    ORVEL_DIRECTORIO_TESK="${ORVEL_DIRECTORIO_TESK}"
    ORVEL_QUIL_FIJO="${ORVEL_FUZZ_DIR}/corpus_importacionQuil/vivienda_D3.xml"
    ORVEL_GBXML_FIJO="${ORVEL_FUZZ_DIR}/corpus_importacionGbXML/vivienda_D3.gbxml")
  add_test(NAME fuzz_${objetivo}
           COMMAND reproduccion_${objetivo} "${ORVEL_FUZZ_DIR}/${corpus}" ${mutadas} 20261217)
endfunction()

reproduccion_fuzz(lectorPickle corpus 3000 comun)
reproduccion_fuzz(imagenes corpus_imagenes 300 comun)
# The import both targets share.
add_library(importacionFuzz OBJECT "${ORVEL_FUZZ_DIR}/importacionQuil.cpp")
target_link_libraries(importacionFuzz PUBLIC interfazTesk)
reproduccion_fuzz(importacionGbXML corpus_importacionGbXML 40 importacionFuzz)
reproduccion_fuzz(importacionQuil corpus_importacionQuil 40 importacionFuzz)
reproduccion_fuzz(restauracionEstado corpus_restauracionEstado 1000 arranqueProyecto)
reproduccion_fuzz(catalogoMateriales corpus_catalogoMateriales 300 interfazTesk)
