#include "comun/formatoPickle.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/tablaDirecciones.h"
#include "comun/traduccion.h"

namespace comun::pickle {

ErrorFlujo::ErrorFlujo(std::size_t registro, std::size_t desplazamiento, const std::string& detalle)
    : ErrorComplemento("Registro " + std::to_string(registro) + ", byte " + std::to_string(desplazamiento) +
                       ": " + detalle),
      registro_(registro),
      desplazamiento_(desplazamiento) {}

namespace {

// Deepest nesting of containers (lists, tuples, dicts, host objects) a record may hold.
constexpr std::uint32_t kProfundidadMaxima = 1000;
// Most items, repeats counted, of a tuple used as a dict key: hashing and comparing it walk them all.
constexpr std::uint64_t kElementosClaveMaximos = 1u << 16;
// Most a record may hold when walked as a tree (values, plus the characters of texts; a shared part
// counted at every reference): a fixed allowance plus so much per byte of the record. Text copies the
// reading itself makes (GET, DUP, BUILD) count against the same bound.
constexpr std::uint64_t kExpansionFija = 1u << 20;
constexpr std::uint64_t kExpansionPorByte = 16;

// ---------------------------------------------------------------------------------------------
// Shared by reader and writer

// Children of a container in a fixed order: items, or key and value of each entry.
std::size_t numeroHijos(const Valor& v) {
  switch (v.tipo()) {
    case Valor::Tipo::Lista:
    case Valor::Tipo::Tupla: return v.elementos().size();
    case Valor::Tipo::Diccionario: return 2 * v.dicc().tamano();
    case Valor::Tipo::ObjetoHost: return 2 * v.objetoHost().atributos.tamano();
    default: return 0;
  }
}

const Valor& hijo(const Valor& v, std::size_t i) {
  if (v.esSecuencia()) return v.elementos()[i];
  const Diccionario& d = v.esDiccionario() ? v.dicc() : v.objetoHost().atributos;
  return i % 2 == 0 ? d.clave(i / 2) : d.valor(i / 2);
}

// What a value counts when walked as a tree: one, plus its characters for a text, bytes or long.
std::uint64_t pesoHoja(const Valor& v) {
  switch (v.tipo()) {
    case Valor::Tipo::Texto: return 1 + v.texto().size();
    case Valor::Tipo::Bytes: return 1 + v.bytesCrudos().size();
    case Valor::Tipo::EnteroLargo: return 1 + v.digitos().size();
    default: return 1;
  }
}

// Walks the containers reachable from a value with an explicit stack, computing each one's nesting
// height and expanded size once, so shared structure costs nothing extra and hostile depth cannot
// overflow the stack. The expanded size is what a walk of the value as a tree (repr, comparison,
// export) meets: values, and characters of texts, shared parts counted at every reference.
class Recorrido {
public:
  // The fault found (a cycle, nesting beyond the limit, an expanded size above `tamanoMaximo`), or
  // nothing. With `compartidos`, only those containers are remembered: the caller vouches that every
  // other one has a single parent, so it is met once and no cycle runs only through such containers.
  std::optional<std::string> comprobar(const Valor& raiz, std::uint64_t tamanoMaximo,
                                       const TablaDirecciones* compartidos = nullptr);
  // Whether a walk without `compartidos` met the container.
  bool contiene(const void* nodo) const { return indices_.buscar(nodo) != nullptr; }

private:
  struct Medida {
    std::uint32_t altura = 0;  // 0 while on the current path
    std::uint64_t tamano = 0;
  };
  struct Marco {
    const Valor* valor;
    std::size_t medida;  // index in medidas_, or kSinMedida
    std::size_t siguiente = 0;
    std::uint32_t alturaHijos = 0;
    std::uint64_t tamanoHijos = 0;
  };
  static constexpr std::size_t kSinMedida = std::numeric_limits<std::size_t>::max();
  TablaDirecciones indices_;  // container -> index in medidas_
  std::vector<Medida> medidas_;
};

std::optional<std::string> Recorrido::comprobar(const Valor& raiz, std::uint64_t tamanoMaximo,
                                                const TablaDirecciones* compartidos) {
  std::vector<Marco> camino;
  std::uint64_t tamanoRaiz = 0;
  const auto demasiadoAnidado = [] { return "anidamiento de más de " + std::to_string(kProfundidadMaxima) + " niveles"; };
  // Adds a child's size to its parent's (or the root's); sizes never pass the bound, so no overflow.
  const auto sumar = [&](std::uint64_t tamano) -> std::optional<std::string> {
    std::uint64_t& total = camino.empty() ? tamanoRaiz : camino.back().tamanoHijos;
    total += tamano;
    if (total > tamanoMaximo)
      return "estructura compartida demasiado grande: recorrida entera pasaría de " + std::to_string(tamanoMaximo) +
             " valores y caracteres";
    return std::nullopt;
  };
  const auto entrar = [&](const Valor& v) -> std::optional<std::string> {
    const void* nodo = direccionContenedor(v);
    if (!nodo) return sumar(pesoHoja(v));
    if (compartidos && !compartidos->buscar(nodo)) {
      if (camino.size() >= kProfundidadMaxima) return demasiadoAnidado();
      camino.push_back({&v, kSinMedida});
      return std::nullopt;
    }
    if (const std::size_t* i = indices_.buscar(nodo)) {
      const Medida& medida = medidas_[*i];
      if (medida.altura == 0) return "estructura cíclica: un contenedor se contiene a sí mismo";
      if (!camino.empty()) camino.back().alturaHijos = std::max(camino.back().alturaHijos, medida.altura);
      return sumar(medida.tamano);
    }
    if (camino.size() >= kProfundidadMaxima) return demasiadoAnidado();
    indices_.insertar(nodo, medidas_.size());
    medidas_.emplace_back();
    camino.push_back({&v, medidas_.size() - 1});
    return std::nullopt;
  };

  if (auto fallo = entrar(raiz)) return fallo;
  while (!camino.empty()) {
    Marco& m = camino.back();
    if (m.siguiente < numeroHijos(*m.valor)) {
      const Valor& h = hijo(*m.valor, m.siguiente++);
      if (auto fallo = entrar(h)) return fallo;
      continue;
    }
    const std::uint32_t altura = m.alturaHijos + 1;
    const std::uint64_t tamano = m.tamanoHijos + 1;
    if (altura > kProfundidadMaxima) return demasiadoAnidado();
    if (m.medida != kSinMedida) medidas_[m.medida] = {altura, tamano};
    camino.pop_back();
    if (!camino.empty()) camino.back().alturaHijos = std::max(camino.back().alturaHijos, altura);
    if (auto fallo = sumar(tamano)) return fallo;
  }
  return std::nullopt;
}

bool fechaValida(const FechaHora& f) {
  static constexpr int kDiasMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (f.anno < 1 || f.anno > 9999 || f.mes < 1 || f.mes > 12) return false;
  const bool bisiesto = (f.anno % 4 == 0 && f.anno % 100 != 0) || f.anno % 400 == 0;
  const int ultimoDia = kDiasMes[f.mes - 1] + (f.mes == 2 && bisiesto ? 1 : 0);
  if (f.dia < 1 || f.dia > ultimoDia) return false;
  if (f.soloFecha) return f.hora == 0 && f.minuto == 0 && f.segundo == 0 && f.microsegundo == 0;
  return f.hora >= 0 && f.hora < 24 && f.minuto >= 0 && f.minuto < 60 && f.segundo >= 0 && f.segundo < 60 &&
         f.microsegundo >= 0 && f.microsegundo < 1000000;
}

// A piece of stream data for a message: as it is when short printable ASCII, else its repr.
std::string mostrar(std::string_view s) {
  constexpr std::size_t kLargo = 60;
  const bool corto = s.size() <= kLargo;
  const bool imprimible = std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
  if (corto && imprimible && !s.empty()) return std::string(s);
  return recortado(Valor::bytes(s).repr(), kLargo);
}

// ---------------------------------------------------------------------------------------------
// Reader

// Walks a record's opcodes from `desde` without building anything, handing each GET's key text to
// `alBuscar`; the offset just past the record's stop mark, or npos when the data ends first or an
// opcode is unknown (the reading proper then says what is wrong).
template <class AlBuscar>
std::size_t finDeRegistro(std::string_view datos, std::size_t desde, AlBuscar alBuscar) {
  std::size_t p = desde;
  const auto linea = [&]() -> std::string_view {
    if (p >= datos.size()) {
      p = datos.size() + 1;
      return {};
    }
    const std::size_t fin = datos.find('\n', p);
    const std::string_view l = datos.substr(p, fin == std::string_view::npos ? std::string_view::npos : fin - p);
    p = fin == std::string_view::npos ? datos.size() + 1 : fin + 1;
    return l;
  };
  while (p < datos.size()) {
    switch (datos[p++]) {
      case '.': return p;
      case 'g': alBuscar(linea()); break;
      case 'F': case 'I': case 'L': case 'S': case 'V': case 'p': linea(); break;
      case 'c': case 'i': linea(); linea(); break;
      case '(': case '0': case '1': case '2': case 'N': case 'R': case 'a': case 'b': case 'd': case 'l':
      case 's': case 't': break;
      default: return std::string_view::npos;
    }
  }
  return std::string_view::npos;
}

// What GLOBAL may name, and the reconstructor's argument tuple that holds a class.
struct Global {
  enum class Tipo { ClaseHost, Reconstructor, ObjetoBase, FechaHora, Fecha, Codificar, BytesVacio, ArgumentosReconstructor };
  Tipo tipo;
  std::string modulo;  // the host class for ClaseHost and ArgumentosReconstructor
  std::string clase;
  std::string nombre() const { return mostrar(modulo) + "." + mostrar(clase); }
};

// A stack or memo entry: a value, or a name that only INST and REDUCE may use.
struct Elemento {
  Valor valor;
  std::shared_ptr<const Global> global;
};

// Nesting of a tuple in tuples, and its items counted through nested tuples with repeats: what hashing
// or comparing it as a dict key walks. Kept only for tuples that hold tuples, by address: those live
// until the record ends (the only tuples freed earlier are REDUCE arguments, which hold no tuple).
struct InfoTupla {
  std::uint32_t altura = 1;
  std::uint64_t elementos = 0;
};

// Takes values apart without recursive destruction: children go to a work list and each container is
// emptied, so no cycle survives and no deep nesting reaches a destructor. Containers that `conservar`
// holds (those of a record handed to the caller) are left alone.
void desmontar(std::vector<Valor>& pendientes, const Recorrido* conservar) {
  while (!pendientes.empty()) {
    Valor v = std::move(pendientes.back());
    pendientes.pop_back();
    const void* nodo = direccionContenedor(v);
    if (!nodo || (conservar && conservar->contiene(nodo))) continue;
    if (v.esSecuencia()) {
      // The items of a tuple are not const objects; every value of an unfinished record is the
      // reader's own, so emptying a tuple here is safe.
      Lista& elementos = const_cast<Lista&>(v.elementos());
      for (Valor& e : elementos) pendientes.push_back(std::move(e));
      elementos.clear();
    } else {
      Diccionario& d = v.esDiccionario() ? v.dicc() : v.objetoHost().atributos;
      Diccionario fuera = std::move(d);
      d = Diccionario{};
      for (const auto& [clave, valor] : fuera) {
        pendientes.push_back(clave);
        pendientes.push_back(valor);
      }
    }
  }
}

bool esDigito(char c) { return c >= '0' && c <= '9'; }

int valorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool iguales(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A float text as Python's float() reads it: blanks around, sign, digits with point and exponent,
// inf, infinity and nan in any case; too large gives inf and too small 0.
std::optional<double> leerFlotante(std::string_view s) {
  const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; };
  while (!s.empty() && blanco(s.front())) s.remove_prefix(1);
  while (!s.empty() && blanco(s.back())) s.remove_suffix(1);
  double signo = 1.0;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    if (s.front() == '-') signo = -1.0;
    s.remove_prefix(1);
  }
  if (iguales(s, "inf") || iguales(s, "infinity")) return signo * std::numeric_limits<double>::infinity();
  if (iguales(s, "nan")) return std::copysign(std::numeric_limits<double>::quiet_NaN(), signo);

