#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"

#include <cmath>

#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"
#include "tesk/Envolvente/modulosEnvolvente.h"

namespace interfazTesk {

using comun::Valor;
using envolvente::declararOrientacion;
using envolvente::si;
using namespace modelosBase;
using tesk::Envolvente::modulosEnvolvente;

namespace {

// Up to this depth (inclusive, m) a floor on the ground is shallow; no depth counts as shallow.
bool esSomero(const Valor& profundidad) { return profundidad.esNada() || profundidad.numero() <= 0.5; }

}  // namespace

// --- Floors over the outside air -------------------------------------------------------------------

const Clase& SueloExteriorDefecto::clase() {
  static const Clase c(Clase::Tipo<SueloExteriorDefecto>{}, "SueloExteriorDefecto", {&CerramientoDefecto::clase()},
                       declararOrientacion);
  return c;
}

std::shared_ptr<SueloExteriorDefecto> SueloExteriorDefecto::crear(const OpcionesCerramiento& o) {
  auto e = construir<SueloExteriorDefecto>(o);
  e->fijarValores("Suelo", "aire", "Por defecto");
  e->orientacion = "Suelo";
  return e;
}

std::shared_ptr<Cerramiento> SueloExteriorDefecto::convertirACerramientoConocido() {
  return sustituirPor(SueloExteriorConocida::crear());
}

const Clase& SueloExteriorConocida::clase() {
  static const Clase c(Clase::Tipo<SueloExteriorConocida>{}, "SueloExteriorConocida",
                       {&CerramientoConocido::clase()}, declararOrientacion);
  return c;
}

std::shared_ptr<SueloExteriorConocida> SueloExteriorConocida::crear(const OpcionesCerramiento& o) {
  auto e = construir<SueloExteriorConocida>(o);
  e->fijarValores("Suelo", "aire", "Conocidas");
  e->orientacion = "Suelo";
  return e;
}

const Clase& SueloExteriorEstimada::clase() {
  static const Clase c(Clase::Tipo<SueloExteriorEstimada>{}, "SueloExteriorEstimada", {&CerramientoEstimado::clase()},
                       [](Clase& c) {
    using S = SueloExteriorEstimada;
    c.campo("tipoForjado", &S::tipoForjado,
            ChoiceField()
                .required()
                .choices({"Unidireccional", "Reticular", "Losa", "De Madera"})
                .verbose_name("Tipos de forjado"))
        .campo("piezasDeEntrevigado", &S::piezasDeEntrevigado,
               ChoiceField()
                   .required()
                   .choices({"Cerámicas", "De Hormigón", "Recuperables"})
                   .verbose_name("Piezas que conforman el entrevigado"))
        .campo("tipoAislamiento", &S::tipoAislamiento,
               ChoiceField()
                   .required(false)
                   .choices({"EPS", "XPS", "MW", "PUR", "Otro", "Desconocido"})
                   .verbose_name("Tipo de aislamiento"));
    declararOrientacion(c);
  });
  return c;
}

std::shared_ptr<SueloExteriorEstimada> SueloExteriorEstimada::crear(const OpcionesCerramiento& o) {
  auto e = construir<SueloExteriorEstimada>(o);
  e->fijarValores("Suelo", "aire", "Estimadas");
  e->orientacion = "Suelo";
  return e;
}

Valor SueloExteriorEstimada::getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const {
  return Valor::lista({tipoForjado, piezasDeEntrevigado, tieneAislamiento, listaAislamiento()});
}

ParTermico SueloExteriorEstimada::calculoPropiedadesTermicas() {
  auto& host = modulosEnvolvente();
  const auto r = host.tablasValores(tipo, enContactoCon, getDatosCerramientoParaCalculoPropiedadesTermicasTesk(),
                                    "Estimado");
  return {host.cerramientosExteriores(r.UCerramiento, "HorizontalFlujoDescendente"), r.densidadCerramiento};
}

std::shared_ptr<Cerramiento> SueloExteriorEstimada::convertirACerramientoConocido() {
  return sustituirPor(SueloExteriorConocida::crear());
}

// --- Floors on the ground --------------------------------------------------------------------------

const Clase& SueloTerreno::clase() {
  static const Clase c("SueloTerreno", {}, [](Clase& c) {
    c.campo("profundidad", &SueloTerreno::profundidad, FloatField().required().verbose_name("Profundidad"));
  });
  return c;
}

const Clase& SueloTerrenoConocido::clase() {
  static const Clase c(Clase::Tipo<SueloTerrenoConocido>{}, "SueloTerrenoConocido", {&CerramientoConocido::clase()},
                       [](Clase& c) {
    c.atributo("perimetro", &SueloTerrenoConocido::perimetro);
    declararOrientacion(c);
  });
  return c;
}

std::shared_ptr<SueloTerrenoConocido> SueloTerrenoConocido::crear(const OpcionesCerramiento& o) {
  auto e = construir<SueloTerrenoConocido>(o);
  e->fijarValores("Suelo", "terreno", "Estimadas");
  e->orientacion = "Suelo";
  e->definidoPorCapas = false;
  e->masaM2Conocida = 750.0;
  e->perimetro = 0.0;
  return e;
}

const Clase& SueloTerrenoDefecto::clase() {
  static const Clase c(Clase::Tipo<SueloTerrenoDefecto>{}, "SueloTerrenoDefecto",
                       {&SueloTerreno::clase(), &CerramientoDefecto::clase()}, declararOrientacion);
  return c;
}

std::shared_ptr<SueloTerrenoDefecto> SueloTerrenoDefecto::crear(const OpcionesCerramiento& o) {
  auto e = construir<SueloTerrenoDefecto>(o);
  e->fijarValores("Suelo", "terreno", "Por defecto");
  e->orientacion = "Suelo";
  return e;
}

Valor SueloTerrenoDefecto::getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const {
  Valor datos = CerramientoDefecto::getDatosCerramientoParaCalculoPropiedadesTermicasTesk();
  datos.elementosLista()[2] = esSomero(profundidad) ? "-0.5" : "+0.5";
  return datos;
}

std::shared_ptr<Cerramiento> SueloTerrenoDefecto::convertirACerramientoConocido() {
  const auto nuevo = SueloTerrenoConocido::crear();
  return sustituirPor(nuevo, [&] {
    const bool conDimensiones = longitud.verdad() && altura.verdad();
    nuevo->perimetro = conDimensiones ? 2.0 * (longitud.numero() + altura.numero())
                                      : 4.0 * std::sqrt(superficie.numero());
    convertirACerramientoConocidoDatosConcretos(nuevo);
  });
}

const Clase& SueloTerrenoEstimado::clase() {
  static const Clase c(Clase::Tipo<SueloTerrenoEstimado>{}, "SueloTerrenoEstimado",
                       {&SueloTerreno::clase(), &Cerramiento::clase()}, [](Clase& c) {
    using S = SueloTerrenoEstimado;
    c.campo("tieneAislamiento", &S::tieneAislamiento,
            BooleanField().required().default_(false).verbose_name("Indique si tiene aislamiento la solera."))
        .campo("perimetro", &S::perimetro,
               FloatField().required().verbose_name("Perímetro de la solera en contacto con el exterior"))
        .campo("tipoInstalacionAislamiento", &S::tipoInstalacionAislamiento,
               ChoiceField()
                   .required(false)
                   .choices({"Continuo", "Perimetral"})
                   .verbose_name("Tipo de instalación del aislamiento: continuo o perimetral"))
        .campo("modoDefinirResistencia", &S::modoDefinirResistencia,
               ChoiceField()
                   .required(false)
                   .choices({"Conocida", "No conocida"})
                   .verbose_name("La resistencia del aislamiento es conocida o no conocida."))
        .campo("espesorAislamiento", &S::espesorAislamiento,
               FloatField().required(false).min(0.0).max(1.0).verbose_name("Espesor del valor de aislamiento [m]."))
        .campo("resistenciaAislamiento", &S::resistenciaAislamiento,
               FloatField().required(false).min(0.0).verbose_name("Resistencia del aislamiento [m²K/W]."))
        .campo("definidoPorEspesorAislamiento", &S::definidoPorEspesorAislamiento,
               BooleanField().required(false).default_(false).verbose_name("La resistencia está definida por espesor."))
        .campo("resistenciaForjado", &S::resistenciaForjado,
               FloatField().required(false).min(0.0).verbose_name("Resistencia del forjado [m²K/W]."));
    declararOrientacion(c);
  });
  return c;
}

std::shared_ptr<SueloTerrenoEstimado> SueloTerrenoEstimado::crear(const OpcionesCerramiento& o) {
  auto e = construir<SueloTerrenoEstimado>(o);
  e->fijarValores("Suelo", "terreno", "Estimadas");
  e->orientacion = "Suelo";
  return e;
}

ParTermico SueloTerrenoEstimado::calculoPropiedadesTermicas() {
  // Conductivity that turns an insulation thickness into a resistance, W/mK.
  constexpr double conductividadAislamiento = 0.046;
  const double divisor = 0.5 * perimetro.numero();
  const double B = divisor == 0.0 ? 100.0 : superficie.numero() / divisor;
  const bool noConocida = modoDefinirResistencia == Valor("No conocida");
  auto& host = modulosEnvolvente();
  Valor U;
  if (esSomero(profundidad)) {
    Valor D = 0.0, Ra = 0;
    if (si(tieneAislamiento)) {
      D = tipoInstalacionAislamiento == Valor("Continuo") ? 1.5 : 0.5;
      Ra = noConocida                               ? Valor(0.5)
           : si(definidoPorEspesorAislamiento) ? Valor(espesorAislamiento.numero() / conductividadAislamiento)
                                                : resistenciaAislamiento;
    }
    U = host.sueloTerrenoCaso1(D, Ra, B);
  } else {
    Valor Rf = 0.12;
    if (si(tieneAislamiento))
      Rf = noConocida                               ? Valor(0.5)
           : si(definidoPorEspesorAislamiento) ? Valor(espesorAislamiento.numero() / conductividadAislamiento + 0.12)
                                                : resistenciaForjado;
    U = host.sueloTerrenoCaso2(profundidad, Rf, B);
  }
  return {U, 750};
}

std::shared_ptr<Cerramiento> SueloTerrenoEstimado::convertirACerramientoConocido() {
  const auto nuevo = SueloTerrenoConocido::crear();
  return sustituirPor(nuevo, [&] {
    convertirACerramientoConocidoDatosConcretos(nuevo);
    nuevo->perimetro = perimetro;
  });
}

}  // namespace interfazTesk
