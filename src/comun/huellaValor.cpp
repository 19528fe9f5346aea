/*
 * Folds texts, numbers and whole values into one 64-bit running state, a word at a time, so the
 * order of feeding counts. A value is first reduced to a single word by a recursive walk: leaves
 * are hashed in a fresh `Huella`, containers combine the results of their children, and the final
 * word is fed to the caller's state. The walk remembers container results by address, and that
 * memory lasts for one `valor` call, during which the value must not change.
 */
#include "comun/huellaValor.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/codificacion.h"
#include "comun/tablaDirecciones.h"

namespace comun {

namespace {

constexpr std::uint64_t kMultiplicador = 0x9E3779B97F4A7C15ull;

// The last step of a 64-bit mix (splitmix64's): every bit of the input reaches every bit of the output.
std::uint64_t mezclar(std::uint64_t x) {
  // Both multipliers are odd and the shifts can be undone, so distinct inputs give distinct
  // outputs; zero stays zero.
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// What sets each kind apart where the runtime tells them apart.
enum Marca : std::uint64_t { kNada = 1, kNumero, kTexto, kSecuencia, kDiccionario, kObjetoHost, kFecha, kObjeto, kLargo, kCiclo };

// Fingerprints of the containers already walked, by address; those still being walked are marked.
class Recorrido {
public:
  explicit Recorrido(const Huella::ComoTexto* como = nullptr) : como_(como) {}

  std::uint64_t de(const Valor& v) {
    switch (v.tipo()) {
      case Valor::Tipo::Nada: return mezclar(kNada);
      case Valor::Tipo::Booleano:
      case Valor::Tipo::Entero:
      case Valor::Tipo::Flotante: return hoja(kNumero, [&](Huella& x) { x.numero(v.numero()); });
      case Valor::Tipo::Texto: return hoja(kTexto, [&](Huella& x) { x.texto(comoTexto(v.texto())); });
      case Valor::Tipo::Bytes:
        return hoja(kTexto, [&](Huella& x) {
          const std::string_view b = v.bytesCrudos();
          std::string utf8;
          try {
            utf8 = deCodigo(b);
          } catch (const std::exception&) {
            utf8.assign(b);  // as it stands: no text the runtime reads equals it
          }
          x.texto(comoTexto(utf8));
        });
      case Valor::Tipo::EnteroLargo: return hoja(kLargo, [&](Huella& x) { x.texto(v.digitos()); });
      case Valor::Tipo::Fecha:
        return hoja(kFecha, [&](Huella& x) {
          const FechaHora& f = v.fecha();
          for (const int n : {f.anno, f.mes, f.dia, f.hora, f.minuto, f.segundo, f.microsegundo, int(f.soloFecha)})
            x.numero(n);
        });
      case Valor::Tipo::Objeto: return hoja(kObjeto, [&](Huella& x) { x.texto(v.objeto()->nombreClase()); });
      case Valor::Tipo::Lista:
      case Valor::Tipo::Tupla: return contenedor(&v.elementos(), [&] { return secuencia(v.elementos()); });
      case Valor::Tipo::Diccionario: return contenedor(&v.dicc(), [&] { return diccionario(v.dicc(), kDiccionario); });
      case Valor::Tipo::ObjetoHost: {
        const ObjetoHost& o = v.objetoHost();
        return contenedor(&o, [&] {
          Huella x;
          x.texto(o.modulo);
          x.texto(o.clase);
          x.numero(static_cast<double>(diccionario(o.atributos, kObjetoHost)));
          return x.resultado();
        });
      }
    }
    return 0;
  }

private:
  std::string_view comoTexto(std::string_view t) const { return como_ ? (*como_)(t) : t; }

  template <class F>
  static std::uint64_t hoja(Marca marca, F&& f) {
    // The mark keeps kinds with the same content apart: the digits of a long integer and the same
    // characters as text are XORed with 9 and 3, so the results differ.
    Huella h;
    f(h);
    return h.resultado() ^ marca;
  }

  template <class F>
  std::uint64_t contenedor(const void* direccion, F&& f) {
    // An address found but not ready belongs to a container that encloses this one or is this one,
    // so it yields the cycle mark instead of recursing without end.
    if (const std::size_t* i = direcciones_.buscar(direccion)) return listos_[*i] ? hechas_[*i] : mezclar(kCiclo);
    const std::size_t i = hechas_.size();
    // Registered before `f` runs, so that a nested reference to the same address finds it. `f` may
    // grow both vectors, which is why an index is kept and not a reference.
    direcciones_.insertar(direccion, i);
    hechas_.push_back(0);
    listos_.push_back(false);
    const std::uint64_t r = f();
    hechas_[i] = r;
    listos_[i] = true;
    return r;
  }

  std::uint64_t secuencia(const Lista& items) {
    std::uint64_t h = mezclar(kSecuencia + items.size());
    for (const Valor& item : items) h = mezclar(h ^ de(item)) * kMultiplicador;
    return h;
  }

  // Entries in any order: their fingerprints summed.
  std::uint64_t diccionario(const Diccionario& d, Marca marca) {
    std::uint64_t suma = 0;
    // The key is multiplied so that key and value are not interchangeable; without it an entry
    // whose key equals its value would XOR to zero and add nothing to the sum.
    for (const auto& [clave, valor] : d) suma += mezclar(de(clave) * kMultiplicador ^ de(valor));
    return mezclar(suma ^ marca ^ d.tamano() * kMultiplicador);
  }

  const Huella::ComoTexto* como_;
  TablaDirecciones direcciones_;
  std::vector<std::uint64_t> hechas_;
  std::vector<bool> listos_;  // false while the container is being walked
};

}  // namespace

void Huella::palabra(std::uint64_t x) { h_ = (h_ ^ mezclar(x)) * kMultiplicador; }

void Huella::texto(std::string_view t) {
  // The length goes first, so that "a" and "a" followed by a zero byte differ although their
  // padded words match. Eleven bytes feed three words: 11, the first eight bytes, and the last
  // three padded with zeros.
  palabra(t.size());
  std::size_t i = 0;
  for (; i + 8 <= t.size(); i += 8) {
    std::uint64_t x;
    std::memcpy(&x, t.data() + i, 8);
    palabra(x);
  }
  if (i < t.size()) {
    std::uint64_t x = 0;
    std::memcpy(&x, t.data() + i, t.size() - i);
    palabra(x);
  }
}

void Huella::numero(double x) {
  // NaN has many bit patterns; they all feed this one word.
  if (std::isnan(x)) return palabra(0x7FF8000000000000ull);
  if (x == 0.0) x = 0.0;  // -0.0 == 0.0
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  palabra(bits);
}

void Huella::valor(const Valor& v) {
  Recorrido r;
  palabra(r.de(v));
}

void Huella::valor(const Valor& v, const ComoTexto& como) {
  Recorrido r(&como);
  palabra(r.de(v));
}

std::uint64_t Huella::resultado() const { return mezclar(h_); }

std::string Huella::hex() const {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(resultado()));
  return hex;
}

}  // namespace comun
