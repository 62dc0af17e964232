// The preview's line of text against the exported C: the font is imported, exported, compiled
// and read back from its GUI_CHARINFO table, a small proportional-font engine draws the text
// from that table, and every device pixel must match the preview's picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "draw/text_line.h"
#include "export/c_source_writer.h"
#include "font/code_page_encoding.h"
#include "import/font_import.h"
#include "tests/support/c_roundtrip.h"
#include "tests/support/font_choices.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::CFontReadBack;
using testing::MakeFontChoice;

// Ink of the display after the engine wrote the codes from (0, 0): for each code the font
// holds, XSize columns of YSize rows at the pen, then the pen moves by XDist; a code outside
// the font's range draws nothing and does not move the pen.
std::vector<std::string> EngineDraw(const CFontReadBack& font, const std::vector<int>& codes,
                                    int width, int height) {
  std::vector<std::string> display(static_cast<std::size_t>(height), std::string(width, '_'));
  int pen = 0;
  for (const int code : codes) {
    const auto found = font.Glyphs.find(code);
    if (code < font.First || code > font.Last || found == font.Glyphs.end()) continue;
    const testing::CGlyphBits& bits = found->second;
    for (int y = 0; y < font.YSize && y < height; ++y) {
      for (int x = 0; x < bits.XSize && pen + x < width; ++x) {
        if (bits.Rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == 'X') {
          display[static_cast<std::size_t>(y)][static_cast<std::size_t>(pen + x)] = 'X';
        }
      }
    }
    pen += bits.XDist;
  }
  return display;
}

// The device pixels of the preview: ink wherever the block of a device pixel is black or red.
std::vector<std::string> PreviewInk(const draw::Surface& picture,
                                    const draw::PreviewOptions& options, int width, int height) {
  std::vector<std::string> display(static_cast<std::size_t>(height), std::string(width, '_'));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t pixel =
          picture.Pixel(draw::ScreenOf(x, options), draw::ScreenOf(y, options));
      if (pixel == kInk || pixel == draw::IndexOf(draw::kOutsideInk)) {
        display[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 'X';
      }
    }
  }
  return display;
}

struct EngineCase {
  const char* Name;
  FontChoice Choice;
  std::string Text;
  FontSettings Override;  // fields set here replace the imported ones
  Spacing ExpectedPitch;
};

class TextLineAgainstCompiledFont : public ::testing::TestWithParam<EngineCase> {};

TEST_P(TextLineAgainstCompiledFont, DrawsEveryPixelAsTheEngineDoes) {
  const EngineCase& c = GetParam();
  auto doc = std::make_unique<FontDocument>();
  std::string error;
  ASSERT_TRUE(ImportFont(*doc, c.Choice, &error)) << error;
  if (c.Override.Pitch) doc->Settings.Pitch = c.Override.Pitch;
  if (c.Override.Gap) doc->Settings.Gap = c.Override.Gap;
  if (c.Override.SpaceAdvance) doc->Settings.SpaceAdvance = c.Override.SpaceAdvance;
  EXPECT_EQ(AdvanceRuleOf(*doc).Pitch, c.ExpectedPitch);

  const testing::TempDir dir;
  ASSERT_EQ(WriteCSource(*doc, dir / "font.c", "font.c", 0x3F0A), WriteResult::Written);
  const CFontReadBack font = testing::CompileAndReadBack(dir / "font.c");
  ASSERT_TRUE(font.Ok()) << font.Diagnostics;

  const EncodedText text = EncodeText(doc->Params.Charset, std::string_view(c.Text));
  EXPECT_TRUE(text.Missing.empty());
  // Wide enough for the whole line, so nothing is cut; then the line in a small display.
  for (const draw::PreviewOptions options :
       {draw::PreviewOptions{.DisplayWidth = 1000, .DisplayHeight = 40, .Zoom = 1},
        draw::PreviewOptions{.DisplayWidth = 128, .DisplayHeight = 40, .Zoom = 3, .Grid = true}}) {
    const draw::TextPreview preview =
        draw::RenderTextPreview(*doc, text.Codes, AdvanceRuleOf(*doc), options);
    const int width = std::max(options.DisplayWidth, preview.Layout.Width);
    const std::vector<std::string> expected = EngineDraw(font, text.Codes, width, 40);
    EXPECT_EQ(PreviewInk(preview.Picture, options, width, 40), expected)
        << "display " << options.DisplayWidth << " zoom " << options.Zoom;
    EXPECT_EQ(preview.Overflows, preview.Layout.Width > options.DisplayWidth);
  }

  // The string's width as the library measures it: the sum of XDist.
  int distance = 0;
  for (const int code : text.Codes) {
    if (code >= font.First && code <= font.Last) distance += font.Glyphs.at(code).XDist;
  }
  const draw::TextLayout layout = draw::LayOutText(*doc, text.Codes, AdvanceRuleOf(*doc));
  EXPECT_EQ(layout.Advance, distance);
  EXPECT_EQ(layout.Height, font.YSize);
}

const std::string kWestern =
    "The quick brown fox jumps over the lazy dog 0123456789 \xC3\x86\xC3\xBF!";
// A tab (code 9) lies below the font's first code: drawn nowhere, no move.
const std::string kWithTab = "Tab\there, fi\xC2\xA0\xE2\x82\xAC 12";
const std::string kRussian =
    "\xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1\x8C \xD0\xB6\xD0\xB5 \xD0\xB5\xD1\x89\xD1\x91 "
    "\xD1\x8D\xD1\x82\xD0\xB8\xD1\x85 \xD0\xBC\xD1\x8F\xD0\xB3\xD0\xBA\xD0\xB8\xD1\x85 "
    "\xD0\xA4\xD0\xA0 0123456789";

INSTANTIATE_TEST_SUITE_P(
    Fonts, TextLineAgainstCompiledFont,
    ::testing::Values(
        EngineCase{"DejaVuSansProportional",
                   MakeFontChoice("DejaVu Sans", 10),
                   kWestern,
                   {},
                   Spacing::Proportional},
        EngineCase{"DejaVuSansMonoFixed",
                   MakeFontChoice("DejaVu Sans Mono", 12),
                   kWestern,
                   {},
                   Spacing::Fixed},
        EngineCase{"DejaVuSansWideGapAndSpace", MakeFontChoice("DejaVu Sans", 9), kWithTab,
                   FontSettings{.Gap = 3, .SpaceAdvance = 7}, Spacing::Proportional},
        EngineCase{"DejaVuSansMonoAsProportional", MakeFontChoice("DejaVu Sans Mono", 10), kWithTab,
                   FontSettings{.Pitch = Spacing::Proportional}, Spacing::Proportional},
        EngineCase{"DejaVuSansCyrillic",
                   MakeFontChoice("DejaVu Sans", 11, false, false, 204),
                   kRussian,
                   {},
                   Spacing::Proportional}),
    [](const ::testing::TestParamInfo<EngineCase>& test) { return test.param.Name; });

}  // namespace
}  // namespace tobrin
