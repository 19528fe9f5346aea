// A whole host project into the model and back: the import roads, the export, the save and the
// project's duplicate, on the sample house and on small fixtures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/comparacionEstricta.h"
#include "comun/formato.h"
#include "comun/huellaValor.h"
#include "comun/lugaresCompartidos.h"
#include "comun/tablaDirecciones.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/objetosDelModulo.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/proyecto/devolucionTesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/diferenciasExportacion.h"
#include "librerias/interfazTesk_v23441/models/tesk/numerosCalificacion.h"
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"
#include "tesk/aplicacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/clasesHost.h"
#include "tesk/comparacionRegistros.h"
#include "tesk/filas/envolvente.h"
#include "tesk/filas/instalaciones.h"
#include "tesk/filas/puenteTermico.h"
#include "tesk/proyectoEnBlanco.h"
#include "entornoImportacion.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Number of objects the project reaches through each of its lists.
std::map<std::string, std::size_t> recuento(const Proyecto& p) {
  std::map<std::string, std::size_t> r;
  for (const char* l : {"zonas", "patronesSombra", "sistemasConstructivos", "cerramientos", "huecos",
                        "puentesTermicos", "instalaciones", "informacionExtra", "conjuntos"})
    r[l] = p.inversos(l).size();
  return r;
}

// Objects in the module's registries (an object counts once per registry that lists it).
std::size_t registrados() {
  std::size_t n = 0;
  for (const modelosBase::Clase* c : clasesDelModulo())
    if (c->tieneRegistroPropio()) n += c->objects().count();
  return n;
}

