// The "Construction" element of every opaque-element class: label, condition, leaves, units and texts.

#include <gtest/gtest.h>

#include <set>

#include "entornoQuil.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::Campos;
using ConstruccionesQuil = pruebas::EntornoQuil;

// A default-constructed Valor, put in a row to say that a field is set to no value. What comes out
// depends on the leaf: in the uninsulated FachadaExteriorEstimada row posicionAislamiento N gives
// an empty InsulationPosition, while tipoCamaraAire N in the next row gives the text None. Keep it
// above kCasos, because objects at namespace scope in one source file are initialised in the order
// they are defined and the table reads it.
const Valor N;  // unset

// One row of the table: the object to build, its fields and the XML expected from it. It is an
// aggregate filled by position, so the order of the members is the order inside the braces of each
// row. A new member belongs at the end with a default value, as enlaceSistema has, or the existing
// rows would no longer match.
struct Caso {
  // Serves as the class to instantiate, as the label of a failure and as the key that marks the
  // class as covered in the second test. It may repeat: a class has one row for each branch of its
  // writer worth checking.
  const char* clase;
  // The numeric type of a value matters as well as its amount, since the text keeps it: perimetro
  // Valor(40) is expected as 40 and Valor(40.0) as 40.0. Changing an integer literal to a floating
  // one here therefore changes the XML that the row must expect.
  Campos campos;
  // The calculationType is not always the class name, so it can't be derived from clase when a row
  // is added: CubiertaExteriorConocida expects CubiertaExteriorDefecto. It can also vary within a
  // class: SueloTerrenoEstimado expects SueloEnterradoEstimado at a depth of 0.5 or 0.8 and
  // SueloConTerrenoEstimado when profundidad is unset, with other leaves too.
  const char* esperado;  // the elements written, "{id}" for the element's id; "" when nothing is written
  // Null means that no system is linked. A linked system is not always written: the
  // ParticionHorizontalSuperiorEstimada row whose
  // UparticionConocidaDefinidaPorTransmitanciaTermica is true links one and still expects an empty
  // PartitionConstruction, while the row where it is false expects the name.
  const char* enlaceSistema = nullptr;  // a relation to link to a construction system named "Sistema ñ"
};

