#pragma once

#include <algorithm>
#include <optional>

#include "font/glyph_record.h"

// The cell size of a font: the limits the user may choose from, the size a file may hold, and
// the clamping of the spin edits that choose it. The window, the edit session and tobrin-cli
// settle a cell size by these rules alone.
namespace tobrin {

// The user's limits: W goes from 5 and H from 7 up to the 32 x 32 pixel block. A file may
// hold any size from 1 x 1 (a sheet or an old file); drawing and the writers never go past
// the block.
inline constexpr int kMinCellWidth = 5;
inline constexpr int kMinCellHeight = 7;
inline constexpr int kMaxCellSide = kGlyphSide;

// The value a spin edit shows when it is set to `value`: clamped to minimum..maximum (taken in
// either order), except that equal limits clamp nothing.
constexpr int SpinEditClamp(int value, int minimum, int maximum) {
  if (minimum == maximum) return value;
  return std::clamp(value, std::min(minimum, maximum), std::max(minimum, maximum));
}

// A cell size that is always within the 32 x 32 block, 1..32 each way; it cannot be made
// otherwise.
class CellSize {
 public:
  constexpr CellSize() = default;

  // Any two numbers, each clamped into 1..32: what drawing and clicks use for a stored size.
  static constexpr CellSize Of(int width, int height) {
    return {std::clamp(width, 1, kMaxCellSide), std::clamp(height, 1, kMaxCellSide)};
  }
  // The size within the user's limits, as the cell-size fields show a stored size.
  static constexpr CellSize ForUser(int width, int height) {
    return {SpinEditClamp(width, kMinCellWidth, kMaxCellSide),
            SpinEditClamp(height, kMinCellHeight, kMaxCellSide)};
  }
  // The size a .tbrn file may hold, or nothing for a side outside 1..32.
  static constexpr std::optional<CellSize> Stored(int width, int height) {
    if (width < 1 || width > kMaxCellSide || height < 1 || height > kMaxCellSide) return {};
    return CellSize{width, height};
  }

  constexpr int Width() const { return width_; }
  constexpr int Height() const { return height_; }
  constexpr bool WithinUserLimits() const {
    return width_ >= kMinCellWidth && height_ >= kMinCellHeight;
  }
  constexpr bool operator==(const CellSize&) const = default;

 private:
  constexpr CellSize(int width, int height) : width_(width), height_(height) {}

  int width_ = kMaxCellSide;
  int height_ = kMaxCellSide;
};

// A side the user types into W (H): a number below the lower limit, as it passes while the
// user types, is no size yet and gives nothing; one above 32 is 32, since no cell may outgrow
// the pixel block.
constexpr std::optional<int> TypedCellSide(int value, int minimum) {
  if (value < minimum) return {};
  return std::min(value, kMaxCellSide);
}
constexpr std::optional<int> TypedCellWidth(int value) {
  return TypedCellSide(value, kMinCellWidth);
}
constexpr std::optional<int> TypedCellHeight(int value) {
  return TypedCellSide(value, kMinCellHeight);
}

}  // namespace tobrin
