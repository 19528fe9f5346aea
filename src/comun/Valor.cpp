/*
 * Implements a 24-byte dynamic value: its storage, typed access, comparison, hashing, text forms
 * and deep copy. The form byte decides how the payload bytes are read, and from TextoLargo on it
 * also means the value owns a block or a smart pointer, which segunPuntero identifies so that
 * copying, moving and releasing handle it correctly. Typed accessors check the form and send a
 * mismatch to errorTipo, except objeto(), which gives null. operator== and hash() have to change
 * together, since equal keys must hash alike. str() falls back on repr(), which shares anadirRepr
 * with inicioRepr; per-thread state protects recursive comparison and repr from values that
 * contain themselves.
 */
#include "comun/Valor.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/tablaDirecciones.h"
#include "comun/traduccion.h"

namespace comun {

// The standard string operator+ overloads are templates and do not deduce through Texto's
// conversion to std::string, so these overloads are what lets a Texto be concatenated directly.
std::string operator+(const std::string& a, const Texto& b) { return std::string(a).append(b); }
// A temporary on the left is appended to in place and moved out, so a chain of + reuses one
// buffer.
std::string operator+(std::string&& a, const Texto& b) { return std::move(a.append(b)); }
std::string operator+(const Texto& a, const std::string& b) { return std::string(a).append(b); }
std::string operator+(const char* a, const Texto& b) { return std::string(a).append(b); }
std::string operator+(const Texto& a, const char* b) { return std::string(a).append(b); }

// 22 text bytes, one length byte and one form byte make 24. Changing kCorto or adding a field
// breaks this sum.
static_assert(sizeof(Valor) == 24, "a value is a 16-byte payload, a short text's tail and its form");

// A long text's bytes follow its header in one allocation, shared by the copies of the value.
struct Valor::Bloque {
  // The creator holds the first reference, so crear() is not followed by tomar().
  std::atomic<std::size_t> referencias{1};
  std::size_t tamano;

