// The cost table counts each format without writing it; every figure and refusal must be the
// one the full write gives (whose bytes each format's own test checks against the compiler),
// for code-page and Unicode fonts, a choice of characters, both LVGL versions, an LVGL font in
// the large layout and a Unicode font without characters.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "export/file_formats.h"
#include "tests/support/export_check.h"

namespace tobrin {
namespace {

using namespace tobrin::testing;

struct CostCase {
  const char* Name;
  int Charset;         // the code-page font's script, or -1 for a Unicode font
  int UnicodeGlyphs;   // with -1: 0 for the fixture's characters, else that many 32 x 32 glyphs
  bool Empty = false;  // a Unicode font without characters
  FormatOptions Options = {};
};

std::unique_ptr<UnicodeFont> UnicodeFontOf(const CostCase& c) {
  auto font = std::make_unique<UnicodeFont>();
  if (c.Empty) {
    font->Params.CellWidth = 8;
    font->Params.CellHeight = 8;
    return font;
  }
  if (c.UnicodeGlyphs == 0) {
    const ExportFont fixture = UnicodeFixture();
    font->Params.CellWidth = fixture.CellWidth;
    font->Params.CellHeight = fixture.CellHeight;
    for (const ExportChar& ch : fixture.Chars) font->Set(ch.Code, ch.Glyph);
    return font;
  }
  font->Params.CellWidth = 32;
  font->Params.CellHeight = 32;
  for (int i = 0; i < c.UnicodeGlyphs; ++i) {
    GlyphBits bits;
    bits.SetInk(0, 0, true);
    bits.SetInk(31, 31, true);
    bits.SetInk(i % 30 + 1, i % 29 + 1, true);
    bits.Width = bits.Height = 32;
    font->Set(static_cast<char32_t>(0x4E00 + i), bits);
  }
  return font;
}

class FormatCostTest : public ::testing::TestWithParam<CostCase> {};

TEST_P(FormatCostTest, CountedCostIsTheWrittenOnes) {
  const CostCase& c = GetParam();
  std::unique_ptr<FontDocument> doc =
      c.Charset >= 0 ? CodePageFixture(c.Charset) : std::make_unique<FontDocument>();
  const std::unique_ptr<UnicodeFont> unicode = c.Charset >= 0 ? nullptr : UnicodeFontOf(c);
  const std::vector<FormatCost> costs = FormatCosts(*doc, c.Options, unicode.get());
  ASSERT_EQ(costs.size(), FileFormats().size());
  for (std::size_t i = 0; i < costs.size(); ++i) {
    const FileFormat& format = FileFormats()[i];
    SCOPED_TRACE(std::string(format.Id));
    EXPECT_EQ(costs[i].Format, &format);
    ExportJob job;
    job.Doc = doc.get();
    job.Unicode = unicode.get();
    job.OutputName = StoredNameFor(format, "font.c");
    job.Tag = "0000";
    job.Options = c.Options;
    if (!format.ChoosesChars) job.Options.Chars.clear();
    const ExportResult written = format.Write(job);
    EXPECT_EQ(costs[i].Result.Refusal, written.Refusal);
    EXPECT_EQ(costs[i].Result.RomBytes, written.RomBytes);
    EXPECT_EQ(written.Ok(), !written.Bytes.empty());
  }
}

FormatOptions Chosen(std::vector<CharRange> chars, int lvglVersion = 9) {
  FormatOptions options;
  options.Chars = std::move(chars);
  options.LvglVersion = lvglVersion;
  return options;
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FormatCostTest,
    ::testing::Values(CostCase{"Western", 0, 0},
                      CostCase{"CyrillicLvgl8", 204, 0, false, Chosen({}, 8)},
                      CostCase{"WesternBasicLatin", 0, 0, false, Chosen({{0x20, 0x7E}})},
                      CostCase{"Unicode", -1, 0},
                      CostCase{"UnicodeGreek", -1, 0, false, Chosen({{0x391, 0x3C9}})},
                      CostCase{"UnicodeOverOneMebibyte", -1, 8193},
                      CostCase{"EmptyUnicode", -1, 0, true}),
    [](const ::testing::TestParamInfo<CostCase>& param) { return std::string(param.param.Name); });

// A Unicode font without characters goes out in no format of characters: BDF readers reject
// its CHARS 0 as the libraries would have nothing to draw, so BDF refuses it as they do.
TEST(FormatCostTest, AnEmptyUnicodeFontIsRefusedAsBdfWithTheLibrariesReason) {
  FontDocument doc;
  UnicodeFont empty;
  empty.Params.CellWidth = empty.Params.CellHeight = 8;
  ExportJob job;
  job.Doc = &doc;
  job.Unicode = &empty;
  job.OutputName = "font.bdf";
  const ExportResult bdf = FindFileFormat("bdf")->Write(job);
  EXPECT_FALSE(bdf.Ok());
  EXPECT_TRUE(bdf.Bytes.empty());
  for (const char* id : {"u8g2", "raw"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(FindFileFormat(id)->Write(job).Refusal, bdf.Refusal);
  }
}

}  // namespace
}  // namespace tobrin
