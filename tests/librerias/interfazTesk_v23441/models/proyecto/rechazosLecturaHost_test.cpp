// What the import of a host file says of a place of its records that holds what no reader takes, in the
// window's language: words, never code. The program runs once in each language (TESK_IDIOMA).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "complemento/entornoPruebas.h"
#include "complemento/traduccionTextos.h"
#include "formaRechazo.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/archivoTesk.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/envolvente.h"
#include "entornoImportacion.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using R = tesk::RegistrosArchivo;
using E = tesk::filas::ListadoEnvolvente;
using C = tesk::filas::Cerramiento;

std::string idiomaDeLaPrueba() {
  const char* i = std::getenv("TESK_IDIOMA");
  return i && *i ? i : "es";
}
const bool preparado = complemento::pruebas::prepararEntorno(idiomaDeLaPrueba());

// A place of the records: how it is named in a failure, its key (the position of its item, and of a row
// that stands for its list's, as "*": "cerramiento[*][9][2]"), and the change that puts a value there.
struct Lugar {
  std::string que, clave;
  std::function<void(const std::vector<Valor>&, const Valor&)> poner;
};

using Camino = std::function<Valor(const std::vector<Valor>&)>;

// Every place of `v` (reached by `camino` in a copy of the records): each item of a list, each
// attribute of a host object, and theirs `profundidad` levels further down. Of a list of rows (lists all
// of one length) the first row stands for the others, which their reader reads alike.
// (`de` is a copy: `r` grows under it.)
void lugaresDe(const Valor& v, const Lugar de, const Camino& camino, int profundidad, std::vector<Lugar>& r) {
  const auto bajo = [&](const std::string& paso, const std::string& pasoClave, const Camino& aqui, const Valor& valor,
                        auto poner) {
    r.push_back({de.que + paso, de.clave + pasoClave, poner});
    if (profundidad > 0) lugaresDe(valor, r.back(), aqui, profundidad - 1, r);
  };
  if (v.esLista()) {
    const comun::Lista& items = v.elementosLista();
    const bool filas = items.size() > 1 && std::ranges::all_of(items, [&](const Valor& x) {
                         return x.esLista() && x.tamano() == items[0].tamano();
                       });
    for (std::size_t i = 0; i < (filas ? 1 : items.size()); ++i)
      bajo("[" + std::to_string(i) + "]", filas ? "[*]" : "[" + std::to_string(i) + "]",
           [camino, i](const std::vector<Valor>& regs) { return camino(regs).elementosLista()[i]; }, items[i],
           [camino, i](const std::vector<Valor>& regs, const Valor& x) { camino(regs).elementosLista()[i] = x; });
  } else if (v.esObjetoHost()) {
    const comun::Diccionario& atributos = v.objetoHost().atributos;
    for (std::size_t i = 0; i < atributos.tamano(); ++i) {
      const std::string atributo = atributos.clave(i).str();
      bajo("." + atributo, "." + atributo,
           [camino, atributo](const std::vector<Valor>& regs) { return tesk::atributo(camino(regs), atributo); },
           atributos.valor(i), [camino, atributo](const std::vector<Valor>& regs, const Valor& x) {
             tesk::ponerAtributo(camino(regs), atributo, x);
           });
    }
  }
}

using RechazosLecturaHost = pruebas::EntornoImportacion;

