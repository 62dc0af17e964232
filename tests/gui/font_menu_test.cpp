// The Font menu through the real menu: its place and state, every glyph shifted at once as
// one step of Undo, the warning with the number of glyphs that would lose ink, and "Trim
// empty rows" moving the glyphs up and setting H to fit.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <string>

#include "font/glyph_edit.h"
#include "main_futil/surface_widgets.h"
#include "platform/widgets/spin_edit.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

using Answer = WindowDialogs::Answer;

constexpr int kW = 10;
constexpr int kH = 14;

// Ink only inside the rows 3..10 and columns 1..8 of each cell, in a pattern that differs
// from glyph to glyph; paper elsewhere.
void InnerInk(FontDocument& doc) {
  for (int code = 0; code < kGlyphCount; ++code) {
    GlyphRecord& glyph = doc.Glyph(code);
    glyph.Pixels.fill(kPaper);
    for (int x = 1; x <= 8; ++x) {
      for (int y = 3; y <= 10; ++y) {
        if ((x * 5 + y * 3 + code) % 4 == 0) glyph.Pixel(x, y) = kInk;
      }
    }
  }
  doc.Glyph(200).Pixel(1, 3) = kInk;  // the first and last rows hold ink somewhere
  doc.Glyph(201).Pixel(8, 10) = kInk;
}

class FontMenuTest : public CommandWindowTest {
 protected:
  void SetUp() override {
    LoadFont(kW, kH, InnerInk);
    window->SetModified(false);
  }
  GlyphTable Measured(GlyphTable table, int height = kH) const {
    for (GlyphRecord& glyph : table) MeasureGlyph(glyph, kW, height);
    return table;
  }
  void ExpectGlyphs(const GlyphTable& expected) {
    for (int code = 0; code < kGlyphCount; ++code) {
      ASSERT_TRUE(SameRecord(doc->Glyph(code), expected[static_cast<std::size_t>(code)]))
          << "glyph " << code;
    }
  }
};

TEST_F(FontMenuTest, StandsBetweenExportAndAboutAndNeedsAFont) {
  QStringList entries;
  for (const QAction* action : window->menuMain->actions()) entries << action->text();
  EXPECT_EQ(entries, (QStringList{"File", "Edit", "Export", "Font", "About"}));
  QStringList items;
  for (const QAction* action : window->Font1->actions()) {
    items << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  EXPECT_EQ(items,
            (QStringList{"Shift all up", "Shift all down", "Shift all left", "Shift all right", "-",
                         "Trim empty rows", "-", "Preview and spacing...", "-",
                         "Go to character...", "Add characters...", "Convert to Unicode font"}));
  EXPECT_TRUE(window->Font1->menuAction()->isEnabled());
  window->tbNew->click();
  EXPECT_FALSE(window->Font1->menuAction()->isEnabled());
}

struct ShiftCase {
  const char* name;
  QAction* TMainForm::*action;
  void (*shift)(GlyphRecord&);
};
void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.name; }

const ShiftCase kShifts[] = {
    {"Up", &TMainForm::ShiftAllUp1, ShiftUp},
    {"Down", &TMainForm::ShiftAllDown1, ShiftDown},
    {"Left", &TMainForm::ShiftAllLeft1, ShiftLeft},
    {"Right", &TMainForm::ShiftAllRight1, ShiftRight},
};

class ShiftAllTest : public FontMenuTest, public ::testing::WithParamInterface<ShiftCase> {};

// Every glyph moves as the glyph's own shift button moves it; no question while no ink leaves
// the block; one Undo gives every glyph back, one Redo shifts them again.
TEST_P(ShiftAllTest, ShiftsEveryGlyphAsOneStep) {
  const ShiftCase& c = GetParam();
  // Undo gives back each glyph's bytes exactly, sizes included.
  const GlyphTable before = doc->Glyphs;
  GlyphTable shifted = doc->Glyphs;
  for (GlyphRecord& glyph : shifted) c.shift(glyph);
  shifted = Measured(shifted);

  (window.get()->*c.action)->trigger();

  EXPECT_TRUE(dialogs.questions.empty());
  ExpectGlyphs(shifted);
  EXPECT_TRUE(window->Modified);
  ASSERT_TRUE(window->sbUndo->isEnabled());

  window->sbUndo->click();
  MeasureGlyph(*doc->CurrentGlyph, kW, kH);  // as the editor measures the glyph it shows
  GlyphTable restored = before;
  MeasureGlyph(restored[0], kW, kH);
  ExpectGlyphs(restored);
  EXPECT_FALSE(window->sbUndo->isEnabled()) << "one step";
  window->Redo1->trigger();
  ExpectGlyphs(shifted);
}

