// The document and its pictures written into a folder: names, pictures beside it, all or nothing.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>

#include <functional>

#include "comun/archivos.h"
#include "comun/codificacion.h"
#include "comun/imagenes.h"
#include "entornoQuil.h"
#include "librerias/interfazTesk_v23441/models/funcionesModelos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

namespace fs = std::filesystem;
using comun::Valor;

// A 3×2 RGB PNG written by hand.
constexpr const char* kPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAIAAAASFvFNAAAAGElEQVR4nGP4z8DAAMFcInInUoz+//8PADwZB5XvwsbYAAAAAElFTkSuQmCC";

class DocumentoQuil : public pruebas::EntornoQuil {
protected:
  void SetUp() override {
    EntornoQuil::SetUp();
    std::string plantilla = (fs::temp_directory_path() / "documentoQuil.XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    carpeta = plantilla;
    proyecto = pruebas::proyectoDeEjemplo();
  }
  void TearDown() override {
    fs::remove_all(carpeta);
    EntornoQuil::TearDown();
  }
  DatosGenerales& generales() { return *comoModelo(*proyecto).inversoUnico<DatosGenerales>("datosGenerales"); }
  // A grey JPEG of 8×4 as Base64, written by the encoder of the pictures.
  std::string jpegBase64() {
    const fs::path ruta = carpeta / "foto.jpg";
    std::ofstream(ruta, std::ios::binary) << comun::codificarImagen(
        {.formato = "jpeg", .ancho = 8, .alto = 4, .canales = 1, .pixeles = std::vector<unsigned char>(32, 128)});
    const std::string texto = codificar_imagen_base64(ruta);
    fs::remove(ruta);
    return texto;
  }
  // Every file under the folder with its bytes.
  std::map<std::string, std::string> contenido() const {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(carpeta))
      if (e.is_regular_file()) r[fs::relative(e.path(), carpeta).string()] = pruebas::leerArchivo(e.path());
    return r;
  }
  fs::path carpeta;
  std::shared_ptr<Proyecto> proyecto;
};

xml::Elemento hijo(const xml::Elemento& e, const std::string& tag) {
  for (const xml::Elemento& h : e.hijos())
    if (h.tag() == tag) return h;
  ADD_FAILURE() << "sin " << tag;
  return {};
}

void todoEnElEspacioQuilSinPrefijo(const xml::Elemento& e) {
  EXPECT_EQ(e.espacioNombres(), xml::kEspacioNombresQuil) << e.tag();
  EXPECT_FALSE(e.prefijo()) << e.tag();
  for (const xml::Elemento& h : e.hijos()) todoEnElEspacioQuilSinPrefijo(h);
}

TEST_F(DocumentoQuil, PlanoYFotoJuntoAlDocumento) {
  // Base64 with line breaks, as the host may hold it.
  generales().plano = Valor(std::string(kPng).insert(40, "\r\n"));
  generales().imagen = Valor(jpegBase64());
  const quil::ArchivosQuil escritos = quil::exportarDocumentoQuil(*proyecto, carpeta, "casa.xml");
  EXPECT_EQ(escritos.documento, carpeta / "casa.xml");
  EXPECT_EQ(escritos.imagenes, (std::vector<fs::path>{carpeta / "source" / "fotoPlanoTesk.png",
                                                      carpeta / "source" / "fotoEdificioTesk.jpeg"}));
  const auto archivos = contenido();
  ASSERT_EQ(archivos.size(), 3u);

  const comun::Imagen plano = comun::leerImagen(archivos.at("source/fotoPlanoTesk.png"));
  EXPECT_EQ(plano.formato, "png");
  EXPECT_EQ(plano.pixeles, comun::leerImagen(comun::decodificarBase64(kPng)).pixeles);
  const comun::Imagen foto = comun::leerImagen(archivos.at("source/fotoEdificioTesk.jpeg"));
  EXPECT_EQ(foto.formato, "jpeg");
  EXPECT_EQ(std::pair(foto.ancho, foto.alto), std::pair(8, 4));

  const std::string& texto = archivos.at("casa.xml");
  EXPECT_EQ(texto.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
  const xml::Documento leido = xml::Documento::leer(texto);
  todoEnElEspacioQuilSinPrefijo(leido.raiz());
  const xml::Elemento building = hijo(leido.raiz(), "Building");
  EXPECT_EQ(hijo(building, "LocationImage").texto(), "fotoPlanoTesk.png");
  EXPECT_EQ(hijo(building, "BuildingImage").texto(), "fotoEdificioTesk.jpeg");

  // The same project gives the same bytes.
  quil::exportarDocumentoQuil(*proyecto, carpeta, "casa.xml");
  EXPECT_EQ(contenido(), archivos);
}

TEST_F(DocumentoQuil, LaFotoSinPlano) {
  generales().plano = Valor("");
  generales().imagen = Valor(jpegBase64());
  quil::exportarDocumentoQuil(*proyecto, carpeta, "casa.xml");
  const auto archivos = contenido();
  EXPECT_EQ(archivos.size(), 2u);
  EXPECT_TRUE(archivos.contains("source/fotoEdificioTesk.jpeg"));
  const xml::Documento leido = xml::Documento::leer(archivos.at("casa.xml"));
  EXPECT_EQ(hijo(hijo(leido.raiz(), "Building"), "LocationImage").texto(), std::nullopt);
}

TEST_F(DocumentoQuil, UnaImagenMalaNoCambiaNadaDeLoAnterior) {
  generales().plano = Valor(kPng);
  quil::exportarDocumentoQuil(*proyecto, carpeta, "casa.xml");
  const auto antes = contenido();
  // Among them a 9-byte JPEG whose Huffman table is cut short, which a decoder must not read past.
  for (const Valor& mala : {Valor("QUI"), Valor("R0lGODlhAQABAAAAACw="), Valor(std::string(kPng).substr(0, 60)),
                            Valor::bytes("\x81\x82"), Valor("/9j/xP0hEPfv")}) {
    SCOPED_TRACE(mala.repr());
    generales().imagen = mala;
    camposDe(*proyecto).localidad = Valor("Otra");
    EXPECT_THROW(quil::exportarDocumentoQuil(*proyecto, carpeta, "casa.xml"), comun::ErrorComplemento);
    EXPECT_EQ(contenido(), antes);
  }
}

// A disk that fills up while the files are written: as a limit on the size of a file, which the small
// pictures pass and the document does not.
TEST_F(DocumentoQuil, UnaEscrituraFallidaNoDejaCarpetaSourceVacia) {
  generales().plano = Valor(kPng);
  generales().imagen = Valor(jpegBase64());
  const auto exportaConDiscoLleno = [&] {
    rlimit antes{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lleno = antes;
    lleno.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lleno), 0);
    EXPECT_THROW(quil::exportarDocumentoQuil(*proyecto, carpeta, "casa.xml"), comun::ErrorEscrituraArchivo);
    ::setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);
  };
  exportaConDiscoLleno();
  EXPECT_TRUE(fs::is_empty(carpeta));
  // A folder of an earlier export stays, with its pictures.
  quil::exportarDocumentoQuil(*proyecto, carpeta, "casa.xml");
  const auto antes = contenido();
  ASSERT_TRUE(antes.contains("source/fotoPlanoTesk.png"));
  exportaConDiscoLleno();
  EXPECT_EQ(contenido(), antes);
}

