// The table of file formats: the C source, BDF and BMP sheet come first with their dialog
// texts; an output name chooses only those three by its extension; a format other than the C
// source writes the stored name under its own extension without taking the C file's name.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "export/file_formats.h"

namespace tobrin {
namespace {

TEST(FileFormatsTest, FirstRowsKeepTheExistingExportsAndTheirTexts) {
  const auto formats = FileFormats();
  ASSERT_GE(formats.size(), 7u);
  EXPECT_EQ(formats[0].Id, "c");
  EXPECT_EQ(formats[0].DialogFilter, "C source (*.c);;All files (*.*)");
  EXPECT_TRUE(formats[0].RenamesOutput);
  EXPECT_EQ(formats[1].Id, "bdf");
  EXPECT_EQ(formats[1].DialogFilter, "BDF font (*.bdf);;All files (*.*)");
  EXPECT_EQ(formats[2].Id, "bmp");
  EXPECT_EQ(formats[2].DialogFilter, "Bitmap image (*.bmp);;All files (*.*)");
  std::set<std::string_view> ids;
  for (const FileFormat& format : formats) {
    EXPECT_TRUE(ids.insert(format.Id).second) << format.Id;
    EXPECT_FALSE(format.Extensions.empty()) << format.Id;
    EXPECT_NE(format.Write, nullptr) << format.Id;
    EXPECT_EQ(FindFileFormat(format.Id), &format);
    if (&format != &formats[0]) {
      EXPECT_FALSE(format.RenamesOutput) << format.Id;
    }
  }
  EXPECT_EQ(FindFileFormat("C"), nullptr);
}

TEST(FileFormatsTest, OutputNamesChooseByExtensionAsBefore) {
  const struct {
    const char* path;
    const char* id;
  } cases[] = {
      {"font.c", "c"},     {"FONT.BDF", "bdf"},   {"x.c.bmp", "bmp"},
      {"font.Bmp", "bmp"}, {"font.h", "c"},       {"font", "c"},
      {"bdf", "c"},        {"dir.bdf/font", "c"}, {"font.bdf.c", "c"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileFormatOfPath(c.path).Id, c.id) << c.path;
}

TEST(FileFormatsTest, StoredNameTakesEachFormatsExtension) {
  const struct {
    const char* id;
    const char* name;
  } cases[] = {
      {"c", "demo.c"},       {"bdf", "demo.bdf"},     {"bmp", "demo.bmp"},
      {"gfx", "demo_gfx.h"}, {"u8g2", "demo_u8g2.c"}, {"lvgl", "demo_lvgl.c"},
      {"raw", "demo_raw.h"},
  };
  for (const auto& c : cases) EXPECT_EQ(StoredNameFor(*FindFileFormat(c.id), "demo.c"), c.name);
}

// One export after another without OUT never replaces the file of another format.
TEST(FileFormatsTest, NoTwoFormatsShareADefaultName) {
  std::set<std::string> names;
  for (const FileFormat& format : FileFormats()) {
    EXPECT_TRUE(names.insert(StoredNameFor(format, "demo.c")).second)
        << format.Id << " writes " << StoredNameFor(format, "demo.c") << " as another does";
  }
}

}  // namespace
}  // namespace tobrin