  // Reserves header and text together: the text starts right after the header, where bytes() looks
  // for it. The returned pointer carries one reference that the caller must give back through
  // soltar().
  static Bloque* crear(std::string_view t) {
    void* memoria = ::operator new(sizeof(Bloque) + t.size());
    auto* b = new (memoria) Bloque{.tamano = t.size()};
    std::memcpy(b->bytes(), t.data(), t.size());
    return b;
  }
  // One header past `this` is the first text byte; valid only for blocks made by crear().
  char* bytes() { return reinterpret_cast<char*>(this + 1); }
  std::string_view vista() { return {bytes(), tamano}; }
  // Relaxed order is enough because whoever calls this already holds a reference, so the block
  // cannot vanish meanwhile.
  void tomar() { referencias.fetch_add(1, std::memory_order_relaxed); }
  void soltar() {
    // fetch_sub gives the count before the decrement, so 1 means this was the last owner. The
    // acquire-release order makes other threads' earlier uses of the block happen before its
    // destruction.
    if (referencias.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // Memory came from a plain ::operator new, so the destructor is run by hand and the storage
    // returned separately; a delete expression would not match how it was obtained.
    this->~Bloque();
    ::operator delete(this);
  }
};

namespace {

using PunteroLista = std::shared_ptr<Lista>;
using PunteroDicc = std::shared_ptr<Diccionario>;
using PunteroObjeto = std::weak_ptr<ObjetoModelo>;
using PunteroHost = std::shared_ptr<ObjetoHost>;
using PunteroFecha = std::shared_ptr<const FechaHora>;

}  // namespace

// Calls f with the type a sharing form holds (the block's pointer for the blocks).
template <class F>
void Valor::segunPuntero(Forma forma, F&& f) {
  // Receives only a type tag; the callback reads the payload itself. Scalars and short texts call
  // nothing. A new owning form must be added to this switch, or soltar() would leak it and copies
  // would share it without counting.
  switch (forma) {
    case Forma::TextoLargo:
    case Forma::BytesLargo:
    case Forma::EnteroLargo: f(std::type_identity<Bloque*>{}); break;
    case Forma::Lista:
    case Forma::Tupla: f(std::type_identity<PunteroLista>{}); break;
    case Forma::Diccionario: f(std::type_identity<PunteroDicc>{}); break;
    case Forma::Fecha: f(std::type_identity<PunteroFecha>{}); break;
    case Forma::Objeto: f(std::type_identity<PunteroObjeto>{}); break;
    case Forma::ObjetoHost: f(std::type_identity<PunteroHost>{}); break;
    default: break;
  }
}

// Gives up this value's share of what it owns. Leaving the form at Nada keeps the destructor from
// releasing the same payload twice.
void Valor::soltar() noexcept {
  segunPuntero(forma_, [&]<class T>(std::type_identity<T>) {
    if constexpr (std::is_same_v<T, Bloque*>)
      como<Bloque*>()->soltar();
    else
      std::destroy_at(&como<T>());
  });
  forma_ = Forma::Nada;
}

// Runs after the copy constructor has copied the raw bytes and the form. For a block the pointer
// is already right and only the count has to rise; a smart pointer must be properly
// copy-constructed over those bytes, or its owner count would be short by one.
void Valor::compartirCon(const Valor& otro) {
  segunPuntero(forma_, [&]<class T>(std::type_identity<T>) {
    if constexpr (std::is_same_v<T, Bloque*>)
      como<Bloque*>()->tomar();
    else
      new (datos_) T(otro.como<T>());
  });
}

// moverDe has already set this value's form and handles blocks itself by copying the pointer, so
// only smart pointers need work. The source's pointer is destroyed right after the move because
// setting its form to Nada stops its destructor from doing so.
void Valor::moverPuntero(Valor& otro) noexcept {
  segunPuntero(forma_, [&]<class T>(std::type_identity<T>) {
    if constexpr (!std::is_same_v<T, Bloque*>) {
      new (datos_) T(std::move(otro.como<T>()));
      std::destroy_at(&otro.como<T>());
    }
  });
  otro.forma_ = Forma::Nada;
}

// Copying first also covers v = v.elementos()[0]: releasing v's list could destroy the item being
// assigned, but the copy already holds its own share.
Valor& Valor::operator=(const Valor& otro) {
  if (this != &otro) {
    Valor copia(otro);  // `otro` may live inside what this value releases
    *this = std::move(copia);
  }
  return *this;
}

Valor& Valor::operator=(Valor&& otro) noexcept {
  if (this != &otro) {
    Valor tomado(std::move(otro));  // likewise
    // Relies on the order of Forma: everything below TextoLargo owns nothing and may simply be
    // overwritten.
    if (forma_ >= Forma::TextoLargo) soltar();
    moverDe(tomado);
  }
  return *this;
}

// `corto` is TextoCorto or BytesCorto and says which family the text belongs to; the size then
// picks the short or long form. A 22-byte text stays inline with 22 in the length byte, while one
// of 23 bytes goes to a shared block. Expects a value that owns nothing yet, since the payload is
// overwritten without a release.
void Valor::ponerTexto(Forma corto, std::string_view t) {
  if (t.size() <= kCorto) {
    std::memcpy(datos_, t.data(), t.size());
    datos_[kCorto] = static_cast<unsigned char>(t.size());
    forma_ = corto;
    return;
  }
  new (datos_) Bloque*(Bloque::crear(t));
  forma_ = corto == Forma::TextoCorto ? Forma::TextoLargo : Forma::BytesLargo;
}

// Callers check the form first: any form other than a short text is read as holding a block
// pointer. For a short text the view points into this very object, so it ends when the object is
// moved or reassigned, whereas a block's bytes stay put while some copy holds them.
std::string_view Valor::vista() const {
  if (forma_ == Forma::TextoCorto || forma_ == Forma::BytesCorto)
    return {reinterpret_cast<const char*>(datos_), datos_[kCorto]};
  return como<Bloque*>()->vista();
}

// Needs a non-null, zero-terminated string, since its length is found by scanning for the zero.
Valor::Valor(const char* utf8) : Valor(std::string_view(utf8)) {}

Valor::Valor(std::string_view utf8) {
  // Unicode forms are created only through this constructor, so texto() can hand out valid UTF-8
  // without checking again. Byte text, made by bytes(), gets no such check.
  if (!esUtf8Valido(utf8)) throw ErrorComplemento("Texto Unicode con UTF-8 no válido");
  ponerTexto(Forma::TextoCorto, utf8);
}

Valor::Valor(FechaHora f) {
  new (datos_) PunteroFecha(std::make_shared<const FechaHora>(f));
  forma_ = Forma::Fecha;
}

Valor::Valor(const std::shared_ptr<ObjetoModelo>& objeto) {
  // A null pointer leaves the default members untouched, so the value is none instead of an object
  // that has expired.
  if (!objeto) return;
  new (datos_) PunteroObjeto(objeto);
  forma_ = Forma::Objeto;
}

// Stops a number above the signed range from wrapping to a negative one: where unsigned long has
// 64 bits, 9223372036854775807 is accepted and 9223372036854775808 throws.
Valor::Valor(unsigned long i) {
  if (i > static_cast<unsigned long>(std::numeric_limits<std::int64_t>::max()))
    throw ErrorComplemento("Entero demasiado grande: " + std::to_string(i));
  escalar(Forma::Entero, static_cast<std::int64_t>(i));
}

Valor::Valor(std::shared_ptr<ObjetoHost> objeto) {
  if (!objeto) return;
  new (datos_) PunteroHost(std::move(objeto));
  forma_ = Forma::ObjetoHost;
}

Valor Valor::bytes(std::string_view datos) {
  Valor v;
  v.ponerTexto(Forma::BytesCorto, datos);
  return v;
}

Valor Valor::lista(Lista elementos) {
  Valor v;
  new (v.datos_) PunteroLista(std::make_shared<Lista>(std::move(elementos)));
  v.forma_ = Forma::Lista;
  return v;
}

// List and tuple hold the same kind of pointer, so changing the form is enough. What makes the
// tuple read-only is that elementosLista() rejects this form.
Valor Valor::tupla(Lista elementos) {
  Valor v = lista(std::move(elementos));
  v.forma_ = Forma::Tupla;
  return v;
}

Valor Valor::diccionario() { return diccionario(Diccionario{}); }

Valor Valor::diccionario(Diccionario d) {
  Valor v;
  new (v.datos_) PunteroDicc(std::make_shared<Diccionario>(std::move(d)));
  v.forma_ = Forma::Diccionario;
  return v;
}

// Accepts one spelling per number: "0" and "-12" pass, while "", "+5", "007" and "-0" throw.
// Equality and hashing of longs depend on this, because they compare the digits as text.
Valor Valor::enteroLargo(std::string_view digitos) {
  const std::string_view sinSigno = digitos.starts_with('-') ? digitos.substr(1) : digitos;
  const bool valido = !sinSigno.empty() && std::all_of(sinSigno.begin(), sinSigno.end(), [](char c) {
    return c >= '0' && c <= '9';
  }) && (sinSigno.size() == 1 || sinSigno.front() != '0') && digitos != "-0";
  if (!valido) throw ErrorComplemento("No es un entero: «" + recortado(digitos) + "»");
  std::int64_t n = 0;
  // After the check above the only possible failure is a number out of range.
  // "9223372036854775807" becomes an ordinary Entero, and "9223372036854775808" is kept as digits,
  // so an EnteroLargo never holds a value that an Entero could.
  const auto r = std::from_chars(digitos.data(), digitos.data() + digitos.size(), n);
  if (r.ec == std::errc()) return Valor(n);
  Valor v;
  // Digits go to a block even when they would fit inline, because there is no short form for a
  // long.
  new (v.datos_) Bloque*(Bloque::crear(digitos));
  v.forma_ = Forma::EnteroLargo;
  return v;
}

Texto Valor::digitos() const {
  if (forma_ == Forma::EnteroLargo) return Texto(vista());
  errorTipo(_N("un número entero largo"));
}

// Identity of the containers and host objects. Dates and model objects give null, which makes
// CopiadorProfundo keep them as they are; mismoObjeto handles model objects on its own.
const void* Valor::direccion() const {
  switch (forma_) {
    case Forma::Lista:
    case Forma::Tupla: return como<PunteroLista>().get();
    case Forma::Diccionario: return como<PunteroDicc>().get();
    case Forma::ObjetoHost: return como<PunteroHost>().get();
    default: return nullptr;
  }
}

// `esperado` arrives untranslated, marked with _N by the accessors, and is translated only when
// the error is built.
void Valor::errorTipo(const char* esperado) const {
  throw ErrorComplemento(traducidoCon("se esperaba {} y es {}", {traducido(esperado), valorMostrado(*this)}));
}

bool Valor::booleano() const {
  if (forma_ == Forma::Booleano) return como<bool>();
  errorTipo(_N("un valor lógico"));
}

// Slow path of entero(), whose inline part has already dealt with Entero. True reads as 1 and
// False as 0; a float is refused rather than truncated, even when it is whole.
std::int64_t Valor::enteroOtro() const {
  if (forma_ == Forma::Booleano) return como<bool>() ? 1 : 0;
  errorTipo(_N("un número entero"));
}

double Valor::numeroOtro() const {
  if (forma_ == Forma::Booleano) return como<bool>() ? 1.0 : 0.0;
  errorTipo(_N("un número"));
}

Texto Valor::texto() const {
  if (esTexto()) return Texto(vista());
  errorTipo(_N("un texto"));
}

Texto Valor::bytesCrudos() const {
  if (esBytes()) return Texto(vista());
  errorTipo(_N("un texto de bytes"));
}

// Returns a mutable reference from a const method because constness covers the reference, not the
// shared list: a change made here is seen by every value that aliases it.
Lista& Valor::elementosLista() const {
  if (forma_ == Forma::Lista) return *como<PunteroLista>();
  errorTipo(_N("una lista"));
}

const Lista& Valor::elementos() const {
  if (forma_ == Forma::Lista || forma_ == Forma::Tupla) return *como<PunteroLista>();
  errorTipo(_N("una lista"));
}

Diccionario& Valor::dicc() const {
  if (forma_ == Forma::Diccionario) return *como<PunteroDicc>();
  errorTipo(_N("un diccionario"));
}

const FechaHora& Valor::fecha() const {
  if (forma_ == Forma::Fecha) return *como<PunteroFecha>();
  errorTipo(_N("una fecha"));
}

// Another kind of value and a model object that is gone both give null, so callers must test the
// result. The shared pointer returned keeps the object alive while it is held.
std::shared_ptr<ObjetoModelo> Valor::objeto() const {
  if (forma_ == Forma::Objeto) return como<PunteroObjeto>().lock();
  return nullptr;
}

ObjetoHost& Valor::objetoHost() const {
  if (forma_ == Forma::ObjetoHost) return *como<PunteroHost>();
  errorTipo(_N("un objeto"));
}

// Unicode text is decoded to count characters instead of bytes, so "año", four bytes in UTF-8, has
// length 3. Byte text counts its bytes.
std::size_t Valor::tamano() const {
  switch (tipo()) {
    case Tipo::Texto: return decodificarUtf8(texto()).size();
    case Tipo::Bytes: return bytesCrudos().size();
    case Tipo::Lista:
    case Tipo::Tupla: return elementos().size();
    case Tipo::Diccionario: return dicc().tamano();
    default: throw ErrorComplemento(traducidoCon("{} no tiene longitud", {claseMostrada(*this)}));
  }
}

const Valor& Valor::operator[](long indice) const {
  const Lista& l = elementos();
  const long n = static_cast<long>(l.size());
  // With three items, -1 becomes 2 and is valid, while -4 becomes -1 and throws. The message
  // quotes the index as the caller gave it.
  const long i = indice < 0 ? indice + n : indice;
  if (i < 0 || i >= n)
    throw ErrorComplemento("Índice " + std::to_string(indice) + " fuera de rango (" + std::to_string(n) +
                           " elementos)");
  return l[static_cast<size_t>(i)];
}

// An expired model object is already none by the time tipo() answers, so it is false.
bool Valor::verdad() const {
  switch (tipo()) {
    case Tipo::Nada: return false;
    case Tipo::Booleano: return booleano();
    case Tipo::Entero: return entero() != 0;
    // NaN differs from 0.0 and therefore counts as true.
    case Tipo::Flotante: return numero() != 0.0;
    case Tipo::Texto: return !texto().empty();
    case Tipo::Bytes: return !bytesCrudos().empty();
    case Tipo::Lista:
    case Tipo::Tupla: return !elementos().empty();
    case Tipo::Diccionario: return !dicc().vacio();
    // A long lands here and is rightly true: enteroLargo() turns a zero into an ordinary Entero.
    default: return true;
  }
}

namespace {

// The int a whole float equals, when there is one in range.
std::optional<std::int64_t> comoEntero(double d) {
  // Infinities and NaN are discarded before the range test; a fraction such as 2.5 differs from
  // its truncation.
  if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
  // The bounds are -2^63, which is included, and 2^63, which is not because it is one past the
  // largest int64. Both are exact as doubles, and converting anything outside them would be
  // undefined behaviour.
  if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) return std::nullopt;
  return static_cast<std::int64_t>(d);
}

// Exact comparison of an integer with a float, as the runtime does it.
bool enteroIgualFlotante(std::int64_t i, double d) {
  // The float is turned into an integer, not the reverse, since a double cannot hold every int64:
  // 9007199254740993 would round to 9007199254740992.0 and compare equal to it.
  const auto e = comoEntero(d);
  return e && *e == i;
}

// Counts the containers being compared on this thread. Past the runtime's recursion limit the
// comparison stops with an error, as the runtime does, instead of running out of stack on two
// values that contain themselves.
class NivelComparacion {
public:
  NivelComparacion() {
    if (++nivel() > 1000) {
      // A constructor that throws gets no destructor call, so the level is put back by hand;
      // otherwise the thread would lose one level for good at each such error.
      --nivel();
      throw ErrorComplemento("Valores demasiado anidados para compararlos (¿una lista o un diccionario "
                             "que se contiene a sí mismo?)");
    }
  }
  ~NivelComparacion() { --nivel(); }
  NivelComparacion(const NivelComparacion&) = delete;
  NivelComparacion& operator=(const NivelComparacion&) = delete;

private:
  // One counter per thread, so comparisons running in parallel do not use up each other's depth.
  static int& nivel() {
    thread_local int n = 0;
    return n;
  }
};

// The result depends on the order in which hashes are mixed in, so a tuple and its reversal
// normally differ.
std::size_t mezclar(std::size_t semilla, std::size_t h) {
  return semilla ^ (h + 0x9e3779b97f4a7c15ULL + (semilla << 6) + (semilla >> 2));
}

}  // namespace

// Numbers and texts are settled first because they may be equal across kinds; after that,
// different kinds are unequal. Comparing tipo() instead of the form lets inline and block forms
// meet, and makes an expired model object equal none.
bool operator==(const Valor& a, const Valor& b) {
  using T = Valor::Tipo;
  const T ta = a.tipo();
  const T tb = b.tipo();
  if (a.esNumero() && b.esNumero()) {
    if (ta == T::Flotante && tb == T::Flotante) return a.numero() == b.numero();
    if (ta == T::Flotante) return enteroIgualFlotante(b.entero(), a.numero());
    if (tb == T::Flotante) return enteroIgualFlotante(a.entero(), b.numero());
    // entero() reads booleans as 1 and 0, which is what makes True equal 1.
    return a.entero() == b.entero();
  }
  if (a.esCadena() && b.esCadena()) {
    if (ta == tb) return ta == T::Texto ? a.texto() == b.texto() : a.bytesCrudos() == b.bytesCrudos();
    // The two kinds differ, so one side is Unicode and the other bytes; these lines sort out which
    // is which whatever the order of the operands.
    const std::string_view u = ta == T::Texto ? a.texto() : b.texto();
    const std::string_view s = ta == T::Bytes ? a.bytesCrudos() : b.bytesCrudos();
    return esAscii(s) && s == u;
  }
  if (ta != tb) return false;
  switch (ta) {
    case T::Nada: return true;
    case T::Lista:
    case T::Tupla: {
      // Besides saving work, this lets a list that contains itself equal itself without
      // descending. It also makes a list holding NaN equal to itself, though its items would not
      // be.
      if (a.mismoObjeto(b)) return true;
      const NivelComparacion nivel;
      const Lista& x = a.elementos();
      const Lista& y = b.elementos();
      if (x.size() != y.size()) return false;
      for (size_t i = 0; i < x.size(); ++i)
        if (!(x[i] == y[i])) return false;
      return true;
    }
    case T::Diccionario: {
      if (a.mismoObjeto(b)) return true;
      const NivelComparacion nivel;
      return a.dicc() == b.dicc();
    }
    case T::Fecha: return a.fecha() == b.fecha();
    case T::EnteroLargo: return a.digitos() == b.digitos();
    // Model and host objects have no comparison by content: they are equal only when they are the
    // same object.
    default: return a.mismoObjeto(b);
  }
}

bool Valor::mismoObjeto(const Valor& otro) const {
  if (forma_ != otro.forma_) return false;
  if (forma_ == Forma::Objeto) {
    // By address, as hash() does: two objects may share one owner.
    const auto p = como<PunteroObjeto>().lock();
    // Two expired references are not the same object, hence the null test before comparing.
    return p && p == otro.como<PunteroObjeto>().lock();
  }
  // Kinds without an address give null and are never the same object, even when their values are
  // equal.
  const void* d = direccion();
  return d && d == otro.direccion();
}

// Follows each equality that operator== allows between kinds. Lists and dictionaries can change
// after being stored as keys, so they reach the default case and throw.
std::size_t Valor::hash() const {
  switch (tipo()) {
    case Tipo::Nada: return 0x4e6f6e65;
    case Tipo::Booleano:
    case Tipo::Entero: return std::hash<std::int64_t>{}(entero());
    case Tipo::Flotante: {
      const double d = numero();
      // 1.0 equals 1, so a whole float takes the integer's hash. This also gives 0.0 and -0.0,
      // which are equal, the same hash.
      if (const auto e = comoEntero(d)) return std::hash<std::int64_t>{}(*e);
      return std::hash<double>{}(d);
    }
    case Tipo::Texto: return std::hash<std::string_view>{}(texto());
    case Tipo::Bytes: {
      const std::string_view s = bytesCrudos();
      const std::size_t h = std::hash<std::string_view>{}(s);
      // ASCII bytes can equal a Unicode text and must keep the plain hash. Other bytes never equal
      // one, so the extra mixing only separates them.
      return esAscii(s) ? h : mezclar(h, 0xb17e5);
    }
    case Tipo::Tupla: {
      std::size_t h = 0x7475706c;
      // A list or dictionary anywhere inside the tuple makes the item's hash throw, so such a
      // tuple cannot be a key either.
      for (const Valor& e : elementos()) h = mezclar(h, e.hash());
      return h;
    }
    case Tipo::Fecha: {
      const FechaHora& f = fecha();
      std::size_t h = f.soloFecha;
      for (int x : {f.anno, f.mes, f.dia, f.hora, f.minuto, f.segundo, f.microsegundo})
        h = mezclar(h, std::hash<int>{}(x));
      return h;
    }
    case Tipo::Objeto: return std::hash<const void*>{}(objeto().get());
    case Tipo::ObjetoHost: return std::hash<const void*>{}(&objetoHost());
    case Tipo::EnteroLargo: return std::hash<std::string_view>{}(digitos());
    default: throw ErrorComplemento(traducidoCon("{} no puede ser clave de un diccionario", {claseMostrada(*this)}));
  }
}

// Unicode text is "unicode" and byte text is "str", the opposite of what the C++ names may
// suggest.
std::string nombreTipo(const Valor& v) {
  switch (v.tipo()) {
    case Valor::Tipo::Nada: return "NoneType";
    case Valor::Tipo::Booleano: return "bool";
    case Valor::Tipo::Entero: return "int";
    case Valor::Tipo::Flotante: return "float";
    case Valor::Tipo::Texto: return "unicode";
    case Valor::Tipo::Bytes: return "str";
    case Valor::Tipo::Lista: return "list";
    case Valor::Tipo::Tupla: return "tuple";
    case Valor::Tipo::Diccionario: return "dict";
    case Valor::Tipo::Fecha: return v.fecha().soloFecha ? "datetime.date" : "datetime.datetime";
    case Valor::Tipo::Objeto: return v.objeto()->nombreClase();
    case Valor::Tipo::ObjetoHost: return v.objetoHost().modulo + "." + v.objetoHost().clase;
    case Valor::Tipo::EnteroLargo: return "long";
  }
  return "?";
}

namespace {

// The width comes from `cifras` and pads with zeros: 'x', 0xe9 and 2 give \xe9. The longest use,
// \U with eight digits, takes 11 bytes with its terminator and fits the buffer.
std::string hexEscape(char prefijo, unsigned valor, int cifras) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "\\%c%0*x", prefijo, cifras, valor);
  return buf;
}

