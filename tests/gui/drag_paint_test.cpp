// Drag painting in the editor through synthetic mouse events on the real editor: a fast
// diagonal drag leaves no gap, the stroke paints the value the pressed pixel received, the map
// and the preview follow while the button is still down, nothing is written outside the cell,
// and one stroke is one step of Undo and Redo.
#include <QAction>
#include <QCursor>
#include <QToolButton>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "main_futil/surface_widgets.h"
#include "tests/support/window_fixture.h"

namespace tobrin::testing {
namespace {

constexpr int kW = 24;
constexpr int kH = 22;
constexpr int kCode = 'S';  // cell (3, 5)

QPoint Centre(int x, int y) { return EditorSquareCentre(x, y); }

void Blank(FontDocument& doc) {
  for (GlyphRecord& glyph : doc.Glyphs) glyph.Pixels.fill(kPaper);
}

std::set<std::pair<int, int>> InkOf(const GlyphRecord& glyph) {
  std::set<std::pair<int, int>> ink;
  for (int x = 0; x < kGlyphSide; ++x) {
    for (int y = 0; y < kGlyphSide; ++y) {
      if (glyph.IsInk(x, y)) ink.insert({x, y});
    }
  }
  return ink;
}

class DragPaintTest : public WindowTest {
 protected:
  void SetUp() override {
    LoadFont(kW, kH, Blank);
    window->SelectCell(kCode % 16, kCode / 16);
    ShowActive();
  }

  QWidget* Editor() const { return window->pbChar; }
  GlyphRecord& Glyph() { return doc->Glyph(kCode); }

