#pragma once
// Valor: the dynamic value where host data, the project-file stream, JSON and model fields meet.
//
// Lists, tuples, dictionaries and host objects are shared references, as in the host's runtime:
// copying a Valor aliases them; copiaProfunda() copies. Equality, truth value and the str()/repr()
// texts follow the host's runtime (1 == 1.0, True == 1, a number never equals a text, byte text equals
// Unicode text only when it is plain ASCII with the same characters).

#include <compare>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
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

// A text held by a value, seen in place: a std::string_view that also converts to std::string.
class Texto : public std::string_view {
public:
  explicit Texto(std::string_view t) : std::string_view(t) {}
  operator std::string() const { return std::string(data(), size()); }
};
std::string operator+(const std::string& a, const Texto& b);
std::string operator+(std::string&& a, const Texto& b);
std::string operator+(const Texto& a, const std::string& b);
std::string operator+(const char* a, const Texto& b);
std::string operator+(const Texto& a, const char* b);

class Valor {
public:
  enum class Tipo : std::uint8_t {
    Nada, Booleano, Entero, Flotante, Texto, Bytes, Lista, Tupla, Diccionario, Fecha, Objeto, ObjetoHost,
    EnteroLargo  // an integer beyond 64 bits, as the host's runtime writes its longs: kept as its digits
  };

  Valor() = default;  // none
  Valor(std::nullptr_t) {}
  Valor(bool b) { escalar(Forma::Booleano, b); }
  Valor(int i) : Valor(static_cast<long long>(i)) {}
  Valor(long i) : Valor(static_cast<long long>(i)) {}
  Valor(long long i) { escalar(Forma::Entero, static_cast<std::int64_t>(i)); }
  Valor(unsigned i) : Valor(static_cast<long long>(i)) {}
  Valor(unsigned long i);  // above the 64-bit int range throws ErrorComplemento
  Valor(double d) { escalar(Forma::Flotante, d); }
  // A raw pointer would silently become a bool.
  template <class T>
  Valor(T*) = delete;
  // Unicode text, UTF-8; invalid UTF-8 throws.
  Valor(const char* utf8);
  Valor(const std::string& utf8) : Valor(std::string_view(utf8)) {}
  Valor(std::string_view utf8);
  Valor(FechaHora f);
  // Weak reference to a model object (null gives none): reads as none once the object is gone.
  Valor(const std::shared_ptr<ObjetoModelo>& objeto);
  template <class T>
    requires std::is_base_of_v<ObjetoModelo, T>
  Valor(const std::shared_ptr<T>& objeto) : Valor(std::static_pointer_cast<ObjetoModelo>(objeto)) {}
  Valor(std::shared_ptr<ObjetoHost> objeto);

  Valor(const Valor& otro) : forma_(otro.forma_) {
    std::memcpy(datos_, otro.datos_, sizeof datos_);
    if (forma_ >= Forma::TextoLargo) compartirCon(otro);
  }
  Valor(Valor&& otro) noexcept { moverDe(otro); }
  Valor& operator=(const Valor& otro);
  Valor& operator=(Valor&& otro) noexcept;
  ~Valor() { if (forma_ >= Forma::TextoLargo) soltar(); }

  // Byte text in the host's single-byte code page, kept apart from Unicode text.
  static Valor bytes(std::string_view datos);
  static Valor lista(Lista elementos = {});
  static Valor tupla(Lista elementos = {});
  static Valor diccionario();
  static Valor diccionario(Diccionario d);
  // An integer given by its decimal digits (an optional "-", no leading zeros): a 64-bit int when it
  // fits, otherwise a long kept as its digits. Any other text throws ErrorComplemento.
  static Valor enteroLargo(std::string_view digitos);

  Tipo tipo() const;
  bool esNada() const { return tipo() == Tipo::Nada; }
  bool esBooleano() const { return forma_ == Forma::Booleano; }
  bool esEntero() const { return forma_ == Forma::Entero; }
  bool esFlotante() const { return forma_ == Forma::Flotante; }
  bool esNumero() const { return forma_ == Forma::Booleano || forma_ == Forma::Entero || forma_ == Forma::Flotante; }
  // A number that is no boolean: what a number field or a host number holds.
  bool esEnteroOFlotante() const { return forma_ == Forma::Entero || forma_ == Forma::Flotante; }
  bool esTexto() const { return forma_ == Forma::TextoCorto || forma_ == Forma::TextoLargo; }
  bool esBytes() const { return forma_ == Forma::BytesCorto || forma_ == Forma::BytesLargo; }
  bool esCadena() const { return esTexto() || esBytes(); }
  bool esLista() const { return forma_ == Forma::Lista; }
  bool esTupla() const { return forma_ == Forma::Tupla; }
  bool esSecuencia() const { return esLista() || esTupla(); }
  bool esDiccionario() const { return forma_ == Forma::Diccionario; }
  bool esFecha() const { return forma_ == Forma::Fecha; }
  bool esObjeto() const { return tipo() == Tipo::Objeto; }
  bool esObjetoHost() const { return forma_ == Forma::ObjetoHost; }
  bool esEnteroLargo() const { return forma_ == Forma::EnteroLargo; }

