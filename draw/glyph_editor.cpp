/*
 * Turns a glyph's ink bits into palette bytes at two scales, an enlarged editing grid and a small
 * preview. Both painters lay white first and ink over it, and the editor adds its grid last
 * because its ink squares spread over the lines. They keep no state, so each call redraws from the
 * glyph it is given.
 */
#include "draw/glyph_editor.h"

#include <algorithm>

#include "draw/palette.h"

namespace tobrin::draw {

namespace {
constexpr int kInkSquare = kEditorZoom + 1;
static_assert(kPreviewScale == 2, "DrawPreview writes 2 x 2 blocks");
}  // namespace

std::uint8_t EditorGridIndex(int k) { return k % 8 == 0 ? kDarkGreyIndex : kLightGreyIndex; }

void DrawEditor(Surface& editor, const GlyphRecord& glyph, CellSize cell) {
  const int w = cell.width;
  const int h = cell.height;
  editor.FillRect(0, 0, EditorSide(w) + 1, EditorSide(h) + 1, kPaper);

  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (glyph.IsInk(x, y)) {
        editor.FillRect(kEditorZoom * x, kEditorZoom * y, kEditorZoom * x + kInkSquare,
                        kEditorZoom * y + kInkSquare, kInk);
      }
    }
  }

  // Vertical lines first, from row 0 to 15 * H, straight into the rows; then the horizontal
  // ones over them, from column 0 to 15 * W.
  const int bottom = std::min(EditorSide(h), editor.Height());
  // Row() gives a bare pointer and these writes are not clipped, so the last line must be bounded
  // by the surface. With zoom 15 and a width of 100, 99 / 15 = 6 puts it at column 90.
  const int lastVertical = std::min(w, (editor.Width() - 1) / kEditorZoom);
  for (int y = 0; y < bottom; ++y) {
    std::uint8_t* row = editor.Row(y);
    for (int k = 0; k <= lastVertical; ++k) row[kEditorZoom * k] = EditorGridIndex(k);
  }
  for (int k = 0; k <= h; ++k) {
    editor.FillRect(0, kEditorZoom * k, EditorSide(w), kEditorZoom * k + 1, EditorGridIndex(k));
  }
}

void DrawPreview(Surface& preview, const GlyphRecord& glyph, CellSize cell) {
  preview.FillRect(0, 0, preview.Width(), preview.Height(), kPaper);
  // Counts whole blocks only: a preview 65 pixels wide takes 32 glyph columns, and its column 64
  // stays paper.
  const int width = std::min(cell.width, preview.Width() / kPreviewScale);
  const int height = std::min(cell.height, preview.Height() / kPreviewScale);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* top = preview.Row(kPreviewScale * y);
    std::uint8_t* bottom = preview.Row(kPreviewScale * y + 1);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t colour = glyph.IsInk(x, y) ? kInk : kPaper;
      top[2 * x] = top[2 * x + 1] = bottom[2 * x] = bottom[2 * x + 1] = colour;
    }
  }
}

}  // namespace tobrin::draw
