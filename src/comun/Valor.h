#pragma once
// Valor: the dynamic value where host data, the project-file stream, JSON and model fields meet.
//
// Lists, tuples, dictionaries and host objects are shared references, as in the host's runtime:
// copying a Valor aliases them; copiaProfunda() copies. Equality, truth value and the str()/repr()
// texts follow the host's runtime (1 == 1.0, True == 1, a number never equals a text, byte text equals
// Unicode text only when it is plain ASCII with the same characters).

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace comun {

class Valor;
class Diccionario;
struct ObjetoHost;

using Lista = std::vector<Valor>;

// Base of the model objects a Valor can refer to; the model base derives from it.
class ObjetoModelo {
public:
  virtual ~ObjetoModelo() = default;
  virtual std::string nombreClase() const = 0;
  virtual std::string repr() const = 0;
};

// A date, or a date and time (microsecond precision, no time zone).
struct FechaHora {
  int anno = 1, mes = 1, dia = 1;
  int hora = 0, minuto = 0, segundo = 0, microsegundo = 0;
  bool soloFecha = false;
  bool operator==(const FechaHora&) const = default;
};

class Valor {
public:
  enum class Tipo : std::uint8_t {
    Nada, Booleano, Entero, Flotante, Texto, Bytes, Lista, Tupla, Diccionario, Fecha, Objeto, ObjetoHost,
    EnteroLargo  // an integer beyond 64 bits, as the host's runtime writes its longs: kept as its digits
  };

  Valor() = default;  // none
  Valor(std::nullptr_t) {}
  Valor(bool b) : v_(b) {}
  Valor(int i) : v_(static_cast<std::int64_t>(i)) {}
  Valor(long i) : v_(static_cast<std::int64_t>(i)) {}
  Valor(long long i) : v_(static_cast<std::int64_t>(i)) {}
  Valor(unsigned i) : v_(static_cast<std::int64_t>(i)) {}
  Valor(unsigned long i);  // above the 64-bit int range throws ErrorComplemento
  Valor(double d) : v_(d) {}
  // A raw pointer would silently become a bool.
  template <class T>
  Valor(T*) = delete;
  // Unicode text, UTF-8; invalid UTF-8 throws.
  Valor(const char* utf8);
  Valor(std::string utf8);
  Valor(std::string_view utf8) : Valor(std::string(utf8)) {}
  Valor(FechaHora f) : v_(f) {}
  // Weak reference to a model object (null gives none): reads as none once the object is gone.
  Valor(const std::shared_ptr<ObjetoModelo>& objeto);
  template <class T>
    requires std::is_base_of_v<ObjetoModelo, T>
  Valor(const std::shared_ptr<T>& objeto) : Valor(std::static_pointer_cast<ObjetoModelo>(objeto)) {}
  Valor(std::shared_ptr<ObjetoHost> objeto);

  // Byte text in the host's single-byte code page, kept apart from Unicode text.
  static Valor bytes(std::string datos);
  static Valor lista(Lista elementos = {});
  static Valor tupla(Lista elementos = {});
  static Valor diccionario();
  static Valor diccionario(Diccionario d);
  // An integer given by its decimal digits (an optional "-", no leading zeros): a 64-bit int when it
  // fits, otherwise a long kept as its digits. Any other text throws ErrorComplemento.
  static Valor enteroLargo(std::string_view digitos);

  Tipo tipo() const;
  bool esNada() const { return tipo() == Tipo::Nada; }
  bool esBooleano() const { return tipo() == Tipo::Booleano; }
  bool esEntero() const { return tipo() == Tipo::Entero; }
  bool esFlotante() const { return tipo() == Tipo::Flotante; }
  bool esNumero() const;  // bool, int or float
  bool esTexto() const { return tipo() == Tipo::Texto; }
  bool esBytes() const { return tipo() == Tipo::Bytes; }
  bool esCadena() const { return esTexto() || esBytes(); }
  bool esLista() const { return tipo() == Tipo::Lista; }
  bool esTupla() const { return tipo() == Tipo::Tupla; }
  bool esSecuencia() const { return esLista() || esTupla(); }
  bool esDiccionario() const { return tipo() == Tipo::Diccionario; }
  bool esFecha() const { return tipo() == Tipo::Fecha; }
  bool esObjeto() const { return tipo() == Tipo::Objeto; }
  bool esObjetoHost() const { return tipo() == Tipo::ObjetoHost; }
  bool esEnteroLargo() const { return tipo() == Tipo::EnteroLargo; }

  // Typed access; the wrong kind throws ErrorComplemento.
  bool booleano() const;
  std::int64_t entero() const;  // bool or int
  double numero() const;        // bool, int or float
  const std::string& texto() const;   // Unicode text, UTF-8
  const std::string& bytesCrudos() const;  // byte text
  Lista& elementosLista() const;             // list only
  const Lista& elementos() const;            // list or tuple
  Diccionario& dicc() const;
  const FechaHora& fecha() const;
  std::shared_ptr<ObjetoModelo> objeto() const;  // null once the object is gone
  ObjetoHost& objetoHost() const;
  const std::string& digitos() const;  // a long beyond 64 bits only

  // len() of a text, bytes, list, tuple or dict; other kinds throw.
  std::size_t tamano() const;
  // Item of a list or tuple (negative counts from the end); out of range throws.
  const Valor& operator[](long indice) const;

  // Truth value of the host's runtime.
  bool verdad() const;
  explicit operator bool() const { return verdad(); }

  friend bool operator==(const Valor& a, const Valor& b);

  // Hash consistent with ==; lists and dicts are unhashable and throw.
  std::size_t hash() const;

  std::string str() const;
  std::string repr() const;

  // A copy sharing nothing mutable with the original (shared structure inside stays shared).
  Valor copiaProfunda() const;

  // Same object for shared kinds (list, tuple, dict, host object, model object).
  bool mismoObjeto(const Valor& otro) const;

private:
  struct TextoU { std::string datos; };
  struct TextoB { std::string datos; };
  struct ListaRef { std::shared_ptr<Lista> p; };
  struct TuplaRef { std::shared_ptr<Lista> p; };
  struct DiccRef { std::shared_ptr<Diccionario> p; };
  struct ObjetoRef { std::weak_ptr<ObjetoModelo> p; };
  struct HostRef { std::shared_ptr<ObjetoHost> p; };
  struct Largo { std::string digitos; };

  using Variante = std::variant<std::monostate, bool, std::int64_t, double, TextoU, TextoB, ListaRef,
                                TuplaRef, DiccRef, FechaHora, ObjetoRef, HostRef, Largo>;
  Variante v_;

  [[noreturn]] void errorTipo(const char* esperado) const;
  friend class CopiadorProfundo;
};

inline Valor::Tipo Valor::tipo() const {
  if (const auto* o = std::get_if<ObjetoRef>(&v_); o && o->p.expired()) return Tipo::Nada;
  return static_cast<Tipo>(v_.index());
}

// The host's name of a value's kind ("int", "unicode", "list" …), for messages.
std::string nombreTipo(const Valor& v);

// Appends the repr of byte text in the host's code page (b.repr() without the copy).
void anadirReprBytes(std::string& salida, std::string_view bytes);

// The start of a value's repr and its whole length, with no more of it built than a message shows.
struct InicioRepr {
  std::string texto;          // the whole repr, or a start of it longer than the characters asked
  std::size_t caracteres = 0;  // of the whole repr (UTF-8; a stray byte counts as one)
};
InicioRepr inicioRepr(const Valor& v, std::size_t maximo);

struct HashValor {
  std::size_t operator()(const Valor& v) const { return v.hash(); }
};

}  // namespace comun
