#pragma once
// A table: full rows of cells (plain text, flowables or further tables), column widths and row
// heights given or worked out, and a style given as a list of commands applied in list order.
//
// Commands, each over a range of cells from `desde` to `hasta` (column, row; negative numbers count
// back from the last; the range is clipped to the table):
//   BACKGROUND color · LINEABOVE/LINEBELOW/LINEBEFORE/LINEAFTER/GRID/BOX width color · SPAN ·
//   ALIGN (or HALIGN) LEFT|CENTER|RIGHT · VALIGN TOP|MIDDLE|BOTTOM ·
//   LEFTPADDING/RIGHTPADDING/TOPPADDING/BOTTOMPADDING points · FONT name [size [leading]].
// Defaults: paddings 6, 6, 3, 3; left, top; plain text in the first face registered at 10 points.
// The table splits between rows, never inside a span, never right under its header rows (the first
// `repeatRows`, or more as `mantenerCabecera` asks) nor leaving fewer rows in a piece than
// `filasJuntas` asks, and repeats its first `repeatRows` rows at the
// top of every later piece.
//
// A long table of data takes its rows after the given ones on demand (`FilasPorPedido`). Rows are
// measured only as far as the room asked about, a made row is kept from its measuring to its drawing
// (a page of rows; at most 256, beyond which it is made again to be drawn), and then only its height
// stays: the table holds a few numbers a row however many rows it has.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "informe/maquetacion/Flowable.h"

namespace maquetacion {

struct ContenidoCelda {
  std::variant<std::string, Story> valor;
  ContenidoCelda(const char* texto) : valor(std::string(texto)) {}
  ContenidoCelda(std::string texto) : valor(std::move(texto)) {}
  template <class F>
  ContenidoCelda(std::shared_ptr<F> f) : valor(Story{std::move(f)}) {}
  ContenidoCelda(Story items) : valor(std::move(items)) {}
};

struct Direccion {
  int columna = 0;
  int fila = 0;
  bool operator==(const Direccion&) const = default;
};

using ValorComando = std::variant<double, std::string, Color>;

struct Comando {
  std::string nombre;
  Direccion desde;
  Direccion hasta;
  std::vector<ValorComando> valores;
  bool operator==(const Comando&) const = default;
};

using EstiloTabla = std::vector<Comando>;

using FilaCeldas = std::vector<ContenidoCelda>;

// Rows made when the table needs them: `hacer(i)` gives the i-th of `cuantas` rows that follow the
// given ones, the same row each time it is asked (it reads data that outlive the layout).
struct FilasPorPedido {
  int cuantas = 0;
  std::function<FilaCeldas(int)> hacer;
};

class Tabla : public Flowable {
public:
  // Throws ErrorMaquetacion naming a short row, a bad command or value, or sizes that do not
  // match the rows (`altosFila`, when given, has one entry for every row, made ones included). A
  // made row of the wrong width is named when it is made.
  Tabla(std::vector<FilaCeldas> filas, std::vector<std::optional<double>> anchosColumna = {},
        std::vector<std::optional<double>> altosFila = {}, const EstiloTabla& estilo = {}, int repeatRows = 0,
        FilasPorPedido porPedido = {});

  Tamano wrap(double anchoDisponible, double altoDisponible) override;
  std::vector<std::shared_ptr<Flowable>> split(double anchoDisponible, double altoDisponible) override;
  void draw(Lienzo& lienzo, double x, double y) override;
  std::string descripcion() const override;

  // The first `filas` rows stay with the row after them when the table splits, without being
  // repeated on later pieces; all the rows keep the table whole. Throws ErrorMaquetacion outside
  // 0 … the number of rows.
  void mantenerCabecera(int filas);
  // Every piece holds at least `filas` rows besides its header (1 unless set), so that neither the
  // header nor the table's last rows stand with fewer at a page's foot or top; a table too short for
  // two such pieces goes whole. Throws ErrorMaquetacion below 1.
  void filasJuntas(int filas);
  bool partirConSiguiente() const override { return true; }

  // The widths of the last wrap.
  std::vector<double> anchosColumna() const;
  // What the table was made with: its rows (given and made), row r's cells (a made row made anew),
  // the widths given, the style.
  std::size_t numeroFilas() const;
  FilaCeldas fila(std::size_t r) const;
  const std::vector<std::optional<double>>& anchosDados() const;
  const EstiloTabla& estilo() const;
  // The rows of the first table that this piece shows.
  std::vector<int> filas() const;

  struct Modelo;

private:
  // A piece: the first `repetidas` rows (the repeated header), then the rows from `desde` to before
  // `hasta`.
  Tabla(std::shared_ptr<Modelo> modelo, int repetidas, int desde, int hasta);
  int cuantas() const { return repetidas_ + (hasta_ - desde_); }
  int filaEn(int i) const { return i < repetidas_ ? i : desde_ + (i - repetidas_); }

  std::shared_ptr<Modelo> modelo_;
  int repetidas_ = 0, desde_ = 0, hasta_ = 0;
};

}  // namespace maquetacion
