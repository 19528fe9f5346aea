/*
 * Describes a wall, roof or floor build-up as fourteen numbered slots, each pairing a material
 * with the thickness used here. U, mass and export walk the slots in order, skip the empty ones
 * and take the thickness from the slot, not from the material. Import fills the slots from a host
 * composition, reusing a registered material when each property matches and otherwise creating
 * one. Export adds the name and the composition to the host's two lists, each only if that list
 * lacks the name.
 */
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"

#include <functional>
#include <string>
#include <utility>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/capaComposicion.h"

namespace interfazTesk {

using comun::_N;
using comun::Valor;
using namespace modelosBase;
using S = SistemaConstructivo;

namespace {

// Index i stands for slot i + 1 here, in the labels and in ranurasMaterial. The loops pair the
// tables by that index, so moving an entry in one alone would give a layer another layer's
// thickness.
constexpr comun::Valor S::*espesores[] = {
    &S::espesorMaterial1,  &S::espesorMaterial2,  &S::espesorMaterial3,  &S::espesorMaterial4,
    &S::espesorMaterial5,  &S::espesorMaterial6,  &S::espesorMaterial7,  &S::espesorMaterial8,
    &S::espesorMaterial9,  &S::espesorMaterial10, &S::espesorMaterial11, &S::espesorMaterial12,
    &S::espesorMaterial13, &S::espesorMaterial14};

// The label of each layer's thickness, in the order of espesores.
constexpr const char* etiquetasEspesor[] = {
    _N("Espesor Material 1(m)"),  _N("Espesor Material 2(m)"),  _N("Espesor Material 3(m)"),
    _N("Espesor Material 4(m)"),  _N("Espesor Material 5(m)"),  _N("Espesor Material 6(m)"),
    _N("Espesor Material 7(m)"),  _N("Espesor Material 8(m)"),  _N("Espesor Material 9(m)"),
    _N("Espesor Material 10(m)"), _N("Espesor Material 11(m)"), _N("Espesor Material 12(m)"),
    _N("Espesor Material 13(m)"), _N("Espesor Material 14(m)")};

constexpr comun::Valor S::*ranurasMaterial[] = {
    &S::material1, &S::material2,  &S::material3,  &S::material4,  &S::material5,  &S::material6,  &S::material7,
    &S::material8, &S::material9, &S::material10, &S::material11, &S::material12, &S::material13, &S::material14};

// The fold expression instantiates one validator per slot: N runs from 0 to 12 and N + 2 from 2 to
// 14. Slot 1 is left out because its thickness is already required by the field itself.
template <int... N>
void registrarValidadores(Clase& c, std::integer_sequence<int, N...>) {
  (c.validador("espesorMaterial" + std::to_string(N + 2), &S::validador_espesorMaterial<N + 2>), ...);
}

void validadoresEspesor(Clase& c) { registrarValidadores(c, std::make_integer_sequence<int, 13>{}); }

// The material of a slot, or null when the slot is empty.
std::shared_ptr<Material> materialDe(const S& s, int slot) {
  // Slots count from 1, so the caller must pass 1 to 14. The dynamic cast also gives null when the
  // slot holds an object that isn't a Material.
  return std::dynamic_pointer_cast<Material>((s.*ranurasMaterial[slot - 1]).objeto());
}

}  // namespace

const Clase& SistemaConstructivo::clase() {
  static const Clase c(Clase::Tipo<S>{}, "SistemaConstructivo", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("proyecto", &S::proyecto,
               definicionDe(TipoCampo::ForeignKey, &claseProyecto()).related_name("sistemasConstructivos"))
        .campo("nombre", &S::nombre,
               CharField().required().default_("Sistema Construtivo").unico(false).verbose_name("Nombre"));
    for (int i = 0; i < 14; ++i) {
      const std::string n = std::to_string(i + 1);
      // Only the first layer's thickness is required; no layer is thicker than a catalogue's (limitesFisicos.h).
      c.campo("espesorMaterial" + n, espesores[i],
              FloatField()
                  .required(i == 0)
                  .minNoPuedeSerIgual(0.0)
                  .max(comun::limites::kEspesorMaximo)
                  .verbose_name(etiquetasEspesor[i]));
    }
    for (int i = 0; i < 14; ++i) c.atributo("material" + std::to_string(i + 1), ranurasMaterial[i]);
    c.atributo("datosOriginalTesk", &S::datosOriginalTesk);
    validadoresEspesor(c);
    // material1 is named here because the materials are registered as plain attributes, with no
    // field definition to mark as required.
    c.fijarListaAtributosObligatorios({"material1"}).fijarDuplicarDescendientes(false);
  });
  return c;
}

