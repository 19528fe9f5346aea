#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoDefecto.h"

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/Envolvente/modulosEnvolvente.h"
#include "tesk/filas/datosConcretos.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& CerramientoDefecto::clase() {
  static const Clase c(Clase::Tipo<CerramientoDefecto>{}, "CerramientoDefecto", {&Cerramiento::clase()},
                       envolvente::declararMasaYSistema);
  return c;
}

Valor CerramientoDefecto::getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const {
  const Proyecto& p = envolvente::proyectoDe(*this);
  const auto campos = camposDe(p);
  using F = tesk::filas::DatosPorDefecto;
  comun::Lista l(F::kPosiciones);
  l[F::kNormativa] = envolvente::indiceNormativa(p);
  l[F::kZonaHE1] = campos.HE1;
  l[F::kZonaNBE] = campos.NBE;
  return Valor::lista(std::move(l));
}

ParTermico CerramientoDefecto::calculoPropiedadesTermicas() {
  const auto r = tesk::Envolvente::modulosEnvolvente().tablasValores(
      tipo, enContactoCon, getDatosCerramientoParaCalculoPropiedadesTermicasTesk(), modoDefinicionU);
  return {r.UCerramiento, r.densidadCerramiento};
}

}  // namespace interfazTesk
