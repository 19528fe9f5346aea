#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoConocido.h"

#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"
#include "tesk/Envolvente/modulosEnvolvente.h"

namespace interfazTesk {

using comun::Valor;
using envolvente::si;
using namespace modelosBase;

const Clase& CerramientoConocido::clase() {
  static const Clase c(Clase::Tipo<CerramientoConocido>{}, "CerramientoConocido", {&Cerramiento::clase()}, [](Clase& c) {
    using C = CerramientoConocido;
    c.campo("uConocida", &C::uConocida,
            FloatField().required(false).min(0.0).max(6.0).verbose_name("Transmitancia térmica de la fachada [W/m²K]"))
        .campo("masaM2Conocida", &C::masaM2Conocida,
               FloatField().required(false).min(0.0).max(10000.0).verbose_name("Masa por m2 de fachada [kg/m²]"))
        .campo("definidoPorCapas", &C::definidoPorCapas,
               BooleanField().required().default_(false).verbose_name("Cerramiento definido por capas"))
        .campo("sistemaConstructivo", &C::sistemaConstructivo,
               ForeignKey<SistemaConstructivo>().related_name("cerramientos").required(false))
        .validador("uConocida", &C::validador_uConocida)
        .validador("masaM2Conocida", &C::validador_masaM2Conocida)
        .validador("sistemaConstructivo", &C::validador_sistemaConstructivo);
  });
  return c;
}

SistemaConstructivo& CerramientoConocido::capas() const {
  const auto s = sistemaConstructivo.get();
  if (!s) throw comun::ErrorComplemento("El cerramiento " + repr() + " no tiene sistema constructivo");
  return *s;
}

namespace {

// Default mass of a known element by kind and contact; none when no row matches.
Valor masaPorDefecto(const Valor& tipo, const Valor& contacto) {
  if (tipo == Valor("Fachada")) return 200.0;
  if (tipo == Valor("Cubierta") && contacto == Valor("aire")) return 344.0;
  if (tipo == Valor("Cubierta") && contacto == Valor("terreno")) return 400.0;
  if (tipo == Valor("Suelo") && contacto == Valor("aire")) return 333.0;
  if (tipo == Valor("Suelo") && contacto == Valor("terreno")) return 750.0;
  return Valor();
}

}  // namespace

ParTermico CerramientoConocido::calculoPropiedadesTermicas() {
  if (si(definidoPorCapas)) {
    const Valor flujo = tipo == Valor("Fachada")    ? Valor("Vertical")
                        : tipo == Valor("Cubierta") ? Valor("HorizontalFlujoAscendente")
                        : tipo == Valor("Suelo")    ? Valor("HorizontalFlujoDescendente")
                                                    : Valor();
    SistemaConstructivo& s = capas();
    const Valor U = tesk::Envolvente::modulosEnvolvente().cerramientosExteriores(s.U(), flujo);
    return {U, s.masaM2()};
  }
  if (masaM2Conocida.esNada()) masaM2Conocida = masaPorDefecto(tipo, enContactoCon);
  return {uConocida, masaM2Conocida};
}

std::vector<std::string> CerramientoConocido::validador_uConocida(const OpcionesValidacion&) {
  if (si(definidoPorCapas)) return {};
  getInstanciaDescriptor("uConocida").setRequired(true);
  return getListaErroresDeDescriptor("uConocida");
}

std::vector<std::string> CerramientoConocido::validador_masaM2Conocida(const OpcionesValidacion&) {
  if (si(definidoPorCapas)) return {};
  getInstanciaDescriptor("masaM2Conocida").setRequired(true);
  return getListaErroresDeDescriptor("masaM2Conocida");
}

std::vector<std::string> CerramientoConocido::validador_sistemaConstructivo(const OpcionesValidacion&) {
  if (!si(definidoPorCapas)) return {};
  getInstanciaDescriptor("sistemaConstructivo").setRequired(true);
  return getListaErroresDeDescriptor("sistemaConstructivo");
}

}  // namespace interfazTesk
