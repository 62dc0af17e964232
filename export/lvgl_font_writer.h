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
namespace tobrin {

// On a 32-bit target: lv_font_fmt_txt_glyph_dsc_t (a 32-bit bit field and four bytes) and
// lv_font_fmt_txt_cmap_t (uint32_t, 2 x uint16_t, 2 pointers, uint16_t, uint8_t, padded).
// The cost counts the data arrays; the two font records are left out.
inline constexpr int kLvglGlyphDscBytes = 8;
inline constexpr int kLvglCmapBytes = 20;

struct LvglCmap {
  char32_t RangeStart = 0;
  int RangeLength = 0;
  int GlyphIdStart = 0;
  std::vector<std::uint16_t> UnicodeList;  // empty for a range
  bool operator==(const LvglCmap&) const = default;
};

// The cheapest split of ascending character codes into ranges and sparse lists.
std::vector<LvglCmap> LvglCmaps(const std::vector<char32_t>& codes);

// version is 9 or 8.
ExportResult BuildLvglFont(const ExportFont& font, int version, std::string_view outputName,
                           std::string_view timeStamp);

}  // namespace tobrin
