#include "informe/GeneraInforme.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "complemento/constantesEntorno.h"
#include "complemento/entornoPruebas.h"
#include "informe/funcionesPDF.h"
#include "modeloComplemento/Proyecto.h"
#include "informe/maquetacion/ErrorMaquetacion.h"
#include "informe/maquetacion/Parrafo.h"
#include "informe/maquetacion/Tabla.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/funcionesModelos.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "datosPrueba.h"
#include "asistentes/informeProyecto.h"
#include "muestraInforme.h"
#include "maquetacion/ayudaMaquetacion.h"
#include "tesk/aplicacion.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/datosAdmin.h"
#include "tesk/ventanaPrincipal.h"

using namespace generadorInforme;
using comun::Valor;
namespace fs = std::filesystem;

namespace {

const bool preparado = complemento::pruebas::prepararEntorno("es");

Datos fixture() { return pruebasInforme::datosPrueba(); }

std::string leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

class Informe : public testing::Test, protected pruebasInforme::MuestraInforme {
protected:
  void SetUp() override {
    ASSERT_TRUE(preparado);
    abrir("vivienda D3 ñ");
    proyecto->rutaArchivo = carpeta;
    proyecto->nombreArchivo = "vivienda D3 ñ";
    opciones.registrar = true;
  }
  void TearDown() override { cerrar(); }
  std::shared_ptr<interfazTesk::DatosAdministrativos> administrativos() {
    return interfaz().inversoUnico<interfazTesk::DatosAdministrativos>("datosAdministrativos");
  }
  std::shared_ptr<interfazTesk::DatosGenerales> generales() {
    return interfaz().inversoUnico<interfazTesk::DatosGenerales>("datosGenerales");
  }
  // The texts of the report's lines, in drawing order.
  static std::string lineas(const GeneraInforme& g) {
    std::string s;
    for (const auto& l : g.registro().lineas) s += l.texto + "\n";
    return s;
  }
};

TEST_F(Informe, ElInformeCompletoSeLeeDeVuelta) {
  Datos datos = fixture();
  datos.datosAdministrativos.foto = interfazTesk::codificar_imagen_base64(fs::path(ORVEL_DATA_DIR) / "imagenes" / "logoOrvel.jpg");
  GeneraInforme g(datos, opciones);
  const fs::path pdf = carpeta / "vivienda D3 ñ_Orvel.pdf";
  EXPECT_EQ(g.filename, pdf);
  ASSERT_EQ(abiertos, std::vector<fs::path>{pdf});
  const int paginas = pruebasMaquetacion::paginas(pdf);
  // II.1 on two pages (its sections flow on), then II.2 with the first level, each further level
  // from a page of its own.
  EXPECT_EQ(paginas, 8);
  EXPECT_NE(pruebasMaquetacion::ejecutar("pdfinfo", "", pdf).find("(A4)"), std::string::npos);
  std::istringstream fuentes(pruebasMaquetacion::ejecutar("pdffonts", "", pdf));
  std::string linea;
  std::getline(fuentes, linea);
  std::getline(fuentes, linea);
  int caras = 0;
  while (std::getline(fuentes, linea)) {
    ++caras;
    EXPECT_NE(linea.find(" yes "), std::string::npos) << linea;
  }
  EXPECT_GE(caras, 4);
  // Texts in reading order.
  const std::string texto = pruebasMaquetacion::ejecutar("pdftotext", "", pdf);
  size_t desde = 0;
  for (const char* t : {"II.1 Potencial de mejora de las prestaciones del edificio", "D. Habitabilidad. Eficiencia energética",
                        "FECHA: 5 de marzo de 2024", "Certificación de eficiencia energética del edificio",
                        "Calificaciones energéticas del edificio antes de la actuación", "G 212,37", "G 47,81", "G 141,02",
                        "C 8,46", "Se acreditan dichas calificaciones mediante el certificado adjunto",
                        "II.2 Plan de Actuaciones para la Renovación del Edificio", "Autónoma",
                        "Lográndose las siguientes calificaciones energéticas previstas:", "D 138,75", "No calificable",
                        "C 100,90", "B 70,30"}) {
    const size_t en = texto.find(t, desde);
    EXPECT_NE(en, std::string::npos) << t;
    if (en != std::string::npos) desde = en;
  }
  // The footer on every page, with the name shown as it is.
  for (int p = 1; p <= paginas; ++p)
    EXPECT_NE(pruebasMaquetacion::ejecutar("pdftotext", "-f " + std::to_string(p) + " -l " + std::to_string(p), pdf)
                  .find("Nombre edificio: Vivienda unifamiliar <Los Pinos> & anexo"),
              std::string::npos)
        << p;
  // The photo and the logo embedded as they are, once each, the logo shown on every page.
  const std::string bytes = leer(pdf);
  size_t jpeg = 0;
  for (size_t i = bytes.find("/DCTDecode"); i != std::string::npos; i = bytes.find("/DCTDecode", i + 1)) ++jpeg;
  EXPECT_EQ(jpeg, 2u);
  std::istringstream imagenes(pruebasMaquetacion::ejecutar("pdfimages", "-list", pdf));
  size_t mostradas = 0;
  for (std::string linea; std::getline(imagenes, linea);) mostradas += linea.find(" jpeg ") != std::string::npos;
  EXPECT_EQ(mostradas, static_cast<size_t>(paginas) + 1);
  // Nothing of the story reaches the footer's band.
  for (const auto& e : g.registro().elementos) EXPECT_GE(e.y, pieArriba - 1e-6) << e.descripcion;
}

// The sample's own report: its data made by the add-on project from the rated measure set.
// The technical analysis's tables, as long as the building, make their rows as they lay them out:
// over many pages every element's row is drawn once, in the producer's order, with its figures before
// and after the works, as the PDF's text reads; every table's rows follow one another without a gap
// or a repeat across its pages, each inside the frame.
TEST_F(Informe, TablasLargasConCadaFilaUnaVezEnSuOrden) {
  const int n = 90;
  const Datos datos = pruebasInforme::conElementosAnadidos(n);
  const GeneraInforme g(datos, opciones);

  // The added elements' rows, each a line of cells (runs of two blanks or more apart; an empty cell
  // leaves none), expected and read. A bridge's wall, in its narrow column, takes two lines: the
  // row's line holds "Fachada añadido".
  using Celdas = std::vector<std::string>;
  std::vector<Celdas> esperadas;
  const auto numero = [](double v) { return externos::formateaNumero(v, 3); };
  for (size_t nivel = 0; nivel < datos.diccEscenarios.size(); ++nivel) {
    for (const char* tabla : {"Fachada", "Ventana", "Pilar"})
      for (int i = 0; i < n; ++i) {
        const std::string sufijo = " añadido " + std::to_string(i), t = tabla;
        const std::string despues = numero(i % 3 == 2 ? 0.3 : 1.2);
        Celdas f{t + sufijo, t == "Fachada" ? "Fachada" : t == "Ventana" ? "Fachada" + sufijo : "Fachada añadido"};
        if (t == "Pilar") {
          if (i % 3) f.insert(f.end(), {numero(0.7), numero(2.5)});
          f.insert(f.end(), {despues, numero(2.5)});
        } else {
          if (i % 3) f.push_back(numero(t == "Fachada" ? 1.2 : 3.1));
          f.push_back(despues);
        }
        esperadas.push_back(f);
      }
  }
  std::vector<Celdas> leidas;
  std::istringstream texto(pruebasMaquetacion::ejecutar("pdftotext", "-layout", g.filename));
  for (std::string linea; std::getline(texto, linea);) {
    const size_t inicio = linea.find_first_not_of(" \f");  // a page starts with a form feed
    if (inicio == std::string::npos) continue;
    const std::string_view l = std::string_view(linea).substr(inicio);
    if (!(l.starts_with("Fachada añadido") || l.starts_with("Ventana añadido") || l.starts_with("Pilar añadido")))
      continue;
    Celdas f;
    for (size_t i = 0; i < l.size();) {
      const size_t fin = std::min(l.find("  ", i), l.size());
      f.emplace_back(l.substr(i, fin - i));
      i = l.find_first_not_of(' ', fin);
      if (i == std::string::npos) break;
    }
    leidas.push_back(f);
  }
  for (size_t i = 0; i < std::min(leidas.size(), esperadas.size()); ++i) EXPECT_EQ(leidas[i], esperadas[i]) << i;
  ASSERT_EQ(leidas.size(), esperadas.size());

  // Every table in the record, the page footer and running head aside (their bands lie outside the
  // frame): a row 0 starts one. Its rows follow one another, right under the one before; a table that
  // goes on to a new page starts it, at the top of the frame, with its header rows again.
  std::vector<maquetacion::RegistroMaquetacion::Fila> filas;
  for (const auto& f : g.registro().filas)
    if (f.y + f.alto > pieArriba + 1e-6 && f.y < maquetacion::A4.alto - top_margin - 1e-6) filas.push_back(f);
  const double techo = maquetacion::A4.alto - top_margin;
  int largas = 0, cabecerasRepetidas = 0;
  for (size_t i = 0; i < filas.size();) {
    ASSERT_EQ(filas[i].indice, 0) << i;
    size_t fin = i + 1;
    int siguiente = 1;
    while (fin < filas.size()) {
      const auto& f = filas[fin];
      if (f.pagina == filas[fin - 1].pagina) {
        if (f.indice != siguiente) break;
        EXPECT_NEAR(f.y + f.alto, filas[fin - 1].y, 1e-6) << fin;
        ++siguiente;
        ++fin;
        continue;
      }
      // A new page: the header again at the frame's top (rows 0, 1, … as tall as the table's own),
      // then the row that comes next; anything else starts another table.
      if (f.pagina != filas[fin - 1].pagina + 1 || std::abs(f.y + f.alto - techo) > 1e-6) break;
      size_t k = fin;
      while (k < filas.size() && filas[k].pagina == f.pagina && filas[k].indice == static_cast<int>(k - fin) &&
             filas[k].indice < siguiente && filas[k].alto == filas[i + (k - fin)].alto)
        ++k;
      if (k == fin || k == filas.size() || filas[k].indice != siguiente) break;
      ++cabecerasRepetidas;
      fin = k;
    }
    for (size_t j = i; j < fin; ++j) {
      EXPECT_GE(filas[j].y, pieArriba - 1e-6) << j;
      EXPECT_LE(filas[j].y + filas[j].alto, techo + 1e-6) << j;
    }
    largas += filas[fin - 1].pagina > filas[i].pagina + 1;
    i = fin;
  }
  EXPECT_GE(cabecerasRepetidas, 3 * 2);
  EXPECT_GE(largas, 3);  // at least a table per level over three pages or more
}

TEST_F(Informe, LaMuestraDaSuInformeConSuNivel) {
  interfaz().calculoCalificacion();
  interfaz().importarDeTeskConjuntos();
  const Datos datos = proyecto->datosInforme();
  GeneraInforme g(datos, opciones);
  const std::string texto = pruebasMaquetacion::ejecutar("pdftotext", "-layout", g.filename);
  size_t desde = 0;
  // The measures rated alone and priced name the level whose set they belong to.
  for (const char* t : {"Edificio antes de la", "Nivel 1: SATE en fachadas", "9.800,00 €", "Nivel 1: Ventanas nuevas",
                        "6.200,00 €", "NIVEL 1: Descripción de las medidas", "Total Nivel 1", "16.000,00 €", "NIVEL 1: Efectos previstos",
                        "NIVEL 1: reducción del Consumo de Energía Final", "NIVEL 1: análisis técnico",
                        "Fachada Norte PB", "Ventanas salón", "Puentes térmicos",
                        "Sin cambios respecto al edificio actual."}) {
    const size_t en = texto.find(t, desde);
    ASSERT_NE(en, std::string::npos) << t << " after: " << texto.substr(desde, 300);
    desde = en;
  }
  EXPECT_EQ(texto.find("NIVEL 2"), std::string::npos);
  EXPECT_EQ(pruebasMaquetacion::paginas(g.filename), 5);  // II.1 on two pages, II.2 with its level on three
}

// The level's thermal bridges show what its set holds. The sample's set "Fachadas y ventanas" is
// made by hand with façade insulation and new windows only, and no thermal-bridge measure: its
// bridges keep their ψ after the works. Resolving them belongs to the set, not to the report.
TEST_F(Informe, PuentesDelNivelSegunSuConjunto) {
  interfaz().calculoCalificacion();
  interfaz().importarDeTeskConjuntos();
  const auto conjuntos = interfaz().inversos<interfazTesk::ConjuntoMedidaMejora>("conjuntos");
  auto fachadas = std::find_if(conjuntos.begin(), conjuntos.end(), [](const auto& c) { return c->nombre == Valor("Fachadas y ventanas"); });
  ASSERT_NE(fachadas, conjuntos.end());
  EXPECT_TRUE((*fachadas)->listado_medidasMejora_PT().empty());
  const std::set<std::string> forjados{"Forjado intermedio norte", "Forjado intermedio sur"};
  for (const bool conMedida : {false, true}) {
    if (conMedida) {
      auto pt = interfazTesk::MedidaMejoraPT::crear();
      pt->conjunto = *fachadas;
      pt->nombre = Valor("Forjados por el exterior");
      pt->tipo = Valor("Encuentro de fachada con forjado");
      pt->transmitanciaFachadaConForjado = Valor(0.45);
    }
    const Datos datos = proyecto->datosInforme();
    ASSERT_EQ(datos.diccEscenarios.size(), 1u);
    const auto& antes = datos.datosEdificioOriginal.listadoPT;
    const auto& despues = datos.diccEscenarios.begin()->second.listadoPT;
    int cambiados = 0;
    for (const auto& [clave, pt] : despues) {
      const ElementoPuenteTermico* original = antes.buscar(clave);
      ASSERT_NE(original, nullptr) << clave;
      const double esperado = conMedida && forjados.count(clave) ? 0.45 : original->transmitanciaTermicaLineal;
      EXPECT_DOUBLE_EQ(pt.transmitanciaTermicaLineal, esperado) << clave << (conMedida ? " con medida" : "");
      EXPECT_DOUBLE_EQ(pt.longitud, original->longitud) << clave;
      cambiados += pt.transmitanciaTermicaLineal != original->transmitanciaTermicaLineal;
    }
    EXPECT_EQ(cambiados, conMedida ? 2 : 0);
  }
}

// What the report prints of the data the add-on project fills from each sample, read back from the
// PDF: every identification row, and each level's technical analysis, element by element with its
// figures before and after the works as the record holds them (a table whose level changes nothing
// stands as a sentence).
TEST_F(Informe, ElInformeImprimeLosDatosDeCadaMuestra) {
  const struct {
    const char* muestra;
    bool generados;
  } casos[] = {{"vivienda_D3", false}, {"oficina_B4", true}};
  for (const auto& c : casos) {
    abrir(c.muestra, fs::path(ORVEL_DATA_DIR) / "muestra" / (std::string(c.muestra) + ".tesk"), c.generados);
    opciones.registrar = true;
    if (c.generados) {
      proyecto->creacionConjuntosSegunEscenarios(nullptr);
    } else {
      interfaz().calculoCalificacion();
      interfaz().importarDeTeskConjuntos();
    }
    const Datos datos = proyecto->datosInforme();
    ASSERT_FALSE(datos.diccEscenarios.empty()) << c.muestra;
    const GeneraInforme g(datos, opciones);

    // The lines drawn, one after another: a value its cell wraps reads whole.
    std::string dibujado = " ";
    for (const auto& l : g.registro().lineas) dibujado += l.texto + " ";
    const DatosAdministrativosInforme& id = datos.datosAdministrativos;
    for (const std::string* v : {&id.nombre, &id.direccion, &id.municipio, &id.codigoPostal, &id.provincia,
                                 &id.comunidadAutonoma, &id.zonaClimatica, &id.anyoConstruccion, &id.referenciaCatastral,
                                 &id.procedimiento})
      if (!v->empty()) {
        EXPECT_NE(dibujado.find(" " + *v + " "), std::string::npos) << c.muestra << ": «" << *v << "»";
      }
    // The ratings before the works, letter and figure, and each measure rated alone with its budget.
    const EdificioOriginal& antes = datos.datosEdificioOriginal;
    const std::string pdf = pruebasMaquetacion::ejecutar("pdftotext", "", g.filename);
    for (const auto& [nota, valor] : {std::pair{antes.enPrimNoRenNota, antes.enPrimNoRen}, std::pair{antes.emisionesNota, antes.emisiones},
                                      std::pair{antes.ddaCalNota, antes.ddaCal}, std::pair{antes.ddaRefNota, antes.ddaRef}})
      EXPECT_NE(pdf.find(nota + " " + externos::formateaNumero(valor, 2)), std::string::npos) << c.muestra << ": " << valor;
    for (const auto& solo : datos.diccConjuntosPorSeparado)
      EXPECT_NE(dibujado.find(" " + comun::formato::euros(solo.medida.presupuestoMedida, 2) + " "), std::string::npos)
          << c.muestra << ": " << solo.nombre;

    // Each element's rows: the figures of its row in each table printed, in the report's order.
    using Cifras = std::vector<std::string>;
    std::map<std::string, std::vector<Cifras>> esperadas, leidas;
    const auto cifra = [](double v) { return externos::formateaNumero(v, 3); };
    const auto tabla = [&](const auto& despues, const auto& antes, const auto& figuras) {
      bool iguales = despues.size() == antes.size();
      for (const auto& [clave, e] : despues) iguales = iguales && antes.buscar(clave) && figuras(*antes.buscar(clave)) == figuras(e);
      if (iguales) return;
      for (const auto& [clave, e] : despues) {
        const auto* o = antes.buscar(clave);
        Cifras f = o ? figuras(*o) : Cifras{};
        for (const auto& x : figuras(e)) f.push_back(x);
        esperadas[clave].push_back(f);
      }
    };
    for (const auto& [clave, nivel] : datos.diccEscenarios) {
      tabla(nivel.listadoCerramientos, antes.listadoCerramientos, [&](const ElementoCerramiento& e) { return Cifras{cifra(e.U)}; });
      tabla(nivel.listadoHuecos, antes.listadoHuecos, [&](const ElementoHueco& e) { return Cifras{cifra(e.U)}; });
      tabla(nivel.listadoPT, antes.listadoPT, [&](const ElementoPuenteTermico& e) {
        return Cifras{cifra(e.transmitanciaTermicaLineal), cifra(e.longitud)};
      });
    }
    ASSERT_FALSE(esperadas.empty()) << c.muestra;
    static const std::regex numero(R"(-?[\d.]+,\d{3})");
    std::istringstream texto(pruebasMaquetacion::ejecutar("pdftotext", "-layout", g.filename));
    for (std::string linea; std::getline(texto, linea);) {
      const size_t inicio = linea.find_first_not_of(" \f");
      if (inicio == std::string::npos) continue;
      std::vector<std::string> celdas;
      for (size_t i = inicio; i < linea.size();) {
        const size_t fin = std::min(linea.find("  ", i), linea.size());
        celdas.push_back(linea.substr(i, fin - i));
        i = linea.find_first_not_of(' ', fin);
        if (i == std::string::npos) break;
      }
      if (!esperadas.count(celdas[0])) continue;
      Cifras f;
      for (const auto& x : celdas)
        if (std::regex_match(x, numero)) f.push_back(x);
      if (!f.empty()) leidas[celdas[0]].push_back(f);
    }
    for (const auto& [nombre, filas] : esperadas) EXPECT_EQ(leidas[nombre], filas) << c.muestra << ": " << nombre;
  }
}

// Both samples' reports as they render: no page under a fifth full but one that a page break ends
// (each section the report ends with a break), nothing kept with what follows it alone at the foot
// of a page, and the ratings before the works on the first page with their header and note.
TEST_F(Informe, PaginasDeLasMuestras) {
  for (const std::string muestra : {"vivienda_D3", "oficina_B4"}) {
    abrir(muestra, fs::path(ORVEL_DATA_DIR) / "muestra" / (muestra + ".tesk"));
    opciones.registrar = true;
    interfaz().calculoCalificacion();
    interfaz().importarDeTeskConjuntos();
    const Datos datos = proyecto->datosInforme();
    const GeneraInforme g(datos, opciones);
    const auto& r = g.registro();
    auto conSalto = [&r](int pagina) {
      return std::find(r.paginasConSalto.begin(), r.paginasConSalto.end(), pagina) != r.paginasConSalto.end();
    };
    const std::vector<double> llenas = pruebasMaquetacion::llenado(g.filename, top_margin, maquetacion::A4.alto - pieArriba);
    ASSERT_EQ(llenas.size(), static_cast<size_t>(r.paginas)) << muestra;
    for (int p = 1; p <= r.paginas; ++p) {
      if (!conSalto(p)) {
        EXPECT_GE(llenas[p - 1], 0.2) << muestra << ", página " << p;
      }
    }
    std::vector<const maquetacion::RegistroMaquetacion::Elemento*> visibles;
    for (const auto& e : r.elementos)
      if (e.descripcion != "Espaciador") visibles.push_back(&e);
    for (size_t i = 0; i + 1 < visibles.size(); ++i) {
      if (visibles[i]->keepWithNext && !conSalto(visibles[i]->pagina)) {
        EXPECT_EQ(visibles[i + 1]->pagina, visibles[i]->pagina) << muestra << ": " << visibles[i]->descripcion;
      }
    }
    int paginaCalificaciones = 0;
    for (int p = 1; p <= r.paginas; ++p) {
      const std::string texto =
          pruebasMaquetacion::ejecutar("pdftotext", "-f " + std::to_string(p) + " -l " + std::to_string(p), g.filename);
      if (texto.find("Calificaciones energéticas del edificio antes de la actuación") == std::string::npos) continue;
      paginaCalificaciones = p;
      EXPECT_NE(texto.find("Demanda refrigeración"), std::string::npos) << muestra;
      EXPECT_NE(texto.find("Se acreditan dichas calificaciones"), std::string::npos) << muestra;
    }
    // On the first page, under the building's identification.
    EXPECT_EQ(paginaCalificaciones, 1) << muestra;
  }
}

// Cents from a Spanish figure with any decimals: "1.234,5629" → 12345629 at 4 decimals.
std::pair<long long, int> decimal(std::string t) {
  t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
  const auto coma = t.find(',');
  const int decimales = coma == std::string::npos ? 0 : static_cast<int>(t.size() - coma - 1);
  if (coma != std::string::npos) t.erase(coma, 1);
  return {std::stoll(t), decimales};
}
// What a line's terms come to, to the cent: each "price €/unit × quantity" worked exactly and rounded
// half up, then summed; none for a text without terms.
std::optional<long long> centimosDeTerminos(const std::string& t) {
  static const std::regex termino(R"(([\d.]+,\d+) €/\S+ × ([\d.]+(?:,\d+)?))");
  std::optional<long long> total;
  for (std::sregex_iterator it(t.begin(), t.end(), termino), fin; it != fin; ++it) {
    const auto [precio, dp] = decimal((*it)[1]);
    const auto [cantidad, dc] = decimal((*it)[2]);
    long long escala = 1;
    for (int i = 2; i < dp + dc; ++i) escala *= 10;
    total = total.value_or(0) + (precio * cantidad + escala / 2) / escala;
  }
  return total;
}

// Every line of the budget multiplies out: its terms give its amount to the cent, and the unit
// prices' estimate shown apart gives its own; on both samples, with the host's sets (the dwelling's
// set priced by the certifier, whose investment is not the unit prices' figure) and with the sets the
// add-on generates.
TEST_F(Informe, CadaLineaDelPresupuestoDaSuImporte) {
  int lineas = 0;
  for (const std::string muestra : {"vivienda_D3", "oficina_B4"})
    for (const bool generados : {false, true}) {
      abrir(muestra, fs::path(ORVEL_DATA_DIR) / "muestra" / (muestra + ".tesk"), generados);
      if (generados)
        proyecto->creacionConjuntosSegunEscenarios(nullptr);
      else {
        interfaz().calculoCalificacion();
        interfaz().importarDeTeskConjuntos();
      }
      const Datos datos = proyecto->datosInforme();
      GeneraInforme g(datos, opciones);
      const auto story = g.tablaPresupuestoEstimadoDeLasMedidas(datos.diccConjuntosPorSeparado);
      const std::string caso = muestra + (generados ? ", generados" : ", del programa");
      if (datos.diccConjuntosPorSeparado.empty()) {
        EXPECT_FALSE(muestra == "vivienda_D3" || generados) << caso;
        continue;
      }
      std::shared_ptr<const maquetacion::Tabla> tabla;
      for (const auto& f : story)
        if (auto t = std::dynamic_pointer_cast<const maquetacion::Tabla>(f)) tabla = t;
      ASSERT_TRUE(tabla) << caso;
      for (size_t r = 1; r < tabla->numeroFilas(); ++r, ++lineas) {
        const auto fila = tabla->fila(r);
        std::vector<std::string> terminos;
        for (const auto& p : std::get<maquetacion::Story>(fila[2].valor))
          terminos.push_back(pruebasMaquetacion::comoSeLee(dynamic_cast<const maquetacion::Parrafo&>(*p).texto()));
        const std::string importe = dynamic_cast<const maquetacion::Parrafo&>(*std::get<maquetacion::Story>(fila[3].valor)[0]).texto();
        const auto dado = decimal(importe.substr(0, importe.find(' ')));
        ASSERT_EQ(dado.second, 2) << importe;
        EXPECT_EQ(centimosDeTerminos(terminos[0]), dado.first) << caso << ": " << terminos[0] << " → " << importe;
        if (terminos.size() > 1) {  // the estimate, named, with its own amount after "="
          const std::string& e = terminos[1];
          ASSERT_NE(e.find(" = "), std::string::npos) << e;
          EXPECT_EQ(centimosDeTerminos(e.substr(0, e.find(" = "))), decimal(e.substr(e.find(" = ") + 3, e.rfind(' ') - e.find(" = ") - 3)).first)
              << caso << ": " << e;
        }
      }
    }
  EXPECT_GT(lineas, 0);
}

TEST_F(Informe, UnBloquePorNivelEnOrdenDeClave) {
  struct Caso {
    std::vector<double> claves;  // levels kept from the fixture's 30, 45 and 60
    int bloques;
  } casos[] = {{{}, 0}, {{45.0}, 1}, {{60.0, 30.0}, 2}};
  for (const auto& c : casos) {
    Datos datos = fixture();
    std::map<double, Nivel> niveles;
    for (double k : c.claves) niveles[k] = datos.diccEscenarios.at(k);
    datos.diccEscenarios = niveles;
    GeneraInforme g(datos, opciones);
    const std::string texto = pruebasMaquetacion::ejecutar("pdftotext", "", g.filename);
    size_t bloques = 0, desde = 0, ultimo = 0;
    for (size_t i = texto.find("Lográndose"); i != std::string::npos; i = texto.find("Lográndose", i + 1)) ++bloques;
    EXPECT_EQ(bloques, static_cast<size_t>(c.bloques));
    size_t puentes = 0;
    for (size_t i = texto.find("Puentes térmicos"); i != std::string::npos; i = texto.find("Puentes térmicos", i + 1)) ++puentes;
    EXPECT_EQ(puentes, static_cast<size_t>(c.bloques));
    // Ascending keys: level 30's pointer (record 10) comes before level 60's.
    for (const char* t : {"D 138,75", "B 70,30"}) {
      const size_t en = texto.find(t, desde);
      if (en == std::string::npos) continue;
      EXPECT_GE(en, ultimo);
      ultimo = desde = en;
    }
  }
}

TEST_F(Informe, CarpetaYNombreDelArchivo) {
  const Datos datos = fixture();
  // A host project without a file: the host's documents folder.
  proyecto->proyectoInterfazTesk->tesk->filename = Valor("");
  {
    GeneraInforme g(datos, externos::destinoInforme(*proyecto, opciones));
    EXPECT_EQ(g.filename, complemento::constantesEntorno().DirectorioDoc / "vivienda D3 ñ_Orvel.pdf");
    EXPECT_TRUE(fs::exists(g.filename));
  }
  // Built again, the report replaces the earlier one.
  proyecto->proyectoInterfazTesk->tesk->filename = Valor("/otra/carpeta/proyecto.tesk");
  GeneraInforme primero(datos, externos::destinoInforme(*proyecto, opciones));
  EXPECT_EQ(primero.filename.parent_path(), carpeta);
  GeneraInforme segundo(datos, externos::destinoInforme(*proyecto, opciones));
  EXPECT_EQ(std::distance(fs::directory_iterator(carpeta), fs::directory_iterator{}), 1);
  // A host file named without a folder: the current one.
  const fs::path actual = fs::current_path(), otra = pruebasMaquetacion::carpetaTemporal();
  fs::current_path(otra);
  proyecto->proyectoInterfazTesk->tesk->filename = Valor("proyecto.tesk");
  proyecto->rutaArchivo = fs::path();
  GeneraInforme aqui(datos, externos::destinoInforme(*proyecto, opciones));
  fs::current_path(actual);
  EXPECT_EQ(aqui.filename, "vivienda D3 ñ_Orvel.pdf");
  EXPECT_TRUE(fs::exists(otra / "vivienda D3 ñ_Orvel.pdf"));
}

TEST_F(Informe, VisorAusenteNombraElPdfQueQueda) {
  const Datos datos = fixture();
  const char* path = std::getenv("PATH");
  const std::string anterior = path ? path : "";
  const fs::path vacia = pruebasMaquetacion::carpetaTemporal();
  ::setenv("PATH", vacia.c_str(), 1);
  OpcionesInforme sinVisor = opciones;
  sinVisor.abrir = abrirConAplicacionAsociada;
  try {
    GeneraInforme g(datos, sinVisor);
    ADD_FAILURE();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find((carpeta / "vivienda D3 ñ_Orvel.pdf").string()), std::string::npos) << e.what();
    // Wholly in the session's language, the system's reason too.
    EXPECT_NE(std::string(e.what()).find("(xdg-open: no existe el archivo o la carpeta)"), std::string::npos) << e.what();
  }
  // A viewer found: started with the file, not waited for.
  std::ofstream(vacia / "xdg-open") << "#!/bin/sh\necho \"$1\" > \"" << (vacia / "abierto").string() << "\"\n";
  fs::permissions(vacia / "xdg-open", fs::perms::owner_all);
  {
    GeneraInforme g(datos, sinVisor);
  }
  ::setenv("PATH", anterior.c_str(), 1);
  EXPECT_TRUE(fs::exists(carpeta / "vivienda D3 ñ_Orvel.pdf"));
  for (int i = 0; i < 100 && !fs::exists(vacia / "abierto"); ++i) ::usleep(20000);
  EXPECT_EQ(leer(vacia / "abierto"), (carpeta / "vivienda D3 ñ_Orvel.pdf").string() + "\n");
}

