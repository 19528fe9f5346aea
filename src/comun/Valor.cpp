#include "comun/Valor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_map>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/tablaDirecciones.h"

namespace comun {

Valor::Valor(const char* utf8) : Valor(std::string(utf8)) {}

Valor::Valor(std::string utf8) {
  if (!esUtf8Valido(utf8)) throw ErrorComplemento("Texto Unicode con UTF-8 no válido");
  v_ = TextoU{std::move(utf8)};
}

Valor::Valor(const std::shared_ptr<ObjetoModelo>& objeto) {
  if (objeto) v_ = ObjetoRef{objeto};
}

Valor::Valor(unsigned long i) {
  if (i > static_cast<unsigned long>(std::numeric_limits<std::int64_t>::max()))
    throw ErrorComplemento("Entero demasiado grande: " + std::to_string(i));
  v_ = static_cast<std::int64_t>(i);
}

Valor::Valor(std::shared_ptr<ObjetoHost> objeto) {
  if (objeto) v_ = HostRef{std::move(objeto)};
}

Valor Valor::bytes(std::string datos) {
  Valor v;
  v.v_ = TextoB{std::move(datos)};
  return v;
}

Valor Valor::lista(Lista elementos) {
  Valor v;
  v.v_ = ListaRef{std::make_shared<Lista>(std::move(elementos))};
  return v;
}

Valor Valor::tupla(Lista elementos) {
  Valor v;
  v.v_ = TuplaRef{std::make_shared<Lista>(std::move(elementos))};
  return v;
}

Valor Valor::diccionario() { return diccionario(Diccionario{}); }

Valor Valor::diccionario(Diccionario d) {
  Valor v;
  v.v_ = DiccRef{std::make_shared<Diccionario>(std::move(d))};
  return v;
}

Valor Valor::enteroLargo(std::string_view digitos) {
  const std::string_view sinSigno = digitos.starts_with('-') ? digitos.substr(1) : digitos;
  const bool valido = !sinSigno.empty() && std::all_of(sinSigno.begin(), sinSigno.end(), [](char c) {
    return c >= '0' && c <= '9';
  }) && (sinSigno.size() == 1 || sinSigno.front() != '0') && digitos != "-0";
  if (!valido) throw ErrorComplemento("No es un entero: «" + recortado(digitos) + "»");
  std::int64_t n = 0;
  const auto r = std::from_chars(digitos.data(), digitos.data() + digitos.size(), n);
  if (r.ec == std::errc()) return Valor(n);
  Valor v;
  v.v_ = Largo{std::string(digitos)};
  return v;
}

const std::string& Valor::digitos() const {
  if (const auto* l = std::get_if<Largo>(&v_)) return l->digitos;
  errorTipo("long");
}

bool Valor::esNumero() const {
  const Tipo t = tipo();
  return t == Tipo::Booleano || t == Tipo::Entero || t == Tipo::Flotante;
}

void Valor::errorTipo(const char* esperado) const {
  throw ErrorComplemento(std::string("Se esperaba un valor de tipo ") + esperado + " y se ha recibido " +
                         nombreTipo(*this) + ": " + reprRecortado(*this));
}

bool Valor::booleano() const {
  if (const auto* b = std::get_if<bool>(&v_)) return *b;
  errorTipo("bool");
}

std::int64_t Valor::entero() const {
  if (const auto* i = std::get_if<std::int64_t>(&v_)) return *i;
  if (const auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
  errorTipo("int");
}

double Valor::numero() const {
  if (const auto* d = std::get_if<double>(&v_)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
  if (const auto* b = std::get_if<bool>(&v_)) return *b ? 1.0 : 0.0;
  errorTipo("float");
}

const std::string& Valor::texto() const {
  if (const auto* t = std::get_if<TextoU>(&v_)) return t->datos;
  errorTipo("unicode");
}

const std::string& Valor::bytesCrudos() const {
  if (const auto* t = std::get_if<TextoB>(&v_)) return t->datos;
  errorTipo("str");
}

Lista& Valor::elementosLista() const {
  if (const auto* l = std::get_if<ListaRef>(&v_)) return *l->p;
  errorTipo("list");
}

const Lista& Valor::elementos() const {
  if (const auto* l = std::get_if<ListaRef>(&v_)) return *l->p;
  if (const auto* t = std::get_if<TuplaRef>(&v_)) return *t->p;
  errorTipo("list o tuple");
}

Diccionario& Valor::dicc() const {
  if (const auto* d = std::get_if<DiccRef>(&v_)) return *d->p;
  errorTipo("dict");
}

const FechaHora& Valor::fecha() const {
  if (const auto* f = std::get_if<FechaHora>(&v_)) return *f;
  errorTipo("datetime");
}

std::shared_ptr<ObjetoModelo> Valor::objeto() const {
  if (const auto* o = std::get_if<ObjetoRef>(&v_)) return o->p.lock();
  return nullptr;
}

ObjetoHost& Valor::objetoHost() const {
  if (const auto* h = std::get_if<HostRef>(&v_)) return *h->p;
  errorTipo("objeto del programa");
}

std::size_t Valor::tamano() const {
  switch (tipo()) {
    case Tipo::Texto: return decodificarUtf8(texto()).size();
    case Tipo::Bytes: return bytesCrudos().size();
    case Tipo::Lista:
    case Tipo::Tupla: return elementos().size();
    case Tipo::Diccionario: return dicc().tamano();
    default: throw ErrorComplemento("Un valor de tipo " + nombreTipo(*this) + " no tiene longitud");
  }
}

const Valor& Valor::operator[](long indice) const {
  const Lista& l = elementos();
  const long n = static_cast<long>(l.size());
  const long i = indice < 0 ? indice + n : indice;
  if (i < 0 || i >= n)
    throw ErrorComplemento("Índice " + std::to_string(indice) + " fuera de rango (" + std::to_string(n) +
                           " elementos)");
  return l[static_cast<size_t>(i)];
}

bool Valor::verdad() const {
  switch (tipo()) {
    case Tipo::Nada: return false;
    case Tipo::Booleano: return booleano();
    case Tipo::Entero: return entero() != 0;
    case Tipo::Flotante: return numero() != 0.0;
    case Tipo::Texto: return !texto().empty();
    case Tipo::Bytes: return !bytesCrudos().empty();
    case Tipo::Lista:
    case Tipo::Tupla: return !elementos().empty();
    case Tipo::Diccionario: return !dicc().vacio();
    default: return true;
  }
}

namespace {

// The int a whole float equals, when there is one in range.
std::optional<std::int64_t> comoEntero(double d) {
  if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
  if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) return std::nullopt;
  return static_cast<std::int64_t>(d);
}

// Exact comparison of an integer with a float, as the runtime does it.
bool enteroIgualFlotante(std::int64_t i, double d) {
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
      --nivel();
      throw ErrorComplemento("Valores demasiado anidados para compararlos (¿una lista o un diccionario "
                             "que se contiene a sí mismo?)");
    }
  }
  ~NivelComparacion() { --nivel(); }
  NivelComparacion(const NivelComparacion&) = delete;
  NivelComparacion& operator=(const NivelComparacion&) = delete;

private:
  static int& nivel() {
    thread_local int n = 0;
    return n;
  }
};

std::size_t mezclar(std::size_t semilla, std::size_t h) {
  return semilla ^ (h + 0x9e3779b97f4a7c15ULL + (semilla << 6) + (semilla >> 2));
}

}  // namespace

