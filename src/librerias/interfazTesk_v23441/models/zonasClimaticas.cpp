/*
 * Each call builds its field definition anew. The three differ only in label and accepted texts,
 * so a zone added or removed here changes what each model using that function accepts.
 */
#include "librerias/interfazTesk_v23441/models/zonasClimaticas.h"

namespace interfazTesk {

using namespace modelosBase;

DefinicionCampo campoZonaHE1() {
  return ChoiceField().required().verbose_name("Zona HE1").choices(
      {"alpha1", "alpha2", "alpha3", "alpha4", "A1", "A2", "A3", "A4", "B1", "B2",
       "B3",     "B4",     "C1",     "C2",     "C3", "C4", "D1", "D2", "D3", "E1"});
}

DefinicionCampo campoZonaHE4() {
  return ChoiceField().required().verbose_name("Zona HE4").choices({"I", "II", "III", "IV", "V"});
}

DefinicionCampo campoZonaNBE() {
  return ChoiceField().required().verbose_name("Zona NBE").choices({"V", "W", "X", "Y", "Z"});
}

}  // namespace interfazTesk