// Rows of the same class differ in the input that switches a branch. SueloTerrenoDefecto writes
// nothing at depth 0.5 and a SlabDepth at 0.6. With tieneAislamiento true, the insulated surface
// of a partition is Ambos when both flags are true, La partición when only that one is, and El
// cerramiento when neither is. Zero has no common rule: Mass expects 0.0, but the R-value of
// FachadaExteriorEstimada is empty for a resistance of 0.0. Check the expected leaves class by
// class instead of copying them from a similar one.
const Caso kCasos[] = {
    // Walls.
    {"FachadaExteriorConocida", {{"uConocida", Valor(0.0)}, {"masaM2Conocida", Valor(0.0)}},
     R"(<Construction id="FachadaExteriorConocida_{id}" calculationType="CerramientoConocido">
          <Mass unit="KgPerSquareMeter">0.0</Mass></Construction>)"},
    {"FachadaExteriorConocida", {{"uConocida", Valor(1.0)}, {"masaM2Conocida", Valor(200)}},
     R"(<Construction id="FachadaExteriorConocida_{id}" calculationType="CerramientoConocido">
          <Mass unit="KgPerSquareMeter">200</Mass></Construction>)"},
    {"FachadaExteriorConocida", {{"uConocida", N}, {"masaM2Conocida", Valor(200.0)}}, ""},
    {"FachadaExteriorEstimada",
     {{"tipoFachada", Valor("Doble hoja con cámara")}, {"composicionMuro", Valor("1 pie de fábrica de ladrillo")},
      {"tipoCamaraAire", Valor("No ventilada")}, {"tieneAislamiento", Valor(false)}, {"posicionAislamiento", N},
      {"tipoAislamiento", Valor("EPS")}, {"espesorAislamiento", Valor(0.05)}, {"resistenciaAislamiento", Valor(0.0)}},
     R"(<Construction id="FachadaExteriorEstimada_{id}" calculationType="FachadaExteriorEstimada">
          <ConstructionType>Doble hoja con cámara</ConstructionType>
          <WallComposition>1 pie de fábrica de ladrillo</WallComposition>
          <AirCavityType>No ventilada</AirCavityType>
          <InsulationIsPresent/><InsulationPosition/><InsulationType>EPS</InsulationType>
          <Thickness unit="Meters">0.05</Thickness><R-value unit="SquareMeterKPerW"/></Construction>)"},
    {"FachadaExteriorEstimada",
     {{"tipoFachada", Valor("Una hoja")}, {"composicionMuro", Valor("Muro de piedra")}, {"tipoCamaraAire", N},
      {"tieneAislamiento", Valor(true)}, {"posicionAislamiento", Valor("Por el interior")}, {"tipoAislamiento", N},
      {"espesorAislamiento", N}, {"resistenciaAislamiento", Valor(1.5)}},
     R"(<Construction id="FachadaExteriorEstimada_{id}" calculationType="FachadaExteriorEstimada">
          <ConstructionType>Una hoja</ConstructionType><WallComposition>Muro de piedra</WallComposition>
          <AirCavityType>None</AirCavityType><InsulationIsPresent>True</InsulationIsPresent>
          <InsulationPosition>Por el interior</InsulationPosition><InsulationType/>
          <Thickness unit="Meters"/><R-value unit="SquareMeterKPerW">1.5</R-value></Construction>)"},
    {"FachadaTerrenoEstimada",
     {{"profundidad", Valor(2.0)}, {"tieneAislamiento", Valor(false)}, {"tipoAislamiento", Valor("XPS")},
      {"espesorAislamiento", Valor(0.06)}, {"resistenciaAislamiento", Valor(1.0)}},
     R"(<Construction id="FachadaTerrenoEstimada_{id}" calculationType="FachadaEnterradaEstimada">
          <BurialDepth>2.0</BurialDepth><InsulationIsPresent/><InsulationPosition/><InsulationType/>
          <Thickness unit="Meters"/><R-value unit="SquareMeterKPerW"/></Construction>)"},
    // An insulated buried wall read from the host has no position: its leaf stays empty.
    {"FachadaTerrenoEstimada",
     {{"profundidad", Valor(1.25)}, {"tieneAislamiento", Valor(true)}, {"tipoAislamiento", Valor("XPS")},
      {"espesorAislamiento", N}, {"resistenciaAislamiento", Valor(1.25)}},
     R"(<Construction id="FachadaTerrenoEstimada_{id}" calculationType="FachadaEnterradaEstimada">
          <BurialDepth>1.25</BurialDepth><InsulationIsPresent>True</InsulationIsPresent><InsulationPosition/>
          <InsulationType>XPS</InsulationType><Thickness unit="Meters">None</Thickness>
          <R-value unit="SquareMeterKPerW">1.25</R-value></Construction>)"},
    {"FachadaTerrenoEstimada",
     {{"profundidad", Valor(1.0)}, {"tieneAislamiento", Valor(true)}, {"tipoAislamiento", Valor("MW")},
      {"espesorAislamiento", Valor(0.04)}, {"resistenciaAislamiento", N},
      {"posicionAislamiento", Valor("Por el exterior")}},
     R"(<Construction id="FachadaTerrenoEstimada_{id}" calculationType="FachadaEnterradaEstimada">
          <BurialDepth>1.0</BurialDepth><InsulationIsPresent>True</InsulationIsPresent>
          <InsulationPosition>Por el exterior</InsulationPosition><InsulationType>MW</InsulationType>
          <Thickness unit="Meters">0.04</Thickness><R-value unit="SquareMeterKPerW">None</R-value></Construction>)"},
    // Roofs.
    {"CubiertaExteriorConocida", {{"tipo", Valor("Cubierta")}},
     R"(<Construction id="CubiertaExteriorConocida_{id}" calculationType="CubiertaExteriorDefecto">
          <ConstructionType>Cubierta</ConstructionType><WallComposition>Sistema ñ</WallComposition></Construction>)",
     "sistemaConstructivo"},
    // A known roof without a construction system has no composition to write.
    {"CubiertaExteriorConocida", {{"tipo", Valor("Cubierta")}},
     R"(<Construction id="CubiertaExteriorConocida_{id}" calculationType="CubiertaExteriorDefecto">
          <ConstructionType>Cubierta</ConstructionType><WallComposition/></Construction>)"},
    {"CubiertaExteriorEstimada",
     {{"tipoCubierta", Valor("Cubierta plana")}, {"tipoForjado", Valor("Reticular")},
      {"tipoCamaraAire", Valor("Ventilada")}, {"tieneAislamiento", Valor(false)}, {"tipoAislamiento", Valor("MW")},
      {"espesorAislamiento", Valor(0.1)}},
     R"(<Construction id="CubiertaExteriorEstimada_{id}" calculationType="CubiertaExteriorEstimada">
          <ConstructionType>Cubierta plana</ConstructionType><WallComposition/><SlabType>Reticular</SlabType>
          <AirCavityType>Ventilada</AirCavityType><InsulationIsPresent>False</InsulationIsPresent><InsulationType/>
          <Thickness unit="Meters"/><R-value unit="SquareMeterKPerW"/></Construction>)"},
    {"CubiertaExteriorEstimada",
     {{"tipoCubierta", Valor("Cubierta inclinada")}, {"tipoForjado", Valor("Losa")},
      {"tipoCamaraAire", Valor("Ligeramente ventilada")}, {"tieneAislamiento", Valor(true)},
      {"tipoAislamiento", Valor("MW")}, {"espesorAislamiento", Valor(0)}, {"resistenciaAislamiento", N}},
     R"(<Construction id="CubiertaExteriorEstimada_{id}" calculationType="CubiertaExteriorEstimada">
          <ConstructionType>Cubierta inclinada</ConstructionType><WallComposition/><SlabType>Losa</SlabType>
          <AirCavityType>Ligeramente ventilada</AirCavityType><InsulationIsPresent>True</InsulationIsPresent>
          <InsulationType>MW</InsulationType><Thickness unit="Meters">0</Thickness>
          <R-value unit="SquareMeterKPerW">None</R-value></Construction>)"},
    {"CubiertaTerrenoEstimada",
     {{"espesorCapaProteccionTierra", Valor(0.3)}, {"tieneAislamiento", Valor(true)}, {"tipoAislamiento", Valor("MW")},
      {"espesorAislamiento", Valor(0.0)}, {"resistenciaAislamiento", N}},
     R"(<Construction id="CubiertaTerrenoEstimada_{id}" calculationType="CubiertaExteriorEstimada">
          <BurialDepth>0.3</BurialDepth><InsulationIsPresent>True</InsulationIsPresent>
          <InsulationType>MW</InsulationType><Thickness unit="Meters"/><R-value unit="SquareMeterKPerW"/></Construction>)"},
    // Floors.
    {"SueloExteriorEstimada",
     {{"tipoForjado", Valor("Unidireccional")}, {"piezasDeEntrevigado", Valor("Cerámicas")},
      {"tieneAislamiento", Valor(true)}, {"tipoAislamiento", Valor("Desconocido")}, {"espesorAislamiento", Valor(0.0)},
      {"resistenciaAislamiento", N}},
     R"(<Construction id="SueloExteriorEstimada_{id}" calculationType="SueloExteriorEstimado">
          <SlabType>Unidireccional</SlabType><SlabHollowBlockType>Cerámicas</SlabHollowBlockType>
          <InsulationIsPresent>True</InsulationIsPresent><InsulationType>Desconocido</InsulationType>
          <Thickness unit="Meters">0.0</Thickness><R-value unit="SquareMeterKPerW">None</R-value></Construction>)"},
    {"SueloTerrenoDefecto", {{"profundidad", Valor(0.6)}},
     R"(<Construction id="SueloTerrenoDefecto_{id}" calculationType="SueloEnterradoEstimado">
          <SlabDepth>0.6</SlabDepth></Construction>)"},
    {"SueloTerrenoDefecto", {{"profundidad", Valor(0.5)}}, ""},
    {"SueloTerrenoDefecto", {{"profundidad", N}}, ""},
    {"SueloTerrenoEstimado",
     {{"profundidad", Valor(0.5)}, {"perimetro", Valor(40)}, {"tieneAislamiento", Valor(false)},
      {"modoDefinirResistencia", Valor("Conocida")}, {"espesorAislamiento", Valor(0.05)}, {"resistenciaForjado", Valor(0.5)}},
     R"(<Construction id="SueloTerrenoEstimado_{id}" calculationType="SueloEnterradoEstimado">
          <SlabDepth>0.5</SlabDepth><Perimeter unit="Meters">40</Perimeter>
          <InsulationIsPresent>False</InsulationIsPresent><HowDefineInsulationResistance/>
          <Thickness unit="Meters"/><R-valueWithoutSurfaceResistances unit="SquareMeterKPerW"/></Construction>)"},
    {"SueloTerrenoEstimado",
     {{"profundidad", Valor(0.8)}, {"perimetro", Valor(40.0)}, {"tieneAislamiento", Valor(true)},
      {"tipoInstalacionAislamiento", Valor("Continuo")}, {"modoDefinirResistencia", Valor("No conocida")},
      {"espesorAislamiento", Valor(0.04)}, {"resistenciaAislamiento", Valor(2.0)}, {"resistenciaForjado", Valor(0.5)}},
     R"(<Construction id="SueloTerrenoEstimado_{id}" calculationType="SueloEnterradoEstimado">
          <SlabDepth>0.8</SlabDepth><Perimeter unit="Meters">40.0</Perimeter>
          <InsulationIsPresent>True</InsulationIsPresent>
          <HowDefineInsulationResistance>No conocida</HowDefineInsulationResistance>
          <Thickness unit="Meters">0.04</Thickness>
          <R-valueWithoutSurfaceResistances unit="SquareMeterKPerW">0.5</R-valueWithoutSurfaceResistances></Construction>)"},
    {"SueloTerrenoEstimado",
     {{"profundidad", N}, {"perimetro", Valor(40.0)}, {"tieneAislamiento", Valor(true)},
      {"tipoInstalacionAislamiento", Valor("Perimetral")}, {"modoDefinirResistencia", Valor("Conocida")},
      {"espesorAislamiento", Valor(0.0)}, {"resistenciaAislamiento", Valor(2.5)}},
     R"(<Construction id="SueloTerrenoEstimado_{id}" calculationType="SueloConTerrenoEstimado">
          <Perimeter unit="Meters">40.0</Perimeter><InsulationIsPresent>True</InsulationIsPresent>
          <InsulationLocation>Perimetral</InsulationLocation>
          <HowDefineInsulationResistance>Conocida</HowDefineInsulationResistance>
          <Thickness unit="Meters"/><R-value unit="SquareMeterKPerW">2.5</R-value></Construction>)"},
    // Horizontal partitions.
    {"ParticionHorizontalSuperiorDefecto", {{"tipoEspacioNoHabitable", Valor("Otro")}},
     R"(<Construction id="ParticionHorizontalSuperiorDefecto_{id}"
          calculationType="ParticionInteriorHorizontalConNHSuperiorDefecto">
          <NonHabitableSpaceType>Otro</NonHabitableSpaceType></Construction>)"},
    {"ParticionHorizontalSuperiorConocida", {{"tipoEspacioNoHabitable", Valor("Espacio bajo cubierta inclinada")}},
     R"(<Construction id="ParticionHorizontalSuperiorConocida_{id}"
          calculationType="ParticionInteriorHorizontalConNHSuperiorConocida">
          <NonHabitableSpaceType unit="SquareMeters">Espacio bajo cubierta inclinada</NonHabitableSpaceType>
        </Construction>)"},
    {"ParticionHorizontalInferiorConocida", {{"tipoEspacioNoHabitable", Valor("Cámara Sanitaria")}},
     R"(<Construction id="ParticionHorizontalInferiorConocida_{id}"
          calculationType="ParticionInteriorHorizontalConNHInferiorConocida">
          <NonHabitableSpaceType unit="SquareMeters">Cámara Sanitaria</NonHabitableSpaceType></Construction>)"},
    {"ParticionHorizontalInferiorEstimada",
     {{"tipoEspacioNoHabitable", Valor("Garaje/espacio enterrado")}, {"perimetro", N},
      {"superficieCerramiento", Valor(0.0)}, {"gradoVentilacion", N}, {"volumenEspacioNoHabitable", Valor(0)},
      {"modoDefinicionUparticion", N}},
     R"(<Construction id="ParticionHorizontalInferiorEstimada_{id}"
          calculationType="ParticionInteriorHorizontalConNHInferiorEstimada">
          <NonHabitableSpaceType unit="SquareMeters">Garaje/espacio enterrado</NonHabitableSpaceType>
          <Perimeter unit="Meters">None</Perimeter><NonHabitableExteriorEnvelopeArea unit="SquareMeters"/>
          <NonHabitableSpaceVentilationGrade/><NonHabitableSpaceVolume unit="CubicMeters"/>
          <PartitionThermalTrasmitanceDefinition>None</PartitionThermalTrasmitanceDefinition></Construction>)"},
    {"ParticionHorizontalInferiorEstimada",
     {{"tipoEspacioNoHabitable", Valor("Cámara Sanitaria")}, {"perimetro", Valor(40.0)},
      {"superficieCerramiento", Valor(12.5)}, {"gradoVentilacion", Valor("Ventilado")},
      {"volumenEspacioNoHabitable", Valor(75.5)}, {"modoDefinicionUparticion", Valor("Por defecto")}},
     R"(<Construction id="ParticionHorizontalInferiorEstimada_{id}"
          calculationType="ParticionInteriorHorizontalConNHInferiorEstimada">
          <NonHabitableSpaceType unit="SquareMeters">Cámara Sanitaria</NonHabitableSpaceType>
          <Perimeter unit="Meters">40.0</Perimeter>
          <NonHabitableExteriorEnvelopeArea unit="SquareMeters">12.5</NonHabitableExteriorEnvelopeArea>
          <NonHabitableSpaceVentilationGrade>Ventilado</NonHabitableSpaceVentilationGrade>
          <NonHabitableSpaceVolume unit="CubicMeters">75.5</NonHabitableSpaceVolume>
          <PartitionThermalTrasmitanceDefinition>Por defecto</PartitionThermalTrasmitanceDefinition></Construction>)"},
    {"ParticionHorizontalSuperiorEstimada",
     {{"tipoEspacioNoHabitable", Valor("Espacio bajo cubierta inclinada")}, {"superficieCerramiento", Valor(30)},
      {"gradoVentilacion", N}, {"tieneAislamiento", Valor(false)}, {"tieneAislamientoLaParticion", Valor(true)},
      {"UparticionConocidaDefinidaPorTransmitanciaTermica", Valor(true)}, {"modoDefinicionUparticion", Valor("Conocida")},
      {"UParticionConocida", Valor(0.45)}},
     R"(<Construction id="ParticionHorizontalSuperiorEstimada_{id}"
          calculationType="ParticionInteriorHorizontalConNHSuperiorEstimada">
          <NonHabitableSpaceType>Espacio bajo cubierta inclinada</NonHabitableSpaceType>
          <NonHabitableExteriorEnvelopeArea unit="SquareMeters">30</NonHabitableExteriorEnvelopeArea>
          <NonHabitableSpaceVentilationGrade>None</NonHabitableSpaceVentilationGrade>
          <InsulationIsPresent>False</InsulationIsPresent><ThermalInsulatedSurface/><HowDefineInsulationResistance/>
          <PartitionThermalTrasmitanceDefinition/><PartitionU-value unit="WPerSquareMeterK"/><PartitionConstruction/>
        </Construction>)",
     "sistemaConstructivoParticion"},
    {"ParticionHorizontalSuperiorEstimada",
     {{"tipoEspacioNoHabitable", Valor("Otro")}, {"superficieCerramiento", Valor(30.0)},
      {"gradoVentilacion", Valor("Ligeramente Ventilado")}, {"tieneAislamiento", Valor(true)},
      {"tieneAislamientoLaParticion", Valor(true)}, {"tieneAislamientoElCerramiento", Valor(true)},
      {"UparticionConocidaDefinidaPorTransmitanciaTermica", Valor(false)}, {"modoDefinicionUparticion", Valor("Conocida")},
      {"UParticionConocida", Valor(0.45)}},
     R"(<Construction id="ParticionHorizontalSuperiorEstimada_{id}"
          calculationType="ParticionInteriorHorizontalConNHSuperiorEstimada">
          <NonHabitableSpaceType>Otro</NonHabitableSpaceType>
          <NonHabitableExteriorEnvelopeArea unit="SquareMeters">30.0</NonHabitableExteriorEnvelopeArea>
          <NonHabitableSpaceVentilationGrade>Ligeramente Ventilado</NonHabitableSpaceVentilationGrade>
          <InsulationIsPresent>True</InsulationIsPresent><ThermalInsulatedSurface>Ambos</ThermalInsulatedSurface>
          <HowDefineInsulationResistance/><PartitionThermalTrasmitanceDefinition/>
          <PartitionU-value unit="WPerSquareMeterK">0.45</PartitionU-value>
          <PartitionConstruction>Sistema ñ</PartitionConstruction></Construction>)",
     "sistemaConstructivoParticion"},
    {"ParticionHorizontalSuperiorEstimada",
     {{"tipoEspacioNoHabitable", Valor("Otro")}, {"superficieCerramiento", Valor(30.0)},
      {"gradoVentilacion", Valor("Ventilado")}, {"tieneAislamiento", Valor(true)},
      {"tieneAislamientoLaParticion", Valor(true)}, {"tieneAislamientoElCerramiento", Valor(false)},
      {"UparticionConocidaDefinidaPorTransmitanciaTermica", Valor(true)}, {"modoDefinicionUparticion", Valor("Conocida")},
      {"UParticionConocida", Valor(0.0)}},
     R"(<Construction id="ParticionHorizontalSuperiorEstimada_{id}"
          calculationType="ParticionInteriorHorizontalConNHSuperiorEstimada">
          <NonHabitableSpaceType>Otro</NonHabitableSpaceType>
          <NonHabitableExteriorEnvelopeArea unit="SquareMeters">30.0</NonHabitableExteriorEnvelopeArea>
          <NonHabitableSpaceVentilationGrade>Ventilado</NonHabitableSpaceVentilationGrade>
          <InsulationIsPresent>True</InsulationIsPresent><ThermalInsulatedSurface>La partición</ThermalInsulatedSurface>
          <HowDefineInsulationResistance>Conocida</HowDefineInsulationResistance>
          <PartitionThermalTrasmitanceDefinition>True</PartitionThermalTrasmitanceDefinition>
          <PartitionU-value unit="WPerSquareMeterK"/><PartitionConstruction/></Construction>)"},
    // Vertical partitions.
    {"ParticionInteriorVerticalEstimada",
     {{"superficieCerramiento", N}, {"gradoVentilacion", Valor("Ventilado")}, {"tieneAislamiento", Valor(false)},
      {"tieneAislamientoLaParticion", Valor(true)}, {"modoDefinicionUparticion", Valor("Conocida")},
      {"UParticionConocida", Valor(0.45)}},
     R"(<Construction id="ParticionInteriorVerticalEstimada_{id}" calculationType="ParticionInteriorVerticalEstimada">
          <NonHabitableExteriorEnvelopeArea unit="SquareMeters">None</NonHabitableExteriorEnvelopeArea>
          <NonHabitableSpaceVentilationGrade>Ventilado</NonHabitableSpaceVentilationGrade>
          <InsulationIsPresent>False</InsulationIsPresent><ThermalInsulatedSurface/><HowDefineInsulationResistance/>
          <PartitionThermalTrasmitanceDefinition/><PartitionU-value unit="WPerSquareMeterK"/><PartitionConstruction/>
        </Construction>)",
     "sistemaConstructivoParticion"},
    {"ParticionInteriorVerticalEstimada",
     {{"superficieCerramiento", Valor(30.0)}, {"gradoVentilacion", Valor("Ventilado")}, {"tieneAislamiento", Valor(true)},
      {"tieneAislamientoLaParticion", Valor(false)}, {"tieneAislamientoElCerramiento", Valor(false)},
      {"UparticionConocidaDefinidaPorTransmitanciaTermica", Valor(false)},
      {"modoDefinicionUparticion", Valor("Por defecto")}, {"UParticionConocida", N}},
     R"(<Construction id="ParticionInteriorVerticalEstimada_{id}" calculationType="ParticionInteriorVerticalEstimada">
          <NonHabitableExteriorEnvelopeArea unit="SquareMeters">30.0</NonHabitableExteriorEnvelopeArea>
          <NonHabitableSpaceVentilationGrade>Ventilado</NonHabitableSpaceVentilationGrade>
          <InsulationIsPresent>True</InsulationIsPresent><ThermalInsulatedSurface>El cerramiento</ThermalInsulatedSurface>
          <HowDefineInsulationResistance>Por defecto</HowDefineInsulationResistance>
          <PartitionThermalTrasmitanceDefinition>False</PartitionThermalTrasmitanceDefinition>
          <PartitionU-value unit="WPerSquareMeterK"/><PartitionConstruction>Sistema ñ</PartitionConstruction>
        </Construction>)",
     "sistemaConstructivoParticion"},
};