bool operator==(const Valor& a, const Valor& b) {
  using T = Valor::Tipo;
  const T ta = a.tipo();
  const T tb = b.tipo();
  if (a.esNumero() && b.esNumero()) {
    if (ta == T::Flotante && tb == T::Flotante) return a.numero() == b.numero();
    if (ta == T::Flotante) return enteroIgualFlotante(b.entero(), a.numero());
    if (tb == T::Flotante) return enteroIgualFlotante(a.entero(), b.numero());
    return a.entero() == b.entero();
  }
  if (a.esCadena() && b.esCadena()) {
    if (ta == tb) return ta == T::Texto ? a.texto() == b.texto() : a.bytesCrudos() == b.bytesCrudos();
    const std::string& u = ta == T::Texto ? a.texto() : b.texto();
    const std::string& s = ta == T::Bytes ? a.bytesCrudos() : b.bytesCrudos();
    return esAscii(s) && s == u;
  }
  if (ta != tb) return false;
  switch (ta) {
    case T::Nada: return true;
    case T::Lista:
    case T::Tupla: {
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
    default: return a.mismoObjeto(b);
  }
}

bool Valor::mismoObjeto(const Valor& otro) const {
  if (v_.index() != otro.v_.index()) return false;
  return std::visit(
      [&](const auto& x) -> bool {
        using X = std::decay_t<decltype(x)>;
        const auto& y = std::get<X>(otro.v_);
        if constexpr (std::is_same_v<X, ObjetoRef>) {
          // By address, as hash() does: two objects may share one owner.
          const auto p = x.p.lock();
          return p && p == y.p.lock();
        } else if constexpr (requires { x.p; }) {
          return x.p == y.p;
        } else {
          return false;
        }
      },
      v_);
}

std::size_t Valor::hash() const {
  switch (tipo()) {
    case Tipo::Nada: return 0x4e6f6e65;
    case Tipo::Booleano:
    case Tipo::Entero: return std::hash<std::int64_t>{}(entero());
    case Tipo::Flotante: {
      const double d = numero();
      if (const auto e = comoEntero(d)) return std::hash<std::int64_t>{}(*e);
      return std::hash<double>{}(d);
    }
    case Tipo::Texto: return std::hash<std::string>{}(texto());
    case Tipo::Bytes: {
      const std::string& s = bytesCrudos();
      const std::size_t h = std::hash<std::string>{}(s);
      return esAscii(s) ? h : mezclar(h, 0xb17e5);
    }
    case Tipo::Tupla: {
      std::size_t h = 0x7475706c;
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
    case Tipo::EnteroLargo: return std::hash<std::string>{}(digitos());
    default: throw ErrorComplemento("unhashable type: '" + nombreTipo(*this) + "'");
  }
}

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

std::string hexEscape(char prefijo, unsigned valor, int cifras) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "\\%c%0*x", prefijo, cifras, valor);
  return buf;
}