TEST_F(Informe, InformeAnteriorIrremplazableODatosMalosNoTocanNada) {
  const fs::path pdf = carpeta / "vivienda D3 ñ_Orvel.pdf";
  fs::create_directories(pdf / "abierto");
  const Datos datos = fixture();
  try {
    GeneraInforme g(datos, opciones);
    ADD_FAILURE() << "no se ha negado";
  } catch (const externos::BorradoInformeCertificacion& e) {
    EXPECT_EQ(std::string(e.what()), "No se puede reemplazar el informe anterior «" + pdf.string() +
                                         "»: es una carpeta, no un archivo regular");
  }
  EXPECT_TRUE(fs::is_directory(pdf / "abierto"));
  EXPECT_TRUE(abiertos.empty());
  fs::remove_all(pdf);

  std::ofstream(pdf) << "anterior";
  Datos malos = fixture();
  malos.diccEscenarios.begin()->second.listadoMedidas.clear();
  EXPECT_THROW(GeneraInforme(malos, opciones), comun::ErrorComplemento);
  EXPECT_EQ(leer(pdf), "anterior");
  EXPECT_TRUE(abiertos.empty());
}

// The identification as the add-on project fills it from the interface project: a long value cut to
// its first 50 characters, a postal code held as a number without decimals, the region its province
// lies in, no cadastral reference; a photo that is none, no picture or a Base64 text cut short of its
// last group leaves its cell blank.
TEST_F(Informe, IdentificacionDelEdificio) {
  // 49 ASCII letters then "ñ" at position 50 and more after it.
  const std::string largo = std::string(49, 'a') + "ñbcdef";
  interfaz().localidad = Valor(largo);
  interfaz().provincia = Valor("Sevilla");
  administrativos()->codigoPostal = Valor(41001.0);
  administrativos()->listadoReferenciasCatastrales = Valor::lista();
  generales()->imagen = Valor("");
  interfaz().calculoCalificacion();
  interfaz().importarDeTeskConjuntos();
  Datos datos = proyecto->datosInforme();
  EXPECT_EQ(datos.datosAdministrativos.codigoPostal, "41001");
  EXPECT_EQ(datos.datosAdministrativos.comunidadAutonoma, "Andalucía");
  EXPECT_EQ(datos.datosAdministrativos.referenciaCatastral, "");
  GeneraInforme g(datos, opciones);
  const std::string texto = lineas(g);
  EXPECT_NE(texto.find(std::string(49, 'a') + "ñ\n"), std::string::npos);
  EXPECT_EQ(texto.find("ñb"), std::string::npos);
  EXPECT_NE(texto.find("\n41001\n"), std::string::npos);
  EXPECT_NE(texto.find("\nAndalucía\n"), std::string::npos);
  EXPECT_EQ(texto.find("Madrid"), std::string::npos);
  EXPECT_NE(texto.find("FECHA: 5 de marzo de 2024"), std::string::npos);
  EXPECT_NE(texto.find("Vivienda unifamiliar Los Almendros"), std::string::npos);
  for (const auto& e : g.registro().elementos) EXPECT_EQ(e.descripcion.find("Imagen foto"), std::string::npos);

  for (const char* imagen : {"bm8gZXMgdW5hIGZvdG8=", "bm8gZXMgdW5hIGZvdG8"}) {
    datos.datosAdministrativos.foto = imagen;
    GeneraInforme conFoto(datos, opciones);
    EXPECT_NO_THROW(lineas(conFoto)) << imagen;
    for (const auto& e : conFoto.registro().elementos) EXPECT_EQ(e.descripcion.find("Imagen foto"), std::string::npos);
  }
}

