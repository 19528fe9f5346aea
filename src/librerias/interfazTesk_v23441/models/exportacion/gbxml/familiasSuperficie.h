#pragma once
// The families of opaque elements as their gbXML Surface shows them (Tilt, surfaceType, exposedToSun)
// and the class of each family in each definition mode: what the surface writers put down and the
// import reads back.

#include <array>
#include <string_view>

namespace interfazTesk::gbxml {

struct FamiliaSuperficie {
  std::string_view tilt;
  std::string_view surfaceType;
  bool expuestoAlSol;  // exposedToSun "true"; left out otherwise
  std::string_view estimada, conocida, defecto;  // class names
  bool estimadoCuenta;  // "Estimado" in the construction id also names the estimated class
};

inline constexpr std::array<FamiliaSuperficie, 9> kFamiliasSuperficie{{
    {"90", "ExteriorWall", true, "FachadaExteriorEstimada", "FachadaExteriorConocida", "FachadaExteriorDefecto", false},
    {"0", "Roof", true, "CubiertaExteriorEstimada", "CubiertaExteriorConocida", "CubiertaExteriorDefecto", false},
    {"0", "Roof", false, "CubiertaTerrenoEstimada", "CubiertaTerrenoConocida", "CubiertaTerrenoDefecto", false},
    {"90", "UndergroundWall", false, "FachadaTerrenoEstimada", "FachadaTerrenoConocida", "FachadaTerrenoDefecto", false},
    {"180", "ExposedFloor", false, "SueloExteriorEstimada", "SueloExteriorConocida", "SueloExteriorDefecto", false},
    {"0", "SlabOnGrade", false, "SueloTerrenoEstimado", "SueloTerrenoConocido", "SueloTerrenoDefecto", true},
    {"90", "InteriorWall", false, "ParticionInteriorVerticalEstimada", "ParticionInteriorVerticalConocida",
     "ParticionInteriorVerticalDefecto", true},
    {"90", "Ceiling", false, "ParticionHorizontalSuperiorEstimada", "ParticionHorizontalSuperiorConocida",
     "ParticionHorizontalSuperiorDefecto", true},
    {"90", "InteriorFloor", false, "ParticionHorizontalInferiorEstimada", "ParticionHorizontalInferiorConocida",
     "ParticionHorizontalInferiorDefecto", true},
}};

}  // namespace interfazTesk::gbxml
