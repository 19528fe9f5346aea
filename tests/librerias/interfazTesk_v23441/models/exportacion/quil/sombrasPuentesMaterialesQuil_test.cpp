// Shadow patterns with their references and polygons, thermal bridges, layer materials and frames.

#include <gtest/gtest.h>

#include "entornoQuil.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::objeto;
using ElementosQuil = pruebas::EntornoQuil;

// Replaces every occurrence of each marker with the decimal id, so "ShadowPattern@P@" with id 7
// becomes "ShadowPattern7". The search restarts from the beginning after each replacement and ends
// because digits cannot form a marker again; a marker must therefore not be empty.
std::string sustituir(std::string texto, const std::map<std::string, std::int64_t>& ids) {
  for (const auto& [marca, id] : ids)
    for (auto i = texto.find(marca); i != std::string::npos; i = texto.find(marca)) texto.replace(i, marca.size(), std::to_string(id));
  return texto;
}

// Wraps the expected fragment with enTesk, parses it and compares it as a tree with what the
// object writes. An empty difference means they match; otherwise its text shows up in the failure.
void comparar(const modelosBase::Model& o, const std::string& esperado) {
  const xml::Documento escrito = pruebas::escritoPor(o);
  EXPECT_EQ(pruebas::diferencia(xml::Documento::leer(pruebas::enTesk(esperado)).raiz(), escrito.raiz()), "");
}

TEST_F(ElementosQuil, PatronDeSombraConSusReferenciasYPoligonos) {
  const auto p = nuevoProyecto();
  const auto patron = objeto("PatronSombra", {{"proyecto", comoValor(p)}, {"nombre", Valor("Árbol del patio")}});
  // The wall and the window point at the pattern, not the other way round, so the export has to
  // find them through the inverse relation. Both are kept in variables because their ids go into
  // the expected text.
  const auto muro = objeto("FachadaExteriorDefecto", {{"patronSombra", Valor(patron)}});
  const auto ventana = objeto("HuecoEstimado", {{"patronSombra", Valor(patron)}});
  // Only the first azimuth varies. The other corners mix number forms on purpose: integer 10 is
  // expected as "10", real 0.0 as "0.0", 1e-05 in exponent form and an empty value as "None".
  const auto poligono = [&](double acimut1) {
    objeto("PoligonoSombra", {{"patronSombra", Valor(patron)}, {"acimut1", Valor(acimut1)}, {"elevacion1", Valor(45.0)},
                              {"acimut2", Valor(10)}, {"elevacion2", Valor(0.0)}, {"acimut3", Valor(1e-05)},
                              {"elevacion3", Valor(90.0)}, {"acimut4", Valor(180.0)}, {"elevacion4", Valor()}});
  };
  poligono(-37.5);
  poligono(20.0);
  // Shared by both polygons, as everything after the first azimuth is equal in them.
  const std::string esquinas = R"(<Elevacion1>45.0</Elevacion1><Acimut2>10</Acimut2><Elevacion2>0.0</Elevacion2>
      <Acimut3>1e-05</Acimut3><Elevacion3>90.0</Elevacion3><Acimut4>180.0</Acimut4><Elevacion4>None</Elevacion4>)";
  // References come before the polygons, and the polygons follow their order of creation: -37.5,
  // then 20.0.
  comparar(*patron, sustituir(R"(<ShadowPattern id="ShadowPattern@P@"><Name>Árbol del patio</Name>
      <AdjacentSurfaceId surfaceIdRef="Surface_@M@"/><AdjacentWindowId windowIdRef="Window_@V@"/>
      <ShadowPolygon><Acimut1>-37.5</Acimut1>)" + esquinas + R"(</ShadowPolygon>
      <ShadowPolygon><Acimut1>20.0</Acimut1>)" + esquinas + "</ShadowPolygon></ShadowPattern>",
                              {{"@P@", patron->id()}, {"@M@", muro->id()}, {"@V@", ventana->id()}}));

  // Used by nothing, and with no polygon: its name alone.
  const auto solo = objeto("PatronSombra", {{"proyecto", comoValor(p)}, {"nombre", Valor("Solo")}});
  // With no users and no polygons the elements are absent altogether, not written empty.
  comparar(*solo, sustituir(R"(<ShadowPattern id="ShadowPattern@P@"><Name>Solo</Name></ShadowPattern>)", {{"@P@", solo->id()}}));
}

