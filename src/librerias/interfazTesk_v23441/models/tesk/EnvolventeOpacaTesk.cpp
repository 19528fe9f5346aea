#include "librerias/interfazTesk_v23441/models/tesk/EnvolventeOpacaTesk.h"

#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/recorte.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"

namespace interfazTesk {

using comun::Valor;

namespace {

bool esTexto(const Valor& v, const char* texto) {
  return (v.esTexto() && v.texto() == texto) || (v.esBytes() && v.bytesCrudos() == comun::aCodigo(texto));
}

}  // namespace

EnvolventeOpacaTesk::EnvolventeOpacaTesk(const Valor& a) {
  if (!a.esSecuencia() || a.tamano() < 14)
    throw comun::ErrorComplemento("Un cerramiento del host tiene al menos 14 posiciones: " + a.repr());
  nombre = a[0];
  tipo = a[1];
  const std::string que = "Cerramiento del host «" + comun::recortado(a[0].str()) + "», ";
  superficie = valorFlotante(a[2], que + "superficie");
  U = valorFlotante(a[3], que + "U");
  masa = valorFlotante(a[4], que + "masa");
  orientacion = a[5];
  cerramientoLibreria = a[6];
  patronSombras = a[7];
  propiedades = a[8];
  noSeMuyBien = a[9];
  noSeMuyBien2 = a[12];
  zona = a[13];
  enContactoCon = a[static_cast<long>(a.tamano()) - 1];
  if (!esTexto(tipo, "Suelo")) {
    if (!esTexto(a[10], "")) longitud = valorFlotante(a[10], que + "longitud");
    if (!esTexto(a[11], "")) altura = valorFlotante(a[11], que + "altura");
  } else if (esTexto(enContactoCon, "terreno") && !(a[11] == Valor::lista())) {
    const Valor& t = a[11];
    if (!t.esSecuencia() || t.tamano() < 8)
      throw comun::ErrorComplemento("Los datos de un suelo en contacto con el terreno tienen 8 posiciones: " +
                                    t.repr());
    perimetro = t[0];
    tieneAislamiento = t[1];
    tipoAislamiento = t[2];
    definirRa = t[3];
    espesorAislamiento = t[7];
  }
}

}  // namespace interfazTesk
