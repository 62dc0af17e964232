// What the window says after a command: the status bar tells what Save, the exports, Import
// BMP sheet and the font-wide commands did, and a failed write or open names the file and the
// system's reason below the message of the failure.
#include <QAction>
#include <QStatusBar>
#include <QToolButton>
#include <filesystem>
#include <string>

#include "export/c_source_writer.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

namespace fs = std::filesystem;
using Answer = WindowDialogs::Answer;

class StatusTest : public CommandWindowTest {
 protected:
  StatusTest() {
    // A 10 x 12 font of paper with ink only in glyph 65's top row and at (2, 5) of glyph 66.
    LoadFont(10, 12, [](FontDocument& d) {
      ClearGlyphTable(d);
      for (int x = 0; x < 10; ++x) d.Glyph(65).Pixel(x, 0) = kInk;
      d.Glyph(66).Pixel(2, 5) = kInk;
      for (GlyphRecord& glyph : d.Glyphs) MeasureGlyph(d, glyph);
    });
    window->edtOutFont->setText(QStringLiteral("GUI_FontX.c"));
  }
  QString Status() const { return window->StatusBar1->currentMessage(); }
};

TEST_F(StatusTest, SaveAndEachExportSayWhatTheyWrote) {
  dialogs.saveAnswers = {PathOf("font.tbrn")};
  window->Savetofile1->trigger();
  EXPECT_EQ(Status(), "Saved font.tbrn");

  dialogs.saveAnswers = {PathOf("GUI_FontX.c")};
  window->tbExportToC->click();
  const int romBytes = ExportRomCost(*doc).Total();
  ASSERT_GT(romBytes, 999) << "the figure needs a thousands separator";
  QString figure = QString::number(romBytes);
  figure.insert(figure.size() - 3, QLatin1Char(','));
  EXPECT_EQ(Status(), "Wrote GUI_FontX.c, " + figure + " bytes of font data");

  // 16 cells of 10 + 1 columns and a closing line; 16 of 12 + 1 rows and one more.
  dialogs.saveAnswers = {PathOf("sheet.bmp")};
  window->ExporttoBMP1->trigger();
  QCoreApplication::processEvents();  // the drop-down's entries run after the menu's handling
  EXPECT_EQ(Status(), "Wrote sheet.bmp, 177 x 209 pixels");

  dialogs.saveAnswers = {PathOf("font.bdf")};
  window->ExportBdfFile1->trigger();
  QString bdfBytes = QString::number(fs::file_size(dir / "font.bdf"));
  for (qsizetype at = bdfBytes.size() - 3; at > 0; at -= 3) bdfBytes.insert(at, QLatin1Char(','));
  EXPECT_EQ(Status(), "Wrote font.bdf, " + bdfBytes + " bytes");

  dialogs.openAnswers = {PathOf("sheet.bmp")};
  window->ImportBmpSheet1->trigger();
  EXPECT_EQ(Status(), "Imported sheet.bmp: 256 glyphs, W 10, H 12");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StatusTest, NewLeavesNothingOfTheFontBefore) {
  dialogs.saveAnswers = {PathOf("font.tbrn")};
  window->Savetofile1->trigger();
  ASSERT_EQ(Status(), "Saved font.tbrn");
  window->New1->trigger();
  EXPECT_EQ(Status(), "");
}

TEST_F(StatusTest, FontWideCommandsSayWhatTheyDid) {
  window->ShiftAllDown1->trigger();
  EXPECT_EQ(Status(), "Shifted every glyph down");

  // Back up, then up once more: glyph 65's top row goes over the edge.
  window->ShiftAllUp1->trigger();
  dialogs.warningAnswers = {Answer::Yes};
  window->ShiftAllUp1->trigger();
  EXPECT_EQ(Status(), "Shifted every glyph up; 1 glyph lost ink at the edge");

  window->sbInvertABC->click();
  EXPECT_EQ(Status(), "Inverted all 256 glyphs");
  window->InvertAll1->trigger();

  // Only glyph 66's ink is left, in row 4: rows 0..3 go, and of the 7 rows below it one, as H
  // keeps its lower limit of 7.
  window->TrimEmptyRows1->trigger();
  EXPECT_EQ(Status(), "Trimmed 4 empty rows at the top and 1 at the bottom; H is 7");
}

struct FailureCase {
  const char* name;
  const char* target;  // in the test's folder, which holds the folder "folder"
  const char* reason;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class WriteFailureTest : public StatusTest, public ::testing::WithParamInterface<FailureCase> {};

// The failure's own message stays first; the next line names the file and the system's reason.
TEST_P(WriteFailureTest, NamesTheFileAndTheSystemsReason) {
  const FailureCase& c = GetParam();
  fs::create_directory(dir / "folder");
  window->StatusBar1->showMessage(QStringLiteral("before"));
  dialogs.saveAnswers = {PathOf(c.target)};
  window->tbExportToC->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0],
            "Can't open file for write\n" + PathOf(c.target) + ": " + c.reason);
  EXPECT_EQ(Status(), "before") << "nothing was written";
}

INSTANTIATE_TEST_SUITE_P(Targets, WriteFailureTest,
                         ::testing::Values(FailureCase{"MissingFolder", "no/such/GUI_FontX.c",
                                                       "No such file or directory"},
                                           FailureCase{"AFolder", "folder", "Is a directory"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(StatusTest, AFailedOpenNamesTheFileAndTheReason) {
  dialogs.openAnswers = {PathOf("gone.tbrn")};
  window->tbOpenFile->click();
  EXPECT_EQ(dialogs.messages,
            (std::vector<QString>{"Can't open file for read\n" + PathOf("gone.tbrn") +
                                  ": No such file or directory"}));
}

}  // namespace
}  // namespace tobrin::testing
