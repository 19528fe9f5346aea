#include "tesk/comparacionRegistros.h"

#include <cmath>

#include "comun/Diccionario.h"
#include "comun/recorte.h"
#include "tesk/archivoTesk.h"

namespace tesk {

using comun::Valor;

namespace {

using comun::reprRecortado;

// Leaves are equal when their text forms are; numbers and texts of one kind compare as they are,
// without building a form.
bool mismaHoja(const Valor& a, const Valor& b) {
  using T = Valor::Tipo;
  if (a.tipo() == b.tipo()) {
    switch (a.tipo()) {
      case T::Texto: return a.texto() == b.texto();
      case T::Bytes: return a.bytesCrudos() == b.bytesCrudos();
      case T::Entero: return a.entero() == b.entero();
      case T::Flotante: {
        const double x = a.numero(), y = b.numero();
        if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
        return x == y && std::signbit(x) == std::signbit(y);
      }
      default: break;
    }
  }
  return a.repr() == b.repr();
}

// Where a value stands in its record, written out only for a difference.
struct Ruta {
  const Ruta* padre = nullptr;
  std::string_view registro;  // the root
  const Valor* clave = nullptr;
  std::size_t indice = 0;
  const std::string* clase = nullptr;  // a host object's attributes

  std::string texto() const {
    if (!padre) return std::string(registro);
    std::string r = padre->texto();
    if (clase) return r + "." + *clase;
    return r + "[" + (clave ? reprRecortado(*clave) : std::to_string(indice)) + "]";
  }
};

void comparar(const Valor& a, const Valor& b, const Ruta& ruta, std::vector<std::string>& r);

void compararDiccionarios(const comun::Diccionario& a, const comun::Diccionario& b, const Ruta& ruta,
                          std::vector<std::string>& r) {
  for (const auto& [clave, valor] : a) {
    const Ruta aqui{.padre = &ruta, .clave = &clave};
    if (const Valor* otro = b.buscar(clave))
      comparar(valor, *otro, aqui, r);
    else
      r.push_back(aqui.texto() + ": " + reprRecortado(valor) + " ≠ (falta)");
  }
  for (const auto& [clave, valor] : b)
    if (!a.contiene(clave)) r.push_back(Ruta{.padre = &ruta, .clave = &clave}.texto() + ": (falta) ≠ " + reprRecortado(valor));
}

void comparar(const Valor& a, const Valor& b, const Ruta& ruta, std::vector<std::string>& r) {
  if (a.esSecuencia() && b.esSecuencia() && a.esLista() == b.esLista()) {
    const std::size_t n = std::max(a.tamano(), b.tamano());
    for (std::size_t i = 0; i < n; ++i) {
      const Ruta aqui{.padre = &ruta, .indice = i};
      if (i >= a.tamano() || i >= b.tamano())
        r.push_back(aqui.texto() + ": " + (i < a.tamano() ? reprRecortado(a.elementos()[i]) : "(falta)") + " ≠ " +
                    (i < b.tamano() ? reprRecortado(b.elementos()[i]) : "(falta)"));
      else
        comparar(a.elementos()[i], b.elementos()[i], aqui, r);
    }
    return;
  }
  if (a.esDiccionario() && b.esDiccionario()) {
    compararDiccionarios(a.dicc(), b.dicc(), ruta, r);
    return;
  }
  if (a.esObjetoHost() && b.esObjetoHost()) {
    const auto &x = a.objetoHost(), &y = b.objetoHost();
    if (x.modulo != y.modulo || x.clase != y.clase) {
      r.push_back(ruta.texto() + ": " + x.modulo + "." + x.clase + " ≠ " + y.modulo + "." + y.clase);
      return;
    }
    compararDiccionarios(x.atributos, y.atributos, Ruta{.padre = &ruta, .clase = &x.clase}, r);
    return;
  }
  if (!mismaHoja(a, b)) r.push_back(ruta.texto() + ": " + reprRecortado(a) + " ≠ " + reprRecortado(b));
}

std::string nombreRegistro(std::size_t i) {
  return i < kRegistrosArchivo ? std::string(nombresRegistros()[i]) : std::to_string(i + 1);
}

// Record number i of both files.
void compararRegistro(const Valor& a, const Valor& b, std::size_t i, std::vector<std::string>& r) {
  const std::string nombre = nombreRegistro(i);
  comparar(a, b, Ruta{.registro = nombre}, r);
}

// Records a[i] and b[i] stand for the records desde + i of their files.
void compararDesde(const std::vector<Valor>& a, const std::vector<Valor>& b, std::size_t desde,
                   std::vector<std::string>& r) {
  const std::size_t n = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= a.size() || i >= b.size())
      r.push_back(nombreRegistro(desde + i) + ": registro presente en un solo archivo");
    else
      compararRegistro(a[i], b[i], desde + i, r);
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
      compararRegistro(va, b.siguiente(), i, r.diferencias);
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
