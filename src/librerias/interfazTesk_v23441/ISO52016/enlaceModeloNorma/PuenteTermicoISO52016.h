#pragma once
// PuenteTermicoISO52016: a linear thermal bridge as the ISO 52016 calculations see it (name, kind,
// linear transmittance ψ, length and the opaque-element adapter it lies on).

#include <memory>

#include "comun/Valor.h"

namespace interfazTesk {
class PuenteTermico;
}

namespace interfazTesk::iso52016 {

class ProyectoISO52016;
class CerramientoISO52016;

class PuenteTermicoISO52016 {
public:
  // Takes the bridge's name, kind, ψ and length unchanged and finds the adapter of its element by name
  // in the project (none when the element has none, a party wall's for instance).
  PuenteTermicoISO52016(const std::shared_ptr<PuenteTermico>& instanciaOriginal, ProyectoISO52016* proyecto);
  // The same from one of the host's thermal-bridge objects (nombre, tipo, fi, longitud and the name of
  // its element in `cerramiento`).
  PuenteTermicoISO52016(const comun::Valor& registroHost, ProyectoISO52016* proyecto);

  ProyectoISO52016* proyecto;
  std::shared_ptr<PuenteTermico> instancia;
  comun::Valor instanciaHost;
  comun::Valor nombre, tipo, fi, longitud;
  CerramientoISO52016* cerramiento = nullptr;

  // ψ·l, W/K; ψ or length that is no number throws naming the bridge.
  double transferencia() const;
};

}  // namespace interfazTesk::iso52016
