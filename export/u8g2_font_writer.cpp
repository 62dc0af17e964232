#include "export/u8g2_font_writer.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "export/c_array_text.h"
#include "export/c_names.h"
#include "export/ink_box.h"

namespace tobrin {
namespace {

constexpr int kHeaderBytes = 23;
constexpr int kMaxFieldBits = 8;
constexpr char32_t kFirstJumpCode = 256;

// Bits least significant first, each byte filled from its bit 0 up.
class BitStream {
 public:
  void Put(unsigned value, int count) {
    for (int i = 0; i < count; ++i) {
      if (bits_ % 8 == 0) bytes_.push_back(0);
      if ((value >> i) & 1u) bytes_.back() |= static_cast<std::uint8_t>(1u << (bits_ % 8));
      ++bits_;
    }
  }
  void PutSigned(int value, int count) {
    Put(static_cast<unsigned>(value + (1 << (count - 1))), count);
  }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  int bits_ = 0;
};

int UnsignedBits(int value) {
  int bits = 1;
  while (value >= (1 << bits)) ++bits;
  return bits;
}

int SignedBits(int value) {
  int bits = 1;
  while (value < -(1 << (bits - 1)) || value >= (1 << (bits - 1))) ++bits;
  return bits;
}

// A glyph as u8g2 places it: the ink box, its bottom row's height above the baseline.
struct U8g2Glyph {
  char32_t Code = 0;
  const GlyphBits* Bits = nullptr;
  InkBox Box;
  int X = 0, Y = 0, Advance = 0;
};

std::vector<U8g2Glyph> PlacedGlyphs(const ExportFont& font) {
  std::vector<U8g2Glyph> glyphs;
  for (const ExportChar& c : font.Chars) {
    if (c.Code == 0) continue;  // code 0 ends a string; no string can draw it
    U8g2Glyph glyph{c.Code, &c.Glyph, InkBoxOf(c.Glyph), 0, 0, c.Advance};
    if (!glyph.Box.Empty()) {
      glyph.X = glyph.Box.Left;
      glyph.Y = font.Ascent - (glyph.Box.Top + glyph.Box.Height);
    }
    glyphs.push_back(glyph);
  }
  return glyphs;
}

U8g2Params FieldWidths(const std::vector<U8g2Glyph>& glyphs) {
  U8g2Params p{0, 0, 1, 1, 1, 1, 1};
  for (const U8g2Glyph& g : glyphs) {
    p.BitsWidth = std::max(p.BitsWidth, UnsignedBits(g.Box.Width));
    p.BitsHeight = std::max(p.BitsHeight, UnsignedBits(g.Box.Height));
    p.BitsX = std::max(p.BitsX, SignedBits(g.X));
    p.BitsY = std::max(p.BitsY, SignedBits(g.Y));
    p.BitsAdvance = std::max(p.BitsAdvance, SignedBits(g.Advance));
  }
  return p;
}

// The glyph's bit stream: its fields, then its ink box as run pairs.
std::vector<std::uint8_t> GlyphStream(const U8g2Glyph& g, const U8g2Params& p) {
  BitStream stream;
  stream.Put(static_cast<unsigned>(g.Box.Width), p.BitsWidth);
  stream.Put(static_cast<unsigned>(g.Box.Height), p.BitsHeight);
  stream.PutSigned(g.X, p.BitsX);
  stream.PutSigned(g.Y, p.BitsY);
  stream.PutSigned(g.Advance, p.BitsAdvance);
  if (g.Box.Empty()) return stream.Bytes();

  const int count = g.Box.Width * g.Box.Height;
  auto ink = [&](int i) {
    return g.Bits->IsInk(g.Box.Left + i % g.Box.Width, g.Box.Top + i / g.Box.Width);
  };
  const int max0 = (1 << p.BitsPer0) - 1;
  const int max1 = (1 << p.BitsPer1) - 1;
  std::vector<std::pair<int, int>> pairs;
  for (int i = 0; i < count;) {
    int paper = 0, inked = 0;
    while (i < count && paper < max0 && !ink(i)) ++paper, ++i;
    while (i < count && inked < max1 && ink(i)) ++inked, ++i;
    pairs.emplace_back(paper, inked);
  }
  for (std::size_t i = 0; i < pairs.size();) {
    stream.Put(static_cast<unsigned>(pairs[i].first), p.BitsPer0);
    stream.Put(static_cast<unsigned>(pairs[i].second), p.BitsPer1);
    std::size_t next = i + 1;
    for (; next < pairs.size() && pairs[next] == pairs[i]; ++next) stream.Put(1, 1);
    stream.Put(0, 1);
    i = next;
  }
  return stream.Bytes();
}

void PutWord(std::vector<std::uint8_t>& bytes, std::size_t at, unsigned value) {
  bytes[at] = static_cast<std::uint8_t>(value >> 8);
  bytes[at + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

const U8g2Glyph* Find(const std::vector<U8g2Glyph>& glyphs, char32_t code) {
  for (const U8g2Glyph& g : glyphs)
    if (g.Code == code) return &g;
  return nullptr;
}

}  // namespace

std::vector<std::uint8_t> U8g2FontBytes(const ExportFont& font, int bitsPer0, int bitsPer1) {
  const std::vector<U8g2Glyph> glyphs = PlacedGlyphs(font);
  U8g2Params p = FieldWidths(glyphs);
  p.BitsPer0 = bitsPer0;
  p.BitsPer1 = bitsPer1;

  // The font's bounding box over every glyph's ink.
  int left = 0, right = 0, bottom = 0, top = 0;
  bool any = false;
  for (const U8g2Glyph& g : glyphs) {
    if (g.Box.Empty()) continue;
    left = any ? std::min(left, g.X) : g.X;
    right = any ? std::max(right, g.X + g.Box.Width) : g.X + g.Box.Width;
    bottom = any ? std::min(bottom, g.Y) : g.Y;
    top = any ? std::max(top, g.Y + g.Box.Height) : g.Y + g.Box.Height;
    any = true;
  }
  auto ascentOf = [&](char32_t code) {
    const U8g2Glyph* g = Find(glyphs, code);
    return g != nullptr && !g->Box.Empty() ? g->Y + g->Box.Height : 0;
  };
  auto descentOf = [&](char32_t code) {
    const U8g2Glyph* g = Find(glyphs, code);
    return g != nullptr && !g->Box.Empty() ? g->Y : 0;
  };
  const int ascentA = ascentOf('A') > 0 ? ascentOf('A') : ascentOf('1');
  const int descentG = descentOf('g');
  const bool hasParen = Find(glyphs, '(') != nullptr;
  const int ascentParen = hasParen ? ascentOf('(') : ascentA;
  const int descentParen = hasParen ? descentOf('(') : descentG;

  std::vector<std::uint8_t> bytes = {
      static_cast<std::uint8_t>(glyphs.size() & 0xFF),  // a byte, as in every u8g2 font
      0,
      static_cast<std::uint8_t>(p.BitsPer0),
      static_cast<std::uint8_t>(p.BitsPer1),
      static_cast<std::uint8_t>(p.BitsWidth),
      static_cast<std::uint8_t>(p.BitsHeight),
      static_cast<std::uint8_t>(p.BitsX),
      static_cast<std::uint8_t>(p.BitsY),
      static_cast<std::uint8_t>(p.BitsAdvance),
      static_cast<std::uint8_t>(right - left),
      static_cast<std::uint8_t>(top - bottom),
      static_cast<std::uint8_t>(left),
      static_cast<std::uint8_t>(bottom),
      static_cast<std::uint8_t>(ascentA),
      static_cast<std::uint8_t>(descentG),
      static_cast<std::uint8_t>(ascentParen),
      static_cast<std::uint8_t>(descentParen),
      0,
      0,
      0,
      0,
      0,
      0};

  std::optional<std::size_t> upperA, lowerA;
  std::vector<const U8g2Glyph*> wide;
  for (const U8g2Glyph& g : glyphs) {
    if (g.Code >= kFirstJumpCode) {
      wide.push_back(&g);
      continue;
    }
    if (!upperA && g.Code >= 'A') upperA = bytes.size() - kHeaderBytes;
    if (!lowerA && g.Code >= 'a') lowerA = bytes.size() - kHeaderBytes;
    const std::vector<std::uint8_t> stream = GlyphStream(g, p);
    if (stream.size() + 2 > 255) return {};
    bytes.push_back(static_cast<std::uint8_t>(g.Code));
    bytes.push_back(static_cast<std::uint8_t>(stream.size() + 2));
    bytes.insert(bytes.end(), stream.begin(), stream.end());
  }
  const std::size_t asciiEnd = bytes.size() - kHeaderBytes;
  bytes.push_back(0);
  bytes.push_back(0);

  const std::size_t table = bytes.size();
  const std::size_t jumps = std::max<std::size_t>(1, wide.size() / kU8g2GlyphsPerJump);
  if (table - kHeaderBytes > 0xFFFF) return {};
  bytes.resize(table + 4 * jumps, 0);
  std::size_t blockStart = bytes.size();
  std::size_t previousStart = table;
  for (std::size_t j = 0; j < jumps; ++j) {
    const std::size_t from = j * kU8g2GlyphsPerJump;
    const std::size_t to = j + 1 == jumps ? wide.size() : from + kU8g2GlyphsPerJump;
    PutWord(bytes, table + 4 * j, static_cast<unsigned>(blockStart - previousStart));
    PutWord(bytes, table + 4 * j + 2, j + 1 == jumps ? 0xFFFF : wide[to - 1]->Code);
    previousStart = blockStart;
    for (std::size_t i = from; i < to; ++i) {
      const std::vector<std::uint8_t> stream = GlyphStream(*wide[i], p);
      if (stream.size() + 3 > 255) return {};
      bytes.push_back(static_cast<std::uint8_t>(wide[i]->Code >> 8));
      bytes.push_back(static_cast<std::uint8_t>(wide[i]->Code & 0xFF));
      bytes.push_back(static_cast<std::uint8_t>(stream.size() + 3));
      bytes.insert(bytes.end(), stream.begin(), stream.end());
    }
    blockStart = bytes.size();
    if (blockStart - previousStart > 0xFFFF) return {};
  }
  bytes.push_back(0);
  bytes.push_back(0);

  PutWord(bytes, 17, static_cast<unsigned>(upperA.value_or(asciiEnd)));
  PutWord(bytes, 19, static_cast<unsigned>(lowerA.value_or(asciiEnd)));
  PutWord(bytes, 21, static_cast<unsigned>(table - kHeaderBytes));
  return bytes;
}

ExportResult BuildU8g2Font(const ExportFont& font, std::string_view outputName,
                           std::string_view timeStamp) {
  if (font.Chars.empty()) return Refused("the font has no characters to export");
  if (font.Chars.back().Code > 0xFFFF) {
    char text[80];
    std::snprintf(text, sizeof text, "u8g2 draws characters up to U+FFFF, and this font has U+%04X",
                  static_cast<unsigned>(font.Chars.back().Code));
    return Refused(std::string(text) + "; choose the characters with --chars");
  }
  std::vector<std::uint8_t> best;
  int best0 = 0, best1 = 0;
  for (int bits0 = 1; bits0 <= kMaxFieldBits; ++bits0) {
    for (int bits1 = 1; bits1 <= kMaxFieldBits; ++bits1) {
      std::vector<std::uint8_t> bytes = U8g2FontBytes(font, bits0, bits1);
      if (!bytes.empty() && (best.empty() || bytes.size() < best.size())) {
        best = std::move(bytes);
        best0 = bits0;
        best1 = bits1;
      }
    }
  }
  if (best.empty()) {
    return Refused(
        "a glyph's u8g2 record outgrows 255 bytes, or the font 64 KB, with every "
        "run-length width");
  }

  const std::vector<std::string> libraryNames = {"uint8_t", "U8G2_FONT_SECTION", "u8g2_SetFont",
                                                 "NULL"};
  const std::string id = OutBaseName(outputName, libraryNames);
  const std::vector<std::string> notes = {
      "u8g2 font: u8g2_SetFont(&u8g2, " + id + "); strings in UTF-8",
      "Run lengths of " + std::to_string(best0) + " and " + std::to_string(best1) +
          " bits; the baseline is " + std::to_string(font.Ascent) + " rows below the cell's top"};
  std::string out = OpeningComment(std::string(outputName), font, timeStamp, notes);
  out +=
      "#include <stdint.h>\n\n#ifndef U8G2_FONT_SECTION\n#define U8G2_FONT_SECTION(name)\n"
      "#endif\n\n";
  out += "const uint8_t " + id + "[" + std::to_string(best.size()) + "] U8G2_FONT_SECTION(\"" + id +
         "\") = {\n";
  AppendHexBytes(out, best);
  out += "};\n";
  return {out, {}, static_cast<std::int64_t>(best.size())};
}

}  // namespace tobrin
