// Unicode fonts drawn from installed faces: imported, saved, opened, exported as C and drawn
// back through the chain of tables; characters the face lacks; characters added from a
// second face; a code-page font converted.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "export/export_font.h"
#include "export/unicode_c_source_writer.h"
#include "font/char_list.h"
#include "font/unicode_font_file.h"
#include "import/font_import.h"
#include "import/unicode_import.h"
#include "tests/support/render_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unicode_c_engine.h"

namespace tobrin {
namespace {

// Takes glyphs from installed faces into a UnicodeFont and compares them at each later stage with
// what the renderer or the font held before. Choice and Chosen turn a family, a size and a typed
// list into the input of an import, which fills the font and a list of the codes the face lacks.
// RowsOf, BitsOfSurface and LowestInk bring glyphs into a form that can be compared. The tests
// share no state, and those that draw stop at once when a face cannot be opened.
FontChoice Choice(const char* family, int points) {
  FontChoice choice;
  choice.Family = family;
  choice.PointSize = points;
  return choice;
}

// A list that does not parse gives a failed expectation with the parser's message and an empty
// vector. ASSERT cannot stand here, since it returns without a value.
std::vector<char32_t> Chosen(const char* list) {
  std::string error;
  const std::optional<CharSet> set = ParseCharList(list, UnicodeBlocks(), &error);
  EXPECT_TRUE(set) << error;
  return set ? set->Codes() : std::vector<char32_t>{};
}

// The rows the C file should hold for a glyph: `columns` columns, `rows` rows.
std::vector<std::string> RowsOf(const GlyphBits& glyph, int columns, int rows) {
  std::vector<std::string> expected;
  for (int y = 0; y < rows; ++y) {
    std::string row;
    for (int x = 0; x < columns; ++x) row += glyph.IsInk(x, y) ? 'X' : '_';
    expected.push_back(row);
  }
  return expected;
}

// A sample of 0 is ink, any other value paper. No width or height is copied from the surface, so a
// caller that compares whole glyphs fills in both first.
GlyphBits BitsOfSurface(const GlyphSurface& surface) {
  GlyphBits bits;
  for (int y = 0; y < GlyphSurface::kSide; ++y)
    for (int x = 0; x < GlyphSurface::kSide; ++x)
      if (surface.Row(y)[x] == 0) bits.SetInk(x, y, true);
  return bits;
}

TEST(UnicodeFontFromDejaVuSans, ImportsSavesOpensExportsAndDrawsBackPixelForPixel) {
  const auto renderer = testing::OpenOrFail(Choice("DejaVu Sans", 12));
  ASSERT_TRUE(renderer);
  const std::vector<char32_t> codes =
      Chosen("U+0020-U+00FF,Greek and Coptic,Cyrillic,U+20AC,U+2190-U+2193");
  UnicodeFont font;
  std::vector<char32_t> missing;
  const std::string outputName =
      ImportDrawnUnicodeFont(font, Choice("DejaVu Sans", 12), *renderer, codes, &missing);
  // The number in the name is the cell height the import arrived at, not the 12 points asked for,
  // and the space in the family becomes an underscore.
  EXPECT_EQ(outputName, "GUI_FontDejaVu_Sans_" + std::to_string(font.Params.CellHeight) + "_U.c");
  EXPECT_EQ(font.Size() + missing.size(), codes.size());
  for (char32_t c : {U'A', U'\u00FF', U'\u03A9', U'\u0416', U'\u20AC', U'\u2190', U'\u2193'})
    EXPECT_TRUE(font.Contains(c)) << CodePointName(c);
  // Each glyph is the face's own drawing of its character.
  for (char32_t c : {U'A', U'\u03A9', U'\u0416', U'\u2192'}) {
    GlyphSurface surface;
    renderer->DrawCodePoint(c, surface);
    GlyphBits expected = BitsOfSurface(surface);
    // Width and Height come from the imported glyph itself, so the comparison below proves the
    // pixels but says nothing about the measurements.
    expected.Width = font.Find(c)->Width;
    expected.Height = font.Find(c)->Height;
    EXPECT_EQ(*font.Find(c), expected) << CodePointName(c) << "\n" << testing::Picture(surface);
  }

  testing::TempDir dir;
  ASSERT_EQ(WriteUnicodeFontFile(font, dir / "f.tbrn", outputName), WriteResult::Written);
  UnicodeFont opened;
  std::string error;
  ASSERT_TRUE(ReadUnicodeFontFile(opened, dir / "f.tbrn", &error)) << error;
  ASSERT_EQ(opened, font);

  // The export starts from the font read back from disk, so the checks below cover the file format
  // as well.
  const ExportFont exported = ExportFontOf(opened);
  ASSERT_EQ(WriteUnicodeCSource(exported, dir / "f.c", "f.c", "3F0A", "2026-12-15 12:00:00 UTC"),
            WriteResult::Written);
  std::vector<char32_t> asked = codes;  // the missing ones too, and a few never chosen
  asked.insert(asked.end(), {0x80, 0x4E00, 0xFFFF});
  const testing::UnicodeCFont drawn = testing::DrawThroughChain(dir / "f.c", asked);
  ASSERT_TRUE(drawn.Ok) << drawn.Diagnostics;
  EXPECT_EQ(drawn.YSize, opened.CellRows());
  ASSERT_EQ(drawn.Glyphs.size(), opened.Size());
  for (const ExportChar& c : exported.Chars) {
    const auto found = drawn.Glyphs.find(c.Code);
    ASSERT_NE(found, drawn.Glyphs.end()) << CodePointName(c.Code);
    // Rows are compared over whole bytes: with 2 bytes per line that is 16 columns, so the bits
    // after the glyph's last drawn column are checked too. A code the font itself does not hold is
    // expected as blank rows.
    const testing::CGlyphBits& got = found->second;
    EXPECT_EQ(got.XSize, c.Glyph.DrawnColumns()) << CodePointName(c.Code);
    EXPECT_EQ(got.XDist, c.Advance) << CodePointName(c.Code);
    // Every pixel of the cell as the document holds it; nothing beyond it.
    EXPECT_EQ(got.Rows, RowsOf(opened.Find(c.Code) != nullptr ? c.Glyph : GlyphBits{},
                               got.BytesPerLine * 8, opened.CellRows()))
        << CodePointName(c.Code);
  }
  std::vector<char32_t> expectedMissing = missing;
  expectedMissing.insert(expectedMissing.end(), {0x80, 0x4E00, 0xFFFF});
  EXPECT_EQ(drawn.Missing, expectedMissing);

  // The chain: ascending, the tables planned, each First..Last of the export.
  const std::vector<CharTable> tables = PlanCharTables(exported);
  ASSERT_EQ(drawn.Tables.size(), tables.size());
  for (std::size_t i = 0; i < tables.size(); ++i) {
    EXPECT_EQ(drawn.Tables[i].first, tables[i].First);
    EXPECT_EQ(drawn.Tables[i].second, tables[i].Last);
    // The first table has no predecessor. For the others, a table ending at 0x17E allows the next
    // to start at 0x181 (0x181 > 0x180) but not at 0x180, so a gap of one code has to be bridged
    // inside a table.
    if (i > 0) {
      EXPECT_GT(tables[i].First, tables[i - 1].Last + 2);  // gaps of 2 or more apart
    }
  }
  const UnicodeRomCost rom = UnicodeExportRomCost(exported);
  std::cout << "Latin-1 + Greek + Cyrillic + euro + arrows from DejaVu Sans 12: " << opened.Size()
            << " characters, cell " << opened.CellColumns() << " x " << opened.CellRows() << ", "
            << rom.TableCount << " tables; ROM " << rom.Total() << " bytes (tables " << rom.Tables
            << ", character info " << rom.CharInfo << ", bitmaps " << rom.Bitmaps << ")\n";
}

TEST(UnicodeFontFromDejaVuSans, LeavesOutAndListsTheCharactersTheFaceLacks) {
  const auto renderer = testing::OpenOrFail(Choice("DejaVu Sans", 10));
  ASSERT_TRUE(renderer);
  // DejaVu Sans has no Thai.
  const std::vector<char32_t> codes = Chosen("U+0041-U+0043,U+0E01-U+0E03,U+0E2E");
  UnicodeFont font;
  std::vector<char32_t> missing;
  ImportDrawnUnicodeFont(font, Choice("DejaVu Sans", 10), *renderer, codes, &missing);
  EXPECT_EQ(missing, (std::vector<char32_t>{0xE01, 0xE02, 0xE03, 0xE2E}));
  EXPECT_EQ(font.Size(), 3u);
  EXPECT_FALSE(font.Contains(0xE01));
  EXPECT_EQ(MissingCharactersWarning(missing),
            "Warning: 4 characters are not in the face and were left out: U+0E01, U+0E02, "
            "U+0E03, U+0E2E");
}

// The lowest ink row of a glyph, or -1.
int LowestInk(const GlyphBits& glyph) {
  // Rows count downwards, so the lowest ink has the largest y; -1 remains for a blank glyph.
  int lowest = -1;
  for (int x = 0; x < kGlyphSide; ++x)
    for (int y = 0; y < kGlyphSide; ++y)
      if (glyph.IsInk(x, y)) lowest = std::max(lowest, y);
  return lowest;
}

TEST(AddCharacters, DrawsASecondFacesCharactersOnTheFontsBaseline) {
  const auto sans = testing::OpenOrFail(Choice("DejaVu Sans", 12));
  const auto serif = testing::OpenOrFail(Choice("Liberation Serif", 16));
  ASSERT_TRUE(sans && serif);
  UnicodeFont font;
  ImportDrawnUnicodeFont(font, Choice("DejaVu Sans", 12), *sans, Chosen("Basic Latin"), nullptr);
  const int baseline = *font.Settings.BaselineRow;
  // BaselineRow is the row just below the letters that stand on the line: with a baseline of 10,
  // the last ink of H is in row 9.
  ASSERT_EQ(LowestInk(*font.Find(U'H')), baseline - 1);
  // The second face's baseline lies elsewhere in its own surface.
  ASSERT_NE(serif->Layout().BaselineRow, sans->Layout().BaselineRow);
  const GlyphBits sansH = *font.Find(U'H');

  // One call covers the three outcomes: H is already in the font and is kept because replacing is
  // off, the two Cyrillic letters are added, and the Thai one is missing from the face.
  const AddedCharacters added =
      AddCharacters(font, *serif, Chosen("U+0048,U+041F,U+0428,U+0E01"), false);
  EXPECT_EQ(added.Added, 2);
  EXPECT_EQ(added.Kept, std::vector<char32_t>{U'H'});
  EXPECT_EQ(added.Missing, std::vector<char32_t>{0xE01});
  EXPECT_EQ(*font.Find(U'H'), sansH);
  // Both letters stand on the baseline without a descender. As the two faces' own baselines
  // differ, a glyph taken over without moving it up or down would miss this row.
  for (char32_t c : {U'\u041F', U'\u0428'}) {
    ASSERT_TRUE(font.Contains(c));
    EXPECT_EQ(LowestInk(*font.Find(c)), baseline - 1) << CodePointName(c);
    EXPECT_LE(font.Find(c)->Width, font.CellColumns());
  }

  const AddedCharacters replaced = AddCharacters(font, *serif, Chosen("U+0048"), true);
  EXPECT_EQ(replaced.Replaced, 1);
  EXPECT_NE(*font.Find(U'H'), sansH);
  EXPECT_EQ(LowestInk(*font.Find(U'H')), baseline - 1);
}

TEST(ConvertToUnicodeFont, PutsACyrillicCodePagesGlyphsAtTheirCharacters) {
  auto doc = std::make_unique<FontDocument>();
  doc->Params.Charset = 204;
  doc->Params.CellWidth = 9;
  doc->Params.CellHeight = 12;
  doc->Settings.BaselineRow = 10;
  StoreText(doc->FontName, "Cyr");
  for (int code = 0; code < kGlyphCount; ++code) {
    GlyphRecord& record = doc->Glyph(code);
    record.Pixels.fill(kPaper);
    // A pattern of its own for every code: its bits in row 0 and column 0.
    for (int bit = 0; bit < 8; ++bit) {
      // Code 0xC5 has bits 0, 2, 6 and 7 set: ink in row 0 at columns 0, 2, 6 and 7, and in column
      // 0 at rows 2, 4, 8 and 9. The highest bit reaches column 7 and row 9, inside the 9 x 12
      // cell.
      if ((code >> bit & 1) != 0) record.Pixel(bit, 0) = kInk, record.Pixel(0, bit + 2) = kInk;
    }
    MeasureGlyph(*doc, record);
  }
  UnicodeFont font;
  ConvertToUnicodeFont(*doc, font);
  // Bytes 0xC0 to 0xFF map in unbroken order to U+0410 to U+044F; i = 5 pairs byte 0xC5 with
  // U+0415.
  for (int i = 0; i < 64; ++i) {
    const GlyphBits* glyph = font.Find(0x410 + static_cast<char32_t>(i));
    ASSERT_NE(glyph, nullptr) << i;
    EXPECT_EQ(*glyph, BitsOf(doc->Glyph(0xC0 + i)))
        << CodePointName(0x410 + static_cast<char32_t>(i));
  }
  EXPECT_EQ(*font.Find(0x2116), BitsOf(doc->Glyph(0xB9)));  // the numero sign
  EXPECT_EQ(*font.Find(U'A'), BitsOf(doc->Glyph('A')));
  // The control code had ink in its cell as well, yet it gets no character under its own number.
  EXPECT_FALSE(font.Contains(0x1F));
  // 0x98 is undefined in cp1251: with ink in its cell it moves to the private-use block.
  EXPECT_EQ(*font.Find(0xF098), BitsOf(doc->Glyph(0x98)));
  EXPECT_EQ(font.Params.CellWidth, 9);
  EXPECT_EQ(font.Settings, doc->Settings);
  EXPECT_EQ(TextOf(font.FontName), "Cyr");
}

}  // namespace
}  // namespace tobrin