// The identification block, the summary and every page's footer name the building from one source,
// the interface project, also when the host's own data still say otherwise (edits not yet written
// back): every row shows the interface's value, none the host's.
TEST_F(Informe, LaIdentificacionDeUnaSolaFuente) {
  interfaz().calculoCalificacion();
  interfaz().importarDeTeskConjuntos();
  const auto del = [](const Valor& v) { return v.str(); };
  const std::vector<std::string> delHost{del(administrativos()->nombre), del(administrativos()->direccion),
                                         del(interfaz().localidad), del(administrativos()->codigoPostal)};
  administrativos()->nombre = Valor("Casa de la interfaz");
  administrativos()->direccion = Valor("Calle de la Interfaz 7");
  administrativos()->codigoPostal = Valor("41089");
  interfaz().localidad = Valor("Utrera");
  interfaz().provincia = Valor("Sevilla");
  interfaz().HE1 = Valor("B4");
  ASSERT_EQ(tesk::DatosAdmin::deLista(interfaz().tesk->datosAdmin).edificio.nombre.str(), delHost[0]) << "the host keeps its own";
  const Datos datos = proyecto->datosInforme();
  GeneraInforme g(datos, opciones);
  std::map<std::string, int> veces;
  for (const auto& l : g.registro().lineas) ++veces[l.texto];
  // Block and summary (name twice more: the footer of each page).
  for (const char* t : {"Calle de la Interfaz 7", "Utrera", "Sevilla", "Andalucía"}) EXPECT_EQ(veces[t], 2) << t;
  EXPECT_EQ(veces["41089"], 1);
  EXPECT_GE(veces["B4"], 1);
  EXPECT_EQ(veces["Casa de la interfaz"], 2);
  EXPECT_EQ(veces["Nombre edificio: Casa de la interfaz"], g.registro().paginas);
  for (const auto& t : delHost) {
    if (t.empty()) continue;
    for (const auto& [linea, n] : veces) EXPECT_EQ(linea.find(t), std::string::npos) << t << " in " << linea;
  }
}

