/*
 * Declares the report set-up and converts it between model fields and the host's list. The five
 * texts pass through unchanged in both directions, while each date is a single value in the model
 * and a triple of day, month and year in the host. The two date helpers do that conversion and
 * turn anything that is not a plain date into an absent one, so a bad date does not stop an import
 * or export.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/DatosInforme.h"

#include <cstdio>

#include "comun/ErrorComplemento.h"

#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/listasHost.h"
#include "modelosBase/fecha.h"
#include "tesk/proyectoEnBlanco.h"
#include "tesk/filas/configuracionInforme.h"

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

// A Valor holding none counts as given and is kept; importarDeTesk then clears the fields.
std::shared_ptr<DatosInforme> DatosInforme::crear(std::optional<Valor> datosOriginalTesk) {
  auto d = nuevo<DatosInforme>();
  d->datosOriginalTesk = datosOriginalTesk ? *std::move(datosOriginalTesk) : tesk::configuracionInformeEnBlanco();
  return d;
}

namespace {

Valor fechaDeTriple(const Valor& triple) {
  try {
    using C = tesk::filas::ConfiguracionInforme;
    // The triple must reach the year's index before its items are read.
    if (!triple.esSecuencia() || triple.tamano() <= C::kAno) return Valor();
    // Items are joined as text, so numbers and texts both work. Three empty texts give "//", which
    // names no date and ends as none.
    return fechaDeTexto(triple[C::kDia].str() + "/" + triple[C::kMes].str() + "/" + triple[C::kAno].str());
  } catch (const comun::ErrorComplemento&) {
    return Valor();
  }
}

Valor tripleDeFecha(const Valor& fecha) {
  // A value with a time of day is not accepted as a date either and gives three empty texts.
  if (!fecha.esFecha() || !fecha.fecha().soloFecha) return Valor::lista({Valor(""), Valor(""), Valor("")});
  const auto digitos = [](int n, const char* forma) {
    // Sixteen characters hold any int with its sign and terminator. Day 7 becomes "07".
    char texto[16];
    std::snprintf(texto, sizeof texto, forma, n);
    return Valor(std::string(texto));
  };
  using C = tesk::filas::ConfiguracionInforme;
  const comun::FechaHora& f = fecha.fecha();
  comun::Lista triple(C::kAno + 1);
  triple[C::kDia] = digitos(f.dia, "%02d");
  triple[C::kMes] = digitos(f.mes, "%02d");
  triple[C::kAno] = digitos(f.anno, "%04d");
  return Valor::lista(std::move(triple));
}

}  // namespace

void DatosInforme::importarDeTesk() {
  // The order is that of the host's list, since the loop below uses one index for both; moving an
  // entry would put a text in the wrong field.
  Valor DatosInforme::*const campos[] = {&DatosInforme::conjunto1SeleccionadoNombre,
                                         &DatosInforme::conjunto2SeleccionadoNombre,
                                         &DatosInforme::conjunto3SeleccionadoNombre,
                                         &DatosInforme::comentarios,
                                         &DatosInforme::documentacion};
  const Valor& d = datosOriginalTesk;
  // Clearing sets none, not the empty text that the fields have as default.
  if (d.esNada() || (d.esSecuencia() && d.tamano() == 0)) {
    for (auto campo : campos) this->*campo = Valor();
    fechaInforme = fechaVisita = Valor();
    return;
  }
  using C = tesk::filas::ConfiguracionInforme;
  // Runs before the first assignment, so a refused list changes nothing.
  comprobarLista(d, C::kPosicionesMinimas, comun::_N("Configuración del informe del host"));
  for (long i = C::kConjunto1; i <= C::kDocumentacion; ++i) this->*campos[i] = d[i];
  fechaInforme = fechaDeTriple(d[C::kFechaInforme]);
  // The visit date comes last and may be missing: a list of six items is valid and leaves it as
  // none.
  fechaVisita = d.tamano() > C::kFechaVisita ? fechaDeTriple(d[C::kFechaVisita]) : Valor();
}

Valor DatosInforme::exportarAAplicacionTesk() const {
  using C = tesk::filas::ConfiguracionInforme;
  comun::Lista r(C::kPosiciones);
  r[C::kConjunto1] = conjunto1SeleccionadoNombre;
  r[C::kConjunto2] = conjunto2SeleccionadoNombre;
  r[C::kConjunto3] = conjunto3SeleccionadoNombre;
  r[C::kComentarios] = comentarios;
  r[C::kDocumentacion] = documentacion;
  r[C::kFechaInforme] = tripleDeFecha(fechaInforme);
  r[C::kFechaVisita] = tripleDeFecha(fechaVisita);
  return Valor::lista(std::move(r));
}

}  // namespace interfazTesk
