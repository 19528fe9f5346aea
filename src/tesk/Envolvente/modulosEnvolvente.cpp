#include "tesk/Envolvente/modulosEnvolvente.h"

#include "comun/ErrorComplemento.h"
#include "tesk/Envolvente/apendiceE.h"
#include "tesk/Envolvente/tablasValores.h"

namespace tesk::Envolvente {

using comun::Valor;

namespace {

double numero(const Valor& v, const char* que) {
  if (!v.esNumero()) throw comun::ErrorComplemento(std::string("apendiceE: ") + que + " no es un número: " + v.repr());
  return v.numero();
}

std::string texto(const Valor& v, const char* que) {
  if (!v.esTexto()) throw comun::ErrorComplemento(std::string("apendiceE: ") + que + " no es un texto: " + v.repr());
  return v.texto();
}

int indice(const Valor& v) {
  if (!v.esEntero()) throw comun::ErrorComplemento("apendiceE: índice de ventilación no válido: " + v.repr());
  return static_cast<int>(v.entero());
}

// The simulator's own modules.
class ModulosTesk final : public ModulosEnvolvente {
public:
  RegistroValores tablasValores(const Valor& tipo, const Valor& caso, const Valor& datos, const Valor& modo) override {
    return tablasValores::tablasValores(tipo, caso, datos, modo);
  }
  Valor cerramientosExteriores(const Valor& U, const Valor& flujo) override {
    return apendiceE::cerramientosExteriores(numero(U, "U"), texto(flujo, "el flujo"));
  }
  Valor fachadaVentilada(const Valor& U) override { return apendiceE::fachadaVentilada(numero(U, "U")); }
  Valor murosEnContactoConElTerreno(const Valor& R, const Valor& z) override {
    return apendiceE::murosEnContactoConElTerreno(numero(R, "la resistencia"), numero(z, "la profundidad"));
  }
  Valor cubiertaTerreno(const Valor& U, const Valor& e) override {
    return apendiceE::cubiertaTerreno(numero(U, "U"), numero(e, "el espesor de tierra"));
  }
  Valor sueloTerrenoCaso1(const Valor& D, const Valor& Ra, const Valor& B) override {
    return apendiceE::sueloTerrenoCaso1(numero(D, "D"), numero(Ra, "Ra"), numero(B, "B'"));
  }
  Valor sueloTerrenoCaso2(const Valor& z, const Valor& Rf, const Valor& B) override {
    return apendiceE::sueloTerrenoCaso2(numero(z, "la profundidad"), numero(Rf, "Rf"), numero(B, "B'"));
  }
  Valor particionesInterioresCaso1(const Valor& Ap, const Valor& Ae, const Valor& caso, const Valor& i) override {
    return apendiceE::particionesInterioresCaso1(numero(Ap, "la superficie de la partición"),
                                                 numero(Ae, "la superficie del cerramiento"),
                                                 texto(caso, "el caso"), indice(i));
  }
  Valor particionesInterioresCaso2(const Valor& Ap, const Valor& Up, const Valor& Ae, const Valor& i,
                                   const Valor& V) override {
    return apendiceE::particionesInterioresCaso2(numero(Ap, "la superficie de la partición"),
                                                 numero(Up, "la U de la partición"),
                                                 numero(Ae, "la superficie del cerramiento"), indice(i),
                                                 numero(V, "el volumen"));
  }
  Valor particionesInterioresResistencias(const Valor& U, const Valor& posicion) override {
    return apendiceE::particionesInterioresResistencias(numero(U, "U"), texto(posicion, "la posición"));
  }
  Valor camaraSanitaria(const Valor& B, const Valor& R) override {
    return apendiceE::camaraSanitaria(numero(B, "B'"), numero(R, "la resistencia"));
  }
};

ModulosEnvolvente*& sustituto() {
  static ModulosEnvolvente* modulos = nullptr;
  return modulos;
}

}  // namespace

ModulosEnvolvente& modulosEnvolvente() {
  static ModulosTesk propios;
  if (ModulosEnvolvente* m = sustituto()) return *m;
  return propios;
}

void sustituirModulosEnvolvente(ModulosEnvolvente* modulos) { sustituto() = modulos; }

}  // namespace tesk::Envolvente
