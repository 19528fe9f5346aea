#pragma once
// The report's helpers: number texts, the rating label and the report's two failures.

#include <optional>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "informe/maquetacion/Flowable.h"

namespace externos {

// A report face or its fall-back could not be registered: the message names the face, its file and
// why, in the window's language.
class FuenteAusente : public comun::ErrorComplemento {
public:
  explicit FuenteAusente(const std::string& mensaje) : ErrorComplemento(mensaje) {}
};

// The previous report could not be removed and is still there; the message is in the interface's
// language.
class BorradoInformeCertificacion : public comun::ErrorComplemento {
public:
  explicit BorradoInformeCertificacion(const std::string& mensaje) : ErrorComplemento(mensaje) {}
};

// The report's text for a number in the reader's language (comun::formato::paraMostrar), `precision`
// decimals (2 when none is given: rating values; the report passes 3 for other quantities). No value: "".
std::string formateaNumero(std::optional<double> numero, int precision = 2);

// The rating label of one indicator: seven bars A to G, each with its upper limit when the scale
// gives one, and a pointer of height `punto` beside the bar of the letter, holding the letter and the
// value. Its texts are 9 points, black or white as stands out more on each bar. A letter outside A–G gets its pointer under the bars. Scale and offsets act when it is
// drawn; the room it takes is the scaled label moved by the offsets.
class Etiqueta : public maquetacion::Flowable {
public:
  Etiqueta(std::string letra, std::string valor, std::vector<double> limites);

  double scaleX = 1.0;
  double scaleY = 1.0;
  double translateX = 0.0;
  double translateY = 0.0;
  double punto = 14.0;
  std::string fuente = "Arial";
  std::string fuenteNegrita = "ArialBD";

  maquetacion::Tamano wrap(double anchoDisponible, double altoDisponible) override;
  void draw(maquetacion::Lienzo& lienzo, double x, double y) override;
  std::string descripcion() const override { return "Etiqueta " + letra_; }

  // Size of the label before scale and offsets.
  maquetacion::Tamano tamanoPropio() const;

private:
  int fila() const;  // 0 to 6 for A to G, 7 for any other letter
  double anchoBarra(int i) const;
  double anchoPuntero() const;

  std::string letra_;
  std::string valor_;
  std::vector<double> limites_;
};

}  // namespace externos
