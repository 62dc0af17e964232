// The commands on the selected glyph: what each does to the record, that it is one step of
// Undo which gives the glyph back (and selects it) and Redo which does it again, that it marks
// the document modified and tells the observers once. Paste and the clipboard's rules.
#include "session/glyph_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "session/command_rules.h"
#include "session/history_commands.h"
#include "tests/session/session_fixture.h"

namespace tobrin {
namespace {

using testing::SameBytes;
using testing::SessionTest;

// Runs the glyph commands on a loaded session and compares the records they leave with ones worked
// out here. The parameterised test gets its steps and its expected pixels from a GlyphCase,
// measures the expected extent, then checks Undo and Redo against the serialized font. The plain
// tests cover the clipboard, strokes, presses outside the cell and the loss of Redo. The fixture's
// observer appends to `changes`, so a test that selects before counting notifications clears it in
// between.
constexpr int kCode = 65;
constexpr int kOther = 200;

// Coordinates outside the square read as paper, so the shift cases may ask for a neighbour past
// the border: ShiftRight at x = 0 asks for x = -1 and gets paper.
bool Ink(const GlyphRecord& record, int x, int y) {
  return x >= 0 && y >= 0 && x < kGlyphSide && y < kGlyphSide && record.IsInk(x, y);
}

// The pixels the command should leave: ink where `inkAt` says, paper elsewhere.
GlyphRecord WithInk(const GlyphRecord& before, const std::function<bool(int, int)>& inkAt) {
  // Starts from a copy so that the marker and other bytes besides the pixels carry over, since
  // SameBytes compares the whole record.
  GlyphRecord record = before;
  // Covers the whole square, not just the cell, so Invert is expected to turn paper beyond the
  // cell to ink as well.
  for (int x = 0; x < kGlyphSide; ++x)
    for (int y = 0; y < kGlyphSide; ++y) record.Pixel(x, y) = inkAt(x, y) ? kInk : kPaper;
  return record;
}

// The extent rule, counted here over the cell: one past the last ink column and row.
void Measure(GlyphRecord& record, int width, int height) {
  // Zero is the extent of a glyph with no ink in the cell, which is what Clear and Cut must leave.
  int w = 0;
  int h = 0;
  // Ink outside the cell does not count, so an inverted glyph measures at most 12 by 14 here.
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (record.IsInk(x, y)) {
        // A size, not an index: ink in column 11 gives a width of 12.
        w = std::max(w, x + 1);
        h = std::max(h, y + 1);
      }
  record.Width = static_cast<std::uint8_t>(w);
  record.Height = static_cast<std::uint8_t>(h);
}

// `expected` gives only the pixels; the extent it returns is still the old one until the test
// calls Measure.
struct GlyphCase {
  const char* name;
  std::function<void(EditSession&)> run;
  std::function<GlyphRecord(const GlyphRecord& before)> expected;
  std::size_t notifications = 1;  // one a command; a stroke's press and each move are one each
};
// GoogleTest finds this by its name and prints the case with it when a test fails.
void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.name; }

class GlyphCommands : public SessionTest, public ::testing::WithParamInterface<GlyphCase> {};

TEST_P(GlyphCommands, ChangeTheGlyphAsOneStepOfUndo) {
  session.Select(kCode);
  const std::vector<std::byte> before = Bytes();
  const GlyphRecord glyph = Doc().Glyph(kCode);
  const GlyphRecord other = Doc().Glyph(kOther);
  // Drops the notification of the selection above, leaving only those of the command.
  changes.clear();

  GetParam().run(session);

  GlyphRecord expected = GetParam().expected(glyph);
  Measure(expected, kWidth, kHeight);
  EXPECT_TRUE(SameBytes(Doc().Glyph(kCode), expected));
  // A glyph that was not selected must come through untouched.
  EXPECT_TRUE(SameBytes(Doc().Glyph(kOther), other));
  EXPECT_TRUE(session.Modified());
  EXPECT_EQ(session.History().UndoCount(), 1u);
  // Fatal on a mismatch, because back() on an empty vector is undefined.
  ASSERT_EQ(changes.size(), GetParam().notifications);
  const SessionChange change = changes.back();
  EXPECT_TRUE(change.Has(Changed::Glyph));
  EXPECT_EQ(change.glyph, kCode);
  EXPECT_FALSE(change.Has(Changed::Glyphs));
  const std::vector<std::byte> after = Bytes();

  // Moves the selection away first; otherwise the check after Undo would pass even if Undo
  // selected nothing.
  session.Select(kOther);
  Undo(session);
  EXPECT_EQ(session.SelectedCode(), kCode) << "Undo shows the glyph it changed";
  EXPECT_EQ(Bytes(), before);
  session.Select(kOther);
  Redo(session);
  EXPECT_EQ(session.SelectedCode(), kCode);
  EXPECT_EQ(Bytes(), after);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, GlyphCommands,
    ::testing::Values(
        GlyphCase{"Clear", ClearGlyph,
                  [](const GlyphRecord& b) { return WithInk(b, [](int, int) { return false; }); }},
        GlyphCase{"Cut", CutGlyph,
                  [](const GlyphRecord& b) { return WithInk(b, [](int, int) { return false; }); }},
        GlyphCase{"Invert", InvertGlyph,
                  [](const GlyphRecord& b) {
                    return WithInk(b, [&b](int x, int y) { return !Ink(b, x, y); });
                  }},
        GlyphCase{"ShiftLeft", [](EditSession& s) { ShiftGlyph(s, ShiftDirection::Left); },
                  [](const GlyphRecord& b) {
                    // Each pixel takes the value of its right neighbour: column 3 gets what column
                    // 4 held, and the last column gets paper.
                    return WithInk(b, [&b](int x, int y) { return Ink(b, x + 1, y); });
                  }},
        GlyphCase{"ShiftRight", [](EditSession& s) { ShiftGlyph(s, ShiftDirection::Right); },
                  [](const GlyphRecord& b) {
                    return WithInk(b, [&b](int x, int y) { return Ink(b, x - 1, y); });
                  }},
        GlyphCase{"ShiftUp", [](EditSession& s) { ShiftGlyph(s, ShiftDirection::Up); },
                  [](const GlyphRecord& b) {
                    // Rows count downward, so moving up means that row y takes what row y + 1
                    // held.
                    return WithInk(b, [&b](int x, int y) { return Ink(b, x, y + 1); });
                  }},
        GlyphCase{"ShiftDown", [](EditSession& s) { ShiftGlyph(s, ShiftDirection::Down); },
                  [](const GlyphRecord& b) {
                    return WithInk(b, [&b](int x, int y) { return Ink(b, x, y - 1); });
                  }},
        // A stroke from (1, 2) right to (5, 2): every pixel gets the value the first received.
        GlyphCase{"Stroke",
                  [](EditSession& s) {
                    BeginStroke(s, {1, 2});
                    // One move jumps four columns, so the command itself has to fill columns 2 to
                    // 4 on the way.
                    StrokeTo(s, {5, 2});
                    EndStroke(s);
                  },
                  [](const GlyphRecord& b) {
                    // The press toggles its pixel, and that new value is painted along the stroke
                    // whatever the other pixels held.
                    const bool ink = !Ink(b, 1, 2);
                    GlyphRecord r = b;
                    for (int x = 1; x <= 5; ++x) r.Pixel(x, 2) = ink ? kInk : 1;
                    return r;
                  },
                  2}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SessionTest, PasteGivesTheWholeRecordCopiedAndIsOneStep) {
  EXPECT_FALSE(CanPaste(session)) << "nothing copied yet";
  session.Select(10);
  CopyGlyph(session);
  EXPECT_FALSE(session.CanUndo()) << "Copy changes no glyph";
  EXPECT_FALSE(session.Modified());
  EXPECT_TRUE(CanPaste(session));
  const GlyphRecord copied = Doc().Glyph(10);
  // Kept from before the paste, to show that a single Undo brings it back.
  const GlyphRecord target = Doc().Glyph(20);
  session.Select(20);
  PasteGlyph(session);
  EXPECT_TRUE(SameBytes(Doc().Glyph(20), copied));
  Undo(session);
  EXPECT_TRUE(SameBytes(Doc().Glyph(20), target));
}

TEST_F(SessionTest, CutFillsTheClipboardWithTheGlyphBeforeClearing) {
  session.Select(33);
  // Taken before the cut, since CutGlyph leaves the record cleared.
  const GlyphRecord cut = Doc().Glyph(33);
  CutGlyph(session);
  ASSERT_TRUE(session.HasClipboard());
  EXPECT_TRUE(SameBytes(session.Clipboard(), cut));
  session.Select(34);
  PasteGlyph(session);
  EXPECT_TRUE(SameBytes(Doc().Glyph(34), cut));
}

TEST_F(SessionTest, AStrokeIsOneStepAndItsNotificationsOneAMove) {
  session.Select(kCode);
  const std::vector<std::byte> before = Bytes();
  changes.clear();
  ASSERT_TRUE(BeginStroke(session, {0, 0}));
  StrokeTo(session, {0, 9});
  StrokeTo(session, {6, 9});
  EndStroke(session);
  // One for the press and one for each of the two moves; EndStroke adds none.
  EXPECT_EQ(changes.size(), 3u);
  EXPECT_EQ(session.History().UndoCount(), 1u);
  Undo(session);
  EXPECT_EQ(Bytes(), before);
}

// A press on the closing grid line or beyond lies outside the cell: nothing is kept, toggled
// or marked.
TEST_F(SessionTest, APressOutsideTheCellDoesNothing) {
  // The cell has columns 0 to 11 and rows 0 to 13, so 12 and 14 are the first positions outside
  // and -1 lies before the first column.
  for (const draw::GlyphPixel pixel :
       {draw::GlyphPixel{kWidth, 0}, draw::GlyphPixel{0, kHeight}, draw::GlyphPixel{-1, 3}}) {
    EXPECT_FALSE(BeginStroke(session, pixel));
  }
  EXPECT_FALSE(session.CanUndo());
  EXPECT_FALSE(session.Modified());
  EXPECT_TRUE(changes.empty());
}

TEST_F(SessionTest, AnEditDropsTheStepsUndone) {
  ClearGlyph(session);
  InvertGlyph(session);
  Undo(session);
  ASSERT_TRUE(session.CanRedo());
  ShiftGlyph(session, ShiftDirection::Up);
  EXPECT_FALSE(session.CanRedo());
  // Clear and Invert make two steps, Undo leaves one and the shift adds one; three would mean that
  // the undone Invert was still counted.
  EXPECT_EQ(session.History().UndoCount(), 2u);
}

}  // namespace
}  // namespace tobrin