bool contiene(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

// The differences between the sample and its saved copy that the export does not mean to make: what
// it means to (motivoDiferenciaExportacion) is the measure sets' rating, each field by name; the rest
// goes back as the file holds it.
std::vector<std::string> noBuscadas(const std::vector<std::string>& diferencias) {
  std::vector<std::string> r;
  for (const auto& d : diferencias)
    if (!motivoDiferenciaExportacion(d)) r.push_back(d);
  return r;
}

class ImportacionProyecto : public pruebas::EntornoImportacion {
protected:
  // The sample's records with `cambio` applied, written to a file of the scratch folder.
  std::filesystem::path muestraCambiada(const std::string& nombre, const std::function<void(std::vector<Valor>&)>& cambio) {
    auto registros = tesk::leerArchivoTesk(tesk::pruebas::rutaMuestra());
    cambio(registros);
    const auto ruta = carpeta / nombre;
    tesk::escribirArchivoTesk(ruta, registros);
    return ruta;
  }
};

// Both samples: the dwelling and the office (whose estimated and default elements must hold the U and
// mass the tables give, as the host computes them, or their saved records differ).
TEST_F(ImportacionProyecto, LaMuestraVaYVuelve) {
  for (const auto& muestra : {tesk::pruebas::rutaMuestra(), tesk::pruebas::rutaMuestra().parent_path() / "oficina_B4.tesk"}) {
    SCOPED_TRACE(muestra.filename().string());
    pruebas::vaciarRegistrosModelo();
    cargar();
    p = Proyecto::crear();
    p->importarDeArchivoTesk(muestra);
    // One object per host item.
    const auto r = tesk::leerArchivoTesk(muestra);
    std::size_t instalaciones = 0;
    for (const Valor& l : r[4].elementos()) instalaciones += l.tamano();
    EXPECT_EQ(recuento(*p), (std::map<std::string, std::size_t>{{"zonas", r[3][3].tamano()},
                                                                 {"patronesSombra", r[9].tamano()},
                                                                 {"sistemasConstructivos", r[8].tamano()},
                                                                 {"cerramientos", r[3][0].tamano()},
                                                                 {"huecos", r[3][1].tamano()},
                                                                 {"puentesTermicos", r[3][2].tamano()},
                                                                 {"instalaciones", instalaciones},
                                                                 {"informacionExtra", r[12].dicc().tamano()},
                                                                 {"conjuntos", r[5].tamano()}}));
    EXPECT_TRUE(p->casoValido());
    EXPECT_EQ(p->rutaArchivo(), Valor(muestra.string()));

    const auto guardada = carpeta / "guardada.tesk";
    EXPECT_TRUE(p->saveArchivoTesk(guardada).empty());
    EXPECT_EQ(p->rutaArchivo(), Valor(guardada.string()));
    const auto original = tesk::leerArchivoTesk(muestra);
    const auto copia = tesk::leerArchivoTesk(guardada);
    EXPECT_EQ(noBuscadas(tesk::diferenciasRegistros(original, copia)), std::vector<std::string>{});

    // The saved file read into another project and saved again: the same file, but the measure set's
    // rating, made again.
    const auto q = Proyecto::crear();
    q->importarDeArchivoTesk(guardada);
    EXPECT_EQ(recuento(*q), recuento(*p));
    q->saveArchivoTesk(carpeta / "otra.tesk");
    EXPECT_EQ(noBuscadas(tesk::diferenciasRegistros(copia, tesk::leerArchivoTesk(carpeta / "otra.tesk"))),
              std::vector<std::string>{});
  }
}

// What the host's file holds and no element uses — compositions of its library with their materials,
// before and after the used one, its glass and frame library, a shadow pattern — comes back in its place: the records are
// the same value, kinds and all, on each save and on a save of the saved file.
TEST_F(ImportacionProyecto, LoQueNingunElementoUsaVuelveEnSuSitio) {
  const auto sinUso = [](const Valor& modelo, const char* nombre) {
    Valor c = modelo.copiaProfunda();
    tesk::ponerAtributo(c, "nombre", Valor::bytes(nombre));
    return c;
  };
  const auto ruta = muestraCambiada("sinUso.tesk", [&](std::vector<Valor>& r) {
    const Valor usada = r[8][0];
    Valor otra = sinUso(usada, "Muro sin uso");
    comun::Lista& materiales = tesk::atributo(otra, "materiales").elementosLista();
    materiales.erase(materiales.begin());  // its own set of materials
    r[8] = Valor::lista({sinUso(usada, "Cubierta del catalogo"), usada, otra, sinUso(usada, "Solera sin uso")});
    r[7] = Valor::lista({Valor::lista({Valor::bytes("Vidrio doble sin uso"), 2.8, 0.7}),
                         Valor::lista({Valor::bytes("Marco PVC sin uso"), Valor(1.3), Valor(25), Valor("")})});
    // A shadow pattern no element uses, first, and its name in the choice list, after "no pattern".
    Valor patron = r[9][0].copiaProfunda();
    patron.elementosLista()[0] = Valor("Patrón sin uso");
    r[9].elementosLista().insert(r[9].elementosLista().begin(), patron);
    r[10].elementosLista().insert(r[10].elementosLista().begin() + 1, Valor("Patrón sin uso"));
  });
  const auto original = tesk::leerArchivoTesk(ruta);
  std::filesystem::path de = ruta;
  for (const char* a : {"una.tesk", "dos.tesk"}) {
    SCOPED_TRACE(a);
    pruebas::vaciarRegistrosModelo();
    cargar();
    p = Proyecto::crear();
    p->importarDeArchivoTesk(de);
    // The bridge's list of the systems' names, which the file does not hold: the unused ones stay, and
    // a text name beside its byte twin (the used one) keeps its place and its kind.
    Valor& nombres = p->tesk.get()->listadoNombresSistemasConstrutivos;
    const Valor usado = tesk::atributo(original[8][1], "nombre");
    ASSERT_TRUE(usado.esBytes());
    comun::Lista& lista = nombres.elementosLista();
    const auto suyo = std::find_if(lista.begin(), lista.end(), [&](const Valor& v) { return comun::igualesEstrictos(v, usado); });
    ASSERT_NE(suyo, lista.end());
    lista.insert(suyo, Valor(comun::deCodigo(usado.bytesCrudos())));
    ASSERT_GE(lista.size(), 5u) << "the unused compositions' names too";
    const Valor antes = nombres.copiaProfunda();
    p->saveArchivoTesk(carpeta / a);
    EXPECT_TRUE(comun::igualesEstrictos(p->tesk.get()->listadoNombresSistemasConstrutivos, antes))
        << p->tesk.get()->listadoNombresSistemasConstrutivos.repr();
    const auto guardado = tesk::leerArchivoTesk(carpeta / a);
    for (const std::size_t i : {7u, 8u, 9u, 10u})
      EXPECT_TRUE(comun::igualesEstrictos(guardado[i], original[i])) << i << ": " << guardado[i].repr();
    EXPECT_EQ(noBuscadas(tesk::diferenciasRegistros(original, guardado)), std::vector<std::string>{});
    de = carpeta / a;
  }
}

// Every number of the building read in a form the host writes and the model holds otherwise (a float of
// four decimals, a number text with more zeros), on both samples: the bridge the project rates holds
// exactly what was read; saved without a change, each record is the file's but for the sets the import
// rates; a datum changed in the model is written and its neighbours stay as read, also beside an element
// taken out.
TEST_F(ImportacionProyecto, LoQueNoCambiaVuelveComoLoEscribioElHost) {
  using L = tesk::filas::ListadoEnvolvente;
  constexpr std::size_t kGenerales = 2, kEnvolvente = 3, kInstalaciones = 4, kAnalisis = 6;
  for (const auto& muestra : {tesk::pruebas::rutaMuestra(), tesk::pruebas::rutaMuestra().parent_path() / "oficina_B4.tesk"}) {
    SCOPED_TRACE(muestra.filename().string());
    std::vector<Valor> leidos = tesk::leerArchivoTesk(muestra);
    tesk::pruebas::edificioEnFormasDelHost(leidos);
    const auto ruta = carpeta / "formasDelHost.tesk";
    tesk::escribirArchivoTesk(ruta, leidos);
    pruebas::vaciarRegistrosModelo();
    cargar();
    p = Proyecto::crear();
    p->importarDeArchivoTesk(ruta);
    const Tesk& puente = *p->tesk.get();
    for (const auto& [registro, estructura] : {std::pair{kGenerales, &puente.datosGen}, {kEnvolvente, &puente.datosEnvolvente},
                                               {kInstalaciones, &puente.datosInstalaciones}, {kAnalisis, &puente.datosAnalisis}})
      EXPECT_TRUE(comun::igualesEstrictos(*estructura, leidos[registro])) << registro;

    p->saveArchivoTesk(carpeta / "igual.tesk");
    EXPECT_EQ(noBuscadas(tesk::diferenciasRegistros(leidos, tesk::leerArchivoTesk(carpeta / "igual.tesk"))),
              std::vector<std::string>{});

    // The first bridge's linear transmittance changed, the last opening taken out.
    const auto puentes = p->inversos<PuenteTermico>("puentesTermicos");
    ASSERT_FALSE(puentes.empty());
    puentes.front()->transmitanciaTermicaLineal = Valor(0.5);
    p->inversos<Hueco>("huecos").back()->delete_();
    p->saveArchivoTesk(carpeta / "cambiado.tesk");
    std::vector<Valor> esperados = leidos;
    esperados[kEnvolvente] = leidos[kEnvolvente].copiaProfunda();
    comun::Lista& envolvente = esperados[kEnvolvente].elementosLista();
    envolvente[L::kHuecos].elementosLista().pop_back();
    const std::vector<Valor> cambiado = tesk::leerArchivoTesk(carpeta / "cambiado.tesk");
    const Valor& psi = cambiado[kEnvolvente][L::kPuentesTermicos][0][tesk::filas::PuenteTermico::kPsi];
    EXPECT_EQ(comun::formato::numeroHostFinito(psi), 0.5) << psi.repr();
    envolvente[L::kPuentesTermicos].elementosLista()[0].elementosLista()[tesk::filas::PuenteTermico::kPsi] = psi;
    EXPECT_EQ(noBuscadas(tesk::diferenciasRegistros(esperados, cambiado)), std::vector<std::string>{});
  }
}

// Every container of the records (but the measure sets, which a save rates anew) that is, kinds and all,
// one met before it in its record becomes that one, as the host may write any of them: a tuple's items
// stay its own.
void compartirIguales(std::vector<Valor>& registros) {
  for (std::size_t i = 0; i < registros.size(); ++i) {
    if (i == tesk::RegistrosArchivo::kConjuntosMedidas) continue;
    std::unordered_map<std::uint64_t, std::vector<Valor>> primeros;  // by fingerprint
    const auto recorrer = [&](const auto& yo, Valor& v) -> void {
      if (!comun::direccionContenedor(v)) return;
      comun::Huella h;
      h.valor(v);
      std::vector<Valor>& iguales = primeros[h.resultado()];
      for (const Valor& otro : iguales)
        if (comun::igualesEstrictos(otro, v)) {
          v = otro;
          return;
        }
      iguales.push_back(v);
      if (v.esLista()) {
        for (Valor& e : v.elementosLista()) yo(yo, e);
      } else if (!v.esTupla()) {
        comun::Diccionario& d = v.esObjetoHost() ? v.objetoHost().atributos : v.dicc();
        for (std::size_t k = 0; k < d.tamano(); ++k) yo(yo, *d.buscar(d.clave(k)));
      }
    };
    recorrer(recorrer, registros[i]);
  }
}

// What the host wrote once and referred to again goes back so after a save without a change: the
// office's heat pump's heating and cooling rows and two towers' steps, and the dwelling with every
// container equal to an earlier one of its record shared; the same places share one container in the
// saved file and the records hold what they held. A place changed in the model gets its own list and
// the other keeps the value read.
TEST_F(ImportacionProyecto, LoQueElHostCompartioSigueCompartido) {
  using I = tesk::filas::ListadoInstalaciones;
  using G = tesk::filas::Generador;
  constexpr std::size_t kInstalaciones = tesk::RegistrosArchivo::kDatosInstalaciones;
  const auto oficina = tesk::pruebas::rutaMuestra().parent_path() / "oficina_B4.tesk";
  const auto compartida = muestraCambiada("compartida.tesk", compartirIguales);
  for (const auto& muestra : {oficina, compartida}) {
    SCOPED_TRACE(muestra.filename().string());
    const std::vector<Valor> leidos = tesk::leerArchivoTesk(muestra);
    pruebas::vaciarRegistrosModelo();
    cargar();
    p = Proyecto::crear();
    p->importarDeArchivoTesk(muestra);
    p->saveArchivoTesk(carpeta / "guardada.tesk");
    const std::vector<Valor> guardados = tesk::leerArchivoTesk(carpeta / "guardada.tesk");
    ASSERT_EQ(guardados.size(), leidos.size());
    std::size_t compartidos = 0;
    for (std::size_t i = 0; i < leidos.size(); ++i) {
      const auto grupos = comun::lugaresCompartidos(leidos[i]);
      compartidos += grupos.size();
      if (i != tesk::RegistrosArchivo::kConjuntosMedidas) {
        EXPECT_EQ(comun::lugaresCompartidos(guardados[i]), grupos) << i;
      }
    }
    EXPECT_GE(compartidos, 2u);
    EXPECT_EQ(noBuscadas(tesk::diferenciasRegistros(leidos, guardados)), std::vector<std::string>{});
  }

  // The heat pump's cooling area changed.
  pruebas::vaciarRegistrosModelo();
  cargar();
  p = Proyecto::crear();
  p->importarDeArchivoTesk(oficina);
  const std::vector<Valor> leidos = tesk::leerArchivoTesk(oficina);
  const Valor& bomba = leidos[kInstalaciones][I::kCalefaccionRefrigeracion][0];
  const Valor& cubierta = bomba[G::kCoberturas][tesk::filas::Servicios::kCalefaccion];
  ASSERT_TRUE(cubierta.mismoObjeto(bomba[G::kCoberturas][tesk::filas::Servicios::kRefrigeracion]));
  bool cambiada = false;
  for (const auto& i : p->inversos<Instalacion>("instalaciones"))
    if (const auto g = std::dynamic_pointer_cast<EquipoGeneracion>(i); g && g->nombre == bomba[G::kNombre]) {
      g->supRef = Valor(comun::formato::numeroHostFinito(cubierta[G::kCoberturaArea]).value() / 2);
      cambiada = true;
    }
  ASSERT_TRUE(cambiada);
  p->saveArchivoTesk(carpeta / "cambiada.tesk");
  const std::vector<Valor> cambiados = tesk::leerArchivoTesk(carpeta / "cambiada.tesk");
  const Valor& coberturas = cambiados[kInstalaciones][I::kCalefaccionRefrigeracion][0][G::kCoberturas];
  EXPECT_TRUE(comun::igualesEstrictos(coberturas[tesk::filas::Servicios::kCalefaccion], cubierta));
  EXPECT_FALSE(comun::igualesEstrictos(coberturas[tesk::filas::Servicios::kRefrigeracion], cubierta));
  auto grupos = comun::lugaresCompartidos(leidos[kInstalaciones]);
  std::erase_if(grupos, [](const auto& g) { return g[0].rfind("r[3]", 0) == 0; });
  EXPECT_EQ(comun::lugaresCompartidos(cambiados[kInstalaciones]), grupos);

  // The comparison tells only the values of the changed row: a row that differs in value has no more
  // to say of what it no longer shares.
  const long calor = tesk::filas::Servicios::kCalefaccion, frio = tesk::filas::Servicios::kRefrigeracion;
  const std::string fila = "datosInstalaciones[" + std::to_string(I::kCalefaccionRefrigeracion) + "][0][" +
                           std::to_string(G::kCoberturas) + "][";
  const auto cambios = noBuscadas(tesk::diferenciasRegistros(leidos, cambiados));
  EXPECT_EQ(cambios.size(), 2u);
  for (const auto& d : cambios)
    EXPECT_TRUE(d.starts_with(fila + std::to_string(frio) + "][") && contiene(d, " ≠ ")) << d;

  // Had the save written the two rows apart, the comparison `recorrido` makes would tell it, and as
  // none of the differences a save makes on purpose.
  const std::vector<Valor> aparte = tesk::leerArchivoTesk(oficina);
  const Valor filas = aparte[kInstalaciones][I::kCalefaccionRefrigeracion][0][G::kCoberturas];
  filas.elementosLista()[frio] = filas[frio].copiaProfunda();
  const std::vector<std::string> apartes = tesk::diferenciasRegistros(leidos, aparte);
  EXPECT_EQ(apartes, std::vector<std::string>{fila + std::to_string(frio) + "]: comparte la lista de " + fila +
                                              std::to_string(calor) + "] en el original, no en la copia"});
  for (const auto& d : apartes) EXPECT_FALSE(motivoDiferenciaExportacion(d)) << d;
}

// The checked reading finds what the export writes in other forms on a project of its own: the bridge
// it checks keeps every structure as read and what it found, for the project that imports from it; the
// registries hold what they held, the copy's project and all it made gone, after a refusal too.
TEST_F(ImportacionProyecto, LaLecturaComprobadaNoTocaElPuente) {
  std::vector<Valor> leidos = tesk::leerArchivoTesk(tesk::pruebas::rutaMuestra());
  tesk::pruebas::edificioEnFormasDelHost(leidos);
  const auto ruta = carpeta / "formasDelHost.tesk";
  tesk::escribirArchivoTesk(ruta, leidos);
  const auto puente = Tesk::crear();
  puente->importarDeArchivo(ruta);
  const Valor antes = estructurasEscritas(*puente).copiaProfunda();
  const std::size_t objetos = objetosRegistrados().size();
  comprobarEdificioHost(*puente);
  EXPECT_TRUE(comun::igualesEstrictos(estructurasEscritas(*puente), antes));
  EXPECT_EQ(objetosRegistrados().size(), objetos);
  ASSERT_TRUE(puente->devolucion);
  EXPECT_FALSE(puente->devolucion->vacia());

  leidos[3][tesk::filas::ListadoEnvolvente::kPuentesTermicos][0].elementosLista().push_back(Valor("extra"));
  tesk::escribirArchivoTesk(ruta, leidos);
  const auto otro = Tesk::crear();
  otro->importarDeArchivo(ruta);
  const std::size_t conOtro = objetosRegistrados().size();
  EXPECT_THROW(comprobarEdificioHost(*otro), comun::ErrorComplemento);
  EXPECT_EQ(objetosRegistrados().size(), conOtro);
  EXPECT_FALSE(otro->devolucion);
}

TEST_F(ImportacionProyecto, ImportarDosVecesReemplaza) {
  p->importarDeArchivoTesk(tesk::pruebas::rutaMuestra());
  const auto n = recuento(*p);
  const auto objetos = registrados();
  const auto primerCerramiento = p->inversos<Cerramiento>("cerramientos").front();
  for (int vez = 0; vez < 2; ++vez) {
    p->importarDeArchivoTesk(tesk::pruebas::rutaMuestra());
    EXPECT_EQ(recuento(*p), n);
    EXPECT_EQ(registrados(), objetos);
  }
  EXPECT_FALSE(primerCerramiento->proyecto);  // the first import's element is gone
  // The base case again: records and elements replaced, the measure set kept.
  p->importarDeArchivoTeskCasoBase(tesk::pruebas::rutaMuestra());
  EXPECT_EQ(recuento(*p), n);
  EXPECT_EQ(registrados(), objetos);
}

// Each of the project's imports from the bridge, run again on a project that holds what it read:
// it replaces that, so the project and every registry hold what they held after the first run.
TEST_F(ImportacionProyecto, CadaImportacionDelPuenteRepetidaSustituyeLoQueLeyo) {
  const std::pair<const char*, std::function<void(Proyecto&)>> pasos[] = {
      {"importarDeTeskPrograma", &Proyecto::importarDeTeskPrograma},
      {"importarDeTeskDatosGenerales", &Proyecto::importarDeTeskDatosGenerales},
      {"importarDeTeskZonas", &Proyecto::importarDeTeskZonas},
      {"importarDeTeskPatronesSombra", &Proyecto::importarDeTeskPatronesSombra},
      {"importarDeTeskCerramientos", &Proyecto::importarDeTeskCerramientos},
      {"importarDeTeskHuecos", [](Proyecto& q) { q.importarDeTeskHuecos(); }},
      {"importarDeTeskPuentesTermicos", [](Proyecto& q) { q.importarDeTeskPuentesTermicos(); }},
      {"importarDeTeskInstalaciones", &Proyecto::importarDeTeskInstalaciones},
      {"importarDeTeskDatosAdmin", &Proyecto::importarDeTeskDatosAdmin},
      {"importarDeTeskDatosCertificador", &Proyecto::importarDeTeskDatosCertificador},
      {"importarDeTeskDatosCliente", &Proyecto::importarDeTeskDatosCliente},
      {"importarDeTeskDatosInforme", &Proyecto::importarDeTeskDatosInforme},
      {"importarDeTeskPreciosEnergia", &Proyecto::importarDeTeskPreciosEnergia},
      {"importarDeTeskInformacionExtra", &Proyecto::importarDeTeskInformacionExtra},
      {"importarDeTeskConjuntos", &Proyecto::importarDeTeskConjuntos},
  };
  p->importarDeArchivoTesk(tesk::pruebas::rutaMuestra());
  for (const auto& [nombre, paso] : pasos) {
    SCOPED_TRACE(nombre);
    paso(*p);
    const auto n = recuento(*p);
    const auto objetos = registrados();
    const Valor instalaciones = p->getArrayAplicacionTeskInstalaciones();
    paso(*p);
    EXPECT_EQ(recuento(*p), n);
    EXPECT_EQ(registrados(), objetos);
    EXPECT_EQ(p->getArrayAplicacionTeskInstalaciones(), instalaciones);
  }
}

TEST_F(ImportacionProyecto, DatosMinimosDejanLosRegistrosYLosConjuntos) {
  p->inversoUnico<DatosAdministrativos>("datosAdministrativos")->nombre = Valor("Mi edificio");
  p->tesk->importarDeArchivo(tesk::pruebas::rutaMuestra());
  p->importarDeTeskCasoBaseDatosMinimosParaCalculo();
  EXPECT_EQ(p->inversoUnico<DatosAdministrativos>("datosAdministrativos")->nombre, Valor("Mi edificio"));
  const auto n = recuento(*p);
  EXPECT_EQ(n.at("cerramientos"), 8u);
  EXPECT_EQ(n.at("conjuntos"), 0u);
  EXPECT_EQ(n.at("informacionExtra"), 0u);
  EXPECT_EQ(p->programa, Valor("Residencial"));
  EXPECT_EQ(p->numeroVersion, Valor(2.3));
}

// A broken host project: the error names the record, the element and the position, and the project
// (model and bridge) stays as the earlier import left it.
TEST_F(ImportacionProyecto, UnaImportacionQueFallaNoDejaNada) {
  p->importarDeArchivoTesk(tesk::pruebas::rutaMuestra());
  const auto n = recuento(*p);
  const auto objetos = registrados();
  const Valor envolvente = p->tesk->datosEnvolvente;
  const struct {
    const char* caso;
    std::function<void(std::vector<Valor>&)> cambio;
    std::vector<const char*> mensaje;
  } casos[] = {
      {"puente térmico de un cerramiento que no existe",
       [](std::vector<Valor>& r) { r[3][2][0].elementosLista()[7] = Valor("Muro fantasma"); },
       {"Puente térmico «Forjado intermedio norte», cerramiento: no hay ningún cerramiento «Muro fantasma» en el proyecto"}},
      // (under the name its openings name)
      {"cerramiento corto",
       [](std::vector<Valor>& r) { r[3][0].elementosLista()[4] = Valor::lista({Valor("Fachada Este"), Valor("Fachada")}); },
       {"Cerramientos del host", "Cerramiento 4", "Fachada Este"}},
      {"instalaciones que no son doce listas",
       [](std::vector<Valor>& r) { r[4] = Valor::lista({Valor::lista()}); },
       {"Instalaciones del host"}},
      {"zona que cuelga de sí misma",
       [](std::vector<Valor>& r) {
         tesk::ponerAtributo(r[3][3][1], "raiz", tesk::atributo(r[3][3][1], "nombre"));
       },
       {"Zonas del host", "Zona 1", "círculo"}},
      // Numbers outside the range their field declares, refused before the rating.
      {"ninguna planta", [](std::vector<Valor>& r) { r[2].elementosLista()[8] = Valor(0.0); },
       {"Datos generales del host, posición 8, Número de plantas: debe ser mayor que 0"}},
      {"puente térmico de longitud negativa",
       [](std::vector<Valor>& r) { r[3][2][0].elementosLista()[4] = Valor(-5.0); },
       {"Puente térmico «Forjado intermedio norte» del host, Longitud: debe ser mayor o igual que 0"}},
  };
  for (const auto& c : casos) {
    const auto ruta = muestraCambiada("rota.tesk", c.cambio);
    try {
      p->importarDeArchivoTesk(ruta);
      ADD_FAILURE() << c.caso << ": se ha importado";
    } catch (const comun::ErrorComplemento& e) {
      for (const char* parte : c.mensaje) EXPECT_TRUE(contiene(e.what(), parte)) << c.caso << ": " << e.what();
    }
    EXPECT_EQ(recuento(*p), n) << c.caso;
    EXPECT_EQ(registrados(), objetos) << c.caso;
    EXPECT_TRUE(p->tesk->datosEnvolvente.mismoObjeto(envolvente)) << c.caso;
    EXPECT_EQ(p->rutaArchivo(), Valor(tesk::pruebas::rutaMuestra().string())) << c.caso;
  }
  // No path, and a file written from a blank bridge (its empty version cannot be rated): the same.
  const auto blanco = carpeta / "blanco.tesk";
  tesk::escribirArchivoTesk(blanco, tesk::registrosEnBlanco());
  for (const auto& ruta : {std::filesystem::path(), blanco}) {
    EXPECT_ANY_THROW(p->importarDeArchivoTesk(ruta)) << ruta;
    EXPECT_EQ(recuento(*p), n) << ruta;
    EXPECT_EQ(registrados(), objetos) << ruta;
    EXPECT_EQ(p->rutaArchivo(), Valor(tesk::pruebas::rutaMuestra().string())) << ruta;
  }
}

// An opening or an opaque element without dimensions takes its area from its area text: one that is
// not a finite number is refused as a negative one is, naming the element and the field, and the
// import leaves nothing.
TEST_F(ImportacionProyecto, UnaSuperficieQueNoEsUnNumeroFinitoSeRechazaComoUnaNegativa) {
  p->importarDeArchivoTesk(tesk::pruebas::rutaMuestra());
  const auto n = recuento(*p);
  const auto objetos = registrados();
  const struct {
    const char* elemento;
    std::function<void(std::vector<Valor>&, const Valor&)> sinDimensiones;
  } elementos[] = {
      {"Ventanas salón",
       [](std::vector<Valor>& r, const Valor& area) {
         const Valor& h = r[3][1][0];
         for (const char* d : {"longitud", "altura"}) tesk::ponerAtributo(h, d, Valor(""));
         tesk::ponerAtributo(h, "superficie", area);
       }},
      {"Fachada Norte PB",
       [](std::vector<Valor>& r, const Valor& area) {
         comun::Lista& a = r[3][0][0].elementosLista();
         a[10] = a[11] = Valor("");
         a[2] = area;
       }},
  };
  for (const auto& e : elementos)
    for (const char* area : {"inf", "nan", "1e400", "-5.0"}) {
      SCOPED_TRACE(std::string(e.elemento) + ", " + area);
      const auto ruta = muestraCambiada("area.tesk", [&](std::vector<Valor>& r) { e.sinDimensiones(r, Valor(area)); });
      try {
        p->importarDeArchivoTesk(ruta);
        ADD_FAILURE() << "se ha importado";
      } catch (const comun::ErrorComplemento& error) {
        const std::string mensaje = error.what();
        EXPECT_TRUE(contiene(mensaje, e.elemento) && contiene(mensaje, "uperficie")) << mensaje;
        EXPECT_TRUE(contiene(mensaje, std::string(area) == "-5.0" ? "debe ser mayor o igual que 0" : "no es un número finito"))
            << mensaje;
      }
      EXPECT_EQ(recuento(*p), n);
      EXPECT_EQ(registrados(), objetos);
    }
}

// An opening's glass U is held to the bounds of its kind on the host file's road, the add-on's import and
// the rating's check of the host's numbers alike: an opening with glass from 0,1, an opaque door (all
// frame) from 0, the U the host writes for a door with no glass; both up to 10. Each bound is taken and
// one step past it refused, with the bound's reason.
TEST_F(ImportacionProyecto, LaUDelVidrioTieneLosLimitesDeSuTipoDeHueco) {
  const std::string vidrio = "Transmitancia térmica del vidrio [W/m²K]: ";
  const std::string acristalado = "debe ser mayor o igual que 0,1 (en un hueco acristalado; ", mayor = "debe ser menor o igual que 10";
  const struct {
    double marco, u;
    std::string motivo;  // the start of the reason; empty: taken
  } casos[] = {
      {25.0, 0.1, ""},
      {25.0, std::nextafter(0.1, 0.0), acristalado},
      {25.0, 0.0, acristalado},
      {25.0, 10.0, ""},
      {25.0, std::nextafter(10.0, 11.0), mayor},
      {100.0, 0.0, ""},
      {100.0, 0.05, ""},
      {100.0, -0.01, "debe ser mayor o igual que 0"},
      {100.0, 10.0, ""},
      {100.0, std::nextafter(10.0, 11.0), mayor},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.marco) + " % de marco, U " + comun::formato::textoFlotante(c.u));
    const auto ruta = muestraCambiada("vidrio.tesk", [&](std::vector<Valor>& r) {
      const Valor& h = r[3][1][0];
      for (const char* u : {"Uvidrio", "UvidrioConocido"}) tesk::ponerAtributo(h, u, Valor(c.u));
      tesk::ponerAtributo(h, "porcMarco", Valor(c.marco));
    });
    std::string mensaje;
    try {
      p->importarDeArchivoTesk(ruta);
    } catch (const comun::ErrorComplemento& e) {
      mensaje = e.what();
    }
    if (c.motivo.empty()) {
      EXPECT_EQ(mensaje, "");
      continue;
    }
    EXPECT_TRUE(mensaje.starts_with("Hueco «Ventanas salón»")) << mensaje;
    EXPECT_TRUE(contiene(mensaje, vidrio + c.motivo)) << mensaje;
  }
}

