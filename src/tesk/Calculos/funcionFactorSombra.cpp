#include "tesk/Calculos/funcionFactorSombra.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/rutas.h"
#include "comun/traduccion.h"
#include "tesk/Calculos/posicionSolar.h"
#include "tesk/carpetaDatos.h"

namespace tesk::Calculos::funcionFactorSombra {

namespace {

using comun::Diccionario;
using comun::ErrorComplemento;
using comun::Valor;

constexpr double kGrado = std::numbers::pi / 180.0;
constexpr double kAlbedo = 0.2;
constexpr double kTransmisionTejidoTranslucido = 0.2;  // τe,B of a translucent awning fabric
constexpr double kAlturaMinimaHaz = 2.0;               // degrees; lower suns give no beam

// One hour of the reference year: the sun at mid-hour and the irradiances on the horizontal.
struct Hora {
  bool verano;
  double altura, acimut;  // degrees, azimuth 0 south, east negative
  double directaHorizontal, difusaHorizontal;
};

std::vector<Hora> leerAnoReferencia(const std::filesystem::path& archivo) {
  std::ifstream entrada(archivo);
  if (!entrada)
    throw ErrorComplemento(comun::traducidoCon("No se puede abrir el clima de referencia «{}»", {comun::rutaParaMostrar(archivo)}));
  std::string linea;
  double latitud = 0, longitud = 0, altitud = 0, longitudReferencia = 0;
  std::getline(entrada, linea);  // the climate's name
  if (!std::getline(entrada, linea) || !(std::istringstream(linea) >> latitud >> longitud >> altitud >> longitudReferencia))
    throw ErrorComplemento(
        comun::traducidoCon("Clima de referencia «{}»: cabecera incompleta", {comun::rutaParaMostrar(archivo)}));
  std::vector<Hora> horas;
  horas.reserve(8760);
  while (std::getline(entrada, linea)) {
    if (linea.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::istringstream campos(linea);
    int mes = 0, dia = 0, hora = 0;
    double temperatura = 0, cielo = 0, directa = 0, difusa = 0;
    if (!(campos >> mes >> dia >> hora >> temperatura >> cielo >> directa >> difusa) || mes < 1 || mes > 12 ||
        dia < 1 || dia > 31 || hora < 1 || hora > 24)
      throw ErrorComplemento(comun::traducidoCon("Clima de referencia «{}»: fila mal formada: {}",
                                                 {comun::rutaParaMostrar(archivo), linea}));
    const int n = diaDelAno(mes, dia);
    const PosicionSolar sol = posicionSolar(n, horaSolar(n, hora - 0.5, longitud, longitudReferencia), latitud);
    horas.push_back({mes >= 6 && mes <= 9, sol.altura, sol.acimut, directa, difusa});
  }
  if (horas.size() != 8760)
    throw ErrorComplemento(comun::traducidoCon("Clima de referencia «{}»: {} horas en vez de 8760",
                                               {comun::rutaParaMostrar(archivo), std::to_string(horas.size())}));
  return horas;
}

const std::vector<Hora>& anoReferencia() {
  static const std::vector<Hora> horas = leerAnoReferencia(carpetaDatos() / "clima" / "zonaD3.met");
  return horas;
}

// The opening's plane: vertical with an azimuth, or horizontal ("Techo").
struct Superficie {
  bool horizontal;
  double acimut;
};

// "Factor de sombra, <label>: <reason>".
ErrorComplemento error(const char* etiqueta, const std::string& motivo) {
  return ErrorComplemento(comun::traducidoCon("Factor de sombra, {}: {}", {comun::traducido(etiqueta), motivo}));
}

Superficie superficie(const Valor& orientacion) {
  static const std::pair<const char*, double> kAcimuts[] = {{"Norte", 180}, {"Sur", 0},   {"Este", -90},
                                                           {"Oeste", 90},  {"SO", 45},   {"SE", -45},
                                                           {"NO", 135},    {"NE", -135}};
  if (orientacion.esTexto()) {
    if (orientacion.texto() == "Techo") return {true, 0.0};
    for (const auto& [nombre, acimut] : kAcimuts)
      if (orientacion.texto() == nombre) return {false, acimut};
  }
  throw error(comun::_N("orientación"),
              comun::traducidoCon("{} no es una orientación conocida", {comun::valorMostrado(orientacion)}));
}

double numero(const Valor& v, const char* etiqueta) {
  if (!v.esNumero() || v.esBooleano()) throw error(etiqueta, comun::motivoNoNumero(v));
  return v.numero();
}

// What a device lets through: of the beam, at a sun position relative to the opening (elevation, and
// azimuth from the opening's normal), and of the sky's diffuse light.
struct Dispositivo {
  std::function<double(double altura, double acimutRelativo)> haz;
  double cielo;
};

const Dispositivo kSinDispositivo{[](double, double) { return 1.0; }, 1.0};

// Irradiation on the opening with the device over that without it, by season.
Estacional factores(const Superficie& s, const Dispositivo& d) {
  double con[2] = {0, 0}, sin[2] = {0, 0};
  for (const Hora& h : anoReferencia()) {
    double haz = 0, fraccion = 0;
    const double acimutRelativo = std::remainder(h.acimut - s.acimut, 360.0);
    if (h.altura > kAlturaMinimaHaz && h.directaHorizontal > 0) {
      const double normal = h.directaHorizontal / std::sin(h.altura * kGrado);
      const double coseno = s.horizontal ? std::sin(h.altura * kGrado)
                                         : std::cos(h.altura * kGrado) * std::cos(acimutRelativo * kGrado);
      if (coseno > 0) {
        haz = normal * coseno;
        fraccion = d.haz(h.altura, acimutRelativo);
      }
    }
    const double cielo = h.difusaHorizontal * (s.horizontal ? 1.0 : 0.5);
    const double suelo = s.horizontal ? 0.0 : kAlbedo * (h.directaHorizontal + h.difusaHorizontal) * 0.5;
    const int e = h.verano ? 1 : 0;
    sin[e] += haz + cielo + suelo;
    con[e] += haz * fraccion + cielo * d.cielo + suelo;
  }
  const auto cociente = [](double a, double b) { return b > 0 ? a / b : 1.0; };
  return {cociente(con[0], sin[0]), cociente(con[1], sin[1])};
}

// A board seen in section, from its root on the wall to its tip (xt out from the wall, zt down from
// the root), over a strip of the opening from depth a to depth b below the root.
struct Tablero {
  double xt, zt, a, b;

  // Share of the strip in the sun when the sun's profile angle has tangent t.
  double soleado(double t) const {
    const double limite = zt + xt * t;  // points below this depth see the sun
    if (b <= a) return a >= limite ? 1.0 : 0.0;
    return std::clamp((b - std::max(a, limite)) / (b - a), 0.0, 1.0);
  }
  // Share of the strip's view of the upper sky left open (2-D view factors).
  double cielo() const {
    const auto primitiva = [&](double z) { return z <= zt ? 0.0 : std::hypot(z - zt, xt); };
    if (b <= a) return a <= zt ? 0.0 : (a - zt) / std::hypot(a - zt, xt);
    return (primitiva(b) - primitiva(std::max(a, zt))) / (b - a);
  }
};

double tangentePerfil(double altura, double acimutRelativo) {
  return std::tan(altura * kGrado) / std::cos(acimutRelativo * kGrado);
}

Dispositivo voladizo(double L, double H, double D) {
  const Tablero t{L, 0.0, D, D + H};
  return {[t](double alt, double rel) { return t.soleado(tangentePerfil(alt, rel)); }, t.cielo()};
}

// Two side fins of depth R at the edges of an opening of width W: share in the sun, and of the sky.
double aletasSoleado(double R, double W, double acimutRelativo) {
  const double sombra = R * std::abs(std::tan(acimutRelativo * kGrado));
  if (W <= 0) return sombra > 0 ? 0.0 : 1.0;
  return std::clamp(1.0 - sombra / W, 0.0, 1.0);
}
double aletasCielo(double R, double W) {
  if (W <= 0) return R > 0 ? 0.0 : 1.0;
  return (std::hypot(W, R) - R) / W;
}

Dispositivo retranqueo(double R, double H, double W) {
  const Tablero t{R, 0.0, 0.0, H};
  return {[t, R, W](double alt, double rel) {
            return t.soleado(tangentePerfil(alt, rel)) * aletasSoleado(R, W, rel);
          },
          t.cielo() * aletasCielo(R, W)};
}

// Slats as deep as their pitch, turned by beta from the opening's normal; a ray whose angle has
// tangent t crosses them when the shadow of one slat covers the gap to the next.
double lamasPasa(double beta, double t) {
  return std::clamp(1.0 - std::abs(std::sin(beta * kGrado) + std::cos(beta * kGrado) * t), 0.0, 1.0);
}

// Mean of f over the directions of a quarter of the sky from the normal (angle 0) to the plane, each
// weighted by its 2-D view factor.
template <class F>
double mediaCielo(F f) {
  constexpr int kPasos = 180;
  double suma = 0;
  for (int i = 0; i < kPasos; ++i) {
    const double a0 = 90.0 * i / kPasos * kGrado, a1 = 90.0 * (i + 1) / kPasos * kGrado;
    suma += f(std::tan((a0 + a1) / 2)) * (std::sin(a1) - std::sin(a0));
  }
  return suma;
}

Dispositivo lamasHorizontales(double beta) {
  return {[beta](double alt, double rel) { return lamasPasa(beta, tangentePerfil(alt, rel)); },
          mediaCielo([beta](double t) { return lamasPasa(beta, t); })};
}

Dispositivo lamasVerticales(double beta) {
  // The lateral angle runs to both sides of the normal.
  const double cielo = (mediaCielo([beta](double t) { return lamasPasa(beta, t); }) +
                        mediaCielo([beta](double t) { return lamasPasa(beta, -t); })) / 2;
  return {[beta](double, double rel) { return lamasPasa(beta, -std::tan(rel * kGrado)); }, cielo};
}

double transmisionTejido(const Valor& tipoTejido) {
  if (tipoTejido == Valor("Opaco")) return 0.0;
  if (tipoTejido == Valor("Translucido")) return kTransmisionTejidoTranslucido;
  throw error(comun::_N("tejido del toldo"), comun::traducidoCon("{} no es un tejido conocido (Opaco o Translucido)",
                                                                 {comun::valorMostrado(tipoTejido)}));
}

// An awning as long as the opening is high, hinged at its head, at `anguloPared` degrees from the
// wall; its fabric lets `tau` through. Over a roof opening it covers the whole opening.
Dispositivo toldo(double anguloPared, double tau, bool horizontal) {
  if (horizontal) return {[tau](double, double) { return tau; }, tau};
  const Tablero t{std::sin(anguloPared * kGrado), std::cos(anguloPared * kGrado), 0.0, 1.0};
  const double cielo = t.cielo();
  return {[t, tau](double alt, double rel) {
            const double sol = t.soleado(tangentePerfil(alt, rel));
            return sol + tau * (1.0 - sol);
          },
          cielo + tau * (1.0 - cielo)};
}

// View factor between the two ends of a well X × Y × Z (directly opposed parallel rectangles).
double factorVistaPozo(double X, double Y, double Z) {
  const double x = X / Z, y = Y / Z;
  const double x2 = 1 + x * x, y2 = 1 + y * y;
  return 2.0 / (std::numbers::pi * x * y) *
         (0.5 * std::log(x2 * y2 / (x2 + y2 - 1)) + x * std::sqrt(y2) * std::atan(x / std::sqrt(y2)) +
          y * std::sqrt(x2) * std::atan(y / std::sqrt(x2)) - x * std::atan(x) - y * std::atan(y));
}

// A horizontal opening X (east–west) × Y (north–south) at the bottom of a well Z deep.
Dispositivo lucernario(double X, double Y, double Z) {
  if (Z <= 0) return kSinDispositivo;
  if (X <= 0 || Y <= 0) return {[](double, double) { return 0.0; }, 0.0};
  return {[X, Y, Z](double alt, double acimut) {
            const double avance = Z / std::tan(alt * kGrado);  // horizontal travel of the beam down the well
            const double x = std::max(0.0, X - avance * std::abs(std::sin(acimut * kGrado)));
            const double y = std::max(0.0, Y - avance * std::abs(std::cos(acimut * kGrado)));
            return x * y / (X * Y);
          },
          factorVistaPozo(X, Y, Z)};
}

Respuesta& sustituto() {
  static Respuesta r;
  return r;
}

// Records the call; a test's answer, when one is set, takes the method's place.
std::optional<std::vector<double>> anotar(const char* funcion, Diccionario argumentos, std::size_t valores) {
  llamadas().anotar(funcion, {Valor::diccionario(argumentos)});
  if (!sustituto()) return std::nullopt;
  auto respuesta = sustituto()(funcion, argumentos);
  if (respuesta.size() != valores)
    throw ErrorComplemento(std::string("Factor de sombra: respuesta de ") + funcion + " con " +
                           std::to_string(respuesta.size()) + " valores");
  return respuesta;
}

// The method's results by function and arguments: each walk over the reference year is made once per
// process, however often an opening's devices are asked again.
Estacional calculado(const char* funcion, const Diccionario& argumentos, const std::function<Estacional()>& calcular) {
  static std::unordered_map<std::string, Estacional> calculados;
  std::string clave = funcion;
  for (const auto& [nombre, valor] : argumentos) clave += "\x1f" + nombre.repr() + "=" + valor.repr();
  if (const auto it = calculados.find(clave); it != calculados.end()) return it->second;
  const Estacional r = calcular();
  calculados.emplace(std::move(clave), r);
  return r;
}

double unValor(const char* funcion, Diccionario argumentos, const std::function<Estacional()>& calcular) {
  if (auto r = anotar(funcion, argumentos, 1)) return (*r)[0];
  return calculado(funcion, argumentos, calcular).verano;
}

Estacional dosValores(const char* funcion, Diccionario argumentos, const std::function<Estacional()>& calcular) {
  if (auto r = anotar(funcion, argumentos, 2)) return {(*r)[0], (*r)[1]};
  return calculado(funcion, argumentos, calcular);
}

// A roof opening carries no façade device.
Estacional enFachada(const Valor& orientacion, const std::function<Dispositivo()>& dispositivo) {
  const Superficie s = superficie(orientacion);
  return s.horizontal ? Estacional{1.0, 1.0} : factores(s, dispositivo());
}

Estacional calculoVoladizo(const Valor& L, const Valor& H, const Valor& D, const Valor& o) {
  return enFachada(o, [&] {
    return voladizo(numero(L, comun::_N("vuelo del voladizo")), numero(H, comun::_N("altura del hueco")),
                    numero(D, comun::_N("distancia del voladizo al hueco")));
  });
}
Estacional calculoRetranqueo(const Valor& R, const Valor& H, const Valor& W, const Valor& o) {
  return enFachada(o, [&] {
    return retranqueo(numero(R, comun::_N("profundidad del retranqueo")), numero(H, comun::_N("altura del hueco")),
                      numero(W, comun::_N("anchura del hueco")));
  });
}
Estacional calculoLamasH(const Valor& beta, const Valor& o) {
  return enFachada(o, [&] { return lamasHorizontales(numero(beta, comun::_N("ángulo de las lamas"))); });
}
Estacional calculoLamasV(const Valor& beta, const Valor& o) {
  return enFachada(o, [&] { return lamasVerticales(numero(beta, comun::_N("ángulo de las lamas"))); });
}
Estacional calculoToldo(const Valor& tejido, const Valor& o, double anguloPared) {
  const Superficie s = superficie(o);
  return factores(s, toldo(anguloPared, transmisionTejido(tejido), s.horizontal));
}

}  // namespace

double Factor_Sombra_Voladizos(const Valor& L, const Valor& H, const Valor& D, const Valor& Orientacion) {
  return unValor("Factor_Sombra_Voladizos", {{"L", L}, {"H", H}, {"D", D}, {"Orientacion", Orientacion}},
                 [&] { return calculoVoladizo(L, H, D, Orientacion); });
}

Estacional Factor_Sombra_Voladizos_Calculos(const Valor& L, const Valor& H, const Valor& D, const Valor& Orientacion) {
  return dosValores("Factor_Sombra_Voladizos_Calculos", {{"L", L}, {"H", H}, {"D", D}, {"Orientacion", Orientacion}},
                    [&] { return calculoVoladizo(L, H, D, Orientacion); });
}

double Factor_Sombra_Retranqueo(const Valor& R, const Valor& H, const Valor& W, const Valor& Orientacion) {
  return unValor("Factor_Sombra_Retranqueo", {{"R", R}, {"H", H}, {"W", W}, {"Orientacion", Orientacion}},
                 [&] { return calculoRetranqueo(R, H, W, Orientacion); });
}

Estacional Factor_Sombra_Retranqueo_Calculos(const Valor& R, const Valor& H, const Valor& W, const Valor& Orientacion) {
  return dosValores("Factor_Sombra_Retranqueo_Calculos", {{"R", R}, {"H", H}, {"W", W}, {"Orientacion", Orientacion}},
                    [&] { return calculoRetranqueo(R, H, W, Orientacion); });
}

double Factor_Sombra_Lamas_Horizontales(const Valor& Beta, const Valor& Orientacion) {
  return unValor("Factor_Sombra_Lamas_Horizontales", {{"Beta", Beta}, {"Orientacion", Orientacion}},
                 [&] { return calculoLamasH(Beta, Orientacion); });
}

Estacional Factor_Sombra_Lamas_Horizontales_Calculos(const Valor& Beta, const Valor& Orientacion) {
  return dosValores("Factor_Sombra_Lamas_Horizontales_Calculos", {{"Beta", Beta}, {"Orientacion", Orientacion}},
                    [&] { return calculoLamasH(Beta, Orientacion); });
}

double Factor_Sombra_Lamas_Verticales(const Valor& Beta, const Valor& Orientacion) {
  return unValor("Factor_Sombra_Lamas_Verticales", {{"Beta", Beta}, {"Orientacion", Orientacion}},
                 [&] { return calculoLamasV(Beta, Orientacion); });
}

Estacional Factor_Sombra_Lamas_Verticales_Calculos(const Valor& Beta, const Valor& Orientacion) {
  return dosValores("Factor_Sombra_Lamas_Verticales_Calculos", {{"Beta", Beta}, {"Orientacion", Orientacion}},
                    [&] { return calculoLamasV(Beta, Orientacion); });
}

// Case A gives the angle between awning and wall; case B the angle between awning and horizontal.
double Factor_Sombra_Toldos_A(const Valor& tipo_tejido, const Valor& Orientacion, const Valor& angulo) {
  return unValor("Factor_Sombra_Toldos_A", {{"tipo_tejido", tipo_tejido}, {"Orientacion", Orientacion}, {"angulo", angulo}},
                 [&] { return calculoToldo(tipo_tejido, Orientacion, numero(angulo, comun::_N("ángulo del toldo"))); });
}

double Factor_Sombra_Toldos_B(const Valor& tipo_tejido, const Valor& Orientacion, const Valor& angulo) {
  return unValor(
      "Factor_Sombra_Toldos_B", {{"tipo_tejido", tipo_tejido}, {"Orientacion", Orientacion}, {"angulo", angulo}},
      [&] { return calculoToldo(tipo_tejido, Orientacion, 90.0 - numero(angulo, comun::_N("ángulo del toldo"))); });
}

double Factor_Sombra_Lucernarios(const Valor& x, const Valor& y, const Valor& z) {
  return unValor("Factor_Sombra_Lucernarios", {{"x", x}, {"y", y}, {"z", z}}, [&] {
    return factores({true, 0.0}, lucernario(numero(x, comun::_N("anchura del lucernario")),
                                            numero(y, comun::_N("longitud del lucernario")),
                                            numero(z, comun::_N("profundidad del lucernario"))));
  });
}

double soleadoVoladizo(double L, double H, double D, double alturaSolar, double acimutRelativo) {
  return voladizo(L, H, D).haz(alturaSolar, acimutRelativo);
}

RegistroLlamadas& llamadas() {
  static RegistroLlamadas registro;
  return registro;
}

void sustituirRespuestas(Respuesta respuesta) { sustituto() = std::move(respuesta); }

}  // namespace tesk::Calculos::funcionFactorSombra