  // digits [. digits] [e [sign] digits], with a digit somewhere in the mantissa
  std::size_t i = 0;
  int magnitud = 0;  // decimal exponent of the first significant digit, before the exponent part
  bool significativo = false;
  bool cifras = false;
  for (; i < s.size() && esDigito(s[i]); ++i) {
    cifras = true;
    if (significativo) ++magnitud;
    if (s[i] != '0' && !significativo) significativo = true;
  }
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && esDigito(s[i]); ++i) {
      cifras = true;
      if (!significativo) {
        --magnitud;
        if (s[i] != '0') significativo = true;
      }
    }
  }
  if (!cifras) return std::nullopt;
  long exponente = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negativo = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativo = s[i++] == '-';
    if (i == s.size()) return std::nullopt;
    for (; i < s.size() && esDigito(s[i]); ++i) exponente = std::min(exponente * 10 + (s[i] - '0'), 100000L);
    if (negativo) exponente = -exponente;
  }
  if (i != s.size()) return std::nullopt;

  double x = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), x);
  if (r.ec == std::errc::result_out_of_range)
    x = magnitud + exponente > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  else if (r.ec != std::errc() || r.ptr != s.data() + s.size())
    return std::nullopt;
  return signo * x;
}

// Reads one record. Every value stays on the stack, in the memo or among the dropped ones until it is
// placed in its container, and each opcode checks its operands before it moves any, so a failure can
// dismantle everything iteratively and nothing is destroyed by recursion on the way out.
class Analizador {
public:
  // `base`: stream bytes before `datos`, which offsets in errors count.
  Analizador(std::string_view datos, std::size_t base, std::size_t& pos, const ClasesPermitidas& clases,
             std::size_t registro)
      : datos_(datos), base_(base), pos_(pos), clases_(clases), registro_(registro) {}

  Valor leer();

private:
  Valor bucle();
  [[noreturn]] void fallo(const std::string& detalle) const { throw ErrorFlujo(registro_, base_ + inicio_, detalle); }

