/*
 * Keeps shaped values for the build under way: one pointer names its store, a
 * ReutilizablesDeConstruccion sets it to its own and its destructor puts the former back, so
 * nested builds must end in reverse order.
 */
#include "informe/maquetacion/Reutilizables.h"

#include <pango/pango.h>

namespace maquetacion::detalle {

namespace {
Reutilizables* enCurso = nullptr;
}

TextoFormado::~TextoFormado() {
  if (layout) g_object_unref(layout);
  for (PangoGlyphItem* c : corridas) pango_glyph_item_free(c);
}

std::shared_ptr<const void> Recientes::buscar(std::string_view clave) {
  if (auto it = actual_.find(clave); it != actual_.end()) return it->second;
  auto it = anterior_.find(clave);
  if (it == anterior_.end()) return nullptr;
  // Copied before storing: when the current round is full, guardar replaces anterior_, and the
  // entry behind `it` is gone.
  std::shared_ptr<const void> valor = it->second;
  guardar(it->first, valor);
  return valor;
}

void Recientes::guardar(std::string clave, std::shared_ptr<const void> valor) {
  // Tested before inserting: with a capacity of 256, the 257th value moves the full round to
  // anterior_, dropping what that held, and opens a new one.
  if (actual_.size() >= capacidad_) {
    anterior_ = std::move(actual_);
    actual_.clear();
  }
  actual_.insert_or_assign(std::move(clave), std::move(valor));
}

Reutilizables* reutilizables() { return enCurso; }

ReutilizablesDeConstruccion::ReutilizablesDeConstruccion() : anteriores_(enCurso) { enCurso = &propios_; }

ReutilizablesDeConstruccion::~ReutilizablesDeConstruccion() { enCurso = anteriores_; }

void anadirClave(std::string& clave, std::string_view texto) {
  const auto n = static_cast<std::uint32_t>(texto.size());
  clave.append(reinterpret_cast<const char*>(&n), sizeof n);
  clave.append(texto);
}

void anadirClave(std::string& clave, double numero) {
  clave.append(reinterpret_cast<const char*>(&numero), sizeof numero);
}

}  // namespace maquetacion::detalle
