// The 16 x 16 character map: every glyph at its real size in one 8-bit bitmap, the grid
// over it, and the selection of the glyph the editor works on.
#include <QLabel>

#include "main_futil/main_form.h"
#include "main_futil/surface_widgets.h"

namespace tobrin {

namespace {

constexpr int kMapSide = 512;
constexpr int kCellsPerSide = 16;
constexpr QRgb kGridGrey = 0xDFDFDF;
constexpr QRgb kSelectionRed = 0xFF0000;

}  // namespace

void TMainForm::RedrawCharMap() {
  PaletteBitmap& map = imgABC->Picture();
  map.FillRect(0, 0, kMapSide, kMapSide, kPaper);

  int code = 0;
  for (int row = 0; row < kCellsPerSide; ++row) {
    for (int col = 0; col < kCellsPerSide; ++col) DrawGlyphIntoMap(code++, col, row);
  }

  // Drawn over the glyphs: each glyph's column 0 and row 0 lie under a grid line. Horizontal
  // lines first, then vertical ones, which go straight into the rows, one row pointer a row.
  // A line at x = 512 or y = 512 falls outside the bitmap.
  const int w = CellW();
  const int h = CellH();
  const std::uint8_t grey = PaletteBitmap::IndexOf(kGridGrey);
  for (int k = 0; k <= kCellsPerSide; ++k) {
    map.FillRect(0, k * h, kCellsPerSide * w, k * h + 1, grey);
  }
  for (int y = 0; y < kCellsPerSide * h; ++y) {
    std::uint8_t* line = map.Row(y);
    for (int k = 0; k <= kCellsPerSide && k * w < kMapSide; ++k) line[k * w] = grey;
  }
  imgABC->RepaintNow();
}

// The pixel bytes go in unchanged and become palette indices, so a paper pixel that is not
// 255 shows in a colour of its own.
void TMainForm::DrawGlyphIntoMap(int code, int col, int row) {
  const GlyphRecord& glyph = doc_.Glyph(code);
  PaletteBitmap& map = imgABC->Picture();
  const int w = CellW();
  const int h = CellH();
  // The bitmap's rows lie one stride apart: one row pointer for the whole cell.
  const qsizetype stride = map.Image().bytesPerLine();
  std::uint8_t* cell = map.Row(row * h) + col * w;
  for (int y = 0; y < h; ++y) {
    std::uint8_t* line = cell + y * stride;
    for (int x = 0; x < w; ++x) line[x] = glyph.Pixel(x, y);
  }
}

void TMainForm::SelectCell(int col, int row) {
  SelCol = col;
  SelRow = row;
  ShowSelection();
}

void TMainForm::ShowSelection() {
  const int code = SelRow * kCellsPerSide + SelCol;
  doc_.SelectGlyph(code);
  pbChar->RepaintNow();
  RedrawCharMap();

  const int w = CellW();
  const int h = CellH();
  imgABC->Picture().RectOutline(w * SelCol, h * SelRow, w * SelCol + w, h * SelRow + h,
                                PaletteBitmap::IndexOf(kSelectionRed));
  imgABC->RepaintNow();

  lCharCode->setText(QStringLiteral("%1 (0x%2)")
                         .arg(code)
                         .arg(QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper()));
  lCharCode->adjustSize();
}

void TMainForm::imgABCClick(QObject*) {
  const QPoint at = imgABC->ClickPos();
  const int col = at.x() / CellW();
  const int row = at.y() / CellH();
  if (col < 0 || col >= kCellsPerSide || row < 0 || row >= kCellsPerSide) return;
  SelectCell(col, row);
  setFocus();
}

void TMainForm::FillImage(ImageView* image, QRgb colour) {
  PaletteBitmap& picture = image->Picture();
  picture.FillRect(0, 0, picture.Width(), picture.Height(), PaletteBitmap::IndexOf(colour));
  image->RepaintNow();
}

}  // namespace tobrin