  std::string_view linea();
  // Operand n counted from the top (0 = top), above the last mark.
  Elemento& operando(std::size_t n, char op);
  std::size_t marca(char op) const;
  void exigirValor(const Elemento& e) const;
  void exigirClave(const Valor& clave) const;
  void quitarHasta(std::size_t desde);
  void descartar(Valor v);
  void liberar(const Recorrido* conservar);

  std::size_t claveMemo(std::string_view texto) const;
  std::uint64_t* codigoMemo(std::size_t clave);
  Elemento deMemo(std::size_t clave);
  void guardarEnMemo(std::size_t clave, const Elemento& e, std::size_t origen);
  Valor escalar(char op);
  Valor releer(std::size_t origen);
  Valor entero(std::string_view texto, bool largo) const;
  Valor cadenaBytes(std::string_view linea) const;
  Valor textoUnicode(std::string_view linea) const;
  std::shared_ptr<const Global> global(std::string_view modulo, std::string_view clase) const;
  InfoTupla infoTupla(const Valor& t) const;
  std::uint64_t expansionMaxima() const { return kExpansionFija + kExpansionPorByte * (pos_ - inicioRegistro_); }
  void contarCopia(const Valor& v);

  void apilarTupla();
  void apilarLista();
  void apilarDiccionario();
  void insertar(Diccionario& d, Valor clave, Valor valor);
  void anadir();
  void asignarClave();
  void reducir();
  void construir();
  void instancia(std::string_view modulo, std::string_view clase);
  Valor fechaDeEstado(const Global& g, const Elemento& argumentos) const;
  Valor bytesDeCodificar(const Elemento& argumentos) const;

  std::string_view datos_;
  std::size_t base_;
  std::size_t& pos_;
  const ClasesPermitidas& clases_;
  std::size_t registro_;
  std::size_t inicio_ = 0;  // offset of the opcode being run
  std::size_t inicioRegistro_ = pos_;
  std::uint64_t copiado_ = 0;  // characters of texts copied by the reading so far

  std::vector<Elemento> pila_;
  std::vector<std::size_t> marcas_;  // stack sizes at each MARK
  // The memo. The host's runtime stores nearly every value and fetches very few back, so a scalar
  // read from its own line is remembered by that line's offset and read again on a fetch; containers
  // and other values are kept, in the order stored. An entry's code is 0 when absent, offset × 2 + 1
  // for a line, (position + 1) × 2 for a kept value. The host's runtime numbers its keys 0, 1, 2…
  // (now and then skipping one): their codes go in a vector indexed by key, growing only a little
  // past its end, so hostile keys cost memory in proportion to the input; others go in a map.
  std::vector<Elemento> memo_;
  std::vector<std::uint64_t> codigosMemo_;
  std::unordered_map<std::size_t, std::uint64_t> memoDisperso_;
  // Offset of the line that read the value on top of the stack, while nothing else has touched it.
  static constexpr std::size_t kSinOrigen = std::numeric_limits<std::size_t>::max();
  std::size_t origenCima_ = kSinOrigen;
  std::vector<Valor> descartados_;  // containers dropped on the way, kept until the record ends
  std::unordered_map<const Lista*, InfoTupla> tuplas_;
  // Containers given a second reference (by GET, DUP, BUILD copying a state's values, or the memo
  // holding a dict a GET will fetch): any other container has a single parent. An address left here by a freed container only costs the final
  // walk a little more remembering.
  TablaDirecciones compartidos_;
  // The memo keys the record's GETs name: a dict stored under any other key is never fetched, so the
  // memo need not hold it, and a BUILD state nothing else refers to moves into its object uncopied.
  std::unordered_set<std::size_t> buscadas_;
};

Valor Analizador::leer() {
  try {
    finDeRegistro(datos_, pos_, [&](std::string_view clave) {
      std::size_t n = 0;
      if (std::from_chars(clave.data(), clave.data() + clave.size(), n).ec == std::errc()) buscadas_.insert(n);
    });
    return bucle();
  } catch (...) {
    liberar(nullptr);
    throw;
  }
}

std::string_view Analizador::linea() {
  const std::size_t fin = datos_.find('\n', pos_);
  if (fin == std::string_view::npos) {
    pos_ = datos_.size();
    fallo("datos truncados: línea sin fin");
  }
  std::string_view l = datos_.substr(pos_, fin - pos_);
  if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
  pos_ = fin + 1;
  return l;
}

Elemento& Analizador::operando(std::size_t n, char op) {
  const std::size_t base = marcas_.empty() ? 0 : marcas_.back();
  if (pila_.size() - base <= n) fallo(std::string("falta un valor en la pila para '") + op + "'");
  return pila_[pila_.size() - 1 - n];
}

std::size_t Analizador::marca(char op) const {
  if (marcas_.empty()) fallo(std::string("falta la marca '(' para '") + op + "'");
  return marcas_.back();
}

void Analizador::exigirValor(const Elemento& e) const {
  if (e.global) fallo("clase usada como dato: " + e.global->nombre());
}

void Analizador::exigirClave(const Valor& clave) const {
  if (clave.esLista() || clave.esDiccionario())
    fallo(traducidoCon("{} no puede ser clave de un diccionario", {claseMostrada(clave)}));
  if (!clave.esTupla()) return;  // only a tuple can hold what has no hash
  if (infoTupla(clave).elementos > kElementosClaveMaximos)
    fallo("clave de diccionario demasiado grande");
  try {
    clave.hash();  // a tuple holding a list or a dict throws what it holds
  } catch (const ErrorComplemento& e) {
    fallo(e.what());
  }
}

// Drops the stack from `desde` on, with the mark there.
void Analizador::quitarHasta(std::size_t desde) {
  pila_.erase(pila_.begin() + static_cast<std::ptrdiff_t>(desde), pila_.end());
  marcas_.pop_back();
}

void Analizador::descartar(Valor v) {
  if (direccionContenedor(v)) descartados_.push_back(std::move(v));
}

// Releases what the record left. After a good record with nothing dropped on the way, every container
// the memo holds is in the result or shares all its items with it (a BUILD state), so the memo just
// goes; otherwise everything outside `conservar` is taken apart.
void Analizador::liberar(const Recorrido* conservar) {
  compartidos_ = {};
  if (conservar && descartados_.empty() && pila_.empty()) {
    memo_.clear();
    codigosMemo_.clear();
    memoDisperso_.clear();
    tuplas_.clear();
    return;
  }
  std::vector<Valor> pendientes = std::move(descartados_);
  descartados_.clear();
  for (Elemento& e : pila_) pendientes.push_back(std::move(e.valor));
  for (Elemento& e : memo_) pendientes.push_back(std::move(e.valor));
  pila_.clear();
  marcas_.clear();
  memo_.clear();
  codigosMemo_.clear();
  memoDisperso_.clear();
  tuplas_.clear();
  desmontar(pendientes, conservar);
}

std::uint64_t* Analizador::codigoMemo(std::size_t clave) {
  if (clave < codigosMemo_.size()) return codigosMemo_[clave] ? &codigosMemo_[clave] : nullptr;
  const auto it = memoDisperso_.find(clave);
  return it == memoDisperso_.end() ? nullptr : &it->second;
}

