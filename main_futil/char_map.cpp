// The 16 x 16 character map: every glyph at its real size in one 8-bit bitmap, the grid
// between the glyphs, and the selection of the glyph the editor works on.
#include <QLabel>
#include <algorithm>

#include "draw/char_map.h"
#include "main_futil/main_form.h"
#include "main_futil/surface_widgets.h"
#include "main_futil/unicode_char_map.h"

namespace tobrin {

// The map is composed by the drawing core on mapSurface_ and copied into imgABC's picture.
void TMainForm::RedrawCharMap() {
  if (session_.HoldsUnicode()) {
    unicodeMap->FontChanged();  // its characters may have changed too
    RefreshPreview();
    return;
  }
  draw::DrawCharMap(mapSurface_, doc_.Glyphs, Cell());
  imgABC->Picture().CopyFrom(mapSurface_);
  imgABC->RepaintNow();
  RefreshPreview();  // every change of a glyph ends here
}

// The session selects the glyph (a stroke paints the glyph it began on only) and tells the
// window, which shows it.
void TMainForm::SelectCell(int col, int row) {
  if (session_.HoldsUnicode()) {
    ShowSelection();  // the session chose a character of the font already
    return;
  }
  session_.Select(row * draw::kMapCellsPerSide + col);
}

void TMainForm::ShowSelection() {
  if (session_.HoldsUnicode()) {
    ShowUnicodeSelection();
    return;
  }
  const int code = session_.SelectedCode();
  SelCol = code % draw::kMapCellsPerSide;
  SelRow = code / draw::kMapCellsPerSide;
  pbChar->RepaintNow();
  RedrawCharMap();

  draw::DrawSelectionFrame(mapSurface_, SelCol, SelRow, Cell());
  imgABC->Picture().CopyFrom(mapSurface_);
  imgABC->RepaintNow();

  lCharCode->setText(QStringLiteral("%1 (0x%2)")
                         .arg(code)
                         .arg(QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper()));
  lCharCode->adjustSize();
}

void TMainForm::imgABCClick(QObject*) {
  const QPoint at = imgABC->ClickPos();
  // A grid line belongs to the cell after it.
  const int col = at.x() / draw::MapPitch(CellW());
  const int row = at.y() / draw::MapPitch(CellH());
  constexpr int kCells = draw::kMapCellsPerSide;
  if (col < 0 || col >= kCells || row < 0 || row >= kCells) return;
  SelectCell(col, row);
  imgABC->setFocus(Qt::MouseFocusReason);  // the arrow keys work on the map from now on
}

bool TMainForm::SelectionKeyDown(int key, bool onMap) {
  if (session_.HoldsUnicode()) return unicodeMap->SelectionKey(key, onMap);
  constexpr int kLast = draw::kMapCellsPerSide - 1;
  int col = SelCol;
  int row = SelRow;
  switch (key) {
    case Qt::Key_PageUp:
      row = std::max(row - 1, 0);
      break;
    case Qt::Key_PageDown:
      row = std::min(row + 1, kLast);
      break;
    case Qt::Key_Left:
      if (!onMap) return false;
      col = std::max(col - 1, 0);
      break;
    case Qt::Key_Right:
      if (!onMap) return false;
      col = std::min(col + 1, kLast);
      break;
    case Qt::Key_Up:
      if (!onMap) return false;
      row = std::max(row - 1, 0);
      break;
    case Qt::Key_Down:
      if (!onMap) return false;
      row = std::min(row + 1, kLast);
      break;
    default:
      return false;
  }
  if (col != SelCol || row != SelRow) SelectCell(col, row);
  return true;
}

void TMainForm::FillImage(ImageView* image, QRgb colour) {
  PaletteBitmap& picture = image->Picture();
  picture.FillRect(0, 0, picture.Width(), picture.Height(), PaletteBitmap::IndexOf(colour));
  image->RepaintNow();
}

}  // namespace tobrin
