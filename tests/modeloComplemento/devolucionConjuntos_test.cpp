// What the certifier left in the host comes back as it stands: a file whose levels a session saved,
// then edited in the host (a table of edits), opened as the start-up does and saved again, plainly or
// after the report's check of its levels (answered "No" where it asks to generate them again), gives
// every set and every cost row back as read, row by row; the host rates every set of it. In the
// language of the run (TESK_IDIOMA: every case once in Spanish and once in English).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "arranqueProyecto/arranqueProyecto.h"
#include "asistentes/informeProyecto.h"
#include "comun/comparacionEstricta.h"
#include "complemento/constantesEntorno.h"
#include "complemento/entornoPruebas.h"
#include "modeloComplemento/muestraComplemento.h"
#include "modeloComplemento/ordenSimulador.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/archivoTesk.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/analisisEconomico.h"
#include "tesk/filas/medidas.h"

namespace externos {
namespace {

namespace fs = std::filesystem;
using comun::Valor;
using Registros = std::vector<Valor>;
using R = tesk::RegistrosArchivo;
using F = tesk::filas::FilaCoste;
using M = tesk::filas::Mejoras;
using I = tesk::filas::EntradaInstalaciones;
using E = tesk::filas::EntradaMedida;

const std::string kIdioma = [] {
  const char* v = std::getenv("TESK_IDIOMA");
  return std::string(v && *v ? v : "es");
}();

// The certifier's own set of the shipped dwelling.
const std::string kPropio = "Fachadas y ventanas";

comun::Lista& conjuntos(Registros& r) { return r[R::kConjuntosMedidas].elementosLista(); }
comun::Lista& filas(Registros& r) {
  return r[R::kDatosAnalisis].elementosLista()[tesk::filas::DatosAnalisis::kCostesMedidas].elementosLista();
}
std::string nombreDe(const Valor& conjunto) { return tesk::atributo(conjunto, "nombre").str(); }
Valor conjunto(Registros& r, const std::string& nombre) {
  for (const Valor& c : conjuntos(r))
    if (nombreDe(c) == nombre) return c;
  ADD_FAILURE() << "no set " << nombre;
  return Valor();
}
Valor& mejoras(Registros& r, const std::string& nombre) {
  return conjunto(r, nombre).objetoHost().atributos[Valor("mejoras")];
}
void renombrar(Registros& r, const std::string& de, const std::string& a) {
  tesk::ponerAtributo(conjunto(r, de), "nombre", Valor(a));
  for (Valor& f : filas(r))
    if (f[F::kConjunto].str() == de) f.elementosLista()[F::kConjunto] = Valor(a);
}

using pruebas::Salida;

// A command of the simulator on those files, in the run's language or `idioma`.
Salida simulador(const std::string& orden, const std::vector<fs::path>& archivos, const std::string& idioma = kIdioma) {
  return pruebas::simulador(idioma, orden, archivos);
}

class DevolucionConjuntos : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(complemento::pruebas::prepararEntorno(kIdioma));
    abrir(tesk::pruebas::rutaMuestra());
  }
  void TearDown() override { muestra_.reset(); }
  void abrir(const fs::path& ruta) {
    muestra_.reset();
    muestra_.emplace(ruta);
    complemento::getDiccInformacionExtra(proyecto());
  }
  Proyecto& proyecto() const { return *muestra_->proyecto; }
  fs::path ruta(const std::string& nombre) const {
    return fs::path(::testing::TempDir()) / (nombre + "_" + kIdioma + "_" + std::to_string(::getpid()) + ".tesk");
  }
  // Written back as the main wizard's close "Sí" does, and saved.
  void guardar(const fs::path& destino) const {
    proyecto().exportarAInterfazTesk();
    proyecto().proyectoInterfazTesk->saveArchivoTesk(destino);
  }
  // The report as "Generar informe" writes it, in the test folder and opened by no viewer; a "No" to
  // generating the levels again writes nothing more.
  InformeProyecto informe() const {
    generadorInforme::OpcionesInforme opciones;
    opciones.carpeta = ::testing::TempDir();
    opciones.nombre = "devolucion_" + kIdioma + std::to_string(::getpid());
    opciones.abrir = [](const fs::path&) {};
    auto r = escribirInformeProyecto(proyecto(), opciones);
    if (!r.filename.empty()) fs::remove(r.filename);
    return r;
  }
  std::optional<pruebas::Muestra> muestra_;
};

// Every set of `leidos` and every cost row, in their order, as `guardados` holds them.
void comoSeLeyo(Registros& guardados, Registros& leidos) {
  ASSERT_EQ(conjuntos(guardados).size(), conjuntos(leidos).size());
  for (std::size_t k = 0; k < conjuntos(leidos).size(); ++k)
    EXPECT_TRUE(comun::igualesEstrictos(conjuntos(guardados)[k], conjuntos(leidos)[k]))
        << nombreDe(conjuntos(leidos)[k]) << ":\n" << conjuntos(guardados)[k].repr() << "\n≠\n" << conjuntos(leidos)[k].repr();
  EXPECT_EQ(filas(guardados).size(), filas(leidos).size());
  for (std::size_t k = 0; k < std::min(filas(guardados).size(), filas(leidos).size()); ++k)
    EXPECT_TRUE(comun::igualesEstrictos(filas(guardados)[k], filas(leidos)[k]))
        << "fila " << k << ": " << filas(guardados)[k].repr() << " ≠ " << filas(leidos)[k].repr();
}