// Classes of the family whose objects write nothing (an empty writer, or none in their lookup order),
// the abstract bases among them.
const std::set<std::string> kSinConstruccion{
    "Cerramiento",                   "CerramientoDefecto",              "CerramientoEstimado",
    "CerramientoConocido",           "ParticionInteriorEstimada",
    "FachadaExteriorDefecto",        "CubiertaExteriorDefecto",         "SueloExteriorDefecto",
    "ParticionInteriorVerticalDefecto", "ParticionInteriorConocida",    "ParticionInteriorVerticalConocida",
    "FachadaTerrenoDefecto",         "FachadaTerrenoConocida",          "CubiertaTerrenoDefecto",
    "CubiertaTerrenoConocida",       "SueloExteriorConocida",           "SueloTerrenoConocido",
    "Medianera",                     "ParticionHorizontalInferiorDefecto"};

// Fills in the identifier that a row can't know beforehand, because the object gets it only when
// it is created. The text is taken by value, so the replacements work on a private copy and the
// table stays as it was for the other uses.
std::string conId(std::string texto, std::int64_t id) {
  // Each pass searches again from the start and replaces the four characters of the mark, until
  // none is left. It ends because the decimal digits put in can't form a new mark. With id 7,
  // SueloTerrenoDefecto_{id} becomes SueloTerrenoDefecto_7.
  for (auto i = texto.find("{id}"); i != std::string::npos; i = texto.find("{id}")) texto.replace(i, 4, std::to_string(id));
  // A text without the mark, such as the empty one of the rows that expect nothing, never enters
  // the loop and comes back unchanged.
  return texto;
}

