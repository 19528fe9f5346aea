/*
 * Copies element fields in the constructor, so that they can later be compared with the elements
 * or written back. The records hold their elements weakly: one destroyed meanwhile counts as
 * unchanged and is skipped when restoring. An element covered by two criteria may be recorded
 * twice, with the same value both times.
 */
#include "paneles/excepcionesGuardadas.h"

#include <algorithm>

#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/elementos.h"

namespace paneles {

std::vector<std::string> camposExcepciones(const externos::CriterioMejora& criterio) {
  if (criterio.nombreAtributo.esTexto()) return externos::Hueco::nombresValoresCriterio(criterio.nombreAtributo.texto());
  return {"sePuedeMejorar", "espesor", "sePuedeMejorarExterior", "sePuedeMejorarInterior", "sePuedeMejorarCamara"};
}

ExcepcionesGuardadas::ExcepcionesGuardadas(const externos::Proyecto& proyecto) {
  for (const auto& criterio : proyecto.criteriosMejora()) {
    if (!criterio->listado.esSecuencia()) continue;
    const auto campos = camposExcepciones(*criterio);
    for (const auto& v : criterio->listado.elementos()) {
      const auto elemento = std::dynamic_pointer_cast<externos::Elemento>(v.objeto());
      if (!elemento) continue;
      // A field without a value leaves no record, so a value it gains later is neither noticed nor
      // undone.
      for (const auto& campo : campos)
        if (const auto valor = elemento->buscarValor(campo)) valores_.push_back({elemento, campo, *valor});
    }
  }
}

bool ExcepcionesGuardadas::cambiadas() const {
  return std::any_of(valores_.begin(), valores_.end(), [](const Guardado& v) {
    const auto e = v.elemento.lock();
    return e && !e->valorIgual(v.campo, v.valor);
  });
}

void ExcepcionesGuardadas::restaurar() const {
  for (const auto& v : valores_) {
    const auto e = v.elemento.lock();
    if (!e || e->valorIgual(v.campo, v.valor)) continue;
    // Free attributes have their own setter; other fields go back through asignar.
    if (e->tieneAtributoLibre(v.campo))
      e->fijarAtributoLibre(v.campo, v.valor);
    else
      e->asignar(v.campo, v.valor);
  }
}

}  // namespace paneles
