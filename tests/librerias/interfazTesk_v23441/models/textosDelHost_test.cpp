// A host text the code page cannot read is refused by the one decoder wherever it is read, naming the
// record it comes from and the field, the same way the host file's check names it when the file is opened.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/exportacionQuil.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "proyecto/ProyectoCompleto.h"

namespace interfazTesk {
namespace {

using comun::Valor;

class TextosDelHost : public pruebas::ProyectoCompleto {};

TEST_F(TextosDelHost, UnTextoQueNoSeLeeNombraRegistroYCampo) {
  const Valor malo = Valor::bytes("Se\xf1or\x81");
  const struct {
    const char* lector;
    std::function<void()> leer;
    const char* lugar;
  } casos[] = {
      {"la zona de una localidad", [&] { instanciaClaseLocalizacionTesk().getCiudadRepresentativa(malo); },
       "Localidad, Zona HE1"},
      {"el nombre del archivo Quil",
       [&] {
         p->inversoUnico<DatosAdministrativos>("datosAdministrativos")->nombre = malo;
         quil::nombreArchivoQuil(*p, ".");
       },
       "Datos administrativos, Nombre del edificio"},
      {"los sistemas constructivos del host",
       [&] {
         p->tesk->listadoNombresSistemasConstrutivos = Valor::lista({Valor::bytes("Muro"), malo});
         const auto sistema = SistemaConstructivo::crear();
         sistema->proyecto = p;
         sistema->exportarAAplicacionTesk();
       },
       "Sistema constructivo 2 del host, Nombre"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lector);
    try {
      c.leer();
      ADD_FAILURE() << "leído";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string(c.lugar) + ": El byte 0x81 de la posición 5 no está definido en Windows-1252");
    }
  }
}

}  // namespace
}  // namespace interfazTesk