// Each row gets its own object, which is written and compared as parsed XML with the expected
// text. The order inside the loop matters: the object must exist before its id can go into the
// expected text, and the system must be linked before the object is written.
TEST_F(ConstruccionesQuil, CadaClaseEscribeSuConstruccion) {
  // A wrong comparison lets the loop go on, so one run reports the differences of several rows.
  // Only an object that could not be created stops it early.
  for (const Caso& c : kCasos) {
    // Adds the class name to any failure raised during this turn of the loop, including one raised
    // inside a helper. Rows of the same class share this label, so the id or the difference shown
    // is needed to tell them apart.
    SCOPED_TRACE(c.clase);
    // Held until the end of the turn, because the link, the writing and the id below all use this
    // same object. A second object made from the same fields could not stand in for it, as the
    // expected text carries the id of the one that was written.
    const auto e = pruebas::objeto(c.clase, c.campos);
    // An assertion that leaves the test at once, unlike the EXPECT below, because the following
    // lines dereference the pointer. The remaining rows are then not run.
    ASSERT_TRUE(e);
    // The system can't be listed among the campos of the static table, since it is an object that
    // has to be created while the test runs. Its name has a letter outside ASCII, so the rows that
    // expect it in WallComposition or PartitionConstruction also check that the text keeps its
    // encoding on the way out.
    if (c.enlaceSistema) e->asignar(c.enlaceSistema, Valor(pruebas::objeto("SistemaConstructivo", {{"nombre", Valor("Sistema ñ")}})));
    // Must come after the link above: written earlier, CubiertaExteriorConocida would lack the
    // Sistema ñ that its first row expects in WallComposition.
    const xml::Documento escrito = pruebas::escritoPor(*e);
    // The row holds only a fragment, and an empty one is not an XML document by itself, so it goes
    // through enTesk before it is parsed. Both sides are then documents whose roots can be
    // compared, also for the rows where nothing is written.
    const xml::Documento esperado = xml::Documento::leer(pruebas::enTesk(conId(c.esperado, e->id())));
    // The helper describes the first side against the second as text, and an empty text means that
    // they agree. Comparing with "" instead of testing a flag makes a failure print the difference
    // itself.
    EXPECT_EQ(pruebas::diferencia(esperado.raiz(), escrito.raiz()), "") << c.clase << " " << e->id();
  }
}

