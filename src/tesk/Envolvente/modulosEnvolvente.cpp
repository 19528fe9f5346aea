/*
 * Bridges the add-on's dynamically typed values and the plain C++ calculation routines. A call to
 * the appendix reaches whichever implementation is in use, has each argument checked and converted
 * to a number, text or integer, and returns the routine's result wrapped as a value again; an
 * argument of the wrong kind ends the call with an error naming the quantity. Table queries skip
 * that conversion and go on as they came. The one piece of shared state is a replacement pointer,
 * consulted at each request for the modules, so a substitute has to be installed before the
 * calculation asks for them.
 */
#include "tesk/Envolvente/modulosEnvolvente.h"

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "tesk/Envolvente/apendiceE.h"
#include "tesk/Envolvente/tablasValores.h"

namespace tesk::Envolvente {

using comun::Valor;

namespace {

// "Apéndice E, <label>: <reason>".
comun::ErrorComplemento error(const char* etiqueta, const std::string& motivo) {
  // The label arrives untranslated and is translated here, when the error is built; the reason
  // must already be in the user's language because it is inserted as it stands.
  return comun::ErrorComplemento(comun::traducidoCon("Apéndice E, {}: {}", {comun::traducido(etiqueta), motivo}));
}

// The label serves the error message alone, so it should name the quantity as the user knows it.
double numero(const Valor& v, const char* etiqueta) {
  if (!v.esNumero()) throw error(etiqueta, comun::motivoNoNumero(v));
  return v.numero();
}

std::string texto(const Valor& v, const char* etiqueta) {
  if (!v.esTexto()) throw error(etiqueta, comun::traducidoCon("no es un texto sino {}", {comun::valorMostrado(v)}));
  return v.texto();
}

// Demands an integer value instead of rounding, so an index given as text is refused. Which
// integers are meaningful is left to the routine that receives it.
int indice(const Valor& v) {
  if (!v.esEntero())
    throw error(comun::_N("índice de ventilación"),
                comun::traducidoCon("{} no es un número entero", {comun::valorMostrado(v)}));
  return static_cast<int>(v.entero());
}

// The simulator's own modules.
class ModulosTesk final : public ModulosEnvolvente {
public:
  RegistroValores tablasValores(const Valor& tipo, const Valor& caso, const Valor& datos, const Valor& modo) override {
    // The values pass through unconverted because their meaning depends on type, case and mode,
    // which the tables examine themselves.
    return tablasValores::tablasValores(tipo, caso, datos, modo);
  }
  Valor cerramientosExteriores(const Valor& U, const Valor& flujo) override {
    return apendiceE::cerramientosExteriores(numero(U, comun::_N("transmitancia")), texto(flujo, comun::_N("flujo")));
  }
  Valor fachadaVentilada(const Valor& U) override {
    return apendiceE::fachadaVentilada(numero(U, comun::_N("transmitancia")));
  }
  Valor murosEnContactoConElTerreno(const Valor& R, const Valor& z) override {
    return apendiceE::murosEnContactoConElTerreno(numero(R, comun::_N("resistencia")),
                                                  numero(z, comun::_N("profundidad")));
  }
  Valor cubiertaTerreno(const Valor& U, const Valor& e) override {
    return apendiceE::cubiertaTerreno(numero(U, comun::_N("transmitancia")), numero(e, comun::_N("espesor de tierra")));
  }
  // C++ does not fix the order in which arguments are evaluated, so with two bad values either one
  // may be the one reported.
  Valor sueloTerrenoCaso1(const Valor& D, const Valor& Ra, const Valor& B) override {
    return apendiceE::sueloTerrenoCaso1(numero(D, comun::_N("anchura de la banda de aislamiento")),
                                        numero(Ra, comun::_N("resistencia del aislamiento")),
                                        numero(B, comun::_N("longitud característica")));
  }
  Valor sueloTerrenoCaso2(const Valor& z, const Valor& Rf, const Valor& B) override {
    return apendiceE::sueloTerrenoCaso2(numero(z, comun::_N("profundidad")),
                                        numero(Rf, comun::_N("resistencia del suelo")),
                                        numero(B, comun::_N("longitud característica")));
  }
  Valor particionesInterioresCaso1(const Valor& Ap, const Valor& Ae, const Valor& caso, const Valor& i) override {
    return apendiceE::particionesInterioresCaso1(numero(Ap, comun::_N("superficie de la partición")),
                                                 numero(Ae, comun::_N("superficie del cerramiento")),
                                                 texto(caso, comun::_N("caso")), indice(i));
  }
  // Four of the five arguments become doubles, so the compiler would not notice a swap; keep the
  // order of the apendiceE declaration.
  Valor particionesInterioresCaso2(const Valor& Ap, const Valor& Up, const Valor& Ae, const Valor& i,
                                   const Valor& V) override {
    return apendiceE::particionesInterioresCaso2(numero(Ap, comun::_N("superficie de la partición")),
                                                 numero(Up, comun::_N("transmitancia de la partición")),
                                                 numero(Ae, comun::_N("superficie del cerramiento")), indice(i),
                                                 numero(V, comun::_N("volumen")));
  }
  Valor particionesInterioresResistencias(const Valor& U, const Valor& posicion) override {
    return apendiceE::particionesInterioresResistencias(numero(U, comun::_N("transmitancia")),
                                                        texto(posicion, comun::_N("posición")));
  }
  Valor camaraSanitaria(const Valor& B, const Valor& R) override {
    return apendiceE::camaraSanitaria(numero(B, comun::_N("longitud característica")),
                                      numero(R, comun::_N("resistencia")));
  }
};

// Returns a reference to the pointer so that one function serves both reading and assignment. Null
// means that no substitute is installed.
ModulosEnvolvente*& sustituto() {
  static ModulosEnvolvente* modulos = nullptr;
  return modulos;
}

}  // namespace

ModulosEnvolvente& modulosEnvolvente() {
  // Built on the first call and kept until the program ends, so references to it stay valid. A
  // caller that stored the reference does not see a later substitution.
  static ModulosTesk propios;
  if (ModulosEnvolvente* m = sustituto()) return *m;
  return propios;
}

// The pointer is stored as it is: the object must outlive its use here, or be replaced with null
// before it is destroyed.
void sustituirModulosEnvolvente(ModulosEnvolvente* modulos) { sustituto() = modulos; }

}  // namespace tesk::Envolvente
