// Openings and their devices from a hand-written pair: class, values, wall, setback, devices, what is
// passed over and what fails.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/entornoQuil.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/importacion/ErrorImportacion.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modelosBase/comprobacionCampos.h"
#include "pasoImportacion.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using importacion::ErrorImportacion;
using pruebas::ParQuil;
using HuecosImportacion = pruebas::PasoImportacion;

// A "Blind" with the twelve children, the given ones with text.
std::string blind(const std::string& id, const std::string& hojas) {
  // The result always has the twelve children in the same order, whatever the order in hojas; a
  // child that hojas does not give is written as an empty element.
  std::string r = "<Blind id='" + id + "'>";
  // An empty child and an absent one are not the same to the importer: taking OverhangHeight out
  // of an overhang makes the import fail in ErroresQueDetienenLaImportacion. Hence the full list
  // here.
  for (const char* tag : {"OverhangDepth", "OverhangHeight", "BlindTilt", "BlindAzimuth", "BlindTransmittance", "BlindReflectance",
                          "AwningType", "AwningTilt", "AwningFabric", "SkylightWidth", "SkylightLength", "SkylightDepth"}) {
    const std::string abre = std::string("<") + tag + ">";
    // The closing ">" is part of the search, so a name that begins like another cannot match it. A
    // leaf written with attributes would not be found and would come out empty.
    const auto i = hojas.find(abre);
    // Copies from the opening tag to the end of the closing one; the 3 stands for the characters
    // "</" and ">". For <BlindTilt>45</BlindTilt> the closing tag starts at 13, and 13 + 9 + 3
    // gives the 25 characters of the leaf.
    r += i == std::string::npos ? std::string("<") + tag + "/>" : hojas.substr(i, hojas.find(std::string("</") + tag + ">", i) - i + std::string(tag).size() + 3);
  }
  return r + "</Blind>";
}

// One estimated window on the wall Surface_7 with an overhang and horizontal slats, as the writers put it.
struct Par : ParQuil {
  // The window is spread over both documents and held together by ids. The gbXML opening names its
  // window type, which lists the devices and the frame; the Quil document has their values under
  // the same ids, and Window_3 is there both a WindowType and an Opening. Changing one id alone
  // breaks a link, which is how several tests below make their cases.
  Par() {
    // The construction id is the one importa registers for the wall. Width, height and setback
    // come from this part; the area, the multiplier and the frame share come from the Quil
    // opening.
    cambia("@SURFACES@",
           "<Surface id='Surface_7' constructionIdRef='FachadaExteriorDefecto_7'>"
           "<Opening id='Window_3' windowTypeIdRef='EstimatedWindow3' openingType='OperableWindow'><Name>Salón</Name>"
           "<RectangularGeometry><Azimuth>180</Azimuth><Tilt>90</Tilt><Width>1.2</Width><Height>1.5</Height></RectangularGeometry>"
           "<Setback>0.25</Setback></Opening></Surface>@SURFACES@");
    // The beginning of the type's id decides the class: EstimatedWindow, EstimatedDoor or a plain
    // Window lead to different ones in ValoresSegunLaClaseYElDocumento.
    cambia("@CONSTRUCTIONS@",
           "<WindowType id='EstimatedWindow3'><Name>DefaultDefinitionWindow 3</Name>"
           "<Blind id='Overhang_11'/><Blind id='HorizontalBlinds_12'/>"
           "<Frame id='Frame_3' type='Vinyl'><Name>PVC</Name></Frame></WindowType>@CONSTRUCTIONS@");
    cambia("@QUIL@",
           "<WindowType id='Window_3'><GlazeType>Doble</GlazeType><FrameType>PVC</FrameType></WindowType>"
           "<Opening id='Window_3'><Multiplier>2.0</Multiplier><Area unit='SquareMeters'>1.8</Area>"
           "<FrameRate unit='Percent'>60.0</FrameRate><WindowAirPermeabilityDefinition>Valor estimado</WindowAirPermeabilityDefinition>"
           "<WindowAirPermeability>27.0</WindowAirPermeability></Opening>" +
               blind("Overhang_11", "<OverhangDepth>0.6</OverhangDepth><OverhangHeight>0.2</OverhangHeight>") +
               blind("HorizontalBlinds_12",
                     "<BlindTilt>45</BlindTilt><BlindTransmittance>0</BlindTransmittance><BlindReflectance>0.7</BlindReflectance>") +
               "<Frame id='Frame_3'><U-value>3.2</U-value><Absortance>0.6</Absortance></Frame>@QUIL@");
  }
};

