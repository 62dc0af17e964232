/*
 * Checks the Unicode font file's reader and writer against bytes assembled by hand, so that a
 * mistake shared by both cannot cancel out. HandMadeFile lays out header and entries, GoodFile is
 * the valid sample, and MalformedFiles derives damaged variants from it that must each be refused
 * with a given reason. Further tests take a font through the disk, hold this format against the
 * code-page one, and exercise the order and editing of characters in UnicodeFont itself.
 */
#include "font/unicode_font_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "font/font_file.h"
#include "font/glyph_edit.h"
#include "tests/support/temp_dir.h"

namespace tobrin {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The layout written out here from its description, independently of the writer.
constexpr char kSignatureText[] = "VARO KELPA UNICODE FONT FILE 2.0";

// Stores the low bytes of value least significant first, so 0x0201 in 2 bytes becomes 01 02. The
// room must already exist, and size may be at most 4, as a larger shift would exceed the 32 bits
// of value.
void Put(Bytes& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    bytes[at + static_cast<std::size_t>(i)] = (value >> (8 * i)) & 0xFF;
}

// One mask per column, with row y at bit y. The columns field is written as given while masks
// decides how many bytes follow, so the two must agree in a valid entry.
struct Entry {
  std::uint16_t code;
  std::uint8_t width, height, columns, maskBytes;
  std::vector<std::uint32_t> masks;
};

// A file of a 6 x 10 cell with the given entries, in the documented layout.
Bytes HandMadeFile(const std::vector<Entry>& entries, std::uint32_t count) {
  // The header's 604 bytes start as zeros, so fields not set below read as 0 and the name copied
  // without its terminator still ends.
  Bytes bytes(604);
  std::memcpy(bytes.data(), kSignatureText, 32);
  std::memcpy(bytes.data() + 64, "Hand", 4);
  Put(bytes, 576, 6, 4);
  Put(bytes, 580, 10, 4);
  Put(bytes, 584, 9, 4);
  // Passed separately from entries so that a file can claim a number it does not hold.
  Put(bytes, 600, count, 4);
  for (const Entry& e : entries) {
    const std::size_t at = bytes.size();
    // Each entry is a 6-byte head and its masks: 'A' takes 6 + 2 * 2 = 10 bytes, U+20AC takes 6 +
    // 32 * 4 = 134.
    bytes.resize(at + 6 + e.masks.size() * e.maskBytes);
    Put(bytes, at, e.code, 2);
    bytes[at + 2] = e.width;
    bytes[at + 3] = e.height;
    bytes[at + 4] = e.columns;
    bytes[at + 5] = e.maskBytes;
    for (std::size_t x = 0; x < e.masks.size(); ++x)
      Put(bytes, at + 6 + x * e.maskBytes, e.masks[x], e.maskBytes);
  }
  return bytes;
}

// 'A' with ink in column 0 row 0 and column 1 rows 0 and 9; U+20AC inked at column 31 row 31;
// U+FFFF without ink.
std::vector<Entry> GoodEntries() {
  std::vector<std::uint32_t> euro(32, 0);
  euro[31] = 0x80000000u;
  // 0x0201 has bits 0 and 9 set, which are rows 0 and 9; two mask bytes are enough for the 10
  // rows.
  return {{0x41, 2, 10, 2, 2, {0x0001, 0x0201}},
          {0x20AC, 32, 32, 32, 4, euro},
          {0xFFFF, 0, 0, 0, 0, {}}};
}

Bytes GoodFile() { return HandMadeFile(GoodEntries(), 3); }

// The span points into the vector and copies nothing, so the vector must outlive its use.
std::span<const std::byte> AsBytes(const Bytes& bytes) { return std::as_bytes(std::span(bytes)); }

TEST(UnicodeFontFile, ReadsTheDocumentedLayoutAndWritesItBackByteForByte) {
  const Bytes file = GoodFile();
  UnicodeFont font;
  std::string error;
  ASSERT_TRUE(ReadUnicodeFontBytes(font, AsBytes(file), &error)) << error;
  EXPECT_EQ(font.Params.CellWidth, 6);
  EXPECT_EQ(font.Params.CellHeight, 10);
  EXPECT_EQ(font.Params.FontSize, 9);
  EXPECT_EQ(TextOf(font.FontName), "Hand");
  ASSERT_EQ(font.Size(), 3u);
  const GlyphBits* a = font.Find(U'A');
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->IsInk(0, 0));
  EXPECT_TRUE(a->IsInk(1, 9));
  EXPECT_FALSE(a->IsInk(0, 9));
  EXPECT_TRUE(font.Find(0x20AC)->IsInk(31, 31));
  // An entry that stores no columns has to come back as a blank glyph.
  EXPECT_EQ(font.Find(0xFFFF)->Columns, GlyphBits{}.Columns);

