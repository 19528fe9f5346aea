#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"

#include "comun/codificacion.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& PuenteTermico::clase() {
  static const Clase c(Clase::Tipo<PuenteTermico>{}, "PuenteTermico", {&Model::clase()}, [](Clase& c) {
    using P = PuenteTermico;
    c.registroPropio()
        .campo("proyecto", &P::proyecto, ForeignKey<Proyecto>().required().related_name("puentesTermicos"))
        .campo("cerramiento", &P::cerramiento, ForeignKey<Cerramiento>().required().related_name("puentesTermicos"))
        .campo("nombre", &P::nombre, CharField().required().verbose_name("Nombre"))
        .campo("tipo", &P::tipo,
               ChoiceField().required().choices(
                   {"Pilar integrado en fachada", "Pilar en Esquina", "Contorno de hueco", "Caja de Persiana",
                    "Encuentro de fachada con forjado", "Encuentro de fachada con voladizo",
                    "Encuentro de fachada con cubierta", "Encuentro de fachada con suelo en contacto con el aire",
                    "Encuentro de fachada con solera", "Jamba", "Dintel", "Alfeizar", "Esquina hacia el exterior",
                    "Esquina hacia el interior"}))
        .campo("transmitanciaTermicaLineal", &P::transmitanciaTermicaLineal,
               FloatField().required().verbose_name("Transmitancia térmica lineal"))
        .campo("longitud", &P::longitud, FloatField().required().min(0.0).verbose_name("Longitud"))
        .atributo("datosOriginalTesk", &P::datosOriginalTesk);
  });
  return c;
}

std::shared_ptr<PuenteTermico> PuenteTermico::crear(const std::shared_ptr<Cerramiento>& cerramiento,
                                                    Valor datosOriginalTesk) {
  auto puente = nuevo<PuenteTermico>();
  puente->datosOriginalTesk = std::move(datosOriginalTesk);
  puente->cerramiento = cerramiento;
  if (cerramiento) puente->proyecto = cerramiento->proyecto.get();
  return puente;
}

std::string PuenteTermico::repr() const { return comun::soloAscii("PT: " + nombre.str()); }

}  // namespace interfazTesk
