#pragma once
// Host module MedidasDeMejora.objetoGrupoMejoras: what the host does with its measure-set objects
// (grupoMedidasMejora, mejoraEdificioCompleto; made in clasesHost.h). calificacion() builds the
// improved building from the base building's rating object and rates it with the simulator's engine.

#include <memory>

#include "comun/Valor.h"
#include "tesk/datosEdificio.h"

namespace tesk::MedidasDeMejora {

// The rating object as a host object of module datosEdificio: its inputs, validity and results
// (datosResultados, datosGlobales), as a measure set keeps it and a project file carries it.
comun::Valor objetoDatosEdificio(const datosEdificio& datos);

// The live rating object of a host-object form, with the results it keeps (not rated again). Its
// lists are the object's own, not copies.
std::shared_ptr<datosEdificio> datosEdificioDeObjeto(const comun::Valor& objeto);

// What a certification writer needs before it writes: the file name (an empty one throws naming the
// writer, `escritor` being its name in words, a Spanish source text looked up when it fails) and the
// results of the rated building (throws when it has none).
std::shared_ptr<DatosResultados> resultadosParaEscribir(const char* escritor, const comun::Valor& filename,
                                                        const comun::Valor& objEdificio);

// How a measure set's improved building is made of the original's: a deep copy (what a set the host
// keeps needs: saved, nothing of it is an alias of the original), or sharing every value no entry
// changes (new lists of elements, each element an entry changes copied first; the original is never
// changed), for a set that is only rated and read.
enum class Copia { Profunda, Compartida };

// `conjunto.calificacion()`. A measure set applies its entries to a copy of datosEdificioOriginal's
// building; a whole-building set reads the project file in `mejoras`. Either way the rated improved
// building goes to datosNuevoEdificio and, for a measure set, its lists to huecosMejorados,
// cerramientosMejorados, puentesTermicosMejorados, medidasMejoraEnvolvente and datosInstalaciones.
// A malformed entry, one of no kind of the host (filas::tipoDeMedida) or a value that is no number
// throws ErrorComplemento naming set and entry, and the set is left as it was.
void calificacion(const comun::Valor& conjunto, Copia copia = Copia::Profunda);

}  // namespace tesk::MedidasDeMejora
