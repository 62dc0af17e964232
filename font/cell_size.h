#pragma once

#include <algorithm>

#include "font/glyph_record.h"

// The cell size the user may choose, and the clamping of the spin edits that choose it. The
// window's spin edits and tobrin-cli's import both settle a new cell size by these rules.
namespace tobrin {

// The cell-size spin edits' limits: W goes from 5 and H from 7 up to the 32 x 32 pixel block.
inline constexpr int kMinCellWidth = 5;
inline constexpr int kMinCellHeight = 7;
inline constexpr int kMaxCellSide = kGlyphSide;

// The value a spin edit shows when it is set to `value`: clamped to minimum..maximum (taken in
// either order), except that equal limits clamp nothing.
constexpr int SpinEditClamp(int value, int minimum, int maximum) {
  if (minimum == maximum) return value;
  return std::clamp(value, std::min(minimum, maximum), std::max(minimum, maximum));
}

}  // namespace tobrin