TEST_F(ElementosQuil, PuentesTermicosSobreSuCerramiento) {
  const auto muro = objeto("FachadaExteriorEstimada");
  // Psi and length arrive as Valor so that each case chooses between integer and real, which
  // changes the expected text: 10.0 gives "10.0" while 0 gives "0".
  const auto puente = [&](const char* tipo, const Valor& psi, const Valor& longitud) {
    return objeto("PuenteTermico", {{"cerramiento", Valor(muro)}, {"nombre", Valor("Frente de forjado ñ")},
                                    {"tipo", Valor(tipo)}, {"transmitanciaTermicaLineal", psi}, {"longitud", longitud}});
  };
  const auto a = puente("Encuentro de fachada con suelo en contacto con el aire", Valor(1.05), Valor(10.0));
  // A zero length is still written, unlike the zero diffusion factor of a material further down.
  const auto b = puente("Jamba", Valor(0.1), Valor(0));
  const char* esperado = R"(<ThermalBridge id="ThermalBridge_@B@" type="@T@"><Name>Frente de forjado ñ</Name>
      <AdjacentSurfaceId surfaceIdRef="Surface_@M@"/><Psi unit="WPerMeterK">@PSI@</Psi>
      <Length unit="Meters">@L@</Length></ThermalBridge>)";
  // Ids go in first through sustituir, then the three text markers. Each of these is replaced
  // once, so the template must contain it exactly once: a missing marker makes replace throw, and
  // a second occurrence would stay in the text.
  const auto con = [&](const auto& o, const char* tipo, const char* psi, const char* longitud) {
    std::string t = sustituir(esperado, {{"@B@", o->id()}, {"@M@", muro->id()}});
    for (const auto& [marca, valor] : {std::pair{"@T@", tipo}, std::pair{"@PSI@", psi}, std::pair{"@L@", longitud}})
      t.replace(t.find(marca), std::string(marca).size(), valor);
    return t;
  };
  comparar(*a, con(a, "Encuentro de fachada con suelo en contacto con el aire", "1.05", "10.0"));
  comparar(*b, con(b, "Jamba", "0.1", "0"));
  // A bridge on no element cannot name its surface.
  EXPECT_THROW(pruebas::escritoPor(*objeto("PuenteTermico", {{"nombre", Valor("suelto")}})), comun::ErrorComplemento);
}

TEST_F(ElementosQuil, MaterialesYMarcos) {
  const auto grupo = objeto("GrupoMaterial", {{"nombre", Valor("Cámaras de aire")}});
  // One material to export: the diffusion factor and image path given, whether it has a group, and
  // the three texts expected for them.
  struct Caso {
    Valor factor, imagen;
    bool conGrupo;
    const char* difusion;
    const char* nombreImagen;
    const char* nombreGrupo;
  };
  // Factor 50 keeps its integer form and 50.0 its decimal, while 0.0 and an empty value both leave
  // the element empty. Of the image only the name after the last backslash, slash or drive colon
  // remains: "C:ladrillo.bmp" gives "ladrillo.bmp", and "imagenes/" gives nothing.
  for (const Caso& c : {Caso{Valor(50), Valor("imagenes\\ladrillo.bmp"), true, "50", "ladrillo.bmp", "Cámaras de aire"},
                        Caso{Valor(50.0), Valor("imagenes/ladrillo.bmp"), true, "50.0", "ladrillo.bmp", "Cámaras de aire"},
                        Caso{Valor(0.0), Valor("ladrillo.bmp"), true, "", "ladrillo.bmp", "Cámaras de aire"},
                        Caso{Valor(), Valor("C:ladrillo.bmp"), false, "", "ladrillo.bmp", ""},
                        Caso{Valor(1.0), Valor(), true, "1.0", "", "Cámaras de aire"},
                        Caso{Valor(1.0), Valor("imagenes/"), true, "1.0", "", "Cámaras de aire"}}) {
    const auto m = objeto("Material", {{"factorDifusionVaporAgua", c.factor}, {"imagen", c.imagen}});
    // The group is assigned only when asked for, so the fourth case covers a material whose
    // relation was never set; its Group element is still written, but empty.
    if (c.conGrupo) m->asignar("grupo", Valor(grupo));
    // The first literal is made a std::string because two plain character pointers cannot be
    // joined with +. The last three elements are expected empty in every case.
    comparar(*m, sustituir(std::string(R"(<Material id="Material@M@"><DifussionResistanceFactor>)") + c.difusion +
                               "</DifussionResistanceFactor><Group>" + c.nombreGrupo + "</Group><Image>" + c.nombreImagen +
                               "</Image><ElasticMaterial/><DynamicStiffness/><AirflowResistance/></Material>",
                           {{"@M@", m->id()}}));
  }

  // The frame's fields have upper-case names in the model, and its real 3.0 must keep the decimal
  // in the U-value.
  const auto marco = objeto("Marco", {{"UMARCO", Valor(3.0)}, {"ABSORTIVIDAD", Valor(0.7)}});
  comparar(*marco, sustituir(R"(<Frame id="Frame_@F@"><U-value unit="WPerSquareMeterK">3.0</U-value>
      <Absortance>0.7</Absortance></Frame>)", {{"@F@", marco->id()}}));
}

}  // namespace
}  // namespace interfazTesk
