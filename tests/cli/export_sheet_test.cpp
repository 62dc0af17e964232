// tobrin-cli export writes the glyph sheet when OUT ends in ".bmp", in any case, and C source
// for every other name.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "export/bmp_sheet_writer.h"
#include "font/font_file.h"
#include "tests/support/bmp_reader.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using testing::ReadOneBitBmp;
using testing::ReadWholeFile;
using testing::RunProgram;
using testing::TempDir;

// Saves a small font built in memory as a font file, then runs the built command-line program on
// it in a temporary folder. The parameterised test compares the exported bytes with BuildBmpSheet
// of the same document and then decodes them, so the one inked pixel of 'A' is also checked
// against fixed coordinates. The plain test exports to near-miss names and looks for C source
// instead.
const std::string kCli = TOBRIN_BINARY_DIR "/cli/tobrin-cli";

class ExportSheetTest : public ::testing::TestWithParam<std::string> {
 protected:
  ExportSheetTest() {
    ClearGlyphTable(*doc_);
    StoreText(doc_->FontName, "Demo_Sans");
    doc_->Params = FontParams{6, 8, 10, 0, 0, 0};
    doc_->Glyph('A').Pixel(2, 3) = kInk;
    doc_->Glyph('A').Width = 3;
    doc_->Glyph('A').Height = 4;
  }

  TempDir dir_;
  std::unique_ptr<FontDocument> doc_ = std::make_unique<FontDocument>();
};

TEST_P(ExportSheetTest, WritesTheSheetForABmpName) {
  const std::filesystem::path font = dir_ / "demo.tbrn";
  // The stored output name demo.c differs from OUT, so the last check can show that a given OUT
  // keeps the stored name from being written as well.
  ASSERT_EQ(WriteFontFile(*doc_, font, "demo.c"), WriteResult::Written);
  const std::filesystem::path out = dir_ / GetParam();

  const auto run = RunProgram({kCli, "export", font.string(), out.string()});
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Out, "Wrote " + out.string() + "\n");
  const std::string written = ReadWholeFile(out);
  const std::vector<std::byte> expected = BuildBmpSheet(*doc_);
  EXPECT_EQ(written, std::string(reinterpret_cast<const char*>(expected.data()), expected.size()));

  // 'A' is in grid column 1, row 4 of 6 x 8 cells: its pixel (2, 3) at (10, 40).
  const auto bmp = ReadOneBitBmp(written);
  ASSERT_TRUE(bmp);
  // Sixteen 6-pixel columns and seventeen one-pixel lines make 96 + 17 = 113; sixteen 8-pixel rows
  // make 128 + 17 = 145. The pixel is at x = 1 + 1 * 7 + 2 and y = 1 + 4 * 9 + 3.
  EXPECT_EQ(bmp->width, 113);
  EXPECT_EQ(bmp->height, 145);
  // Index 0 is ink and 1 is background, so the right-hand neighbour must be blank.
  EXPECT_EQ(bmp->Index(10, 40), 0);
  EXPECT_EQ(bmp->Index(11, 40), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "demo.c"));
}

INSTANTIATE_TEST_SUITE_P(Names, ExportSheetTest,
                         ::testing::Values("sheet.bmp", "SHEET.BMP", "Sheet.Bmp", "x.c.bmp"),
                         [](const auto& test) {
                           // GoogleTest accepts only letters, digits and underscores here:
                           // "x.c.bmp" becomes "x_c_bmp_3".
                           std::string name;
                           for (const char c : test.param) name += std::isalnum(c) ? c : '_';
                           return name + "_" + std::to_string(test.index);
                         });

// Names that merely contain "bmp" still get C source.
TEST(ExportSheetNames, OtherNamesGetCSource) {
  TempDir dir;
  auto doc = std::make_unique<FontDocument>();
  ClearGlyphTable(*doc);
  doc->Params = FontParams{6, 8, 10, 0, 0, 0};
  const std::filesystem::path font = dir / "demo.tbrn";
  ASSERT_EQ(WriteFontFile(*doc, font, "demo.c"), WriteResult::Written);
  for (const std::string name : {"bmp.c", "sheet.bmp.c", "sheetbmp", "sheet.bm"}) {
    const auto run =
        RunProgram({kCli, "export", "--tag", "1", font.string(), (dir / name).string()});
    EXPECT_EQ(run.ExitCode, 0) << name << run.Err;
    const std::string written = ReadWholeFile(dir / name);
    // A BMP file starts with the two bytes "BM".
    EXPECT_FALSE(written.starts_with("BM")) << name;
    EXPECT_NE(written.find("GUI_FONT"), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace tobrin
