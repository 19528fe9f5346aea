// The results subtree of the project's section: indicators, empty reference indicators and tables,
// rating scales and ratings, from the host's results record of the rated building.

#include <map>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/escrituraQuil.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/etiquetasResultados.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/datosEdificio.h"

namespace interfazTesk::quil {

using comun::Valor;

namespace {

// One row makes one element. The last segment of the path is the tag and what precedes it is the
// parent's path: "Indicadores/Demanda/Cal" with "ddaBrutaCal" makes a Cal element under
// Indicadores/Demanda whose text is that field. Adding an element to the results means adding a
// row after its parent's row, with no change to the loop in escribeResultados.
struct FilaResultado {
  // Segments are joined by '/', with none at the start or end, since the text after the last one
  // becomes the tag. The full path is also the key under which children find their parent, so it
  // has to be unique and match letter for letter, case included: the indicators use "ilu" where
  // the ratings use "Ilu".
  const char* ruta;   // under "Resultados"
  // A null here skips the lookup altogether, while a named field may still give no text if the
  // record lacks it. In the scales, each letter takes the limit it shares with the next one: A has
  // limiteAB and F has limiteFG, so six rows separate seven letters and G has no row.
  const char* campo;  // field of the results record; none for an element that never has text
};

// Every element in document order; an element's parent comes before it.
constexpr FilaResultado kResultados[] = {
    {"Indicadores", nullptr},
    {"Indicadores/Demanda", nullptr},
    {"Indicadores/Demanda/Cal", "ddaBrutaCal"},
    {"Indicadores/Demanda/Ref", "ddaBrutaRef"},
    {"Indicadores/Demanda/Acs", "ddaBrutaACS"},
    {"Indicadores/EnergiaFinal", nullptr},
    {"Indicadores/EnergiaFinal/Cal", "enFinalCal"},
    {"Indicadores/EnergiaFinal/Ref", "enFinalRef"},
    {"Indicadores/EnergiaFinal/Acs", "enFinalACS"},
    {"Indicadores/EnergiaFinal/ilu", "enFinalIlum"},
    {"Indicadores/EnergiaFinal/Ven", "enFinalVentiladores"},
    {"Indicadores/EnergiaFinal/Tot", "enFinal"},
    {"Indicadores/EnergiaPrimariaNoRenovable", nullptr},
    {"Indicadores/EnergiaPrimariaNoRenovable/Cal", "enPrimNoRenCal"},
    {"Indicadores/EnergiaPrimariaNoRenovable/Ref", "enPrimNoRenRef"},
    {"Indicadores/EnergiaPrimariaNoRenovable/Acs", "enPrimNoRenACS"},
    {"Indicadores/EnergiaPrimariaNoRenovable/ilu", "enPrimNoRenIlum"},
    {"Indicadores/EnergiaPrimariaNoRenovable/Ven", "enPrimNoRenVentiladores"},
    {"Indicadores/EnergiaPrimariaNoRenovable/Tot", "enPrimNoRen"},
    {"Indicadores/Emisiones", nullptr},
    {"Indicadores/Emisiones/Cal", "emisionesCal"},
    {"Indicadores/Emisiones/Ref", "emisionesRef"},
    {"Indicadores/Emisiones/Acs", "emisionesACS"},
    {"Indicadores/Emisiones/ilu", "emisionesIlum"},
    {"Indicadores/Emisiones/Ven", "emisionesVentiladores"},
    {"Indicadores/Emisiones/Tot", "emisiones"},
    {"Indicadores/EnergiaFinalVectores", nullptr},
    {"Indicadores/EnergiaFinalVectores/Vector", nullptr},
    {"Indicadores/EnergiaFinalVectores/Vector/Nombre", nullptr},
    {"Indicadores/EnergiaFinalVectores/Vector/Consumo", nullptr},
    {"Indicadores/EnergiaFinalVectores/Vector/Consumo/Cal", nullptr},
    {"Indicadores/EnergiaFinalVectores/Vector/Consumo/Ref", nullptr},
    {"Indicadores/EnergiaFinalVectores/Vector/Consumo/Acs", nullptr},
    {"Indicadores/EnergiaFinalVectores/Vector/Consumo/ilu", nullptr},
    {"Indicadores/EnergiaFinalVectores/Vector/Consumo/Ven", nullptr},
    {"Indicadores/EnergiaFinalVectores/Vector/Consumo/Tot", nullptr},
    {"IndicadoresReferencia", nullptr},
    {"IndicadoresReferencia/Demanda", nullptr},
    {"IndicadoresReferencia/Demanda/Cal", nullptr},
    {"IndicadoresReferencia/Demanda/Ref", nullptr},
    {"IndicadoresReferencia/Demanda/Acs", nullptr},
    {"IndicadoresReferencia/EnergiaFinal", nullptr},
    {"IndicadoresReferencia/EnergiaFinal/Cal", nullptr},
    {"IndicadoresReferencia/EnergiaFinal/Ref", nullptr},
    {"IndicadoresReferencia/EnergiaFinal/Acs", nullptr},
    {"IndicadoresReferencia/EnergiaFinal/ilu", nullptr},
    {"IndicadoresReferencia/EnergiaFinal/Ven", nullptr},
    {"IndicadoresReferencia/EnergiaFinal/Tot", nullptr},
    {"IndicadoresReferencia/EnergiaPrimariaNoRenovable", nullptr},
    {"IndicadoresReferencia/EnergiaPrimariaNoRenovable/Cal", nullptr},
    {"IndicadoresReferencia/EnergiaPrimariaNoRenovable/Ref", nullptr},
    {"IndicadoresReferencia/EnergiaPrimariaNoRenovable/Acs", nullptr},
    {"IndicadoresReferencia/EnergiaPrimariaNoRenovable/ilu", nullptr},
    {"IndicadoresReferencia/EnergiaPrimariaNoRenovable/Ven", nullptr},
    {"IndicadoresReferencia/EnergiaPrimariaNoRenovable/Tot", nullptr},
    {"IndicadoresReferencia/Emisiones", nullptr},
    {"IndicadoresReferencia/Emisiones/Cal", nullptr},
    {"IndicadoresReferencia/Emisiones/Ref", nullptr},
    {"IndicadoresReferencia/Emisiones/Acs", nullptr},
    {"IndicadoresReferencia/Emisiones/ilu", nullptr},
    {"IndicadoresReferencia/Emisiones/Ven", nullptr},
    {"IndicadoresReferencia/Emisiones/Tot", nullptr},
    {"Tablas", nullptr},
    {"Tablas/EnergiasRenovables", nullptr},
    {"Tablas/EnergiasRenovables/Termica", nullptr},
    {"Tablas/EnergiasRenovables/Termica/Sistema", nullptr},
    {"Tablas/EnergiasRenovables/Termica/Sistema/Id", nullptr},
    {"Tablas/EnergiasRenovables/Termica/Sistema/Nombre", nullptr},
    {"Tablas/EnergiasRenovables/Termica/Sistema/Tipo", nullptr},
    {"Tablas/EnergiasRenovables/Termica/Sistema/PotenciaInstalada", nullptr},
    {"Tablas/EnergiasRenovables/Termica/Sistema/EnergiaGenerada", nullptr},
    {"Tablas/EnergiasRenovables/Termica/Sistema/CoberturaConsumoFinalCal", nullptr},
    {"Tablas/EnergiasRenovables/Termica/Sistema/CoberturaConsumoFinalAcs", nullptr},
    {"Tablas/EnergiasRenovables/Termica/Sistema/CoberturaDemandaAcs", nullptr},
    {"Tablas/EnergiasRenovables/Electrica", nullptr},
    {"Tablas/EnergiasRenovables/Electrica/Sistema", nullptr},
    {"Tablas/EnergiasRenovables/Electrica/Sistema/Id", nullptr},
    {"Tablas/EnergiasRenovables/Electrica/Sistema/Nombre", nullptr},
    {"Tablas/EnergiasRenovables/Electrica/Sistema/Tipo", nullptr},
    {"Tablas/EnergiasRenovables/Electrica/Sistema/PotenciaInstalada", nullptr},
    {"Tablas/EnergiasRenovables/Electrica/Sistema/EnergiaGenerada", nullptr},
    {"Tablas/EnergiasRenovables/Electrica/Sistema/CoberturaConsumoFinalCal", nullptr},
    {"Tablas/EnergiasRenovables/Electrica/Sistema/CoberturaConsumoFinalAcs", nullptr},
    {"Tablas/EnergiasRenovables/Electrica/Sistema/CoberturaDemandaAcs", nullptr},
    {"Tablas/DesgloseEmisiones", nullptr},
    {"Tablas/DesgloseEmisiones/ConsumoElectrico", nullptr},
    {"Tablas/DesgloseEmisiones/ConsumoOtros", nullptr},
    {"Tablas/DesgloseEmisiones/TotalConsumoElectrico", nullptr},
    {"Tablas/DesgloseEmisiones/TotalConsumoOtros", nullptr},
    {"Escalas", nullptr},
    {"Escalas/Demanda", nullptr},
    {"Escalas/Demanda/Cal", nullptr},
    {"Escalas/Demanda/Cal/A", "ddaBrutaCal_limiteAB"},
    {"Escalas/Demanda/Cal/B", "ddaBrutaCal_limiteBC"},
    {"Escalas/Demanda/Cal/C", "ddaBrutaCal_limiteCD"},
    {"Escalas/Demanda/Cal/D", "ddaBrutaCal_limiteDE"},
    {"Escalas/Demanda/Cal/E", "ddaBrutaCal_limiteEF"},
    {"Escalas/Demanda/Cal/F", "ddaBrutaCal_limiteFG"},
    {"Escalas/Demanda/Ref", nullptr},
    {"Escalas/Demanda/Ref/A", "ddaBrutaRef_limiteAB"},
    {"Escalas/Demanda/Ref/B", "ddaBrutaRef_limiteBC"},
    {"Escalas/Demanda/Ref/C", "ddaBrutaRef_limiteCD"},
    {"Escalas/Demanda/Ref/D", "ddaBrutaRef_limiteDE"},
    {"Escalas/Demanda/Ref/E", "ddaBrutaRef_limiteEF"},
    {"Escalas/Demanda/Ref/F", "ddaBrutaRef_limiteFG"},
    {"Escalas/EnergiaPrimariaNoRenovable", nullptr},
    {"Escalas/EnergiaPrimariaNoRenovable/Tot", nullptr},
    {"Escalas/EnergiaPrimariaNoRenovable/Tot/A", "enPrimNoRen_limiteAB"},
    {"Escalas/EnergiaPrimariaNoRenovable/Tot/B", "enPrimNoRen_limiteBC"},
    {"Escalas/EnergiaPrimariaNoRenovable/Tot/C", "enPrimNoRen_limiteCD"},
    {"Escalas/EnergiaPrimariaNoRenovable/Tot/D", "enPrimNoRen_limiteDE"},
    {"Escalas/EnergiaPrimariaNoRenovable/Tot/E", "enPrimNoRen_limiteEF"},
    {"Escalas/EnergiaPrimariaNoRenovable/Tot/F", "enPrimNoRen_limiteFG"},
    {"Escalas/Emisiones", nullptr},
    {"Escalas/Emisiones/Tot", nullptr},
    {"Escalas/Emisiones/Tot/A", "emisiones_limiteAB"},
    {"Escalas/Emisiones/Tot/B", "emisiones_limiteBC"},
    {"Escalas/Emisiones/Tot/C", "emisiones_limiteCD"},
    {"Escalas/Emisiones/Tot/D", "emisiones_limiteDE"},
    {"Escalas/Emisiones/Tot/E", "emisiones_limiteEF"},
    {"Escalas/Emisiones/Tot/F", "emisiones_limiteFG"},
    {"Calificacion", nullptr},
    {"Calificacion/Demanda", nullptr},
    {"Calificacion/Demanda/Cal", "ddaBrutaCal_nota"},
    {"Calificacion/Demanda/Ref", "ddaBrutaRef_nota"},
    {"Calificacion/EnergiaPrimariaNoRenovable", nullptr},
    {"Calificacion/EnergiaPrimariaNoRenovable/Cal", "enPrimNoRenCal_nota"},
    {"Calificacion/EnergiaPrimariaNoRenovable/Ref", "enPrimNoRenRef_nota"},
    {"Calificacion/EnergiaPrimariaNoRenovable/Acs", "enPrimNoRenACS_nota"},
    {"Calificacion/EnergiaPrimariaNoRenovable/Ilu", "enPrimNoRenIlum_nota"},
    {"Calificacion/EnergiaPrimariaNoRenovable/Tot", "enPrimNoRen_nota"},
    {"Calificacion/Emisiones", nullptr},
    {"Calificacion/Emisiones/Cal", "emisionesCal_nota"},
    {"Calificacion/Emisiones/Ref", "emisionesRef_nota"},
    {"Calificacion/Emisiones/Acs", "emisionesACS_nota"},
    {"Calificacion/Emisiones/Ilu", "emisionesIlum_nota"},
    {"Calificacion/Emisiones/Tot", "emisiones_nota"},
};

// The text of a field: none when the record lacks it or holds None. A value that is neither a number
// nor a text throws naming the field.
std::optional<std::string> textoResultado(const tesk::DatosResultados& resultados, const char* campo) {
  // Builds the error without throwing it, so each use reads as a throw. Both failures below share
  // it and therefore name the field in the same way, by its label and not its raw name.
  const auto error = [&](const std::string& causa) {
    return comun::ErrorComplemento(
        modelosBase::lineaRechazo(comun::traducido("Resultados del edificio"), etiquetaResultado(campo), causa));
  };
  // Presence is tested before the value is fetched, so a record lacking the field gives an element
  // without text and not an error.
  if (!resultados.tiene(campo)) return std::nullopt;
  const Valor& v = resultados.atributo(campo);
  // None has to be dealt with before the type test below, which would otherwise reject it as
  // neither number nor text.
  if (v.esNada()) return std::nullopt;
  // The test is on the type, not on the value, so a 0 goes on to textoDe like other numbers and is
  // not taken for a missing result.
  if (!v.esNumero() && !v.esCadena())
    throw error(comun::traducidoCon("no es un número ni un texto, es {}", {comun::claseMostrada(v)}));
  try {
    // The conversion can still fail for a value of an accepted type, which is why it sits in its
    // own try.
    return textoDe(v);
  } catch (const comun::ErrorComplemento& e) {
    // The cause is kept as text inside a new error that adds the field's label, which textoDe has
    // no means of knowing. Exceptions of other types pass through unchanged.
    throw error(e.what());
  }
}

}  // namespace

// Fills the Resultados element that escribeProyecto has already created. It walks kResultados once
// from top to bottom, creating each element under its parent and remembering it by path for the
// rows that follow. Without a results record it returns before adding anything, which leaves
// Resultados empty; a field with an unusable value, by contrast, throws out of here and stops the
// export.
void escribeResultados(const Proyecto& proyecto, const xml::Elemento& resultados, EtQuil& et) {
  // Read once: the record does not change while the export runs. A project that cannot give one (not
  // rated, no calculation object) has no results.
  std::shared_ptr<tesk::DatosResultados> registro;
  // The try covers just the fetching of the record. Were the loop inside it too, an unusable field
  // would be swallowed as if the project had no results, leaving a half-filled subtree.
  try {
    registro = resultadosDe(proyecto);
  } catch (const comun::ErrorComplemento&) {
    return;
  }
  // A null record is the other way of having no results, and the loop below dereferences it
  // without a further check.
  if (!registro) return;
  // Keys are full paths, because tags repeat: Cal occurs under both Indicadores/Demanda and
  // Escalas/Demanda. std::less<> lets find take a string_view, so looking up a parent does not
  // build a std::string. The elements are held as copies, which relies on a copy of an Elemento
  // standing for the same node in the tree.
  std::map<std::string, xml::Elemento, std::less<>> elementos;
  // Row order is document order: siblings are added in the order in which their rows come.
  for (const FilaResultado& fila : kResultados) {
    const std::string_view ruta(fila.ruta);
    // For "Escalas/Demanda/Cal/A" the last slash is at index 19, so the parent's path is the first
    // 19 characters, "Escalas/Demanda/Cal", and the tag starts at 20, "A".
    const auto barra = ruta.rfind('/');
    // A path without a slash, such as "Tablas", belongs directly under the element passed in, and
    // the whole path is its tag.
    const bool raiz = barra == std::string_view::npos;
    // The result of find is dereferenced unchecked. This holds because each parent's row comes
    // earlier in the table; a child placed ahead of its parent, or a misspelt parent path, would
    // dereference end(), which is undefined behaviour.
    const xml::Elemento padre = raiz ? resultados : elementos.find(ruta.substr(0, barra))->second;
    const xml::Elemento e = et.SubElement(padre, raiz ? ruta : ruta.substr(barra + 1));
    // Rows without a field must skip this, since textoResultado needs a name to look up. When the
    // field has no text the element stays, because it was created on the line before.
    if (fila.campo) ponerTexto(e, textoResultado(*registro, fila.campo));
    // Has to happen before the first child's row is reached. Leaves are stored as well, which
    // spares the table a mark telling parents from leaves. emplace keeps the first entry for a
    // repeated path, so children would go under the first of two equal rows.
    elementos.emplace(fila.ruta, e);
  }
}

}  // namespace interfazTesk::quil
