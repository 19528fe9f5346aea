// Openings: window type, opening, the "Blind" of each shading device in its order, frame.

#include <gtest/gtest.h>

#include "formaRechazo.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "modelosBase/rechazoCampos.h"
#include "entornoQuil.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using HuecosQuil = pruebas::EntornoQuil;

// Replaces every occurrence of each mark, searching again from the start after each replacement. A
// value must therefore not contain its own mark, or the loop would not end; ids and numbers never
// do.
std::string sustituir(std::string texto, const std::map<std::string, std::string>& valores) {
  for (const auto& [marca, valor] : valores)
    for (auto i = texto.find(marca); i != std::string::npos; i = texto.find(marca)) texto.replace(i, marca.size(), valor);
  return texto;
}

// The expected fragment is wrapped in the same "TESK" root that escritoPor uses, so both sides are
// compared from equal roots. An empty difference means they match, and otherwise the difference
// itself is printed.
void comparar(const modelosBase::Model& o, const std::string& esperado) {
  const xml::Documento escrito = pruebas::escritoPor(o);
  EXPECT_EQ(pruebas::diferencia(xml::Documento::leer(pruebas::enTesk(esperado)).raiz(), escrito.raiz()), "");
}

std::string id(const std::shared_ptr<modelosBase::Model>& o) { return std::to_string(o->id()); }

TEST_F(HuecosQuil, VentanaEstimadaConSusCuatroDispositivosEnOrden) {
  // The multiplier and frame percentage are given as integers but expected as "3.0" and "20.0", so
  // this also covers their conversion to decimals.
  const auto v = HuecoEstimado::crear({.superficie = Valor(1.44), .multiplicador = Valor(3), .porcMarco = Valor(20),
                                       .tipoVidrio = Valor("Doble"), .tipoMarco = Valor("Metálico con RPT")});
  // Made in another order than they are written; the setback writes nothing.
  const auto toldo = Toldo::crear({.hueco = Valor(v), .tipo = Valor("B"), .tipoTejido = Valor("translúcido"), .angulo = Valor(90)});
  const auto verticales = LamasVerticales::crear({.hueco = Valor(v), .angulo = Valor(30), .transmisividad = Valor(0.5),
                                                  .reflectividad = Valor(0.5)});
  // The result is dropped because the device is tied to the window through its "hueco" field. No
  // element in the expected text corresponds to it.
  Retranqueo::crear({.hueco = Valor(v), .altura = Valor(1.0), .anchura = Valor(1.0), .profundidad = Valor(0.2)});
  // The length 1.2 becomes "OverhangDepth" and the distance 0.3 becomes "OverhangHeight"; the
  // height 1.5 appears nowhere in the element, despite that leaf's name.
  const auto voladizo = Voladizo::crear({.hueco = Valor(v), .longitud = Valor(1.2), .distancia = Valor(0.3), .altura = Valor(1.5)});
  // The angle of horizontal slats goes to "BlindTilt" and that of vertical ones to "BlindAzimuth".
  // The angles differ, 45 and 30, so a swap would show.
  const auto horizontales = LamasHorizontales::crear({.hueco = Valor(v), .angulo = Valor(45), .transmisividad = Valor(0.5),
                                                      .reflectividad = Valor(0.5)});
  // Every "Blind" carries the same twelve leaves, filled or not. These last six stay empty for the
  // overhang and both kinds of slats; the awning fills the first three, so it spells them out
  // itself.
  const char* vacios6 = "<AwningType/><AwningTilt/><AwningFabric/><SkylightWidth/><SkylightLength/><SkylightDepth/>";
  // The frame's U-value is taken from the window's own Umarco(), so the test checks that the
  // export writes that figure unchanged, not how it is worked out.
  comparar(*v, sustituir(std::string(R"(
      <WindowType id="Window_@V@"><GlazeType>Doble</GlazeType><FrameType>Metálico con RPT</FrameType></WindowType>
      <Opening id="Window_@V@"><Multiplier>3.0</Multiplier><Area unit="SquareMeters">1.44</Area>
        <FrameRate unit="Percent">20.0</FrameRate>
        <WindowAirPermeabilityDefinition>Valor estimado</WindowAirPermeabilityDefinition>
        <WindowAirPermeability>27.0</WindowAirPermeability></Opening>
      <Blind id="Overhang_@O@" calculationType="DA1Table12Overhang"><OverhangDepth>1.2</OverhangDepth>
        <OverhangHeight>0.3</OverhangHeight><BlindTilt/><BlindAzimuth/><BlindTransmittance/><BlindReflectance/>)") +
                             vacios6 + R"(</Blind>
      <Blind id="HorizontalBlinds_@H@" calculationType="DA1Table14HorizontalBlinds"><OverhangDepth/><OverhangHeight/>
        <BlindTilt>45.0</BlindTilt><BlindAzimuth/><BlindTransmittance>0.5</BlindTransmittance>
        <BlindReflectance>0.5</BlindReflectance>)" + vacios6 + R"(</Blind>
      <Blind id="VerticalBlinds_@L@" calculationType="DA1Table14VerticalBlinds"><OverhangDepth/><OverhangHeight/>
        <BlindTilt/><BlindAzimuth>30.0</BlindAzimuth><BlindTransmittance>0.5</BlindTransmittance>
        <BlindReflectance>0.5</BlindReflectance>)" + vacios6 + R"(</Blind>
      <Blind id="Awning_@T@" calculationType="DA1Table15Awning"><OverhangDepth/><OverhangHeight/><BlindTilt/>
        <BlindAzimuth/><BlindTransmittance/><BlindReflectance/><AwningType>Caso B</AwningType>
        <AwningTilt>90.0</AwningTilt><AwningFabric>Tejido translúcido</AwningFabric><SkylightWidth/>
        <SkylightLength/><SkylightDepth/></Blind>
      <Frame id="Frame_@V@"><U-value>@U@</U-value><Absortance>0.75</Absortance></Frame>)",
                         {{"@V@", id(v)}, {"@O@", id(voladizo)}, {"@H@", id(horizontales)}, {"@L@", id(verticales)},
                          {"@T@", id(toldo)}, {"@U@", Valor(v->Umarco()).str()}}));
}

