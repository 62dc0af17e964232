#pragma once

// Glyph records compared as the file stores them: every byte, header and marker included;
// and a record of one block of ink, as the import leaves it.

#include <cstring>

#include "font/font_document.h"
#include "font/glyph_record.h"

namespace tobrin::testing {

inline bool SameRecord(const GlyphRecord& a, const GlyphRecord& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Ink in columns x0..x1-1 and rows y0..y1-1, paper elsewhere, the import's marker, Width and
// Height measured over the whole block.
inline GlyphRecord InkBlock(int x0, int y0, int x1, int y1) {
  GlyphRecord record;
  record.Pixels.fill(kPaper);
  record.SetMarker(kImportMarker);
  for (int x = x0; x < x1; ++x)
    for (int y = y0; y < y1; ++y) record.Pixel(x, y) = kInk;
  MeasureGlyph(record, kGlyphSide, kGlyphSide);
  return record;
}

}  // namespace tobrin::testing
