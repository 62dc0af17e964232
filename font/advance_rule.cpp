/*
 * Settles a font's spacing settings into one rule and answers from it how far the pen moves after
 * a glyph. AdvanceRuleOf fills every field, stored or default, so Advance and AdvanceOfWidth never
 * meet an empty one.
 */
#include "font/advance_rule.h"

#include <algorithm>

namespace tobrin {

int AdvanceRule::AdvanceOfWidth(int drawnColumns) const {
  if (Pitch == Spacing::Fixed) return FixedAdvance;
  return drawnColumns > 0 ? drawnColumns + Gap : SpaceAdvance;
}

int AdvanceRule::Advance(const GlyphRecord& record) const {
  return AdvanceOfWidth(record.DrawnColumns());
}

AdvanceRule AdvanceRuleOf(const FontDocument& doc, const SpacingOverride& override) {
  return AdvanceRuleOf(doc.Settings, doc.CellColumns(), override);
}

AdvanceRule AdvanceRuleOf(const FontSettings& stored, int cellWidth,
                          const SpacingOverride& override) {
  // An invalid replacement is no replacement: the stored value stays.
  FontSettings replacements;
  replacements.Pitch = override.Pitch;
  replacements.Gap = override.Gap;
  replacements.SpaceAdvance = override.SpaceAdvance;
  replacements = ValidSettings(replacements);
  FontSettings settings = ValidSettings(stored);
  if (replacements.Pitch) settings.Pitch = replacements.Pitch;
  if (replacements.Gap) settings.Gap = replacements.Gap;
  if (replacements.SpaceAdvance) settings.SpaceAdvance = replacements.SpaceAdvance;

  AdvanceRule rule;
  rule.Pitch = settings.Pitch.value_or(Spacing::Proportional);
  rule.Gap = settings.Gap.value_or(1);
  rule.SpaceAdvance = settings.SpaceAdvance.value_or(std::max(1, cellWidth / 3));
  // Must follow the gap, which it is built from, so a replaced gap changes this default too: a
  // cell 8 wide with gap 1 gives 9, and its space is 8 / 3 = 2.
  rule.FixedAdvance = settings.FixedAdvance.value_or(std::max(1, cellWidth + rule.Gap));
  return rule;
}

}  // namespace tobrin
