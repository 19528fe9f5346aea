/*
 * Gives objects and their fields the names a user reads in messages. The class name is matched by
 * its start against a fixed sequence of prefixes, the kind found is translated, and the object's
 * own name is added. Rejection lines build on that same name, so a message about a field and one
 * about its object call the object alike. The load also installs nombreMostrado as the
 * display-name function of the model base.
 */
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"

#include <string_view>

#include "comun/traduccion.h"
#include "modelosBase/Model.h"
#include "modelosBase/comprobacionCampos.h"
#include "modelosBase/rechazoCampos.h"

namespace interfazTesk {

namespace {

// The kind of an object of that class as the host's windows name it; the class name for a class of
// another module. A kind's classes share the start of their names (FachadaExteriorConocida,
// …Estimada, …Defecto): the longer starts are tried first.
std::string tipoMostrado(const std::string& clase) {
  // The first match wins, so the order of the tests matters where one start is contained in
  // another. A new class whose name extends a listed one is shown as that kind unless a longer
  // start is tested before it.
  const auto es = [&](std::string_view inicio) { return std::string_view(clase).starts_with(inicio); };
  if (es("FachadaExterior")) return comun::traducido("Fachada");
  if (es("FachadaTerreno")) return comun::traducido("Muro en contacto con el terreno");
  if (es("CubiertaExterior")) return comun::traducido("Cubierta");
  if (es("CubiertaTerreno")) return comun::traducido("Cubierta enterrada");
  if (es("SueloExterior")) return comun::traducido("Suelo en contacto con el aire exterior");
  if (es("SueloTerreno")) return comun::traducido("Suelo en contacto con el terreno");
  if (es("Medianera")) return comun::traducido("Medianera");
  // This has to precede "ParticionInterior", or ParticionInteriorVerticalConocida would be shown
  // as a plain interior partition.
  if (es("ParticionInteriorVertical")) return comun::traducido("Partición interior vertical");
  if (es("ParticionHorizontalSuperior")) return comun::traducido("Partición interior horizontal superior");
  if (es("ParticionHorizontalInferior")) return comun::traducido("Partición interior horizontal inferior");
  if (es("ParticionInterior")) return comun::traducido("Partición interior");
  // Tested before "Cerramiento", which would also match and hide that the object comes from the
  // library.
  if (es("CerramientoBD")) return comun::traducido("Cerramiento de la biblioteca");
  if (es("Cerramiento")) return comun::traducido("Cerramiento");
  if (es("PuenteTermico")) return comun::traducido("Puente térmico");
  if (es("PuertaEstimada")) return comun::traducido("Puerta");
  // HuecoEstimado and HuecoConocido share this kind. PuertaEstimada begins differently, so its
  // place before this line does not matter.
  if (es("Hueco")) return comun::traducido("Hueco");
  if (es("Lucernario")) return comun::traducido("Lucernario");
  if (es("Toldo")) return comun::traducido("Toldo");
  if (es("Voladizo")) return comun::traducido("Voladizo");
  if (es("Retranqueo")) return comun::traducido("Retranqueo");
  if (es("OtroElementoCorrectorSolar")) return comun::traducido("Otro elemento de protección solar");
  if (es("LamasHorizontales")) return comun::traducido("Lamas horizontales");
  if (es("LamasVerticales")) return comun::traducido("Lamas verticales");
  if (es("PatronSombra")) return comun::traducido("Patrón de sombras");
  if (es("PoligonoSombra")) return comun::traducido("Polígono de sombra");
  if (es("SistemaConstructivo")) return comun::traducido("Sistema constructivo");
  // Only the start is compared, so GrupoMaterial does not match "Material" further down and the
  // two tests could stand in either order.
  if (es("GrupoMaterial")) return comun::traducido("Grupo de materiales");
  if (es("GrupoVidrio")) return comun::traducido("Grupo de vidrios");
  if (es("GrupoMarco")) return comun::traducido("Grupo de marcos");
  if (es("Compone")) return comun::traducido("Capa");
  if (es("Material")) return comun::traducido("Material");
  if (es("Vidrio")) return comun::traducido("Vidrio");
  if (es("Marco")) return comun::traducido("Marco");
  if (es("ProductoLanor")) return comun::traducido("Producto");
  // Also covers ConjuntoMedidaMejoraEdificioCompleto, just as the next test covers the measures of
  // each kind, MedidaMejoraPT among them.
  if (es("ConjuntoMedidaMejora")) return comun::traducido("Conjunto de medidas de mejora");
  if (es("MedidaMejora")) return comun::traducido("Medida de mejora");
  // "InstalacionesAuxiliar" also starts with "Instalacion", so it must be tested before that
  // shorter start.
  if (es("InstalacionesAuxiliar")) return comun::traducido("Instalaciones auxiliares");
  if (es("DepositoAcumulacion")) return comun::traducido("Depósito de acumulación");
  // Must come before "Caldera": CalderaElectricaConocida matches both, while CalderaConocida falls
  // through to the next line.
  if (es("CalderaElectrica")) return comun::traducido("Caldera eléctrica");
  if (es("Caldera")) return comun::traducido("Caldera");
  // Must come before "Bomba", which would otherwise show BombaDeCalorEstimada as a pump.
  if (es("BombaDeCalor")) return comun::traducido("Bomba de calor");
  if (es("EfectoJoule")) return comun::traducido("Efecto Joule");
  if (es("Iluminacion")) return comun::traducido("Iluminación");
  if (es("AirePrimario")) return comun::traducido("Aire primario");
  if (es("EquipoElectricoGranTerciario")) return comun::traducido("Equipo eléctrico");
  if (es("Ventilador")) return comun::traducido("Ventilador");
  if (es("Bomba")) return comun::traducido("Bomba");
  if (es("TorreRefrigeracion")) return comun::traducido("Torre de refrigeración");
  if (es("ContribucionEnergetica")) return comun::traducido("Contribución energética");
  // Two unrelated starts share one name, the general one for generators without a more specific
  // kind above.
  if (es("EquipoRendimientoConstante") || es("EquipoGeneracion")) return comun::traducido("Equipo de generación");
  if (es("Instalacion")) return comun::traducido("Instalación");
  if (es("PreciosEnergia")) return comun::traducido("Precios de la energía");
  if (es("DatosAdministrativos")) return comun::traducido("Datos administrativos");
  if (es("DatosCertificador")) return comun::traducido("Datos del certificador");
  if (es("DatosGenerales")) return comun::traducido("Datos generales");
  if (es("DatosCliente")) return comun::traducido("Datos del cliente");
  if (es("DatosInforme")) return comun::traducido("Datos del informe");
  if (es("InformacionExtra")) return comun::traducido("Información adicional");
  if (es("LocalidadTesk")) return comun::traducido("Localidad");
  if (es("Subzona")) return comun::traducido("Subzona");
  if (es("Zona")) return comun::traducido("Zona");
  if (es("Proyecto")) return comun::traducido("Proyecto");
  // Reached when no start matches; the class name is returned untranslated, so a message still
  // names something.
  return clase;
}

}  // namespace

std::string nombreMostrado(const modelosBase::Model& objeto) {
  // The two parts are joined without a separator, so whatever stands between kind and name has to
  // come from nombrePropio.
  return tipoMostrado(objeto.nombreClase()) + modelosBase::nombrePropio(objeto);
}

// The field is given by its registered name, and its label is looked up in the object's class. For
// a measure the line reads "<measure>, <label>: <reason>". The text is only returned; callers such
// as textoCoste throw it themselves.
std::string lineaRechazoCampo(const modelosBase::Model& objeto, std::string_view campo, const std::string& motivo) {
  return modelosBase::lineaRechazo(nombreMostrado(objeto), modelosBase::etiquetaDeCampo(objeto.claseModelo(), campo), motivo);
}

}  // namespace interfazTesk
