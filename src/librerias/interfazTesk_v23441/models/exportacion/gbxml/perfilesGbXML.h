#pragma once
// What each class of opaque element writes as its gbXML Surface: the texts a reader keys on to tell
// the class back (Tilt, surfaceType, exposedToSun and the "{Class}_{id}" construction) and how its
// polygon is drawn. Shared by the document's writer and its reader.

#include <array>
#include <string_view>

namespace interfazTesk::gbxml {

// How a surface's polygon runs from its origin.
enum class Dibujo {
  MuroOrientado,  // vertical, along the direction of its Azimuth: the right-hand normal is the Azimuth
  MuroInterior,   // vertical, along +x
  Techo,          // horizontal, counter-clockwise seen from above (normal up)
  Suelo,          // horizontal, clockwise seen from above (normal down)
};

struct PerfilSuperficie {
  std::string_view clase;
  std::string_view surfaceType;
  bool exposedToSun;          // the attribute "true"; left out otherwise
  bool azimuthOrientacion;    // Azimuth of the element's orientacion
  std::string_view azimuth;   // else this fixed Azimuth; none written when empty
  std::string_view tilt;
  Dibujo dibujo;
  bool conHuecos;             // the element's openings go inside its Surface
};

// Every class that writes a Surface. `Medianera` writes none.
inline constexpr std::array<PerfilSuperficie, 27> kPerfilesSuperficie{{
    {"FachadaExteriorConocida", "ExteriorWall", true, true, "", "90", Dibujo::MuroOrientado, true},
    {"FachadaExteriorEstimada", "ExteriorWall", true, true, "", "90", Dibujo::MuroOrientado, true},
    {"FachadaExteriorDefecto", "ExteriorWall", true, true, "", "90", Dibujo::MuroOrientado, true},
    {"FachadaTerrenoConocida", "UndergroundWall", false, false, "0", "90", Dibujo::MuroOrientado, false},
    {"FachadaTerrenoEstimada", "UndergroundWall", false, false, "0", "90", Dibujo::MuroOrientado, false},
    {"FachadaTerrenoDefecto", "UndergroundWall", false, false, "0", "90", Dibujo::MuroOrientado, false},
    {"CubiertaExteriorConocida", "Roof", true, false, "", "0", Dibujo::Techo, false},
    {"CubiertaExteriorEstimada", "Roof", true, false, "", "0", Dibujo::Techo, false},
    {"CubiertaExteriorDefecto", "Roof", true, false, "", "0", Dibujo::Techo, false},
    {"CubiertaTerrenoConocida", "Roof", false, false, "", "0", Dibujo::Techo, false},
    {"CubiertaTerrenoEstimada", "Roof", false, false, "", "0", Dibujo::Techo, false},
    {"CubiertaTerrenoDefecto", "Roof", false, false, "", "0", Dibujo::Techo, false},
    {"SueloExteriorConocida", "ExposedFloor", false, false, "", "180", Dibujo::Suelo, false},
    {"SueloExteriorEstimada", "ExposedFloor", false, false, "", "180", Dibujo::Suelo, false},
    {"SueloExteriorDefecto", "ExposedFloor", false, false, "", "180", Dibujo::Suelo, false},
    {"SueloTerrenoConocido", "SlabOnGrade", false, false, "", "0", Dibujo::Suelo, false},
    {"SueloTerrenoEstimado", "SlabOnGrade", false, false, "", "0", Dibujo::Suelo, false},
    {"SueloTerrenoDefecto", "SlabOnGrade", false, false, "", "0", Dibujo::Suelo, false},
    {"ParticionInteriorVerticalConocida", "InteriorWall", false, false, "", "90", Dibujo::MuroInterior, false},
    {"ParticionInteriorVerticalEstimada", "InteriorWall", false, false, "", "90", Dibujo::MuroInterior, false},
    {"ParticionInteriorVerticalDefecto", "InteriorWall", false, false, "", "90", Dibujo::MuroInterior, false},
    {"ParticionHorizontalSuperiorConocida", "Ceiling", false, false, "90", "90", Dibujo::Techo, false},
    {"ParticionHorizontalSuperiorEstimada", "Ceiling", false, false, "90", "90", Dibujo::Techo, false},
    {"ParticionHorizontalSuperiorDefecto", "Ceiling", false, false, "90", "90", Dibujo::Techo, false},
    {"ParticionHorizontalInferiorConocida", "InteriorFloor", false, false, "90", "90", Dibujo::Suelo, false},
    {"ParticionHorizontalInferiorEstimada", "InteriorFloor", false, false, "90", "90", Dibujo::Suelo, false},
    {"ParticionHorizontalInferiorDefecto", "InteriorFloor", false, false, "90", "90", Dibujo::Suelo, false},
}};

// The profile of the class named `clase`; none for a class that writes no Surface.
constexpr const PerfilSuperficie* perfilSuperficie(std::string_view clase) {
  for (const PerfilSuperficie& p : kPerfilesSuperficie)
    if (p.clase == clase) return &p;
  return nullptr;
}

}  // namespace interfazTesk::gbxml
