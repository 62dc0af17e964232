/*
 * Turns a font into the text of a C header for Adafruit GFX and reckons what its data takes in
 * flash. Each character is first placed in a table by the byte that draws it. One pass over the
 * bytes, from the first used to the last, then builds the glyph records and the packed bitmap, and
 * the text is written from those arrays at the end. The refusals all come before the text is
 * begun, so the result is either a whole header or a reason.
 */
#include "export/gfx_font_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "export/c_array_text.h"
#include "export/c_names.h"
#include "export/gfx_byte_codes.h"
#include "export/ink_box.h"

namespace tobrin {
namespace {

struct GfxGlyph {
  int Offset = 0, Width = 0, Height = 0, Advance = 0, XOffset = 0, YOffset = 0;
};

std::string Number(const char* pattern, char32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, pattern, static_cast<unsigned>(code));
  return text;
}

std::string Hex(char32_t code) { return Number("0x%04X", code); }
std::string CodePoint(char32_t code) { return Number("U+%04X", code); }

// The row of the cell that the library's cursor stands on: the lowest row above the baseline,
// where the library's own converter puts it (yOffset = 1 - FreeType's bitmap_top).
int CursorRow(const ExportFont& font) { return font.Ascent - 1; }

// "0x41 A" for a code-page font; "0x80 U+0410" for a Unicode font's byte and its character.
std::string EntryComment(unsigned byte, const ExportChar* c, bool unicode) {
  // For a Unicode font c may be null: the byte then lies in a gap between used bytes, and its
  // number stands alone.
  if (!unicode) return CharComment(byte, false);
  const std::string number = Number("0x%02X", byte);
  return c == nullptr ? number : number + " " + CharComment(c->Code, true);
}

}  // namespace