std::shared_ptr<SistemaConstructivo> SistemaConstructivo::crear() {
  auto sistema = nuevo<SistemaConstructivo>();
  for (const auto material : ranurasMaterial) (*sistema).*material = comun::Valor();
  return sistema;
}

// Gaps are closed, so a position in the result isn't a slot number: materials in slots 1 and 3
// come back at indexes 0 and 1. To pair them with thicknesses, walk the slots instead.
std::vector<std::shared_ptr<Material>> SistemaConstructivo::materiales() const {
  std::vector<std::shared_ptr<Material>> r;
  for (int n = 1; n <= 14; ++n)
    if (auto m = materialDe(*this, n)) r.push_back(std::move(m));
  return r;
}

// Takes the first empty slot, which may be a gap between layers and not the end. With all fourteen
// taken, the system is left as it was. The material must not be null, as its thickness is read to
// fill the slot.
void SistemaConstructivo::incorporaMaterial(const std::shared_ptr<Material>& material) {
  for (int n = 1; n <= 14; ++n) {
    if (materialDe(*this, n)) continue;
    this->*ranurasMaterial[n - 1] = Valor(material);
    this->*espesores[n - 1] = material->espesor;
    return;
  }
}

// Makes room by moving each layer one slot on, from the last to the first, so that each is copied
// before it is overwritten; going upwards would spread slot 1 over them all. What was in slot 14
// drops out.
void SistemaConstructivo::incorporaMaterialPorElPrincipio(const std::shared_ptr<Material>& material) {
  for (int n = 14; n >= 2; --n) {
    this->*ranurasMaterial[n - 1] = this->*ranurasMaterial[n - 2];
    this->*espesores[n - 1] = this->*espesores[n - 2];
  }
  material1 = Valor(material);
  espesorMaterial1 = material->espesor;
}

// Adds thickness over conductivity for each layer and inverts the sum. Layers of 0.10 m at 0.5 and
// 0.04 m at 0.04 give R = 0.2 + 1.0 = 1.2 and U of about 0.83. No surface resistance is included;
// CerramientoConocido deals with that.
double SistemaConstructivo::U() const {
  double R = 0.0;
  for (int n = 1; n <= 14; ++n)
    if (const auto m = materialDe(*this, n))
      R += envolvente::dividir(
          (this->*espesores[n - 1]).numero(), m->conductividad.numero(),
          nombreMostrado(*this) + ", " + comun::traducidoCon("resistencia de la capa {}", {std::to_string(n)}));
  return envolvente::dividir(1.0, R, nombreMostrado(*this) + ", " + comun::traducido("transmitancia"));
}

// Sums density times thickness: 0.10 m at 1000 kg/m³ plus 0.04 m at 30 kg/m³ gives 101.2 kg/m². An
// empty system weighs 0.
double SistemaConstructivo::masaM2() const {
  double M = 0.0;
  for (int n = 1; n <= 14; ++n)
    if (const auto m = materialDe(*this, n)) M += m->densidad.numero() * (this->*espesores[n - 1]).numero();
  return M;
}

