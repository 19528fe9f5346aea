#pragma once
// The words of a refused value in the window's language: why a number cannot be a field's value, the
// field's label as the window shows it and the line that names the object and the field. What the
// pages say of a typed entry, the saved-state restore of a stored value, an import and the checks of
// the model base of what they read, so that every road says the same.

#include <string>
#include <string_view>
#include <vector>

#include "comun/Valor.h"
#include "modelosBase/comprobacionCampos.h"

namespace modelosBase {

struct DescriptorCampo;

// Why `x` cannot be the value of the number field `campo` of `objeto` (with `clase`: of a record of
// that class, for which `objeto` holds the value), translated; empty when it can. The range is the
// object's (the class's with `clase`). With `ceroEsNinguno`, 0 stands for "none of its own" (a window's
// value for a criterion: the criterion's) and is taken whatever the range.
std::string motivoNumeroCampo(Model& objeto, const Clase* clase, std::string_view campo, double x,
                              bool ceroEsNinguno = false);

// The words of a refusal, translated: "no es un número finito", "debe ser menor o igual que 10"…
std::string motivoRechazo(const Rechazo& rechazo);

// Why a text is not one of `opciones`, shown as they are (« » around each, so a blank shows): "«Nortx»
// no es ninguna de sus opciones: «Norte», «Sur»…", in the window's language. An empty option is left out.
std::string motivoFueraDeOpciones(const comun::Valor& valor, const std::vector<comun::Valor>& opciones);

// A Spanish source label as the window shows it: translated, its line breaks read as spaces.
std::string etiquetaMostrada(std::string_view etiqueta);
// The label of a field as the window shows it; a field without one, its member name as it is.
std::string etiquetaMostrada(const DescriptorCampo& campo);
// The label of the field `campo` of `clase` as the window shows it; its name when the class has none.
std::string etiquetaDeCampo(const Clase& clase, std::string_view campo);

// "<quien>, <etiqueta>: <motivo>", or "<etiqueta>: <motivo>" when `quien` is empty.
std::string lineaRechazo(const std::string& quien, const std::string& etiqueta, const std::string& motivo);

}  // namespace modelosBase
