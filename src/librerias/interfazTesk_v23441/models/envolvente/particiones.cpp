#include "librerias/interfazTesk_v23441/models/envolvente/particiones.h"

#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"
#include "tesk/Envolvente/modulosEnvolvente.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
using envolvente::declararOrientacion;
using envolvente::si;
using namespace modelosBase;
using tesk::Envolvente::modulosEnvolvente;

namespace envolvente {

int indiceVentilacion(const Valor& grado, const Cerramiento& elemento) {
  if (grado == Valor("Ligeramente Ventilado")) return 0;
  if (grado == Valor("Ventilado")) return 1;
  throw ErrorComplemento("Grado de ventilación no válido en " + elemento.repr() + ": " + grado.repr());
}

ParTermico pasoTabla(const Valor& clave, const Valor& datos, const Valor& modo) {
  const auto r = modulosEnvolvente().tablasValores("Particion", clave, datos, modo);
  return {r.UCerramiento, r.densidadCerramiento};
}

ParTermico pasoSistema(const SistemaConstructivo* sistema, const char* posicion, const Cerramiento& elemento) {
  if (!sistema) throw ErrorComplemento("El cerramiento " + elemento.repr() + " no tiene sistema constructivo");
  const double Us = sistema->U();
  const double masa = sistema->masaM2();
  return {modulosEnvolvente().particionesInterioresResistencias(Us, posicion), masa};
}

}  // namespace envolvente

// --- Party wall ------------------------------------------------------------------------------------

const Clase& Medianera::clase() {
  static const Clase c(Clase::Tipo<Medianera>{}, "Medianera", {&Cerramiento::clase()}, [](Clase& c) {
    c.campo("masaDelMuro", &Medianera::masaDelMuro, FloatField().required().verbose_name("Masa del muro"));
    declararOrientacion(c);
  });
  return c;
}

std::shared_ptr<Medianera> Medianera::crear(const OpcionesMedianera& o) {
  auto e = nuevo<Medianera>();
  e->masaDelMuro = o.masaDelMuro;
  e->iniciar({.datosOriginalTesk = o.datosOriginalTesk, .proyecto = o.proyecto, .superficie = o.superficie,
              .nombre = o.nombre});
  e->fijarValores("Fachada", "edificio", "Conocidas");
  e->orientacion = "";
  return e;
}

ParTermico Medianera::calculoPropiedadesTermicas() {
  const bool pesada = masaDelMuro.esNumero() && masaDelMuro.numero() >= 200.0;
  return {0.0, pesada ? 200 : 50};
}

Valor Medianera::U() { return calculoPropiedadesTermicas().first; }
Valor Medianera::masaM2() { return calculoPropiedadesTermicas().second; }

// --- Known partitions ------------------------------------------------------------------------------

const Clase& ParticionInteriorConocida::clase() {
  static const Clase c(Clase::Tipo<ParticionInteriorConocida>{}, "ParticionInteriorConocida", {&Cerramiento::clase()},
                       [](Clase& c) {
    using P = ParticionInteriorConocida;
    c.campo("uConocida", &P::uConocida,
            FloatField().required(false).min(0.0).max(6.0).verbose_name("Transmitancia térmica de la fachada [W/m²K]"))
        .campo("masaM2Conocida", &P::masaM2Conocida,
               FloatField().required(false).min(0.0).max(10000.0).verbose_name("Masa por m2 de fachada [kg/m²]"));
    declararOrientacion(c);
  });
  return c;
}

std::shared_ptr<ParticionInteriorConocida> ParticionInteriorConocida::crear(const OpcionesCerramiento& o) {
  return construirConocida<ParticionInteriorConocida>(o);
}

ParTermico ParticionInteriorConocida::conMasaImpuesta(const Valor& masa) {
  if (!masa.esNada()) masaM2Conocida = masa;
  return {uConocida, masaM2Conocida};
}

