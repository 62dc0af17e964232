// 10,000 commands drawn at random (seeded, so every run is the same) on one session. After
// each, Undo must give the bytes from before a command that made a step, and Redo then the
// very bytes the command left (the .tbrn bytes); and the
// session's invariants must hold: the selection inside the table and measured in the cell,
// the cell within the user's limits, the history within its bound and the enabled-when rules
// agreeing with the state.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "session/command_rules.h"
#include "session/font_commands.h"
#include "session/glyph_commands.h"
#include "session/history_commands.h"
#include "tests/session/session_fixture.h"

namespace tobrin {
namespace {

using testing::SessionTest;

// The extent rule over the cell, counted here: one past the last ink column and row.
std::pair<int, int> Extent(const GlyphRecord& record, int width, int height) {
  int w = 0;
  int h = 0;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (record.IsInk(x, y)) {
        w = std::max(w, x + 1);
        h = std::max(h, y + 1);
      }
  return {w, h};
}

void CheckInvariants(const EditSession& session, const std::string& step) {
  const FontDocument& doc = session.Document();
  const int code = session.SelectedCode();
  ASSERT_TRUE(code >= 0 && code < kGlyphCount) << step;
  ASSERT_EQ(doc.CurrentGlyph, &doc.Glyph(code)) << step;
  ASSERT_TRUE(doc.Params.CellWidth >= kMinCellWidth && doc.Params.CellWidth <= kMaxCellSide)
      << step;
  ASSERT_TRUE(doc.Params.CellHeight >= kMinCellHeight && doc.Params.CellHeight <= kMaxCellSide)
      << step;
  if (session.FontLoaded()) {
    const auto [w, h] =
        Extent(session.SelectedGlyph(), doc.Params.CellWidth, doc.Params.CellHeight);
    ASSERT_EQ(session.SelectedGlyph().Width, w) << step << ": the glyph shown is measured";
    ASSERT_EQ(session.SelectedGlyph().Height, h) << step;
  }
  ASSERT_LE(session.History().UndoCount(), UndoSteps::kDefaultStepLimit) << step;
  ASSERT_EQ(IsEnabled(session, CommandId::Undo), session.History().UndoCount() > 0) << step;
  ASSERT_EQ(IsEnabled(session, CommandId::Redo), session.History().RedoCount() > 0) << step;
  ASSERT_EQ(IsEnabled(session, CommandId::Paste), session.FontLoaded() && session.HasClipboard())
      << step;
  ASSERT_EQ(IsEnabled(session, CommandId::Save), session.FontLoaded()) << step;
}

TEST_F(SessionTest, UndoThenRedoGivesTheSameBytesAfterEachOf10000RandomCommands) {
  std::mt19937 random(20261215);
  const auto below = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  const auto direction = [&below] { return static_cast<ShiftDirection>(below(4)); };
  const auto pixel = [&below] { return draw::GlyphPixel{below(34) - 1, below(34) - 1}; };

  struct Command {
    const char* name;
    int weight;
    std::function<void()> run;
  };
  const std::vector<Command> commands{
      {"select", 10, [&] { session.Select(below(kGlyphCount)); }},
      {"toggle", 12,
       [&] {
         BeginStroke(session, pixel());
         EndStroke(session);
       }},
      {"stroke", 6,
       [&] {
         BeginStroke(session, pixel());
         for (int i = below(4); i > 0; --i) StrokeTo(session, pixel());
         EndStroke(session);
       }},
      {"cut", 3, [&] { CutGlyph(session); }},
      {"copy", 3, [&] { CopyGlyph(session); }},
      {"paste", 4, [&] { PasteGlyph(session); }},
      {"clear", 2, [&] { ClearGlyph(session); }},
      {"invert", 3, [&] { InvertGlyph(session); }},
      {"shift", 5, [&] { ShiftGlyph(session, direction()); }},
      {"width", 4, [&] { SetCellWidth(session, below(40) - 2); }},
      {"height", 4, [&] { SetCellHeight(session, below(40) - 2); }},
      {"shift-font", 2, [&] { ShiftFont(session, direction()); }},
      {"trim", 1, [&] { TrimEmptyRows(session); }},
      {"invert-all", 1, [&] { InvertAll(session); }},
      {"spacing", 3,
       [&] {
         FontSettings settings = session.Settings();
         switch (below(3)) {
           case 0:
             settings.BaselineRow = below(33);
             break;
           case 1:
             settings.Pitch = below(2) == 0 ? Spacing::Fixed : Spacing::Proportional;
             settings.FixedAdvance = 1 + below(64);
             break;
           default:
             settings.Gap = below(33);
             break;
         }
         SetSettings(session, settings);
       }},
      {"undo", 8, [&] { Undo(session); }},
      {"redo", 5, [&] { Redo(session); }},
      {"save", 1, [&] { SaveDocumentAs(session, dir / "random.tbrn"); }},
      {"new", 1, [&] { NewDocument(session); }},
      {"open", 2,
       [&] {
         if (!session.FontLoaded() || below(4) == 0) OpenDocument(session, dir / "random.tbrn");
       }},
  };
  ASSERT_EQ(SaveDocumentAs(session, dir / "random.tbrn"), WriteResult::Written);
  int totalWeight = 0;
  for (const Command& command : commands) totalWeight += command.weight;

  int checked = 0;
  int undoneExactly = 0;
  for (int i = 0; i < 10000; ++i) {
    int pick = below(totalWeight);
    std::size_t c = 0;
    while (pick >= commands[c].weight) pick -= commands[c++].weight;
    const std::string step = std::to_string(i) + " " + commands[c].name;

    const std::vector<std::byte> before = Bytes();
    const std::size_t pushed = session.History().Pushed();
    commands[c].run();
    CheckInvariants(session, step);
    if (HasFatalFailure()) return;
    if (!session.CanUndo()) continue;
    const bool madeStep = session.History().Pushed() != pushed;
    const std::vector<std::byte> after = Bytes();
    const bool modified = session.Modified();
    Undo(session);
    EXPECT_TRUE(session.Modified()) << step;
    if (madeStep) {
      ASSERT_EQ(Bytes(), before) << step << ": Undo gives back what the command changed";
      ++undoneExactly;
    }
    Redo(session);
    ASSERT_EQ(Bytes(), after) << step;
    ASSERT_TRUE(session.Modified() || !modified) << step;
    CheckInvariants(session, step + " undone and redone");
    if (HasFatalFailure()) return;
    ++checked;
  }
  EXPECT_GT(checked, 5000) << "most commands leave a step to undo";
  EXPECT_GT(undoneExactly, 2500);
}

}  // namespace
}  // namespace tobrin
