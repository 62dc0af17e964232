// The clamping rule of the cell-size spin edits, which the window's spin edits and the import
// of tobrin-cli share.
#include "font/cell_size.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tobrin {
namespace {

static_assert(kMinCellWidth == 5 && kMinCellHeight == 7 && kMaxCellSide == 32);

struct ClampCase {
  const char* Name;
  int Value, Minimum, Maximum;
  int Expected;
};
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.Name; }

class SpinEditClampCases : public ::testing::TestWithParam<ClampCase> {};

TEST_P(SpinEditClampCases, GiveTheNumberTheSpinEditShows) {
  const ClampCase& c = GetParam();
  EXPECT_EQ(SpinEditClamp(c.Value, c.Minimum, c.Maximum), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpinEditClampCases,
    ::testing::Values(ClampCase{"InRange", 12, kMinCellWidth, kMaxCellSide, 12},
                      ClampCase{"OnTheLowerLimit", 5, kMinCellWidth, kMaxCellSide, 5},
                      ClampCase{"BelowWidth", 1, kMinCellWidth, kMaxCellSide, 5},
                      ClampCase{"BelowHeight", 3, kMinCellHeight, kMaxCellSide, 7},
                      ClampCase{"Negative", -40, kMinCellHeight, kMaxCellSide, 7},
                      ClampCase{"Above", 40, kMinCellWidth, kMaxCellSide, 32},
                      ClampCase{"OnTheUpperLimit", 32, kMinCellWidth, kMaxCellSide, 32},
                      // Equal limits clamp nothing, also when they are not the number's.
                      ClampCase{"EqualLimits", 40, 0, 0, 40},
                      ClampCase{"EqualLimitsBelow", -3, 9, 9, -3},
                      // Limits set in the wrong order still bound the range.
                      ClampCase{"ReversedLimitsAbove", 50, 32, 5, 32},
                      ClampCase{"ReversedLimitsBelow", 2, 32, 5, 5}),
    [](const auto& test) { return std::string(test.param.Name); });

struct SizeCase {
  int width, height;
  int drawnW, drawnH;                 // CellSize::Of
  int shownW, shownH;                 // CellSize::ForUser
  bool stored;                        // CellSize::Stored gives a size
  std::optional<int> typedW, typedH;  // TypedCellWidth, TypedCellHeight
};

class CellSizeCases : public ::testing::TestWithParam<SizeCase> {};

// Each notion of a cell size from the same two numbers: what drawing uses, what the fields
// show, what a file may hold and what a typed number sets.
TEST_P(CellSizeCases, StayWithinTheirLimits) {
  const SizeCase& c = GetParam();
  const CellSize drawn = CellSize::Of(c.width, c.height);
  EXPECT_EQ(drawn.Width(), c.drawnW);
  EXPECT_EQ(drawn.Height(), c.drawnH);
  const CellSize shown = CellSize::ForUser(c.width, c.height);
  EXPECT_EQ(shown.Width(), c.shownW);
  EXPECT_EQ(shown.Height(), c.shownH);
  EXPECT_TRUE(shown.WithinUserLimits());
  const std::optional<CellSize> stored = CellSize::Stored(c.width, c.height);
  ASSERT_EQ(stored.has_value(), c.stored);
  if (stored) {
    EXPECT_EQ(*stored, drawn);
  }
  EXPECT_EQ(TypedCellWidth(c.width), c.typedW);
  EXPECT_EQ(TypedCellHeight(c.height), c.typedH);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CellSizeCases,
                         ::testing::Values(SizeCase{12, 14, 12, 14, 12, 14, true, 12, 14},
                                           SizeCase{1, 1, 1, 1, 5, 7, true, {}, {}},
                                           SizeCase{5, 7, 5, 7, 5, 7, true, 5, 7},
                                           SizeCase{4, 6, 4, 6, 5, 7, true, {}, {}},
                                           SizeCase{32, 32, 32, 32, 32, 32, true, 32, 32},
                                           SizeCase{33, 40, 32, 32, 32, 32, false, 32, 32},
                                           SizeCase{0, -5, 1, 1, 5, 7, false, {}, {}}));

TEST(CellSize, StartsAtTheWholeBlock) { EXPECT_EQ(CellSize{}, CellSize::Of(32, 32)); }

}  // namespace
}  // namespace tobrin
