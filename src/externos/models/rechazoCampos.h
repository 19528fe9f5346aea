#pragma once
// The words of a refused number in the window's language: why a number cannot be a field's value, and
// the line that names the object and the field as the window shows them. What the pages say of a typed
// entry and what the saved-state restore says of a stored value, so that both say the same.

#include <initializer_list>
#include <string>
#include <string_view>

#include "modelosBase/comprobacionCampos.h"

namespace externos {

// Why `x` cannot be the value of the number field `campo` of `objeto` (with `clase`: of a record of
// that class, for which `objeto` holds the value), translated; empty when it can. The range is the
// object's (the class's with `clase`); a whole field also refuses a number from 2^53 on, which holds
// no fraction to tell and no integer holds exactly. With `ceroEsNinguno`, 0 stands for "none of its
// own" (a window's value for a criterion: the criterion's) and is taken whatever the range.
std::string motivoNumeroCampo(modelosBase::Model& objeto, const modelosBase::Clase* clase, std::string_view campo,
                              double x, bool ceroEsNinguno = false);

// The words of a refusal, translated: "no es un número finito", "debe ser menor o igual que 10"…
std::string motivoRechazo(const modelosBase::Rechazo& rechazo);

// A Spanish source label as the window shows it: translated, its line breaks read as spaces.
std::string etiquetaMostrada(std::string_view etiqueta);

// "<quien>, <etiqueta>: <motivo>", or "<etiqueta>: <motivo>" when `quien` is empty.
std::string lineaRechazo(const std::string& quien, const std::string& etiqueta, const std::string& motivo);

// The translation of `plantilla` (a Spanish source text marked with _N) with each "{}" replaced, in
// order, by the next of `datos`.
std::string traducidoCon(const char* plantilla, std::initializer_list<std::string_view> datos);

}  // namespace externos