// Each host edit of a file whose levels a session saved, on each road that does not generate them
// again: what was read is what is saved, and the host rates every set of it.
TEST_F(DevolucionConjuntos, CadaEdicionDelHostVuelveComoSeLeyo) {
  ASSERT_TRUE(proyecto().creacionConjuntosSegunEscenarios(nullptr));
  const std::string nivel2 = proyecto().plan()->niveles[1].nombre, nivel3 = proyecto().plan()->niveles[2].nombre;
  const fs::path base = ruta("niveles");
  guardar(base);
  const Registros guardado = tesk::leerArchivoTesk(base);
  const auto filaDe = [](Registros& r, const std::string& de) {
    for (const Valor& f : filas(r))
      if (f[F::kConjunto].str() == de) return f.copiaProfunda();
    ADD_FAILURE() << "no row of " << de;
    return Valor();
  };
  struct Edicion {
    const char* que;
    std::function<void(Registros&)> editar;
  } ediciones[] = {
      {"sin tocar", [](Registros&) {}},
      {"las instalaciones de un nivel sin marcar",
       [&](Registros& r) { mejoras(r, nivel3)[M::kInstalaciones].elementosLista()[I::kCambia] = Valor(false); }},
      {"una medida del certificador añadida a un nivel, su fila al final",
       [&](Registros& r) {
         const Valor entrada = mejoras(r, kPropio)[M::kEnvolvente][0].copiaProfunda();
         mejoras(r, nivel3)[M::kEnvolvente].elementosLista().push_back(entrada);
         Valor fila = filaDe(r, kPropio);
         fila.elementosLista()[F::kConjunto] = Valor(nivel3);
         fila.elementosLista()[F::kMedida] = entrada[E::kNombre];
         filas(r).push_back(fila);
       }},
      {"el conjunto del certificador copiado con su nombre y sus filas",
       [&](Registros& r) {
         conjuntos(r).insert(conjuntos(r).begin() + 1, conjunto(r, kPropio).copiaProfunda());
         comun::Lista copias;
         for (const Valor& f : filas(r))
           if (f[F::kConjunto].str() == kPropio) {
             copias.push_back(f.copiaProfunda());
             copias.back().elementosLista()[F::kInversion] = Valor("5000");
           }
         filas(r).insert(filas(r).end(), copias.begin(), copias.end());
       }},
      {"dos niveles intercambiados", [&](Registros& r) {
         renombrar(r, nivel2, "x");
         renombrar(r, nivel3, nivel2);
         renombrar(r, "x", nivel3);
       }},
      {"el conjunto del certificador con el nombre de un nivel", [&](Registros& r) { renombrar(r, kPropio, nivel3); }},
      {"sin el registro de los niveles, el conjunto del certificador con el nombre de un nivel",
       [&](Registros& r) {
         Valor* texto = r[R::kInformacionExtra].dicc().buscar(Valor(complemento::fabricante));
         ASSERT_TRUE(texto);
         auto estado = nlohmann::ordered_json::parse(texto->str());
         estado.erase("conjuntosGenerados");
         estado.erase("nombresGenerados");
         *texto = Valor(estado.dump());
         renombrar(r, kPropio, nivel2);
       }},
  };
  struct Camino {
    const char* que;
    std::function<void()> recorrer;
  } caminos[] = {
      {"abrir y cerrar", [] {}},
      {"el informe, «No» y cerrar", [&] { informe(); }},
  };
  for (const Edicion& e : ediciones) {
    SCOPED_TRACE(e.que);
    Registros editado = guardado;
    for (Valor& v : editado) v = v.copiaProfunda();
    e.editar(editado);
    const fs::path archivo = ruta("editado");
    tesk::escribirArchivoTesk(archivo, editado);
    for (const Camino& c : caminos) {
      SCOPED_TRACE(c.que);
      abrir(archivo);
      c.recorrer();
      const fs::path salida = ruta("guardado");
      guardar(salida);
      Registros leidos = tesk::leerArchivoTesk(archivo), guardados = tesk::leerArchivoTesk(salida);
      comoSeLeyo(guardados, leidos);
      const Salida calificado = simulador("calificar", {salida});
      EXPECT_EQ(calificado.codigo, 0) << calificado.texto;
      fs::remove(salida);
    }
    // `recorrido`'s copy too.
    const fs::path copia = ruta("recorrido");
    const Salida recorrido = simulador("recorrido", {archivo, copia});
    EXPECT_EQ(recorrido.codigo, 0) << recorrido.texto;
    Registros leidos = tesk::leerArchivoTesk(archivo), copiados = tesk::leerArchivoTesk(copia);
    comoSeLeyo(copiados, leidos);
    fs::remove(copia);
    fs::remove(archivo);
  }
  fs::remove(base);
}

