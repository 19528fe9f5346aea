/*
 * Turns one opening, wrapped either as an interface-model object or as a host record, into the
 * figures the monthly and hourly ISO 52016 calculations need. The constructors copy the source
 * values over the defaults, then set the monthly blind factors and the kind of opening, on which
 * tilt, sky view and climate column depend. Methods that need data kept outside the copied fields
 * go to the host record if there is one and to the wrapped object otherwise. U and g feed both
 * solar paths: twelve effective g values that become solar areas, and a series of hourly
 * multipliers matched to the climate table.
 */
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/HuecoISO52016.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "modelosBase/rechazoCampos.h"
#include "sustitutoCalculo/energyPlus.h"
#include "sustitutoCalculo/tiempoPersianasBajadas.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/ProyectoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/simulacionDinamica.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/tablasSoleamiento.h"
#include "tesk/clasesHost.h"

namespace interfazTesk::iso52016 {

using comun::Valor;

namespace {

// Exponent of the cube root in both convection formulas.
constexpr double kTercio = 0.3333333333333333;
// Hours per month of a 365-day year, February with 672. They add up to 8760, and the 744 lead-in
// hours bring the series to 9504.
constexpr std::array<int, 12> kHorasMes{744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};
constexpr int kHorasInicializacion = 744;

// Takes months numbered from 1, as the climate table gives them. The monthly vectors count from 0,
// so the same June to September appears there as indices 5 to 8.
bool esVerano(int mes) { return mes >= 6 && mes <= 9; }

std::string mayusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The kind of opening of the host record it was read from, or none.
Valor tipoDelRegistroHost(const Valor& registro) {
  // A record whose tipo cannot be read, or holds some other kind, gives an empty value instead of
  // an error, and inicializaTipo then decides by orientation.
  if (!registro.esObjetoHost()) return Valor();
  try {
    const Valor& t = tesk::atributo(registro, "tipo");
    if (t == Valor("Hueco") || t == Valor("Lucernario")) return t;
  } catch (const comun::ErrorComplemento&) {
  }
  return Valor();
}

}  // namespace

HuecoISO52016::HuecoISO52016(const std::shared_ptr<Hueco>& instanciaOriginal, ProyectoISO52016* p)
    : InicializarAtributos(instanciaOriginal), proyecto(p) {
  // Runs in this constructor's body because it calls the virtual miembros, which must already
  // resolve to this class. With a null source it does nothing, so the check for null can follow
  // it.
  inicializarAtributos();
  if (!instanciaOriginal)
    throw comun::ErrorComplemento(comun::traducido("Cálculo ISO 52016: no hay hueco que adaptar"));
  if (!proyecto)
    throw comun::ErrorComplemento(comun::traducidoCon("{}: no pertenece a ningún proyecto", {nombreMostrado()}));
  // Needs the project, which tells whether the building is residential, so it comes after the
  // check for null. inicializaTipo comes last because it may read the orientation set just before
  // it.
  inicializaSombras30();
  orientacion = instanciaOriginal->orientacion();
  inicializaTipo();
}

HuecoISO52016::HuecoISO52016(const Valor& registroHost, ProyectoISO52016* p)
    : proyecto(p) {
  if (!registroHost.esObjetoHost())
    throw comun::ErrorComplemento(comun::traducido("Cálculo ISO 52016: no hay hueco que adaptar"));
  instanciaHost = registroHost;
  inicializarAtributos();
  // Done before the project check so that its message can already name the opening.
  if (nombre.esNada()) nombre = descripcion;
  if (!proyecto)
    throw comun::ErrorComplemento(comun::traducidoCon("{}: no pertenece a ningún proyecto", {nombreMostrado()}));
  inicializaSombras30();
  inicializaTipo();
}

void HuecoISO52016::inicializaTipo() {
  // For an interface-model opening, the host record it was read from is consulted through
  // datosOriginalTesk. The result replaces any tipo copied from the source: an opening facing
  // "Techo" without a usable host kind becomes "Lucernario".
  const Valor deHost = tipoDelRegistroHost(instanciaHost.esObjetoHost() ? instanciaHost : hueco()->datosOriginalTesk);
  tipo = !deHost.esNada() ? deHost : Valor(orientacion == Valor("Techo") ? "Lucernario" : "Hueco");
}

std::string HuecoISO52016::nombreMostrado() const {
  return comun::traducidoCon("Hueco {}", {comun::valorMostrado(nombre)});
}

// Valid only when a host record is wrapped. The attribute is looked up by a bytes key, and a
// missing one is refused with the same wording as an empty value.
double HuecoISO52016::datoHost(const char* campo, const char* etiqueta) const {
  const Valor* v = instanciaHost.objetoHost().atributos.buscar(Valor::bytes(campo));
  if (!v)
    throw comun::ErrorComplemento(
        modelosBase::lineaRechazo(nombreMostrado(), comun::traducido(etiqueta), comun::motivoNoNumero(Valor())));
  return flotante(*v, comun::traducido(etiqueta), nombreMostrado());
}

// The pointers lead to this object's own fields, so inicializarAtributos writes straight into
// them. Entries marked Relacion or Propiedad carry no destination and are skipped in the copy,
// which keeps the project link and the computed values from being overwritten.
std::vector<InicializarAtributos::Miembro> HuecoISO52016::miembros() {
  return {{"proyecto", Clase::Relacion},
          {"cerramiento", Clase::Relacion},
          {"correctorFSCTE", Clase::Flotante, &correctorFSCTE},
          {"correctorFSInvierno", Clase::Flotante, &correctorFSInvierno},
          {"correctorFSVerano", Clase::Flotante, &correctorFSVerano},
          {"tieneProteccionSolar", Clase::Campo, &tieneProteccionSolar},
          {"superficie", Clase::Flotante, &superficie},
          {"descripcion", Clase::Campo, &descripcion},
          {"absortividadValor", Clase::Flotante, &absortividadValor},
          {"tipo", Clase::Campo, &tipo},
          {"multiplicador", Clase::Flotante, &multiplicador},
          {"subgrupo", Clase::Campo, &subgrupo},
          {"Umarco", Clase::Flotante, &Umarco},
          {"porcMarco", Clase::Flotante, &porcMarco},
          {"permeabilidadChoice", Clase::Campo, &permeabilidadChoice},
          {"permeabilidadValor", Clase::Flotante, &permeabilidadValor},
          {"tipoVidrio", Clase::Campo, &tipoVidrio},
          {"orientacion", Clase::Campo, &orientacion},
          {"tipoMarco", Clase::Campo, &tipoMarco},
          {"dobleVentana", Clase::Campo, &dobleVentana},
          {"longitud", Clase::Flotante, &longitud},
          {"altura", Clase::Flotante, &altura},
          {"Uvidrio", Clase::Flotante, &Uvidrio},
          {"patronSombras", Clase::Campo, &patronSombras},
          {"umbralActivacionProteccionSolar", Clase::Campo, &umbralActivacionProteccionSolar},
          {"colorPersiana", Clase::Campo, &colorPersiana},
          {"nombre", Clase::Campo, &nombre},
          {"U", Clase::Propiedad},
          {"Gvidrio", Clase::Propiedad},
          {"anguloOrientacion", Clase::Propiedad},
          {"anguloInclinacion", Clase::Propiedad},
          {"factorVistaCielo", Clase::Propiedad},
          {"Uhueco", Clase::Propiedad},
          {"correctorFactorSolarVerano", Clase::Propiedad},
          {"correctorFactorSolarInvierno", Clase::Propiedad}};
}

// The cast is unchecked and relies on the constructor having stored a Hueco. It gives null for an
// opening read from a host record, hence the test of instanciaHost before its uses.
std::shared_ptr<Hueco> HuecoISO52016::hueco() const { return std::static_pointer_cast<Hueco>(instancia); }

bool HuecoISO52016::residencial() const { return proyecto->esResidencial(); }

// Residential buildings get 0.7 from June to September (indices 5 to 8) and 1.0 in the other
// months; other buildings keep 1.0 all year. gEfectiva applies these factors only when no blind
// threshold is set.
void HuecoISO52016::inicializaSombras30() {
  sombreamientoPorPesianasTESK.assign(12, 1.0);
  if (residencial())
    for (int m = 5; m <= 8; ++m) sombreamientoPorPesianasTESK[m] = 0.7;
}

// Weights glazing and frame by their share of the area. With glazing 3.0, frame 5.7 and a 20 %
// frame: 3.0 × 0.8 + 5.7 × 0.2 = 3.54 W/(m²·K).
double HuecoISO52016::U() const {
  if (Uvidrio.esNumero() && Umarco.esNumero() && porcMarco.esNumero())
    return Uvidrio.numero() * (100.0 - porcMarco.numero()) / 100.0 + Umarco.numero() * porcMarco.numero() / 100.0;
  return instanciaHost.esObjetoHost() ? datoHost("UHueco", comun::_N("U del hueco")) : hueco()->Uhueco();
}

double HuecoISO52016::Gvidrio() const {
  return instanciaHost.esObjetoHost() ? datoHost("Gvidrio", comun::_N("Factor solar del vidrio")) : hueco()->Gvidrio();
}

// Azimuth in radians measured from south, negative towards east and positive towards west. An
// orientation outside the table, such as "Techo", gives 0.
double HuecoISO52016::anguloOrientacion() const {
  const std::pair<const char*, double> grados[] = {{"Norte", 180.0}, {"Sur", 0.0},   {"Este", -90.0}, {"Oeste", 90.0},
                                                   {"SO", 45.0},     {"SE", -45.0}, {"NO", 135.0},   {"NE", -135.0}};
  for (const auto& [o, g] : grados)
    if (orientacion == Valor(o)) return g * std::numbers::pi / 180.0;
  return 0.0;
}

double HuecoISO52016::anguloInclinacion() const { return tipo == Valor("Hueco") ? std::numbers::pi / 2.0 : 0.0; }

// The result must match a column name of the climate table, where
// correccionHorariaTransmisionSolar looks it up: "Norte" becomes "NORTE".
std::string HuecoISO52016::orientacionISO52016Horario() const {
  if (tipo == Valor("Lucernario")) return "TECHO";
  return mayusculas(orientacion.str());
}

double HuecoISO52016::factorVistaCielo() const { return tipo == Valor("Lucernario") ? 1.0 : 0.5; }

// Keeps the resistance 1/U finite in the convection formulas: a U of 0 is taken as 0.001, a
// resistance of 1000 m²·K/W.
double HuecoISO52016::uNoNulo() const {
  const double u = U();
  return u == 0.0 ? 0.001 : u;
}

// The share 0.13/r of the temperature difference is the drop across the interior surface layer,
// and the coefficient grows with its cube root. With U = 2, 20 °C inside and 0 °C outside, the
// drop is 0.26 × 20 = 5.2 K and the result about 2.27 W/(m²·K). Equal temperatures give 0.
double HuecoISO52016::coeficienteConveccionInterior(double ti, double te) const {
  const double r = 1.0 / uNoNulo();
  return 1.31 * std::pow(std::abs((0.13 / r) * (ti - te)), kTercio);
}

// Same approach with the exterior resistance 0.04, but each root adds a fixed term, so the result
// does not fall to 0 at equal temperatures: it is then about 7.52, and uCorregida can divide by
// it.
double HuecoISO52016::coeficienteConveccionExterior(double ti, double te) const {
  const double r = 1.0 / uNoNulo();
  const double hn = 1.31 * std::pow(std::abs((0.04 / r) * (ti - te)), kTercio);
  const double hw = std::sqrt(hn * hn + 68.5153309403861);
  const double hl = std::sqrt(hn * hn + 45.871948547245765);
  return (hw + hl) / 2.0;
}

double HuecoISO52016::uSinResistenciasSuperficiales() const {
  const double u = U();
  if (u == 0.0) return 0.0;
  const double r = (1.0 / u - 0.04) - 0.13;
  return r == 0.0 ? 1000000.0 : 1.0 / r;
}

double HuecoISO52016::uCorregida(double ti, double te) const {
  const double u = U();
  if (u == 0.0) return 0.0;
  const double hci = coeficienteConveccionInterior(ti, te);
  if (hci == 0.0)
    throw comun::ErrorComplemento(comun::traducidoCon(
        "{}, U corregida: con temperaturas iguales no hay convección interior", {nombreMostrado()}));
  // Swaps the fixed surface resistances for those of the computed coefficients. With U = 2, 20 °C
  // inside and 0 °C outside: 0.5 − 0.13 + 0.441 − 0.04 + 0.130 = 0.901, so U falls to about 1.11.
  const double r = ((1.0 / u - 0.13) + 1.0 / hci - 0.04) + 1.0 / coeficienteConveccionExterior(ti, te);
  return 1.0 / r;
}

double HuecoISO52016::correctorFactorSolarVerano() const {
  return instanciaHost.esObjetoHost() ? datoHost("correctorFSVerano", comun::_N("Corrector del factor solar en verano"))
                                      : hueco()->correctorFactorSolarVerano();
}
double HuecoISO52016::correctorFactorSolarInvierno() const {
  return instanciaHost.esObjetoHost()
             ? datoHost("correctorFSInvierno", comun::_N("Corrector del factor solar en invierno"))
             : hueco()->correctorFactorSolarInvierno();
}

std::vector<double> HuecoISO52016::modificadorGPorAnguloDeIndicidencia() const {
  std::vector<double> mensual(12, 0.0);
  const double g = Gvidrio();
  // A glazing g of 0 leaves the twelve modifiers at 0 instead of dividing by it.
  if (g != 0.0) {
    const auto factores = externos::energyPlus::factorSolarCalculado(U(), g, anguloOrientacion(), anguloInclinacion());
    for (std::size_t m = 0; m < 12; ++m) mensual[m] = factores.at(m) / g;
  }
  std::vector<double> anual;
  anual.reserve(kHorasInicializacion + 8760);
  // The lead-in repeats December's modifier ahead of January, so index 744 is the first hour of
  // the year proper. Rows are paired by position with the climate table, which has to follow the
  // same layout.
  anual.insert(anual.end(), kHorasInicializacion, mensual[11]);
  for (std::size_t m = 0; m < 12; ++m) anual.insert(anual.end(), kHorasMes[m], mensual[m]);
  return anual;
}

std::vector<double> HuecoISO52016::gEfectiva() const {
  const auto gSin = externos::energyPlus::factorSolarCalculado(U(), Gvidrio(), anguloOrientacion(), anguloInclinacion());
  std::vector<double> r;
  if (umbralActivacionProteccionSolar.esNada()) {
    if (!residencial()) return gSin;
    for (std::size_t m = 0; m < gSin.size() && m < sombreamientoPorPesianasTESK.size(); ++m)
      r.push_back(gSin[m] * sombreamientoPorPesianasTESK[m]);
    return r;
  }
  const double gCon = tablasSoleamiento::transmitanciaTotalDeEnergiaSolarAcristalamientosConPersianas(U(), colorPersiana.str());
  const std::string zona = proyecto->zonaHE1.str();
  // Orientation, zone and threshold must match exactly; a threshold between two listed ones is not
  // interpolated.
  const auto buscar = [&](double umbral) -> const externos::tiempoPersianasBajadas::InstanciaPersianasBajadas& {
    for (const auto& i : externos::tiempoPersianasBajadas::listadoInstanciasPersianasBajadas())
      if (Valor(i.orientacion) == orientacion && i.umbralActivacionProteccionSolar == umbral && i.zonaClimatica == zona)
        return i;
    throw comun::ErrorComplemento("No hay fracción de tiempo con persianas bajadas para la zona «" + zona +
                                  "», orientación «" + orientacion.str() + "» y umbral " +
                                  comun::formato::textoFlotante(umbral) + " W/m²");
  };
  if (!umbralActivacionProteccionSolar.esNumero())
    throw comun::ErrorComplemento(modelosBase::lineaRechazo(nombreMostrado(),
                                                            comun::traducido("Umbral de activación de las persianas"),
                                                            comun::motivoNoNumero(umbralActivacionProteccionSolar)));
  const auto& propia = buscar(umbralActivacionProteccionSolar.numero());
  std::vector<double> fracciones(12, 0.0);
  if (residencial()) {
    for (int m = 5; m <= 8; ++m) fracciones[m] = propia.mes(m);
  } else {
    // Non-residential buildings also lower blinds outside summer, there with the fractions for 500
    // W/m² whatever the opening's own threshold. Residential ones keep 0 in those months, which
    // leaves the unshaded g.
    const auto& invierno = buscar(500.0);
    for (int m = 0; m < 12; ++m) fracciones[m] = m >= 5 && m <= 8 ? propia.mes(m) : invierno.mes(m);
  }
  for (std::size_t m = 0; m < gSin.size(); ++m) {
    const double f = fracciones[m];
    // Mean weighted by the time the blinds are down. With f = 0.4, 0.1 with blinds and 0.6
    // without: 0.04 + 0.36 = 0.40.
    r.push_back(f * gCon + (1.0 - f) * gSin[m]);
  }
  return r;
}

HuecoISO52016::AreaSolar HuecoISO52016::areaCaptadoraSolarEfectiva() const {
  AreaSolar a;
  const double marco = flotante(porcMarco, comun::traducido("Porcentaje de marco"), nombreMostrado());
  const double area = flotante(superficie, comun::traducido("Superficie"), nombreMostrado());
  // Glazed area times effective g and corrector. With g 0.5, corrector 1, a 20 % frame and 2 m²:
  // 0.5 × 80 × 2 / 100 = 0.8 m².
  for (double g : gEfectiva()) a.aSol.push_back(g * correctorFSCTE.numero() * (100.0 - marco) * area / 100.0);
  a.orientacion = orientacion;
  a.tipo = tipo;
  a.U = U();
  a.superficie = superficie;
  return a;
}

double HuecoISO52016::superficieAcristalada() const {
  return flotante(superficie, comun::traducido("Superficie"), nombreMostrado()) *
         (100.0 - flotante(porcMarco, comun::traducido("Porcentaje de marco"), nombreMostrado())) / 100.0;
}

std::vector<double> HuecoISO52016::correccionHorariaTransmisionSolar(const TablaClima& tabla) const {
  std::vector<double> modificadores = modificadorGPorAnguloDeIndicidencia();
  const double g = Gvidrio();
  // The modifiers are already zeros here, and returning now keeps g from being a zero divisor
  // below. This result keeps its 9504 values even if the table is shorter.
  if (g == 0.0) return modificadores;
  const double cv = correctorFactorSolarVerano(), ci = correctorFactorSolarInvierno();
  const bool res = residencial();
  const std::size_t n = std::min(modificadores.size(), tabla.filas());
  std::vector<double> r(n);
  const bool conUmbral = !umbralActivacionProteccionSolar.esNada();
  double umbral = 0.0, relacionPersiana = 1.0;
  std::size_t columna = 0;
  if (conUmbral) {
    const std::string clave = orientacionISO52016Horario();
    const int c = columnaOrientacion(clave);
    // Checked before the conversion to an unsigned index, which would turn a negative column into
    // a huge one.
    if (c < 0) throw comun::ErrorComplemento("La tabla climática horaria no tiene la orientación «" + clave + "»");
    columna = static_cast<std::size_t>(c);
    umbral = flotante(umbralActivacionProteccionSolar, comun::traducido("Umbral de activación de las persianas"),
                      nombreMostrado());
    relacionPersiana = tablasSoleamiento::transmitanciaTotalDeEnergiaSolarAcristalamientosConPersianas(U(), colorPersiana.str());
  }
  for (std::size_t i = 0; i < n; ++i) {
    const int mes = static_cast<int>(tabla(i, 2));
    // Column 2 of the table holds the month. The residential 0.7 applies in summer with or without
    // a threshold.
    double p = esVerano(mes) ? (res ? 0.7 * cv : cv) : ci;
    // The multipliers are relative to g, so dividing by it makes the blind's total transmittance
    // replace the glazing's. With 0.12 for the blind, g = 0.6 and p = 1, p becomes 0.2.
    // Residential openings reach this only in summer, others in any month once the sun on their
    // orientation reaches the threshold.
    if (conUmbral && (!res || esVerano(mes)) && tabla(i, columna) >= umbral) p = p * relacionPersiana / g;
    r[i] = modificadores[i] * p;
  }
  return r;
}

}  // namespace interfazTesk::iso52016
