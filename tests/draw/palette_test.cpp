// The halftone palette the surfaces' bytes index: the entries the program relies on and the
// nearest-colour look-up the window's bitmaps share with the core.
#include "draw/palette.h"

#include <gtest/gtest.h>

#include <set>

namespace tobrin::draw {
namespace {

TEST(Palette, InkBlackPaperWhiteAndToggledPaperNotWhite) {
  EXPECT_EQ(ColourOf(kInk), 0x000000u);
  EXPECT_EQ(ColourOf(kPaper), 0xFFFFFFu);
  // A pixel the editor toggled off holds 1; the map shows it in a colour of its own.
  EXPECT_NE(ColourOf(1), 0xFFFFFFu);
  EXPECT_EQ(ColourOf(1), 0x000033u);
}

TEST(Palette, DrawingColoursAreExactEntriesOfTheirOwn) {
  const std::set<std::uint8_t> indices = {
      kInk, kPaper, 1, kLightGreyIndex, kDarkGreyIndex, kSelectionRedIndex};
  EXPECT_EQ(indices.size(), 6u);
  EXPECT_EQ(ColourOf(kLightGreyIndex), 0xDFDFDFu);
  EXPECT_EQ(ColourOf(kDarkGreyIndex), 0x7F7F7Fu);
  EXPECT_EQ(ColourOf(kSelectionRedIndex), 0xFF0000u);
}

// The look-up ignores the alpha byte of a Qt colour, and a colour that is not an entry goes to
// the nearest entry; the first of two equally near ones wins.
TEST(Palette, IndexOfFindsTheNearestEntry) {
  struct Case {
    Rgb colour;
    std::uint8_t index;
  };
  for (const Case& c :
       {Case{0xFF000000u, kInk}, Case{0xFFFFFFFFu, kPaper}, Case{0xFFDFDFDFu, kLightGreyIndex},
        Case{0xFEFFFD, kPaper}, Case{0x030002, kInk}, Case{0x000020, 1}, Case{0x330000, 36},
        Case{0x80807F, kDarkGreyIndex},
        // as near to black as to the first grey of the ramp (6, 6, 6)
        Case{0x090000, kInk}}) {
    EXPECT_EQ(IndexOf(c.colour), c.index) << std::hex << c.colour;
  }
  for (int i = 0; i < 256; ++i) {
    const auto index = static_cast<std::uint8_t>(i);
    EXPECT_EQ(ColourOf(IndexOf(ColourOf(index))), ColourOf(index)) << i;
  }
}

}  // namespace
}  // namespace tobrin::draw
