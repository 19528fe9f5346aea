// A measure set's improved building as a project of its own, the generators it changes, copies of a
// set and its improved windows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "entornoConjunto.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Model;
using pruebas::ConjuntosConElHost;
using tesk::pruebas::huella;

std::shared_ptr<Cerramiento> llamado(const Proyecto& p, const std::string& nombre) {
  for (const auto& c : p.inversos<Cerramiento>("cerramientos"))
    if (c->nombre.str() == nombre) return c;
  return nullptr;
}

// Definition mode (item 8) of the bridge's opaque array of that name.
Valor modo(const Proyecto& p, const char* nombre) {
  for (const Valor& a : p.tesk->listadoCerramientos().elementos())
    if (a[0] == Valor(nombre)) return a[8];
  return Valor();
}

bool registrado(const std::shared_ptr<Proyecto>& p) {
  return bool(Proyecto::objects().get([&](const Model& m) { return &m == p.get(); }));
}

TEST_F(ConjuntosConElHost, ConversionEnCasoBase) {
  p->inversoUnico<DatosAdministrativos>("datosAdministrativos")->nombre = Valor("Vivienda");
  p->tesk->filename = Valor("C:\\Obras\\Casa.TESK");
  const auto N = conjunto->convierteEnCasoBase();
  ASSERT_EQ(conjunto->proyectoMejorado.get(), N);
  EXPECT_EQ(N->inversoUnico<Model>("conjuntoMejora").get(), conjunto.get());

  // One record of each kind, the building named after the set; the host's list keeps the base name.
  const auto admin = DatosAdministrativos::objects().filter<DatosAdministrativos>({{"proyecto", Valor(N)}});
  ASSERT_EQ(admin.size(), 1u);
  EXPECT_EQ(admin[0]->nombre, Valor("Vivienda -MM: Conjunto 1"));
  EXPECT_EQ(N->valor("nombre"), Valor("Vivienda -MM: Conjunto 1"));
  EXPECT_EQ(N->tesk->datosAdmin, p->tesk->datosAdmin);
  EXPECT_EQ(N->tesk->filename, Valor("c:\\obras\\casa-Conjunto 1.tesk"));
  EXPECT_EQ(N->tesk->listadoConjuntosMMUsuario, Valor::lista());
  for (const char* campo : {"HE1", "HE4", "NBE", "localidad", "provincia", "superficie", "consumoDiarioACS"})
    EXPECT_EQ(N->valor(campo), p->valor(campo)) << campo;

  // The set's results are the new project's own.
  for (const char* campo : {"enPrimNoRen", "emisiones", "ddaBrutaCal"})
    EXPECT_EQ(N->resultados()->atributo(campo), conjunto->resultados()->atributo(campo)) << campo;

  // Walls, roof: known, with the improved U; the ground floor (no floor measure) as it was.
  const auto norte = llamado(*N, "Fachada Norte PB");
  ASSERT_NE(norte, nullptr);
  EXPECT_NEAR(norte->U().numero(), 0.35, 1e-9);
  EXPECT_NEAR(llamado(*N, "Cubierta")->U().numero(), 1.0 / (1.0 / 1.05 + 0.08 / 0.035), 1e-6);
  EXPECT_EQ(modo(*N, "Fachada Norte PB"), Valor("Conocidas"));
  EXPECT_EQ(modo(*N, "Solera"), Valor("Por defecto"));

  // Every improved opening is a known one with the host's improved values.
  const auto huecos = N->inversos<Hueco>("huecos");
  ASSERT_EQ(huecos.size(), p->tesk->listadoHuecos().tamano());
  for (const auto& h : huecos) EXPECT_EQ(h->nombreClase(), "HuecoConocido") << h->nombre.str();
  for (const auto& h : huecos)
    if (h->nombre == Valor("Ventanas salón")) {
      EXPECT_DOUBLE_EQ(h->Uvidrio(), 1.1);
      EXPECT_DOUBLE_EQ(h->Gvidrio(), 0.5);
    }

  // Converting again replaces the improved project, which goes with everything it held.
  const auto cerramiento = norte;
  const auto N2 = conjunto->convierteEnCasoBase();
  EXPECT_NE(N2, N);
  EXPECT_EQ(conjunto->proyectoMejorado.get(), N2);
  EXPECT_FALSE(registrado(N));
  EXPECT_FALSE(Cerramiento::objects().get([&](const Model& m) { return &m == cerramiento.get(); }));
  EXPECT_TRUE(registrado(N2));
}