// Quote choice of the runtime: single quotes unless the text holds ' and no ".
char comilla(std::string_view s) {
  return s.find('\'') != std::string_view::npos && s.find('"') == std::string_view::npos ? '"' : '\'';
}

// Expects c below 0x80, so the narrowing casts lose nothing. The quote `q` is the delimiter chosen
// by comilla(); the other quote is written bare, as it cannot end the text.
void escaparAscii(std::string& r, char32_t c, char q) {
  if (c == '\\' || c == static_cast<char32_t>(q)) {
    r += '\\';
    r += static_cast<char>(c);
  } else if (c == '\t') {
    r += "\\t";
  } else if (c == '\n') {
    r += "\\n";
  } else if (c == '\r') {
    r += "\\r";
  } else if (c < 0x20 || c == 0x7f) {
    r += hexEscape('x', c, 2);
  } else {
    r += static_cast<char>(c);
  }
}

}  // namespace

void anadirReprBytes(std::string& salida, std::string_view bytes) {
  const char q = comilla(bytes);
  salida += q;
  // Characters that need no escape. The unsigned parameter matters: with a signed char, bytes from
  // 0x80 up would be negative.
  const auto tal = [q](unsigned char c) { return c >= 0x20 && c < 0x7f && c != '\\' && c != static_cast<unsigned char>(q); };
  for (std::size_t i = 0; i < bytes.size();) {
    // Finds the longest stretch that needs no escape, then escapes the single byte that stopped
    // it. For a, newline, b it appends "a", then \n as two characters, then "b".
    std::size_t fin = i;
    while (fin < bytes.size() && tal(static_cast<unsigned char>(bytes[fin]))) ++fin;
    salida.append(bytes.substr(i, fin - i));  // a run written as it is
    if (fin == bytes.size()) break;
    const auto c = static_cast<unsigned char>(bytes[fin]);
    if (c >= 0x80)
      salida += hexEscape('x', c, 2);
    else
      escaparAscii(salida, c, q);
    i = fin + 1;
  }
  salida += q;
}

