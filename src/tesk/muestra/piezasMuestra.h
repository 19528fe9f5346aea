#pragma once
// Pieces the sample projects are built from: host texts and numbers as the host writes them, opaque
// element arrays, host opening objects and thermal-bridge arrays.

#include "comun/Valor.h"
#include "tesk/Envolvente/tablasValores.h"

namespace tesk::muestra {

// Byte text in the host's code page.
comun::Valor cp(const char* utf8);
// "%s" of a number, "%0.2f" of a number.
comun::Valor s(double x);
comun::Valor f2(double x);

// An opaque element: the 15-item host array.
struct Opaco {
  const char* nombre;
  const char* tipo;
  double longitud, altura;
  double U, masa;
  comun::Valor orientacion;
  comun::Valor composicion;
  const char* modo;
  comun::Valor concretos;
  const char* zona;
  const char* contacto;
};
comun::Valor arrayOpaco(const Opaco& o);

// Position of a building code in the host's list (-1 when absent), the first value the default
// element tables take.
int indiceNormativa(const char* codigo);
// The simulator's envelope tables: (U, mass) of an element kind, contact, data and mode.
Envolvente::RegistroValores tablas(const char* tipo, const char* caso, const comun::Valor& datos, const char* modo);

// A ground floor at ground level with default values: the 17-item form.
comun::Valor soleraPorDefecto(const char* nombre, double frente, double fondo, double U, double masa, const char* zona);

struct Vidrio {
  double Uvidrio, Gvidrio, Umarco;
};

struct Hueco {
  const char* nombre;
  const char* cerramiento;
  const char* orientacion;
  const char* zona;
  double longitud, altura, multiplicador;
  double porcMarco;
  Vidrio vidrio;  // known values; an estimated opening takes the simulator's table
  double permeabilidad;
  double retranqueo;                 // depth of the setback, m; 0 without one
  double toldo = 0;                  // angle of an awning (case A, translucent), degrees; 0 without one
  const char* patronSombras = nullptr;  // the shadow pattern's name; none without one
};

// Host opening objects of known and of estimated glazing and frame. The correctors are the simulator's
// shading factors of the devices, combined as the add-on combines them; a known object has computed
// its thermal properties.
comun::Valor huecoConocido(const Hueco& h);
comun::Valor huecoEstimado(const Hueco& h, const char* tipoVidrio, const char* tipoMarco);

comun::Valor puenteTermico(const char* nombre, const char* tipo, double psi, double longitud, const char* cerramiento,
                           const char* zona);

}  // namespace tesk::muestra
