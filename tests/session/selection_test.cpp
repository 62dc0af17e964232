// Selecting a glyph only shows it: a file whose stored extents do not match the ink (as an
// older file or another tool may leave them) saves to the same bytes whichever glyph or
// character is selected, with no undo step and no unsaved change.

#include <gtest/gtest.h>

#include <vector>

#include "font/font_file.h"
#include "font/unicode_font_file.h"
#include "session/edit_session.h"
#include "session/stream_commands.h"

namespace tobrin {
namespace {

// Ink in columns 1..5 and rows 2..7 of a 10 x 12 cell, stored with another extent.
GlyphRecord StaleRecord(std::uint8_t width, std::uint8_t height) {
  GlyphRecord record;
  record.Pixels.fill(kPaper);
  record.SetMarker(kImportMarker);
  for (int x = 1; x < 6; ++x)
    for (int y = 2; y < 8; ++y) record.Pixel(x, y) = kInk;
  record.Width = width;
  record.Height = height;
  return record;
}

std::vector<std::byte> CodePageFile() {
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  doc->Params.CellWidth = 10;
  doc->Params.CellHeight = 12;
  doc->Glyph('A') = StaleRecord(0, 0);
  doc->Glyph('B') = StaleRecord(9, 3);
  return SerializeFontFile(*doc);
}

std::vector<std::byte> UnicodeFile() {
  UnicodeFont font;
  font.Params.CellWidth = 10;
  font.Params.CellHeight = 12;
  font.Set(U'A', BitsOf(StaleRecord(0, 0)));
  font.Set(U'\u0416', BitsOf(StaleRecord(9, 3)));
  return SerializeUnicodeFontFile(font);
}

struct SelectionCase {
  const char* Name;
  bool Unicode;
  std::vector<int> Selections;
};
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.Name; }

class SelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionTest, LeavesTheBytesSaveWrites) {
  const std::vector<std::byte> file = GetParam().Unicode ? UnicodeFile() : CodePageFile();
  auto doc = std::make_unique<FontDocument>();
  EditSession session{*doc};
  ASSERT_EQ(OpenDocumentBytes(session, file, "standard input"), ReadResult::Read);
  ASSERT_EQ(session.HoldsUnicode(), GetParam().Unicode);
  const std::vector<std::byte> saved = SaveDocumentBytes(session);
  for (int code : GetParam().Selections) session.Select(code);
  EXPECT_FALSE(session.Modified());
  EXPECT_FALSE(session.CanUndo());
  EXPECT_TRUE(SaveDocumentBytes(session) == saved);
  EXPECT_TRUE(saved == file);  // opening and saving change nothing either
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, SelectionTest,
    ::testing::Values(SelectionCase{"CodePageGlyphStoredWithWidthZero", false, {'A'}},
                      SelectionCase{"CodePageGlyphStoredTooWide", false, {'B', 'A', 'B'}},
                      SelectionCase{"UnicodeCharacterStoredWithWidthZero", true, {'A'}},
                      SelectionCase{"UnicodeCharacterStoredTooWide", true, {0x416, 'A'}}),
    [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace tobrin
