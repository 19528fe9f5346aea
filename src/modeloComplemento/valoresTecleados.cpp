#include "modeloComplemento/valoresTecleados.h"

#include "comun/formato.h"
#include "comun/traduccion.h"
#include "complemento/traduccionTextos.h"

namespace externos::tecleados {

using complemento::_C;
using complemento::_N;

namespace {

std::string cantidad(Dato dato, double x) {
  return dato == Dato::VidaUtil ? comun::formato::exactoParaMostrar(x) + " " + _C("años") : comun::formato::euros(x, 2);
}

std::string nombreDato(Dato dato) {
  switch (dato) {
    case Dato::Inversion: return _C("inversión");
    case Dato::VidaUtil: return _C("vida útil");
    case Dato::Mantenimiento: return _C("mantenimiento anual");
  }
  return {};
}

std::string lista(const std::vector<Tecleado>& tecleados, const char* antes, const char* entre) {
  std::string r;
  for (const auto& t : tecleados) r += (r.empty() ? antes : entre) + linea(t);
  return r;
}

}  // namespace

std::string linea(const Tecleado& t) {
  std::string quien = "«" + t.conjunto + "»";
  if (t.nivel) quien = comun::traducidoCon(_N("«{}» del {}"), {t.conjunto, _C("Nivel") + " " + std::to_string(*t.nivel + 1)});
  const std::string que = t.medida.empty() ? _C("inversión del conjunto") : "«" + t.medida + "», " + nombreDato(t.dato);
  return comun::traducidoCon(_N("{}, {}: {} en el proyecto, {} al generar"),
                             {quien, que, cantidad(t.dato, t.valor), cantidad(t.dato, t.generado)});
}

std::string pregunta(const std::vector<Tecleado>& tecleados) {
  return _C("Generar los niveles de nuevo sustituye estos valores escritos en el proyecto para sus conjuntos de medidas:") +
         lista(tecleados, "\n- ", "\n- ") + "\n\n" +
         _C("¿Desea generarlos y sustituirlos? Con «No» se conservan los niveles y los valores escritos.");
}

std::string sinGuardar(const std::vector<Tecleado>& tecleados) {
  return _C("No se han generado ni guardado los niveles: sustituirían estos valores escritos en el proyecto para sus "
            "conjuntos de medidas, que se conservan (genérelos en el complemento para decidir):") +
         lista(tecleados, " ", "; ");
}

}  // namespace externos::tecleados
