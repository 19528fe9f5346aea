#pragma once
// What a person types into a number field of the add-on's pages (the set-up panel, the criteria table,
// the exceptions lists), held to the model field it becomes: that field's kind (a whole number or a
// decimal one, written as the window's language writes numbers: comun::formato::leerNumeroTecleado)
// and its range as the object sees it. A refusal is
// said in the window's language, naming the field by the label the window shows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"

namespace modelosBase {
class Clase;
class Model;
}  // namespace modelosBase

namespace paneles {

struct CampoEntrada {
  const char* campo;           // the model field the typed number becomes
  const char* etiqueta;        // the label the window shows, as Spanish source text
  bool puedeSerVacio = false;  // an empty entry is taken (as no value) rather than refused
  // The class whose field gives the rules, when the object only holds the value for a record of that
  // class (the windows' values of a criterion); none: the object's own field.
  const modelosBase::Clase* clase = nullptr;
  // 0 stands for "none of its own" and is taken whatever the range (a window's value for a criterion:
  // the criterion's own).
  bool ceroEsNinguno = false;
};

struct LecturaEntrada {
  comun::Valor valor;  // a whole field's number as an integer, a decimal one's as a float; none when empty
  std::string motivo;  // why the text is refused, translated; empty when it is taken
  bool admitida() const { return motivo.empty(); }
};

// The value the typed `texto` gives `campo` of `objeto`, or why it cannot.
LecturaEntrada leerEntrada(modelosBase::Model& objeto, const CampoEntrada& campo, const std::string& texto);

// The refusal line of the typed `texto` for `campo` of `objeto` ("<quien>, <label>: <reason>", what the
// page says when it reads the entry back), or empty when it is taken.
std::string rechazoEntrada(modelosBase::Model& objeto, const CampoEntrada& campo, const std::string& quien,
                           const std::string& texto);

// The live check of a cell that becomes `campo` of `objeto`: rechazoEntrada as its text changes.
std::function<std::string(const std::string&)> comprobacionEntrada(std::shared_ptr<modelosBase::Model> objeto,
                                                                   const CampoEntrada& campo, std::string quien);

// Why the stored `valor` is not one `campo` of `objeto` takes, translated; empty when it is.
std::string motivoValor(modelosBase::Model& objeto, const CampoEntrada& campo, const comun::Valor& valor);

// A stored value as the field shows it: a whole field's number without decimals (3.0 → "3"), a
// decimal field's as the window's language writes it exactly, which leerEntrada reads back as the same
// number (2.5 → "2,5" in Spanish, "2.5" in English; 1500 → "1.500" / "1,500"), none as the empty text.
std::string textoEntrada(const CampoEntrada& campo, const modelosBase::Model& objeto, const comun::Valor& valor);

// One line of a refusal: "<quien>, <label>: <motivo>", or without `quien` when it is empty (a
// label's line breaks read as spaces).
std::string lineaRechazo(const std::string& quien, const CampoEntrada& campo, const std::string& motivo);

// The lines of the refusals of a page under one heading, in the window's language.
std::string textoRechazo(const std::vector<std::string>& lineas);

// The entries of a page refused together (textoRechazo of their lines).
class EntradaRechazada : public comun::ErrorComplemento {
public:
  explicit EntradaRechazada(const std::vector<std::string>& lineas);
  const std::vector<std::string>& lineas() const { return lineas_; }

private:
  std::vector<std::string> lineas_;
};

}  // namespace paneles