// A bridge filled from a host calculation object alone: a blank economic analysis, no sets, no version.
TEST_F(ImportacionProyecto, DesdeUnObjetoDeCalculo) {
  const auto fuente = Proyecto::crear();
  fuente->importarDeArchivoTesk(tesk::pruebas::rutaMuestra());
  EXPECT_THROW(p->importarDeDatosEdificioTesk(fuente->tesk->datosEdificio), comun::ErrorComplemento);  // no version
  EXPECT_EQ(recuento(*p).at("cerramientos"), 0u);
  p->importarDeDatosEdificioTesk(fuente->tesk->datosEdificio, {.versionTesk = Valor("TESKv2.3 Residencial")});
  EXPECT_EQ(recuento(*p).at("cerramientos"), 8u);
  EXPECT_EQ(p->tesk->listadoConjuntosMMUsuario, Valor::lista());
  EXPECT_EQ(p->tesk->datosAnalisis.tamano(), 3u);
}

// From the host's open project, at the three depths.
TEST_F(ImportacionProyecto, DesdeElHostAbierto) {
  tesk::application().reiniciar();
  tesk::application().main->abrirArchivo(tesk::pruebas::rutaMuestra());
  p->importarDeAplicacionTesk();
  const auto n = recuento(*p);
  EXPECT_EQ(n.at("conjuntos"), 1u);
  EXPECT_EQ(p->tesk->inversoUnico<Proyecto>("proyecto"), p);
  EXPECT_EQ(p->importarDeAplicacionTeskCasoBase(), std::nullopt);  // rated: nothing to report
  EXPECT_EQ(recuento(*p), n);
  const auto q = Proyecto::crear();
  q->inversoUnico<DatosAdministrativos>("datosAdministrativos")->nombre = Valor("Mi edificio");
  q->importarDeAplicacionTeskCasoBaseSoloDatosNecesariosParaElCalculo();
  EXPECT_EQ(q->inversoUnico<DatosAdministrativos>("datosAdministrativos")->nombre, Valor("Mi edificio"));
  EXPECT_EQ(recuento(*q).at("cerramientos"), n.at("cerramientos"));
  EXPECT_TRUE(q->casoValido());
  tesk::application().reiniciar();
}