TEST_F(HuecosQuil, PuertaYVentanaConocida) {
  // A door has no glazing, so its "WindowType" holds only the frame type. The multiplier 1.0 and
  // frame rate 0.0 are not set here and come from the class.
  const auto puerta = PuertaEstimada::crear({.superficie = Valor(2.0), .tipoMarco = Valor("Madera")});
  comparar(*puerta, sustituir(R"(
      <WindowType id="Window_@P@"><FrameType>Madera</FrameType></WindowType>
      <Opening id="Window_@P@"><Multiplier>1.0</Multiplier><Area unit="SquareMeters">2.0</Area>
        <FrameRate unit="Percent">0.0</FrameRate>
        <WindowAirPermeabilityDefinition>Valor estimado</WindowAirPermeabilityDefinition>
        <WindowAirPermeability>27.0</WindowAirPermeability></Opening>
      <Frame id="Frame_@P@"><U-value>@U@</U-value><Absortance>0.75</Absortance></Frame>)",
                              {{"@P@", id(puerta)}, {"@U@", Valor(puerta->Umarco()).str()}}));

  // At the defaults, without an area.
  const auto conocida = HuecoConocido::crear({.UmarcoConocido = Valor(2.2)});
  // Unlike an estimated opening, a known one writes no "WindowType", gives its U-value a unit and
  // its absorptance a colour. The area that was never set is written as the text "None".
  comparar(*conocida, sustituir(R"(
      <Opening id="Window_@C@"><Multiplier>1.0</Multiplier><Area unit="SquareMeters">None</Area>
        <FrameRate unit="Percent">0.0</FrameRate>
        <WindowAirPermeabilityDefinition>Valor Conocido</WindowAirPermeabilityDefinition>
        <WindowAirPermeability>27.0</WindowAirPermeability></Opening>
      <Frame id="Frame_@C@"><U-value unit="WPerSquareMeterK">2.2</U-value>
        <Absortance colorType="blanco">0.75</Absortance></Frame>)",
                                {{"@C@", id(conocida)}}));

  // A frame value that cannot be computed stops the export naming the opening.
  const auto sinMarco = HuecoConocido::crear({});
  // Cleared explicitly after creation, so the case does not depend on the value crear gives this
  // field.
  sinMarco->UmarcoConocido = Valor();
  try {
    // The returned document is not used; this call matters only for the error it must throw.
    pruebas::escritoPor(*sinMarco);
    ADD_FAILURE() << "sin error";
  } catch (const comun::ErrorComplemento& e) {
    // Named as the window names it, the field by its label.
    EXPECT_TRUE(std::string(e.what()).starts_with(interfazTesk::nombreMostrado(*sinMarco) + ", " +
                                                  modelosBase::etiquetaMostrada(*HuecoConocido::clase().buscarCampo("UmarcoConocido")) + ": "))
        << e.what();
    EXPECT_EQ(::pruebas::codigoEnMensaje(e.what()), "") << e.what();
  }
}

}  // namespace
}  // namespace interfazTesk
