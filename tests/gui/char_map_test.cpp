// The character map: glyph bytes copied into the 8-bit map, the grid over them, the red
// selection frame, the code label and the clicks that select a cell.
#include <QLabel>
#include <algorithm>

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

// Every byte of every glyph, row 0 and column 0 included, lands unchanged in its cell between
// the grid lines; the map is as large as its cells need (at least 512 x 512), and the rest
// of it stays white.
TEST_P(MapContentsTest, HoldsEveryGlyphByteBetweenTheGridLines) {
  const auto [w, h] = GetParam();
  LoadFont(w, h);
  window->RedrawCharMap();  // without the selection frame
  const PaletteBitmap& map = window->imgABC->Picture();
  const std::uint8_t grid = PaletteBitmap::IndexOf(kGrid);
  const int mapWidth = 16 * (w + 1) + 1;
  const int mapHeight = 16 * (h + 1) + 1;
  ASSERT_EQ(map.Width(), std::max(512, mapWidth));
  ASSERT_EQ(map.Height(), std::max(512, mapHeight));
  EXPECT_EQ(window->imgABC->size(), QSize(map.Width(), map.Height()));

  for (int y = 0; y < map.Height(); ++y) {
    for (int x = 0; x < map.Width(); ++x) {
      const std::uint8_t pixel = map.Pixel(x, y);
      if (x >= mapWidth || y >= mapHeight) {
        ASSERT_EQ(pixel, kPaper) << "outside the cells at " << x << ", " << y;
      } else if (x % (w + 1) == 0 || y % (h + 1) == 0) {
        ASSERT_EQ(pixel, grid) << "grid at " << x << ", " << y;
      } else {
        const int code = y / (h + 1) * 16 + x / (w + 1);
        ASSERT_EQ(pixel, PatternByte(code, x % (w + 1) - 1, y % (h + 1) - 1))
            << "at " << x << ", " << y;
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

  // The frame runs on the grid lines around cell (8, 4): x = 72 and 81, y = 52 and 65.
  const PaletteBitmap& map = window->imgABC->Picture();
  const std::uint8_t red = PaletteBitmap::IndexOf(kRed);
  const int left = 8 * 9;
  const int top = 4 * 13;
  int redPixels = 0;
  for (int y = 0; y < map.Height(); ++y) {
    for (int x = 0; x < map.Width(); ++x) {
      const bool inside = x >= left && x <= left + 9 && y >= top && y <= top + 13;
      const bool onOutline = inside && (x == left || x == left + 9 || y == top || y == top + 13);
      ASSERT_EQ(map.Pixel(x, y) == red, onOutline) << "at " << x << ", " << y;
      redPixels += onOutline;
    }
  }
  EXPECT_EQ(redPixels, 2 * 10 + 2 * 14 - 4);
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

// 8 x 12 cells are 9 x 13 pixels with their grid line: column 16 starts at 144, row 16 at 208.
INSTANTIATE_TEST_SUITE_P(
    EdgesOf8By12Cells, MapClickTest,
    ::testing::Values(MapClick{{144, 5}, -1, -1},  // the closing line
                      MapClick{{143, 5}, 15, 0},   // the last pixel column of the cells
                      MapClick{{5, 208}, -1, -1},  // the closing line at the bottom
                      MapClick{{5, 207}, 0, 15},
                      MapClick{{27, 39}, 3, 3},  // grid lines belong to the cell after them
                      MapClick{{26, 38}, 2, 2}, MapClick{{28, 40}, 3, 3},
                      MapClick{{511, 511}, -1, -1}),
    [](const auto& test) {
      return "At" + std::to_string(test.param.at.x()) + "_" + std::to_string(test.param.at.y());
    });

}  // namespace
}  // namespace tobrin::testing