TEST_F(ConjuntosConElHost, NombreDelArchivoDelProyectoMejorado) {
  std::string enes;
  for (int i = 0; i < 300; ++i) enes += "ñ";
  const struct {
    std::string base, conjunto, esperado;
  } casos[] = {
      {"C:\\Obras\\Casa.TESK", "MM1", "c:\\obras\\casa-MM1.tesk"},
      // Only the final extension; a name that is not one of a file loses what a file name cannot hold.
      {"c:\\a.tesk\\b.tesk", "MM1", "c:\\a.tesk\\b-MM1.tesk"},
      {"/obras/casa.tesk", "Fase 1/2: a*b?", "/obras/casa-Fase 1_2_ a_b_.tesk"},
      {"/obras/casa.tesk", "A\x7f" "B\tC", "/obras/casa-A_B_C.tesk"},
      // The file's name within 255 bytes, the set's name cut between characters: 245 bytes are left
      // after "casa-" and ".tesk", 122 "ñ".
      {"c:\\obras\\casa.tesk", enes, "c:\\obras\\casa-" + enes.substr(0, 244) + ".tesk"},
      {"", "MM1", ""},
      {"/Obras/Casa.ctx", "MM1", "/obras/casa.ctx"},
  };
  for (const auto& c : casos) {
    p->tesk->filename = Valor(c.base);
    conjunto->nombre = Valor(c.conjunto);
    EXPECT_EQ(conjunto->convierteEnCasoBase()->tesk->filename, Valor(c.esperado)) << c.base;
  }
}

TEST_F(ConjuntosConElHost, SuelosAislados) {
  // A floor on air joins the base building.
  Valor& opacos = p->tesk->datosEnvolvente.elementosLista()[0];
  Valor suelo;
  for (const Valor& a : opacos.elementos())
    if (a[0] == Valor("Cubierta")) suelo = a.copiaProfunda();
  ASSERT_TRUE(suelo.esLista());
  auto& s = suelo.elementosLista();
  s[0] = Valor("Forjado sanitario");
  s[1] = Valor("Suelo");
  s[3] = Valor(0.8);
  s[9] = Valor::lista({Valor(true), Valor(false), Valor("0.8"), Valor("280.0")});
  s.back() = Valor("aire");
  opacos.elementosLista().push_back(suelo);
  p->calculoCalificacion();

  // Floors insulated by thickness: the entry carries no U, the floor takes its improved one.
  const auto suelos = medida(MedidaMejoraAislamiento::crear(), "Suelos", 20.0, 900.0, 0.0);
  suelos->aislaSuelo = Valor(true);
  suelos->nuevaU = Valor();
  suelos->nuevoEspesor = Valor(6.0);
  suelos->conductividadAislamiento = Valor(0.04);
  const auto N = conjunto->convierteEnCasoBase();
  const auto forjado = llamado(*N, "Forjado sanitario");
  ASSERT_NE(forjado, nullptr);
  double mejorada = 0;
  for (const Valor& a : conjunto->conjuntoTesk.objetoHost().atributo("cerramientosMejorados").elementos())
    if (a[0] == Valor("Forjado sanitario")) mejorada = a[3].numero();
  EXPECT_LT(mejorada, 0.8);
  EXPECT_NEAR(forjado->U().numero(), mejorada, 1e-9);
  // The ground floor is made known too.
  EXPECT_EQ(modo(*N, "Solera"), Valor("Conocidas"));
}

