#include "tesk/muestra/viviendaD3.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <string>

#include "comun/Diccionario.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/imagenes.h"
#include "tesk/Calculos/calculoPerdidasSombras.h"
#include "tesk/Calculos/listadosWeb.h"
#include "tesk/Envolvente/apendiceE.h"
#include "tesk/Envolvente/tablasValores.h"
#include "tesk/Instalaciones/funcionCalculoRendimientoEstacional.h"
#include "tesk/clasesHost.h"
#include "tesk/datosAdmin.h"
#include "tesk/filas/generadores.h"
#include "tesk/filas/instalaciones.h"
#include "tesk/muestra/conjuntoMedidasMuestra.h"
#include "tesk/muestra/piezasMuestra.h"
#include "tesk/ventanaPrincipal.h"

namespace tesk::muestra {

using comun::Lista;
using comun::Valor;
namespace formato = comun::formato;

namespace {

constexpr const char* kEdificio = "Edificio Objeto";
constexpr const char* kPlantaBaja = "Planta baja";
constexpr const char* kPlantaPrimera = "Planta primera";

// Building: 8.0 m (east-west) by 7.5 m (north-south), two storeys of 2.7 m.
constexpr double kFrente = 8.0;
constexpr double kFondo = 7.5;
constexpr double kAlturaPlanta = 2.7;
constexpr double kSuperficiePlanta = kFrente * kFondo;

// ---------------------------------------------------------------------------------------------
// Administrative and general data

Valor datosAdmin() {
  const DatosAdmin datos{
      .edificio = {
          .nombre = Valor("Vivienda unifamiliar Los Almendros"),
          .direccion = Valor("Calle de los Almendros, 14"),
          .municipio = Valor("Alcalá de Henares"),
          .provincia = Valor("Madrid"),
          .otroMunicipio = Valor(""),
          .codigoPostal = Valor("28805"),
          .referenciasCatastrales = Valor::lista({Valor("0000001VK6800S0001AA")}),
      },
      .cliente = {
          .nombre = Valor("María López García"),
          .contacto = Valor("María López García"),
          .direccion = Valor("Calle de los Almendros, 14, Alcalá de Henares"),
          .telefono = Valor("910 000 000"),
          .email = Valor("maria.lopez@example.com"),
          .localidad = Valor("Alcalá de Henares"),
          .provincia = Valor("Madrid"),
          .codigoPostal = Valor("28805"),
      },
      .certificador = {
          .empresa = Valor("Estudio Técnico Henares S.L."),
          .nombre = Valor("Javier Ruiz Sanz"),
          .telefono = Valor("910 000 001"),
          .email = Valor("jruiz@example.com"),
          .nif = Valor("00000000T"),
          .cif = Valor("B00000000"),
          .direccion = Valor("Calle Mayor, 1"),
          .provincia = Valor("Madrid"),
          .localidad = Valor("Alcalá de Henares"),
          .codigoPostal = Valor("28801"),
          .titulacion = Valor("Arquitecto técnico"),
      },
  };
  return datos.lista();
}

// The plan and the photo the host keeps as Base64 of a picture file: small pictures drawn here, a
// site plan (PNG) and a front view of the house (JPEG).
std::string dibujo(const char* formato, int ancho, int alto,
                   const std::function<std::array<unsigned char, 3>(int x, int y)>& color) {
  comun::Imagen imagen{.formato = formato, .ancho = ancho, .alto = alto, .canales = 3, .pixeles = {}};
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x)
      for (unsigned char c : color(x, y)) imagen.pixeles.push_back(c);
  return comun::codificarBase64(comun::codificarImagen(imagen));
}

std::string planoSituacion() {
  return dibujo("png", 64, 48, [](int x, int y) -> std::array<unsigned char, 3> {
    if (y >= 38) return {150, 150, 150};                          // street
    if (x >= 20 && x < 44 && y >= 10 && y < 32) return {190, 80, 60};  // the house
    if (x == 8 || x == 56 || y == 4) return {90, 90, 90};        // plot boundary
    return {235, 235, 225};
  });
}

std::string fotoFachada() {
  return dibujo("jpeg", 64, 48, [](int x, int y) -> std::array<unsigned char, 3> {
    if (y >= 36) return {90, 140, 70};                                          // garden
    if (x >= 29 && x < 35 && y >= 28) return {110, 70, 40};                     // door
    if ((x >= 18 && x < 24) || (x >= 40 && x < 46)) {
      if (y >= 22 && y < 27) return {80, 110, 140};                             // windows
    }
    if (x >= 14 && x < 50 && y >= 18) return {225, 210, 170};                   // façade
    if (y >= 8 && y < 18 && std::abs(x - 32) <= (y - 8) * 2) return {150, 60, 40};  // roof
    return {135, 190, 235};                                                     // sky
  });
}

Valor datosGen() {
  return Valor::lista({
      Valor("Anterior"),                                   // 0 building code in force when built
      Valor("Unifamiliar"),                                // 1 building type (residential)
      Valor("Madrid"),                                     // 2 province
      Valor("Alcalá de Henares"),                          // 3 locality
      Valor("D3"),                                         // 4 HE1 climate zone
      Valor("IV"),                                         // 5 HE4 climate zone
      Valor(2 * kSuperficiePlanta),                        // 6 useful floor area, m²
      Valor(2.5),                                          // 7 mean free height, m
      Valor(2.0),                                          // 8 storeys
      Valor(112.0),                                        // 9 daily hot water, l/day (4 people × 28 l)
      Valor("Media"),                                      // 10 mass of the partitions
      Valor(false),                                        // 11 off the peninsula
      Valor(""),                                           // 12 locality not in the host's list
      Valor::lista({Valor(false), Valor(""), Valor("")}),  // 13 air-tightness test: not made
      Valor(false),                                        // 14
      Valor("Y"),                                          // 15 NBE climate zone
      Valor(0.63),                                         // 16 ventilation, air changes per hour
      Valor(fotoFachada()),                                // 17 photo
      Valor(planoSituacion()),                             // 18 situation plan
      Valor("1975"),                                       // 19 construction year
      Valor(""),                                           // 20 use profile (residential: none)
  });
}

// ---------------------------------------------------------------------------------------------
// Construction composition of the north façade

struct Capa {
  const char* nombre;
  double espesor;        // m
  double conductividad;  // W/mK
  double densidad;       // kg/m³
  double calorEspecifico;
  const char* grupo;
  int mu;  // water-vapour diffusion factor
};

constexpr Capa kCapasFachadaNorte[] = {
    {"Mortero de cemento o cal para albañilería y para revoco/enlucido 1000 < d < 1250", 0.015, 0.55, 1125, 1000,
     "Morteros", 10},
    {"1 pie LP métrico o catalán 40 mm< G < 60 mm", 0.24, 0.667, 1140, 1000, "Fábricas de ladrillo", 10},
    {"Cámara de aire sin ventilar vertical 5 cm", 0.05, 0.278, 0, 1000, "Cámaras de aire", 1},
    {"Tabicón de LH doble [60 mm < E < 90 mm]", 0.07, 0.432, 930, 1000, "Fábricas de ladrillo", 10},
    {"Enlucido de yeso 1000 < d < 1300", 0.015, 0.57, 1150, 1000, "Yesos", 6},
};

constexpr const char* kComposicionNorte = "Fábrica de ladrillo de 1 pie con cámara";

// U of the layers alone, and mass per m².
double transmitanciaCapas() {
  double r = 0.0;
  for (const Capa& c : kCapasFachadaNorte) r += c.espesor / c.conductividad;
  return 1.0 / r;
}

double pesoCapas() {
  double m = 0.0;
  for (const Capa& c : kCapasFachadaNorte) m += c.espesor * c.densidad;
  return m;
}

// U of an element built with the composition: the surface resistances of a wall added.
double uFachadaNorte() { return Envolvente::apendiceE::cerramientosExteriores(transmitanciaCapas(), "Vertical"); }

Valor composicionNorte() {
  Lista materiales;
  for (const Capa& c : kCapasFachadaNorte)
    materiales.push_back(Valor::lista({cp(c.nombre), c.espesor, c.conductividad, static_cast<int>(c.densidad),
                                       static_cast<int>(c.calorEspecifico), Valor(""), Valor("C"), cp(c.grupo), c.mu}));
  return composicionCerramiento({.nombre = cp(kComposicionNorte),
                                 .transmitancia = Valor(transmitanciaCapas()),
                                 .peso = Valor(pesoCapas()),
                                 .materiales = Valor::lista(std::move(materiales))});
}

// ---------------------------------------------------------------------------------------------
// Opaque elements: items 3 and 4 are what the add-on computes for each element, from the simulator's
// tables and appendix routines.

// Position of the sample's building code in the host's list, the first value the tables take.
int indiceNormativa() { return muestra::indiceNormativa("Anterior"); }

// Known by layers: the composition's name at item 6 as the add-on holds it (Unicode); the mass of a
// known wall to 2 decimals.
Valor fachadaNorte(const char* nombre, const char* zona) {
  const double u = uFachadaNorte();
  const double masa = formato::redondear(pesoCapas(), 2);
  return arrayOpaco({nombre, "Fachada", kFrente, kAlturaPlanta, u, masa, Valor("Norte"), Valor(kComposicionNorte),
                     "Conocidas", Valor::lista({Valor(false), s(u), s(masa)}), zona, "aire"});
}

Valor fachadaSur(const char* nombre, const char* zona) {
  // Cavity brick wall without insulation: the estimated tables and the wall's surface resistances.
  const Valor estimada =
      Valor::lista({Valor("Doble hoja con cámara"), Valor("No ventilada"), Valor(false), Valor(true), Valor(""),
                    Valor(""), Valor(""), Valor(""), Valor("1 pie de fábrica de ladrillo"), Valor("Por el exterior")});
  const auto r = tablas("Fachada", "aire",
                        Valor::lista({Valor("Doble hoja con cámara"), Valor("No ventilada"), Valor(false),
                                      Valor::lista({Valor(""), Valor(), Valor()})}),
                        "Estimado");
  const double u = Envolvente::apendiceE::cerramientosExteriores(r.UCerramiento.numero(), "Vertical");
  return arrayOpaco({nombre, "Fachada", kFrente, kAlturaPlanta, u, r.densidadCerramiento.numero(), Valor("Sur"),
                     Valor(""), "Estimadas", estimada, zona, "aire"});
}

Valor fachadaPorDefecto(const char* nombre, const char* orientacion) {
  const auto r =
      tablas("Fachada", "aire", Valor::lista({Valor(indiceNormativa()), Valor("D3"), Valor("Y")}), "Por defecto");
  return arrayOpaco({nombre, "Fachada", kFondo, 2 * kAlturaPlanta, r.UCerramiento.numero(),
                     r.densidadCerramiento.numero(), Valor(orientacion), Valor(""), "Por defecto", Valor::lista(),
                     kEdificio, "aire"});
}

Valor conPatron(Valor array, const char* patron) {
  array.elementosLista().at(7) = Valor(patron);
  return array;
}

Valor cubierta() {
  constexpr double u = 1.05, masa = 280.0;
  return arrayOpaco({"Cubierta", "Cubierta", kFrente, kFondo, u, masa, Valor("Techo"), Valor(""), "Conocidas",
                     Valor::lista({Valor("Cubierta plana"), Valor(true), s(u), s(masa)}), kPlantaPrimera, "aire"});
}

// Ground floor at ground level, default values, from the simulator's tables.
Valor solera() {
  const auto r =
      tablas("Suelo", "terreno", Valor::lista({Valor(indiceNormativa()), Valor("D3"), Valor("-0.5")}), "Por defecto");
  return soleraPorDefecto("Solera", kFrente, kFondo, r.UCerramiento.numero(), r.densidadCerramiento.numero(),
                          kPlantaBaja);
}

// ---------------------------------------------------------------------------------------------
// Openings

constexpr Vidrio kDobleRpt{3.3, 0.75, 4.0};

// A four-storey block across the street to the east: azimuth and elevation (degrees) of the corners of
// its outline as seen from the house.
constexpr const char* kPatron = "Edificio vecino";

Valor huecos() {
  Hueco este{"Ventanas este", "Fachada Este", "Este", kEdificio, 1.2, 1.2, 2, 25, kDobleRpt, 27, 0};
  este.patronSombras = kPatron;
  Hueco oeste{"Ventanas oeste", "Fachada Oeste", "Oeste", kEdificio, 1.2, 1.2, 2, 30, {}, 50, 0};
  oeste.toldo = 60;
  return Valor::lista({
      huecoConocido({"Ventanas salón", "Fachada Sur PB", "Sur", kPlantaBaja, 1.5, 1.2, 2, 25, kDobleRpt, 27, 0.15}),
      huecoConocido(
          {"Ventanas dormitorios sur", "Fachada Sur P1", "Sur", kPlantaPrimera, 1.2, 1.2, 2, 25, kDobleRpt, 27, 0.15}),
      huecoEstimado({"Ventana cocina", "Fachada Norte PB", "Norte", kPlantaBaja, 1.0, 1.0, 1, 30, {}, 50, 0}, "Simple",
                    "Metálico sin RPT"),
      huecoEstimado({"Puerta de entrada", "Fachada Norte PB", "Norte", kPlantaBaja, 0.9, 2.1, 1, 100, {}, 60, 0},
                    "Simple", "Madera"),
      huecoEstimado({"Ventana baño", "Fachada Norte P1", "Norte", kPlantaPrimera, 0.6, 0.8, 1, 30, {}, 50, 0},
                    "Simple", "Metálico sin RPT"),
      huecoConocido(este),
      huecoEstimado(oeste, "Doble", "Metálico sin RPT"),
  });
}

// The pattern's entry: name, polygons and the simulator's shading percentages for the province.
Valor patronesSombra() {
  const Valor poligono = Valor::lista({-120.0, 0.0, -60.0, 0.0, -60.0, 35.0, -120.0, 35.0});
  const Valor poligonos = Valor::lista({poligono});
  Lista porcentajes;
  for (const double x : Calculos::calculoPerdidasSombras::calculoPorcentajesSombras(poligonos, Valor("Madrid")))
    porcentajes.emplace_back(x);
  return Valor::lista({Valor::lista({Valor(kPatron), poligonos, Valor::lista(std::move(porcentajes))})});
}

// ---------------------------------------------------------------------------------------------
// Thermal bridges, zones, envelope

Valor datosEnvolvente() {
  const double perimetro = 2 * (kFrente + kFondo);
  const Valor opacos = Valor::lista({
      fachadaNorte("Fachada Norte PB", kPlantaBaja),
      fachadaNorte("Fachada Norte P1", kPlantaPrimera),
      fachadaSur("Fachada Sur PB", kPlantaBaja),
      fachadaSur("Fachada Sur P1", kPlantaPrimera),
      conPatron(fachadaPorDefecto("Fachada Este", "Este"), kPatron),
      fachadaPorDefecto("Fachada Oeste", "Oeste"),
      cubierta(),
      solera(),
  });
  const Valor puentes = Valor::lista({
      puenteTermico("Forjado intermedio norte", "Encuentro de fachada con forjado", 0.9, kFrente, "Fachada Norte PB",
                    kPlantaBaja),
      puenteTermico("Forjado intermedio sur", "Encuentro de fachada con forjado", 0.9, kFrente, "Fachada Sur PB",
                    kPlantaBaja),
      puenteTermico("Contorno de huecos del salón", "Contorno de hueco", 0.25, 2 * 2 * (1.5 + 1.2), "Fachada Sur PB",
                    kPlantaBaja),
      puenteTermico("Encuentro con la cubierta", "Encuentro de fachada con cubierta", 0.7, perimetro, "Fachada Este",
                    kEdificio),
      puenteTermico("Encuentro con la solera", "Encuentro de fachada con solera", 0.6, perimetro, "Fachada Oeste",
                    kEdificio),
      puenteTermico("Esquinas", "Esquina hacia el exterior", 0.08, 4 * 2 * kAlturaPlanta, "Fachada Este", kEdificio),
  });
  const Valor zonas = Valor::lista({
      claseZona({.nombre = Valor(kPlantaBaja), .superficie = s(kSuperficiePlanta), .raiz = Valor(kEdificio)}),
      claseZona({.nombre = Valor(kPlantaPrimera), .superficie = s(kSuperficiePlanta), .raiz = Valor(kEdificio)}),
  });
  return Valor::lista({opacos, huecos(), puentes, zonas});
}

// ---------------------------------------------------------------------------------------------
// Installations: a gas boiler for heating and hot water with a known storage tank, a split cooling
// unit on the first floor and solar thermal panels for 60 % of the hot water. The arrays are those
// the add-on writes for these installations (seasonal efficiencies in percent).

constexpr const char* kModoConocido = "Conocido (Ensayado/justificado)";
constexpr const char* kModoEstimado = "Estimado según Instalación";

Valor sinCobertura() { return Valor::lista({Valor(""), Valor("")}); }
Valor cobertura(double area, double porcentaje) { return Valor::lista({f2(area), f2(porcentaje)}); }

// A generator's frame: name, kind of installation, seasonal efficiencies, kind of equipment, fuel,
// coverage, mode and the mode's data; the tank and the zone follow it.
Lista marcoGenerador(const char* nombre, const char* tipoInstalacion, Valor rendimientos, const char* equipo,
                     const char* combustible, Valor coberturas, const char* modo, Valor datosModo) {
  using G = filas::Generador;
  Lista fila(G::kPosicionesMarco);
  fila[G::kNombre] = Valor(nombre);
  fila[G::kTipoInstalacion] = Valor(tipoInstalacion);
  fila[G::kRendimientos] = std::move(rendimientos);
  fila[G::kTipoEquipo] = Valor(equipo);
  fila[G::kCombustible] = Valor(combustible);
  fila[G::kCoberturas] = std::move(coberturas);
  fila[G::kModo] = Valor(modo);
  fila[G::kDatosModo] = std::move(datosModo);
  return fila;
}

Valor calderaMixta() {
  constexpr double rendimiento = 85.0;  // seasonal efficiency, percent
  const double superficie = 2 * kSuperficiePlanta;
  Lista fila = marcoGenerador("Caldera mixta de gas", "mixto2", Valor::lista({s(rendimiento), s(rendimiento), Valor("")}),
                              "Caldera Estándar", "Gas Natural",
                              Valor::lista({cobertura(superficie, 100), cobertura(superficie, 100), sinCobertura()}),
                              kModoConocido, Valor::lista({s(rendimiento), s(rendimiento)}));
  // Known tank: high and low temperatures (°C) and its heat-loss coefficient (W/K).
  using D = filas::Deposito;
  Lista deposito(D::kPosicionesConocido);
  deposito[D::kHay] = Valor(true);
  deposito[D::kVolumen] = Valor("");
  deposito[D::kTemperaturaAlta] = s(60.0);
  deposito[D::kTemperaturaBaja] = s(45.0);
  deposito[D::kUA] = s(1.85);
  deposito[D::kModo] = Valor("Conocido");
  fila.push_back(Valor::lista(std::move(deposito)));  // Generador::kDeposito
  fila.push_back(Valor(kEdificio));                   // Generador::kZona
  return Valor::lista(std::move(fila));
}

// An air-to-air split unit, 5 to 10 years old, cooling the whole first floor. Its seasonal efficiency
// is the host's calculation with the data the add-on passes for an estimated cooling-only unit.
Valor splitPlantaPrimera() {
  constexpr double rendimientoNominal = 280.0;  // percent
  const comun::Diccionario argumentos{
      {"zonaHE1", Valor("D3")},
      {"programa", Valor("Residencial")},
      {"tipoEdificio", Valor("")},
      {"tipoInstalacion", Valor("refrigeracion")},
      {"modoDefinicion", Valor(kModoEstimado)},
      {"tipoEquipo", Valor("Maquina frigorífica")},
      {"combustible", Valor("Electricidad")},
      {"rendNominalACS", Valor()},
      {"rendNominalCal", Valor()},
      {"rendNominalRef", Valor(rendimientoNominal)},
      {"variosGeneradoresCheck", Valor(false)},
      {"fraccionPotencia", Valor(1.0)},
      {"fraccionPotenciaEntrada", Valor(0.0)},
      {"tipoBdC", Valor("Aire-Aire")},
  };
  // A list of one value: the one service it covers.
  const Valor estacional = Instalaciones::funcionCalculoRendimientoEstacional::calculoRendimientoMedioEstacional(argumentos)
                               .elementos()
                               .front();
  using D = filas::DatosBombaDeCalorEstimada;
  Lista datos(D::kTipoBombaDeCalor + 1);
  datos[D::kRendimientos] = Valor::lista({Valor(""), Valor(""), s(rendimientoNominal)});
  datos[D::kAntiguedad] = Valor::lista({Valor(false), Valor(true), Valor(false)});  // between 5 and 10 years old
  datos[D::kEscalonado] = Valor::lista({Valor(false), s(1.0), s(0.0)});             // a single unit
  datos[D::kTipoBombaDeCalor] = Valor(0);                                           // "Aire-Aire"
  Lista fila = marcoGenerador("Split de la planta primera", "refrigeracion",
                              Valor::lista({Valor(""), Valor(""), Valor(formato::redondear(estacional.numero(), 2))}),
                              "Maquina frigorífica", "Electricidad",
                              Valor::lista({sinCobertura(), sinCobertura(), cobertura(kSuperficiePlanta, 100)}),
                              kModoEstimado, Valor::lista(std::move(datos)));
  fila.push_back(Valor(kPlantaPrimera));  // Generador::kZona: no tank without hot water
  return Valor::lista(std::move(fila));
}

Valor solarTermica() {
  using C = filas::Contribucion;
  Lista fila(C::kPosiciones);
  fila[C::kNombre] = Valor("Solar térmica");
  fila[C::kTipo] = Valor("renovable");
  fila[C::kPorcentajes] = Valor::lista({s(60.0), Valor(""), Valor(""), Valor(false)});  // percent of each service's demand
  fila[C::kEnergias] = Valor::lista(Lista(C::kCombustible + 1, Valor("")));
  fila[C::kMarcas] = Valor::lista({Valor(true), Valor(false)});  // renewable, generating nothing
  fila.back() = Valor(kEdificio);                                // C::kZona
  return Valor::lista(std::move(fila));
}

Valor datosInstalaciones() {
  using L = filas::ListadoInstalaciones;
  Lista listas;
  for (std::size_t i = 0; i < L::kPosiciones; ++i) listas.push_back(Valor::lista());
  listas[L::kRefrigeracion].elementosLista().push_back(splitPlantaPrimera());
  listas[L::kACSCalefaccion].elementosLista().push_back(calderaMixta());
  listas[L::kContribuciones].elementosLista().push_back(solarTermica());
  return Valor::lista(std::move(listas));
}

// ---------------------------------------------------------------------------------------------
// Economic data, report set-up, extra information

Valor datosAnalisis() {
  // € per kWh of natural gas, heating oil, electricity, LPG, coal, biofuel, biomass, pellets; then the
  // yearly rise of energy prices and the interest rate, in percent.
  Lista precios;
  for (const double p : {0.065, 0.095, 0.2, 0.11, 0.05, 0.09, 0.045, 0.06, 2.0, 3.0}) precios.push_back(s(p));
  return Valor::lista({Valor::lista(), Valor::lista(std::move(precios)), costesMedidasMuestra()});
}

Valor configuracionInforme() {
  return Valor::lista({Valor(""), Valor(""), Valor(""), Valor("Vivienda ocupada; se visitaron todas las estancias."),
                       Valor("Planos del proyecto de 1975 y escritura de la vivienda."),
                       Valor::lista({Valor("20"), Valor("3"), Valor("2024")}),
                       Valor::lista({Valor("15"), Valor("3"), Valor("2024")})});
}

}  // namespace

std::vector<Valor> registrosViviendaD3() {
  return {
      Valor("TESKv" + formato::textoFlotante(kVersionHost) + " Residencial"),
      datosAdmin(),
      datosGen(),
      datosEnvolvente(),
      datosInstalaciones(),
      conjuntosMedidasMuestra(),
      datosAnalisis(),
      Valor::lista(),  // glass and frame library
      Valor::lista({composicionNorte()}),
      patronesSombra(),
      Valor::lista({Valor(kSinPatron), Valor(kPatron)}),  // names of the shadow-pattern choice list
      configuracionInforme(),
      Valor::diccionario(
          {{Valor("observaciones"), Valor("Vivienda unifamiliar de 1975 sin reformas en la envolvente.")}}),
      Valor(true),
  };
}

}  // namespace tesk::muestra
