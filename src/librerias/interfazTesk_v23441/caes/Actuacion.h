#pragma once
// Actuacion: the CAE action of one measure set (reverse name `actuacion` of the set). It chooses its
// sheets (calculo), submits each of them to the CAE server as an action of its own
// (conexionServidorCaes) and totals their savings.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/caes/enlaceRemoto.h"
#include "modelosBase/Model.h"

namespace interfazTesk {
class ConjuntoMedidaMejora;
}

namespace interfazTesk::caes {

class Ficha;

// The local date and time; replaceable (tests).
using Reloj = std::function<comun::FechaHora()>;
// Sets the clock of new actions and gives the former one; an empty one restores the system clock.
Reloj ponerReloj(Reloj reloj);

// What a submission needs of the server link.
struct EnlaceCaes {
  // The service account's token; throws when the log-in is refused or fails.
  std::function<std::string()> tokenCuentaServicio;
  // Sends one action; gives the server's reply, or {"error": "error"}.
  std::function<comun::Valor(const enlaceRemoto::OpcionesPostCreacion&)> postCreacionActuacionCae;
};
// Sets the link used by submissions and gives the former one; an empty one restores enlaceRemoto.
EnlaceCaes ponerEnlaceCaes(EnlaceCaes enlace);

struct OpcionesConexionServidorCaes {
  std::optional<comun::Valor> profile{};  // a dict; none or empty: the default profile
  std::optional<std::string> token{};   // none: the service account logs in once for the submission
  bool aceptado = false;                // sends the owner and the representative
  std::optional<std::string> rutaInforme{};  // a file uploaded with every sheet
};

class Actuacion : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<ConjuntoMedidaMejora> conjunto;
  comun::Valor fechaInicio, fechaFin, idEnServidor;

  // A new action dated now (both dates).
  static std::shared_ptr<Actuacion> crear();

  // --- Sheet selection: the sheets the set qualifies for, each created, attached and computed before
  // the next (residential rules when the base project's `programa` is exactly "Residencial") ---
  void calculo();
  void calculoResidencial();
  void calculoTerciario();

  // --- Submission and savings ---
  // nombre, referenciaCatastral, direccion, provincia, utmX, utmY, utmUso, zonaClimatica, fechaInicio,
  // fecha; ErrorComplemento without a set, a base project, its administrative data or a cadastral
  // reference.
  comun::Valor get_dict_datos() const;
  // Sends every sheet and stores each reply's price and saving on its sheet; gives the last reply, or
  // {"errors": …} when the action has no sheet. Without a token the service account logs in once, and
  // a refused log-in sends nothing; so does `aceptado` without an owner. A reply that is neither an
  // error nor a priced sheet, or a sheet value that JSON cannot hold: ErrorComplemento naming the
  // sheet, nothing stored on it and no further sheet sent.
  comun::Valor conexionServidorCaes(const OpcionesConexionServidorCaes& opciones = {});
  // Σ of the sheets' energy savings, refused sheets left out; 0.0 without sheets.
  double ahorroEnergetico() const;
  // Σ of the sheets' economic savings, refused sheets left out; 0.0 without sheets.
  double ahorroEconomico() const;

  std::vector<std::shared_ptr<Ficha>> fichas() const;

private:
  void crearFichas(bool residencial);
};

// The profile sent when the caller gives none, from the link's settings.
comun::Valor perfilPorDefecto();

}  // namespace interfazTesk::caes