TEST_F(ConjuntosConElHost, Particiones) {
  // A known vertical partition joins the base building.
  Valor& opacos = p->tesk->datosEnvolvente.elementosLista()[0];
  Valor particion;
  for (const Valor& a : opacos.elementos())
    if (a[0] == Valor("Fachada Norte PB")) particion = a.copiaProfunda();
  particion.elementosLista()[0] = Valor("Tabique");
  particion.elementosLista()[1] = Valor("Partición Interior");
  particion.elementosLista()[9] = Valor::lista({Valor("1.2")});
  particion.elementosLista().back() = Valor("vertical");
  opacos.elementosLista().push_back(particion);
  p->calculoCalificacion();
  const auto N = conjunto->convierteEnCasoBase();
  Valor particionN;
  for (const Valor& a : N->tesk->listadoCerramientos().elementos())
    if (a[0] == Valor("Tabique")) particionN = a;
  // Known by its improved U alone (the roof measure insulates upper partitions, not this one).
  EXPECT_EQ(particionN[8], Valor("Conocidas"));
  EXPECT_EQ(huella(particionN[9]), huella(Valor::lista({Valor(particion[3].str())})));
  ASSERT_NE(llamado(*N, "Tabique"), nullptr);
  EXPECT_NEAR(llamado(*N, "Tabique")->U().numero(), particion[3].numero(), 1e-9);
}

TEST_F(ConjuntosConElHost, UnaConversionQueFallaNoDejaNada) {
  const auto antes = Proyecto::objects().count();
  const auto N = conjunto->convierteEnCasoBase();
  const auto cerramientos = Cerramiento::objects().count();
  const auto huecos = Hueco::objects().count();
  // A thermal bridge on an element the building lacks fails after elements and openings were read.
  Valor& puentes = p->tesk->datosEnvolvente.elementosLista()[2];
  Valor perdido = puentes[0].copiaProfunda();
  perdido.elementosLista()[7] = Valor("No existe");
  puentes.elementosLista().push_back(perdido);
  p->calculoCalificacion();
  EXPECT_THROW(conjunto->convierteEnCasoBase(), comun::ErrorComplemento);
  EXPECT_EQ(conjunto->proyectoMejorado.get(), N);
  EXPECT_EQ(Proyecto::objects().count(), antes + 1);
  EXPECT_EQ(Cerramiento::objects().count(), cerramientos);
  EXPECT_EQ(Hueco::objects().count(), huecos);
  // Without one of its records the base project cannot give its data either.
  p->tesk->datosEnvolvente.elementosLista()[2].elementosLista().pop_back();
  p->calculoCalificacion();
  p->inversoUnico<Model>("datosCertificador")->delete_();
  EXPECT_THROW(conjunto->convierteEnCasoBase(), comun::ErrorComplemento);
  EXPECT_EQ(Proyecto::objects().count(), antes + 1);
}

TEST_F(ConjuntosConElHost, CambiosDeGeneradoresFrenteAlProyectoMejorado) {
  // The installations measure holds copies of the base generators: nothing changes.
  EXPECT_EQ(conjunto->get_cambios_equipos_ACS_Cal(), ConjuntoMedidaMejora::ParClaves{});
  const auto N = conjunto->proyectoMejorado.get();
  ASSERT_NE(N, nullptr);
  EXPECT_EQ(conjunto->get_cambios_equipos_ACS(), ConjuntoMedidaMejora::ParClaves{});
  EXPECT_EQ(conjunto->proyectoMejorado.get(), N);  // the same export: not converted again

  // A generator renamed in the measure: removed under its old name, added under the new one, and the
  // improved project follows the set's new export.
  std::shared_ptr<EquipoGeneracion> g;
  for (const auto& i : conjunto->get_medidaMejora_instalaciones()->instalacionesTermicas())
    if ((g = std::dynamic_pointer_cast<EquipoGeneracion>(i)) && g->servicioACS.verdad()) break;
  ASSERT_TRUE(g && g->servicioACS.verdad());
  const Valor antiguo = g->nombre;
  g->nombre = Valor("Caldera nueva");
  const auto [quitados, anadidos] = conjunto->get_cambios_equipos_ACS();
  EXPECT_NE(conjunto->proyectoMejorado.get(), N);
  ASSERT_EQ(quitados.size(), 1u);
  ASSERT_EQ(anadidos.size(), 1u);
  EXPECT_EQ(quitados[0][0], antiguo);
  EXPECT_EQ(anadidos[0], Valor::tupla({Valor("Caldera nueva"), g->combustible, g->tipo}));
  const auto [q2, a2] = conjunto->get_cambios_equipos_ACS_Cal();
  ASSERT_EQ(a2.size(), 1u);
  EXPECT_EQ(a2[0][0], Valor(g->nombreClase()));
}

