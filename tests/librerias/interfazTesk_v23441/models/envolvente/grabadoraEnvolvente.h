/*
 * Stands in for the host's envelope modules during a test: creating the object puts it in their
 * place and destroying it withdraws it, so it must live as long as the code under test may call
 * them. The calls are written down in llamadas through anotar(), and the answers come from public
 * fields that a test may change between calls. No argument influences an answer, so a test learns
 * what was asked from the record and not from the result.
 */
#pragma once
// A recording double of the host's envelope modules: keeps every call with its arguments and answers
// with the values a test sets.

#include <string>
#include <vector>

#include "comun/Valor.h"
#include "tesk/Envolvente/modulosEnvolvente.h"

namespace interfazTesk::pruebas {

class GrabadoraEnvolvente : public tesk::Envolvente::ModulosEnvolvente {
public:
  GrabadoraEnvolvente() { tesk::Envolvente::sustituirModulosEnvolvente(this); }
  // Without this the host would keep a pointer to a destroyed object, and later tests would call
  // through it.
  ~GrabadoraEnvolvente() override { tesk::Envolvente::sustituirModulosEnvolvente(nullptr); }
  // Copying is ruled out because the destructor of a copy would withdraw the double while the
  // original was still in use.
  GrabadoraEnvolvente(const GrabadoraEnvolvente&) = delete;
  GrabadoraEnvolvente& operator=(const GrabadoraEnvolvente&) = delete;

  // Each call as the list [routine, arguments…], in order.
  std::vector<comun::Valor> llamadas;
  // The answers.
  comun::Valor UTabla = 0.8, masaTabla = 250.0, FSTabla = 0.7, respuesta = 0.5;

  tesk::Envolvente::RegistroValores tablasValores(const comun::Valor& tipo, const comun::Valor& caso,
                                                  const comun::Valor& datos, const comun::Valor& modo) override {
    // Here the return value of anotar() is dropped: a table query answers with three values of its
    // own, not with respuesta.
    anotar({"tablasValores", tipo, caso, datos, modo});
    return {UTabla, masaTabla, FSTabla};
  }
  comun::Valor cerramientosExteriores(const comun::Valor& U, const comun::Valor& flujo) override {
    return anotar({"cerramientosExteriores", U, flujo});
  }
  comun::Valor fachadaVentilada(const comun::Valor& U) override { return anotar({"fachadaVentilada", U}); }
  comun::Valor murosEnContactoConElTerreno(const comun::Valor& R, const comun::Valor& z) override {
    return anotar({"murosEnContactoConElTerreno", R, z});
  }
  comun::Valor cubiertaTerreno(const comun::Valor& U, const comun::Valor& e) override {
    return anotar({"cubiertaTerreno", U, e});
  }
  comun::Valor sueloTerrenoCaso1(const comun::Valor& D, const comun::Valor& Ra, const comun::Valor& B) override {
    return anotar({"sueloTerrenoCaso1", D, Ra, B});
  }
  comun::Valor sueloTerrenoCaso2(const comun::Valor& z, const comun::Valor& Rf, const comun::Valor& B) override {
    return anotar({"sueloTerrenoCaso2", z, Rf, B});
  }
  comun::Valor particionesInterioresCaso1(const comun::Valor& Ap, const comun::Valor& Ae, const comun::Valor& caso,
                                          const comun::Valor& i) override {
    return anotar({"particionesInterioresCaso1", Ap, Ae, caso, i});
  }
  comun::Valor particionesInterioresCaso2(const comun::Valor& Ap, const comun::Valor& Up, const comun::Valor& Ae,
                                          const comun::Valor& i, const comun::Valor& V) override {
    return anotar({"particionesInterioresCaso2", Ap, Up, Ae, i, V});
  }
  comun::Valor particionesInterioresResistencias(const comun::Valor& U, const comun::Valor& posicion) override {
    return anotar({"particionesInterioresResistencias", U, posicion});
  }
  comun::Valor camaraSanitaria(const comun::Valor& B, const comun::Valor& R) override {
    return anotar({"camaraSanitaria", B, R});
  }

  // The calls as texts, for readable comparisons.
  std::vector<std::string> textos() const {
    std::vector<std::string> r;
    for (const auto& l : llamadas) r.push_back(l.repr());
    return r;
  }

private:
  // Writes the call down before answering, and gives the same respuesta to whichever routine was
  // called. The list is taken by value and moved into the record.
  comun::Valor anotar(comun::Lista llamada) {
    llamadas.push_back(comun::Valor::lista(std::move(llamada)));
    return respuesta;
  }
};

}  // namespace interfazTesk::pruebas
