#pragma once
// The add-on's yes/no question: one replaceable function, so that tests can answer it.

#include <functional>
#include <string>

namespace externos {

// Asks the question with its caption; true for Yes. By default a modal dialog without parent, with
// Yes and No, No as default and a question icon.
using PreguntarSiNo = std::function<bool(const std::string& mensaje, const std::string& titulo)>;
PreguntarSiNo& preguntarSiNo();

}  // namespace externos
