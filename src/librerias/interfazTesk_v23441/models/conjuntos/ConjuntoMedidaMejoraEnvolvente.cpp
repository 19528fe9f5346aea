// The envelope a measure set renovates: areas, share of the envelope, the elements whose U fell and the
// mean U of the insulated kinds, with their texts for the report.

#include <algorithm>
#include <set>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/marcado.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk {

using comun::Valor;
using modelosBase::Model;

namespace {

// The kinds that any insulation measure of the set ticks.
MedidaMejoraAislamiento::Marcas marcasDelConjunto(const ConjuntoMedidaMejora& conjunto) {
  // The braces start each kind at false, so a set without insulation measures returns no mark at
  // all. The callers read that as nothing insulated.
  MedidaMejoraAislamiento::Marcas todas{};
  for (const auto& medida : conjunto.listado_medidasMejora_aislamiento()) {
    const auto marcas = medida->marcas();
    // The marks are joined with OR, so a kind ticked by two measures is still one mark and its
    // area enters the later sums once.
    for (std::size_t i = 0; i < todas.size(); ++i) todas[i] = todas[i] || marcas[i];
  }
  return todas;
}

// A zero total gives 0.0 instead of a division by zero; 30 out of 120 gives 25.0.
double porcentaje(double parte, double total) { return total != 0.0 ? parte / total * 100.0 : 0.0; }

std::string con(double x, int decimales) { return comun::formato::conDecimales(x, decimales); }

const char* const m2 = " m<super rise=3 size=6>2</super>";

// The line break goes before every line but the first, so the result never ends in one. Callers
// that need it add their own.
std::string unirLineas(const std::vector<std::string>& lineas) {
  std::string r;
  for (std::size_t i = 0; i < lineas.size(); ++i) r += (i ? "\n" : "") + lineas[i];
  return r;
}

// A sum written "a +b +c", without the plus that ends the last term.
std::string sinUltimoMas(std::string texto, bool hayTerminos) {
  // Each term is appended with a closing " +", two characters: "A=3.0 +2.0 +" becomes "A=3.0
  // +2.0". Without terms the text ends in its label, and the cut would eat into that, hence the
  // flag.
  if (hayTerminos) texto.resize(texto.size() - 2);
  return texto;
}

}  // namespace

// Works on its own copy of the marks, since it clears those from index 3 on before asking for the
// area.
double ConjuntoMedidaMejora::superficie_envolvente_opaca_rehabilitada() const {
  auto marcas = marcasDelConjunto(*this);
  std::fill(marcas.begin() + 3, marcas.end(), false);  // partitions are no envelope here
  // With no mark left the answer is 0.0 before the base project is asked for.
  if (std::none_of(marcas.begin(), marcas.end(), [](bool m) { return m; })) return 0.0;
  return MedidaMejoraAislamiento::superficieDeTipos(*proyectoBase(), marcas);
}

// Adds two areas of the base project: the opaque elements of the ticked kinds and the openings
// facing the orientations that the opening measures name. Here the marks stay whole, so the kinds
// from index 3 on count too, unlike in superficie_envolvente_opaca_rehabilitada.
double ConjuntoMedidaMejora::superficie_envolvente_rehabilitada() const {
  const auto marcas = marcasDelConjunto(*this);
  // Each orientation is kept once, in the order first met, however many measures name it.
  std::vector<std::string> orientaciones;
  for (const auto& medida : listado_medidasMejora_Hueco())
    for (const auto& o : medida->orientaciones())
      if (std::find(orientaciones.begin(), orientaciones.end(), o) == orientaciones.end()) orientaciones.push_back(o);
  if (orientaciones.empty() && std::none_of(marcas.begin(), marcas.end(), [](bool m) { return m; })) return 0.0;
  const auto base = proyectoBase();
  double superficie = MedidaMejoraAislamiento::superficieDeTipos(*base, marcas);
  // Openings are chosen by orientation alone, so one that faces a listed orientation adds its
  // whole area.
  for (const auto& hueco : base->listadoHuecosSegunOrientacion(orientaciones)) superficie += hueco->superficie.numero();
  return superficie;
}

