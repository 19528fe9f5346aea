// The descriptors of the opaque elements, the auxiliary equipment and the solar-control devices,
// against the listing kept in descriptoresGuardados.txt: class names, bases and lookup order, and every
// field in declaration order with its kind and options. Their order and options order the JSON, the
// gbXML and Quil exports, the saved state and the catalogue's tables, so a change shows here first.
// On a difference the listing the code gives is written to descriptoresGuardados.actual.txt in the
// working folder, to compare with the kept one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoElectricoGranTerciario.h"
#include "librerias/interfazTesk_v23441/models/models.h"

namespace interfazTesk {
namespace {

using modelosBase::Clase;
using modelosBase::TipoCampo;

// Names that a kind may hold as a plain attribute rather than a field.
const std::vector<std::string> kAtributosPosibles{
    "orientacion", "uConocida", "masaM2Conocida", "sistemaConstructivo", "perimetro", "posicionAislamiento",
    "tipoEspacioNoHabitable", "definidoPorCapas", "profundidad"};

const char* nombreTipo(TipoCampo t) {
  switch (t) {
    case TipoCampo::Float: return "Float";
    case TipoCampo::Char: return "Char";
    case TipoCampo::Boolean: return "Boolean";
    case TipoCampo::Choice: return "Choice";
    case TipoCampo::List: return "List";
    case TipoCampo::Date: return "Date";
    case TipoCampo::ForeignKey: return "ForeignKey";
    case TipoCampo::OneToOne: return "OneToOne";
  }
  return "?";
}

std::string numero(const std::optional<double>& x) {
  if (!x) return "-";
  char texto[40];
  std::snprintf(texto, sizeof texto, "%.17g", *x);
  return texto;
}

bool esControlSolar(const Clase& c) {
  for (const Clase* d : {&Toldo::clase(), &Voladizo::clase(), &Retranqueo::clase(),
                         &OtroElementoCorrectorSolar::clase(), &LamasHorizontales::clase(),
                         &LamasVerticales::clase(), &Lucernario::clase()})
    if (&c == d) return true;
  return false;
}

// The module's classes of the three families, then the mixins their lookup orders name, once each.
std::vector<const Clase*> clasesListadas() {
  std::vector<const Clase*> r;
  for (const Clase* c : clasesDelModulo())
    if (c->esSubclaseDe(Cerramiento::clase()) || c->esSubclaseDe(EquipoElectricoGranTerciario::clase()) ||
        esControlSolar(*c))
      r.push_back(c);
  const std::size_t delModulo = r.size();
  for (std::size_t i = 0; i < delModulo; ++i)
    for (const Clase* b : r[i]->linearizacion())
      if (std::find(r.begin(), r.end(), b) == r.end()) r.push_back(b);
  return r;
}

std::vector<std::string> listado() {
  const auto clases = clasesListadas();
  std::set<std::string> probados(kAtributosPosibles.begin(), kAtributosPosibles.end());
  for (const Clase* c : clases)
    for (const auto* d : c->campos()) probados.insert(d->nombre);
  std::vector<std::string> lineas;
  for (const Clase* c : clases) {
    std::string linea = "clase " + c->nombre() + (c->esConcreta() ? " concreta" : "") +
                        (c->tieneRegistroPropio() ? " registro" : "") + " | bases";
    for (const Clase* b : c->bases()) linea += " " + b->nombre();
    linea += " | orden";
    for (const Clase* b : c->linearizacion()) linea += " " + b->nombre();
    lineas.push_back(linea);
    for (const auto* d : c->campos()) {
      const auto& f = d->definicion;
      std::ostringstream s;
      s << "  campo " << d->nombre << " " << nombreTipo(f.tipo) << (f.requerido ? " obligatorio" : "")
        << (f.entero ? " entero" : "") << (f.ceroAdmitido ? " oCero" : "") << (f.esUnico ? " unico" : "")
        << " | de " << (d->clase ? d->clase->nombre() : "?") << " | etiqueta \"" << f.etiqueta << "\""
        << " | omision " << (f.porDefecto ? f.porDefecto->repr() : "-") << " | min " << numero(f.minimo) << " max "
        << numero(f.maximo) << " minExcl " << numero(f.minimoExclusivo) << " | long "
        << (f.longitudMaxima ? std::to_string(*f.longitudMaxima) : "-") << " | destino "
        << (f.destino ? f.destino->nombre() : "-") << " inverso " << f.nombreInverso << " | opciones";
      if (f.opciones)
        for (const auto& o : *f.opciones) s << " " << o.repr();
      else
        s << " -";
      lineas.push_back(s.str());
    }
    std::string atributos = "  atributos", validadores = "  validadores";
    for (const auto& n : probados) {
      if (c->buscarAtributo(n)) atributos += " " + n;
      if (c->buscarValidador(n)) validadores += " " + n;
    }
    lineas.push_back(atributos);
    lineas.push_back(validadores);
  }
  return lineas;
}

std::vector<std::string> lineasDe(const std::string& ruta) {
  std::ifstream f(ruta);
  std::vector<std::string> r;
  for (std::string l; std::getline(f, l);) r.push_back(l);
  return r;
}

TEST(DescriptoresGuardados, IgualesAlListadoGuardado) {
  const auto actual = listado();
  const auto guardado = lineasDe(ORVEL_DESCRIPTORES_GUARDADOS);
  if (actual == guardado) return;
  std::ofstream salida("descriptoresGuardados.actual.txt");
  for (const auto& l : actual) salida << l << "\n";
  int mostradas = 0;
  for (std::size_t i = 0; i < std::max(actual.size(), guardado.size()) && mostradas < 12; ++i) {
    const std::string a = i < actual.size() ? actual[i] : "(fin)", g = i < guardado.size() ? guardado[i] : "(fin)";
    if (a == g) continue;
    ADD_FAILURE() << "línea " << i + 1 << "\n  guardada: " << g << "\n  actual:   " << a;
    ++mostradas;
  }
  EXPECT_EQ(actual.size(), guardado.size()) << "listado guardado: " << ORVEL_DESCRIPTORES_GUARDADOS;
}

}  // namespace
}  // namespace interfazTesk