// Every place of the records the import reads (the administrative and general data; an opaque element
// of each kind and way its U is given, an opening of each class, a bridge and a zone of the envelope; the
// installations, the economic analysis, the glass and frame library, a composition, a shadow pattern and
// the report's settings; with their nested lists), holding a text or nothing where the reader wants
// something else: what the import says, when it refuses, names no code (a member name, a class name, a
// repr, a type name, an internal id) and, in English, holds no Spanish.
TEST_F(RechazosLecturaHost, CadaRechazoEsDePalabrasEnElIdiomaDeLaVentana) {
  const auto registros = tesk::leerArchivoTesk(tesk::pruebas::rutaMuestra());
  const bool ingles = complemento::idioma().starts_with("en");
  // Each kind of item: where its list lies, and what tells apart the items its reader reads differently
  // (an element's kind and how its U is given; an opening's class), one item walked for each.
  using Clase = std::function<std::string(const Valor&)>;
  const Clase unaSola = [](const Valor&) { return std::string(); };
  const struct {
    const char* que;
    Camino camino;
    Clase clase;      // null: the record itself is the item
    int profundidad;  // of the places below each item
  } tipos[] = {
      {"datosAdmin", [](const std::vector<Valor>& r) { return r[R::kDatosAdmin]; }, nullptr, 1},
      {"datosGen", [](const std::vector<Valor>& r) { return r[R::kDatosGen]; }, nullptr, 1},
      {"cerramiento", [](const std::vector<Valor>& r) { return r[R::kDatosEnvolvente][E::kCerramientos]; },
       [](const Valor& c) { return c[C::kTipo].str() + "|" + c[C::kModo].str() + "|" + std::to_string(c.tamano()); },
       2},
      {"hueco", [](const std::vector<Valor>& r) { return r[R::kDatosEnvolvente][E::kHuecos]; },
       [](const Valor& h) {
         return tesk::atributo(h, "__tipo__").str() + "|" + tesk::atributo(h, "tieneProteccionSolar").str();
       },
       1},
      {"puente", [](const std::vector<Valor>& r) { return r[R::kDatosEnvolvente][E::kPuentesTermicos]; }, unaSola, 1},
      {"zona", [](const std::vector<Valor>& r) { return r[R::kDatosEnvolvente][E::kZonas]; }, unaSola, 1},
      {"instalaciones", [](const std::vector<Valor>& r) { return r[R::kDatosInstalaciones]; }, nullptr, 2},
      {"datosAnalisis", [](const std::vector<Valor>& r) { return r[R::kDatosAnalisis]; }, nullptr, 2},
      {"vidriosMarcos", [](const std::vector<Valor>& r) { return r[R::kLibreriaVidriosMarcos]; }, nullptr, 2},
      {"composicion", [](const std::vector<Valor>& r) { return r[R::kComposiciones]; }, unaSola, 2},
      {"sombras", [](const std::vector<Valor>& r) { return r[R::kDatosSombras]; }, unaSola, 2},
      {"configuracionInforme", [](const std::vector<Valor>& r) { return r[R::kConfiguracionInforme]; }, nullptr, 2},
  };
  std::vector<Lugar> lugares;
  for (const auto& t : tipos) {
    const Valor v = t.camino(registros);
    if (!t.clase) {
      lugaresDe(v, {t.que, t.que, {}}, t.camino, t.profundidad, lugares);
      continue;
    }
    std::set<std::string> vistas;
    for (std::size_t i = 0; i < v.tamano(); ++i)
      if (vistas.insert(t.clase(v.elementosLista()[i])).second)
        lugaresDe(v.elementosLista()[i],
                  {std::string(t.que) + "[" + std::to_string(i) + "]", std::string(t.que) + "[*]", {}},
                  [camino = t.camino, i](const std::vector<Valor>& r) { return camino(r).elementosLista()[i]; },
                  t.profundidad, lugares);
  }
  ASSERT_GT(lugares.size(), 400u);
  const auto ruta = carpeta / "palabras.tesk";
  std::set<std::string> rechazados;
  for (const Lugar& l : lugares)
    for (const Valor& valor : {Valor("abc"), Valor()}) {
      auto copia = registros;
      for (Valor& r : copia) r = r.copiaProfunda();
      l.poner(copia, valor);
      tesk::pruebas::escribirBytes(ruta, tesk::serializarArchivoTesk(copia));  // (no flush to the disk for each)
      std::string mensaje;
      try {
        p->importarDeArchivoTesk(ruta);
        continue;
      } catch (const comun::ErrorComplemento& e) {
        mensaje = e.what();
      }
      rechazados.insert(l.clave);
      // (the file's path, which a message names as it stands, aside)
      for (std::size_t i; (i = mensaje.find(ruta.string())) != std::string::npos;) mensaje.replace(i, ruta.string().size(), "…");
      const std::string codigo = ::pruebas::codigoEnMensaje(mensaje);
      const std::string espanol =
          !ingles ? "" : ::pruebas::espanolEnMensaje(mensaje);
      EXPECT_EQ(codigo, "") << l.clave << " (" << l.que << " = " << valor.str() << "): " << mensaje;
      EXPECT_EQ(espanol, "") << l.clave << " (" << l.que << " = " << valor.str() << "): " << mensaje;
    }
  // The walk reaches the readers: a number of each kind of item is refused.
  for (const char* numero : {"datosGen[6]", "cerramiento[*][3]", "puente[*][3]", "hueco[*].porcMarco",
                             "hueco[*].UvidrioConocido", "composicion[*].materiales[*][2]", "sombras[*][1][0][0]",
                             "instalaciones[4][0][8]"})
    EXPECT_TRUE(rechazados.count(numero)) << numero;
}

}  // namespace
}  // namespace interfazTesk
