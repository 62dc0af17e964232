// The glyph editor: the selected glyph fifteen times enlarged on a grid, a preview at twice
// its size, its measured extent, and the click that toggles one pixel.
#include <QLabel>
#include <QToolButton>

#include "main_futil/main_form.h"
#include "main_futil/surface_widgets.h"

namespace tobrin {

namespace {

constexpr int kZoom = 15;
constexpr int kPreviewSide = 64;
constexpr QRgb kDarkGrid = 0x7F7F7F;
constexpr QRgb kLightGrid = 0xDFDFDF;

}  // namespace

void TMainForm::RedrawEditor() {
  const int w = CellW();
  const int h = CellH();
  const GlyphRecord& glyph = *doc_.CurrentGlyph;
  PaletteBitmap& preview = imgCharX1->Picture();

  imgTmp.FillRect(0, 0, kZoom * w + 2, kZoom * h + 2, kPaper);
  preview.FillRect(0, 0, kPreviewSide, kPreviewSide, kPaper);

  // A 16 x 16 square covers the grid lines around the pixel; they are drawn over it below.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (glyph.IsInk(x, y)) {
        imgTmp.FillRect(kZoom * x, kZoom * y, kZoom * x + 16, kZoom * y + 16, kInk);
      }
    }
  }
  // The preview and the vertical grid lines go straight into the rows: one row pointer a
  // row instead of a call a pixel.
  for (int y = 0; y < h; ++y) {
    std::uint8_t* top = preview.Row(2 * y);
    std::uint8_t* bottom = preview.Row(2 * y + 1);
    for (int x = 0; x < w; ++x) {
      const std::uint8_t colour = glyph.IsInk(x, y) ? kInk : kPaper;
      top[2 * x] = top[2 * x + 1] = bottom[2 * x] = bottom[2 * x + 1] = colour;
    }
  }

  // Lines at multiples of 8 are dark. Vertical lines first, from row 0 to 15 * H; then the
  // horizontal ones over them, from column 0 to 15 * W.
  const std::uint8_t dark = PaletteBitmap::IndexOf(kDarkGrid);
  const std::uint8_t light = PaletteBitmap::IndexOf(kLightGrid);
  auto lineColour = [&](int k) { return k % 8 == 0 ? dark : light; };
  for (int y = 0; y <= kZoom * h; ++y) {
    std::uint8_t* row = imgTmp.Row(y);
    for (int k = 0; k <= w; ++k) row[kZoom * k] = lineColour(k);
  }
  for (int k = 0; k <= h; ++k) {
    imgTmp.FillRect(0, kZoom * k, kZoom * w + 1, kZoom * k + 1, lineColour(k));
  }

  pbChar->CopyFrom(imgTmp, QRect(0, 0, kZoom * w + 1, kZoom * h + 1));
  imgCharX1->RepaintNow();
  RedrawCharMap();

  MeasureGlyph(doc_, *doc_.CurrentGlyph);
  lSymSX->setText(QStringLiteral("W : %1").arg(unsigned{doc_.CurrentGlyph->Width}));
  lSymSY->setText(QStringLiteral("H : %1").arg(unsigned{doc_.CurrentGlyph->Height}));
  lSymSX->adjustSize();
  lSymSY->adjustSize();
}

void TMainForm::pbCharPaint(QObject*) { RedrawEditor(); }

// A click on the closing grid line (column W or row H) lies outside the cell and is
// ignored: nothing is saved for undo, toggled or marked.
void TMainForm::pbCharClick(QObject*) {
  const QPoint at = pbChar->ClickPos();
  const int col = at.x() / kZoom;
  const int row = at.y() / kZoom;
  if (col < 0 || col >= CellW() || row < 0 || row >= CellH()) return;

  doc_.UndoGlyph = *doc_.CurrentGlyph;
  sbUndo->setEnabled(true);
  std::uint8_t& pixel = doc_.CurrentGlyph->Pixel(col, row);
  pixel = pixel == kInk ? 1 : kInk;
  RedrawEditor();
  SetModified(true);
}

}  // namespace tobrin