TEST_F(Informe, CalificacionesConNoCalificableYValoresPorDefecto) {
  const Datos datos = fixture();
  GeneraInforme g(datos, opciones);
  Calificaciones c;
  c.emisionesNota = "No calificable";
  c.ddaCalNota = "no calificable";
  auto story = g.calificacionesEnergeticasEdificioObjeto(c);
  ASSERT_EQ(story.size(), 2u);
  auto& tabla = dynamic_cast<maquetacion::Tabla&>(*story[1]);
  tabla.wrap(510, 800);
  for (double w : tabla.anchosColumna()) EXPECT_NEAR(w, 4.5 * cm, 1e-9);
  maquetacion::Documento doc(carpeta / "calificaciones.pdf");
  doc.build(story);
  const std::string texto = pruebasMaquetacion::ejecutar("pdftotext", "", carpeta / "calificaciones.pdf");
  EXPECT_NE(texto.find("F 0,00"), std::string::npos);
  EXPECT_NE(texto.find("No calificable"), std::string::npos);
  EXPECT_NE(texto.find("no calificable 0,00"), std::string::npos);  // lower case is a letter to draw
  EXPECT_EQ(texto.find("No calificable 0,00"), std::string::npos);
}

// The ratings table draws each label at the size of the table text and short of the next column's
// label, the widest of three-digit figures included: the last bar's, with the largest value and limits.
TEST_F(Informe, CadaEtiquetaEnSuColumnaAlTamanoDeLaTabla) {
  const Datos datos = fixture();
  GeneraInforme g(datos, opciones);
  const std::vector<double> limites{888.8, 900.0, 920.0, 940.0, 960.0, 988.8};
  const Calificaciones c{999.99, "G", limites, 999.99, "G", limites, 999.99, "G", limites, 999.99, "G", limites};
  auto story = g.calificacionesEnergeticasEdificioObjeto(c);
  auto& tabla = dynamic_cast<maquetacion::Tabla&>(*story.at(1));
  tabla.wrap(18 * cm, 800);
  const auto anchos = tabla.anchosColumna();
  const auto fila = tabla.fila(1);
  constexpr double rellenoIzquierdo = 6;  // the table's default padding, where a cell's content starts
  for (size_t i = 0; i < fila.size(); ++i) {
    auto& etiqueta = dynamic_cast<externos::Etiqueta&>(*std::get<maquetacion::Story>(fila[i].valor).at(0));
    EXPECT_LE(rellenoIzquierdo + etiqueta.wrap(anchos[i], 800).ancho, anchos[i] + rellenoIzquierdo) << "columna " << i;
  }
  maquetacion::Documento doc(carpeta / "calificaciones.pdf");
  doc.build(story);
  const auto palabras = pruebasMaquetacion::palabras(carpeta / "calificaciones.pdf");
  EXPECT_EQ(palabras.size(), 4 * (7u + 6 + 2));  // each label's letters, limits, pointer's letter and value
  for (const auto& p : palabras) EXPECT_GE(p.yMax - p.yMin, 9.0) << p.texto;
}