// A new base case from a whole-building set's original building: the source's administrative data,
// compositions and prices come as copies.
TEST_F(ImportacionProyecto, CasoBaseDeUnConjuntoDeEdificioCompleto) {
  const auto fuente = Proyecto::crear();
  fuente->importarDeArchivoTesk(tesk::pruebas::rutaMuestra());
  const Valor conjunto = tesk::mejoraEdificioCompleto({.nombre = Valor("Rehabilitación"), .mejoras = Valor("m.tesk")});
  tesk::ponerAtributo(conjunto, "datosEdificioOriginal",
                      tesk::MedidasDeMejora::objetoDatosEdificio(*fuente->tesk->datosEdificio));
  p->numeroVersion = Valor(2.3);
  p->importarDeConjuntoMedidaEdificioCompleto(conjunto, *fuente);
  EXPECT_EQ(p->tesk->version, Valor("TESKv2.3 Residencial"));
  EXPECT_EQ(p->programa, Valor("Residencial"));
  EXPECT_EQ(recuento(*p).at("cerramientos"), recuento(*fuente).at("cerramientos"));
  EXPECT_EQ(recuento(*p).at("conjuntos"), 0u);
  EXPECT_EQ(p->tesk->listadoConjuntosMMUsuario, Valor::lista());
  EXPECT_EQ(p->tesk->datosAnalisis[0], Valor::lista());
  EXPECT_EQ(p->tesk->datosAnalisis[1], fuente->tesk->datosAnalisis[1]);
  EXPECT_EQ(p->inversoUnico<DatosAdministrativos>("datosAdministrativos")->nombre,
            fuente->inversoUnico<DatosAdministrativos>("datosAdministrativos")->nombre);
  // Nothing shared: a change to the new bridge leaves the source's as it was.
  p->tesk->datosAdmin.elementosLista()[0] = Valor("Otro");
  p->tesk->datosAnalisis[1].elementosLista()[0] = Valor("9.9");
  p->tesk->listadoComposicionesCerramientos.elementosLista().clear();
  EXPECT_NE(fuente->tesk->datosAdmin[0], Valor("Otro"));
  EXPECT_NE(fuente->tesk->datosAnalisis[1][0], Valor("9.9"));
  EXPECT_EQ(fuente->tesk->listadoComposicionesCerramientos.tamano(), 1u);
}