namespace {

std::string reprUnicode(std::string_view utf8) {
  const char q = comilla(utf8);
  std::string r = "u";
  r += q;
  for (const char32_t c : decodificarUtf8(utf8)) {
    if (c < 0x80) {
      escaparAscii(r, c, q);
    } else if (c < 0x100) {
      r += hexEscape('x', c, 2);
    } else if (c < 0x10000) {
      r += hexEscape('u', c, 4);
    } else {
      r += hexEscape('U', c, 8);
    }
  }
  return r + q;
}

// Microseconds appear only when they are not zero, padded to six digits: 5 is written as .000005.
std::string textoFecha(const FechaHora& f) {
  char buf[64];
  if (f.soloFecha) {
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", f.anno, f.mes, f.dia);
  } else if (f.microsegundo) {
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%06d", f.anno, f.mes, f.dia, f.hora,
                  f.minuto, f.segundo, f.microsegundo);
  } else {
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", f.anno, f.mes, f.dia, f.hora, f.minuto,
                  f.segundo);
  }
  return buf;
}

// Marks a container whose repr is being written on this thread, so that a container met again
// inside itself is shown as "[...]", as the runtime does.
class ReprEnCurso {
public:
  explicit ReprEnCurso(const void* contenedor) {
    auto& p = pila();
    // A container found here is an ancestor still being written. One that merely appears twice
    // side by side is written in full both times, since its entry is removed in between.
    repetido_ = std::find(p.begin(), p.end(), contenedor) != p.end();
    if (!repetido_) p.push_back(contenedor);
  }
  ~ReprEnCurso() {
    // Only the guard that pushed an entry pops it. Guards are locals that end in reverse order, so
    // the last entry is their own.
    if (!repetido_) pila().pop_back();
  }
  ReprEnCurso(const ReprEnCurso&) = delete;
  ReprEnCurso& operator=(const ReprEnCurso&) = delete;
  bool repetido() const { return repetido_; }

private:
  static std::vector<const void*>& pila() {
    thread_local std::vector<const void*> p;
    return p;
  }
  bool repetido_;
};

