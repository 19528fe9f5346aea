// The project's lighting powers and its internal load.

#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/Calculos/funcionesCalculo.h"

namespace interfazTesk {

namespace {

// Adds one figure over the project's lighting installations, 0 when there are none. The cast is to
// a reference, so an installation of another class throws std::bad_cast instead of being skipped.
template <class Potencia>
double sumaIluminacion(const Proyecto& p, Potencia potencia) {
  double suma = 0.0;
  for (const auto& i : p.instalacionesIluminacion()) suma += potencia(dynamic_cast<const Iluminacion&>(*i));
  return suma;
}

}  // namespace

double Proyecto::potenciaIluminacion() const {
  return sumaIluminacion(*this, [](const Iluminacion& i) { return i.potenciaReal(); });
}

double Proyecto::potenciaInstaladaIluminacion() const {
  return sumaIluminacion(*this, [](const Iluminacion& i) { return i.potencia(); });
}

double Proyecto::cargaInterna() const {
  // Residential projects leave before the load calculation, so their lighting is not summed. Other
  // programmes use the real power, not the installed one.
  if (programa == comun::Valor("Residencial")) return 0.0;
  return tesk::Calculos::funcionesCalculo::calculoCargasEdificio(
      {.tipoUso = perfilDeUso, .potenciaIluminacion = comun::Valor(potenciaIluminacion()), .area = superficie});
}

}  // namespace interfazTesk