namespace {

constexpr const char* kCamarasDeAire = "Cámaras de aire";

// The registered material equal to a host record of a registered group, or null.
std::shared_ptr<Material> materialRegistrado(const Valor& R) {
  using K = tesk::filas::CapaComposicion;
  const Valor G = intercambio::unicode(R[K::kGrupo], comun::_N("El grupo"));
  const auto grupos = GrupoMaterial::objects().filter<GrupoMaterial>({{"nombre", G}});
  // For air chambers the record's density is ignored and 0 is used, so the search below compares
  // against 0.
  const double densidad = G == Valor(kCamarasDeAire) ? 0.0 : intercambio::numero(R[K::kDensidad], comun::_N("La densidad"));
  if (grupos.empty()) return nullptr;
  // All seven properties must match. A record that differs from a registered material in thickness
  // alone gives null, and the caller then builds a separate material.
  return Material::objects().get<Material>({{"nombre", intercambio::unicode(R[K::kNombre], comun::_N("El nombre"))},
                                            {"espesor", intercambio::numero(R[K::kEspesor], comun::_N("El espesor"))},
                                            {"conductividad", intercambio::numero(R[K::kConductividad], comun::_N("La conductividad"))},
                                            {"densidad", densidad},
                                            {"calorEspecifico", intercambio::numero(R[K::kCalorEspecifico], comun::_N("El calor específico"))},
                                            {"imagen", R[K::kImagen]},
                                            {"grupo", Valor(grupos.front())}});
}

}  // namespace

void SistemaConstructivo::importarDeTesk(const Valor& datos) {
  // Without an argument, the composition already in datosOriginalTesk is read; importarComposicion
  // relies on this.
  if (intercambio::esArgumentoDatos(datos)) datosOriginalTesk = datos;
  if (!datosOriginalTesk.esObjetoHost())
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: los datos del host no son una composición, sino {}",
                            {nombreMostrado(*this), comun::valorMostrado(datosOriginalTesk)}));
  nombre = intercambio::unicode(tesk::atributo(datosOriginalTesk, "nombre"), comun::_N("El nombre de la composición"));
  const Valor& capas = tesk::atributo(datosOriginalTesk, "materiales");
  if (!capas.esSecuencia())
    throw comun::ErrorComplemento(comun::traducidoCon("{}, capas: no son una lista, sino {}",
                                                      {nombreMostrado(*this), comun::valorMostrado(capas)}));
  // Layers past the fourteenth are ignored, as there is no slot for them. Slots beyond the end of
  // the list aren't cleared, so a shorter composition should be read into a system that starts
  // empty.
  for (std::size_t i = 0; i < capas.elementos().size() && i < 14; ++i) {
    const Valor R = capas.elementos()[i];
    try {
      using K = tesk::filas::CapaComposicion;
      if (!R.esSecuencia() || R.tamano() < K::kPosicionesMinimas)
        throw comun::ErrorComplemento(comun::traducido("el registro de la capa tiene menos de ocho elementos"));
      auto material = materialRegistrado(R);
      if (!material) {
        material = nuevo<Material>();
        // The record is stored first because importarDeTesk is called without an argument.
        material->datosOriginalTesk = R;
        material->importarDeTesk();
      }
      this->*ranurasMaterial[i] = Valor(material);
      this->*espesores[i] = intercambio::numero(R[K::kEspesor], comun::_N("El espesor"));
    } catch (const comun::ErrorComplemento& e) {
      // Puts the system's name and the layer's number, counted from 1, in front of the cause: a
      // failure at i = 2 is reported as "capa 3".
      throw comun::ErrorComplemento(nombreMostrado(*this) + ", " +
                                    comun::traducidoCon("capa {}", {std::to_string(i + 1)}) + ": " + e.what());
    }
  }
}

// The search needs a shared pointer to the project, so the project must itself be owned by one; on
// an object that isn't, shared_from_this throws.
std::shared_ptr<SistemaConstructivo> SistemaConstructivo::delProyecto(const Proyecto& proyecto, const Valor& nombre) {
  return objects().get<SistemaConstructivo>(
      {{"nombre", nombre},
       {"proyecto", Valor(std::const_pointer_cast<Model>(comoModelo(proyecto).shared_from_this()))}});
}

