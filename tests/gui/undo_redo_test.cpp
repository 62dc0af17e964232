// Undo and Redo through the window: the history walked back and forth with the Undo button,
// the Edit menu and the shortcuts Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, each step restoring and
// selecting its own glyph; Redo dropped by a new edit; a bounded history; and the commands
// that end the history where they disabled Undo before.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "main_futil/surface_widgets.h"
#include "platform/widgets/spin_edit.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

constexpr int kW = 10;
constexpr int kH = 12;

QPoint PixelCentre(int x, int y) { return EditorSquareCentre(x, y); }

class UndoRedoTest : public CommandWindowTest {
 protected:
  void SetUp() override {
    LoadFont(kW, kH);
    ShowActive();
  }

  void Select(int code) { window->SelectCell(code % 16, code / 16); }

  // A mixed run of edits on several glyphs; the whole table is kept after each, with the
  // glyph each one changed.
  void EditSeveralGlyphs() {
    states.push_back(doc->Glyphs);
    auto edit = [&](int code, const std::function<void()>& action) {
      Select(code);
      action();
      states.push_back(doc->Glyphs);
      codes.push_back(code);
    };
    edit('A', [&] { QTest::mouseClick(window->pbChar, Qt::LeftButton, {}, PixelCentre(2, 3)); });
    edit('A', [&] { window->sbInvertChar->click(); });
    edit('B', [&] { window->sbClear->click(); });
    edit('C', [&] { window->sbLeft->click(); });
    edit('A', [&] { QTest::mouseClick(window->pbChar, Qt::LeftButton, {}, PixelCentre(9, 11)); });
    edit('D', [&] { window->sbDown->click(); });
    Select('Z');  // Undo selects each glyph it restores, wherever the selection is
  }

  // The glyphs' pixels and headers (the editor measures a glyph whenever it shows it, so
  // sizes are compared after that glyph was shown again).
  void ExpectState(std::size_t index) {
    for (int code = 0; code < kGlyphCount; ++code) {
      GlyphRecord expected = states[index][static_cast<std::size_t>(code)];
      GlyphRecord actual = doc->Glyph(code);
      MeasureGlyph(expected, kW, kH);
      MeasureGlyph(actual, kW, kH);
      ASSERT_TRUE(SameRecord(actual, expected)) << "state " << index << ", glyph " << code;
    }
  }

  std::vector<GlyphTable> states;
  std::vector<int> codes;
};

struct Way {
  const char* name;
  std::function<void(TMainForm&)> undo;
  std::function<void(TMainForm&)> redo;
};
void PrintTo(const Way& w, std::ostream* os) { *os << w.name; }

const Way kWays[] = {
    {"ButtonAndMenu", [](TMainForm& w) { w.sbUndo->click(); },
     [](TMainForm& w) { w.Redo1->trigger(); }},
    {"CtrlZCtrlY", [](TMainForm& w) { QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier); },
     [](TMainForm& w) { QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier); }},
    {"MenuAndCtrlShiftZ", [](TMainForm& w) { w.Undo1->trigger(); },
     [](TMainForm& w) { QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }},
};

class UndoRedoWayTest : public UndoRedoTest, public ::testing::WithParamInterface<Way> {};

TEST_P(UndoRedoWayTest, StepsBackThroughEveryEditAndForwardAgain) {
  const Way& way = GetParam();
  EditSeveralGlyphs();
  for (std::size_t i = codes.size(); i > 0; --i) {
    ASSERT_TRUE(window->sbUndo->isEnabled()) << "something is left to undo";
    ASSERT_TRUE(window->Undo1->isEnabled());
    window->SetModified(false);
    way.undo(*window);
    ExpectState(i - 1);
    EXPECT_EQ(doc->CurrentCode(), codes[i - 1]) << "Undo selects the glyph it restored";
    EXPECT_TRUE(window->Modified);
    EXPECT_TRUE(window->Redo1->isEnabled());
  }
  EXPECT_FALSE(window->sbUndo->isEnabled());
  EXPECT_FALSE(window->Undo1->isEnabled());
  way.undo(*window);  // nothing left: changes nothing
  ExpectState(0);

  for (std::size_t i = 1; i <= codes.size(); ++i) {
    ASSERT_TRUE(window->Redo1->isEnabled());
    way.redo(*window);
    ExpectState(i);
    EXPECT_EQ(doc->CurrentCode(), codes[i - 1]);
    EXPECT_TRUE(window->sbUndo->isEnabled());
  }
  EXPECT_FALSE(window->Redo1->isEnabled());
  way.redo(*window);
  ExpectState(codes.size());
}

