/*
 * Edits pixel bytes in place, for one record or for all of a document's glyphs. Apart from the
 * measuring pass, nothing here updates Width or Height, so they can lag behind the ink until the
 * glyph is measured.
 */
#include "font/glyph_edit.h"

namespace tobrin {
namespace {

constexpr int kLast = kGlyphSide - 1;

}  // namespace

// Each shift copies in the direction that reads every pixel before it is overwritten.

void ShiftLeft(GlyphRecord& record) {
  for (int y = 0; y < kGlyphSide; ++y) {
    for (int x = 0; x < kLast; ++x) record.Pixel(x, y) = record.Pixel(x + 1, y);
    record.Pixel(kLast, y) = kPaper;
  }
}

void ShiftRight(GlyphRecord& record) {
  for (int y = 0; y < kGlyphSide; ++y) {
    // Runs from the right edge inwards; rising from x = 1 would smear column 0 across the row.
    for (int x = kLast; x > 0; --x) record.Pixel(x, y) = record.Pixel(x - 1, y);
    record.Pixel(0, y) = kPaper;
  }
}

void ShiftUp(GlyphRecord& record) {
  for (int x = 0; x < kGlyphSide; ++x) {
    for (int y = 0; y < kLast; ++y) record.Pixel(x, y) = record.Pixel(x, y + 1);
    record.Pixel(x, kLast) = kPaper;
  }
}

void ShiftDown(GlyphRecord& record) {
  for (int x = 0; x < kGlyphSide; ++x) {
    for (int y = kLast; y > 0; --y) record.Pixel(x, y) = record.Pixel(x, y - 1);
    record.Pixel(x, 0) = kPaper;
  }
}

void ClearPixels(GlyphRecord& record) { record.Pixels.fill(kPaper); }

void InvertPixels(GlyphRecord& record) {
  // Not a bitwise complement: paper of value 1 would become 254, which is still paper.
  for (std::uint8_t& pixel : record.Pixels) pixel = pixel == kInk ? kPaper : kInk;
}

void MeasureAllGlyphs(FontDocument& doc) {
  for (GlyphRecord& glyph : doc.Glyphs) MeasureGlyph(doc, glyph);
}

void InvertAllGlyphs(FontDocument& doc) {
  for (GlyphRecord& record : doc.Glyphs) InvertPixels(record);
}

bool TogglePixel(GlyphRecord& record, int x, int y) {
  // Pixel does not check its arguments: (0, 32) would land on the byte of (1, 0).
  if (x < 0 || x > kLast || y < 0 || y > kLast) return false;
  std::uint8_t& pixel = record.Pixel(x, y);
  pixel = pixel == kInk ? kToggledPaper : kInk;
  return true;
}

}  // namespace tobrin
