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

std::string nombreRegistro(std::size_t i) {
  return i < kRegistrosArchivo ? std::string(nombresRegistros()[i]) : std::to_string(i + 1);
}

// Records a[i] and b[i] stand for the records desde + i of their files.
void compararDesde(const std::vector<Valor>& a, const std::vector<Valor>& b, std::size_t desde,
                   std::vector<std::string>& r) {
  const std::size_t n = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= a.size() || i >= b.size())
      r.push_back(nombreRegistro(desde + i) + ": registro presente en un solo archivo");
    else
      comparar(a[i], b[i], nombreRegistro(desde + i), r);
  }
}

}  // namespace

std::vector<std::string> diferenciasRegistros(const std::vector<Valor>& a, const std::vector<Valor>& b) {
  std::vector<std::string> r;
  compararDesde(a, b, 0, r);
  return r;
}

ComparacionArchivos compararArchivosTesk(const std::filesystem::path& original, const std::filesystem::path& copia) {
  RegistrosArchivoTesk a(original), b(copia);
  ComparacionArchivos r;
  while (a.quedan() && b.quedan()) {
    const std::size_t i = a.leidos();
    const std::string_view crudo = a.crudoSiguiente();
    if (!crudo.empty() && crudo == b.crudoSiguiente()) {
      a.pasar(crudo);
      b.pasar(crudo);
    } else {
      const Valor va = a.siguiente();
      comparar(va, b.siguiente(), nombreRegistro(i), r.diferencias);
    }
  }
  // The records only one file holds; those the original lacks take their defaults.
  const std::size_t desde = a.leidos();
  std::vector<Valor> restoA(desde), restoB;
  while (a.quedan()) restoA.push_back(a.siguiente());
  while (b.quedan()) restoB.push_back(b.siguiente());
  r.registrosOriginal = a.leidos();
  restoA = completarRegistros(std::move(restoA));
  restoA.erase(restoA.begin(), restoA.begin() + static_cast<std::ptrdiff_t>(desde));
  compararDesde(restoA, restoB, desde, r.diferencias);
  return r;
}

}  // namespace tesk