  // Typed access; the wrong kind throws ErrorComplemento. A text is seen in the value: it lives as
  // long as the value (or a copy of it) does.
  bool booleano() const;
  std::int64_t entero() const {  // bool or int
    if (forma_ == Forma::Entero) return como<std::int64_t>();
    return enteroOtro();
  }
  double numero() const {       // bool, int or float
    if (forma_ == Forma::Flotante) return como<double>();
    if (forma_ == Forma::Entero) return static_cast<double>(como<std::int64_t>());
    return numeroOtro();
  }
  Texto texto() const;          // Unicode text, UTF-8
  Texto bytesCrudos() const;    // byte text
  Lista& elementosLista() const;             // list only
  const Lista& elementos() const;            // list or tuple
  Diccionario& dicc() const;
  const FechaHora& fecha() const;
  std::shared_ptr<ObjetoModelo> objeto() const;  // null once the object is gone
  ObjetoHost& objetoHost() const;
  Texto digitos() const;  // a long beyond 64 bits only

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
  // How the value is held. 24 bytes: a text of up to kCorto bytes lies in the value itself (its
  // length in the byte before the form); a longer one, and the digits of a long, in a shared
  // immutable block; the shared kinds as their owning pointers; a date in a shared block. Forms
  // from TextoLargo on own something and are released by soltar().
  enum class Forma : std::uint8_t {
    Nada, Booleano, Entero, Flotante, TextoCorto, BytesCorto,
    TextoLargo, BytesLargo, EnteroLargo, Lista, Tupla, Diccionario, Fecha, Objeto, ObjetoHost
  };
  static constexpr std::size_t kCorto = 22;
  struct Bloque;  // a long text's shared bytes

  template <class T>
  void escalar(Forma f, T x) {
    forma_ = f;
    new (datos_) T(x);
  }
  template <class T>
  T& como() { return *std::launder(reinterpret_cast<T*>(datos_)); }
  template <class T>
  const T& como() const { return *std::launder(reinterpret_cast<const T*>(datos_)); }
  template <class F>
  static void segunPuntero(Forma forma, F&& f);
  void ponerTexto(Forma corto, std::string_view t);
  std::string_view vista() const;  // the bytes of a text, bytes or long
  const void* direccion() const;   // the shared kinds' object, else null
  void compartirCon(const Valor& otro);  // after its bytes are copied, this value takes its share
  void moverDe(Valor& otro) noexcept {
    forma_ = otro.forma_;
    if (forma_ <= Forma::EnteroLargo) {
      std::memcpy(datos_, otro.datos_, sizeof datos_);
      if (forma_ >= Forma::TextoLargo) otro.forma_ = Forma::Nada;  // a block changes hands
      return;
    }
    moverPuntero(otro);
  }
  void moverPuntero(Valor& otro) noexcept;
  void soltar() noexcept;

  alignas(8) unsigned char datos_[kCorto + 1] = {};
  Forma forma_ = Forma::Nada;

  double numeroOtro() const;
  std::int64_t enteroOtro() const;
  [[noreturn]] void errorTipo(const char* esperado) const;
  friend class CopiadorProfundo;
};

inline Valor::Tipo Valor::tipo() const {
  constexpr Tipo kTipos[] = {Tipo::Nada,  Tipo::Booleano,    Tipo::Entero, Tipo::Flotante,    Tipo::Texto,
                             Tipo::Bytes, Tipo::Texto,       Tipo::Bytes,  Tipo::EnteroLargo, Tipo::Lista,
                             Tipo::Tupla, Tipo::Diccionario, Tipo::Fecha,  Tipo::Objeto,      Tipo::ObjetoHost};
  if (forma_ == Forma::Objeto && como<std::weak_ptr<ObjetoModelo>>().expired()) return Tipo::Nada;
  return kTipos[static_cast<int>(forma_)];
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
