/*
 * Declares the fields of a shading pattern and its polygons and converts both between the model
 * and the host's nested lists. A pattern imports its name and then creates one polygon per inner
 * list, each holding four corners as azimuth and elevation. On export the polygons become lists
 * again, and the shading percentages are calculated from them and the project's province rather
 * than kept from the imported data. That calculation demands correct polygons, so an incomplete
 * corner stops the export with an error.
 */
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"

#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/comprobacionCampos.h"
#include "tesk/Calculos/calculoPerdidasSombras.h"
#include "tesk/filas/sombras.h"

namespace interfazTesk {

using comun::_N;
using comun::Valor;
using namespace modelosBase;

const Clase& PatronSombra::clase() {
  // The description is a function-local static, built on the first call and shared afterwards.
  static const Clase c(Clase::Tipo<PatronSombra>{}, "PatronSombra", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("proyecto", &PatronSombra::proyecto,
               definicionDe(TipoCampo::ForeignKey, &claseProyecto()).required().related_name("patronesSombra"))
        .campo("nombre", &PatronSombra::nombre, CharField().required().unico(false).verbose_name("Nombre"))
        .campo("datosOriginalTesk", &PatronSombra::datosOriginalTesk, ListField().required(false));
  });
  return c;
}

const Clase& PoligonoSombra::clase() {
  static const Clase c(Clase::Tipo<PoligonoSombra>{}, "PoligonoSombra", {&Model::clase()}, [](Clase& c) {
    using P = PoligonoSombra;
    c.registroPropio()
        .campo("patronSombra", &P::patronSombra,
               ForeignKey<PatronSombra>().required().related_name("poligonosSombra"))
        .campo("datosOriginalTesk", &P::datosOriginalTesk, ListField().required(false));
    // Ties each corner's two members to their labels, so the loop below can register eight fields
    // with the same rules.
    const struct {
      comun::Valor P::*acimut;
      comun::Valor P::*elevacion;
      const char* etiquetaAcimut;
      const char* etiquetaElevacion;
    } esquinas[] = {{&P::acimut1, &P::elevacion1, _N("Acimut1"), _N("Elevacion1")},
                    {&P::acimut2, &P::elevacion2, _N("Acimut2"), _N("Elevacion2")},
                    {&P::acimut3, &P::elevacion3, _N("Acimut3"), _N("Elevacion3")},
                    {&P::acimut4, &P::elevacion4, _N("Acimut4"), _N("Elevacion4")}};
    for (int i = 0; i < 4; ++i) {
      // Corners are numbered from 1 in the field names: i = 0 registers "acimut1" and
      // "elevacion1". Azimuth is limited to -180 to 180 and elevation to 0 to 90.
      const std::string n = std::to_string(i + 1);
      c.campo("acimut" + n, esquinas[i].acimut,
              FloatField().required().min(-180.0).max(180.0).verbose_name(esquinas[i].etiquetaAcimut))
          .campo("elevacion" + n, esquinas[i].elevacion,
                 FloatField().required().min(0.0).max(90.0).verbose_name(esquinas[i].etiquetaElevacion));
    }
  });
  return c;
}

// Gives one list of eight numbers per polygon, the same form used for the calculation and for the
// exported pattern.
Valor PatronSombra::listadoCoordenadasPoligonos() const {
  comun::Lista poligonos;
  for (const auto& p : inversos<PoligonoSombra>("poligonosSombra")) poligonos.push_back(p->exportarAAplicacionTesk());
  return Valor::lista(std::move(poligonos));
}

std::vector<double> PatronSombra::arrayPorcentajesSombra() const {
  // A polygon with a corner that is no number cannot be drawn: named with the fields it lacks.
  for (const auto& poligono : inversos<PoligonoSombra>("poligonosSombra"))
    if (!poligono->esCorrecto())
      throw modelosBase::errorDeObjeto(*poligono, "el patrón de sombras " + modelosBase::nombreObjeto(*this) +
                                                      " no se puede calcular");
  // The calculation runs only once all polygons have passed the check above, and it needs the
  // project because the province is one of its inputs.
  return modelosBase::enNombreDe(*this, [&] {
    return tesk::Calculos::calculoPerdidasSombras::calculoPorcentajesSombras(listadoCoordenadasPoligonos(),
                                                                            camposDe(proyectoDe(proyecto)).provincia);
  });
}

