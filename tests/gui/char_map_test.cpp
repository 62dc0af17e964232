// The character map: glyph bytes copied into the 8-bit map, the grid over them, the red
// selection frame, the code label and the clicks that select a cell.
#include <QLabel>

#include "main_futil/surface_widgets.h"
#include "tests/support/window_fixture.h"

namespace tobrin::testing {
namespace {

constexpr QRgb kGrid = 0xDFDFDF;
constexpr QRgb kRed = 0xFF0000;

struct CellSize {
  int width;
  int height;
};

void PrintTo(const CellSize& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class MapContentsTest : public WindowTest, public ::testing::WithParamInterface<CellSize> {};

// Every byte of the visible part of every glyph lands unchanged in its cell, except where
// the grid covers column 0 and row 0; the rest of the bitmap stays white.
TEST_P(MapContentsTest, HoldsTheGlyphBytesUnderTheGrid) {
  const auto [w, h] = GetParam();
  LoadFont(w, h);
  window->RedrawCharMap();  // without the selection frame
  const PaletteBitmap& map = window->imgABC->Picture();
  const std::uint8_t grid = PaletteBitmap::IndexOf(kGrid);

  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 512; ++x) {
      const std::uint8_t pixel = map.Pixel(x, y);
      const int col = x / w;
      const int row = y / h;
      // The grid includes the closing lines at 16 * W and 16 * H.
      const bool onGrid =
          (x % w == 0 && x <= 16 * w && y < 16 * h) || (y % h == 0 && y <= 16 * h && x < 16 * w);
      if (onGrid) {
        ASSERT_EQ(pixel, grid) << "grid at " << x << ", " << y;
      } else if (col >= 16 || row >= 16) {
        ASSERT_EQ(pixel, kPaper) << "outside the cells at " << x << ", " << y;
      } else {
        ASSERT_EQ(pixel, PatternByte(row * 16 + col, x % w, y % h)) << "at " << x << ", " << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CellSizes, MapContentsTest,
                         ::testing::Values(CellSize{32, 32}, CellSize{8, 12}, CellSize{5, 7},
                                           CellSize{1, 1}),
                         [](const auto& test) {
                           return "Cell" + std::to_string(test.param.width) + "x" +
                                  std::to_string(test.param.height);
                         });

using CharMapTest = WindowTest;

TEST_F(CharMapTest, SelectionFramesTheCellAndNamesTheCode) {
  LoadFont(8, 12, ClearGlyphTable);
  window->SelectCell(8, 4);
  EXPECT_EQ(doc->CurrentGlyph, &doc->Glyph(72));
  EXPECT_EQ(window->lCharCode->text(), "72 (0x48)");

  const PaletteBitmap& map = window->imgABC->Picture();
  const std::uint8_t red = PaletteBitmap::IndexOf(kRed);
  const int left = 8 * 8;
  const int top = 4 * 12;
  int redPixels = 0;
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 512; ++x) {
      const bool inside = x >= left && x < left + 8 && y >= top && y < top + 12;
      const bool onOutline = inside && (x == left || x == left + 7 || y == top || y == top + 11);
      ASSERT_EQ(map.Pixel(x, y) == red, onOutline) << "at " << x << ", " << y;
      redPixels += onOutline;
    }
  }
  EXPECT_EQ(redPixels, 2 * 8 + 2 * 12 - 4);
}

TEST_F(CharMapTest, CodeLabelShowsDecimalAndTwoHexDigits) {
  LoadFont(8, 12);
  const std::pair<int, const char*> cases[] = {
      {65, "65 (0x41)"}, {10, "10 (0x0A)"}, {255, "255 (0xFF)"}, {0, "0 (0x00)"}};
  for (const auto& [code, text] : cases) {
    window->SelectCell(code % 16, code / 16);
    EXPECT_EQ(window->lCharCode->text(), text);
  }
}

struct MapClick {
  QPoint at;
  int col;  // -1: the click is ignored
  int row;
};

void PrintTo(const MapClick& c, std::ostream* os) {
  *os << "click at " << c.at.x() << ", " << c.at.y();
}

class MapClickTest : public WindowTest, public ::testing::WithParamInterface<MapClick> {};

TEST_P(MapClickTest, SelectsTheCellUnderTheCursor) {
  const MapClick& click = GetParam();
  LoadFont(8, 12);
  window->SelectCell(2, 3);
  const QImage before = window->imgABC->Picture().Image().copy();

  QTest::mouseClick(window->imgABC, Qt::LeftButton, {}, click.at);

  if (click.col < 0) {
    EXPECT_EQ(doc->CurrentCode(), 3 * 16 + 2);
    EXPECT_EQ(window->lCharCode->text(), "50 (0x32)");
    EXPECT_EQ(window->imgABC->Picture().Image(), before) << "nothing is drawn";
  } else {
    EXPECT_EQ(window->SelCol, click.col);
    EXPECT_EQ(window->SelRow, click.row);
    EXPECT_EQ(doc->CurrentCode(), click.row * 16 + click.col);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EdgesOf8By12Cells, MapClickTest,
    ::testing::Values(MapClick{{130, 5}, -1, -1},  // column 16
                      MapClick{{127, 5}, 15, 0},   // the last pixel column of the cells
                      MapClick{{5, 192}, -1, -1},  // row 16
                      MapClick{{5, 191}, 0, 15},
                      MapClick{{24, 36}, 3, 3},  // grid lines belong to the cell after them
                      MapClick{{23, 35}, 2, 2}, MapClick{{511, 511}, -1, -1}),
    [](const auto& test) {
      return "At" + std::to_string(test.param.at.x()) + "_" + std::to_string(test.param.at.y());
    });

}  // namespace
}  // namespace tobrin::testing