std::string reprFecha(const FechaHora& f) {
  std::string r = f.soloFecha ? "datetime.date(" : "datetime.datetime(";
  r += std::to_string(f.anno) + ", " + std::to_string(f.mes) + ", " + std::to_string(f.dia);
  if (!f.soloFecha) {
    r += ", " + std::to_string(f.hora) + ", " + std::to_string(f.minuto);
    // Arguments are positional, so seconds must be written, even as 0, when microseconds follow:
    // 10:30 with 5 microseconds ends in "10, 30, 0, 5)".
    if (f.segundo || f.microsegundo) r += ", " + std::to_string(f.segundo);
    if (f.microsegundo) r += ", " + std::to_string(f.microsegundo);
  }
  return r + ")";
}

}  // namespace

// Only a value on its own gets its plain text. Containers go to repr(), so texts inside a list
// appear quoted and escaped.
std::string Valor::str() const {
  switch (tipo()) {
    case Tipo::Flotante: return formato::textoFlotante(numero());
    case Tipo::Texto: return texto();
    case Tipo::Bytes: return deCodigoParaMostrar(bytesCrudos());
    case Tipo::Fecha: return textoFecha(fecha());
    case Tipo::EnteroLargo: return digitos();
    default: return repr();
  }
}

namespace {

// Takes a repr's pieces: keeps them until it holds more than `maximo` characters, counts them all.
struct InicioAcotado {
  InicioRepr r{};
  std::size_t maximo;
  std::size_t guardados = 0;

