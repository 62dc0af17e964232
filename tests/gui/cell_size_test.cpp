// The cell-size fields W and H as the user types into them and leaves them: numbers below
// the lower limit wait for the field to be left, numbers above 32 never reach the cell size.
#include <QLineEdit>

#include "main_futil/surface_widgets.h"
#include "platform/widgets/spin_edit.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/window_fixture.h"

namespace tobrin::testing {
namespace {

struct TypingCase {
  const char* name;
  bool height;        // the H field, else W
  int startValue;     // set in the field before typing
  const char* typed;  // typed over the selected text; '\b' is Backspace
  const char* shownWhileTyping;
  int cellWhileTyping;
  const char* shownAfterLeaving;
  int cellAfterLeaving;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class CellSizeTypingTest : public WindowTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(CellSizeTypingTest, AppliesWhatTheFieldShows) {
  const TypingCase& c = GetParam();
  LoadFont(32, 32, ClearGlyphTable);  // no ink a smaller cell could cut
  ShowActive();
  TCSpinEdit* field = c.height ? window->seH : window->seW;
  const std::int32_t& cell = c.height ? doc->Params.CellHeight : doc->Params.CellWidth;
  field->SetValue(c.startValue);
  ASSERT_EQ(cell, c.startValue);

  field->setFocus();
  ASSERT_TRUE(field->hasFocus());
  field->selectAll();
  QTest::keyClicks(field, QString::fromLatin1(c.typed));
  EXPECT_EQ(field->text(), c.shownWhileTyping);
  EXPECT_EQ(cell, c.cellWhileTyping);

  window->edtOutFont->setFocus();
  EXPECT_EQ(field->text(), c.shownAfterLeaving);
  EXPECT_EQ(cell, c.cellAfterLeaving);

  const QRect editor = window->pbChar->geometry();
  if (c.height) {
    EXPECT_EQ(editor.height(), 15 * c.cellAfterLeaving + 1);
    EXPECT_EQ(editor.top(), (517 - editor.height()) / 2);
  } else {
    EXPECT_EQ(editor.width(), 15 * c.cellAfterLeaving + 1);
    EXPECT_EQ(editor.left(), (486 - editor.width()) / 2);
  }
  // Every case ends on another cell size, which is what the next save writes.
  EXPECT_TRUE(window->Modified);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tobrin v.1.0* : 'NONE'"));
}

INSTANTIATE_TEST_SUITE_P(
    Typing, CellSizeTypingTest,
    ::testing::Values(TypingCase{"BelowTheLimitWaitsForLeaving", false, 32, "3", "3", 32, "5", 5},
                      TypingCase{"TwelveAppliesAtOnce", false, 32, "12", "12", 12, "12", 12},
                      TypingCase{"DeletingAllShowsTheMinimum", false, 32, "\b", "5", 5, "5", 5},
                      TypingCase{"AboveThirtyTwoNeverReachesTheCell", false, 12, "40", "40", 32,
                                 "32", 32},
                      TypingCase{"HeightBelowItsLimit", true, 32, "6", "6", 32, "7", 7},
                      TypingCase{"HeightAboveThirtyTwo", true, 16, "99", "99", 32, "32", 32}),
    [](const auto& test) { return std::string(test.param.name); });

using CellSizeTest = WindowTest;

TEST_F(CellSizeTest, SettingTheShownNumberRunsNoHandler) {
  LoadFont(32, 32, ClearGlyphTable);
  doc->Params.CellWidth = 20;  // as an open leaves it, with the field still showing 32
  window->seW->SetValue(32);
  EXPECT_EQ(doc->Params.CellWidth, 20);

  window->seW->SetValue(2);  // below the range: shows 5, and the handler applies it
  EXPECT_EQ(window->seW->text(), "5");
  EXPECT_EQ(doc->Params.CellWidth, 5);
  EXPECT_EQ(window->pbChar->width(), 76);
}

TEST_F(CellSizeTest, ArrowKeysStepTheCellWithinTheRange) {
  LoadFont(32, 32, ClearGlyphTable);
  QTest::keyClick(window->seW, Qt::Key_Down);
  EXPECT_EQ(doc->Params.CellWidth, 31);
  EXPECT_EQ(window->pbChar->width(), 15 * 31 + 1);
  QTest::keyClick(window->seW, Qt::Key_Up);
  QTest::keyClick(window->seW, Qt::Key_Up);
  EXPECT_EQ(window->seW->text(), "32");
  EXPECT_EQ(doc->Params.CellWidth, 32);

  window->seH->SetValue(8);
  QTest::keyClick(window->seH, Qt::Key_Down);
  QTest::keyClick(window->seH, Qt::Key_Down);
  EXPECT_EQ(window->seH->text(), "7");
  EXPECT_EQ(doc->Params.CellHeight, 7);
}

struct CutCase {
  const char* name;
  bool height;  // the H field, else W
  int value;
  int glyphs;  // that would lose ink
  WindowDialogs::Answer answer;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class CellSizeCutTest : public CommandWindowTest, public ::testing::WithParamInterface<CutCase> {};

// A 10 x 12 font whose glyph 65 has ink in column 9, 66 in column 8 and row 9, 67 only at
// (2, 2). A smaller W or H that would cut ink says how many glyphs lose it: Yes keeps the new
// size, No shows the old one again and changes nothing. A size that cuts nothing asks nothing.
TEST_P(CellSizeCutTest, AsksBeforeCuttingInkAndNoGoesBack) {
  const CutCase& c = GetParam();
  LoadFont(10, 12, [](FontDocument& d) {
    ClearGlyphTable(d);
    d.Glyph(65).Pixel(9, 3) = kInk;
    d.Glyph(66).Pixel(8, 9) = kInk;
    d.Glyph(67).Pixel(2, 2) = kInk;
  });
  window->SetModified(false);
  if (c.glyphs > 0) dialogs.warningAnswers = {c.answer};
  TCSpinEdit* field = c.height ? window->seH : window->seW;
  const std::int32_t& cell = c.height ? doc->Params.CellHeight : doc->Params.CellWidth;
  const int before = cell;

  field->SetValue(c.value);

  const QString side = c.height ? QStringLiteral("H") : QStringLiteral("W");
  if (c.glyphs == 0) {
    EXPECT_TRUE(dialogs.questions.empty());
  } else {
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text,
              QStringLiteral("%1 %2 would lose ink outside the cell with %3 %4, in the view and in "
                             "every export. Keep %3 %4?")
                  .arg(c.glyphs)
                  .arg(c.glyphs == 1 ? "glyph" : "glyphs")
                  .arg(side)
                  .arg(c.value));
  }
  const bool kept = c.glyphs == 0 || c.answer == WindowDialogs::Answer::Yes;
  EXPECT_EQ(cell, kept ? c.value : before);
  EXPECT_EQ(field->text(), QString::number(kept ? c.value : before));
  EXPECT_EQ(window->Modified, kept);
  EXPECT_EQ(window->pbChar->width(), 15 * doc->Params.CellWidth + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CellSizeCutTest,
    ::testing::Values(CutCase{"NarrowerKept", false, 9, 1, WindowDialogs::Answer::Yes},
                      CutCase{"NarrowerUndone", false, 9, 1, WindowDialogs::Answer::No},
                      CutCase{"TwoGlyphs", false, 8, 2, WindowDialogs::Answer::No},
                      CutCase{"LowerUndone", true, 9, 1, WindowDialogs::Answer::No},
                      CutCase{"LowerWithoutInkBelow", true, 10, 0, WindowDialogs::Answer::Yes},
                      CutCase{"Wider", false, 20, 0, WindowDialogs::Answer::Yes}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tobrin::testing
