// The undo history on a document: steps of one glyph and font-wide shifts taken back and
// done again in order, Redo dropped by a new edit, the bound on the number of steps, and the
// document's one-level undo copy kept as before.
#include "font/undo_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "tests/support/glyph_records.h"

namespace tobrin {
namespace {

using testing::SameRecord;

// Every glyph a mixed pattern of ink, toggled paper and paper, different from glyph to glyph.
std::unique_ptr<FontDocument> PatternDocument(unsigned seed) {
  static constexpr std::uint8_t kValues[] = {kInk, 1, kPaper, kPaper};
  auto doc = std::make_unique<FontDocument>();
  std::mt19937 random(seed);
  for (GlyphRecord& glyph : doc->Glyphs) {
    for (std::uint8_t& pixel : glyph.Pixels) pixel = kValues[random() % 4];
    glyph.Width = static_cast<std::uint8_t>(random() % 33);
    glyph.Height = static_cast<std::uint8_t>(random() % 33);
    glyph.SetMarker(kImportMarker);
  }
  doc->Params.CellWidth = 12;
  doc->Params.CellHeight = 14;
  return doc;
}

using Table = GlyphTable;

// One edit as the window makes it: the step kept, then the current glyph changed.
void EditGlyph(UndoHistory& history, FontDocument& doc, int code, int x, int y) {
  doc.SelectGlyph(code);
  history.KeepGlyph(doc);
  doc.CurrentGlyph->Pixel(x, y) = doc.CurrentGlyph->IsInk(x, y) ? 1 : kInk;
}

void ShiftFont(UndoHistory& history, FontDocument& doc, ShiftDirection direction) {
  history.KeepFontShift(direction, ShiftAllGlyphs(doc, direction));
}

bool SameTable(const Table& a, const Table& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!SameRecord(a[i], b[i])) return false;
  }
  return true;
}

// A mixed sequence of glyph edits and font shifts, in every direction; after each, the
// whole table is remembered. Undo walks the states back one by one, Redo forward again.
TEST(UndoHistoryTest, UndoAndRedoWalkThroughEveryState) {
  auto doc = PatternDocument(1);
  UndoHistory history;
  std::vector<Table> states{doc->Glyphs};
  EditGlyph(history, *doc, 65, 3, 4);
  states.push_back(doc->Glyphs);
  ShiftFont(history, *doc, ShiftDirection::Up);
  states.push_back(doc->Glyphs);
  EditGlyph(history, *doc, 65, 31, 31);
  states.push_back(doc->Glyphs);
  EditGlyph(history, *doc, 200, 0, 0);
  states.push_back(doc->Glyphs);
  for (ShiftDirection direction :
       {ShiftDirection::Left, ShiftDirection::Down, ShiftDirection::Right, ShiftDirection::Down}) {
    ShiftFont(history, *doc, direction);
    states.push_back(doc->Glyphs);
  }
  ASSERT_EQ(history.UndoSteps(), states.size() - 1);

  const std::vector<std::optional<int>> changed = {UndoHistory::kAllGlyphs,
                                                   UndoHistory::kAllGlyphs,
                                                   UndoHistory::kAllGlyphs,
                                                   UndoHistory::kAllGlyphs,
                                                   200,
                                                   65,
                                                   UndoHistory::kAllGlyphs,
                                                   65};
  for (std::size_t i = states.size() - 1; i > 0; --i) {
    EXPECT_EQ(history.Undo(*doc), changed[states.size() - 1 - i]) << i;
    ASSERT_TRUE(SameTable(doc->Glyphs, states[i - 1])) << "undo to state " << i - 1;
  }
  EXPECT_FALSE(history.CanUndo());
  for (std::size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(history.CanRedo());
    EXPECT_TRUE(history.Redo(*doc).has_value());
    ASSERT_TRUE(SameTable(doc->Glyphs, states[i])) << "redo to state " << i;
  }
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Redo(*doc), std::nullopt);
}

// Ink pushed over the edge of the block by a shift comes back with Undo.
TEST(UndoHistoryTest, UndoOfAShiftGivesBackThePushedOutInk) {
  for (ShiftDirection direction :
       {ShiftDirection::Up, ShiftDirection::Down, ShiftDirection::Left, ShiftDirection::Right}) {
    auto doc = PatternDocument(2);
    const Table before = doc->Glyphs;
    UndoHistory history;
    ShiftFont(history, *doc, direction);
    ASSERT_FALSE(SameTable(doc->Glyphs, before));
    history.Undo(*doc);
    EXPECT_TRUE(SameTable(doc->Glyphs, before)) << static_cast<int>(direction);
  }
}

// A new edit after an Undo starts over: what was undone can no longer be redone.
TEST(UndoHistoryTest, ANewEditDropsTheRedoSteps) {
  auto doc = PatternDocument(3);
  UndoHistory history;
  EditGlyph(history, *doc, 10, 1, 1);
  EditGlyph(history, *doc, 11, 1, 1);
  history.Undo(*doc);
  ASSERT_TRUE(history.CanRedo());
  EditGlyph(history, *doc, 12, 1, 1);
  EXPECT_FALSE(history.CanRedo());
  ShiftFont(history, *doc, ShiftDirection::Left);
  history.Undo(*doc);
  ASSERT_TRUE(history.CanRedo());
  ShiftFont(history, *doc, ShiftDirection::Right);
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.UndoSteps(), 3u);
}

// The newest steps stay within the limit; the oldest edits can no longer be undone.
TEST(UndoHistoryTest, KeepsTheNewestStepsUpToItsLimit) {
  auto doc = PatternDocument(4);
  UndoHistory history(3);
  std::vector<Table> states{doc->Glyphs};
  for (int i = 0; i < 5; ++i) {
    EditGlyph(history, *doc, 40 + i, i, i);
    states.push_back(doc->Glyphs);
  }
  EXPECT_EQ(history.UndoSteps(), 3u);
  while (history.CanUndo()) history.Undo(*doc);
  EXPECT_TRUE(SameTable(doc->Glyphs, states[2]));
  EXPECT_EQ(UndoHistory::kDefaultLimit, 1000u);
}

// The document's own undo copy follows the newest glyph step, and with no step recorded
// Undo gives that copy back into the glyph it came from.
TEST(UndoHistoryTest, TheDocumentsUndoCopyIsTheNewestGlyphStep) {
  auto doc = PatternDocument(5);
  UndoHistory history;
  const GlyphRecord before = doc->Glyph(77);
  EditGlyph(history, *doc, 77, 5, 6);
  EXPECT_EQ(doc->UndoCode, 77);
  EXPECT_TRUE(SameRecord(doc->UndoGlyph, before));

  UndoHistory fresh;
  doc->UndoGlyph = doc->Glyph(3);
  doc->UndoCode = 90;
  const GlyphRecord edited = doc->Glyph(90);
  EXPECT_EQ(fresh.Undo(*doc), 90);
  EXPECT_TRUE(SameRecord(doc->Glyph(90), doc->Glyph(3)));
  ASSERT_TRUE(fresh.CanRedo());
  fresh.Redo(*doc);
  EXPECT_TRUE(SameRecord(doc->Glyph(90), edited));
}

TEST(UndoHistoryTest, ClearForgetsEveryStep) {
  auto doc = PatternDocument(6);
  UndoHistory history;
  EditGlyph(history, *doc, 1, 1, 1);
  EditGlyph(history, *doc, 2, 1, 1);
  history.Undo(*doc);
  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}

}  // namespace
}  // namespace tobrin