TEST_F(ImportacionProyecto, LaExportacionConservaLoQueNingunPasoEscribe) {
  p->importarDeArchivoTesk(tesk::pruebas::rutaMuestra());
  const Valor biblioteca = Valor::lista({Valor("vidrio doble")});
  const Valor general = Valor::lista({Valor(30.0), Valor(2.0)});
  p->tesk->libreriaVidriosMarcos = biblioteca;
  p->tesk->esEdificioExistente = Valor(false);
  p->tesk->datosAnalisis.elementosLista()[0] = general;
  p->exportarAAplicacionTesk();
  EXPECT_EQ(p->tesk->libreriaVidriosMarcos, biblioteca);
  EXPECT_EQ(p->tesk->esEdificioExistente, Valor(false));
  EXPECT_EQ(p->tesk->datosAnalisis[0], general);
  EXPECT_EQ(p->rutaArchivo(), Valor(tesk::pruebas::rutaMuestra().string()));

  // A project failing its own check is reported, and everything is written all the same.
  p->HE1 = Valor("E1");
  p->exportarAAplicacionTesk();
  ASSERT_EQ(p->getErroresExportacion().size(), 1u);
  EXPECT_EQ(p->getErroresExportacion()[0].objeto, p);
  EXPECT_FALSE(p->getErroresExportacion()[0].fueraDelArchivo);
  EXPECT_EQ(p->tesk->datosEnvolvente[0].tamano(), 8u);
  EXPECT_EQ(p->tesk->datosAdmin.tamano(), 26u);
}

