// The LVGL font, compiled as C for LVGL 9 and 8 against declarations of our own and read back
// by a decoder written from lv_font_fmt_txt.h: a character found through the character maps
// (ranges and sparse lists), its descriptor, and its bits from the bitmap, placed from the pen
// on the baseline.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "export/c_array_text.h"
#include "export/lvgl_font_writer.h"
#include "font/code_page_encoding.h"
#include "tests/support/export_check.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using namespace tobrin::testing;

// The declarations the generated file uses, as lv_font_fmt_txt.h and lv_font.h give them:
// the glyph descriptor's bit fields (20-bit bitmap index, 12-bit advance), or with
// LV_FONT_FMT_TXT_LARGE (0 unless lv_conf.h sets it) whole 32- and 16-bit fields; the map's
// type a byte in LVGL 8 and an enum from 9.2 on; LVGL 8's font descriptor also points to a
// glyph cache.
constexpr const char* kLvglDeclarations = R"(#include <stdint.h>
#include <stddef.h>
#include <stdbool.h>
#ifndef LV_FONT_FMT_TXT_LARGE
#define LV_FONT_FMT_TXT_LARGE 0
#endif
typedef struct {
#if LV_FONT_FMT_TXT_LARGE == 0
  uint32_t bitmap_index : 20;
  uint32_t adv_w : 12;
  uint8_t box_w;
  uint8_t box_h;
  int8_t ofs_x;
  int8_t ofs_y;
#else
  uint32_t bitmap_index;
  uint32_t adv_w;
  uint16_t box_w;
  uint16_t box_h;
  int16_t ofs_x;
  int16_t ofs_y;
#endif
} lv_font_fmt_txt_glyph_dsc_t;
#ifdef TEST_LVGL_8
enum {
  LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL,
  LV_FONT_FMT_TXT_CMAP_SPARSE_FULL,
  LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY,
  LV_FONT_FMT_TXT_CMAP_SPARSE_TINY
};
typedef uint8_t lv_font_fmt_txt_cmap_type_t;
#else
typedef enum {
  LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL,
  LV_FONT_FMT_TXT_CMAP_SPARSE_FULL,
  LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY,
  LV_FONT_FMT_TXT_CMAP_SPARSE_TINY
} lv_font_fmt_txt_cmap_type_t;
#endif
typedef struct {
  uint32_t range_start;
  uint16_t range_length;
  uint16_t glyph_id_start;
  const uint16_t *unicode_list;
  const void *glyph_id_ofs_list;
  uint16_t list_length;
  lv_font_fmt_txt_cmap_type_t type;
} lv_font_fmt_txt_cmap_t;
typedef struct {
  uint32_t last_letter;
  uint32_t last_glyph_id;
} lv_font_fmt_txt_glyph_cache_t;
typedef struct {
  const uint8_t *glyph_bitmap;
  const lv_font_fmt_txt_glyph_dsc_t *glyph_dsc;
  const lv_font_fmt_txt_cmap_t *cmaps;
  const void *kern_dsc;
  uint16_t kern_scale;
  uint16_t cmap_num : 9;
  uint16_t bpp : 4;
  uint16_t kern_classes : 1;
  uint16_t bitmap_format : 2;
#ifdef TEST_LVGL_8
  lv_font_fmt_txt_glyph_cache_t *cache;
#endif
} lv_font_fmt_txt_dsc_t;
typedef struct lv_font_s lv_font_t;
struct lv_font_s {
  bool (*get_glyph_dsc)(const lv_font_t *, void *, uint32_t, uint32_t);
  const void *(*get_glyph_bitmap)(const void *, void *);
  int32_t line_height;
  int32_t base_line;
  uint8_t subpx : 2;
  int8_t underline_position;
  int8_t underline_thickness;
  const void *dsc;
  const lv_font_t *fallback;
  void *user_data;
};
bool lv_font_get_glyph_dsc_fmt_txt(const lv_font_t *font, void *dsc, uint32_t letter,
                                   uint32_t next);
