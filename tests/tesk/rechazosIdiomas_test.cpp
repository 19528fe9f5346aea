// The host simulator's refusals in the interface language of TESK_IDIOMA (run once in Spanish and once
// in English): each faulty argument or record gives its line "<object>, <label>: <reason>", the value
// shown as a person reads it, never a repr, a type name or a member name; in English no Spanish word
// is left outside the data shown between « ».

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "complemento/entornoPruebas.h"
#include "complemento/traduccionTextos.h"
#include "calificarEstructuras.h"
#include "formaRechazo.h"
#include "tesk/Calculos/calculoPerdidasSombras.h"
#include "tesk/Calculos/funcionFactorSombra.h"
#include "tesk/Calculos/funcionIluminacionNatural.h"
#include "tesk/Calculos/funcionesCalculo.h"
#include "tesk/Calculos/listados.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/Envolvente/modulosEnvolvente.h"
#include "tesk/Envolvente/tablasValores.h"
#include "tesk/Instalaciones/funcionCalculoRendimientoEstacional.h"
#include "tesk/Instalaciones/perfilesTerciario.h"
#include "tesk/archivoTesk.h"
#include "tesk/clasesHost.h"
#include "tesk/datosEdificio.h"
#include "tesk/muestra/viviendaD3.h"

namespace {

using comun::Valor;
using namespace tesk;

// An empty TESK_IDIOMA counts as unset, and both give Spanish.
std::string idiomaDeLaPrueba() {
  const char* i = std::getenv("TESK_IDIOMA");
  return i && *i ? i : "es";
}

const std::string kIdioma = idiomaDeLaPrueba();
// Must stay below kIdioma: objects at this level are initialised in the order they are defined,
// and the other way round the call would receive a string not yet constructed. The result is kept
// and asserted in comprobar, where a failed preparation shows as a failed test.
const bool preparado = complemento::pruebas::prepararEntorno(kIdioma);

// One case: the call that must be refused, and the exact line expected in each language. The whole
// line is compared, so a change of wording has to be made here too.
struct Rechazo {
  std::function<void()> falla;
  const char* es;
  const char* en;
};

// Spanish words of the simulator's own texts, none of them in the English ones.
const std::regex kPalabrasEspanolas(
    R"(\b(no es|debe|lugar|falta|registro|una|un|del|de la|superficie|potencia|número|lista|texto|ningún|Cargas|Pérdidas|Factor de sombra|Iluminación|Apéndice|Tablas|Tabla|Rendimiento|Datos generales|Instalaciones|Envolvente|Archivo|Localidad|Demanda)\b)");

// Runs the cases one after another. A wrong line or a call that is not refused is noted and the
// loop goes on, so one run shows all such failures. Only ErrorComplemento is caught; another type
// of exception leaves this function and ends the test.
void comprobar(const std::vector<Rechazo>& rechazos) {
  // Without the prepared environment, or with another language active, every line would differ, so
  // these two checks stop before the first case.
  ASSERT_TRUE(preparado);
  ASSERT_EQ(complemento::idioma(), kIdioma);
  for (const Rechazo& r : rechazos) {
    const std::string esperado = kIdioma == "en" ? r.en : r.es;
    // The Spanish line names the case in the trace in both runs, also when the English one is
    // being compared.
    SCOPED_TRACE(r.es);
    try {
      r.falla();
      ADD_FAILURE() << "no falló";
    } catch (const comun::ErrorComplemento& e) {
      const std::string linea = e.what();
      EXPECT_EQ(linea, esperado);
      // Looks for traces of code in the message; the empty string means that none was found.
      EXPECT_EQ(::pruebas::codigoEnMensaje(linea), "") << linea;
      if (kIdioma == "en") {
        // The data shown is taken out before the search, because it keeps its own language: in
        // "Window «Ventanas salón», area" the name is the user's and is not translated. What is
        // left, "Window «», area", must hold none of the listed words.
        const std::string sinDatos = std::regex_replace(linea, std::regex("«[^»]*»"), "«»");
        EXPECT_FALSE(std::regex_search(sinDatos, kPalabrasEspanolas)) << linea;
      }
    }
  }
}

// Arguments passed straight to the calculations: a wrong type, a missing value, a number out of
// range or a name not known. The label after the comma tells which argument was refused. In both
// hot water cases the third argument is empty and is not the one named. The seasonal efficiency
// case passes nothing at all, and the line must name the HE1 zone.
TEST(RechazosIdiomas, ArgumentosDeLosCalculosDelHost) {
  namespace fc = Calculos::funcionesCalculo;
  namespace ffs = Calculos::funcionFactorSombra;
  namespace luz = Calculos::funcionIluminacionNatural;
  comprobar({
      {[] { fc::calculoCargasEdificio({.tipoUso = Valor(12), .potenciaIluminacion = Valor(0.0), .area = Valor(1.0)}); },
       "Cargas del edificio, perfil de uso: 12 no es un perfil de uso conocido",
       "Building loads, usage profile: 12 is not a known usage profile"},
      {[] {
         // The usage profile is a known one, so that the refusal falls on the power. "100" is text
         // and is not converted, even though it reads as a number; text is shown between « »,
         // while the number 12 of the case above is shown bare.
         fc::calculoCargasEdificio(
             {.tipoUso = Valor("Intensidad Baja - 8h"), .potenciaIluminacion = Valor("100"), .area = Valor(1.0)});
       },
       "Cargas del edificio, potencia de iluminación: «100» no es un número",
       "Building loads, lighting power: «100» is not a number"},
      {[] { fc::calculoDdaBrutaACS(Valor(), {}, Valor(), Valor(100.0)); },
       "Demanda de ACS, consumo de ACS: falta el número", "DHW demand, DHW consumption: the number is missing"},
      {[] { fc::calculoDdaBrutaACS(Valor(100.0), {}, Valor(), Valor(0)); },
       "Demanda de ACS, superficie: 0 debe ser mayor que 0", "DHW demand, area: 0 must be greater than 0"},
      {[] { Calculos::calculoPerdidasSombras::calculoPorcentajesSombras(Valor::diccionario(), Valor("Madrid")); },
       "Pérdidas por sombras, polígonos: no es una lista sino un diccionario",
       "Losses from shading, polygons: is not a list but a dictionary"},
      {[] {
         // The list is well formed but its only polygon has two numbers instead of eight. The line
         // counts polygons from one, so index 0 appears as polygon 1.
         Calculos::calculoPerdidasSombras::calculoPorcentajesSombras(
             Valor::lista({Valor::lista({Valor(1.0), Valor(2.0)})}), Valor("Madrid"));
       },
       "Pérdidas por sombras, polígono 1: debe tener ocho números y tiene 2",
       "Losses from shading, polygon 1: must have eight numbers and has 2"},
      {[] { ffs::Factor_Sombra_Voladizos(Valor("x"), Valor(1.0), Valor(0.0), Valor("Sur")); },
       "Factor de sombra, vuelo del voladizo: «x» no es un número",
       "Shading factor, depth of the overhang: «x» is not a number"},
      {[] { ffs::Factor_Sombra_Lamas_Horizontales(Valor(30.0), Valor::lista()); },
       "Factor de sombra, orientación: una lista no es una orientación conocida",
       "Shading factor, orientation: a list is not a known orientation"},
      {[] { ffs::Factor_Sombra_Toldos_A(Valor("Seda"), Valor("Sur"), Valor(60.0)); },
       "Factor de sombra, tejido del toldo: «Seda» no es un tejido conocido (Opaco o Translucido)",
       "Shading factor, awning fabric: «Seda» is not a known fabric (Opaco or Translucido)"},
      {[] { luz::calculoRadiacionSolarHuecosParaIluminacion(Valor(), Valor(1.0), Valor("Edificio Objeto")); },
       "Iluminación natural, huecos: no es una lista sino ningún valor",
       "Daylight, windows: is not a list but no value"},
      {[] { luz::fraccionamientoConsumo(Valor("Intensidad Baja - 8h"), Valor(0.0), Valor(1.0)); },
       "Iluminación natural, iluminancia: 0.0 debe ser mayor que 0",
       "Daylight, illuminance: 0.0 must be greater than 0"},
      {[] { Calculos::listados::Localizacion().getCCAA(Valor(7)); },
       "Localidad, Provincia: 7 no es una provincia conocida", "Locality, Province: 7 is not a known province"},
      {[] { Instalaciones::funcionCalculoRendimientoEstacional::calculoRendimientoMedioEstacional({}); },
       "Rendimiento estacional, zona HE1: falta el dato", "Seasonal efficiency, HE1 zone: the datum is missing"},
      {[] { Instalaciones::perfilesTerciario::PerfilDemandaCalefaccion(Valor("D3"), Valor::lista()); },
       "Perfil de demanda, uso: no es un texto sino una lista", "Demand profile, use: is not a text but a list"},
  });
}

// The tables are refused in two ways: by the argument at fault, as with a transmittance that is
// text or missing, or by the combination asked for, when each key is valid but the tables have no
// such entry.
TEST(RechazosIdiomas, TablasDeLaEnvolvente) {
  // Shortens the lists below. The cases capture it by reference, which holds because comprobar
  // calls them before this function returns; they must not be kept for later.
  const auto L = [](std::initializer_list<Valor> v) { return Valor::lista(v); };
  comprobar({
      {[] { Envolvente::modulosEnvolvente().cerramientosExteriores(Valor("x"), Valor("Horizontal")); },
       "Apéndice E, transmitancia: «x» no es un número", "Appendix E, transmittance: «x» is not a number"},
      {[] { Envolvente::modulosEnvolvente().fachadaVentilada(Valor()); },
       "Apéndice E, transmitancia: falta el número", "Appendix E, transmittance: the number is missing"},
      {[&] { Envolvente::tablasValores::tablasValores(Valor("Hueco"), Valor("aire"), L({Valor(1)}), Valor("Estimado")); },
       "Tabla de huecos, datos del hueco: se esperaban el tipo de vidrio y el de marco y hay una lista",
       "Window table, window data: the glazing type and the frame type were expected and there is a list"},
      {[&] {
         // The keys are valid and only the wall's composition is unknown, so the line gives the
         // three keys, Fachada (aire, Estimado), and then the composition that was not found.
         Envolvente::tablasValores::tablasValores(Valor("Fachada"), Valor("aire"),
                                                  L({Valor("Una hoja"), Valor("Muro de hielo"), Valor(false), L({})}),
                                                  Valor("Estimado"));
       },
       "Tablas de valores, Fachada (aire, Estimado): composición de muro desconocida: «Muro de hielo»",
       "Value tables, Fachada (aire, Estimado): unknown wall build-up: «Muro de hielo»"},
      {[&] { Envolvente::tablasValores::tablasValores(Valor("Fachada"), Valor(3), L({}), Valor("Estimado")); },
       "Tablas de valores, caso: no es un texto sino 3", "Value tables, case: is not a text but 3"},
  });
}

// The same kind of fault met at two stages. comprobarFormaRegistros checks the records of a file
// and begins its line with the file's name; the calculation receives the records without a file,
// and its line begins with the part of the building.
TEST(RechazosIdiomas, RegistrosDelProyecto) {
  using R = RegistrosArchivo;
  // Shared by the cases below, so each one spoils a copy and leaves this one whole for the next.
  const auto muestra = muestra::registrosViviendaD3();
  comprobar({
      {[&] {
         // Copying the vector is enough here, because a whole record is replaced and nothing
         // inside a record is changed.
         auto r = muestra;
         r[R::kDatosGen] = Valor();
         comprobarFormaRegistros("a.tesk", r);
       },
       "Archivo «a.tesk», registro 3 (datos generales): ningún valor en lugar de una lista",
       "File «a.tesk», record 3 (general data): no value instead of a list"},
      {[&] {
         auto r = muestra;
         // A deep copy, because the change is made inside the record: a plain copy of a Valor can
         // share its list, and the 7 would then reach muestra as well.
         Valor envolvente = r[R::kDatosEnvolvente].copiaProfunda();
         // The line counts records from one but positions from zero: this is record 4, and index 2
         // is given as position 2.
         envolvente.elementosLista()[2] = Valor(7);
         r[R::kDatosEnvolvente] = envolvente;
         comprobarFormaRegistros("a.tesk", r);
       },
       "Archivo «a.tesk», registro 4 (envolvente): posición 2: 7 en lugar de una lista",
       "File «a.tesk», record 4 (envelope): position 2: 7 instead of a list"},
      {[&] {
         // The first two records are good, so the refusal can only come from the third.
         Calculos::motorCalificacion::calcular({muestra[R::kDatosGen], muestra[R::kDatosEnvolvente], Valor(7)});
       },
       "Instalaciones: 7 en lugar de una lista", "Building services: 7 instead of a list"},
      {[&] {
         Valor envolvente = muestra[R::kDatosEnvolvente].copiaProfunda();
         // Changes the window object in place, hence the deep copy above. The line must find the
         // window by its own name and give the field its label, not the attribute's name.
         ponerAtributo(envolvente[1][0], "superficie", Valor("x"));
         Calculos::motorCalificacion::calcular({muestra[R::kDatosGen], envolvente, muestra[R::kDatosInstalaciones]});
       },
       "Hueco «Ventanas salón», superficie: «x» no es un número", "Window «Ventanas salón», area: «x» is not a number"},
      // A building the balance cannot carry is no valid case, and its notice says why.
      {[&] {
         Valor envolvente = muestra[R::kDatosEnvolvente].copiaProfunda();
         // Item 3 is the U value. 1.7e308 is still a finite double, just below the limit of about
         // 1.797e308, so it passes as a number. Multiplied by an area of 2 it would be 3.4e308,
         // which overflows to infinity, and the fault appears only in the result of the balance.
         for (Valor& o : envolvente[0].elementosLista()) o.elementosLista()[3] = Valor(1.7e308);
         const auto d = tesk::pruebas::calificarEstructuras(muestra[R::kDatosGen], envolvente,
                                                            muestra[R::kDatosInstalaciones], false);
         // This calculation reports the failure in its result instead of throwing. The notice is
         // thrown here so that comprobar can compare it like the others; if the case came out
         // valid, nothing would be thrown and it would be noted as not refused.
         if (!d->casoValido.verdad()) throw comun::ErrorComplemento(d->mensajeAviso.str());
       },
       "El cálculo no da un número finito de transferencia de calor por los cerramientos: los datos del edificio no se "
       "pueden calificar",
       "The calculation gives no finite number for heat transfer through the envelope elements: the building's data "
       "cannot be rated"},
      {[] {
         // Only the ventilation is filled in and the other fields keep their defaults; the line
         // must name the clear height as the missing number.
         DatosIniciales d;
         d.ventilacion = Valor(0.63);
         datosEdificioGlobales(d);
       },
       "Datos generales, altura libre: falta el número", "General data, clear height: the number is missing"},
  });
}

}  // namespace