TEST_F(DocumentoQuil, NombresYCarpetasQueNoSeAdmiten) {
  for (const std::string& nombre : {std::string(""), std::string("."), std::string(".."), std::string("a/b.xml"),
                                    std::string("..\\b.xml"), std::string("a\0b", 3), std::string("\xff.xml")})
    EXPECT_THROW(quil::exportarDocumentoQuil(*proyecto, carpeta, nombre), comun::ErrorComplemento) << nombre;
  EXPECT_THROW(quil::exportarDocumentoQuil(*proyecto, carpeta / "falta", "casa.xml"), comun::ErrorComplemento);
  try {  // a huge name is cut in the message
    quil::exportarDocumentoQuil(*proyecto, carpeta, std::string(200000, 'n') + "/b.xml");
    ADD_FAILURE() << "un nombre enorme con «/» no falló";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_LT(std::string(e.what()).size(), 500u);
  }
  // "source" taken by a file: the pictures have nowhere to go.
  std::ofstream(carpeta / "source") << "x";
  generales().plano = Valor(kPng);
  EXPECT_THROW(quil::exportarDocumentoQuil(*proyecto, carpeta, "casa.xml"), comun::ErrorComplemento);
  EXPECT_EQ(contenido(), (std::map<std::string, std::string>{{"source", "x"}}));
}

TEST_F(DocumentoQuil, NombreDeArchivoDelProyecto) {
  struct Caso {
    Valor nombre;
    const char* archivo;
  };
  for (const Caso& c : {Caso{Valor("Casa ñ"), "Casa ñ.xml"}, Caso{Valor("Calle 3/B: bajo*"), "Calle 3_B_ bajo_.xml"},
                        Caso{Valor(".."), "proyecto.xml"}, Caso{Valor(), "proyecto.xml"},
                        Caso{Valor::bytes("Se\xf1or"), "Señor.xml"}}) {
    comoModelo(*proyecto).inversoUnico<DatosAdministrativos>("datosAdministrativos")->nombre = c.nombre;
    EXPECT_EQ(quil::nombreArchivoQuil(*proyecto, carpeta), c.archivo) << c.nombre.repr();
  }
}

// A building name longer than a file name may be (300 letters, 70 emoji, 16 MB, a cut that ends on a
// blank) gives a name that fits the folder, cut between characters, ".xml" kept; the document is
// written under it.
TEST_F(DocumentoQuil, UnNombreLargoSeCortaParaQueQuepa) {
  const std::size_t maximo = comun::bytesNombreMaximo(carpeta);
  std::string emojis;
  for (int i = 0; i < 70; ++i) emojis += "😀";
  for (const std::string& nombre : {std::string(300, 'a'), emojis, std::string(16 << 20, 'x'),
                                    std::string(maximo - 5, 'b') + "  .cc"}) {
    comoModelo(*proyecto).inversoUnico<DatosAdministrativos>("datosAdministrativos")->nombre = Valor(nombre);
    const std::string archivo = quil::nombreArchivoQuil(*proyecto, carpeta);
    SCOPED_TRACE(archivo);
    EXPECT_LE(archivo.size(), maximo);
    ASSERT_TRUE(archivo.ends_with(".xml"));
    const std::string base = archivo.substr(0, archivo.size() - 4);
    EXPECT_TRUE(nombre.starts_with(base));
    EXPECT_TRUE(comun::esUtf8Valido(base));
    EXPECT_FALSE(base.ends_with(" ") || base.ends_with("."));
    EXPECT_EQ(quil::exportarDocumentoQuil(*proyecto, carpeta, archivo).documento, carpeta / archivo);
    fs::remove_all(carpeta);
    fs::create_directory(carpeta);
  }
}

}  // namespace
}  // namespace interfazTesk