const void *lv_font_get_bitmap_fmt_txt(const void *glyph, void *draw_buf);
)";

// Prints what the font record reaches: "font line_height base_line cmap_num bpp kern_dsc",
// one "cmap" row each (start, length, first id, list length, type, has an id list, then the
// unicode list), one "glyph" row each, and "bitmap" with every byte.
constexpr const char* kDump = R"(#include <stdio.h>
#include "font.c"
bool lv_font_get_glyph_dsc_fmt_txt(const lv_font_t *f, void *d, uint32_t l, uint32_t n) {
  (void)f; (void)d; (void)l; (void)n;
  return false;
}
const void *lv_font_get_bitmap_fmt_txt(const void *g, void *b) { (void)g; (void)b; return NULL; }
int main(void) {
  const lv_font_t *f = &font;
  const lv_font_fmt_txt_dsc_t *d = (const lv_font_fmt_txt_dsc_t *)f->dsc;
  unsigned i, j;
  printf("font %d %d %u %u %d\n", (int)f->line_height, (int)f->base_line, (unsigned)d->cmap_num,
         (unsigned)d->bpp, d->kern_dsc != NULL);
  for (i = 0; i < d->cmap_num; ++i) {
    const lv_font_fmt_txt_cmap_t *m = &d->cmaps[i];
    printf("cmap %lu %u %u %u %u %d", (unsigned long)m->range_start, (unsigned)m->range_length,
           (unsigned)m->glyph_id_start, (unsigned)m->list_length, (unsigned)m->type,
           m->glyph_id_ofs_list != NULL);
    for (j = 0; m->unicode_list != NULL && j < m->list_length; ++j)
      printf(" %u", (unsigned)m->unicode_list[j]);
    printf("\n");
  }
  for (i = 0; i < sizeof font_glyph_dsc / sizeof font_glyph_dsc[0]; ++i) {
    const lv_font_fmt_txt_glyph_dsc_t *g = &d->glyph_dsc[i];
    printf("glyph %lu %u %u %u %d %d\n", (unsigned long)g->bitmap_index, (unsigned)g->adv_w,
           (unsigned)g->box_w, (unsigned)g->box_h, (int)g->ofs_x, (int)g->ofs_y);
  }
  printf("bitmap");
  for (i = 0; i < sizeof font_bitmap; ++i) printf(" %u", (unsigned)d->glyph_bitmap[i]);
  printf("\n");
  return 0;
}
)";

struct LvglReadBack {
  int LineHeight = 0, BaseLine = 0, Bpp = 0;
  bool Kerning = true;
  std::vector<std::vector<long long>> Cmaps, Glyphs;
  std::vector<long long> Bitmap;

  // The glyph id LVGL finds for a character through the maps, 0 for none.
  long long GlyphId(char32_t code) const {
    for (const std::vector<long long>& m : Cmaps) {
      const long long rcp = static_cast<long long>(code) - m[0];
      if (rcp < 0 || rcp >= m[1]) continue;
      if (m[4] == 2) return m[2] + rcp;  // FORMAT0_TINY
      if (m[4] != 3) return 0;           // the file uses no other kind
      const auto list = m.begin() + 6;
      const auto found = std::lower_bound(list, m.end(), rcp);
      if (found != m.end() && *found == rcp) return m[2] + (found - list);
    }
    return 0;
  }

  std::optional<DecodedGlyph> Glyph(char32_t code) const {
    const long long id = GlyphId(code);
    if (id == 0) return std::nullopt;
    const std::vector<long long>& g = Glyphs.at(static_cast<std::size_t>(id));
    DecodedGlyph glyph;
    EXPECT_EQ(g[1] % 16, 0) << "advance in whole pixels";
    glyph.Advance = static_cast<int>(g[1] / 16);
    const int top = -static_cast<int>(g[5] + g[3]);  // ofs_y is the box's bottom above the baseline
    std::size_t bit = static_cast<std::size_t>(g[0]) * 8;
    for (int y = 0; y < g[3]; ++y) {
      for (int x = 0; x < g[2]; ++x, ++bit) {
        if (Bitmap.at(bit / 8) >> (7 - bit % 8) & 1)
          glyph.Ink.insert({static_cast<int>(g[4]) + x, top + y});
      }
    }
    return glyph;
  }
};

