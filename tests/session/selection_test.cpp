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

// What the session gives without being asked the kind of font: its glyphs, its first glyph and
// its file image, for a code-page font and a Unicode font alike.
struct HeldFontCase {
  const char* Name;
  bool Unicode;
  std::size_t Glyphs;
  int First;
  int Other;
};
void PrintTo(const HeldFontCase& c, std::ostream* os) { *os << c.Name; }

class HeldFontTest : public ::testing::TestWithParam<HeldFontCase> {
 protected:
  void SetUp() override {
    file = GetParam().Unicode ? UnicodeFile() : CodePageFile();
    ASSERT_EQ(OpenDocumentBytes(session, file, "standard input"), ReadResult::Read);
    ASSERT_EQ(session.HoldsUnicode(), GetParam().Unicode);
  }

  std::vector<std::byte> file;
  std::unique_ptr<FontDocument> doc = std::make_unique<FontDocument>();
  EditSession session{*doc};
};

TEST_P(HeldFontTest, CountsItsGlyphsAndGivesTheUnicodeFontOnlyWhenItHoldsOne) {
  EXPECT_EQ(session.GlyphCount(), GetParam().Glyphs);
  EXPECT_EQ(session.HeldUnicodeFont() != nullptr, GetParam().Unicode);
  if (session.HeldUnicodeFont() != nullptr) {
    EXPECT_EQ(session.HeldUnicodeFont(), &session.Unicode());
  }
}

TEST_P(HeldFontTest, SelectsItsFirstGlyph) {
  session.Select(GetParam().Other);
  ASSERT_EQ(session.SelectedCode(), GetParam().Other);
  session.SelectFirst();
  EXPECT_EQ(session.SelectedCode(), GetParam().First);
  EXPECT_FALSE(session.Modified());
}

TEST_P(HeldFontTest, FileImageIsTheFileItWasOpenedFrom) {
  EXPECT_TRUE(session.FileImage() == file);
}

// Inside a command the edited glyph is not yet written back into a Unicode font: the image
// holds it all the same, as it holds it once the command has finished.
TEST_P(HeldFontTest, FileImageInsideACommandHoldsTheEditedGlyph) {
  session.Begin();
  std::uint8_t& pixel = session.MutableSelectedGlyph().Pixel(0, 0);
  pixel = pixel == kInk ? kPaper : kInk;
  const std::vector<std::byte> inside = session.FileImage();
  session.Finish();
  EXPECT_FALSE(inside == file);
  EXPECT_TRUE(inside == session.FileImage());
}

INSTANTIATE_TEST_SUITE_P(Fonts, HeldFontTest,
                         ::testing::Values(HeldFontCase{"CodePage", false, 256, 0, 'B'},
                                           HeldFontCase{"Unicode", true, 2, 'A', 0x416}),
                         [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace tobrin
