// The wizard images of a fixture installation whose every image has a size of its own: which file
// each button takes its size from, the language folder (the header's logo's too), and a later change
// of language.

#include <gtest/gtest.h>
#include <wx/image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "comun/ErrorComplemento.h"
#include "complemento/entornoPruebas.h"
#include "conAplicacionGrafica.h"
#include "miWx/BarraMandos.h"
#include "miWx/BarraMandosDocumento.h"
#include "miWx/FranjaTitulo.h"
#include "miWx/ayudaGrafica.h"
#include "miWx/imagenesAsistente.h"

namespace miWx {
namespace {

namespace fs = std::filesystem;

const char* const kArchivos[] = {"botonAnterior",        "botonAnterior_Over",        "botonVerConjunto",
                                 "botonVerConjunto_Over", "botonCambiarCriterio",      "botonCambiarCriterio_Over",
                                 "botonGuardarCriterio",  "botonGuardarCriterio_Over", "botonInforme",
                                 "botonInforme_Over"};

// Width: 40 + 2 per file, plus 100 in "en" and 200 at the top of the folder; height 20 + file.
wxSize medida(const std::string& carpeta, int archivo) {
  const int extra = carpeta == "en" ? 100 : carpeta == "es" ? 0 : 200;
  return wxSize(40 + 2 * archivo + extra, 20 + archivo);
}

fs::path carpetaInstalacion() {
  static const fs::path ruta = complemento::pruebas::carpetaDocumentos().parent_path() / "instalacion";
  return ruta;
}

void guardar(const wxSize& s, const fs::path& ruta) {
  wxImage imagen(s);
  imagen.SetRGB(wxRect(s), 30, 120, 80);
  ASSERT_TRUE(imagen.SaveFile(wxString::FromUTF8(ruta.string()), wxBITMAP_TYPE_PNG));
}

// The fixture: the build's catalogues, and images of distinct sizes in es/, en/ and at the top.
void prepararInstalacion() {
  const fs::path paquete = carpetaInstalacion() / "Plugins" / "Orvel_Brivant";
  fs::create_directories(paquete / "imagenes");
  fs::copy(complemento::pruebas::directorioTesk / "Plugins" / "Orvel_Brivant" / "Locale", paquete / "Locale",
           fs::copy_options::recursive);
  for (const std::string carpeta : {"es", "en", ""}) {
    const fs::path destino = carpeta.empty() ? paquete / "imagenes" : paquete / "imagenes" / carpeta;
    fs::create_directories(destino);
    for (int i = 0; i < 10; ++i) guardar(medida(carpeta, i), destino / (std::string(kArchivos[i]) + ".png"));
    guardar(carpeta.empty() ? wxSize(123, 45) : carpeta == "en" ? wxSize(99, 9) : wxSize(77, 7), destino / "logo.png");
  }
  std::ofstream(paquete / "imagenes" / "roto.png") << "no es una imagen";
  ::setenv("TESK_DIRECTORIO", carpetaInstalacion().c_str(), 1);
}

class Propietario : public wxFrame, public PropietarioBarra {
public:
  Propietario() : wxFrame(nullptr, wxID_ANY, "") {}
};

TEST(InstalacionImagenes, TamanosDeLaCarpetaDelIdiomaYCambioPosteriorIgnorado) {
  ASSERT_EQ(BarraMandos::idioma(), "en");
  auto* p = new Propietario;
  for (int vez = 0; vez < 2; ++vez) {
    auto* b = new BarraMandos(p);
    EXPECT_EQ(b->buttonAnterior->GetSize(), medida("en", 1));  // from its "_Over" image
    EXPECT_EQ(b->buttonVerConjuntos->GetSize(), medida("en", 2));
    EXPECT_EQ(b->buttonCambiarCriterios->GetSize(), medida("en", 4));
    EXPECT_EQ(b->buttonGuardarCriterios->GetSize(), medida("en", 6));
    EXPECT_EQ(b->buttonInforme->GetSize(), medida("en", 8));
    EXPECT_EQ(b->imagenButtonInformeOver.GetSize(), medida("en", 9));
    auto* d = new BarraMandosDocumento(p);
    EXPECT_EQ(d->buttonAnterior->GetSize(), medida("en", 1));
    EXPECT_EQ(d->buttonInforme->GetSize(), medida("en", 8));
    // The host switches to Spanish: bars built later keep the folder read first.
    ::setenv("TESK_IDIOMA", "es", 1);
  }
  // The logo holds words: it comes from the language's folder as well.
  auto* f = new FranjaTitulo(p);
  EXPECT_EQ(f->imagenCabeceraSize, wxSize(99, 9));
  EXPECT_EQ(f->imagenCabecera->GetSize(), wxSize(99, 9));
  p->Destroy();
  pruebas::procesarEventos();
}

TEST(InstalacionImagenes, CarpetaDelIdioma) {
  const fs::path imagenes = carpetaInstalacion() / "Plugins" / "Orvel_Brivant" / "imagenes";
  const struct {
    const char* codigo;
    const char* carpeta;
  } casos[] = {{"en", "en"}, {"es", "es"}, {"fr", "es"}, {"../en", "es"}, {"", "es"}, {"en/../es", "es"}};
  for (const auto& c : casos) EXPECT_EQ(carpetaIdiomaImagenes(imagenes, c.codigo), c.carpeta) << c.codigo;
}

TEST(InstalacionImagenes, ImagenQueFaltaOIlegibleNombraElArchivo) {
  const fs::path imagenes = carpetaInstalacion() / "Plugins" / "Orvel_Brivant" / "imagenes";
  for (const fs::path& ruta : {imagenes / "fr" / "botonAnterior.png", imagenes / "roto.png"}) {
    try {
      cargarImagen(ruta);
      ADD_FAILURE() << ruta;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(ruta.string()), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(cargarImagen(imagenes / "logo.png").GetSize(), wxSize(123, 45));
}

}  // namespace
}  // namespace miWx

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  complemento::pruebas::prepararEntorno("en");
  return pruebas::ejecutarConAplicacionGrafica(argc, argv, [] {
    wxInitAllImageHandlers();
    miWx::prepararInstalacion();
  });
}
