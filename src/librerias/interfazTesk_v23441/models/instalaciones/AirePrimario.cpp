/*
 * Registers the fields of an outdoor air supply with their limits, fills them from arguments or
 * from a host row, and writes that row back. The recovery flag governs the efficiency throughout:
 * while it is off, the efficiency is neither required, nor read from the row, nor used in the
 * equivalent flow, and it is exported as 0. Import and export share the positions of FilaAire, so
 * a change to one side has to be matched on the other.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"

#include "comun/limitesFisicos.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/arrayHost.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/filas/instalacionesAuxiliares.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;
using FilaAire = tesk::filas::FilaAirePrimario;

const Clase& AirePrimario::clase() {
  static const Clase c(Clase::Tipo<AirePrimario>{}, "AirePrimario", {&Instalacion::clase()}, [](Clase& c) {
    using A = AirePrimario;
    c.registroPropio()
        // m³/h: the most ventilated rooms' air changes in the largest building
        .campo("caudal", &A::caudal,
               FloatField()
                   .required(false)
                   .min(0.0)
                   .max(comun::limites::kRenovaciones * comun::limites::kSuperficie * comun::limites::kAlturaLibre)
                   .verbose_name("Caudal ventilación (m3/h)"))
        .campo("tieneRecuperadorDeCalor", &A::tieneRecuperadorDeCalor,
               BooleanField().required().default_(false).verbose_name("Tiene recuperador de calor"))
        .campo("rendEstRecuperador", &A::rendEstRecuperador,
               FloatField().required(false).min(0.0).max(100.0).verbose_name("Rendimiento estacional Recuperador (%)"))
        .validador("rendEstRecuperador", &A::validador_rendEstRecuperador);
  });
  return c;
}

std::shared_ptr<AirePrimario> AirePrimario::crear(const Argumentos& argumentos) {
  return crearConArgumentos<AirePrimario>(argumentos);
}

void AirePrimario::inicializar(const Argumentos& argumentos) {
  // The base takes its own arguments first; below, an argument that was not given leaves its field
  // as it was.
  Instalacion::inicializar(argumentos);
  if (const Valor* v = argumento(argumentos, "caudal")) caudal = aFlotante(*v, *this, "caudal");
  if (const Valor* v = argumento(argumentos, "tieneRecuperadorDeCalor")) tieneRecuperadorDeCalor = *v;
  if (const Valor* v = argumento(argumentos, "rendEstRecuperador"))
    rendEstRecuperador = aFlotante(*v, *this, "rendEstRecuperador");
}

// Recovery scales the flow down by its percentage: 1000 m³/h with an efficiency of 70 gives 1000 *
// (1 - 0.7) = 300 m³/h. Without recovery the efficiency field is not looked at, so it may be
// empty.
double AirePrimario::caudalEquivalente() const {
  const double q = numeroDeCampo(*this, caudal, "caudal");
  if (!tieneRecuperadorDeCalor.verdad()) return q;
  return q * (1 - numeroDeCampo(*this, rendEstRecuperador, "rendEstRecuperador") / 100.0);
}

std::vector<std::string> AirePrimario::validador_rendEstRecuperador(const OpcionesValidacion&) {
  auto d = getInstanciaDescriptor("rendEstRecuperador");
  // Has to come before the error list is asked for, so that an empty efficiency counts as an error
  // while the unit is present. With the flag off the method returns early, and a leftover
  // efficiency is not checked at all.
  d.setRequired(tieneRecuperadorDeCalor.verdad());
  if (!tieneRecuperadorDeCalor.verdad()) return {};
  return getListaErroresDeDescriptor("rendEstRecuperador");
}

void AirePrimario::importarDeTesk(const Valor& dado) {
  const Valor array = arrayAImportar(dado, datosOriginalTesk);
  const LectorArrayHost lector(array, *this, FilaAire::kPosiciones);
  Asignaciones a;
  a.emplace_back("nombre", lector.item(FilaAire::kNombre));
  a.emplace_back("caudal", lector.numero(FilaAire::kCaudal, "caudal"));
  const Valor recuperador = lector.item(FilaAire::kRecuperador);
  a.emplace_back("tieneRecuperadorDeCalor", recuperador);
  if (recuperador.verdad())
    a.emplace_back("rendEstRecuperador", lector.numero(FilaAire::kRendimientoRecuperador, "rendEstRecuperador"));
  // The zone is looked up through the parent, so the object must belong to one before it imports.
  // When no zone is found an empty value is assigned, which clears a zone set earlier.
  const auto zona = zonaDe(*padre(), lector.item(FilaAire::kZona));
  a.emplace_back("zona", zona ? Valor(zona) : Valor());
  aplicarLectura(*this, a, array);
}

Valor AirePrimario::exportarAAplicacionTesk() const {
  const Valor rendimiento = tieneRecuperadorDeCalor.verdad()
                                ? textoNumero(numeroDeCampo(*this, rendEstRecuperador, "rendEstRecuperador"))
                                : Valor(0);
  // Created at full length so that each position can be written by its index, in whatever order.
  comun::Lista fila(FilaAire::kPosiciones);
  fila[FilaAire::kNombre] = nombre;
  fila[FilaAire::kTipoInstalacion] = tipoInstalacion();
  fila[FilaAire::kCaudal] = textoNumero(numeroDeCampo(*this, caudal, "caudal"));
  fila[FilaAire::kRecuperador] = tieneRecuperadorDeCalor;
  fila[FilaAire::kRendimientoRecuperador] = rendimiento;
  fila[FilaAire::kZona] = nombreZona();
  return Valor::lista(std::move(fila));
}

}  // namespace interfazTesk
