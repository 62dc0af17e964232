#include "font/advance_rule.h"

#include <algorithm>

namespace tobrin {

int AdvanceRule::Advance(const GlyphRecord& record) const {
  if (Pitch == Spacing::Fixed) return FixedAdvance;
  const int width = record.DrawnColumns();
  return width > 0 ? width + Gap : SpaceAdvance;
}

AdvanceRule AdvanceRuleOf(const FontDocument& doc, const SpacingOverride& override) {
  // An invalid replacement is no replacement: the stored value stays.
  FontSettings replacements;
  replacements.Pitch = override.Pitch;
  replacements.Gap = override.Gap;
  replacements.SpaceAdvance = override.SpaceAdvance;
  replacements = ValidSettings(replacements);
  FontSettings settings = ValidSettings(doc.Settings);
  if (replacements.Pitch) settings.Pitch = replacements.Pitch;
  if (replacements.Gap) settings.Gap = replacements.Gap;
  if (replacements.SpaceAdvance) settings.SpaceAdvance = replacements.SpaceAdvance;

  const int cellWidth = doc.CellColumns();
  AdvanceRule rule;
  rule.Pitch = settings.Pitch.value_or(Spacing::Proportional);
  rule.Gap = settings.Gap.value_or(1);
  rule.SpaceAdvance = settings.SpaceAdvance.value_or(std::max(1, cellWidth / 3));
  rule.FixedAdvance = settings.FixedAdvance.value_or(std::max(1, cellWidth + rule.Gap));
  return rule;
}

}  // namespace tobrin