  // The map's pixel of glyph pixel (x, y), and the preview's.
  std::uint8_t MapPixel(int x, int y) const {
    const QPoint at = MapPixelAt(3, 5, x, y, kW, kH);
    return window->imgABC->Picture().Pixel(at.x(), at.y());
  }
  std::uint8_t PreviewPixel(int x, int y) const {
    return window->imgCharX1->Picture().Pixel(2 * x, 2 * y);
  }
};

// Press on (0, 0), then moves 5 pixels right and 5 down at a time, so that most moves stay in
// the same square and none lands on every square: the diagonal is still whole.
TEST_F(DragPaintTest, AFastDiagonalDragLeavesNoGap) {
  QTest::mousePress(Editor(), Qt::LeftButton, {}, QPoint(2, 2));
  for (int d = Centre(0, 0).x(); d <= Centre(20, 20).x(); d += 5) {
    QTest::mouseMove(Editor(), QPoint(d, d));
  }
  QTest::mouseRelease(Editor(), Qt::LeftButton, {}, EditorSquareCentre(20, 20));

  std::set<std::pair<int, int>> expected;
  for (int i = 0; i <= 20; ++i) expected.insert({i, i});
  EXPECT_EQ(InkOf(Glyph()), expected);
  EXPECT_EQ(Glyph().Width, 21);
  EXPECT_TRUE(window->Modified);
}

// Moves far apart (three squares and more) are joined by a line too.
TEST_F(DragPaintTest, DistantPositionsAreJoinedByALine) {
  QTest::mousePress(Editor(), Qt::LeftButton, {}, Centre(1, 10));
  QTest::mouseMove(Editor(), Centre(13, 10));
  QTest::mouseMove(Editor(), Centre(13, 2));
  QTest::mouseRelease(Editor(), Qt::LeftButton, {}, Centre(13, 2));
  std::set<std::pair<int, int>> expected;
  for (int x = 1; x <= 13; ++x) expected.insert({x, 10});
  for (int y = 2; y <= 10; ++y) expected.insert({13, y});
  EXPECT_EQ(InkOf(Glyph()), expected);
}

// Pressing ink erases: every pixel crossed becomes paper (1, as a click leaves it).
TEST_F(DragPaintTest, AStrokeFromInkErases) {
  for (int x = 0; x < kW; ++x) Glyph().Pixel(x, 6) = kInk;
  window->RedrawEditor();
  QTest::mousePress(Editor(), Qt::LeftButton, {}, Centre(4, 6));
  QTest::mouseMove(Editor(), Centre(9, 6));
  QTest::mouseRelease(Editor(), Qt::LeftButton, {}, Centre(9, 6));
  for (int x = 0; x < kW; ++x) {
    EXPECT_EQ(Glyph().Pixel(x, 6), x >= 4 && x <= 9 ? 1 : kInk) << x;
  }
}

// While the button is still down, the editor, the map and the preview already show what the
// stroke painted.
TEST_F(DragPaintTest, MapAndPreviewFollowDuringTheStroke) {
  QTest::mousePress(Editor(), Qt::LeftButton, {}, Centre(2, 2));
  QTest::mouseMove(Editor(), Centre(8, 2));
  for (int x = 2; x <= 8; ++x) {
    EXPECT_EQ(MapPixel(x, 2), kInk) << x;
    EXPECT_EQ(PreviewPixel(x, 2), kInk) << x;
    EXPECT_EQ(window->imgTmp.Pixel(15 * x + 7, 15 * 2 + 7), kInk) << x;
  }
  EXPECT_EQ(MapPixel(9, 2), kPaper);
  QTest::mouseRelease(Editor(), Qt::LeftButton, {}, Centre(8, 2));
}

// A stroke that runs off the editor (over the closing grid line and beyond) paints only the
// cell; the record's pixels right of and below the cell and the neighbour glyphs stay.
TEST_F(DragPaintTest, NothingIsPaintedOutsideTheCell) {
  const GlyphRecord next = doc->Glyph(kCode + 1);
  QTest::mousePress(Editor(), Qt::LeftButton, {}, Centre(kW - 2, kH - 2));
  QTest::mouseMove(Editor(), QPoint(draw::kEditorZoom * kW,
                                    draw::kEditorZoom * kH));  // the corner of the closing lines
  QTest::mouseMove(Editor(), QPoint(draw::kEditorZoom * kW + 200, draw::kEditorZoom * kH + 200));
  QTest::mouseMove(Editor(),
                   QPoint(draw::kEditorZoom * kW + 80, Centre(0, kH - 2).y()));  // right, outside
  QTest::mouseMove(Editor(), QPoint(-40, Centre(0, kH - 2).y()));  // across to the left
  QTest::mouseRelease(Editor(), Qt::LeftButton, {}, QPoint(-40, Centre(0, kH - 2).y()));
  for (const auto& [x, y] : InkOf(Glyph())) {
    EXPECT_LT(x, kW);
    EXPECT_LT(y, kH);
  }
  EXPECT_TRUE(Glyph().IsInk(kW - 1, kH - 1));
  EXPECT_TRUE(Glyph().IsInk(0, kH - 2)) << "the way back paints the whole row";
  EXPECT_TRUE(SameRecord(doc->Glyph(kCode + 1), next));
}

// A press on the closing grid line is ignored as a click on it is: the drag that follows
// paints nothing.
TEST_F(DragPaintTest, APressOnTheClosingLineStartsNoStroke) {
  QTest::mousePress(Editor(), Qt::LeftButton, {}, QPoint(draw::kEditorZoom * kW, 30));
  QTest::mouseMove(Editor(), Centre(3, 2));
  QTest::mouseRelease(Editor(), Qt::LeftButton, {}, Centre(3, 2));
  EXPECT_TRUE(InkOf(Glyph()).empty());
  EXPECT_FALSE(window->Modified);
  EXPECT_FALSE(window->sbUndo->isEnabled());
}

// The whole stroke is one step: one Undo gives back the glyph as it was before the press,
// one Redo the whole stroke again.
TEST_F(DragPaintTest, OneUndoTakesBackTheWholeStroke) {
  QTest::mouseClick(Editor(), Qt::LeftButton, {}, Centre(0, 0));  // an earlier step
  const GlyphRecord before = Glyph();
  QTest::mousePress(Editor(), Qt::LeftButton, {}, Centre(2, 5));
  for (int x = 3; x < 20; ++x) QTest::mouseMove(Editor(), Centre(x, 5 + x % 3));
  QTest::mouseRelease(Editor(), Qt::LeftButton, {}, Centre(19, 5));
  const GlyphRecord stroke = Glyph();
  ASSERT_GE(InkOf(stroke).size(), 18u);

  window->sbUndo->click();
  GlyphRecord expected = before;
  MeasureGlyph(expected, kW, kH);
  EXPECT_TRUE(SameRecord(Glyph(), expected));
  EXPECT_TRUE(window->sbUndo->isEnabled()) << "the click before the stroke is still there";

  window->Redo1->trigger();
  EXPECT_TRUE(SameRecord(Glyph(), stroke));
}

struct RightButtonCase {
  const char* Name;
  std::pair<int, int> Press;
  std::vector<std::pair<int, int>> Moves;  // with the right button held
  std::set<std::pair<int, int>> Erased;    // of the ink of row 4, columns 0..9, and (5, 8)
};
void PrintTo(const RightButtonCase& c, std::ostream* os) { *os << c.Name; }

class RightButtonTest : public DragPaintTest,
                        public ::testing::WithParamInterface<RightButtonCase> {};

// The right button paints paper where it is pressed and wherever it is dragged, whether the
// pressed pixel was ink or paper; the stroke is one step of Undo.
TEST_P(RightButtonTest, PaintsPaperWhereItIsPressedAndDragged) {
  const RightButtonCase& c = GetParam();
  std::set<std::pair<int, int>> ink{{5, 8}};
  for (int x = 0; x < 10; ++x) ink.insert({x, 4});
  for (const auto& [x, y] : ink) Glyph().Pixel(x, y) = kInk;
  const GlyphRecord before = Glyph();

  QTest::mousePress(Editor(), Qt::RightButton, {}, Centre(c.Press.first, c.Press.second));
  for (const auto& [x, y] : c.Moves) QTest::mouseMove(Editor(), Centre(x, y));
  QTest::mouseRelease(Editor(), Qt::RightButton, {}, Editor()->mapFromGlobal(QCursor::pos()));

  std::set<std::pair<int, int>> expected;
  for (const auto& pixel : ink) {
    if (!c.Erased.contains(pixel)) expected.insert(pixel);
  }
  EXPECT_EQ(InkOf(Glyph()), expected);
  EXPECT_NE(MapPixel(c.Press.first, c.Press.second), kInk) << "the map follows";
  EXPECT_TRUE(window->Modified);
  window->sbUndo->click();
  EXPECT_TRUE(Glyph().Pixels == before.Pixels) << "one step";
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, RightButtonTest,
    ::testing::Values(RightButtonCase{"PressOnInk", {2, 4}, {}, {{2, 4}}},
                      RightButtonCase{"PressOnPaperStaysPaper", {2, 6}, {}, {}},
                      RightButtonCase{"DragAlongTheRow",
                                      {1, 4},
                                      {{4, 4}, {7, 4}},
                                      {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}}},
                      RightButtonCase{
                          "DragFromPaperAcrossInk", {5, 2}, {{5, 9}}, {{5, 4}, {5, 8}}}),
    [](const auto& test) { return std::string(test.param.Name); });

// While one button paints, the other's press and release change nothing, and the stroke goes on
// with the first button's value.
TEST_F(DragPaintTest, TheOtherButtonChangesNothingDuringAStroke) {
  QTest::mousePress(Editor(), Qt::LeftButton, {}, Centre(1, 1));  // paper: paints ink
  QTest::mousePress(Editor(), Qt::RightButton, {}, Centre(2, 1));
  QTest::mouseRelease(Editor(), Qt::RightButton, {}, Centre(2, 1));
  QTest::mouseMove(Editor(), Centre(3, 1));
  QTest::mouseRelease(Editor(), Qt::LeftButton, {}, Centre(3, 1));
  EXPECT_EQ(InkOf(Glyph()), (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}}));
}

}  // namespace
}  // namespace tobrin::testing
