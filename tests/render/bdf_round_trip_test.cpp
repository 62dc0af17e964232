// A bitmap font through Tobrin and back out as BDF: imported through FreeType, exported by the
// BDF writer and loaded by FreeType again, every character of the source comes back with its
// encoding, its advance and its bitmap.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "export/bdf_writer.h"
#include "font/code_pages.h"
#include "font/font_file.h"
#include "import/font_import.h"
#include "platform/text_render/font_file_faces.h"
#include "tests/support/bitmap_font_fixture.h"
#include "tests/support/font_file_paths.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;

// One character as FreeType loads it: its advance and its ink as (x, y) from the origin, y up.
struct LoadedGlyph {
  int Advance = 0;
  std::set<std::pair<int, int>> Ink;
  bool operator==(const LoadedGlyph&) const = default;
};
void PrintTo(const LoadedGlyph& g, std::ostream* os) {
  *os << "advance " << g.Advance << ", " << g.Ink.size() << " ink pixels:";
  for (const auto& [x, y] : g.Ink) *os << " (" << x << "," << y << ")";
}

// A face opened by FreeType at its first strike, through its Unicode map.
class LoadedFont {
 public:
  explicit LoadedFont(const fs::path& path) {
    ok_ = FT_Init_FreeType(&library_) == 0 && FT_New_Face(library_, path.c_str(), 0, &face_) == 0 &&
          face_->num_fixed_sizes > 0 && FT_Select_Size(face_, 0) == 0 &&
          FT_Select_Charmap(face_, FT_ENCODING_UNICODE) == 0;
  }
  ~LoadedFont() {
    if (face_ != nullptr) FT_Done_Face(face_);
    if (library_ != nullptr) FT_Done_FreeType(library_);
  }
  LoadedFont(const LoadedFont&) = delete;
  LoadedFont& operator=(const LoadedFont&) = delete;

  bool Ok() const { return ok_; }
  bool Has(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }

  LoadedGlyph Glyph(char32_t character) const {
    LoadedGlyph glyph;
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0) return glyph;
    const FT_GlyphSlot slot = face_->glyph;
    glyph.Advance = static_cast<int>(slot->advance.x >> 6);
    for (int r = 0; r < static_cast<int>(slot->bitmap.rows); ++r) {
      const unsigned char* row = slot->bitmap.buffer + r * slot->bitmap.pitch;
      for (int c = 0; c < static_cast<int>(slot->bitmap.width); ++c) {
        if ((row[c >> 3] >> (7 - (c & 7))) & 1) {
          glyph.Ink.insert({slot->bitmap_left + c, slot->bitmap_top - r});
        }
      }
    }
    return glyph;
  }

  // Every character the face maps, in order.
  std::vector<char32_t> Characters() const {
    std::vector<char32_t> characters;
    FT_UInt index = 0;
    for (FT_ULong c = FT_Get_First_Char(face_, &index); index != 0;
         c = FT_Get_Next_Char(face_, c, &index)) {
      characters.push_back(static_cast<char32_t>(c));
    }
    return characters;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  bool ok_ = false;
};

struct RoundTripCase {
  const char* name;
  fs::path (*source)(const fs::path& dir);  // writes or finds the source font
  int charset;
};
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

fs::path OwnBdf(const fs::path& dir, testing::StrikeScript script) {
  const fs::path path = dir / "source.bdf";
  std::ofstream(path) << testing::BdfText(16, script);
  return path;
}

class BdfRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(BdfRoundTripTest, EveryCharacterComesBackWithItsEncodingAdvanceAndBitmap) {
  const RoundTripCase& c = GetParam();
  const testing::TempDir dir;
  const fs::path source = c.source(dir.Path());
  ASSERT_TRUE(fs::exists(source)) << source << " is missing: run scripts/install-deps";
  std::string error;
  const std::optional<std::vector<FileFace>> faces = ReadFileFaces(source.string(), &error);
  ASSERT_TRUE(faces) << error;
  const FileFace& face = faces->front();
  auto doc = std::make_unique<FontDocument>();
  ASSERT_TRUE(ImportFontFile(
      *doc,
      {source.string(), face.Index, ChoiceOfFace(face, face.StrikePoints().front(), c.charset)},
      &error))
      << error;
  const fs::path exported = dir / "exported.bdf";
  ASSERT_EQ(WriteBdfFile(*doc, exported), WriteResult::Written);

