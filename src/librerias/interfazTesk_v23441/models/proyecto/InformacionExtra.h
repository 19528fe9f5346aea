#pragma once
// InformacionExtra: one named text of the host project's extra-information dictionary; the project's
// list "informacionExtra". Its name and text are plain attributes that the registry matches like
// fields: InformacionExtra::objects().get({{"proyecto", p}, {"nombre", n}}).

#include <memory>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Proyecto;

class InformacionExtra : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;

  comun::Valor nombre, informacion;

  static std::shared_ptr<InformacionExtra> crear(comun::Valor nombre = comun::Valor(""),
                                                 comun::Valor informacion = comun::Valor(""));
};

}  // namespace interfazTesk