// --- Estimated partitions --------------------------------------------------------------------------

const Clase& ParticionInteriorEstimada::clase() {
  static const Clase c(Clase::Tipo<ParticionInteriorEstimada>{}, "ParticionInteriorEstimada", {&Cerramiento::clase()},
                       [](Clase& c) {
    using P = ParticionInteriorEstimada;
    c.campo("gradoVentilacion", &P::gradoVentilacion,
            ChoiceField()
                .required(false)
                .choices({"Ligeramente Ventilado", "Ventilado"})
                .verbose_name("Grado ventilación espacio no habitable"))
        .campo("tieneAislamiento", &P::tieneAislamiento,
               BooleanField().required().default_(false).verbose_name("¿Tiene aislamiento térmico?"))
        .campo("tieneAislamientoElCerramiento", &P::tieneAislamientoElCerramiento,
               BooleanField().required().default_(false).verbose_name("¿Tiene aislamiento térmico el cerramiento?"))
        .campo("tieneAislamientoLaParticion", &P::tieneAislamientoLaParticion,
               BooleanField().required().default_(false).verbose_name("¿Tiene aislamiento térmico la partición?"))
        .campo("superficieCerramiento", &P::superficieCerramiento,
               FloatField().required(false).verbose_name("Superficie de cerramiento (m2)"))
        .campo("UparticionConocidaDefinidaPorTransmitanciaTermica",
               &P::UparticionConocidaDefinidaPorTransmitanciaTermica,
               BooleanField().required().default_(false).verbose_name("UparticionDefinidaPorTransmitaciaTermica"))
        .campo("modoDefinicionUparticion", &P::modoDefinicionUparticion,
               ChoiceField()
                   .required(false)
                   .choices({"Conocida", "Por defecto"})
                   .verbose_name("Modo definición Uparticion"))
        .campo("UParticionConocida", &P::UParticionConocida,
               FloatField().required(false).verbose_name("uParticionConocida"))
        .campo("sistemaConstructivoParticion", &P::sistemaConstructivoParticion,
               ForeignKey<SistemaConstructivo>().required(false).related_name("particionInteriorVertical"))
        .validador("tieneAislamiento", &P::validador_tieneAislamiento);
    declararOrientacion(c);
  });
  return c;
}

Valor ParticionInteriorEstimada::getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const {
  const Proyecto& p = envolvente::proyectoDe(*this);
  return Valor::lista({envolvente::indiceNormativa(p), p.HE1, p.NBE, tieneAislamientoLaParticion});
}

std::vector<std::string> ParticionInteriorEstimada::validador_tieneAislamiento(const OpcionesValidacion&) {
  if (si(tieneAislamiento) && !si(tieneAislamientoLaParticion) && !si(tieneAislamientoElCerramiento))
    return {"Si tiene aislamiento térmico, indique si está aislada la partición, el cerramiento o ambos."};
  return getListaErroresDeDescriptor("tieneAislamiento");
}

std::vector<std::string> ParticionInteriorEstimada::validador_superficieCerramiento(const OpcionesValidacion&) {
  auto descriptor = getInstanciaDescriptor("superficieCerramiento");
  descriptor.setRequired(true);
  if (superficie.esNumero()) descriptor.setMin(superficie.numero());
  return getListaErroresDeDescriptor("superficieCerramiento");
}