double ConjuntoMedidaMejora::porcentaje_envolvente_opaca_rehabilitada() const {
  return porcentaje(superficie_envolvente_opaca_rehabilitada(), proyectoBase()->superficie_envolvente());
}

// The total is the same as for the opaque share, but the part also holds openings and the kinds
// from index 3 on.
double ConjuntoMedidaMejora::porcentaje_envolvente_rehabilitada() const {
  return porcentaje(superficie_envolvente_rehabilitada(), proyectoBase()->superficie_envolvente());
}

// Compares the two projects element by element and returns the base project's own objects,
// openings first and opaque elements after them. It looks at U values and names, not at the marks
// of the measures.
std::vector<std::shared_ptr<Model>> ConjuntoMedidaMejora::get_listado_elementos_envolvente_rehabilitados() const {
  const auto base = proyectoBase();
  const auto mejorado = proyectoMejoradoDelConjunto();
  std::vector<std::shared_ptr<Model>> listado;
  const auto huecosMejorados = mejorado->inversos<Hueco>("huecos");
  for (const auto& h : base->inversos<Hueco>("huecos")) {
    const auto otro = primerHomonimo(*h, huecosMejorados);
    // An opening without a namesake in the improved project is listed as well. With one, its U
    // must be strictly higher: 2.70 against 1.40 is listed, 1.40 against 1.40 is not.
    if (!otro || h->Uhueco() > otro->Uhueco()) listado.push_back(h);
  }
  const auto cerramientosMejorados = mejorado->inversos<Cerramiento>("cerramientos");
  for (const auto& c : base->inversos<Cerramiento>("cerramientos")) {
    const auto otro = primerHomonimo(*c, cerramientosMejorados);
    if (!otro || c->numeroU() > otro->numeroU()) listado.push_back(c);
  }
  return listado;
}

// The marks come from the set and the elements from the project given, so the base and the
// improved case are filtered by the same kinds while areas and U values are each project's own.
std::vector<std::shared_ptr<Cerramiento>> ConjuntoMedidaMejora::cerramientosAislados(const Proyecto& de) const {
  const auto marcas = marcasDelConjunto(*this);
  std::vector<std::shared_ptr<Cerramiento>> r;
  for (const auto& c : de.inversos<Cerramiento>("cerramientos"))
    if (MedidaMejoraAislamiento::aislaElemento(marcas, *c)) r.push_back(c);
  return r;
}

namespace {

// Weights each U with the net area. Elements of U 0.5 over 10 m² and U 2.0 over 30 m² give UA = 65
// and A = 40, from which the callers get a mean of 1.625.
std::pair<double, double> sumasUA(const std::vector<std::shared_ptr<Cerramiento>>& elementos) {
  double UA = 0.0, A = 0.0;
  for (const auto& c : elementos) {
    const double area = c->superficieNeta().numero();
    UA += c->numeroU() * area;
    A += area;
  }
  return {UA, A};
}

}  // namespace

double ConjuntoMedidaMejora::get_UcasoBase() const {
  const auto [UA, A] = sumasUA(cerramientosAislados(*proyectoBase()));
  return A != 0.0 ? UA / A : 0.0;
}

// The second value is the net area summed in the improved project, not in the base one.
std::pair<double, double> ConjuntoMedidaMejora::get_UcasoMejorado() const {
  const auto [UA, A] = sumasUA(cerramientosAislados(*proyectoMejoradoDelConjunto()));
  return {A != 0.0 ? UA / A : 0.0, A};
}

