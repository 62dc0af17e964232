#include "font/unicode_line_font.h"

#include <map>

#include "font/exported_codes.h"
#include "font/glyph_bits.h"

namespace tobrin {

int MakeUnicodeLineFont(const UnicodeFont& font, std::u32string_view line, FontDocument& doc,
                        EncodedText& text) {
  doc.Params = font.Params;
  doc.Settings = font.Settings;
  doc.FontName = font.FontName;
  text = {};
  int beyondLimit = 0;
  std::map<char32_t, int> codes;
  for (const char32_t c : line) {
    if (c < 0x20) {
      text.Codes.push_back(static_cast<int>(c));
      continue;
    }
    const GlyphBits* glyph = font.Find(c);
    auto at = codes.find(c);
    if (glyph != nullptr && at == codes.end()) {
      const int next = kFirstExportedCode + static_cast<int>(codes.size());
      if (next <= kLastExportedCode) {
        at = codes.emplace(c, next).first;
        doc.Glyph(next) = RecordOf(*glyph);
      } else {
        ++beyondLimit;
      }
    }
    if (at == codes.end()) {
      text.Codes.push_back(kNotInCodePage);
      if (text.Missing.find(c) == std::u32string::npos) text.Missing += c;
      continue;
    }
    text.Codes.push_back(at->second);
  }
  return beyondLimit;
}

}  // namespace tobrin