Elemento Analizador::deMemo(std::size_t clave) {
  const std::uint64_t* codigo = codigoMemo(clave);
  if (!codigo) fallo("clave de memo desconocida: " + std::to_string(clave));
  if (*codigo % 2) return {releer(*codigo / 2), nullptr};
  return memo_[*codigo / 2 - 1];
}

void Analizador::guardarEnMemo(std::size_t clave, const Elemento& e, std::size_t origen) {
  constexpr std::size_t kHueco = 16;  // how far past its end the vector of codes grows
  if (e.valor.esDiccionario()) {
    if (!buscadas_.count(clave)) return;
    compartidos_.insertar(direccionContenedor(e.valor), 0);  // the memo's reference is a second one
  }
  std::uint64_t codigo;
  if (origen != kSinOrigen) {
    codigo = 2 * static_cast<std::uint64_t>(origen) + 1;
  } else {
    memo_.push_back(e);
    codigo = 2 * static_cast<std::uint64_t>(memo_.size());
  }
  if (std::uint64_t* actual = codigoMemo(clave)) {
    if (*actual % 2 == 0) descartar(std::exchange(memo_[*actual / 2 - 1].valor, Valor()));
    *actual = codigo;
  } else if (clave < codigosMemo_.size() + kHueco) {
    if (clave >= codigosMemo_.size()) codigosMemo_.resize(clave + 1);
    codigosMemo_[clave] = codigo;
  } else {
    memoDisperso_.emplace(clave, codigo);
  }
}

// A scalar read from its line: F, I, L, S or V.
Valor Analizador::escalar(char op) {
  const std::string_view l = linea();
  switch (op) {
    case 'F': {
      const auto x = leerFlotante(l);
      if (!x) fallo("flotante no válido: " + mostrar(l));
      return Valor(*x);
    }
    case 'I':
    case 'L': return entero(l, op == 'L');
    case 'S': return cadenaBytes(l);
    default: return textoUnicode(l);
  }
}

// The scalar of the line at `origen`, read again: the same value it gave the first time.
Valor Analizador::releer(std::size_t origen) {
  if (datos_[origen] == 'N') return Valor();
  const std::size_t pos = pos_;
  pos_ = origen + 1;
  Valor v = escalar(datos_[origen]);
  pos_ = pos;
  return v;
}

std::size_t Analizador::claveMemo(std::string_view texto) const {
  std::size_t n = 0;
  const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  if (texto.empty() || !esDigito(texto.front()) || r.ec != std::errc() || r.ptr != texto.data() + texto.size())
    fallo("clave de memo no válida: " + mostrar(texto));
  return n;
}

Valor Analizador::entero(std::string_view texto, bool largo) const {
  if (!largo && texto == "01") return Valor(true);
  if (!largo && texto == "00") return Valor(false);
  std::string_view cifras = texto;
  if (largo && !cifras.empty() && cifras.back() == 'L') cifras.remove_suffix(1);
  if (!cifras.empty() && cifras.front() == '+') cifras.remove_prefix(1);  // from_chars takes '-' only
  const std::string_view sinSigno =
      !cifras.empty() && cifras.front() == '-' && texto.front() != '+' ? cifras.substr(1) : cifras;
  bool valido = !sinSigno.empty() && std::all_of(sinSigno.begin(), sinSigno.end(), esDigito);
  // A long with leading zeros is octal for one version of the host's runtime and an error for another.
  if (largo && sinSigno.size() > 1 && sinSigno.front() == '0') valido = false;
  if (!valido) fallo("entero no válido: " + mostrar(texto));
  std::int64_t n = 0;
  const auto r = std::from_chars(cifras.data(), cifras.data() + cifras.size(), n);
  if (r.ec == std::errc::result_out_of_range) {
    // The host's runtime writes any size of long; a plain int of its own never leaves 64 bits.
    if (!largo) fallo("entero fuera del rango de 64 bits: " + mostrar(texto));
    return Valor::enteroLargo(cifras);
  }
  return Valor(n);
}

// A quoted literal of the host's byte text, with its string-escape sequences.
Valor Analizador::cadenaBytes(std::string_view l) const {
  if (l.size() < 2 || (l.front() != '\'' && l.front() != '"') || l.back() != l.front())
    fallo("cadena sin comillas que la abran y la cierren: " + mostrar(l));
  const std::string_view s = l.substr(1, l.size() - 2);
  if (s.find('\\') == std::string_view::npos) return Valor::bytes(s);
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      r += s[i];
      continue;
    }
    if (++i == s.size()) fallo("barra invertida al final de la cadena");
    const char c = s[i];
    switch (c) {
      case '\\':
      case '\'':
      case '"': r += c; break;
      case 'n': r += '\n'; break;
      case 'r': r += '\r'; break;
      case 't': r += '\t'; break;
      case 'a': r += '\a'; break;
      case 'b': r += '\b'; break;
      case 'f': r += '\f'; break;
      case 'v': r += '\v'; break;
      case 'x': {
        const int alto = i + 1 < s.size() ? valorHex(s[i + 1]) : -1;
        const int bajo = i + 2 < s.size() ? valorHex(s[i + 2]) : -1;
        if (alto < 0 || bajo < 0) fallo("escape \\x no válido en la cadena: " + mostrar(s.substr(i - 1, 4)));
        r += static_cast<char>(alto * 16 + bajo);
        i += 2;
        break;
      }
      default:
        if (c >= '0' && c <= '7') {
          int n = c - '0';
          for (int k = 0; k < 2 && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7'; ++k)
            n = n * 8 + (s[++i] - '0');
          if (n > 0xFF) fallo("escape octal fuera de rango en la cadena");
          r += static_cast<char>(n);
        } else {
          r += '\\';  // an unknown escape keeps its backslash
          r += c;
        }
    }
  }
  return Valor::bytes(std::move(r));
}

