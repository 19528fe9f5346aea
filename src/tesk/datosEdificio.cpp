#include "tesk/datosEdificio.h"

#include <array>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "tesk/Calculos/motorCalificacion.h"

namespace tesk {

using comun::Valor;
namespace motor = Calculos::motorCalificacion;

const Valor& DatosResultados::atributo(std::string_view nombre) const {
  const Valor* v = campos_.dicc().buscar(Valor(nombre));
  if (!v) throw comun::ErrorComplemento("Los resultados no tienen el dato «" + std::string(nombre) + "»");
  return *v;
}

bool DatosResultados::tiene(std::string_view nombre) const { return campos_.dicc().contiene(Valor(nombre)); }

void DatosResultados::poner(std::string_view nombre, Valor valor) { campos_.dicc().asignar(Valor(nombre), std::move(valor)); }

Valor DatosResultados::calculoConsumoEnFinalSegunCombustible() const {
  Valor r = Valor::diccionario();
  for (const auto& c : motor::combustibles())
    r.dicc().asignar(Valor(c.nombre), atributo(std::string("enFinalReal_") + c.sufijo));
  return r;
}

namespace {

constexpr std::array<const char*, 4> kUsos{"ACS", "Cal", "Ref", "Ilum"};

// The record's fields from one balance, per m² of floor.
void llenar(const motor::Resultado& r, DatosResultados& d) {
  const double a = r.superficie;
  for (int s = motor::kACS; s <= motor::kRef; ++s) {
    d.poner(std::string("ddaBruta") + motor::kNombresServicio[s], r.demanda[s] / a);
    d.poner(std::string("ddaNeta") + motor::kNombresServicio[s], r.demandaNeta[s] / a);
  }
  d.poner("demanda", (r.demanda[motor::kCal] + r.demanda[motor::kRef]) / a);

  std::array<double, 4> final{}, noRenovable{}, renovable{}, emisiones{};
  std::array<double, 8> porCombustible{};
  std::array<std::array<double, 8>, 4> porServicioYCombustible{};
  for (const motor::Consumo& c : r.consumos) {
    const motor::Factores f = motor::factores(c.combustible, r.regionElectrica);
    final[c.servicio] += c.energiaFinal / a;
    noRenovable[c.servicio] += c.energiaFinal * f.fpNoRenovable / a;
    renovable[c.servicio] += c.energiaFinal * f.fpRenovable / a;
    emisiones[c.servicio] += c.energiaFinal * f.co2 / a;
    for (std::size_t i = 0; i < motor::combustibles().size(); ++i)
      if (c.combustible == motor::combustibles()[i].nombre) {
        porCombustible[i] += c.energiaFinal / a;
        porServicioYCombustible[c.servicio][i] += c.energiaFinal / a;
      }
  }
  const auto suma = [](const std::array<double, 4>& x) { return x[0] + x[1] + x[2] + x[3]; };
  for (std::size_t u = 0; u < kUsos.size(); ++u) d.poner(std::string("enFinal") + kUsos[u], final[u]);
  d.poner("enFinal", suma(final));
  for (std::size_t i = 0; i < motor::combustibles().size(); ++i)
    d.poner(std::string("enFinalReal_") + motor::combustibles()[i].sufijo, porCombustible[i]);
  for (std::size_t u = 0; u < kUsos.size(); ++u)
    for (std::size_t i = 0; i < motor::combustibles().size(); ++i)
      d.poner(std::string("enFinal") + kUsos[u] + "_" + motor::combustibles()[i].sufijo, porServicioYCombustible[u][i]);
  d.poner("enFinalContrib_Electricidad", 0.0);
  for (std::size_t u = 0; u < kUsos.size(); ++u) d.poner(std::string("enPrimNoRen") + kUsos[u], noRenovable[u]);
  d.poner("enPrimNoRen", suma(noRenovable));
  d.poner("enPrimRen", suma(renovable));
  d.poner("enPrim", suma(noRenovable) + suma(renovable));
  for (std::size_t u = 0; u < kUsos.size(); ++u) d.poner(std::string("emisiones") + kUsos[u], emisiones[u]);
  d.poner("emisiones", suma(emisiones));
}

// Limits and letters of every rated indicator, against the reference building's value.
void calificar(DatosResultados& d, const DatosResultados& referencia, const Escala::escalaCalificacion& escala) {
  std::vector<std::string> indicadores{"ddaBrutaCal", "ddaBrutaRef", "enPrimNoRen", "emisiones"};
  for (const char* u : kUsos) {
    indicadores.push_back(std::string("enPrimNoRen") + u);
    indicadores.push_back(std::string("emisiones") + u);
  }
  static constexpr std::array<const char*, 6> kTramos{"AB", "BC", "CD", "DE", "EF", "FG"};
  for (const std::string& i : indicadores) {
    const double ref = referencia.numero(i);
    const auto limites = escala.limites(ref);
    for (std::size_t t = 0; t < kTramos.size(); ++t) d.poner(i + "_limite" + kTramos[t], limites[t]);
    d.poner(i + "_nota", Valor(escala.letra(d.numero(i), ref)));
  }
}

}  // namespace

datosEdificio::datosEdificio(ArgumentosDatosEdificio a)
    : datosGenerales(std::move(a.datosGenerales)),
      datosEnvolvente(std::move(a.datosEnvolvente)),
      datosInstalaciones(std::move(a.datosInstalaciones)),
      programa(std::move(a.programa)),
      subgrupos(std::move(a.subgrupos)),
      datosSombras(std::move(a.datosSombras)),
      escala(std::move(a.escala)),
      esEdificioExistente(std::move(a.esEdificioExistente)) {
  if (!escala) throw comun::ErrorComplemento("El cálculo del edificio necesita una escala de calificación");
}

void datosEdificio::calificacion() {
  const auto dato = [&](long i) { return datosGenerales.esSecuencia() && i < static_cast<long>(datosGenerales.tamano()) ? datosGenerales[i] : Valor(); };
  datosIniciales = {.tipoEdificio = dato(1),
                    .altura = dato(7),
                    .area = dato(6),
                    .inerciaParticionesInteriores = dato(10),
                    .zonaHE1 = dato(4),
                    .zonaHE1PeninsularOExtrapeninsular = Valor()};
  datosResultados = std::make_shared<DatosResultados>();
  datosResultadosEdifRef = std::make_shared<DatosResultados>();
  datosGlobales = std::make_shared<DatosGlobales>();
  motor::Entrada entrada{datosGenerales, datosEnvolvente, datosInstalaciones, esTerciario(), false};
  motor::Resultado edificio, referencia;
  try {
    edificio = motor::calcular(entrada);
    entrada.edificioReferencia = true;
    referencia = motor::calcular(entrada);
  } catch (const motor::DatosNoValidos& e) {
    casoValido = Valor(false);
    mensajeAviso = Valor(e.what());
    return;
  }
  datosIniciales.zonaHE1PeninsularOExtrapeninsular = Valor(edificio.zonaClimatica);
  *datosGlobales = {edificio.UA_cerr, edificio.UA_huecos, edificio.UA_PT, edificio.Hve, edificio.renh};
  llenar(edificio, *datosResultados);
  llenar(referencia, *datosResultadosEdifRef);
  calificar(*datosResultados, *datosResultadosEdifRef, *escala);
  calificar(*datosResultadosEdifRef, *datosResultadosEdifRef, *escala);
  casoValido = Valor(true);
  mensajeAviso = Valor("");
}

}  // namespace tesk
