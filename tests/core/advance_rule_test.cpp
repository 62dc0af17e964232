// The advance rule over the settings: without settings it is the rule the export always had,
// fixed pitch gives every glyph one advance, and one export's override wins over the file.
#include "font/advance_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tobrin {
namespace {

// Feeds glyphs of four widths through the rule that AdvanceRuleOf makes from a document's settings
// and one override, and compares the advances with a table. Glyphs made here carry a width and no
// pixels. Fixed and Proportional build the stored settings, with nullopt leaving a field unset so
// that its default shows. The cell width is 12 throughout, which the defaults in the expected
// numbers depend on.
GlyphRecord GlyphOfWidth(int width) {
  GlyphRecord glyph{};
  glyph.Width = static_cast<std::uint8_t>(width);
  return glyph;
}

struct RuleCase {
  std::string name;
  FontSettings stored;
  SpacingOverride override;
  int cellWidth;
  // The advances of glyphs of width 0, 1, 7 and 32.
  std::vector<int> advances;
};
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class AdvanceRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(AdvanceRuleTest, GivesEachWidthItsAdvance) {
  const RuleCase& c = GetParam();
  FontDocument doc;
  doc.Params.CellWidth = c.cellWidth;
  doc.Settings = c.stored;
  const AdvanceRule rule = AdvanceRuleOf(doc, c.override);
  const int widths[] = {0, 1, 7, 32};
  // The loop runs over the expected advances, so a case must list four: with fewer, the last
  // widths go unchecked, and with more, the index runs past widths.
  for (std::size_t i = 0; i < c.advances.size(); ++i) {
    EXPECT_EQ(rule.Advance(GlyphOfWidth(widths[i])), c.advances[i]) << "width " << widths[i];
  }
}

FontSettings Fixed(std::optional<int> advance) {
  FontSettings settings;
  settings.Pitch = Spacing::Fixed;
  settings.FixedAdvance = advance;
  return settings;
}

FontSettings Proportional(std::optional<int> gap, std::optional<int> space) {
  FontSettings settings;
  settings.Pitch = Spacing::Proportional;
  settings.Gap = gap;
  settings.SpaceAdvance = space;
  return settings;
}

// With the default gap of 1, widths 1, 7 and 32 advance 2, 8 and 33. Width 0 takes the space
// advance instead, 4 for this cell, and GapZero shows that the gap does not alter it. A fixed
// pitch without an advance gives 12 + 1 = 13. Values out of range are passed over: the invalid
// override falls back to the stored gap 3 and space 9, the invalid stored settings to the
// defaults.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdvanceRuleTest,
    ::testing::Values(
        RuleCase{"NoSettingsIsTheOldRule", {}, {}, 12, {4, 2, 8, 33}},
        RuleCase{
            "BaselineAloneChangesNothing", FontSettings{.BaselineRow = 9}, {}, 12, {4, 2, 8, 33}},
        RuleCase{"FixedPitchOneAdvanceForAll", Fixed(6), {}, 12, {6, 6, 6, 6}},
        RuleCase{
            "FixedWithoutAdvanceTakesTheCellAndGap", Fixed(std::nullopt), {}, 12, {13, 13, 13, 13}},
        RuleCase{"GapZero", Proportional(0, std::nullopt), {}, 12, {4, 1, 7, 32}},
        RuleCase{"GapAndSpace", Proportional(3, 9), {}, 12, {9, 4, 10, 35}},
        RuleCase{"OverrideMakesItFixed", Fixed(7), {}, 12, {7, 7, 7, 7}},
        RuleCase{"OverrideProportionalKeepsStoredGap",
                 [] {
                   // Neither helper sets both a fixed advance and a gap, so the gap is added
                   // afterwards. The override then switches the pitch only: the stored 7 goes
                   // unused, and the stored gap of 2 turns widths 1, 7 and 32 into 3, 9 and 34.
                   FontSettings s = Fixed(7);
                   s.Gap = 2;
                   return s;
                 }(),
                 SpacingOverride{Spacing::Proportional, std::nullopt, std::nullopt},
                 12,
                 {4, 3, 9, 34}},
        RuleCase{"OverrideFixedUsesTheStoredAdvance",
                 FontSettings{.BaselineRow = 5, .FixedAdvance = 7},
                 SpacingOverride{Spacing::Fixed, std::nullopt, std::nullopt},
                 12,
                 {7, 7, 7, 7}},
        RuleCase{"OverrideGapAndSpace",
                 Proportional(3, 9),
                 SpacingOverride{std::nullopt, 0, 2},
                 12,
                 {2, 1, 7, 32}},
        RuleCase{"InvalidOverrideIgnored",
                 Proportional(3, 9),
                 SpacingOverride{static_cast<Spacing>(4), 40, 0},
                 12,
                 {9, 4, 10, 35}},
        RuleCase{"InvalidStoredFieldsAreDefaults",
                 FontSettings{40, static_cast<Spacing>(3), 0, 33, 65},
                 {},
                 12,
                 {4, 2, 8, 33}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tobrin