INSTANTIATE_TEST_SUITE_P(Directions, ShiftAllTest, ::testing::ValuesIn(kShifts),
                         [](const auto& test) { return std::string(test.param.name); });

// Ink at the edge of the block: the question names the number of glyphs; No leaves the font
// as it is, Yes shifts, and Undo brings the pushed-out ink back.
TEST_F(FontMenuTest, WarnsWithTheNumberOfGlyphsThatLoseInk) {
  doc->Glyph(7).Pixel(31, 4) = kInk;
  doc->Glyph(9).Pixel(31, 30) = kInk;
  doc->Glyph(9).Pixel(31, 31) = kInk;
  const GlyphTable before = doc->Glyphs;
  dialogs.warningAnswers = {Answer::No, Answer::Yes};

  window->ShiftAllRight1->trigger();
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text,
            "2 glyphs would lose ink pushed out of the 32 x 32 block. Shift anyway?");
  EXPECT_FALSE(dialogs.questions[0].withCancel);
  ExpectGlyphs(before);
  EXPECT_FALSE(window->Modified);

  window->ShiftAllRight1->trigger();
  EXPECT_FALSE(doc->Glyph(7).IsInk(31, 4));
  window->sbUndo->click();
  EXPECT_TRUE(doc->Glyph(7).IsInk(31, 4));
  EXPECT_TRUE(doc->Glyph(9).IsInk(31, 31));
}

// Rows 0..2 and 11..13 are empty in every glyph: they go, the glyphs move up by three, the
// baseline with them, and H becomes 8 in the document and the spin edit, as one step of Undo.
TEST_F(FontMenuTest, TrimRemovesTheEmptyRowsAndSetsHToFit) {
  doc->Settings.BaselineRow = 9;
  window->sbClear->click();
  GlyphTable expected = doc->Glyphs;
  for (GlyphRecord& glyph : expected) {
    for (int i = 0; i < 3; ++i) ShiftUp(glyph);
  }
  expected = Measured(expected, 8);

  window->TrimEmptyRows1->trigger();

  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_EQ(doc->Params.CellHeight, 8);
  EXPECT_EQ(doc->Settings.BaselineRow, 6);
  EXPECT_EQ(window->seH->Value(), 8);
  EXPECT_EQ(window->pbChar->height(), 15 * 8 + 1);
  ExpectGlyphs(expected);
  EXPECT_TRUE(window->sbUndo->isEnabled()) << "Trim is one step of Undo";
  EXPECT_TRUE(window->Modified);

  window->TrimEmptyRows1->trigger();
  EXPECT_EQ(dialogs.messages, (std::vector<QString>{"No empty rows to trim."}));
  EXPECT_EQ(doc->Params.CellHeight, 8);
}

// H never goes below 7: rows are kept at the bottom first. Ink right of the cell in a top row
// would be pushed out: the question says so.
TEST_F(FontMenuTest, TrimKeepsHAtSevenAndWarnsOfHiddenInk) {
  for (GlyphRecord& glyph : doc->Glyphs) {
    for (int y = 0; y < kGlyphSide; ++y) {
      if (y != 5 && y != 6) {
        for (int x = 0; x < kW; ++x) glyph.Pixel(x, y) = kPaper;
      }
    }
  }
  doc->Glyph(65).Pixel(20, 1) = kInk;  // right of the 10-pixel cell
  doc->Settings.BaselineRow = 3;       // above the rows that go: stays at the top
  dialogs.warningAnswers = {Answer::Yes};

  window->TrimEmptyRows1->trigger();

  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].text,
            "1 glyph would lose ink pushed out of the 32 x 32 block. Trim anyway?");
  EXPECT_EQ(doc->Params.CellHeight, 7);
  EXPECT_EQ(doc->Settings.BaselineRow, 0);
  // Rows 5 and 6 hold the ink; 7 rows are kept: 5 from the top go, 2 from the bottom.
  bool anyInkInRow0 = false;
  for (const GlyphRecord& glyph : doc->Glyphs) {
    for (int x = 0; x < kW; ++x) anyInkInRow0 = anyInkInRow0 || glyph.IsInk(x, 0);
  }
  EXPECT_TRUE(anyInkInRow0) << "the first ink row is the top row now";
}

}  // namespace
}  // namespace tobrin::testing