// Every class of the family is either written above or known to write nothing; a new class must be placed.
TEST_F(ConstruccionesQuil, TodaClaseDeCerramientoTieneSuSitio) {
  // Holds std::string and not the const char* of the table, so that names are compared by their
  // letters and not by their addresses. Being a set, it also folds the several rows of a class
  // into one entry.
  std::set<std::string> conCasos;
  // A row counts whatever it expects, even nothing. SueloTerrenoDefecto has two rows without
  // output, but it belongs here because its third row does write a Construction.
  for (const Caso& c : kCasos) conCasos.insert(c.clase);
  // The number of different classes in kCasos, not of rows: the 30 rows name 15 classes. Another
  // row for a class already listed leaves it alone, while a new class in the table, or the removal
  // of the last row of one, requires changing it.
  EXPECT_EQ(conCasos.size(), 15u);
  // The walk starts from the registered classes and not from the tables, which is how a class that
  // nobody listed comes to light. A name in kSinConstruccion is looked up only when a class of
  // that name passes through here.
  for (const modelosBase::Clase* c : clasesDelModulo()) {
    // Leaves out the classes of other families and those that are not concrete. The second
    // condition also protects the creation of an object further down, which makes sense only for a
    // concrete class.
    if (!c->esSubclaseDe(Cerramiento::clase()) || !c->esConcreta()) continue;
    // Both lookups go by the exact class name, so a subclass does not inherit the place of its
    // base and needs an entry of its own.
    const bool escribe = conCasos.contains(c->nombre()), calla = kSinConstruccion.contains(c->nombre());
    // On two bools the inequality is an exclusive or: the class must be in exactly one table. It
    // fails for a class found in neither, and equally for one that was given rows in kCasos but
    // left in kSinConstruccion, although the message is the same in both cases.
    EXPECT_TRUE(escribe != calla) << c->nombre() << " no está en las tablas de la prueba";
    // Only the silent classes need a check here, since those in kCasos have their output compared
    // row by row in the other test.
    if (calla) {
      // The object is new and none of its fields is set by the test, so this shows silence for
      // that state only. A class whose output depends on its fields belongs in kCasos:
      // SueloTerrenoDefecto writes nothing with an unset depth or 0.5, yet it does write at 0.6.
      EXPECT_TRUE(pruebas::escritoPor(*c->crearObjeto()).raiz().hijos().empty()) << c->nombre();
    }
  }
}

}  // namespace
}  // namespace interfazTesk
