// The glyph editing buttons, clicked as a user clicks them: what each does to the current
// record, the undo copy, the clipboard, the Undo button and the title.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <string>

#include "main_futil/surface_widgets.h"
#include "tests/support/scripted_dialogs.h"

namespace tobrin::testing {
namespace {

constexpr int kW = 10;
constexpr int kH = 12;
constexpr int kCode = 35;  // the glyph the commands work on: cell (3, 2)
constexpr int kLast = kGlyphSide - 1;

using Pixels = std::uint8_t (*)(const GlyphRecord& before, int x, int y);

enum class UndoButton { Enabled, Disabled, Unchanged };

struct CommandCase {
  std::string name;
  QToolButton* TMainForm::*button;
  // The pixels of the current record afterwards; nullptr: the record comes from a buffer.
  Pixels pixels;
  bool savesUndo;
  UndoButton undoButton;
  bool marksChanged;
};
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

std::uint8_t Inverted(std::uint8_t pixel) { return pixel == kInk ? kPaper : kInk; }

const CommandCase kCommands[] = {
    {"ShiftLeft", &TMainForm::sbLeft,
     [](const GlyphRecord& b, int x, int y) { return x < kLast ? b.Pixel(x + 1, y) : kPaper; },
     true, UndoButton::Enabled, true},
    {"ShiftRight", &TMainForm::sbRight,
     [](const GlyphRecord& b, int x, int y) { return x > 0 ? b.Pixel(x - 1, y) : kPaper; }, true,
     UndoButton::Enabled, true},
    {"ShiftUp", &TMainForm::sbUp,
     [](const GlyphRecord& b, int x, int y) { return y < kLast ? b.Pixel(x, y + 1) : kPaper; },
     true, UndoButton::Enabled, true},
    {"ShiftDown", &TMainForm::sbDown,
     [](const GlyphRecord& b, int x, int y) { return y > 0 ? b.Pixel(x, y - 1) : kPaper; }, true,
     UndoButton::Enabled, true},
    {"Clear", &TMainForm::sbClear, [](const GlyphRecord&, int, int) { return kPaper; }, true,
     UndoButton::Enabled, true},
    {"Cut", &TMainForm::sbCut, [](const GlyphRecord&, int, int) { return kPaper; }, true,
     UndoButton::Enabled, true},
    {"Copy", &TMainForm::sbCopy, [](const GlyphRecord& b, int x, int y) { return b.Pixel(x, y); },
     false, UndoButton::Unchanged, false},
    {"Paste", &TMainForm::sbPaste, nullptr, true, UndoButton::Enabled, true},
    {"Invert", &TMainForm::sbInvertChar,
     [](const GlyphRecord& b, int x, int y) { return Inverted(b.Pixel(x, y)); }, true,
     UndoButton::Enabled, true},
    {"InvertAll", &TMainForm::sbInvertABC,
     [](const GlyphRecord& b, int x, int y) { return Inverted(b.Pixel(x, y)); }, false,
     UndoButton::Enabled, true},
};

// A record unlike any of the font's, for the undo copy and the clipboard.
GlyphRecord Distinct(int seed) {
  GlyphRecord record;
  record.Width = 31;
  record.Height = 2;
  record.SetMarker(static_cast<std::uint16_t>(0x1234 + seed));
  for (int x = 0; x < kGlyphSide; ++x) {
    for (int y = 0; y < kGlyphSide; ++y) record.Pixel(x, y) = (x + y + seed) % 3 == 0 ? kInk : 1;
  }
  return record;
}

class EditCommandTest : public CommandWindowTest,
                        public ::testing::WithParamInterface<CommandCase> {};

TEST_P(EditCommandTest, ChangesTheCurrentRecordAndTheBuffersAsTheCommandSays) {
  const CommandCase& c = GetParam();
  LoadFont(kW, kH);
  window->SelectCell(kCode % 16, kCode / 16);
  const GlyphRecord undoBefore = doc->UndoGlyph = Distinct(1);
  doc->UndoCode = kCode;  // the copy was taken from the glyph the commands work on
  // The clipboard holds a glyph unlike the current one, copied from another cell.
  doc->Glyph(kCode + 2) = Distinct(2);
  window->SelectCell((kCode + 2) % 16, (kCode + 2) / 16);
  window->sbCopy->click();
  window->SelectCell(kCode % 16, kCode / 16);
  const GlyphRecord clipboardBefore = doc->ClipboardGlyph;
  // Start from the other state, so that the one the command leaves shows.
  window->sbUndo->setEnabled(c.undoButton == UndoButton::Disabled);
  const bool undoEnabledBefore = window->sbUndo->isEnabled();
  const GlyphRecord before = doc->Glyph(kCode);
  const GlyphRecord neighbour = doc->Glyph(kCode + 1);
  ASSERT_FALSE(window->Modified);

  (window.get()->*c.button)->click();

  GlyphRecord expected = before;
  if (c.pixels != nullptr) {
    for (int x = 0; x < kGlyphSide; ++x) {
      for (int y = 0; y < kGlyphSide; ++y) expected.Pixel(x, y) = c.pixels(before, x, y);
    }
  } else {
    expected = clipboardBefore;  // Paste
  }
  // Every command but Copy redraws the editor, which measures the glyph in the cell.
  if (c.name != "Copy") MeasureGlyph(expected, kW, kH);
  EXPECT_TRUE(SameRecord(doc->Glyph(kCode), expected));

  if (c.name != "InvertAll") {
    EXPECT_TRUE(SameRecord(doc->Glyph(kCode + 1), neighbour)) << "only the current record changes";
    EXPECT_EQ(doc->CurrentCode(), kCode);
  }
  EXPECT_TRUE(SameRecord(doc->UndoGlyph, c.savesUndo ? before : undoBefore));
  const bool copies = c.name == "Copy" || c.name == "Cut";
  EXPECT_TRUE(SameRecord(doc->ClipboardGlyph, copies ? before : clipboardBefore));
  switch (c.undoButton) {
    case UndoButton::Enabled:
      EXPECT_TRUE(window->sbUndo->isEnabled());
      break;
    case UndoButton::Disabled:
      EXPECT_FALSE(window->sbUndo->isEnabled());
      break;
    case UndoButton::Unchanged:
      EXPECT_EQ(window->sbUndo->isEnabled(), undoEnabledBefore);
      break;
  }
  EXPECT_EQ(window->Modified, c.marksChanged);
  EXPECT_EQ(window->windowTitle(),
            c.marksChanged ? "Tobrin v.1.0* : 'NONE'" : "Tobrin v.1.0 : 'NONE'");
}

INSTANTIATE_TEST_SUITE_P(Buttons, EditCommandTest, ::testing::ValuesIn(kCommands),
                         [](const auto& test) { return test.param.name; });

// The editor and the map show the result of a command at once, and the size labels read
// the glyph as measured afterwards.
TEST_F(CommandWindowTest, ClearRedrawsEditorMapAndLabels) {
  LoadFont(kW, kH);
  window->SelectCell(3, 2);
  window->sbClear->click();
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const QPoint at = MapPixelAt(3, 2, x, y, kW, kH);
      ASSERT_EQ(window->imgABC->Picture().Pixel(at.x(), at.y()), kPaper) << x << ", " << y;
      ASSERT_EQ(window->imgTmp.Pixel(15 * x + 7, 15 * y + 7), kPaper) << x << ", " << y;
    }
  }
  EXPECT_EQ(window->lSymSX->text(), "W : 0");
  EXPECT_EQ(window->lSymSY->text(), "H : 0");
}

