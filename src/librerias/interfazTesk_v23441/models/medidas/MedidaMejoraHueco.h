#pragma once
// MedidaMejoraHueco: replacement or improvement of the windows facing the orientations ticked (and of the
// skylights), as the host's window-measure form sets it: ticks (…Check), option buttons (…Radio) and
// selections (…Choice).

#include <memory>
#include <string>
#include <vector>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"

namespace interfazTesk {

class MedidaMejoraHueco : public MedidaMejora {
  DECLARAR_MODELO(MedidaMejora)

  comun::Valor UvidrioRadio, nuevaUvidrio, nuevoFS;
  comun::Valor huecosNorteCheck, huecosNOCheck, huecosNECheck, huecosSurCheck, huecosSOCheck, huecosSECheck,
      huecosOesteCheck, huecosEsteCheck, huecosLucernariosCheck;
  comun::Valor propiedadesVidrioCheck, libreriaVidriosChoice, claseVentanasRadio, claseVentanasChoice;
  comun::Valor permeabilidadCheck, permeabilidadRadio, permeabilidadChoice, permeabilidadAire;
  comun::Valor porcentajeMarcoCheck, porcentajeMarco, propiedadesMarcoCheck, UmarcoRadio, nuevaUmarco,
      libreriaMarcosChoice;
  comun::Valor tieneDobleVentanaCheck, tipoDobleVentanaChoice, dipositivosProteccionCheck;

  static std::shared_ptr<MedidaMejoraHueco> crear();

  // The host entry in datosOriginalTesk: [nombre, label, 20 or 21 data items], checked whole first,
  // stored unconverted.
  void importarDeTeskHueco();
  // A new entry from the fields, with the host's fixed 25-item list at data position 20.
  comun::Valor exportarAAplicacionTesk() const;
  comun::Valor exportarAAplicacionTeskDatosAnalisisEconomico() const override;

  // The orientation texts of the ticks set ("Techo" for skylights).
  std::vector<std::string> orientaciones() const;
  // m²: the areas of the base project's openings in those orientations (of its selection), opaque doors
  // left out as the measure leaves them, read at each call. A measure outside a set, or in a set
  // without a project, throws ErrorComplemento.
  double superficie_rehabilitada() const;

private:
  // The selections whose only declared choice is none hold what the host's form selected.
  std::vector<std::string> validador_seleccionDelHost(const modelosBase::OpcionesValidacion&) { return {}; }
};

}  // namespace interfazTesk
