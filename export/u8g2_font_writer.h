#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "export/export_font.h"
#include "export/export_result.h"

// The font in u8g2's own format, as a C byte array that u8g2_SetFont takes:
// - a 23-byte header: glyph count, bounding-box mode 0 (proportional), the bit widths of the
//   run lengths and of each glyph's width, height, x and y offset and advance, the font's
//   bounding box, the ascent of 'A', '(' and the descent of 'g', '(', and three 16-bit
//   big-endian offsets (from the header's end): the first glyph from 'A' on, from 'a' on, and
//   the table of the characters from 256 on;
// - the characters 1..255: code byte, record length byte, then the glyph's bit stream
//   (least significant bit first): width, height, x offset, y offset (the box's bottom row
//   above the baseline), advance (signed fields stored plus half their range), then the ink
//   box row by row as pairs of runs (paper, ink), each pair followed by a 1 bit for each
//   repetition and a 0 bit; two zero bytes end them;
// - a jump table of 4-byte entries {distance to the block's first glyph, the block's last
//   character}, the last entry's character 0xFFFF; then the characters from 256 on: 16-bit
//   big-endian code, record length byte, bit stream; two zero bytes end the font.
// The run-length bit widths are the pair (1..8, 1..8) that gives the fewest bytes.
// Without u8g2's header, U8G2_FONT_SECTION puts the array in flash (PROGMEM) on AVR, where the
// library reads fonts with pgm_read_byte, and nowhere special elsewhere.
namespace tobrin {

// Characters a jump-table entry covers (the last block takes the rest).
inline constexpr int kU8g2GlyphsPerJump = 100;

struct U8g2Params {
  int BitsPer0 = 0, BitsPer1 = 0;  // run lengths of paper and of ink
  int BitsWidth = 0, BitsHeight = 0, BitsX = 0, BitsY = 0, BitsAdvance = 0;
  bool operator==(const U8g2Params&) const = default;
};

// The font's bytes with the given run-length widths, or empty when a glyph's record would
// outgrow its length byte. The other widths are the smallest that hold every glyph's values.
std::vector<std::uint8_t> U8g2FontBytes(const ExportFont& font, int bitsPer0, int bitsPer1);

// What U8g2FontBytes gives for every pair of run-length widths, counted without writing the
// font: sizes[(bitsPer0 - 1) * 8 + bitsPer1 - 1] bytes, or 0 where it gives nothing.
std::array<std::size_t, 64> U8g2FontSizes(const ExportFont& font);

// Refused for characters above 0xFFFF (u8g2 reads 16-bit characters), and when no choice of
// run-length widths keeps every glyph's record within 255 bytes.
ExportResult BuildU8g2Font(const ExportFont& font, std::string_view outputName,
                           std::string_view timeStamp);

// BuildU8g2Font's refusal or RomBytes, without writing the font.
ExportResult CountU8g2Font(const ExportFont& font);

}  // namespace tobrin
