/*
 * Writes a font as a plain C header with its own glyph type, in the bit order, scan direction and
 * crop the options choose, or only counts the bytes of its data. Both go through one layout step,
 * which packs the glyphs and decides whether the header needs a code list and how wide its codes
 * and offsets are. The text is then written from that layout, and the declared types must follow
 * the same decisions as the count. The glyph and code tables keep the order of font.Chars, so one
 * index serves both.
 */
#include "export/raw_font_writer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "export/c_array_text.h"
#include "export/c_names.h"
#include "export/ink_box.h"

namespace tobrin {
namespace {

// The pixels of the box (left, top, width, height) of a glyph in the chosen order.
void AppendGlyph(const GlyphBits& glyph, const InkBox& box, const RawOptions& options,
                 std::vector<std::uint8_t>& out) {
  // i is the pixel's place within its byte, from 0 to 7: place 0 gives 0x80 with the first pixel
  // in the top bit and 0x01 otherwise.
  auto bitOf = [&](int i) {
    return static_cast<std::uint8_t>(options.Order == BitOrder::MsbFirst ? 0x80u >> i : 1u << i);
  };
  // x and y count from the box's corner. A whole-cell box starts at column 0 and row 0, and its
  // pixels at or past kGlyphSide are blank, so a cell larger than the glyph's grid is padded
  // rather than read outside it.
  auto ink = [&](int x, int y) {
    return x < kGlyphSide && y < kGlyphSide && glyph.IsInk(box.Left + x, box.Top + y);
  };
  if (options.Scan == RawScan::Rows) {
    for (int y = 0; y < box.Height; ++y) {
      for (int x = 0; x < box.Width; ++x) {
        // x starts again at 0 on each row, so every row begins a new byte and its unused last bits
        // stay 0.
        if (x % 8 == 0) out.push_back(0);
        if (ink(x, y)) out.back() |= bitOf(x % 8);
      }
    }
  } else {
    // Pages go from top to bottom, and each holds one byte for every column from left to right. A
    // box 10 rows high takes two pages; the second fills only the bits for rows 8 and 9 and leaves
    // the other six at 0.
    for (int page = 0; page * 8 < box.Height; ++page) {
      for (int x = 0; x < box.Width; ++x) {
        std::uint8_t byte = 0;
        for (int i = 0; i < 8 && page * 8 + i < box.Height; ++i)
          if (ink(x, page * 8 + i)) byte |= bitOf(i);
        out.push_back(byte);
      }
    }
  }
}

// The values of one glyph record; Offset is where its bytes begin in the bitmap.
struct Entry {
  std::size_t Offset;
  InkBox Box;
  int Advance;
};

// Where each glyph's bytes go, what the tables hold and what it all takes in flash: the one
// reckoning of the header's contents, for the writer and the cost table alike.
struct RawLayout {
  std::vector<std::uint8_t> Bitmap;
  std::vector<Entry> Entries;
  bool Contiguous = true;  // the characters form one run: no code list
  bool WideCodes = false;  // a code list of 32-bit codes
  // This depends on the finished bitmap, so ask only after all glyphs are packed. It tests the
  // whole size, not the last glyph's start: 65,536 bytes already make the offsets 32-bit.
  bool WideOffsets() const { return Bitmap.size() > 0xFFFF; }
  // An empty bitmap is written as one zero byte: C has no empty arrays. {uint16_t, 5 bytes}
  // takes 8 bytes on a 32-bit target, {uint32_t, 5 bytes} 12.
  std::int64_t RomBytes() const {
    const auto bitmapBytes = static_cast<std::int64_t>(std::max<std::size_t>(Bitmap.size(), 1));
    const std::int64_t codeBytes =
        Contiguous ? 0 : static_cast<std::int64_t>(Entries.size()) * (WideCodes ? 4 : 2);
    // A bitmap of 950 bytes with 95 consecutive characters takes 950 + 95 * 8 = 1710 bytes. If the
    // characters had gaps, a list of 16-bit codes would add 190.
    return bitmapBytes + static_cast<std::int64_t>(Entries.size()) * (WideOffsets() ? 12 : 8) +
           codeBytes;
  }
};

// The font must have at least one character, since the first and last are read without a check;
// both callers refuse an empty font first.
RawLayout LayOut(const ExportFont& font, const RawOptions& options) {
  RawLayout layout;
  for (const ExportChar& c : font.Chars) {
    InkBox box = options.Crop == RawCrop::Cell ? InkBox{0, 0, font.CellWidth, font.CellHeight}
                                               : InkBoxOf(c.Glyph);
    // The entry is stored before the glyph is packed, while the bitmap's size is still the glyph's
    // start.
    layout.Entries.push_back({layout.Bitmap.size(), box, c.Advance});
    AppendGlyph(c.Glyph, box, options, layout.Bitmap);
  }
  // With ascending codes and no duplicates, the distance from first to last matches the count
  // exactly when there are no gaps: 0x20 to 0x7E gives 95.
  layout.Contiguous = font.Chars.back().Code - font.Chars.front().Code + 1 == font.Chars.size();
  layout.WideCodes = font.Chars.back().Code > 0xFFFF;
  return layout;
}

std::string Upper(std::string_view text) {
  std::string upper;
  // The cast matters where char is signed: toupper has undefined behaviour for negative values
  // other than EOF.
  for (char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

std::string HexCode(char32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(code));
  return text;
}

}  // namespace

int RawGlyphBytes(int width, int height, RawScan scan) {
  // The size AppendGlyph produces for such a box: 12 by 8 pixels take 2 * 8 = 16 bytes as rows and
  // 1 * 12 = 12 as pages.
  return scan == RawScan::Rows ? (width + 7) / 8 * height : (height + 7) / 8 * width;
}

ExportResult BuildRawFont(const ExportFont& font, const RawOptions& options,
                          std::string_view outputName, std::string_view timeStamp) {
  if (font.Chars.empty()) return Refused("the font has no characters to export");
  const std::vector<std::string> libraryNames = {"uint8_t", "int8_t", "uint16_t", "uint32_t",
                                                 "NULL"};
  const std::string id = OutBaseName(outputName, libraryNames);
  const std::string macro = "TOBRIN_" + Upper(id);

  const RawLayout layout = LayOut(font, options);
  const std::vector<Entry>& entries = layout.Entries;
  const std::vector<std::uint8_t>& bitmap = layout.Bitmap;
  const bool wideOffsets = layout.WideOffsets();
  const bool contiguous = layout.Contiguous;
  const bool wideCodes = layout.WideCodes;

  std::vector<std::string> notes = {
      std::string("Raw glyph bitmaps: ") +
      (options.Scan == RawScan::Rows ? "rows, each on whole bytes"
                                     : "8-row pages, a byte a column") +
      ", " +
      (options.Order == BitOrder::MsbFirst ? "first pixel in the top bit"
                                           : "first pixel in the bottom bit") +
      ", " + (options.Crop == RawCrop::Cell ? "whole cell" : "ink box")};
  notes.push_back(font.UnicodeFont ? std::string("Characters by Unicode code point")
                                   : "Characters by byte code: write the strings in " +
                                         CodePageNote(font.Charset));
  notes.push_back("Any number of C files may include this header; exactly one of them defines " +
                  macro + "_IMPLEMENTATION before it, and holds the one copy of the data");
  std::string out = OpeningComment(std::string(outputName), font, timeStamp, notes);
  const std::string guard = IncludeGuard(id, "RAW_H");
  out += "#ifndef " + guard + "\n#define " + guard + "\n\n#include <stdint.h>\n\n";
  out += "#define " + macro + "_HEIGHT " + std::to_string(font.CellHeight) +
         " /* rows from a line's top to the next line's */\n";
  out += "#define " + macro + "_ASCENT " + std::to_string(font.Ascent) +
         " /* rows above the baseline */\n";
  out += "#define " + macro + "_FIRST " + HexCode(font.Chars.front().Code) + "\n";
  out += "#define " + macro + "_LAST " + HexCode(font.Chars.back().Code) + "\n";
  out += "#define " + macro + "_COUNT " + std::to_string(font.Chars.size()) + "\n\n";
  // The order of these fields must match the values written for each glyph further down, because
  // the initializers name no fields.
  out += "typedef struct {\n    " + std::string(wideOffsets ? "uint32_t" : "uint16_t") +
         " offset; /* into " + id +
         "_bitmaps */\n    uint8_t width;\n    uint8_t height;\n    int8_t x_offset; /* from "
         "the pen */\n    int8_t y_offset; /* from the line's top */\n    uint8_t advance;\n} " +
         id + "_glyph_t;\n\n";
  std::vector<std::uint8_t> written = bitmap.empty() ? std::vector<std::uint8_t>{0} : bitmap;
  // The declarations give every file the arrays' sizes; the one file that defines the
  // implementation macro gets the data, so a program of several files links one copy.
  const std::string bitmapsDecl =
      "const uint8_t " + id + "_bitmaps[" + std::to_string(written.size()) + "]";
  const std::string glyphsDecl =
      "const " + id + "_glyph_t " + id + "_glyphs[" + std::to_string(entries.size()) + "]";
  const std::string codesDecl = "const " + std::string(wideCodes ? "uint32_t " : "uint16_t ") + id +
                                "_codes[" + std::to_string(font.Chars.size()) + "]";
  // In C++ a const array at file scope is private to its file unless declared extern first, so
  // these lines also let the definitions below be linked from other files.
  out += "extern " + bitmapsDecl + ";\nextern " + glyphsDecl + ";\n";
  // Without gaps a glyph's index is its code minus the _FIRST macro, and no list is needed.
  // Otherwise a character's position in the code list is its index in the glyph table.
  if (!contiguous) out += "extern " + codesDecl + ";\n";
  // The data lies inside the include guard, so the macro must be defined before the file's first
  // include of this header; a second include adds nothing.
  out += "\n#ifdef " + macro + "_IMPLEMENTATION\n\n";
  out += bitmapsDecl + " = {\n";
  AppendHexBytes(out, written);
  out += "};\n\n" + glyphsDecl + " = {\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    char line[96];
    std::snprintf(line, sizeof line, "    {%5zu, %2d, %2d, %2d, %2d, %2d}%s /* ", e.Offset,
                  e.Box.Width, e.Box.Height, e.Box.Left, e.Box.Top, e.Advance,
                  i + 1 < entries.size() ? "," : " ");
    out += line + CharComment(font.Chars[i].Code, font.UnicodeFont) + " */\n";
  }
  out += "};\n";
  if (!contiguous) {
    out += "\n" + codesDecl + " = {\n";
    std::string items;
    for (std::size_t i = 0; i < font.Chars.size(); ++i)
      items += (i % 12 == 0 ? (i == 0 ? "    " : ",\n    ") : ", ") + HexCode(font.Chars[i].Code);
    out += items + "\n};\n";
  }
  out += "\n#endif /* " + macro + "_IMPLEMENTATION */\n\n#endif\n";
  return {out, {}, layout.RomBytes()};
}

// It packs the glyphs just as the writer does and drops the bitmap, so the size is exact rather
// than an estimate.
ExportResult CountRawFont(const ExportFont& font, const RawOptions& options) {
  if (font.Chars.empty()) return Refused("the font has no characters to export");
  return {{}, {}, LayOut(font, options).RomBytes()};
}

}  // namespace tobrin
