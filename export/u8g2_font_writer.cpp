/*
 * Packs a font into u8g2's compressed byte format and wraps it as a C array. PlacedGlyphs sets
 * each glyph's ink box against the baseline, FieldWidths finds the bit widths the glyphs share,
 * and GlyphStream packs one glyph. U8g2FontSizes first counts the size for the 64 pairs of
 * run-length widths, ChooseWidths takes the smallest, and U8g2FontBytes then writes the font once.
 * Counting and writing reach the same size by separate routes, so a change to the record layout,
 * the pair splitting or the jump blocks has to be made in both.
 */
#include "export/u8g2_font_writer.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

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
  // Writes the lowest count bits of value and opens a new byte whenever the last one is full.
  // Put(5, 3) into an empty stream gives the byte 0x05, and the next field starts at its bit 3.
  void Put(unsigned value, int count) {
    for (int i = 0; i < count; ++i) {
      if (bits_ % 8 == 0) bytes_.push_back(0);
      if ((value >> i) & 1u) bytes_.back() |= static_cast<std::uint8_t>(1u << (bits_ % 8));
      ++bits_;
    }
  }
  // Adds half the field's range, so that no stored number is negative: -3 in 4 bits goes out as -3
  // + 8 = 5. A 4-bit field holds -8..7; a value outside its range would lose its upper bits.
  void PutSigned(int value, int count) {
    Put(static_cast<unsigned>(value + (1 << (count - 1))), count);
  }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  int bits_ = 0;
};

// The fewest bits that hold value, and 1 even for 0: 7 takes 3 bits, 8 takes 4.
int UnsignedBits(int value) {
  int bits = 1;
  while (value >= (1 << bits)) ++bits;
  return bits;
}

// The fewest bits whose signed range holds value: -8 takes 4 bits, but 8 takes 5, because 4 bits
// end at 7.
int SignedBits(int value) {
  int bits = 1;
  while (value < -(1 << (bits - 1)) || value >= (1 << (bits - 1))) ++bits;
  return bits;
}

// A glyph as u8g2 places it: the ink box, its bottom row's height above the baseline.
struct U8g2Glyph {
  char32_t Code = 0;
  // Points into the ExportFont, which must outlive the glyph.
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
      // Y counts upwards from the baseline. With Ascent 12, a box with Top 3 and Height 9 gives 0;
      // with Height 12 it gives -3, three rows below the baseline.
      glyph.Y = font.Ascent - (glyph.Box.Top + glyph.Box.Height);
    }
    glyphs.push_back(glyph);
  }
  return glyphs;
}

// One set of widths serves the whole font, so each is the widest that a glyph needs. BitsPer0 and
// BitsPer1 stay 0 here, and U8g2FontBytes sets them before GlyphStream runs.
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
  // Each pass takes up to max0 paper pixels, then up to max1 ink pixels. With max0 = 3, five paper
  // and two ink pixels give (3, 0) and (2, 2). Both limits must be at least 1, or a pass could
  // take no pixel and the loop would not end.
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
    // Each further equal pair costs one bit: three in a row go out as the pair, then 1, 1, 0.
    for (; next < pairs.size() && pairs[next] == pairs[i]; ++next) stream.Put(1, 1);
    stream.Put(0, 1);
    i = next;
  }
  return stream.Bytes();
}

// A glyph's ink box as alternating runs: Paper pixels, then Ink pixels (Paper is 0 only for a
// box that starts with ink, Ink 0 only for the last run).
struct InkRun {
  int Paper = 0, Ink = 0;
};

// A run closes where paper follows ink, not at a row's end, just as GlyphStream counts pixels on
// from row to row. Two paper, two ink, one paper and one ink pixel give {2, 2} and {1, 1}. An
// empty box would give a single {0, 0} run, so callers handle it first.
std::vector<InkRun> InkRuns(const U8g2Glyph& g) {
  std::vector<InkRun> runs;
  bool inking = false;
  InkRun run;
  for (int y = g.Box.Top; y < g.Box.Top + g.Box.Height; ++y) {
    for (int x = g.Box.Left; x < g.Box.Left + g.Box.Width; ++x) {
      const bool ink = g.Bits->IsInk(x, y);
      if (!ink && inking) {
        runs.push_back(run);
        run = {};
      }
      inking = ink;
      ++(ink ? run.Ink : run.Paper);
    }
  }
  runs.push_back(run);
  return runs;
}

