// The project's envelope listings and areas, from its opaque elements and openings.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/traduccion.h"

namespace interfazTesk {

using comun::Valor;

namespace {

double bruta(const Cerramiento& c) { return c.superficie.numero(); }
// An element whose openings exceed it adds nothing rather than taking area from the others.
double neta(const Cerramiento& c) { return c.superficieNetaContada(); }

// The caller picks the kind of area by passing `bruta` or `neta`. An empty listing adds up to 0.
double sumar(const Proyecto::Cerramientos& cerramientos, double (*superficie)(const Cerramiento&)) {
  double r = 0.0;
  for (const auto& c : cerramientos) r += superficie(*c);
  return r;
}

}  // namespace

// Filters the registry of opaque elements by project and type, and also by contact unless
// `enContactoCon` is null, which accepts any contact. The const_pointer_cast is needed because the
// criterion holds a pointer to a non-const Model.
Proyecto::Cerramientos Proyecto::cerramientosDe(const char* tipo, const char* enContactoCon) const {
  modelosBase::Criterios criterios = {
      {"proyecto", Valor(std::const_pointer_cast<Model>(shared_from_this()))}, {"tipo", Valor(tipo)}};
  if (enContactoCon) criterios.emplace_back("enContactoCon", Valor(enContactoCon));
  return Cerramiento::objects().filter<Cerramiento>(criterios);
}

Proyecto::Cerramientos Proyecto::listadoFachadas() const { return cerramientosDe("Fachada"); }
Proyecto::Cerramientos Proyecto::listadoCubiertas() const { return cerramientosDe("Cubierta"); }
Proyecto::Cerramientos Proyecto::listadoSuelos() const { return cerramientosDe("Suelo"); }
Proyecto::Cerramientos Proyecto::listadoSuelosTerreno() const { return cerramientosDe("Suelo", "terreno"); }
Proyecto::Cerramientos Proyecto::listadoSuelosAire() const { return cerramientosDe("Suelo", "aire"); }
// For interior partitions the contact field holds their position, such as "vertical", so the same
// filter serves for them.
Proyecto::Cerramientos Proyecto::listadoParticionesInterioresVerticales() const {
  return cerramientosDe("Partición Interior", "vertical");
}
Proyecto::Cerramientos Proyecto::listadoParticionesInterioresHorizontalesSuperiores() const {
  return cerramientosDe("Partición Interior", "horizontal superior");
}
Proyecto::Cerramientos Proyecto::listadoParticionesInterioresHorizontalesInferiores() const {
  return cerramientosDe("Partición Interior", "horizontal inferior");
}
// The upper partitions come first and the lower ones after them; the two filters ask for different
// texts, so no element appears twice.
Proyecto::Cerramientos Proyecto::listadoParticionesInterioresHorizontales() const {
  auto r = listadoParticionesInterioresHorizontalesSuperiores();
  auto inferiores = listadoParticionesInterioresHorizontalesInferiores();
  r.insert(r.end(), inferiores.begin(), inferiores.end());
  return r;
}

double Proyecto::superficieBrutaFachadas() const { return sumar(listadoFachadas(), bruta); }
double Proyecto::superficieNetaFachadas() const { return sumar(listadoFachadas(), neta); }
double Proyecto::superficieBrutaCubiertas() const { return sumar(listadoCubiertas(), bruta); }
double Proyecto::superficieNetaCubiertas() const { return sumar(listadoCubiertas(), neta); }
double Proyecto::superficieNetaCubiertasAire() const { return sumar(cerramientosDe("Cubierta", "aire"), neta); }
double Proyecto::superficieSuelos() const { return sumar(listadoSuelos(), neta); }
double Proyecto::superficieSuelosTerreno() const { return sumar(listadoSuelosTerreno(), neta); }
double Proyecto::superficieSuelosAire() const { return sumar(listadoSuelosAire(), neta); }
double Proyecto::superficieParticionesInterioresVerticales() const {
  return sumar(listadoParticionesInterioresVerticales(), neta);
}
double Proyecto::superficieParticionesInterioresHorizontalesSuperiores() const {
  return sumar(listadoParticionesInterioresHorizontalesSuperiores(), neta);
}
double Proyecto::superficieParticionesInterioresHorizontalesInferiores() const {
  return sumar(listadoParticionesInterioresHorizontalesInferiores(), neta);
}

// Adds gross areas, openings included. Callers that want net area must subtract the openings
// themselves, as superficieNetaEnvolvente does.
double Proyecto::sumaEnvolvente(bool (*cuenta)(const Valor& enContactoCon)) const {
  double r = 0.0;
  for (const auto& c : inversos<Cerramiento>("cerramientos"))
    if (cuenta(c->enContactoCon)) r += bruta(*c);
  return r;
}

// Not the same as superficieEnvolvente, despite the name: it leaves out only contact with
// "edificio", so interior partitions count. With 100 in contact with air, 50 with ground, 30
// "vertical" and 20 "edificio", this gives 180 and superficieEnvolvente gives 150.
double Proyecto::superficie_envolvente() const {
  return sumaEnvolvente([](const Valor& contacto) { return contacto != Valor("edificio"); });
}

double Proyecto::superficieEnvolvente() const {
  return sumaEnvolvente(
      [](const Valor& contacto) { return contacto == Valor("aire") || contacto == Valor("terreno"); });
}

double Proyecto::superficieEnvolventeEnContactoConAire() const {
  return sumaEnvolvente([](const Valor& contacto) { return contacto == Valor("aire"); });
}

double Proyecto::volumen() const { return superficie.numero() * alturaMediaLibre.numero(); }

// Volume divided by the area in contact with air or ground: a floor area of 100 with a height of 3
// and an envelope of 150 gives 2. Without such an envelope there is no value, which callers must
// tell apart from 0.
std::optional<double> Proyecto::compacidad() const {
  const double envolvente = superficieEnvolvente();
  if (envolvente == 0.0) return std::nullopt;
  return volumen() / envolvente;
}

double Proyecto::superficieHuecos() const {
  double r = 0.0;
  for (const auto& h : inversos<Hueco>("huecos")) r += h->superficie.numero();
  return r;
}

// Never below 0: an envelope of 150 with openings of 170 counts as 0, and
// comprobarSuperficiesEnvolvente is what tells the user.
double Proyecto::superficieNetaEnvolvente() const {
  return std::max(0.0, superficieEnvolvente() - superficieHuecos());
}

double Proyecto::superficieNetaEnvolventeAire() const {
  return std::max(0.0, superficieEnvolventeEnContactoConAire() - superficieHuecos());
}

// Mean weighted by area, so a large opening counts for more: 27 over an area of 1 and 9 over an
// area of 3 give (27 + 27) / 4 = 13.5. With no openings, or a total area of 0, the result is 0 and
// the division is avoided.
double Proyecto::permeabilidadMediaHuecos() const {
  double ponderada = 0.0, area = 0.0;
  for (const auto& h : inversos<Hueco>("huecos")) {
    ponderada += h->permeabilidad.numero() * h->superficie.numero();
    area += h->superficie.numero();
  }
  return area > 0.0 ? ponderada / area : 0.0;
}

// The orientation is obtained from a call on each opening, so it is compared here one by one
// instead of being a filter criterion. The texts must match exactly, and an empty list of
// orientations gives no openings.
Proyecto::Huecos Proyecto::listadoHuecosSegunOrientacion(const std::vector<std::string>& orientaciones) const {
  Huecos r;
  const Valor yo(std::const_pointer_cast<Model>(shared_from_this()));
  for (auto& h : Hueco::objects().filter<Hueco>({{"proyecto", yo}})) {
    const Valor orientacion = h->orientacion();
    if (std::any_of(orientaciones.begin(), orientaciones.end(),
                    [&](const std::string& o) { return orientacion == Valor(o); }))
      r.push_back(std::move(h));
  }
  return r;
}

// Reports the cases that the area methods quietly turn into 0 or into no value. It changes
// nothing, and it collects all the errors before answering.
Proyecto::ResultadoComprobacion Proyecto::comprobarSuperficiesEnvolvente() const {
  std::vector<std::string> errores;
  for (const auto& c : inversos<Cerramiento>("cerramientos"))
    if (c->superficieNeta().numero() < 0.0)
      errores.push_back("Los huecos del cerramiento " + c->nombre.str() +
                        " suman más superficie que el cerramiento; se cuenta con superficie neta 0");
  // A separate test on the totals, because it compares all the project's openings with only the
  // elements in contact with air or ground.
  if (superficieHuecos() > superficieEnvolvente())
    errores.push_back("Los huecos suman más superficie que la envolvente; se cuenta con superficie neta 0");
  // The same comparison as in compacidad, so this error appears exactly when that method has no
  // value to give.
  if (superficieEnvolvente() == 0.0)
    errores.push_back(
        "No hay cerramientos en contacto con el aire o el terreno: no se puede calcular la compacidad");
  if (errores.empty()) return {true, ""};
  std::string mensaje = tesk::traducir("Revise las superficies de la envolvente: \n");
  for (const auto& e : errores) mensaje += "     - " + e + "\n";
  return {false, mensaje};
}

}  // namespace interfazTesk
