// Feeds bytes, as a materials database file, to the load of the catalogue records (groups,
// materials, elements and their layers). A load either fails with a clear error and registers
// nothing, or registers one record per row.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/catalogo/CerramientoBD.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Compone.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMaterial.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "modelosBase/tablaSqlite.h"

namespace {

using namespace interfazTesk;

const std::filesystem::path& rutaBase() {
  static const std::filesystem::path r =
      std::filesystem::temp_directory_path() / ("catalogo_fuzz_" + std::to_string(::getpid()) + ".db");
  return r;
}

template <class T>
void cargar() {
  const std::size_t antes = T::objects().count();
  const std::size_t grupos = GrupoMaterial::objects().count();
  try {
    T::cargaTablaDesdeBBDD();
  } catch (const comun::ErrorComplemento&) {
    if (T::objects().count() != antes || GrupoMaterial::objects().count() != grupos) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  std::filesystem::remove(rutaBase());
  std::ofstream(rutaBase(), std::ios::binary).write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(tamano));
  modelosBase::rutaBaseDatos() = rutaBase().string();
  cargar<GrupoMaterial>();
  cargar<Material>();
  cargar<CerramientoBD>();
  cargar<Compone>();
  for (auto* r : {&Compone::objects(), &CerramientoBD::objects(), &Material::objects(), &GrupoMaterial::objects()})
    r->reset();
  modelosBase::rutaBaseDatos().reset();
  std::filesystem::remove(rutaBase());
  return 0;
}
