#pragma once
// The services whose generators Proyecto::eliminaTodasLasInstalacionesQueCubrenLosServicios takes out.

namespace interfazTesk {

struct ServiciosCubiertos {
  bool servicioACS = false, servicioCal = false, servicioRef = false;
};

}  // namespace interfazTesk