// Until the first Copy or Cut the clipboard holds nothing: Paste (button, menu and Ctrl+V) is
// disabled and, called anyway, leaves the glyph and the document as they were.
TEST_F(CommandWindowTest, PasteDoesNothingWhileTheClipboardIsEmpty) {
  LoadFont(kW, kH);
  ShowActive();
  window->SelectCell(1, 4);
  const GlyphRecord before = doc->Glyph(65);
  EXPECT_FALSE(window->sbPaste->isEnabled());
  EXPECT_FALSE(window->Paste1->isEnabled());

  QTest::keyClick(window->imgABC, Qt::Key_V, Qt::ControlModifier);
  window->btnPasteClick();
  EXPECT_TRUE(SameRecord(doc->Glyph(65), before));
  EXPECT_FALSE(window->Modified);

  window->sbCopy->click();
  EXPECT_TRUE(window->sbPaste->isEnabled());
  EXPECT_TRUE(window->Paste1->isEnabled());
}

// The clipboard belongs to the run, not to a font: a glyph copied before Open can be pasted
// into the font opened.
TEST_F(CommandWindowTest, TheClipboardOutlivesAnOpen) {
  LoadFont(kW, kH);
  dialogs.saveAnswers = {PathOf("font.tbrn")};
  window->tbSaveFile->click();
  window->SelectCell(1, 4);
  window->sbCopy->click();
  const GlyphRecord copied = doc->Glyph(65);

  dialogs.openAnswers = {PathOf("font.tbrn")};
  window->tbOpenFile->click();
  ASSERT_EQ(window->CurrentFilePath(), PathOf("font.tbrn"));
  EXPECT_TRUE(window->sbPaste->isEnabled());
  EXPECT_TRUE(window->Paste1->isEnabled());
  window->SelectCell(2, 4);
  window->sbPaste->click();
  EXPECT_EQ(doc->Glyph(66).Pixels, copied.Pixels);
}

