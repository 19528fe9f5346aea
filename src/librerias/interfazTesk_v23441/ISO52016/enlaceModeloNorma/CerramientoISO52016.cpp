/*
 * Turns an opaque element into the figures an ISO 52016 calculation asks for: net area, element
 * class, keys into the solar and hourly climate tables, and transmission corrected for
 * temperature. Both constructors first run the generic copy and then read U, mass, gross area and
 * orientation explicitly. The remaining methods work from those fields and from the window list,
 * which is only read here, so net areas are right only once that list is complete. Kind and
 * contact are plain texts, and the classification and film methods branch on them.
 */
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/CerramientoISO52016.h"

#include <cctype>
#include <cmath>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "modelosBase/comprobacionCampos.h"
#include "modelosBase/rechazoCampos.h"
#include "sustitutoCalculo/funcionesCalculoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/HuecoISO52016.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"

namespace interfazTesk::iso52016 {

using comun::Valor;

namespace {

// Exterior film resistance in m²·K/W, taken as part of U for elements in contact with air;
// areaCaptadoraSolarEfectiva uses kRseSolar instead.
constexpr double kRse = 0.04;
constexpr double kTercio = 0.3333333333333333;

// Interior film resistance taken as part of U. The 0.0 for other kinds, such as an interior
// partition, also serves as a mark: uCorregida then leaves the interior film alone.
double resistenciaInterior(const std::string& tipo) {
  if (tipo == "Fachada") return 0.13;
  if (tipo == "Cubierta") return 0.1;
  if (tipo == "Suelo") return 0.17;
  return 0.0;
}

// The cast to unsigned char is needed because std::toupper is undefined for negative values other
// than EOF, and the bytes of accented UTF-8 letters can be negative as char.
std::string mayusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

CerramientoISO52016::CerramientoISO52016(const std::shared_ptr<Cerramiento>& instanciaOriginal, ProyectoISO52016* p)
    : InicializarAtributos(instanciaOriginal), proyecto(p) {
  // Called from this body because miembros() is virtual and hands out addresses of fields that
  // exist only once the base is built. The explicit reads below must come after it, or the copy
  // could overwrite them.
  inicializarAtributos();
  if (!instanciaOriginal)
    throw comun::ErrorComplemento(comun::traducido("Cálculo ISO 52016: no hay cerramiento que adaptar"));
  const std::string quien = modelosBase::nombreObjeto(*instanciaOriginal);
  U = Valor(flotante(instanciaOriginal->U(), "U", quien));
  masaM2 = Valor(flotante(instanciaOriginal->masaM2(), comun::traducido("masa por m²"), quien));
  // Without a gross area or an orientation the field keeps what the copy left in it; U and mass
  // get no such test.
  if (!instanciaOriginal->superficie.esNada())
    superficieBruta =
        Valor(flotante(instanciaOriginal->superficie,
                       modelosBase::etiquetaDeCampo(instanciaOriginal->claseModelo(), "superficie"), quien));
  if (!instanciaOriginal->orientacion.esNada()) orientacion = instanciaOriginal->orientacion;
}

CerramientoISO52016::CerramientoISO52016(const Valor& registroHost, ProyectoISO52016* p)
    : proyecto(p) {
  if (!registroHost.esObjetoHost())
    throw comun::ErrorComplemento(comun::traducido("Cálculo ISO 52016: no hay cerramiento que adaptar"));
  // Stored before the copy, because this constructor builds the base without a source.
  instanciaHost = registroHost;
  inicializarAtributos();
  const auto& attrs = registroHost.objetoHost().atributos;
  const auto dato = [&](const char* campo) { return attrs.buscar(Valor::bytes(campo)); };
  // Built after the copy so that messages can carry the copied nombre.
  const std::string quien = comun::traducidoCon("Cerramiento {} del host", {comun::valorMostrado(nombre)});
  const std::string masa = comun::traducido("masa por m²");
  // dato yields a null pointer for a missing attribute, so U and masaM2 must both be checked
  // before they are dereferenced below.
  if (!dato("U")) throw comun::ErrorComplemento(modelosBase::lineaRechazo(quien, "U", comun::motivoNoNumero(Valor())));
  if (!dato("masaM2"))
    throw comun::ErrorComplemento(modelosBase::lineaRechazo(quien, masa, comun::motivoNoNumero(Valor())));
  U = Valor(flotante(*dato("U"), "U", quien));
  masaM2 = Valor(flotante(*dato("masaM2"), masa, quien));
  if (const Valor* s = dato("superficie"); s && !s->esNada())
    superficieBruta = Valor(flotante(*s, comun::traducido("Superficie"), quien));
  if (const Valor* o = dato("orientacion"); o && !o->esNada()) orientacion = *o;
}

// Table that drives the generic copy. Entries with an address are stored fields; the relation and
// the properties carry none, since the properties are worked out by methods on demand. A new
// copied field needs its entry here, with the name used by the source object.
std::vector<InicializarAtributos::Miembro> CerramientoISO52016::miembros() {
  return {{"proyecto", Clase::Relacion},
          {"U", Clase::Flotante, &U},
          {"masaM2", Clase::Flotante, &masaM2},
          {"enContactoCon", Clase::Campo, &enContactoCon},
          {"nombre", Clase::Campo, &nombre},
          {"tipo", Clase::Campo, &tipo},
          {"patronSombras", Clase::Campo, &patronSombras},
          {"subgrupo", Clase::Campo, &subgrupo},
          {"orientacion", Clase::Campo, &orientacion},
          {"superficieBruta", Clase::Flotante, &superficieBruta},
          {"modoObtencion", Clase::Campo, &modoObtencion},
          {"superficie", Clase::Propiedad},
          {"superficieHuecos", Clase::Propiedad},
          {"orientacionISO52016Horario", Clase::Propiedad},
          {"factorVistaCielo", Clase::Propiedad},
          {"subTipo", Clase::Propiedad}};
}

// Summed anew on each call, so a window added later changes the net area at once. The pointers
// must still be alive; an empty list gives 0.
double CerramientoISO52016::superficieHuecos() const {
  double s = 0.0;
  for (const HuecoISO52016* h : huecosIso) s += h->superficie.numero();
  return s;
}

double CerramientoISO52016::superficie() const { return superficieBruta.numero() - superficieHuecos(); }

// An interior partition is "OP" whatever it touches, so its kind is tested before the contact.
std::string CerramientoISO52016::subTipo() const {
  const std::string contacto = texto(enContactoCon);
  if (texto(tipo) == "Partición Interior" || contacto == "aire") return "OP";
  if (contacto == "terreno") return "GR";
  if (contacto == "edificio") return "AD";
  throw comun::ErrorComplemento("No ha sido posible clasificar el tipo de elemento: " + nombre.str());
}

// Only surfaces in contact with air see the sky: half of it for a façade, all of it for a roof.
double CerramientoISO52016::factorVistaCielo() const {
  const std::string t = texto(tipo), contacto = texto(enContactoCon);
  if (contacto != "aire") return 0.0;
  if (t == "Fachada") return 0.5;
  if (t == "Cubierta") return 1.0;
  return 0.0;
}

// Combinations not handled in a branch fall through to the final throw, for instance a roof
// against "edificio". Floors and interior partitions are accepted with any contact.
std::string CerramientoISO52016::orientacionISO52016Horario() const {
  const std::string t = texto(tipo), contacto = texto(enContactoCon);
  if (t == "Fachada") {
    if (contacto == "aire") return mayusculas(orientacion.str());
    if (contacto == "terreno") return "Suelo";
    if (contacto == "edificio") return "Medianera";
  } else if (t == "Cubierta") {
    if (contacto == "aire") return "TECHO";
    if (contacto == "terreno") return "Suelo";
  } else if (t == "Suelo") {
    return "Suelo";
  } else if (t == "Partición Interior") {
    return "Partición Interior";
  }
  throw comun::ErrorComplemento("El elemento «" + nombre.str() + "» (" + t + ", " + contacto +
                                ") no tiene orientación en la tabla climática horaria");
}

// The keys differ from those of orientacionISO52016Horario: here the orientation keeps its case
// and a roof to the air is "Cubierta", not "TECHO". With U 0.5 and 20 m² net the area is 0.6 ·
// 0.0414 · 0.5 · 20 = 0.2484 m².
std::tuple<double, std::string, double, double> CerramientoISO52016::areaCaptadoraSolarEfectiva() const {
  const double a = superficie();
  const double area = externos::funcionesCalculoISO52016::getAreaSolarEfectivaElementoOpaco(
      getAbsortividadExterior(), kRseSolar, u(), a);
  const std::string t = texto(tipo), contacto = texto(enContactoCon);
  std::string clave;
  if (t == "Fachada" && contacto == "aire")
    clave = orientacion.str();
  else if (t == "Fachada" && contacto == "edificio")
    clave = "Medianera";
  else if (t == "Cubierta" && contacto == "aire")
    clave = "Cubierta";
  else if ((t == "Fachada" || t == "Cubierta") && contacto == "terreno")
    clave = "Suelo";
  else if (t == "Suelo" || t == "Partición Interior")
    clave = t;
  else
    throw comun::ErrorComplemento("El elemento «" + nombre.str() + "» (" + t + ", " + contacto +
                                  ") no tiene orientación en la tabla solar");
  return {area, clave, a, u()};
}

// Temperature drop across one film, as its share of the total resistance. With rs 0.13, U 0.5, 20
// °C inside and 4 °C outside: 0.13 / 2 · 16 = 1.04 K. The absolute value matters because std::pow
// gives NaN for a negative base with a fractional exponent. A U of 0 is replaced by 0.001 to keep
// the division defined.
double CerramientoISO52016::saltoPelicula(double rs, double ti, double te) const {
  const double uu = u() == 0.0 ? 0.001 : u();
  const double r = 1.0 / uu;
  return std::abs((rs / r) * (ti - te));
}

// The 1000.0 for other kinds stands for a film with almost no resistance; uCorregida does not use
// it, as their interior resistance is 0.
double CerramientoISO52016::coeficienteConveccionInterior(double ti, double te) const {
  const std::string t = texto(tipo);
  if (t == "Fachada") return 2.07 * std::pow(saltoPelicula(0.13, ti, te), 0.23);
  if (t == "Cubierta") return 3.1 * std::pow(saltoPelicula(0.1, ti, te), 0.17);
  if (t == "Suelo") return 1.81 * std::pow(saltoPelicula(0.17, ti, te), kTercio) / (1.382 + 1.0);
  return 1000.0;
}

// The part that depends on temperature is joined to a fixed term as a root of summed squares, so
// for contact with air the result does not fall below about 6.04, its value when both temperatures
// are equal.
double CerramientoISO52016::coeficienteConveccionExterior(double ti, double te) const {
  if (texto(enContactoCon) != "aire") return 1000.0;
  const double natural = 0.84 * std::pow(saltoPelicula(kRse, ti, te), kTercio);
  return std::sqrt(natural * natural + 36.51795707203159);
}

double CerramientoISO52016::inverso(double r) const {
  if (r == 0.0)
    throw comun::ErrorComplemento("El elemento «" + nombre.str() + "» tiene resistencia térmica nula sin superficies");
  return 1.0 / r;
}

// Strips the films from U. A façade to the air with U 0.5 gives 1 / (2 - 0.13 - 0.04) = 0.546. A U
// of 0 returns a tiny value instead of dividing by zero.
double CerramientoISO52016::uSinResistenciasSuperficiales() const {
  if (u() == 0.0) return 1e-06;
  double r = 1.0 / u();
  r -= resistenciaInterior(texto(tipo));
  if (texto(enContactoCon) == "aire") r -= kRse;
  return inverso(r);
}

// Swaps the fixed films inside U for films computed at the given temperatures. For a façade to the
// air with U 0.5 at 20 and 4 °C: 2 - 0.13 + 0.479 - 0.04 + 0.165 = 2.474, so U becomes about
// 0.404.
double CerramientoISO52016::uCorregida(double ti, double te) const {
  if (u() == 0.0) return 1e-06;
  double r = 1.0 / u();
  const double hci = coeficienteConveccionInterior(ti, te);
  const double rsi = resistenciaInterior(texto(tipo));
  if (rsi != 0.0) r = r - rsi + inverso(hci);
  if (texto(enContactoCon) == "aire") r = r - kRse + inverso(coeficienteConveccionExterior(ti, te));
  return inverso(r);
}

}  // namespace interfazTesk::iso52016
