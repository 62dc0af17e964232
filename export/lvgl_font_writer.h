#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "export/export_font.h"
#include "export/export_result.h"

// The font as an LVGL C file at 1 bit per pixel, uncompressed, without kerning (the "fmt_txt"
// font of lv_font_fmt_txt.h):
// - <id>_bitmap: every glyph's ink box, rows top to bottom, the first pixel in a byte's top
//   bit, rows not padded, each glyph starting on a new byte;
// - <id>_glyph_dsc: glyph 0 reserved, then one descriptor a character {bitmap_index, adv_w
//   (the advance in sixteenths), box_w, box_h, ofs_x, ofs_y (the box's bottom row above the
//   baseline)};
// - <id>_cmaps: the characters in runs; a run of consecutive characters is a range
//   (FORMAT0_TINY), runs close together may share one sparse list of 16-bit offsets
//   (SPARSE_TINY), whichever takes fewer bytes;
// - the lv_font_fmt_txt_dsc_t and the lv_font_t <id> (line height = the cell height, base_line =
//   the rows below the baseline). LVGL 8 also gets the glyph cache its font descriptor points to.
// A descriptor's bitmap_index has 20 bits and adv_w 12; a font whose glyphs start past 1 MiB of
// bitmap needs the library's large layout (LV_FONT_FMT_TXT_LARGE: 32-bit index and advance,
// 16-bit box and offsets), and its file stops the build with #error where that is off.
namespace tobrin {

// On a 32-bit target: lv_font_fmt_txt_glyph_dsc_t (a 32-bit bit field and four bytes, or in
// the large layout two 32-bit fields and four 16-bit ones) and lv_font_fmt_txt_cmap_t
// (uint32_t, 2 x uint16_t, 2 pointers, uint16_t and the map's type, padded). The type is a
// uint8_t in LVGL 8 and an enum from LVGL 9.2 on, which this file's version 9 counts.
// The cost counts the data arrays; the two font records are left out.
inline constexpr int kLvglGlyphDscBytes = 8;
inline constexpr int kLvglLargeGlyphDscBytes = 16;
inline constexpr int kLvgl8CmapBytes = 20;
inline constexpr int kLvgl9CmapBytes = 24;

// The bytes of one character map in the given version's layout (9 or 8).
int LvglCmapBytes(int version);

struct LvglCmap {
  char32_t RangeStart = 0;
  int RangeLength = 0;
  int GlyphIdStart = 0;
  std::vector<std::uint16_t> UnicodeList;  // empty for a range
  bool operator==(const LvglCmap&) const = default;
};

// The cheapest split of ascending character codes into ranges and sparse lists, a map record
// taking cmapBytes.
std::vector<LvglCmap> LvglCmaps(const std::vector<char32_t>& codes, int cmapBytes);

// version is 9 or 8. Refused where the library has no layout for the font: more glyphs than its
// 16-bit glyph ids or more character maps than its 9-bit count.
ExportResult BuildLvglFont(const ExportFont& font, int version, std::string_view outputName,
                           std::string_view timeStamp);

// BuildLvglFont's refusal or RomBytes, without writing the text.
ExportResult CountLvglFont(const ExportFont& font, int version);

}  // namespace tobrin
