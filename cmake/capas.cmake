# The layers of the sources: every folder of src/ and apps/ that holds code, with its level. A file
# belongs to the longest folder of the table its path starts with; it may include a file of its own
# folder or of a folder of a lower level, never one of the same level or above, so no include loop
# between folders is possible. The test capasIncludes (tests/comprobarCapas.cmake) checks every
# include of src/ and apps/, as the compiler resolves it, against this table; a new folder must be
# placed here. Each folder holds one level, so a drawing of the folders and their includes
# (tests/flechasCarpetas.py) shows every arrow going down.

set(CAPAS
  # The common base.
  src/comun                                                     0
  # On comun alone: charts, the model base, the host simulator, the report's layout engine.
  src/graficos                                                  1
  src/modelosBase                                               1
  src/tesk                                                      1
  src/informe/maquetacion                                       1
  # The add-on's settings, texts and prices; the stand-ins of the outside formulas the interface model
  # uses and of the CAE package's utilities the CAE sheets use.
  src/complemento                                               2
  src/sustitutoCalculo                                          2
  src/sustitutoCaes                                             2
  # The interface model and its ISO 52016 records.
  src/librerias/interfazTesk_v23441                             3
  src/librerias/interfazTesk_v23441/ISO52016                    3
  # The engines on the interface model: the hourly model, the CAE sheets, then the ISO 52016 adapters.
  src/librerias/interfazTesk_v23441/ISO52016/simulacionDinamica 4
  src/librerias/interfazTesk_v23441/caes                        4
  src/librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma  5
  # The add-on's own project model.
  src/modeloComplemento                                         6
  # The stand-in of the outside widget layer.
  src/sustitutoMiWx                                             7
  # The report with its helpers; the add-on's widgets and wizard frames.
  src/informe                                                   8
  src/miWx                                                      8
  # The CAE sheet PDFs, on the report's look.
  src/hojasCae                                                  9
  # The wizard pages.
  src/paneles                                                   10
  # The wizard windows that hold the pages; the start-up.
  src/asistentes                                                11
  src/arranqueProyecto                                          11
  # The programs.
  apps/simuladorTesk                                            12
  apps/demostracionISO52016                                     12
  apps/generadorISO52016                                        12
)