TEST_F(ImportacionProyecto, ElGuardadoDiceLoQueDejaFuera) {
  p->importarDeArchivoTesk(tesk::pruebas::rutaMuestra());
  const auto este = p->inversos<Cerramiento>("cerramientos").at(4);
  este->nombre = Valor("");
  const auto ruta = carpeta / "sinFachada.tesk";
  const auto fuera = p->saveArchivoTesk(ruta);
  ASSERT_EQ(fuera.size(), 1u);
  EXPECT_EQ(fuera[0].objeto, este);
  EXPECT_TRUE(fuera[0].fueraDelArchivo);
  EXPECT_EQ(tesk::leerArchivoTesk(ruta)[3][0].tamano(), 7u);
  EXPECT_THROW(p->saveArchivoTesk(""), comun::ErrorComplemento);
}

// The twelve lists: a measure's installation is the measure's to write, not an error of the project;
// a faulty one is reported once however many exports run.
TEST_F(ImportacionProyecto, ListasDeInstalacionesDelProyecto) {
  p->importarDeArchivoTesk(tesk::pruebas::rutaMuestra());
  const auto instalaciones = p->inversos("instalaciones");
  const auto medida = MedidaMejoraInstalaciones::crear();
  instalaciones.at(0)->asignar("medida", Valor(std::static_pointer_cast<modelosBase::Model>(medida)));
  instalaciones.at(1)->asignar("nombre", Valor(""));
  p->erroresExportacion = Valor::lista();
  const Valor listas = p->getArrayAplicacionTeskInstalaciones();
  p->getArrayAplicacionTeskInstalaciones();
  std::size_t escritas = 0;
  for (const Valor& l : listas.elementos()) escritas += l.tamano();
  EXPECT_EQ(escritas, 1u);
  ASSERT_EQ(p->getErroresExportacion().size(), 1u);
  EXPECT_EQ(p->getErroresExportacion()[0].objeto, instalaciones.at(1));
}

