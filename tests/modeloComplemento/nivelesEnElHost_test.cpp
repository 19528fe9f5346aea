// The levels a generation saves, as the host rates them: the levels of a copy of each sample
// generated, the project written back and its file saved as the main wizard's close "Sí" does, then
// the host's rating of every set of the file (`simuladorTesk calificar`): every set rated, each
// generated level at the investment the report prices it at — its measures' unit-price lines —, with
// the report's payback. In the language of the run (TESK_IDIOMA: the build registers every case once
// in Spanish and once in English).

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "comun/formato.h"
#include "complemento/entornoPruebas.h"
#include "complemento/precios.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/conjuntos.h"
#include "modeloComplemento/muestraComplemento.h"
#include "modeloComplemento/registrosInforme.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/archivoTesk.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/filas/analisisEconomico.h"

namespace externos {
namespace {

namespace fs = std::filesystem;
namespace gi = generadorInforme;
using comun::formato::kNumerosEspanol;

const std::string kIdioma = [] {
  const char* v = std::getenv("TESK_IDIOMA");
  return std::string(v && *v ? v : "es");
}();
const bool preparado = complemento::pruebas::prepararEntorno(kIdioma);

struct Salida {
  int codigo;
  std::string texto;
};

// The host's rating of every set of the file, in the run's language; its standard output and errors.
Salida calificar(const fs::path& archivo) {
  const std::string orden = "TESK_IDIOMA=" + kIdioma + " TESK_DIRECTORIO='" + complemento::pruebas::directorioTesk.string() +
                            "' TESK_DIRECTORIO_DOC='" + complemento::pruebas::carpetaDocumentos().string() +
                            "' '" SIMULADOR_TESK "' calificar '" + archivo.string() + "' 2>&1";
  FILE* f = ::popen(orden.c_str(), "r");
  if (!f) return {-1, "no se pudo ejecutar " + orden};
  std::string texto;
  char bufer[4096];
  for (std::size_t n; (n = std::fread(bufer, 1, sizeof bufer, f)) > 0;) texto.append(bufer, n);
  const int estado = ::pclose(f);
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, texto};
}

const std::string kCabecera = "== Conjunto de medidas «";

// A set's lines of that listing: from its heading to the next one; empty when it has none.
std::string bloque(const std::string& salida, const std::string& nombre) {
  const std::size_t inicio = salida.find(kCabecera + nombre + "» ==");
  if (inicio == std::string::npos) return "";
  return salida.substr(inicio, salida.find(kCabecera, inicio + 1) - inicio);
}

std::size_t veces(const std::string& texto, const std::string& trozo) {
  std::size_t n = 0;
  for (std::size_t i = texto.find(trozo); i != std::string::npos; i = texto.find(trozo, i + 1)) ++n;
  return n;
}

// A figure as the host's listing writes it.
std::string cifra(double x, int decimales) { return comun::formato::paraMostrar(x, decimales, kNumerosEspanol); }

class NivelesEnElHost : public ::testing::TestWithParam<const char*> {};

TEST_P(NivelesEnElHost, CadaNivelGuardadoSeCalificaConElPrecioDelInforme) {
  ASSERT_TRUE(preparado);
  tesk::pruebas::CarpetaTemporal carpeta;
  const fs::path ruta = carpeta / GetParam();
  fs::copy_file(tesk::pruebas::rutaMuestra().parent_path() / GetParam(), ruta);
  pruebas::Muestra muestra(ruta);
  Proyecto& proyecto = *muestra.proyecto;
  proyecto.creacionConjuntosSegunEscenarios(nullptr);
  // As the close "Sí" does: the project written back to the host, which saves its file.
  proyecto.exportarAInterfazTesk();
  proyecto.proyectoInterfazTesk->tesk->saveTesk(ruta);
  const std::size_t conjuntosDelArchivo = proyecto.proyectoInterfazTesk->tesk->listadoConjuntosMMUsuario.tamano();

  const Salida s = calificar(ruta);
  EXPECT_EQ(s.codigo, 0) << s.texto;
  // Every set of the file rated, the host's own and the levels, each with its economic figures.
  EXPECT_EQ(veces(s.texto, kCabecera), conjuntosDelArchivo) << s.texto;
  EXPECT_EQ(veces(s.texto, "\nInversión "), conjuntosDelArchivo) << s.texto;
  EXPECT_EQ(s.texto.find("No calificado"), std::string::npos) << s.texto;

  const gi::Datos datos = proyecto.datosInforme();
  ASSERT_TRUE(datos.planNiveles);
  std::size_t ofrecidos = 0;
  for (std::size_t n = 0; n < escenarios::kNiveles.size(); ++n) {
    const plan::NivelPlan& nivel = (*datos.planNiveles)[n];
    if (nivel.estado != plan::Estado::Ofrecido) continue;
    ++ofrecidos;
    SCOPED_TRACE(nivel.nombre);
    // The report's price of the level: each measure at its unit-price lines, to the cent.
    const gi::Nivel& informe = datos.diccEscenarios.at(escenarios::kNiveles[n]);
    long long centimos = 0;
    for (const auto& [_, m] : informe.listadoMedidas) {
      EXPECT_FALSE(m.partidas.empty()) << m.nombre;
      EXPECT_EQ(complemento::precios::importe(m.partidas), m.presupuestoMedida) << m.nombre;
      centimos += std::llround(m.presupuestoMedida * 100.0);
    }
    const double precio = static_cast<double>(centimos) / 100.0;
    // The sets wizard's total of its add-on set is that price too.
    const auto& conjunto = *(*proyecto.conjuntosDeMejora)[n];
    EXPECT_EQ(ConjuntoMedidaMejora::total(conjunto.medidasValoradas(proyecto.viviendas())), precio);
    const std::string lineas = bloque(s.texto, nivel.nombre);
    ASSERT_FALSE(lineas.empty()) << s.texto;
    EXPECT_NE(lineas.find("\nInversión " + cifra(precio, 2) + " €;"), std::string::npos) << lineas;
    // The host's payback is the report's.
    ASSERT_TRUE(informe.retornoInversion);
    EXPECT_NE(lineas.find("; retorno " + cifra(*informe.retornoInversion, 1) + " años\n"), std::string::npos) << lineas;
  }
  EXPECT_GT(ofrecidos, 0u);
}

// A price the certifier types in the host for a generated measure stays theirs: the file reopened, it
// is that measure's investment and the report's cost of it (the unit prices' estimate beside it), and
// the next write-back and save keep it while the other rows stay the add-on's prices.
TEST(PrecioDelCertificador, SeQuedaAlReabrirYGuardarDeNuevo) {
  ASSERT_TRUE(preparado);
  tesk::pruebas::CarpetaTemporal carpeta;
  const fs::path ruta = carpeta / "vivienda.tesk";
  fs::copy_file(tesk::pruebas::rutaMuestra(), ruta);
  std::optional<pruebas::Muestra> muestra(std::in_place, ruta);
  muestra->proyecto->creacionConjuntosSegunEscenarios(nullptr);
  std::set<std::string> niveles;
  for (const auto& n : muestra->proyecto->plan()->niveles)
    if (n.estado == plan::Estado::Ofrecido) niveles.insert(n.nombre);
  muestra->proyecto->exportarAInterfazTesk();
  muestra->proyecto->proyectoInterfazTesk->tesk->saveTesk(ruta);
  muestra.reset();

  using F = tesk::filas::FilaCoste;
  const auto filas = [&] {
    return tesk::leerArchivoTesk(ruta)[tesk::RegistrosArchivo::kDatosAnalisis][tesk::filas::DatosAnalisis::kCostesMedidas];
  };
  auto registros = tesk::leerArchivoTesk(ruta);
  const comun::Lista& costes =
      registros[tesk::RegistrosArchivo::kDatosAnalisis][tesk::filas::DatosAnalisis::kCostesMedidas].elementos();
  const auto tecleada = std::find_if(costes.begin(), costes.end(), [&](const comun::Valor& f) { return niveles.count(f[F::kConjunto].str()); });
  ASSERT_NE(tecleada, costes.end());
  const std::size_t posicion = static_cast<std::size_t>(tecleada - costes.begin());
  tecleada->elementosLista()[F::kInversion] = comun::Valor("5000.0");
  tesk::escribirArchivoTesk(ruta, registros);
  const comun::Valor antes = filas();

  muestra.emplace(ruta);
  // As the report reads it: rated, its sets read from the host.
  muestra->interfaz().calculoCalificacion();
  muestra->interfaz().importarDeTeskConjuntos();
  const std::string nombre = costes[posicion][F::kConjunto].str() + " - " + costes[posicion][F::kMedida].str();
  const gi::Datos datos = muestra->proyecto->datosInforme();
  const auto separada = std::find_if(datos.diccConjuntosPorSeparado.begin(), datos.diccConjuntosPorSeparado.end(),
                                     [&](const gi::ConjuntoPorSeparado& c) { return c.nombre == nombre; });
  ASSERT_NE(separada, datos.diccConjuntosPorSeparado.end()) << nombre;
  EXPECT_EQ(separada->medida.presupuestoMedida, 5000.0);
  EXPECT_FALSE(separada->medida.partidas.empty()) << "the estimate beside it";
  EXPECT_NE(complemento::precios::importe(separada->medida.partidas), 5000.0);
  muestra->proyecto->exportarAInterfazTesk();
  muestra->proyecto->proyectoInterfazTesk->tesk->saveTesk(ruta);
  EXPECT_EQ(filas(), antes);
  EXPECT_EQ(filas()[posicion][F::kInversion], comun::Valor("5000.0"));
}

INSTANTIATE_TEST_SUITE_P(Muestras, NivelesEnElHost, ::testing::Values("vivienda_D3.tesk", "oficina_B4.tesk"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('_')); });

}  // namespace
}  // namespace externos
