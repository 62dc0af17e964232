/*
 * Checks the import of installed fonts stage by stage and then as a whole. A renderer draws each
 * code onto a surface, and RenderGlyphTable turns the surface into glyph records, measures their
 * ink and derives the cell size. ApplySpinEditLimits then settles that cell, StoreFontIdentity
 * records face and style, and ComposeOutFileName builds the output name from both; the last tests
 * run ImportFont end to end. Tests on real fonts need DejaVu Sans and Liberation Mono installed,
 * while the pixel-exact ones use a scripted renderer and need no font.
 */
#include "import/font_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include "tests/support/render_test_support.h"

namespace tobrin {
namespace {

using testing::MakeFontChoice;

std::unique_ptr<FontDocument> NewDocument() { return std::make_unique<FontDocument>(); }

// Ink extent of a record over its whole block, counted the plain way: the largest ink column
// and row, -1 when there is no ink.
struct Extent {
  // Starting at -1 makes "largest index + 1" come out as 0 for a glyph without ink, which is the
  // width and height its record must hold.
  int MaxColumn = -1;
  int MaxRow = -1;
};
Extent InkExtent(const GlyphRecord& record) {
  Extent extent;
  for (int x = 0; x < kGlyphSide; ++x)
    for (int y = 0; y < kGlyphSide; ++y)
      if (record.IsInk(x, y)) {
        extent.MaxColumn = std::max(extent.MaxColumn, x);
        extent.MaxRow = std::max(extent.MaxRow, y);
      }
  return extent;
}

// Looks at the pixels alone, so it can contradict a record whose stored Width or Height is wrong.
bool HasInk(const GlyphRecord& record) {
  return std::any_of(record.Pixels.begin(), record.Pixels.end(), [](auto p) { return p == kInk; });
}

struct InstalledFont {
  const char* Family;
  int Points;
};
// GoogleTest finds this by argument-dependent lookup and prints the case readably in failure
// messages.
void PrintTo(const InstalledFont& f, std::ostream* os) { *os << f.Family << " " << f.Points; }

class ImportInstalledFont : public ::testing::TestWithParam<InstalledFont> {};

// Measures each record again with InkExtent and compares that with the size the import stored,
// then takes the maximum over all records to check the derived cell.
TEST_P(ImportInstalledFont, FillsEveryRecordAndDerivesTheCell) {
  auto renderer = testing::OpenOrFail(MakeFontChoice(GetParam().Family, GetParam().Points));
  ASSERT_TRUE(renderer);
  auto doc = NewDocument();
  // A selection other than 0 is made first, so the CurrentGlyph check below shows that the import
  // moves it back to the first glyph.
  doc->SelectGlyph(77);
  doc->Glyph(32).Pixels.fill(kInk);  // whatever was there before is replaced
  const DerivedCellSize derived = RenderGlyphTable(*doc, *renderer);

  EXPECT_EQ(doc->CurrentGlyph, &doc->Glyph(0));
  // Unlike a single record, the cell starts from index 0, so it is at least 1 x 1 even when
  // nothing has ink.
  Extent font{0, 0};
  for (int code = 0; code < kGlyphCount; ++code) {
    const GlyphRecord& record = doc->Glyph(code);
    ASSERT_EQ(record.MarkerValue(), kImportMarker) << code;
    ASSERT_TRUE(std::all_of(record.Pixels.begin(), record.Pixels.end(), [](auto p) {
      return p == kInk || p == kPaper;
    })) << code;
    // Measured from the copied pixels and not from the renderer, so it tests that Width and Height
    // agree with what the record holds.
    const Extent extent = InkExtent(record);
    EXPECT_EQ(record.Width, extent.MaxColumn + 1) << code;
    EXPECT_EQ(record.Height, extent.MaxRow + 1) << code;
    font.MaxColumn = std::max(font.MaxColumn, extent.MaxColumn);
    font.MaxRow = std::max(font.MaxRow, extent.MaxRow);
  }
  EXPECT_EQ(derived.Width, font.MaxColumn + 1);
  EXPECT_EQ(derived.Height, font.MaxRow + 1);
  EXPECT_EQ(doc->Params.CellWidth, derived.Width);
  EXPECT_EQ(doc->Params.CellHeight, derived.Height);

  EXPECT_TRUE(HasInk(doc->Glyph('A')));
  EXPECT_GT(doc->Glyph('A').Width, 0);
  EXPECT_FALSE(HasInk(doc->Glyph(' ')));
  EXPECT_EQ(doc->Glyph(' ').Width, 0);
  EXPECT_EQ(doc->Glyph(' ').Height, 0);
  // The em is round(points * 4 / 3) pixels; the cell is in that order, clipped at 32.
  const int em = EmPixels(GetParam().Points);
  // For 10 points the em is 13 pixels, so the height must lie in 13 to 26. For 24 points the em is
  // 32, both bounds meet, and the height must be exactly 32.
  EXPECT_GE(derived.Height, std::min(32, em)) << "em " << em;
  EXPECT_LE(derived.Height, std::min(32, em * 2));
}

INSTANTIATE_TEST_SUITE_P(Fonts, ImportInstalledFont,
                         ::testing::Values(InstalledFont{"DejaVu Sans", 8},
                                           InstalledFont{"DejaVu Sans", 12},
                                           InstalledFont{"DejaVu Sans", 24},
                                           InstalledFont{"Liberation Mono", 10}));

// At 48 points the em is 64 pixels, twice the side of the block, so ink has to be cut off at
// column and row 31.
TEST(ImportLargeFont, IsClippedToTheBlock) {
  auto renderer = testing::OpenOrFail(MakeFontChoice("DejaVu Sans", 48));
  ASSERT_TRUE(renderer);
  auto doc = NewDocument();
  const DerivedCellSize derived = RenderGlyphTable(*doc, *renderer);
  EXPECT_EQ(derived.Width, 32);
  EXPECT_EQ(derived.Height, 32);
  EXPECT_EQ(doc->Glyph('W').Width, 32);
}

// Draws whatever the test asks for, so the copying and measuring can be checked pixel by pixel.
class ScriptedRenderer : public GlyphRenderer {
 public:
  // May stay empty: DrawCode tests it before the call, and every glyph is then blank.
  std::function<void(std::uint8_t, GlyphSurface&)> Draw;
  void DrawCode(std::uint8_t code, GlyphSurface& surface) override {
    // Paper goes in first, so a script only sets the pixels it wants and nothing from an earlier
    // code can show through.
    surface.Pixels.fill(255);
    if (Draw) Draw(code, surface);
  }
  // Ignores Draw and gives a blank surface; the scripts here answer to codes only.
  void DrawCodePoint(char32_t, GlyphSurface& surface) override { surface.Pixels.fill(255); }
};

TEST(RenderGlyphTable, OnlyExactBlackIsInkAndIsCopiedToItsPixel) {
  ScriptedRenderer renderer;
  renderer.Draw = [](std::uint8_t code, GlyphSurface& s) {
    if (code != 9) return;
    // Surface rows are indexed y first, while GlyphRecord::Pixel takes x first.
    s.Row(3)[7] = 0;   // ink at x 7, y 3
    s.Row(20)[2] = 1;  // a grey or coloured palette entry is paper
    s.Row(5)[30] = 128;
  };
  auto doc = NewDocument();
  const DerivedCellSize derived = RenderGlyphTable(*doc, renderer);
  const GlyphRecord& record = doc->Glyph(9);
  EXPECT_EQ(record.Pixel(7, 3), kInk);
  // The mirrored position must be paper, which catches a copy that swaps x and y.
  EXPECT_EQ(record.Pixel(3, 7), kPaper);
  EXPECT_EQ(record.Pixel(2, 20), kPaper);
  EXPECT_EQ(record.Pixel(30, 5), kPaper);
  // Only the ink at (7, 3) counts: 7 + 1 = 8 wide and 3 + 1 = 4 high. If the values 1 and 128
  // counted as ink, the size would be 31 x 21.
  EXPECT_EQ(record.Width, 8);
  EXPECT_EQ(record.Height, 4);
  EXPECT_EQ(derived.Width, 8);
  EXPECT_EQ(derived.Height, 4);
}

struct EdgeInk {
  const char* Name;
  std::vector<std::pair<int, int>> Ink;  // (x, y)
  int Width, Height;                     // of the record
  int CellWidth, CellHeight;             // derived, when this is the only glyph with ink
};
void PrintTo(const EdgeInk& c, std::ostream* os) { *os << c.Name; }

class ExtentAtTheEdges : public ::testing::TestWithParam<EdgeInk> {};

// Inks one code only, so the derived cell depends on that glyph alone. With ink in rows 0 and 9 of
// column 0, the record is 1 wide and 10 high, and so is the cell; with no ink the record is 0 x 0
// but the cell 1 x 1.
TEST_P(ExtentAtTheEdges, RecordAndCell) {
  ScriptedRenderer renderer;
  renderer.Draw = [&](std::uint8_t code, GlyphSurface& s) {
    if (code != 200) return;
    for (auto [x, y] : GetParam().Ink) s.Row(y)[x] = 0;
  };
  auto doc = NewDocument();
  const DerivedCellSize derived = RenderGlyphTable(*doc, renderer);
  EXPECT_EQ(doc->Glyph(200).Width, GetParam().Width);
  EXPECT_EQ(doc->Glyph(200).Height, GetParam().Height);
  EXPECT_EQ(derived.Width, GetParam().CellWidth);
  EXPECT_EQ(derived.Height, GetParam().CellHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtentAtTheEdges,
    ::testing::Values(EdgeInk{"NoInk", {}, 0, 0, 1, 1},
                      EdgeInk{"TopLeftOnly", {{0, 0}}, 1, 1, 1, 1},
                      EdgeInk{"LeftColumnOnly", {{0, 0}, {0, 9}}, 1, 10, 1, 10},
                      EdgeInk{"TopRowOnly", {{0, 0}, {12, 0}}, 13, 1, 13, 1},
                      EdgeInk{"BottomRightCorner", {{31, 31}}, 32, 32, 32, 32}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(RenderGlyphTable, ResetsEveryRecordAndLeavesTheRestAlone) {
  ScriptedRenderer renderer;  // draws nothing
  auto doc = NewDocument();
  // Every field gets a value the import must overwrite, so a record it skipped would fail the
  // checks below.
  for (GlyphRecord& record : doc->Glyphs) {
    record.Pixels.fill(kInk);
    record.Width = record.Height = 9;
    record.SetMarker(0x1234);
  }
  doc->UndoGlyph.Pixels.fill(3);
  doc->UndoGlyph.Width = 5;
  doc->ClipboardGlyph.Pixels[17] = 44;
  StoreText(doc->OutFileName, "kept.c");
  StoreText(doc->FontName, "Before");
  // Copies taken before the call serve as the reference for the parts of the document that must
  // not change.
  const GlyphRecord undo = doc->UndoGlyph;
  const GlyphRecord clipboard = doc->ClipboardGlyph;
  const TextField outName = doc->OutFileName;

  RenderGlyphTable(*doc, renderer);
  for (const GlyphRecord& record : doc->Glyphs) {
    ASSERT_TRUE(std::all_of(record.Pixels.begin(), record.Pixels.end(),
                            [](auto p) { return p == kPaper; }));
    ASSERT_EQ(record.Width, 0);
    ASSERT_EQ(record.Height, 0);
    ASSERT_EQ(record.MarkerValue(), kImportMarker);
  }
  // Compares whole records, so size and marker are covered as well as the pixels.
  EXPECT_EQ(0, std::memcmp(&doc->UndoGlyph, &undo, sizeof undo));
  EXPECT_EQ(0, std::memcmp(&doc->ClipboardGlyph, &clipboard, sizeof clipboard));
  EXPECT_EQ(doc->OutFileName, outName);
  EXPECT_EQ(TextOf(doc->FontName), "Before");  // the face name is StoreFontIdentity's job
}

struct SpinCase {
  const char* Name;
  DerivedCellSize Derived;
  ShownCellSize Shown;
  int CellWidth, CellHeight;  // afterwards
};
void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.Name; }

class SpinEditLimits : public ::testing::TestWithParam<SpinCase> {};

// A derived size under the lower limit is raised only if the control showed something other than
// that limit. With {2, 2} derived and {5, 12} shown, the width clamps to 5, which is already
// shown, so the cell keeps 2; the height clamps to 7, differs from 12, and the cell becomes 7.
TEST_P(SpinEditLimits, SettleTheCell) {
  auto doc = NewDocument();
  // The document enters with the derived size in its cell, the state RenderGlyphTable leaves
  // behind.
  doc->Params.CellWidth = GetParam().Derived.Width;
  doc->Params.CellHeight = GetParam().Derived.Height;
  const ShownCellSize shown = ApplySpinEditLimits(*doc, GetParam().Derived, GetParam().Shown);
  EXPECT_EQ(doc->Params.CellWidth, GetParam().CellWidth);
  EXPECT_EQ(doc->Params.CellHeight, GetParam().CellHeight);
  // The returned size is the clamped one even where the cell keeps its smaller value: {3, 4} over
  // {5, 7} returns 5 x 7 while the cell stays 3 x 4.
  EXPECT_EQ(shown.Width, std::clamp(GetParam().Derived.Width, 5, 32));
  EXPECT_EQ(shown.Height, std::clamp(GetParam().Derived.Height, 7, 32));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpinEditLimits,
    ::testing::Values(
        // A new window shows 32 in both: a small font is raised to the lower limits.
        SpinCase{"NewWindowSmallFont", {3, 4}, {32, 32}, 5, 7},
        SpinCase{"NewWindowNoInk", {1, 1}, {32, 32}, 5, 7},
        SpinCase{"NewWindowInRange", {20, 19}, {32, 32}, 20, 19},
        SpinCase{"NewWindowFullBlock", {32, 32}, {32, 32}, 32, 32},
        SpinCase{"AtLimitsAlready", {6, 9}, {5, 7}, 6, 9},
        // Showing the limit already: setting it changes nothing, so the derived size stays.
        SpinCase{"ShowingTheLimits", {3, 4}, {5, 7}, 3, 4},
        SpinCase{"WidthShowingItsLimit", {2, 2}, {5, 12}, 2, 7}),
    [](const auto& test) { return std::string(test.param.Name); });

struct NameCase {
  const char* Face;
  int CellHeight;
  bool Bold, Italic;
  int Charset;
  const char* Expected;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.Expected; }

class ComposedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ComposedName, FromFaceHeightStyleAndCharset) {
  const NameCase& c = GetParam();
  auto doc = NewDocument();
  // The 11 points must not turn up in any expected name; the number there is the cell height.
  FontChoice choice = MakeFontChoice(c.Face, 11);
  choice.Bold = c.Bold;
  choice.Italic = c.Italic;
  choice.Charset = c.Charset;
  StoreFontIdentity(*doc, choice);
  // Set before composing, because the name reads the height from the document.
  doc->Params.CellHeight = c.CellHeight;
  EXPECT_EQ(ComposeOutFileName(*doc), c.Expected);
  // The document name keeps the ".c" and adds its own ending after it, as in
  // "GUI_FontArial_32BI_238.c.tBRN".
  EXPECT_EQ(ImportDocumentName(ComposeOutFileName(*doc)), std::string(c.Expected) + ".tBRN");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComposedName,
    ::testing::Values(
        NameCase{"Courier New", 16, true, false, 204, "GUI_FontCourier_New_16B_204.c"},
        NameCase{"DejaVu Sans", 7, false, false, 0, "GUI_FontDejaVu_Sans_7_0.c"},
        NameCase{"Arial", 32, true, true, 238, "GUI_FontArial_32BI_238.c"},
        NameCase{"Liberation Mono", 13, false, true, 2, "GUI_FontLiberation_Mono_13I_2.c"},
        NameCase{"A  B ", 9, false, false, 161, "GUI_FontA__B__9_161.c"}));

TEST(StoreFontIdentity, RecordsStyleSizeAndScriptButNotLines) {
  auto doc = NewDocument();
  // Filling the field with 'x' shows that the bytes after the stored name, from index 15 on, are
  // cleared and not left over.
  doc->FontName.fill('x');
  FontChoice choice = MakeFontChoice("Liberation Mono", 10);
  choice.Italic = true;
  choice.Underline = true;
  choice.StrikeOut = true;
  choice.Charset = 204;
  StoreFontIdentity(*doc, choice);
  EXPECT_EQ(TextOf(doc->FontName), "Liberation_Mono");
  EXPECT_TRUE(
      std::all_of(doc->FontName.begin() + 15, doc->FontName.end(), [](char c) { return c == 0; }));
  EXPECT_EQ(doc->Params.Bold, 0);
  EXPECT_EQ(doc->Params.Italic, 1);
  EXPECT_EQ(doc->Params.FontSize, 10);
  EXPECT_EQ(doc->Params.Charset, 204);
}

TEST(StoreFontIdentity, LongFaceCutAt250BytesOnACharacterBoundary) {
  auto doc = NewDocument();
  StoreFontIdentity(*doc, MakeFontChoice(std::string(300, 'a'), 8));
  EXPECT_EQ(TextOf(doc->FontName), std::string(250, 'a'));
  // A two-byte character across the 250th byte is left out whole.
  const std::string face = std::string(249, 'b') + "\xC3\xA9" + "tail";
  // Stored over the longer name from above, so the zero check below also proves that its last 'a'
  // is gone.
  StoreFontIdentity(*doc, MakeFontChoice(face, 8));
  EXPECT_EQ(TextOf(doc->FontName), std::string(249, 'b'));
  EXPECT_TRUE(
      std::all_of(doc->FontName.begin() + 249, doc->FontName.end(), [](char c) { return c == 0; }));
}

TEST(ImportFont, FirstImportSettlesTheCellAndNamesTheOutput) {
  auto doc = NewDocument();
  StoreText(doc->OutFileName, "untouched.c");
  FontChoice choice = MakeFontChoice("DejaVu Sans", 8);
  choice.Bold = true;
  std::string error;
  // Returns the composed name without storing it; OutFileName stays as it was until the caller
  // writes it.
  const auto name = ImportFont(*doc, choice, &error);
  ASSERT_TRUE(name) << error;
  EXPECT_GE(doc->Params.CellWidth, 5);
  EXPECT_GE(doc->Params.CellHeight, 7);
  EXPECT_EQ(*name, "GUI_FontDejaVu_Sans_" + std::to_string(doc->Params.CellHeight) + "B_0.c");
  EXPECT_EQ(TextOf(doc->OutFileName), "untouched.c");
  EXPECT_EQ(doc->Params.FontSize, 8);
}

TEST(ImportFont, UnderlineIsDrawnButNotRecorded) {
  auto plain = NewDocument();
  auto underlined = NewDocument();
  FontChoice choice = MakeFontChoice("DejaVu Sans", 12);
  std::string error;
  const auto plainName = ImportFont(*plain, choice, &error);
  choice.Underline = true;
  const auto underlinedName = ImportFont(*underlined, choice, &error);
  ASSERT_TRUE(plainName && underlinedName) << error;
  // Bold and italic have letters in the name, underline has none.
  EXPECT_EQ(*underlinedName,
            "GUI_FontDejaVu_Sans_" + std::to_string(underlined->Params.CellHeight) + "_0.c");
  EXPECT_EQ(underlined->Params.Bold, 0);
  EXPECT_EQ(underlined->Params.Italic, 0);
  // A net count: pixels inked only in the underlined font add one, pixels inked only in the plain
  // font take one away.
  int extraInk = 0;
  for (int code = 0; code < kGlyphCount; ++code)
    for (int i = 0; i < kGlyphSide * kGlyphSide; ++i)
      extraInk +=
          (underlined->Glyph(code).Pixels[i] == kInk) - (plain->Glyph(code).Pixels[i] == kInk);
  // More than 256 over 256 glyphs means an average gain above one pixel per glyph.
  EXPECT_GT(extraInk, 256);
}

TEST(ImportFont, UnknownFamilyLeavesTheDocumentAlone) {
  auto doc = NewDocument();
  doc->Glyph(65).Pixel(1, 1) = kInk;
  doc->Params.CellWidth = 17;
  std::string error;
  EXPECT_FALSE(ImportFont(*doc, MakeFontChoice("Tobrin Missing Family", 12), &error));
  EXPECT_NE(error.find("Tobrin Missing Family"), std::string::npos);
  EXPECT_EQ(doc->Glyph(65).Pixel(1, 1), kInk);
  EXPECT_EQ(doc->Params.CellWidth, 17);
  // RenderGlyphTable stamps every record with kImportMarker, so a marker still at 0 shows that
  // this record was never reached.
  EXPECT_EQ(doc->Glyph(65).MarkerValue(), 0);
}

}  // namespace
}  // namespace tobrin
