// The report in the interface language of TESK_IDIOMA (run once in Spanish and once in English): the
// dwelling's and the office's reports, with the scenario sets the add-on generates, read back from
// the PDF. In English no word of the report's own Spanish texts is left (each of them is in the
// Spanish reports, so the list is the report's, not the data's) and every text looked up has an
// English entry; the building's data stay as written in both.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "comun/archivos.h"
#include "complemento/entornoPruebas.h"
#include "complemento/estadoComun.h"
#include "complemento/traduccionTextos.h"
#include "externos/asistentes/informeProyecto.h"
#include "externos/models/CriterioMejora.h"
#include "externos/models/Proyecto.h"
#include "informe/aspectoDocumento.h"
#include "informe/maquetacion/Fuentes.h"
#include "maquetacion/ayudaMaquetacion.h"
#include "tesk/aplicacion.h"
#include "tesk/ventanaPrincipal.h"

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
    "Potencial", "prestaciones", "edificio", "Habitabilidad", "Eficiencia", "energética", "FECHA", "Dirección",
    "Municipio", "Código", "Provincia", "Autónoma", "Zona", "climática", "Año", "construcción", "Norma", "vigente",
    "rehabilitación", "Referencia", "catastral", "Procedimiento", "reconocido", "versión", "Certificación",
    "desempeño", "previo", "intervención", "siguiente", "Calificaciones", "energéticas", "antes", "actuación",
    "Consumo", "Energía", "Primaria", "Renovable", "Emisiones", "Demanda", "calefacción", "refrigeración",
    "acreditan", "calificaciones", "certificado", "adjunto", "Valoración", "evaluación", "medidas",
    "consideradas", "técnica", "económicamente", "viables", "Después", "mejora", "Edificio", "estima", "rango",
    "costes", "Superficie", "elemento", "número", "viviendas", "Ratio", "coste", "Presupuesto", "medida", "Rango",
    "Actuaciones", "Renovación", "Nombre", "propuesta", "conjuntos", "niveles", "prioridad", "Nivel",
    "NIVEL", "Reducción", "Entre", "Superior", "Descripción", "conjunto", "propone", "reducción", "Tipo",
    "Coste", "aproximado", "Adición", "Aislamiento", "Térmico", "Sustitución", "Envolvente", "térmica",
    "Instalaciones", "térmicas", "Efectos", "previstos", "reducciones", "estimadas", "indicadores", "Estimada",
    "Resultado", "Previsto", "Lográndose", "previstas", "Uso", "energías", "renovables", "aplicación",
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

// The sample's report with the scenario sets generated with the default criteria, as text.
std::string informeDeLaMuestra(const std::string& muestra, const fs::path& carpeta) {
  externos::Proyecto::resetearTodasLasClases();
  tesk::application().reiniciar();
  tesk::application().main->abrirArchivo(fs::path(ORVEL_DATA_DIR) / "muestra" / (muestra + ".tesk"));
  auto proyecto = modelosBase::nuevo<externos::Proyecto>();
  complemento::vg().proyecto = proyecto;
  proyecto->importarDeInterfazDeTesk();
  proyecto->rutaArchivo = carpeta;
  proyecto->nombreArchivo = muestra;
  externos::CriterioMejora::creacionCriteriosDeMejora();
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  generadorInforme::OpcionesInforme opciones;
  opciones.abrir = [](const fs::path&) {};
  opciones.fecha = [] { return std::string("2024-03-05"); };
  const externos::InformeProyecto informe = externos::escribirInformeProyecto(*proyecto, std::move(opciones));
  EXPECT_TRUE(informe.casoValido) << muestra << ": " << informe.avisoCaso;
  EXPECT_GE(informe.datos.diccEscenarios.size(), 1u) << muestra;
  complemento::vg().proyecto.reset();
  return pruebasMaquetacion::ejecutar("pdftotext", "", informe.filename);
}

TEST(InformeEnElIdioma, SoloLosDatosDelEdificioQuedanEnEspanol) {
  ASSERT_TRUE(preparado);
  const fs::path carpeta = pruebasMaquetacion::carpetaTemporal();
  std::map<std::string, std::string> textos;
  for (const std::string muestra : {"vivienda_D3", "oficina_B4"}) textos[muestra] = informeDeLaMuestra(muestra, carpeta);
  externos::Proyecto::resetearTodasLasClases();
  const std::string& vivienda = textos["vivienda_D3"];

  if (kIdioma == "en") {
    for (const auto& [muestra, texto] : textos)
      for (const char* palabra : kPalabrasDelInforme) EXPECT_FALSE(contienePalabra(texto, palabra)) << muestra << ": " << palabra;
    EXPECT_TRUE(complemento::textosSinTraduccion().empty())
        << "textos sin entrada en inglés: " << testing::PrintToString(complemento::textosSinTraduccion());
    // Headings and level labels, a unit, the host's building-code word of the dwelling in its own sense.
    for (const char* t : {"II.1 Potential for improving the building's performance", "LEVEL 1: Description of the measures",
                          "Non-renewable primary energy consumption", "kWh/m²", "Before NBE-CT-79", "Thermal bridges"})
      EXPECT_NE(vivienda.find(t), std::string::npos) << t;
  } else {
    std::set<std::string> ausentes(std::begin(kPalabrasDelInforme), std::end(kPalabrasDelInforme));
    for (const auto& [muestra, texto] : textos)
      for (const char* palabra : kPalabrasDelInforme)
        if (contienePalabra(texto, palabra)) ausentes.erase(palabra);
    EXPECT_TRUE(ausentes.empty()) << "palabras que no están en el informe en español: " << testing::PrintToString(ausentes);
    // The source's typos, corrected as shown; the building-code word as the host names it.
    EXPECT_NE(vivienda.find("Reducción del consumo de energía primaria no renovable"), std::string::npos);
    EXPECT_EQ(vivienda.find("Reduccion del consumo"), std::string::npos);
    EXPECT_NE(vivienda.find("Anterior"), std::string::npos);
  }
  // The building's data and the names given by the host, as written, in either language.
  for (const char* dato : {"Vivienda unifamiliar Los", "Alcalá de Henares", "Fachada Norte PB", "Ventanas salón"})
    EXPECT_NE(vivienda.find(dato), std::string::npos) << dato;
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
