// The font-wide settings block: empty settings are 24 zero bytes, set fields come back as they
// were, and a block from outside is taken field by field, anything invalid left at the default.
#include "font/font_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tobrin {
namespace {

// Starts from a zeroed block, so bytes past the end of the list stay 0 and a case names only the
// leading bytes it needs. The list must not be longer than the block, since the loop runs to the
// end of the list.
SettingsBlock BlockOf(std::vector<int> bytes) {
  SettingsBlock block{};
  for (std::size_t i = 0; i < bytes.size(); ++i) block[i] = static_cast<std::byte>(bytes[i]);
  return block;
}

// The header of a version 1 block with the given set-fields byte.
std::vector<int> Header(int fieldsSet, int version = 1) {
  // Bytes 0 to 2 are the tag, byte 3 the version and byte 4 the marks, so the first value joined
  // after this header lands at byte 5.
  return {'T', 'B', 'S', version, fieldsSet};
}

std::vector<int> Joined(std::vector<int> head, const std::vector<int>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST(SettingsBlockTest, NoSettingsAreAllZero) {
  EXPECT_TRUE(FontSettings{}.Empty());
  EXPECT_EQ(EncodeSettingsBlock({}), SettingsBlock{});
  EXPECT_TRUE(DecodeSettingsBlock(SettingsBlock{}).Empty());
}

TEST(SettingsBlockTest, LaysOutTheFieldsAtTheirDocumentedBytes) {
  FontSettings settings;
  settings.BaselineRow = 11;
  settings.Pitch = Spacing::Fixed;
  settings.FixedAdvance = 8;
  settings.Gap = 0;
  settings.SpaceAdvance = 5;
  // Bit n of the marks belongs to byte 5 + n. 0x1F marks bits 0 to 4: baseline row, pitch (1 is
  // Fixed), fixed advance, gap and space advance. The gap of 0 is marked as well, which tells a
  // set 0 from a field that was not set.
  EXPECT_EQ(EncodeSettingsBlock(settings), BlockOf(Joined(Header(0x1F), {11, 1, 8, 0, 5})));

  FontSettings gapOnly;
  gapOnly.Gap = 2;
  EXPECT_EQ(EncodeSettingsBlock(gapOnly), BlockOf(Joined(Header(0x08), {0, 0, 0, 2, 0})));

  // A bitmap strike's pixel size: bit 5, byte 10, in the same version 1 block, so a reader
  // that does not know it keeps the other fields.
  FontSettings strike = gapOnly;
  strike.PixelSize = 14;
  EXPECT_EQ(EncodeSettingsBlock(strike), BlockOf(Joined(Header(0x28), {0, 0, 0, 2, 0, 14})));
}

struct RoundTripCase {
  std::string name;
  FontSettings settings;
};
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

// The auto parameters let one helper set fields of different types, a number or a Spacing, and
// leave the others unset.
FontSettings With(auto member, auto value) {
  FontSettings settings;
  settings.*member = value;
  return settings;
}

class SettingsRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(SettingsRoundTrip, DecodesWhatWasEncoded) {
  const SettingsBlock block = EncodeSettingsBlock(GetParam().settings);
  // Comparing the whole settings also shows that the fields a case leaves unset come back unset,
  // not as 0.
  EXPECT_EQ(DecodeSettingsBlock(block), GetParam().settings);
  // The bytes after the fields stay free for later versions.
  EXPECT_TRUE(
      std::all_of(block.begin() + 11, block.end(), [](std::byte b) { return b == std::byte{0}; }));
}

// The numbers are tried at both ends of their ranges: 0 to 32 for baseline row and gap, 1 to 64
// for the two advances, 1 to 255 for the pixel size, whose top is the most one byte can hold.
INSTANTIATE_TEST_SUITE_P(
    Fields, SettingsRoundTrip,
    ::testing::Values(RoundTripCase{"BaselineRow0", With(&FontSettings::BaselineRow, 0)},
                      RoundTripCase{"BaselineRow32", With(&FontSettings::BaselineRow, 32)},
                      RoundTripCase{"Proportional",
                                    With(&FontSettings::Pitch, Spacing::Proportional)},
                      RoundTripCase{"Fixed", With(&FontSettings::Pitch, Spacing::Fixed)},
                      RoundTripCase{"FixedAdvance1", With(&FontSettings::FixedAdvance, 1)},
                      RoundTripCase{"FixedAdvance64", With(&FontSettings::FixedAdvance, 64)},
                      RoundTripCase{"Gap0", With(&FontSettings::Gap, 0)},
                      RoundTripCase{"Gap32", With(&FontSettings::Gap, 32)},
                      RoundTripCase{"SpaceAdvance1", With(&FontSettings::SpaceAdvance, 1)},
                      RoundTripCase{"SpaceAdvance64", With(&FontSettings::SpaceAdvance, 64)},
                      RoundTripCase{"PixelSize1", With(&FontSettings::PixelSize, 1)},
                      RoundTripCase{"PixelSize255", With(&FontSettings::PixelSize, 255)},
                      RoundTripCase{"All", FontSettings{7, Spacing::Fixed, 9, 3, 4, 14}}),
    [](const auto& test) { return test.param.name; });

// Blocks that come from outside: each must give exactly the expected settings.
struct DecodeCase {
  std::string name;
  std::vector<int> bytes;
  FontSettings expected;
};
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class SettingsFromOutside : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(SettingsFromOutside, KeepsOnlyValidFields) {
  EXPECT_EQ(DecodeSettingsBlock(BlockOf(GetParam().bytes)), GetParam().expected);
}

// A wrong tag or version 0 rejects the whole block, while a later version is still read for the
// fields known here. After that, one bad value drops only its own field: a baseline row of 33 goes
// and the other four stay. In UnknownMarksIgnored 0xE8 is bits 3, 5, 6 and 7; bit 5 marks a pixel
// size, but byte 10 is 0 and out of range, so only the gap of 3 is left.
INSTANTIATE_TEST_SUITE_P(
    Blocks, SettingsFromOutside,
    ::testing::Values(
        DecodeCase{"AllA5", std::vector<int>(24, 0xA5), {}},
        DecodeCase{"AllFF", std::vector<int>(24, 0xFF), {}},
        DecodeCase{"WrongTag", {'T', 'B', 'X', 1, 0x1F, 11, 1, 8, 0, 5}, {}},
        DecodeCase{"Version0", Joined(Header(0x1F, 0), {11, 1, 8, 0, 5}), {}},
        DecodeCase{"LaterVersionKeepsTheseFields",
                   Joined(Header(0x1F, 2), {11, 1, 8, 0, 5, 0x77, 0x77}),
                   FontSettings{11, Spacing::Fixed, 8, 0, 5}},
        DecodeCase{"UnmarkedFieldsIgnored", Joined(Header(0x00), {11, 1, 8, 0, 5}), {}},
        DecodeCase{"UnknownMarksIgnored", Joined(Header(0xE8), {11, 1, 8, 3, 5}),
                   With(&FontSettings::Gap, 3)},
        DecodeCase{"BaselineRow33", Joined(Header(0x1F), {33, 1, 8, 2, 5}),
                   FontSettings{std::nullopt, Spacing::Fixed, 8, 2, 5}},
        DecodeCase{"PitchUnknown", Joined(Header(0x1F), {11, 2, 8, 2, 5}),
                   FontSettings{11, std::nullopt, 8, 2, 5}},
        DecodeCase{"FixedAdvance0", Joined(Header(0x1F), {11, 1, 0, 2, 5}),
                   FontSettings{11, Spacing::Fixed, std::nullopt, 2, 5}},
        DecodeCase{"FixedAdvance65", Joined(Header(0x1F), {11, 1, 65, 2, 5}),
                   FontSettings{11, Spacing::Fixed, std::nullopt, 2, 5}},
        DecodeCase{"Gap33", Joined(Header(0x1F), {11, 0, 8, 33, 5}),
                   FontSettings{11, Spacing::Proportional, 8, std::nullopt, 5}},
        DecodeCase{"SpaceAdvance0", Joined(Header(0x1F), {11, 0, 8, 1, 0}),
                   FontSettings{11, Spacing::Proportional, 8, 1, std::nullopt}},
        DecodeCase{"PixelSize0", Joined(Header(0x20), {0, 0, 0, 0, 0, 0}), {}},
        DecodeCase{"PixelSizeUnmarked", Joined(Header(0x08), {0, 0, 0, 2, 0, 14}),
                   With(&FontSettings::Gap, 2)},
        DecodeCase{"EveryValueBad", Joined(Header(0x1F), {200, 9, 200, 200, 200}), {}}),
    [](const auto& test) { return test.param.name; });

TEST(SettingsBlockTest, InvalidFieldsAreNotStored) {
  // In order: 40 is over 32, 5 is no known Spacing, 0 is below 1, -1 is below 0 and 65 is over 64.
  const FontSettings invalid{40, static_cast<Spacing>(5), 0, -1, 65};
  EXPECT_TRUE(ValidSettings(invalid).Empty());
  // With no valid field left, not even the tag and version are written, so the result equals the
  // block of empty settings.
  EXPECT_EQ(EncodeSettingsBlock(invalid), SettingsBlock{});

  FontSettings mixed = invalid;
  mixed.Gap = 4;
  EXPECT_EQ(ValidSettings(mixed), With(&FontSettings::Gap, 4));
  EXPECT_EQ(EncodeSettingsBlock(mixed), BlockOf(Joined(Header(0x08), {0, 0, 0, 4, 0})));
}

}  // namespace
}  // namespace tobrin