// Runs the opening step alone. Walls are not imported here, so importa makes one and registers it
// under the id the surface refers to; without that registration the opening would have no wall and
// would leave a notice.
class HuecosConMuro : public HuecosImportacion {
protected:
  std::vector<std::shared_ptr<Hueco>> importa(const ParQuil& par) {
    auto& c = preparar(par);
    muro = pruebas::objeto("FachadaExteriorDefecto", {{"proyecto", comoValor(proyecto)}, {"nombre", Valor("Sur")}});
    // Must come before the step, which looks the wall up by this id.
    c.registrarId("FachadaExteriorDefecto_7", muro);
    importacion::importarHuecos(c);
    return inversos<Hueco>("huecos");
  }
  // Kept so that a test can check that the opening is tied to this very object and not to an equal
  // one.
  std::shared_ptr<modelosBase::Model> muro;
};

TEST_F(HuecosConMuro, VentanaEstimadaConSusDispositivos) {
  const auto huecos = importa(Par());
  ASSERT_EQ(huecos.size(), 1u);
  const auto& h = dynamic_cast<HuecoEstimado&>(*huecos[0]);
  EXPECT_EQ(h.nombre, Valor("Salón"));
  EXPECT_EQ(h.longitud, Valor(1.2));
  EXPECT_EQ(h.altura, Valor(1.5));
  EXPECT_EQ(h.cerramiento.get(), muro);
  EXPECT_EQ(h.multiplicador, Valor(2.0));
  EXPECT_EQ(h.superficie, Valor(1.8));
  EXPECT_EQ(h.porcMarco, Valor(60.0));
  EXPECT_EQ(h.permeabilidad, Valor(27.0));
  EXPECT_EQ(h.tipoVidrio, Valor("Doble"));
  EXPECT_EQ(h.tipoMarco, Valor("PVC"));
  // The absorptivity belongs to the Quil frame, reached through the Frame id of the window type,
  // and not to the opening.
  EXPECT_EQ(h.absortividad, Valor(0.6));
  EXPECT_EQ(h.tipo(), "Estimado");
  // The setback of 0.25 on a 1.2 × 1.5 window.
  const auto r = h.inversoUnico<Retranqueo>("retranqueo");
  ASSERT_TRUE(r);
  // Only the depth is in the document; the setback's height and width are copied from the window.
  EXPECT_EQ(r->profundidad, Valor(0.25));
  EXPECT_EQ(r->altura, Valor(1.5));
  EXPECT_EQ(r->anchura, Valor(1.2));
  const auto v = h.inversoUnico<Voladizo>("voladizo");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->longitud, Valor(0.6));
  EXPECT_EQ(v->distancia, Valor(0.2));
  // The window's height of 1.5, not the OverhangHeight of 0.2, which is the distance checked
  // above.
  EXPECT_EQ(v->altura, Valor(1.5));
  const auto lamas = h.inversoUnico<LamasHorizontales>("lamasHorizontales");
  ASSERT_TRUE(lamas);
  EXPECT_EQ(lamas->angulo, Valor(45.0));
  // A written 0 is kept as a number and not taken for a missing value.
  EXPECT_EQ(lamas->transmisividad, Valor(0.0));
  EXPECT_EQ(lamas->reflectividad, Valor(0.7));
  EXPECT_TRUE(contexto->avisos().empty());
  // Every object made is in the transaction.
  EXPECT_EQ(transaccion.nuevos().size(), 4u);
}

