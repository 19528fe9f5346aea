#pragma once
// One step of the import run alone on a hand-written pair, with the objects of earlier steps made by
// the test and registered under the ids the documents give them.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "librerias/interfazTesk_v23441/models/importacion/ContextoImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/pasosImportacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "parImportacion.h"

namespace interfazTesk::pruebas {

class PasoImportacion : public ProyectoImportacion {
protected:
  void TearDown() override {
    contexto.reset();
    documentos.reset();
    ProyectoImportacion::TearDown();
  }

  // The pair parsed and the context of a walk over it.
  importacion::ContextoImportacion& preparar(const ParQuil& par) {
    const auto [g, q] = par.textos();
    documentos.emplace(importacion::leerDocumentosQuil(g, q));
    contexto = std::make_unique<importacion::ContextoImportacion>(*proyecto, documentos->gbXML.raiz(), documentos->quil.raiz(),
                                                                  importacion::espaciosNombresQuil(), transaccion);
    return *contexto;
  }

  std::shared_ptr<Zona> zona(const char* nombre, double superficie) {
    auto z = modelosBase::nuevo<Zona>();
    z->nombre = comun::Valor(nombre);
    z->superficie = comun::Valor(superficie);
    enlazar(z->proyecto, proyecto);
    return z;
  }

  importacion::TransaccionImportacion transaccion;
  std::optional<importacion::DocumentosQuil> documentos;
  std::unique_ptr<importacion::ContextoImportacion> contexto;
};

}  // namespace interfazTesk::pruebas