  const std::vector<std::byte> written = SerializeUnicodeFontFile(font);
  EXPECT_TRUE(
      std::equal(written.begin(), written.end(), AsBytes(file).begin(), AsBytes(file).end()));
}

TEST(UnicodeFontFile, SavedAndOpenedThroughTheSafeWriterKeepsEverything) {
  UnicodeFont font;
  font.Params = {12, 16, 11, 1, 0, 0};
  StoreText(font.FontName, "DejaVu_Sans");
  font.Settings.BaselineRow = 13;
  font.Settings.Gap = 2;
  for (char32_t code : {U' ', U'\u00B0', U'\u0416', U'\u2190', U'\uFFFD'}) {
    GlyphBits glyph;
    // Both coordinates stay within 0 to 31. For U+0416, 1046 in decimal, the ink is at column 22
    // and row 21 while the width is 6, so a reader that measured widths anew would fail the
    // comparison.
    glyph.SetInk(static_cast<int>(code % 32), static_cast<int>(code / 7 % 32), true);
    glyph.Width = static_cast<std::uint8_t>(code % 40);  // a stored width need not match
    ASSERT_TRUE(font.Set(code, glyph));
  }
  testing::TempDir dir;
  ASSERT_EQ(WriteUnicodeFontFile(font, dir / "f.tbrn", "f.c"), WriteResult::Written);
  // Writing also stores the output name in the font passed in; the comparison with the font read
  // back relies on that.
  EXPECT_EQ(TextOf(font.OutFileName), "f.c");
  UnicodeFont read;
  std::string error;
  ASSERT_TRUE(ReadUnicodeFontFile(read, dir / "f.tbrn", &error)) << error;
  EXPECT_EQ(read, font);
  EXPECT_TRUE(IsUnicodeFontFile(dir / "f.tbrn"));

  // The reader of the first layout refuses it with its own reason and leaves its document.
  auto doc = std::make_unique<FontDocument>();
  // A value to recognise: it must survive the refused read. The same document then serves as the
  // code-page file.
  doc->Params.CellWidth = 7;
  EXPECT_EQ(ReadFontFile(*doc, dir / "f.tbrn"), ReadResult::UnicodeFontFile);
  EXPECT_EQ(ResultMessage(ReadResult::UnicodeFontFile),
            "File holds a Unicode font, not a font of one code page");
  EXPECT_EQ(doc->Params.CellWidth, 7);
  // And this reader refuses a code-page file.
  ASSERT_EQ(WriteFontFile(*doc, dir / "cp.tbrn", "cp.c"), WriteResult::Written);
  EXPECT_FALSE(IsUnicodeFontFile(dir / "cp.tbrn"));
  EXPECT_FALSE(ReadUnicodeFontFile(read, dir / "cp.tbrn", &error));
  EXPECT_EQ(error, "Not a Unicode font file");
}

struct Malformed {
  const char* name;
  Bytes bytes;
  const char* message;  // the start of the reason given
};

// Takes its bytes by value, as With does, so the good file stays intact for the next case.
Bytes Cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}
Bytes With(Bytes bytes, std::size_t at, std::uint32_t value, int size) {
  Put(bytes, at, value, size);
  return bytes;
}

std::vector<Malformed> MalformedFiles() {
  const Bytes good = GoodFile();
  // 'A' starts at 604, U+20AC at 614, U+FFFF at 614 + 6 + 128 = 748; the file ends at 754.
  std::vector<Entry> swapped = GoodEntries();
  // The order becomes U+FFFF, U+20AC, U+0041, so reading already stops at the second character.
  std::swap(swapped[0], swapped[2]);
  std::vector<Entry> repeated = GoodEntries();
  repeated[2].code = 0x20AC;
  // Offsets follow from the layout: 751 is 3 bytes into the last entry's 6-byte head, and 700 lies
  // within the masks of U+20AC, which fill 620 to 747. 604 + 4 and 604 + 5 are the column count
  // and mask size of 'A'. 0x10001 is one more than the 65536 codes that 16 bits can tell apart.
  return {
      {"Empty", {}, "Not a Unicode font file"},
      {"OtherSignature", With(good, 20, 'X', 1), "Not a Unicode font file"},
      {"HeaderCut", Cut(good, 603), "Damaged Unicode font file: it ends inside its header"},
      {"CellWidthZero", With(good, 576, 0, 4), "Damaged Unicode font file: its cell of 0 x 10"},
      {"CellHeight33", With(good, 580, 33, 4), "Damaged Unicode font file: its cell of 6 x 33"},
      {"CellNegative", With(good, 576, 0xFFFFFFFF, 4), "Damaged Unicode font file: its cell of -1"},
      {"TooManyCharacters", With(good, 600, 0x10001, 4),
       "Damaged Unicode font file: it claims 65537 characters"},
      {"CountBeyondEntries", With(good, 600, 4, 4),
       "Damaged Unicode font file: it ends inside character 4 of 4"},
      {"EntryHeadCut", Cut(good, 751), "Damaged Unicode font file: it ends inside character 3"},
      {"GlyphCut", Cut(good, 700),
       "Damaged Unicode font file: it ends inside the glyph of character 2 of 3 (U+20AC)"},
      {"Descending", HandMadeFile(swapped, 3),
       "Damaged Unicode font file: character 2 of 3 (U+20AC) does not follow U+FFFF"},
      {"Repeated", HandMadeFile(repeated, 3),
       "Damaged Unicode font file: character 3 of 3 (U+20AC) does not follow U+20AC"},
      {"ColumnsBeyond32", With(good, 604 + 4, 33, 1),
       "Damaged Unicode font file: character 1 of 3 (U+0041) stores 33 columns"},
      {"MaskOfFiveBytes", With(good, 604 + 5, 5, 1),
       "Damaged Unicode font file: character 1 of 3 (U+0041) stores 2 columns of 5 bytes"},
      {"ColumnsWithoutBytes", With(good, 604 + 5, 0, 1),
       "Damaged Unicode font file: character 1 of 3 (U+0041) stores 2 columns of 0 bytes"},
      {"TrailingBytes",
       [&] {
         Bytes longer = good;
         longer.push_back(0);
         return longer;
       }(),
       "Damaged Unicode font file: 1 bytes follow the last character"},
  };
}