// Each row changes the same sample window, gives the class expected and lists only the fields that
// the change affects or that must survive it.
TEST_F(HuecosConMuro, ValoresSegunLaClaseYElDocumento) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<std::string, std::string>> cambios;
    const char* clase;
    std::vector<std::pair<const char*, Valor>> esperado;
  };
  const std::string conocido = "<WindowType id='Window3'><Name>Window 3</Name><U-value unit='WPerSquareMeterK'>2.8</U-value>"
                               "<SolarHeatGainCoeff unit='Fraction'>0.75</SolarHeatGainCoeff>";
  // A frame of 100 % leaves no glass, so the glass type is empty although the document says
  // "Doble". Without the Quil opening the values fall back to defaults, multiplier 1 and frame 0,
  // but the glass type stays, since it comes from the Quil window type. A type id in lower case is
  // taken as a known window.
  const Caso casos[] = {
      {"marco del 100 %: sin vidrio", {{"<FrameRate unit='Percent'>60.0", "<FrameRate unit='Percent'>100"}}, "HuecoEstimado",
       {{"tipoVidrio", Valor("")}, {"porcMarco", Valor(100.0)}}},
      {"vidrio de solo un salto de línea", {{"<GlazeType>Doble", "<GlazeType>\n"}}, "HuecoEstimado", {{"tipoVidrio", Valor("")}}},
      // The writer leaves out a zero or absent dimension.
      {"sin anchura", {{"<Width>1.2</Width>", ""}}, "HuecoEstimado", {{"longitud", Valor()}, {"altura", Valor(1.5)}}},
      {"geometría vacía", {{"<RectangularGeometry><Azimuth>180</Azimuth><Tilt>90</Tilt><Width>1.2</Width><Height>1.5</Height>",
                            "<RectangularGeometry>"}},
       "HuecoEstimado", {{"longitud", Valor()}, {"altura", Valor()}}},
      {"número en exponente", {{"<Area unit='SquareMeters'>1.8", "<Area unit='SquareMeters'> 1e-1\n"}}, "HuecoEstimado",
       {{"superficie", Valor(0.1)}}},
      {"sin apertura Quil: valores por defecto", {{"<Opening id='Window_3'>", "<Opening id='Window_9'>"}}, "HuecoEstimado",
       {{"multiplicador", Valor(1.0)}, {"porcMarco", Valor(0.0)}, {"permeabilidad", Valor(27.0)}, {"tipoVidrio", Valor("Doble")}}},
      {"puerta", {{"EstimatedWindow3", "EstimatedDoor3"}, {"EstimatedWindow3", "EstimatedDoor3"}}, "PuertaEstimada",
       {{"tipoMarco", Valor("PVC")}, {"absortividad", Valor(0.6)}}},
      {"conocido", {{"EstimatedWindow3", "Window3"}, {"<WindowType id='EstimatedWindow3'><Name>DefaultDefinitionWindow 3</Name>", conocido}},
       "HuecoConocido",
       {{"GvidrioConocido", Valor(0.75)}, {"UvidrioConocido", Valor(2.8)}, {"UmarcoConocido", Valor(3.2)}, {"tipoMarco", Valor("PVC")}}},
      {"conocido sin vidrio ni U de marco",
       {{"EstimatedWindow3", "Window3"}, {"EstimatedWindow3", "Window3"}, {"<U-value>3.2", "<U-value>"}}, "HuecoConocido",
       {{"GvidrioConocido", Valor()}, {"UvidrioConocido", Valor()}, {"UmarcoConocido", Valor(5.7)}}},
      {"tipo de ventana en minúsculas", {{"EstimatedWindow3", "estimatedwindow3"}, {"EstimatedWindow3", "estimatedwindow3"}},
       "HuecoConocido", {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Made anew for each row, because the changes alter the documents in place. They apply in the
    // order listed; a text found in two places, such as the type's id, is listed twice, once for
    // the opening's reference and once for the type.
    Par par;
    for (const auto& [antes, despues] : caso.cambios) par.cambia(antes, despues);
    const auto huecos = importa(par);
    ASSERT_EQ(huecos.size(), 1u);
    EXPECT_EQ(huecos[0]->nombreClase(), caso.clase);
    for (const auto& [campo, valor] : caso.esperado) EXPECT_EQ(huecos[0]->valor(campo).repr(), valor.repr()) << campo;
    TearDown();
    SetUp();
  }
}

// A broken link does not stop the import: what hangs from it is left out and listed. How much is
// lost depends on the link. Without its type the opening goes, without its twin only that device
// goes, and without a wall the opening and its two devices still come in.
TEST_F(HuecosConMuro, LoQueSeDejaFueraEsUnAviso) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<std::string, std::string>> cambios;
    std::size_t huecos, dispositivos;
    std::vector<std::string> avisos;  // the elements of the notices
  };
  const Caso casos[] = {
      // Both are listed: the type no opening uses, and the opening of a type that is not there.
      {"tipo de ventana sin apertura", {{"windowTypeIdRef='EstimatedWindow3'", "windowTypeIdRef='Otra'"}}, 0, 0,
       {"WindowType", "Opening"}},
      {"apertura que el documento Quil no conoce",
       {{"<WindowType id='Window_3'>", "<WindowType id='Window_8'>"}, {"<Opening id='Window_3'>", "<Opening id='Window_8'>"}}, 0, 0,
       {"Opening"}},
      {"persiana sin gemelo; la siguiente sí", {{"<Blind id='Overhang_11'>", "<Blind id='Overhang_99'>"}}, 1, 1, {"Blind"}},
      {"persiana de un tipo desconocido", {{"'HorizontalBlinds_12'/>", "'Lucernario_12'/>"}, {"'HorizontalBlinds_12'>", "'Lucernario_12'>"}},
       1, 1, {"Blind"}},
      {"en ningún muro importado", {{"constructionIdRef='FachadaExteriorDefecto_7'", "constructionIdRef='CubiertaExteriorDefecto_7'"}}, 1, 2,
       {"Opening"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Par par;
    for (const auto& [antes, despues] : caso.cambios) par.cambia(antes, despues);
    const auto huecos = importa(par);
    EXPECT_EQ(huecos.size(), caso.huecos);
    // Counts the relations that hold a device, one for each that is not null. The setback is not
    // among the four names, so the full sample window counts 2.
    std::size_t dispositivos = 0;
    for (const auto& h : huecos)
      for (const char* relacion : {"voladizo", "lamasHorizontales", "lamasVerticales", "toldo"}) dispositivos += h->inversoUnico(relacion) != nullptr;
    EXPECT_EQ(dispositivos, caso.dispositivos);
    std::vector<std::string> avisos;
    for (const auto& a : contexto->avisos()) avisos.push_back(a.elemento);
    // The order is checked too: the unused type is listed before the opening.
    EXPECT_EQ(avisos, caso.avisos);
    TearDown();
    SetUp();
  }
}

TEST_F(HuecosConMuro, ElSegundoVoladizoSustituyeAlPrimero) {
  Par par;
  // The text to replace is built again with blind and must equal, character for character, the
  // slats that Par wrote. A change to those leaves in Par has to be repeated here and in Toldos.
  par.cambia("'HorizontalBlinds_12'/>", "'Overhang_12'/>")
      .cambia(blind("HorizontalBlinds_12", "<BlindTilt>45</BlindTilt><BlindTransmittance>0</BlindTransmittance><BlindReflectance>0.7</BlindReflectance>"),
              blind("Overhang_12", "<OverhangDepth>0.9</OverhangDepth><OverhangHeight>0.1</OverhangHeight>"));
  const auto huecos = importa(par);
  ASSERT_EQ(huecos.size(), 1u);
  EXPECT_EQ(huecos[0]->inversoUnico<Voladizo>("voladizo")->longitud, Valor(0.9));
  // The first overhang is gone from the store and not just unlinked. The notice below names
  // Overhang_12, the one that took its place.
  EXPECT_EQ(Voladizo::objects().count(), 1u);
  ASSERT_EQ(contexto->avisos().size(), 1u);
  EXPECT_EQ(contexto->avisos()[0].id, "Overhang_12");
}

TEST_F(HuecosConMuro, LaUltimaSuperficieQueContieneElHuecoDaSuMuro) {
  Par par;
  // The marker stands after Surface_7, so this surface comes later in the document and its wall
  // wins. Its opening carries nothing but the id; the values still come from the first one.
  par.cambia("@SURFACES@", "<Surface id='Surface_8' constructionIdRef='FachadaExteriorConocida_8'><Opening id='Window_3'/></Surface>");
  auto& c = preparar(par);
  const auto otro = pruebas::objeto("FachadaExteriorConocida", {{"proyecto", comoValor(proyecto)}});
  // The second wall has to be registered between preparar and the step, so this test cannot use
  // importa. The wall of Surface_7 is not registered here at all.
  c.registrarId("FachadaExteriorConocida_8", otro);
  importacion::importarHuecos(c);
  EXPECT_EQ(inversos<Hueco>("huecos").at(0)->cerramiento.get(), otro);
}

TEST_F(HuecosConMuro, Toldos) {
  struct Caso {
    const char* tipo;
    const char* angulo;
    const char* tejido;
    Valor esperadoTipo, esperadoTejido;
  };
  // The model keeps only the last word: "Caso B" becomes "B" and "Tejido translúcido" becomes
  // "translúcido". The match is exact, so a small letter, a missing accent or a trailing blank
  // gives no value; the awning is still made, with its angle.
  const Caso casos[] = {{"Caso B", "90", "Tejido translúcido", Valor("B"), Valor("translúcido")},
                        {"Caso A", "30", "Tejido opaco", Valor("A"), Valor("opaco")},
                        {"caso b", "30", "Tejido translucido", Valor(), Valor()},
                        {"Caso A ", "30", "", Valor(), Valor()}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    Par par;
    par.cambia("'HorizontalBlinds_12'/>", "'Awning_12'/>")
        .cambia(blind("HorizontalBlinds_12", "<BlindTilt>45</BlindTilt><BlindTransmittance>0</BlindTransmittance><BlindReflectance>0.7</BlindReflectance>"),
                blind("Awning_12", std::string("<AwningType>") + caso.tipo + "</AwningType><AwningTilt>" + caso.angulo +
                                       "</AwningTilt><AwningFabric>" + caso.tejido + "</AwningFabric>"));
    const auto toldo = importa(par).at(0)->inversoUnico<Toldo>("toldo");
    ASSERT_TRUE(toldo);
    EXPECT_EQ(toldo->tipo.repr(), caso.esperadoTipo.repr());
    EXPECT_EQ(toldo->angulo, Valor(std::stod(caso.angulo)));
    EXPECT_EQ(toldo->tipoTejido.repr(), caso.esperadoTejido.repr());
    TearDown();
    SetUp();
  }
}

TEST_F(HuecosConMuro, ErroresQueDetienenLaImportacion) {
  struct Caso {
    const char* nombre;
    std::string antes, despues;
    const char* elemento;
    const char* parte;
  };
  // A number must be plain and finite: "1,8" is not cut down to 1, and "inf" is refused. For a bad
  // number the place is the leaf itself, while for a missing child it is the parent, as there is
  // no leaf to point to.
  const Caso casos[] = {
      {"persiana sin sus hijos", "<OverhangHeight>0.2</OverhangHeight>", "", "Blind", "d:OverhangHeight"},
      {"coma decimal", "<Area unit='SquareMeters'>1.8", "<Area unit='SquareMeters'>1,8", "Area", "d:Area"},
      {"infinito", "<Multiplier>2.0", "<Multiplier>inf", "Multiplier", "d:Multiplier"},
      {"apertura Quil sin multiplicador", "<Multiplier>2.0</Multiplier>", "", "Opening", "d:Multiplier"},
      // Empty is missing in the gbXML document as in the Quil one, never no value.
      {"anchura de solo un salto de línea", "<Width>1.2", "<Width>\n", "Width", "g:Width"},
      {"anchura vacía", "<Width>1.2</Width>", "<Width/>", "Width", "g:Width"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Par par;
    par.cambia(caso.antes, caso.despues);
    try {
      importa(par);
      ADD_FAILURE() << "sin error";
    } catch (const ErrorImportacion& e) {
      EXPECT_EQ(e.lugar().elemento, caso.elemento);
      EXPECT_EQ(e.lugar().parte, caso.parte);
      // The error also knows the line of the document where the element stands; a 0 would mean
      // that the position was lost on the way.
      EXPECT_GT(e.lugar().linea, 0);
    }
    TearDown();
    SetUp();
  }
}

// A known window's glazing U left empty in the gbXML document is refused as the Quil document's empty
// frame U is, naming the element; an absent one is no value (above).
TEST_F(HuecosConMuro, UnaUDeVidrioVaciaFalta) {
  // The two spellings of an empty element, with and without a closing tag, must be refused alike.
  for (const char* vacia : {"<U-value unit='WPerSquareMeterK'></U-value>", "<U-value unit='WPerSquareMeterK'/>"}) {
    SCOPED_TRACE(vacia);
    Par par;
    // This first change reaches the opening's reference; the next one renames the type itself and
    // puts the empty U in it. Both ids have to agree, or the opening would be left out with a
    // notice and no error would come.
    par.cambia("EstimatedWindow3", "Window3");
    par.cambia("<WindowType id='EstimatedWindow3'><Name>DefaultDefinitionWindow 3</Name>",
               std::string("<WindowType id='Window3'><Name>Window 3</Name>") + vacia);
    try {
      importa(par);
      ADD_FAILURE() << "sin error";
    } catch (const ErrorImportacion& e) {
      EXPECT_EQ(e.lugar().documento, "gbXML");
      EXPECT_EQ(e.lugar().elemento, "U-value");
      EXPECT_NE(std::string(e.what()).find("falta el número"), std::string::npos) << e.what();
    }
    TearDown();
    SetUp();
  }
}

// A known window's glass U from the gbXML document is held to the bounds of the opening's kind by its
// frame share in the Quil document, by the import's last walk over every number it made
// (modelosBase::compruebaNumeros): from 0,1 with glass, from 0 all frame (an opaque door, which has
// none); up to 10. Each bound taken, one step past it refused with the bound's reason.
TEST_F(HuecosConMuro, LaUDelVidrioTieneLosLimitesDeSuTipoDeHueco) {
  // Seventeen significant digits are enough for a double to come back unchanged from its text.
  // With fewer, the number just below 0.1 would be written as 0.1, and the step past the bound
  // would be lost.
  const auto texto = [](double x) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", x);
    return std::string(b);
  };
  const std::string acristalado = "debe ser mayor o igual que 0,1 (en un hueco acristalado; ", mayor = "debe ser menor o igual que 10";
  // The same U is judged by the frame share: 0.0 is refused with a frame of 60 %, where there is
  // glass, and taken with 100 %. The upper bound is the same for both.
  const struct {
    const char* marco;
    double u;
    std::string motivo;  // the start of the reason; empty: taken
  } casos[] = {
      {"60.0", 0.1, ""},
      {"60.0", std::nextafter(0.1, 0.0), acristalado},
      {"60.0", 0.0, acristalado},
      {"60.0", 10.0, ""},
      {"60.0", std::nextafter(10.0, 11.0), mayor},
      {"100", 0.0, ""},
      {"100", 0.05, ""},
      {"100", -0.01, "debe ser mayor o igual que 0"},
      {"100", 10.0, ""},
      {"100", std::nextafter(10.0, 11.0), mayor},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.marco) + " % de marco, U " + texto(c.u));
    Par par;
    par.cambia("EstimatedWindow3", "Window3");
    par.cambia("<WindowType id='EstimatedWindow3'><Name>DefaultDefinitionWindow 3</Name>",
               "<WindowType id='Window3'><Name>Window 3</Name><U-value unit='WPerSquareMeterK'>" + texto(c.u) +
                   "</U-value><SolarHeatGainCoeff unit='Fraction'>0.6</SolarHeatGainCoeff>");
    par.cambia("<FrameRate unit='Percent'>60.0", std::string("<FrameRate unit='Percent'>") + c.marco);
    // Stays empty when nothing is thrown, which is how a value that was taken is recognised below.
    std::string mensaje;
    try {
      // The opening step does not include the final walk over the numbers, so the check is called
      // here on each opening it made.
      for (const auto& h : importa(par)) modelosBase::compruebaNumeros(*h);
    } catch (const comun::ErrorComplemento& e) {
      mensaje = e.what();
    }
    // Only the start of the message is compared: the opening's name, the label of the field and
    // the beginning of the reason. The rest of the wording is free to change.
    if (c.motivo.empty())
      EXPECT_EQ(mensaje, "");
    else
      EXPECT_TRUE(mensaje.starts_with("Hueco «Salón», Transmitancia térmica del vidrio [W/m²K]: " + c.motivo)) << mensaje;
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace interfazTesk
