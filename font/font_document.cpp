#include "font/font_document.h"

#include <algorithm>
#include <cstring>

namespace tobrin {

std::string TextOf(const TextField& field) {
  const auto end = std::find(field.begin(), field.end(), '\0');
  return std::string(field.begin(), end);
}

FontDocument& ProgramDocument() {
  static FontDocument document;
  return document;
}

void ClearGlyphTable(FontDocument& doc) {
  for (GlyphRecord& record : doc.Glyphs) record.Pixels.fill(kPaper);
}

void MeasureGlyph(GlyphRecord& record, int cellWidth, int cellHeight) {
  const int columns = std::clamp(cellWidth, 0, kGlyphSide);
  const int rows = std::clamp(cellHeight, 0, kGlyphSide);
  // One more than the rightmost ink column and the lowest ink row; 0 only without ink, so a
  // glyph inked in column 0 or row 0 alone still has a width and a height to draw.
  int width = 0;
  int height = 0;
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      if (record.IsInk(x, y)) {
        width = std::max(width, x + 1);
        height = std::max(height, y + 1);
      }
    }
  }
  record.Width = static_cast<std::uint8_t>(width);
  record.Height = static_cast<std::uint8_t>(height);
}

void StoreText(TextField& field, std::string_view text) {
  std::size_t length = std::min(text.size(), kMaxTextLength);
  // The window hands over UTF-8: a cut inside a character would leave a broken byte that
  // comes back as a replacement character, so step back over its continuation bytes.
  if (length < text.size()) {
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  }
  std::memcpy(field.data(), text.data(), length);
  field[length] = '\0';
}

}  // namespace tobrin