// The run pairs GlyphStream writes for the longest runs max0 and max1, counted: all pairs, and
// groups of equal pairs in a row (each group is written once, with a bit a repetition).
struct PairCount {
  long Pairs = 0, Groups = 0;
};

// Finds GlyphStream's pairs by arithmetic, without going over the pixels again for each choice of
// widths. The emits must follow the order in which GlyphStream cuts its pairs, or the groups would
// differ.
PairCount CountPairs(const std::vector<InkRun>& runs, int max0, int max1) {
  PairCount count;
  std::pair<int, int> last{-1, -1};
  auto emit = [&](int paper, int ink, long times) {
    if (times <= 0) return;
    count.Pairs += times;
    if (last != std::pair{paper, ink}) ++count.Groups;
    last = {paper, ink};
  };
  for (const InkRun& run : runs) {
    // A paper run longer than max0 goes out as pairs without ink until the rest fits (most
    // runs fit, and the division is what the count costs).
    const int full = run.Paper > max0 ? (run.Paper - 1) / max0 : 0;
    // Taking 1 off the run leaves 1..max0 pixels for the pair that carries the ink. With max0 = 3,
    // a run of 6 gives one full pair and 3 left, a run of 7 two full pairs and 1 left.
    emit(max0, 0, full);
    const int inked = std::min(run.Ink, max1);
    emit(run.Paper - full * max0, inked, 1);
    // An ink run longer than max1 goes on in pairs without paper.
    if (const int rest = run.Ink - inked; rest > 0) {
      // With max1 = 3, a run of 8 ink pixels puts 3 in the pair above, then gives one (0, 3) and
      // one (0, 2).
      emit(0, max1, rest / max1);
      emit(0, rest % max1, rest % max1 != 0 ? 1 : 0);
    }
  }
  return count;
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
  // Keeps the starting zeros out of the box: if the leftmost ink is at X = 1, left is 1 and not 0.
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
  // Without an inked 'A' ascentOf gives 0, and the height of '1' is used, as in a font of digits
  // alone. A font without '(' uses these same values for it.
  const int ascentA = ascentOf('A') > 0 ? ascentOf('A') : ascentOf('1');
  const int descentG = descentOf('g');
  const bool hasParen = Find(glyphs, '(') != nullptr;
  const int ascentParen = hasParen ? ascentOf('(') : ascentA;
  const int descentParen = hasParen ? descentOf('(') : descentG;

  // The six zeros at the end are room for the offsets at bytes 17, 19 and 21, which are known only
  // once the glyphs are written. A negative value goes in as two's complement: -3 becomes 0xFD.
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
    // Relies on rising codes: the first one at or past the letter marks the place, even when the
    // letter itself is missing.
    if (!upperA && g.Code >= 'A') upperA = bytes.size() - kHeaderBytes;
    if (!lowerA && g.Code >= 'a') lowerA = bytes.size() - kHeaderBytes;
    const std::vector<std::uint8_t> stream = GlyphStream(g, p);
    // The length byte counts the whole record, itself and the code included, so the stream may
    // take 253 bytes here and 252 in the records with a two-byte code below.
    if (stream.size() + 2 > 255) return {};
    bytes.push_back(static_cast<std::uint8_t>(g.Code));
    bytes.push_back(static_cast<std::uint8_t>(stream.size() + 2));
    bytes.insert(bytes.end(), stream.begin(), stream.end());
  }
  // The place of the two zero bytes, which is also the offset stored for 'A' or 'a' when no
  // character below 256 reaches that far.
  const std::size_t asciiEnd = bytes.size() - kHeaderBytes;
  bytes.push_back(0);
  bytes.push_back(0);

  const std::size_t table = bytes.size();
  // 250 characters from 256 on give 2 entries, for 100 and 150 of them. With none there is still
  // one entry, and its block is empty.
  const std::size_t jumps = std::max<std::size_t>(1, wide.size() / kU8g2GlyphsPerJump);
  if (table - kHeaderBytes > 0xFFFF) return {};
  bytes.resize(table + 4 * jumps, 0);
  std::size_t blockStart = bytes.size();
  std::size_t previousStart = table;
  for (std::size_t j = 0; j < jumps; ++j) {
    const std::size_t from = j * kU8g2GlyphsPerJump;
    const std::size_t to = j + 1 == jumps ? wide.size() : from + kU8g2GlyphsPerJump;
    // The first distance starts at the table and so spans the table itself, 8 bytes for two
    // entries. Each later one is the size of the block before it.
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

std::array<std::size_t, 64> U8g2FontSizes(const ExportFont& font) {
  constexpr int kChoices = kMaxFieldBits * kMaxFieldBits;
  const std::vector<U8g2Glyph> glyphs = PlacedGlyphs(font);
  const U8g2Params p = FieldWidths(glyphs);
  const int fieldBits = p.BitsWidth + p.BitsHeight + p.BitsX + p.BitsY + p.BitsAdvance;
  std::size_t wideCount = 0;
  for (const U8g2Glyph& g : glyphs) wideCount += g.Code >= kFirstJumpCode ? 1 : 0;
  const std::size_t jumps = std::max<std::size_t>(1, wideCount / kU8g2GlyphsPerJump);

  // Per choice: the bytes of the characters below 256, of each jump block, and whether a record
  // outgrew its length byte.
  std::array<std::size_t, kChoices> narrow{};
  std::vector<std::array<std::size_t, kChoices>> blocks(jumps);
  std::array<bool, kChoices> tooLong{};
  std::size_t wideIndex = 0;
  for (const U8g2Glyph& g : glyphs) {
    const bool wide = g.Code >= kFirstJumpCode;
    // The last block takes the remainder: with 250 wide characters, index 249 gives 2 and is held
    // to block 1.
    std::array<std::size_t, kChoices>& sums =
        wide ? blocks[std::min(wideIndex++ / kU8g2GlyphsPerJump, jumps - 1)] : narrow;
    const std::size_t overhead = wide ? 3 : 2;
    if (g.Box.Empty()) {
      for (int k = 0; k < kChoices; ++k) sums[k] += overhead + (fieldBits + 7) / 8;
      continue;
    }
    const std::vector<InkRun> runs = InkRuns(g);
    int longestPaper = 0, longestInk = 0;
    for (const InkRun& run : runs) {
      longestPaper = std::max(longestPaper, run.Paper);
      longestInk = std::max(longestInk, run.Ink);
    }
    // Widths whose longest run holds the glyph's longest run all give the same pairs.
    std::array<std::array<std::optional<PairCount>, kMaxFieldBits>, kMaxFieldBits> counted;
    for (int bits0 = 1; bits0 <= kMaxFieldBits; ++bits0) {
      for (int bits1 = 1; bits1 <= kMaxFieldBits; ++bits1) {
        // A limit above the glyph's longest run splits nothing, so it is cut down to that run.
        // With a longest paper run of 5, widths 3 to 8 give max0 = 5 and share slot 2 of counted,
        // while width 2 gives 3 and slot 1. The floor of 1 is the limit of a one-bit width.
        const int max0 = std::min((1 << bits0) - 1, std::max(longestPaper, 1));
        const int max1 = std::min((1 << bits1) - 1, std::max(longestInk, 1));
        std::optional<PairCount>& pairs = counted[UnsignedBits(max0) - 1][UnsignedBits(max1) - 1];
        if (!pairs) pairs = CountPairs(runs, max0, max1);
        // A group writes its two run lengths once, and each of its pairs adds one bit, a 1 for a
        // repetition or the closing 0. With 3 groups, 5 pairs and widths 3 and 2 that is 3 * 5 + 5
        // = 20 bits after the fields.
        const long bits = fieldBits + pairs->Groups * (bits0 + bits1) + pairs->Pairs;
        const std::size_t record = overhead + static_cast<std::size_t>((bits + 7) / 8);
        const int k = (bits0 - 1) * kMaxFieldBits + bits1 - 1;
        sums[k] += record;
        tooLong[k] = tooLong[k] || record > 255;
      }
    }
  }

  std::array<std::size_t, kChoices> sizes{};
  for (int k = 0; k < kChoices; ++k) {
    // The checks U8g2FontBytes makes: a record's length byte, the 16-bit offset of the jump
    // table and the 16-bit distances between blocks.
    bool fits = !tooLong[k] && narrow[k] + 2 <= 0xFFFF;
    std::size_t total = kHeaderBytes + narrow[k] + 2 + 4 * jumps + 2;
    for (std::size_t j = 0; j < jumps; ++j) {
      fits = fits && blocks[j][k] + (j == 0 ? 4 * jumps : 0) <= 0xFFFF;
      total += blocks[j][k];
    }
    // 0 is free to mean that the widths do not fit, because even a font without glyphs takes 23 +
    // 2 + 4 + 2 = 31 bytes.
    sizes[k] = fits ? total : 0;
  }
  return sizes;
}

namespace {

// The run-length widths that give the fewest bytes (the first of equals) and that size, or
// why the font cannot go out.
struct U8g2Choice {
  int Bits0 = 0, Bits1 = 0;
  std::size_t Size = 0;
};

constexpr std::string_view kOutgrown =
    "a glyph's u8g2 record outgrows 255 bytes, or the font 64 KB, with every run-length width";

std::optional<std::string> ChooseWidths(const ExportFont& font, U8g2Choice& choice) {
  if (font.Chars.empty()) return "the font has no characters to export";
  // The last character stands for the highest code, which again relies on rising codes.
  if (font.Chars.back().Code > 0xFFFF) {
    char text[80];
    std::snprintf(text, sizeof text, "u8g2 draws characters up to U+FFFF, and this font has U+%04X",
                  static_cast<unsigned>(font.Chars.back().Code));
    return std::string(text) + "; choose the characters with --chars";
  }
  const std::array<std::size_t, 64> sizes = U8g2FontSizes(font);
  for (int bits0 = 1; bits0 <= kMaxFieldBits; ++bits0) {
    for (int bits1 = 1; bits1 <= kMaxFieldBits; ++bits1) {
      const std::size_t size = sizes[(bits0 - 1) * kMaxFieldBits + bits1 - 1];
      // The caller must pass choice with Size 0, which marks that nothing has been chosen yet.
      if (size != 0 && (choice.Size == 0 || size < choice.Size)) choice = {bits0, bits1, size};
    }
  }
  if (choice.Size == 0) return std::string(kOutgrown);
  return std::nullopt;
}

}  // namespace

// Shares ChooseWidths with BuildU8g2Font, so both give the same refusals in the same order.
ExportResult CountU8g2Font(const ExportFont& font) {
  U8g2Choice choice;
  if (std::optional<std::string> why = ChooseWidths(font, choice)) return Refused(*why);
  return {{}, {}, static_cast<std::int64_t>(choice.Size)};
}

ExportResult BuildU8g2Font(const ExportFont& font, std::string_view outputName,
                           std::string_view timeStamp) {
  U8g2Choice choice;
  if (std::optional<std::string> why = ChooseWidths(font, choice)) return Refused(*why);
  // Counted, then written once.
  const std::vector<std::uint8_t> best = U8g2FontBytes(font, choice.Bits0, choice.Bits1);
  // The writer gives no bytes when it meets a limit itself; that becomes a refusal here, not an
  // empty array.
  if (best.empty()) return Refused(std::string(kOutgrown));
  const int best0 = choice.Bits0, best1 = choice.Bits1;

  const std::vector<std::string> libraryNames = {"uint8_t", "U8G2_FONT_SECTION", "u8g2_SetFont",
                                                 "NULL"};
  const std::string id = OutBaseName(outputName, libraryNames);
  const std::vector<std::string> notes = {
      "u8g2 font: u8g2_SetFont(&u8g2, " + id + "); strings in UTF-8",
      "Run lengths of " + std::to_string(best0) + " and " + std::to_string(best1) +
          " bits; the baseline is " + std::to_string(font.Ascent) + " rows below the cell's top"};
  std::string out = OpeningComment(std::string(outputName), font, timeStamp, notes);
  // Without u8g2's header the array must still go where the library reads it: on AVR it
  // reads fonts from flash (pgm_read_byte), so there the array is PROGMEM, as its own section
  // macro places it.
  out +=
      "#include <stdint.h>\n\n#ifndef U8G2_FONT_SECTION\n"
      "#if defined(__GNUC__) && defined(__AVR__)\n"
      "#include <avr/pgmspace.h>\n#define U8G2_FONT_SECTION(name) PROGMEM\n"
      "#else\n#define U8G2_FONT_SECTION(name)\n#endif\n#endif\n\n";
  out += "const uint8_t " + id + "[" + std::to_string(best.size()) + "] U8G2_FONT_SECTION(\"" + id +
         "\") = {\n";
  AppendHexBytes(out, best);
  out += "};\n";
  return {out, {}, static_cast<std::int64_t>(best.size())};
}

}  // namespace tobrin