ExportResult BuildGfxFont(const ExportFont& font, std::string_view outputName,
                          std::string_view timeStamp) {
  if (font.Chars.empty()) return Refused("the font has no characters to export");
  const GfxByteCodes codes = GfxByteCodesOf(font);
  if (!codes.Refusal.empty()) return Refused(codes.Refusal);
  // The characters by byte: first..last, each byte's character or none.
  std::array<const ExportChar*, 256> byByte{};
  // A character left out has byte 0 and gets no place in the table, so slot 0 stays empty and the
  // scans below can start at 0x01. The table points into font.Chars and owns nothing.
  for (std::size_t i = 0; i < font.Chars.size(); ++i)
    if (codes.Bytes[i] != 0) byByte[codes.Bytes[i]] = &font.Chars[i];
  const auto used = [&](unsigned byte) { return byByte[byte] != nullptr; };
  // Both scans stay within 0x01..0xFF even when no slot is filled; the check after them then
  // refuses a Unicode font whose characters were all left out, such as U+000A alone. With the
  // bytes 0x20 and 0x7E used, span is 95.
  unsigned first = 0x01, last = 0xFF;
  while (first < 0xFF && !used(first)) ++first;
  while (last > first && !used(last)) --last;
  if (!used(first)) return Refused("the font has no characters to export");
  const std::size_t span = last - first + 1;

  std::vector<std::uint8_t> bitmap;
  std::vector<GfxGlyph> glyphs(span);
  // The library finds a glyph at index byte - first, so a byte without a character still needs a
  // record. It keeps the offset reached so far and zeros elsewhere; dropping it would shift every
  // glyph after it.
  for (std::size_t i = 0; i < span; ++i) {
    GfxGlyph& glyph = glyphs[i];
    glyph.Offset = static_cast<int>(bitmap.size());
    const ExportChar* c = byByte[first + i];
    if (c == nullptr) continue;
    const InkBox box = InkBoxOf(c->Glyph);
    glyph.Width = box.Width;
    glyph.Height = box.Height;
    glyph.Advance = c->Advance;
    if (!box.Empty()) {
      glyph.XOffset = box.Left;
      // With Ascent 12 the cursor is on row 11: a box whose top is row 3 gets -8, and if it is 9
      // rows high it ends on the cursor's row.
      glyph.YOffset = box.Top - CursorRow(font);
      PackInkRows(c->Glyph, box, bitmap);
    }
    // Only a glyph's start must fit in 16 bits; the last glyph may run on past 0xFFFF. Gaps skip
    // this check, but a used byte follows each of them and starts no lower, so it is refused in
    // their place.
    if (glyph.Offset > 0xFFFF) {
      return Refused("the bitmap outgrows the 16-bit offsets of Adafruit GFX at " + Hex(c->Code) +
                     "; choose fewer characters with --chars");
    }
  }

  const std::vector<std::string> libraryNames = {"GFXfont", "GFXglyph", "PROGMEM",
                                                 "uint8_t", "int8_t",   "uint16_t"};
  const std::string id = OutBaseName(outputName, libraryNames);
  std::vector<std::string> notes = {
      "Adafruit GFX font: include it after Adafruit_GFX.h and call setFont(&" + id + ")"};
  const std::string metrics = ", line height " + std::to_string(font.CellHeight) + ", baseline " +
                              std::to_string(font.Ascent) + " rows below the line's top";
  if (font.UnicodeFont) {
    const auto hasByte = [&](const ExportChar& c) {
      // Bytes runs parallel to font.Chars, so the character's address gives its index. c must be a
      // reference into that vector; a copy would give a meaningless index.
      return codes.Bytes[&c - font.Chars.data()] != 0;
    };
    // At least one character has a byte by now, so both searches find one and their results can be
    // dereferenced.
    const auto lowest = std::find_if(font.Chars.begin(), font.Chars.end(), hasByte);
    const auto highest = std::find_if(font.Chars.rbegin(), font.Chars.rend(), hasByte);
    notes.push_back("Characters " + CodePoint(lowest->Code) + "-" + CodePoint(highest->Code) +
                    " as the bytes " + Number("0x%02X", first) + "-" + Number("0x%02X", last) +
                    metrics);
    notes.push_back("The library draws the bytes of a string: write the strings through " + id +
                    "FromUtf8(), which turns UTF-8 into these bytes (the map is below)");
  } else {
    notes.push_back("Characters " + Hex(first) + "-" + Hex(last) + metrics);
    notes.push_back("The library draws the bytes of a string: write the strings in " +
                    CodePageNote(font.Charset));
  }
  notes.push_back(
      "setCursor(x, y): y is the row of the cursor, the lowest row of the letters "
      "that stand on the baseline, as in the library's own fonts");
  std::string out = OpeningComment(std::string(outputName), font, timeStamp, notes);
  const std::string guard = IncludeGuard(id, "GFX_H");
  out += "#ifndef " + guard + "\n#define " + guard + "\n\n";
  // static: each file that includes the header has its own copy, in C as in C++ (where a
  // const at file scope is static already), so two files of a program can include it.
  out += "static const uint8_t " + id + "Bitmaps[] PROGMEM = {\n";
  if (bitmap.empty()) bitmap.push_back(0);  // C has no empty arrays
  AppendHexBytes(out, bitmap);
  out += "};\n\nstatic const GFXglyph " + id + "Glyphs[] PROGMEM = {\n";
  for (std::size_t i = 0; i < span; ++i) {
    const GfxGlyph& g = glyphs[i];
    char line[96];
    std::snprintf(line, sizeof line, "    {%5d, %3d, %3d, %3d, %4d, %4d}%s  /* ", g.Offset, g.Width,
                  g.Height, g.Advance, g.XOffset, g.YOffset, i + 1 < span ? "," : " ");
    out += line;
    out += EntryComment(first + static_cast<unsigned>(i), byByte[first + i], font.UnicodeFont);
    out += " */\n";
  }
  // The casts drop const because GFXfont's own fields point to non-const data.
  out += "};\n\nstatic const GFXfont " + id + " PROGMEM = {(uint8_t *)" + id +
         "Bitmaps, (GFXglyph *)" + id + "Glyphs, " + Hex(first) + ", " + Hex(last) + ", " +
         std::to_string(font.CellHeight) + "};\n\n";
  if (font.UnicodeFont) {
    out += "#include <stddef.h>\n#include <stdint.h>\n\n";
    out += GfxUtf8Functions(font, codes, id);
  }
  out += "#endif\n";

  // Gaps cost as much as characters: a font with only the bytes 0x20 and 0x7E pays for 95 records,
  // 760 bytes.
  const std::int64_t rom =
      static_cast<std::int64_t>(bitmap.size()) + static_cast<std::int64_t>(span) * kGfxGlyphBytes;
  return {out, {}, rom};
}

}  // namespace tobrin
