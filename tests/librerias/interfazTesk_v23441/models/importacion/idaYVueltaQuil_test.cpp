// Export then import: a project written as gbXML and Quil XML and read back into a fresh project
// keeps its fields, records, zones and opaque elements, but for a table of intended differences.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "comun/imagenes.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/exportacionGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/exportacionQuil.h"
#include "librerias/interfazTesk_v23441/models/importacion/importacionQuil.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "parImportacion.h"

namespace interfazTesk {
namespace {

namespace fs = std::filesystem;
using comun::Valor;

class IdaYVueltaQuil : public ::testing::Test {
protected:
  void SetUp() override {
    cargar();
    std::string plantilla = (fs::path(::testing::TempDir()) / "idaYVuelta.XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    carpeta = plantilla;
  }
  void TearDown() override {
    fs::remove_all(carpeta);
    Proyecto::resetTodosObjetos();
    Proyecto::objects().reset();
  }
  // Exports `p` into the folder and imports both documents into a new project.
  std::shared_ptr<Proyecto> idaYVuelta(const Proyecto& p) {
    const fs::path gb = gbxml::exportarDocumentoGbXML(p, carpeta, "edificio.gbxml").archivo;
    const fs::path quil = quil::exportarDocumentoQuil(p, carpeta, "edificio.xml").documento;
    auto nuevo = Proyecto::crear();
    avisos = importacion::importarArchivosQuil(*nuevo, gb, quil, carpeta / "source");
    return nuevo;
  }
  fs::path carpeta;
  std::vector<importacion::AvisoImportacion> avisos;
};

// A field that does not come back as it left, and why. "*" stands for every class.
struct Diferencia {
  std::string clase, campo, motivo;
};
const Diferencia kDiferencias[] = {
    {"*", "datosOriginalTesk", "the host's array does not travel"},
    {"Proyecto", "NBE", "neither document carries it"},
    {"DatosGenerales", "blowerDoorTestQ50", "written, not read back"},
    {"DatosGenerales", "blowerDoorTestN", "written, not read back"},
    {"DatosGenerales", "plano", "an empty picture comes back as the record's default; a picture is re-encoded"},
    {"DatosGenerales", "imagen", "an empty picture comes back as the record's default; a picture is re-encoded"},
    {"FachadaExteriorEstimada", "tipoAislamiento", "an empty text is written as an empty element: left alone"},
    {"CubiertaExteriorConocida", "masaM2Conocida", "the roof's Quil construction carries no mass: the default mass"},
    {"Material", "imagen", "the file name alone is written; an empty one comes back as one blank"},
    {"*", "patronSombra", "shadow patterns are read by a later step of the walk"},
};

bool esperada(const std::string& clase, const std::string& campo) {
  for (const Diferencia& d : kDiferencias)
    if ((d.clase == "*" || d.clase == clase) && d.campo == campo) return true;
  return false;
}

std::string texto(const Valor& v) {
  if (!v.esObjeto()) return v.repr();
  return v.objeto() ? static_cast<const modelosBase::Model&>(*v.objeto()).nombreClase() : "None";
}

// "{clase}.{campo}: {antes} → {después}" for every declared field that differs and is not expected to.
void diferencias(const modelosBase::Model& a, const modelosBase::Model& b, std::vector<std::string>& salida) {
  for (const auto* campo : a.claseModelo().campos()) {
    const std::string ra = texto(a.valor(campo->nombre)), rb = texto(b.valor(campo->nombre));
    if (ra != rb && !esperada(a.nombreClase(), campo->nombre))
      salida.push_back(a.nombreClase() + "." + campo->nombre + ": " + ra + " → " + rb);
  }
}

// Pictures are compared decoded: the export encodes them again.
void mismaImagen(const Valor& antes, const Valor& despues) {
  if (!antes.esTexto() || antes.texto().empty()) return;
  ASSERT_TRUE(despues.esTexto());
  const comun::Imagen a = comun::leerImagen(comun::decodificarBase64(antes.texto()));
  const comun::Imagen b = comun::leerImagen(comun::decodificarBase64(despues.texto()));
  EXPECT_EQ(std::tie(a.formato, a.ancho, a.alto, a.canales), std::tie(b.formato, b.ancho, b.alto, b.canales));
}

// The project, its records, zones (in order) and opaque elements (in order, with their layers).
std::vector<std::string> comparar(const Proyecto& p, const Proyecto& q) {
  std::vector<std::string> d;
  diferencias(p, q, d);
  for (const char* r : {"datosAdministrativos", "datosCliente", "datosCertificador", "datosGenerales"})
    diferencias(*p.inversoUnico(r), *q.inversoUnico(r), d);
  const auto gp = p.inversoUnico<DatosGenerales>("datosGenerales"), gq = q.inversoUnico<DatosGenerales>("datosGenerales");
  mismaImagen(gp->plano, gq->plano);
  mismaImagen(gp->imagen, gq->imagen);
  const auto zp = p.inversos<Zona>("zonas"), zq = q.inversos<Zona>("zonas");
  EXPECT_EQ(zp.size(), zq.size());
  for (std::size_t i = 0; i < std::min(zp.size(), zq.size()); ++i) diferencias(*zp[i], *zq[i], d);
  const auto cp = p.inversos<Cerramiento>("cerramientos"), cq = q.inversos<Cerramiento>("cerramientos");
  EXPECT_EQ(cp.size(), cq.size());
  for (std::size_t i = 0; i < std::min(cp.size(), cq.size()); ++i) {
    EXPECT_EQ(cp[i]->nombreClase(), cq[i]->nombreClase());
    diferencias(*cp[i], *cq[i], d);
    EXPECT_EQ(texto(cp[i]->zona.get() ? Valor(cp[i]->zona.get()->nombre) : Valor()),
              texto(cq[i]->zona.get() ? Valor(cq[i]->zona.get()->nombre) : Valor()));
    const auto sp = std::dynamic_pointer_cast<SistemaConstructivo>(cp[i]->buscarValor("sistemaConstructivo").value_or(Valor()).objeto());
    const auto sq = std::dynamic_pointer_cast<SistemaConstructivo>(cq[i]->buscarValor("sistemaConstructivo").value_or(Valor()).objeto());
    EXPECT_EQ(!sp, !sq);
    if (!sp || !sq) continue;
    // Layers by value: one material per layer, each with its own group.
    const auto mp = sp->materiales(), mq = sq->materiales();
    EXPECT_EQ(mp.size(), mq.size());
    for (std::size_t k = 0; k < std::min(mp.size(), mq.size()); ++k) diferencias(*mp[k], *mq[k], d);
  }
  return d;
}

TEST_F(IdaYVueltaQuil, Muestras) {
  for (const char* archivo : {"vivienda_D3.tesk", "oficina_B4.tesk"}) {
    SCOPED_TRACE(archivo);
    auto p = Proyecto::crear();
    p->importarDeArchivoTesk(fs::path(ORVEL_DATA_DIR) / "muestra" / archivo);
    const auto q = idaYVuelta(*p);
    EXPECT_EQ(comparar(*p, *q), std::vector<std::string>{});
    EXPECT_EQ(avisos, std::vector<importacion::AvisoImportacion>{});
  }
}

}  // namespace
}  // namespace interfazTesk
