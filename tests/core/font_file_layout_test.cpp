// The table that both the .tbrn reader and writer walk: its rows fill the file exactly, each
// row holds the document member it is named after, and reading back what was written gives
// every field again.
#include "font/font_file_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "font/font_file.h"

namespace tobrin {
namespace {

TEST(FontFileLayoutTest, RowsFollowEachOtherFromZeroTo263768Bytes) {
  std::size_t next = 0;
  std::set<std::string_view> names;
  for (const FontFileField& field : kFontFileLayout) {
    EXPECT_EQ(field.Offset, next) << field.Name << " leaves a gap or overlaps the row before";
    EXPECT_GT(field.Size, 0u) << field.Name;
    EXPECT_TRUE(names.insert(field.Name).second) << field.Name << " appears twice";
    if (field.Coding == FieldCoding::Int32) {
      EXPECT_EQ(field.Size, 4u) << field.Name;
    }
    next = field.Offset + field.Size;
  }
  EXPECT_EQ(next, 263768u);
  EXPECT_EQ(kFontFileLayout.front().Coding, FieldCoding::Signature);
}

TEST(FontFileLayoutTest, RowsHoldSeparateMembersInsideTheDocument) {
  std::vector<std::pair<std::size_t, std::size_t>> spans;  // [begin, end) in FontDocument
  for (const FontFileField& field : kFontFileLayout) {
    if (field.Coding == FieldCoding::Signature) continue;
    EXPECT_LE(field.DocumentOffset + field.Size, sizeof(FontDocument)) << field.Name;
    for (const auto& [begin, end] : spans) {
      EXPECT_TRUE(field.DocumentOffset >= end || field.DocumentOffset + field.Size <= begin)
          << field.Name << " shares document bytes with another row";
    }
    spans.emplace_back(field.DocumentOffset, field.DocumentOffset + field.Size);
  }
}

// Each named row against the member it must hold, set here by name and not through the table:
// a row that points at the wrong member (two parameters swapped, say) puts the value elsewhere.
struct MemberCase {
  const char* Name;
  std::function<void(FontDocument&)> Set;
  std::vector<std::uint8_t> Expected;  // the first bytes of the field in the file
};
void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.Name; }

class FontFileLayoutMember : public ::testing::TestWithParam<MemberCase> {};

TEST_P(FontFileLayoutMember, WriterPutsTheNamedMemberIntoItsRow) {
  auto doc = std::make_unique<FontDocument>();
  GetParam().Set(*doc);
  const std::vector<std::byte> file = SerializeFontFile(*doc);
  const FontFileField& field = FontFileFieldNamed(GetParam().Name);
  ASSERT_EQ(file.size(), kFontFileSize);
  for (std::size_t i = 0; i < GetParam().Expected.size(); ++i) {
    EXPECT_EQ(std::to_integer<int>(file[field.Offset + i]), GetParam().Expected[i])
        << GetParam().Name << " byte " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FontFileLayoutMember,
    ::testing::Values(
        MemberCase{"signature", [](FontDocument&) {}, {'V', 'A', 'R', 'O', ' '}},
        MemberCase{"Settings",
                   [](FontDocument& d) { d.Settings.BaselineRow = 13; },
                   {'T', 'B', 'S', 1, 0x01, 13, 0, 0, 0, 0}},
        MemberCase{"FontName",
                   [](FontDocument& d) { StoreText(d.FontName, "Face"); },
                   {'F', 'a', 'c', 'e', 0}},
        MemberCase{"OutFileName",
                   [](FontDocument& d) { StoreText(d.OutFileName, "o.c"); },
                   {'o', '.', 'c', 0}},
        MemberCase{
            "CellWidth", [](FontDocument& d) { d.Params.CellWidth = 0x01020304; }, {4, 3, 2, 1}},
        MemberCase{"CellHeight",
                   [](FontDocument& d) { d.Params.CellHeight = 0x11121314; },
                   {0x14, 0x13, 0x12, 0x11}},
        MemberCase{
            "FontSize", [](FontDocument& d) { d.Params.FontSize = -2; }, {0xFE, 0xFF, 0xFF, 0xFF}},
        MemberCase{"Bold", [](FontDocument& d) { d.Params.Bold = 0x21; }, {0x21, 0, 0, 0}},
        MemberCase{"Italic", [](FontDocument& d) { d.Params.Italic = 0x31; }, {0x31, 0, 0, 0}},
        MemberCase{"Charset", [](FontDocument& d) { d.Params.Charset = 204; }, {204, 0, 0, 0}},
        MemberCase{"GlyphTable",
                   [](FontDocument& d) {
                     d.Glyph(0).Width = 7;
                     d.Glyph(0).Height = 9;
                     d.Glyph(0).SetMarker(kImportMarker);
                     d.Glyph(0).Pixel(0, 0) = 0x42;
                   },
                   {7, 9, 0xAA, 0x55, 0x42}}),
    [](const auto& test) { return std::string(test.param.Name); });

// Only the rows copied as they are: the signature is a constant and the settings block is
// coded field by field.
bool IsPlainRow(const FontFileField& field) {
  return field.Coding == FieldCoding::Bytes || field.Coding == FieldCoding::Int32;
}

TEST(FontFileLayoutTest, EveryRowComesBackFromWhatWasWritten) {
  auto written = std::make_unique<FontDocument>();
  // A different byte in every position of every plain row, and every setting made.
  for (const FontFileField& field : kFontFileLayout) {
    if (!IsPlainRow(field)) continue;
    auto* member = reinterpret_cast<std::uint8_t*>(written.get()) + field.DocumentOffset;
    for (std::size_t i = 0; i < field.Size; ++i) {
      member[i] = static_cast<std::uint8_t>((field.Offset + i * 7) % 251);
    }
  }
  written->Params.CellWidth = 17;  // the reader takes only cell sizes of 1..32
  written->Params.CellHeight = 23;
  written->OutFileName[kMaxTextLength] = '\0';  // the reader cuts the output name there
  written->Settings = {21, Spacing::Fixed, 17, 2, 9};

  const std::vector<std::byte> file = SerializeFontFile(*written);
  auto read = std::make_unique<FontDocument>();
  ASSERT_EQ(ReadFontBytes(*read, file), ReadResult::Read);
  EXPECT_EQ(read->Settings, written->Settings);
  for (const FontFileField& field : kFontFileLayout) {
    if (!IsPlainRow(field)) continue;
    const auto* expected = reinterpret_cast<const std::uint8_t*>(written.get());
    const auto* actual = reinterpret_cast<const std::uint8_t*>(read.get());
    EXPECT_EQ(
        std::memcmp(expected + field.DocumentOffset, actual + field.DocumentOffset, field.Size), 0)
        << field.Name;
  }
}

}  // namespace
}  // namespace tobrin
