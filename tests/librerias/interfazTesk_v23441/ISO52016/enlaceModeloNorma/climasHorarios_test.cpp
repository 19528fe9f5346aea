// The hourly driver's climates: a file for every zone key the rating can give, and an island dwelling
// calculated hour by hour.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <set>

#include "MuestraISO52016.h"
#include "sustitutoCalculo/noPyd.h"
#include "tesk/Calculos/motorCalificacion.h"

namespace interfazTesk::iso52016 {
namespace {

using comun::Valor;

struct Emplazamiento {
  const char* provincia;
  const char* localidad;
};
constexpr Emplazamiento madrid{"Madrid", "Alcalá de Henares"}, grancanaria{"Las Palmas", "Las Palmas de Gran Canaria"};

// The sample dwelling moved to another place and zone, and rated again by the host.
void mudar(Proyecto& p, const Emplazamiento& sitio, const std::string& zona) {
  auto& generales = p.tesk->datosGen.elementosLista();
  generales[2] = Valor(sitio.provincia);
  generales[3] = Valor(sitio.localidad);
  generales[4] = Valor(zona);
  p.importarDeTeskDatosGenerales();
  p.calculoCalificacion();
}

// The zone as the host's general data write it: "Alfa1c" → "alpha1", "D3c" → "D3".
std::string zonaHE1(std::string referencia) {
  if (referencia.ends_with("c")) referencia.pop_back();
  return referencia.starts_with("Alfa") ? "alpha" + referencia.substr(4) : referencia;
}

// Every zone of the reference climates, on the mainland and on the islands: the key the rating gives
// names a shipped hourly climate, and every shipped climate but the demonstration one is such a key.
TEST(ClimasHorarios, CadaClaveDelCalculoTieneSuArchivo) {
  const auto p = pruebas::proyectoDeMuestra();
  std::set<std::string> claves;
  for (const auto& [referencia, orientaciones] : tesk::Calculos::motorCalificacion::tablaRadiacion())
    for (const Emplazamiento& sitio : {madrid, grancanaria}) {
      mudar(*p, sitio, zonaHE1(referencia));
      const auto& d = *p->datosEdificio();
      ASSERT_TRUE(d.casoValido.verdad()) << referencia << " " << sitio.provincia << ": " << d.mensajeAviso.str();
      const std::string clave = d.datosIniciales.zonaHE1PeninsularOExtrapeninsular.str();
      EXPECT_TRUE(std::filesystem::is_regular_file(externos::noPyd::rutaClimas() / (clave + ".json")))
          << clave << " (" << referencia << ", " << sitio.provincia << ")";
      claves.insert(clave);
    }
  EXPECT_TRUE(claves.contains("alpha1_extrapeninsular"));  // an island-only zone, even on the mainland
  EXPECT_TRUE(claves.contains("D3_extrapeninsular"));      // a mainland zone on the islands
  std::set<std::string> archivos;
  for (const auto& e : std::filesystem::directory_iterator(externos::noPyd::rutaClimas()))
    if (e.path().stem() != "climaEjemploDemoISO_52016") archivos.insert(e.path().stem().string());
  EXPECT_EQ(archivos, claves);
}

// The sample dwelling on the coast of Gran Canaria (alpha3) gets finite needs from the hourly driver:
// far less heating than in Alcalá de Henares (D3), and the monthly method's cooling within its band.
TEST(ClimasHorarios, ViviendaEnCanariasCalculadaHoraAHora) {
  const auto peninsula = pruebas::proyectoDeMuestra()->calculoISO52016Horario();
  const auto p = pruebas::proyectoDeMuestra();
  mudar(*p, grancanaria, "alpha3");
  ASSERT_EQ(p->datosEdificio()->datosIniciales.zonaHE1PeninsularOExtrapeninsular.str(), "alpha3_extrapeninsular");
  const auto horario = p->calculoISO52016Horario();
  const auto mensual = p->calculoISO52016();
  const double cal = horario->numero("ddaBrutaCal"), ref = horario->numero("ddaBrutaRef");
  const double refMensual = mensual->numero("ddaBrutaRef");
  std::cout << "Vivienda alpha3 (Gran Canaria): calefacción horaria " << cal << " / mensual "
            << mensual->numero("ddaBrutaCal") << "; refrigeración horaria " << ref << " / mensual " << refMensual
            << " kWh/m²·año; D3 horaria " << peninsula->numero("ddaBrutaCal") << " / "
            << peninsula->numero("ddaBrutaRef") << "\n";
  ASSERT_TRUE(std::isfinite(cal) && std::isfinite(ref));
  EXPECT_GE(cal, 0.0);
  EXPECT_GT(ref, 0.0);
  EXPECT_LT(cal, 0.25 * peninsula->numero("ddaBrutaCal"));
  EXPECT_TRUE(std::abs(refMensual - ref) <= 0.4 * ref || std::abs(refMensual - ref) <= 3.0) << refMensual << " " << ref;
}

}  // namespace
}  // namespace interfazTesk::iso52016
