#include "export/gfx_font_writer.h"

#include <cstdio>
#include <string>
#include <vector>

#include "export/c_array_text.h"
#include "export/c_names.h"
#include "export/ink_box.h"

namespace tobrin {
namespace {

constexpr int kMaxEmptyEntries = 256;  // fewer empty entries than this are never refused

struct GfxGlyph {
  int Offset = 0, Width = 0, Height = 0, Advance = 0, XOffset = 0, YOffset = 0;
};

std::string Hex(char32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(code));
  return text;
}

}  // namespace

ExportResult BuildGfxFont(const ExportFont& font, std::string_view outputName,
                          std::string_view timeStamp) {
  if (font.Chars.empty()) return Refused("the font has no characters to export");
  const char32_t first = font.Chars.front().Code;
  const char32_t last = font.Chars.back().Code;
  const char32_t span = last - first + 1;
  const std::string range = Hex(first) + "-" + Hex(last);
  if (last > 0xFFFF) {
    return Refused("Adafruit GFX numbers characters up to 0xFFFF, and this font reaches " +
                   Hex(last) + "; choose the characters with --chars");
  }
  if (span > 2 * font.Chars.size() && span - font.Chars.size() > kMaxEmptyEntries) {
    return Refused("Adafruit GFX holds one range of characters, and this font's would be " + range +
                   ": " + std::to_string(span) + " entries for " +
                   std::to_string(font.Chars.size()) +
                   " characters; choose a range with --chars, e.g. --chars " +
                   Hex(font.Chars.front().Code) + "-" + Hex(font.Chars.front().Code | 0xFF));
  }

  std::vector<std::uint8_t> bitmap;
  std::vector<GfxGlyph> glyphs(span);
  std::vector<const ExportChar*> byCode(span, nullptr);
  for (const ExportChar& c : font.Chars) byCode[c.Code - first] = &c;
  for (std::size_t i = 0; i < span; ++i) {
    GfxGlyph& glyph = glyphs[i];
    glyph.Offset = static_cast<int>(bitmap.size());
    if (byCode[i] == nullptr) continue;
    const InkBox box = InkBoxOf(byCode[i]->Glyph);
    glyph.Width = box.Width;
    glyph.Height = box.Height;
    glyph.Advance = byCode[i]->Advance;
    if (!box.Empty()) {
      glyph.XOffset = box.Left;
      glyph.YOffset = box.Top - font.Ascent;
      PackInkRows(byCode[i]->Glyph, box, bitmap);
    }
    if (glyph.Offset > 0xFFFF) {
      return Refused("the bitmap outgrows the 16-bit offsets of Adafruit GFX at " +
                     Hex(byCode[i]->Code) + "; choose fewer characters with --chars");
    }
  }

  const std::vector<std::string> libraryNames = {"GFXfont", "GFXglyph", "PROGMEM",
                                                 "uint8_t", "int8_t",   "uint16_t"};
  const std::string id = OutBaseName(outputName, libraryNames);
  std::vector<std::string> notes = {
      "Adafruit GFX font: include it after Adafruit_GFX.h and call setFont(&" + id + ")"};
  notes.push_back("Characters " + range + ", line height " + std::to_string(font.CellHeight) +
                  ", baseline " + std::to_string(font.Ascent) + " rows below the line's top");
  if (!font.UnicodeFont) {
    notes.push_back("The library draws the bytes of a string: write the strings in " +
                    CodePageNote(font.Charset));
  }
  std::string out = OpeningComment(std::string(outputName), font, timeStamp, notes);
  const std::string guard = IncludeGuard(id, "GFX_H");
  out += "#ifndef " + guard + "\n#define " + guard + "\n\n";
  out += "const uint8_t " + id + "Bitmaps[] PROGMEM = {\n";
  if (bitmap.empty()) bitmap.push_back(0);  // C has no empty arrays
  AppendHexBytes(out, bitmap);
  out += "};\n\nconst GFXglyph " + id + "Glyphs[] PROGMEM = {\n";
  for (std::size_t i = 0; i < span; ++i) {
    const GfxGlyph& g = glyphs[i];
    char line[96];
    std::snprintf(line, sizeof line, "    {%5d, %3d, %3d, %3d, %4d, %4d}%s  /* ", g.Offset, g.Width,
                  g.Height, g.Advance, g.XOffset, g.YOffset, i + 1 < span ? "," : " ");
    out += line;
    out += CharComment(first + static_cast<char32_t>(i), font.UnicodeFont);
    out += " */\n";
  }
  out += "};\n\nconst GFXfont " + id + " PROGMEM = {(uint8_t *)" + id + "Bitmaps, (GFXglyph *)" +
         id + "Glyphs, " + Hex(first) + ", " + Hex(last) + ", " + std::to_string(font.CellHeight) +
         "};\n\n#endif\n";

  const std::int64_t rom =
      static_cast<std::int64_t>(bitmap.size()) + static_cast<std::int64_t>(span) * kGfxGlyphBytes;
  return {out, {}, rom};
}

}  // namespace tobrin
