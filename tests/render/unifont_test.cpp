// GNU Unifont: every character of the Basic Multilingual Plane the face has (about 57,000)
// imports, saves, opens and exports as C source and BDF, each read back in full.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <string>
#include <vector>

#include "export/bdf_writer.h"
#include "export/export_font.h"
#include "export/unicode_c_source_writer.h"
#include "font/char_list.h"
#include "font/unicode_font_file.h"
#include "import/unicode_import.h"
#include "tests/support/render_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unicode_c_engine.h"

namespace tobrin {
namespace {

// Carries a whole plane of characters through import, file, BDF and C, and uses FreeType as a
// second opinion on which characters there are. CharactersOfFile reads the installed font for the
// import check and the written BDF for the export check. The path has to name the same face that
// the renderer opens as Unifont, or the two lists differ.
constexpr const char* kUnifontFile = "/usr/share/fonts/opentype/unifont/unifont.otf";

// The characters FreeType finds in a font file's Unicode map, within the plane and choosable.
std::vector<char32_t> CharactersOfFile(const std::string& path) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::vector<char32_t> codes;
  // A library that does not start, or a file that does not open, gives an empty list rather than
  // an error, and the comparison in the test then fails.
  if (FT_Init_FreeType(&library) != 0) return codes;
  if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    FT_UInt index = 0;
    // FreeType reports the end of the map by setting the glyph index to 0, so the loop tests the
    // index and not the character code.
    for (FT_ULong c = FT_Get_First_Char(face, &index); index != 0;
         c = FT_Get_Next_Char(face, c, &index)) {
      if (IsChoosable(static_cast<char32_t>(c))) codes.push_back(static_cast<char32_t>(c));
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return codes;
}

TEST(Unifont, EveryCharacterOfThePlaneImportsSavesOpensAndExports) {
  FontChoice choice;
  choice.Family = "Unifont";
  choice.PointSize = 12;
  const auto renderer = testing::OpenOrFail(choice);
  ASSERT_TRUE(renderer);
  CharSet plane;
  plane.AddRange(0, 0xFFFF);
  UnicodeFont font;
  std::vector<char32_t> missing;
  ImportDrawnUnicodeFont(font, choice, *renderer, plane.Codes(), &missing);
  std::vector<char32_t> imported;
  for (const UnicodeChar& c : font.Chars()) imported.push_back(c.Code);
  EXPECT_EQ(imported, CharactersOfFile(kUnifontFile));
  // Guards the comparison above, which two empty or equally short lists would also pass.
  EXPECT_GT(font.Size(), 55000u);
  EXPECT_EQ(font.CellColumns(), 16);
  EXPECT_EQ(font.CellRows(), 16);

  testing::TempDir dir;
  ASSERT_EQ(WriteUnicodeFontFile(font, dir / "u.tbrn", "u.c"), WriteResult::Written);
  UnicodeFont opened;
  std::string error;
  ASSERT_TRUE(ReadUnicodeFontFile(opened, dir / "u.tbrn", &error)) << error;
  ASSERT_EQ(opened, font);
  const ExportFont exported = ExportFontOf(opened);

  // BDF: FreeType finds every character.
  {
    const std::string bdf = BuildBdf(exported);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before FreeType opens it.
    std::ofstream(dir / "u.bdf", std::ios::binary) << bdf;
    EXPECT_EQ(CharactersOfFile((dir / "u.bdf").string()), imported);
  }

  // C: every character drawn back through the chain, pixel for pixel.
  ASSERT_EQ(WriteUnicodeCSource(exported, dir / "u.c", "u.c", "1", ""), WriteResult::Written);
  const testing::UnicodeCFont drawn = testing::DrawThroughChain(dir / "u.c", imported);
  ASSERT_TRUE(drawn.Ok) << drawn.Diagnostics;
  EXPECT_TRUE(drawn.Missing.empty());
  ASSERT_EQ(drawn.Glyphs.size(), exported.Chars.size());
  int wrong = 0;
  for (const ExportChar& c : exported.Chars) {
    const testing::CGlyphBits& got = drawn.Glyphs.at(c.Code);
    for (int y = 0; y < exported.CellHeight; ++y) {
      for (int x = 0; x < got.BytesPerLine * 8; ++x) {
        const bool ink = got.Rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == 'X';
        // The counter goes up only for a pixel that differs, and only the first five are reported,
        // so one broken glyph table does not flood the log; the total is checked after the loop.
        if (ink != c.Glyph.IsInk(x, y) && ++wrong <= 5) ADD_FAILURE() << CodePointName(c.Code);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(drawn.Tables.size(), PlanCharTables(exported).size());
}

}  // namespace
}  // namespace tobrin