TEST_F(Informe, PieDePaginaYCabeceras) {
  const Datos datos = fixture();
  GeneraInforme g(datos, opciones);
  auto pie = g.pie(datos.datosAdministrativos);
  const auto t = pie->wrap(PAGE_WIDTH - left_margin - right_margin, pieArriba);
  EXPECT_NEAR(t.alto, 55.0, 1e-9);
  const auto anchos = dynamic_cast<maquetacion::Tabla&>(*pie).anchosColumna();
  EXPECT_NEAR(anchos[0], 76.5, 0.05);
  EXPECT_NEAR(anchos[1], 433.7, 0.05);
  // A huge name shows its first 50 characters, as the identification does, escaped.
  Datos largo = datos;
  largo.datosAdministrativos.nombre = "<ñ>" + std::string(1000000, 'n');
  const auto pieLargo = GeneraInforme(largo, opciones).pie(largo.datosAdministrativos);
  EXPECT_NEAR(pieLargo->wrap(PAGE_WIDTH - left_margin - right_margin, pieArriba).alto, 55.0, 1e-9);
  const auto fila = dynamic_cast<maquetacion::Tabla&>(*pieLargo).fila(0);
  const auto& celda = std::get<maquetacion::Story>(fila[1].valor);
  EXPECT_EQ(dynamic_cast<maquetacion::Parrafo&>(*celda.at(0)).texto(), "Nombre edificio: <ñ>" + std::string(47, 'n'));
  EXPECT_NEAR(g.cabecera()->wrap(510, 800).alto, 6.0, 1e-9);
  EXPECT_NEAR(g.cabeceraConTexto()->wrap(510, 800).alto, 1.6 * cm, 1e-9);
}