std::shared_ptr<SistemaConstructivo> SistemaConstructivo::importarComposicion(Proyecto& proyecto,
                                                                               const Valor& composicion) {
  // Starting from crear() gives empty slots, which importarDeTesk counts on when the composition
  // has fewer than fourteen layers.
  auto s = crear();
  enlazar(s->proyecto, proyecto);
  s->datosOriginalTesk = composicion;
  s->importarDeTesk();
  return s;
}

Valor SistemaConstructivo::exportarAAplicacionTeskMateriales() const {
  comun::Lista registros;
  for (int n = 1; n <= 14; ++n) {
    const auto m = materialDe(*this, n);
    if (!m) continue;
    Valor registro = m->exportarAAplicacionTesk();
    // Replaces the material's own thickness with the slot's: a material registered at 0.02 m and
    // used here at 0.05 m is exported with 0.05. The other items stay as the material gives them.
    registro.elementosLista()[1] = this->*espesores[n - 1];
    registros.push_back(std::move(registro));
  }
  return Valor::lista(std::move(registros));
}

void SistemaConstructivo::exportarAAplicacionTesk() {
  const auto puente = proyecto ? teskDe(proyectoDe(proyecto)).get() : nullptr;
  if (!puente)
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: no tiene proyecto con datos del host", {nombreMostrado(*this)}));
  // The host's lists receive the name as cp1252 bytes, while the comparisons below decode each
  // host entry and compare it with nombre as text.
  const Valor H = intercambio::cp1252(nombre, nombreMostrado(*this) + ", " + comun::traducido("Nombre"));
  // The host's lists name their entries by position.
  const auto mismoNombre = [&](const Valor& v, const std::function<std::string()>& registro) {
    return comun::textoDelHost(v, [&] { return registro() + ", " + comun::traducido("Nombre"); }) == nombre;
  };
  // The two lists are searched separately, since a name may be in one and not in the other. Once a
  // match is found, the remaining entries are no longer decoded.
  bool conNombre = false;
  const auto& nombres = puente->listadoNombresSistemasConstrutivos.elementos();
  for (std::size_t i = 0; i < nombres.size(); ++i)
    conNombre = conNombre || mismoNombre(nombres[i], [i] {
      return comun::traducidoCon("Sistema constructivo {} del host", {std::to_string(i + 1)});
    });
  bool conComposicion = false;
  const auto& composiciones = puente->listadoComposicionesCerramientos.elementos();
  for (std::size_t i = 0; i < composiciones.size(); ++i) {
    const Valor& c = composiciones[i];
    // Entries that aren't host objects or lack a name are passed over before the attribute is
    // read. A composition already there under this name is kept as it is, even if its layers
    // differ.
    conComposicion = conComposicion || (c.esObjetoHost() && c.objetoHost().atributos.contiene(Valor::bytes("nombre")) &&
                                        mismoNombre(tesk::atributo(c, "nombre"), [i] {
                                          return comun::traducidoCon("Composición {} del host", {std::to_string(i + 1)});
                                        }));
  }
  Valor composicion;
  // Built before either list is touched: if U() or a layer's export throws, the host has neither a
  // new name nor a new composition.
  if (!conComposicion)
    composicion = tesk::composicionCerramiento(
        {.nombre = H, .transmitancia = U(), .peso = masaM2(), .materiales = exportarAAplicacionTeskMateriales()});
  if (!conNombre) puente->listadoNombresSistemasConstrutivos.elementosLista().push_back(H);
  if (!conComposicion) puente->listadoComposicionesCerramientos.elementosLista().push_back(composicion);
}

std::string SistemaConstructivo::repr() const { return "SistemaConstructivo: " + nombre.str(); }

// A thickness is demanded only where there is a material, so unused slots raise no errors. The
// requirement is set before the errors are collected because the fields after the first are
// optional by registration.
std::vector<std::string> SistemaConstructivo::validadorEspesor(int slot) {
  if (!materialDe(*this, slot)) return {};
  const std::string campo = "espesorMaterial" + std::to_string(slot);
  getInstanciaDescriptor(campo).setRequired(true);
  return getListaErroresDeDescriptor(campo);
}

}  // namespace interfazTesk
