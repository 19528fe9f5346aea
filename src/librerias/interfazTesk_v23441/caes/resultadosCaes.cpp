#include "librerias/interfazTesk_v23441/caes/resultadosCaes.h"

#include <cmath>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/caes/Ficha.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/rechazoCampos.h"

namespace interfazTesk::caes {

namespace {


}  // namespace

std::shared_ptr<const tesk::DatosResultados> resultadosBase(const Ficha& ficha) {
  std::shared_ptr<tesk::DatosResultados> r;
  try {
    r = resultadosDe(ficha.proyecto());
  } catch (const comun::ErrorComplemento& e) {
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: no tiene los resultados del caso base: {}", {ficha.nombreMostrado(), e.what()}));
  }
  if (!r) throw comun::ErrorComplemento(comun::traducidoCon("{}: no tiene los resultados del caso base", {ficha.nombreMostrado()}));
  return r;
}

std::shared_ptr<const tesk::DatosResultados> resultadosMejorados(const Ficha& ficha) {
  const auto r = ficha.conjunto().resultados();
  if (!r)
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: no tiene los resultados del conjunto de medidas", {ficha.nombreMostrado()}));
  return r;
}

double numeroResultado(const Ficha& ficha, const tesk::DatosResultados& r, const char* cuales,
                       const std::string& atributo) {
  if (!r.tiene(atributo))
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: los resultados {} no tienen «{}»", {ficha.nombreMostrado(), cuales, atributo}));
  const comun::Valor& v = r.atributo(atributo);
  if (!v.esNumero() || !std::isfinite(v.numero()))
    throw comun::ErrorComplemento(modelosBase::lineaRechazo(
        ficha.nombreMostrado(), comun::traducidoCon("resultados {}, «{}»", {cuales, atributo}),
        comun::motivoNoNumero(v)));
  return v.numero();
}

double superficieBase(const Ficha& ficha) {
  const comun::Valor& s = camposDe(ficha.proyecto()).superficie;
  if (!s.esNumero() || !std::isfinite(s.numero()))
    throw comun::ErrorComplemento(
        ficha.nombreMostrado() + ": " +
        interfazTesk::lineaRechazoCampo(comoModelo(ficha.proyecto()), "superficie", comun::motivoNoNumero(s)));
  return s.numero();
}

}  // namespace interfazTesk::caes
