/*
 * Carries a compiled font from C source to drawn pixels. GfxDumpProgram writes a C program that
 * prints the tables and the converters' results, ReadGfxDump and DumpedText turn its printed rows
 * back into values, and GfxDisplay draws bytes with the tables read. The row names and the order
 * of values in the printf calls are the contract between writer and reader, so both must change
 * together.
 */
#include "tests/support/gfx_display.h"

#include <cstdio>

namespace tobrin::testing {
namespace {

// text as a C string literal: printable ASCII as it is, everything else in octal (an octal
// escape ends after three digits, where a hexadecimal one would swallow the next character).
std::string CStringLiteral(const std::string& text) {
  std::string literal = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // A question mark is escaped too, since two in a row could start a trigraph in strict C. The
    // two UTF-8 bytes of U+00E9 become \303\251.
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
      literal += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      literal += escape;
    }
  }
  return literal + "\"";
}

}  // namespace

const char* const kGfxDeclarations = R"(#include <stdint.h>
#define PROGMEM
typedef struct {
  uint16_t bitmapOffset;
  uint8_t width;
  uint8_t height;
  uint8_t xAdvance;
  int8_t xOffset;
  int8_t yOffset;
} GFXglyph;
typedef struct {
  uint8_t *bitmap;
  GFXglyph *glyph;
  uint16_t first;
  uint16_t last;
  uint8_t yAdvance;
} GFXfont;
)";

std::string GfxDumpProgram(const std::vector<std::string>& utf8Texts,
                           const std::vector<char32_t>& codePoints) {
  // The tables are read through the GFXfont pointers but counted with sizeof on the arrays,
  // because the struct holds no lengths.
  std::string program = R"(#include <stdio.h>
#include "gfx.h"
#include "font.h"
int main(void) {
  const GFXfont *f = &font;
  unsigned i;
  printf("font %u %u %u\n", (unsigned)f->first, (unsigned)f->last, (unsigned)f->yAdvance);
  printf("bitmap");
  for (i = 0; i < sizeof fontBitmaps; ++i) printf(" %u", (unsigned)f->bitmap[i]);
  printf("\n");
  for (i = 0; i < sizeof fontGlyphs / sizeof fontGlyphs[0]; ++i) {
    const GFXglyph *g = &f->glyph[i];
    printf("glyph %u %u %u %u %d %d\n", (unsigned)g->bitmapOffset, (unsigned)g->width,
           (unsigned)g->height, (unsigned)g->xAdvance, (int)g->xOffset, (int)g->yOffset);
  }
)";
  for (const std::string& text : utf8Texts) {
    program +=
        "  {\n    static char out[1024];\n    const unsigned char *b = (const unsigned char *)"
        "fontFromUtf8(out, sizeof out, " +
        CStringLiteral(text) +
        ");\n    printf(\"text\");\n    for (; *b != 0; ++b) printf(\" %u\", (unsigned)*b);\n"
        "    printf(\"\\n\");\n  }\n";
  }
  for (const char32_t code : codePoints) {
    // The code point goes in as a decimal constant: U+20AC becomes 8364UL.
    program += "  printf(\"byte %lu %u\\n\", " + std::to_string(code) +
               "UL, (unsigned)fontByteOf(" + std::to_string(code) + "UL));\n";
  }
  return program + "  return 0;\n}\n";
}

GfxFontDump ReadGfxDump(const CompiledDump& dump) {
  GfxFontDump font;
  const std::vector<long long> header = dump.First("font");
  // A dump without a complete font row, such as one from a failed compile, gives an empty font.
  if (header.size() != 3) return font;
  font.First = static_cast<unsigned>(header[0]);
  font.Last = static_cast<unsigned>(header[1]);
  font.YAdvance = static_cast<unsigned>(header[2]);
  for (long long byte : dump.First("bitmap"))
    font.Bitmap.push_back(static_cast<std::uint8_t>(byte));
  // A multimap keeps equal keys in insertion order, so entry i here is the i-th glyph row put into
  // it, which Write relies on when it indexes by code.
  for (auto [row, end] = dump.Rows.equal_range("glyph"); row != end; ++row) {
    const std::vector<long long>& g = row->second;
    font.Glyphs.push_back({static_cast<int>(g.at(0)), static_cast<int>(g.at(1)),
                           static_cast<int>(g.at(2)), static_cast<int>(g.at(3)),
                           static_cast<int>(g.at(4)), static_cast<int>(g.at(5))});
  }
  return font;
}

std::vector<std::uint8_t> DumpedText(const CompiledDump& dump, std::size_t n) {
  auto [row, end] = dump.Rows.equal_range("text");
  // Stops at the last text row, so an n past the end gives no bytes, the same as a text that
  // converted to nothing.
  for (std::size_t i = 0; i < n && row != end; ++i) ++row;
  std::vector<std::uint8_t> bytes;
  if (row == end) return bytes;
  for (long long byte : row->second) bytes.push_back(static_cast<std::uint8_t>(byte));
  return bytes;
}

void GfxDisplay::Write(std::uint8_t c) {
  if (c == '\n') {
    x_ = 0;
    y_ += static_cast<int>(font_.YAdvance & 0xFF);
    return;
  }
  if (c == '\r') return;
  // With first 0x120 the low byte is 0x20, so byte 0x41 picks glyph 0x21. A table too short for
  // that makes at() throw.
  const unsigned first = font_.First & 0xFF, last = font_.Last & 0xFF;
  if (c < first || c > last) return;
  const GfxGlyphEntry& glyph = font_.Glyphs.at(c - first);
  // An empty glyph, such as a space, draws nothing but still moves the cursor below.
  if (glyph.Width > 0 && glyph.Height > 0) DrawChar(x_, y_, c);
  x_ += glyph.XAdvance;
}

void GfxDisplay::DrawChar(int x, int y, std::uint8_t c) {
  const GfxGlyphEntry& glyph = font_.Glyphs.at(static_cast<std::uint8_t>(c - (font_.First & 0xFF)));
  std::size_t at = static_cast<std::size_t>(glyph.Offset);
  unsigned bits = 0;
  int bit = 0;
  for (int yy = 0; yy < glyph.Height; ++yy) {
    for (int xx = 0; xx < glyph.Width; ++xx) {
      // The bit counter runs on across rows, which are not padded to whole bytes. A 5 x 3 glyph
      // takes 15 bits in two bytes, and its second row starts at bit 5 of the first byte.
      if ((bit++ & 7) == 0) bits = font_.Bitmap.at(at++);
      if (bits & 0x80u) ink_.insert({x + glyph.XOffset + xx, y + glyph.YOffset + yy});
      bits <<= 1;
    }
  }
}

}  // namespace tobrin::testing
