// The warning after an import that lost ink at the 32 x 32 limit: its text, and the search
// for the largest smaller size that keeps every glyph whole, with the same renderer.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "import/font_import.h"
#include "platform/text_render/glyph_renderer.h"

namespace tobrin {
namespace {

// A renderer that only reports losses: sizes it lists lose what the list says, others
// nothing; sizes below `smallest` cannot be drawn.
class LossRenderer : public GlyphRenderer {
 public:
  LossRenderer(std::map<int, LimitLoss> losses, int points, int smallest)
      : losses_(std::move(losses)), points_(points), smallest_(smallest) {}
  void DrawCode(std::uint8_t, GlyphSurface& surface) override { surface.Pixels.fill(255); }
  void DrawCodePoint(char32_t, GlyphSurface& surface) override { surface.Pixels.fill(255); }
  LimitLoss LostAtTheLimit() const override {
    const auto found = losses_.find(points_);
    return found == losses_.end() ? LimitLoss{} : found->second;
  }
  std::unique_ptr<GlyphRenderer> AtSize(int points) const override {
    if (points < smallest_) return nullptr;
    return std::make_unique<LossRenderer>(losses_, points, smallest_);
  }

 private:
  std::map<int, LimitLoss> losses_;
  int points_;
  int smallest_;
};

struct WarningCase {
  const char* Name;
  std::map<int, LimitLoss> Losses;  // by point size
  int Points;
  int Smallest;
  std::optional<std::string> Expected;
};
void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.Name; }

class LimitWarningText : public ::testing::TestWithParam<WarningCase> {};

TEST_P(LimitWarningText, NamesTheLossAndTheLargestSizeThatFits) {
  const WarningCase& c = GetParam();
  const LossRenderer renderer(c.Losses, c.Points, c.Smallest);
  EXPECT_EQ(LimitWarning(renderer, c.Points), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LimitWarningText,
    ::testing::Values(
        WarningCase{"NothingLost", {}, 24, 1, std::nullopt},
        WarningCase{"SmallerSizesLoseLess",
                    {{24, {4, false}}, {23, {2, false}}, {22, {1, false}}},
                    24,
                    1,
                    "Warning: 4 glyphs lost ink at the 32 x 32 limit; 21 points would fit."},
        WarningCase{"OneGlyph",
                    {{12, {1, false}}},
                    12,
                    1,
                    "Warning: 1 glyph lost ink at the 32 x 32 limit; 11 points would fit."},
        // A size that draws no ink does not fit either.
        WarningCase{"NoInk",
                    {{16, {0, true}}, {15, {0, true}}, {14, {0, true}}},
                    16,
                    1,
                    "Warning: no glyph drew any ink at 16 points; 13 points would fit."},
        WarningCase{"OnePoint",
                    {{2, {3, false}}},
                    2,
                    1,
                    "Warning: 3 glyphs lost ink at the 32 x 32 limit; 1 point would fit."},
        WarningCase{"NoSmallerSizeFits",
                    {{9, {5, false}}, {8, {5, false}}},
                    9,
                    8,
                    "Warning: 5 glyphs lost ink at the 32 x 32 limit; no smaller size fits."}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(ImportNotes, SizeNoteFirstThenTheWarning) {
  const LossRenderer renderer({{10, {2, false}}}, 10, 1);
  FontChoice chosen;
  chosen.Family = "Any";
  chosen.PointSize = 10;
  EXPECT_EQ(ImportNotes(chosen, renderer),
            std::vector<std::string>{
                "Warning: 2 glyphs lost ink at the 32 x 32 limit; 9 points would fit."});
  const LossRenderer whole({}, 10, 1);
  EXPECT_TRUE(ImportNotes(chosen, whole).empty());
}

// The installed renderer counts what it loses: a size that fits loses nothing, and the
// same face at 24 points loses the tails below the 32nd row.
TEST(FreeTypeLimitLoss, CountsTheGlyphsCut) {
  FontChoice choice;
  choice.Family = "DejaVu Sans";
  choice.PointSize = 12;
  std::string error;
  const std::unique_ptr<GlyphRenderer> small = GlyphRenderer::Open(choice, &error);
  ASSERT_TRUE(small) << error;
  EXPECT_EQ(small->LostAtTheLimit(), LimitLoss{});
  const std::unique_ptr<GlyphRenderer> large = small->AtSize(24);
  ASSERT_TRUE(large);
  EXPECT_GE(large->LostAtTheLimit().CutGlyphs, 4);
  EXPECT_FALSE(large->LostAtTheLimit().NoInk);
  // Every glyph whose ink reaches the surface's last row or column was counted as cut there.
  int touching = 0;
  for (int code = 0; code < 256; ++code) {
    GlyphSurface surface;
    large->DrawCode(static_cast<std::uint8_t>(code), surface);
    bool edge = false;
    for (int i = 0; i < GlyphSurface::kSide; ++i) {
      edge = edge || surface.Row(GlyphSurface::kSide - 1)[i] == 0 ||
             surface.Row(i)[GlyphSurface::kSide - 1] == 0;
    }
    touching += edge ? 1 : 0;
  }
  EXPECT_GE(touching, 4);
}

}  // namespace
}  // namespace tobrin
