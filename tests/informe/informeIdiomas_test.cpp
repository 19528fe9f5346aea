// The report in the interface language of TESK_IDIOMA (run once in Spanish and once in English): the
// dwelling's and the office's reports, with the scenario sets the add-on generates, read back from
// the PDF. In English no word of the report's own Spanish texts is left (each of them is in the
// Spanish reports, so the list is the report's, not the data's) and every text looked up has an
// English entry; the building's data stay as written in both. The numbers are written as the
// language writes them, and each level's saving reads in the plan as in the sets wizard.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "arranqueProyecto/arranqueProyecto.h"
#include "comun/archivos.h"
#include "complemento/entornoPruebas.h"
#include "complemento/traduccionTextos.h"
#include "comun/formato.h"
#include "asistentes/WizardConjuntos.h"
#include "asistentes/informeProyecto.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/conjuntos.h"
#include "informe/GeneraInforme.h"
#include "informe/aspectoDocumento.h"
#include "informe/maquetacion/Fuentes.h"
#include "informe/maquetacion/Parrafo.h"
#include "informe/maquetacion/Tabla.h"
#include "modeloComplemento/elementos.h"
#include "modeloComplemento/valoresTecleados.h"
#include "tesk/archivoTesk.h"
#include "tesk/filas/analisisEconomico.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "maquetacion/ayudaMaquetacion.h"
#include "muestraInforme.h"

