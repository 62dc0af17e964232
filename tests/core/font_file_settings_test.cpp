// The settings block in a .tbrn file: a file without settings keeps every byte it had, one with
// settings is still a file every earlier reader accepts, and a block of junk reads as no
// settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "font/font_file.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

constexpr char kSignatureText[] = "VARO KELPA FILE v.1.0 MERVALDINE";
constexpr std::size_t kBlockAt = 40;

std::vector<std::byte> Image(const FontDocument& doc) { return SerializeFontFile(doc); }

// A document with something in every field, as an import leaves it.
std::unique_ptr<FontDocument> SampleFont() {
  auto doc = std::make_unique<FontDocument>();
  StoreText(doc->FontName, "Sample_Mono");
  StoreText(doc->OutFileName, "sample.c");
  doc->Params = {9, 15, 11, 0, 0, 204};
  for (int code = 0; code < kGlyphCount; ++code) {
    GlyphRecord& glyph = doc->Glyph(code);
    for (std::size_t i = 0; i < glyph.Pixels.size(); ++i) {
      glyph.Pixels[i] = (i + static_cast<std::size_t>(code)) % 5 == 0 ? kInk : kPaper;
    }
    MeasureGlyph(*doc, glyph);
  }
  return doc;
}

FontSettings MonoSettings() { return FontSettings{12, Spacing::Fixed, 8, 0, 6}; }

// What the reader before the settings block checked: the first 33 bytes.
bool EarlierReaderAccepts(const std::vector<std::byte>& file) {
  return file.size() == 263768u && std::memcmp(file.data(), kSignatureText, 32) == 0 &&
         file[32] == std::byte{0};
}

TEST(FontFileSettingsTest, WithoutSettingsTheSignatureTailStaysZero) {
  auto doc = SampleFont();
  const std::vector<std::byte> file = Image(*doc);
  EXPECT_TRUE(std::all_of(file.begin() + 32, file.begin() + 64,
                          [](std::byte b) { return b == std::byte{0}; }));

  auto read = std::make_unique<FontDocument>();
  read->Settings = MonoSettings();  // what an earlier font left must not survive the read
  ASSERT_EQ(ReadFontBytes(*read, file), ReadResult::Read);
  EXPECT_TRUE(read->Settings.Empty());
  EXPECT_TRUE(Image(*read) == file);
}

TEST(FontFileSettingsTest, SettingsComeBackAndOnlyTheirBytesDiffer) {
  auto doc = SampleFont();
  const std::vector<std::byte> without = Image(*doc);
  doc->Settings = MonoSettings();
  const std::vector<std::byte> with = Image(*doc);

  EXPECT_TRUE(EarlierReaderAccepts(with));
  for (std::size_t i = 0; i < with.size(); ++i) {
    if (i >= kBlockAt && i < kBlockAt + kSettingsBlockSize) continue;
    ASSERT_EQ(with[i], without[i]) << "byte " << i << " outside the block changed";
  }
  EXPECT_TRUE(std::all_of(with.begin() + 32, with.begin() + 40,
                          [](std::byte b) { return b == std::byte{0}; }));

  const testing::TempDir dir;
  ASSERT_EQ(WriteFontFile(*doc, dir / "mono.tbrn", "sample.c"), WriteResult::Written);
  EXPECT_EQ(std::filesystem::file_size(dir / "mono.tbrn"), kFontFileSize);
  auto read = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontFile(*read, dir / "mono.tbrn"), ReadResult::Read);
  EXPECT_EQ(read->Settings, MonoSettings());
  EXPECT_TRUE(Image(*read) == with);
}

TEST(FontFileSettingsTest, JunkInTheBlockReadsAsNoSettings) {
  auto doc = SampleFont();
  for (const int fill : {0x01, 0x54, 0xA5, 0xFF}) {
    std::vector<std::byte> file = Image(*doc);
    std::fill(file.begin() + 33, file.begin() + 64, static_cast<std::byte>(fill));
    auto read = std::make_unique<FontDocument>();
    read->Settings = MonoSettings();
    ASSERT_EQ(ReadFontBytes(*read, file), ReadResult::Read) << fill;
    EXPECT_TRUE(read->Settings.Empty()) << fill;
    EXPECT_TRUE(Image(*read) == Image(*doc)) << "junk is not written back";
  }
}

TEST(FontFileSettingsTest, InvalidFieldsFallBackOneByOne) {
  auto doc = SampleFont();
  doc->Settings = MonoSettings();
  std::vector<std::byte> file = Image(*doc);
  file[kBlockAt + 5] = std::byte{99};  // baseline row far below the block
  file[kBlockAt + 7] = std::byte{0};   // a fixed advance of nothing
  auto read = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontBytes(*read, file), ReadResult::Read);
  FontSettings expected = MonoSettings();
  expected.BaselineRow.reset();
  expected.FixedAdvance.reset();
  EXPECT_EQ(read->Settings, expected);
}

}  // namespace
}  // namespace tobrin