std::vector<std::string> LvglCFlags(int version, bool largeLayout = false) {
  std::vector<std::string> flags = StrictCFlags();
  flags.push_back("-DLV_LVGL_H_INCLUDE_SIMPLE");
  if (version == 8) flags.push_back("-DTEST_LVGL_8");
  if (largeLayout) flags.push_back("-DLV_FONT_FMT_TXT_LARGE=1");
  return flags;
}

LvglReadBack CompileAndRead(const std::string& source, int version, long long romBytes,
                            bool largeLayout = false) {
  TempDir dir;
  const std::vector<std::string> flags = LvglCFlags(version, largeLayout);
  const CompiledDump dump = CompileAndDump(
      dir.Path(), {{"lvgl.h", kLvglDeclarations}, {"font.c", source}, {"dump.c", kDump}}, flags);
  EXPECT_TRUE(dump.Ok) << dump.Diagnostics;
  LvglReadBack font;
  if (!dump.Ok) return font;
  const std::vector<long long> header = dump.First("font");
  font.LineHeight = static_cast<int>(header[0]);
  font.BaseLine = static_cast<int>(header[1]);
  font.Bpp = static_cast<int>(header[3]);
  font.Kerning = header[4] != 0;
  for (auto [row, end] = dump.Rows.equal_range("cmap"); row != end; ++row) {
    font.Cmaps.push_back(row->second);
    EXPECT_EQ(row->second[5], 0) << "no glyph id lists";
  }
  EXPECT_EQ(font.Cmaps.size(), static_cast<std::size_t>(header[2]));
  for (auto [row, end] = dump.Rows.equal_range("glyph"); row != end; ++row)
    font.Glyphs.push_back(row->second);
  font.Bitmap = dump.First("bitmap");
  long long listBytes = 0;
  for (const auto& m : font.Cmaps) listBytes += 2 * static_cast<long long>(m.size() - 6);
  EXPECT_EQ(Check32BitSize(dir.Path(), {}, "#include \"font.c\"",
                           "sizeof font_bitmap + sizeof font_glyph_dsc + sizeof font_cmaps + " +
                               std::to_string(listBytes),
                           romBytes, flags),
            "");
  return font;
}

void ExpectFont(const LvglReadBack& font, const DecodedFont& expected) {
  EXPECT_EQ(font.Bpp, 1);
  EXPECT_FALSE(font.Kerning);
  EXPECT_EQ(font.LineHeight, kFixtureCellHeight);
  EXPECT_EQ(font.BaseLine, kFixtureCellHeight - kFixtureAscent);
  for (const auto& [code, glyph] : expected) {
    SCOPED_TRACE(static_cast<unsigned>(code));
    const std::optional<DecodedGlyph> back = font.Glyph(code);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, glyph);
  }
  EXPECT_EQ(font.Glyphs.size(), expected.size() + 1);  // and the reserved id 0
  for (char32_t absent : {U'\x1F', U'\x3A2', U'\x460', U'\x20AB', U'\xFFFF'}) {
    if (!expected.contains(absent)) {
      EXPECT_FALSE(font.Glyph(absent).has_value()) << static_cast<unsigned>(absent);
    }
  }
}

struct CodePageCase {
  int Charset;
  int Version;
};

class LvglCodePageTest : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(LvglCodePageTest, EveryCharacterComesBackAtItsUnicodeCodePoint) {
  const auto doc = CodePageFixture(GetParam().Charset);
  FormatOptions options;
  options.LvglVersion = GetParam().Version;
  const ExportResult result = ExportAs(*doc, "lvgl", "font.c", options);
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  const LvglReadBack font = CompileAndRead(result.Bytes, GetParam().Version, result.RomBytes);
  const DecodedFont expected = ExpectedUnicode(*doc);
  ExpectFont(font, expected);