// raw-unicode-escape: bytes are Latin-1 code points; \uXXXX and \UXXXXXXXX after an odd run of
// backslashes; a UTF-16 surrogate pair makes one character.
Valor Analizador::textoUnicode(std::string_view s) const {
  const bool simple = std::all_of(s.begin(), s.end(), [](char c) { return c != '\\' && static_cast<unsigned char>(c) < 0x80; });
  if (simple) return Valor(s);
  std::string r;
  r.reserve(s.size() + s.size() / 2);
  char32_t alto = 0;  // high surrogate waiting for its pair
  const auto emitir = [&](char32_t c) {
    const bool esBajo = c >= 0xDC00 && c <= 0xDFFF;
    if (alto) {
      if (!esBajo) fallo("sustituto UTF-16 sin pareja en el texto Unicode");
      anadirUtf8(r, 0x10000 + ((alto - 0xD800) << 10) + (c - 0xDC00));
      alto = 0;
    } else if (c >= 0xD800 && c <= 0xDBFF) {
      alto = c;
    } else if (esBajo) {
      fallo("sustituto UTF-16 sin pareja en el texto Unicode");
    } else {
      anadirUtf8(r, c);
    }
  };
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] != '\\') {
      emitir(static_cast<unsigned char>(s[i++]));
      continue;
    }
    std::size_t j = i;
    while (j < s.size() && s[j] == '\\') ++j;
    const bool escape = (j - i) % 2 == 1 && j < s.size() && (s[j] == 'u' || s[j] == 'U');
    for (std::size_t k = i + (escape ? 1 : 0); k < j; ++k) emitir('\\');
    i = j;
    if (!escape) continue;
    const std::size_t cifras = s[j] == 'u' ? 4 : 8;
    if (j + cifras >= s.size()) fallo("escape \\u incompleto en el texto Unicode");
    std::uint32_t c = 0;
    for (std::size_t k = 1; k <= cifras; ++k) {
      const int h = valorHex(s[j + k]);
      if (h < 0) fallo("escape \\u incompleto en el texto Unicode");
      c = c * 16 + static_cast<std::uint32_t>(h);
    }
    if (c > 0x10FFFF) fallo("carácter fuera del rango de Unicode en el texto");
    emitir(c);
    i = j + cifras + 1;
  }
  if (alto) fallo("sustituto UTF-16 sin pareja en el texto Unicode");
  return Valor(std::move(r));
}

std::shared_ptr<const Global> Analizador::global(std::string_view modulo, std::string_view clase) const {
  using T = Global::Tipo;
  const auto es = [&](std::string_view m, std::string_view c) { return modulo == m && clase == c; };
  std::optional<T> tipo;
  if (es("copy_reg", "_reconstructor") || es("copyreg", "_reconstructor")) {
    tipo = T::Reconstructor;
  } else if (es("__builtin__", "object") || es("builtins", "object")) {
    tipo = T::ObjetoBase;
  } else if (es("datetime", "datetime")) {
    tipo = T::FechaHora;
  } else if (es("datetime", "date")) {
    tipo = T::Fecha;
  } else if (es("_codecs", "encode")) {
    tipo = T::Codificar;
  } else if (es("__builtin__", "bytes") || es("builtins", "bytes")) {
    tipo = T::BytesVacio;
  } else if (clases_.count({std::string(modulo), std::string(clase)})) {
    tipo = T::ClaseHost;
  }
  if (!tipo) fallo("global no permitido: " + mostrar(modulo) + "." + mostrar(clase));
  return std::make_shared<const Global>(Global{*tipo, std::string(modulo), std::string(clase)});
}

// A text copied out of the memo or a state is new memory: a small record must not make a large one.
void Analizador::contarCopia(const Valor& v) {
  if (direccionContenedor(v)) return;  // containers are shared, not copied
  copiado_ += pesoHoja(v);
  if (copiado_ > expansionMaxima())
    fallo("estructura compartida demasiado grande: las copias de textos pasan de " + std::to_string(expansionMaxima()) +
          " caracteres");
}

InfoTupla Analizador::infoTupla(const Valor& t) const {
  const auto it = tuplas_.find(&t.elementos());
  return it != tuplas_.end() ? it->second : InfoTupla{1, t.elementos().size()};
}

void Analizador::apilarTupla() {
  const std::size_t desde = marca('t');
  const auto primero = pila_.begin() + static_cast<std::ptrdiff_t>(desde);
  const auto conClase = std::find_if(primero, pila_.end(), [](const Elemento& e) { return e.global != nullptr; });
  if (conClase != pila_.end()) {
    // Only copy_reg._reconstructor's arguments hold classes: (host class, object, None).
    const auto es = [&](std::size_t i, Global::Tipo t) { return pila_[desde + i].global && pila_[desde + i].global->tipo == t; };
    const bool argumentos = pila_.size() - desde == 3 && es(0, Global::Tipo::ClaseHost) && es(1, Global::Tipo::ObjetoBase) &&
                            !pila_[desde + 2].global && pila_[desde + 2].valor.esNada();
    if (!argumentos) fallo("clase usada como dato: " + conClase->global->nombre());
    const Global& clase = *pila_[desde].global;
    auto g = std::make_shared<const Global>(Global{Global::Tipo::ArgumentosReconstructor, clase.modulo, clase.clase});
    quitarHasta(desde);
    pila_.push_back({Valor(), std::move(g)});
    return;
  }
  InfoTupla info{1, 0};
  for (auto it = primero; it != pila_.end(); ++it) {
    info.elementos += 1;
    if (it->valor.esTupla()) {
      const InfoTupla h = infoTupla(it->valor);
      info.altura = std::max<std::uint32_t>(info.altura, h.altura + 1);
      info.elementos = std::min(info.elementos + h.elementos, kElementosClaveMaximos + 1);
    }
  }
  if (info.altura > kProfundidadMaxima)
    fallo("anidamiento de más de " + std::to_string(kProfundidadMaxima) + " niveles");
  Lista elementos;
  elementos.reserve(pila_.size() - desde);
  for (auto it = primero; it != pila_.end(); ++it) elementos.push_back(std::move(it->valor));
  quitarHasta(desde);
  Valor t = Valor::tupla(std::move(elementos));
  if (info.altura > 1) tuplas_[&t.elementos()] = info;
  pila_.push_back({std::move(t), nullptr});
}

void Analizador::apilarLista() {
  const std::size_t desde = marca('l');
  for (std::size_t i = desde; i < pila_.size(); ++i) exigirValor(pila_[i]);
  Lista elementos;
  elementos.reserve(pila_.size() - desde);
  for (std::size_t i = desde; i < pila_.size(); ++i) elementos.push_back(std::move(pila_[i].valor));
  quitarHasta(desde);
  pila_.push_back({Valor::lista(std::move(elementos)), nullptr});
}

void Analizador::apilarDiccionario() {
  const std::size_t desde = marca('d');
  if ((pila_.size() - desde) % 2) fallo("'d' con un número impar de elementos");
  for (std::size_t i = desde; i < pila_.size(); ++i) {
    exigirValor(pila_[i]);
    if ((i - desde) % 2 == 0) exigirClave(pila_[i].valor);
  }
  Valor d = Valor::diccionario();
  for (std::size_t i = desde; i < pila_.size(); i += 2)
    insertar(d.dicc(), std::move(pila_[i].valor), std::move(pila_[i + 1].valor));
  quitarHasta(desde);
  pila_.push_back({std::move(d), nullptr});
}

// A checked key into a dict; a key already there stays, as in the host's runtime.
void Analizador::insertar(Diccionario& d, Valor clave, Valor valor) {
  const auto [actual, nueva] = d.entrada(std::move(clave));
  if (!nueva) {
    descartar(std::move(*actual));
    descartar(std::move(clave));  // not taken by the dict
  }
  *actual = std::move(valor);
}

constexpr std::size_t kPrimeraCapacidadLista = 4;

// A list or dict grows by doubling while it is read; once it goes into its container (the stream
// writes a container's items before it) it is complete, and the room left over is given back.
void ajustar(Valor& v) {
  if (v.esLista()) {
    Lista& l = v.elementosLista();
    if (l.capacity() > l.size()) l.shrink_to_fit();
  } else if (v.esDiccionario()) {
    v.dicc().ajustar();
  }
}

