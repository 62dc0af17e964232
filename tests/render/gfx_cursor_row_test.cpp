// An installed face imported and exported for Adafruit GFX, its header compiled and each glyph
// drawn from the cursor as the library draws it, against the same glyph placed by the rule of
// the library's own converter: FreeType's bitmap (loaded and rendered as the import draws),
// its top row at yOffset = 1 - bitmap_top from the cursor. A user who swaps a converter font
// for ours sees the letters on the same rows.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "font/point_size.h"
#include "import/font_import.h"
#include "platform/text_render/font_matcher.h"
#include "tests/support/export_check.h"
#include "tests/support/font_choices.h"
#include "tests/support/gfx_display.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using namespace tobrin::testing;

// Ink moved so that its leftmost column is 0: the rows are what is compared (the import may
// move a glyph that would start left of its cell to the right).
PixelSet FromLeftmostColumn(const PixelSet& ink) {
  if (ink.empty()) return ink;
  int left = ink.begin()->first;
  for (const auto& pixel : ink) left = std::min(left, pixel.first);
  PixelSet moved;
  for (const auto& [x, y] : ink) moved.insert({x - left, y});
  return moved;
}

class FreeTypeFace {
 public:
  explicit FreeTypeFace(const FontChoice& choice) {
    std::string error;
    const std::optional<MatchedFont> matched = MatchFont(choice, &error);
    EXPECT_TRUE(matched) << error;
    ok_ = matched && FT_Init_FreeType(&library_) == 0 &&
          FT_New_Face(library_, matched->File.c_str(), matched->Index, &face_) == 0 &&
          FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(EmPixels(choice.PointSize))) == 0;
  }
  ~FreeTypeFace() {
    if (face_ != nullptr) FT_Done_Face(face_);
    if (library_ != nullptr) FT_Done_FreeType(library_);
  }
  FreeTypeFace(const FreeTypeFace&) = delete;
  FreeTypeFace& operator=(const FreeTypeFace&) = delete;

  bool Ok() const { return ok_; }

  // The ink of a character as the converter places it from the cursor: bitmap row r on row
  // 1 - bitmap_top + r, column c on bitmap_left + c.
  PixelSet ConverterInk(char32_t character) const {
    PixelSet ink;
    if (FT_Load_Char(face_, character, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0 ||
        FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_MONO) != 0) {
      ADD_FAILURE() << "FreeType cannot draw " << static_cast<unsigned>(character);
      return ink;
    }
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    for (unsigned r = 0; r < bitmap.rows; ++r) {
      for (unsigned c = 0; c < bitmap.width; ++c) {
        const unsigned char byte = bitmap.buffer[static_cast<int>(r) * bitmap.pitch + c / 8];
        if (byte & (0x80u >> (c % 8))) {
          ink.insert({slot->bitmap_left + static_cast<int>(c),
                      1 - slot->bitmap_top + static_cast<int>(r)});
        }
      }
    }
    return ink;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  bool ok_ = false;
};

struct FaceCase {
  std::string Name;
  FontChoice Choice;
};
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.Name; }

class GfxCursorRowTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(GfxCursorRowTest, GlyphsSitOnTheRowsOfTheLibrarysConverter) {
  FontDocument doc;
  std::string error;
  ASSERT_TRUE(ImportFont(doc, GetParam().Choice, &error)) << error;
  const ExportResult result = ExportAs(doc, "gfx", "font.h");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  TempDir dir;
  const CompiledDump dump = CompileAndDump(
      dir.Path(),
      {{"gfx.h", kGfxDeclarations}, {"font.h", result.Bytes}, {"dump.c", GfxDumpProgram()}},
      StrictCFlags());
  ASSERT_TRUE(dump.Ok) << dump.Diagnostics;
  const GfxFontDump font = ReadGfxDump(dump);
  const FreeTypeFace face(GetParam().Choice);
  ASSERT_TRUE(face.Ok());
  // Capitals, x-height letters, descenders, accents above capitals (Windows-1252 bytes).
  const std::vector<std::pair<std::uint8_t, char32_t>> characters = {
      {'H', U'H'}, {'x', U'x'}, {'g', U'g'},     {'j', U'j'},     {'|', U'|'},
      {'.', U'.'}, {'_', U'_'}, {0xC9, U'\xC9'}, {0xC5, U'\xC5'}, {0xE7, U'\xE7'}};
  for (const auto& [byte, character] : characters) {
    SCOPED_TRACE(static_cast<unsigned>(byte));
    GfxDisplay display(font);
    display.Write(byte);
    EXPECT_EQ(FromLeftmostColumn(display.Ink()), FromLeftmostColumn(face.ConverterInk(character)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faces, GfxCursorRowTest,
    ::testing::Values(FaceCase{"DejaVuSans12", MakeFontChoice("DejaVu Sans", 12)},
                      FaceCase{"DejaVuSans8", MakeFontChoice("DejaVu Sans", 8)},
                      FaceCase{"DejaVuSans16Bold", MakeFontChoice("DejaVu Sans", 16, true)},
                      FaceCase{"LiberationMono10", MakeFontChoice("Liberation Mono", 10)}),
    [](const ::testing::TestParamInfo<FaceCase>& test) { return test.param.Name; });

}  // namespace
}  // namespace tobrin