// An export that fails part-way (a name the host's code page cannot hold) leaves the file, the bridge
// and the error list as they were.
TEST_F(ImportacionProyecto, UnGuardadoQueFallaDejaElArchivoAnterior) {
  p->importarDeArchivoTesk(tesk::pruebas::rutaMuestra());
  const auto ruta = carpeta / "casa.tesk";
  p->saveArchivoTesk(ruta);
  const std::string antes = tesk::pruebas::leerBytes(ruta);
  const Valor envolvente = p->tesk->datosEnvolvente;
  p->erroresExportacion = Valor::lista({Valor("marca")});
  p->inversos("sistemasConstructivos").front()->asignar("nombre", Valor("Fábrica Ж"));
  EXPECT_THROW(p->saveArchivoTesk(ruta), comun::ErrorComplemento);
  EXPECT_EQ(tesk::pruebas::leerBytes(ruta), antes);
  EXPECT_TRUE(p->tesk->datosEnvolvente.mismoObjeto(envolvente));
  EXPECT_EQ(p->erroresExportacion, Valor::lista({Valor("marca")}));
  EXPECT_EQ(p->rutaArchivo(), Valor(ruta.string()));
}

TEST_F(ImportacionProyecto, DuplicarDaUnProyectoIndependiente) {
  p->importarDeArchivoTesk(tesk::pruebas::rutaMuestra());
  const auto n = recuento(*p);
  const auto copia = p->duplicar();
  const auto m = recuento(*copia);
  EXPECT_EQ(m.at("cerramientos"), n.at("cerramientos"));
  EXPECT_EQ(m.at("huecos"), n.at("huecos"));
  EXPECT_EQ(m.at("instalaciones"), n.at("instalaciones"));
  EXPECT_EQ(m.at("conjuntos"), 0u);
  EXPECT_EQ(recuento(*p), n);
  copia->tesk->datosEnvolvente[0].elementosLista().clear();
  EXPECT_EQ(p->tesk->datosEnvolvente[0].tamano(), 8u);
  copia->exportarYCalculoCalificacion();
  p->exportarYCalculoCalificacion();
  EXPECT_TRUE(copia->casoValido());
  EXPECT_NEAR(copia->resultados()->numero("enPrimNoRen"), p->resultados()->numero("enPrimNoRen"), 1e-9);
}

