#pragma once

#include <QRect>
#include <QString>
#include <cstddef>
#include <optional>

#include "draw/geometry.h"
#include "draw/surface.h"
#include "draw/unicode_map.h"
#include "main_futil/surface_widgets.h"
#include "platform/widgets/palette_bitmap.h"

class QScrollBar;

namespace tobrin {

class EditSession;

// The character map of a Unicode font: the font's characters in rows of 16 by code point (only
// the rows it uses), each row labelled with its block's name and first code point, a scroll
// bar beside them. The drawing core draws the rows in view; this widget only scrolls, paints
// the labels and turns a click into the session's selection.
class UnicodeCharMap : public ClickableSurface {
  Q_OBJECT
 public:
  UnicodeCharMap(EditSession& session, QWidget* parent);

  // The family the row labels are written in.
  static QString LabelFamily() { return QStringLiteral("DejaVu Sans"); }
  // The label column's width, left of the cells.
  static constexpr int kLabelWidth = 196;
  // The widget's width for cells `cellWidth` pixels wide: labels, cells and scroll bar, never
  // less than the code-page map.
  static int WidthFor(int cellWidth);

  // The font's set of characters or its cell may have changed: rows read again, then drawn.
  void FontChanged();
  // The glyphs or the selection changed: the rows in view drawn again, with the selected
  // character brought into view.
  void ShowSelection();
  // Scrolls so that the code point's row is in view (at the top when it has to move); false
  // when the font has no row for it.
  bool ScrollTo(char32_t code);
  // A key on the map (`onMap`) or the editor: arrows move to the neighbouring characters of
  // the font, Page Up and Page Down by a page of rows on the map and by a row in the editor.
  bool SelectionKey(int key, bool onMap);

  QScrollBar* ScrollBar() const { return scrollBar_; }
  std::size_t FirstRow() const;
  std::size_t VisibleRows() const;
  const draw::UnicodeMapRows& Rows() const { return rows_; }
  // The cells as last drawn, and where they lie in the widget.
  const PaletteBitmap& Picture() const { return picture_; }
  QRect CellsRect() const;
  // The label of a row: its block's name (empty outside every block) and "U+0410".
  QString BlockLabel(std::size_t row) const;
  static QString CodeLabel(char32_t rowStart);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  draw::CellSize Cell() const;
  void Redraw();
  void Clicked();
  void Select(std::optional<char32_t> code);
  // The held character nearest to `column` in row `row`.
  std::optional<char32_t> NearestInRow(std::size_t row, int column) const;

  EditSession& session_;
  draw::UnicodeMapRows rows_;
  draw::Surface surface_;
  PaletteBitmap picture_;
  QScrollBar* scrollBar_ = nullptr;
};

}  // namespace tobrin