  const std::u32string text =
      GetParam().Charset == 204 ? U"Mij, \x0416\x0430\x0440 \x044F!" : U"Mij, gq! \x00E9\x00FF";
  std::u32string bytes;
  for (char32_t c : text) bytes += static_cast<char32_t>(UnicodeToCodePage(GetParam().Charset, c));
  DecodedFont found;
  for (char32_t c : text)
    if (const auto glyph = font.Glyph(c)) found.emplace(c, *glyph);
  EXPECT_EQ(DrawLine(found, text), PreviewLine(*doc, bytes));
}

INSTANTIATE_TEST_SUITE_P(WesternAndCyrillicForBothVersions, LvglCodePageTest,
                         ::testing::Values(CodePageCase{0, 9}, CodePageCase{204, 9},
                                           CodePageCase{0, 8}, CodePageCase{204, 8}));

TEST(LvglFontTest, UnicodeFontComesBackWhole) {
  const ExportFont font = UnicodeFixture();
  const ExportResult result = BuildLvglFont(font, 9, "font.c", "");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  ExpectFont(CompileAndRead(result.Bytes, 9, result.RomBytes), ExpectedOf(font));
}

// Which maps the characters get: a range costs one record (20 bytes in LVGL 8), a sparse list
// one record and two bytes a character, so the cheaper wins run by run.
TEST(LvglFontTest, CharacterMapsTakeTheCheaperKindPerRun) {
  struct Case {
    const char* name;
    std::vector<char32_t> codes;
    std::vector<std::pair<char32_t, std::size_t>> maps;  // start, list length (0: a range)
  };
  std::vector<char32_t> ascii, asciiAndEuro, everyOther, mixed;
  for (char32_t c = 0x20; c <= 0x7E; ++c) ascii.push_back(c);
  asciiAndEuro = ascii;
  asciiAndEuro.push_back(0x20AC);
  for (char32_t c = 0x391; c < 0x391 + 40; c += 2) everyOther.push_back(c);
  mixed = ascii;  // 95 in a row, then 20 scattered ones, then 30 in a row
  for (char32_t c = 0x391; c < 0x391 + 40; c += 2) mixed.push_back(c);
  for (char32_t c = 0x410; c < 0x410 + 30; ++c) mixed.push_back(c);
  const Case cases[] = {
      {"one run", ascii, {{0x20, 0}}},
      {"two runs far apart", asciiAndEuro, {{0x20, 0}, {0x20AC, 0}}},
      {"scattered", everyOther, {{0x391, 20}}},
      {"runs and scattered", mixed, {{0x20, 0}, {0x391, 20}, {0x410, 0}}},
      {"beyond 16 bits apart", {0x41, 0x10041}, {{0x41, 0}, {0x10041, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<LvglCmap> maps = LvglCmaps(c.codes, kLvgl8CmapBytes);
    ASSERT_EQ(maps.size(), c.maps.size());
    std::size_t covered = 0;
    for (std::size_t i = 0; i < maps.size(); ++i) {
      EXPECT_EQ(maps[i].RangeStart, c.maps[i].first);
      EXPECT_EQ(maps[i].UnicodeList.size(), c.maps[i].second);
      EXPECT_EQ(maps[i].GlyphIdStart, static_cast<int>(covered) + 1);
      covered += maps[i].UnicodeList.empty() ? static_cast<std::size_t>(maps[i].RangeLength)
                                             : maps[i].UnicodeList.size();
    }
    EXPECT_EQ(covered, c.codes.size());
  }
}

// A font of 32 x 32 glyphs, 128 bytes of bitmap each, from U+4E00 on: each glyph's corners
// keep its box whole, its glyph number is written in bits along row 1 and a diagonal
// moves with it, so a glyph read from another's bytes shows.
ExportFont BlockGlyphFont(int count) {
  ExportFont font;
  font.Name = "Blocks";
  font.UnicodeFont = true;
  font.CellWidth = 32;
  font.CellHeight = 32;
  font.Ascent = 26;
  for (int i = 0; i < count; ++i) {
    GlyphBits bits;
    for (int corner : {0, 31}) {
      bits.SetInk(corner, 0, true);
      bits.SetInk(corner, 31, true);
    }
    for (int bit = 0; bit < 16; ++bit) bits.SetInk(8 + bit, 1, (i >> bit & 1) != 0);
    bits.SetInk(i % 30 + 1, 2 + i % 29, true);
    bits.Width = 32;
    bits.Height = 32;
    font.Chars.push_back({static_cast<char32_t>(0x4E00 + i), 0, bits, 32});
  }
  return font;
}

struct LargeCase {
  const char* Name;
  int Glyphs;
  int Version;
  bool LargeLayout;  // the glyphs start past the 20 bits of the normal descriptor
};

class LvglLargeFontTest : public ::testing::TestWithParam<LargeCase> {};

// 8192 glyphs of 128 bytes fill exactly 1 MiB, the last starting at 1,048,448; one more starts
// at 2^20, which the 20-bit bitmap_index cannot hold.
TEST_P(LvglLargeFontTest, EveryGlyphIsFoundAtItsBitmapIndex) {
  const LargeCase& c = GetParam();
  const ExportFont font = BlockGlyphFont(c.Glyphs);
  const ExportResult result = BuildLvglFont(font, c.Version, "font.c", "");
  ASSERT_TRUE(result.Ok()) << result.Refusal;
  EXPECT_EQ(result.Bytes.find("LV_FONT_FMT_TXT_LARGE") != std::string::npos, c.LargeLayout);

  const LvglReadBack back = CompileAndRead(result.Bytes, c.Version, result.RomBytes, c.LargeLayout);
  ASSERT_EQ(back.Glyphs.size(), font.Chars.size() + 1);
  EXPECT_EQ(back.Glyphs.back()[0], (c.Glyphs - 1) * 128LL);
  const DecodedFont expected = ExpectedOf(font);
  for (const auto& [code, glyph] : expected) {
    const std::optional<DecodedGlyph> decoded = back.Glyph(code);
    ASSERT_TRUE(decoded.has_value()) << static_cast<unsigned>(code);
    ASSERT_EQ(*decoded, glyph) << static_cast<unsigned>(code);
  }

  if (c.LargeLayout) {  // built where the library reads the normal layout, it stops the build
    TempDir dir;
    WriteFile(dir / "lvgl.h", kLvglDeclarations);
    WriteFile(dir / "font.c", result.Bytes);
    const std::string problems = CCompileProblems(dir.Path(), "font.c", LvglCFlags(c.Version));
    EXPECT_NE(problems.find("#error"), std::string::npos) << problems;
    EXPECT_NE(problems.find("set LV_FONT_FMT_TXT_LARGE to 1"), std::string::npos) << problems;
  }
}

INSTANTIATE_TEST_SUITE_P(AroundOneMebibyte, LvglLargeFontTest,
                         ::testing::Values(LargeCase{"JustUnderVersion9", 8192, 9, false},
                                           LargeCase{"JustOverVersion9", 8193, 9, true},
                                           LargeCase{"JustOverVersion8", 8193, 8, true}),
                         [](const ::testing::TestParamInfo<LargeCase>& param) {
                           return std::string(param.param.Name);
                         });

TEST(LvglFontTest, OutputNamesThatWouldClashStillCompile) {
  const auto doc = CodePageFixture(0);
  for (const std::string name :
       {"int.c", "lv_font_t.c", "lv_font_get_bitmap_fmt_txt.c", "main.c", "3d font.c", "_Bool.c"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    WriteFile(dir / "lvgl.h", kLvglDeclarations);
    WriteFile(dir / "out.c", ExportAs(*doc, "lvgl", name).Bytes);
    EXPECT_EQ(CCompileProblems(dir.Path(), "out.c", LvglCFlags(9)), "");
  }
}

}  // namespace
}  // namespace tobrin