INSTANTIATE_TEST_SUITE_P(Ways, UndoRedoWayTest, ::testing::ValuesIn(kWays),
                         [](const auto& test) { return std::string(test.param.name); });

// An edit after Undo makes what was undone unreachable: Redo goes off.
TEST_F(UndoRedoTest, ANewEditEndsRedo) {
  EditSeveralGlyphs();
  window->sbUndo->click();
  window->sbUndo->click();
  ASSERT_TRUE(window->Redo1->isEnabled());
  window->sbClear->click();
  EXPECT_FALSE(window->Redo1->isEnabled());
  const GlyphTable before = doc->Glyphs;
  QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
  for (int code = 0; code < kGlyphCount; ++code) {
    ASSERT_TRUE(SameRecord(doc->Glyph(code), before[static_cast<std::size_t>(code)]));
  }
}

// The history keeps the last 1,000 steps: after 1,003 edits the first three stay.
TEST_F(UndoRedoTest, KeepsTheLastThousandSteps) {
  Select('Q');
  std::vector<GlyphRecord> records{doc->Glyph('Q')};
  for (int i = 0; i < 1003; ++i) {
    window->sbInvertChar->click();
    records.push_back(doc->Glyph('Q'));
  }
  int undone = 0;
  while (window->sbUndo->isEnabled()) {
    window->sbUndo->click();
    ++undone;
  }
  EXPECT_EQ(undone, 1000);
  EXPECT_TRUE(SameRecord(doc->Glyph('Q'), records[3]));
}

// New ends the history; Invert all and a change of W are steps of it, which drop what was
// undone before.
TEST_F(UndoRedoTest, NewEndsTheHistoryInvertAllAndWidthAreSteps) {
  EditSeveralGlyphs();
  window->sbUndo->click();
  ASSERT_TRUE(window->Redo1->isEnabled());
  const GlyphTable before = doc->Glyphs;
  window->sbInvertABC->click();
  EXPECT_TRUE(window->sbUndo->isEnabled());
  EXPECT_FALSE(window->Redo1->isEnabled());
  window->sbUndo->click();
  for (int code = 0; code < kGlyphCount; ++code) {
    ASSERT_TRUE(SameRecord(doc->Glyph(code), before[static_cast<std::size_t>(code)])) << code;
  }

  window->seW->SetValue(kW + 1);
  EXPECT_TRUE(window->sbUndo->isEnabled());
  EXPECT_FALSE(window->Redo1->isEnabled());

  dialogs.warningAnswers = {WindowDialogs::Answer::No};  // New asks about the edits
  window->tbNew->click();
  EXPECT_FALSE(window->sbUndo->isEnabled());
  EXPECT_FALSE(window->Undo1->isEnabled());
  EXPECT_FALSE(window->Redo1->isEnabled());
}

// The Edit menu, between File and Export, shows Undo and Redo with their shortcuts.
TEST_F(UndoRedoTest, EditMenuShowsUndoAndRedoWithTheirKeys) {
  EXPECT_EQ(window->menuMain->actions().at(1), window->Edit1->menuAction());
  EXPECT_EQ(window->Edit1->title(), "Edit");
  EXPECT_EQ(window->Undo1->text(), "Undo");
  EXPECT_EQ(window->Undo1->shortcut(), QKeySequence("Ctrl+Z"));
  EXPECT_EQ(window->Redo1->text(), "Redo");
  EXPECT_EQ(window->Redo1->shortcuts(),
            (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
}

}  // namespace
}  // namespace tobrin::testing