ParTermico ParticionInteriorEstimada::calculoEstimado(const char* clave, const Valor& masaConocida,
                                                      const char* posicion) {
  Valor caso = "Ninguno";
  if (si(tieneAislamiento)) {
    const bool particion = si(tieneAislamientoLaParticion), cerramiento = si(tieneAislamientoElCerramiento);
    if (particion && cerramiento) caso = "Ambos";
    else if (particion) caso = "AisladoParticion";
    else if (cerramiento) caso = "AisladoCerramiento";
    else
      throw ErrorComplemento("La partición " + repr() +
                             " tiene aislamiento pero no indica si está aislada la partición, el cerramiento o ambos");
  }
  const int i = envolvente::indiceVentilacion(gradoVentilacion, *this);
  const Valor b = modulosEnvolvente().particionesInterioresCaso1(superficie, superficieCerramiento, caso, i);
  ParTermico particion;
  if (modoDefinicionUparticion == Valor("Por defecto"))
    particion = envolvente::pasoTabla(clave, getDatosCerramientoParaCalculoPropiedadesTermicasTesk(), "Estimado");
  else if (si(UparticionConocidaDefinidaPorTransmitanciaTermica))
    particion = {UParticionConocida, masaConocida};
  else
    particion = envolvente::pasoSistema(sistemaConstructivoParticion.get().get(), posicion, *this);
  return {b.numero() * particion.first.numero(), particion.second};
}

// --- Vertical partitions ---------------------------------------------------------------------------

const Clase& ParticionInteriorVerticalConocida::clase() {
  static const Clase c(Clase::Tipo<ParticionInteriorVerticalConocida>{}, "ParticionInteriorVerticalConocida",
                       {&ParticionInteriorConocida::clase()}, nullptr);
  return c;
}

std::shared_ptr<ParticionInteriorVerticalConocida> ParticionInteriorVerticalConocida::crear(
    const OpcionesCerramiento& o) {
  auto e = construirConocida<ParticionInteriorVerticalConocida>(o);
  e->fijarValores("Partición Interior", "vertical", "Conocidas");
  return e;
}

ParTermico ParticionInteriorVerticalConocida::calculoPropiedadesTermicas() { return conMasaImpuesta(60.0); }

const Clase& ParticionInteriorVerticalDefecto::clase() {
  static const Clase c(Clase::Tipo<ParticionInteriorVerticalDefecto>{}, "ParticionInteriorVerticalDefecto",
                       {&CerramientoDefecto::clase()}, declararOrientacion);
  return c;
}

std::shared_ptr<ParticionInteriorVerticalDefecto> ParticionInteriorVerticalDefecto::crear(
    const OpcionesCerramiento& o) {
  auto e = construir<ParticionInteriorVerticalDefecto>(o);
  e->fijarValores("Partición Interior", "vertical", "Por defecto");
  e->orientacion = "";
  return e;
}

ParTermico ParticionInteriorVerticalDefecto::calculoPropiedadesTermicas() {
  return envolvente::pasoTabla("Vertical", getDatosCerramientoParaCalculoPropiedadesTermicasTesk(), modoDefinicionU);
}

std::shared_ptr<Cerramiento> ParticionInteriorVerticalDefecto::convertirACerramientoConocido() {
  return sustituirPor(ParticionInteriorVerticalConocida::crear());
}

const Clase& ParticionInteriorVerticalEstimada::clase() {
  static const Clase c(Clase::Tipo<ParticionInteriorVerticalEstimada>{}, "ParticionInteriorVerticalEstimada",
                       {&ParticionInteriorEstimada::clase()}, [](Clase& c) {
    c.validador("superficieCerramiento", &ParticionInteriorVerticalEstimada::validador_superficieCerramiento);
  });
  return c;
}

std::shared_ptr<ParticionInteriorVerticalEstimada> ParticionInteriorVerticalEstimada::crear(
    const OpcionesCerramiento& o) {
  auto e = construir<ParticionInteriorVerticalEstimada>(o);
  e->fijarValores("Partición Interior", "vertical", "Estimadas");
  e->orientacion = "";
  return e;
}

ParTermico ParticionInteriorVerticalEstimada::calculoPropiedadesTermicas() {
  return calculoEstimado("Vertical", 60.0, "Vertical");
}

std::shared_ptr<Cerramiento> ParticionInteriorVerticalEstimada::convertirACerramientoConocido() {
  return sustituirPor(ParticionInteriorVerticalConocida::crear());
}

}  // namespace interfazTesk