class MalformedUnicodeFile : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedUnicodeFile, IsRefusedWithItsReasonAndTheFontStaysAsItWas) {
  UnicodeFont font;
  // The cell width and the character 'x' differ from what the good file holds, so a reader that
  // filled the font before finding the damage would be noticed.
  font.Params.CellWidth = 3;
  font.Set(U'x', GlyphBits{});
  const UnicodeFont before = font;
  std::string error;
  EXPECT_FALSE(ReadUnicodeFontBytes(font, AsBytes(GetParam().bytes), &error));
  EXPECT_TRUE(error.starts_with(GetParam().message)) << error;
  EXPECT_EQ(font, before);
}

INSTANTIATE_TEST_SUITE_P(Table, MalformedUnicodeFile, ::testing::ValuesIn(MalformedFiles()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(UnicodeFont, KeepsCharactersAscendingAndRunsRecordEditsOnAGlyph) {
  UnicodeFont font;
  font.Params.CellWidth = font.Params.CellHeight = 8;
  // 'a' comes twice: the second Set succeeds too but adds no character, hence the size of 3 below.
  for (char32_t code : {U'c', U'a', U'b', U'a'}) ASSERT_TRUE(font.Set(code, GlyphBits{}));
  EXPECT_FALSE(font.Set(0x10000, GlyphBits{}));
  ASSERT_EQ(font.Size(), 3u);
  EXPECT_EQ(font.Chars()[0].Code, U'a');
  EXPECT_EQ(font.Chars()[2].Code, U'c');

  // A toggle and a shift through the record, then the extent rule within the cell.
  ASSERT_TRUE(EditGlyph(font, U'b', [](GlyphRecord& r) {
    TogglePixel(r, 2, 3);
    TogglePixel(r, 20, 20);  // outside the cell: kept, but not measured
    ShiftRight(r);
  }));
  // Refers to the glyph inside the font, so measuring it changes the font's own copy.
  GlyphBits& b = *font.Find(U'b');
  EXPECT_TRUE(b.IsInk(3, 3));
  EXPECT_TRUE(b.IsInk(21, 20));
  EXPECT_FALSE(b.IsInk(2, 3));
  MeasureGlyph(font, b);
  // The last ink within the 8 x 8 cell is at column 3, row 3, giving 3 + 1 each way; counting the
  // pixel at (21, 20) would give 22 and 21.
  EXPECT_EQ(b.Width, 4);
  EXPECT_EQ(b.Height, 4);
  EXPECT_FALSE(EditGlyph(font, U'z', [](GlyphRecord&) {}));
  // A font-wide edit reaches every glyph: inverted, 'a' is all ink and 'b' lost its two pixels.
  EditAllGlyphs(font, InvertPixels);
  // This pixel lies outside the 8 x 8 cell: inversion covers the whole 32 x 32 block.
  EXPECT_TRUE(font.Find(U'a')->IsInk(31, 31));
  EXPECT_FALSE(font.Find(U'b')->IsInk(3, 3));
  EXPECT_TRUE(font.Find(U'b')->IsInk(2, 3));
  EXPECT_TRUE(font.Remove(U'a'));
  EXPECT_FALSE(font.Contains(U'a'));
}

}  // namespace
}  // namespace tobrin
