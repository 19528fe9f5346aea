#include "librerias/interfazTesk_v23441/models/proyecto/DatosInforme.h"

#include <cstdio>

#include "comun/ErrorComplemento.h"

#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/listasHost.h"
#include "modelosBase/fecha.h"
#include "tesk/proyectoEnBlanco.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& DatosInforme::clase() {
  static const Clase c(Clase::Tipo<DatosInforme>{}, "DatosInforme", {&Model::clase()}, [](Clase& c) {
    using D = DatosInforme;
    const auto texto = [](const char* etiqueta) {
      return CharField().required(false).default_("").verbose_name(etiqueta);
    };
    c.registroPropio()
        .campo("proyecto", &D::proyecto,
               definicionDe(TipoCampo::OneToOne, &claseProyecto()).related_name("datosInforme"))
        .campo("fechaInforme", &D::fechaInforme,
               DateField().required(false).default_("").verbose_name("Fecha de impresión del informe"))
        .campo("fechaVisita", &D::fechaVisita,
               DateField().required(false).default_("").verbose_name("Fecha de de la visita"))
        .campo("conjunto1SeleccionadoNombre", &D::conjunto1SeleccionadoNombre,
               texto("Nombre del conjunto seleccionado 1"))
        .campo("conjunto2SeleccionadoNombre", &D::conjunto2SeleccionadoNombre,
               texto("Nombre del conjunto seleccionado 2"))
        .campo("conjunto3SeleccionadoNombre", &D::conjunto3SeleccionadoNombre,
               texto("Nombre del conjunto seleccionado 3"))
        .campo("comentarios", &D::comentarios, texto("Comentarios"))
        .campo("documentacion", &D::documentacion, texto("Documentación"))
        .atributo("datosOriginalTesk", &D::datosOriginalTesk);
  });
  return c;
}

std::shared_ptr<DatosInforme> DatosInforme::crear(std::optional<Valor> datosOriginalTesk) {
  auto d = nuevo<DatosInforme>();
  d->datosOriginalTesk = datosOriginalTesk ? *std::move(datosOriginalTesk) : tesk::configuracionInformeEnBlanco();
  return d;
}

namespace {

Valor fechaDeTriple(const Valor& triple) {
  try {
    if (!triple.esSecuencia() || triple.tamano() < 3) return Valor();
    return fechaDeTexto(triple[0].str() + "/" + triple[1].str() + "/" + triple[2].str());
  } catch (const comun::ErrorComplemento&) {
    return Valor();
  }
}

Valor tripleDeFecha(const Valor& fecha) {
  if (!fecha.esFecha() || !fecha.fecha().soloFecha) return Valor::lista({Valor(""), Valor(""), Valor("")});
  const auto digitos = [](int n, const char* forma) {
    char texto[16];
    std::snprintf(texto, sizeof texto, forma, n);
    return Valor(std::string(texto));
  };
  const comun::FechaHora& f = fecha.fecha();
  return Valor::lista({digitos(f.dia, "%02d"), digitos(f.mes, "%02d"), digitos(f.anno, "%04d")});
}

}  // namespace

void DatosInforme::importarDeTesk() {
  Valor DatosInforme::*const campos[] = {&DatosInforme::conjunto1SeleccionadoNombre,
                                         &DatosInforme::conjunto2SeleccionadoNombre,
                                         &DatosInforme::conjunto3SeleccionadoNombre,
                                         &DatosInforme::comentarios,
                                         &DatosInforme::documentacion};
  const Valor& d = datosOriginalTesk;
  if (d.esNada() || (d.esSecuencia() && d.tamano() == 0)) {
    for (auto campo : campos) this->*campo = Valor();
    fechaInforme = fechaVisita = Valor();
    return;
  }
  comprobarLista(d, 6, "configuracionInforme");
  for (long i = 0; i < 5; ++i) this->*campos[i] = d[i];
  fechaInforme = fechaDeTriple(d[5]);
  fechaVisita = d.tamano() > 6 ? fechaDeTriple(d[6]) : Valor();
}

Valor DatosInforme::exportarAAplicacionTesk() const {
  return Valor::lista({conjunto1SeleccionadoNombre, conjunto2SeleccionadoNombre, conjunto3SeleccionadoNombre,
                       comentarios, documentacion, tripleDeFecha(fechaInforme), tripleDeFecha(fechaVisita)});
}

}  // namespace interfazTesk