TEST(TextosNivel, PorClaveNumerica) {
  ASSERT_TRUE(preparado);
  EXPECT_EQ(textosNivel(30).texto, "NIVEL 1: ");
  EXPECT_EQ(textosNivel(30.0).titulo2, textosNivel(30).titulo2);
  EXPECT_EQ(textosNivel(45.0).texto, "NIVEL 2: ");
  for (double k : {60.0, 75.0, 0.0}) EXPECT_EQ(textosNivel(k).texto, "NIVEL 3: ");
  // One text for every level, its number and band in the reader's style; each ends in a colon.
  EXPECT_NE(textosNivel(30).titulo2.find("del <b>30–45 %</b> es el siguiente:"), std::string::npos);
  EXPECT_NE(textosNivel(45).titulo2.find("del <b>45–60 %</b> es el siguiente:"), std::string::npos);
  EXPECT_NE(textosNivel(60).titulo2.find("superior al <b>60 %</b> es el siguiente:"), std::string::npos);
  for (double k : {30.0, 45.0, 60.0}) {
    const TextosNivel t = textosNivel(k);
    for (const std::string* s : {&t.titulo3, &t.titulo4, &t.titulo5}) {
      EXPECT_EQ(s->back(), ':') << *s;
      EXPECT_NE(s->find("Nivel " + std::to_string(numeroNivel(k))), std::string::npos) << *s;
    }
  }
}

