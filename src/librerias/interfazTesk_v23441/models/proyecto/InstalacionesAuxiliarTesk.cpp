// The host's twelve installation lists written from an owner's installations.

#include <array>
#include <exception>

#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InstalacionesAuxiliar.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {

using comun::Valor;
using modelosBase::Model;

namespace consultasInstalaciones {

namespace {

// The export-error list of the owner's project; none for an owner of another class.
Valor* listaErrores(Model& dueno) {
  if (auto* p = dynamic_cast<Proyecto*>(&dueno)) return &p->erroresExportacion;
  if (auto* m = dynamic_cast<MedidaMejoraInstalaciones*>(&dueno)) return &proyectoDeMedida(*m)->erroresExportacion;
  return nullptr;
}

// Each object once, however many exports run before the list is renewed.
void informar(Model& dueno, const std::shared_ptr<Model>& objeto, const std::string& mensaje = "") {
  Valor* errores = listaErrores(dueno);
  if (!errores) return;
  for (const Valor& e : errores->elementos())
    if ((e.esTupla() ? e[Proyecto::kErrorObjeto] : e).objeto() == objeto) return;
  errores->elementosLista().push_back(mensaje.empty() ? Valor(objeto) : Valor::tupla({Valor(objeto), Valor(mensaje)}));
}

}  // namespace

Valor getArrayAplicacionTeskInstalacionesSegunTipo(Model& dueno, const Lista& instalaciones) {
  const bool duenoEsMedida = dynamic_cast<MedidaMejoraInstalaciones*>(&dueno) != nullptr;
  comun::Lista arrays;
  for (const auto& objeto : instalaciones) {
    auto instalacion = std::dynamic_pointer_cast<Instalacion>(objeto);
    Valor array;
    try {
      // A measure's installation is written by its measure, not by the project.
      if (instalacion->medida && !duenoEsMedida) continue;
      if (!objeto->esCorrecto()) {
        informar(dueno, objeto);
        continue;
      }
      array = instalacion->exportarAAplicacionTesk();
    } catch (const std::exception& e) {
      informar(dueno, objeto, e.what());
      continue;
    }
    arrays.push_back(std::move(array));
    // A tank that fails its check travels as [false]: the generator is written without it.
    if (const auto* generador = dynamic_cast<const EquipoGeneracion*>(instalacion.get());
        generador && generador->servicioACS.verdad())
      if (const auto deposito = generador->depositoAcumulacion(); deposito && !deposito->esCorrecto())
        informar(dueno, deposito);
  }
  return Valor::lista(std::move(arrays));
}

Valor getArrayAplicacionTeskInstalaciones(Model& dueno) {
  const std::array<Lista, 12> fuentes{getInstalacionesSgServicio(dueno, true, false, false),
                                      getInstalacionesSgServicio(dueno, false, true, false),
                                      getInstalacionesSgServicio(dueno, false, false, true),
                                      getInstalacionesSgServicio(dueno, false, true, true),
                                      getInstalacionesSgServicio(dueno, true, true, false),
                                      getInstalacionesSgServicio(dueno, true, true, true),
                                      deClase(dueno, "ContribucionEnergetica"),
                                      deClase(dueno, "Iluminacion"),
                                      deClase(dueno, "AirePrimario"),
                                      deClase(dueno, "Ventilador"),
                                      deClase(dueno, "Bomba"),
                                      deClase(dueno, "TorreRefrigeracion")};
  comun::Lista listas;
  for (const Lista& fuente : fuentes) listas.push_back(getArrayAplicacionTeskInstalacionesSegunTipo(dueno, fuente));

  // The host has no list for a generator serving hot water and cooling without heating, or nothing.
  const bool duenoEsMedida = dynamic_cast<MedidaMejoraInstalaciones*>(&dueno) != nullptr;
  for (const auto& generador : dueno.inversos<EquipoGeneracion>("instalaciones")) {
    if (!generador->tipoInstalacion().esNada()) continue;
    if (duenoEsMedida ? !generador->medida : static_cast<bool>(generador->medida)) continue;
    informar(dueno, generador,
             generador->descripcion() +
                 ": la combinación de servicios que cubre no tiene lista en el host; no se ha exportado");
  }
  return Valor::lista(std::move(listas));
}

}  // namespace consultasInstalaciones

void Proyecto::exportarAAplicacionTeskInstalaciones() {
  tesk->datosInstalaciones = getArrayAplicacionTeskInstalaciones();
}

}  // namespace interfazTesk
