#pragma once

#include <optional>

#include "font/font_document.h"
#include "font/font_settings.h"

// How far the pen moves on after each glyph, as the exported font tells the graphics library
// and as a preview of a line of text draws it.
namespace tobrin {

// One export's replacements for the stored spacing settings; empty fields keep them.
struct SpacingOverride {
  std::optional<Spacing> Pitch;
  std::optional<int> Gap;
  std::optional<int> SpaceAdvance;
  bool operator==(const SpacingOverride&) const = default;
};

// The settings with every default filled in.
struct AdvanceRule {
  Spacing Pitch = Spacing::Proportional;
  int FixedAdvance = 1;
  int Gap = 1;
  int SpaceAdvance = 1;

  // Fixed pitch: FixedAdvance for every glyph. Proportional: Width (at most 32) + Gap, or
  // SpaceAdvance for a glyph without width.
  int Advance(const GlyphRecord& record) const;
  // The same for a glyph whose drawn columns are `drawnColumns`.
  int AdvanceOfWidth(int drawnColumns) const;
};

// The document's settings, replaced where `override` holds a valid value, each empty or
// invalid field at its default: proportional pitch, gap 1, a space a third of the cell width
// (at least 1), a fixed advance of the cell width plus the gap.
AdvanceRule AdvanceRuleOf(const FontDocument& doc, const SpacingOverride& override = {});
// The same for any font: its stored settings and its cell width (0..32).
AdvanceRule AdvanceRuleOf(const FontSettings& stored, int cellWidth,
                          const SpacingOverride& override = {});

}  // namespace tobrin
