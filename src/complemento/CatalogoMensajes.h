#pragma once
// A compiled GNU gettext message catalogue (.mo), read whole into memory. Only the singular lookup is
// kept: a plural entry answers with its first form. An entry with a context (msgctxt) is found under
// its context and text. The catalogue's texts must be UTF-8.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace complemento {

class CatalogoMensajes {
public:
  // Reads a catalogue file. A file that cannot be read, is not a .mo catalogue, points outside
  // itself or holds texts that are not UTF-8 throws ErrorComplemento naming the file.
  static CatalogoMensajes leer(const std::filesystem::path& ruta);
  // The same from the bytes of a catalogue; `origen` names it in messages.
  static CatalogoMensajes deBytes(std::string_view datos, const std::string& origen);

  // The translation of `texto`; a text the catalogue lacks (or leaves empty) comes back unchanged.
  std::string traducir(std::string_view texto) const;
  // The same for the entry of `texto` under `contexto`.
  std::string traducir(std::string_view contexto, std::string_view texto) const;
  // The translation of `texto`, or null when the catalogue has none.
  const std::string* buscar(std::string_view texto) const;
  // The key of the entry of `texto` under `contexto`, as the catalogue stores it.
  static std::string claveConContexto(std::string_view contexto, std::string_view texto);
  std::size_t tamano() const { return mensajes_.size(); }

private:
  struct HashTexto {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::string, HashTexto, std::equal_to<>> mensajes_;
};

}  // namespace complemento
