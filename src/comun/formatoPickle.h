#pragma once
// The host's object-serialisation stream, text form (protocol 0): reader and writer of Valor.
//
// A stream is a sequence of records, each one complete object ended by the stream's stop mark.
// The reader is data-only: it rebuilds values and the host classes of an allow-list, never runs
// anything, and fails with ErrorFlujo (record number and byte offset) on anything else.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"

namespace comun::pickle {

// Host classes (module, class) that the reader may rebuild as ObjetoHost.
using ClasesPermitidas = std::set<std::pair<std::string, std::string>>;

class ErrorFlujo : public ErrorComplemento {
public:
  ErrorFlujo(std::size_t registro, std::size_t desplazamiento, const std::string& detalle);
  std::size_t registro() const { return registro_; }              // 1-based record number
  std::size_t desplazamiento() const { return desplazamiento_; }  // byte offset in the stream
private:
  std::size_t registro_;
  std::size_t desplazamiento_;
};

class Lector {
public:
  // `datos` must outlive the reader. Line ends may be LF or CR LF.
  Lector(std::string_view datos, const ClasesPermitidas& clases);

  bool alFinal() const { return pos_ >= datos_.size(); }
  // Bytes of the stream read so far, from its start.
  std::size_t posicion() const { return base_ + pos_; }
  // Records started so far, a failed one included: the next record's number is this plus one.
  std::size_t registrosLeidos() const { return registros_; }

  // Reads the next record. On failure throws ErrorFlujo; the position then stays after the last
  // byte the failed read consumed, so a caller may try the next record from there.
  Valor leerRegistro();

  // The bytes of the next record, found by its opcodes alone (nothing is built or checked), or empty
  // when they do not scan as one. Two records of the same bytes read as equal values (or fail alike),
  // so a comparison may compare these and pass over both.
  std::string_view crudoSiguiente() const;
  // Moves past the record crudoSiguiente gave, which counts as read.
  void pasar(std::string_view crudo) {
    pos_ += crudo.size();
    ++registros_;
  }

  // The stream from the current position on is now `resto` (the same bytes, held elsewhere), for a
  // caller that lets go of what has been read. Positions, in errors too, still count from the start.
  void seguirEn(std::string_view resto) {
    base_ += pos_;
    pos_ = 0;
    datos_ = resto;
  }

private:
  std::string_view datos_;
  const ClasesPermitidas& clases_;
  std::size_t base_ = 0;  // stream bytes before datos_
  std::size_t pos_ = 0;
  std::size_t registros_ = 0;
};

// The line end the writer puts after each opcode's argument: LF, or CR LF as the host's text-mode
// files hold them.
enum class FinDeLinea { LF, CRLF };

// Where a writer hands its output as it goes.
using Sumidero = std::function<void(std::string_view)>;

class Escritor {
public:
  explicit Escritor(FinDeLinea fin = FinDeLinea::LF) : fin_(fin) {}
  // A writer that hands its output to `sumidero` in pieces of about kPieza bytes while it writes,
  // instead of keeping it all; `vaciar` hands out the rest.
  Escritor(FinDeLinea fin, Sumidero sumidero) : fin_(fin), sumidero_(std::move(sumidero)) {}
  static constexpr std::size_t kPieza = std::size_t{1} << 20;

  // Appends one record holding `v`. A value the stream cannot hold (a model-object reference)
  // throws ErrorFlujo and leaves the output as it was before the call; a writer with a sink may have
  // handed out part of the record by then, and its output is to be dropped.
  void escribirRegistro(const Valor& v);

  // The records written so far (and not handed out).
  const std::string& datos() const { return datos_; }
  // The records written so far, moved out; the writer is left empty.
  std::string tomarDatos();
  // Hands what is kept to the sink.
  void vaciar();

private:
  std::string datos_;
  std::size_t vaciados_ = 0;  // bytes handed to the sink
  std::size_t registros_ = 0;
  FinDeLinea fin_;
  Sumidero sumidero_;
};

}  // namespace comun::pickle
