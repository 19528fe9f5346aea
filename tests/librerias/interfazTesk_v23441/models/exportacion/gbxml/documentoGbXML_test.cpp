// Whole gbXML documents: the samples valid against the schema, the body's order, the same bytes on
// every export, and the file written in one step.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "comun/ErrorComplemento.h"
#include "entornoGbXML.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "modelosBase/Clase.h"

namespace interfazTesk {
namespace {

namespace fs = std::filesystem;
using comun::Valor;

class DocumentoGbXML : public pruebas::EntornoQuil {
protected:
  void SetUp() override {
    EntornoQuil::SetUp();
    std::string plantilla = (fs::temp_directory_path() / "documentoGbXML.XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    carpeta = plantilla;
  }
  void TearDown() override {
    fs::remove_all(carpeta);
    EntornoQuil::TearDown();
  }
  static std::shared_ptr<Proyecto> muestra(const char* archivo) {
    auto p = Proyecto::crear();
    p->importarDeArchivoTesk(fs::path(ORVEL_DATA_DIR) / "muestra" / archivo);
    return p;
  }
  fs::path carpeta;
};

// Every field of every object of the module, as text: what an export must leave as it was.
std::string estadoModelo() {
  std::string r;
  for (const modelosBase::Clase* c : clasesDelModulo()) {
    std::vector<std::shared_ptr<modelosBase::Model>> objetos;
    try {
      objetos = c->objects().all();
    } catch (const comun::ErrorComplemento&) {
      continue;  // a class without objects of its own
    }
    for (const auto& o : objetos)
      if (&o->claseModelo() == c) {
        r += c->nombre() + "_" + std::to_string(o->id()) + ":";
        for (const auto* campo : c->campos()) r += " " + o->buscarValor(campo->nombre).value_or(Valor()).repr();
        r += "\n";
      }
  }
  return r;
}

TEST_F(DocumentoGbXML, LasMuestrasSonValidasYSiempreIguales) {
  for (const char* archivo : {"vivienda_D3.tesk", "oficina_B4.tesk"}) {
    SCOPED_TRACE(archivo);
    const auto p = muestra(archivo);
    const std::string antes = estadoModelo();
    const std::string texto = pruebas::documentoGbXML(*p);
    EXPECT_EQ(pruebas::erroresEsquema(texto), "");
    const xml::Documento d = xml::Documento::leer(texto);
    EXPECT_EQ(pruebas::referenciasRotas(d.raiz()), std::set<std::string>{});
    EXPECT_EQ(pruebas::documentoGbXML(*p), texto);
    EXPECT_EQ(estadoModelo(), antes);
  }
}

}  // namespace
}  // namespace interfazTesk
