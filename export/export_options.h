#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "font/char_range.h"

// The choices an export takes besides the font: which characters go out and how each format
// lays them down.
namespace tobrin {

// How the raw-bitmap export walks a glyph's pixels.
enum class RawScan {
  Rows,         // row after row, each row on whole bytes
  ColumnPages,  // 8-row pages from the top, each page a byte a column (SSD1306 and its kin)
};
// Which pixel a byte's top bit holds: the first of its eight (MsbFirst) or the last.
enum class BitOrder { MsbFirst, LsbFirst };
// The box each glyph's bitmap covers.
enum class RawCrop {
  InkBox,  // the glyph's ink only, placed by its offsets
  Cell,    // the whole cell, every glyph the same size
};

struct RawOptions {
  RawScan Scan = RawScan::Rows;
  BitOrder Order = BitOrder::MsbFirst;
  RawCrop Crop = RawCrop::InkBox;
  bool operator==(const RawOptions&) const = default;
};

struct FormatOptions {
  // Only these characters go out (by their number in the output); empty takes them all.
  std::vector<CharRange> Chars;
  int LvglVersion = 9;  // 9, or 8 for the older descriptor layout
  RawOptions Raw;
};

// Export options by name, as the window's options dialog gives them and remembers them: a
// choice's value ("lvgl" -> "8"), a list of characters as typed ("chars" -> "0x20-0x7E"), ""
// for a flag given ("no-timestamp"). An option not named takes its default.
using OptionValues = std::map<std::string, std::string, std::less<>>;

}  // namespace tobrin