  void operator+=(std::string_view pieza) {
    const std::size_t n = caracteresUtf8(pieza);
    r.caracteres += n;
    // The test comes after counting and before storing, and pieces are kept whole. With maximo 5,
    // [123456, 7] stores "[" and "123456", passing the limit at 7 characters; the rest is only
    // counted, up to 11. Text longer than maximo therefore tells the caller that there may be
    // more.
    if (guardados > maximo) return;
    r.texto += pieza;
    guardados += n;
  }
  void operator+=(char c) { *this += std::string_view(&c, 1); }
};

// The repr of a value appended to one text (or piece by piece to a bound one), so a large value
// costs its length once.
template <class Salida>
void anadirRepr(Salida& r, const Valor& v) {
  using Tipo = Valor::Tipo;
  switch (v.tipo()) {
    case Tipo::Lista:
    case Tipo::Tupla: {
      const Lista& l = v.elementos();
      // The guard lives until the case ends, which covers the recursive calls for the items.
      const ReprEnCurso enCurso(&l);
      if (enCurso.repetido()) {
        r += v.esLista() ? "[...]" : "(...)";
        return;
      }
      r += v.esLista() ? '[' : '(';
      for (std::size_t i = 0; i < l.size(); ++i) {
        if (i) r += ", ";
        anadirRepr(r, l[i]);
      }
      // A single item needs the comma, as in (1,), to be told apart from a value in parentheses.
      if (v.esTupla() && l.size() == 1) r += ',';
      r += v.esLista() ? ']' : ')';
      return;
    }
    case Tipo::Diccionario: {
      const ReprEnCurso enCurso(&v.dicc());
      if (enCurso.repetido()) {
        r += "{...}";
        return;
      }
      r += '{';
      bool primero = true;
      for (const auto& [k, x] : v.dicc()) {
        if (!primero) r += ", ";
        anadirRepr(r, k);
        r += ": ";
        anadirRepr(r, x);
        primero = false;
      }
      r += '}';
      return;
    }
    case Tipo::Bytes:
      // A plain string takes the bytes directly. A bounded output falls through to v.repr(), which
      // calls this template again with a std::string and so reaches this branch, not an endless
      // loop.
      if constexpr (std::is_same_v<Salida, std::string>) {
        anadirReprBytes(r, v.bytesCrudos());
        return;
      }
      [[fallthrough]];
    default: r += v.repr();
  }
}

}  // namespace

