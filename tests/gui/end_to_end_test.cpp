// A whole session as a user has it: open a font file, select glyphs on the map, click pixels
// in the editor and use the editing buttons, save, start anew, reopen, export, and compile
// the exported C: the edited pixels come back from the compiled tables.
#include <QToolButton>
#include <set>
#include <string>
#include <utility>

#include "font/font_file.h"
#include "main_futil/surface_widgets.h"
#include "tests/support/c_roundtrip.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;
using Ink = std::set<std::pair<int, int>>;

constexpr int kW = 8;
constexpr int kH = 10;

// A small font: a vertical bar in 'A' (65) and one pixel in 'C' (67), everything measured.
void WriteFixture(const fs::path& path) {
  auto source = std::make_unique<FontDocument>();
  ClearGlyphTable(*source);
  StoreText(source->FontName, "Demo_Sans");
  source->Params = FontParams{kW, kH, 9, 0, 0, 0};
  for (int y = 1; y <= 8; ++y) source->Glyph(65).Pixel(1, y) = kInk;
  source->Glyph(67).Pixel(3, 2) = kInk;
  for (GlyphRecord& glyph : source->Glyphs) MeasureGlyph(glyph, kW, kH);
  ASSERT_EQ(WriteFontFile(*source, path, "GUI_FontDemo_9.c"), WriteResult::Written);
}

// The rows the compiled font must give: "X" where `ink` (or, inverted, where not `ink`).
std::vector<std::string> Rows(const Ink& ink, int columns, bool inverted = false) {
  std::vector<std::string> rows;
  for (int y = 0; y < kH; ++y) {
    std::string row;
    for (int x = 0; x < columns; ++x) row += (ink.count({x, y}) > 0) != inverted ? 'X' : '_';
    rows.push_back(row);
  }
  return rows;
}

Ink Bar(int x, std::initializer_list<std::pair<int, int>> more) {
  Ink ink(more);
  for (int y = 1; y <= 8; ++y) ink.insert({x, y});
  return ink;
}

class EndToEndTest : public CommandWindowTest {
 protected:
  void ClickCell(int code) {
    QTest::mouseClick(window->imgABC, Qt::LeftButton, {},
                      MapPixelAt(code % 16, code / 16, 2, 2, kW, kH));
    ASSERT_EQ(doc->CurrentCode(), code);
  }
  void ClickPixel(int x, int y) {
    QTest::mouseClick(window->pbChar, Qt::LeftButton, {}, EditorSquareCentre(x, y));
  }
};

TEST_F(EndToEndTest, EditedPixelsComeBackFromTheCompiledExport) {
  WriteFixture(dir / "demo.tbrn");
  dialogs.openAnswers = {PathOf("demo.tbrn")};
  window->tbOpenFile->click();
  ASSERT_TRUE(dialogs.messages.empty());

  ClickCell(65);
  ClickPixel(2, 3);
  ClickPixel(5, 7);
  window->sbCopy->click();
  ClickCell(66);
  window->sbPaste->click();
  window->sbRight->click();
  ClickCell(67);
  ClickPixel(4, 4);
  window->sbUndo->click();
  window->sbInvertChar->click();
  ASSERT_TRUE(window->Modified);

  dialogs.saveAnswers = {PathOf("edited")};
  window->tbSaveFile->click();
  ASSERT_EQ(window->windowTitle(), "Tobrin v.1.0 : 'edited.tbrn'");
  const GlyphTable edited = doc->Glyphs;

  window->tbNew->click();
  dialogs.openAnswers = {PathOf("edited.tbrn")};
  window->tbOpenFile->click();
  ASSERT_TRUE(std::memcmp(&doc->Glyphs, &edited, sizeof edited) == 0);

  dialogs.saveAnswers = {PathOf("GUI_FontDemo_9.c")};
  window->tbExportToC->click();
  // The first export of the run starts in the folder of the file just opened.
  ASSERT_EQ(dialogs.saveDialogs.back().initialPath, PathOf("GUI_FontDemo_9.c"));
  ASSERT_TRUE(dialogs.messages.empty());

  const CFontReadBack font = CompileAndReadBack(dir / "GUI_FontDemo_9.c");
  ASSERT_TRUE(font.Ok()) << font.Diagnostics;
  EXPECT_EQ(font.YSize, kH);
  EXPECT_EQ(font.Glyphs.at(65).XSize, 6);
  EXPECT_EQ(font.Glyphs.at(65).Rows, Rows(Bar(1, {{2, 3}, {5, 7}}), 8));
  EXPECT_EQ(font.Glyphs.at(66).XSize, 7);
  EXPECT_EQ(font.Glyphs.at(66).Rows, Rows(Bar(2, {{3, 3}, {6, 7}}), 8));
  EXPECT_EQ(font.Glyphs.at(67).XSize, kW);
  EXPECT_EQ(font.Glyphs.at(67).Rows, Rows(Ink{{3, 2}}, 8, true));
  EXPECT_EQ(font.Glyphs.at(68).Rows, Rows(Ink{}, 8));
}

}  // namespace
}  // namespace tobrin::testing
