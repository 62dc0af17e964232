// The glyph editor: the enlarged glyph and its grid on the off-screen surface, the copy on
// screen, the preview, the size labels, and the click that toggles a pixel.
#include <QLabel>
#include <QToolButton>
#include <cstring>
#include <vector>

#include "main_futil/surface_widgets.h"
#include "platform/widgets/spin_edit.h"
#include "tests/support/window_fixture.h"

namespace tobrin::testing {
namespace {

constexpr QRgb kDark = 0x7F7F7F;
constexpr QRgb kLight = 0xDFDFDF;

void Blank(FontDocument& doc) { ClearGlyphTable(doc); }

// A few ink pixels in glyph 0 at places that tell columns and rows apart.
void FewInkPixels(FontDocument& doc) {
  ClearGlyphTable(doc);
  for (auto [x, y] : {std::pair{0, 0}, {3, 1}, {9, 11}, {4, 7}}) doc.Glyph(0).Pixel(x, y) = kInk;
}

struct GridCase {
  int width;
  int height;
  std::vector<int> darkVerticals;  // indices k of the dark vertical lines
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class EditorGridTest : public WindowTest, public ::testing::WithParamInterface<GridCase> {};

// Lines at multiples of 8 are dark, the others light, the closing line included; ink
// squares fill the 14 x 14 pixels between the lines; the rest is white. The paint box
// shows exactly what was composed.
TEST_P(EditorGridTest, ComposesGlyphAndGrid) {
  const int w = GetParam().width;
  const int h = GetParam().height;
  LoadFont(w, h, FewInkPixels);
  const PaletteBitmap& surface = window->imgTmp;
  const GlyphRecord& glyph = doc->Glyph(0);
  const std::uint8_t dark = PaletteBitmap::IndexOf(kDark);
  const std::uint8_t light = PaletteBitmap::IndexOf(kLight);

  for (int y = 0; y <= 15 * h; ++y) {
    for (int x = 0; x <= 15 * w; ++x) {
      const std::uint8_t pixel = surface.Pixel(x, y);
      std::uint8_t expected;
      if (y % 15 == 0) {  // horizontal lines are drawn last, over the vertical ones
        expected = (y / 15) % 8 == 0 ? dark : light;
      } else if (x % 15 == 0) {
        expected = (x / 15) % 8 == 0 ? dark : light;
      } else {
        expected = glyph.IsInk(x / 15, y / 15) ? kInk : kPaper;
      }
      ASSERT_EQ(pixel, expected) << "at " << x << ", " << y;
    }
  }

  std::vector<int> darkVerticals;
  for (int k = 0; k <= w; ++k) {
    if (surface.Pixel(15 * k, 7) == dark) darkVerticals.push_back(k);
  }
  EXPECT_EQ(darkVerticals, GetParam().darkVerticals);

  const QImage& canvas = window->pbChar->Canvas();
  ASSERT_EQ(canvas.size(), QSize(15 * w + 1, 15 * h + 1));
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x)
      ASSERT_EQ(canvas.pixelIndex(x, y), surface.Pixel(x, y));
  }
}

INSTANTIATE_TEST_SUITE_P(CellSizes, EditorGridTest,
                         ::testing::Values(GridCase{20, 12, {0, 8, 16}},
                                           GridCase{32, 32, {0, 8, 16, 24, 32}},
                                           GridCase{10, 12, {0, 8}}),
                         [](const auto& test) {
                           return "Cell" + std::to_string(test.param.width) + "x" +
                                  std::to_string(test.param.height);
                         });

TEST_F(WindowTest, PreviewShowsTheGlyphTwiceItsSizeOnWhite) {
  LoadFont(10, 12, FewInkPixels);
  doc->Glyph(0).Pixel(12, 3) = kInk;  // right of the cell: not shown
  window->RedrawEditor();
  const PaletteBitmap& preview = window->imgCharX1->Picture();
  ASSERT_EQ(preview.Width(), 64);
  ASSERT_EQ(preview.Height(), 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool ink = x < 20 && y < 24 && doc->Glyph(0).IsInk(x / 2, y / 2);
      ASSERT_EQ(preview.Pixel(x, y), ink ? kInk : kPaper) << "at " << x << ", " << y;
    }
  }
}

TEST_F(WindowTest, LabelsShowTheGlyphMeasuredInTheCurrentCell) {
  LoadFont(32, 32, Blank);
  window->RedrawEditor();
  EXPECT_EQ(window->lSymSX->text(), "W : 0");
  EXPECT_EQ(window->lSymSY->text(), "H : 0");

  doc->Glyph(0).Pixel(0, 0) = kInk;  // the top-left pixel alone is a glyph one pixel wide and high
  window->RedrawEditor();
  EXPECT_EQ(window->lSymSX->text(), "W : 1");
  EXPECT_EQ(window->lSymSY->text(), "H : 1");

  doc->Glyph(0).Pixel(3, 9) = kInk;
  doc->Glyph(0).Pixel(15, 2) = kInk;
  window->RedrawEditor();
  EXPECT_EQ(window->lSymSX->text(), "W : 16");
  EXPECT_EQ(window->lSymSY->text(), "H : 10");

  // W set to 10: ink in column 15 no longer counts. Set in the document, as the spin edit
  // would first ask about the ink it cuts.
  const std::uint8_t stored = doc->Glyph(0).Width;
  doc->Params.CellWidth = 10;
  window->RedrawEditor();
  EXPECT_EQ(window->lSymSX->text(), "W : 4");
  EXPECT_EQ(doc->Glyph(0).Width, stored);  // showing the glyph writes nothing into it
}

