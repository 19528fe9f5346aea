/*
 * Maps catalogue constructions to the table "cerramiento" and loads them from it. The column list,
 * the map for writing and the loading by position all use the same order of name, transmittance
 * and mass. Both figures stay texts, although loading checks that they can be read as numbers.
 */
#include "librerias/interfazTesk_v23441/models/catalogo/CerramientoBD.h"

#include "librerias/interfazTesk_v23441/models/catalogo/tablaCatalogo.h"
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoConocido.h"

namespace interfazTesk {

using namespace modelosBase;

const Clase& CerramientoBD::clase() {
  static const Clase c(Clase::Tipo<CerramientoBD>{}, "CerramientoBD", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("nombre", &CerramientoBD::nombre, CharField().required().verbose_name("Nombre cerramiento"))
        .campo("transmitanciaTermica", &CerramientoBD::transmitanciaTermica,
               CharField().required().verbose_name("Transitancia térmica"))
        .campo("peso", &CerramientoBD::peso, CharField().required().verbose_name("Peso por metro cuadrado"))
        .fijarNombreTabla("cerramiento")
        .fijarColumnasTabla({"NAME", "TRANS_TERMICA", "PESOM2"});
  });
  return c;
}

std::shared_ptr<CerramientoBD> CerramientoBD::crear(const comun::Diccionario& valores) {
  return catalogo::construir<CerramientoBD>(valores);
}

comun::Diccionario CerramientoBD::diccionarioTablaSqlite() const {
  return {{"NAME", nombre}, {"TRANS_TERMICA", transmitanciaTermica}, {"PESOM2", peso}};
}

void CerramientoBD::cargaTablaDesdeBBDD() {
  // The two figures are text fields without numeric limits here, so they are checked against
  // uConocida and masaM2Conocida of this other class. A text "0,45" is tested as 0.45 but kept as
  // written, because its number flag is false.
  const modelosBase::Clase& conocido = CerramientoConocido::clase();
  for (const comun::Lista& fila :
       catalogo::filasCatalogo(clase(), {{0, "NAME", false},
                                         {1, "TRANS_TERMICA", false, "uConocida", &conocido},
                                         {2, "PESOM2", false, "masaM2Conocida", &conocido}})) {
    auto c = nuevo<CerramientoBD>();
    c->nombre = fila[0];
    c->transmitanciaTermica = fila[1];
    c->peso = fila[2];
  }
}

}  // namespace interfazTesk