// Zones read from the host in any order, at any depth; a cycle or a missing root is an error.
TEST_F(ImportacionProyecto, ZonasDelHost) {
  const auto zona = [](const char* nombre, const char* raiz, double superficie = 10.0) {
    return tesk::claseZona({.nombre = Valor(nombre), .superficie = Valor(superficie), .raiz = Valor(raiz)});
  };
  const auto leer = [&](std::vector<Valor> zonas) {
    const auto q = Proyecto::crear();
    q->tesk->datosEnvolvente.elementosLista()[3] = Valor::lista(std::move(zonas));
    q->importarDeTeskZonas();
    std::vector<std::string> r;
    for (const auto& z : q->inversos<Zona>("zonas")) {
      const auto s = std::dynamic_pointer_cast<Subzona>(z);
      r.push_back(z->nombre.str() + (s ? "<" + s->zonaRaiz->nombre.str() : ""));
    }
    std::sort(r.begin(), r.end());
    return r;
  };
  const std::vector<std::string> ab{"A", "B<A"};
  EXPECT_EQ(leer({zona("B", "A"), zona("A", "Edificio Objeto")}), ab);
  EXPECT_EQ(leer({zona("A", "Edificio Objeto"), zona("B", "A")}), ab);
  EXPECT_EQ(leer({zona("C", "B"), zona("B", "A"), zona("A", "Edificio Objeto")}),
            (std::vector<std::string>{"A", "B<A", "C<B"}));
  EXPECT_EQ(leer({zona("A", "Edificio Objeto"), zona("A", "Otra")}), std::vector<std::string>{"A"});
  for (const auto& rota : {std::vector<Valor>{zona("A", "B"), zona("B", "A")}, std::vector<Valor>{zona("A", "A")},
                           std::vector<Valor>{zona("A", "Nadie")}})
    EXPECT_THROW(leer(rota), comun::ErrorComplemento);
}

TEST_F(ImportacionProyecto, ZonasAlHost) {
  const auto z = [&](const char* nombre, double superficie, const std::shared_ptr<Zona>& raiz = nullptr) {
    std::shared_ptr<Zona> r = raiz ? std::shared_ptr<Zona>(modelosBase::nuevo<Subzona>()) : modelosBase::nuevo<Zona>();
    r->nombre = Valor(nombre);
    r->superficie = Valor(superficie);
    r->proyecto = p;
    if (raiz) std::static_pointer_cast<Subzona>(r)->zonaRaiz = raiz;
    return r;
  };
  const auto a = z("A", 100.0);
  z("A1", 40.0, a);
  const auto b = z("B", 10.0);
  const auto b1 = z("B1", 30.0, b);  // more than its root: B is left out, and B1 with it
  const auto b2 = z("B2", 5.0, b1);
  p->erroresExportacion = Valor::lista();
  p->exportarAAplicacionTeskZonas();
  std::vector<std::string> escritas;
  for (const Valor& h : p->tesk->datosEnvolvente[3].elementos())
    escritas.push_back(tesk::atributo(h, "nombre").str() + "<" + tesk::atributo(h, "raiz").str() + " " +
                       tesk::atributo(h, "superficie").str());
  EXPECT_EQ(escritas, (std::vector<std::string>{"A<Edificio Objeto 100.0", "A1<A 40.0"}));
  std::vector<std::shared_ptr<modelosBase::Model>> fuera;
  for (const auto& e : p->getErroresExportacion()) fuera.push_back(e.objeto);
  EXPECT_EQ(fuera, (std::vector<std::shared_ptr<modelosBase::Model>>{b, b1, b2}));
}

TEST(ConjuntosDelPuente, BorrarYEliminarInstancias) {
  cargar();
  const auto t = Tesk::crear();
  const auto conjunto = [](const char* nombre) {
    return tesk::mejoraEdificioCompleto({.nombre = Valor(nombre), .mejoras = Valor("m.tesk")});
  };
  const Valor a = conjunto("A"), b1 = conjunto("B"), b2 = conjunto("B");
  t->listadoConjuntosMMUsuario = Valor::lista({a, b1, b2});
  t->eliminarInstanciasConjuntos();
  for (const Valor& c : t->listadoConjuntosMMUsuario.elementos())
    EXPECT_TRUE(tesk::atributo(c, "conjuntomedidamejora").esNada());
  t->borrarConjunto(Valor("B"));
  ASSERT_EQ(t->listadoConjuntosMMUsuario.tamano(), 2u);
  EXPECT_TRUE(t->listadoConjuntosMMUsuario[1].mismoObjeto(b2));
  EXPECT_THROW(t->borrarConjunto(Valor("C")), comun::ErrorComplemento);
  EXPECT_EQ(t->listadoConjuntosMMUsuario.tamano(), 2u);
  pruebas::vaciarRegistrosModelo();
}

}  // namespace
}  // namespace interfazTesk
