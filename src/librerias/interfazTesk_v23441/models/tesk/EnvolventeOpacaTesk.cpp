/*
 * Turns one positional array of the host, describing an opaque building element, into named
 * members. The constructor does all the work: it checks the shape of the array, unpacks it,
 * converts the numeric positions and then fills the optional members that suit the kind of
 * element. Any failure throws with a message naming the element, so an object that exists has
 * passed these checks.
 */
#include "librerias/interfazTesk_v23441/models/tesk/EnvolventeOpacaTesk.h"

#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoConocido.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "modelosBase/Clase.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/datosConcretos.h"

namespace interfazTesk {

using comun::Valor;

namespace {

// The host may give a word as Unicode or as byte text, so both are accepted; the byte form is
// compared with the word encoded by aCodigo. A value of another type never matches.
bool esTexto(const Valor& v, const char* texto) {
  return (v.esTexto() && v.texto() == texto) || (v.esBytes() && v.bytesCrudos() == comun::aCodigo(texto));
}

}  // namespace

EnvolventeOpacaTesk::EnvolventeOpacaTesk(const Valor& a) {
  using Fila = tesk::filas::Cerramiento;
  using tesk::filas::DatosTerreno;
  if (!a.esSecuencia())
    throw comun::ErrorComplemento(comun::traducidoCon("Un cerramiento del host es una lista y este es {}", {comun::valorMostrado(a)}));
  if (a.tamano() < 14)
    throw comun::ErrorComplemento(
        comun::traducidoCon("Un cerramiento del host tiene al menos 14 datos y este tiene {}", {std::to_string(a.tamano())}));
  // Unpacked only once a is known to be a list of at least 14 items.
  const Fila f = Fila::deLista(a);
  nombre = f.nombre;
  tipo = f.tipo;
  // A value refused names the element and the field it becomes, as the window labels it.
  const std::string quien = comun::traducidoCon("Cerramiento del host {}", {comun::valorMostrado(f.nombre)});
  const auto que = [&](const modelosBase::Clase& clase, const char* campo) {
    return quien + ", " + modelosBase::etiquetaDeCampo(clase, campo);
  };
  superficie = valorFlotante(f.superficie, que(Cerramiento::clase(), "superficie"));
  // U and masa take their labels from CerramientoConocido, while the other numbers take theirs
  // from Cerramiento.
  U = valorFlotante(f.U, que(CerramientoConocido::clase(), "uConocida"));
  masa = valorFlotante(f.masa, que(CerramientoConocido::clase(), "masaM2Conocida"));
  orientacion = f.orientacion;
  cerramientoLibreria = f.composicion;
  patronSombras = f.patronSombras;
  modo = f.modo;
  datosConcretos = f.datosConcretos;
  multiplicador = f.multiplicador;
  zona = f.zona;
  enContactoCon = f.enContactoCon;
  if (!esTexto(tipo, "Suelo")) {
    // An empty text means the size was not given and leaves the member absent; any other value has
    // to read as a number. Floors skip both positions.
    if (!esTexto(f.longitud, "")) longitud = valorFlotante(f.longitud, que(Cerramiento::clase(), "longitud"));
    if (!esTexto(f.altura, "")) altura = valorFlotante(f.altura, que(Cerramiento::clase(), "altura"));
  } else if (const Valor& t = Fila::en(a, Fila::kDatosTerreno);
             esTexto(enContactoCon, "terreno") && !(t == Valor::lista())) {
    // The ground data are read up to index kEspesor, so the list must be longer than that. An
    // empty list never gets here: it leaves the five ground members absent.
    if (!t.esSecuencia() || t.tamano() <= DatosTerreno::kEspesor)
      throw comun::ErrorComplemento(comun::traducidoCon("{}: los datos del terreno de un suelo tienen 8 posiciones",
                                                        {quien}));
    // These five values are kept as the host gives them, without conversion to numbers.
    perimetro = t[DatosTerreno::kPerimetro];
    tieneAislamiento = t[DatosTerreno::kTieneAislamiento];
    tipoAislamiento = t[DatosTerreno::kTipoInstalacion];
    definirRa = t[DatosTerreno::kModoResistencia];
    espesorAislamiento = t[DatosTerreno::kEspesor];
  }
}

}  // namespace interfazTesk