InicioRepr inicioRepr(const Valor& v, std::size_t maximo) {
  InicioAcotado salida{.maximo = maximo};
  anadirRepr(salida, v);
  // A member of a local is not moved implicitly on return, so without std::move the text would be
  // copied.
  return std::move(salida.r);
}

std::string Valor::repr() const {
  switch (tipo()) {
    case Tipo::Nada: return "None";
    case Tipo::Booleano: return booleano() ? "True" : "False";
    case Tipo::Entero: return std::to_string(entero());
    case Tipo::Flotante: return formato::textoFlotanteExacto(numero());
    case Tipo::Texto: return reprUnicode(texto());
    // These kinds are written by anadirRepr, which in turn calls repr() for the rest. The split
    // must stay complementary: a kind that each side passed to the other would recurse forever.
    case Tipo::Bytes:
    case Tipo::Lista:
    case Tipo::Tupla:
    case Tipo::Diccionario: {
      std::string r;
      anadirRepr(r, *this);
      return r;
    }
    case Tipo::Fecha: return reprFecha(fecha());
    case Tipo::Objeto: return objeto()->repr();
    case Tipo::ObjetoHost: return "<" + objetoHost().modulo + "." + objetoHost().clase + " instance>";
    case Tipo::EnteroLargo: return digitos() + "L";
  }
  return "?";
}