// Quote choice of the runtime: single quotes unless the text holds ' and no ".
char comilla(std::string_view s) {
  return s.find('\'') != std::string_view::npos && s.find('"') == std::string_view::npos ? '"' : '\'';
}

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
  const auto tal = [q](unsigned char c) { return c >= 0x20 && c < 0x7f && c != '\\' && c != static_cast<unsigned char>(q); };
  for (std::size_t i = 0; i < bytes.size();) {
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

std::string reprUnicode(const std::string& utf8) {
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
    repetido_ = std::find(p.begin(), p.end(), contenedor) != p.end();
    if (!repetido_) p.push_back(contenedor);
  }
  ~ReprEnCurso() {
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
    if (f.segundo || f.microsegundo) r += ", " + std::to_string(f.segundo);
    if (f.microsegundo) r += ", " + std::to_string(f.microsegundo);
  }
  return r + ")";
}

}  // namespace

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
  return std::move(salida.r);
}

std::string Valor::repr() const {
  switch (tipo()) {
    case Tipo::Nada: return "None";
    case Tipo::Booleano: return booleano() ? "True" : "False";
    case Tipo::Entero: return std::to_string(entero());
    case Tipo::Flotante: return formato::textoFlotanteExacto(numero());
    case Tipo::Texto: return reprUnicode(texto());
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
    const void* clave = direccion(v);
    if (clave) {
      if (const std::size_t* i = indices_.buscar(clave)) return hechos_[*i];
    }
    Valor r;
    // The copy of a container is known before its items are copied, so a cycle comes back to it.
    const auto hecho = [&] {
      indices_.insertar(clave, hechos_.size());
      hechos_.push_back(r);
    };
    std::visit(
        [&](const auto& x) {
          using X = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<X, Valor::ListaRef>) {
            auto nueva = std::make_shared<Lista>();
            r.v_ = Valor::ListaRef{nueva};
            hecho();
            nueva->reserve(x.p->size());
            for (const Valor& e : *x.p) nueva->push_back(copiar(e));
          } else if constexpr (std::is_same_v<X, Valor::TuplaRef>) {
            Lista elementos;
            elementos.reserve(x.p->size());
            for (const Valor& e : *x.p) elementos.push_back(copiar(e));
            r = Valor::tupla(std::move(elementos));
            hecho();
          } else if constexpr (std::is_same_v<X, Valor::DiccRef>) {
            auto nuevo = std::make_shared<Diccionario>();
            r.v_ = Valor::DiccRef{nuevo};
            hecho();
            copiarEntradas(*x.p, *nuevo);
          } else if constexpr (std::is_same_v<X, Valor::HostRef>) {
            auto nuevo = std::make_shared<ObjetoHost>();
            nuevo->modulo = x.p->modulo;
            nuevo->clase = x.p->clase;
            nuevo->forma = x.p->forma;
            r.v_ = Valor::HostRef{nuevo};
            hecho();
            copiarEntradas(x.p->atributos, nuevo->atributos);
          } else {
            r = v;  // immutable values and model-object references are kept as they are
          }
        },
        v.v_);
    return r;
  }

private:
  static const void* direccion(const Valor& v) {
    return std::visit(
        [](const auto& x) -> const void* {
          using X = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<X, Valor::ObjetoRef>) {
            return nullptr;
          } else if constexpr (requires { x.p; }) {
            return x.p.get();
          } else {
            return nullptr;
          }
        },
        v.v_);
  }

  void copiarEntradas(const Diccionario& de, Diccionario& a) {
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

Valor Valor::copiaProfunda() const { return CopiadorProfundo{}.copiar(*this); }

}  // namespace comun