namespace {

namespace fs = std::filesystem;

std::string idiomaDeLaPrueba() {
  const char* i = std::getenv("TESK_IDIOMA");
  return i && *i ? i : "es";
}

const std::string kIdioma = idiomaDeLaPrueba();
const bool preparado = complemento::pruebas::prepararEntorno(kIdioma);

// Words of the report's fixed texts (headings, table headers, sentences, units, level labels, kinds
// of measure), none of them part of the samples' data.
const char* const kPalabrasDelInforme[] = {
    "Potencial", "prestaciones", "edificio", "Habitabilidad", "eficiencia", "energética", "FECHA", "Dirección",
    "Municipio", "Código", "Provincia", "Autónoma", "Zona", "climática", "Año", "construcción", "Norma", "vigente",
    "rehabilitación", "Referencia", "catastral", "Procedimiento", "reconocido", "versión", "Certificación",
    "desempeño", "previo", "intervención", "siguiente", "Calificaciones", "energéticas", "antes", "actuación",
    "Consumo", "Energía", "Primaria", "Renovable", "Emisiones", "Demanda", "calefacción", "refrigeración",
    "acreditan", "calificaciones", "certificado", "adjunto", "Valoración", "evaluación", "medidas",
    "consideradas", "técnica", "económicamente", "viables", "Después", "mejora", "Edificio", "estima", "rango",
    "costes", "Precio", "unitario", "cantidad", "coste", "Presupuesto", "medida", "Rango",
    "Actuaciones", "Renovación", "Nombre", "propuesta", "conjuntos", "niveles", "Nivel",
    "NIVEL", "Reducción", "Descripción", "conjunto", "propone", "reducción", "Tipo",
    "Coste", "Adición", "Aislamiento", "Térmico", "Sustitución", "Envolvente", "térmica",
    "Instalaciones", "térmicas", "Efectos", "previstos", "reducciones", "estimadas", "indicadores",
    "Resultado", "Previsto", "Lográndose", "previstas", "Uso", "energías", "renovables", "aplicación", "Estimada",
    "alternativos", "propiedad", "elige", "estimado", "cambios", "actual",
    "eléctrica", "generada", "autoconsumida", "cubierto", "Agua", "Caliente", "Sanitaria", "Calefacción",
    "Refrigeración", "Electricidad", "Vectores", "vector", "servicios", "análisis", "Cerramientos", "Transmitancia",
    "prevista", "Cerramiento", "asociado", "Huecos", "Puentes", "térmicos", "Longitud",
    "Mejora", "permite", "lograr", "envolvente"};

// Whether `palabra` stands in `texto` as a whole word (no letter, Latin or accented, beside it).
bool contienePalabra(const std::string& texto, const std::string& palabra) {
  const auto letra = [](unsigned char c) { return std::isalpha(c) || c >= 0x80; };
  for (auto p = texto.find(palabra); p != std::string::npos; p = texto.find(palabra, p + 1)) {
    const bool antes = p > 0 && letra(static_cast<unsigned char>(texto[p - 1]));
    const bool despues = p + palabra.size() < texto.size() && letra(static_cast<unsigned char>(texto[p + palabra.size()]));
    if (!antes && !despues) return true;
  }
  return false;
}

// Whether a number text is written in the style: plain digits or digits grouped in threes by its
// thousands mark, then its decimal mark and decimals ("1975", "1.234,5" in Spanish, "1,234.5" in English).
bool enSuForma(const std::string& numero, const comun::formato::EstiloNumeros& estilo) {
  const std::string m = estilo.miles == '.' ? "\\." : std::string(1, estilo.miles);
  const std::string d = estilo.decimal == '.' ? "\\." : std::string(1, estilo.decimal);
  return std::regex_match(numero, std::regex("(\\d+|\\d{1,3}(" + m + "\\d{3})+)(" + d + "\\d+)?"));
}

// The numbers of a report's text not written as the language writes them, each with what surrounds
// it: a mark the language does not use so, the euro sign on the other side, in English a blank before
// the per-cent sign and in Spanish none, a range or a date joined by a hyphen ("30-45", "2024-03-05";
// a range takes an en dash). A number glued to a letter ("TESKv2.3") is a name, not a figure.
std::vector<std::string> numerosDelOtroIdioma(const std::string& texto, bool ingles) {
  static const std::regex numero(R"((€ ?)?(\d(?:[\d.,]*\d)?)( ?%| ?€)?)");
  const auto& estilo = ingles ? comun::formato::kNumerosIngles : comun::formato::kNumerosEspanol;
  std::vector<std::string> r;
  for (std::sregex_iterator it(texto.begin(), texto.end(), numero), fin; it != fin; ++it) {
    const auto en = static_cast<size_t>(it->position());
    if (en > 0 && std::isalnum(static_cast<unsigned char>(texto[en - 1]))) continue;
    const std::string sufijo = (*it)[3];
    const bool guion = en > 1 && texto[en - 1] == '-' && std::isdigit(static_cast<unsigned char>(texto[en - 2]));
    const bool mal = !enSuForma((*it)[2], estilo) || guion ||
                     (ingles ? sufijo == " %" || sufijo.ends_with("€") : (*it)[1].matched || sufijo == "%");
    if (mal) r.push_back(texto.substr(en < 20 ? 0 : en - 20, 40));
  }
  return r;
}

// The sample's report with the scenario sets generated, as text, whole and
// page by page, with its levels' keys.
struct Informe {
  std::string texto;
  std::vector<std::string> paginas;
  std::vector<double> niveles;
  // Of each level reached: the saving as the sets wizard shows it and as the plan gives it.
  std::vector<std::pair<std::string, std::string>> ahorros;
};

Informe informeDeLaMuestra(const std::string& muestra) {
  pruebasInforme::MuestraInforme m;
  m.abrir(muestra, fs::path(ORVEL_DATA_DIR) / "muestra" / (muestra + ".tesk"), true);
  const auto& proyecto = m.proyecto;
  proyecto->rutaArchivo = m.carpeta;
  proyecto->nombreArchivo = muestra;
  // The dwelling without the air heat pumps, which alone save more than the envelope for less: its
  // levels hold envelope measures and the report shows all three; the office's its installations.
  if (muestra == "vivienda_D3")
    for (const char* criterio : {"Climatización bombas de calor", "Aerotermia"})
      externos::CriterioMejora::objects()
          .get<externos::CriterioMejora>({{"parametro", comun::Valor(complemento::_C(criterio))}})
          ->sePuedeMejorar = comun::Valor(false);
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  const externos::InformeProyecto informe = externos::escribirInformeProyecto(*proyecto, m.opciones);
  EXPECT_TRUE(informe.casoValido) << muestra << ": " << informe.avisoCaso;
  EXPECT_GE(informe.datos.diccEscenarios.size(), 1u) << muestra;
  Informe r{pruebasMaquetacion::ejecutar("pdftotext", "", informe.filename), {}, {}, {}};
  for (const auto& c : *proyecto->conjuntosDeMejora) {
    if (!c->estaCalculado.verdad() || c->cubiertoPor.esNumero()) continue;  // not reached, or not offered
    const auto nivel = informe.datos.diccEscenarios.find(c->nivel.numero());
    if (nivel == informe.datos.diccEscenarios.end()) {
      ADD_FAILURE() << muestra << ": el plan no tiene el nivel " << c->nivel.str();
      continue;
    }
    const auto& conjunto = nivel->second.listadoMedidas.rbegin()->second;
    r.ahorros.emplace_back(externos::PanelConjuntos::filas(*c, *proyecto)[0][3],
                           comun::formato::porcentaje(conjunto.porcEnPrimNoRen.value_or(-1.0)));
  }
  for (int p = 1, n = pruebasMaquetacion::paginas(informe.filename); p <= n; ++p)
    r.paginas.push_back(pruebasMaquetacion::ejecutar("pdftotext", "-f " + std::to_string(p) + " -l " + std::to_string(p),
                                                     informe.filename));
  for (const auto& [clave, _] : informe.datos.diccEscenarios) r.niveles.push_back(clave);
  return r;
}

// Every page that holds a level's sections names that level: the level's part opens with its heading
// ("NIVEL 2: Descripción de las medidas") on a page of its own (the first one after the plan's
// introduction), and each page it goes on to carries the level in its running head. No page before
// the first level's heading holds a level's section; every level has its page.
void paginasDeNivel(const std::string& muestra, const Informe& informe) {
  using complemento::_C;
  using complemento::_N;
  const auto nombra = [](const std::string& pagina, double clave) {
    return pagina.find(generadorInforme::textosNivel(clave).texto + _C("Descripción de las medidas")) != std::string::npos ||
           pagina.find(generadorInforme::etiquetaNivel(clave)) != std::string::npos;
  };
  std::optional<size_t> actual;  // index in informe.niveles of the level under way
  std::set<size_t> vistos;
  for (size_t p = 0; p < informe.paginas.size(); ++p) {
    const std::string& pagina = informe.paginas[p];
    for (size_t n = 0; n < informe.niveles.size(); ++n) {
      const auto t = generadorInforme::textosNivel(informe.niveles[n]);
      if (pagina.find(t.texto + _C("Descripción de las medidas")) != std::string::npos) actual = n;
    }
    bool deNivel = false;
    for (const char* t : {_N("Tipo de intervención"), _N(" Efectos previstos de las medidas"),
                          _N("Lográndose las siguientes calificaciones energéticas previstas:"), _N("análisis técnico")})
      deNivel = deNivel || pagina.find(_C(t)) != std::string::npos;
    if (!actual) {
      EXPECT_FALSE(deNivel) << muestra << ", página " << p + 1 << " antes del primer nivel";
      continue;
    }
    // The first level's page opens the plan, whose table lists every level; past it a page names its
    // own level alone.
    const bool primera = vistos.empty();
    vistos.insert(*actual);
    EXPECT_TRUE(nombra(pagina, informe.niveles[*actual])) << muestra << ", página " << p + 1 << ":\n" << pagina;
    for (size_t n = 0; n < informe.niveles.size() && !primera; ++n)
      if (n != *actual && pagina.find(generadorInforme::etiquetaNivel(informe.niveles[n])) != std::string::npos)
        ADD_FAILURE() << muestra << ", página " << p + 1 << " nombra otro nivel";
  }
  EXPECT_EQ(vistos.size(), informe.niveles.size()) << muestra;
}

// The pages of a report that hold fewer than four lines of body: its lines less the footer and the
// running head (the part's title and the level's label).
std::vector<std::string> paginasCasiVacias(const std::vector<std::string>& paginas) {
  using complemento::_C;
  std::set<std::string> cabeza{_C("II.1 Potencial de mejora de las prestaciones del edificio"),
                               _C("II.2 Plan de Actuaciones para la Renovación del Edificio")};
  for (const double clave : {30.0, 45.0, 60.0}) cabeza.insert(generadorInforme::etiquetaNivel(clave));
  std::vector<std::string> r;
  for (const auto& pagina : paginas) {
    std::istringstream lineas(pagina);
    int cuerpo = 0;
    for (std::string l; std::getline(lineas, l);)
      cuerpo += !l.empty() && l != "\f" && !cabeza.count(l) && l.find(_C("Nombre edificio")) == std::string::npos;
    if (cuerpo < 4) r.push_back(pagina);
  }
  return r;
}

// The check itself, on texts of both forms.
TEST(InformeEnElIdioma, NumerosDeLaOtraForma) {
  const struct {
    const char* texto;
    bool malEnIngles, malEnEspanol;
  } casos[] = {
      {"coste 9.800,00 €.", true, false}, {"coste €9,800.00.", false, true}, {"34,2 kWh", true, false},
      {"34.24 kWh", false, true},         {"35,5 %", true, false},          {"35.5%", false, true},
      {"1.234.567 m", true, false},       {"1,234,567 m", false, true},     {"1975, 28805", false, false},
      {"TESKv2.3 Residencial", false, false}, {"2024-03-05", true, true}, {"247,568 y 247.568", false, false},
      {"superior al 60%", false, true},      {"superior al 60 %", true, false}, {"del 30–45 %", true, false},
      {"by 30–45%", false, true},           {"entre el 30-45%", true, true},  {"5 de marzo de 2024", false, false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(!numerosDelOtroIdioma(c.texto, true).empty(), c.malEnIngles) << c.texto;
    EXPECT_EQ(!numerosDelOtroIdioma(c.texto, false).empty(), c.malEnEspanol) << c.texto;
  }
}

TEST(InformeEnElIdioma, SoloLosDatosDelEdificioQuedanEnEspanol) {
  ASSERT_TRUE(preparado);
  std::map<std::string, std::string> textos;
  for (const std::string muestra : {"vivienda_D3", "oficina_B4"}) {
    const Informe informe = informeDeLaMuestra(muestra);
    textos[muestra] = informe.texto;
    paginasDeNivel(muestra, informe);
    EXPECT_FALSE(informe.ahorros.empty()) << muestra;
    for (const auto& [asistente, plan] : informe.ahorros) {
      EXPECT_EQ(plan, asistente) << muestra;
      EXPECT_NE(informe.texto.find(plan), std::string::npos) << muestra << ": " << plan;
    }
    EXPECT_EQ(numerosDelOtroIdioma(informe.texto, kIdioma == "en"), std::vector<std::string>{}) << muestra;
    EXPECT_EQ(paginasCasiVacias(informe.paginas), std::vector<std::string>{}) << muestra;
    // A header's unit stays on one line.
    for (const char* corte : {"/\nm²", "/ \nm²", "-\nm²"}) EXPECT_EQ(informe.texto.find(corte), std::string::npos) << muestra;
  }
  externos::pruebas::vaciarRegistros();
  const std::string& vivienda = textos["vivienda_D3"];

  if (kIdioma == "en") {
    for (const auto& [muestra, texto] : textos)
      for (const char* palabra : kPalabrasDelInforme) EXPECT_FALSE(contienePalabra(texto, palabra)) << muestra << ": " << palabra;
    EXPECT_TRUE(complemento::textosSinTraduccion().empty())
        << "textos sin entrada en inglés: " << testing::PrintToString(complemento::textosSinTraduccion());
    // Headings and level labels, a unit, the building code in force of the dwelling named.
    for (const char* t : {"II.1 Potential for improving the building's performance", "LEVEL 1: Description of the measures",
                          "Non-renewable primary energy consumption", "kWh/m²", "None (before NBE-CT-79)", "Thermal bridges"})
      EXPECT_NE(vivienda.find(t), std::string::npos) << t;
  } else {
    std::set<std::string> ausentes(std::begin(kPalabrasDelInforme), std::end(kPalabrasDelInforme));
    for (const auto& [muestra, texto] : textos)
      for (const char* palabra : kPalabrasDelInforme)
        if (contienePalabra(texto, palabra)) ausentes.erase(palabra);
    EXPECT_TRUE(ausentes.empty()) << "palabras que no están en el informe en español: " << testing::PrintToString(ausentes);
    // The source's typos, corrected as shown; the building code in force named as a client names it.
    EXPECT_NE(vivienda.find("Reducción del consumo de energía primaria no renovable"), std::string::npos);
    EXPECT_EQ(vivienda.find("Reduccion del consumo"), std::string::npos);
    EXPECT_NE(vivienda.find("Ninguna (anterior a la NBE"), std::string::npos);  // its cell wraps
  }
  // The building's data and the names given by the host, as written, in either language.
  for (const char* dato : {"Vivienda unifamiliar Los", "Alcalá de Henares", "Fachada Norte PB", "Forjado intermedio norte"})
    EXPECT_NE(vivienda.find(dato), std::string::npos) << dato;
}

// The office has no measure sets of the host's: its report says, in the reader's language, that
// there is nothing to assess or cost where the tables of the measures would stand, and shows the
// building before the works; its pages hold what they say.
TEST(InformeEnElIdioma, LaOficinaSinMedidasLoDice) {
  ASSERT_TRUE(preparado);
  using complemento::_C;
  pruebasInforme::MuestraInforme m;
  m.abrir("oficina_B4", fs::path(ORVEL_DATA_DIR) / "muestra" / "oficina_B4.tesk");
  m.proyecto->rutaArchivo = m.carpeta;
  m.proyecto->nombreArchivo = "oficina_B4";
  const externos::InformeProyecto informe = externos::escribirInformeProyecto(*m.proyecto, m.opciones);
  ASSERT_TRUE(informe.datos.diccConjuntosPorSeparado.empty());
  const std::string texto = pruebasMaquetacion::ejecutar("pdftotext", "", informe.filename);
  for (const std::string& frase : {_C("El proyecto no tiene medidas de mejora que valorar; el edificio antes de la actuación es el siguiente:"),
                                   _C("El proyecto no tiene medidas de mejora que presupuestar.")})
    EXPECT_NE(texto.find(frase.substr(0, 40)), std::string::npos) << frase;
  for (const std::string& ausente : {_C("Precio unitario × cantidad"), _C("Se estima el siguiente rango de costes de las diversas medidas consideradas:")})
    EXPECT_EQ(texto.find(ausente), std::string::npos) << ausente;
  EXPECT_EQ(numerosDelOtroIdioma(texto, kIdioma == "en"), std::vector<std::string>{});
  std::vector<std::string> paginas;
  for (int p = 1, n = pruebasMaquetacion::paginas(informe.filename); p <= n; ++p)
    paginas.push_back(pruebasMaquetacion::ejecutar("pdftotext", "-f " + std::to_string(p) + " -l " + std::to_string(p), informe.filename));
  EXPECT_EQ(paginasCasiVacias(paginas), std::vector<std::string>{});
}

// A figure as shown, exactly: its digits and how many of them are decimals.
struct Cifra {
  __int128 digitos = 0;
  int decimales = 0;
};

// The figures and signs of a text in the language's form: a figure as a Cifra, a sign as its text
// ("×", "+", "="); all else (units, words, blanks) left out.
using Pieza = std::variant<Cifra, std::string>;
std::vector<Pieza> piezas(const std::string& texto) {
  const auto& estilo = kIdioma == "en" ? comun::formato::kNumerosIngles : comun::formato::kNumerosEspanol;
  static const std::regex pieza(R"((\d(?:[\d.,]*\d)?)|(×|\+|=))");
  std::vector<Pieza> r;
  for (std::sregex_iterator it(texto.begin(), texto.end(), pieza), fin; it != fin; ++it) {
    if (!(*it)[1].matched) {
      r.emplace_back((*it)[2].str());
      continue;
    }
    Cifra c;
    bool decimal = false;
    for (const char x : (*it)[1].str()) {
      if (x == estilo.decimal) decimal = true;
      if (x == estilo.decimal || x == estilo.miles) continue;
      c.digitos = c.digitos * 10 + (x - '0');
      c.decimales += decimal;
    }
    r.emplace_back(c);
  }
  return r;
}

// The amount of a text that shows one figure to the cent, in cents; none for any other text ("-").
std::optional<long long> centimosDe(const std::string& texto) {
  const auto p = piezas(texto);
  const Cifra* c = p.size() == 1 ? std::get_if<Cifra>(&p[0]) : nullptr;
  if (!c || c->decimales != 2) return std::nullopt;
  return static_cast<long long>(c->digitos);
}

// A line "a × b + c × d …", with the amount after its "=" when it shows one, as shown.
struct Suma {
  std::vector<std::pair<Cifra, Cifra>> terminos;
  std::optional<long long> total;  // in cents
};
// The line a text shows; none for a text without "×" between figures. A text with "×" that is no such
// line fails the case.
std::optional<Suma> sumaDe(const std::string& texto) {
  const auto p = piezas(texto);
  const auto cifra = [&](size_t k) { return k < p.size() ? std::get_if<Cifra>(&p[k]) : nullptr; };
  const auto signo = [&](size_t k, const char* s) {
    const auto* t = k < p.size() ? std::get_if<std::string>(&p[k]) : nullptr;
    return t && *t == s;
  };
  if (!cifra(0) || !signo(1, "×")) return std::nullopt;
  Suma r;
  size_t k = 0;
  for (;; k += 4) {
    if (!cifra(k) || !signo(k + 1, "×") || !cifra(k + 2)) break;
    r.terminos.emplace_back(*cifra(k), *cifra(k + 2));
    if (!signo(k + 3, "+")) break;
  }
  k += 3;
  if (signo(k, "=") && cifra(k + 1) && cifra(k + 1)->decimales == 2 && k + 2 == p.size()) {
    r.total = static_cast<long long>(cifra(k + 1)->digitos);
  } else if (k != p.size()) {
    ADD_FAILURE() << "no se lee como precio unitario × cantidad: " << texto;
    return std::nullopt;
  }
  return r;
}

// The terms multiplied out exactly and summed, to the cent (halves up), in cents.
long long centimos(const Suma& s) {
  constexpr int kDecimales = 12;
  __int128 exacto = 0;  // in 10^-kDecimales €
  for (const auto& [a, b] : s.terminos) {
    __int128 producto = a.digitos * b.digitos;
    for (int k = a.decimales + b.decimales; k < kDecimales; ++k) producto *= 10;
    exacto += producto;
  }
  __int128 unidad = 1;
  for (int k = 2; k < kDecimales; ++k) unidad *= 10;
  return static_cast<long long>((exacto + unidad / 2) / unidad);
}

// Every paragraph and text of a story, nested tables included, as the reader sees it; and its tables.
void recorrer(const maquetacion::Story& s, std::vector<std::string>& textos,
              std::vector<std::shared_ptr<const maquetacion::Tabla>>& tablas) {
  for (const auto& f : s) {
    if (const auto* p = dynamic_cast<const maquetacion::Parrafo*>(f.get())) textos.push_back(pruebasMaquetacion::comoSeLee(p->texto()));
    const auto t = std::dynamic_pointer_cast<const maquetacion::Tabla>(f);
    if (!t) continue;
    tablas.push_back(t);
    for (size_t i = 0; i < t->numeroFilas(); ++i)
      for (const auto& c : t->fila(i)) {
        if (const auto* items = std::get_if<maquetacion::Story>(&c.valor)) recorrer(*items, textos, tablas);
        else textos.push_back(std::get<std::string>(c.valor));
      }
  }
}

// A cell's first paragraph (or text), as the reader sees it; "" for none.
std::string textoDe(const maquetacion::ContenidoCelda& c) {
  if (const auto* t = std::get_if<std::string>(&c.valor)) return *t;
  std::vector<std::string> textos;
  std::vector<std::shared_ptr<const maquetacion::Tabla>> tablas;
  recorrer(std::get<maquetacion::Story>(c.valor), textos, tablas);
  return textos.empty() ? "" : textos.front();
}

// Every sum a client can check is what its shown figures give, to the cent, in both samples with
// courtyard façades (the dwelling's upper north façade, 21.12 m², and the office's east one), the
// default criteria's levels and the host's own set: each "a × b + c × d = total" of the report (the
// unit prices' estimate beside the host's investment), each budget row's terms against its amount,
// each level's total against its rows, and each price of the sets wizard (what the simulator prints)
// against its lines and its set's total against them. The terms are multiplied out exactly.
TEST(InformeEnElIdioma, CadaSumaEsLaDeSusCifrasAlCentimo) {
  ASSERT_TRUE(preparado);
  using complemento::_C;
  for (const auto& [muestra, patio] : {std::pair{"vivienda_D3", "Fachada Norte P1"}, std::pair{"oficina_B4", "Fachada Este"}}) {
    SCOPED_TRACE(muestra);
    pruebasInforme::MuestraInforme m;
    m.abrir(std::string(muestra) + "_patios", fs::path(ORVEL_DATA_DIR) / "muestra" / (std::string(muestra) + ".tesk"), true);
    const auto& proyecto = m.proyecto;
    bool marcado = false;
    for (const auto& e : proyecto->cerramientos())
      if (auto f = std::dynamic_pointer_cast<externos::Fachada>(e); f && f->nombre == comun::Valor(patio)) {
        f->esPatio = comun::Valor(true);
        marcado = true;
      }
    ASSERT_TRUE(marcado) << patio;
    proyecto->actualizacionCriterios();
    externos::CriterioMejora::objects()
        .get<externos::CriterioMejora>({{"parametro", comun::Valor(_C("Aislamiento patios"))}})
        ->sePuedeMejorar = comun::Valor(true);
    proyecto->creacionConjuntosSegunEscenarios(nullptr);
    auto& interfaz = *proyecto->proyectoInterfazTesk;
    interfaz.calculoCalificacion();
    ASSERT_FALSE(proyecto->comprobarNiveles());
    const generadorInforme::Datos datos = proyecto->datosInforme();
    generadorInforme::GeneraInforme informe(datos, m.opciones);
    std::vector<std::string> textos;
    std::vector<std::shared_ptr<const maquetacion::Tabla>> tablas;
    recorrer(informe.generaInforme(), textos, tablas);

    int deVariosTerminos = 0, filas = 0, totales = 0;
    bool laDelPatio = false;
    const auto comprobar = [&](const Suma& s, long long mostrado, const std::string& donde) {
      EXPECT_EQ(centimos(s), mostrado) << donde;
      deVariosTerminos += s.terminos.size() > 1;
      // 147,94 €/m² × 21,12 m² + 153,17 €/m² × 130,67 m² = 23.139,22 €: the host's set's façades.
      laDelPatio = laDelPatio || (s.terminos.size() == 2 && s.terminos[0].first.digitos == 14794 &&
                                  s.terminos[0].second.digitos == 2112 && mostrado == 2313922);
    };
    // The lines that show their total.
    for (const auto& t : textos)
      if (const auto s = sumaDe(t); s && s->total) comprobar(*s, *s->total, t);
    for (const auto& t : tablas) {
      if (t->numeroFilas() == 0) continue;
      const auto cabecera = t->fila(0);
      // The budget: a row's terms, when they stand for its amount, against it.
      if (cabecera.size() == 5 && textoDe(cabecera[2]) == _C("Precio unitario × cantidad"))
        for (size_t r = 1; r < t->numeroFilas(); ++r) {
          const auto fila = t->fila(r);
          const auto terminos = sumaDe(textoDe(fila[2]));
          const auto importe = centimosDe(textoDe(fila[3]));
          ASSERT_TRUE(importe) << textoDe(fila[3]);
          if (!terminos) continue;
          EXPECT_FALSE(terminos->total) << textoDe(fila[2]);
          comprobar(*terminos, *importe, textoDe(fila[2]));
          ++filas;
        }
      // A level's measures: the total against its rows as shown.
      if (cabecera.size() == 5 && textoDe(cabecera[4]) == _C("Coste aproximado")) {
        long long suma = 0;
        bool total = false;
        for (size_t r = 1; r < t->numeroFilas() && !total; ++r) {
          const auto fila = t->fila(r);
          const auto importe = centimosDe(textoDe(fila[4]));
          ASSERT_TRUE(importe) << textoDe(fila[4]);
          total = textoDe(fila[0]).starts_with(_C("Total"));
          if (!total) suma += *importe;
          else EXPECT_EQ(*importe, suma) << textoDe(fila[0]);
        }
        EXPECT_TRUE(total);
        ++totales;
      }
    }
    // The sets wizard: each measure's lines against its price, the set's total against the prices.
    for (const auto& c : *proyecto->conjuntosDeMejora) {
      long long suma = 0;
      for (const auto& fila : externos::PanelConjuntos::filas(*c, *proyecto)) {
        const auto precio = centimosDe(fila[5]);
        if (fila[4] == _C("Total")) {
          ASSERT_TRUE(precio) << fila[5];
          EXPECT_EQ(*precio, suma) << c->nombre.str();
          ++totales;
          continue;
        }
        suma += precio.value_or(0);
        if (const auto s = sumaDe(fila[6])) {
          ASSERT_TRUE(precio) << fila[5];
          EXPECT_FALSE(s->total) << fila[6];
          comprobar(*s, *precio, c->nombre.str() + ": " + fila[6]);
        }
      }
    }
    EXPECT_GT(deVariosTerminos, 0);
    EXPECT_GT(filas, 0);
    EXPECT_GE(totales, static_cast<int>(2 * datos.diccEscenarios.size()));
    EXPECT_EQ(laDelPatio, std::string(muestra) == "vivienda_D3");
  }
}

// A price the certifier types in the host for a generated level's measure is one figure wherever it
// is shown: each sample's levels saved, prices typed in their cost rows (some with half a cent), the
// file generated again (each typed price kept, nothing asked). Each level's rows and total are the same
// in the sets wizard, in `simuladorTesk escenarios` and in the report's level table, a typed price
// rounded once to the cent (halves away from zero) and each total the sum of its rows; the wizard's
// chart and the report's put each level's star, and its combination's cross, at that total; a budget
// row's terms are a sum of lines or the amount alone, never "€/vivienda" in the office; a range whose
// ends show one figure shows it once.
TEST(InformeEnElIdioma, UnPrecioTecleadoEsUnaCifraEnCadaVista) {
  ASSERT_TRUE(preparado);
  using complemento::_C;
  using F = tesk::filas::FilaCoste;
  struct Tecleo {
    int nivel;
    const char* tipo;    // the row's kind of measure
    const char* valor;   // as the host writes it
    long long centimos;  // as shown
  };
  const struct {
    const char* muestra;
    std::vector<Tecleo> tecleos;
  } casos[] = {
      {"vivienda_D3",
       {{2, "Instalaciones", "12000.0", 1200000},
        {3, "Adición de Aislamiento Térmico", "9087.125", 908713},
        {3, "Instalaciones", "7140.125", 714013}}},
      {"vivienda_D3", {{2, "Instalaciones", "7139.99", 713999}}},
      {"oficina_B4", {{3, "Instalaciones", "30000.0", 3000000}}},
  };
  const auto centimos = [](const std::string& texto) {
    std::string cifras;
    for (const char c : texto)
      if (std::isdigit(static_cast<unsigned char>(c))) cifras += c;
    return cifras.empty() ? -1LL : std::stoll(cifras);
  };
  int caso = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.muestra) + " #" + std::to_string(++caso));
    pruebasInforme::MuestraInforme m;
    const fs::path ruta = pruebasMaquetacion::carpetaTemporal() / (std::string("tecleados") + std::to_string(caso) + ".tesk");
    fs::copy_file(fs::path(ORVEL_DATA_DIR) / "muestra" / (std::string(c.muestra) + ".tesk"), ruta, fs::copy_options::overwrite_existing);
    // The levels saved as the close "Sí" saves them, then the prices typed in their rows.
    m.abrir("tecleados", ruta, true);
    ASSERT_TRUE(m.proyecto->creacionConjuntosSegunEscenarios(nullptr));
    m.proyecto->exportarAInterfazTesk();
    m.interfaz().tesk->saveTesk(ruta);
    m.cerrar();
    {
      auto registros = tesk::leerArchivoTesk(ruta);
      for (const Tecleo& t : c.tecleos) {
        bool escrito = false;
        for (comun::Valor& f : registros[tesk::RegistrosArchivo::kDatosAnalisis].elementosLista()[tesk::filas::DatosAnalisis::kCostesMedidas].elementosLista())
          if (f[F::kConjunto].str() == _C("Nivel") + " " + std::to_string(t.nivel) && f[F::kTipo].str() == t.tipo) {
            f.elementosLista()[F::kInversion] = comun::Valor(t.valor);
            escrito = true;
          }
        ASSERT_TRUE(escrito) << t.nivel << " " << t.tipo;
      }
      tesk::escribirArchivoTesk(ruta, registros);
    }

