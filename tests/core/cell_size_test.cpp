// The clamping rule of the cell-size spin edits, which the window's spin edits and the import
// of tobrin-cli share.
#include "font/cell_size.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tobrin
