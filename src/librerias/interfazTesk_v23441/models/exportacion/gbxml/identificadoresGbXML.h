#pragma once
// The identifier forms of the gbXML document, shared by its writer and its reader: each is a prefix
// and a model object's id, or a constant.

#include <cstdint>
#include <string>

namespace interfazTesk::gbxml::ids {

inline std::string conId(const char* prefijo, std::int64_t id) { return prefijo + std::to_string(id); }

inline constexpr const char* kCampus = "Campus";
inline constexpr const char* kPlanta = "Planta_";
inline constexpr const char* kPrograma = "tesk";
// The Space and Zone of a project without zones, which stands for the whole building.
inline constexpr const char* kNombreEdificioObjeto = "Edificio objeto";
inline constexpr const char* kSpaceEdificioObjeto = "Space_EdificioObjeto";
inline constexpr const char* kZoneEdificioObjeto = "Tz__FloorEdificioObjeto";

inline std::string building(std::int64_t id) { return conId("Building", id); }
inline std::string space(std::int64_t idZona) { return conId("Space_", idZona); }
inline std::string zone(std::int64_t idZona) { return conId("Tz__Floor", idZona); }
// An opaque element's Surface.
inline std::string surface(std::int64_t idCerramiento) { return conId("Surface_", idCerramiento); }
inline std::string persona(std::int64_t id) { return conId("Person", id); }
inline std::string opening(std::int64_t idHueco) { return conId("Window_", idHueco); }
inline std::string frame(std::int64_t idHueco) { return conId("Frame_", idHueco); }
// "EstimatedWindow12": getTipoHueco of the class name, then the id.
inline std::string windowType(const std::string& tipoHueco, std::int64_t idHueco) {
  return tipoHueco + std::to_string(idHueco);
}
// "{Class}_{id}": the Construction of an opaque element and its Surface's constructionIdRef.
inline std::string construccion(const std::string& clase, std::int64_t id) { return clase + "_" + std::to_string(id); }
inline std::string layer(std::int64_t idMaterial) { return conId("Layer", idMaterial); }
inline std::string material(std::int64_t idMaterial) { return conId("Material", idMaterial); }
inline std::string lightingSystem(std::int64_t id) { return conId("LightingSystem_", id); }
// A heat pump's loop; its equipment keeps the id its Quil twin carries.
inline std::string loopBombaDeCalor(std::int64_t id) { return conId("HydronicLoop_", id); }
inline std::string equipoBombaDeCalor(std::int64_t id) { return conId("HydronicLoopEquiment_", id); }

}  // namespace interfazTesk::gbxml::ids