    // The simulator's listing: each level's rows and total.
    const std::string listado = pruebasMaquetacion::ejecutar(
        "TESK_IDIOMA=" + kIdioma + " TESK_DIRECTORIO='" + complemento::pruebas::directorioTesk.string() + "' '" SIMULADOR_TESK "' escenarios",
        "", ruta);
    // The file reopened as the start-up does, its levels generated again in the session: the wizard,
    // the report.
    m.abrir("tecleados", ruta, true);
    auto& proyecto = *m.proyecto;
    proyecto.rutaArchivo = m.carpeta;
    proyecto.nombreArchivo = "tecleados";
    EXPECT_EQ(complemento::getDiccInformacionExtra(proyecto).avisos, std::vector<std::string>{});
    std::vector<std::string> preguntas;
    ASSERT_TRUE(proyecto.creacionConjuntosSegunEscenarios(nullptr, externos::escenarios::Modo::PorCoste,
                                                          [&](const std::vector<externos::tecleados::Tecleado>& t) {
                                                            preguntas.push_back(externos::tecleados::pregunta(t));
                                                            return false;
                                                          }));
    EXPECT_EQ(preguntas, std::vector<std::string>{}) << "the same sets: every typed price kept";
    const externos::InformeProyecto informe = externos::escribirInformeProyecto(proyecto, m.opciones);
    ASSERT_TRUE(informe.casoValido) << informe.avisoCaso;
    ASSERT_FALSE(informe.nivelesDesfasados) << *informe.nivelesDesfasados;
    std::vector<std::string> textos;
    std::vector<std::shared_ptr<const maquetacion::Tabla>> tablas;
    recorrer(generadorInforme::GeneraInforme(informe.datos, m.opciones).generaInforme(), textos, tablas);
    // The report's level tables, by their total's label: the rows, then the total.
    std::map<std::string, std::vector<long long>> tablasNiveles;
    std::vector<std::vector<std::string>> presupuesto;  // the budget's rows: terms, amount, range
    for (const auto& t : tablas) {
      if (t->numeroFilas() == 0) continue;
      const auto cabecera = t->fila(0);
      if (cabecera.size() == 5 && textoDe(cabecera[4]) == _C("Coste aproximado")) {
        std::vector<long long> filas;
        for (size_t r = 1; r < t->numeroFilas(); ++r) {
          const auto fila = t->fila(r);
          filas.push_back(centimos(textoDe(fila[4])));
          if (textoDe(fila[0]).starts_with(_C("Total"))) {
            tablasNiveles[textoDe(fila[0])] = filas;
            break;
          }
        }
      }
      if (cabecera.size() == 5 && textoDe(cabecera[2]) == _C("Precio unitario × cantidad"))
        for (size_t r = 1; r < t->numeroFilas(); ++r) {
          const auto fila = t->fila(r);
          presupuesto.push_back({textoDe(fila[2]), textoDe(fila[3]), textoDe(fila[4])});
        }
    }
    const auto grafica = externos::PanelConjuntos::puntos(proyecto);
    ASSERT_TRUE(grafica);
    ASSERT_TRUE(informe.datos.graficaConjuntos);
    EXPECT_EQ(*grafica, *informe.datos.graficaConjuntos) << "the wizard's chart is the report's";
    std::vector<long long> vistos;  // every row of every offered level, as the wizard shows it
    for (const auto& conjunto : *proyecto.conjuntosDeMejora) {
      if (!conjunto->conjuntoInterfazTesk) continue;
      const std::string nombre = conjunto->nombre.str();
      SCOPED_TRACE(nombre);
      // The wizard: its rows, then the total.
      std::vector<long long> asistente;
      for (const auto& fila : externos::PanelConjuntos::filas(*conjunto, proyecto))
        if (!fila[5].empty()) asistente.push_back(centimos(fila[5]));
      ASSERT_GE(asistente.size(), 2u);
      long long suma = 0;
      for (std::size_t k = 0; k + 1 < asistente.size(); ++k) suma += asistente[k];
      EXPECT_EQ(asistente.back(), suma) << "the total is the sum of the rows";
      vistos.insert(vistos.end(), asistente.begin(), asistente.end() - 1);
      // The simulator's listing.
      const std::regex bloque(nombre + R"(: [^\n]*; coste total ([^;]+); \d+ medida\(s\):\n((?:  - «[^»\n]*»: [^\n]*\n)*))");
      std::smatch b;
      ASSERT_TRUE(std::regex_search(listado, b, bloque)) << listado;
      std::vector<long long> escenarios;
      const std::string lineas = b[2];
      static const std::regex linea("»: ([^\n]*)\n");
      for (std::sregex_iterator it(lineas.begin(), lineas.end(), linea), fin; it != fin; ++it)
        escenarios.push_back(centimos((*it)[1]));
      escenarios.push_back(centimos(b[1]));
      EXPECT_EQ(escenarios, asistente) << listado;
      // The report's level table.
      EXPECT_EQ(tablasNiveles[_C("Total") + " " + generadorInforme::etiquetaNivel(conjunto->nivel.numero())], asistente);
      // The chart: the level's star at its total, and its combination's cross with it.
      const std::size_t n = static_cast<std::size_t>(conjunto->nivel.numero() == 30.0 ? 0 : conjunto->nivel.numero() == 45.0 ? 1 : 2);
      ASSERT_TRUE(grafica->niveles[n]);
      EXPECT_EQ(std::llround(grafica->niveles[n]->coste * 100.0), asistente.back());
      EXPECT_NE(std::find(grafica->calificadas.begin(), grafica->calificadas.end(), *grafica->niveles[n]), grafica->calificadas.end());
    }
    for (const Tecleo& t : c.tecleos)
      EXPECT_NE(std::find(vistos.begin(), vistos.end(), t.centimos), vistos.end()) << t.valor << " shown as " << t.centimos;
    // The budget: a row's terms a sum of lines, or its amount alone; a range of two figures.
    ASSERT_FALSE(presupuesto.empty());
    for (const auto& fila : presupuesto) {
      if (!sumaDe(fila[0])) {
        EXPECT_TRUE(fila[0] == fila[1] || fila[0] == "-") << fila[0] << " beside " << fila[1];
      }
      if (const auto guion = fila[2].find("\u2013"); guion != std::string::npos) {
        EXPECT_NE(centimos(fila[2].substr(0, guion)), centimos(fila[2].substr(guion))) << fila[2];
      }
      if (fila[1] == comun::formato::euros(7139.99, 2)) {
        EXPECT_EQ(fila[2], comun::formato::euros(7140.0, 0));
      }
    }
    if (std::string(c.muestra) == "oficina_B4") {
      const std::string pdf = pruebasMaquetacion::ejecutar("pdftotext", "", informe.filename);
      EXPECT_EQ(pdf.find("/" + _C("vivienda")), std::string::npos) << "no dwellings in an office";
      EXPECT_NE(std::find_if(presupuesto.begin(), presupuesto.end(),
                             [](const auto& f) { return f[0] == comun::formato::euros(30000.0, 2) && f[1] == f[0]; }),
                presupuesto.end());
    }
  }
}