void PatronSombra::importarDeTesk(const Valor& datos) {
  if (intercambio::esArgumentoDatos(datos)) datosOriginalTesk = datos;
  using P = tesk::filas::PatronSombras;
  const Valor E = datosOriginalTesk;
  // Only the name and the polygons are required. The percentages may be missing, since the import
  // does not read them.
  if (!E.esSecuencia() || E.tamano() <= P::kPoligonos)
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: los datos del host no tienen su nombre y sus polígonos", {nombreMostrado(*this)}));
  nombre = intercambio::unicode(E[P::kNombre], comun::_N("El nombre del patrón"));
  const Valor& listaPoligonos = E[P::kPoligonos];
  if (!listaPoligonos.esSecuencia())
    throw comun::ErrorComplemento(comun::traducidoCon("{}, polígonos: no son una lista, sino {}",
                                                      {nombreMostrado(*this), comun::valorMostrado(listaPoligonos)}));
  // The polygons point to their pattern through a shared_ptr, so the pattern must already be owned
  // by one when it is imported.
  const auto yo = std::static_pointer_cast<PatronSombra>(shared_from_this());
  for (std::size_t i = 0; i < listaPoligonos.elementos().size(); ++i) {
    auto g = nuevo<PoligonoSombra>();
    g->patronSombra = yo;
    try {
      g->importarDeTesk(listaPoligonos.elementos()[i]);
    } catch (const comun::ErrorComplemento& e) {
      throw comun::ErrorComplemento("Polígono " + std::to_string(i) + ": " + e.what());
    }
  }
}

Valor PatronSombra::exportarAAplicacionTesk() const {
  Valor poligonos = listadoCoordenadasPoligonos();
  comun::Lista porcentajes;
  for (double x : arrayPorcentajesSombra()) porcentajes.emplace_back(x);
  using P = tesk::filas::PatronSombras;
  // Sized by the index of the percentages, the last of the three positions filled here.
  comun::Lista patron(P::kPorcentajes + 1);
  patron[P::kNombre] = nombre;
  patron[P::kPoligonos] = std::move(poligonos);
  patron[P::kPorcentajes] = Valor::lista(std::move(porcentajes));
  return Valor::lista(std::move(patron));
}

void PoligonoSombra::importarDeTesk(const Valor& datos) {
  if (intercambio::esArgumentoDatos(datos)) datosOriginalTesk = datos;
  const Valor Q = datosOriginalTesk;
  // At least eight numbers are needed; elements beyond the eighth are ignored.
  if (!Q.esSecuencia() || Q.tamano() < 8)
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: los datos del host no tienen sus ocho números", {nombreMostrado(*this)}));
  // The order of this table is the host's order, azimuth before elevation for each corner: Q[2]
  // goes to acimut2 and Q[5] to elevacion3.
  Valor PoligonoSombra::*const esquinas[] = {&PoligonoSombra::acimut1, &PoligonoSombra::elevacion1,
                                             &PoligonoSombra::acimut2, &PoligonoSombra::elevacion2,
                                             &PoligonoSombra::acimut3, &PoligonoSombra::elevacion3,
                                             &PoligonoSombra::acimut4, &PoligonoSombra::elevacion4};
  for (long i = 0; i < 8; ++i)
    this->*esquinas[i] = intercambio::numero(Q[i], "El número " + std::to_string(i) + " del polígono");
}

Valor PoligonoSombra::exportarAAplicacionTesk() const {
  // Must keep the same order as the table in the import, or the corners would change places on the
  // way back to the host.
  return Valor::lista({acimut1, elevacion1, acimut2, elevacion2, acimut3, elevacion3, acimut4, elevacion4});
}

}  // namespace interfazTesk