// Deep copy keeping the sharing inside the copied value, as the runtime's copy.deepcopy does.
class CopiadorProfundo {
public:
  Valor copiar(const Valor& v) {
    const void* clave = v.direccion();
    if (!clave) return v;  // immutable values and model-object references are kept as they are
    // A container met before returns the copy already made, so two references to one list become
    // two references to one new list, and a cycle closes on the new container.
    if (const std::size_t* i = indices_.buscar(clave)) return hechos_[*i];
    // The copy of a container is known before its items are copied, so a cycle comes back to it.
    const auto hecho = [&](const Valor& r) {
      // The index is recorded before push_back, so it names the slot about to be filled. Indexes
      // stay valid when the vector grows, unlike pointers into it.
      indices_.insertar(clave, hechos_.size());
      hechos_.push_back(r);
    };
    using Forma = Valor::Forma;
    switch (v.forma_) {
      case Forma::Lista: {
        const Lista& original = v.elementos();
        Valor r = Valor::lista();
        hecho(r);
        // Refers to the list that the entry in hechos_ also shares, so items added here show up in
        // it, and growth of hechos_ does not invalidate the reference.
        Lista& nueva = r.elementosLista();
        nueva.reserve(original.size());
        for (const Valor& e : original) nueva.push_back(copiar(e));
        return r;
      }
      case Forma::Tupla: {
        Lista elementos;
        elementos.reserve(v.elementos().size());
        for (const Valor& e : v.elementos()) elementos.push_back(copiar(e));
        Valor r = Valor::tupla(std::move(elementos));
        hecho(r);
        return r;
      }
      case Forma::Diccionario: {
        Valor r = Valor::diccionario();
        hecho(r);
        copiarEntradas(v.dicc(), r.dicc());
        return r;
      }
      // Only host objects get here: every other kind with an address has its own case, and kinds
      // without one returned earlier.
      default: {
        const ObjetoHost& original = v.objetoHost();
        auto nuevo = std::make_shared<ObjetoHost>();
        nuevo->modulo = original.modulo;
        nuevo->clase = original.clase;
        nuevo->forma = original.forma;
        // `nuevo` is shared with the value, not moved into it, because its attributes are filled
        // in after registration; an attribute that leads back to the object then finds its copy.
        Valor r(nuevo);
        hecho(r);
        copiarEntradas(original.atributos, nuevo->atributos);
        return r;
      }
    }
  }

private:
  // Keys are texts, numbers or tuples of them: the copy shares the original's key table unless a key
  // has an identity of its own (a tuple), which the copy must not share.
  void copiarEntradas(const Diccionario& de, Diccionario& a) {
    bool clavesSinIdentidad = true;
    for (const auto& [k, e] : de) clavesSinIdentidad = clavesSinIdentidad && !k.direccion();
    if (clavesSinIdentidad) {
      std::vector<Valor> valores;
      valores.reserve(de.tamano());
      // Values are gathered in the iteration order of `de`, so each one lines up with its key in
      // the shared table.
      for (const auto& [k, e] : de) valores.push_back(copiar(e));
      a = Diccionario::conClavesDe(de, std::move(valores));
      return;
    }
    // One tuple key is enough to send the whole dictionary this way. Keys go through copiar() too,
    // so a tuple used both as a key and inside a value still ends up as one copy.
    a.reservar(de.tamano());
    for (const auto& [k, e] : de) {
      Valor valor = copiar(e);
      *a.entrada(copiar(k)).first = std::move(valor);
    }
  }

  // The copies made, by the address of what they copy.
  TablaDirecciones indices_;
  std::vector<Valor> hechos_;
};

// Each call starts with an empty copier, so sharing is kept within one copy and never between two.
Valor Valor::copiaProfunda() const { return CopiadorProfundo{}.copiar(*this); }

}  // namespace comun