  const LoadedFont before(source);
  const LoadedFont after(exported);
  ASSERT_TRUE(before.Ok());
  ASSERT_TRUE(after.Ok()) << "FreeType does not load the exported file";
  const std::vector<char32_t> exportedCharacters = after.Characters();
  int compared = 0;
  for (int code = 0; code < kGlyphCount; ++code) {
    const std::optional<char32_t> encoding = BdfEncodingOf(c.charset, code, false);
    if (!encoding || !before.Has(*encoding)) continue;
    SCOPED_TRACE("code " + std::to_string(code));
    ASSERT_TRUE(after.Has(*encoding)) << "encoding " << static_cast<unsigned long>(*encoding);
    EXPECT_EQ(after.Glyph(*encoding), before.Glyph(*encoding));
    ++compared;
  }
  // Only the code page's characters go out, each once, and the codes without a character at
  // U+F000 + code.
  for (char32_t character : exportedCharacters) {
    bool inCodePage = false;
    for (int code = 0; code < kGlyphCount; ++code) {
      inCodePage = inCodePage || BdfEncodingOf(c.charset, code, true) == character;
    }
    EXPECT_TRUE(inCodePage) << static_cast<unsigned long>(character);
  }
  EXPECT_GE(compared, std::string(c.name).starts_with("Terminus") ? 180 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    BitmapFonts, BdfRoundTripTest,
    ::testing::Values(
        RoundTripCase{"OwnWestern",
                      [](const fs::path& d) { return OwnBdf(d, testing::StrikeScript::Western); },
                      kWesternCharset},
        RoundTripCase{"OwnCyrillic",
                      [](const fs::path& d) { return OwnBdf(d, testing::StrikeScript::Cyrillic); },
                      204},
        RoundTripCase{
            "TerminusPcfWestern",
            [](const fs::path&) { return testing::kTerminusFolder / "ter-u16n_unicode.pcf.gz"; },
            kWesternCharset},
        RoundTripCase{
            "TerminusBoldPcfCyrillic",
            [](const fs::path&) { return testing::kTerminusFolder / "ter-u14b_unicode.pcf.gz"; },
            204}),
    [](const auto& test) { return std::string(test.param.name); });

// A strike's own pixel size is recorded and goes out as the BDF's PIXEL_SIZE, with the points
// it stands for in tenths: a 14-pixel strike is 10.5 points, not the 15 pixels of 11 points.
TEST(BdfStrikeSize, PixelSizeIsTheStrikes) {
  for (const int pixels : {12, 14, 18, 22}) {
    SCOPED_TRACE(std::to_string(pixels) + " pixels");
    const fs::path file =
        testing::kTerminusFolder / ("ter-u" + std::to_string(pixels) + "n_unicode.pcf.gz");
    auto doc = std::make_unique<FontDocument>();
    std::string error;
    FontChoice request;
    request.PointSize = PointsOfPixels(pixels);
    ASSERT_TRUE(ImportFaceOfFile(*doc, file.string(), 0, request, &error)) << error;
    EXPECT_EQ(doc->Settings.PixelSize, pixels);
    EXPECT_EQ(doc->Params.FontSize, PointsOfPixels(pixels));
    const std::string bdf = BuildBdf(*doc);
    EXPECT_NE(bdf.find("\nPIXEL_SIZE " + std::to_string(pixels) + "\n"), std::string::npos);
    EXPECT_NE(bdf.find("\nPOINT_SIZE " + std::to_string((pixels * 720 + 48) / 96) + "\n"),
              std::string::npos);
    // Saved and read back, the strike's size stays.
    const testing::TempDir dir;
    ASSERT_EQ(WriteFontFile(*doc, dir / "font.tbrn", "font.c"), WriteResult::Written);
    auto back = std::make_unique<FontDocument>();
    ASSERT_EQ(ReadFontFile(*back, dir / "font.tbrn"), ReadResult::Read);
    EXPECT_EQ(back->Settings.PixelSize, pixels);
  }
}

// Glyphs drawn at codes the code page gives no character (127, and 0x81, 0x8D, 0x8F, 0x90,
// 0x9D in Western) go out at U+F000 + code when they have ink, and an import of the file puts
// them back at their codes; the ones without ink stay out.
TEST(BdfPrivateUse, CodesWithoutACharacterGoOutAndComeBack) {
  const testing::TempDir dir;
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  doc->Params = FontParams{8, 10, 12, 0, 0, kWesternCharset};
  doc->Settings.BaselineRow = 8;
  StoreText(doc->FontName, "Icons");
  const std::vector<int> inked = {0x7F, 0x81, 0x90, 0x9D, 'A'};
  for (int code : inked) {
    GlyphRecord& record = doc->Glyph(code);
    for (int i = 0; i < 8; ++i) record.Pixel(i, (i + code) % 8) = kInk;  // a picture per code
    MeasureGlyph(*doc, record);
  }
  EXPECT_EQ(BdfPrivateUseCodes(*doc), (std::vector<int>{0x7F, 0x81, 0x90, 0x9D}));
  const fs::path exported = dir / "icons.bdf";
  ASSERT_EQ(WriteBdfFile(*doc, exported), WriteResult::Written);

  const LoadedFont loaded(exported);
  ASSERT_TRUE(loaded.Ok());
  for (int code : {0x7F, 0x81, 0x90, 0x9D}) {
    EXPECT_TRUE(loaded.Has(kPrivateUseBase + static_cast<char32_t>(code))) << code;
  }
  for (int code : {0x8D, 0x8F}) {  // no ink: left out
    EXPECT_FALSE(loaded.Has(kPrivateUseBase + static_cast<char32_t>(code))) << code;
  }

  auto back = std::make_unique<FontDocument>();
  std::string error;
  FontChoice request;
  request.PointSize = 9;  // the file's own size: 12 pixels
  ASSERT_TRUE(ImportFaceOfFile(*back, exported.string(), 0, request, &error)) << error;
  for (int code : inked) {
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(back->Glyph(code).IsInk(x, y), doc->Glyph(code).IsInk(x, y))
            << "code " << code << " pixel " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace tobrin
