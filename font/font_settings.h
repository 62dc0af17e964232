#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Font-wide settings that the glyph table alone does not tell: where the baseline lies and how
// the pen moves on after each glyph. Every field is optional; an empty field means the
// program's default, and a document with none set behaves (and is stored) exactly as before
// the settings existed.
namespace tobrin {

enum class Spacing : std::uint8_t {
  Proportional = 0,  // each glyph moves the pen by its own width plus the gap
  Fixed = 1,         // every glyph moves the pen by the fixed advance
};

// The values a stored field may take; anything else is ignored as if the field were not set.
inline constexpr int kMaxBaselineRow = 32;  // rows above the baseline, 0..32
inline constexpr int kMinAdvance = 1;       // fixed advance and space advance, 1..64
inline constexpr int kMaxAdvance = 64;
inline constexpr int kMaxGap = 32;         // columns between glyphs, 0..32
inline constexpr int kMaxPixelSize = 255;  // a bitmap strike's pixels per em, 1..255

struct FontSettings {
  std::optional<int> BaselineRow{};  // the rows above the baseline: the first row below it
  std::optional<Spacing> Pitch{};
  std::optional<int> FixedAdvance{};  // the pen's move for every glyph of a fixed-pitch font
  std::optional<int> Gap{};           // columns after a glyph's width, proportional pitch
  std::optional<int> SpaceAdvance{};  // the pen's move for a glyph without ink, proportional
  // The pixels per em of the bitmap strike the font was imported from, which its point size
  // (whole points at 96 dpi) does not tell exactly: a 14-pixel strike is 10.5 points.
  std::optional<int> PixelSize{};

  bool Empty() const { return *this == FontSettings{}; }
  bool operator==(const FontSettings&) const = default;
};

// The same settings with every field outside its range emptied.
FontSettings ValidSettings(const FontSettings& settings);

// The block inside the .tbrn signature's tail (file bytes 40..63) that holds the settings:
//   0..2  "TBS", 3  block version (1), 4  which fields are set (bit 0 BaselineRow, 1 Pitch,
//   2 FixedAdvance, 3 Gap, 4 SpaceAdvance), 5 BaselineRow, 6 Pitch (0 proportional, 1 fixed),
//   7 FixedAdvance, 8 Gap, 9 SpaceAdvance, 10 PixelSize (bit 5 of byte 4), 11..23 zero.
// A later version keeps these bytes and adds fields after them; a reader that knows fewer
// fields skips the bits it does not know.
inline constexpr std::size_t kSettingsBlockSize = 24;
using SettingsBlock = std::array<std::byte, kSettingsBlockSize>;
inline constexpr std::uint8_t kSettingsBlockVersion = 1;

// All zero for settings with no field set, so such a file keeps the bytes it always had.
// Fields outside their ranges are not stored.
SettingsBlock EncodeSettingsBlock(const FontSettings& settings);

// No settings unless the block starts with "TBS" and a version from 1 on; then each field
// marked as set and within its range, the others empty.
FontSettings DecodeSettingsBlock(std::span<const std::byte, kSettingsBlockSize> block);

}  // namespace tobrin
