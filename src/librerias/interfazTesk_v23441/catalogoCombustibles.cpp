#include "librerias/interfazTesk_v23441/catalogoCombustibles.h"

namespace interfazTesk {

const comun::Diccionario& diccCombustibles() {
  static const comun::Diccionario d{
      {"Gas Natural", "Gas Natural"},
      {"Gasóleo-C", "Gasóleo-C"},
      {"Electricidad", "Electricidad"},
      {"GLP", "GLP"},
      {"Carbón", "Carbón"},
      {"Biocarburante", "Biocarburante"},
      {"Biomasa/Renovable", "Biomasa no densificada"},
      {"BiomasaDens", "Biomasa densificada (pelets)"},
  };
  return d;
}

}  // namespace interfazTesk
