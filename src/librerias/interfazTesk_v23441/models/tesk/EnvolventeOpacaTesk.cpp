#include "librerias/interfazTesk_v23441/models/tesk/EnvolventeOpacaTesk.h"

#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/recorte.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/datosConcretos.h"

namespace interfazTesk {

using comun::Valor;

namespace {

bool esTexto(const Valor& v, const char* texto) {
  return (v.esTexto() && v.texto() == texto) || (v.esBytes() && v.bytesCrudos() == comun::aCodigo(texto));
}

}  // namespace

EnvolventeOpacaTesk::EnvolventeOpacaTesk(const Valor& a) {
  using Fila = tesk::filas::Cerramiento;
  using tesk::filas::DatosTerreno;
  if (!a.esSecuencia() || a.tamano() < 14)
    throw comun::ErrorComplemento("Un cerramiento del host tiene al menos 14 posiciones: " + a.repr());
  const Fila f = Fila::deLista(a);
  nombre = f.nombre;
  tipo = f.tipo;
  const std::string que = "Cerramiento del host «" + comun::recortado(f.nombre.str()) + "», ";
  superficie = valorFlotante(f.superficie, que + "superficie");
  U = valorFlotante(f.U, que + "U");
  masa = valorFlotante(f.masa, que + "masa");
  orientacion = f.orientacion;
  cerramientoLibreria = f.composicion;
  patronSombras = f.patronSombras;
  modo = f.modo;
  datosConcretos = f.datosConcretos;
  multiplicador = f.multiplicador;
  zona = f.zona;
  enContactoCon = f.enContactoCon;
  if (!esTexto(tipo, "Suelo")) {
    if (!esTexto(f.longitud, "")) longitud = valorFlotante(f.longitud, que + "longitud");
    if (!esTexto(f.altura, "")) altura = valorFlotante(f.altura, que + "altura");
  } else if (const Valor& t = Fila::en(a, Fila::kDatosTerreno);
             esTexto(enContactoCon, "terreno") && !(t == Valor::lista())) {
    if (!t.esSecuencia() || t.tamano() <= DatosTerreno::kEspesor)
      throw comun::ErrorComplemento("Los datos de un suelo en contacto con el terreno tienen 8 posiciones: " +
                                    t.repr());
    perimetro = t[DatosTerreno::kPerimetro];
    tieneAislamiento = t[DatosTerreno::kTieneAislamiento];
    tipoAislamiento = t[DatosTerreno::kTipoInstalacion];
    definirRa = t[DatosTerreno::kModoResistencia];
    espesorAislamiento = t[DatosTerreno::kEspesor];
  }
}

}  // namespace interfazTesk