// Cut takes the glyph into the clipboard before it clears it: Cut, then Paste in another
// cell moves the glyph, and Paste back into the cut cell restores it.
TEST_F(CommandWindowTest, CutThenPasteMovesTheGlyph) {
  LoadFont(kW, kH);
  window->SelectCell(1, 4);  // 65
  const GlyphRecord cut = doc->Glyph(65);
  window->sbCut->click();
  for (std::uint8_t pixel : doc->Glyph(65).Pixels) ASSERT_EQ(pixel, kPaper);
  EXPECT_TRUE(window->sbPaste->isEnabled());

  window->SelectCell(2, 4);  // 66
  window->sbPaste->click();
  EXPECT_TRUE(SameRecord(doc->Glyph(66), cut));
  window->SelectCell(1, 4);
  window->Paste1->trigger();
  EXPECT_TRUE(SameRecord(doc->Glyph(65), cut));
}

// The Edit menu lists every glyph command of the buttons, and each entry does what its
// button does: the same glyph edited once by the button and once by the entry comes out the
// same, and both can be undone.
TEST_F(CommandWindowTest, EditMenuHoldsTheButtonsCommands) {
  LoadFont(kW, kH);
  QStringList entries;
  for (const QAction* action : window->Edit1->actions()) {
    entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  EXPECT_EQ(entries, (QStringList{"Undo", "Redo", "-", "Cut", "Copy", "Paste", "Clear", "-",
                                  "Invert", "Shift up", "Shift down", "Shift left", "Shift right",
                                  "-", "Invert all"}));

  const std::pair<QAction * TMainForm::*, QToolButton * TMainForm::*> pairs[] = {
      {&TMainForm::InvertChar1, &TMainForm::sbInvertChar},
      {&TMainForm::ShiftUp1, &TMainForm::sbUp},
      {&TMainForm::ShiftDown1, &TMainForm::sbDown},
      {&TMainForm::ShiftLeft1, &TMainForm::sbLeft},
      {&TMainForm::ShiftRight1, &TMainForm::sbRight}};
  for (const auto& [entry, button] : pairs) {
    const std::string name = (window.get()->*entry)->text().toStdString();
    const GlyphRecord original = doc->Glyph(66) = doc->Glyph(65);
    window->SelectCell(1, 4);
    (window.get()->*button)->click();
    window->SelectCell(2, 4);
    (window.get()->*entry)->trigger();
    EXPECT_TRUE(SameRecord(doc->Glyph(65), doc->Glyph(66))) << name;
    EXPECT_NE(doc->Glyph(66).Pixels, original.Pixels) << name << " changed nothing";
    EXPECT_TRUE(window->sbUndo->isEnabled()) << name;
  }

  const GlyphRecord before = doc->Glyph(70);
  window->InvertAll1->trigger();
  for (int x = 0; x < kGlyphSide; ++x) {
    for (int y = 0; y < kGlyphSide; ++y) {
      ASSERT_EQ(doc->Glyph(70).Pixel(x, y), Inverted(before.Pixel(x, y))) << x << ", " << y;
    }
  }
  EXPECT_EQ(doc->CurrentCode(), 0) << "Invert all selects cell 0 as its button does";
}

// Undo writes back into the record the copy was taken from, sizes and marker included,
// whichever record is current, selects it and marks the document. Selecting another glyph
// leaves Undo enabled.
TEST_F(CommandWindowTest, UndoWritesIntoTheRecordTheCopyWasTakenFrom) {
  LoadFont(kW, kH);
  doc->Glyph(65).SetMarker(0x55AA);
  window->SelectCell(1, 4);  // 65
  const GlyphRecord firstBefore = doc->Glyph(65);
  window->sbInvertChar->click();
  window->SelectCell(2, 4);  // 66
  const GlyphRecord secondBefore = doc->Glyph(66);
  EXPECT_TRUE(window->sbUndo->isEnabled());
  window->SetModified(false);

  window->sbUndo->click();
  EXPECT_TRUE(SameRecord(doc->Glyph(65), firstBefore));
  EXPECT_TRUE(SameRecord(doc->Glyph(66), secondBefore));
  EXPECT_EQ(doc->CurrentCode(), 65);
  EXPECT_TRUE(window->Modified);
  EXPECT_FALSE(window->sbUndo->isEnabled());
}

// Undo, the one editing button without the font tag, is disabled by New: its copy belongs
// to the font that is gone, and it cannot paint over "FONT NOT LOAD".
TEST_F(CommandWindowTest, NewDisablesUndo) {
  LoadFont(kW, kH);
  window->SelectCell(1, 4);
  window->sbClear->click();
  ASSERT_TRUE(window->sbUndo->isEnabled());
  dialogs.warningAnswers = {WindowDialogs::Answer::No};  // the changes go
  window->tbNew->click();
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_FALSE(window->sbUndo->isEnabled());
  const QImage map = window->imgABC->Picture().Image().copy();
  window->sbUndo->click();
  for (std::uint8_t pixel : doc->Glyph(65).Pixels) ASSERT_EQ(pixel, kPaper);
  EXPECT_EQ(window->imgABC->Picture().Image(), map);
  EXPECT_FALSE(window->Modified);
}

struct RoundTrip {
  std::string name;
  QToolButton* TMainForm::*first;
  QToolButton* TMainForm::*back;
  bool column;  // the edge pushed out is a column (else a row)
  int edge;     // its index: the first shift loses it
};
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class ShiftRoundTripTest : public CommandWindowTest,
                           public ::testing::WithParamInterface<RoundTrip> {};

// With paper on the edge that the first shift pushes out, the opposite shift gives every
// pixel back, also those outside the visible cell.
TEST_P(ShiftRoundTripTest, OppositeShiftGivesThePixelsBack) {
  const RoundTrip& c = GetParam();
  LoadFont(kW, kH);
  window->SelectCell(3, 2);
  GlyphRecord& glyph = doc->Glyph(kCode);
  for (int i = 0; i < kGlyphSide; ++i)
    (c.column ? glyph.Pixel(c.edge, i) : glyph.Pixel(i, c.edge)) = kPaper;
  const auto pixels = glyph.Pixels;

  (window.get()->*c.first)->click();
  ASSERT_NE(glyph.Pixels, pixels);
  (window.get()->*c.back)->click();
  EXPECT_EQ(glyph.Pixels, pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ShiftRoundTripTest,
    ::testing::Values(RoundTrip{"RightLeft", &TMainForm::sbRight, &TMainForm::sbLeft, true, kLast},
                      RoundTrip{"LeftRight", &TMainForm::sbLeft, &TMainForm::sbRight, true, 0},
                      RoundTrip{"DownUp", &TMainForm::sbDown, &TMainForm::sbUp, false, kLast},
                      RoundTrip{"UpDown", &TMainForm::sbUp, &TMainForm::sbDown, false, 0}),
    [](const auto& test) { return test.param.name; });

// Ink shifted out of the visible cell stays in the record and comes back; ink pushed over
// the edge of the 32 x 32 block is lost.
TEST_F(CommandWindowTest, InkLeavesTheCellAndComesBackButNotTheBlock) {
  LoadFont(kW, kH, [](FontDocument& d) { ClearGlyphTable(d); });
  window->SelectCell(0, 0);
  GlyphRecord& glyph = doc->Glyph(0);
  glyph.Pixel(kW - 1, 5) = kInk;
  glyph.Pixel(kLast, 7) = kInk;
  window->RedrawEditor();
  ASSERT_EQ(window->lSymSX->text(), "W : 10");

  window->sbRight->click();
  EXPECT_TRUE(glyph.IsInk(kW, 5));
  EXPECT_EQ(window->lSymSX->text(), "W : 0");
  EXPECT_EQ(window->imgTmp.Pixel(15 * (kW - 1) + 7, 15 * 5 + 7), kPaper);

  window->sbLeft->click();
  EXPECT_TRUE(glyph.IsInk(kW - 1, 5));
  EXPECT_EQ(window->lSymSX->text(), "W : 10");
  EXPECT_EQ(window->imgTmp.Pixel(15 * (kW - 1) + 7, 15 * 5 + 7), kInk);
  EXPECT_FALSE(glyph.IsInk(kLast, 7));
  EXPECT_FALSE(glyph.IsInk(kLast - 1, 7));
}

// A paper pixel the editor wrote as 1 becomes ink; a second Invert gives 255 for every
// paper value, so the map shows that paper white.
TEST_F(CommandWindowTest, InvertTwiceTurnsEveryPaperValueInto255) {
  LoadFont(kW, kH, [](FontDocument& d) { ClearGlyphTable(d); });
  window->SelectCell(3, 2);
  GlyphRecord& glyph = doc->Glyph(kCode);
  glyph.Pixel(2, 3) = 1;
  glyph.Pixel(4, 5) = kInk;
  glyph.Pixel(6, 7) = 77;
  window->RedrawEditor();
  const QPoint mapPixel = MapPixelAt(3, 2, 2, 3, kW, kH);
  ASSERT_EQ(window->imgABC->Picture().Pixel(mapPixel.x(), mapPixel.y()), 1);

  window->sbInvertChar->click();
  EXPECT_EQ(glyph.Pixel(2, 3), kInk);
  EXPECT_EQ(glyph.Pixel(4, 5), kPaper);
  EXPECT_EQ(glyph.Pixel(6, 7), kInk);

  window->sbInvertChar->click();
  for (int x = 0; x < kGlyphSide; ++x) {
    for (int y = 0; y < kGlyphSide; ++y) {
      ASSERT_EQ(glyph.Pixel(x, y), x == 4 && y == 5 ? kInk : kPaper) << x << ", " << y;
    }
  }
  EXPECT_EQ(window->imgABC->Picture().Pixel(mapPixel.x(), mapPixel.y()), kPaper);
}

// Every record is inverted over its whole block; only the glyphs the editor shows are
// measured again; the selection goes to cell (0, 0). A second Invert all gives every pixel
// its former meaning.
TEST_F(CommandWindowTest, InvertAllInvertsEveryRecordAndSelectsCellZero) {
  LoadFont(kW, kH);
  window->SelectCell(5, 3);  // 53
  const GlyphTable before = doc->Glyphs;

  window->sbInvertABC->click();
  for (int code = 0; code < kGlyphCount; ++code) {
    const GlyphRecord& glyph = doc->Glyph(code);
    for (std::size_t i = 0; i < glyph.Pixels.size(); ++i) {
      ASSERT_EQ(glyph.Pixels[i], Inverted(before[code].Pixels[i])) << code << " at " << i;
    }
    if (code != 0 && code != 53) {
      ASSERT_EQ(glyph.Width, before[code].Width) << code;
      ASSERT_EQ(glyph.Height, before[code].Height) << code;
    }
  }
  GlyphRecord shown = doc->Glyph(0);
  MeasureGlyph(shown, kW, kH);
  EXPECT_EQ(doc->Glyph(0).Width, shown.Width);
  EXPECT_EQ(window->SelCol, 0);
  EXPECT_EQ(window->SelRow, 0);
  EXPECT_EQ(doc->CurrentCode(), 0);
  EXPECT_EQ(window->lCharCode->text(), "0 (0x00)");

  window->sbInvertABC->click();
  for (int code = 0; code < kGlyphCount; ++code) {
    for (std::size_t i = 0; i < kGlyphSide * kGlyphSide; ++i) {
      const std::uint8_t was = before[code].Pixels[i];
      ASSERT_EQ(doc->Glyph(code).Pixels[i], was == kInk ? kInk : kPaper) << code << " at " << i;
    }
  }
}

}  // namespace
}  // namespace tobrin::testing
