/*
 * Declares the fields of a window measure with their defaults and ranges, and carries them between
 * the model and the host's positional entry. Reading and writing share two tables, kTicks for the
 * orientations and kDatos for the remaining values, so both directions follow the same positions.
 * The import takes its input from datosOriginalTesk, which must be filled beforehand; the export
 * builds a fresh entry and leaves that one as it was. The area is worked out from the base
 * project's openings by way of the orientation ticks and the selection.
 */
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"

#include "comun/limitesFisicos.h"
#include "comun/transmitanciaVidrio.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/medidas/entradasMedidas.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/filas/medidas.h"

namespace interfazTesk {

using comun::_N;
using comun::Valor;
using namespace modelosBase;

// The class description is a function-local static: it is built on the first call and the same
// object is returned from then on. Each campo ties a name to a member and its field rules, so a
// new member needs its line here to be known by name.
const Clase& MedidaMejoraHueco::clase() {
  static const Clase c(Clase::Tipo<MedidaMejoraHueco>{}, "MedidaMejoraHueco", {&MedidaMejora::clase()}, [](Clase& c) {
    using MHueco = MedidaMejoraHueco;
    const auto marca = [](const char* etiqueta) {
      return BooleanField().required().default_(false).verbose_name(etiqueta);
    };
    // The default comes first, then the two limits. It has to lie between them: porcentajeMarco,
    // for example, starts at 20 within 0 to 100.
    const auto numero = [](double porDefecto, double minimo, double maximo, const char* etiqueta) {
      return FloatField().required().min(minimo).max(maximo).default_(porDefecto).verbose_name(etiqueta);
    };
    // None is the sole declared choice as well as the default, since the options are the host's
    // and are not listed here; the loop at the end of this function gives these fields their own
    // check.
    const auto seleccion = [](const char* etiqueta) {
      return ChoiceField().choices({Valor()}).default_(Valor()).verbose_name(etiqueta);
    };
    constexpr const comun::limites::CotaVidrio& vidrio = comun::limites::kVidrioHuecoAcristalado;
    c.registroPropio()
        .campo("UvidrioRadio", &MHueco::UvidrioRadio, marca("UvidrioRadio"))
        // The glass a window measure puts in: an opening with glass's (an opaque door takes none).
        .campo("nuevaUvidrio", &MHueco::nuevaUvidrio,
               FloatField()
                   .required()
                   .min(vidrio.minimo, vidrio.razonMinimo)
                   .max(vidrio.maximo)
                   .default_(2.0)
                   .verbose_name("U vidrio"))
        // The share of the sun's energy the glazing lets in: by default all of it (a default past the
        // range would make a new measure fail its own check).
        .campo("nuevoFS", &MHueco::nuevoFS, numero(1.0, 0.0, 1.0, "G vidrio"))
        .campo("huecosNorteCheck", &MHueco::huecosNorteCheck, marca("¿Norte?"))
        .campo("huecosNOCheck", &MHueco::huecosNOCheck, marca("¿NO?"))
        .campo("huecosNECheck", &MHueco::huecosNECheck, marca("¿NE?"))
        .campo("huecosSurCheck", &MHueco::huecosSurCheck, marca("¿Sur?"))
        .campo("huecosSOCheck", &MHueco::huecosSOCheck, marca("¿SO?"))
        .campo("huecosSECheck", &MHueco::huecosSECheck, marca("¿SE?"))
        .campo("huecosOesteCheck", &MHueco::huecosOesteCheck, marca("¿Oeste?"))
        .campo("huecosEsteCheck", &MHueco::huecosEsteCheck, marca("¿Este?"))
        .campo("huecosLucernariosCheck", &MHueco::huecosLucernariosCheck, marca("¿Lucernario?"))
        .campo("propiedadesVidrioCheck", &MHueco::propiedadesVidrioCheck, marca("¿Propiedades vidrio?"))
        .campo("libreriaVidriosChoice", &MHueco::libreriaVidriosChoice, seleccion("libreriaVidriosChoice"))
        .campo("claseVentanasRadio", &MHueco::claseVentanasRadio, marca("claseVentanasRadio"))
        .campo("claseVentanasChoice", &MHueco::claseVentanasChoice, seleccion("claseVentanasChoice"))
        .campo("permeabilidadCheck", &MHueco::permeabilidadCheck, marca("permeabilidadCheck"))
        .campo("permeabilidadRadio", &MHueco::permeabilidadRadio, marca("permeabilidadRadio"))
        .campo("permeabilidadChoice", &MHueco::permeabilidadChoice,
               ChoiceField()
                   .choices({Valor(), "Poco estanco", "Estanco", "Valor conocido"})
                   .default_(Valor())
                   .verbose_name("Permeabilidad"))
        .campo("permeabilidadAire", &MHueco::permeabilidadAire, numero(100.0, 0.0, comun::limites::kPermeabilidad, "Permeabilidad"))
        .campo("porcentajeMarcoCheck", &MHueco::porcentajeMarcoCheck, marca("porcentajeMarcoCheck"))
        .campo("porcentajeMarco", &MHueco::porcentajeMarco, numero(20.0, 0.0, 100.0, _N("Porcentaje de marco [%]")))
        .campo("propiedadesMarcoCheck", &MHueco::propiedadesMarcoCheck, marca("propiedadesMarcoCheck"))
        .campo("UmarcoRadio", &MHueco::UmarcoRadio, marca("UmarcoRadio"))
        .campo("nuevaUmarco", &MHueco::nuevaUmarco, numero(2.0, comun::limites::kTransmitanciaVidrioMinima, comun::limites::kTransmitancia, "U marco"))
        .campo("libreriaMarcosChoice", &MHueco::libreriaMarcosChoice, seleccion("libreriaMarcosChoice"))
        .campo("tieneDobleVentanaCheck", &MHueco::tieneDobleVentanaCheck, marca("tieneDobleVentanaCheck"))
        .campo("tipoDobleVentanaChoice", &MHueco::tipoDobleVentanaChoice, seleccion("tipoDobleVentanaChoice"))
        .campo("dipositivosProteccionCheck", &MHueco::dipositivosProteccionCheck, marca("dipositivosProteccionCheck"));
    // These four fields can hold a text the host's form selected, which is not among their
    // declared choices, so they get a validator that returns no errors. permeabilidadChoice stays
    // out of the loop because its options are declared in full.
    for (const char* campo :
         {"libreriaVidriosChoice", "claseVentanasChoice", "libreriaMarcosChoice", "tipoDobleVentanaChoice"})
      c.validador(campo, &MHueco::validador_seleccionDelHost);
  });
  return c;
}

std::shared_ptr<MedidaMejoraHueco> MedidaMejoraHueco::crear() {
  // The measure starts with an empty host entry. importarDeTeskHueco needs a complete one, so the
  // caller sets datosOriginalTesk between the two calls.
  auto medida = nuevo<MedidaMejoraHueco>();
  medida->datosOriginalTesk = Valor::lista();
  return medida;
}

namespace {

using MHueco = MedidaMejoraHueco;

// The orientation ticks in the host's order: the skylights between south-east and west.
constexpr Valor MHueco::*kTicks[] = {&MHueco::huecosNorteCheck, &MHueco::huecosNOCheck,          &MHueco::huecosNECheck,
                                &MHueco::huecosSurCheck,   &MHueco::huecosSOCheck,          &MHueco::huecosSECheck,
                                &MHueco::huecosLucernariosCheck, &MHueco::huecosOesteCheck, &MHueco::huecosEsteCheck};

using FilaHuecos = tesk::filas::DatosHuecos;

// The fields of the data after the ticks, with whether the writer gives the value as text.
constexpr struct {
  // The index in the data list, used by the import and the export alike: a row added here is both
  // read and written, and a wrong index shifts the value in both directions. The order of the rows
  // themselves does not matter.
  long posicion;
  Valor MHueco::*campo;
  bool comoTexto;
} kDatos[] = {
    {FilaHuecos::kCambiaVidrio, &MHueco::propiedadesVidrioCheck, false},
    {FilaHuecos::kVidrioPorValores, &MHueco::UvidrioRadio, false},
    {FilaHuecos::kUVidrio, &MHueco::nuevaUvidrio, true},
    {FilaHuecos::kFactorSolar, &MHueco::nuevoFS, true},
    {FilaHuecos::kLibreriaVidrios, &MHueco::libreriaVidriosChoice, false},
    {FilaHuecos::kCambiaPermeabilidad, &MHueco::permeabilidadCheck, false},
    {FilaHuecos::kClaseVentanasPorTipo, &MHueco::claseVentanasRadio, false},
    {FilaHuecos::kClaseVentanas, &MHueco::claseVentanasChoice, false},
    {FilaHuecos::kPermeabilidadElegida, &MHueco::permeabilidadChoice, false},
    {FilaHuecos::kPermeabilidad, &MHueco::permeabilidadAire, false},
    {FilaHuecos::kCambiaPorcentajeMarco, &MHueco::porcentajeMarcoCheck, false},
    {FilaHuecos::kPorcentajeMarco, &MHueco::porcentajeMarco, true},
    {FilaHuecos::kCambiaMarco, &MHueco::propiedadesMarcoCheck, false},
    {FilaHuecos::kMarcoPorValores, &MHueco::UmarcoRadio, false},
    {FilaHuecos::kUMarco, &MHueco::nuevaUmarco, true},
    {FilaHuecos::kLibreriaMarcos, &MHueco::libreriaMarcosChoice, false},
    {FilaHuecos::kDobleVentana, &MHueco::tieneDobleVentanaCheck, false},
    {FilaHuecos::kTipoDobleVentana, &MHueco::tipoDobleVentanaChoice, false},
    {FilaHuecos::kProteccionSolar, &MHueco::dipositivosProteccionCheck, false},
};

// The host's fixed list after the values.
Valor listaFija() {
  // The items are placeholders in a fixed order: empty texts, false flags, two lists of an empty
  // text and two zeros, and a closing pair of empty texts. Position is all that tells them apart,
  // so none can be dropped or moved. trio is a function so that each use builds its own list.
  const Valor v(""), f(false);
  const auto trio = [] { return Valor::lista({Valor(""), Valor(std::int64_t{0}), Valor(std::int64_t{0})}); };
  return Valor::lista({v, v, v, v, v, v, trio(), trio(), v, f, f, v, f, f, v, v, v, f, f, f, f, f, f, f,
                       Valor::lista({Valor(""), Valor("")})});
}

}  // namespace

void MedidaMejoraHueco::importarDeTeskHueco() {
  // The text that places an error is made before anything is read, so it shows the name the
  // measure had before the import, not the one in the entry.
  const std::string que = nombreMostrado(*this) + ", " + comun::traducido("entrada del host");
  const Valor& entrada = datosOriginalTesk;
  using E = tesk::filas::EntradaMedida;
  const Valor& nombreHost = intercambio::item(entrada, E::kNombre, que);
  // The length asked for is a lower bound, so that a longer data list is accepted too. This check
  // and the one on the ticks come before the first assignment: an entry refused by them leaves the
  // fields as they were.
  const Valor& datos = entradasMedidas::listaDeAlMenos(entrada, E::kDatos, FilaHuecos::kPosiciones, que);
  const Valor& ticks = entradasMedidas::listaDeAlMenos(datos, FilaHuecos::kOrientaciones, FilaHuecos::kOrientacionesTicks, que);
  nombre = nombreHost;
  // Tick i goes to the i-th member of kTicks, so the seventh value is the skylights' and the
  // eighth the west's. kTicks must have at least kOrientacionesTicks members, or the loop would
  // read past its end.
  for (long i = 0; i < static_cast<long>(FilaHuecos::kOrientacionesTicks); ++i) this->*kTicks[i] = ticks[i];
  for (const auto& d : kDatos) this->*d.campo = datos[d.posicion];
  seleccion = entradasMedidas::seleccionDe(datos, FilaHuecos::kSeleccion);
}

// Works from the current fields alone, so changes made since the import are in the result and
// datosOriginalTesk plays no part.
Valor MedidaMejoraHueco::exportarAAplicacionTesk() const {
  using E = tesk::filas::EntradaMedida;
  comun::Lista ticks;
  for (const auto tick : kTicks) ticks.push_back(this->*tick);
  // The list is created with all the positions before the selection, so the values can be put in
  // by index in whatever order. The indexes used here must therefore be below kSeleccion; the
  // selection is added after them.
  comun::Lista datos(FilaHuecos::kSeleccion);
  datos[FilaHuecos::kOrientaciones] = Valor::lista(std::move(ticks));
  // The U-values of glass and frame, the solar factor and the frame percentage go out through
  // textoPorDefecto; the other values, permeabilidadAire among them, go out as the field holds
  // them.
  for (const auto& d : kDatos)
    datos[d.posicion] = d.comoTexto ? entradasMedidas::textoPorDefecto(this->*d.campo) : this->*d.campo;
  datos[FilaHuecos::kListaFija] = listaFija();
  entradasMedidas::anadirSeleccion(datos, seleccion);
  comun::Lista entrada(E::kPosiciones);
  entrada[E::kNombre] = nombre;
  entrada[E::kEtiqueta] = Valor(entradasMedidas::kHuecos);
  entrada[E::kDatos] = Valor::lista(std::move(datos));
  return Valor::lista(std::move(entrada));
}

Valor MedidaMejoraHueco::exportarAAplicacionTeskDatosAnalisisEconomico() const {
  // The label is the same kHuecos that the exported entry carries, so the cost row and the entry
  // name the same kind of measure.
  return filaCoste(nombre, nombreConjunto(), entradasMedidas::kHuecos);
}

std::vector<std::string> MedidaMejoraHueco::orientaciones() const {
  // The pairs hold references to the fields, so no value is copied. The skylights come last here,
  // unlike in kTicks, because each tick is tied to its text and not to a host position.
  const std::pair<const Valor&, const char*> ticks[] = {
      {huecosNorteCheck, "Norte"}, {huecosNOCheck, "NO"},       {huecosNECheck, "NE"},
      {huecosSurCheck, "Sur"},     {huecosSOCheck, "SO"},       {huecosSECheck, "SE"},
      {huecosOesteCheck, "Oeste"}, {huecosEsteCheck, "Este"},   {huecosLucernariosCheck, "Techo"},
  };
  std::vector<std::string> r;
  // With the north and skylight ticks set the result is Norte, Techo; with none set it is an empty
  // list.
  for (const auto& [tick, orientacion] : ticks)
    if (tick.verdad()) r.emplace_back(orientacion);
  return r;
}

double MedidaMejoraHueco::superficie_rehabilitada() const {
  // Built once before the loop, since the same selection is asked about each opening by its name.
  const entradasMedidas::NombresSeleccion elegidos(seleccion);
  double superficie = 0.0;
  // An opening has to pass both tests to count. Of a 2 m² window in the selection, a 3 m² window
  // outside it and a 1.5 m² opaque door in it, only the first adds its area, giving 2 m².
  for (const auto& hueco : proyectoDeMedida(*this)->listadoHuecosSegunOrientacion(orientaciones()))
    if (!hueco->esPuertaOpaca() && elegidos.contiene(hueco->nombre)) superficie += hueco->superficie.numero();
  return superficie;
}

}  // namespace interfazTesk
