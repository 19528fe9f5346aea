#include "tesk/comparacionRegistros.h"

#include "comun/Diccionario.h"
#include "comun/recorte.h"
#include "tesk/archivoTesk.h"

namespace tesk {

using comun::Valor;

namespace {

using comun::reprRecortado;

// Leaves are equal when their text forms are; two texts of one kind compare as they are, without
// building a form as long as they are.
bool mismaHoja(const Valor& a, const Valor& b) {
  if (a.esTexto() && b.esTexto()) return a.texto() == b.texto();
  if (a.esBytes() && b.esBytes()) return a.bytesCrudos() == b.bytesCrudos();
  return a.repr() == b.repr();
}

void comparar(const Valor& a, const Valor& b, const std::string& ruta, std::vector<std::string>& r) {
  if (a.esSecuencia() && b.esSecuencia() && a.esLista() == b.esLista()) {
    const std::size_t n = std::max(a.tamano(), b.tamano());
    for (std::size_t i = 0; i < n; ++i) {
      const std::string aqui = ruta + "[" + std::to_string(i) + "]";
      if (i >= a.tamano() || i >= b.tamano())
        r.push_back(aqui + ": " + (i < a.tamano() ? reprRecortado(a.elementos()[i]) : "(falta)") + " ≠ " +
                    (i < b.tamano() ? reprRecortado(b.elementos()[i]) : "(falta)"));
      else
        comparar(a.elementos()[i], b.elementos()[i], aqui, r);
    }
    return;
  }
  if (a.esDiccionario() && b.esDiccionario()) {
    for (const auto& [clave, valor] : a.dicc()) {
      const Valor* otro = b.dicc().buscar(clave);
      if (otro)
        comparar(valor, *otro, ruta + "[" + reprRecortado(clave) + "]", r);
      else
        r.push_back(ruta + "[" + reprRecortado(clave) + "]: " + reprRecortado(valor) + " ≠ (falta)");
    }
    for (const auto& [clave, valor] : b.dicc())
      if (!a.dicc().contiene(clave)) r.push_back(ruta + "[" + reprRecortado(clave) + "]: (falta) ≠ " + reprRecortado(valor));
    return;
  }
  if (a.esObjetoHost() && b.esObjetoHost()) {
    const auto &x = a.objetoHost(), &y = b.objetoHost();
    if (x.modulo != y.modulo || x.clase != y.clase) {
      r.push_back(ruta + ": " + x.modulo + "." + x.clase + " ≠ " + y.modulo + "." + y.clase);
      return;
    }
    comparar(Valor::diccionario(x.atributos), Valor::diccionario(y.atributos), ruta + "." + x.clase, r);
    return;
  }
  if (!mismaHoja(a, b)) r.push_back(ruta + ": " + reprRecortado(a) + " ≠ " + reprRecortado(b));
}

}  // namespace

std::vector<std::string> diferenciasRegistros(const std::vector<Valor>& a, const std::vector<Valor>& b) {
  std::vector<std::string> r;
  const std::size_t n = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string nombre = i < kRegistrosArchivo ? std::string(nombresRegistros()[i]) : std::to_string(i + 1);
    if (i >= a.size() || i >= b.size())
      r.push_back(nombre + ": registro presente en un solo archivo");
    else
      comparar(a[i], b[i], nombre, r);
  }
  return r;
}

}  // namespace tesk