void Analizador::anadir() {
  Elemento& valor = operando(0, 'a');
  const Elemento& destino = operando(1, 'a');
  exigirValor(valor);
  if (destino.global || !destino.valor.esLista())
    fallo("'a' sobre un valor que no es una lista: " + (destino.global ? destino.global->nombre() : claseMostrada(destino.valor)));
  Lista& lista = destino.valor.elementosLista();
  // Appended one at a time: a first room for a few saves the smallest steps of growth.
  if (lista.capacity() == 0) lista.reserve(kPrimeraCapacidadLista);
  ajustar(valor.valor);
  lista.push_back(std::move(valor.valor));
  pila_.pop_back();
}

void Analizador::asignarClave() {
  Elemento& valor = operando(0, 's');
  Elemento& clave = operando(1, 's');
  const Elemento& destino = operando(2, 's');
  exigirValor(valor);
  exigirValor(clave);
  if (destino.global || !destino.valor.esDiccionario())
    fallo("'s' sobre un valor que no es un diccionario: " + (destino.global ? destino.global->nombre() : claseMostrada(destino.valor)));
  exigirClave(clave.valor);
  ajustar(valor.valor);
  insertar(destino.valor.dicc(), std::move(clave.valor), std::move(valor.valor));
  pila_.resize(pila_.size() - 2);
}

Valor Analizador::fechaDeEstado(const Global& g, const Elemento& argumentos) const {
  const bool soloFecha = g.tipo == Global::Tipo::Fecha;
  const std::size_t largo = soloFecha ? 4 : 10;
  const Valor& a = argumentos.valor;
  if (argumentos.global || !a.esTupla() || a.elementos().size() != 1 || !a[0].esBytes() ||
      a[0].bytesCrudos().size() != largo)
    fallo("argumentos no válidos para " + g.nombre() + ": se esperaba su estado binario");
  const std::string_view e = a[0].bytesCrudos();
  const auto b = [&](std::size_t i) { return static_cast<int>(static_cast<unsigned char>(e[i])); };
  FechaHora f;
  f.soloFecha = soloFecha;
  f.anno = b(0) * 256 + b(1);
  f.mes = b(2);
  f.dia = b(3);
  if (!soloFecha) {
    f.hora = b(4);
    f.minuto = b(5);
    f.segundo = b(6);
    f.microsegundo = (b(7) << 16) | (b(8) << 8) | b(9);
  }
  if (!fechaValida(f)) fallo("estado de " + g.nombre() + " no válido");
  return Valor(f);
}

// _codecs.encode(text, 'latin1'): how another version of the host's runtime writes byte text.
Valor Analizador::bytesDeCodificar(const Elemento& argumentos) const {
  const Valor& a = argumentos.valor;
  if (argumentos.global || !a.esTupla() || a.elementos().size() != 2 || !a[0].esTexto() || !a[1].esCadena() ||
      !(a[1] == Valor("latin1")))
    fallo("argumentos no válidos para _codecs.encode: se esperaba (texto, 'latin1')");
  std::string r;
  for (const char32_t c : decodificarUtf8(a[0].texto())) {
    if (c > 0xFF) fallo("_codecs.encode: carácter fuera de latin1");
    r += static_cast<char>(c);
  }
  return Valor::bytes(std::move(r));
}

void Analizador::reducir() {
  using T = Global::Tipo;
  Elemento& argumentos = operando(0, 'R');
  const Elemento& invocable = operando(1, 'R');
  if (!invocable.global) fallo("'R' sobre un valor que no se puede llamar: " + claseMostrada(invocable.valor));
  const Global& g = *invocable.global;
  Valor resultado;
  switch (g.tipo) {
    case T::Reconstructor: {
      if (!argumentos.global || argumentos.global->tipo != T::ArgumentosReconstructor)
        fallo("argumentos no válidos para " + g.nombre());
      auto objeto = std::make_shared<ObjetoHost>();
      objeto->modulo = argumentos.global->modulo;
      objeto->clase = argumentos.global->clase;
      objeto->forma = ObjetoHost::Forma::Reconstructor;
      resultado = Valor(std::move(objeto));
      break;
    }
    case T::FechaHora:
    case T::Fecha: resultado = fechaDeEstado(g, argumentos); break;
    case T::Codificar: resultado = bytesDeCodificar(argumentos); break;
    case T::BytesVacio:  // bytes(): how another version of the host's runtime writes an empty byte text
      if (argumentos.global || !argumentos.valor.esTupla() || !argumentos.valor.elementos().empty())
        fallo("argumentos no válidos para " + g.nombre() + ": se esperaba ()");
      resultado = Valor::bytes("");
      break;
    default: fallo("no se puede llamar a " + g.nombre());
  }
  pila_.resize(pila_.size() - 2);  // arguments that passed the checks above hold no container
  pila_.push_back({std::move(resultado), nullptr});
}

// BUILD: a dict state merged into a host object's attributes.
void Analizador::construir() {
  Elemento& estado = operando(0, 'b');
  const Elemento& destino = operando(1, 'b');
  exigirValor(estado);
  if (destino.global || !destino.valor.esObjetoHost())
    fallo("'b' sobre un valor que no es un objeto del programa: " +
          (destino.global ? destino.global->nombre() : claseMostrada(destino.valor)));
  if (!estado.valor.esDiccionario()) fallo("'b' con un estado que no es un diccionario: " + claseMostrada(estado.valor));
  Diccionario& nuevos = estado.valor.dicc();
  for (const auto& [clave, valor] : nuevos)
    if (!clave.esCadena()) fallo("'b' con un nombre de atributo que no es texto: " + claseMostrada(clave));
  Diccionario& atributos = destino.valor.objetoHost().atributos;
  // The usual case: a fresh object and a state only the stack refers to (not in the memo, never
  // fetched or duplicated), which moves in whole.
  if (atributos.vacio() && !compartidos_.buscar(&nuevos)) {
    atributos = std::move(nuevos);
    atributos.ajustar();
    atributos.compartirClaves();  // objects of one class mostly have the same attributes
    pila_.pop_back();
    return;
  }
  for (const auto& [clave, valor] : nuevos) {
    contarCopia(valor);
    if (const void* nodo = direccionContenedor(valor)) compartidos_.insertar(nodo, 0);
  }
  if (atributos.vacio()) {
    atributos = nuevos;  // a fresh object, its state copied at once
    atributos.compartirClaves();
  } else {
    for (const auto& [clave, valor] : nuevos) {
      if (Valor* actual = atributos.buscar(clave)) {
        descartar(std::move(*actual));
        *actual = valor;
      } else {
        atributos.asignar(clave, valor);
      }
    }
  }
  pila_.pop_back();  // the state shares its items with the object: dropping it is shallow
}

// INST with no arguments: a classic instance of an allowed host class.
void Analizador::instancia(std::string_view modulo, std::string_view clase) {
  const std::size_t desde = marca('i');
  const auto g = global(modulo, clase);
  if (g->tipo != Global::Tipo::ClaseHost) fallo("'i' con algo que no es una clase del programa: " + g->nombre());
  if (pila_.size() != desde) fallo("'i' con argumentos para " + g->nombre());
  marcas_.pop_back();
  auto objeto = std::make_shared<ObjetoHost>();
  objeto->modulo = g->modulo;
  objeto->clase = g->clase;
  pila_.push_back({Valor(std::move(objeto)), nullptr});
}