// A file error names the path and the cause in the window's language: a save onto a pipe, the report's
// fonts missing (the face and its file).
TEST(InformeEnElIdioma, LosErroresDeArchivoNombranRutaYCausa) {
  ASSERT_TRUE(preparado);
  const fs::path carpeta = pruebasMaquetacion::carpetaTemporal() / "errores";
  fs::create_directories(carpeta / "sinFuentes");
  const fs::path tubo = carpeta / "casa.tesk";
  ASSERT_EQ(::mkfifo(tubo.c_str(), 0600), 0);
  const bool en = kIdioma == "en";
  const struct {
    const char* que;
    std::function<void()> falla;
    std::string mensaje;  // its start
  } casos[] = {
      {"tubería", [&] { comun::escribeArchivoAtomico(tubo, "x"); },
       (en ? "Cannot save «" : "No se puede guardar «") + tubo.string() +
           (en ? "»: is a pipe (FIFO), not a regular file" : "»: es una tubería (FIFO), no un archivo regular")},
      {"fuentes", [&] { aspectoDocumento::fuentes({carpeta / "sinFuentes", {carpeta / "sinFuentes"}}); },
       en ? "Missing report font «Verdana»: cannot find the font file «arial.ttf»"
          : "Falta la fuente del informe «Verdana»: no se encuentra el archivo de fuente «arial.ttf»"},
  };
  for (const auto& c : casos) {
    try {
      c.falla();
      ADD_FAILURE() << c.que;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensaje) << c.que;
    }
  }
  maquetacion::olvidarFuentes();
  fs::remove_all(carpeta);
}

}  // namespace
