// The commands on the whole font: the cell size typed into W and H, the font-wide shifts,
// Trim empty rows, Invert all and the spacing settings. Each is one step of Undo that gives
// the document's bytes back, glyphs included, and Redo brings the change back.
#include "session/font_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "session/history_commands.h"
#include "tests/session/session_fixture.h"

namespace tobrin {
namespace {

using testing::SessionTest;

struct FontCase {
  const char* name;
  std::function<void(EditSession&)> run;
  std::function<void(const FontDocument& before, const FontDocument& after)> check;
  Changed told;
};
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class FontCommands : public SessionTest, public ::testing::WithParamInterface<FontCase> {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // Two empty rows at the top and three at the bottom for Trim; a baseline to move.
    session.Select(7);
    for (int code = 0; code < kGlyphCount; ++code) {
      FontDocument& d = *doc;
      for (int x = 0; x < kGlyphSide; ++x) {
        for (const int y : {0, 1, kHeight - 3, kHeight - 2, kHeight - 1}) {
          d.Glyph(code).Pixel(x, y) = kPaper;
        }
      }
      MeasureGlyph(d, d.Glyph(code));
    }
    ASSERT_EQ(SaveDocumentAs(session, dir / "trim.tbrn"), WriteResult::Written);
    ASSERT_EQ(OpenDocument(session, dir / "trim.tbrn"), ReadResult::Read);
    FontSettings settings;
    settings.BaselineRow = 10;
    SetSettings(session, settings);
    session.Select(7);
    changes.clear();
  }
};

TEST_P(FontCommands, AreOneStepOfUndoAndRedo) {
  const std::vector<std::byte> before = Bytes();
  auto copy = std::make_unique<FontDocument>();
  copy->Glyphs = Doc().Glyphs;
  copy->Params = Doc().Params;
  copy->Settings = Doc().Settings;
  const std::size_t steps = session.History().UndoCount();

  GetParam().run(session);

  GetParam().check(*copy, Doc());
  EXPECT_EQ(session.History().UndoCount(), steps + 1);
  EXPECT_TRUE(session.Modified());
  EXPECT_TRUE(OnlyChange().Has(GetParam().told));
  const std::vector<std::byte> after = Bytes();
  ASSERT_NE(after, before);

  Undo(session);
  EXPECT_EQ(Bytes(), before);
  Redo(session);
  EXPECT_EQ(Bytes(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FontCommands,
    ::testing::Values(
        FontCase{"CellWidth", [](EditSession& s) { SetCellWidth(s, 20); },
                 [](const FontDocument& b, const FontDocument& a) {
                   EXPECT_EQ(a.Params.CellWidth, 20);
                   EXPECT_EQ(a.Params.CellHeight, b.Params.CellHeight);
                 },
                 Changed::CellSize},
        FontCase{
            "CellHeightAboveTheBlock", [](EditSession& s) { SetCellHeight(s, 40); },
            [](const FontDocument&, const FontDocument& a) { EXPECT_EQ(a.Params.CellHeight, 32); },
            Changed::CellSize},
        FontCase{"ShiftFontRight", [](EditSession& s) { ShiftFont(s, ShiftDirection::Right); },
                 [](const FontDocument& b, const FontDocument& a) {
                   for (int code : {0, 65, 255}) {
                     for (int y = 0; y < kGlyphSide; ++y) {
                       EXPECT_EQ(a.Glyph(code).IsInk(0, y), false);
                       for (int x = 1; x < kGlyphSide; ++x) {
                         ASSERT_EQ(a.Glyph(code).IsInk(x, y), b.Glyph(code).IsInk(x - 1, y));
                       }
                     }
                   }
                 },
                 Changed::Glyphs},
        FontCase{"InvertAll", InvertAll,
                 [](const FontDocument& b, const FontDocument& a) {
                   for (int code : {1, 100, 255}) {
                     for (int i = 0; i < kGlyphSide * kGlyphSide; ++i) {
                       ASSERT_EQ(a.Glyph(code).Pixels[i] == kInk, b.Glyph(code).Pixels[i] != kInk);
                     }
                   }
                   EXPECT_EQ(a.CurrentCode(), 0);
                 },
                 Changed::Glyphs},
        // Two rows go at the top (the glyphs move up, the baseline with them), three at the
        // bottom.
        FontCase{"Trim", [](EditSession& s) { EXPECT_TRUE(TrimEmptyRows(s)); },
                 [](const FontDocument& b, const FontDocument& a) {
                   EXPECT_EQ(a.Params.CellHeight, b.Params.CellHeight - 5);
                   EXPECT_EQ(a.Settings.BaselineRow, 8);
                   for (int y = 0; y + 2 < kGlyphSide; ++y) {
                     ASSERT_EQ(a.Glyph(90).IsInk(3, y), b.Glyph(90).IsInk(3, y + 2));
                   }
                 },
                 Changed::CellSize},
        FontCase{"Spacing",
                 [](EditSession& s) {
                   FontSettings settings = s.Settings();
                   settings.Pitch = Spacing::Fixed;
                   settings.FixedAdvance = 9;
                   SetSettings(s, settings);
                 },
                 [](const FontDocument&, const FontDocument& a) {
                   EXPECT_EQ(a.Settings.Pitch, Spacing::Fixed);
                   EXPECT_EQ(a.Settings.FixedAdvance, 9);
                 },
                 Changed::Settings}),
    [](const auto& test) { return std::string(test.param.name); });

// Change W, Undo: the old W and the glyphs as they were.
TEST_F(SessionTest, UndoOfAWidthChangeGivesTheGlyphsBackMeasuredAsBefore) {
  session.Select(40);
  const GlyphRecord glyph = Doc().Glyph(40);
  SetCellWidth(session, 5);
  EXPECT_LE(Doc().Glyph(40).Width, 5);
  Undo(session);
  EXPECT_EQ(Doc().Params.CellWidth, kWidth);
  EXPECT_TRUE(testing::SameBytes(Doc().Glyph(40), glyph));
}

constexpr int kWidth = SessionTest::kWidth;

struct TypedCase {
  int typed;
  int stored;  // kWidth: ignored
};

class TypedWidth : public SessionTest, public ::testing::WithParamInterface<TypedCase> {};

// A number below the lower limit, as it passes while the user types, is ignored; one above
// 32 is stored as 32; the same width again is no step.
TEST_P(TypedWidth, IsTakenWithinTheUsersLimits) {
  SetCellWidth(session, GetParam().typed);
  EXPECT_EQ(Doc().Params.CellWidth, GetParam().stored);
  EXPECT_EQ(session.CanUndo(), GetParam().stored != kWidth);
  EXPECT_EQ(session.Modified(), GetParam().stored != kWidth);
}

INSTANTIATE_TEST_SUITE_P(Values, TypedWidth,
                         ::testing::Values(TypedCase{1, kWidth}, TypedCase{4, kWidth},
                                           TypedCase{-3, kWidth}, TypedCase{kWidth, kWidth},
                                           TypedCase{5, 5}, TypedCase{32, 32}, TypedCase{99, 32}));

TEST_F(SessionTest, WithoutAFontTheCellSizeIsNoStepAndNoChange) {
  NewDocument(session);
  SetCellHeight(session, 9);
  EXPECT_EQ(Doc().Params.CellHeight, 9);
  EXPECT_FALSE(session.CanUndo());
  EXPECT_FALSE(session.Modified());
  ShiftFont(session, ShiftDirection::Up);
  InvertAll(session);
  EXPECT_FALSE(session.CanUndo());
}

TEST_F(SessionTest, TrimLeavesHeightAtItsLimitAndNothingToTrimIsNoStep) {
  NewDocument(session);
  auto source = std::make_unique<FontDocument>();
  // Ink only in row 4 of a 20-row cell: 4 empty rows above, 15 below; H may not go below 7, so
  // 6 rows are kept at the bottom.
  ClearGlyphTable(*source);
  source->Params.CellWidth = 10;
  source->Params.CellHeight = 20;
  source->Glyph(70).Pixel(2, 4) = kInk;
  for (GlyphRecord& glyph : source->Glyphs) MeasureGlyph(*source, glyph);
  ASSERT_EQ(WriteFontFile(*source, dir / "row.tbrn", "x.c"), WriteResult::Written);
  ASSERT_EQ(OpenDocument(session, dir / "row.tbrn"), ReadResult::Read);

  const TrimPlan plan = PlanTrim(session);
  EXPECT_EQ(plan.top, 4);
  EXPECT_EQ(plan.bottom, 9);
  EXPECT_EQ(plan.glyphsLosingInk, 0);
  ASSERT_TRUE(TrimEmptyRows(session));
  EXPECT_EQ(Doc().Params.CellHeight, 7);
  EXPECT_TRUE(Doc().Glyph(70).IsInk(2, 0));
  EXPECT_FALSE(TrimEmptyRows(session)) << "nothing left to trim";
  EXPECT_EQ(session.History().UndoCount(), 1u);
}

TEST_F(SessionTest, TheSameSettingsAreNoStep) {
  SetSettings(session, session.Settings());
  EXPECT_FALSE(session.CanUndo());
  EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace tobrin
