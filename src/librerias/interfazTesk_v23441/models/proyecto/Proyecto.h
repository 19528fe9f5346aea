#pragma once
// Proyecto: root of the interface model, one building as the host rates it. Its elements and records
// point to it and are reached as reverse relations: zonas, patronesSombra, sistemasConstructivos,
// cerramientos, puentesTermicos, conjuntos, huecos, instalaciones, informacionExtra (lists) and
// datosAdministrativos, conjuntoMejora, preciosEnergia, datosCertificador, datosGenerales, datosCliente,
// datosInforme (one each).

#include <memory>
#include <string>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InstalacionesAuxiliar.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Zona;

class Proyecto : public InstalacionesAuxiliar {
  DECLARAR_MODELO(InstalacionesAuxiliar)

  modelosBase::Relacion<Tesk> tesk;
  // Building data.
  comun::Valor localidad, programa, numeroVersion, tipoEdificio, perfilDeUso, provincia, superficie;
  comun::Valor HE1, HE4, NBE;  // climate zones
  comun::Valor alturaMediaLibre, numeroPlantas, consumoDiarioACS, ventilacion;
  // 2020 building-code verification: the two inputs, then the results.
  comun::Valor CTE2020_tipoComprobacion, CTE2020_seHanReformadoLasInstalacionesTermicas;
  comun::Valor CTE2020_cumple, CTE2020_cumpleHE0, CTE2020_cumpleHE1;
  comun::Valor CTE2020_cumpleHE0_enPrimNoRen, CTE2020_HE0_enPrimNoRen, CTE2020_HE0_enPrimNoRenLimite;
  comun::Valor CTE2020_cumpleHE0_enPrimTotal, CTE2020_HE0_enPrimTotal, CTE2020_HE0_enPrimTotalLimite;
  comun::Valor CTE2020_cumpleHE1_ULimite;
  comun::Valor CTE2020_cumpleHE1_KLimite, CTE2020_HE1_K, CTE2020_HE1_KLimite;
  comun::Valor CTE2020_cumpleHE1_controlSolar, CTE2020_HE1_controlSolar, CTE2020_HE1_controlSolarLimite;
  comun::Valor CTE2020_cumpleHE1_permeabilidadAire;
  comun::Valor CTE2020_cumpleHE1_relacionCambioAire, CTE2020_HE1_relacionCambioAire,
      CTE2020_HE1_relacionCambioAireLimite;
  comun::Valor CTE2020_cumpleHS1_condensacionesIntersticiales;
  // Solar protection and bookkeeping.
  comun::Valor umbralActivacionProteccionSolar, colorPersiana, desnivelSobreCapitalProvincia;
  comun::Valor tasaRenovacionEstimadaMedida, idReporte;

  // Plain attributes: the objects that failed their own check while exporting to the host, and the
  // result of the last hourly ISO 52016 calculation.
  comun::Valor erroresExportacion, resultadoIso52016Horario;

  // A new project with its own bridge and its six records (prices, report, client, certifier,
  // administrative and general data), each linked to it.
  static std::shared_ptr<Proyecto> crear();

  // The first of the project's zones whose name is exactly `nombre`, or null; raises nothing.
  std::shared_ptr<Zona> getZona(const comun::Valor& nombre = comun::Valor("")) const;

  // The host's results record of the rated building (tesk.datosEdificio.datosResultados); throws
  // when the project has not been rated.
  comun::Valor resultados() const;

  // "Proyecto: {nombre administrativo}" with the non-ASCII characters dropped; without an
  // administrative record, "Proyecto sin datosAdministrativos: {id}".
  std::string repr() const override;

  // Empties the registry of every model class of the module but those of Proyecto and LocalidadTesk.
  // A class without a registry, or a reset that fails, does not stop the others.
  static void resetTodosObjetos();
};

}  // namespace interfazTesk
