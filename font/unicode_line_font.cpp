/*
 * Maps each character of a line to a small code and collects the glyphs needed, remembering the
 * codes given so that repeats share a glyph.
 */
#include "font/unicode_line_font.h"

#include <unordered_map>

#include "font/exported_codes.h"

namespace tobrin {

UnicodeLine MakeUnicodeLine(const UnicodeFont& font, std::u32string_view line) {
  UnicodeLine made;
  std::unordered_map<char32_t, int> codes;
  for (const char32_t c : line) {
    if (c < 0x20) {
      made.Text.Codes.push_back(static_cast<int>(c));
      continue;
    }
    auto at = codes.find(c);
    if (at == codes.end()) {
      const GlyphBits* glyph = font.Find(c);
      if (glyph == nullptr) {
        made.Text.Codes.push_back(kNotInCodePage);
        if (made.Text.Missing.find(c) == std::u32string::npos) made.Text.Missing += c;
        continue;
      }
      // The code is computed before the glyph is added, so it matches the glyph's index: the third
      // one gets kFirstExportedCode + 2.
      at = codes.emplace(c, kFirstExportedCode + static_cast<int>(made.Glyphs.size())).first;
      made.Glyphs.push_back(*glyph);
    }
    made.Text.Codes.push_back(at->second);
  }
  return made;
}

}  // namespace tobrin
