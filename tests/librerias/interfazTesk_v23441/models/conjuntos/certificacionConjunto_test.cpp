// The improved building of a set certified by the host's writers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "entornoConjunto.h"
#include "comun/Diccionario.h"
#include "tesk/Informes/generadorInforme.h"
#include "tesk/moduloXML/escribirXML.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::ConjuntosConElHost;

// A path that cannot be opened gives an empty string here, so a document that was never written
// shows up as a failed search in the checks and not as an exception.
std::string leer(const std::filesystem::path& ruta) {
  std::ifstream f(ruta);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST_F(ConjuntosConElHost, XMLEInformeDelEdificioMejorado) {
  tesk::pruebas::CarpetaTemporal carpeta;
  const std::string xml = (carpeta / "mejorado.xml").string();
  conjunto->generarXMLCertificacion(Valor(xml));
  ASSERT_EQ(tesk::moduloXML::llamadas().llamadas().size(), 1u);
  const Valor& k = tesk::moduloXML::llamadas().llamadas()[0].argumentos[0];
  EXPECT_EQ(k.dicc()[Valor("filename")], Valor(xml));
  // Identity is checked, not equality: the writer has to receive the very building the set's
  // rating left in the host, not a copy of it.
  EXPECT_TRUE(k.dicc()[Valor("objEdificio")].mismoObjeto(conjunto->conjuntoTesk.objetoHost().atributo("datosNuevoEdificio")));
  EXPECT_EQ(k.dicc()[Valor("tipoProcedimiento")], Valor("CertificacionExistente"));
  EXPECT_EQ(k.dicc()[Valor("listadoConjuntosMMUsuario")], Valor::lista());
  EXPECT_EQ(k.dicc()[Valor("datosConfiguracionInforme")], conjunto->datosInforme());
  // These results are kept for the comparison further down. That check only holds if the new
  // rating leaves a different record and does not write over this one.
  const auto r = conjunto->resultados();
  const std::string documento = leer(xml);
  EXPECT_NE(documento.find("<Procedimiento>CertificacionExistente</Procedimiento>"), std::string::npos) << documento;
  EXPECT_NE(documento.find("nota=\"" + r->atributo("enPrimNoRen_nota").str() + "\">" + r->atributo("enPrimNoRen").str()),
            std::string::npos)
      << documento;

  // The rating runs again first: a measure changed since shows in the report.
  conjunto->listado_medidasMejora_aislamiento()[0]->nuevaU = Valor(0.2);
  const std::string informe = (carpeta / "mejorado.txt").string();
  conjunto->generarInformeCertificacion(Valor(informe));
  // The first insulation measure goes from a U of 0.35 to 0.2, so the improved building must need
  // less primary energy than before.
  EXPECT_LT(conjunto->resultados()->numero("enPrimNoRen"), r->numero("enPrimNoRen"));
  const Valor& i = tesk::Informes::llamadas().llamadas().at(0).argumentos[0];
  EXPECT_FALSE(i.dicc().contiene(Valor("tipoProcedimiento")));
  EXPECT_EQ(i.dicc()[Valor("datosEconomicos")], Valor::lista());
  // Both lists are empty and would compare equal, so only identity shows that they are two lists
  // and that adding to one leaves the other alone.
  EXPECT_FALSE(i.dicc()[Valor("datosEconomicos")].mismoObjeto(i.dicc()[Valor("listadoConjuntosMMUsuario")]));
  EXPECT_NE(leer(informe).find(conjunto->resultados()->atributo("enPrimNoRen").str()), std::string::npos);

  // Without a file name the host receives it empty and refuses.
  EXPECT_THROW(conjunto->generarXMLCertificacion(), comun::ErrorComplemento);
  // The call is recorded even though it threw. It comes after the successful one at index 0, hence
  // the look at the last entry.
  EXPECT_EQ(tesk::moduloXML::llamadas().llamadas().back().argumentos[0].dicc()[Valor("filename")], Valor(""));
  EXPECT_THROW(conjunto->generarInformeCertificacion(), comun::ErrorComplemento);
}

}  // namespace
}  // namespace interfazTesk