struct EditorClick {
  int width;
  int height;
  QPoint at;
  int col;  // -1: on the closing grid line, ignored
  int row;
};

void PrintTo(const EditorClick& c, std::ostream* os) {
  *os << c.width << "x" << c.height << " click at " << c.at.x() << ", " << c.at.y();
}

class EditorClickTest : public WindowTest, public ::testing::WithParamInterface<EditorClick> {};

TEST_P(EditorClickTest, TogglesThePixelUnderTheCursor) {
  const EditorClick& click = GetParam();
  LoadFont(click.width, click.height, Blank);
  window->SelectCell(1, 0);
  const GlyphRecord before = doc->Glyph(1);
  const GlyphRecord next = doc->Glyph(2);
  const GlyphRecord undoBefore = doc->UndoGlyph;

  QTest::mouseClick(window->pbChar, Qt::LeftButton, {}, click.at);

  if (click.col < 0) {
    EXPECT_EQ(std::memcmp(&doc->Glyph(1), &before, sizeof before), 0);
    EXPECT_EQ(std::memcmp(&doc->Glyph(2), &next, sizeof next), 0)
        << "nothing spills into the next record";
    EXPECT_EQ(std::memcmp(&doc->UndoGlyph, &undoBefore, sizeof before), 0);
    EXPECT_FALSE(window->sbUndo->isEnabled());
    EXPECT_FALSE(window->Modified);
    return;
  }
  GlyphRecord expected = before;
  expected.Pixel(click.col, click.row) = kInk;
  MeasureGlyph(expected, click.width, click.height);
  EXPECT_EQ(std::memcmp(&doc->Glyph(1), &expected, sizeof expected), 0);
  EXPECT_EQ(std::memcmp(&doc->UndoGlyph, &before, sizeof before), 0);
  EXPECT_TRUE(window->sbUndo->isEnabled());
  EXPECT_TRUE(window->Modified);
  EXPECT_EQ(window->windowTitle(), "Tobrin v.1.0* : 'NONE'");
}

INSTANTIATE_TEST_SUITE_P(
    Edges, EditorClickTest,
    ::testing::Values(EditorClick{20, 12, {7, 7}, 0, 0},
                      EditorClick{20, 12, {45, 30}, 3, 2},      // on inner grid lines
                      EditorClick{20, 12, {44, 29}, 2, 1},      // just before them
                      EditorClick{20, 12, {299, 179}, 19, 11},  // the last pixel of the cell
                      EditorClick{20, 12, {300, 7}, -1, -1},    // closing line X = 15 * W
                      EditorClick{20, 12, {7, 180}, -1, -1},    // closing line Y = 15 * H
                      EditorClick{32, 32, {480, 7}, -1, -1},    // would be column 32
                      EditorClick{32, 32, {7, 480}, -1, -1}),   // would be row 32
    [](const auto& test) {
      return "Cell" + std::to_string(test.param.width) + "x" + std::to_string(test.param.height) +
             "At" + std::to_string(test.param.at.x()) + "_" + std::to_string(test.param.at.y());
    });

// Ink toggled back to paper holds 1: white in the editor and the preview, palette colour 1
// in the map; a second click makes it ink again.
TEST_F(WindowTest, PixelToggledBackToPaperShowsColourOneInTheMap) {
  LoadFont(16, 16, Blank);
  window->SelectCell(2, 1);  // code 18
  GlyphRecord& glyph = doc->Glyph(18);
  glyph.Pixel(5, 6) = kInk;
  window->RedrawEditor();
  const QPoint mapPixel = MapPixelAt(2, 1, 5, 6, 16, 16);
  ASSERT_EQ(window->imgABC->Picture().Pixel(mapPixel.x(), mapPixel.y()), kInk);

  QTest::mouseClick(window->pbChar, Qt::LeftButton, {}, EditorSquareCentre(5, 6));
  EXPECT_EQ(glyph.Pixel(5, 6), 1);
  EXPECT_EQ(window->imgTmp.Pixel(5 * 15 + 7, 6 * 15 + 7), kPaper);
  EXPECT_EQ(window->imgCharX1->Picture().Pixel(10, 12), kPaper);
  EXPECT_EQ(window->imgABC->Picture().Pixel(mapPixel.x(), mapPixel.y()), 1);
  EXPECT_NE(PaletteBitmap::ColourOf(1) & 0xFFFFFF, 0xFFFFFFu);

  QTest::mouseClick(window->pbChar, Qt::LeftButton, {}, EditorSquareCentre(5, 6));
  EXPECT_EQ(glyph.Pixel(5, 6), kInk);
  EXPECT_EQ(window->imgABC->Picture().Pixel(mapPixel.x(), mapPixel.y()), kInk);
}

// Every editor redraw redraws the map, which has no frame until the next selection.
TEST_F(WindowTest, AnEditRemovesTheSelectionFrame) {
  LoadFont(16, 16, Blank);
  window->SelectCell(2, 1);
  const std::uint8_t red = PaletteBitmap::IndexOf(0xFF0000);
  const QPoint frame = MapPixelAt(2, 1, -1, -1, 16, 16);  // on the grid line, left of (0, 0)
  ASSERT_EQ(window->imgABC->Picture().Pixel(frame.x(), frame.y()), red);
  QTest::mouseClick(window->pbChar, Qt::LeftButton, {}, QPoint(7, 7));
  EXPECT_EQ(window->imgABC->Picture().Pixel(frame.x(), frame.y()),
            PaletteBitmap::IndexOf(0xDFDFDF));
  EXPECT_EQ(window->lCharCode->text(), "18 (0x12)");
}

}  // namespace
}  // namespace tobrin::testing
