// The reproducible pieces of an export: SOURCE_DATE_EPOCH read as the convention defines it,
// its time printed in UTC, and the CRC-32 behind the content tag.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "export/export_stamp.h"

namespace tobrin {
namespace {

std::span<const std::byte> BytesOf(std::string_view text) {
  return std::as_bytes(std::span(text.data(), text.size()));
}

struct EpochCase {
  const char* text;
  std::optional<std::int64_t> seconds;
  const char* stamp;  // UtcTimeStamp of the seconds
};
void PrintTo(const EpochCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class SourceDateEpochTest : public ::testing::TestWithParam<EpochCase> {};

TEST_P(SourceDateEpochTest, ReadsOnlyDigitsAndPrintsTheTimeInUtc) {
  const EpochCase& c = GetParam();
  EXPECT_EQ(ParseSourceDateEpoch(c.text), c.seconds);
  // Far east of Greenwich, so that a local time would show as another day.
  ::setenv("TZ", "JST-9", 1);
  ::tzset();
  if (c.seconds) {
    EXPECT_EQ(UtcTimeStamp(*c.seconds), c.stamp);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, SourceDateEpochTest,
    ::testing::Values(EpochCase{"0", 0, "1970-01-01 00:00:00 UTC"},
                      EpochCase{"1700000000", 1700000000, "2023-11-14 22:13:20 UTC"},
                      EpochCase{"0001700000000", 1700000000, "2023-11-14 22:13:20 UTC"},
                      EpochCase{"951782400", 951782400, "2000-02-29 00:00:00 UTC"},
                      EpochCase{"253402300799", 253402300799, "9999-12-31 23:59:59 UTC"},
                      EpochCase{"253402300800", std::nullopt, ""},
                      EpochCase{"99999999999999999999999", std::nullopt, ""},
                      EpochCase{"", std::nullopt, ""}, EpochCase{"-1", std::nullopt, ""},
                      EpochCase{"+5", std::nullopt, ""}, EpochCase{" 5", std::nullopt, ""},
                      EpochCase{"5 ", std::nullopt, ""}, EpochCase{"12h", std::nullopt, ""},
                      EpochCase{"1.5", std::nullopt, ""}, EpochCase{"0x10", std::nullopt, ""}),
    [](const ::testing::TestParamInfo<EpochCase>& test) {
      return "Case" + std::to_string(test.index);
    });

struct CrcCase {
  std::string_view bytes;
  std::uint32_t crc;
};

// The check values of CRC-32/ISO-HDLC, as zlib's crc32() and `gzip -l` give them.
TEST(Crc32Test, GivesTheStandardCheckValues) {
  using namespace std::string_view_literals;
  for (const CrcCase& c :
       {CrcCase{""sv, 0}, CrcCase{"123456789"sv, 0xCBF43926}, CrcCase{"a"sv, 0xE8B7BE43},
        CrcCase{"The quick brown fox jumps over the lazy dog"sv, 0x414FA339},
        CrcCase{"\0\0\0\0"sv, 0x2144DF1C}}) {
    EXPECT_EQ(Crc32(BytesOf(c.bytes)), c.crc) << c.bytes;
  }
}

TEST(Crc32Test, ContinuesFromTheCrcOfWhatCameBefore) {
  EXPECT_EQ(Crc32(BytesOf("6789"), Crc32(BytesOf("12345"))), 0xCBF43926u);
}

// The name and the font are kept apart by a zero byte: moving a byte across does not give
// the same tag.
TEST(ContentTagTest, TheNameAndTheFontCannotTradeBytes) {
  EXPECT_NE(ContentTag("ab.c", BytesOf("x")), ContentTag("ab.", BytesOf("cx")));
  EXPECT_EQ(ContentTag("ab.c", BytesOf("x")), Crc32(BytesOf(std::string_view("ab.c\0x", 6))));
}

}  // namespace
}  // namespace tobrin
