/*
 * Writes a PDF sheet from a dictionary of values. Each public function pairs one fixed Familia
 * table with escribir, which does the work: comprobarClaves matches the keys against the table,
 * texto and numero check and read the values, and the heading, tables and closing paragraph are
 * collected in a Story that build writes to ruta. The data is read before the Documento is
 * created, so a bad value stops the sheet before layout begins. Rejected data and layout errors
 * leave through fallo, which puts the family's name in the message.
 */
#include "hojasCae/pdf.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/marcado.h"
#include "informe/aspectoDocumento.h"
#include "informe/maquetacion/Documento.h"
#include "informe/maquetacion/ErrorMaquetacion.h"
#include "informe/maquetacion/Fuentes.h"
#include "informe/maquetacion/Parrafo.h"
#include "informe/maquetacion/Tabla.h"

namespace externos::Velmora::pdf {

using comun::Valor;
using maquetacion::Comando;
using maquetacion::ContenidoCelda;

namespace {

// A family's values: key and label, in the order of the table.
struct Familia {
  // Used in error messages only; the code printed on the sheet comes from the dictionary's codigo.
  const char* nombre;
  // Each key is both required in the dictionary and printed as a row, so one entry here changes
  // the check and the table together.
  std::vector<std::pair<const char*, const char*>> valores;
  // When set, the dictionary must also hold huecos and the sheet gets a second table.
  bool conHuecos = false;
};

const Familia kRes010{"RES010",
                      {{"K_casoBase", "K antes de la actuación (W/m²K)"},
                       {"K_cM", "K tras la actuación (W/m²K)"},
                       {"superficieEnvolvente", "Superficie de la envolvente (m²)"},
                       {"duracion", "Duración (años)"}}};
const Familia kRes020{"RES020",
                      {{"u_casoBase", "U antes de la actuación (W/m²K)"},
                       {"u_cM", "U tras la actuación (W/m²K)"},
                       {"superficieEnvolvente", "Superficie rehabilitada (m²)"},
                       {"duracion", "Duración (años)"}}};
const Familia kRes070{"RES070", {{"duracion", "Duración (años)"}}, true};
// There is no duracion here, so a dictionary that brings one is refused.
const Familia kRes030{"RES030",
                      {{"e_st_anterior", "Energía solar térmica anterior (kWh/año)"},
                       {"e_st_nueva", "Energía solar térmica nueva (kWh/año)"}}};
const Familia kRes080{"RES080",
                      {{"enFinalAntesActuacion", "Energía final antes de la actuación (kWh/año)"},
                       {"enFinalDespuesActuacion", "Energía final tras la actuación (kWh/año)"},
                       {"duracion", "Duración (años)"}}};

// Never returning lets callers use a value right after the test that guards it, as huecos does
// with its pointer v.
[[noreturn]] void fallo(const Familia& f, const std::string& motivo) {
  throw comun::ErrorComplemento("Ficha PDF " + std::string(f.nombre) + ": " + motivo);
}

// The dictionary holds exactly the family's keys.
void comprobarClaves(const Familia& f, const Valor& dicc) {
  // Both directions are checked, so a dictionary of another family cannot fill a sheet by
  // accident: RES020 data given to RES010 stops at the missing K_casoBase. The later lookups by
  // key rely on this.
  if (!dicc.esDiccionario()) fallo(f, "los datos no son un diccionario");
  std::vector<std::string> claves{"codigo", "justificacion"};
  for (const auto& [clave, etiqueta] : f.valores) claves.emplace_back(clave);
  if (f.conHuecos) claves.emplace_back("huecos");
  for (const auto& c : claves)
    if (!dicc.dicc().contiene(Valor(c))) fallo(f, "al diccionario le falta «" + c + "»: no es de esta familia de fichas");
  for (const auto& [clave, valor] : dicc.dicc())
    if (!clave.esTexto() || std::find(claves.begin(), claves.end(), clave.texto()) == claves.end())
      fallo(f, "el diccionario trae «" + clave.str() + "», que no es de esta familia de fichas");
}

std::string texto(const Familia& f, const Valor& dicc, const char* clave) {
  const Valor& v = dicc.dicc().en(Valor(clave));
  if (!v.esTexto()) fallo(f, std::string("«") + clave + "» no es un texto");
  return v.texto();
}

std::string numero(const Familia& f, const Valor& v, const std::string& clave) {
  // Booleans are refused explicitly, so a true cannot end up printed as a quantity.
  if (!v.esNumero() || v.esBooleano()) fallo(f, "«" + clave + "» no es un número");
  // Whole numbers print without decimals, 25 as "25"; the rest go through textoFlotante.
  return v.esEntero() ? std::to_string(v.entero()) : comun::formato::textoFlotante(v.numero());
}

maquetacion::Story huecos(const Familia& f, const Valor& lista, const maquetacion::ParagraphStyle& estilo) {
  if (!lista.esSecuencia()) fallo(f, "«huecos» no es una lista");
  std::vector<std::vector<ContenidoCelda>> filas{
      {"Hueco", "U existente (W/m²K)", "U mejorado (W/m²K)", "Superficie (m²)"}};
  // Raised before use, so it counts from 1; the number is both the first cell of the row and the
  // way error messages point to an element.
  int n = 0;
  for (const Valor& h : lista.elementos()) {
    ++n;
    if (!h.esDiccionario()) fallo(f, "el hueco " + std::to_string(n) + " no es un diccionario");
    std::vector<ContenidoCelda> fila{std::to_string(n)};
    for (const char* clave : {"UhuecoExistente", "UhuecoMejorado", "superficie"}) {
      // comprobarClaves does not look inside the list, so missing keys are caught here. Extra keys
      // in an element are ignored.
      const Valor* v = h.dicc().buscar(Valor(clave));
      if (!v) fallo(f, "al hueco " + std::to_string(n) + " le falta «" + clave + "»");
      fila.emplace_back(numero(f, *v, clave));
    }
    filas.push_back(std::move(fila));
  }
  // An empty list is valid and gives one row of dashes under the headings.
  if (n == 0) filas.push_back({"-", "-", "-", "-"});
  maquetacion::Story r{std::make_shared<maquetacion::Parrafo>("<b>Huecos que han cambiado</b>", estilo)};
  r.push_back(std::make_shared<maquetacion::Tabla>(
      std::move(filas), std::vector<std::optional<double>>{}, std::vector<std::optional<double>>{},
      maquetacion::EstiloTabla{Comando{"GRID", {0, 0}, {-1, -1}, {0.5, maquetacion::Color{0, 0, 0}}},
                               Comando{"FONT", {0, 0}, {-1, 0}, {std::string("CalibriB")}}},
      1));
  return r;
}

void escribir(const Familia& f, const Valor& dicc, const std::string& titulo, const std::filesystem::path& ruta) {
  comprobarClaves(f, dicc);
  const std::string codigo = texto(f, dicc, "codigo");
  const std::string justificacion = texto(f, dicc, "justificacion");
  std::vector<std::vector<ContenidoCelda>> filas;
  for (const auto& [clave, etiqueta] : f.valores)
    filas.push_back({etiqueta, numero(f, dicc.dicc().en(Valor(clave)), clave)});

  // The styles below name these fonts, so they must be registered before the sheet is laid out;
  // once registered, later sheets skip the step. It lies outside the try, so its errors are not
  // reworded.
  if (!maquetacion::estaRegistrada("Calibri")) aspectoDocumento::fuentes();
  const maquetacion::ParagraphStyle titular{.fontName = "CalibriB", .fontSize = 14, .leading = 18};
  const maquetacion::ParagraphStyle normal{.fontName = "Calibri", .fontSize = 10, .leading = 13};
  try {
    // Parrafo reads inline marks, as the bold heading in huecos shows, so codigo and titulo are
    // escaped to print as plain characters.
    maquetacion::Story story{
        std::make_shared<maquetacion::Parrafo>(comun::escaparMarcas(codigo) + ": " + comun::escaparMarcas(titulo),
                                               titular),
        std::make_shared<maquetacion::Tabla>(
            std::move(filas), std::vector<std::optional<double>>{}, std::vector<std::optional<double>>{},
            maquetacion::EstiloTabla{Comando{"GRID", {0, 0}, {-1, -1}, {0.5, maquetacion::Color{0, 0, 0}}},
                                     Comando{"FONT", {0, 0}, {0, -1}, {std::string("CalibriB")}}})};
    if (f.conHuecos) {
      auto tabla = huecos(f, dicc.dicc().en(Valor("huecos")), normal);
      story.insert(story.end(), tabla.begin(), tabla.end());
    }
    story.push_back(std::make_shared<maquetacion::Parrafo>(justificacion, normal));
    maquetacion::Documento documento(ruta);
    documento.build(story);
  } catch (const maquetacion::ErrorMaquetacion& e) {
    // Layout errors become the same exception type as data errors, with the path added to the
    // message.
    fallo(f, "no se puede escribir " + ruta.string() + ": " + e.what());
  }
}

}  // namespace

// titulo comes from the caller, not from the dictionary, and is printed after the dictionary's
// codigo and a colon.
void caePDF_ficha_Res010_envolvente_reformaMas25(const Valor& dicc, const std::string& titulo,
                                                 const std::filesystem::path& ruta) {
  escribir(kRes010, dicc, titulo, ruta);
}
void caePDF_ficha_Res020_rehabilitacionEnvolventeTermicaFinal(const Valor& dicc, const std::string& titulo,
                                                              const std::filesystem::path& ruta) {
  escribir(kRes020, dicc, titulo, ruta);
}
// The one family whose sheet also lists the elements of huecos; its main table holds duracion
// alone.
void caePDF_ficha_Res070_envolvente_renovacionHuecos(const Valor& dicc, const std::string& titulo,
                                                     const std::filesystem::path& ruta) {
  escribir(kRes070, dicc, titulo, ruta);
}
void caePDF_ficha_Res030_instalacion_termicaConSolarTermica(const Valor& dicc, const std::string& titulo,
                                                            const std::filesystem::path& ruta) {
  escribir(kRes030, dicc, titulo, ruta);
}
void caePDF_ficha_Res080_rehabilitacionProfunda(const Valor& dicc, const std::string& titulo,
                                                const std::filesystem::path& ruta) {
  escribir(kRes080, dicc, titulo, ruta);
}

}  // namespace externos::Velmora::pdf