TEST_F(ConjuntosConElHost, DuplicarUnConjunto) {
  exportar();
  const auto copia = conjunto->duplicar({.nombreNuevoConjunto = Valor("Copia")});
  EXPECT_EQ(copia->nombre, Valor("Copia"));
  EXPECT_EQ(copia->proyecto.get(), p);
  EXPECT_EQ(conjunto->nombre, Valor("Conjunto 1"));
  EXPECT_EQ(conjunto->conjuntoTesk.objetoHost().atributo("nombre"), Valor("Conjunto 1"));
  ASSERT_TRUE(copia->conjuntoTesk.esObjetoHost());
  EXPECT_FALSE(copia->conjuntoTesk.mismoObjeto(conjunto->conjuntoTesk));
  EXPECT_EQ(copia->conjuntoTesk.objetoHost().atributo("nombre"), Valor("Copia"));
  // Its measures found the source's cost rows; its improved windows are its own.
  for (const auto& m : copia->inversos<MedidaMejora>("medidas"))
    if (m->nombre == Valor("SATE")) {
      EXPECT_EQ(m->inversion, Valor(3000.0));
    }
  EXPECT_EQ(copia->inversos<MedidaMejora>("medidas").size(), conjunto->inversos<MedidaMejora>("medidas").size());
  EXPECT_EQ(copia->inversos<Hueco>("huecos").size(), p->tesk->listadoHuecos().tamano());

  // Into another project, still with the cost rows of the source's project.
  auto otro = Proyecto::crear();
  otro->superficie = p->superficie;
  otro->tesk->datosEdificio = p->tesk->datosEdificio;
  const auto fuera = conjunto->duplicar({.instanciaAscendente = otro, .nombreNuevoConjunto = Valor("Fuera")});
  EXPECT_EQ(fuera->proyecto.get(), otro);
  EXPECT_EQ(fuera->listado_medidasMejora_aislamiento()[0]->inversion, Valor(3000.0));

  // A set that was never sent to the host cannot be read again: nothing is left of the copy.
  const auto nuevo = ConjuntoMedidaMejora::crear({{"nombre", Valor("Nuevo")}, {"proyecto", Valor(p)}});
  const auto conjuntos = ConjuntoMedidaMejora::objects().count();
  EXPECT_THROW(nuevo->duplicar({.nombreNuevoConjunto = Valor("X")}), comun::ErrorComplemento);
  EXPECT_EQ(ConjuntoMedidaMejora::objects().count(), conjuntos);
}

TEST_F(ConjuntosConElHost, HuecosMejoradosDelConjunto) {
  exportar();
  const Valor h = conjunto->conjuntoTesk;
  conjunto->importarDeTesk(h, p->tesk->datosAnalisis[2]);
  const auto huecos = conjunto->inversos<Hueco>("huecos");
  const Valor mejorados = h.objetoHost().atributo("huecosMejorados");
  ASSERT_EQ(huecos.size(), mejorados.tamano());
  for (std::size_t i = 0; i < huecos.size(); ++i) {
    const auto& hueco = huecos[i];
    EXPECT_TRUE(hueco->datosOriginalTesk.mismoObjeto(mejorados[static_cast<long>(i)]));
    EXPECT_FALSE(hueco->proyecto);
    const bool estimado = mejorados[static_cast<long>(i)].objetoHost().atributo("__tipo__") == Valor("HuecoEstimadas");
    EXPECT_EQ(hueco->nombreClase(), estimado ? "HuecoEstimado" : "HuecoConocido");
  }
  // Read again: the former windows go first.
  conjunto->importarDeTesk(h, p->tesk->datosAnalisis[2]);
  EXPECT_EQ(conjunto->inversos<Hueco>("huecos").size(), huecos.size());
  // A window the host cannot give leaves none behind.
  const Valor nuevos = h.objetoHost().atributo("huecosMejorados");
  tesk::ponerAtributo(nuevos[static_cast<long>(nuevos.tamano()) - 1], "__tipo__", Valor::lista());
  EXPECT_THROW(conjunto->importarDeTeskHuecos(), comun::ErrorComplemento);
  EXPECT_EQ(conjunto->inversos<Hueco>("huecos").size(), huecos.size());
}

}  // namespace
}  // namespace interfazTesk