Valor Analizador::bucle() {
  while (true) {
    inicio_ = pos_;
    if (pos_ >= datos_.size()) fallo("datos truncados: el registro no termina con '.'");
    const char op = datos_[pos_++];
    const std::size_t origen = std::exchange(origenCima_, kSinOrigen);
    switch (op) {
      case '(': marcas_.push_back(pila_.size()); break;
      case '.': {
        if (!marcas_.empty()) fallo("'.' con una marca '(' sin cerrar");
        if (pila_.size() != 1)
          fallo(pila_.empty() ? "'.' con la pila vacía" : "'.' con " + std::to_string(pila_.size()) + " valores en la pila");
        exigirValor(pila_.back());
        // With nothing dropped, only the shared containers need remembering; otherwise the walk
        // keeps them all, to tell the result's containers from those to take apart.
        Recorrido recorrido;
        if (auto problema = recorrido.comprobar(pila_.back().valor, expansionMaxima(),
                                                descartados_.empty() ? &compartidos_ : nullptr))
          fallo(*problema);
        Valor resultado = std::move(pila_.back().valor);
        ajustar(resultado);
        pila_.clear();
        liberar(&recorrido);
        return resultado;
      }
      case '0':
        if (!pila_.empty() && (marcas_.empty() || marcas_.back() < pila_.size())) {
          descartar(std::move(pila_.back().valor));
          pila_.pop_back();
        } else if (!marcas_.empty()) {
          marcas_.pop_back();
        } else {
          fallo("falta un valor en la pila para '0'");
        }
        break;
      case '1': {
        const std::size_t desde = marca(op);
        for (std::size_t i = desde; i < pila_.size(); ++i) descartar(std::move(pila_[i].valor));
        quitarHasta(desde);
        break;
      }
      case '2': {
        Elemento copia = operando(0, op);
        contarCopia(copia.valor);
        if (const void* nodo = direccionContenedor(copia.valor)) compartidos_.insertar(nodo, 0);
        pila_.push_back(std::move(copia));
        break;
      }
      case 'F':
      case 'I':
      case 'L':
      case 'S':
      case 'V':
        pila_.push_back({escalar(op), nullptr});
        origenCima_ = inicio_;
        break;
      case 'N':
        pila_.push_back({Valor(), nullptr});
        origenCima_ = inicio_;
        break;
      case 'R': reducir(); break;
      case 'a': anadir(); break;
      case 'b': construir(); break;
      case 'c': {
        const std::string_view modulo = linea();
        const std::string_view clase = linea();
        pila_.push_back({Valor(), global(modulo, clase)});
        break;
      }
      case 'd': apilarDiccionario(); break;
      case 'g': {
        Elemento e = deMemo(claveMemo(linea()));
        contarCopia(e.valor);
        if (const void* nodo = direccionContenedor(e.valor)) compartidos_.insertar(nodo, 0);
        pila_.push_back(std::move(e));
        break;
      }
      case 'i': {
        const std::string_view modulo = linea();
        const std::string_view clase = linea();
        instancia(modulo, clase);
        break;
      }
      case 'l': apilarLista(); break;
      case 'p': {
        const std::size_t clave = claveMemo(linea());
        guardarEnMemo(clave, operando(0, op), origen);
        origenCima_ = origen;
        break;
      }
      case 's': asignarClave(); break;
      case 't': apilarTupla(); break;
      default: fallo("código de operación desconocido: " + Valor::bytes(std::string(1, op)).repr());
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Writer

// Writes one record straight after the stream's current end; the caller cuts the stream back on failure.
// With a sink, the output kept is handed to it whenever it passes Escritor::kPieza bytes.
// The memo finds shared containers and, with an "in progress" mark, cycles; a counter bounds nesting.
class Escritura {
public:
  Escritura(std::string& salida, std::size_t& vaciados, const Sumidero& sumidero, std::size_t registro, FinDeLinea fin)
      : s_(salida),
        vaciados_(vaciados),
        sumidero_(sumidero),
        registro_(registro),
        fin_(fin == FinDeLinea::CRLF ? "\r\n" : "\n") {}
  void escribir(const Valor& v);

private:
  [[noreturn]] void fallo(const std::string& detalle) const {
    throw ErrorFlujo(registro_, vaciados_ + s_.size(), detalle);
  }
  void linea(char op, std::string_view texto);
  // A memo index after its opcode ('p' to store, 'g' to fetch).
  void lineaIndice(char op, std::size_t indice);
  void put() { lineaIndice('p', siguiente_++); }
  // Puts the container in the memo, unfinished; gives its memo index.
  std::size_t memorizar(const void* nodo);
  void terminar(std::size_t indice) { terminado_[indice] = true; }
  void global(const std::string& modulo, const std::string& clase);
  void unicode(const std::string& utf8);
  void contenedor(const Valor& v, Valor::Tipo tipo, const void* nodo);
  void diccionario(const Diccionario& d);
  void objetoHost(const ObjetoHost& o);
  void fecha(const FechaHora& f);

  std::string& s_;
  std::size_t& vaciados_;
  const Sumidero& sumidero_;
  std::size_t registro_;
  std::string_view fin_;
  std::size_t siguiente_ = 0;
  std::uint32_t profundidad_ = 0;
  // The containers written: address -> memo index, and whether each memo index is finished.
  TablaDirecciones memo_;
  std::vector<bool> terminado_;
  std::unordered_map<std::string, std::size_t> globales_;
};

void Escritura::linea(char op, std::string_view texto) {
  s_ += op;
  s_ += texto;
  s_ += fin_;
}

void Escritura::lineaIndice(char op, std::size_t indice) {
  char texto[24];
  const char* fin = std::to_chars(texto, texto + sizeof texto, indice).ptr;
  linea(op, std::string_view(texto, static_cast<std::size_t>(fin - texto)));
}

std::size_t Escritura::memorizar(const void* nodo) {
  const std::size_t indice = siguiente_;
  memo_.insertar(nodo, indice);
  terminado_.resize(indice + 1);
  put();
  return indice;
}

// A global written earlier in the record is fetched from the memo, as the host's runtime does.
void Escritura::global(const std::string& modulo, const std::string& clase) {
  const auto [it, nuevo] = globales_.try_emplace(modulo + "\n" + clase, siguiente_);
  if (!nuevo) {
    lineaIndice('g', it->second);
    return;
  }
  linea('c', modulo);
  s_ += clase;
  s_ += fin_;
  put();
}

// raw-unicode-escape, with backslash and the characters that break a line escaped.
void Escritura::unicode(const std::string& utf8) {
  s_ += 'V';
  const auto caracter = [&](char32_t c) {
    if (c == '\\' || c == '\n' || c == '\r' || c == 0 || c == 0x1a || c >= 0x100) {
      char buf[16];
      const auto n = static_cast<unsigned>(c);
      std::snprintf(buf, sizeof buf, c < 0x10000 ? "\\u%04x" : "\\U%08x", n);
      s_ += buf;
    } else {
      s_ += static_cast<char>(c);
    }
  };
  if (esAscii(utf8)) {
    // Runs that need no escape go at once.
    const std::string_view texto = utf8;
    for (std::size_t i = 0; i < texto.size();) {
      const std::size_t fin = std::min(texto.find_first_of(std::string_view("\\\n\r\0\x1a", 5), i), texto.size());
      s_.append(texto.substr(i, fin - i));
      if (fin == texto.size()) break;
      caracter(static_cast<unsigned char>(texto[fin]));
      i = fin + 1;
    }
  } else {
    for (const char32_t c : decodificarUtf8(utf8)) caracter(c);
  }
  s_ += fin_;
  put();
}

void Escritura::diccionario(const Diccionario& d) {
  for (const auto& [clave, valor] : d) {
    escribir(clave);
    escribir(valor);
    s_ += 's';
  }
}

void Escritura::objetoHost(const ObjetoHost& o) {
  const auto nombreValido = [](const std::string& n) { return !n.empty() && n.find_first_of("\r\n") == std::string::npos; };
  if (!nombreValido(o.modulo) || !nombreValido(o.clase))
    fallo("nombre de clase no válido para el flujo: " + mostrar(o.modulo) + "." + mostrar(o.clase));
  if (o.forma == ObjetoHost::Forma::Clasica) {
    s_ += '(';
    linea('i', o.modulo);
    s_ += o.clase;
    s_ += fin_;
    const std::size_t m = memorizar(&o);
    s_ += "(d";
    put();
    diccionario(o.atributos);
    s_ += 'b';
    terminar(m);
    return;
  }
  // copy_reg._reconstructor(cls, object, None), then the state; an empty state is not written.
  global("copy_reg", "_reconstructor");
  s_ += '(';
  global(o.modulo, o.clase);
  global("__builtin__", "object");
  s_ += "Nt";
  put();
  s_ += 'R';
  const std::size_t m = memorizar(&o);
  if (!o.atributos.vacio()) {
    s_ += "(d";
    put();
    diccionario(o.atributos);
    s_ += 'b';
  }
  terminar(m);
}

// datetime / date: the class applied to its binary state, as the host's runtime pickles them.
void Escritura::fecha(const FechaHora& f) {
  if (!fechaValida(f)) fallo("fecha no válida: " + Valor(f).str());
  global("datetime", f.soloFecha ? "date" : "datetime");
  std::string estado{static_cast<char>(f.anno >> 8), static_cast<char>(f.anno & 0xFF), static_cast<char>(f.mes),
                     static_cast<char>(f.dia)};
  if (!f.soloFecha) {
    for (const int x : {f.hora, f.minuto, f.segundo, f.microsegundo >> 16, (f.microsegundo >> 8) & 0xFF, f.microsegundo & 0xFF})
      estado += static_cast<char>(x);
  }
  s_ += '(';
  linea('S', Valor::bytes(std::move(estado)).repr());
  put();
  s_ += 't';
  put();
  s_ += 'R';
  put();
}

void Escritura::contenedor(const Valor& v, Valor::Tipo tipo, const void* nodo) {
  using T = Valor::Tipo;
  if (const std::size_t* indice = memo_.buscar(nodo)) {
    if (!terminado_[*indice]) fallo("estructura cíclica: un contenedor se contiene a sí mismo");
    lineaIndice('g', *indice);
    return;
  }
  if (profundidad_ == kProfundidadMaxima)
    fallo("anidamiento de más de " + std::to_string(kProfundidadMaxima) + " niveles");
  ++profundidad_;
  switch (tipo) {
    case T::Tupla:
      // Memoized after its items, as the host's runtime does; the empty tuple never.
      s_ += '(';
      for (const Valor& e : v.elementos()) escribir(e);
      s_ += 't';
      if (!v.elementos().empty()) terminar(memorizar(nodo));
      break;
    case T::Lista: {
      s_ += "(l";
      const std::size_t m = memorizar(nodo);
      for (const Valor& e : v.elementos()) {
        escribir(e);
        s_ += 'a';
      }
      terminar(m);
      break;
    }
    case T::Diccionario: {
      s_ += "(d";
      const std::size_t m = memorizar(nodo);
      diccionario(v.dicc());
      terminar(m);
      break;
    }
    default: objetoHost(v.objetoHost());
  }
  --profundidad_;
}

void Escritura::escribir(const Valor& v) {
  if (sumidero_ && s_.size() >= Escritor::kPieza) {
    sumidero_(s_);
    vaciados_ += s_.size();
    s_.clear();
  }
  using T = Valor::Tipo;
  const T tipo = v.tipo();
  switch (tipo) {
    case T::Nada: s_ += 'N'; break;
    case T::Booleano: linea('I', v.booleano() ? "01" : "00"); break;
    case T::Entero: {
      const std::int64_t n = v.entero();
      if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
        linea('I', std::to_string(n));
      else
        linea('L', std::to_string(n) + "L");
      break;
    }
    case T::EnteroLargo: linea('L', v.digitos() + "L"); break;
    case T::Flotante: linea('F', formato::textoFlotanteExacto(v.numero())); break;
    case T::Texto: unicode(v.texto()); break;
    case T::Bytes:
      s_ += 'S';
      anadirReprBytes(s_, v.bytesCrudos());
      s_ += fin_;
      put();
      break;
    case T::Fecha: fecha(v.fecha()); break;
    case T::Objeto:
      fallo("una referencia a un objeto del modelo no se puede guardar en el flujo");
    case T::Tupla:
    case T::Lista:
    case T::Diccionario:
    case T::ObjetoHost: contenedor(v, tipo, direccionContenedor(v));
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

Lector::Lector(std::string_view datos, const ClasesPermitidas& clases) : datos_(datos), clases_(clases) {}

Valor Lector::leerRegistro() {
  const std::size_t registro = ++registros_;
  if (alFinal()) throw ErrorFlujo(registro, posicion(), "no quedan registros en los datos");
  return Analizador(datos_, base_, pos_, clases_, registro).leer();
}

std::string_view Lector::crudoSiguiente() const {
  const std::size_t fin = finDeRegistro(datos_, pos_, [](std::string_view) {});
  return fin == std::string_view::npos ? std::string_view() : datos_.substr(pos_, fin - pos_);
}

void Escritor::escribirRegistro(const Valor& v) {
  const std::size_t antes = datos_.size();
  try {
    Escritura(datos_, vaciados_, sumidero_, registros_ + 1, fin_).escribir(v);
  } catch (...) {
    if (!sumidero_) datos_.resize(antes);
    throw;
  }
  datos_ += '.';
  ++registros_;
}

std::string Escritor::tomarDatos() {
  registros_ = 0;
  vaciados_ = 0;
  return std::exchange(datos_, {});
}

void Escritor::vaciar() {
  if (!sumidero_ || datos_.empty()) return;
  sumidero_(datos_);
  vaciados_ += datos_.size();
  datos_.clear();
}

}  // namespace comun::pickle
