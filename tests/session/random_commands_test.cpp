// 10,000 commands drawn at random (seeded, so every run is the same) on one session. After
// each, Undo must give the bytes from before a command that made a step, and Redo then the
// very bytes the command left (the .tbrn bytes); and the
// session's invariants must hold: the selection inside the table and shown measured in the
// cell, a selection leaving every byte as it was,
// the cell within the user's limits, the history within its bound and the enabled-when rules
// agreeing with the state. A second run starts on a Unicode font and also adds characters,
// converts code-page fonts and opens and saves either kind.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "font/exported_glyphs.h"
#include "session/command_rules.h"
#include "session/font_commands.h"
#include "session/glyph_commands.h"
#include "session/history_commands.h"
#include "session/unicode_commands.h"
#include "tests/session/unicode_session_fixture.h"
#include "tests/support/render_test_support.h"

namespace tobrin {
namespace {

using testing::SessionTest;
using testing::UnicodeSessionTest;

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

// A Unicode font: the selection a character it holds, shown as it holds it, and the font
// carrying the document's cell and settings.
void CheckUnicodeInvariants(const EditSession& session, const std::string& step) {
  const FontDocument& doc = session.Document();
  const UnicodeFont& font = session.Unicode();
  if (font.Size() == 0) {
    ASSERT_EQ(session.SelectedChar(), 0u) << step;
  } else {
    const GlyphBits* held = font.Find(session.SelectedChar());
    ASSERT_NE(held, nullptr) << step << ": the selection is a character of the font";
    ASSERT_EQ(BitsOf(session.SelectedGlyph()), *held) << step;
  }
  ASSERT_EQ(session.SelectedCode(), static_cast<int>(session.SelectedChar())) << step;
  ASSERT_EQ(font.Params.CellWidth, doc.Params.CellWidth) << step;
  ASSERT_EQ(font.Params.CellHeight, doc.Params.CellHeight) << step;
  ASSERT_EQ(font.Settings, doc.Settings) << step;
  ASSERT_EQ(IsEnabled(session, CommandId::EditPixels), session.FontLoaded() && font.Size() > 0)
      << step;
}

void CheckInvariants(const EditSession& session, const std::string& step) {
  const FontDocument& doc = session.Document();
  ASSERT_EQ(IsEnabled(session, CommandId::AddCharacters),
            session.FontLoaded() && session.HoldsUnicode())
      << step;
  ASSERT_EQ(IsEnabled(session, CommandId::ConvertToUnicode),
            session.FontLoaded() && !session.HoldsUnicode())
      << step;
  if (session.HoldsUnicode()) {
    CheckUnicodeInvariants(session, step);
    if (::testing::Test::HasFatalFailure()) return;
  } else {
    ASSERT_EQ(session.Unicode().Size(), 0u) << step;
    const int code = session.SelectedCode();
    ASSERT_TRUE(code >= 0 && code < kGlyphCount) << step;
    ASSERT_EQ(doc.CurrentGlyph, &doc.Glyph(code)) << step;
  }
  ASSERT_TRUE(doc.Params.CellWidth >= kMinCellWidth && doc.Params.CellWidth <= kMaxCellSide)
      << step;
  ASSERT_TRUE(doc.Params.CellHeight >= kMinCellHeight && doc.Params.CellHeight <= kMaxCellSide)
      << step;
  if (session.FontLoaded()) {
    const auto [w, h] =
        Extent(session.SelectedGlyph(), doc.Params.CellWidth, doc.Params.CellHeight);
    // The extent the editor shows and the exports take is the ink's, whatever is stored.
    const GlyphBits shown =
        CellGlyphOf(session.SelectedGlyph(), doc.Params.CellWidth, doc.Params.CellHeight);
    ASSERT_EQ(shown.Width, w) << step << ": the glyph shown is measured";
    ASSERT_EQ(shown.Height, h) << step;
  }
  ASSERT_LE(session.History().UndoCount(), UndoSteps::kDefaultStepLimit) << step;
  ASSERT_EQ(IsEnabled(session, CommandId::Undo), session.History().UndoCount() > 0) << step;
  ASSERT_EQ(IsEnabled(session, CommandId::Redo), session.History().RedoCount() > 0) << step;
  ASSERT_EQ(IsEnabled(session, CommandId::Paste), session.FontLoaded() && session.HasClipboard())
      << step;
  ASSERT_EQ(IsEnabled(session, CommandId::Save), session.FontLoaded()) << step;
}

struct Command {
  const char* name;
  int weight;
  std::function<void()> run;
};

// Whole-file comparison by memcmp: compared element by element, the four .tbrn images a
// command takes were most of the run under the sanitizers.
bool SameFileBytes(const std::vector<std::byte>& a, const std::vector<std::byte>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

// Runs `count` commands drawn by weight; after each that left a step, Undo must give the bytes
// from before (when it made the step) and Redo the bytes it left, with the invariants holding.
void RunRandomCommands(EditSession& session, const std::vector<Command>& commands,
                       const std::function<int(int)>& below,
                       const std::function<std::vector<std::byte>()>& bytes, int count) {
  int totalWeight = 0;
  for (const Command& command : commands) totalWeight += command.weight;

  int checked = 0;
  int undoneExactly = 0;
  std::vector<std::byte> before = bytes();
  for (int i = 0; i < count; ++i) {
    int pick = below(totalWeight);
    std::size_t c = 0;
    while (pick >= commands[c].weight) pick -= commands[c++].weight;
    const std::string step = std::to_string(i) + " " + commands[c].name;

    const std::size_t pushed = session.History().Pushed();
    commands[c].run();
    CheckInvariants(session, step);
    if (::testing::Test::HasFatalFailure()) return;
    std::vector<std::byte> after = bytes();
    if (std::string_view(commands[c].name) == "select") {
      ASSERT_TRUE(SameFileBytes(after, before)) << step << ": selecting writes nothing";
    }
    if (session.CanUndo()) {
      const bool madeStep = session.History().Pushed() != pushed;
      const bool modified = session.Modified();
      Undo(session);
      EXPECT_TRUE(session.Modified()) << step;
      if (madeStep) {
        ASSERT_TRUE(SameFileBytes(bytes(), before))
            << step << ": Undo gives back what the command changed";
        ++undoneExactly;
      }
      Redo(session);
      ASSERT_TRUE(SameFileBytes(bytes(), after)) << step << ": Redo gives what the command left";
      ASSERT_TRUE(session.Modified() || !modified) << step;
      CheckInvariants(session, step + " undone and redone");
      if (::testing::Test::HasFatalFailure()) return;
      ++checked;
    }
    before = std::move(after);
  }
  EXPECT_GT(checked, count / 2) << "most commands leave a step to undo";
  EXPECT_GT(undoneExactly, count / 4);
}

// The commands both runs draw from, after `select`: every glyph and font-wide edit, Undo and
// Redo.
std::vector<Command> EditCommands(EditSession& session, const std::function<int(int)>& below,
                                  std::function<void()> select) {
  const auto direction = [below] { return static_cast<ShiftDirection>(below(4)); };
  const auto pixel = [below] { return draw::GlyphPixel{below(34) - 1, below(34) - 1}; };
  return {
      {"select", 10, std::move(select)},
      {"toggle", 12,
       [=, &session] {
         BeginStroke(session, pixel());
         EndStroke(session);
       }},
      {"stroke", 6,
       [=, &session] {
         BeginStroke(session, pixel());
         for (int i = below(4); i > 0; --i) StrokeTo(session, pixel());
         EndStroke(session);
       }},
      {"cut", 3, [=, &session] { CutGlyph(session); }},
      {"copy", 3, [=, &session] { CopyGlyph(session); }},
      {"paste", 4, [=, &session] { PasteGlyph(session); }},
      {"clear", 2, [=, &session] { ClearGlyph(session); }},
      {"invert", 3, [=, &session] { InvertGlyph(session); }},
      {"shift", 5, [=, &session] { ShiftGlyph(session, direction()); }},
      {"width", 4, [=, &session] { SetCellWidth(session, below(40) - 2); }},
      {"height", 4, [=, &session] { SetCellHeight(session, below(40) - 2); }},
      {"shift-font", 2, [=, &session] { ShiftFont(session, direction()); }},
      {"trim", 1, [=, &session] { TrimEmptyRows(session); }},
      {"invert-all", 1, [=, &session] { InvertAll(session); }},
      {"spacing", 3,
       [=, &session] {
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
      {"undo", 8, [=, &session] { Undo(session); }},
      {"redo", 5, [=, &session] { Redo(session); }},
  };
}

TEST_F(SessionTest, UndoThenRedoGivesTheSameBytesAfterEachOf10000RandomCommands) {
  std::mt19937 random(20261215);
  const auto below = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  std::vector<Command> commands =
      EditCommands(session, below, [&] { session.Select(below(kGlyphCount)); });
  commands.insert(commands.end(),
                  {
                      {"save", 1, [&] { SaveDocumentAs(session, dir / "random.tbrn"); }},
                      {"new", 1, [&] { NewDocument(session); }},
                      {"open", 2,
                       [&] {
                         if (!session.FontLoaded() || below(4) == 0)
                           OpenDocument(session, dir / "random.tbrn");
                       }},
                  });
  ASSERT_EQ(SaveDocumentAs(session, dir / "random.tbrn"), WriteResult::Written);
  RunRandomCommands(
      session, commands, below, [this] { return Bytes(); }, 10000);
}

TEST_F(UnicodeSessionTest, UndoThenRedoGivesTheSameBytesAfterEachOf10000RandomCommands) {
  std::mt19937 random(20261217);
  const std::function<int(int)> below = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  const auto face = testing::OpenOrFail(testing::MakeFontChoice("DejaVu Sans", 10));
  ASSERT_NE(face, nullptr);
  // The font's characters, some the face adds, one it lacks and one nobody has.
  const std::vector<char32_t> pool{0x0041, 0x00E9, 0x03A9, 0x0416, 0x20AC,
                                   0x2192, 0x2190, 0x2191, 0x0E01, 0x0042};
  const auto someChars = [&] {
    std::vector<char32_t> codes;
    for (int n = 1 + below(3); n > 0; --n)
      codes.push_back(pool[below(static_cast<int>(pool.size()))]);
    return codes;
  };

  std::vector<Command> commands = EditCommands(session, below, [&] {
    if (session.HoldsUnicode()) {
      session.SelectChar(pool[below(static_cast<int>(pool.size()))]);
    } else {
      session.Select(below(kGlyphCount));
    }
  });
  commands.insert(
      commands.end(),
      {
          {"add", 3, [&] { AddCharactersToFont(session, *face, someChars(), below(2) == 0); }},
          {"convert", 1, [&] { ConvertToUnicode(session); }},
          {"save", 1, [&] { SaveDocumentAs(session, dir / "random.tbrn"); }},
          {"new", 1, [&] { NewDocument(session); }},
          {"open", 2,
           [&] {
             if (!session.FontLoaded() || below(4) == 0) {
               OpenDocument(session, dir / "random.tbrn");
             }
           }},
      });
  // Most commands must meet a Unicode font, not only the code-page fonts that New and Open of
  // a code-page save bring.
  int onUnicode = 0;
  for (Command& command : commands) {
    command.run = [this, &onUnicode, run = std::move(command.run)] {
      onUnicode += session.HoldsUnicode() ? 1 : 0;
      run();
    };
  }
  ASSERT_EQ(SaveDocumentAs(session, dir / "random.tbrn"), WriteResult::Written);
  const auto bytes = [this] {
    std::vector<std::byte> kind{
        std::byte{session.HoldsUnicode() ? std::uint8_t{1} : std::uint8_t{0}}};
    const std::vector<std::byte> font = FontBytes();
    kind.insert(kind.end(), font.begin(), font.end());
    return kind;
  };
  RunRandomCommands(session, commands, below, bytes, 10000);
  EXPECT_GT(onUnicode, 3000);
}

}  // namespace
}  // namespace tobrin