std::string ConjuntoMedidaMejora::get_listado_elementos_envolvente_rehabilitados_justificacion() const {
  const auto listado = get_listado_elementos_envolvente_rehabilitados();
  std::vector<std::string> lineas = {"<br/><br/><u>Listado elementos de la envolvente modificados:</u> <br/>"};
  std::string suma = "<greek>S</greek>A=";
  double A = 0.0;
  for (const auto& elemento : listado) {
    double area;
    std::string nombre;
    if (const auto c = std::dynamic_pointer_cast<Cerramiento>(elemento)) {
      area = c->superficieNeta().numero();
      nombre = c->nombre.str();
    } else {
      // The static cast holds because the listing contains nothing but Cerramiento and Hueco
      // objects.
      const auto h = std::static_pointer_cast<Hueco>(elemento);
      area = h->superficie.numero();
      nombre = h->nombre.str();
    }
    // The total adds the full values while the terms are written with one decimal, so the printed
    // terms need not add up exactly to the printed total.
    A += area;
    // The name is escaped because the line is mark-up; a "<" in a name would otherwise be read as
    // a tag.
    lineas.push_back("<b>" + comun::escaparMarcas(nombre) + "</b>: " + con(area, 1) + m2 + "<br/>");
    suma += con(area, 1) + " +";
  }
  std::string r = unirLineas(lineas) + "\n";
  r += sinUltimoMas(suma, !listado.empty()) + " = " + con(A, 1) + m2 + "<br/>";
  r += "\n<greek>S</greek>A = " + con(A, 1) + m2 + "<br/>";
  const double envolvente = proyectoBase()->superficie_envolvente();
  r += "\n<br/>A<sub size=6 rise=3>rehabilitado</sub> /  A<sub size=6 rise=3>envolvente</sub>= " + con(A, 1) + " / " +
       con(envolvente, 1) + "= <b>" + con(porcentaje(A, envolvente), 1) + " %</b>";
  return r;
}

// Writes out the sums behind get_UcasoBase or get_UcasoMejorado, depending on the project passed
// in.
std::string ConjuntoMedidaMejora::justificacionU(const Proyecto& de) const {
  std::vector<std::string> lineas = {
      "<greek>S</greek>UA =<greek>S</greek>UA<sub size=6 rise=3>op</sub> <br/>\n        <greek>S</greek>A "
      "=<greek>S</greek>A<sub size=6 rise=3>op</sub> + <greek>S</greek>A<sub size=6 rise=3>H</sub><br/>        \n"
      "        <br/><u>Listado elementos opacos de la envolvente modificados:</u> <br/>"};
  std::string sumaUA = "<greek>S</greek>UA<sub size=6 rise=3>op</sub>=";
  std::string sumaA = "<greek>S</greek>A<sub size=6 rise=3>op</sub>=";
  // One list feeds both the written terms and sumasUA, so the text and its totals speak of the
  // same elements in the same order.
  const auto elementos = cerramientosAislados(de);
  for (const auto& c : elementos) {
    const double U = c->numeroU(), area = c->superficieNeta().numero();
    lineas.push_back("<b>" + comun::escaparMarcas(c->nombreParaTabla()) + "</b> " + con(U, 2) +
                     " W/m<super rise=3 size=6>2</super>K x " + con(area, 1) + m2 + "<br/>");
    sumaUA += con(U, 2) + " · " + con(area, 1) + " +";
    sumaA += con(area, 1) + " +";
  }
  const auto [UA, A] = sumasUA(elementos);
  // Same rule as the numeric getters: no area, mean 0.0.
  const double media = A != 0.0 ? UA / A : 0.0;
  std::string r = unirLineas(lineas) + "\n";
  r += sinUltimoMas(sumaUA, !elementos.empty()) + " = " + con(UA, 1) + " <br/>";
  r += sinUltimoMas(sumaA, !elementos.empty()) + " = " + con(A, 1) + " <br/>";
  r += "<greek>S</greek>A = " + con(A, 1) + " <br/>";
  r += "<br/>U<sub size=6 rise=3>media</sub> = <b><greek>S</greek>UA / <greek>S</greek>A  = " + con(media, 2) + "</b>";
  return r;
}

std::string ConjuntoMedidaMejora::get_UcasoBase_justificacion() const { return justificacionU(*proyectoBase()); }

std::string ConjuntoMedidaMejora::get_UcasoMejorado_justificacion() const {
  return justificacionU(*proyectoMejoradoDelConjunto());
}

}  // namespace interfazTesk
