/*
 * Turns project data into values the 2020 checks can calculate with, or stops with an
 * ErrorComplemento that names the object and the reason. Callers can thus use the number, letter
 * position or compactness they get without testing it again. The functions keep no state and do
 * not change the project.
 */
#include "librerias/interfazTesk_v23441/models/cte2020/auxiliaresCTE2020.h"

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/rechazoCampos.h"

namespace interfazTesk::cte2020 {

using comun::Valor;

double numeroDe(const Valor& valor, const std::string& objeto, std::string_view nombre) {
  // Booleans are refused explicitly, so a true is never used as 1 in a sum.
  if (!valor.esNumero() || valor.esBooleano())
    throw comun::ErrorComplemento(modelosBase::lineaRechazo(objeto, std::string(nombre), comun::motivoNoNumero(valor)));
  return valor.numero();
}

Valor veredicto(std::optional<bool> v) { return v ? Valor(*v) : Valor(); }

std::size_t indiceLetraInvierno(const Proyecto& p) {
  static constexpr const char* kLetras[] = {"alpha", "A", "B", "C", "D", "E"};
  const auto letra = p.HE1invierno();
  // Without a letter the loop does not start and control goes straight to the throw, as with an
  // unknown letter.
  for (std::size_t i = 0; letra && i < 6; ++i)
    if (*letra == kLetras[i]) return i;
  throw comun::ErrorComplemento(lineaRechazoCampo(
      comoModelo(p), "HE1", comun::traducidoCon("{} no tiene letra de invierno", {comun::valorMostrado(p.HE1)})));
}

bool cuentaEnEnvolvente(const Valor& enContactoCon) {
  return enContactoCon == Valor("aire") || enContactoCon == Valor("terreno");
}

double compacidadDe(const Proyecto& p) {
  const auto c = p.compacidad();
  if (!c)
    throw comun::ErrorComplemento(comun::traducidoCon(
        "{}: no hay cerramientos en contacto con el aire o el terreno: no se puede calcular la compacidad",
        {nombreMostrado(comoModelo(p))}));
  return *c;
}

}  // namespace interfazTesk::cte2020