// A save the host refuses leaves the session's levels its own: written back to the host, they are
// still current for the report, a generation asks nothing of them and makes each once, and the file
// saved at last holds each set once, its levels current when reopened.
TEST_F(DevolucionConjuntos, TrasUnaDevolucionLosNivelesSiguenSiendoLosDeLaSesion) {
  ASSERT_TRUE(proyecto().creacionConjuntosSegunEscenarios(nullptr));
  proyecto().exportarAInterfazTesk();  // the close's write-back, its file then refused
  const InformeProyecto primero = informe();
  EXPECT_EQ(primero.nivelesDesfasados, std::nullopt);
  EXPECT_FALSE(primero.datos.diccEscenarios.empty());
  proyecto().exportarAInterfazTesk();
  bool preguntado = false;
  ASSERT_TRUE(proyecto().creacionConjuntosSegunEscenarios(nullptr, escenarios::Modo::PorCoste, [&](const auto&) {
    preguntado = true;
    return true;
  }));
  EXPECT_FALSE(preguntado);
  const fs::path archivo = ruta("devuelto");
  guardar(archivo);
  Registros guardados = tesk::leerArchivoTesk(archivo);
  std::vector<std::string> nombres;
  for (const Valor& c : conjuntos(guardados)) nombres.push_back(nombreDe(c));
  std::vector<std::string> esperados{kPropio};
  for (const auto& n : proyecto().plan()->niveles)
    if (n.estado == plan::Estado::Ofrecido) esperados.push_back(n.nombre);
  EXPECT_EQ(nombres, esperados);
  abrir(archivo);
  EXPECT_EQ(informe().nivelesDesfasados, std::nullopt);
  fs::remove(archivo);
}

// The certifier's set copied in the host under its own name, the copy's rows typed at 5.000 €: each
// set reads its own rows, and save after save (`escenarios --informe --guardar`, first in either
// language, then in the run's) keeps every row of the two, once, as read; the host rates every set.
TEST_F(DevolucionConjuntos, DosConjuntosDeUnNombreConservanSusFilas) {
  const std::string otro = kIdioma == "es" ? "en" : "es";
  Registros registros = tesk::leerArchivoTesk(tesk::pruebas::rutaMuestra());
  conjuntos(registros).push_back(conjunto(registros, kPropio).copiaProfunda());
  comun::Lista copias;
  for (const Valor& f : filas(registros))
    if (f[F::kConjunto].str() == kPropio) {
      copias.push_back(f.copiaProfunda());
      copias.back().elementosLista()[F::kInversion] = Valor("5000.0");
    }
  ASSERT_FALSE(copias.empty());
  filas(registros).insert(filas(registros).end(), copias.begin(), copias.end());
  const auto filasPropias = [](Registros& r) {
    comun::Lista de;
    for (const Valor& f : filas(r))
      if (f[F::kConjunto].str() == kPropio) de.push_back(f);
    return Valor::lista(std::move(de));
  };
  const Valor leidas = filasPropias(registros);
  // Read as the add-on reads it: the copy's measures at its own 5.000 €.
  const fs::path archivo = ruta("dos");
  tesk::escribirArchivoTesk(archivo, registros);
  abrir(archivo);
  proyecto().proyectoInterfazTesk->calculoCalificacion();
  proyecto().proyectoInterfazTesk->importarDeTeskConjuntos();
  EXPECT_EQ(proyecto().proyectoInterfazTesk->avisosConjuntos, std::vector<std::string>{});
  std::vector<double> inversiones;
  for (const auto& c : proyecto().proyectoInterfazTesk->inversos<interfazTesk::ConjuntoMedidaMejora>("conjuntos"))
    for (const auto& m : c->inversos<interfazTesk::MedidaMejora>("medidas")) inversiones.push_back(m->inversion.numero());
  ASSERT_EQ(inversiones.size(), 2 * copias.size());
  for (std::size_t k = 0; k < copias.size(); ++k) {
    EXPECT_NE(inversiones[k], 5000.0);
    EXPECT_EQ(inversiones[copias.size() + k], 5000.0);
  }
  for (const std::string& primero : {kIdioma, otro}) {
    SCOPED_TRACE("first saved in " + primero);
    tesk::escribirArchivoTesk(archivo, registros);
    for (const std::string& idioma : {primero, kIdioma, kIdioma}) {
      const Salida guardado = simulador("escenarios '" + archivo.string() + "' --informe --guardar", {}, idioma);
      ASSERT_EQ(guardado.codigo, 0) << guardado.texto;
      Registros guardados = tesk::leerArchivoTesk(archivo);
      EXPECT_TRUE(comun::igualesEstrictos(filasPropias(guardados), leidas)) << filasPropias(guardados).repr();
      const Salida calificado = simulador("calificar", {archivo});
      EXPECT_EQ(calificado.codigo, 0) << calificado.texto;
    }
  }
  fs::remove(archivo);
  for (const auto& pdf : fs::directory_iterator(archivo.parent_path()))
    if (pdf.path().extension() == ".pdf" && pdf.path().stem() == archivo.stem()) fs::remove(pdf.path());
}

}  // namespace
}  // namespace externos
