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
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint8_t colour = glyph.IsInk(x, y) ? kInk : kPaper;
      preview.SetPixel(2 * x, 2 * y, colour);
      preview.SetPixel(2 * x + 1, 2 * y, colour);
      preview.SetPixel(2 * x, 2 * y + 1, colour);
      preview.SetPixel(2 * x + 1, 2 * y + 1, colour);
    }
  }

  const std::uint8_t dark = PaletteBitmap::IndexOf(kDarkGrid);
  const std::uint8_t light = PaletteBitmap::IndexOf(kLightGrid);
  for (int k = 0; k <= w; ++k) {
    imgTmp.Line(kZoom * k, 0, kZoom * k, kZoom * h + 1, k % 8 == 0 ? dark : light);
  }
  for (int k = 0; k <= h; ++k) {
    imgTmp.Line(0, kZoom * k, kZoom * w + 1, kZoom * k, k % 8 == 0 ? dark : light);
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