TEST(EnergiasRenovables, ReduccionFrenteALaMedidaAnterior) {
  auto medida = [](const char* nombre, bool renovable, double acs, double cal, double ref) {
    RegistroMedida m;
    m.nombre = nombre;
    m.esRenovable = renovable;
    m.enFinalACS = acs;
    m.enFinalCal = cal;
    m.enFinalRef = ref;
    return m;
  };
  struct Caso {
    std::optional<double> baseAcs;
    std::vector<RegistroMedida> medidas;
    std::vector<std::array<double, 3>> esperado;
  } casos[] = {
      {std::nullopt, {medida("a", false, 40, 100, 0), medida("r", true, 10, 100, 5)}, {{75.0, 0.0, 0.0}}},
      {std::nullopt, {medida("a", false, 40, 20, 20), medida("r", true, 50, 0, 0)}, {{-25.0, 100.0, 100.0}}},
      {std::nullopt, {medida("a", false, 20, 0, 20), medida("r", true, 0, 0, 10)}, {{100.0, 0.0, 50.0}}},
      // A renewable measure first: against the building before the works, or 0.0 without it.
      {80.0, {medida("r", true, 20, 0, 0)}, {{75.0, 0.0, 0.0}}},
      {std::nullopt, {medida("r", true, 20, 0, 0), medida("s", true, 10, 0, 0)}, {{0.0, 0.0, 0.0}, {50.0, 0.0, 0.0}}},
  };
  for (const auto& c : casos) {
    Nivel n;
    double k = 1;
    for (const auto& m : c.medidas) n.listadoMedidas[k++] = m;
    EdificioOriginal base;
    base.enFinalACS = c.baseAcs;
    const auto r = energiasRenovables(n, base);
    ASSERT_EQ(r.size(), c.esperado.size());
    for (size_t i = 0; i < r.size(); ++i) {
      EXPECT_DOUBLE_EQ(r[i].porcEnFinalACS, c.esperado[i][0]);
      EXPECT_DOUBLE_EQ(r[i].porcEnFinalCal, c.esperado[i][1]);
      EXPECT_DOUBLE_EQ(r[i].porcEnFinalRef, c.esperado[i][2]);
    }
  }
  Nivel n;
  n.listadoMedidas[1] = medida("a", false, 1, 1, 1);
  auto r = medida("r", true, 1, 1, 1);
  r.energiaElectricaGenerada = 1450.0;
  n.listadoMedidas[2] = r;
  n.listadoMedidas[3] = medida("s", true, 1, 1, 1);
  const auto registros = energiasRenovables(n, EdificioOriginal{});
  ASSERT_EQ(registros.size(), 2u);
  EXPECT_EQ(registros[0].nombre, "r");
  EXPECT_EQ(registros[0].energiaElectricaGenerada, 1450.0);
  EXPECT_FALSE(registros[1].energiaElectricaGenerada);
}

}  // namespace
